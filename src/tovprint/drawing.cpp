/*
 * Turns a screen's pixels into few rectangles in one pass from top to bottom. Each row is split
 * into runs, and a run with exactly the span of an open rectangle makes that one taller. A
 * rectangle whose span does not return in the next row is finished and joins the drawing. The
 * bounds are taken from the finished rectangles.
 */
#include "tovprint/drawing.h"

#include <algorithm>
#include <map>
#include <utility>

namespace tovprint {

namespace {

using Span = std::pair<int, int>;  // first pixel, one past the last

// Colours do not split a run: a row starting 0 0 3 3 1 0 has the one span (2, 5) there.
std::vector<Span> runs_of_row(const plat::ScreenImage& screen, int y)
{
    std::vector<Span> runs;
    int x = 0;
    while (x < plat::SCREEN_WIDTH) {
        if (screen.at(x, y) == 0) {
            ++x;
            continue;
        }
        int start = x;
        while (x < plat::SCREEN_WIDTH && screen.at(x, y) != 0)
            ++x;
        runs.emplace_back(start, x);
    }
    return runs;
}

}  // namespace

Drawing drawing_of(const plat::ScreenImage& screen)
{
    Drawing drawing;
    std::map<Span, Rect> open;  // rectangles reaching the row above, by their span
    // One step past the last row, where no run continues, so that rectangles touching the bottom
    // are finished too.
    for (int y = 0; y <= plat::SCREEN_HEIGHT; ++y) {
        std::map<Span, Rect> next;
        if (y < plat::SCREEN_HEIGHT) {
            for (const Span& span : runs_of_row(screen, y)) {
                auto found = open.find(span);
                if (found != open.end()) {
                    Rect grown = found->second;
                    ++grown.h;
                    // Whatever stays in `open` after this row has ended above it. Span (2, 5) in
                    // rows 4 to 6 starts as {2, 4, 3, 1}, grows to height 3 and is stored at row
                    // 7.
                    open.erase(found);
                    next.emplace(span, grown);
                } else {
                    next.emplace(span, Rect{span.first, y, span.second - span.first, 1});
                }
            }
        }
        for (const auto& [span, rect] : open)
            drawing.rects.push_back(rect);
        open = std::move(next);
    }
    if (drawing.rects.empty())
        return drawing;
    // Starts from the opposite extremes, so the first rectangle replaces all four.
    int left = plat::SCREEN_WIDTH, top = plat::SCREEN_HEIGHT, right = 0, bottom = 0;
    for (const Rect& r : drawing.rects) {
        left = std::min(left, r.x);
        top = std::min(top, r.y);
        right = std::max(right, r.x + r.w);
        bottom = std::max(bottom, r.y + r.h);
    }
    drawing.bounds = {left, top, right - left, bottom - top};
    return drawing;
}

}  // namespace tovprint
