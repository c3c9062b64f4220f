// How hard a puzzle is, as the solver's verdict says it: line logic alone,
// probing, or search.
#pragma once

#include <optional>
#include <string>

#include "solver/solve.h"

namespace tovgen {

enum class Level { easy, medium, hard };

// The level of a unique puzzle decided by `method`.
Level levelof(puzzles::Method method);
const char* levelname(Level level);
std::optional<Level> levelnamed(const std::string& name);

}  // namespace tovgen
