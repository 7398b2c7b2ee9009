#pragma once

#include <string>

namespace scoop::sdk {

// Accepts a server's certificate by its public key alone. No request of the SDK uses it.
struct PinnedKeyCertificateHandler {
    // The setting pinnedPublicKey, in upper-case hexadecimal. While it is empty nothing is accepted.
    static std::string PINNED_KEY();
    // Takes an X.509 certificate in DER.
    static bool ValidateCertificate(const std::string& certificate);
};

}  // namespace scoop::sdk
