/*
 * Covers fitting the game to different screens: canvas scaling, the camera and its background,
 * safe areas, rectangle measurements, clearing of lists and the follow camera. Tests resize the
 * simulated screen or change the device's safe area, then compare the resulting rectangles, scales
 * and positions with figures worked out for a design area of 640 by 1136.
 */
#include "engine/render/canvas.hpp"
#include "engine/world/camera.hpp"
#include "foundation/my_utils.hpp"
#include "foundation/screen/fit_camera.hpp"
#include "foundation/screen/my_canvas_scaler.hpp"
#include "foundation/screen/my_follow_camera.hpp"
#include "foundation/screen/my_safe_area_detector.hpp"
#include "platform/local/local_services.hpp"
#include "support/engine_test.hpp"

namespace scoop {
namespace {

// Compares by distance between the points, so the small errors of both coordinates count together.
MATCHER_P2(IsAt, x, y, "") { return Distance(arg, Vec2(x, y)) < 0.01f; }

class ScreenFitting : public EngineTest {
protected:
    Node& root = Node::Create("Canvas").Add<Canvas>().GetNode();
};

TEST_F(ScreenFitting, TheDesignAreaIsSeenOnEveryShapeOfScreen) {
    root.Add<MyCanvasScaler>();
    Camera& camera = Node::Create("Camera").Add<Camera>();
    auto& background = Node::Create("Background").Add<SpriteFitCamera>();
    background.mFitCam = camera.GetNode().Add<FitCamera>();

    // A screen narrower than the design keeps the width of 640 and grows in height: 640 * 2400 /
    // 1080 = 1422.22. The 3:4 screen below keeps the height of 1136 and grows in width, to 1136 *
    // 0.75 = 852.
    Screen::Resize(1080, 2400);
    EXPECT_THAT(root.Size(), IsAt(640, 1422.22));
    EXPECT_THAT(background.GetNode().Scale(), IsAt(8.971, 19.937));
    Screen::Resize(1536, 2048);
    EXPECT_THAT(root.Size(), IsAt(852, 1136));
    EXPECT_THAT(background.GetNode().Scale(), IsAt(11.981, 15.975));
    EXPECT_FLOAT_EQ(camera.orthographicSize, 7.9875f);
}

TEST_F(ScreenFitting, AnUnsafePanelReachesOutOfTheSafeAreaToTheTop) {
    platform::Local().device.safeArea = Rect{{0, 0}, {640, 1000}};
    Node& safe = root.AddChild("Safe", Stretch()).Add<MySafeAreaDetector>().GetNode();
    Node& unsafe = safe.AddChild("Unsafe", Stretch()).Add<MyUnSafeAreaDetector>().GetNode();
    EXPECT_THAT(safe.WorldRect().max, IsAt(640, 1000));
    // Stretched inside the safe panel, this node would end at 1000 by itself; its detector extends
    // it to the full canvas height.
    EXPECT_THAT(unsafe.WorldRect().max, IsAt(640, 1136));
}

TEST_F(ScreenFitting, NodesAreMeasuredAndLaidOverOneAnother) {
    Screen::Resize(1280, 2272);
    Node& button = root.AddChild("Button", TopLeft(100, 50).Pivot(0, 1).Size(80, 40));
    // The result is the centre of the button, measured from the bottom left: 100 + 40 across and
    // 1136 - 50 - 20 up. The screen rectangle below is in pixels, two per canvas unit here, with y
    // counted from the top.
    EXPECT_THAT(MyUtils::GetLocalPosFromRectTransform(button), IsAt(140, 1066));
    EXPECT_THAT(MyUtils::RectTransformToScreenSpace(button).min, IsAt(200, 100));

    Node& mask = root.AddChild("Mask", Bottom(30).Size(10));
    mask.SetScale(2);
    Node& hole = mask.AddChild("Hole", Stretch());
    // The hole's parent is scaled by 2 and sits elsewhere, so the fit has to undo that scale for
    // the hole to cover the button's 160 by 80 pixels.
    MyUtils::FitTo(hole, button);
    EXPECT_THAT(hole.WorldRect().min, IsAt(200, 2092));
    EXPECT_THAT(hole.WorldRect().max, IsAt(360, 2172));
}

TEST_F(ScreenFitting, ClearingAListLeavesWhatIsHidden) {
    Node& list = root.AddChild("List");
    list.AddChild("Cell");
    list.AddChild("Template").SetActive(false);
    list.SetActive(false);
    // While the list itself is hidden its children count as hidden too, so this call removes
    // nothing, as the count of 2 after the next call confirms.
    MyUtils::RemoveAllChildrenObject(list);
    Step();
    list.SetActive(true);
    MyUtils::RemoveAllChildrenObject(list);
    EXPECT_EQ(list.ChildCount(), 2);
    Step();
    ASSERT_EQ(list.ChildCount(), 1);
    EXPECT_EQ(list.Child(0).Name(), "Template");

    list.Add<CanvasGroup>();
    list.AddChild("Offer").Add<CanvasGroup>();
    list.AddChild("Header");
    // The list carries the component as well but must not remove itself; among its children just
    // those with the component go.
    MyUtils::RemoveAllChildrenObject<CanvasGroup>(&list);
    Step();
    EXPECT_TRUE(list.Find("Header") && !list.Find("Offer"));
}

TEST_F(ScreenFitting, TheFollowCameraKeepsItsLimitAndIgnoresTheSlackZone) {
    Node& target = Node::Create("Target");
    target.SetPosition({9, 2});
    auto& camera = Node::Create("Camera").Add<MyFollowCamera>();
    camera.SetOffsetZ(0, 8, 16);
    camera.m_EnableLimitX = true;
    camera.m_MaxPos.x = 5;
    camera.StartFollow(target);
    Wait(3s);
    const Vec2 settled = camera.GetNode().Position();
    EXPECT_FLOAT_EQ(settled.x, 5);
    EXPECT_NEAR(settled.y, 2, 0.1);

    target.SetPosition({9, 5});
    Wait(3s);
    // A move of 3 units up stays within the slack, and the camera does not shift at all. At 5
    // units it follows the whole way instead of stopping at the edge of the slack.
    EXPECT_EQ(camera.GetNode().Position(), settled);
    target.SetPosition({9, 7});
    Wait(3s);
    EXPECT_THAT(camera.GetNode().Position(), IsAt(5, 7));
}

}  // namespace
}  // namespace scoop
