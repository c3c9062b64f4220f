#include "solver/windows.h"

#include <algorithm>

namespace solver {

namespace {

// Where the windows of one axis start.
std::vector<int> startsalong(int length, int side)
{
    int step = std::max(1, side / 2);
    std::vector<int> starts;
    for (int start = 0;; start += step) {
        starts.push_back(std::max(0, std::min(start, length - side)));
        if (start + side >= length)
            return starts;
    }
}

}  // namespace

std::vector<Window> windowsof(int width, int height, int side)
{
    std::vector<Window> windows;
    for (int top : startsalong(height, side))
        for (int left : startsalong(width, side))
            windows.push_back({left, top, side});
    return windows;
}

}  // namespace solver
