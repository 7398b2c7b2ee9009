#pragma once

#include "engine/core/component.hpp"
#include "engine/render/picture.hpp"

namespace scoop {

class Button;
class Image;

// Presents a captured picture and hands it to the device's share sheet. Either button ends the panel.
class LayoutShareImage : public Component {
public:
    Ref<Image> mImageShare;
    Ref<Button> btnShare;
    Ref<Button> btnCancel;

    // The picture is one made from pixels, as ScreenCapture gives.
    static LayoutShareImage& showLayoutShare(Picture texture, Action onShare = {}, Action onCancel = {});

    void OnClickShare();
    void OnClickCancel();

private:
    void Show();
    void Hide();

    Picture mTex;
    Action mOnClickShare;
    Action mOnClickCancel;
};

}  // namespace scoop
