#include "screen/console.h"

#include <cstdarg>
#include <string>

#include "platform/dos.h"
#include "system/language.h"

namespace screen {

void conprint(const char* format, ...)
{
    std::va_list args;
    va_start(args, format);
    const std::string text = plat::vformatted(format, args);
    va_end(args);

    // Handle 1 is a text stream: every "\n" goes out as CR LF.
    std::string out;
    out.reserve(text.size() + 8);
    for (char c : text) {
        if (c == '\n')
            out += '\r';
        out += c;
    }
    dos::write(out);
}

bool conline(char* buffer, int capacity)
{
    if (!buffer || capacity <= 0)
        return false;
    return dos::readline(buffer, capacity) >= 0;
}

bool scanint(const char* text, std::int16_t* target)
{
    const char* p = text;
    while (*p == ' ' || (*p >= '\t' && *p <= '\r'))
        ++p;
    bool negative = false;
    if (*p == '+' || *p == '-')
        negative = *p++ == '-';
    if (*p < '0' || *p > '9')
        return false;
    // Accumulated as a negative number, whose range reaches -32768.
    long value = 0;
    for (; *p >= '0' && *p <= '9'; ++p) {
        value = value * 10 - (*p - '0');
        if (value < -32768)
            value = -32769;  // saturated; further digits change nothing
    }
    if (negative)
        value = value < -32768 ? -32768 : value;
    else
        value = value < -32767 ? 32767 : -value;
    *target = static_cast<std::int16_t>(value);
    return true;
}

int conkey() { return dos::getkey(); }

int conkeywaiting() { return dos::keywaiting() ? 1 : 0; }

void conclear() { dos::cleartext(); }

void conexit(int status) { dos::terminate(status); }

}  // namespace screen
