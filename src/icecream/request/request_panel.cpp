#include "icecream/request/request_panel.hpp"

#include "content/game_data_manager.hpp"
#include "data/db_helper.hpp"
#include "data/rewards/offline_logic.hpp"
#include "engine/render/canvas.hpp"
#include "engine/render/text.hpp"
#include "engine/tween/tween.hpp"
#include "services/travin_firebase_remote_config.hpp"
#include "shell/overlay/ui_header.hpp"
#include "shell/rewards/count_fx_manager.hpp"

namespace scoop {

int RequestGold() { return TravinFirebase_RemoteConfig::GetConfigInt("cf_recommend_complete_gold", 500); }

int RequestGoldFor(int stars) {
    const int obtainable = GameDataManager::MAX_RECOMMEND_STAR;
    return obtainable == 0 ? 0 : static_cast<int>(std::int64_t{RequestGold()} * stars / obtainable);
}

void RequestPanel::ShowPanel(bool complete) {
    StopAllRoutines();
    StopTweens();
    SetActive(true);
    SetPanel(complete);

    GetNode().SetScale(0);
    m_CanvasGroup->alpha = 0;
    tween::Scale(GetNode(), 1, m_AnimSpeed).SetEase(Ease::OutBack);
    tween::Fade(m_CanvasGroup, 1, m_AnimSpeed);
    if (m_CloseAutomatically) After(Seconds(m_TimeToHide), [this] { HidePanel(); });
}

void RequestPanel::HidePanel() {
    StopTweens();
    SetPanel(false);

    GetNode().SetScale(1);
    m_CanvasGroup->alpha = 1;
    tween::Scale(GetNode(), 0, m_AnimSpeed).OnComplete([this] { SetActive(false); });
    tween::Fade(m_CanvasGroup, 0, m_AnimSpeed);
    m_OnHide();
}

void RequestPanel::ScheduleReward() {
    After(Seconds(m_AnimSpeed), [this] { DoReward(); });
}

void RequestPanel::Pay(int gold, const std::string& reason) {
    if (gold > 0)
        CountFXManager::getInstance().StartCountFX(m_RewardGold->GetNode(), CountFXManager::CountType::Gold, gold);
    DBGameData& gameData = DBHelper::GameData();
    OfflineLogic::GetReward(OfferData{.gold = gold}, gameData, reason);
    DBHelper::SaveGameData(gameData, true);
    UIHeader::getInstance().UpdateUI();
    m_OnReceiveReward(gold);
}

void RequestPanel::StopTweens() {
    tween::Kill(GetNode());
    tween::Kill(m_CanvasGroup);
}

}  // namespace scoop
