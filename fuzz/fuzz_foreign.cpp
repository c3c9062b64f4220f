// Reads any bytes as a .non file, as the first two puzzles of an XML set, as
// a TAAI question file and as a PBM image, then checks each puzzle read: its
// size within the limits, a clue list for every line, the goal on the board
// and giving the clues, and the same puzzle read back from what the writers
// make of it.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "foreign/image.h"
#include "foreign/non_format.h"
#include "foreign/pbm_format.h"
#include "foreign/taai_format.h"
#include "foreign/xml_format.h"

using namespace foreign;

namespace {

void check(bool holds)
{
    if (!holds)
        std::abort();
}

bool sameruns(const std::vector<Runs>& a, const std::vector<Runs>& b) { return a == b; }

void checkpuzzle(const Nonogram& puzzle)
{
    check(puzzle.width >= 0 && puzzle.width <= FOREIGN_LIMITS.maxside);
    check(puzzle.height >= 0 && puzzle.height <= FOREIGN_LIMITS.maxside);
    check(puzzle.rows.size() == static_cast<std::size_t>(puzzle.height));
    check(puzzle.cols.size() == static_cast<std::size_t>(puzzle.width));
    for (const auto* lines : {&puzzle.rows, &puzzle.cols})
        for (const Runs& runs : *lines)
            for (int run : runs)
                check(run >= 1 && run <= FOREIGN_LIMITS.maxrun);
    check(!goalmismatch(puzzle));
    check(plaintext(puzzle.title) == puzzle.title && plaintext(puzzle.author) == puzzle.author);
}

void checkwritten(const Nonogram& puzzle, const ForeignRead& back)
{
    check(back.ok() && back.puzzles.size() == 1);
    const Nonogram& again = back.puzzles[0];
    check(again.title == puzzle.title && again.author == puzzle.author);
    check(again.width == puzzle.width && again.height == puzzle.height);
    check(sameruns(again.rows, puzzle.rows) && sameruns(again.cols, puzzle.cols));
    check(again.goal == puzzle.goal);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string_view bytes(reinterpret_cast<const char*>(data), size);

    ForeignRead non = readnon(bytes);
    check(non.ok() == (non.puzzles.size() == 1));
    for (const Nonogram& puzzle : non.puzzles) {
        checkpuzzle(puzzle);
        checkwritten(puzzle, readnon(nontext(puzzle)));
        checkwritten(puzzle, readxml(xmltext(puzzle)));
    }

    for (int index = 1; index <= 2; ++index) {
        ForeignRead xml = readxml(bytes, index);
        check(xml.ok() == (xml.puzzles.size() == 1));
        for (const Nonogram& puzzle : xml.puzzles) {
            checkpuzzle(puzzle);
            checkwritten(puzzle, readxml(xmltext(puzzle)));
            checkwritten(puzzle, readnon(nontext(puzzle)));
        }
    }

    // The whole set: every puzzle, each with its place when there are several.
    ForeignRead set = readxml(bytes, 0);
    check(set.ok() == !set.puzzles.empty());
    for (std::size_t k = 0; k < set.puzzles.size(); ++k) {
        checkpuzzle(set.puzzles[k]);
        check(set.puzzles[k].place == (set.puzzles.size() > 1 ? static_cast<int>(k + 1) : 0));
    }

    ForeignRead taai = readtaai(bytes, "q");
    check(taai.ok() == !taai.puzzles.empty());
    for (const Nonogram& puzzle : taai.puzzles) {
        checkpuzzle(puzzle);
        check(puzzle.width == puzzle.height);
    }

    plat::GreyImage image;
    std::string error;
    if (readpbm(bytes, image, error)) {
        check(image.width >= 1 && image.height >= 1 && image.width <= plat::MAXIMAGESIDE &&
              image.height <= plat::MAXIMAGESIDE);
        check(image.levels.size() == static_cast<std::size_t>(image.width) * image.height);
        ImageReading fit;
        fit.fitwidth = 7;
        fit.fitheight = 5;
        ForeignRead picture = pictureofimage(image, fit);
        check(picture.ok());
        check(picture.puzzles[0].width <= 7 && picture.puzzles[0].height <= 5);
    }
    return 0;
}
