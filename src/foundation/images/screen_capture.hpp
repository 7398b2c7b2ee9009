#pragma once

#include "engine/render/picture.hpp"
#include "foundation/single_instance.hpp"

namespace scoop {

// Reads the screen once this frame has been drawn. The picture that the callback gets has its Pixels(). A callback that
// uses `this` goes through Guard.
class ScreenCapture : public SingleInstance<ScreenCapture> {
public:
    using Callback = std::function<void(const Picture&)>;

    static ScreenCapture& getInstance();

    void CaptureScreen(Callback callback);
    // What an interface node covers. Nothing is called if the node is gone by then.
    void CaptureScreen_Rectangle(Ref<Node> rectTransform, Callback callback);
};

}  // namespace scoop
