#include "tovprint/sheet.h"

#include <algorithm>

#include "tovprint/layout.h"

namespace tovprint {

namespace {

// An empty line still shows its 0.
int clue_cells(const std::vector<Runs>& lines)
{
    int most = 1;
    for (const Runs& runs : lines)
        most = std::max(most, static_cast<int>(runs.size()));
    return most;
}

double largest_cell(int across, int down, double width, double height)
{
    return std::min({(width - 2 * MARGIN_POINTS) / across, (height - 2 * MARGIN_POINTS - HEADER_POINTS) / down,
                     MAX_CELL_POINTS});
}

}  // namespace

Sheet lay_out(const Puzzle& puzzle, const Paper& paper)
{
    Sheet sheet;
    sheet.cols = puzzle.width;
    sheet.rows = puzzle.height;
    sheet.row_clue_cells = clue_cells(puzzle.rows);
    sheet.col_clue_cells = clue_cells(puzzle.cols);
    const int across = sheet.cols + sheet.row_clue_cells;
    const int down = sheet.rows + sheet.col_clue_cells;

    const double upright = largest_cell(across, down, paper.width, paper.height);
    const double turned = largest_cell(across, down, paper.height, paper.width);
    const bool turn = turned > upright;
    sheet.width = turn ? paper.height : paper.width;
    sheet.height = turn ? paper.width : paper.height;
    sheet.cell = std::max(turn ? turned : upright, 0.0);

    sheet.left = (sheet.width - across * sheet.cell) / 2;
    sheet.title_baseline = MARGIN_POINTS + TITLE_POINTS * 0.95;
    sheet.line_baseline = sheet.title_baseline + LINE_POINTS * 1.6;
    sheet.top = MARGIN_POINTS + HEADER_POINTS;
    sheet.thin = std::clamp(sheet.cell / 25, 0.3, 0.6);
    sheet.heavy = 3 * sheet.thin;
    // Two digits take about 1.3 of the type size across: they fill three
    // quarters of the cell, a clear gap on either side.
    sheet.number_points = sheet.cell * 0.58;
    return sheet;
}

}  // namespace tovprint
