/*
 * Collects tests for small helpers without engine state: comparing, parsing and formatting
 * strings, digests and encodings, colours, and copying between maps, lists and records. Each is
 * fed literal input and checked for an exact result, with malformed input beside the valid forms
 * to show whether a helper answers with nothing, a fallback or an exception.
 */
#include "foundation/text/string_utils.hpp"

#include <gtest/gtest.h>

#include "engine/core/record.hpp"
#include "engine/core/resources.hpp"
#include "foundation/utils/collection_utils.hpp"
#include "foundation/utils/color_utils.hpp"
#include "foundation/utils/digest_utils.hpp"

namespace scoop {
namespace {

TEST(StringUtils, ComparesExactlyOrThroughTheFoldingTable) {
    const auto same = StringUtils::CompareStringAlphabet;
    EXPECT_TRUE(same("", "", false));
    // Two missing strings are not treated as equal, unlike two empty ones.
    EXPECT_FALSE(same(std::nullopt, std::nullopt, false));
    EXPECT_FALSE(same("Gold", "gold", false));
    // Folding ignores case and treats a space and a hyphen as the same character. Different
    // accents stay distinct, as the last line shows.
    EXPECT_TRUE(same("Gold bar", "gold-BAR", true));
    EXPECT_FALSE(same("gold", "golden", true));
    EXPECT_TRUE(same("Açaí", "açaí", true));
    EXPECT_FALSE(same("é", "è", true));
}

TEST(StringUtils, ChangesCaseByItsOwnRules) {
    // An underscore goes in just where a capital follows a lowercase letter. After another capital
    // or a digit there is none, so "Item2Box" becomes "item2box".
    const std::pair<const char*, const char*> cases[] = {
        {"IcedPineapple", "iced_pineapple"}, {"ABc", "abc"}, {"Item2Box", "item2box"}, {"aBcD", "a_bc_d"}};
    for (const auto& [name, snake] : cases) EXPECT_EQ(EnumConverter::ConvertToSnakeCase(name), snake);
    EXPECT_EQ(StringCase::FirstCharToUpper(""), "");
    EXPECT_EQ(StringCase::FirstCharToUpper("mint chip"), "Mint chip");
    // The first character takes two bytes in UTF-8, so changing the first byte alone would not do.
    EXPECT_EQ(StringCase::FirstCharToUpper("água"), "Água");
}

TEST(StringUtils, ReadsNumbersInEveryStyleAndNothingElse) {
    const std::pair<const char*, double> good[] = {
        {" 1,250.5 ", 1250.5}, {"(3)", -3}, {"3-", -3}, {"+.5", 0.5}, {"¤1e2", 100}};
    for (const auto& [text, number] : good) EXPECT_EQ(StringUtils::ParseNumber(text), number) << text;
    // The last text is well formed but too large for a double, and it is refused instead of
    // becoming infinity. In the same way 3000000000 below exceeds a 32-bit int.
    for (const char* bad : {"", "-", "--1", "1x", "nan", "inf", "1e999"})
        EXPECT_FALSE(StringUtils::ParseNumber(bad)) << bad;
    EXPECT_EQ(StringUtils::ParseInt(" +12 "), 12);
    for (const char* bad : {"1.5", "+-1", "3000000000"}) EXPECT_FALSE(StringUtils::ParseInt(bad)) << bad;
}

TEST(StringUtils, FillsPlaceholdersOnceAndSurvivesStrayBraces) {
    // Inserted text is not scanned again: the argument "{0}" appears literally instead of turning
    // into 5.
    EXPECT_EQ(StringUtils::Format("{1} gave {0}, {0}!", 5, "{0}"), "{0} gave 5, 5!");
    EXPECT_EQ(StringUtils::Format("{2} {x} {0", 5), "{2} {x} {0");
}

TEST(Digests, MatchKnownValues) {
    EXPECT_EQ(MyUtils::Md5Sum("a"), "0cc175b9c0f1b6a831c399e269772661");
    // This digest separates its bytes with colons, unlike the other two. The hex reader below
    // accepts that form as well.
    EXPECT_EQ(MyUtils::SHA1Sum("abc"), "a9:99:3e:36:47:06:81:6a:ba:3e:25:71:78:50:c2:6c:9c:d0:d8:9d");
    EXPECT_EQ(MyUtils::SHA256Sum("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(MyUtils::HexStringToBase64("12:34"), "EjQ=");
    // The odd digit at the end has no partner and is dropped.
    EXPECT_EQ(MyUtils::BytesFromHexString("abc"), "\xab");
    // The lengths of 0, 1, 2 and 6 bytes cover Base64 output with and without padding.
    for (const char* text : {"", "a", "ab", "açaí"})
        EXPECT_EQ(MyUtils::Base64Decode(MyUtils::Base64Encode(text)), text);
    EXPECT_THROW(MyUtils::Base64Decode("a*c="), DataError);
    EXPECT_THROW(MyUtils::BytesFromHexString("1g"), DataError);
}

TEST(Colours, ReadEveryHexFormWithOrWithoutTheHash) {
    // Short forms double each digit, so f0a means ff00aa and a fourth digit 8 means an alpha of
    // 0x88. Five digits or a colour name fall back to white.
    const std::pair<const char*, Color> cases[] = {{"28B519", Color::Hex(0x28b519)},
                                                   {"#f0a", Color::Hex(0xff00aa)},
                                                   {"#f0a8", Color::Hex(0xff00aa, 0x88 / 255.0f)},
                                                   {"#B232E280", Color::Hex(0xb232e2, 0x80 / 255.0f)},
                                                   {"#12345", kWhite},
                                                   {"red", kWhite}};
    for (const auto& [text, colour] : cases) EXPECT_EQ(MyUtils::ParseColor(text), colour) << text;
    EXPECT_EQ(MyUtils::GetPriceColor(false), kWhite);
    EXPECT_EQ(MyUtils::FormatPriceColor(5, false), "<color='#FFFFFF'>5</color>");
}

struct Order {
    int gold = 0;
    std::string note = "kept";
    RECORD_FIELDS(gold, note)
};

// Shares its field names with Order but lists them in another order and gives note another type,
// so a copy by position or without a type check would show.
struct Bill {
    int note = 1;
    int gold = 7;
    RECORD_FIELDS(note, gold)
};

TEST(Collections, MergeTakeAndCopy) {
    using Table = std::map<int, int>;
    Table table{{1, 1}};
    MyUtils::AddRangeNewOnly(table, {{1, 9}, {2, 9}});
    // Key 2 was added with 9 a line earlier and is now replaced by 5, while key 1 kept its first
    // value.
    MyUtils::AddRangeOverride(table, {{2, 5}});
    EXPECT_EQ(table, (Table{{1, 1}, {2, 5}}));
    EXPECT_EQ(DictionaryCustomExtensions::GetOrDefault(&table, 3, -1), -1);
    EXPECT_EQ(MiscExtensions::TakeLast(std::vector{1, 2, 3}, 2), (std::vector{2, 3}));
    EXPECT_EQ(MiscExtensions::TakeLast(std::vector{1}, 5), (std::vector{1}));

    Order order;
    // Fields are paired by name, so gold arrives as 7. The int note does not fit the string and
    // leaves the target's text in place.
    EXPECT_EQ(MyUtils::Map(order, Bill()).gold, 7);
    EXPECT_EQ(order.note, "kept");
}

}  // namespace
}  // namespace scoop
