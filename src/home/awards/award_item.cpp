/*
 * Joins an award's definition with the player's progress and draws the result in a cell.
 * AwardItemGridModel::Of gathers whether the award is earned and the score for its quest type,
 * which UpdateUI then shows. The cell remembers the award for a later tap.
 */
#include "home/awards/award_item.hpp"

#include "data/db_helper.hpp"
#include "engine/render/image.hpp"
#include "engine/render/text.hpp"
#include "foundation/text/language_utils.hpp"
#include "home/awards/popup_award_guide.hpp"
#include "shell/game_utils.hpp"

namespace scoop {

std::string AwardName(const std::string& namecode) {
    return LanguageUtils::GetLocalizeShort("award_" + namecode, LanguageCategory::Award);
}

Picture AwardPicture(const std::string& name) { return GameUtils::LoadImage(name, "Images/Award/" + name); }

AwardItemGridModel AwardItemGridModel::Of(const AwardDataModel& award) {
    const DBUserProperty& progress = DBHelper::Progress();
    // The model points at the award instead of copying it, so the award must outlive it.
    return {&award, std::ranges::count(progress.award_earned, award.namecode) > 0,
            progress.award_variable.Get(EnumName(award.questType))};
}

std::string AwardItem::ProgressText(const AwardDataModel& award, int score) {
    // With a goal of 10, a score of 12 reads (10/10) and one of -2 reads (0/10).
    return fmt::format("({}/{})", std::max(0, std::min(score, award.goal)), award.goal);
}

void AwardItem::UpdateUI(const AwardDataModel* awardModel, bool haveAward, int currentScore) {
    m_AwardModel = awardModel;
    // The null is already stored, so a tap on the cell does nothing.
    if (!awardModel) return;
    m_HaveAward = haveAward;
    m_InActive->SetActive(!haveAward);
    m_TxtProgress->SetActive(!haveAward);
    m_TxtProgress->SetText(ProgressText(*awardModel, currentScore));
    m_AwardName->SetText(AwardName(awardModel->namecode));
    m_Img->picture = AwardPicture(awardModel->namecode);
    m_ImgBG->picture = AwardPicture(awardModel->namecode + "_inactive");
    // An earned award is full whatever the score. Otherwise 3 of 10 fills 0.3, and a goal of 0
    // divides by 1.
    m_Img->fillAmount =
        haveAward ? 1 : std::clamp(static_cast<float>(currentScore) / std::max(awardModel->goal, 1), 0.0f, 1.0f);
}

void AwardItem::OnClickAwardItem() {
    if (m_AwardModel && !m_HaveAward) PopupAwardGuide::Show(m_AwardModel->namecode);
}

}  // namespace scoop
