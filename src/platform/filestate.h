// What stands under a file name, asked before a save replaces it.
#pragma once

#include <string_view>

namespace plat {

enum class Standing {
    nothing,    // no such name, or one the system cannot look at
    directory,
    file,       // anything else: a save would replace it
};

// The name is Shift-JIS; a symbolic link is followed.
Standing what_stands(std::string_view sjis_name);

// True when both names lead to one existing file (two spellings of a path,
// or links).
bool same_file(std::string_view sjis_a, std::string_view sjis_b);

}  // namespace plat
