/*
 * Builds the calendar popup as a tree of nodes and hands its parts to the components that run it.
 * BuildDailyLogin loads the rows, BuildWeek lays out six small cards and a wide one, and BuildDay
 * makes what they share. The popup later finds the cells among the direct children of itemHolder
 * and pairs them with the rows by position, so they must be added in day order.
 */
#include "content/items/template_path.hpp"
#include "engine/core/record_json.hpp"
#include "home/daily_login/daily_login_item.hpp"
#include "home/daily_login/popup_daily_login.hpp"
#include "home/gifts/stamp.hpp"
#include "shell/items/deco_preview.hpp"
#include "shell/kit/kit.hpp"

namespace scoop {
namespace {

using kit::Tone;

constexpr Vec2 kDaySize{164, 212};
// Steps between card centres: less the card's size, they leave gaps of 12 across and 14 down.
constexpr Vec2 kDayStep{176, 226};
constexpr int kDaysInRow = 3;

// What every day has; all that is in the card turns grey once it is claimed.
DailyLoginItem& BuildDay(Node& holder, int day, const Placement& placement, Tone tone) {
    Node& root = kit::Group(holder, fmt::format("Day{}", day + 1), placement);
    auto& cell = root.Add<DailyLoginItem>();
    Image& card = kit::Card(root, "Card", Stretch(), tone);
    cell.background = card;
    cell.normalBackground = card.picture;
    cell.currentDayBackground = kit::Art::Toned("card", Tone::Gold).picture;
    cell.txtDay = kit::Pill(card, "Day", Top(26).Size(136, 38), {}, {}, Tone::Pink).label;
    kit::Icon(card, "Glow", Center().Size(160), "glow");
    cell.decorRewardContainer = DecoPreview::Build(card.GetNode(), "Decoration", Center(0, 2).Size(130, 108));
    // Stamp and arrow hang on the root, beside the card, so greying the card leaves them in
    // colour.
    cell.stamp = BuildStamp(root, Center().Size(124));

    cell.arrow = kit::Group(root, "Today");
    kit::SelectedFrame(cell.arrow).SetActive(true);
    kit::Sparkles(cell.arrow, "Sparkles", Center().Size(140, 150));
    Image& arrow = kit::Icon(cell.arrow, "Arrow", TopRight(8, 44).Size(60), "arrow");
    arrow.GetNode().SetRotation(-140);
    kit::Bob(arrow, 5, 5);
    return cell;
}

void BuildWeek(Node& holder, const DailyLoginConfigSO& config) {
    constexpr int kLast = DailyLoginManager::kDays - 1;
    for (int day = 0; day < kLast; ++day) {
        const int row = day / kDaysInRow;  // Whole rows.
        // The first number is the centre's distance from the top, the second its shift from the
        // middle. Day 4 falls in row 1, column 1: 106 + 226 = 332 down and 0 across.
        const Placement place =
            Top(kDaySize.y / 2 + static_cast<float>(row) * kDayStep.y, (day % kDaysInRow - 1) * kDayStep.x);
        DailyLoginItem& cell = BuildDay(holder, day, place.Size(kDaySize), Tone::Sky);
        cell.goldPackGroup = kit::Icon(cell.background, "Gold", Center(0, 2).Size(108), "gold_pile").GetNode();
        cell.txtDesc = kit::Label(cell.background, "Gift", Bottom(32).Size(148, 46), {}, kit::kBody.Size(24));
    }

    // Its centre is at 540 and its half height is 88, so it starts at 452, 14 below the second
    // row's end at 438.
    DailyLoginItem& last = BuildDay(holder, kLast, Top(540).Size(516, 176), Tone::Lilac);
    // The day's label sits in a pill, so its parent is what has to move.
    last.txtDay->GetNode().Parent()->Place(Center(110, 44).Size(170, 44));
    last.goldPackGroup =
        kit::Icon(last.background, "Gold", Center(-116, 6).Size(240, 176), "Images/Gifts/treasure").GetNode();
    // The amount is written here because UpdateUI leaves the last day's text alone. The call to
    // at() throws if the config has fewer than seven rows.
    last.txtDesc = kit::Label(last.background, "Gift", Center(110, -20).Size(240, 70),
                              std::to_string(config.dailyLogins.at(kLast).gold), kit::kAmount.Size(56));
}

void BuildDailyLogin(Node& root) {
    auto& popup = root.Add<PopupDailyLogin>();
    popup.dailyLoginConfig = LoadContent<DailyLoginConfigSO>("ScriptableObjects/DataConfig/DailyLoginConfigSO");
    kit::PopupRoot(root);
    Node& body = kit::Frame(root, Center(0, -40).Size(600, 870), kit::Loc("GameFeatures/DailyLogin", "Daily Gift"),
                            {popup, &PopupDailyLogin::Hide})
                     .body;
    popup.itemHolder = kit::Group(body, "Days", TopBand(630, 6));
    BuildWeek(*popup.itemHolder, popup.dailyLoginConfig);

    Node& buttons = kit::Row(body, "Buttons", BottomBand(100), 24);
    popup.btnClaim = kit::TextButton(buttons, "ClaimButton", Center().Size(236, 92), kit::Loc("Common/claim", "Claim"),
                                     {popup, &PopupDailyLogin::OnClickClaim});
    // The popup only shows or hides this button, so it keeps the node.
    popup.m_BtnClaimX2 = kit::Shiny(kit::AdButton(buttons, "DoubleButton", Center().Size(236, 92), "x2",
                                                  {popup, &PopupDailyLogin::OnClickClaimAds}))
                             .GetNode();
}

// The path must equal the one that PopupDailyLogin::getInstance passes.
const RegisterTemplate kTemplate("Prefabs/UI/DailyLogin/PopupDailyLogin", BuildDailyLogin);

}  // namespace

}  // namespace scoop
