// The social sign-in request the login manager builds and the server facade sends unchanged.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/database/RecordFields.h"

namespace ExternalModules::LoginManager {

struct LoginData {
    std::optional<std::string> ftoken;  // the sign-in provider's token: a secret, never logged
    int32_t update_type = 0;
    std::optional<std::string> username;
    std::optional<std::string> avatar_url;
    std::optional<std::string> email;
    std::optional<std::string> f_user_id;
    int32_t login_provider = 0;

    static const RecordFields<LoginData>& fields() {
        static const auto list = RecordFields<LoginData>::plain()
                                     .field("ftoken", &LoginData::ftoken)
                                     .field("update_type", &LoginData::update_type)
                                     .field("username", &LoginData::username)
                                     .field("avatar_url", &LoginData::avatar_url)
                                     .field("email", &LoginData::email)
                                     .field("f_user_id", &LoginData::f_user_id)
                                     .field("login_provider", &LoginData::login_provider);
        return list;
    }
};

}  // namespace ExternalModules::LoginManager
