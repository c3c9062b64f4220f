#include "tovprint/destination.h"

#include <unistd.h>

#include <cstdlib>
#include <sstream>

#include "tovprint/output_file.h"
#include "system/language.h"
#include "tovprint/process.h"
#include "system/program_search.h"

namespace tovprint {

namespace {

// lp hands the file to the spooler at once; one that asks for a password
// waits for the user, so it is given longer than lpstat.
constexpr auto LPSTAT_LIMIT = std::chrono::seconds(10);
constexpr auto LP_LIMIT = std::chrono::seconds(60);

// Why a run that started went wrong though it may have ended with status 0;
// empty when it did not.
std::string stopped_because(const char* name, const Run& run, const RunResult& result)
{
    if (result.timed_out)
        return plat::formatted(_("%s did not end within %d seconds"), name,
                               static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(run.limit).count()));
    if (result.talked_on)
        return plat::formatted(_("%s wrote more than %zu KB"), name, run.output_cap / 1024);
    return {};
}

}  // namespace

std::string printer_from_lpstat(std::string_view output)
{
    constexpr std::string_view label = "system default destination:";
    std::istringstream lines{std::string(output)};
    std::string line;
    while (std::getline(lines, line)) {
        if (!line.starts_with(label))
            continue;
        std::istringstream rest(line.substr(label.size()));
        std::string name;
        rest >> name;
        return name;
    }
    return {};
}

std::string default_printer(std::string& error)
{
    for (const char* variable : {"LPDEST", "PRINTER"}) {
        const char* value = std::getenv(variable);
        if (value && *value)
            return value;
    }
    std::string lpstat = plat::find_program("lpstat").path;
    if (lpstat.empty())
        return {};
    // lpstat's words are translated in other locales; the C locale's are the ones read here.
    const Run asked{{"lpstat", "-d"}, {"LC_ALL=C"}, true, LPSTAT_LIMIT};
    RunResult run = run_program(lpstat, asked);
    error = stopped_because("lpstat", asked, run);
    return run.started && run.status == 0 && error.empty() ? printer_from_lpstat(run.output) : std::string();
}

bool print_with_lp(const std::string& lp, const std::string& pdf, std::string& error)
{
    std::string file;
    plat::TempRegistration registered;
    if (!write_temporary(".pdf", pdf, file, error, registered))
        return false;
    // The file's name is absolute, so lp can never take it for an option.
    const Run asked{{"lp", "-t", "Tovarin puzzle", file}, {}, false, LP_LIMIT};
    RunResult run = run_program(lp, asked);
    // lp has sent the file's contents to the spooler by the time it ends.
    unlink(file.c_str());
    registered.release();
    if (!run.started) {
        error = plat::formatted(_("cannot run %s: %s"), lp.c_str(), run.error.c_str());
        return false;
    }
    error = stopped_because("lp", asked, run);
    if (!error.empty())
        return false;
    if (run.status != 0) {
        error = plat::formatted(_("lp failed with status %d"), run.status);
        return false;
    }
    return true;
}

bool save_in_current_directory(const std::string& pdf, std::string& path, std::string& error)
{
    std::string name;
    if (!write_numbered(".", "tovprint", ".pdf", pdf, name, error))
        return false;
    char* here = getcwd(nullptr, 0);
    path = here ? std::string(here) + "/" + name : name;
    std::free(here);
    return true;
}

}  // namespace tovprint
