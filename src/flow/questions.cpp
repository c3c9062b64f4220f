#include "flow/questions.h"

#include <cerrno>
#include <cstring>
#include <vector>

#include "files/names.h"
#include "flow/filecheck.h"
#include "flow/messages.h"
#include "platform/dos.h"
#include "system/terminal_text.h"
#include "screen/console.h"
#include "screen/display.h"
#include "screen/theboard.h"

namespace flow {

namespace {

bool answeredyes()
{
    int key = screen::conkey();
    return key == 'y' || key == 'Y';
}

// A name typed at the file name prompt, with room for `extension` after it
// within the longest name the program keeps.
std::string typedname(std::string_view extension)
{
    say(MSG_ASKNAME);
    std::vector<char> typed(files::MAXNAME + 1 - extension.size());
    screen::conline(typed.data(), static_cast<int>(typed.size()));
    wholechars(typed.data());
    return typed.data();
}

}  // namespace

std::string shownpuzzle;

void askname(std::string& name)
{
    if (!name.empty())
        return;
    name = typedname(".dat") + ".dat";

    say(MSG_ASKAUTHOR);
    screen::conline(screen::board.author.data(), static_cast<int>(screen::board.author.size()));
    wholechars(screen::board.author.data());
}

std::string askothername(std::string_view extension)
{
    std::string name = typedname(extension);
    if (name.empty())
        screen::conexit(1);
    return name + std::string(extension);
}

bool askreplace(std::string_view path)
{
    screen::conprint(text(MSG_ASKREPLACE), plat::visible(path).c_str());
    return answeredyes();
}

int asksave()
{
    screen::dimpalette();
    say(MSG_ASKSAVE);
    return answeredyes() ? 0 : 1;
}

void askprint(std::string_view arg)
{
    say(MSG_ASKPRINT);
    std::string program(arg.size() > 2 ? arg.substr(2) : std::string_view());
    if (!answeredyes())
        return;
    screen::blankcells();
    // A bare print option names no program: the blanked screen is all.
    if (program.empty())
        return;
    dos::namepuzzle(shownpuzzle);
    // Still here: the program could not be started, and the user is told so
    // rather than left to believe it printed.
    const int error = dos::exec(program.c_str());
    screen::conprint(text(MSG_CANNOTPRINT), plat::visible(program).c_str());
    if (error != 0)
        screen::conprint(text(MSG_REASON), std::strerror(error));
    screen::conexit(1);
}

}  // namespace flow
