#pragma once

#include <string>

#include "foundation/single_instance.hpp"

namespace scoop {

// What every single-instance popup does, whatever its class.
class SingletonPopupBase : public Component {
public:
    // When false, Show and Hide tell neither PopupManager nor the observers, and make no sound.
    bool m_IsPopup = true;
    bool m_IsShowing = false;

    virtual void OnBackPress() {}
    virtual bool IsShowing() const { return IsActive() && m_IsShowing; }
    virtual void Show();
    // Reports the hide even if the popup was hidden already.
    virtual void Hide();
    // Hides it if it is open, and destroys it; the next getInstance builds a new one.
    virtual void RemovePopup();
    // Destroys it without calling Hide.
    void ReleaseInstance();

protected:
    // A hidden copy of the template, whose creation step has run.
    static Node& BuildHidden(const std::string& path, const std::string& name);

private:
    virtual void ForgetInstance() = 0;
};

// The base of the popups that exist once. One is built hidden on first use, and is then shown and hidden many times,
// across scene loads. Each class wraps getInstance with its own template:
//
//     static PopupRate& getInstance() { return SingletonPopup::getInstance("Prefabs/UI/Common/PopupRate"); }
template <class T, class Base = SingletonPopupBase>
class SingletonPopup : public SingleInstance<T, Base> {
public:
    static T& getInstance(const std::string& path, const std::string& name) {
        Ref<T>& stored = SingletonPopup::instance;
        if (!stored) stored = SingletonPopupBase::BuildHidden(path, name).template Require<T>();
        return *stored;
    }
    // The node is named after the path's last word.
    static T& getInstance(const std::string& path) { return getInstance(path, path.substr(path.rfind('/') + 1)); }

private:
    void ForgetInstance() override {
        if (SingletonPopup::instance.Get() == this) SingletonPopup::instance = nullptr;
    }
};

}  // namespace scoop
