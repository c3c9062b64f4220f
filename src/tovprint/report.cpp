/*
 * Prints what a run has to say: failures and notes on standard error, the line on where pages or
 * puzzles went on standard output. Text handed in, be it a message, a path or a printer's name,
 * passes through visible_utf8() before it is formatted. The four functions for standard output
 * share one shape: a count of one takes a sentence without a number, and any other count, zero
 * included, takes a counted one from translated_plural().
 */
#include "tovprint/report.h"

#include <cstdio>

#include "system/language.h"
#include "system/standard_output.h"
#include "system/terminal_text.h"

namespace tovprint {

int fail(const std::string& message)
{
    note(message);
    return 1;
}

// The prefix and the line end are added here, so callers pass the bare message.
void note(const std::string& message) { std::fprintf(stderr, "tovprint: %s\n", plat::visible_utf8(message).c_str()); }

void tell_pages_written(std::size_t pages, const std::string& output)
{
    const std::string shown = plat::visible_utf8(output);
    // The count is passed twice in the other branch: translated_plural() chooses the form by it,
    // and formatted() prints it. The arguments keep the order of %zu, then %s: 3 and out.pdf give
    // "3 pages written to out.pdf" in English.
    if (pages == 1)
        plat::write_stdout(plat::formatted(_("tovprint: page written to %s\n"), shown.c_str()));
    else
        plat::write_stdout(plat::formatted(
            plat::translated_plural("tovprint: %zu page written to %s\n", "tovprint: %zu pages written to %s\n", pages),
            pages, shown.c_str()));
}

void tell_pages_printed(std::size_t pages, const std::string& printer)
{
    const std::string shown = plat::visible_utf8(printer);
    if (pages == 1)
        plat::write_stdout(plat::formatted(_("tovprint: page sent to printer %s\n"), shown.c_str()));
    else
        plat::write_stdout(plat::formatted(plat::translated_plural("tovprint: %zu page sent to printer %s\n",
                                                                   "tovprint: %zu pages sent to printer %s\n", pages),
                                           pages, shown.c_str()));
}

void tell_pages_saved(std::size_t pages, const std::string& path)
{
    const std::string shown = plat::visible_utf8(path);
    if (pages == 1)
        plat::write_stdout(plat::formatted(_("tovprint: no printer; page written to %s\n"), shown.c_str()));
    else
        plat::write_stdout(plat::formatted(plat::translated_plural("tovprint: no printer; %zu page written to %s\n",
                                                                   "tovprint: no printer; %zu pages written to %s\n",
                                                                   pages),
                                           pages, shown.c_str()));
}

void tell_puzzles_written(std::size_t count, const std::string& output)
{
    const std::string shown = plat::visible_utf8(output);
    if (count == 1)
        plat::write_stdout(plat::formatted(_("tovprint: puzzle written to %s\n"), shown.c_str()));
    else
        plat::write_stdout(plat::formatted(plat::translated_plural("tovprint: %zu puzzle written to %s\n",
                                                                   "tovprint: %zu puzzles written to %s\n", count),
                                           count, shown.c_str()));
}

}  // namespace tovprint
