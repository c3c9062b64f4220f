// tovprint: prints puzzles of tov from their clues, or a screen of tov as it
// stands. tov runs it in its own place with no arguments and names the
// puzzle in TOV_PUZZLE and its screen in TOV_SCREEN.
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "cli/program.h"
#include "files/names.h"
#include "tovprint/book.h"
#include "tovprint/decided.h"
#include "tovprint/destination.h"
#include "tovprint/drawing.h"
#include "tovprint/options.h"
#include "tovprint/paper.h"
#include "system/file_identity.h"
#include "system/language.h"
#include "system/png.h"
#include "system/terminal_text.h"
#include "tovprint/printable.h"
#include "tovprint/process.h"
#include "tovprint/output_file.h"
#include "tovprint/render.h"
#include "tovprint/web_book.h"
#include "system/program_search.h"

namespace {

using namespace tovprint;

// Makes the pages in the format asked for.
using Renderer = std::function<bool(const Paper&, Format, std::string& bytes, std::string& error)>;

// Names in messages come from the command line, the environment, files and
// lpstat: their control bytes are shown as escapes, never sent to the terminal.
int fail(const std::string& message)
{
    std::fprintf(stderr, "tovprint: %s\n", plat::visible_utf8(message).c_str());
    return 1;
}

void note(const std::string& message) { std::fprintf(stderr, "tovprint: %s\n", plat::visible_utf8(message).c_str()); }

std::string environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}


// A name ending in .html or .htm asks for the book as a web page.
bool names_web_page(const std::string& output) { return hasext(output, ".html") || hasext(output, ".htm"); }

std::string read_by_the_run(const std::string& output)
{
    return plat::formatted(_("%s is a file this run reads; it is not replaced"), output.c_str());
}

// Writes `bytes` as `output`; false once the failure is told.
bool write_output(const std::string& output, const std::string& bytes)
{
    std::string error, warning;
    if (!replace_file(output, bytes, error, warning)) {
        fail(plat::formatted(_("cannot write the page: %s"), error.c_str()));
        return false;
    }
    if (!warning.empty())
        note(warning);
    return true;
}

int write_named_output(const std::string& output, const Renderer& render, std::size_t pages, const Paper& paper)
{
    Format format;
    if (hasext(output, ".pdf"))
        format = Format::PDF;
    else if (hasext(output, ".png"))
        format = Format::PNG;
    else
        return fail(plat::formatted(
            _("%s: the output's name must end in .pdf (a PDF), .png (an image) or .html (a web page)"),
            output.c_str()));
    if (!plat::run_input_at(output).empty())
        return fail(read_by_the_run(output));
    if (format == Format::PNG && pages > 1)
        return fail(plat::formatted(_("%s: an image holds one page, and there are %zu: write them to a .pdf"),
                                    output.c_str(), pages));
    std::string bytes, error;
    if (!render(paper, format, bytes, error))
        return fail(error);
    if (!write_output(output, bytes))
        return 1;
    if (pages == 1)
        std::printf(_("tovprint: page written to %s\n"), plat::visible_utf8(output).c_str());
    else
        std::printf(plat::translated_plural("tovprint: %zu page written to %s\n", "tovprint: %zu pages written to %s\n",
                                            pages),
                    pages, plat::visible_utf8(output).c_str());
    return 0;
}

int print_or_save(const Renderer& render, std::size_t pages, const Paper& paper)
{
    std::string pdf, error, path;
    if (!render(paper, Format::PDF, pdf, error))
        return fail(error);
    std::string lp = plat::find_program("lp").path;
    std::string printer = lp.empty() ? std::string() : default_printer(error);
    if (!printer.empty() || !error.empty()) {
        if (error.empty() && print_with_lp(lp, pdf, error)) {
            if (pages == 1)
                std::printf(_("tovprint: page sent to printer %s\n"), plat::visible_utf8(printer).c_str());
            else
                std::printf(plat::translated_plural("tovprint: %zu page sent to printer %s\n",
                                                    "tovprint: %zu pages sent to printer %s\n", pages),
                            pages, plat::visible_utf8(printer).c_str());
            return 0;
        }
        std::string saved;
        if (!save_in_current_directory(pdf, path, saved))
            return fail(plat::formatted(_("cannot print: %s; cannot save the page either: %s"), error.c_str(),
                                        saved.c_str()));
        return fail(plat::formatted(_("cannot print: %s; the page is saved in %s"), error.c_str(), path.c_str()));
    }
    if (!save_in_current_directory(pdf, path, error))
        return fail(plat::formatted(_("cannot write the page: %s"), error.c_str()));
    if (pages == 1)
        std::printf(_("tovprint: no printer; page written to %s\n"), plat::visible_utf8(path).c_str());
    else
        std::printf(plat::translated_plural("tovprint: no printer; %zu page written to %s\n",
                                            "tovprint: no printer; %zu pages written to %s\n", pages),
                    pages, plat::visible_utf8(path).c_str());
    return 0;
}

int deliver(const std::string& output, const Renderer& render, std::size_t pages, const Paper& paper)
{
    return output.empty() ? print_or_save(render, pages, paper) : write_named_output(output, render, pages, paper);
}

