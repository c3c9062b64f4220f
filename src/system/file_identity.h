// Whether two names lead to one file, and which files a run reads, so that
// nothing it writes on the side replaces one of them.
#pragma once

#include <string>

namespace plat {

// True when both names (as the host spells them) lead to one existing file:
// the same device and inode, whatever the spelling or the links between.
bool same_host_file(const std::string& host_a, const std::string& host_b);

// Notes that the run reads the file the host names `host_path`.
void note_run_input(const std::string& host_path);

// The name a file the run reads was given under when `host_path` leads to
// it, or nothing.
std::string run_input_at(const std::string& host_path);

}  // namespace plat
