// How AssetBundleManager checks sizes and downloads.
#include <fmt/format.h>

#include <utility>

#include "engine/core/log.hpp"
#include "engine/core/task.hpp"
#include "engine/core/time.hpp"
#include "engine/render/image.hpp"
#include "engine/render/text.hpp"
#include "foundation/application_config.hpp"
#include "foundation/simple_log.hpp"
#include "platform/files.hpp"
#include "platform/http.hpp"
#include "services/bundles/asset_bundle.hpp"
#include "services/bundles/asset_bundle_manager.hpp"
#include "services/bundles/asset_bundle_model.hpp"
#include "shell/kit/style.hpp"

namespace scoop {

namespace {

constexpr double kSizeCheckTimeout = 10;

// Turns the callback of the HTTP layer into a task that a routine can await. The callback holds
// its own copy of the completion, since the answer may come after this function has returned.
Task<platform::HttpResponse> Send(platform::HttpRequest request) {
    const Completion<platform::HttpResponse> answer;
    platform::Http().Send(std::move(request),
                          [answer](const platform::HttpResponse& response) { answer.Complete(response); });
    return answer.GetTask();
}

// A copy is called, so that a handler may replace itself.
template <class Handler, class... Args>
void Notify(Handler handler, Args... arguments) {
    if (handler) handler(arguments...);
}

}  // namespace

// One bundle's load as it passes from routine to routine. It lives in the frame of DownloadInOrder
// or DownloadAlongside, which awaits LoadAssetBundle and so keeps the pointer valid. Accept alone
// sets arrived.
struct AssetBundleManager::Download {
    Model model;
    platform::HttpResponse response;
    bool arrived = false;
};

// Shared by the AskSizes routines of one check: asked is the next model to take, answered counts
// the good answers.
struct AssetBundleManager::SizeCheck {
    std::vector<Model> models;
    std::function<void(bool)> onComplete;
    std::size_t asked = 0;
    std::size_t answered = 0;

