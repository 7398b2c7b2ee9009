#pragma once

#include <functional>
#include <vector>

#include "engine/core/node.hpp"

namespace scoop {

class Image;

class DecoTabButton : public Component {
public:
    int id = 0;
    // What the row lays out and the picture on it; the button only reads them.
    Ref<Image> icon;
    Ref<Node> layoutElement;
    Ref<Node> bgActive, bgInactive;
    std::function<void(int)> onClick;

    void SetChosen(bool chosen);
    void Press();
};

// The decoration panel's tabs, in the order of DecoItemType, of which the one last pressed is highlighted.
class UIDecoTab : public Component {
public:
    std::vector<Ref<DecoTabButton>> listBtn;

    // An index outside the list is ignored.
    void SetLayout(int index);
    void OnClickTab(int id) { SetLayout(id); }

    void Start() override;
};

}  // namespace scoop
