#pragma once

#include <string>

#include "engine/tween/tween.hpp"
#include "foundation/single_instance.hpp"

namespace scoop {

class Text;

// One short message over everything, which then removes itself. A new one replaces it at once; it takes no input and
// runs while the game is paused.
class Toast : public SingleInstance<Toast> {
public:
    static Toast& getInstance();
    // The new toast becomes the shared one if there is none, and otherwise destroys itself.
    static Toast& newInstance();

    static void ShowComingSoon();
    static void ShowNoInternet(const std::string& name_code);
    static void ShowNoAdAvailable(const std::string& name_code);

    Ref<Node> mainTextHolder;
    Ref<Text> txt;

    // Where the message would stand, from the screen's middle: a screen whose middle holds a face moves it off, and
    // puts it back when it goes. It applies from the next message, which stands there unless it would cover a button:
    // then it stands at the nearest height, above or below, where it covers none.
    static constexpr float kUsualHeight = 180;
    static inline float standHeight = kUsualHeight;

    void showToast(const std::string& text, float duration = 2);
    void forceHideToast();

private:
    // From the screen's middle, in the toast's own units.
    float ClearHeight() const;

    Tween m_AnimSequence;
};

}  // namespace scoop
