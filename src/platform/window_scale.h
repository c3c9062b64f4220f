// How many window pixels a screen pixel takes.
#pragma once

#include <string>

namespace plat {

inline constexpr int MAX_AUTO_SCALE = 3;
inline constexpr int MAX_SCALE = 8;

// The largest whole scale at which 640 x 400 fits the usable display (at
// most 3), or `requested` (TOV_SCALE) when it is a whole number from 1 to 8.
// A request that is not is reported in `warning` and the fitting scale used.
int choose_scale(const char* requested, int usable_width, int usable_height, std::string& warning);

}  // namespace plat
