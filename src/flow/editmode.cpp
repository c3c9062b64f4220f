#include <string>

#include "files/names.h"
#include "files/picture.h"
#include "flow/editloop.h"
#include "flow/filecheck.h"
#include "flow/messages.h"
#include "flow/modes.h"
#include "flow/questions.h"
#include "flow/saving.h"
#include "flow/showclues.h"
#include "platform/dos.h"
#include "system/terminal_text.h"
#include "screen/console.h"
#include "screen/display.h"
#include "screen/glyphs.h"
#include "screen/mouse.h"
#include "screen/theboard.h"

namespace flow {

void editmode(std::string_view arg)
{
    if (arg.empty()) {
        say(MSG_NODATAFILE);
        screen::conexit(1);
    }
    // A name of any other known kind is used as it stands; a saved game or
    // a clue file would lose its marks or its clues when written back as a
    // picture.
    std::string path(arg);
    std::int16_t kind = files::filekind(path);
    if (kind == 0)
        path += ".dat";
    mustfit(path.size());
    if (kind == files::KIND_SAVEDGAME || kind == files::KIND_CLUES) {
        screen::conprint(text(MSG_NOTPICTURE), plat::visible(path).c_str());
        screen::conexit(1);
    }
    musttitle(path);
    dos::settitle(path);

    screen::conclear();
    boards::clearcells(screen::board, boards::MAXLINE);
    mustload(files::loadfile(screen::board, path), path);  // its title is not used: the path is
    screen::gridlines(screen::board.rows, screen::board.cols);
    screen::drawcells();

    screen::mouseshow();
    editloop(1);
    screen::mousehide();

    screen::makenumpat();
    showclues();
    // Unsaved, the edited picture is on the screen only. Saved under a name
    // that reads as another kind, it would be read back as that kind.
    if (asksave() == 0) {
        std::string saved = savework({.path = path, .extension = ".dat", .loaded = path});
        dos::settitle(saved);
        if (files::filekind(saved) == files::KIND_PICTURE)
            shownpuzzle = saved;
    }
}

}  // namespace flow
