#include "platform/window_render.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "support/temp_dir.h"

namespace {

using plat::Half;

constexpr std::uint32_t INK = plat::TEXT_INK;
constexpr std::uint32_t PAPER = plat::TEXT_PAPER;

// A font of four glyphs: "A" (8 wide), "Ω" (8 wide, a double-byte character
// in Shift-JIS), "鳥" with its top row full (16 wide) and U+FFFD (8 wide, all
// lit).
class Render : public ::testing::Test {
protected:
    void SetUp() override
    {
        TempDir dir;
        const std::string path = dir.write("font.hex", "0041:0000000018242442427E424242420000\n"
                                                       "03A9:FF000000000000000000000000000000\n"
                                                       "9CE5:FFFF" + std::string(56, '0') + "0001\n"
                                                       "FFFD:FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF\n");
        std::string error;
        ASSERT_TRUE(font_.load(path, error)) << error;
        renderer_ = std::make_unique<plat::ScreenRenderer>(font_);
        machine_ = std::make_unique<plat::Machine>();
        machine_->screen.plane.fill(3);
        machine_->screen.palette[3] = {15, 8, 1};
        machine_->screen.palette[5] = {0, 0, 12};
    }

    void put(int line, int column, std::uint8_t byte, Half half = Half::single)
    {
        machine_->text[line][column] = {byte, half};
    }

    std::vector<std::uint32_t> compose(const plat::Overlay& overlay = {})
    {
        std::vector<std::uint32_t> argb(plat::SCREEN_WIDTH * plat::SCREEN_HEIGHT);
        renderer_->compose(*machine_, argb.data(), overlay);
        return argb;
    }

    // Pixel (x, y) of the text cell at line, column.
    static std::uint32_t cell(const std::vector<std::uint32_t>& argb, int line, int column, int x, int y)
    {
        return argb[(line * 16 + y) * plat::SCREEN_WIDTH + column * 8 + x];
    }

    plat::Font font_;
    std::unique_ptr<plat::ScreenRenderer> renderer_;
    std::unique_ptr<plat::Machine> machine_;
};

constexpr std::uint32_t ORANGE = 0xFFFF8811;  // levels 15, 8, 1 as 17 L

TEST_F(Render, PlaneInItsPaletteAndBlankCellsShowIt)
{
    machine_->screen.plane[7 * plat::SCREEN_WIDTH + 9] = 5;
    const auto argb = compose();
    EXPECT_EQ(argb[0], ORANGE);
    EXPECT_EQ(argb[7 * plat::SCREEN_WIDTH + 9], 0xFF0000CC);
    EXPECT_EQ(argb.back(), ORANGE);
}

TEST_F(Render, CharacterCellsAreOpaqueInkOnPaper)
{
    put(2, 10, 'A');
    const auto argb = compose();
    EXPECT_EQ(cell(argb, 2, 10, 3, 4), INK);  // 18h in row 4
    EXPECT_EQ(cell(argb, 2, 10, 4, 4), INK);
    EXPECT_EQ(cell(argb, 2, 10, 2, 4), PAPER);
    EXPECT_EQ(cell(argb, 2, 10, 0, 0), PAPER);
    EXPECT_EQ(cell(argb, 2, 11, 0, 0), ORANGE);  // the blank cell beside it
    EXPECT_EQ(cell(argb, 2, 9, 7, 15), ORANGE);
}

TEST_F(Render, DoubleByteCharacterTakesTwoCellsNarrowGlyphCentred)
{
    put(0, 0, 0x92, Half::lead);  // 鳥
    put(0, 1, 0xB9, Half::trail);
    put(1, 0, 0x83, Half::lead);  // Ω
    put(1, 1, 0xB6, Half::trail);
    const auto argb = compose();
    for (int x = 0; x < 16; ++x) {
        EXPECT_EQ(cell(argb, 0, 0, x, 0), INK) << x;
        EXPECT_EQ(cell(argb, 0, 0, x, 1), PAPER) << x;
        // Ω's top row of 8 sits in the middle of the 16 pixels.
        EXPECT_EQ(cell(argb, 1, 0, x, 0), x >= 4 && x < 12 ? INK : PAPER) << x;
    }
    EXPECT_EQ(cell(argb, 0, 0, 15, 15), INK);
}

TEST_F(Render, UndecodableOrUnknownCharacterShowsTheReplacementGlyph)
{
    put(0, 0, 0x81);  // a lead byte standing alone
    put(0, 1, 'Z');   // no glyph in this font
    put(0, 79, 0x92, Half::lead);  // a lead with no trail at the end of the line
    const auto argb = compose();
    for (int column : {0, 1, 79})
        EXPECT_EQ(cell(argb, 0, column, 0, 7), INK) << column;
}

TEST_F(Render, CursorIsAnUnderlineInItsCell)
{
    const auto argb = compose({plat::TextPosition{24, 79}, ""});
    EXPECT_EQ(cell(argb, 24, 79, 0, 14), INK);
    EXPECT_EQ(cell(argb, 24, 79, 7, 15), INK);
    EXPECT_EQ(cell(argb, 24, 79, 0, 13), ORANGE);
    EXPECT_EQ(cell(argb, 24, 78, 7, 15), ORANGE);
}

TEST_F(Render, CompositionShowsUnderlinedAtTheTextCursorAndStopsAtTheLineEnd)
{
    machine_->cursor_line = 3;
    machine_->cursor_column = 76;
    const auto argb = compose({std::nullopt, "A鳥鳥"});  // the second 鳥 would reach column 80
    EXPECT_EQ(cell(argb, 3, 76, 3, 4), INK);              // A
    EXPECT_EQ(cell(argb, 3, 76, 0, 0), PAPER);
    for (int x = 0; x < 16; ++x)
        EXPECT_EQ(cell(argb, 3, 77, x, 0), INK) << x;  // 鳥 over two cells
    for (int column = 76; column < 79; ++column)
        EXPECT_EQ(cell(argb, 3, column, 0, 15), INK) << column;  // underlined
    EXPECT_EQ(cell(argb, 3, 79, 0, 0), ORANGE);
    EXPECT_EQ(machine_->text[3][76].byte, ' ');  // the text screen itself is untouched
}

}  // namespace
