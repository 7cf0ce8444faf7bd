// A small starter of the Facebook login, reporting whether it succeeded.
#pragma once

#include <functional>

#include "game/server/RequestRecords.h"

class LoginFBHelper {
public:
    // Keeps the completion and starts the Facebook login without waiting for it; the completion hears the
    // outcome once the login ends.
    void LoginFacebook(std::function<void(bool)> completion);

    DataServices::API::Request::FBLoginInfo _saveFBInfo;  // not used
    std::function<void(bool)> LoginFacebookComplete;
};
