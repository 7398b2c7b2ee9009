#pragma once

#include <optional>

#include "engine/core/component.hpp"
#include "icecream/props/milk_tea_model.hpp"

namespace scoop {

class AudioSource;
class Rig;
class TrackEntry;

// A drink drawn by the cup's rig. Every ingredient has a track of its own, which holds its last frame, and the skins of
// the toppings and the tea add up until the next reset. With `final` set an ingredient is there at once, in silence.
class MilkteaCup : public Component {
public:
    Ref<Rig> m_Anim;

    virtual void ResetCup();
    virtual void SetMilkTeaFromModel(const MilkTeaModel& model);
    // Position 1 is the bottom, 2 the top.
    void SetTopping(MilkTea_Topping topping, int position, bool final = true);
    void SetTea(MilkTea_TeaWater tea, bool final = true);
    void PourMilk(bool final = true) { Add(kMilk, "pour_milk", final); }
    void PutIceCube(bool final = true) { Add(kIce, "ice", final); }
    void PutLid(bool final = true) { Add(kLid, "lid", final); }
    void PutStraw(bool final = true) { Add(kStraw, "straw", final); }

protected:
    enum Track { kIdle, kBottomTopping, kTopTopping, kTea, kMilk, kIce, kLid, kStraw };

    // An ingredient's animation has begun from its start.
    virtual void Accompany(TrackEntry& entry) {}

private:
    void Add(int track, const std::string& animation, bool final);
};

// The cup on the counter, which the player fills.
class MilkteaObject : public MilkteaCup {
public:
    static constexpr char SOUND_EVENT[] = "sound_start";
    static constexpr char SOUND_END_EVENT[] = "sound_end";

    // The drop zone.
    Ref<Node> m_InteractArea;
    Ref<AudioSource> m_PourSound;

    void ResetCup() override;
    void HideCup();
    void SetActive_Hollow(bool active);
    void StopWaterSound();

private:
    void Accompany(TrackEntry& entry) override;
    void OnAnimationEvent(TrackEntry& entry, const std::string& name);
};

// A finished drink in the interface: an order, or what was served.
class MilkteaObjectUI : public MilkteaCup {
public:
    void SetMilkTeaFromModel(const MilkTeaModel& model) override;
    void ResetFromModel();

    void OnApplicationFocus(bool) override { ResetFromModel(); }

private:
    std::optional<MilkTeaModel> m_Model;
};

}  // namespace scoop