    // Taking the handler out before the call means one report per check: if two requests fail, the
    // second End finds nothing to call.
    void End(bool success) { Notify(std::exchange(onComplete, nullptr), success); }
};

void AssetBundleManager::DownloadCommonAssets() { Prepare(false); }

void AssetBundleManager::DownloadAdditionalAssets() { Prepare(true); }

void AssetBundleManager::Prepare(bool isAdditionalAsset) {
    StopAllRoutines();
    m_StartTime = Time::Real();
    InitListAssets(false, isAdditionalAsset);
    PrepareDownloadAssetsMultiThread([this](bool success) {
        if (success) return Notify(m_OnPrepareSuccess);
        LogTotalTime("Total time prepare fail: ");
        Notify(std::exchange(m_OnPrepareFail, nullptr));
    });
}

void AssetBundleManager::PrepareDownloadAssets(std::function<void(bool)> onPrepareComplete) {
    CheckSizes(1, std::move(onPrepareComplete));
}

void AssetBundleManager::PrepareDownloadAssetsMultiThread(std::function<void(bool)> onPrepareComplete) {
    CheckSizes(m_ListABDownload.size(), std::move(onPrepareComplete));
}

// Starts atOnce routines over one shared list. For eight bundles, 1 gives a single routine asking
// eight times and 8 gives eight routines asking once each. An empty list ends in success here, as
// no routine would answer for it.
void AssetBundleManager::CheckSizes(std::size_t atOnce, std::function<void(bool)> onComplete) {
    m_TotalDownloadBytes = 0;
    const auto check = std::make_shared<SizeCheck>(SizeCheck{m_ListABDownload, std::move(onComplete)});
    if (check->models.empty()) return check->End(true);
    for (std::size_t i = 0; i < atOnce; ++i) StartRoutine(AskSizes(check));
}

Routine AssetBundleManager::AskSizes(std::shared_ptr<SizeCheck> check) {
    while (check->asked < check->models.size()) {
        // The index moves on before the wait, so no other routine takes the same model.
        const Model model = check->models[check->asked++];
        const platform::HttpResponse response = co_await Send(
            {.url = model->m_URL, .method = platform::HttpMethod::Head, .timeoutSeconds = kSizeCheckTimeout});
        if (!response.Ok()) {
            SimpleLog::Log("Error While Getting Length: " + response.error + "- URL: " + model->m_URL);
            // A failed request never adds to answered, so the other routines cannot reach the
            // count that reports success.
            check->End(false);
            co_return;
        }
        model->m_FileSize = response.contentLength;
        // Only what must be fetched counts: with 300 bytes cached and 500 not, the total is 500.
        if (!model->IsCached()) m_TotalDownloadBytes += model->m_FileSize;
        if (++check->answered < check->models.size()) continue;
        SimpleLog::Log(fmt::format("Total Size: {} bytes.", m_TotalDownloadBytes));
        check->End(true);
    }
}

void AssetBundleManager::StartDownloadAsync() {
    const bool wanted = ApplicationConfig::USE_ASSET_BUNDLE || m_CanUpdateByAssetBundle;
    if (!wanted || ApplicationConfig::TEST_ASSETBUNDLE_LOCAL || !DOWNLOAD_ASYNC_FIRST_TIME) return;
    InitListAssets(true, false);
    if (DOWNLOAD_MULTI_TASK)
        StartDownloadMultiTask();
    else
        StartDownloadAssets(0);
}

void AssetBundleManager::StartDownloadSingleBundle(const std::string& name, FailureHandler onFail, Action onSuccess) {
    const auto model = m_ListAB.find(name);
    if (model == m_ListAB.end()) return Notify(onFail, nullptr);
    m_ListABDownload = {model->second};
    m_IsDownloadAsync = false;
    m_OnDownloadFail = std::move(onFail);
    m_OnDownloadComplete = std::move(onSuccess);
    StartDownloadAssets(0);
}

void AssetBundleManager::StartDownloadAssets(float delay) {
    BeginDownload();
    StartRoutine(DownloadInOrder(delay));
}

void AssetBundleManager::StartDownloadMultiTask() {
    BeginDownload();
    if (m_ListABDownload.empty()) return CompleteDownload();
    for (const Model& model : m_ListABDownload) StartRoutine(DownloadAlongside(model));
}

void AssetBundleManager::BeginDownload() {
    // Earlier routines must be gone before the index is reset, since they would go on counting
    // with it.
    StopAllRoutines();
    m_CurIndex = 0;
    m_StartTime = Time::Real();
    Notify(m_OnDownloadStart);
}

Routine AssetBundleManager::DownloadInOrder(float delay) {
    co_await Seconds(delay);
    for (; m_CurIndex < m_ListABDownload.size(); ++m_CurIndex) {
        Download download{m_ListABDownload[m_CurIndex]};
        co_await LoadAssetBundle(&download);
        // A foreground download that timed out skips the fallback and fails at once.
        const bool stalled = download.response.timedOut && !m_IsDownloadAsync;
        const int lastVersion = download.model->GetLastAvailableVersionCode();
        if (!download.arrived && !stalled && !IS_FORCE_UPDATE && lastVersion >= 0) {
            SimpleLog::Log(fmt::format("Retry load old version: {} {}", download.model->m_Name, lastVersion));
            // Say version 5 failed and 3 is the last good one. The model now points at 3, so the
            // next load takes 3 from the cache if it is still there and otherwise downloads it.
            // The model stays at version 3 afterwards.
            download.model->SetVersion(lastVersion);
            co_await LoadAssetBundle(&download);
        }
        if (!download.arrived && !m_IsDownloadAsync) co_return FailDownload(download.response);
    }
    CompleteDownload();
}

Routine AssetBundleManager::DownloadAlongside(Model model) {
    // Even a cached bundle arrives only after every request has been made.
    co_await NextFrame();
    Download download{model};
    co_await LoadAssetBundle(&download);
    if (!download.arrived && !m_IsDownloadAsync) co_return FailDownload(download.response);
    // Here m_CurIndex counts finished bundles and is no position in the list. Bundles skipped in
    // the background count too, or the end would not be reached.
    if (++m_CurIndex == m_ListABDownload.size()) CompleteDownload();
}

Routine AssetBundleManager::LoadAssetBundle(Download* download) {
    const bool cached = download->model->IsCached();
    // A hide still pending from the bundle before would close the panel during this one.
    m_PanelHiding.Stop();
    m_LbPackageName->SetText("Package: " + download->model->m_Name);
    m_PanelDownload->SetActive(!cached && SHOW_UI_DOWNLOAD);
    ShowProgress(0);
    // The manager lets go of the old copy first, so a failed load leaves the bundle unloaded
    // unless someone else still holds it.
    m_InMemory.erase(download->model->m_Name);

    // Accept takes a received answer to mean fresh bytes, so the first attempt's answer must not
    // survive into a fallback that reads the cache.
    download->response = {};
    if (!cached) co_await Fetch(download);
    if (cached || download->response.Ok()) Accept(*download);

    m_LbPercent->SetText(download->arrived ? "100%" : "0%");
    m_PanelHiding.Stop();
    m_PanelHiding = After(Seconds(0.1), [this] { m_PanelDownload->SetActive(false); });
}

Routine AssetBundleManager::Fetch(Download* download) {
    // The callback shares ownership of the value, so a report that comes after the routine was
    // stopped still has somewhere to write.
    const auto progress = std::make_shared<float>(0);
    platform::HttpRequest request{.url = download->model->m_URL, .timeoutSeconds = 0};
    if (!m_IsDownloadAsync) request.silenceSeconds = m_TimeCheckOffline;
    request.onProgress = [progress](float share) { *progress = share; };
    const Task<platform::HttpResponse> answer = Send(std::move(request));
    while (!answer.IsDone()) {
        ShowProgress(*progress);
        co_await NextFrame();
    }
    download->response = answer.Result();
}

// Older versions leave the cache only once the new one has proved readable: they are what a failure falls back on.
void AssetBundleManager::Accept(Download& download) {
    AssetBundleModel& model = *download.model;
    const bool fetched = download.response.Received();
    try {
        const std::string bytes =
            fetched ? std::move(download.response.body) : platform::ReadFile(model.GetCacheFormat()).value_or("");
        const auto bundle = std::make_shared<const AssetBundle>(model.m_Name, bytes);
        if (IsHeldBack(model)) return;
        if (fetched) {
            model.ClearCache();
            platform::WriteFileAtomically(model.GetCacheFormat(), bytes);
        }
        model.m_AssetBundle = m_InMemory[model.m_Name] = bundle;
        model.SaveLastAvailableVersionCode();
        download.arrived = true;
    } catch (const std::runtime_error& error) {
        download.response.error = error.what();
        Log::Warning("The bundle cannot be used: {}", error.what());
        // With the broken file gone, the fallback to this same version finds no cached copy and
        // downloads it afresh.
        if (!fetched) model.ClearCache();
    }
}

// While the game runs on its packaged assets, scenes must not arrive before what they refer to.
bool AssetBundleManager::IsHeldBack(const AssetBundleModel& model) const {
    if (model.m_Name != ASSET_SCENE || !m_IsDownloadAsync || ApplicationConfig::USE_ASSET_BUNDLE) return false;
    return !IsAssetLoaded(ASSET_DEPENDENCE) || !IsAssetLoaded(ASSET_IMAGES) || !IsAssetLoaded(ASSET_UI);
}

// A background download ends here even when bundles were skipped, so IS_DOWNLOADED does not
// promise that each one is loaded; IsAssetLoaded tells that.
void AssetBundleManager::CompleteDownload() {
    LogTotalTime("Total time download: ");
    IS_DOWNLOADED = true;
    Notify(m_OnDownloadComplete);
}

// Stopping the routines first keeps a sibling from failing again or completing after the failure
// was reported. The answer lives in the failed routine's frame, so the handler must not keep the
// pointer.
void AssetBundleManager::FailDownload(const platform::HttpResponse& response) {
    StopAllRoutines();
    m_PanelDownload->SetActive(false);
    LogTotalTime("Total time download fail: ");
    Notify(std::exchange(m_OnDownloadFail, nullptr), &response);
}

void AssetBundleManager::ShowProgress(float progress) {
    m_LbPercent->SetText(fmt::format("{:.2f}%", progress * 100));
    m_ImgProgress->fillAmount = progress;
    // The label and the bar show this bundle, while the handler gets the whole list: half of the
    // third bundle of eight is (2 + 0.5) / 8 = 0.3125.
    Notify(m_OnProgress, (m_CurIndex + progress) / m_ListABDownload.size());
}

void AssetBundleManager::LogTotalTime(const char* label) const {
    const int seconds = static_cast<int>(Time::Real() - m_StartTime);
    SimpleLog::Log(fmt::format("{}{}m {}s", label, seconds / 60, seconds % 60));
}

}  // namespace scoop
