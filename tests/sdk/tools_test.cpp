/*
 * Checks the developer tools: the on-screen consoles, the services test panel and the annotation
 * helpers that turn enums into lists of names. The panel tests start the whole SDK through
 * OpenPanel and then work by taps, so every step builds on the tab and state left by the one
 * before. The annotation tests need no engine and look only at plain objects.
 */
#include "engine/core/template.hpp"
#include "sdk/ads_analytics/ads/ads_manager.hpp"
#include "sdk/core/annotations/button_annotations.hpp"
#include "sdk/core/tools/on_screen_debug_log.hpp"
#include "sdk/core/tools/test_controls.hpp"
#include "sdk/core/ui_debug_log.hpp"
#include "sdk/sdk_test.hpp"

namespace scoop::sdk {
namespace {

using testing::HasSubstr;

class SdkTools : public SdkTest {
protected:
    // The SDK has to be running before the panel is created, because its buttons act on the live
    // services.
    void OpenPanel() {
        StartSdk();
        Template::Load("Sdk/ServicesTestPanel").Instantiate();
        player.Tap("ShowTestPopup");
    }
};

TEST_F(SdkTools, TheConsoleKeepsItsNewestLinesOnlyWhileItExists) {
    // With no console present, the line is dropped and only a hint is logged.
    OnScreenDebugLog::Log("lost");
    EXPECT_TRUE(Logged("Please set a Instance"));
    EXPECT_THAT(OnScreenDebugLog::events, IsEmpty());

    Kernel::AddOnScreenDebugLog();
    // A second call must not create a second console.
    Kernel::AddOnScreenDebugLog();
    for (int line = 1; line <= 40; ++line) OnScreenDebugLog::Log(std::to_string(line));
    EXPECT_EQ(player.Count("OnScreenDebugLog"), 1);
    // Of the 40 lines, 31 remain. New ones go in at the front, so "40" comes first and the oldest
    // are the ones lost.
    EXPECT_THAT(OnScreenDebugLog::events, SizeIs(31));
    EXPECT_EQ(OnScreenDebugLog::events.front(), "40\n");
}

TEST_F(SdkTools, TheConsolesShowEventsAndTheLoggersLines) {
    OpenPanel();
    player.Tap("ToolsTab");
    player.Shot("tools/sdk_functions");
    player.Tap("Tools/OnScreenDebugLog");
    player.Tap("Check");
    player.Tap("Fire a test log");
    for (const char* button : {"Size +", "Size +", "Size +", "Color"}) player.Tap(button);
    EXPECT_THAT(player.Read("Lines"), AllOf(HasSubstr("FireBaseRemoteReadyTrue"), HasSubstr("LogEvent: screen_view")));
    EXPECT_EQ(OnScreenDebugLog::Instance->FontSize(), 25);
    player.Shot("tools/sdk_console");
    player.Tap("Close");
    player.WaitFor("Show");

    UIDebugLog::Log("kept", true);
    player.Tap("Tools/OnScreenUiDebugLog");
    EXPECT_THAT(player.Read("Lines"), HasSubstr("kept"));
    // With the first console switched off, the tap on Clear empties the logger's lines.
    OnScreenDebugLog::Instance->SetActive(false);
    player.Tap("Clear");
    EXPECT_THAT(UIDebugLog::GetLogs(), IsEmpty());
}

TEST_F(SdkTools, ThePanelDrivesAdsPurchasesAndPreferences) {
    Settings().testStorePrices = {{"1", "$1"}, {"2", "$2"}};
    OpenPanel();
    player.Tap("Watch video");
    // The reward arrives some time after the tap, so the test waits for the balance instead of
    // reading it at once.
    player.WaitUntil([&] { return player.Read("Coins") == "100"; });
    for (const char* product : {"1", "2"}) platform::Store().Purchase(product, {});
    player.Tap("No ads");
    EXPECT_TRUE(AdsManager::NoAds());
    EXPECT_EQ(player.Read("Coins"), "200");
    player.Shot("tools/sdk_ads");

    player.Tap("DataTab");
    player.Tap("RemoteKey");
    player.Tap("interstitial_time_gap");
    player.Tap("Log default");
    EXPECT_EQ(player.Read("RemoteKey"), "interstitial_time_gap");
    player.Type("PrefField", "my-phone");
    player.Tap("Store");
    EXPECT_EQ(Prefs().GetString("test_device_id"), "my-phone");
    player.Shot("tools/sdk_data");
    // Comes last because it wipes what the earlier steps stored. The coins return to 0 along with
    // the launch count, so they are kept in the preferences too.
    player.Tap("Delete all preferences");
    EXPECT_FALSE(Kernel::appOpenCount.HasKey());
    EXPECT_EQ(player.Read("Coins"), "0");
}

// Two members share the value 2 and one is negative, to test how names are ordered and looked up.
NAMED_ENUM(Twins, Last = -1, First = 2, Second = 2);

TEST(Annotations, AnEnumListNamesItsMembersAndItsMisses) {
    const EnumList twins(EnumTableOf(Twins{}));
    // The negative member is listed behind the others although it is declared first. Looking up
    // the shared 2 gives First, the earlier of the two.
    EXPECT_THAT(twins.Names, ElementsAre("First", "Second", "Last"));
    EXPECT_TRUE(twins.IsNotValid());
    EXPECT_EQ(twins.GetName(2), "First");
    EXPECT_EQ(twins.GetName(9), "ErrNotFound");
    // A list made from a built-in type adds that type's name to the miss, while the static lookup
    // below answers "not found".
    EXPECT_EQ(EnumList(BuiltInEnumType::ShopItemKey).GetName(0), "ErrNotFound_ShopItemKey");
    EXPECT_EQ(EnumList::GetName("RemoteConfigKey", 1), "interstitial_time_gap");
    EXPECT_EQ(EnumList::GetName("RemoteConfigKey", -7), "not found");
    // The key is 460000 + 3, so the enum's value can be read from the last digits.
    EXPECT_EQ(BuiltInEnumTypeHelper::ToUniversalKey(BuiltInEnumType::RemoteConfigKey, 3), 460003);
}

TEST(Annotations, TheirArgumentsAreNormalised) {
    const IndexAsEnumAttribute index(std::vector<EnumTypeName>{BuiltInEnumType::NONE, "RemoteConfigKey"});
    const std::optional<EnumList>& named = index.EnumList[1];
    // NONE leaves its slot empty but does not remove it, so the second name keeps index 1.
    EXPECT_TRUE(!index.EnumList[0] && named && named->Found);
    EXPECT_EQ(ArrayElementIndexTitleAttribute(NameList{"item", "key"}, "RemoteConfigKey").KeyVarName, "item.key");
    EXPECT_THAT(MyButtonAttribute("Load", "Save").ButtonNames, ElementsAre("Load", "Save"));
    // The values follow the same order as the names: First, Second, Last.
    EXPECT_THAT(MyButtonIntParameterPresetAttribute("Pick", EnumTableOf(Twins{})).Parameter, ElementsAre(2, 2, -1));
    EXPECT_FALSE(ShowWhenSample::kRoamRangeShown.Shows(false));
    EXPECT_TRUE(ShowWhenSample::kIdleTimeShown.Shows(2));
    // The third argument reverses the condition: a value equal to the given 1 now hides the field.
    EXPECT_FALSE(ShowWhenAttribute("dataType", 1, true).Shows(1));
}

}  // namespace
}  // namespace scoop::sdk
