// How a verdict reads in words, the same in every program that tells one.
#pragma once

#include <string>

#include "puzzles/verdict.h"

namespace puzzles {

const char* answer_name(Answer answer);
// "cup.dat: unique (line logic, 0.001 s)"
std::string verdict_line(const std::string& name, const Verdict& verdict);

}  // namespace puzzles
