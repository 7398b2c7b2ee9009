/*
 * Works out how a rig stands at one moment. A RigPose starts from the model's own slot settings,
 * takes in animations through Apply, may be mixed with a second pose by BlendTo, and is then read
 * through BoneTransforms and AttachmentOf. It keeps bare pointers to the model and its skins, so
 * the model must outlive it.
 */
#include "engine/rig/rig_model.hpp"

#include <algorithm>

namespace scoop {
namespace {

template <class Item>
int IndexByName(const std::vector<Item>& items, std::string_view name) {
    const auto item = std::ranges::find(items, name, &Item::name);
    return item == items.end() ? RigModel::kNone : static_cast<int>(item - items.begin());
}

}  // namespace

// The keys must be sorted by time, and any kind but Attachment needs at least one. Of several keys
// with the same time the last wins.
std::optional<RigTimeline::Values> RigTimeline::At(float time) const {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return kind == Kind::Attachment ? std::nullopt : std::optional(next->values);
    const Key& last = *std::prev(next);
    if (next == keys.end() || kind == Kind::Attachment) return last.values;

    // The ease belongs to the key ahead. From 10 at 0 s to 30 at 2 s, InOutSine at 1 s gives
    // progress 0.5 and so 20.
    const float progress = Evaluate(next->ease, InverseLerp(last.time, next->time, time));
    Values values;
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = Lerp(last.values[i], next->values[i], progress);
    return values;
}

int RigModel::FindBone(std::string_view name) const { return IndexByName(bones, name); }
int RigModel::FindSlot(std::string_view name) const { return IndexByName(slots, name); }

RigPose::RigPose(const RigModel& rigModel, const std::vector<std::string>& skinNames)
    : model(&rigModel), skins{&rigModel.base}, bones(rigModel.bones.size()) {
    // Unknown names are passed over. Later names are stronger, and their slot colours replace
    // earlier ones below.
    for (const std::string& name : skinNames)
        if (const auto skin = model->skins.find(name); skin != model->skins.end()) skins.push_back(&skin->second);
    slots.reserve(model->slots.size());
    for (const RigModel::Slot& slot : model->slots) slots.push_back({slot.attachment, slot.color, slot.alpha});
    for (const RigModel::Skin* skin : skins)
        for (const auto& [slot, color] : skin->colors) slots[slot].color = color;
}

// Overwrites just the keyed properties, so an animation applied later wins and the rest keeps its
// state.
void RigPose::Apply(const RigAnimation& animation, float time) {
    for (const RigTimeline& timeline : animation.timelines) {
        const std::optional<RigTimeline::Values> keyed = timeline.At(time);
        if (!keyed) continue;
        const auto [a, b, c, d] = *keyed;
        switch (timeline.kind) {
            // Heights and angles change sign, from the downward y of the keys to the upward y of
            // the pose.
            case RigTimeline::Kind::Move: bones[timeline.target].move = {a, -b}; break;
            case RigTimeline::Kind::Rotate: bones[timeline.target].rotation = -a; break;
            case RigTimeline::Kind::Scale: bones[timeline.target].scale = {a, b}; break;
            case RigTimeline::Kind::Color: slots[timeline.target].color = {a, b, c, d}; break;
            case RigTimeline::Kind::Alpha: slots[timeline.target].alpha = a; break;
            case RigTimeline::Kind::Attachment: slots[timeline.target].attachment = static_cast<int>(a); break;
        }
    }
}

// Both poses must have the same model, as bones and slots are paired by index. Angles mix as plain
// numbers: halfway from 350 to 10 is 180.
void RigPose::BlendTo(const RigPose& other, float fraction) {
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const Bone& to = other.bones[i];
        bones[i] = {Lerp(bones[i].move, to.move, fraction), Lerp(bones[i].rotation, to.rotation, fraction),
                    Lerp(bones[i].scale, to.scale, fraction)};
    }
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const Slot& to = other.slots[i];
        // A picture that has only just come in has no earlier colour to fade from.
        if (slots[i].attachment != to.attachment)
            slots[i] = to;
        else
            slots[i] = {to.attachment, Lerp(slots[i].color, to.color, fraction),
                        Lerp(slots[i].alpha, to.alpha, fraction)};
    }
}

// Parents must stand before their children in the list, since a child multiplies by its parent's
// finished transform.
std::vector<Affine> RigPose::BoneTransforms() const {
    std::vector<Affine> transforms;
    transforms.reserve(bones.size());
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const RigModel::Bone& bone = model->bones[i];
        Affine local = Affine::From(bone.pivot + bones[i].move, bones[i].rotation, bones[i].scale);
        // Makes the bone turn and scale about its pivot: with pivot (2, 0) and a quarter turn, the
        // point (3, 0) goes to (2, 1).
        local.origin -= local.ApplyToVector(bone.pivot);
        transforms.push_back(bone.parent == RigModel::kNone ? local : transforms[bone.parent] * local);
    }
    return transforms;
}

// The strongest skin that has the number decides. If its picture is empty the slot shows nothing,
// even when a weaker skin has one.
const RigAttachment* RigPose::AttachmentOf(int slot) const {
    for (auto skin = skins.rbegin(); skin != skins.rend(); ++skin)
        if (const auto found = (*skin)->attachments.find(slots[slot].attachment); found != (*skin)->attachments.end())
            return found->second.picture ? &found->second : nullptr;
    return nullptr;
}

}  // namespace scoop
