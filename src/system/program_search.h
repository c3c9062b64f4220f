// Finding another program as execvp finds it.
#pragma once

#include <string>
#include <string_view>

namespace plat {

struct FoundProgram {
    std::string path;  // empty when there is none
    int error = 0;     // then why: ENOENT, or EACCES when a file of the name cannot be run
};

// A name holding a '/' as it stands, otherwise the first executable file of
// that name along PATH (the system's default path when PATH is unset), where
// an empty entry names the current directory. The current directory is not
// searched unless PATH names it, so a file that merely lies there is never
// run by mistake.
FoundProgram find_program(std::string_view name);

}  // namespace plat
