// issue-builder: makes the magazine's data folder and converts pictures.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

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

namespace {

int run_build(const std::vector<std::string>& args) {
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: issue-builder build SOURCE_ROOT OUT_DIR\n");
        return 2;
    }
    BuildContext context{args[0], args[1]};
    std::vector<ProducerEntry> list = producers();
    std::stable_sort(list.begin(), list.end(),
                     [](const ProducerEntry& a, const ProducerEntry& b) { return a.order < b.order; });
    for (const ProducerEntry& entry : list) {
        try {
            entry.producer(context);
        } catch (const BuildError& error) {
            std::fprintf(stderr, "issue-builder: %s: %s\n", entry.name, error.message.c_str());
            return 1;
        }
    }
    return 0;
}

void usage() {
    std::fprintf(stderr, "usage: issue-builder COMMAND ARGS...\n  build SOURCE_ROOT OUT_DIR\n");
    for (const CommandEntry& entry : commands()) std::fprintf(stderr, "  %s %s\n", entry.name, entry.usage);
}

}  // namespace
}  // namespace issue

int main(int argc, char** argv) {
    if (argc < 2) {
        issue::usage();
        return 2;
    }
    std::string command = argv[1];
    std::vector<std::string> args(argv + 2, argv + argc);
    if (command == "build") return issue::run_build(args);
    for (const issue::CommandEntry& entry : issue::commands()) {
        if (command == entry.name) {
            try {
                return entry.command(args);
            } catch (const issue::BuildError& error) {
                std::fprintf(stderr, "issue-builder: %s\n", error.message.c_str());
                return 1;
            }
        }
    }
    issue::usage();
    return 2;
}
