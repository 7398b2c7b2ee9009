#pragma once

#include <string>

#include "engine/core/component.hpp"
#include "engine/render/picture.hpp"

namespace scoop {

class Image;

// One flying coin: it scatters, rests, flies to its target and goes back to its pool, all in real time. Positions are
// anchored ones, from the screen's bottom left corner.
class CoinMoveFX : public Component {
public:
    // All coins together are heard once in this many seconds of game time.
    static constexpr float TIME_PLAY_SOUND = 1;
    static inline float TIME_LAST_PLAY_SOUND = 0;

    Vec2 m_StartPos{0};
    Vec2 m_TargetMove{0};
    Vec2 m_OriginScale{0};
    float m_Duration = 0.5f;
    float m_Value = 0;

    void DoStartMove(Vec2 startPos, Vec2 targetPos, float delay, float value);
    // A null node leaves the stored position.
    void StartMove(Ref<Node> start, Ref<Node> target, float delay, float value);
    void OnMoveFinish();

private:
    Routine Fly(float delay);
};

// A coin that shows any picture.
class CoinMoveFxImage : public Component {
public:
    Ref<Image> imgIcon;
    Ref<CoinMoveFX> coinMoveFX;

    void LoadImage(const std::string& fileName, const std::string& path);
    void LoadImage(const Picture& avatar);
};

}  // namespace scoop
