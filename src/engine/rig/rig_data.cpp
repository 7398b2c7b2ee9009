/*
 * Turns the JSON description of a rig into a RigModel, in which names have become indices and
 * pictures, and answers simple questions about it. Load looks in loadedRigs first; otherwise it
 * reads the file and hands it to Parse, which fills the source structs and lets RigReader resolve
 * them. The reader goes through bones, skins, slots and animations in that order, because each
 * step looks up names that earlier ones entered. A DataError ends the reading, and Load logs it
 * and returns an empty RigData.
 */
#include "engine/rig/rig_data.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/record_json.hpp"
#include "engine/rig/rig_model.hpp"

namespace scoop {
namespace {

using Kind = RigTimeline::Kind;
// The keys of each property of each bone or slot.
using KeyedTargets = std::map<std::string, std::map<std::string, std::vector<Json>>>;

// The default parent is the bone that ReadBones puts first, so a file need not list it.
struct BoneSource {
    std::string name;
    std::string parent = "root";
    float x = 0;
    float y = 0;
    RECORD_FIELDS(name, parent, x, y)
};

struct SlotSource {
    std::string name;
    std::string bone = "root";
    std::string attachment;
    std::string clip;
    Color color;
    float alpha = 1;
    RECORD_FIELDS(name, bone, attachment, clip, color, alpha)
};

// The scale is kept as JSON because it may be one number for both axes or a pair.
struct AttachmentSource {
    std::string picture;
    float x = 0;
    float y = 0;
    float rotate = 0;
    Json scale = 1;
    RECORD_FIELDS(picture, x, y, rotate, scale)
};

// An attachment is null, a picture's name or an object, which ReadAttachment tells apart.
struct SkinSource {
    std::map<std::string, Json> attachments;
    std::map<std::string, Color> colors;
    RECORD_FIELDS(attachments, colors)
};

struct AnimationSource {
    std::optional<float> length;
    KeyedTargets bones;
    KeyedTargets slots;
    std::vector<Json> events;
    RECORD_FIELDS(length, bones, slots, events)
};

struct RigSource {
    std::string art;
    float mix = 0;
    std::vector<BoneSource> bones;
    std::vector<SlotSource> slots;
    std::map<std::string, SkinSource> skins;
    std::map<std::string, AnimationSource> animations;
    RECORD_FIELDS(art, mix, bones, slots, skins, animations)
};

// Turns names into indices and pictures, keeping track of its place for the error message.
class RigReader {
public:
    RigReader(RigSource source, std::string path) : m_Source(std::move(source)) { m_Model.path = std::move(path); }

    // Errors of the JSON library are turned into DataError as well, the type that Load catches. A
    // bone "hand" with a misspelt parent gives a message like: hero: bones.hand: unknown bone
    // "amr".
    RigModel Read() && {
        try {
            m_Model.mix = m_Source.mix;
            ReadBones();
            ReadSkins();
            ReadSlots();
            for (const auto& [name, animation] : m_Source.animations) ReadAnimation(name, animation);
        } catch (const std::exception& error) {
            throw DataError(fmt::format("{}: {}: {}", m_Model.path, m_Place, error.what()));
        }
        return std::move(m_Model);
    }

private:
    static int Known(int index, std::string_view what, std::string_view name) {
        if (index == RigModel::kNone) throw DataError(fmt::format("unknown {} \"{}\"", what, name));
        return index;
    }
    int Bone(std::string_view name) const { return Known(m_Model.FindBone(name), "bone", name); }
    int Slot(std::string_view name) const { return Known(m_Model.FindSlot(name), "slot", name); }

    Picture LoadPicture(const std::string& name) const {
        // With the art folder "hero", "arm" means "hero/arm", while "/shared/arm" leaves the
        // folder out and means "shared/arm".
        Picture picture = Picture::Find(name.starts_with('/') ? name.substr(1) : m_Source.art + "/" + name);
        if (!picture) throw DataError(fmt::format("unknown picture \"{}\"", name));
        return picture;
    }

    int Number(const std::string& attachment) {
        // A new name gets the next number, counted from 0, and a known one keeps its own. Skins
        // share the numbers, so a slot can hold one number and each skin can give it another
        // picture.
        return m_Model.attachmentNumbers.emplace(attachment, m_Model.attachmentNumbers.size()).first->second;
    }

