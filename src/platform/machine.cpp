#include "platform/machine.h"

namespace plat {

Machine& machine()
{
    static Machine the_machine;
    return the_machine;
}

}  // namespace plat
