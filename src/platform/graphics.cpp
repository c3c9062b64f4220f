#include "platform/graphics.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/dos.h"
#include "platform/host.h"
#include "system/language.h"
#include "platform/machine.h"

namespace {

constexpr int USER_FILL = 12;

// The library's drawing state: line colour and fill setting.
struct DrawState {
    int colour = 15;
    int fill_colour = 15;
    int fill_style = SOLID_FILL;
    std::array<std::uint8_t, 8> user_pattern{};
};

DrawState state;

void plot(long long x, long long y, int colour)
{
    if (x < 0 || y < 0 || x >= plat::SCREEN_WIDTH || y >= plat::SCREEN_HEIGHT)
        return;
    plat::machine().screen.plane[y * plat::SCREEN_WIDTH + x] = static_cast<std::uint8_t>(colour);
}

void changed() { ++plat::machine().screen_version; }

// The 8 pattern rows the current fill setting paints with.
std::array<std::uint8_t, 8> fill_rows()
{
    if (state.fill_style == USER_FILL)
        return state.user_pattern;
    std::array<std::uint8_t, 8> rows{};
    if (state.fill_style != 0)  // EMPTY_FILL paints colour 0; every other style is solid here
        rows.fill(0xFF);
    return rows;
}

}  // namespace

void PC98_driver() {}

int registerbgidriver(void (*driver)())
{
    if (driver != PC98_driver)
        return -1;
    if (plat::has_host())
        return 0;
    std::string error;
    std::unique_ptr<plat::Host> host = plat::make_host(error);
    if (!host) {
        std::fflush(stdout);
        const char* script = std::getenv("TOV_INPUT");
        if (script && *script) {
            // The script's fault is the whole story: no graphics error
            // follows it, as it would a missing display.
            std::fprintf(stderr, "tov: %s\n", error.c_str());
            dos::terminate(1);
        }
        std::fprintf(stderr,
                     _("tov: cannot open the window (%s).\n"
                       "tov: to run without a display, set TOV_INPUT to an input script.\n"),
                     error.c_str());
        return -1;
    }
    plat::set_host(std::move(host));
    return 0;
}

void initgraph(int* driver, int* mode, const char*)
{
    constexpr plat::Level black{0, 0, 0};
    plat::ScreenImage& screen = plat::machine().screen;
    screen.plane.fill(0);
    screen.palette.fill(black);
    screen.palette[1] = {0, 0, 12};
    screen.palette[2] = {0, 12, 0};
    screen.palette[4] = {12, 0, 0};
    screen.palette[6] = {12, 12, 0};
    screen.palette[7] = {11, 11, 11};
    state = DrawState{};
    if (driver)
        *driver = 0;
    if (mode)
        *mode = 0;
    changed();
}

void setcolor(int colour) { state.colour = colour & 15; }

// Steps along the longer axis from its lower end, so that a line drawn
// either way round covers the same pixels; the other coordinate is rounded
// to the nearest pixel. Only the steps that fall on the screen are visited,
// so a line far outside costs nothing.
void line(int x1, int y1, int x2, int y2)
{
    const bool x_major = std::llabs(static_cast<long long>(x2) - x1) >= std::llabs(static_cast<long long>(y2) - y1);
    if (x_major ? x1 > x2 : y1 > y2) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    const long long major_start = x_major ? x1 : y1;
    const long long steps = (x_major ? x2 : y2) - major_start;
    const long long minor_start = x_major ? y1 : x1;
    const long long minor_delta = static_cast<long long>(x_major ? y2 : x2) - minor_start;
    const long long limit = x_major ? plat::SCREEN_WIDTH - 1 : plat::SCREEN_HEIGHT - 1;

    const long long first = std::max(0LL, -major_start);
    const long long last = std::min(steps, limit - major_start);
    for (long long i = first; i <= last; ++i) {
        long long offset = 0;
        if (steps != 0)
            offset = (2 * i * std::llabs(minor_delta) + steps) / (2 * steps) * (minor_delta < 0 ? -1 : 1);
        const long long major = major_start + i;
        const long long minor = minor_start + offset;
        if (x_major)
            plot(major, minor, state.colour);
        else
            plot(minor, major, state.colour);
    }
    changed();
}

void setfillstyle(int pattern, int colour)
{
    state.fill_style = pattern;
    state.fill_colour = colour & 15;
}

void setfillpattern(const char* pattern, int colour)
{
    if (pattern)
        for (int i = 0; i < 8; ++i)
            state.user_pattern[i] = static_cast<std::uint8_t>(pattern[i]);
    state.fill_style = USER_FILL;
    state.fill_colour = colour & 15;
}

// The pattern is laid from the screen's origin, not from the bar's corner.
void bar(int left, int top, int right, int bottom)
{
    if (left > right)
        std::swap(left, right);
    if (top > bottom)
        std::swap(top, bottom);
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, plat::SCREEN_WIDTH - 1);
    bottom = std::min(bottom, plat::SCREEN_HEIGHT - 1);
    const std::array<std::uint8_t, 8> rows = fill_rows();
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) {
            const bool lit = (rows[y & 7] >> (7 - (x & 7))) & 1;
            plot(x, y, lit ? state.fill_colour : 0);
        }
    changed();
}

void setrgbpalette(int colour, int red, int green, int blue)
{
    if (colour < 0 || colour >= plat::PALETTE_SIZE)
        return;
    plat::machine().screen.palette[colour] = {static_cast<std::uint8_t>(red & 15), static_cast<std::uint8_t>(green & 15),
                                              static_cast<std::uint8_t>(blue & 15)};
    changed();
}

int getpixel(int x, int y)
{
    if (x < 0 || y < 0 || x >= plat::SCREEN_WIDTH || y >= plat::SCREEN_HEIGHT)
        return 0;
    return plat::machine().screen.at(x, y);
}
