/*
 * Shows one daily quest and carries out its buttons: go, skip and claim. The row comes from
 * SetData and the state is read afresh from the progress record, so UpdateUI has to be called
 * after either changes. A claim pays the small reward and saves, then passes the quest's id to
 * onClaimQuest; a skip goes through an advertisement to DailyQuestManager. The cell's owner hears
 * of these presses through callbacks.
 */
#include "home/daily_quest/daily_quest_item.hpp"

#include "content/game_features_utils.hpp"
#include "data/db_helper.hpp"
#include "data/quests/daily_quest_manager.hpp"
#include "engine/render/image.hpp"
#include "engine/render/text.hpp"
#include "foundation/text/language_utils.hpp"
#include "foundation/text/string_utils.hpp"
#include "home/game_scene.hpp"
#include "home/gifts/stamp.hpp"
#include "home/market_guide.hpp"
#include "services/ads/travin_ad_utils.hpp"
#include "services/travin_firebase_remote_config.hpp"
#include "shell/game_utils.hpp"
#include "shell/overlay/ui_header.hpp"
#include "shell/rewards/count_fx_manager.hpp"
#include "shell/rewards/text_fly.hpp"
#include "shell/sound/sound_config.hpp"

namespace scoop {
namespace {

int SmallReward() { return TravinFirebase_RemoteConfig::GetConfigInt("cf_daily_quest_small_reward", 500); }

QuestProgress StateOf(const DailyQuestData& quest) { return DBHelper::Progress().daily_quest.Get(quest.questId); }

// Points out where, within its feature, a quest is played.
void GuideWithinFeature(const DailyQuestData& quest) {
    if (quest.targetFeature == GameFeature::Supermarket) {
        if (quest.type == DailyQuestType::PlayCrane) GuideToShelf(MarketSight::Crane);
        if (quest.type == DailyQuestType::PlayGiftbox) GuideToShelf(MarketSight::GiftBox);
        if (quest.type == DailyQuestType::MukbangPremium) GuideToShelf(MarketSight::Premium);
    }
    if (quest.type == DailyQuestType::PlayCollab && GameScene::instance) GameScene::instance->ShowHandTutCollab();
}

}  // namespace

Routine PlayQuestStamp(Ref<Node> stamp) {
    co_await Seconds(0.2);
    // This is not awaited, so the sound does not wait for the slam to end.
    SlamDown(*stamp, kStampSeconds);
    SoundConfig::getInstance().PlaySoundSuccess();
}

bool DailyQuestItem::IsMukbangHome(DailyQuestType type) {
    using enum DailyQuestType;
    return type == MukbangInHome || type == MukbangRecommend || type == Mukbang_Basic || type == Mukbang_Cone ||
           type == Mukbang_Roll;
}

void DailyQuestItem::SetData(const DailyQuestData* quest) {
    _dailyQuestData = quest;
    SetActive(quest != nullptr);
    m_GoldReward->SetText(fmt::format("+{}", SmallReward()));
}

bool DailyQuestItem::CanClaim() const {
    // A missing row is not checked for, so SetData must have been given one before this is called.
    const QuestProgress state = StateOf(*_dailyQuestData);
    return !state.claimed && state.progress >= _dailyQuestData->value;
}

void DailyQuestItem::UpdateUI() {
    if (!_dailyQuestData) return;
    const DailyQuestData& quest = *_dailyQuestData;
    const QuestProgress state = StateOf(quest);
    // With a value of 3, progress 2 shows the go and skip group, 3 shows the claim button, and 3
    // once claimed shows the done card and the stamp.
    const bool reached = state.progress >= quest.value;
    doQuestGroup->SetActive(!reached);
    skipBtn->SetActive(!quest.isHardQuest);
    claimBtn->SetActive(CanClaim());
    doneGroup->SetActive(reached && state.claimed);
    stamp->SetActive(reached && state.claimed);

    txtQuestDesc->SetText(StringUtils::Format(
        LanguageUtils::GetLocalizeShort("daily_quest_desc_" + EnumName(quest.type), LanguageCategory::DailyQuest),
        quest.value));
    txtProgress->SetText(fmt::format("{}/{}", state.progress, quest.value));
    const bool anyKind = quest.type == DailyQuestType::MukbangInHome || quest.type == DailyQuestType::MukbangRecommend;
    featureImage->picture = anyKind ? GameUtils::GetCurrentMukbangHomeIcon() : quest.featureIcon;

    // A fill still running from an earlier call would overwrite the amount set below.
    tween::Kill(progressFiler);
    // A claimable bar runs up to full; otherwise it is set at once, 2 of 3 giving about 0.67. A
    // value of 0 with progress 0 counts as reached, which keeps it from the division.
    if (CanClaim())
        tween::Fill(progressFiler, 1, 1.5f);
    else
        progressFiler->fillAmount = reached ? 1 : static_cast<float>(state.progress) / quest.value;
}

void DailyQuestItem::OnClickClaimDailyQuest() {
    if (!CanClaim()) return;
    claimBtn->SetActive(false);
    doneGroup->SetActive(true);
    StartRoutine(PlayQuestStamp(stamp));
    ClaimSmallQuestReward();
    // The callback must be set: an empty std::function throws when called, and the gold is already
    // saved by then.
    onClaimQuest(_dailyQuestData->questId);
}

void DailyQuestItem::ClaimSmallQuestReward() {
    // Read once, so that the amount booked and the amount shown are the same.
    const int gold = SmallReward();
    DBHelper::IncreaseGold(DBHelper::GameData(), gold, "small_daily_quest_reward");
    DBHelper::SaveGameData();
    if (gold > 0) {
        CountFXManager::getInstance().StartCountFX(m_GoldIcon, CountFXManager::CountType::Gold, gold);
        TextGoldFly::Spawn(m_GoldReward->GetNode().Position(), gold, 50, 0.3f);
    }
    UIHeader::getInstance().UpdateUI();
}

void DailyQuestItem::GotoFeature() {
    const DailyQuestData& quest = *_dailyQuestData;
    // The lambda keeps a reference to the row, so the row must live until GoToFeature has called
    // it.
    if (!IsMukbangHome(quest.type))
        GameFeaturesUtils::GoToFeature(quest.targetFeature, [&quest] { GuideWithinFeature(quest); });
    else if (GameScene::instance)
        GameScene::instance->ShowHandTutPlay();
    onClickGoto();
}

void DailyQuestItem::SkipQuest() {
    // The id is copied, so the skip goes to the quest that was pressed even if the cell has been
    // given another row meanwhile.
    TravinAdUtils::ShowRewardedVideo("daily_quest_skip",
                                     Guard([this, questId = _dailyQuestData->questId](bool watched) {
                                         if (!watched) return;
                                         DailyQuestManager::getInstance().SkipDailyQuest(questId);
                                         UpdateUI();
                                         onSkipQuest();
                                     }));
}

}  // namespace scoop
