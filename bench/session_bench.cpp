// A whole headless session of tov: an 80 x 80 board in new mode, every cell
// on the screen filled click by click, the board inverted twice, checked and
// saved. Reports the time per input event and the session's peak memory.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace {

// Rows below pixel 400 lie off the screen and cannot be clicked.
constexpr int COLS = 80, ROWS = 80, VISIBLE_ROWS = 50;

int writescript(const std::string& path)
{
    std::ofstream s(path);
    int events = 0;
    auto add = [&](const std::string& line, int count) {
        s << line << "\n";
        events += count;
    };
    add("line " + std::to_string(ROWS), 3);  // two keys and Enter
    add("line " + std::to_string(COLS), 3);
    for (int r = 0; r < VISIBLE_ROWS; ++r)
        for (int c = 0; c < COLS; ++c)
            add("click " + std::to_string(8 * c + 4) + " " + std::to_string(8 * r + 4), 3);  // move, press, release
    add("key r", 1);
    add("key r", 1);
    add("key c", 1);
    add("rclick 639 399", 3);
    add("key y", 1);
    return events;
}

void BM_WholeSession(benchmark::State& state)
{
    const std::string tov = std::string(TOV_BINARY_DIR) + "/bin/tov";
    if (access(tov.c_str(), X_OK) != 0) {
        state.SkipWithError("tov is not built");
        return;
    }
    char dirtemplate[] = "/tmp/tovbench.XXXXXX";
    const std::string dir = mkdtemp(dirtemplate);
    const std::string script = dir + "/session.script";
    const int events = writescript(script);
    long peak_kib = 0;

    for (auto _ : state) {
        pid_t pid = fork();
        if (pid == 0) {
            if (chdir(dir.c_str()) != 0)
                _exit(126);
            int null = open("/dev/null", O_RDWR);
            dup2(null, 0);
            dup2(null, 1);
            setenv("TOV_INPUT", script.c_str(), 1);
            unsetenv("DISPLAY");
            unsetenv("WAYLAND_DISPLAY");
            execl(tov.c_str(), "tov", "-n", "big", static_cast<char*>(nullptr));
            _exit(127);
        }
        int status = 0;
        rusage usage{};
        wait4(pid, &status, 0, &usage);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the session did not end with status 0");
            break;
        }
        const std::string saved = dir + "/big.dat";
        if (access(saved.c_str(), R_OK) != 0 || unlink(saved.c_str()) != 0) {
            state.SkipWithError("the session saved nothing");
            break;
        }
        peak_kib = std::max(peak_kib, usage.ru_maxrss);
    }
    state.counters["events"] = events;
    state.counters["per_event"] = benchmark::Counter(events, benchmark::Counter::kIsIterationInvariantRate |
                                                                 benchmark::Counter::kInvert);
    state.counters["peak_rss_KiB"] = static_cast<double>(peak_kib);
    std::string cleanup = "rm -rf '" + dir + "'";
    if (std::system(cleanup.c_str()) != 0) {
    }
}

}  // namespace

BENCHMARK(BM_WholeSession)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
