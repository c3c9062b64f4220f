// Which format a file is in, told by its name as tov tells its own kinds.
#pragma once

#include <string>

namespace tovconv {

enum class Format { picture, savedgame, clues, non, xml, png, pbm, preview, none };

// The extensions of the other programs' formats (.non, .xml, .png, .pbm, in
// either case) first; any other name is one of tov's own kinds by
// filekind, or none. "-" is the preview, as an output only.
Format formatof(const std::string& name, bool output);
bool istovarin(Format format);
bool isimage(Format format);
// "a picture file", "a .non file", ... for messages, in the reader's
// language.
const char* formatname(Format format);

}  // namespace tovconv
