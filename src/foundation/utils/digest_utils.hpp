#pragma once

#include <string>
#include <string_view>

// Digests and encodings. Bytes and UTF-8 texts are both held in strings.
namespace scoop::MyUtils {

// 32 lower-case digits. The picture cache and the game server rely on this form.
std::string Md5Sum(std::string_view bytes);
// Lower-case pairs joined by ":".
std::string SHA1Sum(std::string_view bytes);
std::string SHA256Sum(std::string_view bytes);

// Decoding throws DataError for a text that is not in the encoding.
std::string Base64Encode(std::string_view bytes);
std::string Base64Decode(std::string_view text);
// An odd last digit is ignored.
std::string BytesFromHexString(std::string_view text);
// The digits may be separated by ":".
std::string HexStringToBase64(std::string_view text);

}  // namespace scoop::MyUtils
