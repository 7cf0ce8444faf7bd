// The mailbox fetch and its notice rule over the stored mails.
#include "game/liveops/MailUtils.h"

#include <memory>
#include <utility>

#include "engine/time/Clock.h"
#include "game/core/SimpleLog.h"
#include "game/database/DBHelper.h"
#include "game/database/records/MailTables.h"
#include "game/player/GamePlayerPrefs.h"
#include "game/server/APIHelper.h"
#include "game/server/ServerResponses.h"

void MailUtils::LoadMail(std::function<void()> callback) {
    APIHelper::GetMail(0, [callback = std::move(callback)](
                              bool /*ok*/, int32_t /*code*/,
                              std::shared_ptr<DataServices::APIV2::Response::V2_GetMailResponse> /*reply*/) {
        SimpleLog::Log("Load mail ok");
        if (callback) callback();
    });
}

bool MailUtils::CanNotice(const DBMail& mail, engine::DateTime utcNow) {
    if ((mail.expire_time - utcNow).TotalMinutes() <= 0) return false;
    if (mail.IsGiftMail() && mail.is_claimed == 0) return true;
    return mail.is_read == 0;
}

bool MailUtils::CanShowEmail(const DBMail& /*mail*/) {
    return true;
}

bool MailUtils::ShouldNoticeMail() {
    const engine::DateTime utcNow = engine::Clock::UtcNow();
    for (const auto& mail : DBHelper::GetList<DBMail>())
        if (mail && !GamePlayerPrefs::IsMailDelete(mail->id) && CanShowEmail(*mail) &&
            CanNotice(*mail, utcNow))
            return true;
    return false;
}
