#include "platform/poll_rhythm.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using plat::InputRead;
using plat::PollRhythm;

// A program's reads, one letter a read: P the position (x or y), L and R a
// button, K the key test; ! a change on the machine.
struct Polling {
    std::string reads;
    // "n": settled first after the n-th read following the last change;
    // "never": not settled at the end.
    std::string settles;
};

std::string times(const std::string& pass, int n)
{
    std::string all;
    for (int i = 0; i < n; ++i)
        all += pass;
    return all;
}

InputRead kind_of(char read)
{
    switch (read) {
    case 'P': return InputRead::position;
    case 'L': return InputRead::left_button;
    case 'R': return InputRead::right_button;
    default: return InputRead::key_test;
    }
}

// `n` reads of no pattern.
std::string patternless(std::size_t n)
{
    std::string reads;
    unsigned seed = 9801;
    while (reads.size() < n) {
        seed = seed * 1103515245 + 12345;
        reads += "PLRK"[(seed >> 16) % 4];
    }
    return reads;
}

std::string first_settled(const std::string& reads)
{
    PollRhythm rhythm;
    int since_change = 0;
    std::string found = "never";
    for (char c : reads) {
        if (c == '!') {
            rhythm.changed();
            since_change = 0;
            found = "never";
            continue;
        }
        rhythm.read(kind_of(c));
        ++since_change;
        if (rhythm.settled() && found == "never")
            found = std::to_string(since_change);
    }
    if (!rhythm.settled())
        found = "never";
    return found;
}

TEST(PollRhythm, SettlesAfterTwoWholePassesWithNothingChanged)
{
    const struct {
        const char* behaviour;
        Polling polling;
    } cases[] = {
        {"the editing loop's pass", {times("PPLKR", 8), "32"}},
        {"a loop that waits for a release", {times("L", 40), "32"}},
        {"the pass, begun after a change half way through it", {"PPL!KR" + times("PPLKR", 7), "32"}},
        {"a change starts the count again", {times("PPLKR", 10) + "!" + times("PPLKR", 7), "32"}},
        {"too few reads since the change", {times("PPLKR", 10) + "!" + times("PPLKR", 6), "never"}},
        // A long run of one read is no pass of its own when the pass goes on.
        {"a pass of forty reads", {times(std::string(20, 'P') + std::string(20, 'L'), 3), "80"}},
        {"a pass of 128 reads", {times(patternless(128), 2), "256"}},
        {"a pass longer than half the reads kept", {times(patternless(129), 3), "never"}},
        {"the pass changed its mind", {times("PPLKR", 6) + times("PPLR", 2), "never"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(first_settled(c.polling.reads), c.polling.settles) << c.behaviour;
}

TEST(PollRhythm, PollingInNoRepeatingPassIsIrregularOnceTheHistoryIsFull)
{
    PollRhythm rhythm;
    const std::string reads = patternless(PollRhythm::HISTORY + 20);
    for (std::size_t i = 1; i <= reads.size(); ++i) {
        rhythm.read(kind_of(reads[i - 1]));
        EXPECT_FALSE(rhythm.settled()) << i;
        EXPECT_EQ(rhythm.irregular(), i >= PollRhythm::HISTORY) << i;
    }
    rhythm.changed();
    EXPECT_FALSE(rhythm.irregular());
}

}  // namespace
