/*
 * Takes a renderer's pages to a named file, else through lp, else to a new PDF in the current
 * directory. With a name, its ending picks the format and the refusals come before rendering, so a
 * refused name costs no drawing. Without one, the pages are rendered once as a PDF, and the same
 * bytes are printed or saved. Failures are told where they are found and come back as the
 * program's status.
 */
#include "tovprint/delivery.h"

#include "cli/replacing.h"
#include "files/names.h"
#include "system/file_identity.h"
#include "system/language.h"
#include "system/program_search.h"
#include "tovprint/destination.h"
#include "tovprint/output_file.h"
#include "tovprint/report.h"

namespace tovprint {

namespace {

// The endings names_web_page accepts are refused here with the message about endings, so a caller
// must turn such a name aside before deliver.
int write_named_output(const std::string& output, bool replace, const Renderer& render, std::size_t pages,
                       const Paper& paper)
{
    Format format;
    if (files::hasext(output, ".pdf"))
        format = Format::PDF;
    else if (files::hasext(output, ".png"))
        format = Format::PNG;
    else
        return fail(plat::formatted(
            _("%s: the output's name must end in .pdf (a PDF), .png (an image) or .html (a web page)"),
            output.c_str()));
    if (const std::string problem = output_problem(output, replace); !problem.empty())
        return fail(problem);
    if (format == Format::PNG && pages > 1)
        return fail(plat::formatted(_("%s: an image holds one page, and there are %zu: write them to a .pdf"),
                                    output.c_str(), pages));
    std::string bytes, error;
    if (!render(paper, format, bytes, error))
        return fail(error);
    // write_output has told the failure already; only the status is left to give.
    if (!write_output(output, bytes))
        return 1;
    tell_pages_written(pages, output);
    return 0;
}

int print_or_save(const Renderer& render, std::size_t pages, const Paper& paper)
{
    std::string pdf, error, path;
    if (!render(paper, Format::PDF, pdf, error))
        return fail(error);
    std::string lp = plat::find_program("lp").path;
    std::string printer = lp.empty() ? std::string() : default_printer(error);
    // With no lp, or no default printer and no error, both strings are empty, and saving is then
    // the normal outcome with status 0. An error from default_printer, such as lpstat running out
    // of time, comes in here too: it skips lp, but the PDF is still saved and the failure told.
    if (!printer.empty() || !error.empty()) {
        if (error.empty() && print_with_lp(lp, pdf, error)) {
            tell_pages_printed(pages, printer);
            return 0;
        }
        // Kept apart from `error`, which still holds why printing failed: when saving fails too,
        // the message gives both reasons.
        std::string saved;
        if (!save_in_current_directory(pdf, path, saved))
            return fail(plat::formatted(_("cannot print: %s; cannot save the page either: %s"), error.c_str(),
                                        saved.c_str()));
        return fail(plat::formatted(_("cannot print: %s; the page is saved in %s"), error.c_str(), path.c_str()));
    }
    if (!save_in_current_directory(pdf, path, error))
        return fail(plat::formatted(_("cannot write the page: %s"), error.c_str()));
    tell_pages_saved(pages, path);
    return 0;
}

}  // namespace

bool names_web_page(const std::string& output) { return files::hasext(output, ".html") || files::hasext(output, ".htm"); }

std::string output_problem(const std::string& output, bool replace)
{
    // Asked before the question of replacing, so even `replace` does not let a run overwrite its
    // own input.
    if (!plat::run_input_at(output).empty())
        return plat::formatted(_("%s is a file this run reads; it is not replaced"), output.c_str());
    return cli::replace_problem(output, replace);
}

bool write_output(const std::string& output, const std::string& bytes)
{
    std::string error, warning;
    if (!replace_file(output, bytes, error, warning)) {
        fail(plat::formatted(_("cannot write the page: %s"), error.c_str()));
        return false;
    }
    // A warning comes with a write that succeeded, so it is told without changing the result.
    if (!warning.empty())
        note(warning);
    return true;
}

int deliver(const std::string& output, bool replace, const Renderer& render, std::size_t pages, const Paper& paper)
{
    return output.empty() ? print_or_save(render, pages, paper)
                          : write_named_output(output, replace, render, pages, paper);
}

}  // namespace tovprint
