#include "flow/start.h"
#include "system/language.h"
#include "screen/console.h"

// Returning from the program goes through the console's program end too, so
// that the host ends and the screens are dumped on every road.
int main(int argc, char** argv)
{
    plat::start_messages();
    conexit(tovmain(argc, argv));
}
