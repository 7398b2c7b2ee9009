#pragma once

#include <array>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/render/graphic.hpp"
#include "engine/render/picture.hpp"
#include "engine/rig/rig_data.hpp"

namespace scoop {

struct RigAnimation;
struct RigPose;

// One playing or queued animation. It is freed some time after it has been replaced or cleared: keep it in a Ref.
class TrackEntry : public Object {
public:
    bool loop = false;
    // 0 freezes it.
    float timeScale = 1;
    // Seconds played. Setting it seeks, and the events passed over are not raised.
    float trackTime = 0;
    // The cross-fade from the track's previous animation.
    float mixDuration = 0;
    // When a queued entry takes over, in the previous entry's track time.
    float delay = 0;

    Event<TrackEntry&> onStart;
    // At the end of every round. An entry that is interrupted does not complete.
    Event<TrackEntry&> onComplete;
    Event<TrackEntry&, const std::string&> onEvent;

    const std::string& Name() const { return m_Name; }
    int Track() const { return m_Track; }
    float Length() const;
    bool IsComplete() const { return trackTime >= Length(); }
    // The position within the current round.
    float AnimationTime() const;
    void SeekToEnd() { trackTime = Length(); }

private:
    friend class Rig;
    std::string m_Name;
    RigData m_Data;                             // Keeps the animation alive.
    const RigAnimation* m_Animation = nullptr;  // Null for an empty animation.
    int m_Track = 0;
    float m_MixTime = 0;
    bool m_Moved = false;
    bool m_Completed = false;
};

// Shows a skeleton, in the interface or the world, with its origin on the node's pivot; scale the node to size it.
// Eight tracks play over one another and hold their last frames. Every call works before the first activation; time
// passes only while it is active. An unknown animation or skin is logged as an error; the animation plays as an empty
// one.
class Rig : public Graphic {
public:
    static constexpr int kTracks = 8;

    explicit Rig(RigData data = {});
    ~Rig() override;

    // 0 freezes every track.
    float timeScale = 1;
    bool unscaledTime = false;
    bool flipX = false;
    // For the entries of all tracks, after their own listeners.
    Event<TrackEntry&> onStart, onComplete;
    Event<TrackEntry&, const std::string&> onEvent;

    const RigData& Data() const { return m_Data; }
    // Clears the tracks and the skins.
    void SetData(RigData data);

    // Replaces what the track plays and has queued.
    TrackEntry& SetAnimation(int track, const std::string& name, bool loop);
    // Queues after the track's last entry. A delay above 0 counts from that entry's start; otherwise it counts from the
    // end of its round.
    TrackEntry& AddAnimation(int track, const std::string& name, bool loop, float delay = 0);
    // Fades the track out.
    TrackEntry& SetEmptyAnimation(int track, float mixDuration);
    TrackEntry* Current(int track) const;
    // The name of the track's current animation, or the empty text.
    std::string CurrentName(int track = 0) const;
    // What no track keys is in the setup pose, so clearing the tracks is all that a reset takes.
    void ClearTrack(int track);
    void ClearTracks();
    // Moves every track on by hand, whatever timeScale is.
    void Advance(float seconds);

    // Leaves only this skin on, over "default".
    void SetSkin(const std::string& name);
    void AddSkin(const std::string& name);
    const std::vector<std::string>& Skins() const { return m_Skins; }

    // Multiplies a slot's colour, whatever the skins and tracks do.
    void TintSlot(const std::string& slot, Color tint);
    // Draws another picture wherever the slot shows that attachment, until SetSkin or SetData.
    void ReplaceAttachment(const std::string& slot, const std::string& attachment, Picture picture);
    // The resource path of the picture that a slot shows now, or the empty text.
    std::string SlotPicture(const std::string& slot) const;
    // Where a bone's pivot is now, as a world position.
    Vec2 BonePosition(const std::string& bone) const;

    void Update() override;
    void Draw(DrawContext& context) override;

private:
    struct Track {
        std::shared_ptr<TrackEntry> current;
        std::shared_ptr<TrackEntry> fading;
        std::deque<std::shared_ptr<TrackEntry>> queue;
    };

    std::shared_ptr<TrackEntry> MakeEntry(int track, const std::string& name, bool loop) const;
    TrackEntry& Begin(std::shared_ptr<TrackEntry> entry);
    void AdvanceTrack(Track& track, float seconds);
    void RaisePassed(const std::shared_ptr<TrackEntry>& entry, float from, float to);
    RigPose Pose() const;

    RigData m_Data;
    std::array<Track, kTracks> m_Tracks;
    std::vector<std::string> m_Skins;
    std::vector<std::pair<int, Color>> m_SlotTints;
    // By slot and attachment.
    std::map<std::pair<int, int>, Picture> m_Replacements;
    // Entries replaced since the last step, which listeners and callers may still be holding.
    std::vector<std::shared_ptr<TrackEntry>> m_Retired;
};

// Keeps its node on a bone of a rig, so that other objects can ride on it.
class BoneFollower : public Component {
public:
    BoneFollower(Ref<Rig> rig, std::string bone) : m_Rig(std::move(rig)), m_Bone(std::move(bone)) {}

    void LateUpdate() override;

private:
    Ref<Rig> m_Rig;
    std::string m_Bone;
};

}  // namespace scoop
