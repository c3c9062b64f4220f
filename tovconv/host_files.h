// Whole files in and out, as the host names them (UTF-8).
#pragma once

#include <cstddef>
#include <string>

namespace tovconv {

// The file's bytes, or false with the reason in `error` when it cannot be
// read or holds more than `limit` bytes.
bool readbytes(const std::string& path, std::size_t limit, std::string& bytes, std::string& error);

// Writes `path` whole or not at all: a new file beside it, synced, then
// renamed over it, so a failure leaves what was there as it was.
bool replacebytes(const std::string& path, const std::string& bytes, std::string& error);

}  // namespace tovconv
