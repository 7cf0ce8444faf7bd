// Request records: the JSON bodies the client sends for player creation and feedback, and the social
// login record no call sends.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "game/database/RecordFields.h"

namespace DataServices::API {

struct FeedbackData {
    std::optional<std::string> segment;       // the player's user segment
    int32_t level = 0;                        // the player level
    std::optional<std::string> version_code;  // the configuration version, in decimal
    std::optional<std::string> platform;
    std::optional<std::string> app_version;

    static const RecordFields<FeedbackData>& fields() {
        static const auto list = RecordFields<FeedbackData>::plain()
                                     .field("segment", &FeedbackData::segment)
                                     .field("level", &FeedbackData::level)
                                     .field("version_code", &FeedbackData::version_code)
                                     .field("platform", &FeedbackData::platform)
                                     .field("app_version", &FeedbackData::app_version);
        return list;
    }
};

struct FeedbackBody {
    std::optional<std::string> content;  // what the player wrote
    std::shared_ptr<FeedbackData> data;

    static const RecordFields<FeedbackBody>& fields() {
        static const auto list = RecordFields<FeedbackBody>::plain()
                                     .field("content", &FeedbackBody::content)
                                     .field("data", &FeedbackBody::data);
        return list;
    }
};

}  // namespace DataServices::API

namespace DataServices::API::Request {

struct FBLoginInfo {
    std::optional<std::string> facebook_user_id;
    std::optional<std::string> fb_token;
    std::optional<std::string> name;
    std::optional<std::string> avatar;
    std::optional<std::string> email;
    std::optional<std::string> country_code;
    int32_t client_version = 0;

    static const RecordFields<FBLoginInfo>& fields() {
        static const auto list = RecordFields<FBLoginInfo>::plain()
                                     .field("facebook_user_id", &FBLoginInfo::facebook_user_id)
                                     .field("fb_token", &FBLoginInfo::fb_token)
                                     .field("name", &FBLoginInfo::name)
                                     .field("avatar", &FBLoginInfo::avatar)
                                     .field("email", &FBLoginInfo::email)
                                     .field("country_code", &FBLoginInfo::country_code)
                                     .field("client_version", &FBLoginInfo::client_version);
        return list;
    }
};

}  // namespace DataServices::API::Request

namespace DataServices::APIV2::Request {

// Filled from the local player row, the stored country, the configuration set and version, the platform and
// the installation secret (CreatePlayerMapping.h).
struct CreatePlayerData {
    std::optional<std::string> uid;
    std::optional<std::string> name;
    std::optional<std::string> email;
    std::optional<std::string> auth_id;
    std::optional<std::string> avatar;
    std::optional<std::string> country_code;
    std::optional<std::string> config_set_name;
    std::optional<std::string> os_type;
    int32_t last_config = 0;
    int32_t first_config = 0;
    int32_t client_version = 0;
    // Random text made once per installation: a repeated create for an existing uid is answered only to
    // the installation that sent the first one. A secret: never logged.
    std::optional<std::string> install_secret;

    static const RecordFields<CreatePlayerData>& fields() {
        static const auto list = RecordFields<CreatePlayerData>::plain()
                                     .field("uid", &CreatePlayerData::uid)
                                     .field("name", &CreatePlayerData::name)
                                     .field("email", &CreatePlayerData::email)
                                     .field("auth_id", &CreatePlayerData::auth_id)
                                     .field("avatar", &CreatePlayerData::avatar)
                                     .field("country_code", &CreatePlayerData::country_code)
                                     .field("config_set_name", &CreatePlayerData::config_set_name)
                                     .field("os_type", &CreatePlayerData::os_type)
                                     .field("last_config", &CreatePlayerData::last_config)
                                     .field("first_config", &CreatePlayerData::first_config)
                                     .field("client_version", &CreatePlayerData::client_version)
                                     .field("install_secret", &CreatePlayerData::install_secret);
        return list;
    }
};

}  // namespace DataServices::APIV2::Request
