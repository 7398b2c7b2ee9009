#pragma once

#include "engine/core/component.hpp"

namespace scoop {

class Canvas;

// The drawing layers; a larger value draws above a smaller one.
enum class PopupOrder {
    FullScreen = 100,
    UIHeader = 400,
    Transparent = 500,
    TransparentInfo = 750,
    TransparentInfo2 = 800,
    PopupShop = 850,
    TransparentInfo3 = 900,
    TransparentInfo4 = 1000,
    TransparentInfo5 = 1100,
    TransparentInfo6 = 1150,
    Noti = 1200,
    Loading = 1400,
};

// Gives a popup's canvas its layer's order plus an offset. It does so once, so an order set by hand afterwards lasts
// until ResetOrderLayer. A popup with a rule of its own for its order may replace UpdateOrder.
class PopupOrderController : public Component {
public:
    PopupOrder m_PopupOrder = PopupOrder::Transparent;
    int m_Offset = 0;
    Ref<Canvas> m_Canvas;

    virtual void UpdateOrder();
    void ResetOrderLayer();

    void Start() override { UpdateOrder(); }

private:
    bool isInitedOrder = false;
};

}  // namespace scoop
