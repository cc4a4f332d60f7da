// The registry of commands, running the producers, and the one way
// producers write files. Kept apart from main() so that tests link the same
// producers.
#include <fstream>

#include "builder.h"
#include "kit/kit.h"
#include "titles.h"

namespace issue {

std::vector<CommandEntry>& commands() {
    // A function-local static is built on first use, so CommandRegistration objects run from other
    // files' static initialisers can push into it whatever order those files are initialised in.
    static std::vector<CommandEntry> list;
    return list;
}

CommandRegistration::CommandRegistration(const char* name, const char* usage, Command command) {
    commands().push_back({name, usage, command});
}

const Titles& BuildContext::titles() const { return kit ? kit->titles : repository_titles(); }

std::filesystem::path BuildContext::article_sources() const {
    return kit ? source_root / "articles" : source_root / "content" / "articles";
}

void BuildContext::write_file(const std::string& relative, const std::vector<std::uint8_t>& bytes) const {
    std::filesystem::path path = out / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // The state is checked once, after the write, so a file that could not be opened and a failed
    // write both end in the same BuildError naming the full path.
    if (!file) throw BuildError{"cannot write " + path.string()};
}

void BuildContext::write_file(const std::string& relative, const std::string& bytes) const {
    write_file(relative, std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}

void build_all(const BuildContext& context) {
    // A kit build skips Repository-only producers and a repository build skips Kit-only ones;
    // producers marked Both run in either case.
    const Source skipped = context.kit ? Source::Repository : Source::Kit;
    for (const ProducerEntry& entry : producers()) {
        if (entry.source == skipped) continue;
        try {
            entry.producer(context);
        } catch (const BuildError& error) {
            // Only BuildError is rewrapped with the producer's name; any other exception passes
            // through unchanged.
            throw BuildError{std::string(entry.name) + ": " + error.message};
        }
    }
}

}  // namespace issue
