#include "shell/overlay/toast.hpp"

#include "engine/render/text.hpp"
#include "foundation/simple_log.hpp"
#include "foundation/text/language_utils.hpp"
#include "foundation/text/string_utils.hpp"

namespace scoop {
namespace {

constexpr const char* kPath = "Prefabs/Utils/Toast";

void ShowError(const std::string& name_code, const std::string& fallback) {
    Toast::getInstance().showToast(LanguageUtils::GetLocalizeString(name_code, fallback, LanguageCategory::ErrorCode),
                                   2.5f);
}

}  // namespace

Toast& Toast::getInstance() { return InstanceOrLoad(kPath, "Toast"); }

Toast& Toast::newInstance() { return Template::Load(kPath).Instantiate<Toast>(); }

void Toast::ShowComingSoon() {
    const std::string text = LanguageUtils::GetLocalizeString("coming_soon", "Coming soon!", LanguageCategory::Common);
    getInstance().showToast(StringCase::ToUpper(text), 1);
}

void Toast::ShowNoInternet(const std::string& name_code) {
    ShowError(name_code, "Please turn on your internet connection and try again!");
}

void Toast::ShowNoAdAvailable(const std::string& name_code) { ShowError(name_code, "Ad is not ready!"); }

void Toast::showToast(const std::string& text, float duration) {
    SimpleLog::Log("Show toast", duration);
    SetActive(true);
    mainTextHolder->SetActive(true);
    mainTextHolder->SetAnchoredPosition({0, standHeight});
    txt->SetText(text);
    m_AnimSequence.Kill();
    mainTextHolder->SetScale(2.5f);
    m_AnimSequence = tween::Sequence(this)
                         .Append(tween::Scale(mainTextHolder, 1, 0.2f))
                         .Append(tween::Fade(txt, 1, 0.1f))
                         .AppendInterval(duration)
                         .Append(tween::Fade(txt, 0, 0.1f))
                         .SetUnscaled()
                         .OnComplete([this] {
                             // A message sent later in this frame must get a toast that will stay.
                             if (instance == this) instance = nullptr;
                             GetNode().Destroy();  // NOLINT(clang-analyzer-core.CallAndMessage): never null
                         });
}

void Toast::forceHideToast() {
    StopAllRoutines();
    m_AnimSequence.Kill();
    SetActive(false);
}

}  // namespace scoop
