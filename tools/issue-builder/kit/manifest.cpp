// issue.toml: read with toml++, which keeps the line of every key and table,
// so that each fault can name its line; written by hand, so that the file a
// maker starts from explains itself.
#include "kit/manifest.h"

#include <toml++/toml.h>

#include <sstream>
#include <vector>

#include "builder.h"
#include "image.h"

namespace issue::kit {

namespace {

const char* const kBold = "DejaVuSans-Bold.ttf";

// Holds the file's name by reference for error prefixes, so it must not outlive that string. Here
// it lives only inside parse_manifest's call. Every check ends in fail, so the first fault found
// stops parsing.
struct Reader {
    const std::string& name;

    // Marked noreturn so that callers can go on as if the check passed, as text does when it
    // dereferences the optional after testing it.
    [[noreturn]] void fail(const toml::source_region& where, const std::string& reason) const {
        throw BuildError{name + ":" + std::to_string(where.begin.line) + ": " + reason};
    }

    // The string `key` of `table` (which began at `where`), checked to be
    // present, a string and not empty.
    std::string text(const toml::table& table, const toml::source_region& where, const char* key,
                     const std::string& what) const {
        const toml::node* node = table.get(key);
        // A missing key has no node, so the fault is reported at the line where the table itself
        // began.
        if (!node) fail(where, what + " has no " + key);
        const std::optional<std::string> value = node->value<std::string>();
        // A non-string value, such as a number or boolean, yields an empty optional here. The
        // fault then names the value's own line.
        if (!value) fail(node->source(), what + ": " + key + " must be a string in double quotes");
        if (value->empty()) fail(node->source(), what + ": " + key + " is empty");
        return *value;
    }

    // Fails on the first key of the table that is not in keys. The message lists every allowed
    // key, joined with ", ", so {"file", "title"} gives "the keys are file, title".
    void only_keys(const toml::table& table, std::initializer_list<const char*> keys, const std::string& what) const {
        for (auto&& [key, node] : table) {
            bool known = false;
            for (const char* k : keys) known = known || key.str() == k;
            if (known) continue;
            std::string list;
            for (const char* k : keys) list += std::string(list.empty() ? "" : ", ") + k;
            fail(key.source(), what + ": unknown key '" + std::string(key.str()) + "' (the keys are " + list + ")");
        }
    }

    // Callers run text on the same key first, so table.get(key) is known to be present here. Width
    // comes from measuring the value at size pixels in the bold font, e.g. a caption measured at
    // 12 pixels must come to 220 or less.
    void fits(const toml::table& table, const char* key, const std::string& value, int size, int room,
              const std::string& what) const {
        const int width = measure_text(kBold, size, value);
        if (width > room)
            fail(table.get(key)->source(), what + ": " + key + " \"" + value + "\" is " + std::to_string(width) +
                                               " pixels wide; its place holds " + std::to_string(room));
    }

    // only_keys runs first, so a misspelt "captoin" is reported as an unknown key rather than as a
    // missing caption. The three strings are read left to right in the braced list. The file must
    // equal the fixed name, the caption must fit at 12 pixels in kCaptionRoom and the name at 10
    // pixels in kNameRoom.
    Titles::Article article(const toml::table& table, const toml::source_region& where,
                            const std::string& expected_file, const std::string& what) const {
        only_keys(table, {"file", "caption", "name"}, what);
        Titles::Article out{text(table, where, "file", what), text(table, where, "caption", what),
                            text(table, where, "name", what)};
        if (out.file != expected_file)
            fail(table.get("file")->source(),
                 what + ": file must be \"" + expected_file + "\" (the reader opens its articles by fixed names)");
        fits(table, "caption", out.caption, 12, kCaptionRoom, what);
        fits(table, "name", out.name, 10, kNameRoom, what);
        return out;
    }

