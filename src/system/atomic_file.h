// Replacing a file whole or not at all.
#pragma once

#include <string>
#include <string_view>

namespace plat {

// Writes `bytes` to a new file in the folder of `path` (a name as the host
// spells it), syncs it, renames it over `path` and syncs the folder, so that
// a failure at any point, or the program being killed, leaves the old file
// as it was. The new file has no name until it is complete where the file
// system allows it, so nothing is left behind; elsewhere it is a short
// hidden name beside the target, removed on failure. A replaced file keeps
// its mode; a new one gets the mode a plain create gives. A link at `path`
// is replaced, not written through; a pipe or a device there (/dev/stdout)
// is written as it stands. Returns 0 or the system's errno.
int write_atomically(const std::string& path, std::string_view bytes);

// The same with a named temporary file from the start, as on file systems
// without unnamed files; for tests.
int write_atomically_named(const std::string& path, std::string_view bytes);

}  // namespace plat
