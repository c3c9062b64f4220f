#include "tovsolve/report.h"

#include <iostream>

#include "system/language.h"
#include "system/terminal_text.h"

namespace tovsolve {

std::string complaint(const std::string& message) { return "tovsolve: " + plat::visible_utf8(message) + "\n"; }

std::string drawing(const puzzles::Verdict& verdict)
{
    std::string text;
    const auto& solutions = verdict.solutions;
    for (std::size_t k = 0; k < solutions.size(); ++k) {
        const foreign::Picture& picture = solutions[k];
        const foreign::Picture* other = solutions.size() > 1 ? &solutions[1 - k] : nullptr;
        if (other)
            text += k == 0 ? _("first solution (X filled, o empty where the two differ):\n") : _("second solution:\n");
        for (int r = 0; r < picture.height; ++r) {
            for (int c = 0; c < picture.width; ++c) {
                bool filled = picture.at(r, c);
                bool differs = other && other->at(r, c) != filled;
                text += differs ? (filled ? 'X' : 'o') : (filled ? '#' : '.');
            }
            text += '\n';
        }
    }
    return text;
}

std::string verdicttext(const std::string& name, const puzzles::Verdict& verdict, bool verbose)
{
    std::string text = puzzles::verdict_line(name, verdict) + "\n";
    if (verbose)
        text += drawing(verdict);
    return text;
}

bool toldwriting(const plat::Expected<void, std::string>& written, const std::vector<std::string>& warnings)
{
    for (const std::string& warning : warnings)
        std::cerr << complaint(warning);
    if (written)
        return true;
    std::cerr << complaint(written.error());
    return false;
}

void RunStatus::add(puzzles::Answer answer)
{
    none = none || answer == puzzles::Answer::none;
    multiple = multiple || answer == puzzles::Answer::multiple;
    undecided = undecided || answer == puzzles::Answer::undecided;
}

int RunStatus::exitcode() const
{
    if (error)
        return 1;
    if (none)
        return 3;
    if (multiple)
        return 2;
    if (undecided)
        return 4;
    return 0;
}

}  // namespace tovsolve
