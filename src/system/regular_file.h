// Opening an input file for reading without waiting on it: a FIFO, a device
// or a directory named as a puzzle would block a reader or feed it without
// end, so only a regular file is read.
#pragma once

#include <string>

#include "system/descriptor.h"

namespace plat {

// Codes beside the system's errno values (which are positive) for a name that
// opens but is no regular file. A directory gives EISDIR.
inline constexpr int NOT_REGULAR_FIFO = -1;
inline constexpr int NOT_REGULAR_DEVICE = -2;
inline constexpr int NOT_REGULAR_SOCKET = -3;
inline constexpr int NOT_REGULAR_OTHER = -4;

// The regular file `path` open for reading, or none with why in `error`: the
// system's errno, or one of the codes above. The open never waits for a
// writer at the other end of a FIFO nor for a device.
Descriptor open_regular(const std::string& path, int& error);

// Why a file could not be read, for a message: the system's text for an
// errno, or what the name is when it is no regular file.
std::string read_failure(int error);

}  // namespace plat
