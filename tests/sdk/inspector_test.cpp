/*
 * Tests the panel that judges whether required libraries and the project settings are in place,
 * along with signature fingerprints and the pinned-key check. The fixture points the backend and
 * storage addresses at a loopback server, and the local Android table supplies the classes that
 * libraries are looked up by. ShowInfo opens the panel and waits until the loading image has gone,
 * after which the rows and their colours can be read.
 */
#include <openssl/pem.h>

#include <thread>

#include "engine/render/text.hpp"
#include "sdk/core/inspector/kelvo_sdk_inspector.hpp"
#include "sdk/core/inspector/library_checks.hpp"
#include "sdk/core/pinned_key_certificate_handler.hpp"
#include "sdk/sdk_test.hpp"
#include "support/loopback_server.hpp"
#include "support/test_folder.hpp"

namespace scoop::sdk {
namespace {

constexpr const char* kListPath = "/bucket/public/inspector/required_libs.json";
constexpr const char* kProjectRow = "Firebase Google Service";

class Inspector : public SdkTest {
protected:
    Inspector() {
        Settings().inspectorBackendUrl = Settings().inspectorStorageUrl = server.Url();
        Settings().inspectorBucket = "bucket";
        Local().android.AddClass("a.Here");
    }

    void ShowInfo() {
        Kernel::ShowSdkInfo();
        EXPECT_TRUE(player.Sees("LoadingImage"));
        // The replies arrive in real time, so stepping the game alone is not enough: each try
        // sleeps 5 ms, and 2000 tries limit the wait to about 10 seconds.
        for (int tries = 0; tries < 2000 && player.Sees("LoadingImage"); ++tries) {
            std::this_thread::sleep_for(5ms);
            Step();
        }
        EXPECT_FALSE(player.Sees("LoadingImage"));
    }

    bool IsGreen(const std::string& name) { return player.WaitFor("Item " + name).Require<Text>().color.g == 1; }

    LoopbackServer server;
};

TEST_F(Inspector, ALibraryIsJudgedByItsClassesAndMembers) {
    auto& android = Local().android;
    android.Set("a.Here", "zero", 0);
    android.Set("a.Here", "yes", true);
    android.Set("a.Here", "blank", std::string());
    android.Set("a.Here", "nothing", {});
    android.Compute("a.Here", "takesActivity", [](const auto& arguments) { return arguments.size() == 1; });
    const auto members = [](const std::string& json) { return R"("classes": [{"name": "a.Here", )" + json + "}]"; };
    // A library's verdict rests on its own classes; what its deps contain does not help it. Key
    // names ignore case, and with classesNameXOR one list has to be present without the other, so
    // having both fails. Members must also hold something: 0, an empty string and an empty result
    // all fail.
    const std::pair<std::string, bool> cases[] = {
        {R"("deps": [{"classesName": ["a.Here"]}])", false},
        {R"("CLASSESNAME": ["a.Here"], "deps": [{}])", true},
        {R"("classesName": ["a.Here", "a.Gone"])", false},
        {R"("classesName": ["a.Gone"], "classesNameXOR": ["a.Here"])", true},
        {R"("classesName": ["a.Here"], "classesNameXOR": ["a.Here"])", false},
        {R"("classesName": ["a.Gone"], "classes": [{"name": "a.Here"}])", true},
        {members(R"("fields": ["yes", {"name": "yes", "type": "bool"}])"), true},
        {members(R"("fields": [{"name": "zero", "type": "int"}])"), false},
        {members(R"("fields": [{"name": "blank", "type": "string"}])"), false},
        {members(R"("fields": ["absent"])"), false},
        {members(R"("fields": [7])"), false},
        {members(R"("methods": [{"name": "nothing"}])"), false},
        {members(R"("methods": [{"name": "takesActivity", "isBool": true, "requireContext": true}])"), true},
        {members(R"("methods": [{"name": "takesActivity", "isBool": true}])"), false},
    };
    for (const auto& [json, valid] : cases)
        EXPECT_EQ(validateRequireLib(LibRequiredData::fromJSONArray("[{" + json + "}]").at(0)).IsValid, valid) << json;
}

TEST_F(Inspector, ThePanelListsTheVerdictsAndTheListIsDownloadedOnce) {
    Settings().appId = "a b&c";
    Settings().analyticsProjectId = "scoop";
    server.On("/public/project", R"({"project_id": "scoop"})");
    server.On(kListPath, R"([{"name": "Ads", "classesName": ["a.Here"], "deps": [
        {"name": "Network", "deps": [{"name": "Adapter", "classesName": ["a.Here"]}]}, {"name": "Consent"}]}])");
    ShowInfo();
    // Network names no classes of its own, so it is not green even though the Adapter below it is.
    EXPECT_TRUE(IsGreen(kProjectRow) && IsGreen("Ads") && !IsGreen("Network") && IsGreen("Adapter"));
    // Indentation grows by 20 for each level of deps and rows are 80 apart: Adapter at depth two
    // stands at 60, and Consent, the next row at depth one, at 40.
    EXPECT_EQ(player.WaitFor("Item Adapter").AnchoredPosition(), Vec2(60, -340));
    EXPECT_EQ(player.WaitFor("Item Consent").AnchoredPosition(), Vec2(40, -420));
    EXPECT_EQ(player.WaitFor("Content").Size().y, 580);
    // The blank and the & are percent-encoded, or c would be read as a parameter of its own.
    EXPECT_EQ(server.Requests("/public/project").at(0).query, "app_id=a%20b%26c");
    player.Shot("tools/inspector");
    player.Tap("CloseButton");
    player.WaitGone("Content");

    ShowInfo();
    EXPECT_THAT(server.Requests(kListPath), SizeIs(1));
}

