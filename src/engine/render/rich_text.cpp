/*
 * Tokenizes marked-up text afresh on each call and treats only Character tokens as visible, so
 * counting, cutting and stripping agree on what a character is.
 */
#include "engine/render/rich_text.hpp"

#include <algorithm>

#include "engine/render/font/markup.hpp"

namespace scoop {

using Kind = MarkupToken::Kind;

int VisibleLength(std::string_view markedUp) {
    return static_cast<int>(std::ranges::count(Tokenize(markedUp), Kind::Character, &MarkupToken::kind));
}

std::string VisiblePrefix(std::string_view markedUp, int count) {
    std::string prefix;
    std::vector<std::string_view> open;
    for (const MarkupToken& token : Tokenize(markedUp)) {
        // Tested before copying, so tags right after the last counted character are dropped, and a
        // count of zero or less gives an empty string.
        if (count <= 0) break;
        prefix += token.source;
        if (token.kind == Kind::Character) {
            --count;
        } else if (token.kind == Kind::Open) {
            // Innermost first, so that a closing tag matches the latest opening of its name and
            // the loop at the end closes in nesting order: "<b><i>xy" cut to 1 gives
            // "<b><i>x</i></b>".
            open.insert(open.begin(), token.tag);
        } else if (const auto match = std::ranges::find(open, token.tag); match != open.end()) {
            open.erase(match);
        }
    }
    for (std::string_view tag : open) prefix.append("</").append(tag).append(">");
    return prefix;
}

std::string StripMarkup(std::string_view markedUp) {
    std::string plain;
    for (const MarkupToken& token : Tokenize(markedUp))
        if (token.kind == Kind::Character) plain += token.source;
    return plain;
}

}  // namespace scoop
