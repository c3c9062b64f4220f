/*
 * Turns a verdict into one line of text: the puzzle's name, the answer's word, how it was decided
 * and the CPU seconds. verdict_line puts the line together from answer_name and how_decided, and
 * nothing is kept between calls.
 */
#include "puzzles/verdict_text.h"

#include <cstdio>

#include "system/terminal_text.h"

namespace puzzles {

const char* answer_name(Answer answer)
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

std::string how_decided(const Verdict& verdict)
{
    // Singular for exactly 1, so 0 reads "0 guesses".
    auto guesses = [&] { return std::to_string(verdict.guesses) + (verdict.guesses == 1 ? " guess" : " guesses"); };
    switch (verdict.method) {
    case Method::linelogic: return "line logic";
    case Method::probing: return "probing";
    case Method::search: return guesses();
    case Method::sat: {
        std::string sat = "SAT, " + std::to_string(verdict.conflicts) + (verdict.conflicts == 1 ? " conflict" : " conflicts");
        // Guesses are told beside SAT only when there were some: 3 guesses and 1 conflict give "3
        // guesses + SAT, 1 conflict".
        return verdict.guesses == 0 ? sat : guesses() + " + " + sat;
    }
    }
    return {};
}

}  // namespace

// Scripts read the verdict line (bench/tovsolve reads it so): its words are
// the same in every language, as its exit status is.
std::string verdict_line(const std::string& name, const Verdict& verdict)
{
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.3f s", verdict.seconds);
    return plat::visible_utf8(name) + ": " + answer_name(verdict.answer) + " (" + how_decided(verdict) + ", " + seconds +
           ")";
}

}  // namespace puzzles