    // The skins have been read, so a name without a number is a picture's.
    int Attachment(const std::string& name) {
        if (name.empty()) return RigModel::kNone;
        // Before ReadSkins is done, a name that belongs to a skin would be taken for a picture
        // here.
        if (!m_Model.attachmentNumbers.contains(name)) m_Model.base.attachments[Number(name)] = {LoadPicture(name)};
        return Number(name);
    }

    void ReadBones() {
        m_Model.bones.push_back({"root"});
        for (const BoneSource& bone : m_Source.bones) {
            m_Place = "bones." + bone.name;
            // The parent is looked up among the bones added so far, so it has to be listed before
            // its children. The y axis is turned over, from 5 in the file to -5 in the model.
            m_Model.bones.push_back({bone.name, Bone(bone.parent), {bone.x, -bone.y}});
        }
        // Enters the names alone, so that skin colours and clips can refer to slots that ReadSlots
        // has yet to fill in.
        for (const SlotSource& slot : m_Source.slots) m_Model.slots.push_back({slot.name});
    }

    RigAttachment ReadAttachment(const std::string& name, const Json& json) const {
        // Null gives an attachment without a picture.
        if (json.is_null()) return {};
        if (json.is_string()) return {LoadPicture(json.get<std::string>())};
        AttachmentSource source{name};
        FromJson(json, source);
        const Vec2 scale =
            source.scale.is_number() ? Vec2(source.scale.get<float>()) : json_detail::ReadVec2(source.scale);
        // Turning the y axis over also reverses the sense of rotation, so both signs change
        // together.
        return {LoadPicture(source.picture), Affine::From({source.x, -source.y}, -source.rotate, scale)};
    }

    void ReadSkins() {
        for (const auto& [name, source] : m_Source.skins) {
            m_Place = "skins." + name;
            // "default" goes into the base and not into the skins, which is why HasSkin tests for
            // it and SkinNames leaves it out.
            RigModel::Skin& skin = name == "default" ? m_Model.base : m_Model.skins[name];
            for (const auto& [attachment, json] : source.attachments)
                skin.attachments[Number(attachment)] = ReadAttachment(attachment, json);
            for (const auto& [slot, color] : source.colors) skin.colors[Slot(slot)] = color;
        }
    }

    void ReadSlots() {
        for (std::size_t i = 0; i < m_Source.slots.size(); ++i) {
            const SlotSource& slot = m_Source.slots[i];
            m_Place = "slots." + slot.name;
            const int clip = slot.clip.empty() ? RigModel::kNone : Slot(slot.clip);
            m_Model.slots[i] = {slot.name, Bone(slot.bone), Attachment(slot.attachment), clip, slot.color, slot.alpha};
        }
    }

    // A key is its time, its values and perhaps an ease. Move and Scale have two values, as in
    // [0.5, 10, 20], so their ease is element 3; the other kinds have one value and the ease at
    // element 2. A colour counts as one value, though it fills four numbers.
    RigTimeline::Key ReadKey(Kind kind, const Json& json) {
        RigTimeline::Key key{json.at(0).get<float>()};
        const std::size_t count = kind == Kind::Move || kind == Kind::Scale ? 2 : 1;
        if (kind == Kind::Attachment) {
            // The number travels as a float like the other values. Null and the empty name both
            // become kNone.
            key.values[0] = static_cast<float>(Attachment(json.at(1).is_null() ? "" : json.at(1).get<std::string>()));
        } else if (kind == Kind::Color) {
            const Color color = json_detail::ReadColor(json.at(1));
            key.values = {color.r, color.g, color.b, color.a};
        } else {
            for (std::size_t i = 0; i < count; ++i) key.values[i] = json.at(i + 1).get<float>();
        }
        if (json.size() > count + 1) FromJson(json[count + 1], key.ease);
        return key;
    }

    RigTimeline ReadTimeline(Kind kind, int target, const std::vector<Json>& keys) {
        RigTimeline timeline{kind, target};
        for (const Json& key : keys) timeline.keys.push_back(ReadKey(kind, key));
        // ReadAnimation takes the last key's time for the length, so an empty list must not get
        // through.
        if (keys.empty()) throw DataError("there are no keys");
        // Two keys may share a time.
        if (!std::ranges::is_sorted(timeline.keys, {}, &RigTimeline::Key::time)) throw DataError("times go backward");
        return timeline;
    }

