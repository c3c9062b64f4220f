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

void editmode(std::string_view arg)
{
    if (arg.empty()) {
        say(MSG_NODATAFILE);
        conexit(1);
    }
    // A name of any other known kind is used as it stands; a saved game or
    // a clue file would lose its marks or its clues when written back as a
    // picture.
    std::string path(arg);
    std::int16_t kind = filekind(path);
    if (kind == 0)
        path += ".dat";
    mustfit(path.size());
    if (kind == KIND_SAVEDGAME || kind == KIND_CLUES) {
        conprint(text(MSG_NOTPICTURE), plat::visible(path).c_str());
        conexit(1);
    }
    musttitle(path);
    dos::settitle(path);

    conclear();
    clearcells(board, MAXLINE);
    mustload(loadfile(board, path), path);  // its title is not used: the path is
    gridlines(board.rows, board.cols);
    drawcells();

    mouseshow();
    editloop(1);
    mousehide();

    makenumpat();
    showclues();
    // Unsaved, the edited picture is on the screen only. Saved under a name
    // that reads as another kind, it would be read back as that kind.
    if (asksave() == 0) {
        std::string saved = savework({.path = path, .extension = ".dat", .loaded = path});
        dos::settitle(saved);
        if (filekind(saved) == KIND_PICTURE)
            shownpuzzle = saved;
    }
}
