#include "sdk/core/inspector/kelvo_sdk_inspector.hpp"

#include <openssl/evp.h>

#include <nlohmann/json.hpp>

#include "engine/core/log.hpp"
#include "platform/analytics.hpp"
#include "platform/android_bridge.hpp"
#include "platform/http.hpp"
#include "platform/settings.hpp"
#include "sdk/core/inspector/inspector_panel.hpp"
#include "sdk/core/inspector/library_checks.hpp"
#include "sdk/core/inspector/loading_indicator.hpp"

namespace scoop::sdk {
namespace {

using platform::Android;
using platform::AndroidObject;
using platform::HttpResponse;
using platform::Settings;

Task<HttpResponse> Download(const std::string& url) {
    const Completion<HttpResponse> reply;
    platform::Http().Send({.url = url, .timeoutSeconds = 0},
                          [reply](const HttpResponse& response) { reply.Complete(response); });
    return reply.GetTask();
}

std::string Fingerprint(const EVP_MD* kind, const std::string& bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned size = 0;
    if (!EVP_Digest(bytes.data(), bytes.size(), digest, &size, kind, nullptr))
        throw std::runtime_error("The digest is not available");
    return fmt::format("{:02x}", fmt::join(digest, digest + size, ":"));
}

std::vector<AndroidObject> SigningCertificates(int apiLevel) {
    constexpr int kFirstLevelWithFlagsClass = 33;
    constexpr int kGetSignatures = 64;
    constexpr int kGetSigningCertificates = 134217728;
    const AndroidObject activity = Android().CurrentActivity();
    const auto manager = Android().Call(activity, "getPackageManager").As<AndroidObject>();
    const auto package = Android().Call(activity, "getPackageName");
    const auto packageInfo = [&](const platform::AndroidValue& flags) {
        return Android().Call(manager, "getPackageInfo", {package, flags}).As<AndroidObject>();
    };
    if (apiLevel < kFirstLevelWithFlagsClass)
        return Android().Field(packageInfo(kGetSignatures), "signatures").As<std::vector<AndroidObject>>();
    const auto flags =
        Android().Call({"android.content.pm.PackageManager$PackageInfoFlags"}, "of", {kGetSigningCertificates});
    const auto signing = Android().Field(packageInfo(flags), "signingInfo").As<AndroidObject>();
    return Android().Call(signing, "getApkContentsSigners").As<std::vector<AndroidObject>>();
}

}  // namespace

KelvoSdkInspector& KelvoSdkInspector::GetInstance() {
    static KelvoSdkInspector instance;
    return instance;
}

void KelvoSdkInspector::LogInfo(const std::string& message) { Log::Info("KelvoSdkInspector: {}", message); }

void KelvoSdkInspector::ShowInfo() { ShowWhenDone(Validate()); }

Task<> KelvoSdkInspector::ShowWhenDone(Task<Results> validation) {
    LoadingIndicatorWithoutComponent indicator;
    indicator.StartLoading();
    try {
        ShowInspectorPanel(co_await validation);
    } catch (const std::exception& error) {
        LogInfo(fmt::format("ShowInfo err: {}", error.what()));
    }
    indicator.StopLoading();
}

Task<KelvoSdkInspector::Results> KelvoSdkInspector::Validate() {
    Results results;
    results.push_back(co_await GetFirebaseOptions());
    if (!requiredData)
        if (const auto text = co_await GetRequiredData()) requiredData = LibRequiredData::fromJSONArray(*text);
    if (requiredData)
        for (const LibRequiredData& library : *requiredData) results.push_back(validateRequireLib(library));
    co_return results;
}

Task<> KelvoSdkInspector::LogValidate() {
    const Results results = co_await Validate();
    for (const auto& result : results) ShowLogValidate(result);
}

void KelvoSdkInspector::ShowLogValidate(const LibRequiredDataValidateResult& result) {
    LogInfo(fmt::format("ShowLogValidate {}: {}", result.Name, TruthText(result.IsValid)));
    for (const auto& dependency : result.deps) ShowLogValidate(dependency);
}

Task<LibRequiredDataValidateResult> KelvoSdkInspector::GetFirebaseOptions() {
    LibRequiredDataValidateResult result{"Firebase Google Service"};
    try {
        const std::string projectId = platform::Analytics().ProjectId();
        LogInfo("GetFirebaseOptions projectId : " + projectId);
        const std::string onRecord = co_await GetGCPProjectOfApp();
        result.IsValid = !projectId.empty() && onRecord == projectId;
    } catch (const std::exception& error) {
        LogInfo(fmt::format("GetFirebaseOptions err: {}", error.what()));
    }
    co_return result;
}

Task<std::string> KelvoSdkInspector::GetGCPProjectOfApp() {
    const std::string url =
        Settings().inspectorBackendUrl + "/public/project?app_id=" + platform::UrlEscape(Settings().appId);
    LogInfo("GetGCPProjectOfApp url: " + url);
    const HttpResponse response = co_await Download(url);
    if (!response.Ok()) {
        LogInfo("GetGCPProjectOfApp Get Error: " + response.error);
        co_return "";
    }
    try {
        co_return nlohmann::json::parse(response.body).value("project_id", "");
    } catch (const nlohmann::json::exception& error) {
        LogInfo(fmt::format("GetGCPProjectOfApp err: {}", error.what()));
        co_return "";
    }
}

Task<std::optional<std::string>> KelvoSdkInspector::GetRequiredData() {
    const std::string url =
        fmt::format("{}/{}/public/inspector/required_libs.json?alt=media", Settings().inspectorStorageUrl,
                    platform::UrlEscape(Settings().inspectorBucket));
    const HttpResponse response = co_await Download(url);
    if (response.Ok()) co_return response.body;
    Log::Error("Error: {}", response.error);
    co_return std::nullopt;
}

std::vector<SignatureInfo> KelvoSdkInspector::GetSignatureInfos() const {
    std::vector<SignatureInfo> signatures;
    try {
        for (const AndroidObject& certificate : SigningCertificates(GetAndroidApiLevel())) {
            const auto bytes = Android().Call(certificate, "toByteArray").As<std::string>();
            signatures.push_back({Fingerprint(EVP_sha1(), bytes), Fingerprint(EVP_sha256(), bytes)});
        }
    } catch (const std::exception& error) {
        LogInfo(fmt::format("GetSignatures error: {}", error.what()));
    }
    return signatures;
}

int KelvoSdkInspector::GetAndroidApiLevel() const {
    return Android().Field({"android.os.Build$VERSION"}, "SDK_INT").As<int>();
}

}  // namespace scoop::sdk
