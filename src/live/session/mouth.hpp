#pragma once

#include "engine/core/event.hpp"
#include "live/streamer/mukbang_character.hpp"

namespace scoop {

class PointerEventManager;

NAMED_ENUM(FoodTaste, Normal, Spicy, Sweet);

// One eater of a live. She opens her mouth when the finger comes near, is ready for a bite once food has stayed there
// a moment, chews, cries when it is taken away, and gets hungry when nothing comes. The live says what the food is.
class Mouth : public Component {
public:
    static constexpr float TIME_EAT_NOODLE = 2.667f;

    // What follows a bite, and how long after the chewing hunger may begin.
    struct Reaction {
        CharacterEmoteType emote = CharacterEmoteType::Love;
        float timeToGetHungry = 2;
    };

    Ref<MukbangCharacter> m_Character;
    // A bite needs the food on the rectangle and the finger in the area.
    Ref<Node> m_EatRect;
    Ref<PointerEventManager> pointerEventManager;
    // If set, she reacts to the finger's coming and going only while this holds.
    std::function<bool()> m_Notices;
    Event<> m_OnBite;
    float m_TimeEating = 2;
    float m_WaitToEat = 0.2f;
    float m_HungryTime = 5;

    // She is not chewing.
    bool m_CanEat = true;
    bool m_IsHungry = false;

    // For a new live: forgets everything, hides the area and lets her look excited.
    void ResetData();
    // Forgets hunger and missed bites.
    void ResetState();
    // Forgets the finger and the food.
    void ResetEatState();
    // The area and the rectangle are shown only while something is held.
    void ShowArea(bool shown);

    // After each move of the finger, with the part of the food that is to be bitten.
    void Follow(const Node& biteRect);
    // Once a frame. Says whether a bite is due.
    bool Tick(bool haveFood);
    void OnNearMouth();
    void OnFarMouth();
    // The finger lets go of food that could still be eaten.
    void OnRelease();

    // Each notes the bite, ends her hunger and chooses what follows. The food is only compared with the last one.
    Reaction ReactToIceCream(const Object& food, bool finished);
    Reaction ReactToFood(const Object& food, bool finished, FoodTaste taste);
    // Shows and sounds the bite, and takes no other until it is chewed. Gives the seconds that this takes.
    float Chew(FoodSound sound, FoodAnimType animType, Reaction reaction);
    // The same, for that many seconds whatever the food.
    float Chew(FoodSound sound, FoodAnimType animType, Reaction reaction, float seconds);

    void Awake() override;

private:
    void MissBite();
    Routine OnEatingCD(float timeEating, float timeToGetHungry);
    void OpenIfAble();

    bool m_CanOpenMouth = false;  // The finger is in the area.
    bool m_IsWaitingToEat = false;
    bool m_CanGetHungry = false;
    bool canDoNearEatEmote = false;
    bool isDoingNearEatEmote = false;
    int nearEatButNotEatCount = 0;
    float currentWaitToEatTime = 0;
    float currentHungryTime = 0;
    Ref<const Object> lastFood;
    int timeEatSameFood = 0;
    bool firstBite = false;
    float eatenTime = 0;
};

}  // namespace scoop
