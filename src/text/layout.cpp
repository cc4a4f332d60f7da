#include "text/layout.h"

#include <cstdlib>

#include "display/display.h"
#include "platform/dos/dos.h"
#include "state/display.h"
#include "state/text.h"
#include "text/pair_layout.h"

namespace mag {

namespace {

// An article lays out into at most 250 pairs of 16 lines, 4000 lines of at
// most 440 one-pixel glyphs. A kilobyte a line leaves room for colour tags,
// carriage returns and picture tags; anything larger cannot be shown whole
// and is refused before it is read.
constexpr long MAX_ARTICLE_BYTES = MAX_TEXT_PAIRS * 16 * 1024L;

void release_pair(int i) {
    if (text.tex_text[i] != nullptr) W3D_FreeTexObj(display.context, text.tex_text[i]);
    if (text.tex_text2[i] != nullptr) W3D_FreeTexObj(display.context, text.tex_text2[i]);
    text.tex_text[i] = nullptr;
    text.tex_text2[i] = nullptr;
    std::free(text.buff[i]);
    std::free(text.buff2[i]);
    text.buff[i] = nullptr;
    text.buff2[i] = nullptr;
}

void release_text() {
    std::free(text.text_article);
    text.text_article = nullptr;
    text.file_size = 0;
}

const char* texture_error_reason(ULONG code) {
    switch (code) {
        case W3D_UNSUPPORTEDTEXFMT: return "Texture format not supported";
        case W3D_NOPALETTE: return "Chunky texture without palette specified";
        case W3D_UNSUPPORTEDTEXSIZE: return "Unsupported texture size";
        case W3D_NOMEMORY: return "Out of memory";
        case W3D_ILLEGALINPUT: return "Illegal input";
        default: return "ahem... An error has occured";
    }
}

// Makes one texture of a pair; false after printing why.
bool make_texture(W3D_Texture*& texture, UWORD* image) {
    ULONG code = W3D_SUCCESS;
    texture = W3D_AllocTexObj(
        display.context, &code,
        {{W3D_ATO_IMAGE, image}, {W3D_ATO_FORMAT, W3D_A1R5G5B5}, {W3D_ATO_WIDTH, 256}, {W3D_ATO_HEIGHT, 256}});
    if (texture != nullptr && code == W3D_SUCCESS) return true;
    Printf("Error generating texture: ");
    PutStr(texture_error_reason(code));
    return false;
}

}  // namespace

int real_hardcore_render(int tx, int bf) {
    if (bf < 0 || bf >= MAX_TEXT_PAIRS || tx < 0 || tx >= MAX_TEXT_PAIRS) {
        Printf("sorry, can't malloc for buff[%d], too big text\n", bf);
        return 0;
    }
    release_pair(bf);
    // Not zeroed here: lay_out_pair clears each line as it reaches it.
    text.buff[bf] = static_cast<UWORD*>(std::malloc(PAIR_IMAGE_BYTES));
    text.buff2[bf] = text.buff[bf] != nullptr ? static_cast<UWORD*>(std::malloc(PAIR_IMAGE_BYTES)) : nullptr;
    if (text.buff[bf] == nullptr || text.buff2[bf] == nullptr) {
        Printf("sorry, can't malloc for buff[%d], too big text\n", bf);
        return 0;
    }
    if (lay_out_pair(reinterpret_cast<UBYTE*>(text.buff[bf]), reinterpret_cast<UBYTE*>(text.buff2[bf])) == 0) return 0;
    if (!make_texture(text.tex_text[tx], text.buff[bf])) return 0;
    if (!make_texture(text.tex_text2[tx], text.buff2[bf])) return 0;
    return 1;
}

int render_loaded_text() {
    begin_article_layout();
    text.j = -1;
    int i = 0;
    while (text.j < text.file_size) {
        if (real_hardcore_render(i, i) == 0) {
            PutStr("can't do render text");
            for (int k = 0; k <= i && k < MAX_TEXT_PAIRS; ++k) release_pair(k);
            release_text();
            end_article_layout();
            text.cnt_save = 0;
            return 0;
        }
        ++i;
    }
    text.cnt_save = i;
    end_article_layout();
    return 1;
}

int render_text(const char* path) {
    free_article_data();
    std::FILE* file = OpenFile(path, "rb");
    if (file == nullptr) {
        Printf("can't open file %s\n", path);
        return 0;
    }
    ReadUnbuffered(file);
    const long size = FileBytes(file);
    if (size < 0) {
        std::fclose(file);
        Printf("can't open file %s\n", path);
        return 0;
    }
    if (size > MAX_ARTICLE_BYTES) {
        std::fclose(file);
        Printf("article %s is too big: %ld bytes, at most %ld\n", path, size, MAX_ARTICLE_BYTES);
        return 0;
    }
    // One byte at least, so that an empty article still has a buffer.
    text.text_article = static_cast<UBYTE*>(std::malloc(size > 0 ? size : 1));
    if (text.text_article == nullptr) {
        std::fclose(file);
        Printf("sorry, can't malloc for article %s\n", path);
        return 0;
    }
    text.file_size = static_cast<LONG>(std::fread(text.text_article, 1, static_cast<std::size_t>(size), file));
    std::fclose(file);
    return render_loaded_text();
}

void free_article_data() {
    release_text();
    // Every entry, not only those below cnt_save: cheap, and right whatever
    // cnt_save says.
    for (int i = 0; i < MAX_TEXT_PAIRS; ++i) release_pair(i);
    text.cnt_save = 0;
}

}  // namespace mag
