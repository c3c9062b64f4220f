#include "foreign/preview.h"

#include <algorithm>

namespace foreign {

std::string previewtext(const Nonogram& puzzle)
{
    // Cells two characters wide, or wider so that the column numbers below
    // keep a blank between them.
    std::size_t cell = 2;
    std::size_t depth = 1;
    for (const Runs& runs : puzzle.cols) {
        depth = std::max(depth, runs.size());
        for (int run : runs)
            cell = std::max(cell, std::to_string(run).size() + 1);
    }
    std::string text;
    for (int r = 0; r < puzzle.height; ++r) {
        for (int c = 0; c < puzzle.width; ++c)
            text.append(cell, puzzle.goal && puzzle.goal->at(r, c) ? '#' : '.');
        text += ' ';
        const Runs& runs = puzzle.rows[r];
        if (runs.empty())
            text += " 0";
        for (int run : runs)
            text += " " + std::to_string(run);
        text += '\n';
    }
    for (std::size_t k = 0; k < depth && puzzle.width > 0; ++k) {
        std::string line;
        for (const Runs& runs : puzzle.cols) {
            std::string number = k < runs.size() ? std::to_string(runs[k]) : k == 0 && runs.empty() ? "0" : "";
            line.append(cell - number.size(), ' ');
            line += number;
        }
        line.erase(line.find_last_not_of(' ') + 1);
        text += line + '\n';
    }
    return text;
}

}  // namespace foreign
