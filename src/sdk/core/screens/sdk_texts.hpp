#pragma once

#include <functional>
#include <string>

#include "engine/core/component.hpp"

namespace scoop {
class Text;
}

namespace scoop::sdk {

// What the SDK's own screens say, in the player's language. The game sets the translator, which gets a term and its
// English; without one the English stands.
struct SdkTexts {
    static inline std::function<std::string(const std::string& term, const std::string& english)> Translate;
};

// Asks for its label's term each time it is shown, so that a change of language reaches a screen built before it.
class SdkTerm : public Component {
public:
    SdkTerm(Text& label, std::string term);

    void OnEnable() override;

private:
    Ref<Text> m_Label;
    std::string m_Term;
    std::string m_English;
};

}  // namespace scoop::sdk
