#pragma once

#include <optional>
#include <string>

namespace scoop {

// A user of the social network. An empty id means that nobody is logged in.
struct FBUserInfo {
    std::string m_FBID;
    std::string m_FBName;

    FBUserInfo() = default;
    FBUserInfo(std::string id, std::string name)
        : m_FBID(std::move(id)), m_FBName(name.empty() ? "Unknow" : std::move(name)) {}

    FBUserInfo Clone() const { return {m_FBID, m_FBName}; }
    void CopyValue(const FBUserInfo& other) { *this = other; }
    // The address of the user's square picture; empty without a user.
    std::string getAvatarURL(int size) const;
};

struct LoginFBResult {
    bool success = false;
    std::optional<FBUserInfo> userInfo;
    std::string error_msg;
};

}  // namespace scoop
