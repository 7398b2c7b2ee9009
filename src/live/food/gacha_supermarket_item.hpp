#pragma once

#include "engine/core/event.hpp"
#include "engine/core/template.hpp"
#include "engine/input/pointer.hpp"
#include "live/food/base_sm_live_item.hpp"

namespace scoop {

class Rig;
class TrackEntry;

// A gift box on the table of a live. Taps open it; the live puts a food in it, and takes that out before the box
// destroys itself.
class GachaSupermarketItem : public BaseSMLiveItem, public PressHandler {
public:
    Ref<Rig> m_GiftAnim;
    Ref<Node> m_ItemContainer;
    // The content, chosen by the live.
    Template m_GachaItem;
    // Both with m_Index: the lid is off, and the box is about to go.
    Event<int, Node&> m_OnOpenGachaBox;
    Event<int> m_OnDoneOpen;

    void ResetData();
    void OnPointerDown(const PointerEvent& event) override;

private:
    void TrackOpen_Event(TrackEntry& track, const std::string& event);

    bool isOpening = false;
    int currentTimeClick = 0;
    int timeClick = 2;
};

}  // namespace scoop
