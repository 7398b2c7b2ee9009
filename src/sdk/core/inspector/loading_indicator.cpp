#include "sdk/core/inspector/loading_indicator.hpp"

#include "engine/core/time.hpp"
#include "engine/render/canvas.hpp"
#include "sdk/core/screens/sdk_widgets.hpp"

namespace scoop::sdk {
namespace {

constexpr float kDegreesPerSecond = 200;

Routine RotateSpinner(Ref<Node> spinner) {
    while (spinner) {
        spinner->SetRotation(spinner->Rotation() + kDegreesPerSecond * Time::Delta());
        co_await NextFrame();
    }
}

}  // namespace

RoutineRunner& RoutineRunner::Instance() {
    static Ref<RoutineRunner> instance;
    if (!instance) {
        instance = Node::Create("RoutineRunner").Add<RoutineRunner>();
        instance->GetNode().KeepAcrossScenes();
    }
    return *instance;
}

LoadingIndicatorWithoutComponent::LoadingIndicatorWithoutComponent() : canvasObject(Node::Create("LoadingCanvas")) {
    canvasObject->Add<Canvas>(widgets::kToolOrder);
    loadingImageObject = canvasObject->AddChild("LoadingImage", Center().Size(100));
    loadingImageObject->Add<Image>(Color::Hex(0xff6c25));
}

void LoadingIndicatorWithoutComponent::StartLoading() {
    RoutineRunner::Instance().StartRoutine(RotateSpinner(loadingImageObject));
}

void LoadingIndicatorWithoutComponent::StopLoading() {
    if (canvasObject) canvasObject->Destroy();
}

}  // namespace scoop::sdk
