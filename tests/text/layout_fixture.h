// The fixture of the layout tests: a program folder with the coded font
// loaded, three pictures and a drawing context; every test ends with nothing
// of the article left allocated or open.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/w3d/w3d_testing.h"
#include "state/text.h"
#include "text/font.h"
#include "text/layout.h"
#include "text/text_helpers.h"

namespace texttest {

inline const std::string FULL = "PROGDIR:pic/full.raw";    // 448 x 256 rows
inline const std::string LEFT = "PROGDIR:pic/left.raw";    // 256 x 640 rows
inline const std::string RIGHT = "PROGDIR:pic/right.raw";  // 256 x 320 rows

class ArticleTest : public ::testing::Test {
protected:
    void SetUp() override {
        W3DTestReset();
        folder.write("pic/full.raw", picture(448, 256));
        folder.write("pic/left.raw", picture(256, 640));
        folder.write("pic/right.raw", picture(256, 320));
        use_font(coded_font());
    }
    void TearDown() override {
        W3DTestFailAllocAfter(-1, 0);
        mag::free_article_data();
        mag::free_font();
        EXPECT_EQ(W3DTestLiveTextures(), 0);
        EXPECT_EQ(mag::text.fp_clip_name, nullptr) << "a picture file was left open";
    }
    void use_font(const Bytes& font) {
        folder.write("data/16bit-tex_font.raw", font);
        ASSERT_EQ(mag::load_font(), 1);
    }
    int render(const std::string& article) {
        folder.write("data/articles/test.txt", article);
        return mag::render_text("PROGDIR:data/articles/test.txt");
    }

    Folder folder;
    Target target;
};

}  // namespace texttest
