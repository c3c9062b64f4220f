/*
 * Checks FieldReader and the helpers readsize and readtitle on strings held in memory, with no
 * file involved. A table drives one test: a case picks the kind of field, and both the value read
 * and the position where the reader stops are compared. The two plain tests then chain several
 * reads on one reader, where a read must begin at the place the last one left.
 */
#include <gtest/gtest.h>

#include <optional>

#include "files/fields.h"

using namespace files;

enum class Field { word, number3, number2, hexpair };

struct FieldCase {
    const char* name;
    std::string text;
    Field field;
    std::optional<std::string> value;  // the word, or the number in decimal
    std::size_t pos;                   // where the next field starts
};
// GoogleTest finds this by argument-dependent lookup and prints the case name in its messages
// instead of the bytes of the struct.
void PrintTo(const FieldCase& c, std::ostream* os) { *os << c.name; }

class Fields : public testing::TestWithParam<FieldCase> {};

TEST_P(Fields, ReadLikeFormattedInput)
{
    const FieldCase& c = GetParam();
    FieldReader in{c.text};
    std::optional<std::string> got;
    switch (c.field) {
    case Field::word:
        if (auto w = in.word())
            got = std::string(*w);
        break;
    case Field::number3:
    case Field::number2:
        if (auto n = in.number(c.field == Field::number3 ? 3 : 2))
            got = std::to_string(*n);
        break;
    case Field::hexpair:
        if (auto n = in.hexpair())
            got = std::to_string(*n);
        break;
    }
    // Optionals are equal when both are empty or both hold equal values, so a failed read can't
    // pass for a zero or an empty word.
    EXPECT_EQ(got, c.value);
    // The position counts after a failure too: in "-,3" the sign is used up although no digit
    // follows, so it must be 1.
    EXPECT_EQ(in.pos, c.pos);
}

// Widths count from the first character after white space: "\n\n  12," skips four bytes, takes two
// digits and stops at the comma, position 6. In "-15" the hex pair takes only "-1", which as an
// unsigned 32-bit value is 4294967295. Texts with a zero byte pass their length, since a plain
// literal would end at that byte.
INSTANTIATE_TEST_SUITE_P(
    Reader, Fields,
    testing::Values(
        FieldCase{"word_skips_every_white_space", " \t\n\v\f\rcup.dat\nx", Field::word, "cup.dat", 13},
        FieldCase{"word_ends_at_zero_byte", std::string("ab\0cd", 5), Field::word, "ab", 2},
        FieldCase{"word_keeps_high_bytes", "\x82\xa0\x81\x40\xa0\x85 x", Field::word, "\x82\xa0\x81\x40\xa0\x85", 6},
        FieldCase{"word_at_end_fails", " \n ", Field::word, std::nullopt, 3},
        FieldCase{"word_at_zero_byte_fails", std::string("\0a", 2), Field::word, std::nullopt, 0},
        FieldCase{"number_takes_three_characters", "1234", Field::number3, "123", 3},
        FieldCase{"number_white_space_does_not_count", "\n\n  12,", Field::number3, "12", 6},
        FieldCase{"number_sign_counts_in_width", "-123", Field::number3, "-12", 3},
        FieldCase{"number_plus_sign", "+7,", Field::number3, "7", 2},
        FieldCase{"number_leading_zeros", "006", Field::number3, "6", 3},
        FieldCase{"number_stops_at_non_digit", "6,3", Field::number3, "6", 1},
        FieldCase{"number_lone_sign_is_taken_and_fails", "-,3", Field::number3, std::nullopt, 1},
        FieldCase{"number_sign_then_blank_fails", "+ 3", Field::number3, std::nullopt, 1},
        FieldCase{"number_at_letter_fails", " x", Field::number3, std::nullopt, 1},
        FieldCase{"number_at_end_fails", "", Field::number3, std::nullopt, 0},
        FieldCase{"clue_takes_two_characters", "100", Field::number2, "10", 2},
        FieldCase{"clue_sign_and_one_digit", "-56", Field::number2, "-5", 2},
        FieldCase{"clue_leading_zero", "07 ", Field::number2, "7", 2},
        FieldCase{"pair_lowercase", "5a50", Field::hexpair, "90", 2},
        FieldCase{"pair_uppercase", "\r\n FF", Field::hexpair, "255", 5},
        FieldCase{"pair_one_digit_before_non_hex", "5g", Field::hexpair, "5", 1},
        FieldCase{"pair_sign_counts_in_width", "-15", Field::hexpair, "4294967295", 2},
        FieldCase{"pair_lone_sign_is_taken_and_fails", "+g", Field::hexpair, std::nullopt, 1},
        FieldCase{"pair_zero_x_reads_as_zero", "0x5", Field::hexpair, "0", 2},
        FieldCase{"pair_x_alone_fails", "x5", Field::hexpair, std::nullopt, 0},
        FieldCase{"pair_at_end_fails", "\n", Field::hexpair, std::nullopt, 1}),
    [](const testing::TestParamInfo<FieldCase>& tested) { return std::string(tested.param.name); });

struct SizeCase {
    const char* text;
    int cols;
    int rows;
};

TEST(Reader, SizeLineStopsAtTheFirstFailure)
{
    const SizeCase cases[] = {
        {"  6,  3", 6, 3},
        {"6,3", 6, 3},
        {"6,\n\n 3", 6, 3},      // white space after the comma is skipped
        {"6 ,3", 6, -1},          // the comma must follow at once
        {"x,3", -1, -1},          // the first number failed: rows is not read
        {"-,3", -1, -1},
        {"6,x", 6, -1},
        {"0012,3", 1, -1},        // "001", then "2" is no comma
        {"", -1, -1},
    };
    for (const SizeCase& c : cases) {
        FieldReader in{c.text};
        // No number read in the table is -1, so a -1 left afterwards shows that readsize did not
        // store that one.
        int cols = -1;
        int rows = -1;
        readsize(in, cols, rows);
        EXPECT_EQ(cols, c.cols) << c.text;
        EXPECT_EQ(rows, c.rows) << c.text;
    }
}

TEST(Reader, TitleIsCutAndTheRestOfItsWordSkipped)
{
    // Were the ten surplus letters left unread, the next read would meet a 't' and fail instead of
    // giving 5.
    std::string text = std::string(MAXNAME + 10, 't') + " 5,";
    FieldReader in{text};
    EXPECT_EQ(readtitle(in), std::string(MAXNAME, 't'));
    EXPECT_EQ(in.number(3), 5);
}
