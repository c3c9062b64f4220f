// Whole files out, as the host names them (UTF-8).
#pragma once

#include <string>

namespace tovconv {

// Writes `path` whole or not at all: a new file beside it, synced, then
// renamed over it, so a failure leaves what was there as it was.
bool replacebytes(const std::string& path, const std::string& bytes, std::string& error);

}  // namespace tovconv
