#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/render/text.hpp"

namespace scoop::sdk {

// A developer's console over the game: rows of buttons above a scrolling text, or a lone "Show" button. It is measured
// in screen pixels, and its font and buttons follow the screen's density.
class OverlayConsole : public Component {
public:
    static constexpr std::array<Color, 5> fontColor{
        {{1, 1, 1, 1}, {0, 1, 0, 1}, {1, 0.9215686f, 0.01568628f, 1}, {1, 0, 0, 1}, {0, 1, 1, 1}}};

    // Replaces the default look of the text, its colour included.
    std::optional<TextStyle> GUISkin;
    int DpiBase = 100;
    float FontScale = 1;
    bool IsShow = false;
    bool ShowButton = true;
    bool autoHideOnDevice = false;

    // Fixed at its first use.
    float ScaleFactor();
    int FontSize();
    TextStyle LinesStyle();
    void Nextcolor() { _color = (_color + 1) % fontColor.size(); }

    void Awake() override;
    void LateUpdate() override;

protected:
    struct Command {
        std::string label;
        Action action;
    };
    using Row = std::vector<Command>;

    virtual std::vector<std::string> Lines() const = 0;
    virtual void ClearLines() = 0;
    // A row of the console's own, between the two that all have.
    virtual Row OwnRow() { return {}; }

private:
    void BuildPanel();
    void AddRow(Node& parent, const Row& row, float top);
    float RowHeight();
    void Resize(int steps);

    std::optional<float> scaleFactor;
    std::size_t _color = 0;
    Ref<Node> m_Panel, m_ShowRow;
    Ref<Text> m_Lines;
    std::vector<Ref<Text>> m_Captions;
};

}  // namespace scoop::sdk
