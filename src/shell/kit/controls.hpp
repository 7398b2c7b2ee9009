#pragma once

#include <vector>

#include "engine/render/image.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text_input.hpp"
#include "shell/kit/style.hpp"
#include "shell/widgets/fill_bar.hpp"

namespace scoop::kit {

// Bars are 400 x 36 unless sized, and begin empty. These two give the fill, whose fillAmount is the progress; the
// whole bar is its parent.
Image& ProgressBar(NodeArg parent, const std::string& name, const Placement& placement, Tone tone = Tone::Green);
Image& ProgressRing(NodeArg parent, const std::string& name, const Placement& placement, Color color = kMint);
// A bar that is set by value, with a picture riding on its end if one is given.
Slider& Meter(NodeArg parent, const std::string& name, const Placement& placement, Tone tone = Tone::Green,
              const Art& rider = {});
// A bar that says "3/10".
FillBar& CountBar(NodeArg parent, const std::string& name, const Placement& placement, Tone tone = Tone::Green);
// A bar that the player drags.
Slider& DragBar(NodeArg parent, const std::string& name, const Placement& placement, Tone tone = Tone::Pink);

// Both begin off. A switch is 116 x 60, a check box 56 x 56.
Toggle& Switch(NodeArg parent, const std::string& name, const Placement& placement);
Toggle& CheckBox(NodeArg parent, const std::string& name, const Placement& placement);
TextInput& TextField(NodeArg parent, const std::string& name, const Placement& placement,
                     const Caption& placeholder = {});

// A tab shows its icon, its caption or both.
struct TabSpec {
    std::string name;
    Caption caption;
    Art icon;
};

// A row of tabs of which one is chosen, the first to begin with.
class TabBar : public Component {
public:
    std::vector<Ref<Button>> tabs;
    // Raised by a tap, not by Select.
    Event<int> onSelect;

    void Select(int index);
    int Selected() const { return m_Selected; }

private:
    int m_Selected = 0;
};

// The tabs share the placement's width, 520 x 76 unless sized.
TabBar& Tabs(NodeArg parent, const std::string& name, const Placement& placement, const std::vector<TabSpec>& tabs);
// One tab, for rules that keep the choice themselves.
Button& Tab(NodeArg parent, const Placement& placement, const TabSpec& spec, Handler onClick = {});
void SetTabChosen(NodeArg tab, bool chosen);

}  // namespace scoop::kit
