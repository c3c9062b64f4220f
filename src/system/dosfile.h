// DOS-style text files: reading drops CR and stops at Ctrl-Z; writing turns
// each line end into CR LF and replaces the file atomically.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "system/atomic_file.h"

namespace plat {

// Bytes as a DOS text stream reads them: CR dropped, ended at a Ctrl-Z.
std::string dos_text(std::string_view bytes);

// The bytes of the file the host names `host_path` (UTF-8) into `bytes`, as
// long as they are at most `limit`: 0, or the system's errno when it cannot
// be opened or read (a code of plat::open_regular when it is no regular
// file), and EFBIG when it holds more. Nothing past the limit is read, so a
// huge sparse file costs no more than that.
int read_bounded(const std::string& host_path, std::size_t limit, std::string& bytes);

// The file's text as a DOS text stream reads it, or nothing with the system's
// errno in `error` when it cannot be opened or read (or a code of
// plat::open_regular when it is no regular file), and EFBIG when it holds
// more than `limit` bytes before its first Ctrl-Z. The name is Shift-JIS.
std::optional<std::string> read_dos_text(std::string_view sjis_name, std::size_t limit, int& error);

// Writes `text` with every "\n" as CR LF to a new temporary file beside the
// target, flushes and syncs it, then renames it over the target, so a failure
// at any point leaves the old file whole (plat::write_atomically).
Replaced write_dos_text(std::string_view sjis_name, std::string_view text);

}  // namespace plat
