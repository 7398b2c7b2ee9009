#pragma once

#include <string>
#include <vector>

#include "engine/core/task.hpp"
#include "engine/input/pointer.hpp"

namespace scoop {

class Button;
class CharacterAvatar;
class LunchFoodItem;
class LunchSlot;
class PopupLunch;
class Rig;
class ScrollView;
struct LunchFoodSO;

// The food menu: portions are dragged from the shelf to the tray, where some foods combine into dishes. Once every slot
// holds food, Done records the tray as the meal.
class LunchTakeFoodPanel : public Component {
public:
    Ref<PopupLunch> m_ParentPopup;
    Ref<ScrollView> m_ScrollRect;
    std::vector<Ref<LunchSlot>> m_ListLunchSlot;
    std::vector<Ref<LunchFoodItem>> m_ListFoodItems;
    // A drag scrolls the shelf only above it.
    Ref<Node> m_LimitTransform;
    // Grey until the tray is full.
    Ref<Button> m_BtnDone;
    Ref<Rig> m_NotiDoneBtn, m_HandTutorial;
    Ref<CharacterAvatar> m_PhoneAvatar;
    Ref<Node> m_TrayContainer;
    float m_TrayScaler = 1.3f;

    void InitPanel();
    void ShowPanel();
    void HidePanel() { SetActive(false); }
    void ResetPanel();
    // Announces them, and then shows where the first one is.
    Task<> OpenUnlockFood(std::vector<std::string> listToUnlock);
    void ScrollToShelf(Ref<Node> foodPlace);

    void OnPickupFood(LunchFoodItem& lunchFoodItem);
    void OnPutDownFood();
    bool CheckIfCanPutFood(int slotIndex) const;
    void OnEnterSlotArea(int slotIndex);
    void OnExitSlotArea(int slotIndex);
    void OnBeginScroll(const PointerEvent& event);
    void OnScroll(const PointerEvent& event);
    void OnEndScroll(const PointerEvent& event);
    void OnClickDoneBtn();
    void OnClickPhone();

private:
    LunchSlot* FindSlot(int slotIndex) const;
    bool IsTrayFull() const;
    void SetCarried(const LunchFoodSO* food);
    void ScaleTray(float scale);
    float GrownTrayScale() const;
    void PutInto(LunchSlot& slot);
    void ShowDone(bool ready);
    void PlaceHint(bool frozen);

    const LunchFoodSO* m_Carried = nullptr;
    int currentSlot = -1;
    bool isInit = false;
    bool isNotifying = false;
    bool showFirstHandTut = false;
    Ref<LunchFoodItem> m_HintedItem;
    float timeStartStep = 0;
};

}  // namespace scoop
