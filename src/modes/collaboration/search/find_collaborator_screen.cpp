/*
 * Makes up a random partner, hands her data to a callback and plays a timed show in which she is
 * found and goes live with the player. GenerateListRandomDecoration fills the walls, looks and
 * names that ShowCandidate reads frame by frame, so it runs before the first routine starts. From
 * IEFindCollaborator on, the routines start one another in turn, through table, pet and player to
 * the dance, which ends in OnFinishFindCollaborator. Reset stops them and puts the holders and
 * fades back to where the show begins.
 */
#include "modes/collaboration/search/find_collaborator_screen.hpp"

#include "content/game_resource_manager.hpp"
#include "data/db_helper.hpp"
#include "engine/core/random.hpp"
#include "engine/render/canvas.hpp"
#include "engine/render/image.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/text.hpp"
#include "engine/rig/rig.hpp"
#include "engine/tween/tween.hpp"
#include "foundation/screen/my_aspect_ratio_scaler.hpp"
#include "foundation/text/language_utils.hpp"
#include "foundation/text/number_helper.hpp"
#include "icecream/made/holders.hpp"
#include "live/chat/live_chat.hpp"
#include "live/figures/pet_controller.hpp"
#include "live/session/live_room.hpp"
#include "live/streamer/streamer_rig.hpp"
#include "shell/items/item_rigs.hpp"
#include "shell/widgets/counting_label.hpp"

