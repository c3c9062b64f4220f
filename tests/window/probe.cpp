// A small program on the machine for testing a host from outside: it draws a
// known picture, prints text (Japanese included), and writes what it reads
// from the mouse and the keyboard to a log, one line an event, flushed at
// once so that a driver can follow it.
//
//   window_probe LOG SCENARIO
//
// Scenarios:
//   input  picture and text; polls like the editing loop, filling the 8 x 8
//          cell under each left click, until a right click; then two lines
//          and four keys; logs "ready" and ends at the next key
//   close  polls until the right button (closing the window is one), then
//          waits for a key ("prompt")
//   clicks polls until the right button, logging each left click; "done"
//   prompt waits for a line at once ("prompt")
//   fail   picture and a message, one read of the mouse, status 1
//   quick  picture and a message, no input read, a short pause, status 0
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "system/encoding.h"
#include "platform/graphics.h"
#include "screen/console.h"
#include "screen/mouse.h"

using namespace screen;

namespace {

std::FILE* log_file = nullptr;

void note(const std::string& line)
{
    std::fprintf(log_file, "%s\n", line.c_str());
    std::fflush(log_file);
}

std::string sjis(const char* utf8) { return plat::utf8_to_sjis(utf8).value_or("?"); }

// Colours 0 to 15 in bands, a pattern fill, lines, and two changed palette
// entries, so that a picture shows palette, fill and line faults alike.
void draw_picture()
{
    setrgbpalette(3, 15, 8, 1);
    setrgbpalette(9, 5, 10, 15);
    setrgbpalette(15, 15, 15, 15);
    for (int c = 0; c < 16; ++c) {
        setfillstyle(SOLID_FILL, c);
        bar(c * 40, 0, c * 40 + 39, 47);
    }
    static const char checks[8] = {'\xAA', 0x55, '\xAA', 0x55, '\x0F', '\x0F', '\xF0', '\xF0'};
    setfillpattern(checks, 6);
    bar(400, 200, 599, 279);
    setcolor(1);
    for (int x = 0; x <= 320; x += 8)
        line(x, 240, x, 399);
    for (int y = 240; y <= 399; y += 8)
        line(0, y, 320, y);
    setcolor(7);
    line(330, 100, 630, 390);
    line(630, 100, 330, 390);
    setfillstyle(SOLID_FILL, 4);
    bar(0, 48, 639, 79);  // text lies over this band
}

void print_text()
{
    conprint("Tovarin probe ABC xyz 0123\n");
    conprint("%s\n", sjis("鳥の絵を描く　ｶﾀｶﾅ ΩД").c_str());
    conprint("\t\t\t\t\t\t\t\t%s\n", sjis("右端").c_str());
}

std::string utf8(const char* text) { return plat::sjis_to_utf8_lossy(text); }

// Polls as the editing loop does, logging each new position ("at X Y"); a
// left press fills the cell under it. Ends at a right press.
void poll_until_right(bool fill)
{
    note("polling");
    int last_x = -1, last_y = -1;
    for (;;) {
        const int x = mousex();
        const int y = mousey();
        if (x != last_x || y != last_y)
            note("at " + std::to_string(x) + " " + std::to_string(y));
        last_x = x;
        last_y = y;
        if (!leftup()) {
            note("left " + std::to_string(x) + " " + std::to_string(y));
            if (fill) {
                mousehide();
                setfillstyle(SOLID_FILL, 2);
                bar(x / 8 * 8, y / 8 * 8, x / 8 * 8 + 7, y / 8 * 8 + 7);
                mouseshow();
            }
            while (!leftup()) {
            }
        }
        if (!rightup()) {
            note("right " + std::to_string(x) + " " + std::to_string(y));
            while (!rightup()) {
            }
            return;
        }
        if (conkeywaiting())
            note("key-in-loop " + std::to_string(conkey()));
    }
}

void read_line()
{
    char buffer[64];
    if (conline(buffer, sizeof buffer))
        note("line " + utf8(buffer));
    else
        note("no line");
}

void read_key()
{
    char code[8];
    std::snprintf(code, sizeof code, "%02x", conkey());
    note(std::string("key ") + code);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: window_probe LOG SCENARIO\n");
        return 2;
    }
    log_file = std::fopen(argv[1], "w");
    if (!log_file) {
        std::perror(argv[1]);
        return 2;
    }
    const std::string scenario = argv[2];

    int driver = DETECT, mode = 0;
    if (registerbgidriver(PC98_driver) < 0) {
        conprint("Graphics error!\n");
        conexit(1);
    }
    initgraph(&driver, &mode, "");
    mousereset();
    draw_picture();
    print_text();

    if (scenario == "input") {
        mouseshow();
        poll_until_right(true);
        conprint("name? ");
        read_line();
        conprint("%s", sjis("名前？ ").c_str());
        read_line();
        for (int i = 0; i < 4; ++i)
            read_key();
        note("ready");
        read_key();
        conexit(0);
    }
    if (scenario == "close") {
        mouseshow();
        poll_until_right(false);
        note("prompt");
        read_key();
        conexit(0);
    }
    if (scenario == "clicks") {
        mouseshow();
        poll_until_right(false);
        note("done");
        conexit(0);
    }
    if (scenario == "prompt") {
        note("prompt");
        read_line();
        conexit(0);
    }
    if (scenario == "fail") {
        conprint("%s\n", sjis("ファイル probe.dat が開けません.").c_str());
        mousex();
        note("failing");
        conexit(1);
    }
    if (scenario == "quick") {
        conprint("usage: probe\n");
        note("quick");
        usleep(500000);
        conexit(0);
    }
    std::fprintf(stderr, "window_probe: unknown scenario %s\n", scenario.c_str());
    conexit(2);
}
