/*
 * Keeps two linked layers of quests in the player's record: a random set for the day, and a chain
 * of stages that pays decorations. Play raises the progress of today's quests; once they have
 * reached their goals, the day's reward pays gold and moves the current stage one step. A finished
 * stage can be claimed, after which the accumulated check starts the next. Goals come from the
 * loaded configuration and progress from the save, joined by quest id, so the code allows for an
 * id that the configuration does not know.
 */
#include "data/quests/daily_quest_manager.hpp"

#include <algorithm>

#include "content/config/game_config_manager.hpp"
#include "content/game_data_manager.hpp"
#include "content/game_features_utils.hpp"
#include "content/items/template_path.hpp"
#include "data/rewards/deco_gifts.hpp"
#include "data/rewards/offline_logic.hpp"
#include "engine/core/random.hpp"
#include "engine/core/record_json.hpp"
#include "services/travin_firebase_remote_config.hpp"
#include "shell/popup/popup_manager.hpp"

namespace scoop {
namespace {

using Rows = std::vector<const DailyQuestData*>;

constexpr int kMostLockedPicks = 10;

template <class Test>
Rows RowsWhere(const std::vector<DailyQuestData>& rows, Test test) {
    Rows found;
    for (const DailyQuestData& row : rows)
        if (test(row)) found.push_back(&row);
    return found;
}

bool NeedsAKindNotOffered(DailyQuestType type, const std::vector<IceCreamType>& offered) {
    const auto lacks = [&](IceCreamType kind) { return std::ranges::count(offered, kind) == 0; };
    return (type == DailyQuestType::Mukbang_Basic && lacks(IceCreamType::Basic)) ||
           (type == DailyQuestType::Mukbang_Cone && lacks(IceCreamType::Cone)) ||
           (type == DailyQuestType::Mukbang_Roll && lacks(IceCreamType::Roll));
}

// Draws rows at random without putting them back, until the day is full, the rows run out or too
// many were locked. Ten locked picks are tolerated and the eleventh ends the loop. Drawing a quest
// that is already in the map does not make the map grow, so the loop simply goes on.
void Fill(TextMap<QuestProgress>& quests, Rows candidates, const DBGameData& record) {
    int lockedPicks = 0;
    while (quests.size() < DailyQuestManager::DAILY_QUEST_PER_DAY && !candidates.empty() &&
           lockedPicks <= kMostLockedPicks) {
        const DailyQuestData* row = Random::Pick(candidates);
        std::erase(candidates, row);
        if (row->targetFeature == GameFeature::None || GameFeaturesUtils::IsUnlockedFeature(record, row->targetFeature))
            quests[row->questId] = {};
        else
            ++lockedPicks;
    }
}

}  // namespace

DailyQuestManager& DailyQuestManager::getInstance() {
    DailyQuestManager& manager = FindOrCreate("DailyQuestManager");
    manager.Init();
    return manager;
}

void DailyQuestManager::Awake() {
    if (ClaimInstance()) Init();
}

void DailyQuestManager::Init() {
    // The flag is raised before loading, so the repeated calls from getInstance and Awake load the
    // configuration once.
    if (std::exchange(_isInitialized, true)) return;
    RunCallback("loading the daily quests", [this] {
        _dailyQuestConfig = LoadContent<DailyQuestConfigSO>("ScriptableObjects/DataConfig/DailyQuestConfigSO");
    });
}

void DailyQuestManager::RecordAddQuest(DailyQuestType type, int count) {
    RecordAddQuest(DBHelper::GameData(), type, count);
    DBHelper::SaveGameData();
}

// Changes the record without saving it, which is left to the caller; the overload above saves. A
// type without a row, or one not among today's quests, is ignored.
void DailyQuestManager::RecordAddQuest(DBGameData& record, DailyQuestType type, int count) {
    const auto row = std::ranges::find(_dailyQuestConfig.dailyQuests, type, &DailyQuestData::type);
    if (row == _dailyQuestConfig.dailyQuests.end() || !record.data.daily_quest.contains(row->questId)) return;
    int& progress = record.data.daily_quest[row->questId].progress;
    // Added in 64 bits so that a large count cannot overflow, then capped at the goal: progress 4
    // plus 3 with a goal of 5 gives 5.
    progress = static_cast<int>(std::min<std::int64_t>(std::int64_t{progress} + count, row->value));
}

bool DailyQuestManager::CheckAndResetDailyQuest(bool forceReset) {
    DBUserProperty& progress = DBHelper::Progress();
    // Today's set stays if it is not empty and was drawn on this date. Any other date, even a
    // later one after the clock was set back, brings a new set.
    if (!forceReset && !progress.daily_quest.empty() && progress.daily_quest_time.Date() == DateTime::Today())
        return false;
    progress.daily_quest_time = DateTime::Now();
    // Cleared together with the new draw, so that the new day can pay its reward again.
    progress.daily_quest_reward_claimed = false;
    GenerateNewDailyQuest(DBHelper::GameData());
    DBHelper::SaveGameData();
    return true;
}

void DailyQuestManager::GenerateNewDailyQuest(DBGameData& record) {
    const std::vector<DailyQuestData>& rows = _dailyQuestConfig.dailyQuests;
    const std::vector<IceCreamType> offered = GameDataManager::GetPlayModeList();
    TextMap<QuestProgress> quests;
    // Adds one random row that passes the test, or nothing if there is none.
    const auto pickOne = [&](auto test) {
        if (const Rows candidates = RowsWhere(rows, test); !candidates.empty())
            quests[Random::Pick(candidates)->questId] = {};
    };
    const auto isEasy = [](const DailyQuestData& row) { return !row.isHardQuest; };
    const auto isMain = [](const DailyQuestData& row) { return row.category == DailyQuestCategory::Mukbang_Main; };

    // Three draws come first, so that the day has variety: an easy main quest whose kind of ice
    // cream is on offer, an easy quest of another category, and a hard one. Fill then tops the day
    // up with easy rows.
    pickOne([&](const auto& row) { return isEasy(row) && isMain(row) && !NeedsAKindNotOffered(row.type, offered); });
    pickOne([&](const auto& row) { return isEasy(row) && !isMain(row); });
    pickOne(std::not_fn(isEasy));
    Fill(quests, RowsWhere(rows, isEasy), record);
    // The old set is replaced as a whole, so progress that was not claimed ends with it.
    record.data.daily_quest = std::move(quests);
}

const DailyQuestData* DailyQuestManager::GetDailyQuestData(const std::string& questId) const {
    const auto row = std::ranges::find(_dailyQuestConfig.dailyQuests, questId, &DailyQuestData::questId);
    return row == _dailyQuestConfig.dailyQuests.end() ? nullptr : &*row;
}

bool DailyQuestManager::ClaimDailyQuest(const std::string& questId) {
    const DailyQuestData* row = GetDailyQuestData(questId);
    TextMap<QuestProgress>& quests = DBHelper::Progress().daily_quest;
    const QuestProgress quest = quests.Get(questId);
    if (!row || quest.claimed || quest.progress < row->value) return false;
    // Marks the quest and pays nothing itself; the result tells the caller whether the claim
    // counted.
    quests[questId] = {row->value, true};
    DBHelper::SaveGameData();
    return true;
}

void DailyQuestManager::SkipDailyQuest(const std::string& questId) {
    const DailyQuestData* row = GetDailyQuestData(questId);
    TextMap<QuestProgress>& quests = DBHelper::Progress().daily_quest;
    if (!row || !quests.contains(questId) || quests[questId].claimed) return;
    // Raises the progress to the goal but leaves the quest unclaimed, so that ClaimDailyQuest
    // accepts it afterwards.
    quests[questId] = {row->value, false};
    DBHelper::SaveGameData();
}

// Looks at progress alone, so quests need not be claimed one by one first. A stored quest that the
// configuration no longer has cannot block the reward.
bool DailyQuestManager::CanClaimTodayReward() const {
    return !IsClaimTodayReward() && std::ranges::all_of(DBHelper::Progress().daily_quest, [this](const auto& quest) {
        const DailyQuestData* row = GetDailyQuestData(quest.first);
        return !row || quest.second.progress >= row->value;
    });
}

bool DailyQuestManager::IsClaimTodayReward() const { return DBHelper::Progress().daily_quest_reward_claimed; }

// Does not test whether the reward is due, so callers ask CanClaimTodayReward first. The chain
// advances only while the current stage is known to the configuration.
void DailyQuestManager::ClaimTodayReward() {
    DBUserProperty& progress = DBHelper::Progress();
    progress.daily_quest_reward_claimed = true;
    if (GetAccumulatedQuestData(progress.current_accumulated_quest))
        ++progress.daily_quest_accumulated[progress.current_accumulated_quest].progress;
    DBHelper::IncreaseGold(DBHelper::GameData(), GameConfigManager::CF_DAILY_QUEST_REWARD, "daily_quest_reward");
    DBHelper::SaveGameData();
}

const DailyQuestAccumulatedData* DailyQuestManager::GetAccumulatedQuestData(const std::string& questId) {
    auto& stages = _dailyQuestConfig.accumulatedRewards;
    const auto stage = std::ranges::find(stages, questId, &DailyQuestAccumulatedData::questId);
    if (stage == stages.end()) return nullptr;
    // A remote value replaces the goal in the loaded row, and the row's own value is the fallback.
    // For a stage with id "a" the key is "daily_accumulated_quest_a_value". The returned pointer
    // leads into the configuration, which keeps ownership.
    stage->value =
        TravinFirebase_RemoteConfig::GetConfigInt("daily_accumulated_quest_" + questId + "_value", stage->value);
    return &*stage;
}

// An entry in the record means that a stage was already started, so the first stage without one is
// next: with a, b and c configured and a stored, b begins. When all have entries, the current id
// stays empty.
void DailyQuestManager::GenerateNewAccumulatedQuest(DBGameData& record) {
    record.data.current_accumulated_quest.clear();
    for (const DailyQuestAccumulatedData& stage : _dailyQuestConfig.accumulatedRewards) {
        if (record.data.daily_quest_accumulated.contains(stage.questId)) continue;
        record.data.daily_quest_accumulated[stage.questId] = {};
        record.data.current_accumulated_quest = stage.questId;
        return;
    }
}

bool DailyQuestManager::CheckAndResetAccumulatedQuest(bool forceReset) {
    const DBUserProperty& progress = DBHelper::Progress();
    const std::string& current = progress.current_accumulated_quest;
    // The current stage goes on only if the configuration knows it, the record has stages and it
    // is unclaimed.
    if (!forceReset && GetAccumulatedQuestData(current) && !progress.daily_quest_accumulated.empty() &&
        !progress.daily_quest_accumulated.Get(current).claimed)
        return false;
    GenerateNewAccumulatedQuest(DBHelper::GameData());
    DBHelper::SaveGameData();
    return true;
}

bool DailyQuestManager::CanClaimAccumulatedReward() {
    const DBUserProperty& progress = DBHelper::Progress();
    const DailyQuestAccumulatedData* stage = GetAccumulatedQuestData(progress.current_accumulated_quest);
    if (!stage || !progress.daily_quest_accumulated.contains(stage->questId)) return false;
    const QuestProgress stored = progress.daily_quest_accumulated.Get(stage->questId);
    return !stored.claimed && stored.progress >= stage->value;
}

std::optional<BaseRewardData> DailyQuestManager::ClaimAccumulatedReward() {
    if (!CanClaimAccumulatedReward()) return std::nullopt;
    DBGameData& record = DBHelper::GameData();
    // Can be dereferenced at once, because CanClaimAccumulatedReward has just found this stage.
    const DailyQuestAccumulatedData& stage = *GetAccumulatedQuestData(record.data.current_accumulated_quest);
    record.data.daily_quest_accumulated[stage.questId].claimed = true;
    BaseRewardData result = OfflineLogic::GetReward(DecoGifts::BundleOf(stage.decorType, stage.decorNameCode), record,
                                                    "daily_quest_accumulated_reward");
    // The record is saved here only when Equip returns false.
    if (!DecoGifts::Equip(stage.decorType, stage.decorNameCode)) DBHelper::SaveGameData();
    return result;
}

bool DailyQuestManager::CanForceShowDailyQuestPanel() const {
    const auto record = DBHelper::GetGameData();
    // The record is tested first because the feature check dereferences it. The panel also waits
    // until no popup is visible.
    return record && GameFeaturesUtils::IsUnlockedFeature(*record, GameFeature::DailyQuest) &&
           !PopupManager::Instance().GetTopVisiblePopup() && !IsClaimTodayReward() && !FIRST_SHOW_DAILY_QUEST;
}

// A notice is due for any finished but unclaimed quest, for the day's reward or for a finished
// stage. Quests unknown to the configuration are passed over.
bool DailyQuestManager::ShouldShowNotice() {
    const bool questToClaim = std::ranges::any_of(DBHelper::Progress().daily_quest, [this](const auto& quest) {
        const DailyQuestData* row = GetDailyQuestData(quest.first);
        return row && quest.second.progress >= row->value && !quest.second.claimed;
    });
    return questToClaim || CanClaimTodayReward() || CanClaimAccumulatedReward();
}

}  // namespace scoop
