/*
 * Plays a drink's ingredients on the tracks of the cup's rig and adds the sounds that go with
 * them. Every ingredient passes through Add, which either jumps to the end of the animation or
 * lets it run and calls Accompany. The counter's cup overrides Accompany to time its sounds, while
 * the interface's cup keeps a copy of its model so that the whole drink can be drawn again.
 */
#include "modes/lunch_milktea/milktea/milktea_cup.hpp"

#include <fmt/format.h>

#include "engine/audio/audio.hpp"
#include "engine/core/node.hpp"
#include "engine/rig/rig.hpp"
#include "foundation/in_game_manager.hpp"
#include "icecream/props/milktea_utils.hpp"
#include "shell/sound/sound_config.hpp"

namespace scoop {

void MilkteaCup::ResetCup() {
    // The tracks are cleared first, as clearing them later would take the idle animation away too.
    m_Anim->ClearTracks();
    m_Anim->SetSkin("default");
    m_Anim->SetAnimation(kIdle, "idle_cup", true);
}

void MilkteaCup::SetMilkTeaFromModel(const MilkTeaModel& model) {
    ResetCup();
    // Toppings are laid from the bottom up on tracks 1 and 2. The model must not hold more than
    // two, because track 3 belongs to the tea.
    int position = kBottomTopping;
    for (MilkTea_Topping topping : model.toppingIndexes) SetTopping(topping, position++);
    SetTea(model.teaIndex);
    PourMilk();
    PutIceCube();
    PutLid();
    PutStraw();
}

// The position is also the track. A jelly at the bottom, position 1, plays the animation ending in
// _2 and one at the top the one ending in _1, while a boba keeps its position as the number.
void MilkteaCup::SetTopping(MilkTea_Topping topping, int position, bool final) {
    // The rig numbers a jelly's animations from the top down.
    const int number = MilkteaUtils::MilkTea_IsJelly(topping) ? 3 - position : position;
    m_Anim->AddSkin(MilkteaUtils::GetMilktea_ToppingSkin(topping));
    Add(position, fmt::format("{}_{}", MilkteaUtils::GetMilktea_ToppingAnim(topping), number), final);
}

void MilkteaCup::SetTea(MilkTea_TeaWater tea, bool final) {
    m_Anim->AddSkin(MilkteaUtils::GetMilktea_BottleSkin(tea));
    Add(kTea, "pour_tea", final);
}

void MilkteaCup::Add(int track, const std::string& animation, bool final) {
    TrackEntry& entry = m_Anim->SetAnimation(track, animation, false);
    final ? entry.SeekToEnd() : Accompany(entry);
}

void MilkteaObject::ResetCup() {
    StopWaterSound();
    // Brings the cup back after HideCup, which is how it was left when the last drink was handed
    // in.
    SetActive(true);
    SetActive_Hollow(false);
    MilkteaCup::ResetCup();
}

void MilkteaObject::HideCup() { SetActive(false); }

void MilkteaObject::SetActive_Hollow(bool active) { m_InteractArea->SetActive(active); }

void MilkteaObject::StopWaterSound() {
    if (m_PourSound) m_PourSound->Stop();
}

void MilkteaObject::Accompany(TrackEntry& entry) {
    const auto pop = [] { SoundConfig::getInstance().PlaySoundMilktea_MilkteaPop(); };
    const auto clink = [] {
        InGameManager::VibrateDevice_Pop();
        SoundConfig::getInstance().PlaySoundMilktea_PutIce();
    };
    // Ice, lid and straw sound after a fixed delay from the start of their animation. The
    // toppings, the tea and the milk wait for the events in the rig instead.
    switch (entry.Track()) {
        case kIce: After(Seconds(0.5), clink); break;
        case kLid: After(Seconds(0.2), pop); break;
        case kStraw: After(Seconds(0.5), pop); break;
        default: entry.onEvent.Add(this, &MilkteaObject::OnAnimationEvent);
    }
}

void MilkteaObject::OnAnimationEvent(TrackEntry& entry, const std::string& name) {
    if (name == SOUND_END_EVENT) StopWaterSound();
    if (name != SOUND_EVENT) return;
    // Tracks below kTea are the two toppings. What is left, tea and milk, plays through
    // m_PourSound, so that StopWaterSound can cut it off.
    if (entry.Track() < kTea) return SoundConfig::getInstance().PlaySoundMilktea_ToppingPop();
    SoundConfig::getInstance().PlaySoundMilktea_PourTea(m_PourSound, false);
}

void MilkteaObjectUI::SetMilkTeaFromModel(const MilkTeaModel& model) {
    m_Model = model;
    ResetFromModel();
}

void MilkteaObjectUI::ResetFromModel() {
    // The call names the base class on purpose: the override calls this method, so a plain call
    // would never end. Before the first model there is nothing to draw.
    if (m_Model) MilkteaCup::SetMilkTeaFromModel(*m_Model);
}

}  // namespace scoop
