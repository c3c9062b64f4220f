#include <string>

#include "files/names.h"
#include "flow/editloop.h"
#include "flow/filecheck.h"
#include "flow/messages.h"
#include "flow/modes.h"
#include "flow/questions.h"
#include "flow/saving.h"
#include "flow/showclues.h"
#include "platform/dos.h"
#include "screen/console.h"
#include "screen/display.h"
#include "screen/glyphs.h"
#include "screen/mouse.h"
#include "screen/theboard.h"

namespace flow {

namespace {

// A count the board can hold, asked until one is typed. An answer with no
// number in it gives 0.
std::int16_t askcount(Message prompt)
{
    for (;;) {
        say(prompt);
        char answer[10];
        screen::conline(answer, sizeof answer);
        std::int16_t count = 0;
        screen::scanint(answer, &count);
        if (count >= 0 && count <= boards::MAXLINE)
            return count;
        say(MSG_BADCOUNT);
    }
}

// The picture file's name: ".dat" added to a name of no known kind.
std::string picturename(std::string_view name)
{
    std::string path(name);
    if (files::filekind(path) == 0)
        path += ".dat";
    return path;
}

}  // namespace

void newmode(std::string_view arg)
{
    // A name given is refused before the user draws anything for it; a
    // name typed later is asked again instead.
    if (!arg.empty()) {
        mustfit(picturename(arg).size());
        musttitle(picturename(arg));
        dos::settitle(picturename(arg));
    }
    screen::conclear();
    screen::board.rows = askcount(MSG_ASKROWS);
    screen::board.cols = askcount(MSG_ASKCOLS);
    std::string name(arg);
    boards::clearcells(screen::board, boards::MAXLINE);
    screen::conclear();
    screen::gridlines(screen::board.rows, screen::board.cols);

    screen::mouseshow();
    editloop(1);
    screen::mousehide();

    screen::makenumpat();
    showclues();
    // Saved under a name that reads as another kind (bird.gam), the picture
    // would be read back as that kind.
    if (asksave() == 0) {
        askname(name);
        std::string saved = savework({.path = picturename(name), .extension = ".dat"});
        dos::settitle(saved);
        if (files::filekind(saved) == files::KIND_PICTURE)
            shownpuzzle = saved;
    }
}

}  // namespace flow
