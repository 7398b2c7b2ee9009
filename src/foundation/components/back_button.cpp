#include "foundation/components/back_button.hpp"

#include "engine/input/input.hpp"
#include "engine/render/canvas.hpp"
#include "engine/render/image.hpp"
#include "engine/ui/button.hpp"
#include "foundation/call_func_delay.hpp"
#include "foundation/simple_log.hpp"
#include "shell/popup/popup_manager.hpp"

namespace scoop {

namespace {

// Every back button must have judged the key before the first one closes its popup.
constexpr float kClickDelay = 0.05f;

}  // namespace

void BackButton::Start() { SimpleLog::Log("BackPress: " + GetNode().Name()); }

void BackButton::Update() {
    if (!Input::KeyWentUp(Key::Back)) return;
    Button* button = GetNode().Get<Button>();
    // The layer that draws the button's face decides whether it is on top.
    const Canvas* canvas = GetNode().Get<Image>() ? GetNode().GetInParent<Canvas>() : nullptr;
    if (!button || !canvas || canvas->EffectiveOrder() < PopupManager::Instance().GetLastSortingOrder()) return;
    CallFuncDelay::CallFunc(kClickDelay, true, button->Guard([button] { button->Click(); }));
}

}  // namespace scoop
