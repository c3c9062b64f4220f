#include "flow/start.h"
#include "system/language.h"
#include "screen/console.h"

// Returning from the program goes through the console's program end too, so
// that the host ends and the screens are dumped on every road. --help and
// --version are answered before there is a machine, and end here.
int main(int argc, char** argv)
{
    // tov's own texts are Japanese.
    plat::start_messages({}, "ja");
    if (std::optional<int> status = helporversion(argc, argv))
        return *status;
    conexit(tovmain(argc, argv));
}
