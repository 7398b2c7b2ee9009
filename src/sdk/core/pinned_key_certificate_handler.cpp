/*
 * Parses the certificate, writes the bits of its public key as hexadecimal text and compares that
 * with the setting. The bits exclude the key's algorithm identifier, so the setting must too.
 */
#include "sdk/core/pinned_key_certificate_handler.hpp"

#include <fmt/format.h>
#include <openssl/x509.h>

#include <memory>

#include "platform/settings.hpp"

namespace scoop::sdk {

std::string PinnedKeyCertificateHandler::PINNED_KEY() { return platform::Settings().pinnedPublicKey; }

bool PinnedKeyCertificateHandler::ValidateCertificate(const std::string& certificate) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(certificate.data());
    // d2i_X509 advances the pointer it is given and returns null for bytes that do not parse.
    const std::unique_ptr<X509, decltype(&X509_free)> parsed(
        d2i_X509(nullptr, &bytes, static_cast<long>(certificate.size())), X509_free);
    // The key belongs to the parsed certificate and must not be freed or outlive it.
    const ASN1_BIT_STRING* key = parsed ? X509_get0_pubkey_bitstr(parsed.get()) : nullptr;
    if (!key || key->length == 0) return false;
    return fmt::format("{:02X}", fmt::join(key->data, key->data + key->length, "")) == PINNED_KEY();
}

}  // namespace scoop::sdk
