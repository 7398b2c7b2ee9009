/*
 * Checks the texts that ship with the game and the rules for finding one. A sheet maps terms such
 * as "Common/day" to text and is read from files named after their category in a folder for each
 * language. The first test reads the shipped sheets, while the lookup tests point the resources at
 * a temporary folder and write their own. The last one follows the choice of a language from the
 * device, which depends on remote values and is stored in the preferences.
 */
#include "foundation/text/localization.hpp"

#include <regex>

#include "engine/core/resources.hpp"
#include "foundation/settings/game_player_prefs.hpp"
#include "foundation/text/language_utils.hpp"
#include "foundation/text/number_helper.hpp"
#include "platform/files.hpp"
#include "support/engine_test.hpp"
#include "support/sdk/remote_values.hpp"

namespace scoop {
namespace {

using ShippedTexts = EngineTest;

std::set<std::string> PlaceholdersOf(const std::string& text) {
    static const std::regex placeholder(R"(\{\d+\})");
    // A set ignores order and repetition, so a translation may move "{1}" in front of "{0}" or use
    // one twice, but may not lose or add one.
    return {std::sregex_token_iterator(text.begin(), text.end(), placeholder), {}};
}

TEST_F(ShippedTexts, EveryLanguageHasTheSameTermsAndPlaceholders) {
    ASSERT_THAT(Localization::Languages(), testing::IsSupersetOf({"en", "pt"}));
    const Localization::Sheet& english = Localization::SheetOf("en");
    for (const std::string& language : Localization::Languages()) {
        const Localization::Sheet& sheet = Localization::SheetOf(language);
        EXPECT_TRUE(english.contains("Language/lang_name_" + language));
        // Terms are compared in both directions: here for those a language lacks, below for those
        // English lacks.
        for (const auto& [term, text] : english) EXPECT_TRUE(sheet.contains(term)) << language << " lacks " << term;
        for (const auto& [term, text] : sheet) {
            // "#ERROR!" stands in a sheet where a text could not be produced, so it counts as
            // missing.
            EXPECT_TRUE(!text.empty() && text != "#ERROR!") << language << " has no text for " << term;
            if (english.contains(term))
                EXPECT_EQ(PlaceholdersOf(text), PlaceholdersOf(english.at(term))) << language << " " << term;
            else
                ADD_FAILURE() << "en lacks " << term;
        }
    }
}

class Lookup : public EngineTest {
protected:
    Lookup() { Resources::SetFolder(TestFolder()); }

    static void Write(const std::string& file, const std::string& text) {
        platform::WriteFileAtomically(TestFolder() / "text" / file, text);
    }
};

TEST_F(Lookup, TriesTheCategoryThenTheBareCodeThenTheDefault) {
    // Only the first equals sign separates term and text, so the value keeps its own, and a
    // written backslash with "n" becomes a line break.
    Write("en/Common.txt", "# Words\nfree = Free = \\nnow\nbroken = #ERROR!\n");
    Write("en/_bare.txt", "claim = Claim\nbroken = Fine\nfree = Bare\n");

    // The term exists in both files, and the category wins over the bare code.
    EXPECT_EQ(LanguageUtils::GetLocalizeShort("free", LanguageCategory::Common), "Free = \nnow");
    EXPECT_EQ(LanguageUtils::GetLocalizeShort("claim", "Common"), "Claim");
    // Asking whether a term exists must not log it as missing, unlike looking it up.
    EXPECT_FALSE(LanguageUtils::CheckExist("optional"));
    EXPECT_FALSE(Logged("Missing term"));

    // The faulty entry leads to the caller's default, not to the bare "Fine". Without a default,
    // the code itself comes back and the full term is logged.
    EXPECT_EQ(LanguageUtils::GetLocalizeString("broken", "Default", LanguageCategory::Common), "Default");
    EXPECT_EQ(LanguageUtils::GetLocalizeShort("absent", LanguageCategory::Shop), "absent");
    EXPECT_TRUE(Logged("Missing term Shop/absent"));
}

TEST_F(Lookup, TheChosenLanguageSurvivesARestartAndAnUnknownOneIsEnglish) {
    Write("en/Common.txt", "day = Day");
    Write("pt/Common.txt", "day = Dia");
    // No sheet exists for this code, so lookups fall back to English.
    Localization::SetLanguage("vn");
    EXPECT_EQ(Localization::Translate("Common/day"), "Day");

    Localization::SetLanguage("pt");
    StartEngine();
    // The folder is set again before the first lookup of the new run, which must find the stored
    // language without another SetLanguage.
    Resources::SetFolder(TestFolder());
    EXPECT_EQ(Localization::Translate("Common/day"), "Dia");
}

TEST_F(Lookup, AmountsAreGroupedAsTheChosenLanguageWritesThem) {
    // Only "pt" gets a sheet, so "vn" has none and is grouped with commas as English is.
    Write("pt/Common.txt", "day = Dia");
    for (const auto& [language, grouped, negative] :
         {std::tuple{"en", "1,234,567", "-1,500"}, {"pt", "1.234.567", "-1.500"}, {"vn", "1,234,567", "-1,500"}}) {
        Localization::SetLanguage(language);
        EXPECT_EQ(NumberHelper::GroupThousands(1234567), grouped) << language;
        EXPECT_EQ(NumberHelper::GroupThousands(-1500), negative) << language;
        EXPECT_EQ(NumberHelper::GroupThousands(999), "999") << language;
    }
}

TEST_F(Lookup, FaultyLinesAreNamedAndCostNoOthers) {
    Write("en/Shop.txt", "a = One\na = One\nstray\na = Two\nb = Last\n");
    ExpectError("Shop.txt: line 3 is not \"term = text\"; line 4 gives Shop/a a second");
    EXPECT_EQ(Localization::Translate("Shop/a"), "One");
    EXPECT_EQ(Localization::Translate("Shop/b"), "Last");
}

using AutomaticLanguage = EngineTest;

TEST_F(AutomaticLanguage, FollowsTheDeviceOnceAndOnlyWhenAllowed) {
    // Each call acts like a start on a device of that language and returns the language then
    // stored.
    const auto chosenOn = [](platform::SystemLanguage language) {
        platform::Local().device.language = language;
        LanguageUtils::CheckLanguage();
        return GamePlayerPrefs::GetLocalize();
    };
    using enum platform::SystemLanguage;
    SetRemoteValue("language_enable", "en,pt,ru,vn");
    // The check is not switched on yet, so the device's language has no effect.
    EXPECT_EQ(chosenOn(Russian), "en");
    SetRemoteValue("auto_check_language", "1");
    EXPECT_EQ(chosenOn(French), "en");
    EXPECT_EQ(chosenOn(Portuguese), "en");
    // The earlier calls left English in place without using up the check, so Russian can still be
    // taken. After that the choice is settled, and Vietnamese no longer changes it although "vn"
    // is enabled.
    EXPECT_EQ(chosenOn(Russian), "ru");
    EXPECT_EQ(chosenOn(Vietnamese), "ru");
}

}  // namespace
}  // namespace scoop
