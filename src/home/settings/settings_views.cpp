/*
 * Builds the node trees of the settings popup and the language popup, and connects their controls
 * to the popup classes. Each builder adds the popup component first, then creates the nodes and
 * stores in the component those it must change later. The two constants at the end register the
 * builders under template paths, through which the popups' getInstance methods ask for them.
 */
#include "home/settings/popup_select_language.hpp"
#include "home/settings/popup_settings.hpp"
#include "home/settings/setting_rows.hpp"
#include "services/app/gdpr_privacy_button.hpp"
#include "shell/kit/kit.hpp"
#include "shell/widgets/buttons.hpp"

namespace scoop {
namespace {

using kit::Tone;

Node& BuildRow(Node& list, const std::string& name, const kit::Art& glyph, Tone tone, const kit::Caption& caption) {
    Node& row = kit::Card(list, name, Center().Size(480, 92), tone).GetNode();
    kit::Icon(kit::Icon(row, "Disc", Left(50, 2).Size(66), kit::Art::Toned("round", tone)), "Glyph",
              Center(0, 3).Size(42), glyph);
    kit::Label(row, "Caption", Left(186, 3).Size(180, 50), caption, kit::kBody.Size(30).Align(HAlign::Left).OneLine());
    return row;
}

// Turns a row into a switch. The two pictures share one place, and ItemSetting shows one of them
// at a time. The button is the row itself, not just the picture. No prefKey is set, so
// ItemSetting::Start loads nothing and PopupSettings must supply the state.
ItemSetting& WithSwitch(Node& row) {
    auto& setting = row.Add<ItemSetting>();
    setting.layoutOn = kit::Icon(row, "On", Right(78, 3), "switch_on").GetNode();
    setting.LayoutOff = kit::Icon(row, "Off", Right(78, 3), "switch_off").GetNode();
    kit::MakeButton(row, {setting, &ItemSetting::OnClickSwitch});
    return setting;
}

void BuildSettings(Node& root) {
    // Added before the frame, because the frame's callback is bound to this object's Hide.
    auto& popup = root.Add<PopupSettings>();
    kit::PopupRoot(root);
    const kit::FrameParts frame = kit::Frame(
        root, Center().Size(560, 630), kit::Loc("Settings/settings_title", "Settings"), {popup, &PopupSettings::Hide});
    popup.m_RectTransformMainPopup = frame.panel.GetNode();
    popup.m_RectTransformPopup_PosNormal = kit::Marker(root, "PosNormal", Center());
    // Both markers are centred sideways; this one is 130 units off the middle, to leave space for
    // the banner.
    popup.m_RectTransformPopup_PosShowMRECBanner = kit::Marker(root, "PosAboveAd", Center(0, 130));

    Node& list = kit::Column(frame.body, "Rows", Stretch(), 10);
    popup.m_ToggleMusic =
        WithSwitch(BuildRow(list, "Music", "glyph_music", Tone::Pink, kit::Loc("Settings/music", "Music")));
    popup.m_ToggleSound =
        WithSwitch(BuildRow(list, "Sound", "glyph_sound", Tone::Gold, kit::Loc("Settings/sound", "Sound")));
    popup.m_ToggleVibration = WithSwitch(
        BuildRow(list, "Vibration", "glyph_vibrate", Tone::Lilac, kit::Loc("Settings/vibration", "Vibration")));
    Node& language = BuildRow(list, "Language", "glyph_globe", Tone::Sky, kit::Loc("Settings/language", "Language"));
    // Starts without text. PopupSettings::OnLocalizeChange writes the name of the current language
    // here, at each Show and after a change of language.
    popup.txtLanguage = kit::Pill(language, "Current", Right(108, 3).Size(180, 54), {}, {}, Tone::Sky).label;
    kit::MakeButton(language, {popup, &PopupSettings::OnClickSelectLanguage});
    // The privacy button shows itself only to players whom the consent rules give a choice.
    Node& buttons = kit::Row(list, "Buttons", Center().Size(480, 88));
    // The node is kept because UpdateUI switches the whole button on or off, by the remote setting
    // and by whether the player has already rated.
    popup.m_RateBtn =
        kit::IconTextButton(buttons, "RateButton", Center().Size(264, 88), "star_on",
                            kit::Loc("Common/rate_title", "Rate us"), {popup, &PopupSettings::OnClickRateBtn})
            .GetNode();
    // The callback is left empty; the component added to the same node stands for this button's
    // behaviour.
    kit::TextButton(buttons, "PrivacyButton", Center().Size(200, 88), kit::Loc("Settings/privacy", "Privacy"), {},
                    Tone::Sky)
        .GetNode()
        .Add<GDPRPrivacyButton>();
}

void BuildLanguageButton(Node& root) {
    root.Place(Center().Size(400, 96));
    root.Add<Image>();
    auto& button = root.Add<ActionButton>();
    // The label has no text of its own, since one template serves for every language in the list.
    button.txtLabel = kit::Label(root, "Label", Stretch(Insets{20, 8, 20, 18}), {}, kit::kHeading.OneLine());
    kit::MakeButton(root, {button, &ActionButton::OnClick});
}

void BuildSelectLanguage(Node& root) {
    auto& popup = root.Add<PopupSelectLanguage>();
    kit::PopupRoot(root, PopupOrder::TransparentInfo);
    Node& body = kit::Frame(root, Center().Size(520, 370), kit::Loc("Settings/language", "Language"),
                            {popup, &PopupSelectLanguage::Hide})
                     .body;
    popup.listHolder = kit::ScrollList(body, "Languages", Stretch(Insets{0, 16, 0, 0})).content;
    // Only the recipe for a button is stored here; the builder adds no entries to listHolder.
    popup.languageButtonPrefs = Template("LanguageButton", BuildLanguageButton);
    // Both states use the same art in different tones, so marking a language means swapping the
    // picture and not the button.
    popup.spriteSelect = kit::Art::Toned("button", Tone::Green).picture;
    popup.spriteUnSelect = kit::Art::Toned("button", Tone::Plain).picture;
}

// These constants register during static initialisation. Each path must match the string in the
// popup's getInstance exactly.
const RegisterTemplate kSettings("Prefabs/UI/Popup/PopupSettings", BuildSettings);
const RegisterTemplate kLanguages("Prefabs/UI/Popup/PopupSelectLanguage", BuildSelectLanguage);

}  // namespace

}  // namespace scoop
