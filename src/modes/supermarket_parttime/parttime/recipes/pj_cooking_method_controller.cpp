/*
 * Builds one button per cooking method of the content and passes taps on to whoever set the row's
 * action. A tap does not mark the button by itself: the chosen look changes when the update event
 * arrives and each button compares the method in it with its own. UpdateUI draws the picture, name
 * and highlight, and leaves the chosen look to that event. The game controller has to be set
 * before Initialize, which copies it into the buttons.
 */
#include "modes/supermarket_parttime/parttime/recipes/pj_cooking_method_controller.hpp"

#include "content/game_resource_manager.hpp"
#include "engine/render/image.hpp"
#include "engine/render/text.hpp"
#include "foundation/notifications/ingame_notification_center.hpp"
#include "icecream/made/holders.hpp"
#include "modes/supermarket_parttime/parttime/pj_game_controller.hpp"

namespace scoop {

void PJCookingMethodItem::Awake() {
    IngameNotificationCenter::DefaultCenter().AddObserver(GameEvent::EVENT_PJ_UPDATE_COOKING_METHOD, this,
                                                          &PJCookingMethodItem::OnUpdateCookingMethod);
}

void PJCookingMethodItem::UpdateUI() {
    if (!_cookingMethod) return;
    cookingImage->picture = _cookingMethod->sprite;
    cookingName->SetText(PartTimeUtils::Localize("cooking_method_", _cookingMethod->cookingType));
    imgBackground->SetActive(!_hideBackground);
    // The highlight needs a game controller that is pointing at right choices and a method that is
    // correct for it. A button without a game controller is never highlighted.
    SetHighlight(_highlightAnim, _pjGameController && _pjGameController->PointsAtRightChoices() &&
                                     _pjGameController->IsCorrectMethod(_cookingMethod->cookingType));
}

void PJCookingMethodItem::OnClick() {
    if (_cookingMethod && _onClick) _onClick(_cookingMethod->cookingType);
}

void PJCookingMethodItem::OnUpdateCookingMethod(const NotificationData& payload) {
    if (!_cookingMethod) return;
    // Every button with a method handles the same event, so choosing one also sets the others back
    // to the unselected picture.
    const bool chosen = payload.Get<PJCookingMethod>(GameEventParams::PJ_COOKING_METHOD) == _cookingMethod->cookingType;
    imgBackground->picture = chosen ? sprSelected : sprUnselected;
}

PJCookingMethodController& PJCookingMethodController::SetGameController(PJGameController& game) {
    return Assign(*this, _pjGameController, game);
}

PJCookingMethodController& PJCookingMethodController::Initialize() {
    // The exchange returns the former value, so a second call leaves the existing buttons alone
    // and adds no second set.
    if (std::exchange(_isInitialized, true)) return *this;
    EmptyHolder(*cookingMethodHolder);
    for (const PJCookingMethodSO& method : GameResourceManager::getInstance().PartTimeCookingMethodDatabase()) {
        const std::string name = "PJCookingMethodItem_" + EnumName(method.cookingType);
        auto& item = InstantiatePart("PJCookingMethodItem", *cookingMethodHolder, name).Require<PJCookingMethodItem>();
        // The tap goes through the controller, which reads its action at that moment. SetOnClick
        // may therefore be called after the buttons exist.
        item.SetOnClick([this](PJCookingMethod tapped) { OnClickCookingMethod(tapped); });
        // The button keeps the address of the content's record, so that record must outlive it.
        item.SetGameController(_pjGameController).SetData(&method).UpdateUI();
        _cookingMethodItems.push_back(item);
    }
    return *this;
}

void PJCookingMethodController::OnClickCookingMethod(PJCookingMethod method) {
    if (_onClick) _onClick(method);
}

// The buttons are redrawn with each fade-in, because the correct method and the need to point at
// it may have changed since the last time.
void PJCookingMethodController::PlayShowMethodAnimation() {
    FadeInGroup(*cookingMethodGroupCanvas);
    UpdateUI();
}

void PJCookingMethodController::UpdateUI() {
    for (const auto& item : _cookingMethodItems) item->UpdateUI();
}

}  // namespace scoop
