// The registries of producers and commands, and the one way producers write
// files. Kept apart from main() so that tests link the same producers.
#include <algorithm>
#include <fstream>

#include "builder.h"

namespace issue {

std::vector<ProducerEntry>& producers() {
    static std::vector<ProducerEntry> list;
    return list;
}

std::vector<CommandEntry>& commands() {
    static std::vector<CommandEntry> list;
    return list;
}

ProducerRegistration::ProducerRegistration(const char* name, int order, Producer producer) {
    producers().push_back({name, order, producer});
}

CommandRegistration::CommandRegistration(const char* name, const char* usage, Command command) {
    commands().push_back({name, usage, command});
}

void BuildContext::write_file(const std::string& relative, const std::vector<std::uint8_t>& bytes) const {
    std::filesystem::path path = out / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!file) throw BuildError{"cannot write " + path.string()};
}

void BuildContext::write_file(const std::string& relative, const std::string& bytes) const {
    write_file(relative, std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}

void build_all(const BuildContext& context) {
    std::vector<ProducerEntry> list = producers();
    std::stable_sort(list.begin(), list.end(),
                     [](const ProducerEntry& a, const ProducerEntry& b) { return a.order < b.order; });
    for (const ProducerEntry& entry : list) {
        try {
            entry.producer(context);
        } catch (const BuildError& error) {
            throw BuildError{std::string(entry.name) + ": " + error.message};
        }
    }
}

}  // namespace issue
