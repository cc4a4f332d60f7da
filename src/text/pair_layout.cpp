#include "text/pair_layout.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>

#include "platform/dos/dos.h"
#include "platform/dos/escape.h"
#include "state/text.h"
#include "text/font.h"
#include "text/glyph_rows.h"
#include "text/layout.h"
#include "text/markup.h"
#include "text/widths.h"

namespace mag {

namespace {

constexpr int ROW_BYTES = IMAGE_ROW_BYTES;
constexpr int FULL_RIGHT_BYTES = 384;  // the part of a full picture's row in the right image

// Far more lines than 250 pairs hold; keeps every row count inside LONG.
constexpr LONG MAX_PICTURE_LINES = 1000000;

// The tests a byte goes through, in order. A picture tag hands the byte that
// follows it to the tests after its own, so a tag byte right after a tag of
// an earlier kind is still a tag, and one right after a later kind is a glyph.
enum Test { TEST_FULL, TEST_LEFT, TEST_BESIDE_END, TEST_RIGHT, TEST_REST };

enum class Step { next_byte, finished, failed };

enum class Picture { full, left, right };

// What one article carries from one pair to the next, besides the picture
// continuation.
struct Carry {
    bool waiting = false;  // the byte under the cursor is dispatched first in the next pair
    int waiting_test = TEST_FULL;
    bool end_mark_seen = false;
    int last_line = 0;  // line index at which the last pair finished
};
Carry carry;

struct Pair {
    UBYTE* left;
    UBYTE* right;
    int line = 0;
    int x = 0;
    bool right_half = false;
    bool beside = false;  // text runs beside a left picture
    int pict_first_line = 0;
    LONG left_pict_height = 0;
    bool colour = false;
    UBYTE colour_hi = 0;  // the colour texel's bytes as the images store them
    UBYTE colour_lo = 0;
    int cleared = 0;  // lines 0..cleared-1 of both images are zeroed, then written
    // Bit n: a picture was read into line n of the image.
    std::uint16_t left_pictures = 0;
    std::uint16_t right_pictures = 0;
};

constexpr int LINE_BYTES = ROWS_PER_LINE * ROW_BYTES;

// The images come uncleared: each line is zeroed just before the first write
// to it, so that the glyphs drawn into it find it still in the cache, instead
// of the whole pair being zeroed ahead and fetched back line by line.
// Everything that writes a line calls this first, through that line.
void clear_lines(Pair& pair, int end_line) {
    end_line = std::min(end_line, LINES_PER_PAIR);
    if (end_line <= pair.cleared) return;
    const auto bytes = static_cast<std::size_t>(end_line - pair.cleared) * LINE_BYTES;
    std::memset(pair.left + pair.cleared * LINE_BYTES, 0, bytes);
    std::memset(pair.right + pair.cleared * LINE_BYTES, 0, bytes);
    pair.cleared = end_line;
}

// The glyphs placed in one line of the pair and not drawn yet, kept apart
// for each image (0 left, 1 right) in the order they were placed. They are
// drawn together when the layout leaves the line, or before anything else
// writes into it (a picture); drawing them then, in the same order, leaves
// the same texels as drawing each as it came.
constexpr int MAX_LINE_GLYPHS = 264;  // more than an image line holds, the narrowest glyph being one texel
struct LineGlyphs {
    int line = -1;  // -1: none waiting
    int count[2] = {0, 0};
    PlacedGlyph glyph[2][MAX_LINE_GLYPHS];
};
LineGlyphs line_glyphs;

void drop_line_glyphs() {
    line_glyphs.line = -1;
    line_glyphs.count[0] = 0;
    line_glyphs.count[1] = 0;
}

// Draws the waiting glyphs into their line, zeroed first where it was not.
void flush_line(Pair& pair) {
    const int line = line_glyphs.line;
    if (line < 0) return;
    clear_lines(pair, line + 1);
    draw_glyph_rows(pair.left + line * LINE_BYTES, line_glyphs.glyph[0], line_glyphs.count[0],
                    ((pair.left_pictures >> line) & 1) != 0);
    draw_glyph_rows(pair.right + line * LINE_BYTES, line_glyphs.glyph[1], line_glyphs.count[1],
                    ((pair.right_pictures >> line) & 1) != 0);
    drop_line_glyphs();
}

void drop_unfinished_picture() {
    if (text.fp_clip_name != nullptr) std::fclose(text.fp_clip_name);
    text.fp_clip_name = nullptr;
    text.unfinished_full_pict = 0;
    text.unfinished_left_pict = 0;
    text.unfinished_right_pict = 0;
    text.int_height_of_clip = 0;
}

// Notes cell columns first..last of the cell at column `column` of the image
// (0 left, 1 right), in the pair's current line, to be drawn with the line.
// Callers keep column + width within the image and line below 16; the cell
// is at most 223, inside the font image.
void note_cell_columns(Pair& pair, int image, int column, int cell, int first, int last) {
    if (!font_arranged()) return;
    const int bytes = (last - first + 1) * 2;
    if (bytes <= 0) return;
    if (line_glyphs.line != pair.line || line_glyphs.count[image] == MAX_LINE_GLYPHS) {
        flush_line(pair);
        line_glyphs.line = pair.line;
    }
    line_glyphs.glyph[image][line_glyphs.count[image]++] = PlacedGlyph{
        static_cast<std::uint16_t>(cell * 32 + first * 2),
        static_cast<std::uint16_t>(column * 2),
        static_cast<UBYTE>(bytes),
        pair.colour,
        pair.colour_hi,
        pair.colour_lo};
}

// Places a glyph of the given width. Returns false when it does not fit in
// this pair: the line break it caused was the pair's last line.
bool place_glyph(Pair& pair, int width, int cell) {
    for (;;) {
        if (!pair.right_half && !pair.beside) {
            if (pair.x + width <= LEFT_WIDTH) {
                note_cell_columns(pair, 0, pair.x, cell, 0, width - 1);
                pair.x += width;
            } else {
                // Split at the seam: the glyph's first columns end the left
                // image, the rest start the right one.
                const int fit = LEFT_WIDTH - pair.x;
                if (fit > 0) note_cell_columns(pair, 0, pair.x, cell, 0, fit - 1);
                note_cell_columns(pair, 1, 0, cell, fit, width - 1);
                pair.x = pair.x + width - LEFT_WIDTH;
                pair.right_half = true;
            }
            return true;
        }
        if (pair.x + width > RIGHT_WIDTH) {
            pair.line += 1;
            pair.x = 0;
            pair.right_half = false;
            if (pair.line >= LINES_PER_PAIR) return false;
            continue;
        }
        note_cell_columns(pair, 1, pair.x, cell, 0, width - 1);
        pair.x += width;
        return true;
    }
}

// The font cell of each byte that lays out a glyph whatever came before it
// (a blank for TAB and the thin space), else -1: the markup and the control
// bytes, which dispatch handles.
constexpr std::array<short, 256> make_glyph_cells() {
    std::array<short, 256> cells{};
    for (int b = 0; b < 256; ++b) {
        const auto byte = static_cast<UBYTE>(b);
        if (byte == TAB || byte == THIN_SPACE)
            cells[b] = 0;
        else if (byte < 0x20 || is_markup_byte(byte))
            cells[b] = -1;
        else
            cells[b] = static_cast<short>(b - 32);
    }
    return cells;
}
constexpr std::array<short, 256> glyph_cells = make_glyph_cells();

// Lays out the glyph bytes from the cursor on that fit in the pen's image
// line as they come, as place_glyph would: most of the text. Stops before
// the first other byte, or a glyph that breaks the line or crosses the
// seam; leaves the cursor on the last byte laid out. Returns false when the
// byte under the cursor is not one of them (nothing laid out). Not beside a
// left picture, where each byte may end the text's place beside it.
bool place_glyph_run(Pair& pair) {
    if (pair.beside || !font_arranged()) return false;
    const UBYTE* const bytes = text.text_article;
    const LONG size = text.file_size;
    LONG j = text.j;
    const int image = pair.right_half ? 1 : 0;
    const int limit = pair.right_half ? RIGHT_WIDTH : LEFT_WIDTH;
    int x = pair.x;
    if (j >= size || glyph_cells[bytes[j]] < 0 || x + glyph_widths[bytes[j]] > limit) return false;
    if (line_glyphs.line != pair.line) {
        flush_line(pair);
        line_glyphs.line = pair.line;
    }
    PlacedGlyph* const glyphs = line_glyphs.glyph[image];
    int count = line_glyphs.count[image];
    if (count == MAX_LINE_GLYPHS) return false;
    const PlacedGlyph looks{0, 0, 0, pair.colour, pair.colour_hi, pair.colour_lo};
    do {
        const UBYTE b = bytes[j];
        const int width = glyph_widths[b];
        PlacedGlyph glyph = looks;
        glyph.source = static_cast<std::uint16_t>(glyph_cells[b] * 32);
        glyph.target = static_cast<std::uint16_t>(2 * x);
        glyph.bytes = static_cast<UBYTE>(2 * width);
        glyphs[count++] = glyph;
        x += width;
        ++j;
    } while (j < size && glyph_cells[bytes[j]] >= 0 && x + glyph_widths[bytes[j]] <= limit &&
             count < MAX_LINE_GLYPHS);
    line_glyphs.count[image] = count;
    pair.x = x;
    text.j = j - 1;
    return true;
}

LONG parse_height(const UBYTE* text, LONG length) {
    LONG i = 0;
    while (i < length && (text[i] == ' ' || text[i] == TAB)) ++i;
    bool negative = false;
    if (i < length && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    LONG value = 0;
    for (; i < length && text[i] >= '0' && text[i] <= '9'; ++i)
        value = std::min<LONG>(value * 10 + (text[i] - '0'), MAX_PICTURE_LINES);
    return negative ? -value : value;
}

// Reads "tag name tag height tag" with the cursor on the first tag byte and
// leaves the cursor on the second byte after the last tag byte (at most at
// the end of the text). False when the text ends inside the tag.
bool parse_picture_tag(UBYTE tag, std::string& name, LONG& height) {
    const LONG name_start = text.j + 1;
    const auto* name_end = static_cast<const UBYTE*>(
        std::memchr(text.text_article + name_start, tag, static_cast<std::size_t>(text.file_size - name_start)));
    if (name_end == nullptr) return false;
    const LONG height_start = static_cast<LONG>(name_end - text.text_article) + 1;
    const auto* height_end = static_cast<const UBYTE*>(
        std::memchr(text.text_article + height_start, tag, static_cast<std::size_t>(text.file_size - height_start)));
    if (height_end == nullptr) return false;
    name.assign(reinterpret_cast<const char*>(text.text_article + name_start), reinterpret_cast<const char*>(name_end));
    height = parse_height(text.text_article + height_start,
                          static_cast<LONG>(height_end - text.text_article) - height_start);
    // The byte after the last tag byte (normally the tag line's line feed)
    // is skipped unseen.
    text.j = std::min<LONG>(static_cast<LONG>(height_end - text.text_article) + 2, text.file_size);
    return true;
}

bool open_picture(const std::string& name) {
    // Only one picture can continue into the next pair; a picture that
    // starts while another is still unfinished ends that one here.
    drop_unfinished_picture();
    text.fp_clip_name = OpenFile(name.c_str(), "rb");
    if (text.fp_clip_name == nullptr) {
        // The name comes from the article's bytes, whatever they are.
        Printf("can't open file %s\n", EscapeForConsole(name).c_str());
        return false;
    }
    ReadUnbuffered(text.fp_clip_name);
    return true;
}

// Where a full picture's rows for one pair go. The file holds rows of 448
// texels: the left image's 256, then the right image's 192. All are read in
// one call, straight into the images.
std::array<ReadPart, 2 * LINES_PER_PAIR * ROWS_PER_LINE> full_row_parts;

// Reads `rows` rows of a full picture into the pair from texel row `first`
// down. A short file fills what it has, in the order of its bytes, and leaves
// the rest as it is, but for the left image's rows from `fresh_row` on, which
// nothing has written yet: there it is zeroed.
void read_full_rows(Pair& pair, LONG first, LONG rows, LONG fresh_row) {
    std::size_t parts = 0;
    for (LONG row = first; row < first + rows; ++row) {
        full_row_parts[parts++] = {pair.left + row * ROW_BYTES, ROW_BYTES};
        full_row_parts[parts++] = {pair.right + row * ROW_BYTES, FULL_RIGHT_BYTES};
    }
    std::size_t got = ReadParts(text.fp_clip_name, full_row_parts.data(), parts);
    for (std::size_t k = 0; k < parts; ++k) {
        const std::size_t filled = std::min(got, full_row_parts[k].bytes);
        got -= filled;
        if (k % 2 == 0 && first + static_cast<LONG>(k / 2) >= fresh_row && filled < full_row_parts[k].bytes)
            std::memset(static_cast<UBYTE*>(full_row_parts[k].data) + filled, 0, full_row_parts[k].bytes - filled);
    }
}

// A half-width picture's rows lie one after the other in its image, as in
// the file: one read. What a short file leaves out of them is left as it is,
// but from byte `fresh` on, which nothing has written yet: there it is
// zeroed.
void read_half_rows(UBYTE* to, std::size_t bytes, std::size_t fresh) {
    const ReadPart part{to, bytes};
    const std::size_t got = ReadParts(text.fp_clip_name, &part, 1);
    const std::size_t from = std::max(got, fresh);
    if (from < bytes) std::memset(to + from, 0, bytes - from);
}

// Reads up to `lines` lines of the open picture into the pair from line
// `first_line` down. What does not fit waits in the open file for the next
// pair. Rows a short file does not have stay as they are. Returns the lines
// that fitted.
LONG read_picture_lines(Pair& pair, Picture kind, int first_line, LONG lines) {
    const LONG fitted = std::min<LONG>(lines, LINES_PER_PAIR - first_line);
    const LONG first = first_line * ROWS_PER_LINE;
    const LONG rows = std::max<LONG>(fitted, 0) * ROWS_PER_LINE;
    const int end_line = first_line + static_cast<int>(std::max<LONG>(fitted, 0));
    flush_line(pair);
    clear_lines(pair, first_line);
    // The lines from `fresh` down hold nothing yet. Only the image beside the
    // picture is zeroed there (for a full picture the right one, whose last
    // 64 columns it leaves): the picture's own texels are read over it, and
    // what a short file leaves out of them is zeroed after.
    const int fresh = std::max(pair.cleared, first_line);
    if (fresh < end_line) {
        UBYTE* beside = kind == Picture::right ? pair.left : pair.right;
        std::memset(beside + fresh * LINE_BYTES, 0, static_cast<std::size_t>(end_line - fresh) * LINE_BYTES);
        pair.cleared = end_line;
    }
    const LONG fresh_row = static_cast<LONG>(fresh) * ROWS_PER_LINE;
    const auto lines_read = static_cast<std::uint16_t>(((1u << std::max<LONG>(fitted, 0)) - 1) << first_line);
    if (kind != Picture::right) pair.left_pictures |= lines_read;
    if (kind != Picture::left) pair.right_pictures |= lines_read;
    const auto half_bytes = static_cast<std::size_t>(rows) * ROW_BYTES;
    const auto half_fresh = static_cast<std::size_t>(std::max<LONG>(fresh_row - first, 0)) * ROW_BYTES;
    switch (kind) {
        case Picture::full:
            if (rows > 0) read_full_rows(pair, first, rows, fresh_row);
            break;
        case Picture::left:
            if (rows > 0) read_half_rows(pair.left + first * ROW_BYTES, half_bytes, half_fresh);
            break;
        case Picture::right:
            if (rows > 0) read_half_rows(pair.right + first * ROW_BYTES, half_bytes, half_fresh);
            break;
    }
    if (fitted < lines) {
        text.int_height_of_clip = lines - fitted;
        (kind == Picture::full   ? text.unfinished_full_pict
         : kind == Picture::left ? text.unfinished_left_pict
                                 : text.unfinished_right_pict) = 1;
    } else {
        drop_unfinished_picture();
    }
    return fitted;
}

// The text beside a left picture goes back to the margin once the line is
// below the picture. Looked at for every byte that reaches this test, before
// it is laid out.
void end_beside(Pair& pair) {
    if (pair.beside && text.unfinished_left_pict == 0 && pair.line >= pair.pict_first_line + pair.left_pict_height)
        pair.beside = false;
}

// The byte at the cursor has ended the pair; it is dispatched first in the
// next one.
Step finish_waiting(int test) {
    carry.waiting = true;
    carry.waiting_test = test;
    return Step::finished;
}

Step text_ends_in_tag() {
    text.j = text.file_size;
    return Step::finished;
}

// Dispatches the byte under the cursor from the given test on.
Step dispatch(Pair& pair, int test) {
    for (;;) {
        if (text.j >= text.file_size) return Step::finished;
        const UBYTE b = text.text_article[text.j];
        std::string name;
        LONG height = 0;
        if (test <= TEST_FULL && b == FULL_TAG) {
            if (!parse_picture_tag(FULL_TAG, name, height)) return text_ends_in_tag();
            height = std::clamp<LONG>(height, 1, LINES_PER_PAIR);
            if (!open_picture(name)) return Step::failed;
            const LONG fitted = read_picture_lines(pair, Picture::full, pair.line, height);
            pair.line += static_cast<int>(fitted);
            if (text.unfinished_full_pict != 0 || pair.line >= LINES_PER_PAIR) {
                pair.line = LINES_PER_PAIR;
                return finish_waiting(TEST_FULL);
            }
            test = TEST_LEFT;
            continue;
        }
        if (test <= TEST_LEFT && b == LEFT_TAG) {
            if (!parse_picture_tag(LEFT_TAG, name, height)) return text_ends_in_tag();
            height = std::clamp<LONG>(height, 0, LINES_PER_PAIR);
            if (!open_picture(name)) return Step::failed;
            pair.pict_first_line = pair.line;
            pair.left_pict_height = height;
            read_picture_lines(pair, Picture::left, pair.line, height);
            pair.beside = true;
            pair.right_half = true;
            test = TEST_BESIDE_END;
            continue;
        }
        if (test <= TEST_BESIDE_END) end_beside(pair);
        if (test <= TEST_RIGHT && b == RIGHT_TAG) {
            if (!parse_picture_tag(RIGHT_TAG, name, height)) return text_ends_in_tag();
            height = std::max<LONG>(height, 0);
            if (!open_picture(name)) return Step::failed;
            read_picture_lines(pair, Picture::right, pair.line, height);
            test = TEST_REST;
            continue;
        }
        break;
    }

    const UBYTE b = text.text_article[text.j];
    int width = glyph_widths[b];
    int cell = b - 32;
    switch (b) {
        case END_MARK:
            text.last_tex_count = LINES_PER_PAIR - pair.line;
            carry.end_mark_seen = true;
            return Step::finished;
        case LINE_FEED:
            pair.line += 1;
            pair.x = 0;
            pair.right_half = pair.beside;
            return pair.line >= LINES_PER_PAIR ? Step::finished : Step::next_byte;
        case COLOUR_ON: {
            if (text.j + COLOUR_TAG_TAIL >= text.file_size) return text_ends_in_tag();
            // Each number is read from its three places: its leading digits,
            // at most 255. A bad digit never shifts the text after the tag.
            auto number = [](const UBYTE* digits) {
                int value = 0;
                for (int k = 0; k < 3 && digits[k] >= '0' && digits[k] <= '9'; ++k) value = value * 10 + (digits[k] - '0');
                return static_cast<UBYTE>(std::min(value, 255));
            };
            pair.colour_lo = number(text.text_article + text.j + 1);
            pair.colour_hi = number(text.text_article + text.j + 5);
            pair.colour = true;
            text.j += COLOUR_TAG_TAIL;
            return Step::next_byte;
        }
        case COLOUR_OFF:
            pair.colour = false;
            return Step::next_byte;
        case CARRIAGE_RETURN:
            return Step::next_byte;
        case THIN_SPACE:
        case TAB:
            cell = 0;
            break;
        default:
            // The other control bytes have no cell in the font: they are
            // skipped like a carriage return.
            if (b < 0x20) return Step::next_byte;
            break;
    }
    if (!place_glyph(pair, width, cell)) return finish_waiting(test);
    return Step::next_byte;
}

}  // namespace

void begin_article_layout() {
    arrange_font(reinterpret_cast<const UBYTE*>(text.image_font));
    drop_unfinished_picture();
    carry = Carry{};
}

int lay_out_pair(UBYTE* left, UBYTE* right) {
    Pair pair{left, right};
    // Glyphs left waiting by a pair that failed belong to its images.
    drop_line_glyphs();

    // Pictures left unfinished by the previous pair go on at its top.
    if (text.unfinished_full_pict != 0) {
        text.unfinished_full_pict = 0;
        pair.line = static_cast<int>(read_picture_lines(pair, Picture::full, 0, text.int_height_of_clip));
        if (text.unfinished_full_pict != 0 || pair.line >= LINES_PER_PAIR) {
            carry.last_line = LINES_PER_PAIR;
            clear_lines(pair, LINES_PER_PAIR);
            return 1;
        }
    }
    if (text.unfinished_left_pict != 0) {
        text.unfinished_left_pict = 0;
        const LONG rest = text.int_height_of_clip;
        read_picture_lines(pair, Picture::left, 0, rest);
        pair.beside = true;
        pair.pict_first_line = 0;
        pair.left_pict_height = rest;
    }
    if (text.unfinished_right_pict != 0) {
        text.unfinished_right_pict = 0;
        read_picture_lines(pair, Picture::right, 0, text.int_height_of_clip);
    }

    int test = TEST_FULL;
    bool advance = true;
    if (carry.waiting) {
        carry.waiting = false;
        test = carry.waiting_test;
        advance = false;
    }
    while (pair.line < LINES_PER_PAIR) {
        if (advance) {
            ++text.j;
            test = TEST_FULL;
            // Most bytes are glyphs that fit the line: they go the way
            // dispatch would take them, without its tests for tags.
            if (place_glyph_run(pair)) continue;
        }
        advance = true;
        const Step step = dispatch(pair, test);
        if (step == Step::failed) return 0;
        if (step == Step::finished) break;
    }
    carry.last_line = pair.line;
    flush_line(pair);
    clear_lines(pair, LINES_PER_PAIR);
    return 1;
}

void end_article_layout() {
    drop_unfinished_picture();
    // The scroll limit counts the empty pair that follows an end mark; a text
    // without one has no such pair, hence the count one pair (16 lines) lower.
    if (!carry.end_mark_seen) text.last_tex_count = -carry.last_line;
}

}  // namespace mag
