/*
 * Registers the template that PopupAchievementComplete loads by path. The builder hands the popup
 * its two references: the grid that takes the lines, and the template that Show instantiates there
 * for each id it announces.
 */
#include "home/achievements/popup_achievement_complete.hpp"
#include "shell/kit/kit.hpp"

namespace scoop {
namespace {

void BuildLine(Node& root) {
    // The grid's cells below repeat this size, so the two change together.
    root.Place(Center().Size(520, 84));
    kit::Card(root, "Card", Stretch(), kit::Tone::Gold);
    kit::Icon(root, "Trophy", Left(50, 2).Size(60), "trophy");
    root.Add<AchievementCompleteItem>().txtContent = kit::Label(root, "Content", Stretch(Insets{92, 8, 20, 12}));
}

void BuildAchievementComplete(Node& root) {
    auto& popup = root.Add<PopupAchievementComplete>();
    kit::OverlayRoot(root, PopupOrder::Noti);
    popup.contentHolder = kit::Grid(root, "Lines", TopBand(400, kit::kHeaderHeight), {520, 84}, 1, 8);
    popup.itemPrefab = Template("Line", BuildLine);
}

const RegisterTemplate kTemplate("Prefabs/UI/Achievement/PopupAchievementComplete", BuildAchievementComplete);

}  // namespace

}  // namespace scoop
