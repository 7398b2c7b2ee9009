#pragma once

#include "data/rewards/award_utils.hpp"
#include "engine/render/picture.hpp"
#include "shell/items/list_adapter.hpp"

namespace scoop {

class Image;
class Text;

std::string AwardName(const std::string& namecode);
// By namecode, which may end in "_inactive".
Picture AwardPicture(const std::string& name);

// An award together with how far the player has come.
struct AwardItemGridModel {
    static AwardItemGridModel Of(const AwardDataModel& award);

    const AwardDataModel* m_AwardDataModel = nullptr;
    bool m_HaveAward = false;
    int currentScore = 0;
};

// One award, whose picture takes on colour as it is earned. Until then a tap opens its guide.
class AwardItem : public Component {
public:
    // "(3/10)".
    static std::string ProgressText(const AwardDataModel& award, int score);

    Ref<Node> m_InActive;
    Ref<Image> m_ImgBG, m_Img;
    Ref<Text> m_AwardName, m_TxtProgress;

    void UpdateUI(const AwardDataModel* awardModel, bool haveAward, int currentScore);
    void OnClickAwardItem();

private:
    const AwardDataModel* m_AwardModel = nullptr;
    bool m_HaveAward = false;
};

class AwardItemGridAdapter : public ListAdapter<AwardItemGridModel, AwardItem> {
public:
    // A grid of three columns that fills the parent.
    static AwardItemGridAdapter& Build(Node& parent);

    AwardItemGridAdapter() : ListAdapter(Axis::Vertical, "AwardItem") {}

private:
    void UpdateCellHolder(AwardItem& cell, const AwardItemGridModel& model) override {
        cell.UpdateUI(model.m_AwardDataModel, model.m_HaveAward, model.currentScore);
    }
};

}  // namespace scoop
