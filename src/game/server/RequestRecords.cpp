// The field lists of the records declared in RequestRecords.h.
#include "game/server/RequestRecords.h"

namespace DataServices::API {

// Ties the members of each request record to their JSON names, one fields() list per type. A list
// is built on the first call in a function-local static, which C++ initialises once even if
// threads race, and later calls return the same object. The quoted names are separate from the C++
// names: renaming a member leaves the body alone, while editing a string changes it. A member
// added to a struct stays out of the list until it gets a .field entry here.
const RecordFields<FeedbackData>& FeedbackData::fields() {
    static const auto list = RecordFields<FeedbackData>::plain()
                                 .field("segment", &FeedbackData::segment)
                                 .field("level", &FeedbackData::level)
                                 .field("version_code", &FeedbackData::version_code)
                                 .field("platform", &FeedbackData::platform)
                                 .field("app_version", &FeedbackData::app_version);
    return list;
}

// `data` is a nested record with a list of its own, so new details about the player belong in
// FeedbackData::fields(). The pointer is null until the sender fills it.
const RecordFields<FeedbackBody>& FeedbackBody::fields() {
    static const auto list = RecordFields<FeedbackBody>::plain()
                                 .field("content", &FeedbackBody::content)
                                 .field("data", &FeedbackBody::data);
    return list;
}

}  // namespace DataServices::API

namespace DataServices::API::Request {

// The token is listed like the other members, so text made from the whole record contains it.
const RecordFields<FBLoginInfo>& FBLoginInfo::fields() {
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

}  // namespace DataServices::API::Request

namespace DataServices::APIV2::Request {

// install_secret is part of this list, so a body written from it must be kept out of the log. The
// configuration and version numbers are plain integers: one left unset is 0 and can't be told from
// a real 0, unlike the optional texts.
const RecordFields<CreatePlayerData>& CreatePlayerData::fields() {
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

}  // namespace DataServices::APIV2::Request
