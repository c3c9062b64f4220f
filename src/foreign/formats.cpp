#include "foreign/formats.h"

#include "files/names.h"
#include "system/encoding.h"
#include "system/language.h"

namespace tovconv {

namespace {

bool endswith(const std::string& name, std::string_view ending)
{
    if (name.size() < ending.size())
        return false;
    for (std::size_t i = 0; i < ending.size(); ++i) {
        char c = name[name.size() - ending.size() + i];
        if ((c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c) != ending[i])
            return false;
    }
    return true;
}

}  // namespace

Format formatof(const std::string& name, bool output)
{
    if (name == "-")
        return output ? Format::preview : Format::none;
    if (endswith(name, ".non"))
        return Format::non;
    if (endswith(name, ".xml"))
        return Format::xml;
    if (endswith(name, ".png"))
        return Format::png;
    if (endswith(name, ".pbm"))
        return Format::pbm;
    switch (filekind(plat::program_name(name))) {
    case KIND_PICTURE: return Format::picture;
    case KIND_SAVEDGAME: return Format::savedgame;
    case KIND_CLUES: return Format::clues;
    default: return Format::none;
    }
}

bool istovarin(Format format)
{
    return format == Format::picture || format == Format::savedgame || format == Format::clues;
}

bool isimage(Format format) { return format == Format::png || format == Format::pbm; }

const char* formatname(Format format)
{
    switch (format) {
    case Format::picture: return _("a picture file");
    case Format::savedgame: return _("a saved game");
    case Format::clues: return _("a clue file");
    case Format::non: return _("a .non file");
    case Format::xml: return _("an XML puzzle");
    case Format::png: return _("a PNG image");
    case Format::pbm: return _("a PBM image");
    case Format::preview: return _("the preview");
    case Format::none: break;
    }
    return _("no known format");
}

}  // namespace tovconv
