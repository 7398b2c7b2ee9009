/*
 * Shows the result of a serving game, records the play and passes the player's choice on. Show
 * closes the play time, activates the screen, presents the result and then writes the award and
 * counters to the save. IESuccessAnimation reveals the parts one after another: title, served
 * customers, gold, bonus and at last the doubled offer. The gold label is driven by CountUp, each
 * count starting where the one before ended. While the screen is enabled it also listens for money
 * updates and sends coins flying from the reward that was claimed.
 */
#include "modes/serving/serving_done_controller.hpp"

#include <cmath>

#include "content/game_data_manager.hpp"
#include "data/db_helper.hpp"
#include "data/rewards/award_utils.hpp"
#include "engine/core/node.hpp"
#include "engine/core/time.hpp"
#include "engine/render/text.hpp"
#include "engine/rig/rig.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/button.hpp"
#include "engine/world/camera.hpp"
#include "foundation/components/tween_button.hpp"
#include "foundation/in_game_manager.hpp"
#include "foundation/notifications/ingame_notification_center.hpp"
#include "foundation/text/language_utils.hpp"
#include "foundation/utils/node_utils.hpp"
#include "modes/serving/serving_game_controller.hpp"
#include "services/analytics/game_tracking.hpp"
#include "services/analytics/my_partner_sdk.hpp"
#include "shell/rewards/count_fx_manager.hpp"
#include "shell/rewards/text_fly.hpp"
#include "shell/sound/sound_config.hpp"

