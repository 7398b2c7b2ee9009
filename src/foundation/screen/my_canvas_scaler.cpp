/*
 * Sorts the screen by width over height into long, medium or square, and passes the match value
 * configured for that class to the canvas.
 */
#include "foundation/screen/my_canvas_scaler.hpp"

#include "engine/core/node.hpp"
#include "engine/render/canvas.hpp"

namespace scoop {

namespace {

constexpr float kSquareRatio = 0.65f;

}  // namespace

float MyCanvasScaler::GetMatchTypeValue(MatchType type) {
    return type == MatchType::Width ? 0 : type == MatchType::Height ? 1 : 0.5f;
}

MatchType MyCanvasScaler::GetMatchType(float value) {
    // Just the exact values 0 and 1 count as a side; 0.99 gives Middle.
    return value == 0 ? MatchType::Width : value == 1 ? MatchType::Height : MatchType::Middle;
}

void MyCanvasScaler::UpdateCanvasScaler() {
    Canvas* canvas = GetNode().Get<Canvas>();
    if (!canvas || Screen::Width() == 0) return;
    ratio = Screen::Size().x / Screen::Size().y;
    if (ratio <= DESIGN_SIZE.x / DESIGN_SIZE.y)
        m_MatchType = m_MT_Long;
    else
        m_MatchType = ratio >= kSquareRatio ? m_MT_Square : m_MT_Medium;
    canvas->SetScaling(DESIGN_SIZE, GetMatchTypeValue(m_MatchType));
}

void MyCanvasScaler::Normalize() {
    m_MT_Long = MatchType::Width;
    m_MT_Square = m_MT_Medium = MatchType::Height;
}

}  // namespace scoop
