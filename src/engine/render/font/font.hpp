#pragma once

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/font/distance_field.hpp"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace scoop {

class Texture;

// The game's typeface, with a fallback for the characters that it lacks. All measures are in ems, and need no GL
// context. Glyphs are kept as distance fields, so one copy serves every size and every outline.
class Font {
public:
    // How far from its edge a glyph's field reaches, which bounds the width of outlines.
    static constexpr float kReach = 0.25f;

    struct GlyphImage {
        // Null for a blank.
        Texture* texture = nullptr;
        // Around the pen's place on the baseline, with kReach to spare on every side.
        Rect box;
        Rect uv;
    };

    // Throws DataError if the fonts have not been baked.
    static Font& Get();
    ~Font();

    float CapitalHeight() const { return m_CapitalHeight; }
    float Advance(char32_t character) { return Find(character).advance; }
    const GlyphImage& ImageOf(char32_t character);

private:
    struct Glyph {
        FT_FaceRec_* face = nullptr;
        unsigned index = 0;
        float advance = 0;
        std::optional<GlyphImage> image;
    };
    struct Page {
        GreyImage field;
        std::shared_ptr<Texture> texture;
        int x = 0;
        int y = 0;
        int rowHeight = 0;
    };

    Font();
    FT_FaceRec_* OpenFace(const char* path);
    Glyph& Find(char32_t character);
    GlyphImage Render(const Glyph& glyph);
    Page& PageWithRoom(int width, int height);

    std::shared_ptr<FT_LibraryRec_> m_Library;
    std::vector<FT_FaceRec_*> m_Faces;
    float m_CapitalHeight = 0;
    std::unordered_map<char32_t, Glyph> m_Glyphs;
    std::vector<std::unique_ptr<Page>> m_Pages;
};

}  // namespace scoop
