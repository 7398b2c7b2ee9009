#pragma once

#include "engine/render/picture.hpp"
#include "engine/tween/tween.hpp"
#include "live/session/mouth.hpp"

namespace scoop {

class CountingLabel;
class LiveChat;
class LiveRoom;
class MukbangProgressStep;
class Rig;
class SupermarketMukbangItem;
class ViewerDonate;

// What every eating live shares: the streamer's mouth, the audience and its donations, the hand that shows how to feed
// her, and the photo. A subclass lays out the food, reports the finger, and takes the bites in TakeBite.
//
// A live goes BeginLive, StartAudience, then BeginHolding, FollowFood and Release for each gesture, and StopLive.
class MukbangLive : public Component {
public:
    Ref<LiveRoom> m_Room;
    Ref<MukbangCharacter> m_Character;
    Ref<Mouth> m_Mouth;
    Ref<LiveChat> m_LiveChat;
    Ref<MukbangProgressStep> m_MukbangProgress;
    Ref<CountingLabel> m_TxtViewerCount;
    Ref<ViewerDonate> m_ViewerDonate;
    Ref<Node> m_RecommendCompleteTextPos;
    Ref<Rig> m_HandTutorial;
    Ref<CanvasGroup> m_HideableUI, m_FlashScreen;
    Ref<Node> m_TakePicture;

    // The latest photo, for the end popup.
    Picture starterScreenShot;
    bool isDoneLive = false;

    // Photographs m_TakePicture at the end of this frame, without the interface and whatever lies over the live.
    virtual void TakeScreenShot(bool flashScreen);
    void OnClickTakeScreenShoot() { TakeScreenShot(true); }
    void HidePanel() { SetActive(false); }
    // Shows the gold that a request has paid.
    void OnReceiveReward(int gold);

    void Awake() override;
    void Update() override;

protected:
    // Shows the live in its room, resets it, and starts the music and the chat.
    void BeginLive();
    virtual void SetBackground();
    virtual void ResetData();
    virtual void ResetState() { m_Mouth->ResetState(); }
    // Also empties the hand.
    virtual void ResetEatState();
    // Both mouths, where there are two.
    virtual void ShowMouthArea(bool shown) { m_Mouth->ShowArea(shown); }
    virtual void FollowFood(const Node& biteRect) { m_Mouth->Follow(biteRect); }
    virtual void ReactToRelease() { m_Mouth->OnRelease(); }
    // The held food has stayed at the mouth long enough.
    virtual void TakeBite() = 0;
    // Ends the live's routines, its hunger and the chat's donations; comments go on.
    void StopLive();

    // The finger takes hold of that food.
    void BeginHolding(Node& food);
    static void PlayPickUp();
    // It lets go of food that could still be eaten.
    void Release();
    // The food is gone from the hand, whether or not the finger is still down.
    void EndGesture();
    // A whole bite of a supermarket food. Gives the seconds of chewing.
    float BiteFood(SupermarketMukbangItem& food);
    // The order in which held food is drawn.
    int CursorLayer() const;

    // The hand taps on a food, and points from the held one to the mouth, until FinishHint.
    void ShowHint(Ref<Node> food);
    void RestHint();
    void FinishHint();

    // The remote keys of a donation's gold, of the pause between two, and of their number.
    void ReadDonationSettings(const std::string& goldKey, const std::string& pauseKey, const std::string& countKey);
    // By default, that of the configuration table for the modes.
    virtual int BaseViewerCount() const;
    // Viewers begin to come, and the first donation follows after that many seconds.
    void StartAudience(float firstDonationWait);
    virtual Routine IIncreaseViewer();
    virtual Routine ICallViewerDonate(float timeWait);
    void CallViewerDonate();
    void CallViewerDonate(float timeWait) { StartRoutine(ICallViewerDonate(timeWait)); }
    virtual void OnScreenCapture(const Picture& texture);

    bool m_IsSpooning = false;  // Something is held.
    bool m_HaveFood = false;    // It carries a bite.
    bool isFinishedTut = false;
    Ref<Node> m_FoodPos;
    int bite = 0;
    int viewerDonateGold = 0;
    float donateRepeatTime = 5;
    int maxDonateTime = -1;  // -1 for no limit.

private:
    void SetCoversVisible(bool visible);
    void PlaceHint(bool frozen);

    int currentViewerCount = 0;
    int donateTime = 0;
    bool m_FlashAfterCapture = false;
    Tween flashSequence;
};

}  // namespace scoop
