/*
 * Runs the lucky wheel from the tap to the prize. A tap starts a free spin at once or plays a
 * rewarded video first; SpinWheel then draws the prize, turns the wheel to it, waits, and has
 * GrantReward pay it out and save. The flag isSpinning guards the whole run: while it is set, taps
 * and closing are ignored and reopening refreshes nothing. Segments, configured rows and angles
 * share one index, so their order must stay the same.
 */
#include "home/lucky_wheel/popup_lucky_wheel.hpp"

#include "data/db_helper.hpp"
#include "data/quests/daily_quest_manager.hpp"
#include "data/rewards/offline_logic.hpp"
#include "engine/core/random.hpp"
#include "engine/tween/tween.hpp"
#include "foundation/in_game_manager.hpp"
#include "foundation/text/language_utils.hpp"
#include "home/awards/popup_new_award.hpp"
#include "home/game_scene.hpp"
#include "home/lucky_wheel/lucky_wheel_item.hpp"
#include "services/ads/travin_ad_utils.hpp"
#include "shell/kit/buttons.hpp"
#include "shell/overlay/toast.hpp"
#include "shell/overlay/ui_header.hpp"
#include "shell/sound/sound_config.hpp"

namespace scoop {
namespace {

constexpr float kSpinSeconds = 4.7f;
// Matches the distance from the hub for which the segment's layout was made, so change both
// together.
constexpr float kSegmentRadius = 100;

const LuckyWheelConfigSO& Config() { return LuckyWheelManager::getInstance().LuckyWheelConfig(); }

// Counter-clockwise from the top, with the wheel at rest.
float AngleOf(int index) { return 360.0f / Config().data.size() * index; }

}  // namespace

void PopupLuckyWheel::Awake() {
    // An instance that can't claim the place stops here and gets neither a handler nor segments.
    if (!ClaimInstance()) return;
    spinButton->onClick.Add(this, [this] { OnSpinButtonClick(false); });
    CreateAllRewards();
}

void PopupLuckyWheel::CreateAllRewards() {
    for (int i = 0; i < std::ssize(Config().data); ++i) {
        auto& item = rewardPrefab.Instantiate<LuckyWheelItem>(wheelTransform.Get());
        // The segment is moved out along its angle and then turned by the same angle, so its top
        // points outward. With 8 prizes, index 2 stands at 90 degrees.
        item.GetNode().SetLocalPosition(Affine::From(Vec2(0), AngleOf(i)).Apply(Vec2(0, kSegmentRadius)));
        item.GetNode().SetRotation(AngleOf(i));
        rewardItems.push_back(item.SetupReward(Config().data[i]));
    }
}

void PopupLuckyWheel::Show() {
    SingletonPopup::Show();
    // During a spin the wheel and its buttons must stay as they are.
    if (isSpinning) return;
    // Comes before UpdateUI, so that the count on display is already today's.
    CheckIsNewDay();
    for (const Ref<LuckyWheelItem>& item : rewardItems) item->UpdateUI();
    UpdateUI();
    SetSpinning(false);
    SoundConfig::getInstance().PlayMusicWheel();
}

void PopupLuckyWheel::Hide() {
    if (isSpinning) return;
    SingletonPopup::Hide();
    if (!GameScene::instance) return;
    SoundConfig& sounds = SoundConfig::getInstance();
    switch (GameScene::instance->m_CurrentSubScreen) {
        case HomeSubScreen::BeginLive:
        case HomeSubScreen::Live: return sounds.PlayMusicLive();
        case HomeSubScreen::MakeIceCream: return sounds.PlayMusicMakeIceCream();
        // New awards are looked for only here, so that none is presented in the middle of a live
        // show or of making ice cream.
        default: sounds.PlayMusicHome(); AwardUtils::CheckNewAward();
    }
}

void PopupLuckyWheel::CheckIsNewDay() {
    DBUserProperty& progress = DBHelper::Progress();
    // Only the dates are compared: a count of 4 from late last evening becomes 0 when the popup
    // opens after midnight.
    if (progress.lucky_wheel_last_spin.Date() == DateTime::Today()) return;
    progress.lucky_wheel_last_spin = DateTime::Now();
    progress.lucky_wheel_spin_count = 0;
    DBHelper::SaveGameData();
}

void PopupLuckyWheel::UpdateUI() {
    const int used = DBHelper::Progress().lucky_wheel_spin_count;
    txtSpinCount->SetText(fmt::format("{}/{}", used, Config().dailySpinCount));
    kit::SetGreyed(spinButton, used >= Config().dailySpinCount);
    // With 1 free spin out of 4, the badge shows for 1 to 3 used spins. At 4 it goes and the
    // button is greyed.
    adIcon->SetActive(used >= Config().dailyFreeSpinCount && used < Config().dailySpinCount);
}

void PopupLuckyWheel::OnSpinButtonClick(bool forceSpin) {
    if (isSpinning) return;
    const LuckyWheelManager& rules = LuckyWheelManager::getInstance();
    // A forced spin passes both this limit and the video below.
    if (!rules.CanSpin() && !forceSpin)
        return Toast::getInstance().showToast(
            LanguageUtils::GetLocalizeShort("lucky_wheel_no_spin_left", LanguageCategory::LuckyWheel), 2);
    InGameManager::VibrateDevice_Pop();
    if (rules.CanSpinFree() || forceSpin) {
        StartRoutine(SpinWheel());
        return;
    }
    TravinAdUtils::ShowRewardedVideo("lucky_wheel", Guard([this](bool watched) {
                                         // Asked again, because the state may have changed while
                                         // the video was playing.
                                         if (watched && !isSpinning && LuckyWheelManager::getInstance().CanSpin())
                                             StartRoutine(SpinWheel());
                                     }));
}

int PopupLuckyWheel::GetRandonRewardIndex() {
    const std::vector<LuckyWheelData>& rows = Config().data;
    float total = 0;
    for (const LuckyWheelData& row : rows) total += row.ratio;
    // The draw falls into a stretch as long as the row's weight. With weights 1, 3 and 6 and a
    // draw of 3.5, the sums run 1, 4, and index 1 wins.
    const float drawn = Random::Range(0.0f, total);
    float sum = 0;
    for (int i = 0; i < std::ssize(rows); ++i) {
        sum += rows[i].ratio;
        if (sum >= drawn) return i;
    }
    // The last prize is the fallback if no sum reaches the draw.
    return static_cast<int>(rows.size()) - 1;
}

void PopupLuckyWheel::SetSpinning(bool spinning) {
    isSpinning = spinning;
    spinButton->SetActive(!spinning);
    m_CloseBtn->SetActive(!spinning);
}

Routine PopupLuckyWheel::SpinWheel() {
    SetSpinning(true);
    // The prize is settled before the wheel moves, and the turning only leads up to it.
    const int index = GetRandonRewardIndex();
    const int turns = Random::Range(3, 6);
    // The last spin's turns are forgotten, or this one might run backwards.
    wheelTransform->SetRotation(std::fmod(wheelTransform->Rotation(), 360.0f) + 360);
    // The angle is negative, so the wheel turns clockwise. For a prize at 90 degrees and 4 turns
    // the target is -1530, which looks like -90 and brings that prize to the top. The next spin
    // then starts from -90 + 360 = 270, well above any target.
    tween::Rotate(wheelTransform, -(AngleOf(index) + 360 * turns), kSpinSeconds).SetEase(Ease::OutQuart);
    SoundConfig::getInstance().PlaySoundCheering();
    SoundConfig::getInstance().PlaySoundSpinWheel();
    // Waits as long as the turning takes, so the prize comes when the wheel has stopped.
    co_await Seconds(kSpinSeconds);

    SoundConfig::getInstance().PlaySoundSuccess_2();
    RunCallback("wheel prize", [&] { GrantReward(index); });
    // Follows the grant, which raises the count shown here.
    UpdateUI();
    SetSpinning(false);
}

void PopupLuckyWheel::GrantReward(int index) {
    const LuckyWheelData& row = Config().data.at(index);
    const BaseRewardData result =
        OfflineLogic::GetReward(row.ConvertToOfferData(), DBHelper::GameData(), "lucky_wheel");
    // The spin is counted and saved before the prize is shown, so the stored state doesn't depend
    // on the presentation.
    ++DBHelper::Progress().lucky_wheel_spin_count;
    DBHelper::SaveGameData();
    UIHeader::getInstance().UpdateUI();
    DailyQuestManager::getInstance().RecordAddQuest(DailyQuestType::PlayLuckyWheel, 1);
    // If the row names no item, nothing was given and nothing is shown. Otherwise coins fly from
    // the winning segment.
    if (row.Equip()) ShowPrize(result, rewardItems[index]->GetNode());
    SoundConfig::getInstance().PlaySoundCheering();
}

}  // namespace scoop
