// Lays arbitrary bytes out as an article. Whatever the bytes, the layout must
// read only inside the text and the font and write only inside the pairs it
// made; afterwards nothing of the article may be left allocated or open, and
// no texture of it may be left.
//
// Pictures: names in the text are opened as written. The program folder
// (MAG_FUZZ_PROGDIR, else a fresh temporary one; fuzz/run.sh puts the built
// articles' pictures there) gets the font and, under data/articles/pictures/,
// the seeds' pictures: fuzz_full.raw (448 wide, 3 lines), fuzz_left.raw (256
// wide, 20 lines) and fuzz_short.raw (256 wide, 10 rows, shorter than any
// height).
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "display/display.h"
#include "platform/dos/dos.h"
#include "platform/graphics/graphics.h"
#include "platform/w3d/w3d.h"
#include "platform/w3d/w3d_testing.h"
#include "state/display.h"
#include "state/text.h"
#include "text/font.h"
#include "text/layout.h"

namespace {

void write_file(const std::filesystem::path& file, std::size_t texels, std::uint16_t word) {
    std::filesystem::create_directories(file.parent_path());
    std::vector<char> bytes(texels * 2);
    for (std::size_t i = 0; i < texels; ++i) {
        bytes[2 * i] = static_cast<char>(word >> 8);
        bytes[2 * i + 1] = static_cast<char>(word & 0xFF);
    }
    std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string prepare_program_folder() {
    char name[] = "/tmp/mag_fuzz_XXXXXX";
    const char* given = std::getenv("MAG_FUZZ_PROGDIR");
    const std::filesystem::path root = given != nullptr ? given : mkdtemp(name);
    const std::filesystem::path pictures = root / "data/articles/pictures";
    write_file(root / "data/16bit-tex_font.raw", 65536, 0xFFFF);
    write_file(pictures / "fuzz_full.raw", 448 * 16 * 3, 0x801F);
    write_file(pictures / "fuzz_left.raw", 256 * 16 * 20, 0xFC00);
    write_file(pictures / "fuzz_short.raw", 256 * 10, 0x83E0);
    return root.string();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    SetConsoleEcho(false);
    SetProgDir(prepare_program_folder());
    BitMap* bitmap = AllocBitMap(640, 480, 32, BMF_CLEAR, nullptr);
    ULONG error = 0;
    mag::display.context = W3D_CreateContextTags(&error, {{W3D_CC_BITMAP, bitmap}, {W3D_CC_DRIVERTYPE, W3D_DRIVER_3DHW}});
    if (mag::display.context == nullptr || mag::load_font() == 0) std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Exactly the input's bytes, so that any read past the text is caught.
    mag::text.text_article = static_cast<UBYTE*>(std::malloc(size > 0 ? size : 1));
    if (size > 0) std::memcpy(mag::text.text_article, data, size);
    mag::text.file_size = static_cast<LONG>(size);
    // The font's texture lives on; every texture the article made must go.
    const long textures_before = W3DTestLiveTextures();
    const int laid_out = mag::render_loaded_text();
    if (laid_out == 1 && (mag::text.cnt_save < 1 || mag::text.cnt_save > mag::MAX_TEXT_PAIRS)) std::abort();
    if (mag::text.fp_clip_name != nullptr) std::abort();
    mag::free_article_data();
    if (W3DTestLiveTextures() != textures_before) std::abort();
    ClearConsoleText();
    return 0;
}
