#include "platform/stdout_copy.h"

#include <cstdio>
#include <string>

#include "platform/encoding.h"

namespace plat {

namespace {

std::string held_lead;

}  // namespace

void copy_to_stdout(std::string_view sjis)
{
    std::string bytes = held_lead;
    held_lead.clear();
    for (std::size_t i = 0; i < sjis.size(); ++i) {
        if (sjis[i] == '\r' && i + 1 < sjis.size() && sjis[i + 1] == '\n')
            continue;
        bytes += sjis[i];
    }
    // Find where the last character starts; a lone lead byte there is held.
    std::size_t i = 0;
    while (i < bytes.size()) {
        const bool lead = sjis_lead(static_cast<unsigned char>(bytes[i]));
        if (lead && i + 1 == bytes.size()) {
            held_lead = bytes.substr(i);
            bytes.resize(i);
            break;
        }
        i += lead ? 2 : 1;
    }
    const std::string utf8 = sjis_to_utf8_lossy(bytes);
    std::fwrite(utf8.data(), 1, utf8.size(), stdout);
    std::fflush(stdout);
}

}  // namespace plat
