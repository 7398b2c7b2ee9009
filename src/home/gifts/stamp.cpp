#include "home/gifts/stamp.hpp"

#include "engine/world/camera.hpp"
#include "foundation/in_game_manager.hpp"
#include "shell/kit/kit.hpp"

namespace scoop {
namespace {

void ShakeCamera() {
    Camera* camera = InGameManager::MainCamera();
    if (!camera) return;
    // A shake ends where it began, so one must not begin in the middle of another.
    tween::Kill(camera->GetNode(), true);
    tween::ShakePosition(camera->GetNode(), 0.2f, Vec2(0.15f), 15);
}

}  // namespace

Node& BuildStamp(Node& parent, const Placement& placement) {
    // A seal is stamped over the card on purpose.
    return kit::Overlay(kit::Hidden(kit::Icon(parent, "Stamp", placement, "Images/Gifts/stamp"))).GetNode();
}

Tween SlamDown(Node& stamp, float duration, Action onRebound) {
    tween::Kill(stamp);
    stamp.SetActive(true);
    stamp.SetRotation(-15);
    stamp.SetScale(1.5f);
    return tween::Sequence(stamp)
        .Append(tween::Scale(stamp, 1.3f, duration / 2).SetEase(Ease::InOutSine))
        .Join(tween::Rotate(stamp, 0, duration / 2).SetEase(Ease::InOutSine))
        .AppendCallback([&stamp, onRebound] {
            ShakeCamera();
            tween::Scale(stamp, Vec2(1.2f, 0.8f), 0.12f).SetEase(Ease::OutSine).OnComplete([&stamp, onRebound] {
                tween::Scale(stamp, 1, 0.25f).SetEase(Ease::OutElastic, 0.8f);
                if (onRebound) onRebound();
            });
        });
}

}  // namespace scoop
