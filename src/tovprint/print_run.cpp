#include "tovprint/print_run.h"

#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "system/file_identity.h"
#include "system/language.h"
#include "system/png.h"
#include "tovprint/book.h"
#include "tovprint/decided.h"
#include "tovprint/delivery.h"
#include "tovprint/drawing.h"
#include "tovprint/fonts.h"
#include "tovprint/printable.h"
#include "tovprint/report.h"
#include "tovprint/web_book.h"
#include "tovprint/web_data.h"

namespace tovprint {

namespace {

std::string environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

int print_screen(const std::string& screen_path, const std::string& output, bool replace, const Paper& paper)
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
        output, replace,
        [&](const Paper&, Format format, std::string& bytes, std::string& why) {
            return render_page(drawing, paper, format, bytes, why);
        },
        1, paper);
}

// A web page no browser opens whole is not written.
std::string too_large(const std::string& output)
{
    return plat::formatted(
        _("%s: the web page would be larger than %zu MiB, more than browsers open; write the puzzles to several "
          "books"),
        output.c_str(), WEB_BOOK_LIMIT >> 20);
}

// Every puzzle read, or none: a book with a puzzle missing is not printed,
// and the reading stops as soon as a web page of them would be too large.
bool read_all(const std::vector<std::string>& names, const std::string& output, bool answers,
              std::vector<Printable>& printables, std::string& error, int index = 0,
              foreign::PuzzleFormat from = foreign::PuzzleFormat::none)
{
    const Medium medium = names_web_page(output) ? Medium::web_page : Medium::paper;
    std::vector<std::string> warnings;
    std::size_t least = 0;
    for (const std::string& name : names) {
        const std::size_t before = printables.size();
        if (!read_printable(name, printables, warnings, error, medium, index, from))
            return false;
        if (medium == Medium::web_page) {
            least += book_data_least_size(std::span<const Printable>(printables).subspan(before), answers);
            if (least > WEB_BOOK_LIMIT) {
                error = too_large(output);
                return false;
            }
        }
    }
    for (const std::string& warning : warnings)
        note(warning);
    return true;
}

// The solver decides each puzzle once: the page tells how, and with `answers`
// the same verdict gives the answer. The page carries the pages tovprint's
// PDF of the same puzzles on the same paper has, for the browser to print;
// a book whose clues fit no page is still written to play, and the run says
// that it does not print.
int write_web_book(std::vector<Printable>& printables, const BookSettings& paper, bool strict,
                   const std::string& output, bool replace)
{
    const bool answers = paper.answers;
    if (const std::string problem = output_problem(output, replace); !problem.empty())
        return fail(problem);
    // What the page would surely take is told before the puzzles are
    // decided, the rest once it is made.
    if (book_data_least_size(printables, answers) > WEB_BOOK_LIMIT)
        return fail(too_large(output));
    const solver::SolveSettings settings;
    std::vector<puzzles::Verdict> verdicts = verdicts_of(printables, settings);
    std::vector<std::string> decided;
    std::string error;
    for (std::size_t i = 0; i < printables.size(); ++i) {
        decided.push_back(decided_words(printables[i].puzzle, verdicts[i], settings.seconds));
        if (const std::string doubted = doubt(i + 1, printables[i], verdicts[i], settings.seconds);
            strict && !doubted.empty())
            return fail(strictly_refused(doubted));
        if (answers && !take_answer(printables[i], verdicts[i], settings.seconds, error))
            return fail(error);
    }
    PaperBook pages;
    std::string unprinted;
    if (!plan_paper_book(printables, verdicts, settings.seconds, paper, pages, unprinted)) {
        pages.pages.clear();
        unprinted = plat::formatted(_("%s; the web page plays, but does not print"), unprinted.c_str());
        note(unprinted);
    }
    const std::string page = web_page(printables, decided, answers, pages, unprinted);
    if (page.size() > WEB_BOOK_LIMIT)
        return fail(too_large(output));
    if (!write_output(output, page))
        return 1;
    tell_puzzles_written(printables.size(), output);
    return 0;
}

int print_puzzles(std::vector<Printable>& printables, const Options& options, const std::string& output, bool replace,
                  const Paper& paper)
{
    const BookSettings settings{paper, options.landscape, options.solution, options.per_page};
    if (names_web_page(output))
        return write_web_book(printables, settings, options.strict, output, replace);
    PaperBook book;
    std::vector<std::string> notes;
    std::string error;
    const bool made = make_paper_book(printables, settings, options.strict, book, notes, error);
    for (const std::string& line : notes)
        note(line);
    if (!made)
        return fail(error);
    return deliver(
        output, replace,
        [&](const Paper&, Format format, std::string& bytes, std::string& why) {
            return render_book(book, format, bytes, why);
        },
        book.pages.size(), paper);
}

}  // namespace

int print_run(const Options& options)
{
    settle_font_language();
    std::string output = options.output.empty() ? environment("TOVPRINT_OUT") : options.output;
    // -o replaces a file that stands only with -f; TOVPRINT_OUT names tov's
    // print key's one file for every print, which each print replaces.
    const bool replace = options.force || options.output.empty();
    const std::string no_answer = _("a screen shows no answer: --solution needs puzzle files");
    if (!options.screen.empty() && options.solution)
        return fail(no_answer);

    // What the run reads is never the output it writes.
    for (const std::string& name : options.puzzles)
        plat::note_run_input(name);
    for (const std::string& name : {options.screen, environment("TOV_PUZZLE"), environment("TOV_SCREEN")})
        if (!name.empty())
            plat::note_run_input(name);

    // A web page's print has the pages of the same paper.
    std::string error;
    Paper paper;
    if (!chosen_paper(options.paper, paper, error))
        return fail(error);
    if (options.landscape)
        paper = across(paper);

    std::vector<Printable> printables;
    if (!options.puzzles.empty()) {
        if (!read_all(options.puzzles, output, options.solution, printables, error, options.index, options.from))
            return fail(error);
        return print_puzzles(printables, options, output, replace, paper);
    }
    if (!options.screen.empty())
        return print_screen(options.screen, output, replace, paper);

    // From tov: the puzzle it names, and its screen when the puzzle cannot be read.
    std::string puzzle = environment("TOV_PUZZLE");
    std::string screen = environment("TOV_SCREEN");
    if (!puzzle.empty()) {
        if (read_all({puzzle}, output, options.solution, printables, error))
            return print_puzzles(printables, options, output, replace, paper);
        if (screen.empty() || options.solution || names_web_page(output))
            return fail(error);
        note(plat::formatted(_("%s; the screen is printed instead"), error.c_str()));
    }
    if (screen.empty())
        return fail(_("no puzzle and no screen to print: name a puzzle file or a screen PNG, or set TOV_PUZZLE or "
                      "TOV_SCREEN (tov -p does)"));
    if (options.solution)
        return fail(no_answer);
    return print_screen(screen, output, replace, paper);
}

}  // namespace tovprint
