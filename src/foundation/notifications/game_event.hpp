/*
 * Holds the texts by which posts find their observers, and the keys by which handlers find values
 * in a payload. The hubs compare the text and not the constant, so two constants with equal text
 * are one message on a hub.
 */
#pragma once

namespace scoop {

// Notification names. A name posted on one hub reaches only the observers of that hub.
struct GameEvent {
    static constexpr const char* EVENT_LOCALIZE_CHANGE = "OnLocalizeChange";
    static constexpr const char* EVENT_EXP_CHANGE = "OnExpChange";
    static constexpr const char* EVENT_LEVEL_CHANGE = "OnLevelChange";
    static constexpr const char* UPDATE_MONEY = "OnUpdateMoney";
    static constexpr const char* EVENT_BUY_REMOVE_AD = "OnEventBuyRemoveAd";
    static constexpr const char* EVENT_SHOP_BUY_ITEM = "OnShopBuyItem";
    static constexpr const char* EVENT_SHOP_UPDATE_ITEM = "OnShopUpdateItem";
    static constexpr const char* UPDATE_BP_TOKEN = "OnUpdateBPToken";
    static constexpr const char* SHOW_BP_REWARD = "OnShowBPReward";
    static constexpr const char* BP_UPDATE_NOTI = "OnBPUpdateNoti";
    // NotificationKey::OnChangeSkin has the same text, so on one hub either constant reaches the
    // observers of both.
    static constexpr const char* ON_CHANGE_SKIN = "OnChangeSkin";
    static constexpr const char* ON_UNLOCK_GAME_FEATURE = "OnUnlockGameFeature";
    static constexpr const char* POPUP_SHOW = "OnPopupShow";
    static constexpr const char* POPUP_HIDE = "OnPopupHide";
    // The text drops the EVENT_PJ part of the constant's name, as it does for the three that
    // follow, so a search for the text finds only this definition.
    static constexpr const char* EVENT_PJ_ADD_INGREDIENT = "OnAddIngredient";
    static constexpr const char* EVENT_PJ_REMOVE_INGREDIENT = "OnRemoveIngredient";
    static constexpr const char* EVENT_PJ_UPDATE_COOKING_METHOD = "OnUpdateCookingMethod";
    static constexpr const char* EVENT_PJ_GET_MORE_INGREDIENT = "OnGetMoreIngredient";
};

// The keys of their payloads.
struct GameEventParams {
    // The reader must ask for the very type that was stored: an amount stored as the int 50 is not
    // found as a float.
    static constexpr const char* UPDATE_MONEY_AMOUNT = "money_amount";
    static constexpr const char* GAME_FEATURE_NAME = "game_feature_name";
    static constexpr const char* PJ_COOKING_METHOD = "cooking_method";
    static constexpr const char* PJ_COOKING_INGREDIENT = "cooking_ingredient";
    static constexpr const char* PJ_COOKING_TRAY_INDEX = "cooking_tray_index";
    static constexpr const char* PJ_COOKING_INGREDIENT_PRE_CALCULATED = "cooking_ingredient_pre_calculated";
    static constexpr const char* PJ_SEND_REWARD_TYPE = "reward_type";
};

}  // namespace scoop
