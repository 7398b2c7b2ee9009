#pragma once

#include "shell/popup/mode_popup.hpp"

namespace scoop {

class PJGameController;

// The screen that holds the whole part-time job. Every visit begins at the start panel.
class PopupPartTimeJob : public SingletonPopup<PopupPartTimeJob, ModePopup> {
public:
    static PopupPartTimeJob& getInstance() {
        return SingletonPopup::getInstance("Prefabs/UI/PartTimeJob/PopupPartTimeJob");
    }

    Ref<PJGameController> gameController;

    void Show() override;
    // After a claim that unlocked a recipe it first offers the way to the supermarket.
    void Hide() override;

    void Awake() override;

private:
    void FinishHiding();
};

// Tells the player that the supermarket now sells a new recipe.
class PopupUnlockPartTimeProduct : public SingletonPopup<PopupUnlockPartTimeProduct> {
public:
    static PopupUnlockPartTimeProduct& getInstance() {
        return SingletonPopup::getInstance("Prefabs/UI/PartTimeJob/PopupUnlockPartTimeProduct");
    }

    using SingletonPopup::Show;
    // Either action may be empty.
    void Show(Action onClickGotoShop, Action onClickClose);
    void OnClickGoToShop();
    void OnClickClose();

private:
    Action _onClickGoto, _onClickClose;
};

}  // namespace scoop
