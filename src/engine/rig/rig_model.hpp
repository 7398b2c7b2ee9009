#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/picture.hpp"
#include "engine/tween/ease.hpp"

// A loaded rig. Keys keep the coordinates of the drawings; all else has y upward and angles counter-clockwise.
// Internal to the engine.

namespace scoop {

// A keyed property of one bone or slot.
struct RigTimeline {
    enum class Kind { Move, Rotate, Scale, Color, Alpha, Attachment };
    using Values = std::array<float, 4>;
    struct Key {
        float time = 0;
        Values values{};
        Ease ease = Ease::InOutSine;
    };

    // Nothing before an attachment's first key.
    std::optional<Values> At(float time) const;

    Kind kind;
    int target;
    std::vector<Key> keys;
};

struct RigAnimation {
    float length = 0;
    std::vector<RigTimeline> timelines;
    std::vector<std::pair<float, std::string>> events;
};

struct RigAttachment {
    Picture picture;
    Affine transform;
};

struct RigModel {
    static constexpr int kNone = -1;

    struct Bone {
        std::string name;
        int parent = kNone;
        Vec2 pivot{0};
    };
    struct Slot {
        std::string name;
        int bone = 0;
        int attachment = kNone;
        int clip = kNone;
        Color color;
        float alpha = 1;
    };
    // Attachments are known by a number, and slots by their index.
    struct Skin {
        std::map<int, RigAttachment> attachments;
        std::map<int, Color> colors;
    };

    int FindBone(std::string_view name) const;
    int FindSlot(std::string_view name) const;

    std::string path;
    float mix = 0;
    std::vector<Bone> bones;
    std::vector<Slot> slots;
    std::map<std::string, int> attachmentNumbers;
    std::map<std::string, Skin, std::less<>> skins;
    // What shows when no other skin has the attachment: the skin "default" and the pictures that no skin mentions.
    Skin base;
    std::map<std::string, RigAnimation, std::less<>> animations;
};

// The state of every bone and slot at one moment.
struct RigPose {
    struct Bone {
        Vec2 move{0};
        float rotation = 0;
        Vec2 scale{1};
    };
    struct Slot {
        int attachment;
        Color color;
        float alpha;
    };

    RigPose(const RigModel& rigModel, const std::vector<std::string>& skinNames);

    void Apply(const RigAnimation& animation, float time);
    // Moves part of the way to another pose, whose attachments it takes at once.
    void BlendTo(const RigPose& other, float fraction);
    // For each bone, from where its pieces were drawn to where they are now.
    std::vector<Affine> BoneTransforms() const;
    // Null when the slot shows nothing.
    const RigAttachment* AttachmentOf(int slot) const;

    const RigModel* model;
    std::vector<const RigModel::Skin*> skins;  // The weakest first.
    std::vector<Bone> bones;
    std::vector<Slot> slots;
};

}  // namespace scoop