TEST_F(Inspector, FailuresAreNeverGreenAndNeverLeaveTheSpinner) {
    ExpectError("Error: HTTP 404");
    ShowInfo();
    EXPECT_FALSE(IsGreen(kProjectRow));
    player.Tap("CloseButton");

    // The list is asked for again here, so a failed download is not kept as the answer.
    server.On(kListPath, "<html>");
    ExpectError("parse error");
    ShowInfo();
    EXPECT_FALSE(player.Sees("Content"));
}

TEST_F(Inspector, SignaturesAreFingerprintedOnOldAndNewSystems) {
    using platform::AndroidTable;
    const std::vector<platform::AndroidObject> signers{{"signer"}};
    // The text "abc" is a standard test input for SHA-1 and SHA-256, so the fingerprints can be
    // compared with known digests.
    Local().android.Set("signer", "toByteArray", std::string("abc"));
    Local().android.Set(AndroidTable::kPackageInfo, "signatures", signers);
    EXPECT_THAT(KelvoSdkInspector::GetInstance().GetSignatureInfos(), IsEmpty());
    Settings().androidApiLevel = 32;
    const SignatureInfo signature = KelvoSdkInspector::GetInstance().GetSignatureInfos().at(0);
    EXPECT_EQ(signature.sha1, "a9:99:3e:36:47:06:81:6a:ba:3e:25:71:78:50:c2:6c:9c:d0:d8:9d");
    EXPECT_THAT(signature.sha256, testing::StartsWith("ba:78:16:bf"));
}

TEST_F(Inspector, OnlyThePinnedKeyIsAccepted) {
    const auto file = TestFolder() / "server.pem";
    LoopbackServer(LoopbackServer::Scheme::Https).WriteCertificate(file);
    const std::unique_ptr<BIO, decltype(&BIO_free)> pem(BIO_new_file(file.c_str(), "r"), BIO_free);
    const std::unique_ptr<X509, decltype(&X509_free)> parsed(PEM_read_bio_X509(pem.get(), {}, {}, {}), X509_free);
    // The first call measures the DER length and the second writes the bytes. i2d_X509 moves the
    // pointer it is given past what it wrote, so it gets a separate one.
    std::string der(i2d_X509(parsed.get(), nullptr), '\0');
    auto* end = reinterpret_cast<unsigned char*>(der.data());
    i2d_X509(parsed.get(), &end);

    EXPECT_FALSE(PinnedKeyCertificateHandler::ValidateCertificate(der));
    EXPECT_FALSE(PinnedKeyCertificateHandler::ValidateCertificate("no certificate"));
    const ASN1_BIT_STRING* key = X509_get0_pubkey_bitstr(parsed.get());
    // The pin is the raw public key bits as upper-case hex without separators. The key pointer is
    // lent by parsed, which must still be alive here.
    Settings().pinnedPublicKey = fmt::format("{:02X}", fmt::join(key->data, key->data + key->length, ""));
    EXPECT_TRUE(PinnedKeyCertificateHandler::ValidateCertificate(der));
}

}  // namespace
}  // namespace scoop::sdk
