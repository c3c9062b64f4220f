#include "flow/filecheck.h"

#include <string>

#include "files/names.h"
#include "flow/messages.h"
#include "system/encoding.h"
#include "system/terminal_text.h"
#include "screen/console.h"

void mustload(const FileResult& result, std::string_view name)
{
    Message message;
    switch (result.status) {
    case FileStatus::ok:
        return;
    case FileStatus::badsize:
    case FileStatus::notpuzzle:
    case FileStatus::toolarge:
        message = MSG_BADSIZE;
        break;
    case FileStatus::badclue:
        message = MSG_BADCLUE;
        break;
    default:
        message = MSG_CANNOTOPEN;
        break;
    }
    conprint(text(message), plat::visible(name).c_str());
    conexit(1);
}

void musttitle(std::string_view name)
{
    if (titlefor(name))
        return;
    conprint(text(MSG_BADNAME), plat::visible(name).c_str());
    conexit(1);
}

void mustfit(std::size_t length)
{
    if (length <= MAXNAME)
        return;
    say(MSG_NAMETOOLONG);
    conexit(1);
}

void wholechars(char* text)
{
    std::size_t end = 0;
    while (text[end] != '\0') {
        bool lead = plat::sjis_lead(static_cast<unsigned char>(text[end]));
        if (lead && text[end + 1] == '\0')
            break;
        end += lead ? 2 : 1;
    }
    text[end] = '\0';
}
