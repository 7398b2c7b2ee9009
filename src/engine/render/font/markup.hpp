#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"

namespace scoop {

// A character or a tag of marked-up text. Whatever only looks like a tag is characters, and each byte that is not
// UTF-8 is the replacement character.
struct MarkupToken {
    enum class Kind { Character, Open, Close };

    std::string_view source;
    Kind kind = Kind::Character;
    char32_t character = 0;
    std::string_view tag;
    std::string_view value;
};

std::vector<MarkupToken> Tokenize(std::string_view text, bool readTags = true);

struct StyledCharacter {
    char32_t character;
    float size;
    std::optional<Color> color;
};

std::vector<StyledCharacter> ApplyMarkup(const std::vector<MarkupToken>& tokens, float baseSize);

}  // namespace scoop
