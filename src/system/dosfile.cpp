#include "system/dosfile.h"

#include <algorithm>
#include <cerrno>

#include "system/descriptor.h"
#include "system/encoding.h"
#include "system/regular_file.h"
#include "system/system_calls.h"

namespace plat {

std::string dos_text(std::string_view bytes)
{
    std::string text;
    text.reserve(bytes.size());
    for (char ch : bytes) {
        if (ch == '\x1A')
            break;
        if (ch != '\r')
            text += ch;
    }
    return text;
}

namespace {

// Reads at most limit + 1 bytes, or up to the first Ctrl-Z when `dos`: the
// text ends there, so nothing after it counts.
int read_up_to(const std::string& path, std::size_t limit, bool dos, std::string& bytes)
{
    const SystemCalls& sys = system_calls();
    int error = 0;
    Descriptor file = open_regular(path, error);
    if (!file.is_open())
        return error;
    bytes.clear();
    char chunk[8192];
    while (bytes.size() <= limit) {
        const std::size_t want = std::min(sizeof chunk, limit + 1 - bytes.size());
        const ssize_t n = sys.read(file.get(), chunk, want);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        if (n == 0)
            break;
        std::string_view part(chunk, static_cast<std::size_t>(n));
        if (std::size_t z = part.find('\x1A'); dos && z != std::string_view::npos) {
            bytes += part.substr(0, z);
            break;
        }
        bytes += part;
    }
    return bytes.size() > limit ? EFBIG : 0;
}

}  // namespace

int read_bounded(const std::string& host_path, std::size_t limit, std::string& bytes)
{
    return read_up_to(host_path, limit, false, bytes);
}

std::optional<std::string> read_dos_text(std::string_view sjis_name, std::size_t limit, int& error)
{
    std::string bytes;
    error = read_up_to(host_name(sjis_name), limit, true, bytes);
    if (error != 0)
        return std::nullopt;
    return dos_text(bytes);
}

Replaced write_dos_text(std::string_view sjis_name, std::string_view text)
{
    std::string path = host_name(sjis_name);
    std::string bytes;
    bytes.reserve(text.size() + text.size() / 8);
    for (char ch : text) {
        if (ch == '\n')
            bytes += '\r';
        bytes += ch;
    }

    return write_atomically(path, bytes);
}

}  // namespace plat
