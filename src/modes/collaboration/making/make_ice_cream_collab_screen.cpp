/*
 * Plays the partners' meeting, then hands over to one of three making controllers. Reset puts the
 * card, figures and controllers back to their first state, and StartMakeIceCreamCollab launches
 * the routine that does the rest: greeting, card to the corner, recipe drawn, controller filled
 * and started. Reset must come before each start, since it stops the old routines and the opening
 * tweens rely on its positions and alphas. Once both figures have stepped in, a separate endless
 * routine answers touches with faces.
 */
#include "modes/collaboration/making/make_ice_cream_collab_screen.hpp"

#include "content/game_data_manager.hpp"
#include "data/db_helper.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/render/canvas.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/text.hpp"
#include "engine/rig/rig.hpp"
#include "engine/tween/tween.hpp"
#include "modes/collaboration/making/collab_making.hpp"
#include "shell/sound/sound_config.hpp"

namespace scoop {
namespace {

// Longer than a round of it mostly takes.
constexpr float kExpectedSeconds = 60;

// Heights to move to, not distances: Reset leaves the player at -28 and the partner at -20, so
// they rise by 10 and by 5.
constexpr float kPlayerHop = -18;
constexpr float kPartnerHop = -15;

void Hop(const Ref<Node>& container, float height, int loops) {
    tween::LocalMoveY(container, height, 0.3f).SetEase(Ease::Linear).SetLoops(loops, LoopType::Yoyo);
}

// Takes 1.1 seconds, while the hop begun at 0.6 lasts until 1.8, so the first figure is still
// hopping as the second steps in.
Routine StepIn(Ref<Node> container, Ref<Rig> skin, float x, std::string face, float hop) {
    tween::LocalMoveX(container, x, 0.5f).SetEase(Ease::Linear);
    co_await Seconds(0.6);
    PlayFace(*skin, face);
    Hop(container, hop, 4);
    co_await Seconds(0.5);
}

}  // namespace

template <class Visit>
void MakeIceCreamCollabScreen::ForEachController(Visit visit) {
    visit(*m_BasicMakeIceCream, *m_BasicMakeIceCreamCanvasGroup);
    visit(*m_MakeConeIceCream, *m_MakeConeIceCreamCanvasGroup);
    visit(*m_MakeRollIceCream, *m_MakeRollIceCreamCanvasGroup);
}

// Copies the callback as it stands now, so SetOnFinishMakeIceCream must come first: one set later
// never reaches the controllers.
MakeIceCreamCollabScreen& MakeIceCreamCollabScreen::Initialize() {
    if (std::exchange(isInitialize, true)) return *this;
    ForEachController(
        [this](auto& controller, CanvasGroup&) { controller.OnFinishMakeIceCream = OnFinishMakeIceCream; });
    return *this;
}

MakeIceCreamCollabScreen& MakeIceCreamCollabScreen::SetOnFinishMakeIceCream(Action callback) {
    OnFinishMakeIceCream = std::move(callback);
    return *this;
}

MakeIceCreamCollabScreen& MakeIceCreamCollabScreen::SetGetCollaboratorDataCallback(
    std::function<CollaboratorData()> callback) {
    GetCollaboratorData = std::move(callback);
    return *this;
}

MakeIceCreamCollabScreen& MakeIceCreamCollabScreen::SetRecommendIceCreamModelCallback(
    std::function<void(const RecommendIceCreamModel&)> callback) {
    SetCollaboratorIceCreamModel = std::move(callback);
    return *this;
}

void MakeIceCreamCollabScreen::Reset() {
    StopAllRoutines();
    ForEachController([](const Component& controller, CanvasGroup& group) {
        controller.SetActive(false);
        group.alpha = 0;
    });
    m_CharactersCanvasGroup->alpha = 0;
    m_Greeting->alpha = 1;
    Node& card = m_CharactersCanvasGroup->GetNode();
    card.Place(m_MeetingPos->GetPlacement());
    card.SetScale(m_MeetingPos->Scale());
    m_CharacterContainer->SetLocalPosition({152, -28});
    m_CollaboratorContainer->SetLocalPosition({-150, -20});

    const CollaboratorData partner = GetCollaboratorData();
    ShowLook(*m_CollaboratorSkin, partner.rigData, partner.skinName);
    m_CollaboratorNameText->SetText(partner.name);
    ShowPlayerLook(*m_CharacterSkin);
    m_CharacterNameText->SetText(DBHelper::GetPlayer()->username);
}

void MakeIceCreamCollabScreen::StartMakeIceCreamCollab() {
    SoundConfig::getInstance().PlayMusicMakeIceCream();
    // The kitchen's pictures are fetched while the partners greet each other.
    const IceCreamType kind = GameDataManager::getInstance().m_MakeIceCreamMode;
    ForEachController([&](auto& controller, CanvasGroup& /*group*/) {
        if (controller.Kind() == kind) Renderer::Expect(controller.GetNode(), kExpectedSeconds);
    });
    StartRoutine(IEStartMakeIceCreamCollab());
}

// With the partner callback set, the card stays in the middle for about 3.5 seconds: 0.5 of fading
// in, 1.1 for each figure and 0.8 of rest.
Routine MakeIceCreamCollabScreen::IEStartMakeIceCreamCollab() {
    co_await IEShowCollabUI();
    co_await Seconds(0.8);
    MoveCardToCorner();

    auto& session = GameDataManager::getInstance();
    session.GenerateCollaborationRecommendData();
    const IceCreamType kind = session.m_MakeIceCreamMode;
    m_CollaboratorRecommendData = session.GenerateRandomRecommendData(kind);
    if (SetCollaboratorIceCreamModel) SetCollaboratorIceCreamModel(m_CollaboratorRecommendData);
    // Only the controller of the session's kind wakes. Its partner and recipe are filled in before
    // StartMakingIceCream, which looks up the partner's table.
    ForEachController([&](auto& controller, CanvasGroup& group) {
        if (controller.Kind() != kind) return;
        controller.SetActive(true);
        controller.m_CollaboratorData() = GetCollaboratorData();
        controller.m_CollaboratorRecommendData() = m_CollaboratorRecommendData;
        controller.StartMakingIceCream();
        tween::Fade(group, 1, 1.5f);
    });
}

// The two places are anchored differently, so taking on the corner's placement alone would make
// the card jump. Its old position is put back at once, and the tween starts from there.
void MakeIceCreamCollabScreen::MoveCardToCorner() {
    Node& card = m_CharactersCanvasGroup->GetNode();
    const Vec2 from = card.Position();
    card.Place(m_CornerPos->GetPlacement());
    card.SetPosition(from);
    tween::AnchoredMove(card, m_CornerPos->AnchoredPosition(), 0.6f).SetEase(Ease::InOutSine);
    tween::Scale(card, m_CornerPos->Scale(), 0.6f).SetEase(Ease::InOutSine);
    tween::Fade(m_Greeting, 0, 0.3f);
}

Routine MakeIceCreamCollabScreen::IEShowCollabUI() {
    if (!GetCollaboratorData) co_return;
    tween::Fade(m_CharactersCanvasGroup, 1, 0.5f).SetEase(Ease::InOutSine);
    co_await Seconds(0.5);
    co_await IEShowCharacter();
    // Started, not awaited: it never ends, so the making would never begin.
    StartRoutine(IEUpdateCharacterEmotion());
}

Routine MakeIceCreamCollabScreen::IEShowCharacter() {
    co_await StepIn(m_CollaboratorContainer, m_CollaboratorSkin, -35, "happy", kPartnerHop);
    co_await StepIn(m_CharacterContainer, m_CharacterSkin, 35, "excited", kPlayerHop);
    PlayFace(*m_CollaboratorSkin, "idle");
    PlayFace(*m_CharacterSkin, "idle");
}

Routine MakeIceCreamCollabScreen::IEUpdateCharacterEmotion() {
    for (;;) {
        const float timeToNextEmote = Time::Now() + Random::Range(3.0f, 5.0f);
        // A touch before the time is up is dropped, not kept: with a wait of 4 seconds drawn at
        // 10, only a press from 14 on counts.
        co_await Until([timeToNextEmote] { return Input::PointerWentDown() && Time::Now() >= timeToNextEmote; });
        const bool player = Random::Range(0, 2) == 0;
        const Ref<Rig> skin = player ? m_CharacterSkin : m_CollaboratorSkin;
        PlayFace(*skin, Random::Pick(RANDOM_EMOTE));
        // 2.5 seconds is below the shortest wait of 3, so this return to idle is over before the
        // next face and cannot cut it short.
        StartRoutine(ResetCharacterAnimationAfterDelay(skin, 2.5f));
        Hop(player ? m_CharacterContainer : m_CollaboratorContainer, player ? kPlayerHop : kPartnerHop, 2);
    }
}

Routine MakeIceCreamCollabScreen::ResetCharacterAnimationAfterDelay(Ref<Rig> skin, float delay) {
    co_await Seconds(delay);
    PlayFace(*skin, "idle");
}

}  // namespace scoop