    void ReadAnimation(const std::string& name, const AnimationSource& source) {
        RigAnimation& animation = m_Model.animations[name];
        const auto readAll = [&](const KeyedTargets& targets, int (RigReader::*find)(std::string_view) const,
                                 const std::map<std::string, Kind>& kinds) {
            for (const auto& [target, properties] : targets)
                for (const auto& [property, keys] : properties) {
                    m_Place = fmt::format("animations.{}.{}.{}", name, target, property);
                    if (!kinds.contains(property)) throw DataError("unknown property");
                    animation.timelines.push_back(ReadTimeline(kinds.at(property), (this->*find)(target), keys));
                    animation.length = std::max(animation.length, animation.timelines.back().keys.back().time);
                }
        };
        readAll(source.bones, &RigReader::Bone,
                {{"move", Kind::Move}, {"rotate", Kind::Rotate}, {"scale", Kind::Scale}});
        readAll(source.slots, &RigReader::Slot,
                {{"color", Kind::Color}, {"alpha", Kind::Alpha}, {"attachment", Kind::Attachment}});

        m_Place = fmt::format("animations.{}.events", name);
        for (const Json& event : source.events) {
            // Events keep the order of the file and need not be sorted, since Rig::RaisePassed
            // tests the time of each.
            animation.events.emplace_back(event.at(0).get<float>(), event.at(1).get<std::string>());
            animation.length = std::max(animation.length, animation.events.back().first);
        }
        // A length in the file wins, even over later keys. Without one, a last key at 1.2 and an
        // event at 1.5 give 1.5.
        animation.length = source.length.value_or(animation.length);
    }

    RigSource m_Source;
    RigModel m_Model;
    std::string m_Place;
};

std::map<std::string, RigData, std::less<>> loadedRigs;

// Empties the cache in the shutdown phase, so that its models and their pictures are not left to
// static destruction. A RigData held elsewhere keeps its model.
const RegisterSystem kShutdown(Phase::Shutdown, [] { loadedRigs.clear(); });

constexpr std::string_view kFolder = "rigs";

std::string FileOf(std::string_view path) { return fmt::format("{}/{}.json", kFolder, path); }

// From the first rig on, the files of all of them are read ahead, so that the screens and popups built later, which
// load theirs as they are built, read none in their frame.
void ReadAllAhead() { Resources::ReadAhead(kFolder); }

}  // namespace

RigData RigData::Load(std::string_view path) {
    if (const auto loaded = loadedRigs.find(path); loaded != loadedRigs.end()) return loaded->second;
    ReadAllAhead();
    try {
        // The right side runs first, so a rig that fails leaves no entry behind, and the next Load
        // tries again.
        return loadedRigs[std::string(path)] = Parse(Resources::ReadJson(FileOf(path)), std::string(path));
    } catch (const DataError& error) {
        Log::Error("Cannot load a rig: {}", error.what());
        return {};
    }
}

RigData RigData::Find(std::string_view path) {
    ReadAllAhead();
    // A missing file gives an empty RigData without an error in the log, but one that is there and
    // broken is logged by Load.
    return loadedRigs.contains(path) || Resources::FindFile(FileOf(path)) ? Load(path) : RigData();
}

RigData RigData::Parse(const Json& json, std::string sourceName) {
    RigSource source = ReadJsonAs<RigSource>(json, sourceName);
    RigData data;
    // Copies of a RigData share this model. The result does not enter loadedRigs here, and a
    // DataError goes on to the caller.
    data.m_Model = std::make_shared<RigModel>(RigReader(std::move(source), std::move(sourceName)).Read());
    return data;
}

const std::string& RigData::Path() const {
    // Static, because the function returns a reference that must outlast the call.
    static const std::string kNoPath;
    return m_Model ? m_Model->path : kNoPath;
}

bool RigData::HasSkin(std::string_view name) const {
    // A loaded rig has "default" even if its file does not list it.
    return m_Model && (name == "default" || m_Model->skins.contains(name));
}

bool RigData::HasAnimation(std::string_view name) const { return m_Model && m_Model->animations.contains(name); }

float RigData::AnimationLength(std::string_view name) const {
    return HasAnimation(name) ? m_Model->animations.find(name)->second.length : 0;
}

std::vector<std::string> RigData::SkinNames() const {
    std::vector<std::string> names;
    if (m_Model)
        for (const auto& [name, skin] : m_Model->skins) names.push_back(name);
    return names;
}

}  // namespace scoop
