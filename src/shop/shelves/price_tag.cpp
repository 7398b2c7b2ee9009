/*
 * Paints a buy button to match a unit and a price. Of binds the button's image, label and icon
 * once; Show then picks the colours and text by unit and hands advertisements to ShowAd, which
 * also decides between the watch icon and skip tokens.
 */
#include "shop/shelves/price_tag.hpp"

#include "data/db_helper.hpp"
#include "foundation/application_config.hpp"
#include "foundation/text/language_utils.hpp"
#include "services/ads/travin_ad_utils.hpp"
#include "shell/kit/kit.hpp"
#include "shell/widgets/image_anim.hpp"

namespace scoop {
namespace {

std::string FreeText() { return LanguageUtils::GetLocalizeShort("free", LanguageCategory::Common); }

void Draw(const PriceTag& tag, kit::Tone tone, const std::string& icon, const std::string& text) {
    tag.priceHolder->picture = kit::Art::Toned("button", tone).picture;
    tag.txtPrice->SetText(text);
    // An empty icon name hides the picture, and nothing is loaded for it.
    tag.priceUnit->SetActive(!icon.empty());
    if (!icon.empty()) tag.priceUnit->LoadImages(icon, "Images/UI/" + icon);
}

}  // namespace

PriceTag PriceTag::Of(Button& button) {
    Image& icon = kit::IconOf(button);
    auto& unit = icon.GetNode().Add<ImageAnim>();
    unit.img = icon;
    return {button.GetNode().Require<Image>(), kit::LabelOf(button), unit};
}

void PriceTag::Show(const std::string& unit, float price) const {
    if (unit == "ad") ShowAd();
    if (unit == "free") Draw(*this, kit::Tone::Green, "", FreeText());
    // The fraction is cut before formatting, which would otherwise round: 99.9 must read 99, not
    // 100.
    if (unit == "gold" || unit == "ruby")
        Draw(*this, unit == "gold" ? kit::Tone::Gold : kit::Tone::Lilac, "icon_" + unit,
             fmt::format("{:.0f}", std::trunc(price)));
}

void PriceTag::ShowAd(std::optional<int> remaining) const {
    const std::string left = remaining ? fmt::format(" ({})", *remaining) : "";
    if (!TravinAdUtils::CheckCanUseSkipAdsToken()) return Draw(*this, kit::Tone::Sky, "icon_watch", FreeText() + left);
    // Tokens are shown against the one that a skip costs: 3 tokens with 2 advertisements left read
    // "3/1 (2)". Once advertisements are removed, the infinity sign stands for the count.
    const std::string tokens = TravinAdUtils::CheckRemoveAds() ? ApplicationConfig::INFINITY_SYNTAX
                                                               : std::to_string(DBHelper::Progress().skip_ads_token);
    Draw(*this, kit::Tone::Sky, "icon_skip_ads_token", tokens + "/1" + left);
}

}  // namespace scoop