namespace scoop {
namespace {

using CountType = CountFXManager::CountType;

constexpr float kBeat = 0.2f;
constexpr float kBadgeDrop = 0.225f;

// The payload is looked up by exact type, so each numeric type a sender might use is tried in
// turn. Fractions are cut off, 12.9 giving 12, and an amount that is absent counts as 0.
int AmountIn(const NotificationData& payload) {
    const char* key = GameEventParams::UPDATE_MONEY_AMOUNT;
    if (const auto* amount = payload.Find<int>(key)) return *amount;
    if (const auto* amount = payload.Find<std::int64_t>(key)) return static_cast<int>(*amount);
    if (const auto* amount = payload.Find<float>(key)) return static_cast<int>(*amount);
    if (const auto* amount = payload.Find<double>(key)) return static_cast<int>(*amount);
    return 0;
}

}  // namespace

ServingDoneController& ServingDoneController::Initialize() {
    if (std::exchange(_isInitialized, true)) return *this;
    InitCountFX();
    SetupPosition();
    return *this;
}

// Has to run before the holder is ever moved, since ResetSuccessLayout puts it back at this
// position before each showing.
void ServingDoneController::SetupPosition() { _servedNormalHolderDefaultPos = normalCusomerHolder->LocalPosition(); }

void ServingDoneController::InitCountFX() {
    CountFXManager::getInstance().SetTargetTransform(normalRewardTransform, CountType::PJServedCustomer);
}

ServingDoneController& ServingDoneController::Show() {
    InGameManager::MarkPlayDone();
    // Taken before anything is shown, so the presentation doesn't count as play time. Both the
    // tracking and RecordPlay use this one value.
    const float seconds = Time::Now() - InGameManager::TIME_START_PLAY;
    GameTracking::Track_PlayTime(EnumName(GameDataManager::getInstance().m_GameMode), InGameManager::PLAY_DONE,
                                 static_cast<int>(seconds));
    // The serving games share one landing point, and the other game may have taken it since.
    InitCountFX();
    SetActive(true);
    SoundConfig::getInstance().PlaySoundSuccess();
    PresentResult();
    RecordPlay(seconds);
    return *this;
}

// The counters go up before the level is logged, so the logged number includes this play: after 4
// completed games it is 5. Saving last stores the award and both counters together.
void ServingDoneController::RecordPlay(float seconds) {
    AwardUtils::RecordAward(DBHelper::GameData(), m_Award, 1);
    DBUserProperty& progress = DBHelper::Progress();
    ++progress.play_ice_cream_mode_count[EnumName(m_Mode)];
    ++progress.game_complete_count;
    const TimeSpan duration = TimeSpan::FromSeconds(seconds);
    MyPartnerSDK::SessionLog(duration, EnumName(m_Mode));
    MyPartnerSDK::LevelLog(progress.game_complete_count, duration, 0, "Default", GameEnums::LevelStatus::Pass);
    DBHelper::SaveGameData();
}

ServingDoneController& ServingDoneController::Hide() {
    SetActive(false);
    return *this;
}

// Puts every part back to its hidden start, so that the animation can run again on the same nodes.
// The idle animation is queued behind "appear" and takes over when that ends.
void ServingDoneController::ResetSuccessLayout() {
    txtSuccess->color.a = txtReward->color.a = 0;
    victoryAnimation->ClearTracks();
    victoryAnimation->SetAnimation(0, "appear", false);
    victoryAnimation->AddAnimation(0, "idle", true);
    txtNormalReward->SetText("0");
    buttonClaimNormal->GetNode().SetScale(0);
    buttonClaimBonus->SetActive(false);
    normalCusomerHolder->SetLocalPosition(_servedNormalHolderDefaultPos);
    normalCusomerHolder->SetActive(false);
}

Routine ServingDoneController::IESuccessAnimation() {
    ResetSuccessLayout();
    co_await Seconds(0.35);
    tween::Fade(txtSuccess, 1, kBeat);
    co_await Seconds(kBeat);
    co_await PlayShowServedCustomerAnimation(normalCusomerHolder, txtNormalCustomer, _normalCustomer);
    tween::Fade(txtReward, 1, kBeat);
    co_await Seconds(kBeat);
    // Not awaited, so the claim button grows while the gold is already flying.
    tween::Scale(buttonClaimNormal->GetNode(), 1, kBeat);
    co_await PlayFlyGoldAnimation(0, _normalCustomerGoldReward, normalCustomerIcon, _normalCustomer);
    co_await Seconds(kBeat);
    co_await CountOtherCustomers();
    // Counts on from the customers' gold: with 100 from them and a bonus of 30 the label runs from
    // 100 to 130. The wait covers the count and one beat more, so the next part doesn't start over
    // it.
    if (_bonusGoldReward > 0) {
        TextGoldFly::Spawn(goldFlyPos->Position(), _bonusGoldReward, 100, 0.7f);
        CountUp(CustomersGold(), CustomersGold() + _bonusGoldReward, spawnCustomerIconDelay / 2);
        co_await Seconds(spawnCustomerIconDelay / 2 + kBeat);
    }
    co_await OfferDoubleReward();
}

// Only a pause of one beat between the customers' gold and the bonus.
Routine ServingDoneController::CountOtherCustomers() { co_await Seconds(kBeat); }

Routine ServingDoneController::OfferDoubleReward() {
    Node& button = buttonClaimBonus->GetNode();
    txtClaimX2->SetText(LanguageUtils::GetLocalizeString("claim", "Claim", LanguageCategory::Common) + " X2");
    txtBonusReward->SetText(std::to_string(_adGoldReward));
    button.SetActive(true);
    // The texts were just changed and the button just activated, so the layout is rebuilt now to
    // fit the amount without waiting.
    MyUtils::ForceRebuildLayoutImmediate(*bonusCurrencyHolder);
    co_await Seconds(0.5);
    button.Require<TweenButton>().SetScale(1, 1);
    button.SetScale(1);
    // Pulses without end, and keeps doing so when game time is stopped. The id ties it to this
    // component, so that OnDisable can kill it.
    tween::Scale(button, 1.1f, 2).SetLoops(-1, LoopType::Yoyo).SetUnscaled().SetId(*this);
}

// The badge drops from 1.5 to 1.3 while it straightens, and that part is awaited. The squash and
// bounce after it take 0.37 seconds but the routine waits only one beat of 0.2, so the next part
// begins while the badge still settles.
Routine ServingDoneController::PlayShowServedCustomerAnimation(Ref<Node> badge, Ref<Text> label, int count) {
    badge->SetActive(true);
    label->SetText(std::to_string(count));
    badge->SetRotation(-15);
    badge->SetScale(1.5f);
    co_await tween::Sequence(badge)
        .Append(tween::Scale(badge, 1.3f, kBadgeDrop).SetEase(Ease::InOutSine))
        .Join(tween::Rotate(badge, 0, kBadgeDrop).SetEase(Ease::InOutSine));
    tween::Sequence(badge)
        .Append(tween::Scale(badge, Vec2(1.2f, 0.8f), 0.12f).SetEase(Ease::OutSine))
        .Append(tween::Scale(badge, 1, 0.25f).SetEase(Ease::OutElastic, 0.8f));
    // Without a main camera the shake is simply left out.
    if (Camera* camera = InGameManager::MainCamera()) tween::ShakePosition(camera->GetNode(), 0.2f, Vec2(0.15f), 15);
    co_await Seconds(kBeat);
}

Routine ServingDoneController::PlayFlyGoldAnimation(int from, int to, Ref<Node> icon, int customers) {
    // With nothing to count, as when no customer was paid for, this returns at once and skips the
    // whole wait of over a second.
    if (from == to) co_return;
    CountFXManager::getInstance().StartCountFX(icon, CountType::PJServedCustomer, customers);
    // Gives the first icons time to land before the number starts to move.
    co_await Seconds(1);
    CountUp(from, to, spawnCustomerIconDelay);
    co_await Seconds(spawnCustomerIconDelay);
}

void ServingDoneController::CountUp(int from, int to, float seconds) {
    tween::Value(*this, 0, 1, seconds, [=, this](float part) {
        // Going through double keeps large amounts exact, which float can't do above about 16.7
        // million. Rounding makes the last value equal the goal, since part is then 1.
        txtNormalReward->SetText(std::to_string(from + std::lround(static_cast<double>(to - from) * part)));
    });
}

// Unlike trying again or going home, claiming doesn't hide the screen here; that is left to the
// handler. All four handlers are optional.
void ServingDoneController::OnClickClaimNormalReward() {
    if (_onClickClaimNormalReward) _onClickClaimNormalReward();
}

void ServingDoneController::OnClickClaimBonusReward() {
    if (_onClickClaimBonusReward) _onClickClaimBonusReward();
}

// The handler runs while the screen is still active, and hiding comes after it.
void ServingDoneController::OnClickTryAgain() {
    if (_onClickTryAgain) _onClickTryAgain();
    Hide();
}

void ServingDoneController::OnClickHome() {
    if (_onClickHome) _onClickHome();
    Hide();
}

// Money also changes for other reasons, so an update without a reward type, or with one that is
// neither Normal nor Bonus, is ignored. The type decides from which icon the coins set out.
void ServingDoneController::OnUpdateMoney(const NotificationData& payload) {
    const auto* type = payload.Find<std::string>(GameEventParams::PJ_SEND_REWARD_TYPE);
    if (!type) return;
    const bool normal = *type == EnumName(SendRewardType::Normal);
    if (!normal && *type != EnumName(SendRewardType::Bonus)) return;
    CountFXManager::getInstance().StartCountFX(normal ? goldInNormalReward : goldInBonusReward, CountType::Gold,
                                               AmountIn(payload));
}

void ServingDoneController::OnEnable() {
    IngameNotificationCenter::DefaultCenter().AddObserver(GameEvent::UPDATE_MONEY, this,
                                                          &ServingDoneController::OnUpdateMoney);
}

void ServingDoneController::OnDisable() {
    tween::Kill(*this);
    // The center may already be gone when the game shuts down, so it is checked before the
    // observer is removed.
    if (const auto center = IngameNotificationCenter::instance) center->RemoveObserver(GameEvent::UPDATE_MONEY, this);
}

}  // namespace scoop
