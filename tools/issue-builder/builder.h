// The issue builder: makes every file of the magazine's data folder from the
// sources in the repository. Each kind of file is made by a producer that
// registers itself here; `issue-builder build` runs them all in order.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace issue {

struct BuildContext {
    std::filesystem::path source_root;  // the repository
    std::filesystem::path out;          // the data folder being made

    // Writes bytes to out/relative (folders made as needed). Producers write
    // only through here, so that every build gives the same bytes.
    void write_file(const std::string& relative, const std::vector<std::uint8_t>& bytes) const;
    void write_file(const std::string& relative, const std::string& bytes) const;
};

using Producer = void (*)(const BuildContext&);

// Registers a producer; lower order runs first. Use MAG_ISSUE_PRODUCER.
struct ProducerRegistration {
    ProducerRegistration(const char* name, int order, Producer producer);
};

struct ProducerEntry {
    const char* name;
    int order;
    Producer producer;
};
std::vector<ProducerEntry>& producers();

// Runs every registered producer in order into context.out; a failing
// producer's BuildError is passed on with the producer's name in front.
void build_all(const BuildContext& context);

// Thrown by a producer to fail the build with a message.
struct BuildError {
    std::string message;
};

// Extra sub-commands (converters, lint...) register themselves the same way:
// `issue-builder <name> args...`; the function returns the exit status.
using Command = int (*)(const std::vector<std::string>& args);
struct CommandRegistration {
    CommandRegistration(const char* name, const char* usage, Command command);
};
struct CommandEntry {
    const char* name;
    const char* usage;
    Command command;
};
std::vector<CommandEntry>& commands();

}  // namespace issue

#define MAG_ISSUE_CONCAT2(a, b) a##b
#define MAG_ISSUE_CONCAT(a, b) MAG_ISSUE_CONCAT2(a, b)
#define MAG_ISSUE_PRODUCER(name, order, fn) \
    static ::issue::ProducerRegistration MAG_ISSUE_CONCAT(producer_reg_, __LINE__)(name, order, fn)
#define MAG_ISSUE_COMMAND(name, usage, fn) \
    static ::issue::CommandRegistration MAG_ISSUE_CONCAT(command_reg_, __LINE__)(name, usage, fn)
