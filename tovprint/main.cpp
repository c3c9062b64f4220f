// tovprint: prints the puzzle on a screen of tov. tov runs it in its own
// place with no arguments and names the screen in TOV_SCREEN.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "destination.h"
#include "drawing.h"
#include "options.h"
#include "paper.h"
#include "platform/png.h"
#include "platform/terminal_text.h"
#include "process.h"
#include "output_file.h"
#include "render.h"

namespace {

using namespace tovprint;

// Names in messages come from the command line, the environment and lpstat:
// their control bytes are shown as escapes, never sent to the terminal.
int fail(const std::string& message)
{
    std::fprintf(stderr, "tovprint: %s\n", plat::visible(message).c_str());
    return 1;
}

std::string environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

bool ends_with_letters(const std::string& name, std::string_view ending)
{
    if (name.size() < ending.size())
        return false;
    for (std::size_t i = 0; i < ending.size(); ++i) {
        char c = name[name.size() - ending.size() + i];
        if ((c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c) != ending[i])
            return false;
    }
    return true;
}

int write_named_output(const std::string& output, const Drawing& drawing, const Paper& paper)
{
    Format format;
    if (ends_with_letters(output, ".pdf"))
        format = Format::PDF;
    else if (ends_with_letters(output, ".png"))
        format = Format::PNG;
    else
        return fail(output + ": the output's name must end in .pdf (a PDF) or .png (an image)");
    std::string bytes, error;
    if (!render_page(drawing, paper, format, bytes, error))
        return fail(error);
    if (!replace_file(output, bytes, error))
        return fail("cannot write the page: " + error);
    std::printf("tovprint: page written to %s\n", plat::visible(output).c_str());
    return 0;
}

int print_or_save(const Drawing& drawing, const Paper& paper)
{
    std::string pdf, error, path;
    if (!render_page(drawing, paper, Format::PDF, pdf, error))
        return fail(error);
    std::string lp = find_program("lp");
    std::string printer = lp.empty() ? std::string() : default_printer();
    if (!printer.empty()) {
        if (print_with_lp(lp, pdf, error)) {
            std::printf("tovprint: page sent to printer %s\n", plat::visible(printer).c_str());
            return 0;
        }
        std::string saved;
        if (!save_in_current_directory(pdf, path, saved))
            return fail("cannot print: " + error + "; cannot save the page either: " + saved);
        return fail("cannot print: " + error + "; the page is saved in " + path);
    }
    if (!save_in_current_directory(pdf, path, error))
        return fail("cannot write the page: " + error);
    std::printf("tovprint: no printer; page written to %s\n", plat::visible(path).c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    Options options;
    std::string error;
    if (!parse_options(std::vector<std::string>(argv + 1, argv + argc), options, error)) {
        std::fprintf(stderr, "tovprint: %s\n%s", plat::visible(error).c_str(), USAGE);
        return 1;
    }
    if (options.help) {
        std::fputs(USAGE, stdout);
        return 0;
    }
    std::string screen_path = options.screen.empty() ? environment("TOV_SCREEN") : options.screen;
    if (screen_path.empty())
        return fail("no screen to print: name a screen PNG, or set TOV_SCREEN (tov -p does)");
    std::string output = options.output.empty() ? environment("TOVPRINT_OUT") : options.output;

    plat::ScreenImage screen;
    if (!plat::read_screen_png(screen_path, screen, error))
        return fail("cannot read the screen: " + error);
    Drawing drawing = drawing_of(screen);
    if (drawing.empty())
        return fail(screen_path + ": the screen is empty: nothing to print");

    std::string note;
    Paper paper = system_paper(note);
    if (!note.empty())
        std::fprintf(stderr, "tovprint: %s\n", plat::visible(note).c_str());
    return output.empty() ? print_or_save(drawing, paper) : write_named_output(output, drawing, paper);
}
