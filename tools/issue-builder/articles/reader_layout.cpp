/*
 * Runs the reader's own article layout over one article's text and reports how many pairs it made,
 * whether it stopped, and the reader's failure message. A scoped ProgDirForData first points
 * PROGDIR: at the given data folder so that picture tags resolve there. reader_layout then loads
 * the font only when pair images are wanted and points the global mag::text state at a private
 * copy of the text. It calls begin_article_layout, lays out pairs until the text is used up, a
 * pair fails or the guard is reached, and then calls end_article_layout. The global text fields
 * are cleared before returning, and PROGDIR is restored when progdir leaves scope.
 */
#include "articles/reader_layout.h"

#include <filesystem>
#include <fstream>
#include <random>

#include "platform/dos/dos.h"
#include "state/text.h"
#include "text/font.h"
#include "text/layout.h"
#include "text/pair_layout.h"

namespace issue::articles {

namespace {

namespace fs = std::filesystem;

// Far beyond the reader's 250 pairs; guards the count against runaway text.
constexpr int kPairGuard = 100000;

// Points "PROGDIR:" at a folder whose "data" is the given data folder, and
// restores the reader's folder afterwards.
class ProgDirForData {
public:
    explicit ProgDirForData(const std::string& data_dir) : saved_(::ProgDir()) {
        const fs::path data = fs::absolute(data_dir);
        // A folder already named data lets its parent serve as PROGDIR directly; any other name
        // needs a temporary folder holding a symlink named data.
        if (data.filename() == "data") {
            ::SetProgDir(data.parent_path().string());
            return;
        }
        std::random_device random;
        // The random number in the name makes clashes between concurrent runs unlikely.
        link_root_ = fs::temp_directory_path() / ("mag-progdir-" + std::to_string(random()));
        fs::create_directories(link_root_);
        fs::create_directory_symlink(data, link_root_ / "data");
        ::SetProgDir(link_root_.string());
    }
    ~ProgDirForData() {
        ::SetProgDir(saved_);
        std::error_code ignored;
        // Errors are ignored because the destructor must not throw; link_root_ stays empty when
        // the folder was used directly and no link was made.
        if (!link_root_.empty()) fs::remove_all(link_root_, ignored);
    }
    ProgDirForData(const ProgDirForData&) = delete;
    ProgDirForData& operator=(const ProgDirForData&) = delete;

private:
    std::string saved_;
    fs::path link_root_;
};

}  // namespace

ReaderLayout reader_layout(const std::vector<std::uint8_t>& text, const std::string& data_dir,
                           std::vector<PairImages>* pairs) {
    ProgDirForData progdir(data_dir);
    // The font, only when pictures of the pairs are wanted.
    std::vector<UWORD> font;
    if (pairs) {
        std::ifstream file(fs::path(data_dir) / "16bit-tex_font.raw", std::ios::binary);
        // FONT_IMAGE_BYTES / 2 UWORDs hold exactly FONT_IMAGE_BYTES bytes; resize zero-fills, so
        // bytes a short read leaves unread stay zero.
        font.resize(mag::FONT_IMAGE_BYTES / 2);
        file.read(reinterpret_cast<char*>(font.data()), mag::FONT_IMAGE_BYTES);
        // image_font must point at live memory while pairs are drawn; it is set back to null after
        // the loop, before font is destroyed.
        mag::text.image_font = font.data();
    }
    // The layout writes into its text as it parses tags: give it a copy.
    std::vector<UBYTE> copy(text.begin(), text.end());
    std::vector<UBYTE> left(mag::PAIR_IMAGE_BYTES), right(mag::PAIR_IMAGE_BYTES);
    mag::text.text_article = copy.data();
    mag::text.file_size = static_cast<LONG>(copy.size());
    mag::text.j = -1;
    // Console output from before this point is not part of this article's failure message.
    const std::size_t console_before = ::ConsoleText().size();
    mag::begin_article_layout();
    ReaderLayout result;
    result.ok = true;
    // Ends when the cursor j reaches file_size, or at kPairGuard pairs so that a layout that never
    // advances cannot loop forever.
    while (mag::text.j < mag::text.file_size && result.cnt_save < kPairGuard) {
        std::fill(left.begin(), left.end(), 0);
        std::fill(right.begin(), right.end(), 0);
        if (!mag::lay_out_pair(left.data(), right.data())) {
            result.ok = false;
            // Only the console text written since console_before is taken, with trailing newlines
            // trimmed below.
            result.failure = ::ConsoleText().substr(console_before);
            while (!result.failure.empty() && result.failure.back() == '\n') result.failure.pop_back();
            break;
        }
        ++result.cnt_save;
        if (pairs) pairs->push_back({left, right});
    }
    if (pairs) mag::text.image_font = nullptr;
    mag::end_article_layout();
    result.last_tex_count = mag::text.last_tex_count;
    // Cleared so that no global pointer outlives copy, which is destroyed on return.
    mag::text.text_article = nullptr;
    mag::text.file_size = 0;
    mag::text.j = -1;
    return result;
}

}  // namespace issue::articles