    // The array of tables `key`, checked to hold `count` tables.
    std::vector<const toml::table*> tables(const toml::table& root, const char* key, std::size_t count) const {
        const toml::node* node = root.get(key);
        const std::string wanted = std::to_string(count) + " [[" + key + "]] tables";
        // An absent array has no node to point at, so this message carries the file name but no
        // line.
        if (!node) throw BuildError{name + ": no [[" + std::string(key) + "]] tables; the issue needs " + wanted};
        const toml::array* array = node->as_array();
        // Rejects a single [scene] table, a plain value or an array that does not hold only
        // tables.
        if (!array || !array->is_array_of_tables())
            fail(node->source(), std::string(key) + " must be written as [[" + key + "]] tables");
        // A wrong count is reported at the last element's line.
        if (array->size() != count)
            fail(array->back().source(), std::to_string(array->size()) + " [[" + key + "]] tables; the issue needs " +
                                             std::to_string(count));
        std::vector<const toml::table*> out;
        // as_table cannot return null here, because the array was checked to hold only tables.
        for (const toml::node& element : *array) out.push_back(element.as_table());
        return out;
    }
};

// Only double quotes and backslashes are escaped, so a"b becomes "a\"b". Every other character is
// copied unchanged.
std::string quoted(const std::string& value) {
    std::string out = "\"";
    for (char c : value) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

}  // namespace

// Parses the text, checks the root's keys, then reads intro, the scene tables, the coding tables
// and the tracks in turn. Each table is matched by position against the repository's fixed titles.
Titles parse_manifest(std::string_view text, const std::string& name) {
    toml::table root;
    // toml::parse reports syntax faults as parse_error. This turns them into the same "name:line:
    // reason" form that the Reader uses.
    try {
        root = toml::parse(text, name);
    } catch (const toml::parse_error& error) {
        throw BuildError{name + ":" + std::to_string(error.source().begin.line) + ": " +
                         std::string(error.description())};
    }
    const Reader reader{name};
    reader.only_keys(root, {"intro", "scene", "coding", "track"}, "the manifest");
    // The repository's titles supply, by position, the file name that each table must carry.
    const Titles& fixed = repository_titles();
    // The sizes of titles' scene, coding and tracks, read before they are filled, set how many
    // tables each array must have.
    Titles titles;

    const toml::table* intro = root.get_as<toml::table>("intro");
    if (!intro) {
        // An intro key that is present but not a table, e.g. intro = "x", is reported at its own
        // line. A missing one has no line to give.
        if (const toml::node* node = root.get("intro")) reader.fail(node->source(), "intro must be an [intro] table");
        throw BuildError{name + ": no [intro] table"};
    }
    titles.intro = reader.article(*intro, intro->source(), fixed.intro.file, "[intro]");

    const std::vector<const toml::table*> scene = reader.tables(root, "scene", titles.scene.size());
    for (std::size_t k = 0; k < scene.size(); ++k)
        titles.scene[k] = reader.article(*scene[k], scene[k]->source(), fixed.scene[k].file,
                                         "scene " + std::to_string(k + 1));
    const std::vector<const toml::table*> coding = reader.tables(root, "coding", titles.coding.size());
    for (std::size_t k = 0; k < coding.size(); ++k)
        titles.coding[k] = reader.article(*coding[k], coding[k]->source(), fixed.coding[k].file,
                                          "coding " + std::to_string(k + 1));
    // Tracks have their own keys, file and title, so they are checked here rather than through
    // article. The title gets the same 12-pixel width limit as a caption.
    const std::vector<const toml::table*> tracks = reader.tables(root, "track", titles.tracks.size());
    for (std::size_t k = 0; k < tracks.size(); ++k) {
        const toml::table& table = *tracks[k];
        const std::string what = "track " + std::to_string(k + 1);
        reader.only_keys(table, {"file", "title"}, what);
        titles.tracks[k] = {reader.text(table, table.source(), "file", what),
                            reader.text(table, table.source(), "title", what)};
        if (titles.tracks[k].file != fixed.tracks[k].file)
            reader.fail(table.get("file")->source(), what + ": file must be \"" + fixed.tracks[k].file +
                                                         "\" (the reader plays its tracks by fixed names)");
        reader.fits(table, "title", titles.tracks[k].title, 12, kCaptionRoom, what);
    }
    return titles;
}

// Writes the tables in the same order parse_manifest reads them, with the same file names, so that
// parsing the result gives back titles.
std::string write_manifest(const Titles& titles) {
    std::ostringstream out;
    out << "# The titles of this issue, read by `issue-builder build` and `mag --watch`.\n"
           "#\n"
           "# The reader's plan is fixed: an introduction, eleven scene articles, ten\n"
           "# coding articles and ten music tracks, each under the file name the reader\n"
           "# opens. Change the words; keep the tables, their order and the files.\n"
           "#\n"
           "#   caption  the article's row in its list (about 30 characters)\n"
           "#   name     the strip above the open article; the article's first line\n"
           "#            repeats it without the section's prefix\n"
           "#   title    the track's line on the options page and its picture\n"
           "\n";
    // Each table ends with a blank line, so the last one leaves two newlines before the pop_back
    // below.
    auto article = [&](const char* header, const Titles::Article& a) {
        out << header << "\nfile = " << quoted(a.file) << "\ncaption = " << quoted(a.caption)
            << "\nname = " << quoted(a.name) << "\n\n";
    };
    article("[intro]", titles.intro);
    for (const Titles::Article& a : titles.scene) article("[[scene]]", a);
    for (const Titles::Article& a : titles.coding) article("[[coding]]", a);
    out << "# Keys 1 to 9 and 0 choose the tracks in this order.\n\n";
    for (const Titles::Track& t : titles.tracks)
        out << "[[track]]\nfile = " << quoted(t.file) << "\ntitle = " << quoted(t.title) << "\n\n";
    std::string text = out.str();
    text.pop_back();  // one new line at the end
    return text;
}

}  // namespace issue::kit
