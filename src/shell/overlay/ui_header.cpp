/*
 * Drives the bar with the gold, the title and the settings button. While enabled it listens for
 * UPDATE_MONEY, and each such event makes UpdateUI read the gold anew and count the label towards
 * it. Show and Hide change only the scale of the bar, so listening goes on while it is collapsed.
 * Settings taps leave through an event, and the drawing order is changed on the canvas and
 * restored by the order controller.
 */
#include "shell/overlay/ui_header.hpp"

#include "data/db_helper.hpp"
#include "engine/render/canvas.hpp"
#include "engine/render/text.hpp"
#include "foundation/notifications/game_event.hpp"
#include "foundation/notifications/notification_center.hpp"
#include "foundation/simple_log.hpp"
#include "foundation/text/language_utils.hpp"
#include "foundation/utils/node_utils.hpp"
#include "shell/game_utils.hpp"
#include "shell/popup/popup_order_controller.hpp"
#include "shell/rewards/count_fx_manager.hpp"
#include "shell/widgets/counting_label.hpp"

namespace scoop {

UIHeader& UIHeader::getInstance() {
    if (!instance) instance = GameUtils::LoadPrefabUI("UIHeader", "Prefabs/UI/Common/UIHeader").Instantiate<UIHeader>();
    return *instance;
}

void UIHeader::ForceHide() {
    if (instance) instance->Hide();
}

// The event is a static local, made on first use and not tied to an instance, so others can
// subscribe before the header exists and stay subscribed after it is gone.
Event<>& UIHeader::OnSettingsRequested() {
    static Event<> requested;
    return requested;
}

void UIHeader::OnEnable() {
    NotificationCenter::DefaultCenter().AddObserver(GameEvent::UPDATE_MONEY, this, &UIHeader::OnUpdateMoney);
}

void UIHeader::OnDisable() { NotificationCenter::DefaultCenter().RemoveObserver(GameEvent::UPDATE_MONEY, this); }

// Undoes Hide, but not HideUserInfo or ShowBtnSettings(false): the parts those switched off stay
// off.
void UIHeader::Show() {
    m_Root->SetScale(1);
    m_PanelGold->SetActive(true);
    UpdateUI();
    UpdateCountFx();
    SimpleLog::Log(SimpleLog::Colored(LogColor::purple, "UIHeader: Show"));
}

void UIHeader::Hide() {
    // Only the height goes to zero. Deactivating the node instead would run OnDisable and end the
    // money updates.
    m_Root->SetScale({1, 0});
    SimpleLog::Log(SimpleLog::Colored(LogColor::purple, "UIHeader: Hide"));
}

void UIHeader::ShowOnTopLayer() {
    // An exception from Show is logged and goes no further, so the caller carries on.
    try {
        Show();
    } catch (const std::exception& error) {
        SimpleLog::LogError(error.what());
    }
}

void UIHeader::ShowOnlyMoney() {
    HideUserInfo();
    ShowMoney();
}

void UIHeader::ShowMoney() { m_panelCurrency->SetActive(true); }

void UIHeader::HideUserInfo() { m_HeaderBG->SetActive(false); }

void UIHeader::ShowBtnSettings(bool enable) { m_BtnSettings->SetActive(enable); }

void UIHeader::OnClickSettings() { OnSettingsRequested()(); }

void UIHeader::UpdateUI() {
    try {
        // The player is checked before the game data is asked for; if either is null, the label
        // keeps its last value.
        const auto gameData = DBHelper::GetPlayer() ? DBHelper::GetGameData() : nullptr;
        if (gameData) m_LbGold->CountTo(gameData->gold, 0.5f);
    } catch (const std::exception& error) {
        SimpleLog::Log(fmt::format("GetData UIHeader error: {}", error.what()));
    }
}

void UIHeader::UpdateCountFx() {
    CountFXManager::getInstance().SetTargetTransform(m_TransformGold, CountFXManager::CountType::Gold);
}

Vec2 UIHeader::GetGoldPosition() const {
    const Vec2 corner = MyUtils::RectTransformToScreenSpace(*m_TransformGold).min;
    Log::Info("Gold:({:.2f}, {:.2f}, 0.00)", corner.x, corner.y);
    return corner;
}

void UIHeader::ShowTitle(const HeaderTitleModel& objTitle) {
    m_ListTitle.push_back(objTitle);
    ShowTitle(objTitle.m_Title, objTitle.m_ActionClick);
}

void UIHeader::ShowTitle(const std::string& title_code, const Action&) {
    // The text is a code to be translated here, whereas the overload with one string shows its
    // text as given.
    UpdateTitle(LanguageUtils::GetLocalizeShort(title_code));
}

void UIHeader::UpdateTitle(const std::string& title) { m_LbTitle->SetText(title); }

// This writes past the order controller, which is why SetNormalOrderLayer goes back to the
// controller for the usual order.
void UIHeader::SetLowOrderLayer() { m_Canvas->sortingOrder = 1; }

void UIHeader::SetNormalOrderLayer() { m_OrderController->ResetOrderLayer(); }

}  // namespace scoop
