#include "tovsolve/feed.h"

#include <utility>

#include "system/language.h"

namespace tovsolve {

PuzzleFeed::PuzzleFeed(const std::vector<Input>& inputs, const std::function<void(const std::string&)>& tell,
                       int index, foreign::PuzzleFormat from)
{
    for (const Input& input : inputs) {
        Source source;
        if (input.taai) {
            plat::Expected<puzzles::TaaiSummary, std::string> check = puzzles::check_taai(input.name);
            if (!check) {
                tell(check.error());
                failed_ = true;
                continue;
            }
            source.taai = input.name;
            source.count = check->count;
            if (count_ == 0)
                firstname_ = check->first_name;
        } else {
            puzzles::LoadedPuzzles loaded = puzzles::load_puzzle(input.name, puzzles::SOLVABLE_LIMITS, index, from);
            if (!loaded) {
                tell(loaded.error());
                failed_ = true;
                continue;
            }
            for (const puzzles::Puzzle& puzzle : *loaded)
                for (const std::string& warning : puzzle.warnings)
                    tell(puzzle.name + ": " + warning);
            source.count = loaded->size();
            if (count_ == 0 && source.count > 0)
                firstname_ = loaded->front().name;
            source.puzzles = std::move(*loaded);
        }
        count_ += source.count;
        sources_.push_back(std::move(source));
    }
}

std::optional<puzzles::Puzzle> PuzzleFeed::next(const std::function<void(const std::string&)>& tell)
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
        plat::Expected<std::optional<puzzles::Puzzle>, std::string> puzzle = reading_->next();
        if (puzzle && *puzzle && source.given < source.count) {
            ++source.given;
            return std::move(*puzzle);
        }
        if (!puzzle || *puzzle || source.given < source.count) {
            tell(puzzle ? plat::formatted(_("%s: changed while it was read"), source.taai.c_str()) : puzzle.error());
            failed_ = true;
        }
    }
    return std::nullopt;
}

}  // namespace tovsolve
