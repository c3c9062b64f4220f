/*
 * Hands a command line to the shell through popen, collects standard output and standard error as
 * one text, and gives status -1 for an abnormal end.
 */
#include "run_tovsolve.h"

#include <sys/wait.h>

#include <cstdio>

Outcome tovsolve(const std::string& arguments)
{
    std::string command = std::string(TOVSOLVE_PROGRAM) + " " + arguments + " 2>&1";
    Outcome run;
    FILE* pipe = popen(command.c_str(), "r");
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        run.out.append(buffer, n);
    int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}
