#pragma once

#include <string>

#include "engine/core/component.hpp"
#include "foundation/text/language_utils.hpp"

namespace scoop {

class Text;

// Translates the label on its node when it is enabled and when the language changes. Without a translation the label
// keeps what it says.
class LocalizeText : public Component {
public:
    explicit LocalizeText(std::string code = {}, LanguageCategory sheet = LanguageCategory::Default)
        : name_code(std::move(code)), category(sheet) {}

    std::string name_code;
    bool isCap = false;
    LanguageCategory category;

    void UpdateText();
    void OnLocalizeChange() { UpdateText(); }

    void OnEnable() override;
    void OnDisable() override;
};

// Every label understands markup.
using LocalizeRichText = LocalizeText;

// The title and the description of a challenge, by the prefix of their terms.
class ChallengeRule : public Component {
public:
    std::string m_TermTranslation;
    Ref<Text> m_TxtTitle, m_TxtDescription;

    void GetTextTranslation();
};

}  // namespace scoop
