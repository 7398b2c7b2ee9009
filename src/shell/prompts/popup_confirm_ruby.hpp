#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/core/task.hpp"
#include "shell/popup/singleton_popup.hpp"

namespace scoop {

class Button;
class Image;
class Text;

struct ConfirmItemData {
    bool showConfirmAd = false;
    int ads_left = 0;
    int quantity = 0;
    int ruby = 0;  // The price.
    std::string bgColor;
    std::string text_code;  // A term of ConfirmRubyItem, whose {0} is the quantity.
};

// What the two ruby confirmations show: the price, and the item or else a message. The item is a template of about
// 200 x 200, centred on its root; an empty one means none.
struct ConfirmRubyContent {
    Ref<Node> objectHolder;
    Ref<Text> txtRuby, txtQuantity, txtMsg;
    Ref<Image> bg;

    void ShowItem(const Template& item, const ConfirmItemData& data);
};

// Asks before ruby is spent. It answers once, after it has been removed.
class PopupConfirmRuby : public SingletonPopup<PopupConfirmRuby>, public ConfirmRubyContent {
public:
    static PopupConfirmRuby& getInstance() { return SingletonPopup::getInstance("Prefabs/UI/Common/PopupConfirmRuby"); }
    static Task<bool> ShowAsync(const Template& item, const ConfirmItemData& data);

    using SingletonPopup::Show;
    void Show(const Template& item, const ConfirmItemData& data, std::function<void(bool)> OnContinueAction);
    void ClickContinue() { Answer(true); }
    void Close() { Answer(false); }

private:
    void Answer(bool confirmed);

    std::function<void(bool)> ContinueAction;
};

// The same with an advertisement as the other way to pay. The answer is (with ruby, with an advertisement).
class PopupConfirmRubyOrAd : public SingletonPopup<PopupConfirmRubyOrAd>, public ConfirmRubyContent {
public:
    static PopupConfirmRubyOrAd& getInstance() {
        return SingletonPopup::getInstance("Prefabs/UI/Common/PopupConfirmRubyOrAd");
    }
    static Task<std::pair<bool, bool>> ShowAsync(const Template& item, const ConfirmItemData& data);

    Ref<Button> btnFreeAd;
    Ref<Text> txtFreeAdLeft;

    using SingletonPopup::Show;
    void Show(const Template& item, const ConfirmItemData& data, std::function<void(bool, bool)> OnContinueAction);
    void ClickContinueWithRuby() { Answer(true, false); }
    void ClickContinueWithAd() { Answer(false, true); }
    void Close() { Answer(false, false); }

private:
    void Answer(bool withRuby, bool withAd);

    std::function<void(bool, bool)> ContinueAction;
};

}  // namespace scoop
