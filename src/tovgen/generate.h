// Making one puzzle: a drawn-looking picture whose clues the solver proves to
// have exactly one solution, at the level asked for.
#pragma once

#include <cstdint>
#include <optional>

#include "tovgen/random_picture.h"
#include "tovgen/level.h"

namespace tovgen {

struct Request {
    Look look;
    bool densitygiven = false;  // else the level's own density is drawn, not look.density
    Level level = Level::easy;
    std::uint64_t seed = 0;
    double seconds = 10;  // for the solver on each picture tried
    double budget = 60;   // for the whole search; after it, no puzzle is made
    solver::PhaseReport* phase = nullptr;  // where the solver tells what it is doing
};

struct Made {
    std::optional<foreign::Picture> picture;  // nothing when no picture of the level was found
    puzzles::Verdict verdict;                 // the solver's on the picture's clues
    int pictures = 0;                // pictures drawn
};

// The density a picture of the board's size is drawn with when none is
// given: the one from which the level is reached soonest.
int leveldensity(Level level, int width, int height);

// Pictures drawn before giving up on finding one of the level.
inline constexpr int MAXPICTURES = 2000;

// The same request gives the same picture on every machine: the time limits
// only decide when to give up, as long as no single check runs into the
// solver's limit.
Made makepuzzle(const Request& request);

}  // namespace tovgen
