#include <cstdlib>
#include <string>

#include "platform/dos.h"
#include "system/encoding.h"

namespace dos {

void namepuzzle(std::string_view name)
{
    // A value inherited from whatever started this program would name a
    // puzzle this run never showed.
    if (name.empty())
        unsetenv("TOV_PUZZLE");
    else
        setenv("TOV_PUZZLE", plat::host_name(name).c_str(), 1);
}

}  // namespace dos
