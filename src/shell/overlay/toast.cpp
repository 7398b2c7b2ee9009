/*
 * Shows a short message that pops in, stays for its duration and then destroys its own node. The
 * static helpers translate a text and pass it to showToast on the shared instance. showToast first
 * asks ClearHeight for a place that covers no tap target, then restarts the animation; its
 * completion gives up the shared instance, so that the next call creates a new toast.
 */
#include "shell/overlay/toast.hpp"

#include <algorithm>
#include <vector>

#include "engine/input/input.hpp"
#include "engine/render/text.hpp"
#include "foundation/simple_log.hpp"
#include "foundation/text/language_utils.hpp"
#include "foundation/text/string_utils.hpp"

namespace scoop {
namespace {

constexpr const char* kPath = "Prefabs/Utils/Toast";
// How far the message keeps from a button, and the steps in which a clear height is looked for, in its units.
constexpr float kClearance = 8;
constexpr float kSearchStep = 4;
// A target that takes more of the screen than this is a backdrop (a "tap anywhere"), which a message may lie over.
constexpr float kBackdropShare = 0.5f;

// Converting can flip an axis, so the corners are sorted again: (0, 50) and (10, -50) become the
// minimum (0, -50) and the maximum (10, 50).
Rect LocalBox(const Node& node, const Rect& world) {
    const Vec2 a = node.ToLocal(world.min), b = node.ToLocal(world.max);
    return {glm::min(a, b), glm::max(a, b)};
}

void ShowError(const std::string& name_code, const std::string& fallback) {
    Toast::getInstance().showToast(LanguageUtils::GetLocalizeString(name_code, fallback, LanguageCategory::ErrorCode),
                                   2.5f);
}

}  // namespace

Toast& Toast::getInstance() { return InstanceOrLoad(kPath, "Toast"); }

Toast& Toast::newInstance() { return Template::Load(kPath).Instantiate<Toast>(); }

void Toast::ShowComingSoon() {
    const std::string text = LanguageUtils::GetLocalizeString("coming_soon", "Coming soon!", LanguageCategory::Common);
    getInstance().showToast(StringCase::ToUpper(text), 1);
}

void Toast::ShowNoInternet(const std::string& name_code) {
    ShowError(name_code, "Please turn on your internet connection and try again!");
}

void Toast::ShowNoAdAvailable(const std::string& name_code) { ShowError(name_code, "Ad is not ready!"); }

float Toast::ClearHeight() const {
    const Node& root = GetNode();
    const Rect area = root.LocalRect();
    const float areaSize = area.Width() * area.Height();
    std::vector<Rect> buttons;
    for (const Rect& target : Input::TapTargets()) {
        const Rect box = LocalBox(root, target);
        if (box.Width() * box.Height() > kBackdropShare * areaSize) continue;
        // Growing the button on each side lets a plain overlap test enforce the distance: a width
        // of 100 is tested as 116.
        buttons.push_back({box.min - kClearance, box.max + kClearance});
    }
    const Vec2 size = mainTextHolder->SizeDelta();
    const auto clearAt = [&](float height) {
        const Rect message = Rect::Around(area.Center() + Vec2(0, height), size);
        return std::ranges::none_of(buttons, [&](const Rect& button) { return button.Overlaps(message); });
    };
    // These limits keep the whole message on the screen. In an area 1280 high, a message of 108
    // may stand from -586 to 586 around the middle.
    const float lowest = area.min.y + size.y / 2 - area.Center().y;
    const float highest = area.max.y - size.y / 2 - area.Center().y;
    // Tries heights outwards from the preferred one, the lower first: from 180 that is 176, 184,
    // 172, 188 and so on. The loop goes on while either side is within the limits, so a side that
    // has run out does not end the search on the other.
    for (float shift = 0; standHeight - shift >= lowest || standHeight + shift <= highest; shift += kSearchStep) {
        for (const float height : {standHeight - shift, standHeight + shift}) {
            if (height >= lowest && height <= highest && clearAt(height)) return height;
        }
    }
    // No height is clear, so covering a button is accepted rather than dropping the message.
    return standHeight;
}

void Toast::showToast(const std::string& text, float duration) {
    SimpleLog::Log("Show toast", duration);
    SetActive(true);
    mainTextHolder->SetActive(true);
    mainTextHolder->SetAnchoredPosition({0, ClearHeight()});
    txt->SetText(text);
    // The previous sequence would otherwise reach its completion and destroy the toast under the
    // new message.
    m_AnimSequence.Kill();
    mainTextHolder->SetScale(2.5f);
    // The steps run one after another, so the default duration of 2 gives 0.2 + 0.1 + 2 + 0.1 =
    // 2.4 s in all.
    m_AnimSequence = tween::Sequence(this)
                         .Append(tween::Scale(mainTextHolder, 1, 0.2f))
                         .Append(tween::Fade(txt, 1, 0.1f))
                         .AppendInterval(duration)
                         .Append(tween::Fade(txt, 0, 0.1f))
                         .SetUnscaled()
                         .OnComplete([this] {
                             // A message sent later in this frame must get a toast that will stay.
                             if (instance == this) instance = nullptr;
                             GetNode().Destroy();  // NOLINT(clang-analyzer-core.CallAndMessage): never null
                         });
}

void Toast::forceHideToast() {
    StopAllRoutines();
    // Killing the sequence skips its completion, so the toast is switched off but not destroyed,
    // and showToast can use it again.
    m_AnimSequence.Kill();
    SetActive(false);
}

}  // namespace scoop
