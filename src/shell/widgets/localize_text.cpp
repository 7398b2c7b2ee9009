/*
 * Looks up translations and writes them into labels. LocalizeText observes language changes only
 * while enabled, so OnEnable also translates at once to catch a change that came in between.
 * ChallengeRule observes nothing and has to be told through GetTextTranslation.
 */
#include "shell/widgets/localize_text.hpp"

#include "engine/core/node.hpp"
#include "engine/render/text.hpp"
#include "foundation/notifications/game_event.hpp"
#include "foundation/notifications/notification_center.hpp"
#include "foundation/text/string_utils.hpp"

namespace scoop {

void LocalizeText::OnEnable() {
    NotificationCenter::DefaultCenter().AddObserver(GameEvent::EVENT_LOCALIZE_CHANGE, this,
                                                    &LocalizeText::OnLocalizeChange);
    UpdateText();
}

void LocalizeText::OnDisable() {
    NotificationCenter::DefaultCenter().RemoveObserver(GameEvent::EVENT_LOCALIZE_CHANGE, this);
}

void LocalizeText::UpdateText() {
    auto& label = GetNode().Require<Text>();
    const std::string text = LanguageUtils::GetLocalizeString(name_code, label.GetText(), category);
    label.SetText(isCap ? StringCase::ToUpper(text) : text);
}

// A prefix of "Rain" looks up "Rain_Title" and "Rain_Desc". Either label may be left unset.
void ChallengeRule::GetTextTranslation() {
    if (m_TxtTitle) m_TxtTitle->SetText(LanguageUtils::GetLocalizeShort(m_TermTranslation + "_Title", "Challenge"));
    if (m_TxtDescription)
        m_TxtDescription->SetText(LanguageUtils::GetLocalizeShort(m_TermTranslation + "_Desc", "Challenge"));
}

}  // namespace scoop