namespace scoop {
namespace {

constexpr int kNameCount = 20;

// Null if there is none of that type.
template <class Record>
const Record* DrawDecoration(DecoItemType type) {
    // The cast gives null as well when the record drawn is not a Record, so callers have one case
    // to handle.
    const auto& items = GameResourceManager::getInstance().Decorations(type);
    return items.empty() ? nullptr : dynamic_cast<const Record*>(Random::Pick(items));
}

// Draws from the rig's skins without "default" and the unwanted one. With default, a and b, and a
// unwanted, only b is left; with default and a alone, the fallback is returned.
std::string DrawSkin(const RigData& rig, const std::string& unwanted, const std::string& fallback) {
    std::vector<std::string> skins = rig.SkinNames();
    std::erase(skins, "default");
    std::erase(skins, unwanted);
    return skins.empty() ? fallback : Random::Pick(skins);
}

// Empties the holder first, so that a new search does not leave two pets in it. Without a name
// code or an object for it the result is null, which Cheer accepts.
Rig* PlacePet(Node& holder, const std::string& namecode) {
    EmptyHolder(holder);
    Node* pet = namecode.empty() ? nullptr : GameResourceManager::GetPetObject(namecode, &holder);
    if (!pet) return nullptr;
    if (auto* controller = pet->Get<PetController>()) controller->canPlayAnimAction = false;
    return pet->GetInChildren<Rig>(true);
}

void Cheer(const Ref<Rig>& pet) {
    if (pet) pet->SetAnimation(0, "action_2", true);
}

// Where the show puts the two side by side; the view keeps the figures on the screen inside their holders.
constexpr float kPartnerX = -115;
constexpr float kPlayerX = 156;

Tween SlideX(const Ref<Node>& node, float x, float seconds) {
    return tween::LocalMoveX(node, x, seconds).SetEase(Ease::Linear);
}

Tween SlideY(const Ref<Node>& node, float y, float seconds) {
    return tween::LocalMoveY(node, y, seconds).SetEase(Ease::Linear);
}

void FadeIn(const Ref<CanvasGroup>& group, float seconds) { tween::Fade(group, 1, seconds).SetEase(Ease::Linear); }

// A tween still running would move the node away again, so it is killed before the position is
// set. The scale goes back to 1 because the partner may have been stopped on her way to 1.2.
void PutAt(Node& node, Vec2 position) {
    tween::Kill(node);
    node.SetScale(1);
    node.SetLocalPosition(position);
}

void SetAlpha(std::initializer_list<Ref<CanvasGroup>> groups, float alpha) {
    for (const Ref<CanvasGroup>& group : groups) {
        tween::Kill(group);
        group->alpha = alpha;
    }
}

}  // namespace

// The names are looked up on the first call; a later one finds the list filled.
// GenerateListRandomDecoration takes the last name without a check, so this has to come first.
FindCollaboratorScreen& FindCollaboratorScreen::Initialize() {
    if (!m_CollaboratorNames.empty()) return *this;
    for (int i = 1; i <= kNameCount; ++i) {
        m_CollaboratorNames.push_back(
            LanguageUtils::GetLocalizeShort("collaborator_name_" + std::to_string(i), LanguageCategory::Collaboration));
    }
    return *this;
}

FindCollaboratorScreen& FindCollaboratorScreen::SetOnFinishFindCollaborator(Action callback) {
    OnFinishFindCollaborator = std::move(callback);
    return *this;
}

FindCollaboratorScreen& FindCollaboratorScreen::SetCollaboratorDataCallback(
    std::function<void(const CollaboratorData&)> callback) {
    SetCollaboratorData = std::move(callback);
    return *this;
}

void FindCollaboratorScreen::OnFinishFindingCollaborator() {
    if (OnFinishFindCollaborator) OnFinishFindCollaborator();
}

// Measured from the screen's centre: a height of 1280 gives -640, and 1281 gives -640 too, as the
// half is rounded down before the sign is put on.
float FindCollaboratorScreen::BottomEdge() const { return -std::floor(GetNode().Size().y / 2); }

// Routines are stopped first, so that none of them goes on to start a tween once the holders are
// back. On a screen 1280 high the player and the partner's pet wait at -1040.
void FindCollaboratorScreen::Reset() {
    StopAllRoutines();
    SetAlpha({m_FindGuestWall, txtFindingCollaborator, m_CollaboratorFrame, m_CollaboratorPlate}, 1);
    SetAlpha({m_CollaboratorNameCanvas, m_PlayerNameCanvas, m_LivestreamCanvas}, 0);
    PutAt(*m_TableHolder, {0, BottomEdge()});
    PutAt(*m_PlayerContainer, {kPlayerX, BottomEdge() - 400});
    PutAt(*m_CollaboratorPetHolder, {-196, BottomEdge() - 400});
    PutAt(*m_CollaboratorHolder, {0, 0});
    PutAt(*m_PlayerPhoneHolder, {210, -318});
    m_LiveChat->Clear();
    for (const Ref<Text>& label : {m_PlayerName, m_PlayerNameBottom}) label->SetText(DBHelper::GetPlayer()->username);
}

void FindCollaboratorScreen::StartFindingCollaborator() {
    GenerateListRandomDecoration();
    StartRoutine(IEFindCollaborator());
}

void FindCollaboratorScreen::GenerateListRandomDecoration() {
    CollaboratorData partner;
    partner.wallNameCode = DrawWalls();

    DrawLooks();
    partner.rigData = m_skinNames.back().rig;
    partner.skinName = m_skinNames.back().skin;
    ShowPlayerLook(*m_PlayerSkin);
    ShowPlayerLook(*m_PlayerPhoneSkin);
    PlayFace(*m_PlayerPhoneSkin, "excited");

    partner.petNameCode = DrawPets();
    if (const auto* table = DrawDecoration<TableDecoSO>(DecoItemType::Table)) {
        m_Room->SetTable(table);
        partner.tableNameCode = table->namecode;
    }
    if (const auto* food = DrawDecoration<FoodDecoSO>(DecoItemType::Food)) m_Food->picture = food->image;

    // The search shows a wall after another, a few frames each, and the partner's pet at its end.
    constexpr float kExpectedSeconds = 10;
    for (const Picture& wall : m_WallSprites) Renderer::Expect(wall, kExpectedSeconds);
    Renderer::Expect(*m_CollaboratorPetHolder, kExpectedSeconds);

    // After the shuffle the last name is hers, and ShowCandidate takes the same one for the last
    // frame.
    Random::Shuffle(m_CollaboratorNames);
    partner.name = m_CollaboratorNames.back();
    if (SetCollaboratorData) SetCollaboratorData(partner);
}

// One wall is drawn for each frame and the last is the partner's, so the room already has it when
// the search wall fades. A frame without a draw repeats the picture that hangs there now.
std::string FindCollaboratorScreen::DrawWalls() {
    const WallDecoSO* wall = nullptr;
    m_WallSprites.clear();
    for (int i = 0; i < MAX_FIND_COLLABORATOR_COUNT; ++i) {
        wall = DrawDecoration<WallDecoSO>(DecoItemType::Wall);
        m_WallSprites.push_back(wall ? wall->image : m_CollaboratorWall->picture);
    }
    if (!wall) wall = GameResourceManager::getInstance().GetWallItem(1);
    m_Room->SetWall(wall);
    if (auto* scaler = m_CollaboratorWall->GetNode().Get<MyAspectRatioScaler>()) scaler->UpdateAspectRatioScaler();
    return wall ? wall->namecode : "";
}

void FindCollaboratorScreen::DrawLooks() {
    m_skinNames.clear();
    for (int n = 1; n <= MAX_FIND_COLLABORATOR_COUNT; ++n) {
        const RigData& rig = Random::Value() <= 0.5f && n < MAX_FIND_COLLABORATOR_COUNT ? m_RedHair : m_OrangeHair;
        m_skinNames.push_back({rig, DrawSkin(rig, {}, "default")});
    }
    const std::string playerSkin = PlayerSkin().empty() ? kDefaultStreamerSkin : PlayerSkin();
    std::string& partnerSkin = m_skinNames.back().skin;
    // Keeps the partner from looking like the player. If the rig has no other skin, the fallback
    // is the player's own and the two do look alike.
    if (partnerSkin == playerSkin) partnerSkin = DrawSkin(m_OrangeHair, playerSkin, playerSkin);
}

std::string FindCollaboratorScreen::DrawPets() {
    const auto* drawn = DrawDecoration<PetSO>(DecoItemType::Pet);
    std::string namecode = drawn ? drawn->namecode : "";
    m_CollabPetAnimation = PlacePet(*m_CollaboratorPetHolder, namecode);
    m_PlayerPetAnimation = PlacePet(*m_PlayerPetHolder, DBHelper::Progress().current_pet);
    return namecode;
}

// Frames run from 0 to 24 and index both lists. Frame 24 is the partner; the earlier ones draw
// from the whole list of names, so a name can come up more than once, hers included.
void FindCollaboratorScreen::ShowCandidate(int frame) {
    const bool partner = frame == MAX_FIND_COLLABORATOR_COUNT - 1;
    const std::string& name = partner ? m_CollaboratorNames.back() : Random::Pick(m_CollaboratorNames);
    m_CollaboratorName->SetText(name);
    m_CollaboratorNameBottom->SetText(name);
    txtCollaboratorFollower->SetText(NumberHelper::ToStringScientific(static_cast<float>(Random::Range(0, 5000000))));
    m_FrameWall->picture = m_WallSprites[frame];
    ShowLook(*m_CollaboratorSkin, m_skinNames[frame].rig, m_skinNames[frame].skin);
    // A frame is over before a cross-fade from the idle face would be.
    m_CollaboratorSkin->ClearTrack(1);
    PlayFace(*m_CollaboratorSkin, Random::Pick(RANDOM_EMOTE));
}

// The 25 frames take 3.75 seconds, and the partner is held for one more before she steps forward.
Routine FindCollaboratorScreen::IEFindCollaborator() {
    for (int frame = 0; frame < MAX_FIND_COLLABORATOR_COUNT; ++frame) {
        ShowCandidate(frame);
        co_await Seconds(0.15);
    }
    co_await Seconds(1);

    PlayFace(*m_CollaboratorSkin, "idle");
    SlideY(m_CollaboratorHolder, 156, 1);
    tween::Sequence(m_CollaboratorHolder)
        .Append(tween::Scale(m_CollaboratorHolder, 1.2f, 1).SetEase(Ease::Linear))
        .Append(tween::Scale(m_CollaboratorHolder, 1, 0.5f).SetEase(Ease::Linear));
    tween::Fade(txtFindingCollaborator, 0, 0.5f);
    tween::Fade(m_CollaboratorFrame, 0, 1.5f);
    tween::Fade(m_FindGuestWall, 0, 1.5f);
    // Her scaling takes 1 + 0.5 seconds and the slower fades 1.5, so the table starts to rise as
    // they end.
    StartRoutine(ShowTable(1.5f));
}

// The plate with her name goes while the table rises, and the tag over her head starts to fade in
// 0.2 seconds later.
Routine FindCollaboratorScreen::ShowTable(float delay) {
    co_await Seconds(delay);
    SlideY(m_TableHolder, 50, 0.5f);
    tween::Fade(m_CollaboratorPlate, 0, 0.5f).SetEase(Ease::Linear);
    SlideY(m_PlayerPhoneHolder, BottomEdge() - 50, 0.5f);
    co_await Seconds(0.2);
    FadeIn(m_CollaboratorNameCanvas, 0.5f);
    co_await Seconds(0.3);
    StartRoutine(ShowPet(0));
}

Routine FindCollaboratorScreen::ShowPet(float delay) {
    co_await Seconds(delay);
    SlideY(m_CollaboratorPetHolder, 60, 1);
    co_await Seconds(1);
    Cheer(m_CollabPetAnimation);
    co_await Seconds(0.3);
    StartRoutine(ShowPlayer(0));
}

Routine FindCollaboratorScreen::ShowPlayer(float delay) {
    co_await Seconds(delay);
    PlayFace(*m_PlayerSkin, "idle");
    // She makes room at the same pace as the player comes up, and both are then at a height of
    // 156.
    SlideX(m_CollaboratorHolder, kPartnerX, 0.8f);
    SlideX(m_CollaboratorPetHolder, -252, 0.8f);
    SlideY(m_PlayerContainer, 156, 0.8f);
    FadeIn(m_LivestreamCanvas, 0.7f);
    co_await Seconds(0.8);
    Cheer(m_PlayerPetAnimation);
    FadeIn(m_PlayerNameCanvas, 0.5f);
    co_await Seconds(0.2);
    StartRoutine(PlayDanceAnimation(0));
}

Routine FindCollaboratorScreen::PlayDanceAnimation(float delay) {
    co_await Seconds(delay);
    m_LiveChat->OpenLive();
    StartRoutine(IIncreaseViewer());
    PlayFace(*m_CollaboratorSkin, "happy");
    PlayFace(*m_PlayerSkin, "excited");
    // Twelve legs of 0.3 seconds take 3.6, and an even number of them ends where it began, so the
    // figures are still again before the pet leaves at 5 seconds.
    SlideY(m_PlayerContainer, 170, 0.3f).SetLoops(12, LoopType::Yoyo);
    SlideY(m_CollaboratorHolder, 170, 0.3f).SetLoops(12, LoopType::Yoyo);
    SlideY(m_CollaboratorPetHolder, 75, 0.3f).SetLoops(12, LoopType::Yoyo);
    co_await Seconds(5);
    SlideY(m_CollaboratorPetHolder, BottomEdge(), 0.6f);
    co_await Seconds(0.8);
    OnFinishFindingCollaborator();
}

// Runs beside the dance and has no end of its own; Reset stops it. A count lasts half of the
// one-second step, so it is done before the next: from 500 with 30 added, the label counts to 530.
Routine FindCollaboratorScreen::IIncreaseViewer() {
    for (int viewers = Random::Range(100, 1000);;) {
        co_await Seconds(1);
        viewers += Random::Range(20, 51);
        m_TxtViewerCount->CountTo(viewers, 0.5f);
    }
}

}  // namespace scoop
