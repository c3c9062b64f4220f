/*
 * Draws a picture by filling cells at random and smoothing them, and judges whether the result has
 * enough in it. Randomness enters only while the cells are first filled, one number per drawn cell
 * in row order, so changing that order or the number of draws changes the picture every seed
 * gives. fillsenough is a separate test that drawpicture does not apply itself.
 */
#include "tovgen/random_picture.h"

namespace tovgen {

namespace {

constexpr int SMOOTHINGROUNDS = 2;

// Each cell takes the state most of its 3 x 3 neighbourhood has; cells
// beyond the edge count as empty, which rounds shapes off at the border.
foreign::Picture smoothed(const foreign::Picture& picture)
{
    // Counts are read from the old picture and written to a copy; smoothing in place would let
    // cells already changed sway their neighbours.
    foreign::Picture next = picture;
    for (int r = 0; r < picture.height; ++r)
        for (int c = 0; c < picture.width; ++c) {
            int filled = 0;
            for (int dr = -1; dr <= 1; ++dr)
                for (int dc = -1; dc <= 1; ++dc) {
                    int rr = r + dr, cc = c + dc;
                    if (rr >= 0 && rr < picture.height && cc >= 0 && cc < picture.width)
                        filled += picture.at(rr, cc);
                }
            // Five of nine is a majority, the cell itself included. A corner has at most four
            // cells on the board, so it always ends up empty.
            next.set(r, c, filled >= 5);
        }
    return next;
}

}  // namespace

int mirrorcol(const foreign::Picture& picture, int col) { return picture.width - 1 - col; }

foreign::Picture drawpicture(const Look& look, Random& random)
{
    foreign::Picture picture = foreign::emptypicture(look.width, look.height);
    // Rounded up so that an odd width has its middle column drawn: width 5 draws columns 0 to 2,
    // and column 2 mirrors onto itself.
    int drawncols = look.symmetric ? (look.width + 1) / 2 : look.width;
    for (int r = 0; r < look.height; ++r)
        for (int c = 0; c < drawncols; ++c) {
            bool filled = random.chance(look.density);
            picture.set(r, c, filled);
            if (look.symmetric)
                picture.set(r, mirrorcol(picture, c), filled);
        }
    // Smoothing a symmetric picture keeps it symmetric.
    for (int round = 0; round < SMOOTHINGROUNDS; ++round)
        picture = smoothed(picture);
    return picture;
}

bool fillsenough(const foreign::Picture& picture)
{
    int filled = 0, rows = 0, cols = 0;
    for (int r = 0; r < picture.height; ++r) {
        bool any = false;
        for (int c = 0; c < picture.width; ++c) {
            filled += picture.at(r, c);
            any = any || picture.at(r, c);
        }
        rows += any;
    }
    for (int c = 0; c < picture.width; ++c) {
        bool any = false;
        for (int r = 0; r < picture.height && !any; ++r)
            any = picture.at(r, c);
        cols += any;
    }
    // Multiplied out to avoid rounding by division: a 20 x 15 board needs 60 filled cells, 8 rows
    // and 10 columns.
    return 5 * filled >= picture.width * picture.height && 2 * rows >= picture.height && 2 * cols >= picture.width;
}

}  // namespace tovgen
