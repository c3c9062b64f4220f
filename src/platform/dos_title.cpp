#include "platform/dos.h"
#include "system/encoding.h"
#include "platform/host.h"
#include "system/terminal_text.h"

namespace dos {

// The name as the host would open it, so that the title reads as the file
// manager shows the file.
void settitle(std::string_view name) { plat::host().show_name(plat::visible(plat::host_name(name))); }

}  // namespace dos
