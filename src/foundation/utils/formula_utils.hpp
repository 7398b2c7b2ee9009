#pragma once

#include <functional>
#include <string>
#include <vector>

namespace scoop {

// A compiled formula. It takes its variables' values in the order in which they were named.
using Formula = std::function<double(const std::vector<double>& values)>;

// Growth curves that the configuration can replace. A getter compiles its formula on first use and keeps it; a text
// that does not compile throws DataError, and the next call tries again.
namespace MyUtils {

// Numbers, the variables, + - * / ^ and parentheses.
Formula ParseFunc(const std::string& text, const std::vector<std::string>& variables);
Formula ParseFunc(const std::string& text, const char* variable);
Formula ParseConfigFunc(const std::string& key, const std::string& defaultText,
                        const std::vector<std::string>& variables);
// Compiles the level-up and stats formulas afresh.
void LoadFunc();
const Formula& GetStatsFunc();

const Formula& fnExpRequire();
const Formula& fnCalcStatWorld();
const Formula& fnCalcStat15();
const Formula& fnCalcStatBossRaid();
const Formula& fnCalcStatEndlessRound();
const Formula& fnCalcStatEndlessTime();
const Formula& fnCalcStat8();
const Formula& fnCalcStat3();
const Formula& fnCalcStat6();
const Formula& fnCalcStat9();
const Formula& fnCalcSpeed15();
const Formula& fnCalcSpeed9();
const Formula& fnCalcSpeed8();
const Formula& fnCalcSpeed6();
const Formula& fnCalcSpeed3();
const Formula& fnCalcSpeedEndless();
const Formula& fnCalcBaseEXPLvUp();
const Formula& fnCalcNextLevelAfter2();
const Formula& fnCalcRewardNoClear();
const Formula& fnCalcEnemyChallenge();
const Formula& fnCalcDailyShopEquipment();
const Formula& fnCalcHeroPower();

}  // namespace MyUtils

}  // namespace scoop
