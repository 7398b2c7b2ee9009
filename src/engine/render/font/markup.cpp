/*
 * Splits marked-up text into tokens, then turns the tokens into characters that each carry a size
 * and perhaps a colour. At a '<', Tokenize tries ReadTag and falls back to ReadCharacter, so a
 * failed tag stays in the text. ApplyMarkup walks the tokens with one stack for sizes and another
 * for colours. Tokens are views into the text, which must outlive them.
 */
#include "engine/render/font/markup.hpp"

#include <bit>
#include <charconv>

namespace scoop {
namespace {

using Kind = MarkupToken::Kind;

MarkupToken ReadCharacter(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    // The leading one bits give the sequence's length: 0 for ASCII, 1 for a stray continuation
    // byte. For E2 80 A6 it is 3, the mask 0x0f leaves 2, and two steps of six bits make 0x2026.
    const std::size_t length = std::countl_one(lead);
    if (length == 0) return {.source = text.substr(0, 1), .character = lead};

    const MarkupToken malformed{.source = text.substr(0, 1), .character = 0xfffd};
    if (length == 1 || length > std::min<std::size_t>(4, text.size())) return malformed;
    char32_t character = lead & (0x7f >> length);
    for (char next : text.substr(1, length - 1)) {
        if ((next & 0xc0) != 0x80) return malformed;
        character = character << 6 | (next & 0x3f);
    }
    return {.source = text.substr(0, length), .character = character};
}

std::optional<MarkupToken> ReadTag(std::string_view text) {
    // Another '<' before any '>' means that this one opens no tag.
    const std::size_t end = text.find_first_of("<>", 1);
    if (end == text.npos || text[end] != '>') return std::nullopt;
    MarkupToken token{.source = text.substr(0, end + 1), .kind = text[1] == '/' ? Kind::Close : Kind::Open};
    const std::string_view inside = text.substr(0, end).substr(token.kind == Kind::Close ? 2 : 1);
    token.tag = inside.substr(0, inside.find('='));
    if (token.tag.size() < inside.size()) token.value = inside.substr(token.tag.size() + 1);
    if (token.value.size() >= 2 && token.value.front() == '"')
        token.value = token.value.substr(1, token.value.size() - 2);
    // "b" and "i" are taken out of the text like the others, but ApplyMarkup gives them no style.
    const bool known = token.tag == "color" || token.tag == "size" || token.tag == "b" || token.tag == "i";
    return known ? std::optional(token) : std::nullopt;
}

// "30", "150%", "+4" or "-4"; anything else changes nothing.
float ReadSize(std::string_view value, float baseSize) {
    const bool relative = value.starts_with('+') || value.starts_with('-');
    // from_chars reads a minus sign but not a plus sign.
    if (value.starts_with('+')) value.remove_prefix(1);
    float number = 0;
    std::from_chars(value.data(), value.data() + value.size(), number);
    const float size = value.ends_with('%') ? baseSize * number / 100 : relative ? baseSize + number : number;
    // A value without a number leaves 0 or the base size, and so ends as the base size.
    return size > 0 && size <= 1000 ? size : baseSize;
}

template <class T>
void OpenOrClose(std::vector<T>& stack, Kind kind, T value) {
    // The bottom entry is never popped, so back() stays valid and a stray closing tag does
    // nothing.
    if (kind == Kind::Open) {
        stack.push_back(value);
    } else if (stack.size() > 1) {
        stack.pop_back();
    }
}

}  // namespace

std::vector<MarkupToken> Tokenize(std::string_view text, bool readTags) {
    std::vector<MarkupToken> tokens;
    while (!text.empty()) {
        const std::optional<MarkupToken> tag = readTags && text[0] == '<' ? ReadTag(text) : std::nullopt;
        tokens.push_back(tag ? *tag : ReadCharacter(text));
        text.remove_prefix(tokens.back().source.size());
    }
    return tokens;
}

std::vector<StyledCharacter> ApplyMarkup(const std::vector<MarkupToken>& tokens, float baseSize) {
    std::vector<StyledCharacter> characters;
    std::vector<float> sizes{baseSize};
    std::vector<std::optional<Color>> colors(1);
    for (const MarkupToken& token : tokens) {
        if (token.kind == Kind::Character) characters.push_back({token.character, sizes.back(), colors.back()});
        // Sizes count from baseSize, not from the enclosing tag: at 20, "+4" inside "30" gives 24.
        if (token.tag == "size") OpenOrClose(sizes, token.kind, ReadSize(token.value, baseSize));
        if (token.tag == "color") OpenOrClose(colors, token.kind, Color::Parse(token.value));
    }
    return characters;
}

}  // namespace scoop
