// The manifest of a maker's issue, issue.toml: every title the pictures are
// lettered with, in TOML (read by toml++). One [intro] table, eleven [[scene]]
// and ten [[coding]] tables (file, caption, name) and ten [[track]] tables
// (file, title), in the reader's order; the file names are the reader's own
// and cannot change.
#pragma once

#include <string>
#include <string_view>

#include "titles.h"

namespace issue::kit {

// Parses the manifest's text; `name` is how errors call the file
// ("issue.toml"). Throws BuildError "NAME:LINE: reason" for a syntax error,
// a missing, unknown or misspelt key, a wrong count of tables, a changed
// file name, an empty title, or a title wider than its place on screen.
Titles parse_manifest(std::string_view text, const std::string& name);

// The manifest for the titles, with comments that explain each field: what
// `issue-builder new` writes. parse_manifest gives the titles back.
std::string write_manifest(const Titles& titles);

// Room in pixels for a list caption or a track title (a list row of 12-pixel
// DejaVu Sans Bold from column 32 of 256) and for a name strip (10-pixel
// bold from column 4 of 512), as the builder letters them.
inline constexpr int kCaptionRoom = 220;
inline constexpr int kNameRoom = 504;

}  // namespace issue::kit
