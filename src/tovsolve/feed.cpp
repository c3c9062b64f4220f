#include "tovsolve/feed.h"

#include <utility>

#include "system/language.h"

PuzzleFeed::PuzzleFeed(const std::vector<Input>& inputs, const std::function<void(const std::string&)>& tell,
                       int index, PuzzleFormat from)
{
    for (const Input& input : inputs) {
        Source source;
        if (input.taai) {
            TaaiCheck check = checktaai(input.name);
            if (!check.ok()) {
                tell(check.error);
                failed_ = true;
                continue;
            }
            source.taai = input.name;
            source.count = check.count;
            if (count_ == 0)
                firstname_ = check.firstname;
        } else {
            LoadResult loaded = loadpuzzle(input.name, SOLVABLE_LIMITS, index, from);
            if (!loaded.ok()) {
                tell(loaded.error);
                failed_ = true;
                continue;
            }
            for (const Puzzle& puzzle : loaded.puzzles)
                for (const std::string& warning : puzzle.warnings)
                    tell(puzzle.name + ": " + warning);
            source.count = loaded.puzzles.size();
            if (count_ == 0 && source.count > 0)
                firstname_ = loaded.puzzles.front().name;
            source.puzzles = std::move(loaded.puzzles);
        }
        count_ += source.count;
        sources_.push_back(std::move(source));
    }
}

std::optional<Puzzle> PuzzleFeed::next(const std::function<void(const std::string&)>& tell)
{
    for (; at_ < sources_.size(); ++at_, reading_.reset()) {
        Source& source = sources_[at_];
        if (source.taai.empty()) {
            if (source.given < source.count)
                return std::move(source.puzzles[source.given++]);
            source.puzzles = {};
            continue;
        }
        if (!reading_)
            reading_.emplace(source.taai);
        std::optional<Puzzle> puzzle = reading_->next();
        if (puzzle && source.given < source.count) {
            ++source.given;
            return puzzle;
        }
        if (!reading_->ok() || puzzle || source.given < source.count) {
            tell(reading_->ok() ? plat::formatted(_("%s: changed while it was read"), source.taai.c_str())
                                : reading_->error());
            failed_ = true;
        }
    }
    return std::nullopt;
}
