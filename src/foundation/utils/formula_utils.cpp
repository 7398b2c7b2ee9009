/*
 * Turns formula texts into callable functions with muParser and keeps the named ones in a map. A
 * getter hands Cached a curve, and Compile reads its text and stores the result if the key is not
 * there yet. Callers get a reference to the map's own entry: it stays valid while others are
 * added, is overwritten in place when LoadFunc recompiles, and ends when the map is cleared at
 * shutdown. The order of the names in a curve is the order in which callers must pass the values.
 */
#include "foundation/utils/formula_utils.hpp"

#include <muParser.h>

#include <map>

#include "data/db_helper.hpp"
#include "engine/core/engine.hpp"
#include "foundation/simple_log.hpp"

namespace scoop::MyUtils {

namespace {

// The parser points into the values, so the two stay together and in place.
struct CompiledFormula {
    mu::Parser parser;
    std::vector<double> values;
};

struct Curve {
    std::string key;
    std::string defaultText;
    std::vector<std::string> variables;

    // The text is asked for at each compilation and not kept, so LoadFunc works from what the
    // configuration gives at that moment.
    std::string Text() const { return DBHelper::GetGameConfigString(key, defaultText).second; }
};

// By default level 1 needs 500 and level 11 needs 500+10*10 = 600.
const Curve kLevelUp{"player_level_up_func", "500+(player_level-1)*10", {"player_level"}};
// By default a base of 100 at level 2 and evolve 2 gives 100*1.07*1.09 = 116.63.
const Curve kStats{"calc_stats_func", "base_stat*1.07^(level-1)*(1+(evolve-1)*0.09)", {"base_stat", "level", "evolve"}};

std::map<std::string, Formula> formulasByKey;
const RegisterSystem kForgetFormulas(Phase::Shutdown, [] { formulasByKey.clear(); });

const Formula& Compile(const Curve& curve) {
    const bool single = curve.variables.size() == 1;
    Formula formula =
        single ? ParseFunc(curve.Text(), curve.variables[0].c_str()) : ParseFunc(curve.Text(), curve.variables);
    // The entry is assigned only after parsing has succeeded, so a text that fails to compile
    // leaves an earlier formula in place.
    return formulasByKey[curve.key] = std::move(formula);
}

// The getters below build their curve anew on each call, but its text and variable names matter
// only while the key is missing from the map.
const Formula& Cached(const Curve& curve) {
    return formulasByKey.contains(curve.key) ? formulasByKey[curve.key] : Compile(curve);
}

}  // namespace

Formula ParseFunc(const std::string& text, const std::vector<std::string>& variables) {
    const auto compiled = std::make_shared<CompiledFormula>();
    compiled->values.resize(variables.size());
    try {
        // Built-in functions would claim names such as "exp".
        compiled->parser.ClearFun();
        // The parser keeps the address of each value, so the vector has its final size before this
        // loop and must not be resized afterwards.
        for (size_t i = 0; i < variables.size(); ++i) compiled->parser.DefineVar(variables[i], &compiled->values[i]);
        compiled->parser.SetExpr(text);
        compiled->parser.Eval();  // The text is only parsed by its first evaluation.
    } catch (const mu::ParserError& error) {
        throw DataError(fmt::format("the formula \"{}\" does not compile: {}", text, error.GetMsg()));
    }
    // The shared pointer keeps the parser alive as long as any copy of the function exists. All
    // copies share one set of value slots, which each call overwrites before it evaluates.
    return [compiled, text](const std::vector<double>& values) {
        // Without this check a longer list would be copied past the end of the slots, and a
        // shorter one would leave values from the previous call in use.
        if (values.size() != compiled->values.size())
            throw std::invalid_argument(
                fmt::format("the formula \"{}\" takes {} values", text, compiled->values.size()));
        std::ranges::copy(values, compiled->values.begin());
        return compiled->parser.Eval();
    };
}

Formula ParseFunc(const std::string& text, const char* variable) {
    SimpleLog::Log("Func: " + text);
    return ParseFunc(text, std::vector<std::string>{variable});
}

// Compiles on every call and stores nothing in the map, so a caller that needs the formula often
// should keep the result.
Formula ParseConfigFunc(const std::string& key, const std::string& defaultText,
                        const std::vector<std::string>& variables) {
    return ParseFunc(DBHelper::GetConfigString(key, defaultText), variables);
}

void LoadFunc() {
    SimpleLog::Log("Func: player_level_up_func - " + kLevelUp.Text());
    Compile(kLevelUp);
    SimpleLog::Log("Func: calc_stats_func -  " + kStats.Text());
    Compile(kStats);
}

const Formula& GetStatsFunc() {
    // LoadFunc compiles the level-up formula first, so a first call here also refreshes that one,
    // and throws if its text does not compile.
    if (!formulasByKey.contains(kStats.key)) LoadFunc();
    return Cached(kStats);
}

const Formula& fnExpRequire() { return Cached(kLevelUp); }

const Formula& fnCalcStatWorld() {
    // With the default text n = 1 leaves base_hp as it is, and 100 with n = 3 gives 300.
    return Cached({"power_enemy_scale_world", "base_hp + (base_hp * (n-1))", {"base_hp", "n"}});
}

const Formula& fnCalcStat15() {
    // The default starts from nothing: n = 1 gives 0, and a base of 10 with n = 3 gives 40.
    return Cached({"power_enemy_scale_time_15", "base_stat*((n-1) *2)", {"base_stat", "n"}});
}

const Formula& fnCalcStatBossRaid() {
    return Cached({"power_scale_boss_raid_new", "base_stat*n*5*x", {"base_stat", "n", "x"}});
}

const Formula& fnCalcStatEndlessRound() {
    return Cached({"power_enemy_scale_round_endless", "base_stat*n*5", {"base_stat", "n"}});
}

const Formula& fnCalcStatEndlessTime() {
    return Cached({"power_enemy_scale_time_round_endless", "base_stat*n*0.5", {"base_stat", "n"}});
}

const Formula& fnCalcStat8() { return Cached({"power_enemy_scale_time_8", "base_stat*n", {"base_stat", "n"}}); }

const Formula& fnCalcStat3() { return Cached({"power_enemy_scale_time_3", "base_stat*n*2.5", {"base_stat", "n"}}); }

const Formula& fnCalcStat6() { return Cached({"power_enemy_scale_time_6", "base_stat*n*1.5", {"base_stat", "n"}}); }

const Formula& fnCalcStat9() { return Cached({"power_enemy_scale_time_9", "base_stat*n*1.1", {"base_stat", "n"}}); }

// The parser calculates in floating point, so 2/15 is not cut to 0: speed 3 with n = 5 gives 2.
const Formula& fnCalcSpeed15() { return Cached({"speed_enemy_scale_time_15", "speed*n*(2/15)", {"speed", "n"}}); }

const Formula& fnCalcSpeed9() { return Cached({"speed_enemy_scale_time_9", "speed*n*(1/9)", {"speed", "n"}}); }

const Formula& fnCalcSpeed8() { return Cached({"speed_enemy_scale_time_8", "speed*n*0.25", {"speed", "n"}}); }

const Formula& fnCalcSpeed6() { return Cached({"speed_enemy_scale_time_6", "speed*n*1/3", {"speed", "n"}}); }

const Formula& fnCalcSpeed3() { return Cached({"speed_enemy_scale_time_3", "speed*n*2/3", {"speed", "n"}}); }

const Formula& fnCalcSpeedEndless() {
    // By default each step of n after the first adds a tenth of the speed: 10 with n = 6 gives 15.
    return Cached({"speed_enemy_scale_round_endless", "speed+speed*(n-1)*(1/10)", {"speed", "n"}});
}

// This formula has no variables, so it must be called with an empty list.
const Formula& fnCalcBaseEXPLvUp() { return Cached({"base_next_exp", "10", {}}); }

const Formula& fnCalcNextLevelAfter2() {
    // By default exp 100 at level 3 gives 100+100*0.2 = 120.
    return Cached({"calc_next_level_after_2", "exp+exp*((level-1)*0.1)", {"exp", "level"}});
}

const Formula& fnCalcRewardNoClear() {
    return Cached({"reward_no_clear_chap", "reward_clear_chap*0.5", {"reward_clear_chap"}});
}

const Formula& fnCalcEnemyChallenge() {
    return Cached({"power_enemy_challenge_mode", "base_stat+(base_stat*0.25)", {"base_stat"}});
}

const Formula& fnCalcDailyShopEquipment() {
    return Cached({"daily_deals_equipment_price", "price * rarity", {"price", "rarity"}});
}

const Formula& fnCalcHeroPower() {
    // The seven values must come in the order of the list. By default atk 10 and hp 100, with the
    // rest 0, give 1500+3000 = 4500.
    return Cached({"calc_power_hero",
                   "(atk*150)+(hp*30)+(crit_rate*1000)+(crit_dmg*2000)+(skill_dmg*1000)+(armor*3000)+(atk_speed*1000)",
                   {"atk", "hp", "crit_rate", "crit_dmg", "skill_dmg", "armor", "atk_speed"}});
}

}  // namespace scoop::MyUtils
