#include "text/font.h"

#include <cstdio>
#include <cstdlib>

#include "platform/dos/dos.h"
#include "state/text.h"

namespace mag {

int load_font() {
    free_font();
    // Zero-filled, so that a short file leaves transparent texels rather than
    // whatever the memory held.
    text.image_font = static_cast<UWORD*>(std::calloc(1, FONT_IMAGE_BYTES));
    if (text.image_font == nullptr) {
        PutStr("sorry, can't malloc for texfont");
        return 0;
    }
    std::FILE* file = OpenFile("PROGDIR:data/16bit-tex_font.raw", "rb");
    if (file == nullptr) {
        PutStr("can't open file PROGDIR:data/16bit-tex_font.raw");
        free_font();
        return 0;
    }
    std::fread(text.image_font, 1, FONT_IMAGE_BYTES, file);
    std::fclose(file);
    return 1;
}

void free_font() {
    std::free(text.image_font);
    text.image_font = nullptr;
}

}  // namespace mag
