// Where the headless machine's input script comes from: a file, read as it
// is needed, or text.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace plat {

// Where a script's bytes come from.
class ScriptSource {
public:
    virtual ~ScriptSource() = default;
    // Up to `room` bytes into `into`: how many were read, 0 at the end, or
    // -1 when reading failed, the system's reason in `reason`.
    virtual long read(char* into, std::size_t room, std::string& reason) = 0;
    // Back to the first byte; false when the source cannot go back (a pipe).
    virtual bool rewind() = 0;
};

std::unique_ptr<ScriptSource> script_text(std::string text);
// The file at `path`, read as it is needed; null with the system's reason
// when it cannot be opened.
std::unique_ptr<ScriptSource> open_script_file(const std::string& path, std::string& reason);

}  // namespace plat
