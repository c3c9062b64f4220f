// What the solver is doing, told to a progress line on another thread.
#pragma once

#include <atomic>

namespace solver {

enum class Phase { linelogic, probing, search, sat, searchandsat };

// Where the solver stores its phase each time it changes, never inside a
// phase: a progress line reads it as often as it likes.
using PhaseReport = std::atomic<Phase>;

// "probing", in the reader's language.
const char* phasetext(Phase phase);

}  // namespace solver
