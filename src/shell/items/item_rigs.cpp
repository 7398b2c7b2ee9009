/*
 * Builds rigs that scale with the node they are placed in, and dresses and animates the streamer.
 * A fitted rig is two nodes: the outer one takes the placement, and the inner one holds the rig
 * and is scaled against it. The builders leave the rig without data, so the caller loads a
 * skeleton before a skin or an animation can take effect.
 */
#include "shell/items/item_rigs.hpp"

#include "content/config/game_config_manager.hpp"
#include "engine/core/node.hpp"
#include "engine/render/effects.hpp"
#include "engine/rig/rig.hpp"
#include "engine/ui/layout.hpp"

namespace scoop {
namespace {

// Scales its node so that the bounds fit its parent, and centres them there.
class FitBounds : public Layout {
public:
    explicit FitBounds(const Rect& bounds) : m_Bounds(bounds) {}

    void Apply() override {
        Node& node = GetNode();
        // The room is how often the bounds fit on each axis, and the smaller number wins. Pet
        // bounds of 220 by 215 in a parent of 110 by 215 give 0.5 and 1, so the scale is 0.5.
        // Their centre (0, 97.5) then moves the node to (0, -48.75).
        const Vec2 room = node.Parent()->Size() / m_Bounds.Size();
        // A parent with a negative size would otherwise mirror the rig.
        const float scale = std::max(0.0f, std::min(room.x, room.y));
        node.SetScale(scale);
        node.SetAnchoredPosition(-m_Bounds.Center() * scale);
    }

private:
    Rect m_Bounds;
};

}  // namespace

RigData LoadStreamerRig() {
    if (GameConfigManager::CheckUseRedHairVersion())
        if (RigData red = RigData::Find("Animation/Main_Char/Red/Main_Char_Rig")) return red;
    return RigData::Load("Animation/Main_Char/Vovuruze/Main_Char_Rig");
}

void ShowIdleStreamer(Rig& rig, const std::string& skin) {
    if (!rig.Data()) rig.SetData(LoadStreamerRig());
    WearSkin(rig, skin);
    // "body" on track 0 marks a streamer already idling, who keeps her pose when just the skin
    // changes.
    if (!rig.Data() || rig.CurrentName(0) == "body") return;
    rig.ClearTracks();
    rig.SetAnimation(0, "body", true);
    rig.SetAnimation(1, "idle", true);
}

void WearSkin(Rig& rig, const std::string& skin) {
    if (rig.Data() && rig.Data().HasSkin(skin)) rig.SetSkin(skin);
}

Rig& BuildFittedRig(Node& parent, const std::string& name, const Placement& placement, const Rect& bounds) {
    Node& node = parent.AddChild(name, placement).AddChild("Rig");
    // Applied at once, so the rig has its scale before a layout pass comes.
    node.Add<FitBounds>(bounds).Apply();
    return node.Add<Rig>();
}

Rig& BuildStreamerBust(Node& parent, const std::string& name, const Placement& placement) {
    Rig& rig = BuildFittedRig(parent, name, placement, kStreamerBounds);
    // The mask belongs on the outer node, which has the size of the placement; the inner one is
    // scaled.
    rig.GetNode().Parent()->Add<RectMask>();
    return rig;
}

}  // namespace scoop
