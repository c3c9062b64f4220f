#include "flow/saving.h"

#include <cstring>

#include "files/names.h"
#include "files/picture.h"
#include "flow/messages.h"
#include "flow/questions.h"
#include "platform/filestate.h"
#include "system/terminal_text.h"
#include "screen/console.h"
#include "screen/theboard.h"

namespace flow {

namespace {

// A directory is not asked about: the save cannot replace it, and says why.
bool wouldreplace(const std::string& path, const std::string& loaded)
{
    return plat::what_stands(path) == plat::Standing::file && !plat::same_file(path, loaded);
}

// One try under `path`; false, having said why, when no title of the name
// reads back, the user keeps the file that stands there, or the save fails.
bool saved(const SaveRequest& request, const std::string& path, bool ask)
{
    std::optional<std::string> title = request.title ? request.title : files::titlefor(path);
    if (!title) {
        screen::conprint(text(MSG_BADNAME), plat::visible(path).c_str());
        return false;
    }
    if (ask && wouldreplace(path, request.loaded) && !askreplace(path))
        return false;
    files::FileResult result = files::savefile(screen::board, path, *title);
    if (result.ok()) {
        // The file is saved; the user is told only that a crash of the
        // system soon after could still lose it.
        if (result.syncerror != 0) {
            screen::conprint(text(MSG_UNSYNCED), plat::visible(path).c_str());
            screen::conprint(text(MSG_REASON), std::strerror(result.syncerror));
        }
        return true;
    }
    screen::conprint(text(MSG_CANNOTWRITE), plat::visible(path).c_str());
    if (result.error != 0)
        screen::conprint(text(MSG_REASON), std::strerror(result.error));
    return false;
}

}  // namespace

std::string savework(const SaveRequest& request)
{
    if (saved(request, request.path, request.askfirst))
        return request.path;
    for (;;) {
        std::string path = askothername(request.extension);
        if (saved(request, path, true))
            return path;
    }
}

}  // namespace flow
