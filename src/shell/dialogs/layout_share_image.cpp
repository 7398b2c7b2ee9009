/*
 * Shows a picture with share and cancel buttons. A builder registered under kPath makes the node
 * tree, showLayoutShare instantiates it and stores the picture and callbacks, and the pieces then
 * grow in. Either button hides the panel first and runs its callback next, and the node is
 * destroyed a few seconds later.
 */
#include "shell/dialogs/layout_share_image.hpp"

#include "engine/tween/tween.hpp"
#include "foundation/call_func_delay.hpp"
#include "foundation/images/image_cache.hpp"
#include "platform/device.hpp"
#include "shell/kit/kit.hpp"

namespace scoop {

namespace {

constexpr const char* kPath = "Prefabs/UI/LayoutShareImage";
constexpr float kLingerSeconds = 3;

void BuildLayoutShareImage(Node& root) {
    auto& panel = root.Add<LayoutShareImage>();
    kit::PopupRoot(root, PopupOrder::TransparentInfo3);
    Image& card = kit::Card(root, "Card", Center(0, 70).Size(540, 780));
    panel.mImageShare = kit::Icon(card, "Picture", Stretch(28));
    panel.btnCancel = kit::TextButton(root, "CancelButton", Center(-140, -400), kit::Loc("Common/cancel", "Cancel"),
                                      {panel, &LayoutShareImage::OnClickCancel}, kit::Tone::Pink);
    panel.btnShare = kit::TextButton(root, "ShareButton", Center(140, -400), kit::Loc("Common/share", "Share"),
                                     {panel, &LayoutShareImage::OnClickShare});
}

const RegisterTemplate kTemplate(kPath, BuildLayoutShareImage);

void Grow(Node& node, Vec2 scale, float seconds) {
    node.SetScale(0);
    tween::Scale(node, scale, seconds);
}

}  // namespace

LayoutShareImage& LayoutShareImage::showLayoutShare(Picture texture, Action onShare, Action onCancel) {
    auto& panel = Template::Load(kPath).Instantiate<LayoutShareImage>();
    // Must be set before Show, which reads the picture.
    panel.mTex = std::move(texture);
    panel.mOnClickShare = std::move(onShare);
    panel.mOnClickCancel = std::move(onCancel);
    panel.Show();
    return panel;
}

void LayoutShareImage::OnClickShare() {
    Hide();
    if (mOnClickShare) mOnClickShare();
    // The panel is hidden but not yet destroyed, so its picture can still be read. An empty
    // picture, or one without pixels, skips the share sheet although the callback has run.
    if (mTex && mTex.Pixels()) platform::Device().Share(MyUtils::SaveTextureToFile(*mTex.Pixels(), "ScreenShot.png"));
}

void LayoutShareImage::OnClickCancel() {
    Hide();
    if (mOnClickCancel) mOnClickCancel();
}

void LayoutShareImage::Show() {
    if (mTex) mImageShare->picture = mTex;
    SetActive(true);
    Grow(btnShare->GetNode(), Vec2(1), 0.5f);
    Grow(btnCancel->GetNode(), Vec2(1), 0.8f);
    // The present scale is read as an argument before Grow sets it to 0, so the picture grows back
    // to the size it had.
    Grow(mImageShare->GetNode(), mImageShare->GetNode().Scale(), 0.4f);
}

void LayoutShareImage::Hide() {
    SetActive(false);
    CallFuncDelay::CallFunc(kLingerSeconds, false, Guard([this] { GetNode().Destroy(); }));
}

}  // namespace scoop
