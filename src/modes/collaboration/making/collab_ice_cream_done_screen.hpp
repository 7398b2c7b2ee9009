#pragma once

#include "engine/core/template.hpp"
#include "icecream/making/ice_cream_done_screen.hpp"

namespace scoop {

// The done screen of a collaboration: the partner's ice cream comes to stand beside the player's, a line joins them,
// and a verdict says how alike they are.
class Collab_IceCreamDoneScreen : public SingletonPopup<Collab_IceCreamDoneScreen, BaseDoneScreen> {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/Collaboration/Collab_IceCreamDoneScreen";

    struct Verdict {
        std::string text;
        // Its term among the collaboration's texts.
        std::string term;
        Color color;
        bool goodMatch = false;
    };

    static Collab_IceCreamDoneScreen& getInstance() { return SingletonPopup::getInstance(kTemplate); }
    // Done once the popup has closed.
    static Task<> OpenAsync(const IceCreamCreationModel& myIceCreamModel,
                            const IceCreamCreationModel& collaboratorIceCreamModel, Vec2 iceCreamPos,
                            bool resultIceCream);
    // A point for the same cup, for each of the player's scoops whose flavour the partner has (never flavour 0), and
    // for each decoration, topping and syrup that both have.
    static int CompareIceCreams(const IceCreamCreationModel& myIceCream,
                                const IceCreamCreationModel& collaboratorIceCream);
    static Verdict VerdictOf(int score);

    Ref<Node> m_CollaboratorZoomedPos, m_CollaboratorAnimMover;
    Ref<Node> m_CollaboratorIceCreamContainer, m_CollaboratorConeIceCreamContainer;
    // Holds the line and the match effect. It lies above the movers' origin by half an ice cream.
    Ref<Node> m_Effects;
    // These may be left out.
    Ref<Node> m_ComparisonResultPanel;
    Ref<Text> m_ComparisonResultText;
    Template m_MatchEffectPrefab, m_SparklePrefab;

    using SingletonPopup::Show;
    void Show(const IceCreamCreationModel& myIceCreamModel, const IceCreamCreationModel& collaboratorIceCreamModel,
              bool result, Vec2 iceCreamPos, Action callback);
    void HidePopup() override;

private:
    void OnArrived(Node& mover) override;
    void ZoomPartnerFrom(Vec2 position);
    void ShowVerdict();
    Routine WaitToShowBtnDone();
    Routine ShowComparisonAnimation();

    Ref<BaseIceCream> m_CollaboratorIceCream;
    IceCreamCreationModel m_MyIceCreamModel, m_CollaboratorIceCreamModel;
    // Of the two recipes above.
    Verdict m_Verdict;
};

}  // namespace scoop
