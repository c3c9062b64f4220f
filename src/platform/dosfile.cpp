#include "platform/dosfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/atomic_file.h"
#include "platform/encoding.h"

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

std::optional<std::string> read_dos_text(std::string_view sjis_name, int& error)
{
    std::string path = host_name(sjis_name);
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        error = errno;
        return std::nullopt;
    }
    std::string bytes;
    char chunk[8192];
    std::size_t n;
    // Reading stops at the first Ctrl-Z: nothing after it is part of the text.
    while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) {
        std::string_view part(chunk, n);
        bytes += part;
        if (part.find('\x1A') != std::string_view::npos)
            break;
    }
    bool failed = std::ferror(f) != 0;
    int saved = errno;
    std::fclose(f);
    if (failed) {
        error = saved ? saved : EIO;
        return std::nullopt;
    }
    return dos_text(bytes);
}

int write_dos_text(std::string_view sjis_name, std::string_view text)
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
