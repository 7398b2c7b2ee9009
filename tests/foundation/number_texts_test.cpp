/*
 * Pins the exact text that the number helpers produce for amounts, timers, counters, currencies
 * and percentages. The functions are called directly without the engine fixture, and most cases
 * are tables of input and expected text. Rounding differs from one helper to the next, so the
 * tables favour ties, unit boundaries and values that binary floating point cannot hold exactly.
 */
#include <gtest/gtest.h>

#include "foundation/text/number_helper.hpp"

namespace scoop {
namespace {

TEST(NumberHelper, WritesAmountsWithASuffixAndTruncates) {
    // Rounding sends ties to the even number (2.5 to 2, 3.5 to 4) and comes before the suffix is
    // chosen, so 999.6 becomes 1000 and then "1K". Once there is a suffix the rest is cut off:
    // 1999 is "1K". The decimal form cuts as well, and 1150 shows 1.14K because 1.15 as a float
    // lies just below that value.
    const struct {
        float amount;
        const char* rounded;
        const char* withDecimals;
    } cases[] = {{0, "0", "0"},
                 {2.5f, "2", "2"},
                 {3.5f, "4", "3"},
                 {999.6f, "1K", "999"},
                 {1000, "1K", "1.00K"},
                 {1080, "1K", "1.08K"},
                 {1150, "1K", "1.14K"},
                 {1999, "1K", "1.99K"},
                 {12345, "12K", "12.34K"},
                 {1234567, "1M", "1.23M"},
                 {2.5e6f, "2M", "2.50M"},
                 {999999900.0f, "999M", "999.99M"},
                 {-1500, "-1K", "-1.50K"},
                 {-7, "-7", "-7"},
                 {1.5e15f, "1AA", "1.50AA"},
                 {3.25e38f, "325HH", "325.00HH"}};
    for (const auto& [amount, rounded, withDecimals] : cases) {
        EXPECT_EQ(NumberHelper::ToStringScientific(amount, true, false), rounded);
        EXPECT_EQ(NumberHelper::ToStringScientific(amount, false, true), withDecimals);
    }
}

TEST(NumberHelper, CapsTimersAndCounts) {
    EXPECT_EQ(NumberHelper::NumberToStringScientific(9.9f), "00:09");
    EXPECT_EQ(NumberHelper::NumberToStringScientific(75), "01:15");
    // Timers stop at an hour: 5000 seconds would be 83:20 but shows as 60:00. Fractions of a
    // second are dropped, and a slightly negative time reads 00:00 without a minus sign.
    EXPECT_EQ(NumberHelper::NumberToStringScientific(5000), "60:00");
    EXPECT_EQ(NumberHelper::NumberToStringScientific(-0.01f), "00:00");
    EXPECT_EQ(NumberHelper::EnemiesNumberToStringScientific(989), "Enemies:989");
    EXPECT_EQ(NumberHelper::EnemiesNumberToStringScientific(4000), "Enemies:990+");
    // A frame rate of 1000 is left out of the text, so just the target after the slash remains.
    EXPECT_EQ(NumberHelper::FPSToStringScientific(1000, 60), "/60");
}

TEST(ShortNumberUtils, AbbreviatesFromAHundredThousand) {
    // Numbers below 100000 are written in full. Above that the scaled value is rounded down, which
    // for negatives means away from zero: -150.5 thousand becomes -151K.
    const std::pair<float, const char*> cases[] = {{0.5f, "0.5"}, {99999, "99999"}, {100000, "100K"},  {123456, "123K"},
                                                   {1e6f, "1M"},  {2.5e9f, "2B"},   {-150500, "-151K"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(ShortNumberUtils::AbbreviateNumber(number), text);
}

TEST(ShortNumberUtils, LetterFormKeepsAboutThreeDigits) {
    // Letters advance by one per factor of a thousand, from A for 1e3 to Z for 1e78, and then
    // double up to AA at 1e81. Decimals shrink as the whole part grows: 1.23A, 12.3A, 123A.
    const std::pair<double, const char*> cases[] = {{999, "999"},     {2.5, "3"},       {1234, "1.23A"},
                                                    {12345, "12.3A"}, {123456, "123A"}, {1234567, "1.23B"},
                                                    {2e78, "2.00Z"},  {2e81, "2.00AA"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(ShortNumberUtils::AbbreviateNumber(number, 2, 3, 3), text);
    EXPECT_EQ(ShortNumberUtils::AbbreviateNumber(1234.5, 2, -1, 3), "1234.50");
    EXPECT_EQ(ShortNumberUtils::AbbreviateNumber(12.345, 3, 0, 4), "12.35");
}

TEST(CurrencySymbols, ComeFromThePlatformsCultures) {
    // The Arabic ones end in a right-to-left mark, as their cultures write them.
    const std::pair<const char*, const char*> cases[] = {{"USD", "$"},          {"EUR", "€"},
                                                         {"GBP", "£"},          {"BRL", "R$"},
                                                         {"INR", "₹"},          {"AZN", "₼"},
                                                         {"VES", "Bs.S"},       {"KWD", "د.ك.\u200f"},
                                                         {"BHD", "د.ب.\u200f"}, {"OMR", "ر.ع.\u200f"},
                                                         {"TND", "د.ت.\u200f"}, {"XYZ", ""},
                                                         {"usd", ""},           {"", ""}};
    // Codes are matched in their exact case, so lowercase "usd" finds no symbol, just like the
    // unknown "XYZ".
    for (const auto& [code, symbol] : cases) EXPECT_EQ(CurrencySymbols::GetSymbol(code), symbol) << code;
}

TEST(ValueRound, RoundsHalvesToEvenAndHidesBinaryNoise) {
    EXPECT_EQ(FloatValueRound::roundValue(2.5f, 0), 2);
    // 0.375 is exact in binary, so this is a true tie: 37.5 goes to the even 38. The percentages
    // below are not exact, since 0.07 * 100 comes out slightly above 7, and that excess must not
    // show.
    EXPECT_EQ(DoubleValueRound::roundValue(0.375, 2), 0.38);
    EXPECT_EQ(FloatValueRound::percentValue(0.15f), "15%");
    EXPECT_EQ(DoubleValueRound::percentValue(0.07), "7%");
}

}  // namespace
}  // namespace scoop
