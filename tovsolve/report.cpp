#include "report.h"

#include <cstdio>

#include "platform/terminal_text.h"

const char* answername(Answer answer)
{
    switch (answer) {
    case Answer::unique: return "unique";
    case Answer::multiple: return "multiple";
    case Answer::none: return "none";
    case Answer::undecided: return "undecided";
    }
    return "undecided";
}

namespace {

std::string howdecided(const Verdict& verdict)
{
    auto guesses = [&] { return std::to_string(verdict.guesses) + (verdict.guesses == 1 ? " guess" : " guesses"); };
    switch (verdict.method) {
    case Method::linelogic: return "line logic";
    case Method::probing: return "probing";
    case Method::search: return guesses();
    case Method::sat: {
        std::string sat = "SAT, " + std::to_string(verdict.conflicts) + (verdict.conflicts == 1 ? " conflict" : " conflicts");
        return verdict.guesses == 0 ? sat : guesses() + " + " + sat;
    }
    }
    return {};
}

}  // namespace

std::string verdictline(const std::string& name, const Verdict& verdict)
{
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.3f s", verdict.seconds);
    return plat::visible(name) + ": " + answername(verdict.answer) + " (" + howdecided(verdict) + ", " + seconds + ")";
}

std::string complaint(const std::string& message) { return "tovsolve: " + plat::visible(message) + "\n"; }

std::string drawing(const Verdict& verdict)
{
    std::string text;
    const auto& solutions = verdict.solutions;
    for (std::size_t k = 0; k < solutions.size(); ++k) {
        const Picture& picture = solutions[k];
        const Picture* other = solutions.size() > 1 ? &solutions[1 - k] : nullptr;
        if (other)
            text += k == 0 ? "first solution (X filled, o empty where the two differ):\n" : "second solution:\n";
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

void RunStatus::add(Answer answer)
{
    none = none || answer == Answer::none;
    multiple = multiple || answer == Answer::multiple;
    undecided = undecided || answer == Answer::undecided;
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
