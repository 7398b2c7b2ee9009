#include "shell/startup/splash_view.hpp"

#include "shell/effects/rig_players.hpp"
#include "shell/kit/kit.hpp"
#include "shell/startup/scene_splash.hpp"
#include "shell/startup/screen_loading.hpp"
#include "shell/startup/version_labels.hpp"

namespace scoop {
namespace {

const Placement kBarPlace = Center(0, -230).Size(440, 42);

// Gives the logo.
Image& BuildTitleCard(Node& parent) {
    kit::Backdrop(parent);
    kit::Rays(parent, Center(0, 190).Size(900), kWhite.WithAlpha(0.85f));
    kit::Icon(parent, "Heaps", Bottom().Pivot(0.5f, 0), "Images/Splash/heaps");
    kit::Bob(kit::Icon(parent, "Mascot", Center(0, 345), "Images/Splash/mascot"), 6, 3);
    Image& logo = kit::Icon(parent, "Logo", Center(0, 40).Size(580, 358), "Images/Splash/logo");
    kit::Sparkles(parent, "Sparkles", Center(0, 170).Size(580, 620));
    return logo;
}

void BuildScreenLoading(Node& root) {
    auto& screen = root.Add<ScreenLoading>();
    kit::OverlayRoot(root, PopupOrder::Loading, -20);
    screen.m_Root = kit::Hidden(kit::Touchable(root, "Root"));
    screen.m_PanelLoadingImg = kit::Group(screen.m_Root, "Picture");
    screen.m_SplashLoader = screen.m_PanelLoadingImg->Add<SplashLoader>();
    screen.m_SplashLoader->imgLogo = BuildTitleCard(*screen.m_PanelLoadingImg);
    screen.m_SplashLoader->imgSplash = screen.m_PanelLoadingImg->GetInChildren<Image>(true);
    screen.autoLoopAnim = screen.m_Root->Add<AutoLoopAnim>();
    screen.m_PrgBar = kit::Meter(screen.m_Root, "Bar", kBarPlace, kit::Tone::Green, "heart_icon");
}

const RegisterTemplate kScreenLoading("Prefabs/Manager/ScreenLoading", BuildScreenLoading);

}  // namespace

void BuildSplash(Node& root) {
    auto& splash = root.Add<SceneSplash>();
    root.Add<Canvas>();
    BuildTitleCard(root);
    splash.m_PrgBar = kit::ProgressBar(root, "Bar", kBarPlace);
    kit::Label(root, "Loading", Center(0, -180).Size(440, 44), kit::Loc("Default/loading", "Loading..."),
               kit::kOutlined.Size(28));

    // Both version lines stand under the bar, from its two ends. The build's line comes a moment after the rest, when
    // the curtain of the scene's change is already on its way down from the top: here it reads whole until the curtain
    // hides it whole, where at the top the curtain would come first, and at the foot its drips would hang over it. In
    // test mode the line is long: it wraps, rather than shrinking below a size that reads.
    const float under = kBarPlace.offset.y - kBarPlace.size.y / 2 - 7;
    const float end = kBarPlace.size.x / 2;
    const TextStyle small = kit::kSmall.Size(20).Align(VAlign::Top);
    kit::Label(root, "Version", Center(-end, under).Pivot(0, 1).Size(140, 30), {}, small.OneLine().Align(HAlign::Left))
        .GetNode()
        .Add<LbVersion>();
    TextStyle build = small.Align(HAlign::Right);
    build.minScale = 1;
    kit::Label(root, "BuildInfo", Center(end, under).Pivot(1, 1).Size(290, 72), {}, build)
        .GetNode()
        .Add<AppVersionLabel>();
}

}  // namespace scoop
