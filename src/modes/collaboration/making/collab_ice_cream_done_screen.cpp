/*
 * Shows the player's and the partner's finished ice creams, scores how alike they are and
 * announces a verdict. OpenAsync turns the callback of Show into a task. Show stores both recipes
 * and leaves the player's ice cream to the base, while the partner's gets its own zoom here.
 * Beside these a routine runs on fixed waits: it links the two with a line, shows the verdict and
 * finally covers the screen. Its waits and the zoom's durations depend on each other.
 */
#include "modes/collaboration/making/collab_ice_cream_done_screen.hpp"

#include "engine/core/node.hpp"
#include "engine/render/line.hpp"
#include "engine/render/text.hpp"
#include "engine/tween/tween.hpp"
#include "foundation/text/language_utils.hpp"
#include "icecream/made/base_ice_cream.hpp"

namespace scoop {
namespace {

// Bright on purpose: they stand on the verdict's dark panel, and the line's blink flashes over both ice creams.
constexpr Color kGreen{0, 1, 0};
constexpr Color kYellow{1, 0.92156863f, 0.015686275f};
// In the interface's units.
constexpr float kPartnerOffset = 200;
constexpr float kLineWidth = 5;

void DestroyAfter(Node& node, float seconds) {
    tween::DelayedCall(node, seconds, [&node] { node.Destroy(); });
}

}  // namespace

Task<> Collab_IceCreamDoneScreen::OpenAsync(const IceCreamCreationModel& myIceCreamModel,
                                            const IceCreamCreationModel& collaboratorIceCreamModel, Vec2 iceCreamPos,
                                            bool resultIceCream) {
    // The callback holds its own copy, since this one is gone as soon as the function returns.
    const Completion<> closed;
    getInstance().Show(myIceCreamModel, collaboratorIceCreamModel, resultIceCream, iceCreamPos,
                       [closed] { closed.Complete(); });
    return closed.GetTask();
}

// One point for the same cup, one for each of the player's creams that the partner also has in any
// position, and one for each equal part. A cream that the player used twice counts twice. Cream 0
// and part -1 never score, so a topping missing on both sides earns nothing. Same cup, creams 2
// and 3 against 3 and 4, and the same topping make 1 + 1 + 1 = 3.
int Collab_IceCreamDoneScreen::CompareIceCreams(const IceCreamCreationModel& myIceCream,
                                                const IceCreamCreationModel& collaboratorIceCream) {
    using Model = IceCreamCreationModel;
    int score = myIceCream.cupIndex == collaboratorIceCream.cupIndex;
    for (int cream : myIceCream.creamIndexs)
        score += cream != 0 && std::ranges::count(collaboratorIceCream.creamIndexs, cream) > 0;
    for (int Model::*part : {&Model::leftDecoIndex, &Model::middleDecoIndex, &Model::rightDecoIndex,
                             &Model::toppingIndex, &Model::siroIndex})
        score += myIceCream.*part != -1 && myIceCream.*part == collaboratorIceCream.*part;
    return score;
}

Collab_IceCreamDoneScreen::Verdict Collab_IceCreamDoneScreen::VerdictOf(int score) {
    // The highest threshold is tested first: 5 and more is amazing, 3 and 4 are great, 0 to 2 are
    // different. Only the last is no good match, which leaves out the sparkles and the match
    // effect.
    if (score >= 5) return {"Amazing match!", "verdict_amazing", kGreen, true};
    if (score >= 3) return {"Great match!", "verdict_great", kYellow, true};
    return {"Different styles!", "verdict_different", kWhite, false};
}

void Collab_IceCreamDoneScreen::Show(const IceCreamCreationModel& myIceCreamModel,
                                     const IceCreamCreationModel& collaboratorIceCreamModel, bool result,
                                     Vec2 iceCreamPos, Action callback) {
    m_MyIceCreamModel = myIceCreamModel;
    m_CollaboratorIceCreamModel = collaboratorIceCreamModel;
    // Needed this early because OnArrived reads it when the zoom ends, before ShowVerdict runs.
    m_Verdict = VerdictOf(CompareIceCreams(m_MyIceCreamModel, m_CollaboratorIceCreamModel));
    // The screen is reused, and the last stream's verdict must not show before this one's.
    if (m_ComparisonResultPanel) m_ComparisonResultPanel->SetActive(false);
    m_CollaboratorIceCream = BuildIceCream(collaboratorIceCreamModel, *m_CollaboratorIceCreamContainer,
                                           *m_CollaboratorConeIceCreamContainer);
    Present(myIceCreamModel, result, iceCreamPos, std::move(callback));
    // The offset is in interface units and the position in world units, hence the scale: at a
    // world scale of 0.5 the partner starts 100 to the right of the player's ice cream.
    ZoomPartnerFrom(iceCreamPos + Vec2(kPartnerOffset * GetNode().WorldScale().x, 0));
    StartRoutine(WaitToShowBtnDone());
}

void Collab_IceCreamDoneScreen::ZoomPartnerFrom(Vec2 position) {
    Node& mover = *m_CollaboratorAnimMover;
    // The node is reused between openings, so a tween left from the last one would pull against
    // the new zoom.
    tween::Kill(mover);
    mover.SetPosition(position);
    mover.SetScale(m_OriginalScale);
    // The steps run one after another: the move ends at 1.3 seconds and the scaling at 2.3.
    tween::Sequence(mover)
        .AppendInterval(0.3f)
        .Append(tween::Move(mover, m_CollaboratorZoomedPos->Position(), 1))
        .Append(tween::Scale(mover, m_ZoomedScale, 1))
        .OnComplete([this, &mover] { OnArrived(mover); });
}

void Collab_IceCreamDoneScreen::OnArrived(Node& mover) {
    if (m_Verdict.goodMatch && m_SparklePrefab) {
        Node& sparkles = m_SparklePrefab.Instantiate(&mover);
        // They keep the screen's size, whatever the size of the ice cream that they stand on.
        sparkles.SetScale(Vec2(1) / mover.Scale());
        DestroyAfter(sparkles, 5);
    }
    BaseDoneScreen::OnArrived(mover);
}

Routine Collab_IceCreamDoneScreen::WaitToShowBtnDone() {
    // By now the partner's move, over at 1.3 seconds, has finished, so the line can read a final
    // position. A longer zoom would need a longer wait here, or the line would end beside the ice
    // cream.
    co_await Seconds(1.5);
    co_await ShowComparisonAnimation();
    co_await Seconds(1.5);
    CoverScreen("Collab_IceCreamDoneScreen");
}

Routine Collab_IceCreamDoneScreen::ShowComparisonAnimation() {
    const Vec2 from = m_AnimMover->LocalPosition();
    const Vec2 to = m_CollaboratorAnimMover->LocalPosition();
    auto& line = m_Effects->AddChild("ComparisonLine").Add<Line>();
    line.width = kLineWidth;
    // Both points start at the player's ice cream, so the line has no length at first. The tween
    // then shifts the second one: at t = 0.5 it is halfway to the partner.
    line.points = {from, from};
    tween::Value(line, 0, 1, 0.5f, [&line, from, to](float t) {
        line.points[1] = from + (to - from) * t;
    }).SetEase(Ease::Linear);
    // The line takes half a second to grow and then stands still for the other half before it
    // blinks.
    co_await Seconds(1);

    // Three rounds of 0.2 seconds, so the verdict comes 0.6 seconds after the first flash.
    for (int blink = 0; blink < 3; ++blink) {
        line.color = kYellow;
        co_await Seconds(0.1);
        line.color = kWhite;
        co_await Seconds(0.1);
    }
    DestroyAfter(line.GetNode(), 0.5f);
    ShowVerdict();
}

void Collab_IceCreamDoneScreen::ShowVerdict() {
    // Without the panel or its text the match effect is left out too.
    if (!m_ComparisonResultPanel || !m_ComparisonResultText) return;
    m_Verdict = VerdictOf(CompareIceCreams(m_MyIceCreamModel, m_CollaboratorIceCreamModel));
    m_ComparisonResultPanel->SetActive(true);
    // Starts from nothing, and OutBack lets it grow slightly past full size before it settles.
    m_ComparisonResultPanel->SetScale(0);
    tween::Scale(m_ComparisonResultPanel, 1, 0.5f).SetEase(Ease::OutBack);
    m_ComparisonResultText->SetText(
        LanguageUtils::GetLocalizeString(m_Verdict.term, m_Verdict.text, LanguageCategory::Collaboration));
    m_ComparisonResultText->color = m_Verdict.color;

    if (!m_Verdict.goodMatch || !m_MatchEffectPrefab) return;
    Node& effect = m_MatchEffectPrefab.Instantiate(m_Effects.Get());
    // Halfway between the two: (-150, 0) and (150, 40) give (0, 20). These are positions within
    // the movers' parents, so the point is right only while m_Effects shares their origin and
    // scale.
    effect.SetLocalPosition((m_AnimMover->LocalPosition() + m_CollaboratorAnimMover->LocalPosition()) / 2.0f);
    DestroyAfter(effect, 3);
}

void Collab_IceCreamDoneScreen::HidePopup() {
    tween::Kill(m_CollaboratorAnimMover);
    // exchange empties both fields before the nodes are destroyed, so neither keeps pointing at a
    // destroyed ice cream when the base closes the screen. An ice cream that was never built is
    // skipped.
    for (const Ref<BaseIceCream>& view : {std::exchange(m_IceCream, {}), std::exchange(m_CollaboratorIceCream, {})})
        if (view) view->GetNode().Destroy();
    BaseDoneScreen::HidePopup();
}

}  // namespace scoop
