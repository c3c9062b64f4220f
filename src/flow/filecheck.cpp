#include "flow/filecheck.h"

#include <string>

#include "files/names.h"
#include "flow/messages.h"
#include "system/encoding.h"
#include "system/terminal_text.h"
#include "screen/console.h"

namespace flow {

void mustload(const files::FileResult& result, std::string_view name)
{
    Message message;
    switch (result.status) {
    case files::FileStatus::ok:
        return;
    case files::FileStatus::badsize:
    case files::FileStatus::notpuzzle:
    case files::FileStatus::toolarge:
        message = MSG_BADSIZE;
        break;
    case files::FileStatus::badclue:
        message = MSG_BADCLUE;
        break;
    default:
        message = MSG_CANNOTOPEN;
        break;
    }
    screen::conprint(text(message), plat::visible(name).c_str());
    screen::conexit(1);
}

void musttitle(std::string_view name)
{
    if (files::titlefor(name))
        return;
    screen::conprint(text(MSG_BADNAME), plat::visible(name).c_str());
    screen::conexit(1);
}

void mustfit(std::size_t length)
{
    if (length <= files::MAXNAME)
        return;
    say(MSG_NAMETOOLONG);
    screen::conexit(1);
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

}  // namespace flow
