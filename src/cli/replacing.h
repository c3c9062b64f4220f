// The rule every companion program keeps for its output files: an existing
// file is replaced only when -f/--force says so.
#pragma once

#include <string>

namespace cli {

// "NAME exists; give -f to replace it" when `path` names a file (or a link)
// that writing it would replace and `force` is not given; else nothing. A
// pipe or a device is written through, not replaced, and a folder is left
// to the writer's own refusal.
std::string replace_problem(const std::string& path, bool force);

}  // namespace cli
