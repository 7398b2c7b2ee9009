#pragma once

#include "content/session/ice_cream_creation_model.hpp"
#include "engine/core/task.hpp"
#include "engine/input/pointer.hpp"
#include "live/session/mukbang_live.hpp"

namespace scoop {

class LiveDialogue;
class RecommendIceCreamComplete;
class TableIceCream;

// The live in which the ice cream just made is eaten, whatever its kind: three of them, or two and a premium food that
// a video unlocks. The first one begins with a few words of tutorial. Three seconds after the last bite the end popup
// opens, and its claim leads home.
class IceCreamMukbang : public MukbangLive {
public:
    std::vector<Ref<TableIceCream>> m_ListIceCreamLive;
    Ref<Node> m_PremiumFoodContainer;
    Ref<SupermarketMukbangItem> m_PremiumFood;
    Ref<RecommendIceCreamComplete> m_CompletePanel;
    Ref<Node> m_TablePos, m_NormalTablePos, m_TutTablePos;
    Ref<LiveDialogue> m_TextBubble;
    Ref<Node> m_NoInteractPanel;

    IceCreamType Kind() const { return m_Kind; }
    virtual void StartMukbang();

    void TakeScreenShot(bool flashScreen) override;
    void Awake() override;

protected:
    explicit IceCreamMukbang(IceCreamType kind) : m_Kind(kind) {}

    void ResetData() override;
    int BaseViewerCount() const override;
    void TakeBite() override;
    void OnScreenCapture(const Picture& texture) override;

    virtual bool ShouldShowPremiumFood() const;
    virtual int GetNormalFoodCount() const { return m_PremiumFood ? 2 : 3; }
    virtual const IceCreamCreationModel& RecipeFor(const TableIceCream& place) const;
    virtual void PrepareIceCreams();
    virtual void StartTut();
    virtual void StartMukbang_Real();
    // The photo for the end popup, two seconds into the live.
    virtual void TakeFirstScreenShot();

    // Notes the place that the finger has taken hold of.
    void HoldIceCream(int index);
    // A whole bite of the held ice cream, for that mouth.
    virtual void Eat(Mouth& mouth) = 0;
    // The part of it that every kind shares: the ice cream, the bar, the records.
    void BiteIceCream(const Mouth& mouth);
    // Reports the bite just counted in foodBite.
    virtual void TrackBite(const Mouth& mouth);
    // Starts the end if nothing is left, and says whether it did.
    bool CheckAllFoodEaten();
    virtual Routine DoneEatAll();
    virtual Task<> ShowDoneScreen();

    Ref<TableIceCream> m_CurrentIceCream;
    bool m_IsPremiumFood = false;
    // All bites, premium ones too.
    int foodBite = 0;

private:
    void MakePremiumFood();
    void OnBeginSpooningPremiumFood(const PointerEvent& eventData, int id);
    void OnDraggingPremiumFood(const PointerEvent& eventData);
    void OnEndSpooningPremiumFood(const PointerEvent& eventData);
    void EatPremiumFood();
    void OnClickToWatchAdsPremiumFood();
    void UnlockPremiumFood();
    void TrackPremiumBite() const;
    Routine IStartTut();
    Routine ICompleteRequest();
    // Only in a first journey that began with this kind.
    virtual void TrackFirstJourney(const std::string& step) const;

    IceCreamType m_Kind;
    int totalCreamBite = 0;
    int premiumBite = 0;
    int foodEaten = 0;
    // Cleared, it pauses the countdown to the end.
    bool isWatingToEnd = false;
    // The premium food's video has been asked for and has not answered.
    bool m_AwaitingVideo = false;
    RoutineHandle waitToEndCoroutine;
};

}  // namespace scoop
