/*
 * Builds the nodes of the cone's making and hands them to the controllers that run its steps. The
 * stove, pot, bottle and machine hang on the table, so moving the table to a marker brings them
 * along; hints, bars and touch areas belong to the screen and are placed to match where the table
 * stops. The rigs are made once and shared by the step controllers. BuildConeMaking keeps the
 * order this needs: the table, then the appliances, then the steps that use them.
 */
#include "icecream/cone/cone_making_view.hpp"

#include "engine/audio/audio.hpp"
#include "icecream/cone/cooking_state_controller.hpp"
#include "icecream/cone/cooling_state_controller.hpp"
#include "icecream/cone/make_ice_cream_cone_controller.hpp"
#include "icecream/cone/pour_cream_controller.hpp"
#include "icecream/cone/stirring_state_controller.hpp"
#include "icecream/making/making_view.hpp"
#include "shell/items/item_rigs.hpp"
#include "shell/items/material_lists.hpp"

namespace scoop {
namespace {

// The stove, the pot and the machine are drawn around one spot on the counter, this far in front of its back edge.
constexpr float kSpotDepth = 250;
// Where that spot is, from the screen's centre, in the steps that are played by hand.
constexpr float kCookingSpot = -450;
constexpr float kCoolingSpot = -330;
constexpr float kPourCreamSpot = -540;
// The machine stands a little smaller while it pours: its lever, pulled down and on its way there, reaches past the
// machine's side, and at full size it would touch the edge of a screen of the design's width.
constexpr float kPourCreamScale = 0.86f;

Picture ConeArt(const std::string& name) { return Picture::Load("Images/IceCream/Cone/" + name); }

// Rises from a hot surface.
ParticleSettings Steam(float rate) {
    return {.pictures = {ConeArt("steam"), ConeArt("puff")},
            .rate = rate,
            .area = {300, 50},
            .life = {1.3f, 1.9f},
            .speed = {110, 170},
            .direction = {82, 98},
            .size = {70, 110},
            .endScale = 1.6f,
            .rotation = {-12, 12},
            .fadeIn = 0.2f,
            .fadeOut = 0.6f};
}

Particles& Emitter(kit::NodeArg parent, const std::string& name, float height, ParticleSettings settings) {
    return kit::Group(parent, name, Center(0, height)).Add<Particles>(std::move(settings));
}

void BuildAppliances(MakeIceCreamConeController& controller) {
    controller.m_KitchenCounter = making::KitchenCounter(controller.m_Table, "Counter", controller.GetNode());
    // MoveAppliances and ResetController find this node as the machine's parent and scale it, so
    // the machine must stay its direct child. The rigs stand on its origin and therefore keep to
    // the same spot while they shrink.
    Node& spot = kit::Group(controller.m_Table, "Appliances", Center(0, -kSpotDepth));
    controller.m_Kitchen = kit::Skeleton(spot, "Stove", Center(), "Animation/IceCream/Cone_Stove");
    controller.m_Pot = kit::Skeleton(spot, "Pot", Center(), "Animation/IceCream/Cone_Pot");
    controller.m_Syrup = kit::Skeleton(spot, "Bottle", Center(0, 660), kConeBottleRig);
    controller.m_Machine = kit::Skeleton(spot, "Machine", Center(), "Animation/IceCream/Cone_Machine");
    controller.m_SampleConeContainer = kit::Group(spot, "SampleCone", Center(0, 56));
    // On top of the scale of ConePos this gives 0.75 * 0.75, or about 0.56 of the cone's full
    // size.
    controller.m_SampleConeContainer->SetScale(0.75f);
    // One source for both pourings, out of the pot and into the machine, so StopPourSound silences
    // either.
    controller.m_PourOutCreamSource = spot.Add<AudioSource>();

    const auto marker = [&controller](const std::string& name, float spotHeight) -> Node& {
        // Heights are given for the spot, which lies 250 below the table's origin, so the table
        // has to stop 250 higher: a spot at -450 puts it at -200.
        return making::TableMarker(controller, name, spotHeight + kSpotDepth);
    };
    controller.m_IngredientPos = marker("IngredientPos", -285);
    controller.m_PourIngredientPos = marker("PourIngredientPos", -520);
    controller.m_CookingPos = marker("CookingPos", kCookingSpot);
    controller.m_CoolingPos = marker("CoolingPos", kCoolingSpot);
    controller.m_CoolingPosAfter = marker("CoolingPosAfter", -840);
    controller.m_ConePos = marker("ConePos", -300);
    // The machine stands smaller while a cone is chosen: its tank clears the request and the cone the list.
    controller.m_ConePos->SetScale(0.75f);
    controller.m_PourCreamPos = marker("PourCreamPos", kPourCreamSpot);
    // MoveAppliances reads the scale from the marker along with the place, so the two cannot drift
    // apart.
    controller.m_PourCreamPos->SetScale(kPourCreamScale);
}

StirringStateController& BuildStirring(Node& parent, Rig& pot) {
    // The cream's surface is 365 above the spot, which makes -450 + 365 = -85 on the screen.
    constexpr float kSurface = kCookingSpot + 365;
    Node& root = kit::Hidden(kit::Group(parent, "Stirring"));
    auto& stirring = root.Add<StirringStateController>();
    // The same rig that CookingStateController drives, so what one of them plays on a track
    // replaces what the other left there.
    stirring.m_PotAnim = pot;
    kit::Touchable(root, "StirArea", Center(0, kSurface).Size(640, 520));
    // Rises for as long as the stirring is shown, whereas the bubbles are handed to the
    // controller.
    Emitter(root, "Steam", kSurface + 40, Steam(2.5f)).settings.playOnEnable = true;
    stirring.m_BubbleParticle = Emitter(root, "Bubbles", kSurface,
                                        {.pictures = {ConeArt("bubble")},
                                         .rate = 20,
                                         .area = {280, 60},
                                         .life = {0.5f, 1.1f},
                                         .speed = {10, 150},
                                         .direction = {70, 110},
                                         .size = {14, 32},
                                         .endScale = 1.7f,
                                         .fadeOut = 0.12f});
    stirring.m_StirGuide = making::Hint(root, "Guide", "stir_guide", "Stir until the color changes");
    stirring.m_ProgressImage = making::StepBar(root, "Bar");
    stirring.m_Tut = kit::Hand(root, "Hand", Center(0, kSurface), "stir").GetNode();
    return stirring;
}

void BuildCooking(MakeIceCreamConeController& controller) {
    // The knob is 58 above the spot, at -392. That is a fixed place on the screen, so the button
    // fits the stove only while the table is at CookingPos.
    constexpr float kKnob = kCookingSpot + 58;
    Node& root = kit::Hidden(kit::Group(controller, "Cooking"));
    auto& cooking = root.Add<CookingStateController>();
    controller.m_CookingStateController = cooking;
    cooking.m_PotAnim = controller.m_Pot;
    cooking.m_StoveAnim = controller.m_Kitchen;
    cooking.m_BottleAnim = controller.m_Syrup;
    cooking.m_KitchenFireSound = root.Add<AudioSource>();

    // The button, its hint and the hand share this group, so AllowCooking shows and hides them
    // together.
    cooking.m_TutPressCook = kit::Group(root, "PressCook");
    kit::MakeTappable(kit::Touchable(cooking.m_TutPressCook, "CookButton", Center(0, kKnob).Size(300, 170)),
                      {cooking, &CookingStateController::OnClickCookBtn});
    making::Hint(cooking.m_TutPressCook, "Guide", "cook_guide", "Turn on the stove");
    kit::Hand(cooking.m_TutPressCook, "Hand", Center(14, kKnob - 8));
    // The pot is dereferenced here, so BuildAppliances must have run.
    cooking.m_StirringStateController = BuildStirring(root, *controller.m_Pot);
}

void BuildCooling(MakeIceCreamConeController& controller) {
    constexpr float kSurface = kCoolingSpot + 200;
    Node& root = kit::Hidden(kit::Group(controller, "Cooling"));
    auto& cooling = root.Add<CoolingStateController>();
    controller.m_CoolingStateController = cooling;
    cooling.m_CoolingAudioSource = root.Add<AudioSource>();
    // A press nearly anywhere takes hold of the fan, except in the top 310 of the screen.
    kit::Touchable(root, "FanArea", Stretch({.top = 310}));

    // Three emitters rise from the pot: this one during the whole step, the next from the first
    // press on, and the gust only while the fan is held.
    Emitter(root, "Heat", kSurface + 30, Steam(4)).settings.playOnEnable = true;
    cooling.m_SmokePotParticle = Emitter(root, "Steam", kSurface + 30, Steam(2));
    // Keeps the fades and the growth of the steam, but leaves faster and is pulled to the left,
    // away from where the fan rests.
    ParticleSettings gust = Steam(16);
    gust.pictures = {ConeArt("puff"), ConeArt("gust"), ConeArt("snowflake")};
    gust.size = {44, 96};
    gust.life = {0.7f, 1.1f};
    gust.direction = {95, 140};
    gust.speed = {180, 320};
    gust.gravity = {-700, 40};
    cooling.m_SmokeParticle = Emitter(root, "Gust", kSurface + 30, gust);

    // Over the pot's right rim, with the whole fan on the screen.
    cooling.m_FanOriginalPos = kit::Marker(root, "FanRest", Center(124, -70));
    cooling.m_Fan = kit::Skeleton(root, "Fan", Center(), "Animation/IceCream/Cone_Fan", "fan");
    cooling.m_TxtGuide = making::Hint(root, "Guide", "cooling_guide", "Hold the fan to cool it down");
    cooling.m_ProgressImage = making::StepBar(root, "Bar");
    // The image is only the filling; its parent is the bar, so hiding m_Bar hides both.
    cooling.m_Bar = cooling.m_ProgressImage->GetNode().Parent();
    cooling.m_TutHand = kit::Hand(root, "Hand", Center(130, -80), "hold").GetNode();
}

void BuildCreamPour(MakeIceCreamConeController& controller) {
    // The lever's knob at rest, on the machine that stands at the spot.
    constexpr Vec2 kLever{246 * kPourCreamScale, kPourCreamSpot + 660 * kPourCreamScale};
    Node& root = kit::Hidden(kit::Group(controller, "CreamPour"));
    auto& pour = root.Add<PourCreamController>();
    controller.m_PourCreamController = pour;
    pour.m_MachineCream = controller.m_Machine;
    pour.m_PourCreamSound = root.Add<AudioSource>();
    // The knob comes to about (212, 28), from 246 * 0.86 and -540 + 660 * 0.86. Shifted left and
    // down from it, the area reaches from about 42 to 302 across and from -182 to 138 in height.
    kit::Touchable(root, "Lever", Center(kLever).Shift(-40, -50).Size(260, 320));
    pour.m_TextTut = making::Hint(root, "Guide", "pour_cream_guide", "Hold the lever to fill the cone");
    pour.m_ProgressImage = making::StepBar(root, "Bar");
    pour.m_Bar = pour.m_ProgressImage->GetNode().Parent();
    pour.m_TutHand = kit::Hand(root, "Hand", Center(kLever).Shift(-10, -10), "hold").GetNode();
    // From the left, or it would leave the screen.
    pour.m_TutHand->SetScale({-1, 1});
}

// The topping is strewn for a swirl in its full size, so the preview shrinks both together.
void BuildSwirlPreview(MakeIceCreamConeController& controller) {
    // At 0.38 the swirl of 280 by 310 shows at about 106 by 118.
    making::BuildPreview(controller).SetScale(0.38f);
    // The size must match the swirl of the cone's template, for which the topping's spots are laid
    // out.
    controller.m_DemoCream->GetNode().Place(Center(0, 14).Size(280, 310));
    // Spots are measured from the middle of the swirl, so the container shares the picture's
    // centre.
    controller.m_DemoToppingContainer->Place(Center(0, 14));
}

}  // namespace

void BuildConeMaking(MakeIceCreamConeController& controller) {
    controller.m_TableBG_Cooking = making::KitchenWall(controller, "Kitchen");
    making::BuildTable(controller, controller);
    BuildAppliances(controller);
    BuildCooking(controller);
    BuildCooling(controller);
    BuildCreamPour(controller);
    BuildSwirlPreview(controller);
    making::BuildControls(controller);
    // The bottles in the list use the rig of the bottle over the pot, so one skin name serves
    // both.
    controller.m_SiroItemAdapter->m_BottleRig = RigData::Load(kConeBottleRig);
}

}  // namespace scoop
