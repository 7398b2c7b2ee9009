/*
 * Flies one coin from a start to a target and gives it back at the end. DoStartMove hides and
 * places it, Fly waits, scatters it and runs the tween, and OnMoveFinish returns it to the pool or
 * destroys it. The coins share one sound clock.
 */
#include "shell/rewards/coin_move_fx.hpp"

#include "engine/core/node.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/render/image.hpp"
#include "engine/tween/tween.hpp"
#include "foundation/in_game_manager.hpp"
#include "foundation/pooling/spawn_pool.hpp"
#include "foundation/utils/node_utils.hpp"
#include "shell/game_utils.hpp"
#include "shell/sound/sound_config.hpp"

namespace scoop {
namespace {

constexpr float kScatter = 100;

void PlayCoinSound() {
    const auto now = static_cast<float>(Time::Now());
    // After a sound at 10.0, a coin at 10.8 stays silent and one at 11.1 is heard.
    if (now - CoinMoveFX::TIME_LAST_PLAY_SOUND <= CoinMoveFX::TIME_PLAY_SOUND) return;
    CoinMoveFX::TIME_LAST_PLAY_SOUND = now;
    SoundConfig::getInstance().PlaySoundCoinCollect();
    InGameManager::VibrateDevice_Pop();
}

}  // namespace

void CoinMoveFX::DoStartMove(Vec2 startPos, Vec2 targetPos, float delay, float value) {
    m_StartPos = startPos;
    m_TargetMove = targetPos;
    m_Value = value;
    SetActive(true);
    // Invisible during the delay. Fly then restores m_OriginScale, which must be set beforehand,
    // as its default of zero would keep the coin hidden.
    GetNode().SetScale(0);
    GetNode().SetAnchoredPosition(startPos);
    StartRoutine(Fly(delay));
}

void CoinMoveFX::StartMove(Ref<Node> start, Ref<Node> target, float delay, float value) {
    DoStartMove(start ? MyUtils::GetLocalPosFromRectTransform(*start) : m_StartPos,
                target ? MyUtils::GetLocalPosFromRectTransform(*target) : m_TargetMove, delay, value);
}

Routine CoinMoveFX::Fly(float delay) {
    // The small random part keeps coins with equal delays from moving in lockstep.
    co_await RealSeconds(delay + Random::Range(-0.015f, 0.015f));
    Node& node = GetNode();
    node.SetScale(m_OriginScale);
    m_StartPos += Random::InsideUnitCircle() * kScatter;
    // With the default duration this takes 0.3 + 0.25 + 0.5 = 1.05 seconds.
    tween::Sequence(this)
        .SetUnscaled()
        .Append(tween::AnchoredMove(node, m_StartPos, 0.3f).SetEase(Ease::OutQuad))
        .AppendCallback(PlayCoinSound)
        .AppendInterval(0.25f)
        .Append(tween::AnchoredMove(node, m_TargetMove, m_Duration).SetEase(Ease::InOutQuad))
        .OnComplete([this] { OnMoveFinish(); });
}

void CoinMoveFX::OnMoveFinish() {
    GetNode().SetScale(0);
    PlayCoinSound();
    if (SpawnPool::instance)
        SpawnPool::despawnAfterDelay(GetNode(), 1);
    else
        After(Seconds(1), [this] { GetNode().Destroy(); });
}

void CoinMoveFxImage::LoadImage(const std::string& fileName, const std::string& path) {
    LoadImage(GameUtils::LoadImage(fileName, path));
}

void CoinMoveFxImage::LoadImage(const Picture& avatar) { imgIcon->picture = avatar; }

}  // namespace scoop
