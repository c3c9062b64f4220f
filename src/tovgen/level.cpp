#include "tovgen/level.h"

namespace tovgen {

Level levelof(puzzles::Method method)
{
    switch (method) {
    case puzzles::Method::linelogic: return Level::easy;
    case puzzles::Method::probing: return Level::medium;
    case puzzles::Method::search:
    case puzzles::Method::sat: return Level::hard;
    }
    return Level::hard;
}

const char* levelname(Level level)
{
    switch (level) {
    case Level::easy: return "easy";
    case Level::medium: return "medium";
    case Level::hard: return "hard";
    }
    return "hard";
}

std::optional<Level> levelnamed(const std::string& name)
{
    for (Level level : {Level::easy, Level::medium, Level::hard})
        if (name == levelname(level))
            return level;
    return std::nullopt;
}

}  // namespace tovgen
