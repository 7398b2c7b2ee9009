#pragma once

#include "shell/popup/singleton_popup.hpp"

namespace scoop {

class Rig;
class Text;
class TextInput;

// A pet's adoption certificate, on which the player may name it. The day on which it is first seen is the adoption day.
class PopupAdoptPet : public SingletonPopup<PopupAdoptPet> {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/Common/PopupAdoptPet";
    static PopupAdoptPet& getInstance() { return SingletonPopup::getInstance(kTemplate); }
    // What the player calls it, or else its own name.
    static std::string NameOf(const std::string& pet);

    Ref<Node> m_PetContainer;
    Ref<TextInput> m_NameField;
    Ref<Text> m_DateTxt, m_DateAdoptTxt, m_OwnerTxt, m_RealOwnerTxt;
    Ref<Rig> m_StampAnim;

    using SingletonPopup::Show;
    // A new adoption is stamped before the player's eyes.
    void Show(const std::string& pet, bool firstTime);
    void OnClickAccept();

private:
    void ShowStamp(bool firstTime);
    void ShowAdoption();

    std::string petNamecode;
    std::string originalName;
    std::string defaultName;
};

}  // namespace scoop
