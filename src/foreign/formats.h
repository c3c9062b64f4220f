// Which format a file is in, told by its name as tov tells its own kinds.
#pragma once

#include <initializer_list>
#include <string>

namespace foreign {

// TAAI's question files carry no extension of their own: a program reads
// one only when told to.
enum class PuzzleFormat { picture, savedgame, clues, non, xml, png, pbm, taai, preview, none };

// The formats a program reads or writes.
class FormatSet {
public:
    constexpr FormatSet(std::initializer_list<PuzzleFormat> formats)
    {
        for (PuzzleFormat format : formats)
            bits |= 1u << static_cast<unsigned>(format);
    }
    constexpr bool has(PuzzleFormat format) const { return bits >> static_cast<unsigned>(format) & 1u; }

private:
    unsigned bits = 0;
};

inline constexpr FormatSet EVERYFORMAT{PuzzleFormat::picture, PuzzleFormat::savedgame, PuzzleFormat::clues,
                                       PuzzleFormat::non,     PuzzleFormat::xml,       PuzzleFormat::png,
                                       PuzzleFormat::pbm};

// The format in `known` that the extension of the file's own name says (.dat
// .gam .num .non .xml .png .pbm, in either case), or none; its folders never
// count. "-" is the preview, as an output only.
PuzzleFormat formatof(const std::string& name, bool output, FormatSet known = EVERYFORMAT);
// Why a file of tov's own kind `out` cannot be written under `name`: tov,
// which tells kinds by the letters of the file's own name, would take it for
// another kind (my_game.dat for a clue file) or none. Nothing for a name tov
// reads as `out`, and for the other formats.
std::string tovnameproblem(const std::string& name, PuzzleFormat out);
bool istovarin(PuzzleFormat format);
bool isimage(PuzzleFormat format);
// "a picture file", "a .non file", ... for messages, in the reader's
// language.
const char* formatname(PuzzleFormat format);
// Why a title or an author given for the output cannot be written to it, or
// nothing: a title only to a .non or XML file (tov's own files take their
// name as their title), an author to those and tov's own files.
std::string textproblem(bool title, bool author, PuzzleFormat out);

}  // namespace foreign
