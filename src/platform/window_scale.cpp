#include "platform/window_scale.h"

#include <algorithm>
#include <charconv>
#include <cstring>

#include "system/language.h"
#include "system/screen_image.h"
#include "system/terminal_text.h"

namespace plat {

namespace {

// Room left for the window's title bar and frame.
constexpr int FRAME_ALLOWANCE = 48;

}  // namespace

int choose_scale(const char* requested, int usable_width, int usable_height, std::string& warning)
{
    if (requested && *requested) {
        int value = 0;
        const char* end = requested + std::strlen(requested);
        const auto [at, ec] = std::from_chars(requested, end, value);
        if (ec == std::errc{} && at == end && value >= 1 && value <= MAX_SCALE)
            return value;
        warning = plat::formatted(_("TOV_SCALE=%s is not a whole number from 1 to %d; the window takes the largest "
                                    "scale that fits"),
                                  plat::visible(requested).c_str(), MAX_SCALE);
    }
    const int fit = std::min(usable_width / SCREEN_WIDTH, (usable_height - FRAME_ALLOWANCE) / SCREEN_HEIGHT);
    return std::clamp(fit, 1, MAX_AUTO_SCALE);
}

}  // namespace plat
