// Which catalogue the locale variables ask for: GNU gettext's order, with the
// programs' own texts under C, POSIX and none, the Japanese catalogue under
// Japanese, and English for every language that has no catalogue.
#include <gtest/gtest.h>

#include <string>

#include "system/language.h"

namespace {

struct Asked {
    const char* language;
    const char* lc_all;
    const char* lc_messages;
    const char* lang;
    const char* catalogue;  // "" for the own texts
};

TEST(Language, TheLocaleVariablesChooseTheCatalogueAsGettextDoes)
{
    const Asked cases[] = {
        // language       LC_ALL           LC_MESSAGES      LANG             catalogue
        {"", "", "", "", ""},
        {"", "", "", "C", ""},
        {"", "", "", "POSIX", ""},
        {"", "", "", "C.UTF-8", ""},
        {"", "", "", "C.utf8", ""},
        {"", "", "", "POSIX.UTF-8", ""},
        {"", "", "", "ja_JP.UTF-8", "ja"},
        {"", "", "", "ja_JP.eucJP", "ja"},
        {"", "", "", "ja", "ja"},
        {"", "", "", "de_DE.UTF-8", "en"},
        {"", "", "", "fr_FR.UTF-8", "en"},
        {"", "", "", "pt_BR", "en"},
        {"", "", "", "en", "en"},
        {"", "", "", "en_US.UTF-8", "en"},
        {"", "", "", "en_GB.ISO-8859-15@euro", "en"},
        // LC_ALL, then LC_MESSAGES, then LANG.
        {"", "ja_JP.UTF-8", "en_US.UTF-8", "en_US.UTF-8", "ja"},
        {"", "de_DE.UTF-8", "ja_JP.UTF-8", "ja_JP.UTF-8", "en"},
        {"", "", "ja_JP.UTF-8", "de_DE.UTF-8", "ja"},
        {"", "en_US.UTF-8", "ja_JP.UTF-8", "ja_JP.UTF-8", "en"},
        {"", "", "en_GB.UTF-8", "ja_JP.UTF-8", "en"},
        {"", "", "C", "en_US.UTF-8", ""},
        {"", "C", "", "en_US.UTF-8", ""},
        // LANGUAGE comes first, but not under C, POSIX or no locale.
        {"en", "", "", "C.UTF-8", "en"},
        {"en", "", "", "ja_JP.UTF-8", "en"},
        {"en_US", "", "", "de_DE.UTF-8", "en"},
        {"en", "", "", "", ""},
        {"en", "C", "", "en_US.UTF-8", ""},
        {"en", "", "", "POSIX", ""},
        {"ja", "", "", "en_US.UTF-8", "ja"},
        {"ja_JP", "", "", "de_DE.UTF-8", "ja"},
        {"ja", "", "", "C", ""},
        // Its first entry that has a catalogue, or is C, decides; when none
        // does, the locale.
        {"fr:ja:en", "", "", "fr_FR.UTF-8", "ja"},
        {"fr:en:ja", "", "", "fr_FR.UTF-8", "en"},
        {"de:fr", "", "", "en_US.UTF-8", "en"},
        {"de:fr", "", "", "ja_JP.UTF-8", "ja"},
        {"de:fr", "", "", "de_DE.UTF-8", "en"},
        {"de:fr", "", "", "C.UTF-8", ""},
        {"C:en", "", "", "en_US.UTF-8", ""},
        {"::en_AU:", "", "", "C.UTF-8", "en"},
    };
    for (const Asked& c : cases)
        EXPECT_EQ(plat::wanted_catalogue({c.language, c.lc_all, c.lc_messages, c.lang}), c.catalogue)
            << "LANGUAGE=" << c.language << " LC_ALL=" << c.lc_all << " LC_MESSAGES=" << c.lc_messages
            << " LANG=" << c.lang;
}

TEST(Language, UntilMessagesAreStartedEveryTextIsItsOwn)
{
    const char* own = "ファイル %s が開けません.\n";
    EXPECT_EQ(plat::translated(own), own);
    EXPECT_STREQ(plat::translated_plural("%zu page", "%zu pages", 1), "%zu page");
    EXPECT_STREQ(plat::translated_plural("%zu page", "%zu pages", 2), "%zu pages");
    EXPECT_STREQ(plat::translated_plural("%zu page", "%zu pages", 0), "%zu pages");
}

TEST(Language, FormattedIsPrintfIntoAString)
{
    EXPECT_EQ(plat::formatted("%s: %d x %d", "cup.dat", 6, 3), "cup.dat: 6 x 3");
    EXPECT_EQ(plat::formatted("%s", ""), "");
    const std::string long_name(5000, 'n');
    EXPECT_EQ(plat::formatted("cannot open %s.", long_name.c_str()), "cannot open " + long_name + ".");
}

}  // namespace
