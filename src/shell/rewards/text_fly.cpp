/*
 * Takes a text from the pool, places it on the fly canvas, animates it and gives it back after
 * three seconds. The shorter Spawn overloads only choose the default prefab. Because nodes are
 * reused, Spawn clears the last use with ResetData before Show starts the new flight.
 */
#include "shell/rewards/text_fly.hpp"

#include "engine/render/canvas.hpp"
#include "engine/render/text.hpp"
#include "engine/tween/tween.hpp"
#include "foundation/pooling/spawn_pool.hpp"
#include "foundation/text/number_helper.hpp"
#include "shell/rewards/count_fx_manager.hpp"
#include "shell/rewards/game_prefab_manager.hpp"

namespace scoop {

TextFly* TextFly::Spawn(Vec2 pos, int number, float flyDistance, float flyDuration) {
    return Spawn(GamePrefabManager::getInstance().GetTextFlyPrefab(), pos, number, flyDistance, flyDuration);
}

TextFly* TextFly::Spawn(const Template& prefab, Vec2 pos, int number, float flyDistance, float flyDuration) {
    Node* node = SpawnPool::spawn(prefab);
    if (!node) return nullptr;
    node->SetParent(CountFXManager::getInstance().m_GoldFlyCanvas.Get());
    node->SetScale(1);
    node->SetPosition(pos);
    auto& text = node->Require<TextFly>();
    text.ResetData();
    text.Show(number, flyDistance, flyDuration);
    return &text;
}

void TextFly::ResetData() {
    // Ends tweens left from an earlier use; an old fade would go on lowering the alpha set below.
    tween::Kill(this);
    canvasGroup->alpha = 1;
}

void TextFly::Show(int gold, float flyDistance, float flyDuration) {
    // The cast comes before abs, so even the lowest int, which has no positive counterpart, is
    // handled.
    m_LbGold->SetText((gold > 0 ? "+" : "") + NumberHelper::ToStringScientific(std::abs(static_cast<float>(gold))));
    // Lasts twice flyDuration plus 0.8 s: a duration of 1 ends at 2.8 s, just before Hide's 3 s.
    // Above 1.1 the fade is cut short.
    tween::Sequence(this)
        .Append(tween::LocalMoveY(GetNode(), GetNode().LocalPosition().y + flyDistance, flyDuration))
        .AppendInterval(flyDuration)
        .Append(tween::Fade(canvasGroup, 0, 0.8f));
    Hide();
}

void TextFly::Hide() {
    // Without a pool to return to, the node is destroyed instead.
    After(Seconds(3), [this] { SpawnPool::instance ? SpawnPool::despawn(GetNode()) : GetNode().Destroy(); });
}

TextGoldFly* TextGoldFly::Spawn(Vec2 pos, int gold, float flyDistance, float flyDuration) {
    return Spawn(GamePrefabManager::getInstance().GetTextGoldPrefab(), pos, gold, flyDistance, flyDuration);
}

TextGoldFly* TextGoldFly::Spawn(const Template& prefab, Vec2 pos, int gold, float flyDistance, float flyDuration) {
    if (gold == 0) return nullptr;
    return dynamic_cast<TextGoldFly*>(TextFly::Spawn(prefab, pos, gold, flyDistance, flyDuration));
}

}  // namespace scoop
