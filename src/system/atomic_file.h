// Replacing a file whole or not at all.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace plat {

// What a replacement came to. `error` set: nothing was replaced, and the
// file that stood there is whole. Otherwise the new file is in place; a
// `sync_error` says that its folder could not be synced afterwards, so that
// a crash of the system before it writes the folder back could still bring
// the old file back.
struct Replaced {
    int error = 0;       // the system's errno
    int sync_error = 0;  // the system's errno

    bool ok() const { return error == 0; }
};

// Writes `bytes` to a new file in the folder of `path` (a name as the host
// spells it), syncs it, renames it over `path` and syncs the folder, so that
// a failure at any point, or the program being killed, leaves the old file
// as it was. The new file has no name until it is complete where the file
// system allows it, so nothing is left behind; elsewhere it is a short
// hidden name beside the target, removed on failure. A replaced file keeps
// its mode; a new one gets the mode a plain create gives. A link at `path`
// is replaced, not written through; a pipe or a device there (/dev/stdout)
// is written as it stands. A folder at `path` is refused with EISDIR, and a
// file this user may not write with the system's reason (EACCES), as cp
// refuses them.
// What stands at `path` is checked again on the descriptor written: a name
// swapped from a pipe or a device to a file meanwhile is replaced as a file,
// never written through.
//
Replaced write_atomically(const std::string& path, std::string_view bytes);

// The same, but a pipe or a device is opened without waiting for a reader
// (a FIFO that nobody reads is ENXIO) and written without blocking:
// `waiting` is called every few milliseconds while it is full, and may end
// the program.
Replaced write_atomically_waiting(const std::string& path, std::string_view bytes, void (*waiting)());

// The same with a named temporary file from the start, as on file systems
// without unnamed files; for tests.
Replaced write_atomically_named(const std::string& path, std::string_view bytes);

// What a new file came to: with no `error`, it is complete under `path`.
// EEXIST: every name was taken.
struct Created {
    int error = 0;       // the system's errno
    int sync_error = 0;  // the system's errno
    std::string path;
};

// Writes `bytes` whole to a temporary file in `folder`, then gives it the
// first of `name_for(1)`, ... `name_for(names)` that does not exist yet:
// linked, never renamed over a file, so that a name taken at the same
// moment is never written through, and a run killed part way leaves no
// file under the name and takes no number.
Created write_new(const std::string& folder, std::string_view bytes, const std::function<std::string(int)>& name_for,
                  int names);

// The warning for a file replaced whose folder could not be synced, as the
// companion programs give it: "NAME is written, but ...: REASON".
std::string unsynced_warning(const std::string& path, int sync_error);

}  // namespace plat
