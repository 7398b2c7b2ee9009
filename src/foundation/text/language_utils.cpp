/*
 * Finds the text for a code in the game's translations, and can pick a starting language. The text
 * lookups all come down to Lookup; GetLocalizeString adds the warning and the default on top of
 * it, while Find and CheckExist stop at its bare result. CheckLanguage stands apart: it reads and
 * saves the language preference and looks up no text.
 */
#include "foundation/text/language_utils.hpp"

#include <algorithm>
#include <set>

#include "content/config/my_firebase.hpp"
#include "engine/core/log.hpp"
#include "foundation/settings/game_player_prefs.hpp"
#include "foundation/text/localization.hpp"
#include "foundation/utils/device_utils.hpp"
#include "services/travin_firebase_remote_config.hpp"

namespace scoop {

namespace {

// What a spreadsheet leaves in a cell whose formula failed.
constexpr const char* kBrokenText = "#ERROR!";

// "Shop" and "gem" give "Shop/gem"; an empty category gives "gem".
std::string TermOf(const std::string& name_code, const std::string& category) {
    return category.empty() ? name_code : category + "/" + name_code;
}

std::optional<std::string> Lookup(const std::string& name_code, const std::string& category) {
    std::string text = Localization::Translate(TermOf(name_code, category));
    // Only an empty result leads to the bare code. A broken cell is not empty, so it ends the
    // search and counts as no text.
    if (text.empty()) text = Localization::Translate(name_code);
    if (text.empty() || text == kBrokenText) return std::nullopt;
    return text;
}

void WarnOnce(const std::string& term) {
    static std::set<std::string> reported;
    // The insertion succeeds only for a term not seen before, and the set is never cleared, so a
    // term is reported once in a run.
    if (reported.insert(term).second) Log::Warning("Missing term {}", term);
}

}  // namespace

std::string LanguageUtils::GetLocalizeString(const std::string& name_code, const std::string& default_value,
                                             LanguageCategory category) {
    return GetLocalizeString(name_code, default_value, EnumName(category));
}

std::string LanguageUtils::GetLocalizeString(const std::string& name_code, const std::string& default_value,
                                             const std::string& category) {
    const std::optional<std::string> text = Lookup(name_code, category);
    // An empty code gets the default without a warning.
    if (!text && !name_code.empty()) WarnOnce(TermOf(name_code, category));
    return text.value_or(default_value);
}

std::string LanguageUtils::GetLocalizeShort(const std::string& name_code, LanguageCategory category) {
    return GetLocalizeString(name_code, name_code, category);
}

std::string LanguageUtils::GetLocalizeShort(const std::string& name_code, const std::string& category) {
    return GetLocalizeString(name_code, name_code, category);
}

std::optional<std::string> LanguageUtils::Find(const std::string& name_code, LanguageCategory category) {
    return Lookup(name_code, EnumName(category));
}

bool LanguageUtils::CheckExist(const std::string& name_code) {
    // The bare-code step in Lookup lets a full term such as "Shop/gem" be found here too, after
    // "Default/Shop/gem" gives nothing.
    return Find(name_code, LanguageCategory::Default).has_value();
}

void LanguageUtils::CheckLanguage() {
    if (TravinFirebase_RemoteConfig::GetConfigInt("auto_check_language", 0) <= 0) return;
    // A language saved earlier is never overridden.
    if (!GamePlayerPrefs::GetString(GamePlayerPrefs::PREF_MY_LOCALIZE).empty()) return;

    const std::string code = MyUtils::GetLanguageCode();
    // The device's language must be one of these four and also be enabled. For any other, such as
    // "en", nothing is saved, so the next call checks again.
    const bool isAutomatic = code == "vn" || code == "ru" || code == "fr" || code == "cn";
    if (isAutomatic && std::ranges::count(MyFirebase::GetEnableLanguages(), code) > 0)
        GamePlayerPrefs::SaveLocalize(code);
}

std::string LanguageUtils::GetPurchaseSuccessMsg() {
    return GetLocalizeString("purchase_success_msg", "Purchase Successfully!", LanguageCategory::Shop);
}

std::string LanguageUtils::GetPurchaseFailMsg() {
    return GetLocalizeString("purchase_fail_msg", "Purchase Failed. Please try again!", LanguageCategory::Shop);
}

std::string LanguageUtils::GetNoInternetTitle() {
    // With no category given, this tries "Default/require_internet_title" and then the bare code.
    return GetLocalizeString("require_internet_title", "No internet connection!");
}

std::string LanguageUtils::GetNoInternetMsg() {
    return GetLocalizeString("require_internet", "Please connect your device to internet and try again.");
}

}  // namespace scoop
