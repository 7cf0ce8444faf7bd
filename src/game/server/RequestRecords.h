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

    static const RecordFields<FeedbackData>& fields();
};

struct FeedbackBody {
    std::optional<std::string> content;  // what the player wrote
    std::shared_ptr<FeedbackData> data;

    static const RecordFields<FeedbackBody>& fields();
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

    static const RecordFields<FBLoginInfo>& fields();
};

}  // namespace DataServices::API::Request

namespace DataServices::APIV2::Request {

// Filled from the local player row, the stored country, the configuration set and version and the platform.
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

    static const RecordFields<CreatePlayerData>& fields();
};

}  // namespace DataServices::APIV2::Request
