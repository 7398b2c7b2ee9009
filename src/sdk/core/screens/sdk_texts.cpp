/*
 * Takes the label's text at construction as the English and puts the translation in its place on
 * each enable.
 */
#include "sdk/core/screens/sdk_texts.hpp"

#include "engine/render/text.hpp"

namespace scoop::sdk {

SdkTerm::SdkTerm(Text& label, std::string term) : m_Label(label), m_Term(std::move(term)), m_English(label.GetText()) {}

void SdkTerm::OnEnable() {
    if (SdkTexts::Translate && m_Label) m_Label->SetText(SdkTexts::Translate(m_Term, m_English));
}

}  // namespace scoop::sdk
