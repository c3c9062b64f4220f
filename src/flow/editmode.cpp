#include <string>

#include "board/board.h"
#include "files/names.h"
#include "files/picture.h"
#include "flow/editloop.h"
#include "flow/filecheck.h"
#include "flow/messages.h"
#include "flow/modes.h"
#include "flow/questions.h"
#include "flow/showclues.h"
#include "screen/console.h"
#include "screen/display.h"
#include "screen/glyphs.h"
#include "screen/mouse.h"

void editmode(std::string_view arg)
{
    if (arg.empty()) {
        say(MSG_NODATAFILE);
        conexit(1);
    }
    // A name of any known kind is used as it stands.
    std::string path(arg);
    if (filekind(path) == 0)
        path += ".dat";
    mustfit(path.size());

    conclear();
    clearcells(MAXLINE);
    mustload(loadfile(path), path);  // its title is not used: the path is
    gridlines(board.rows, board.cols);
    drawcells();

    mouseshow();
    editloop(1);
    mousehide();

    makenumpat();
    showclues();
    if (asksave() == 0)
        mustsave(path, path);
}
