/*
 * Shows the finished ice cream with its result and closes by itself. Show hands over to Present,
 * which builds the ice cream and zooms it in, and three seconds later CoverScreen brings up the
 * transition and an interstitial. OnClickDone leads through the closing interstitial check to
 * HidePopup, which runs the callback that completes the task of OpenAsync.
 */
#include "icecream/making/ice_cream_done_screen.hpp"

#include "content/game_data_manager.hpp"
#include "engine/render/canvas.hpp"
#include "engine/render/text.hpp"
#include "engine/rig/rig.hpp"
#include "engine/tween/tween.hpp"
#include "foundation/text/language_utils.hpp"
#include "icecream/made/base_ice_cream.hpp"
#include "icecream/making/pour_topping_controller.hpp"
#include "services/ads/travin_ad_utils.hpp"
#include "shell/game_utils.hpp"
#include "shell/overlay/popup_screen_transition.hpp"
#include "shell/sound/sound_config.hpp"

namespace scoop {
namespace {

// The mode PK is checked first, so a cone made there gives PK_Make_Done, not Cone_Make_Done.
ShowAdsInter_Step ClosingInterstitial() {
    const auto& session = GameDataManager::getInstance();
    if (session.m_GameMode == GameEnums::GameMode::PK) return ShowAdsInter_Step::PK_Make_Done;
    if (session.m_MakeIceCreamMode == IceCreamType::Cone) return ShowAdsInter_Step::Cone_Make_Done;
    if (session.m_MakeIceCreamMode == IceCreamType::Roll) return ShowAdsInter_Step::Roll_Make_Done;
    return ShowAdsInter_Step::IceCream_Make_Done;
}

}  // namespace

Task<> IceCreamDoneScreen::OpenAsync(const IceCreamCreationModel& iceCreamModel, Vec2 iceCreamPos,
                                     bool resultIceCream) {
    const Completion<> closed;
    // The lambda's copy completes the same task that is returned, once HidePopup runs it.
    getInstance().Show(iceCreamModel, resultIceCream, iceCreamPos, [closed] { closed.Complete(); });
    return closed.GetTask();
}

void IceCreamDoneScreen::Show(const IceCreamCreationModel& iceCreamModel, bool result, Vec2 iceCreamPos,
                              Action callback) {
    Present(iceCreamModel, result, iceCreamPos, std::move(callback));
    // Scheduled after Present, because that stops all running routines.
    After(Seconds(3), [this] { CoverScreen("IceCreamDoneScreen"); });
}

void BaseDoneScreen::Present(const IceCreamCreationModel& iceCreamModel, bool result, Vec2 iceCreamPos,
                             Action callback) {
    m_ResultAnim->ClearTracks();
    m_ResultAnim->SetSkin(result ? "Perfect!!" : "Great");
    m_ResultAnim->SetAnimation(0, "appear", false);
    m_ResultAnim->AddAnimation(0, "idle", true);
    m_ResultText->SetText(
        LanguageUtils::GetLocalizeShort(result ? "result_perfect" : "result_great", LanguageCategory::Gameplay));
    // BuildIceCream empties only the holder it uses, so a cone from the last showing would
    // otherwise stay in its holder when a cup follows.
    if (m_IceCream) m_IceCream->GetNode().Destroy();
    m_IceCream = BuildIceCream(iceCreamModel, *m_IceCreamContainer, *m_ConeIceCreamContainer);
    m_PerfectBonus->SetActive(result);
    if (result) ShowPerfectBonus(*m_TextGoldBonus);
    ActionCallback = std::move(callback);

    Show();
    ZoomFrom(iceCreamPos);
    StopAllRoutines();
    SoundConfig::getInstance().PlaySoundMissionComplete();
}

BaseIceCream* BaseDoneScreen::BuildIceCream(const IceCreamCreationModel& model, Node& cupHolder, Node& coneHolder) {
    const IceCreamType kind = GameDataManager::getInstance().m_MakeIceCreamMode;
    const bool cone = kind == IceCreamType::Cone;
    cupHolder.SetActive(!cone);
    coneHolder.SetActive(cone);
    // Kinds other than Basic enter the making state, so changes sent through Targets go to their
    // making stage alone.
    return BaseIceCream::FromModel(kind, model, cone ? &coneHolder : &cupHolder, kind != IceCreamType::Basic);
}

void BaseDoneScreen::ZoomFrom(Vec2 position) {
    m_BackgroundCanvasGroup->alpha = 0;
    tween::Fade(m_BackgroundCanvasGroup, 1, 1);
    // Stops the endless bounce of an earlier showing before position and scale are set back.
    tween::Kill(m_AnimMover);
    m_AnimMover->SetPosition(position);
    m_AnimMover->SetScale(m_OriginalScale);
    tween::Move(m_AnimMover, m_ZoomedPos->Position(), 1);
    // The bounce starts only when the zoom is done, since both drive the scale.
    tween::Scale(m_AnimMover, m_ZoomedScale, 1).OnComplete([this] { OnArrived(*m_AnimMover); });
}

void BaseDoneScreen::OnArrived(Node& mover) {
    tween::Scale(mover, m_BouncingScale, 0.5f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
}

void BaseDoneScreen::CoverScreen(const std::string& interstitialPlacement) {
    const auto onCovered = [interstitialPlacement] {
        // The interstitial's result is ignored, so the transition is hidden either way.
        TravinAdUtils::ShowInterstitial(interstitialPlacement,
                                        [](bool) { PopupScreenTransition::getInstance().HidePopup(0.5f); });
    };
    PopupScreenTransition::getInstance().Show(1, onCovered, Guard([this] { OnClickDone(); }), false);
}

void BaseDoneScreen::OnClickDone() {
    GameUtils::CheckShowInterstitial_ByStep(ClosingInterstitial(), 1, Guard([this](bool) { HidePopup(); }));
}

void BaseDoneScreen::HidePopup() {
    tween::Kill(m_AnimMover);
    Hide();
    // Emptied before the call, so it runs only once, and a callback that opens the screen again
    // keeps the new one it sets.
    if (const Action closed = std::exchange(ActionCallback, {})) closed();
}

}  // namespace scoop
