#pragma once

#include <string>
#include <vector>

#include "engine/core/named_enum.hpp"

namespace scoop::sdk {

// The enumerations that an annotation may name by number. Each member's name is that of a type.
// clang-format off
NAMED_ENUM(BuiltInEnumType,
    Quantity = -3, GameMainEvent, GameActionEvent, NONE, EffectEnum, ShopItemKey, MiscEnum, QuestEnum,
    AchievementEnum, AdsItemKey, RewardEnum, SortingEnum, SubscriptionKey, ProductSystemAction, ProductGameAction,
    ItemTypeEnum, InScreenPopupEnum, CustomGameCondition, ToggleEventEnum, SoundEnum, MusicEnum, GameRootButtonEnum,
    GameState, MiniPopEnum, NavigationEnum, NavigateDialogEnum, ToggleLink, ScreenEnum, PoolItemEnum, TextUpdateKey,
    DifficultyLevel, GameCheckerEnum, GlobalCallBackEnum, ParameterGameActionEnum, CustomPlayerDataProperty,
    CustomDailyDataProperty, CustomWeeklyDataProperty, CustomSessionDataProperty, CustomWaveDataProperty, GlobalError,
    SkillEnum, GameSaveKey, TutorialActionEnum, TutorialActionParam, TutorialEnableFlag, TutorialMiniAction,
    LogPlacement, LogItemType, RewardTypeFlag, RemoteConfigKey, TutorialSkipType, Shortcut, AnimationTriggerEnum,
    AnimationSequenceEnum, CustomProductEnum, CustomTimeSettingEnum, QuestTabEnum, UpgradeTabEnum, ShopTabEnum,
    TutorialButtonEnum, EventEnum, LocationEnum, GameLocationEnum, PlayMode, RandomItem, UnlockConditionEnum,
    AnimationSpriteSheetEnum, CurveEnum, CustomTimeTick, UnlockEquipDataEnum, CongratulationEnum,
    ProductIndexEventEnum, CoolDownKey, GcCheckerEnum, CustomPlayerArrayIntProperty, CustomDailyArrayIntProperty,
    CustomWeeklyArrayIntProperty, CustomSessionArrayIntProperty, CustomWaveArrayIntProperty, GameSaveArrayIntKey,
    InformEnum, SpriteListEnum, TutorialPopupKey, FrameworkSharedData, PlayerPrefEnum, GameSettingSharedData,
    FrameworkSharedObject, BuiltInAction, ActionLink, GameConditionMode, PlayerDataStock, CustomQuantity,
    SessionSharedString, RegisterAction, CustomDataEnumShortcut, RandomLevelType, BuiltInValidEnum, ButtonPointAction,
    IntroduceEnum);
// clang-format on

struct BuiltInEnumTypeHelper {
    // Makes an index unique across enumerations.
    static constexpr int ToUniversalKey(BuiltInEnumType type, int index) {
        return static_cast<int>(type) * 10000 + index;
    }
};

// An enumeration's name, given as a text or by its number.
struct EnumTypeName {
    EnumTypeName(std::string name) : text(std::move(name)) {}
    EnumTypeName(const char* name) : text(name ? name : "") {}
    EnumTypeName(BuiltInEnumType type) : text(EnumName(type)), none(type == BuiltInEnumType::NONE) {}

    std::string text;
    bool none = text.empty();
};

// The members of one enumeration as parallel lists, ordered by their values taken as unsigned. Of the names, only
// "RemoteConfigKey" can be looked up; any other enumeration is given by its table, EnumTableOf(Type{}).
struct EnumList {
    explicit EnumList(const EnumTypeName& typeName);
    explicit EnumList(const EnumTable& type);
    // "prefix0" to the last before `take`.
    EnumList(const std::string& prefix, int take);

    // The first member of that value; "ErrNotFound" if there is none, and the type's name after it if that is unknown.
    std::string GetName(int value) const;
    std::string GetNameString(int value) const { return GetName(value); }
    std::string GetRawName(int value) const { return GetName(value); }
    // The same with "not found" for every miss.
    static std::string GetName(const EnumTypeName& enumTypeName, int value);
    // Null changes nothing.
    void Reload(const EnumTable* type);
    // Whether two members share a value.
    bool IsNotValid() const;

    std::string TypeName;
    std::vector<std::string> Names;
    std::vector<int> Values;
    bool Found = false;

private:
    std::string NameOr(int value, const std::string& missing) const;
};

}  // namespace scoop::sdk
