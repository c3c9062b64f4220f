#include "flow/saving.h"

#include <cstring>

#include "files/names.h"
#include "files/picture.h"
#include "flow/messages.h"
#include "flow/questions.h"
#include "platform/filestate.h"
#include "screen/console.h"

namespace {

// A directory is not asked about: the save cannot replace it, and says why.
bool wouldreplace(const std::string& path, const std::string& loaded)
{
    return plat::what_stands(path) == plat::Standing::file && !plat::same_file(path, loaded);
}

}  // namespace

void savework(const SaveRequest& request)
{
    std::string path = request.path;
    bool ask = request.askfirst;
    for (;; path = askothername(request.extension), ask = true) {
        std::optional<std::string> title = request.title ? request.title : titlefor(path);
        if (!title) {
            conprint(text(MSG_BADNAME), path.c_str());
            continue;
        }
        if (ask && wouldreplace(path, request.loaded) && !askreplace(path))
            continue;
        FileResult result = savefile(path, *title);
        if (result.ok())
            return;
        conprint(text(MSG_CANNOTWRITE), path.c_str());
        if (result.error != 0)
            conprint(text(MSG_REASON), std::strerror(result.error));
    }
}
