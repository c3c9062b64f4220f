#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/board_text.h"
#include "icon_layout.h"
#include "icon_raster.h"
#include "icon_svg.h"
#include "platform/graphics.h"
#include "platform/machine.h"
#include "screen/display.h"
#include "screen/glyphs.h"
#include "screen/theboard.h"

using namespace boards;
using namespace screen;

namespace {

struct Pixel {
    IconColour colour;
    int alpha = 0;
};

Pixel at(const std::vector<std::uint8_t>& rgba, int size, int x, int y)
{
    const std::uint8_t* p = &rgba[(std::size_t(y) * size + x) * 4];
    return {{p[0], p[1], p[2]}, p[3]};
}

std::vector<std::uint8_t> icon(IconDetail detail, int size)
{
    std::vector<IconRect> rects;
    std::string error;
    EXPECT_TRUE(iconrects(detail, rects, error)) << error;
    return rasterise(rects, size);
}

struct ScreenCase {
    const char* name;
    std::vector<std::string> picture;
    int wide, high;  // cells taken by the board and its clues
};

// At one pixel a unit the icon is the program's own screen of the picture:
// the grid with every fifth line doubled, the cell squares and the clue
// glyphs, centred in whole cells; at two pixels a unit each is a 2 x 2 block.
TEST(Icon, AtOnePixelAUnitIsTheScreenOfThePicture)
{
    const std::vector<ScreenCase> cases = {
        {"cup", {"##..##", ".####.", "..##.."}, 6 + 1 + 2, 3 + 1 + 1},
        {"two-digit clue, a doubled line inside", {"###########", "#.#........"}, 11 + 1 + 2, 2 + 1 + 1},
        {"empty lines show their 0", {"...", "...", "..."}, 3 + 1 + 1, 3 + 1 + 1},
    };
    for (const ScreenCase& c : cases) {
        SCOPED_TRACE(c.name);
        board = Board{};
        setpicture(board, c.picture);
        std::vector<std::uint8_t> small = icon(IconDetail::screen, ICON_UNITS);
        std::vector<std::uint8_t> large = icon(IconDetail::screen, 2 * ICON_UNITS);

        int driver = DETECT, mode = 0;
        initgraph(&driver, &mode, "");
        makenumpat();
        gridlines(board.rows, board.cols);
        drawcells();
        drawrowclues();
        drawcolclues();
        const plat::ScreenImage& screen = plat::machine().screen;

        const int x0 = ICON_CELL * ((ICON_CELLS - c.wide) / 2);
        const int y0 = ICON_CELL * ((ICON_CELLS - c.high) / 2);
        int differences = 0;
        for (int y = 0; y < ICON_CELL * c.high; ++y)
            for (int x = 0; x < ICON_CELL * c.wide; ++x) {
                const plat::Level& level = screen.palette[screen.at(x, y)];
                const IconColour want{plat::channel(level.r), plat::channel(level.g), plat::channel(level.b)};
                const Pixel got = at(small, ICON_UNITS, x0 + x, y0 + y);
                if ((got.colour != want || got.alpha != 255) && ++differences <= 5)
                    ADD_FAILURE() << "screen pixel (" << x << ", " << y << ")";
                for (int d = 0; d < 4; ++d) {
                    const Pixel twice = at(large, 2 * ICON_UNITS, 2 * (x0 + x) + d % 2, 2 * (y0 + y) + d / 2);
                    if ((twice.colour != got.colour || twice.alpha != got.alpha) && ++differences <= 5)
                        ADD_FAILURE() << "doubled screen pixel (" << x << ", " << y << ")";
                }
            }
        EXPECT_EQ(differences, 0);
    }
}

// Below one pixel a unit a cell is a block: green when filled, dark blue
// when empty, grey for each clue number, on the black plate whose rounded
// corners let part of the background through.
TEST(Icon, SmallSizesShowEachCellAndClueAsABlock)
{
    board = Board{};
    setpicture(board, {"##..##", ".####.", "..##.."});
    // ' ' a corner pixel partly transparent, '.' the plate, '#' a filled
    // cell, '-' an empty one, 'c' a clue number.
    const std::vector<std::string> want = {
        "  ............  ",
        " .............. ",
        "................",
        "................",
        "................",
        "...##--##.cc....",
        "...-####-.c.....",
        "...--##--.c.....",
        "................",
        "...cccccc.......",
        "................",
        "................",
        "................",
        "................",
        " .............. ",
        "  ............  ",
    };
    std::vector<std::uint8_t> rgba = icon(IconDetail::blocks, ICON_CELLS);
    std::vector<std::string> got;
    for (int y = 0; y < ICON_CELLS; ++y) {
        std::string row;
        for (int x = 0; x < ICON_CELLS; ++x) {
            const Pixel p = at(rgba, ICON_CELLS, x, y);
            row += p.alpha != 255                      ? ' '
                   : p.colour == ICON_PLATE            ? '.'
                   : p.colour == ICON_FILLED           ? '#'
                   : p.colour == ICON_EMPTY_BLOCK      ? '-'
                   : p.colour == ICON_CLUE_BLOCK       ? 'c'
                                                       : '?';
        }
        got.push_back(row);
    }
    EXPECT_EQ(got, want);
    EXPECT_EQ(at(rgba, ICON_CELLS, 0, 0).alpha < at(rgba, ICON_CELLS, 1, 0).alpha, true)
        << "the corner is rounded, not cut";
}

// A picture is never cropped: one whose clues would reach the canvas's
// margin is refused with the room it would need.
TEST(Icon, RefusesAPictureThatDoesNotFit)
{
    struct Case {
        std::vector<std::string> picture;
        bool fits;
    };
    const std::vector<Case> cases = {
        {{"############"}, true},                 // 12 + 1 + 1 cells wide
        {{"#############"}, false},               // 13 + 1 + 1
        {{"#.#.#.#.#.", "#.........."}, false},  // five clue numbers beside ten cells
        {std::vector<std::string>(12, "#"), true},
        {std::vector<std::string>(13, "#"), false},
    };
    for (const Case& c : cases) {
        board = Board{};
        setpicture(board, c.picture);
        std::vector<IconRect> rects;
        std::string error;
        EXPECT_EQ(iconrects(IconDetail::screen, rects, error), c.fits) << c.picture[0];
        EXPECT_EQ(error.empty(), c.fits) << error;
    }
}

// The scalable icon draws the same rectangles: one path for each run of a
// colour, each rectangle from its corner by its width and height.
TEST(Icon, SvgDrawsEveryRectangleInOrder)
{
    const std::vector<IconRect> rects = {
        {8, 8, 81, 2, ICON_GRID}, {8, 16, 1, 1, ICON_GRID}, {26, 10, 5, 5, ICON_FILLED}, {90, 8, 3, 1, ICON_GRID}};
    const std::string svg = svgtext(rects);
    EXPECT_NE(svg.find("viewBox=\"0 0 128 128\""), std::string::npos) << svg;
    EXPECT_NE(svg.find("<rect width=\"128\" height=\"128\" rx=\"12\" fill=\"#000000\""), std::string::npos) << svg;
    const std::string paths = "<path fill=\"#0000cc\" d=\"M8 8h81v2h-81zM8 16h1v1h-1z\"/>\n"
                              "<path fill=\"#00cc00\" d=\"M26 10h5v5h-5z\"/>\n"
                              "<path fill=\"#0000cc\" d=\"M90 8h3v1h-3z\"/>\n"
                              "</svg>\n";
    EXPECT_TRUE(svg.ends_with(paths)) << svg;
}

}  // namespace