int print_screen(const std::string& screen_path, const std::string& output, const Paper& paper)
{
    if (names_web_page(output))
        return fail(plat::formatted(_("%s: a screen holds no puzzle to play: a web page needs puzzle files"),
                                    screen_path.c_str()));
    plat::ScreenImage screen;
    std::string error;
    if (!plat::read_screen_png(screen_path, screen, error))
        return fail(plat::formatted(_("cannot read the screen: %s"), error.c_str()));
    Drawing drawing = drawing_of(screen);
    if (drawing.empty())
        return fail(plat::formatted(_("%s: the screen is empty: nothing to print"), screen_path.c_str()));
    return deliver(
        output,
        [&](const Paper& paper, Format format, std::string& bytes, std::string& why) {
            return render_page(drawing, paper, format, bytes, why);
        },
        1, paper);
}

// Every puzzle read, or none: a book with a puzzle missing is not printed.
bool read_all(const std::vector<std::string>& names, const std::string& output, std::vector<Printable>& printables,
              std::string& error)
{
    const Medium medium = names_web_page(output) ? Medium::web_page : Medium::paper;
    std::vector<std::string> warnings;
    for (const std::string& name : names)
        if (!read_printable(name, printables, warnings, error, medium))
            return false;
    for (const std::string& warning : warnings)
        note(warning);
    return true;
}

// The solver decides each puzzle once: the page tells how, and with `answers`
// the same verdict gives the answer.
int write_web_book(std::vector<Printable>& printables, bool answers, const std::string& output)
{
    if (!plat::run_input_at(output).empty())
        return fail(read_by_the_run(output));
    const SolveSettings settings;
    std::vector<Verdict> verdicts = verdicts_of(printables, settings);
    std::vector<std::string> decided;
    std::string error;
    for (std::size_t i = 0; i < printables.size(); ++i) {
        decided.push_back(decided_words(printables[i].puzzle, verdicts[i], settings.seconds));
        if (answers && !take_answer(printables[i], verdicts[i], settings.seconds, error))
            return fail(error);
    }
    if (!write_output(output, web_page(printables, decided, answers)))
        return 1;
    const std::size_t count = printables.size();
    if (count == 1)
        std::printf(_("tovprint: puzzle written to %s\n"), plat::visible_utf8(output).c_str());
    else
        std::printf(plat::translated_plural("tovprint: %zu puzzle written to %s\n",
                                            "tovprint: %zu puzzles written to %s\n", count),
                    count, plat::visible_utf8(output).c_str());
    return 0;
}

int print_puzzles(std::vector<Printable>& printables, const Options& options, const std::string& output,
                  const Paper& paper)
{
    if (names_web_page(output))
        return write_web_book(printables, options.solution, output);
    const BookSettings settings{paper, options.landscape, options.solution, options.per_page};
    PaperBook book;
    std::vector<std::string> notes;
    std::string error;
    const bool made = make_paper_book(printables, settings, options.strict, book, notes, error);
    for (const std::string& line : notes)
        note(line);
    if (!made)
        return fail(error);
    return deliver(
        output,
        [&](const Paper&, Format format, std::string& bytes, std::string& why) {
            return render_book(book, format, bytes, why);
        },
        book.pages.size(), paper);
}

}  // namespace

int main(int argc, char** argv)
{
    plat::start_messages();
    Options options;
    std::string error;
    if (!parse_options(std::vector<std::string>(argv + 1, argv + argc), options, error)) {
        cli::tell_usage_error("tovprint", error);
        return 1;
    }
    if (cli::told_help_or_version("tovprint", options.help, options.version, USAGE))
        return 0;
    std::string output = options.output.empty() ? environment("TOVPRINT_OUT") : options.output;
    const std::string no_answer = _("a screen shows no answer: --solution needs puzzle files");
    if (!options.screen.empty() && options.solution)
        return fail(no_answer);

    // What the run reads is never the output it writes.
    for (const std::string& name : options.puzzles)
        plat::note_run_input(name);
    for (const std::string& name : {options.screen, environment("TOV_PUZZLE"), environment("TOV_SCREEN")})
        if (!name.empty())
            plat::note_run_input(name);

    // A web page is printed by its browser, on the browser's paper.
    Paper paper;
    if (!names_web_page(output) && !chosen_paper(options.paper.value_or(""), paper, error))
        return fail(error);
    if (options.landscape)
        paper = across(paper);

    std::vector<Printable> printables;
    if (!options.puzzles.empty()) {
        if (!read_all(options.puzzles, output, printables, error))
            return fail(error);
        return print_puzzles(printables, options, output, paper);
    }
    if (!options.screen.empty())
        return print_screen(options.screen, output, paper);

    // From tov: the puzzle it names, and its screen when the puzzle cannot be read.
    std::string puzzle = environment("TOV_PUZZLE");
    std::string screen = environment("TOV_SCREEN");
    if (!puzzle.empty()) {
        if (read_all({puzzle}, output, printables, error))
            return print_puzzles(printables, options, output, paper);
        if (screen.empty() || options.solution || names_web_page(output))
            return fail(error);
        note(plat::formatted(_("%s; the screen is printed instead"), error.c_str()));
    }
    if (screen.empty())
        return fail(_("no puzzle and no screen to print: name a puzzle file or a screen PNG, or set TOV_PUZZLE or "
                      "TOV_SCREEN (tov -p does)"));
    if (options.solution)
        return fail(no_answer);
    return print_screen(screen, output, paper);
}
