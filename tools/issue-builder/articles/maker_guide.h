// The figures of the maker's guide, docs/making-an-issue.md. The guide's
// prose is written by hand; every number a maker relies on (picture sizes,
// line widths, article lengths, the build's report, lint findings, the
// commands) sits in a generated block, made here from the builder's own
// tables and from a built data folder, so that the guide cannot drift from
// the builder:
//
//   <!-- begin NAME -->
//   ...replaced on every refresh...
//   <!-- end NAME -->
//
// `issue-builder maker-guide SOURCE_ROOT DATA_DIR` rewrites the blocks in
// place; with --check it only reports a guide that is out of date, which is
// what the tests run.
#pragma once

#include <filesystem>
#include <string>

namespace issue::articles {

// The guide, relative to the repository.
inline constexpr const char* kMakerGuidePath = "docs/making-an-issue.md";

// `doc` with every generated block made anew. `source_root` is the
// repository (the article sources are read from it), `data_dir` a data
// folder built from it (the articles and their pictures are read from it).
// Throws BuildError for an unknown block name or a block without its end.
std::string refresh_maker_guide(const std::string& doc, const std::filesystem::path& source_root,
                                const std::filesystem::path& data_dir);

}  // namespace issue::articles
