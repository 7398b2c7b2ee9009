/*
 * Keeps clips by name and moves one of them through time. Play selects a clip and poses its start;
 * Advance, called by Update or directly, moves the time, poses the result and then runs the cues
 * that were passed.
 */
#include "engine/world/animator.hpp"

#include <cmath>

#include "engine/core/log.hpp"
#include "engine/core/node.hpp"
#include "engine/core/time.hpp"

namespace scoop {

void Animator::AddState(std::string name, Clip clip) { m_Clips[std::move(name)] = std::move(clip); }

void Animator::Play(const std::string& state) {
    const auto clip = m_Clips.find(state);
    if (clip == m_Clips.end()) return Log::Error("The animator of {} has no state \"{}\"", GetNode().Path(), state);
    m_State = state;
    m_Time = 0;
    m_Moved = false;
    if (clip->second.pose) clip->second.pose(0);
}

void Animator::Advance(float seconds) {
    if (!m_Clips.contains(m_State)) return;
    const Clip clip = m_Clips.at(m_State);  // A cue may change the states.
    // The first move after Play counts from -1, so that cues at time 0 run too.
    const float from = std::exchange(m_Moved, true) ? m_Time : -1;
    if (from >= clip.length) return;

    const float to = m_Time + seconds;
    const bool ended = to + Time::kTolerance >= clip.length;
    const bool wraps = ended && clip.loop && clip.length > 0;
    // A loop keeps the overshoot: at length 1, going from 0.9 by 0.3 gives 1.2 and wraps to 0.2,
    // running cues after 0.9 and those up to 0.2. The max makes an end reached only within the
    // tolerance wrap to 0.
    m_Time = wraps ? std::fmod(std::max(to, clip.length), clip.length) : ended ? clip.length : to;
    const float now = m_Time;
    if (clip.pose) clip.pose(Progress());
    for (const Cue& cue : clip.cues)
        if ((cue.time > from && (ended || cue.time <= to)) || (wraps && cue.time <= now)) cue.action();
}

float Animator::Progress() const {
    const auto clip = m_Clips.find(m_State);
    return clip == m_Clips.end() || clip->second.length <= 0 ? 1 : m_Time / clip->second.length;
}

void Animator::Update() { Advance(Time::Delta() * speed); }

}  // namespace scoop
