#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/component.hpp"

namespace scoop {

// Plays named clips that pose any nodes. While enabled it follows game time; disabled, it moves only by Advance.
class Animator : public Component {
public:
    struct Cue {
        float time;
        Action action;
    };
    struct Clip {
        float length = 0;
        // Given the progress, from 0 to 1, whenever the clip moves.
        std::function<void(float progress)> pose;
        // Each acts when the clip reaches its time.
        std::vector<Cue> cues;
        bool loop = false;
    };

    float speed = 1;

    void AddState(std::string name, Clip clip);
    // Starts the clip over and poses its first frame. An unknown name is logged as an error.
    void Play(const std::string& state);
    void Advance(float seconds);
    const std::string& State() const { return m_State; }
    float Progress() const;

    void Update() override;

private:
    std::map<std::string, Clip> m_Clips;
    std::string m_State;
    float m_Time = 0;
    bool m_Moved = false;
};

}  // namespace scoop
