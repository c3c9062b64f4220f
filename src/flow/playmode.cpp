#include <algorithm>
#include <string>

#include "files/cluefile.h"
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
#include "platform/filestate.h"
#include "system/terminal_text.h"
#include "screen/console.h"
#include "screen/display.h"
#include "screen/glyphs.h"
#include "screen/mouse.h"
#include "screen/theboard.h"

namespace flow {

namespace {

// `title` in the directory of `savedgame`, or the empty text when the saved
// game has no directory part or the title names its own.
std::string besidename(std::string_view title, std::string_view savedgame)
{
    std::size_t slash = savedgame.rfind('/');
    if (slash == std::string_view::npos || title.starts_with('/'))
        return {};
    return std::string(savedgame.substr(0, slash + 1)) + std::string(title);
}

// The clues of the puzzle a saved game names by its title: a picture file's
// derived from its cells, a clue file's as listed. Any other title gives no
// clues. A puzzle that opens neither as named nor beside the saved game ends
// the program with status 1: a game without its clues cannot be solved.
void loadpuzzle(std::string_view title, std::string_view savedgame)
{
    std::int16_t kind = files::filekind(title);
    if (kind != files::KIND_PICTURE && kind != files::KIND_CLUES)
        return;
    auto load = [kind](std::string_view path) {
        return kind == files::KIND_PICTURE ? files::loadfile(screen::board, path) : files::loadnum(screen::board, path);
    };

    std::string path(title);
    files::FileResult result = load(path);
    if (result.status == files::FileStatus::cannotopen) {
        std::string beside = besidename(title, savedgame);
        if (!beside.empty()) {
            path = beside;
            result = load(path);
        }
    }
    if (result.status == files::FileStatus::cannotopen) {
        screen::conprint(text(MSG_NOPUZZLE), plat::visible(title).c_str());
        screen::conexit(1);
    }
    mustload(result, path);
    shownpuzzle = path;
    if (kind == files::KIND_PICTURE)
        showclues();
    else
        screen::drawfileclues();
}

// True when a saved game written to `savepath` with the title `title` would
// find the puzzle file `arg` by it, as loadpuzzle looks: under the title,
// else beside the saved game.
bool findsthepuzzle(const std::string& title, std::string_view arg, std::string_view savepath)
{
    if (files::filekind(title) != files::filekind(arg))
        return false;
    std::string found = title;
    if (plat::what_stands(found) == plat::Standing::nothing)
        found = besidename(title, savepath);
    return !found.empty() && plat::same_file(found, arg);
}

// The title a saved game of the puzzle `arg` carries: the puzzle's own title
// when the game finds the puzzle by it, else the puzzle's own name without
// its folders, so that a copied or renamed puzzle's game finds the copy.
// Ends the program with status 1 when that name reads back as no title.
std::string gametitle(const std::string& title, std::string_view arg, std::string_view savepath)
{
    if (findsthepuzzle(title, arg, savepath))
        return title;
    std::string own(files::ownname(arg));
    if (!files::readabletitle(own)) {
        screen::conprint(text(MSG_BADNAME), plat::visible(arg).c_str());
        screen::conexit(1);
    }
    return own;
}

// Loads the puzzle or saved game `arg`, draws its clues (and a saved game's
// cells) and returns the title a saved game of it, saved to `savepath`,
// carries.
std::string loadplay(std::string_view arg, std::string_view savepath)
{
    files::FileResult result;
    switch (files::filekind(arg)) {
    case files::KIND_PICTURE:
        result = files::loadfile(screen::board, arg);
        mustload(result, arg);
        result.title = gametitle(result.title, arg, savepath);
        shownpuzzle = arg;
        showclues();
        boards::clearcells(screen::board, boards::MAXLINE);  // the solver starts from an empty board
        break;
    case files::KIND_SAVEDGAME:
        result = files::loadfile(screen::board, arg);
        mustload(result, arg);
        loadpuzzle(result.title, arg);
        // The saved game's size, cells and author replace the puzzle's.
        mustload(files::loadfile(screen::board, arg), arg);
        screen::drawcells();
        break;
    case files::KIND_CLUES:
        result = files::loadnum(screen::board, arg);
        mustload(result, arg);
        result.title = gametitle(result.title, arg, savepath);
        shownpuzzle = arg;
        screen::drawfileclues();
        boards::clearcells(screen::board, boards::MAXLINE);
        break;
    default:
        say(MSG_BADEXTENSION);
        screen::conexit(1);
    }
    return result.title;
}

}  // namespace

void playmode(std::string_view arg)
{
    std::string savepath = files::withext(arg, ".gam");
    mustfit(std::max(arg.size(), savepath.size()));
    dos::settitle(arg);
    screen::conclear();
    screen::makenumpat();
    std::string title = loadplay(arg, savepath);
    boards::keepanswer(screen::board);
    screen::gridlines(screen::board.rows, screen::board.cols);

    screen::mouseshow();
    editloop(0);
    screen::mousehide();

    // The saved game replaces the last one of its puzzle without a question,
    // and keeps the title that finds its puzzle under any name.
    if (asksave() == 0)
        savework({.path = savepath, .title = title, .extension = ".gam", .askfirst = false,
                  .loaded = std::string(arg)});
}

}  // namespace flow
