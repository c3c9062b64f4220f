#include "flow/options.h"

#include "flow/messages.h"
#include "screen/console.h"

namespace flow {

namespace {

bool isoption(std::string_view arg) { return !arg.empty() && (arg[0] == '-' || arg[0] == '/'); }

}  // namespace

std::int16_t parseopt(std::int16_t bits, std::string_view arg)
{
    if (!isoption(arg))
        return bits;
    // Only the second character counts: -nfoo is -n, -pDUMP is -p.
    switch (arg.size() > 1 ? arg[1] : '\0') {
    case 'n':
    case 'N':
        return bits | OPT_NEW;
    case 'e':
    case 'E':
        return bits | OPT_EDIT;
    case 'p':
    case 'P':
        return bits | OPT_PRINT;
    default:
        say(MSG_BADOPTION);
        screen::conexit(1);
    }
}

bool isprintoption(std::string_view arg) { return isoption(arg) && arg.size() > 1 && (arg[1] == 'p' || arg[1] == 'P'); }

int fileargument(std::int16_t bits)
{
    int position = 1;
    if (bits & (OPT_NEW | OPT_EDIT))
        ++position;
    if (bits & OPT_PRINT)
        ++position;
    return position;
}

}  // namespace flow
