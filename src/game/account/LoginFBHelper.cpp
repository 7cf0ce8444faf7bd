// The Facebook login starter.
#include "game/account/LoginFBHelper.h"

#include <utility>

#include "engine/tasks/Scheduler.h"
#include "game/account/MyFacebookUtil.h"

namespace {

engine::Task<void> runLogin(std::function<void(bool)> completion) {
    MyFacebookUtil* facebook = MyFacebookUtil::getInstance();
    bool success = false;
    if (facebook != nullptr) {
        engine::Task<LoginFBResult> login = facebook->DoLoginFB();
        const LoginFBResult result = co_await std::move(login);
        success = result.success;
    }
    if (completion) completion(success);
}

}  // namespace

void LoginFBHelper::LoginFacebook(std::function<void(bool)> completion) {
    LoginFacebookComplete = std::move(completion);
    // The running login holds its own copy: it may outlive this helper.
    engine::spawn(runLogin(LoginFacebookComplete));
}
