#pragma once

#include <string>

namespace scoop {

// The short texts of counters and timers. They are computed in single precision and truncated: 1999 is "1.99K". All of
// them fit a string's own storage, so labels can ask every frame.
struct NumberHelper {
    // 12345 gives "12K", or "12.34K" with decimals. Without roundNumber the amount is rounded down first.
    static std::string ToStringScientific(float amount, bool roundNumber = true, bool haveDecimals = false);
    // "01:15", up to "60:00".
    static std::string NumberToStringScientific(float seconds);
    static std::string EnemiesNumberToStringScientific(int count);
    static std::string FPSToStringScientific(int current, int target);
    // "15,000", or "15.000" while the texts are in Portuguese.
    static std::string GroupThousands(int number);
    // Empty outside 0 to 999.
    static std::string GetNumberOptimized(int number);
};

struct ShortNumberUtils {
    // "99999", "100K", "1M", "2B".
    static std::string AbbreviateNumber(float number);
    // With a letter for each power of 1000 ("1.23A"), from 10^deci_active on, or never if that is -1. It shows at most
    // deci decimals and about number_limit digits.
    static std::string AbbreviateNumber(double number, int deci, int deci_active, int number_limit);
};

struct CurrencySymbols {
    // As the first of the platform's cultures that pays with it writes it ("$", "R$", "€"); empty for a code that no
    // culture uses. Damaged culture data throws.
    static std::string GetSymbol(const std::string& code);
};

// Halves go to the even neighbour.
struct FloatValueRound {
    static double roundValue(float value, int decimals);
    static std::string percentValue(float value);
};

struct DoubleValueRound {
    static double roundValue(double value, int decimals);
    static std::string percentValue(double value);
};

}  // namespace scoop
