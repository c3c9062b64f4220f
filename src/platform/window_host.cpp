#include "platform/host.h"

namespace plat {

// Placeholder until the SDL window host lands.
std::unique_ptr<Host> make_window_host(std::string& error)
{
    error = "no window host";
    return nullptr;
}

}  // namespace plat
