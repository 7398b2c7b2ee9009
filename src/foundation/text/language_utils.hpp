#pragma once

#include <optional>
#include <string>

#include "engine/core/named_enum.hpp"

namespace scoop {

// A member's name is the name of its file in assets/text/<language>/.
NAMED_ENUM(LanguageCategory, Default, Tutorial, Shop, ErrorCode, GameFeatures, Currency, Info_Item, Common, Settings,
           Notification, PartTimeJob, Comment, LimitedOffer, BattlePass, DailyQuest, ConfirmRubyItem, DailyEvent,
           Supermarket, Profile, Deco, Gameplay, Language, NPC_Name, PK, LuckyWheel, Award, Milktea, DailyLogin, Lunch,
           Collaboration);

// Turns a text code into what the player reads. It tries "category/name_code", then the bare code, then gives the
// caller's default and warns "Missing term ...", once for each term. Fill placeholders with StringUtils::Format.
class LanguageUtils {
public:
    static std::string GetLocalizeString(const std::string& name_code, const std::string& default_value,
                                         LanguageCategory category = LanguageCategory::Default);
    static std::string GetLocalizeString(const std::string& name_code, const std::string& default_value,
                                         const std::string& category);
    // The default is the code itself.
    static std::string GetLocalizeShort(const std::string& name_code,
                                        LanguageCategory category = LanguageCategory::Default);
    static std::string GetLocalizeShort(const std::string& name_code, const std::string& category);
    // For a term that may rightly be absent: no warning.
    static std::optional<std::string> Find(const std::string& name_code, LanguageCategory category);
    static bool CheckExist(const std::string& name_code);

    // Chooses the language from the device's, if the remote configuration asks for that and none was chosen before.
    static void CheckLanguage();

    static std::string GetPurchaseSuccessMsg();
    static std::string GetPurchaseFailMsg();
    static std::string GetNoInternetTitle();
    static std::string GetNoInternetMsg();
};

}  // namespace scoop
