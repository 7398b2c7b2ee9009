#include "foundation/utils/digest_utils.hpp"

#include <openssl/evp.h>

#include <charconv>

#include "engine/core/resources.hpp"
#include "foundation/text/string_utils.hpp"

namespace scoop::MyUtils {

namespace {

std::string HexDigest(const EVP_MD* kind, std::string_view bytes, std::string_view separator = "") {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned size = 0;
    if (!EVP_Digest(bytes.data(), bytes.size(), digest, &size, kind, nullptr))
        throw std::runtime_error(fmt::format("the {} digest is not available", EVP_MD_get0_name(kind)));
    return fmt::format("{:02x}", fmt::join(digest, digest + size, separator));
}

// Runs one of OpenSSL's block coders, which give a negative length for bad input.
std::string Recode(int (*coder)(unsigned char*, const unsigned char*, int), std::string_view input) {
    std::string output(input.size() * 2 + 4, '\0');
    const int length = coder(reinterpret_cast<unsigned char*>(output.data()),
                             reinterpret_cast<const unsigned char*>(input.data()), static_cast<int>(input.size()));
    if (length < 0) throw DataError("the text is not Base64");
    output.resize(length);
    return output;
}

}  // namespace

std::string Md5Sum(std::string_view bytes) { return HexDigest(EVP_md5(), bytes); }

std::string SHA1Sum(std::string_view bytes) { return HexDigest(EVP_sha1(), bytes, ":"); }

std::string SHA256Sum(std::string_view bytes) { return HexDigest(EVP_sha256(), bytes); }

std::string Base64Encode(std::string_view bytes) { return Recode(EVP_EncodeBlock, bytes); }

std::string Base64Decode(std::string_view text) {
    const std::string trimmed = StringUtils::Trim(text);
    const std::string bytes = Recode(EVP_DecodeBlock, trimmed);
    // The decoder turns padding into zero bytes.
    return bytes.substr(0, bytes.size() - trimmed.ends_with('=') - trimmed.ends_with("=="));
}

std::string BytesFromHexString(std::string_view text) {
    std::string bytes;
    for (; text.size() >= 2; text.remove_prefix(2)) {
        unsigned char byte = 0;
        if (std::from_chars(text.data(), text.data() + 2, byte, 16).ptr != text.data() + 2)
            throw DataError(fmt::format("\"{}\" is not a hexadecimal byte", text.substr(0, 2)));
        bytes += static_cast<char>(byte);
    }
    return bytes;
}

std::string HexStringToBase64(std::string_view text) {
    return Base64Encode(BytesFromHexString(StringUtils::Replace(text, ":", "")));
}

}  // namespace scoop::MyUtils
