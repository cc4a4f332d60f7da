// The issue builder: makes every file of the magazine's data folder, from the
// sources in the repository or from a maker's issue folder (issue.toml beside
// articles/, pictures/, music/ and sounds/). Each kind of file is made by a
// producer; `issue-builder build` runs the table of producers.h in order.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace issue {

struct Kit;
struct Titles;

struct BuildContext {
    std::filesystem::path source_root;  // the repository, or a maker's issue folder
    std::filesystem::path out;          // the data folder being made
    const Kit* kit = nullptr;           // the maker's issue, when source_root is one

    // The titles the pictures are lettered with: the maker's manifest, or
    // the repository's own table (titles.h).
    const Titles& titles() const;
    // The folder of the article sources (content/articles/ or articles/).
    std::filesystem::path article_sources() const;

    // Writes bytes to out/relative (folders made as needed). Producers write
    // only through here, so that every build gives the same bytes.
    void write_file(const std::string& relative, const std::vector<std::uint8_t>& bytes) const;
    void write_file(const std::string& relative, const std::string& bytes) const;
};

using Producer = void (*)(const BuildContext&);

// Which issue a producer serves: both, only the repository's (drawn by
// code, composed) or only a maker's (read from files).
enum class Source { Both, Repository, Kit };

struct ProducerEntry {
    const char* name;
    Source source;
    Producer producer;
};
// Every producer in the order they run (producers.cpp).
const std::vector<ProducerEntry>& producers();

// Runs the producers for context's source in order into context.out; a
// failing producer's BuildError is passed on with the producer's name in
// front.
void build_all(const BuildContext& context);

// Thrown by a producer to fail the build with a message.
struct BuildError {
    std::string message;
};

// Sub-commands besides build (converters, lint...) register themselves:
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
#define MAG_ISSUE_COMMAND(name, usage, fn) \
    static ::issue::CommandRegistration MAG_ISSUE_CONCAT(command_reg_, __LINE__)(name, usage, fn)
