/*
 * Turns tones, names and terms into the styles, pictures and captions that the kit's functions
 * take.
 */
#include "shell/kit/style.hpp"

#include "foundation/text/string_utils.hpp"

namespace scoop::kit {

TextStyle TextOn(Tone tone, float size) {
    if (tone == Tone::Plain) return kBody.Size(size).OneLine();
    return kOutlined.Size(size).Outlined(size < 28 ? 3 : 4, kPlum).OneLine();
}

Art::Art(const std::string& name) {
    // A slash marks a full resource path; a bare "card_gold" becomes "Images/Kit/card_gold".
    if (!name.empty()) picture = Picture::Load(name.find('/') == std::string::npos ? "Images/Kit/" + name : name);
}

// The tone's name is lowered to match the pictures: "pill" with Tone::Sky gives "pill_sky".
Art Art::Toned(const std::string& family, Tone tone) { return family + "_" + StringUtils::ToLower(EnumName(tone)); }

Caption Loc(std::string term, std::string english) {
    Caption caption(std::move(english));
    caption.term = std::move(term);
    return caption;
}

}  // namespace scoop::kit
