// Lookups in the configuration tables and in the tutorial content.

#include "data/db_helper.hpp"
#include "data/records/meta_records.hpp"
#include "data/records/tutorial_config.hpp"
#include "data/row_search.hpp"
#include "engine/core/record_json.hpp"
#include "foundation/text/string_utils.hpp"

namespace scoop {
namespace {

// Looks up configuration rows by name and turns their text into typed values, using the caller's
// default when the row is missing or its text does not parse. The numeric getters all pass through
// NumberOf, and the plain getters drop the found flag that the pair-returning ones keep. Versions,
// achievements, player levels and gacha boxes are searched by comparing one member of each row.
// Tutorials work differently: their content is loaded once, kept for the life of the program and
// handed out as pointers into that shared copy.
template <class Number, class Parse>
std::pair<bool, Number> NumberOf(const std::optional<DBGameConfig>& row, Number defaultValue, Parse parse) {
    // A missing row and a value that fails to parse both end as nullopt here, so callers cannot
    // tell the two cases apart.
    const auto number = row ? parse(row->value) : std::nullopt;
    return {number.has_value(), number ? static_cast<Number>(*number) : defaultValue};
}

// Templated on the member's type so that one search serves both the string keys and the integer
// id. The first match wins, and no match gives null.
template <class Member>
const Tutorial* FindTutorial(Member Tutorial::*member, const Member& value) {
    // Iterating by reference matters: the returned address must point into the static content, not
    // at a loop copy that dies on return.
    for (const Tutorial& tutorial : DBHelper::GetTutorialConfigSO().tutorials)
        if (tutorial.*member == value) return &tutorial;
    return nullptr;
}

}  // namespace

std::optional<DBGameConfig> DBHelper::GetGameConfigByName(const std::string& name,
                                                          const std::vector<DBGameConfig>& listConfig) {
    return FirstRow(listConfig, &DBGameConfig::name, name);
}

int DBHelper::GetConfigInt(const std::string& name, int defaultValue) {
    return GetGameConfigInt(name, defaultValue).second;
}

// Searches the list passed in, so a caller making many lookups can fetch the rows once and reuse
// them.
int DBHelper::GetConfigInt(const std::string& name, const std::vector<DBGameConfig>& listConfig, int defaultValue) {
    return NumberOf(GetGameConfigByName(name, listConfig), defaultValue, StringUtils::ParseInt).second;
}

float DBHelper::GetConfigFloat(const std::string& name, float defaultValue) {
    return GetGameConfigFloat(name, defaultValue).second;
}

std::string DBHelper::GetConfigString(const std::string& name, const std::string& defaultValue) {
    return GetGameConfigString(name, defaultValue).second;
}

// The flag separates a configured 0, returned as {true, 0}, from a fallback of 0, returned as
// {false, 0}.
std::pair<bool, int> DBHelper::GetGameConfigInt(const std::string& name, int defaultValue) {
    return NumberOf(GetGameConfigByName(name), defaultValue, StringUtils::ParseInt);
}

std::pair<bool, float> DBHelper::GetGameConfigFloat(const std::string& name, float defaultValue) {
    return NumberOf(GetGameConfigByName(name), defaultValue, StringUtils::ParseNumber);
}

std::pair<bool, double> DBHelper::GetGameConfigDouble(const std::string& name, double defaultValue) {
    return NumberOf(GetGameConfigByName(name), defaultValue, StringUtils::ParseNumber);
}

// Nothing is parsed, so a row that exists counts as found even when its value is empty; the
// default covers only a missing row.
std::pair<bool, std::string> DBHelper::GetGameConfigString(const std::string& name, const std::string& defaultValue) {
    const auto row = GetGameConfigByName(name);
    return {row.has_value(), row ? row->value : defaultValue};
}

std::vector<DBConfigVersion> DBHelper::GetConfigVersions() { return GetList<DBConfigVersion>(); }

std::optional<DBConfigVersion> DBHelper::GetConfigVersion(const std::string& name) {
    return FirstRow(GetConfigVersions(), &DBConfigVersion::name, name);
}

int DBHelper::GetVersionInt(const std::string& name, int defaultValue) {
    const auto row = GetConfigVersion(name);
    return row ? row->version : defaultValue;
}

std::string DBHelper::GetConfigSetName() {
    const auto versions = GetConfigVersions();
    // With no version rows the result is the four-letter text "null", so callers should not test
    // for an empty string. Otherwise the first row speaks for the whole set.
    return versions.empty() ? "null" : versions.front().config_set_name;
}

std::vector<DBGachaBox> DBHelper::GetListGachaBox(const std::string& gachaBoxId) {
    return GetListGachaBox(gachaBoxId, GetList<DBGachaBox>());
}

std::vector<DBGachaBox> DBHelper::GetListGachaBox(const std::string& gachaBoxId, std::vector<DBGachaBox> listGachaBox) {
    return RowsWith(std::move(listGachaBox), &DBGachaBox::boxId, gachaBoxId);
}

std::vector<DBAchievement> DBHelper::GetListAchievementByType(const std::string& type) {
    return RowsWith(GetList<DBAchievement>(), &DBAchievement::type, type);
}

std::vector<DBAchievement> DBHelper::GetListAchievementByVariable(const std::string& variable) {
    return RowsWith(GetList<DBAchievement>(), &DBAchievement::variable, variable);
}

std::optional<DBAchievement> DBHelper::GetAchievement(const std::string& achivementId) {
    return GetItemById<DBAchievement>(achivementId);
}

std::vector<DBPlayerLevel> DBHelper::GetListPlayerLevel() { return GetList<DBPlayerLevel>(); }

std::optional<DBPlayerLevel> DBHelper::GetPlayerLevelConfig(int level) {
    return FirstRow(GetListPlayerLevel(), &DBPlayerLevel::level, level);
}

int DBHelper::GetXPLevel(int level) {
    const auto row = GetPlayerLevelConfig(level);
    // An unknown level yields 0, the same as a row whose exp is 0; use GetPlayerLevelConfig where
    // the difference matters.
    return row ? row->exp : 0;
}

const TutorialConfigSO& DBHelper::GetTutorialConfigSO() {
    // The static local is initialised on the first call, and once only even if threads race to it.
    // Later calls return the same object without loading again.
    static const auto tutorialConfigSO = LoadContent<TutorialConfigSO>("ScriptableObjects/DataConfig/TutorialConfigSO");
    return tutorialConfigSO;
}

const Tutorial* DBHelper::GetTutorialByNameCode(const std::string& nameCode) {
    return FindTutorial(&Tutorial::name_code, nameCode);
}

const Tutorial* DBHelper::GetTutorialByTrigger(const std::string& trigger) {
    return FindTutorial(&Tutorial::trigger, trigger);
}

std::vector<TutorialAction> DBHelper::GetTutorialActions(int tutorialId) {
    const Tutorial* tutorial = FindTutorial(&Tutorial::tutorialId, tutorialId);
    if (!tutorial) return {};
    // This has to be a copy, because the content is const and shared by every tutorial lookup.
    auto actions = tutorial->actions;
    // Orders by id, and the stable sort keeps actions with equal ids in their listed order: ids 3,
    // 1a, 1b become 1a, 1b, 3.
    std::ranges::stable_sort(actions, {}, &TutorialAction::id);
    return actions;
}

}  // namespace scoop
