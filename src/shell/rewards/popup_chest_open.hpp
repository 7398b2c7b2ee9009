/*
 * Declares the chest popup that shows its whole reward together and reports what the player chose.
 * A caller either passes a callback or awaits the task of ShowAnimRevealAsync, which wraps the
 * same callback. The click handlers then end the reveal with one answer.
 */
#pragma once

#include <functional>

#include "engine/core/task.hpp"
#include "foundation/single_instance.hpp"
#include "shell/rewards/chest_result_data.hpp"

namespace scoop {

class Canvas;
class ChestAnimation;
class Text;

// The plainer reveal: a chest opens and every reward appears at once, with buttons for what may follow. It is destroyed
// once it has answered.
class PopupChestOpen : public SingleInstance<PopupChestOpen> {
public:
    using Answer = std::function<void(OpenNextAction)>;

    static PopupChestOpen& getInstance() { return InstanceOrLoad("Prefabs/UI/Chest/PopupChestOpen", "PopupChestOpen"); }
    static Task<OpenNextAction> ShowAnimRevealAsync(const std::string& title, const ChestResultData& data,
                                                    int sort_order);

    Ref<Canvas> m_Canvas;
    Ref<Node> listItems, btnAgain, btnHolder, btnGotoChest, btnChange, layoutTitle;
    Ref<Text> txtTitle, txtRewards;
    Ref<ChestAnimation> chestAnimation;
    // Called with the chest type after the popup has answered None and been destroyed, so it must
    // not rely on this instance.
    std::function<void(const std::string& chestType)> ActionOpenAgain;

    void ShowAnimReveal(const std::string& title_code, const ChestResultData& data, Answer callback, int sort_order);
    void ShowWithChestAnim(const std::string& chestType, const std::string& title_code, const ChestResultData& data,
                           Answer callback, int sort_order);
    void ShowListItems(const ChestResultData& data);
    void ShowItemAfterAnim();
    void OpenAgainClick();
    // This and ClickChange answer at once, without the coins and the wait that ClickClose goes
    // through.
    void GoToChestClick() { Finish(OpenNextAction::GoToChest); }
    void ClickChange() { Finish(OpenNextAction::ChangeItem); }
    void ClickClose() { Close({}); }
    // Only hides the popup: the instance stays and the answer is not sent.
    void Hide() { SetActive(false); }

private:
    void Open(const std::string& chestType, const std::string& title_code, const ChestResultData& data, Answer callback,
              int sort_order);
    void Close(Action onCloseAction);
    void Finish(OpenNextAction answer);

    std::string chest_type;
    // Emptied by Finish as it answers.
    Answer actionNext;
    bool m_Closing = false;
};

}  // namespace scoop
