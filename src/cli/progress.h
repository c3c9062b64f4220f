// A line on the terminal that tells how far long work has come: puzzles done
// of how many, the time so far, what the work is doing. It is redrawn in
// place at most a few times a second and erased at the end, and it appears
// only while standard error is a terminal, so that what scripts read stays
// as it was.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace cli {

struct Progress {
    std::string what;        // the work, "bird.dat" or "mending bird.dat"; may be empty
    std::size_t done = 0;    // of `total`, shown when there are more than one
    std::size_t total = 0;
    double limit = 0;        // the seconds the work may take, shown when above 0
    std::string doing;       // what it is doing now ("probing"); may be empty
};

// "tovsolve: 3 of 40 puzzles, 12 s" or "tovgen: 12 s of at most 60 s, probing":
// the program, then the parts the progress has, the time in whole seconds.
std::string progress_text(const std::string& program, const Progress& progress,
                          std::chrono::steady_clock::duration elapsed);

// When the line is drawn and the bytes that draw it, with the clock and the
// terminal's width given, so that both can be anything in a test.
class ProgressDisplay {
public:
    using Clock = std::chrono::steady_clock;
    // Work that ends sooner shows nothing at all.
    static constexpr Clock::duration FIRST = std::chrono::milliseconds(500);
    // The least time between two drawings.
    static constexpr Clock::duration EVERY = std::chrono::milliseconds(250);

    ProgressDisplay(std::string program, Clock::time_point start);

    // The bytes that bring the line up to date at `now` on a terminal
    // `columns` wide: a carriage return, the text cut to fit the width less
    // one (a line that wraps could not be redrawn in place), and the rest of
    // the line cleared. Empty when the line is not due yet, was drawn less
    // than EVERY ago (also when erased since), or would say what it says
    // already.
    std::string update(const Progress& progress, Clock::time_point now, int columns);
    // The bytes that erase the line, empty when none is shown. The next
    // update draws it again.
    std::string erase();
    bool shown() const { return !shown_.empty(); }

private:
    std::string program_;
    Clock::time_point start_;
    std::optional<Clock::time_point> drawn_;  // when it was drawn last
    std::string shown_;  // the text on the terminal now
};

// The progress line of a program on its standard error, drawn from a thread
// of its own that asks `look` how far the work is; `look` runs on that
// thread, so it reads what the work shares with it through atomics. When
// standard error is not a terminal there is no thread and nothing is
// written.
class ProgressLine {
public:
    using Look = std::function<Progress()>;

    ProgressLine(std::string program, Look look);
    ~ProgressLine();
    ProgressLine(const ProgressLine&) = delete;
    ProgressLine& operator=(const ProgressLine&) = delete;

    // Erases the line and ends the thread: before the program's last words.
    void stop();

    // While a Hold lives the line is erased and not drawn, so that what the
    // program writes meanwhile starts at the beginning of a line.
    class Hold {
    public:
        explicit Hold(ProgressLine& line);
        ~Hold();
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

    private:
        std::unique_lock<std::mutex> lock_;
    };

private:
    void draw();
    void erase();

    Look look_;
    ProgressDisplay display_;
    std::mutex mutex_;  // over display_ and the terminal
    std::condition_variable stopping_;
    bool stopped_ = false;
    std::thread thread_;
};

}  // namespace cli
