#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/task.hpp"
#include "sdk/core/inspector/lib_required_data.hpp"

namespace scoop::sdk {

// Checks the application's integration: that the analytics project is the one on record at the publisher's, and that
// each library of the downloaded list is present. It stores nothing and changes nothing.
class KelvoSdkInspector {
public:
    using Results = std::vector<LibRequiredDataValidateResult>;

    static KelvoSdkInspector& GetInstance();
    static void LogInfo(const std::string& message);

    // A spinner, then a panel of green and red rows. A list that does not parse is logged, and shows no panel.
    void ShowInfo();
    // The project's row comes first. The list is downloaded until that has succeeded once.
    Task<Results> Validate();
    Task<> LogValidate();
    // An error is logged and ends the list early.
    std::vector<SignatureInfo> GetSignatureInfos() const;
    int GetAndroidApiLevel() const;

private:
    KelvoSdkInspector() = default;

    static Task<> ShowWhenDone(Task<Results> validation);
    static Task<LibRequiredDataValidateResult> GetFirebaseOptions();
    // Empty when the lookup fails.
    static Task<std::string> GetGCPProjectOfApp();
    static Task<std::optional<std::string>> GetRequiredData();
    static void ShowLogValidate(const LibRequiredDataValidateResult& result);

    std::optional<std::vector<LibRequiredData>> requiredData;
};

}  // namespace scoop::sdk
