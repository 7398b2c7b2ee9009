#pragma once

#include "engine/core/record.hpp"

namespace scoop {

struct TutorialAction {
    int id = 0;
    int tutorialId = 0;
    std::string action;
    std::string scene;
    std::string target_name;
    std::string data;
    RECORD_FIELDS(id, tutorialId, action, scene, target_name, data)
};

struct Tutorial {
    int tutorialId = 0;
    std::string name_code;
    std::string trigger;
    std::string data;
    std::vector<TutorialAction> actions;
    RECORD_FIELDS(tutorialId, name_code, trigger, data, actions)
};

// The data-driven tutorials of the home screen.
struct TutorialConfigSO {
    std::vector<Tutorial> tutorials;
    RECORD_FIELDS(tutorials)
};

}  // namespace scoop
