#include "flow/questions.h"

#include <cerrno>
#include <cstring>
#include <vector>

#include "board/board.h"
#include "files/names.h"
#include "flow/filecheck.h"
#include "flow/messages.h"
#include "platform/dos.h"
#include "platform/terminal_text.h"
#include "screen/console.h"
#include "screen/display.h"

namespace {

bool answeredyes()
{
    int key = conkey();
    return key == 'y' || key == 'Y';
}

}  // namespace

void askname(std::string& name)
{
    if (!name.empty())
        return;
    say(MSG_ASKNAME);
    // Room for ".dat" after the longest name the program keeps.
    std::vector<char> typed(MAXNAME + 1 - 4);
    conline(typed.data(), static_cast<int>(typed.size()));
    wholechars(typed.data());
    name = std::string(typed.data()) + ".dat";

    say(MSG_ASKAUTHOR);
    conline(board.author.data(), static_cast<int>(board.author.size()));
    wholechars(board.author.data());
}

int asksave()
{
    dimpalette();
    say(MSG_ASKSAVE);
    return answeredyes() ? 0 : 1;
}

void askprint(std::string_view arg)
{
    say(MSG_ASKPRINT);
    std::string program(arg.size() > 2 ? arg.substr(2) : std::string_view());
    if (!answeredyes())
        return;
    blankcells();
    // A bare print option names no program: the blanked screen is all.
    if (program.empty())
        return;
    errno = 0;
    dos::exec(program.c_str());
    // Still here: the program could not be started, and the user is told so
    // rather than left to believe it printed.
    int error = errno;
    conprint(text(MSG_CANNOTPRINT), plat::visible(program).c_str());
    if (error != 0)
        conprint(text(MSG_REASON), std::strerror(error));
    conexit(1);
}
