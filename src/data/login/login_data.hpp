#pragma once

#include "data/records/nullable_text.hpp"
#include "engine/core/named_enum.hpp"
#include "engine/core/record.hpp"

namespace scoop {

NAMED_ENUM(LoginProvider, None, Facebook, IOS, PlayGameService, Google);

// Who has signed in, as the server's login endpoints are told.
struct LoginData {
    enum UpdateType { kPlainLogin, kOverrideServer, kKeepServer };

    NullableText ftoken;  // The identity token: never logged or stored.
    int update_type = kPlainLogin;
    NullableText username;
    NullableText avatar_url;
    NullableText email;
    NullableText f_user_id;
    LoginProvider login_provider = LoginProvider::None;
    RECORD_FIELDS(ftoken, update_type, username, avatar_url, email, f_user_id, login_provider)

    // A user without a name is named after the e-mail address.
    void Normalize() {
        if (const auto at = email.find('@'); username.empty() && at != std::string::npos)
            username = email.substr(0, at);
    }
    LoginProvider GetLoginProvider() const { return login_provider; }
    std::string GetLoginProviderName() const { return EnumName(login_provider); }
};

// What the server holds for an account, for the player to weigh against the device's progress.
struct LinkFBInfo {
    int slevel = 0;
    int sexp = 0;
    int sruby = 0;
    std::string url_avatar;
};

NAMED_ENUM(LinkFBResult, None, SyncServer, OverrideServer);

}  // namespace scoop
