/*
 * Builds the node trees of two popups, the quest list and a browser with previous and next
 * buttons, and wires them to their components. BuildDailyQuest fills one frame from three helpers:
 * BuildQuest for a row of the list, BuildAllDone and BuildStage for the two cards at the foot.
 * ClaimButton and BuildProgress are shared among these, so a change there reaches several cards.
 * Parts that are shown or hidden together are built under one node.
 */
#include "data/quests/daily_quest_manager.hpp"
#include "engine/render/effects.hpp"
#include "home/daily_quest/daily_quest_item.hpp"
#include "home/daily_quest/popup_accumulated_quest_info.hpp"
#include "home/daily_quest/popup_daily_quest.hpp"
#include "home/daily_quest/quest_reward_items.hpp"
#include "home/gifts/stamp.hpp"
#include "shell/items/deco_preview.hpp"
#include "shell/kit/kit.hpp"

namespace scoop {
namespace {

using kit::Tone;

// Shared by the quest rows and the two cards below them, so that their edges line up.
constexpr float kRowWidth = 532;
const TextStyle kTask = kit::kBody.Size(22).Align(HAlign::Left);

// Its centre is 88 from the row's right end, the same spot where the quest and all-done cards put
// their stamp, so the stamp lands where the button was.
Button& ClaimButton(Node& row, kit::Handler onClick) {
    Button& button = kit::TextButton(row, "ClaimButton", Right(88, 2).Size(152, 74), kit::Loc("Common/claim", "Claim"),
                                     std::move(onClick));
    button.GetNode().Add<Shine>().Play();
    return button;
}

// A bar along the row's foot, with its count on it.
std::pair<Ref<Image>, Ref<Text>> BuildProgress(Node& row, float left, float width, Tone tone) {
    // BottomLeft takes the centre, so half the width is added to the left edge: 110 and 244 give
    // 232.
    const Placement place = BottomLeft(left + width / 2, 30).Size(width, 30);
    Image& fill = kit::ProgressBar(row, "Bar", place, tone);
    return {fill, kit::Label(row, "Progress", place.Shift(0, 1), {}, kit::kBody.Size(20).OneLine())};
}

DailyQuestItem& BuildQuest(Node& list, int number) {
    Node& row = kit::Card(list, fmt::format("Quest{}", number), Center().Size(kRowWidth, 114)).GetNode();
    auto& cell = row.Add<DailyQuestItem>();
    // It covers the whole row, and the icon, texts and buttons are built after it.
    cell.doneGroup = kit::Card(row, "Done", Stretch(), Tone::Green).GetNode();
    cell.featureImage = kit::Icon(row, "Icon", Left(56, 14).Size(78));
    // ClaimSmallQuestReward starts its counting effect from this icon and its flying text from the
    // label built next.
    cell.m_GoldIcon = kit::Icon(row, "Coin", BottomLeft(26, 26).Size(30), "gold").GetNode();
    cell.m_GoldReward = kit::Label(row, "Reward", BottomLeft(72, 26).Size(62, 26), {}, kit::kBody.Size(20).OneLine());
    cell.txtQuestDesc = kit::Label(row, "Task", TopLeft(234, 38).Size(244, 58), {}, kTask);
    std::tie(cell.progressFiler, cell.txtProgress) = BuildProgress(row, 110, 244, Tone::Green);

    // Skip and go share one node, so UpdateUI hides both at once when the quest is reached; the
    // claim button then takes their place.
    Node& actions = kit::Row(row, "Actions", Right(90, 2).Size(164, 80), 4);
    cell.doQuestGroup = actions;
    Button& skip = kit::RoundButton(actions, "SkipButton", Center().Size(74), "glyph_skip",
                                    {cell, &DailyQuestItem::SkipQuest}, Tone::Sky);
    kit::AdBadge(skip, TopRight(12, 8).Size(38));
    // Kept separately too, because a hard quest hides skip but keeps go.
    cell.skipBtn = skip.GetNode();
    kit::TextButton(actions, "GoButton", Center().Size(84, 74), kit::Loc("Common/go", "Go"),
                    {cell, &DailyQuestItem::GotoFeature}, Tone::Pink);
    cell.claimBtn = ClaimButton(row, {cell, &DailyQuestItem::OnClickClaimDailyQuest}).GetNode();
    cell.stamp = BuildStamp(row, Right(88, 2).Size(100));
    return cell;
}

DailyQuestRewardItem& BuildAllDone(Node& body) {
    // Its centre is 202 above the foot and its half height is 54, so it ends at 148, 8 above the
    // stage card, which reaches up to 140.
    Node& row = kit::Card(body, "AllDone", Bottom(202).Size(kRowWidth, 108), Tone::Gold).GetNode();
    auto& cell = row.Add<DailyQuestRewardItem>();
    cell.goldPack = kit::Icon(row, "Gold", Left(66, 4).Size(120, 92), "Images/Gifts/treasure").GetNode();
    kit::Label(row, "Task", TopLeft(246, 28).Size(228, 32), kit::Loc("DailyQuest/all_done", "Finish them all"),
               kTask.OneLine());
    cell.txtGoldReward =
        kit::Label(row, "Reward", BottomLeft(246, 40).Size(228, 48), {}, kit::kAmount.Size(38).Align(HAlign::Left));
    cell.btnClaim = ClaimButton(row, {cell, &DailyQuestRewardItem::OnClickClaim});
    cell.stamp = BuildStamp(row, Right(88, 2).Size(100));
    return cell;
}

DailyQuestAccumulatedItem& BuildStage(Node& body) {
    Node& row = kit::Card(body, "Stage", Bottom(70).Size(kRowWidth, 140), Tone::Lilac).GetNode();
    auto& cell = row.Add<DailyQuestAccumulatedItem>();
    // What belongs to a stage in play goes into this group, so it can be hidden as a whole while
    // the info button and the coming-soon label, which hang on the row, are left alone.
    Node& stage = kit::Group(row, "InPlay");
    cell.m_QuestContainer = stage;
    kit::Rays(stage, Left(68, 2).Size(136), kWhite);
    cell.m_DecoContainer = DecoPreview::Build(stage, "Prize", Left(68, 4).Size(100));
    cell.txtDescription = kit::Label(stage, "Task", TopLeft(246, 50).Size(228, 82), {}, kTask);
    std::tie(cell.progressFiler, cell.txtProgress) = BuildProgress(stage, 130, 224, Tone::Lilac);
    cell.btnClaim = ClaimButton(stage, {cell, &DailyQuestAccumulatedItem::OnClickClaim});

    Button& info = kit::RoundButton(row, "InfoButton", TopLeft(18, 20).Size(50), "glyph_info",
                                    {cell, &DailyQuestAccumulatedItem::OnClickOpenRewardInfo}, Tone::Sky);
    info.GetNode().Require<Image>().touchMargin = 14;
    cell.btnOpenRewardInfo = info.GetNode();
    cell.m_CommingSoonContainer =
        kit::IconLabel(row, "ComingSoon", Center(), "gift", kit::Loc("Common/coming_soon", "Coming soon!"),
                       kit::kHeading.OneLine())
            .node;
    return cell;
}

void BuildDailyQuest(Node& root) {
    auto& popup = root.Add<PopupDailyQuest>();
    kit::PopupRoot(root);
    Node& body = kit::Frame(root, Center(0, -44).Size(610, 900), kit::Loc("GameFeatures/DailyQuest", "Quests"),
                            {popup, &PopupDailyQuest::Hide})
                     .body;
    popup.refreshTime = kit::IconLabel(body, "Countdown", Top(10), "timer", {}, kit::kSmall.OneLine()).label;
    Node& list = kit::Column(body, "Quests", TopBand(480, 38), 6);
    // Four rows of 114 with gaps of 6 take 474 of the column's 480, so more quests a day would
    // need a taller band. The order of building is the order in dailyQuestItems.
    for (int number = 1; number <= DailyQuestManager::DAILY_QUEST_PER_DAY; ++number)
        popup.dailyQuestItems.push_back(BuildQuest(list, number));
    popup.dailyQuestRewardItem = BuildAllDone(body);
    popup.dailyQuestAccumulatedItem = BuildStage(body);
}

void BuildStageBrowser(Node& root) {
    auto& popup = root.Add<PopupAccumulatedQuestInfo>();
    kit::PopupRoot(root, PopupOrder::TransparentInfo);
    const kit::FrameParts frame =
        kit::Frame(root, Center(0, -20).Size(560, 620), {}, {popup, &PopupAccumulatedQuestInfo::Hide});
    // The frame is built with an empty title, and the popup keeps its label to fill in later.
    popup.m_QuestId = frame.title;
    Image& well = kit::Well(frame.body, "Showcase", TopBand(330));
    kit::Rays(well, Center().Size(330), Color::Hex(0xffc93c));
    popup.m_DecoContainer = DecoPreview::Build(well.GetNode(), "Prize", Center().Size(250));
    kit::RoundButton(well, "PreviousButton", Left(50), "glyph_left",
                     {popup, &PopupAccumulatedQuestInfo::OnClickPrevious});
    kit::RoundButton(well, "NextButton", Right(50), "glyph_right", {popup, &PopupAccumulatedQuestInfo::OnClickNext});
    // The status spans 107 to 157 above the foot and the task below it 11 to 101, which leaves 6
    // between them.
    popup.m_QuestStatus = kit::Label(frame.body, "Status", Bottom(132).Size(460, 50), {}, kit::kHeading.OneLine());
    popup.m_QuestDescription = kit::Label(frame.body, "Task", Bottom(56).Size(440, 90));
}

const RegisterTemplate kQuests("Prefabs/UI/DailyQuest/PopupDailyQuest", BuildDailyQuest);
const RegisterTemplate kStages("Prefabs/UI/DailyQuest/PopupAccumulatedQuestInfo", BuildStageBrowser);

}  // namespace

}  // namespace scoop
