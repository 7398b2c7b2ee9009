/*
 * Plays keyed animations on a skeleton and draws the result. A track holds its current entry, the
 * one that fades out under it and a queue; Update steps the tracks, which raises events and hands
 * over to queued entries. The pose is not stored: Pose builds it anew from the skins, the tracks
 * in order and the tints for drawing and for queries. Listeners run in the middle of a step and
 * may change the tracks, so the stepping code asks again whether its entry is still current, and
 * m_Retired keeps replaced entries alive.
 */
#include "engine/rig/rig.hpp"

#include <cmath>

#include "engine/core/log.hpp"
#include "engine/core/node.hpp"
#include "engine/core/time.hpp"
#include "engine/render/canvas.hpp"
#include "engine/render/draw_context.hpp"
#include "engine/rig/rig_model.hpp"

namespace scoop {
namespace {

void ReportUnknown(const Rig& rig, std::string_view what, std::string_view name) {
    Log::Error("The rig \"{}\" of {} has no {} \"{}\"", rig.Data().Path(), rig.GetNode().Path(), what, name);
}

// When the round that an entry is in ends, in its track time.
float EndOfRound(const TrackEntry& entry) {
    // A loop of length 2 at track time 5 is in its third round, which ends at 2 * (2 + 1) = 6.
    // Length 0 must not reach the division.
    const float length = entry.Length();
    return entry.loop && length > 0 ? length * (std::floor(entry.trackTime / length) + 1) : length;
}

}  // namespace

float TrackEntry::Length() const { return m_Animation ? m_Animation->length : 0; }

float TrackEntry::AnimationTime() const {
    return loop && Length() > 0 ? std::fmod(trackTime, Length()) : std::min(trackTime, Length());
}

Rig::Rig(RigData data) : m_Data(std::move(data)) {}

Rig::~Rig() = default;

void Rig::SetData(RigData data) {
    ClearTracks();
    m_Skins.clear();
    m_SlotTints.clear();
    m_Replacements.clear();
    m_Data = std::move(data);
}

std::shared_ptr<TrackEntry> Rig::MakeEntry(int track, const std::string& name, bool loop) const {
    auto entry = std::make_shared<TrackEntry>();
    entry->m_Name = name;
    entry->m_Track = track;
    entry->loop = loop;
    // An unknown or empty name leaves the entry without an animation, with length 0 and no mix, so
    // callers get an entry either way.
    if (m_Data.HasAnimation(name)) {
        entry->m_Data = m_Data;
        entry->m_Animation = &m_Data.Model()->animations.at(name);
        entry->mixDuration = m_Data.Model()->mix;
    } else if (!name.empty()) {
        ReportUnknown(*this, "animation", name);
    }
    return entry;
}

TrackEntry& Rig::Begin(std::shared_ptr<TrackEntry> entry) {
    Track& track = m_Tracks.at(entry->m_Track);
    // An entry that was never shown is not faded from.
    if (track.current && track.current->m_Moved) std::swap(track.current, track.fading);
    // After the swap this is the entry of an older fade, which is cut short. Without a swap it is
    // the entry that was never shown, and the older fading one stays.
    if (track.current) m_Retired.push_back(track.current);
    track.current = entry;
    entry->onStart(*entry);
    onStart(*entry);
    return *entry;
}

TrackEntry& Rig::SetAnimation(int track, const std::string& name, bool loop) {
    for (auto& queued : std::exchange(m_Tracks.at(track).queue, {})) m_Retired.push_back(std::move(queued));
    return Begin(MakeEntry(track, name, loop));
}

TrackEntry& Rig::AddAnimation(int track, const std::string& name, bool loop, float delay) {
    Track& state = m_Tracks.at(track);
    if (!state.current) return SetAnimation(track, name, loop);
    const TrackEntry& previous = state.queue.empty() ? *state.current : *state.queue.back();
    auto entry = MakeEntry(track, name, loop);
    // After a single run of length 2, delay 0 takes over at 2 and delay -0.5 at 1.5. If that run
    // already stands at 5, holding its last frame, the larger time counts and delay 0 gives 5, so
    // the next step hands over.
    entry->delay = delay > 0 ? delay : std::max(EndOfRound(previous), previous.trackTime) + delay;
    return *state.queue.emplace_back(std::move(entry));
}

TrackEntry& Rig::SetEmptyAnimation(int track, float mixDuration) {
    // The fade is set after the start, so onStart listeners still see a mixDuration of 0.
    TrackEntry& entry = SetAnimation(track, "", false);
    entry.mixDuration = mixDuration;
    return entry;
}

TrackEntry* Rig::Current(int track) const { return m_Tracks.at(track).current.get(); }

std::string Rig::CurrentName(int track) const { return Current(track) ? Current(track)->Name() : ""; }

void Rig::ClearTrack(int track) {
    const Track cleared = std::exchange(m_Tracks.at(track), {});
    if (cleared.current) m_Retired.push_back(cleared.current);
    m_Retired.insert(m_Retired.end(), cleared.queue.begin(), cleared.queue.end());
}

void Rig::ClearTracks() {
    for (int track = 0; track < kTracks; ++track) ClearTrack(track);
}

// Raises the events and completions in (from, to] for as long as the entry stays its track's current one.
void Rig::RaisePassed(const std::shared_ptr<TrackEntry>& entry, float from, float to) {
    const auto isCurrent = [&] { return m_Tracks[entry->m_Track].current == entry; };
    const float length = entry->Length();
    const bool loops = entry->loop && length > 0;
    // With length 1, a step from 0.5 to 2.25 completes rounds at 1 and 2, raises what round 2 has
    // up to 0.25 and returns. A single run has just round 0.
    for (int round = loops ? static_cast<int>(std::max(from, 0.0f) / length) : 0; isCurrent(); ++round) {
        const float start = round * length;
        if (entry->m_Animation)
            for (const auto& [time, name] : entry->m_Animation->events) {
                if (start + time <= from || start + time > to || !isCurrent()) continue;
                entry->onEvent(*entry, name);
                onEvent(*entry, name);
            }
        if (start + length > to || !isCurrent()) return;
        // m_Completed stops a single run, which holds its last frame past its end, from completing
        // again in each step.
        if (loops ? start + length > from : !std::exchange(entry->m_Completed, true)) {
            entry->onComplete(*entry);
            onComplete(*entry);
        }
        if (!loops) return;
    }
}

void Rig::AdvanceTrack(Track& track, float seconds) {
    if (track.fading) track.fading->trackTime += seconds * track.fading->timeScale;
    while (const std::shared_ptr<TrackEntry> entry = track.current) {
        const float from = entry->trackTime;
        const float to = from + seconds * entry->timeScale;
        const bool handsOver = !track.queue.empty() && to + Time::kTolerance >= track.queue.front()->delay;
        // On a handover, events count up to the next entry's delay, though trackTime takes the
        // whole step so that the old entry keeps moving while it fades.
        const float end = handsOver ? std::max(from, track.queue.front()->delay) : to;
        const bool atStart = !std::exchange(entry->m_Moved, true) && from == 0;
        entry->trackTime = to;
        // The entry's own timeScale is left out, so even a frozen entry fades in.
        entry->m_MixTime += seconds;
        if (entry->m_MixTime >= entry->mixDuration) track.fading = nullptr;
        // The range leaves out its start, so a first step from 0 begins at -1 to catch events at
        // time 0. The tolerance is added to both ends, so what it lets in early is not raised
        // again in the next step.
        RaisePassed(entry, atStart ? -1 : from + Time::kTolerance, end + Time::kTolerance);
        // A listener may have replaced the entry or emptied the queue, which calls the handover
        // off.
        if (!handsOver || track.current != entry || track.queue.empty()) return;

        // The next entry gets the time left over. From 1.9 at timeScale 2, with a delay of 2, a
        // step of 0.3 reaches 2.5 and leaves 0.5 / 2 = 0.25 seconds.
        seconds = entry->timeScale > 0 ? std::max(to - end, 0.0f) / entry->timeScale : 0;
        std::shared_ptr<TrackEntry> next = std::move(track.queue.front());
        track.queue.pop_front();
        Begin(std::move(next));
    }
}

void Rig::Advance(float seconds) {
    for (Track& track : m_Tracks) AdvanceTrack(track, seconds);
}

void Rig::Update() {
    // Cleared before the step, so that entries which the step retires last until the next Update.
    m_Retired.clear();
    Advance((unscaledTime ? Time::UnscaledDelta() : Time::Delta()) * timeScale);
}

void Rig::SetSkin(const std::string& name) {
    m_Skins.clear();
    m_Replacements.clear();
    AddSkin(name);
}

void Rig::AddSkin(const std::string& name) {
    if (name.empty()) return;
    if (!m_Data.HasSkin(name)) return ReportUnknown(*this, "skin", name);
    // Adding a skin again moves it to the end of the list.
    std::erase(m_Skins, name);
    m_Skins.push_back(name);
}

void Rig::TintSlot(const std::string& slot, Color tint) {
    const int index = m_Data ? m_Data.Model()->FindSlot(slot) : RigModel::kNone;
    if (index == RigModel::kNone) return ReportUnknown(*this, "slot", slot);
    std::erase_if(m_SlotTints, [index](const auto& known) { return known.first == index; });
    m_SlotTints.emplace_back(index, tint);
}

void Rig::ReplaceAttachment(const std::string& slot, const std::string& attachment, Picture picture) {
    const int index = m_Data ? m_Data.Model()->FindSlot(slot) : RigModel::kNone;
    if (index == RigModel::kNone) return ReportUnknown(*this, "slot", slot);
    const auto number = m_Data.Model()->attachmentNumbers.find(attachment);
    if (number == m_Data.Model()->attachmentNumbers.end()) return ReportUnknown(*this, "attachment", attachment);
    // An empty picture changes nothing, so an earlier replacement stays.
    if (picture) m_Replacements[{index, number->second}] = std::move(picture);
}

// Needs a loaded model; the callers check m_Data or find a valid index first.
RigPose Rig::Pose() const {
    const auto apply = [](RigPose& pose, const TrackEntry& entry) {
        if (entry.m_Animation) pose.Apply(*entry.m_Animation, entry.AnimationTime());
    };
    RigPose pose(*m_Data.Model(), m_Skins);
    for (const Track& track : m_Tracks) {
        if (!track.current) continue;
        const TrackEntry& entry = *track.current;
        // This also catches a mixDuration of 0 before the division below.
        if (!track.fading || entry.m_MixTime >= entry.mixDuration) {
            apply(pose, entry);
            continue;
        }
        // Both sides of the fade start from what the lower tracks gave. At 0.05 of a 0.2 second
        // mix the weight is 0.25. An empty entry leaves its side untouched, which fades the track
        // out.
        RigPose next = pose;
        apply(pose, *track.fading);
        apply(next, entry);
        pose.BlendTo(next, entry.m_MixTime / entry.mixDuration);
    }
    // Comes after the tracks, so that a colour key cannot overwrite the tint.
    for (const auto& [slot, tint] : m_SlotTints) pose.slots[slot].color = pose.slots[slot].color * tint;
    return pose;
}

std::string Rig::SlotPicture(const std::string& slot) const {
    const int index = m_Data ? m_Data.Model()->FindSlot(slot) : RigModel::kNone;
    const RigAttachment* attachment = index == RigModel::kNone ? nullptr : Pose().AttachmentOf(index);
    return attachment ? attachment->picture.Path() : "";
}

Vec2 Rig::BonePosition(const std::string& bone) const {
    const int index = m_Data ? m_Data.Model()->FindBone(bone) : RigModel::kNone;
    if (index == RigModel::kNone) {
        ReportUnknown(*this, "bone", bone);
        return GetNode().Position();
    }
    const float scale = GetNode().GetInParent<Canvas>() ? 1 : 1 / kUnitsPerWorldUnit;
    const Vec2 point = Pose().BoneTransforms()[index].Apply(m_Data.Model()->bones[index].pivot);
    return GetNode().ToWorld(point * Vec2(flipX ? -scale : scale, scale));
}

void Rig::Draw(DrawContext& context) {
    if (!m_Data) return;
    const auto& slots = m_Data.Model()->slots;
    const RigPose pose = Pose();
    const std::vector<Affine> bones = pose.BoneTransforms();
    const Affine toNode = Affine::From(Vec2(0), 0, Vec2(flipX ? -1 : 1, 1) * context.ArtScale());
    const auto transformOf = [&](int slot, const RigAttachment& attachment) {
        // Read from the right: the attachment sits on its bone, and the bone in the node.
        return toNode * bones[slots[slot].bone] * attachment.transform;
    };

    // Neighbours that are clipped by the same slot share one mask.
    int openClip = RigModel::kNone;
    for (int slot = 0; slot < static_cast<int>(slots.size()); ++slot) {
        const RigAttachment* attachment = pose.AttachmentOf(slot);
        const Color tint = color * pose.slots[slot].color * kWhite.WithAlpha(Clamp01(pose.slots[slot].alpha));
        const int clip = slots[slot].clip;
        const RigAttachment* mask = clip == RigModel::kNone ? nullptr : pose.AttachmentOf(clip);
        // Hidden slots are skipped before the mask is touched, so they do not split a run that
        // shares one. A slot whose clipping slot shows nothing is not drawn.
        if (!attachment || tint.a <= 0 || (clip != RigModel::kNone && !mask)) continue;
        if (clip != openClip) {
            // Clips 3, 3, none, 3 push a mask, keep it, pop it and push it again; the pop after
            // the loop closes the last.
            if (std::exchange(openClip, clip) != RigModel::kNone) context.PopMask();
            if (mask) context.PushMask(mask->picture, mask->picture.Bounds(), transformOf(clip, *mask));
        }
        const auto replacement = m_Replacements.find({slot, pose.slots[slot].attachment});
        const Picture& picture = replacement == m_Replacements.end() ? attachment->picture : replacement->second;
        context.DrawPicture(picture, picture.Bounds(), tint, transformOf(slot, *attachment));
    }
    if (openClip != RigModel::kNone) context.PopMask();
}

void BoneFollower::LateUpdate() {
    // Without a rig the node stays where it was.
    if (m_Rig) GetNode().SetPosition(m_Rig->BonePosition(m_Bone));
}

}  // namespace scoop
