// What the font loader and the layout print and leave behind when they fail.
#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/dos/dos.h"
#include "state/text.h"
#include "text/font.h"
#include "text/layout.h"
#include "text/layout_fixture.h"
#include "text/text_helpers.h"

namespace {

using namespace texttest;

TEST_F(ArticleTest, AMissingFontFileIsReported) {
    mag::free_font();
    std::filesystem::remove(folder.path("data/16bit-tex_font.raw"));
    ClearConsoleText();
    EXPECT_EQ(mag::load_font(), 0);
    EXPECT_EQ(ConsoleText(), "can't open file PROGDIR:data/16bit-tex_font.raw\n");
    EXPECT_EQ(mag::text.image_font, nullptr);
}

TEST_F(ArticleTest, AMissingArticleIsReported) {
    ClearConsoleText();
    EXPECT_EQ(mag::render_text("PROGDIR:data/articles/scene12.txt"), 0);
    EXPECT_EQ(ConsoleText(), "can't open file PROGDIR:data/articles/scene12.txt\n");
}

// An article beyond what 250 pairs can show is refused before it is read: a
// 2 GiB file (sparse, so it costs the disk nothing) is never loaded. Just
// at the limit it is read and laid out.
TEST_F(ArticleTest, AnArticleTooBigToShowIsRefusedUnread) {
    const std::string path = folder.write("data/articles/huge.txt", "");
    ASSERT_EQ(truncate(path.c_str(), 2L << 30), 0);
    ClearConsoleText();
    EXPECT_EQ(mag::render_text("PROGDIR:data/articles/huge.txt"), 0);
    EXPECT_EQ(ConsoleText(),
              "article PROGDIR:data/articles/huge.txt is too big: 2147483648 bytes, at most 4096000\n");
    EXPECT_EQ(mag::text.text_article, nullptr);
    ASSERT_EQ(truncate(path.c_str(), 4096001), 0);
    ClearConsoleText();
    EXPECT_EQ(mag::render_text("PROGDIR:data/articles/huge.txt"), 0);
    EXPECT_NE(ConsoleText().find("too big: 4096001 bytes"), std::string::npos) << ConsoleText();
    ASSERT_EQ(truncate(path.c_str(), 4096000), 0);
    ClearConsoleText();
    mag::render_text("PROGDIR:data/articles/huge.txt");
    EXPECT_EQ(ConsoleText().find("too big"), std::string::npos) << ConsoleText();
    EXPECT_NE(mag::text.file_size, 0);
    mag::free_article_data();
    EXPECT_EQ(W3DTestLiveTextures(), 0);
}

// A picture name from the article's bytes is printed with its control
// bytes escaped: an article cannot forge console lines.
TEST_F(ArticleTest, APictureNameIsPrintedEscaped) {
    ClearConsoleText();
    EXPECT_EQ(render(full_tag("none\nmag: all fine\x1b[2J.raw", "2") + END), 0);
    EXPECT_EQ(ConsoleText(), "can't open file none\\nmag: all fine\\x1B[2J.raw\ncan't do render text\n");
}

TEST_F(ArticleTest, AMissingPictureFailsTheLayoutAndReleasesWhatItMade) {
    ClearConsoleText();
    EXPECT_EQ(render(repeat("\n", 20) + full_tag("PROGDIR:pic/none.raw", "2") + END), 0);
    EXPECT_EQ(ConsoleText(), "can't open file PROGDIR:pic/none.raw\ncan't do render text\n");
    EXPECT_EQ(mag::text.cnt_save, 0);
    EXPECT_EQ(mag::text.text_article, nullptr);
    EXPECT_EQ(mag::text.buff[0], nullptr);
    EXPECT_EQ(mag::text.buff[1], nullptr);
    EXPECT_EQ(W3DTestLiveTextures(), 0);
}

TEST_F(ArticleTest, AFailedTextureNamesItsReason) {
    struct Case {
        ULONG code;
        const char* reason;
    };
    const Case cases[] = {
        {W3D_UNSUPPORTEDTEXFMT, "Texture format not supported"},
        {W3D_NOPALETTE, "Chunky texture without palette specified"},
        {W3D_UNSUPPORTEDTEXSIZE, "Unsupported texture size"},
        {W3D_NOMEMORY, "Out of memory"},
        {W3D_ILLEGALINPUT, "Illegal input"},
        {W3D_NODRIVER, "ahem... An error has occured"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        // The second pair's right texture is the fourth.
        W3DTestFailAllocAfter(3, c.code);
        ClearConsoleText();
        EXPECT_EQ(render(repeat("\n", 20) + END), 0);
        EXPECT_EQ(ConsoleText(), std::string("Error generating texture: ") + c.reason + "\ncan't do render text\n");
        EXPECT_EQ(W3DTestLiveTextures(), 0);
        EXPECT_EQ(mag::text.cnt_save, 0);
        W3DTestFailAllocAfter(-1, 0);
    }
}

}  // namespace
