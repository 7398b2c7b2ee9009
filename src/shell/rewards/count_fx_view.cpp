/*
 * Builds in code the node trees of the coin effect manager and of two floating texts, and
 * registers them under the paths by which they are loaded. Each builder adds the component to the
 * root, creates the children and stores them in the component's fields. The coins are not
 * registered by path: they are templates held by the manager.
 */
#include "shell/kit/kit.hpp"
#include "shell/rewards/coin_move_fx.hpp"
#include "shell/rewards/count_fx_manager.hpp"
#include "shell/rewards/text_fly.hpp"

namespace scoop {
namespace {

// Over every popup, and under the loading overlays.
constexpr int kEffectsOffset = 100;

// Returns the icon so that BuildPictureCoin can keep it. The coin templates below ignore the
// result.
Image& BuildCoin(Node& root, const kit::Art& art) {
    root.Place(BottomLeft().Size(60));
    root.Add<CoinMoveFX>();
    return kit::Icon(root, "Icon", Stretch(), art);
}

void BuildPictureCoin(Node& root) {
    auto& coin = root.Add<CoinMoveFxImage>();
    // The art stays empty here, because InitPrebImage loads the picture into each coin. BuildCoin
    // also has to come before the next line, which fetches the CoinMoveFX it adds.
    coin.imgIcon = BuildCoin(root, {});
    coin.coinMoveFX = root.Require<CoinMoveFX>();
}

void BuildCountFXManager(Node& root) {
    auto& manager = root.Add<CountFXManager>();
    kit::Overlay(kit::OverlayRoot(root, PopupOrder::Noti, kEffectsOffset));
    manager.canvasGroup = root.Add<CanvasGroup>();
    manager.m_GoldFlyCanvas = kit::Group(root, "Texts");
    manager.panelHolder = kit::Group(root, "Coins");
    manager.m_InventoryTransform = kit::Marker(root, "Inventory", TopRight(200, 52));
    // Awake copies both templates into its coin map and pool, so they must be set by the time it
    // runs.
    manager.m_PrefGold = Template("GoldCoin", [](Node& coin) { BuildCoin(coin, "gold"); });
    manager.m_ServedCustomer =
        Template("ServedCustomer", [](Node& coin) { BuildCoin(coin, "Images/Rewards/served_customer"); });
    manager.m_ServedCustomerOriScale = Vec2(1.1f);
    manager.m_PrefImage = BuildPictureCoin;
}

void BuildTextFly(Node& root) {
    auto& text = kit::Overlay(root).Add<TextFly>();
    text.canvasGroup = root.Add<CanvasGroup>();
    text.m_LbGold = kit::Label(root, "Label", Center(), {}, kit::kTitle.OneLine());
}

void BuildTextGoldFly(Node& root) {
    auto& text = kit::Overlay(root).Add<TextGoldFly>();
    text.canvasGroup = root.Add<CanvasGroup>();
    text.m_LbGold = kit::IconLabel(root, "Amount", Center(), "gold", {}, kit::kAmount.Size(38)).label;
}

// These paths must match the loading side: CountFXManager::getInstance asks for the first, and
// GamePrefabManager puts "Prefabs/UI/Items/" before the names of the other two.
const RegisterTemplate kManager("Prefabs/UI/Common/CountFXManager", BuildCountFXManager);
const RegisterTemplate kText("Prefabs/UI/Items/TextFly", BuildTextFly);
const RegisterTemplate kGoldText("Prefabs/UI/Items/TextGoldFly", BuildTextGoldFly);

}  // namespace

}  // namespace scoop
