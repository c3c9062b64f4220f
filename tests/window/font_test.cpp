#include "platform/window_font.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

class FontFile : public ::testing::Test {
protected:
    std::string write(const std::string& text) { return dir_.write("font.hex", text); }

    TempDir dir_;
    fs::path path_ = dir_ / "font.hex";
};

TEST_F(FontFile, ReadsNarrowAndWideGlyphs)
{
    plat::Font font;
    std::string error;
    ASSERT_TRUE(font.load(write("0041:0000000018242442427E424242420000\r\n"
                                "\n"
                                "9CE5:010002000FF808080FF808080FF808000FFF08000FFF00012491224940060000\n"
                                "1F600:00000000000000000000000000000000\n"),
                          error))
        << error;
    const plat::Glyph* a = font.find(U'A');
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->width, 8);
    EXPECT_EQ(a->rows[4], 0x1800);  // 18h: bits 3 and 4 from the left
    EXPECT_TRUE(a->lit(3, 4));
    EXPECT_FALSE(a->lit(2, 4));
    const plat::Glyph* bird = font.find(U'鳥');
    ASSERT_NE(bird, nullptr);
    EXPECT_EQ(bird->width, 16);
    EXPECT_EQ(bird->rows[0], 0x0100);
    EXPECT_EQ(font.find(U'B'), nullptr);
    EXPECT_EQ(font.find(U'\U0001F600'), nullptr);
}

TEST_F(FontFile, RefusesWhatIsNoUnifontFile)
{
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"0041:0000000018242442427E424242420000\nnot a glyph\n", "(line 2)"},
        {"0041:0000000018242442427E42424242000\n", "(line 1)"},  // 31 digits
        {"0041:0000000018242442427E4242424200G0\n", "(line 1)"},
        {"XYZ:0000000018242442427E424242420000\n", "(line 1)"},
        {"", "holds no glyphs"},
    };
    for (const auto& c : cases) {
        plat::Font font;
        std::string error;
        EXPECT_FALSE(font.load(write(c.text), error)) << c.text;
        EXPECT_NE(error.find(path_.string()), std::string::npos) << error;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

TEST_F(FontFile, MissingFileNamesItAndTheWayOut)
{
    plat::Font font;
    std::string error;
    EXPECT_FALSE(font.load(path_.string(), error));
    EXPECT_NE(error.find(path_.string()), std::string::npos) << error;
    EXPECT_NE(error.find("TOV_FONT"), std::string::npos) << error;
}

TEST(Font, InstalledJapaneseUnifontHasTheTextScreensCharacters)
{
    const std::string path = "/usr/share/unifont/unifont_jp.hex";
    if (!fs::exists(path))
        GTEST_SKIP() << path << " is not installed";
    plat::Font font;
    std::string error;
    ASSERT_TRUE(font.load(path, error)) << error;
    for (char32_t c : {U'A', U'ｶ', U'鳥', U'　', U'\uFFFD'})
        EXPECT_NE(font.find(c), nullptr) << static_cast<unsigned>(c);
    EXPECT_EQ(font.find(U'A')->width, 8);
    EXPECT_EQ(font.find(U'鳥')->width, 16);
}

}  // namespace
