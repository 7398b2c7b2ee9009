#pragma once

#include "engine/core/named_enum.hpp"
#include "engine/core/record.hpp"

namespace scoop {

NAMED_ENUM(TutorialActionType, None, Click, Speak, Wait);
NAMED_ENUM(TutorialActionArrowPosition, None, Top, Bottom, Left, Right);

// The three switches are on above 0.
struct TutorialActionData {
    float time_wait = 0;
    TutorialActionArrowPosition position = TutorialActionArrowPosition::None;
    int show_text = 0;
    int btn_con = 0;
    int force = 0;          // The step cannot be skipped.
    int repeat_action = 0;  // How often it is shown; 0 is once too.
    std::string special_tag;
    RECORD_FIELDS(time_wait, position, show_text, btn_con, force, repeat_action, special_tag)
};

struct TutorialAction {
    int id = 0;
    int tutorialId = 0;
    TutorialActionType action = TutorialActionType::None;
    std::string scene;
    std::string target_name;
    std::optional<TutorialActionData> data;
    RECORD_FIELDS(id, tutorialId, action, scene, target_name, data)
};

struct Tutorial {
    int tutorialId = 0;
    std::string name_code;
    std::string trigger;
    std::vector<TutorialAction> actions;
    RECORD_FIELDS(tutorialId, name_code, trigger, actions)
};

// The data-driven tutorials of the home screen.
struct TutorialConfigSO {
    std::vector<Tutorial> tutorials;
    RECORD_FIELDS(tutorials)
};

}  // namespace scoop
