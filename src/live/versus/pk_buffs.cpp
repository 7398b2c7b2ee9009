/*
 * Keeps the stock of buffs in the save, and lets one component spend it and another refill it. A
 * click on PKBuffBtn first asks its callback to start the buff, and only a yes takes one from the
 * stock and starts the countdown image. PKBuffPurchase adds to the same stock after a rewarded
 * video.
 */
#include "live/versus/pk_buffs.hpp"

#include "data/db_helper.hpp"
#include "engine/core/time.hpp"
#include "engine/render/image.hpp"
#include "engine/render/text.hpp"
#include "services/ads/travin_ad_utils.hpp"
#include "services/travin_firebase_remote_config.hpp"
#include "shell/overlay/popup_loading.hpp"

namespace scoop {
namespace {

// A negative count in the save is read as zero.
int Stock(PKBuffType type) { return std::max(0, DBHelper::Progress().pk_buff_count.Get(EnumName(type))); }

// Saves at once, so that a spent or earned buff is on record before anything else happens.
void AddToStock(PKBuffType type, int amount) {
    const int count = std::max(0, Stock(type) + amount);
    DBHelper::Progress().pk_buff_count[EnumName(type)] = count;
    DBHelper::SaveGameData();
}

}  // namespace

void PKBuffBtn::ResetState() {
    SetUsing(false);
    ShowStock();
}

// The callback comes last in the condition because calling it starts the buff; it must not run
// while another is in use or the stock is empty.
void PKBuffBtn::OnClickBlessingBtn() {
    if (!isUsing && buffCount > 0 && m_OnClickButton && m_OnClickButton(m_PKBuffType)) Use();
}

void PKBuffBtn::Use() {
    SetUsing(true);
    AddToStock(m_PKBuffType, -1);
    ShowStock();
}

void PKBuffBtn::Update() {
    if (!isUsing) return;
    m_CurrentTime += Time::Delta();
    // After 2 of 5 seconds the image is 0.6 full.
    m_ActiveImg->fillAmount = 1 - m_CurrentTime / m_ActiveTime;
    if (m_CurrentTime >= m_ActiveTime) SetUsing(false);
}

void PKBuffBtn::SetUsing(bool active) {
    isUsing = active;
    m_CurrentTime = 0;
    m_ActiveImg->fillAmount = 1;
    m_ActiveImg->SetActive(active);
}

void PKBuffBtn::ShowStock() {
    buffCount = Stock(m_PKBuffType);
    m_TxtTimeLeft->SetText(std::to_string(buffCount));
    SetActive(buffCount > 0);
}

int PKBuffPurchase::Amount() { return TravinFirebase_RemoteConfig::GetConfigInt("purchase_pk_buff_amount", 3); }

void PKBuffPurchase::UpdateUI() { m_CurrentBuffNum->SetText(std::to_string(Stock(buffType))); }

// The answer may come later, so it holds its own copy of the buff type and reaches this component
// only through the guarded refresh. The loading popup is hidden whether or not a reward was
// earned.
void PKBuffPurchase::OnClickPurchaseBuff() {
    PopupLoading::Show("Loading");
    const auto onAnswer = [type = buffType, refresh = Action(Guard([this] { UpdateUI(); }))](bool rewarded) {
        PopupLoading::Hide();
        if (!rewarded) return;
        AddToStock(type, Amount());
        refresh();
    };
    TravinAdUtils::ShowRewardedVideo("purchase_pk_buff_" + EnumName(buffType), onAnswer);
}

}  // namespace scoop
