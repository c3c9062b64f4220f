// Putting the page's bytes into files without ever losing one already there.
#pragma once

#include <string>
#include <string_view>

#include "system/temp_cleanup.h"

namespace tovprint {

// Creates the first of STEM.EXT, STEM-2.EXT, STEM-3.EXT, ... in `dir` that
// does not exist yet (made with O_EXCL, so a file or a link appearing at the
// same moment is never written through), and names it in `path`.
bool write_numbered(const std::string& dir, std::string_view stem, std::string_view ext, const std::string& bytes,
                    std::string& path, std::string& error);

// Writes `path` whole or not at all (plat::write_atomically), so a failure
// leaves what was there as it was. `warning` says when the file is written
// but its folder could not be synced, and is empty otherwise.
bool replace_file(const std::string& path, const std::string& bytes, std::string& error, std::string& warning);

// A new private file (mode 0600) in TMPDIR or /tmp ending in `suffix`,
// removed should a signal end the program while `registered` holds it;
// the caller removes it.
bool write_temporary(std::string_view suffix, const std::string& bytes, std::string& path, std::string& error,
                     plat::TempRegistration& registered);

}  // namespace tovprint
