// The mailbox fetch and its notice rule over the stored mails.
#include "game/liveops/MailUtils.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/time/Clock.h"
#include "game/core/SimpleLog.h"
#include "game/database/DBHelper.h"
#include "game/database/records/MailTables.h"
#include "game/liveops/DBHelperMail.h"
#include "game/server/APIHelper.h"
#include "game/server/ServerResponses.h"
#include "game/services/GamePlayerPrefs.h"
#include "platform/url/UrlOpener.h"

void MailUtils::LoadMail(std::function<void()> callback) {
    // The callback is moved into the handler so that it outlives this call if the answer comes
    // later. An empty callback is allowed, as it is tested before it runs.
    APIHelper::GetMail(0, [callback = std::move(callback)](
                              bool /*ok*/, int32_t /*code*/,
                              std::shared_ptr<DataServices::APIV2::Response::V2_GetMailResponse> /*reply*/) {
        SimpleLog::Log("Load mail ok");
        if (callback) callback();
    });
}

bool MailUtils::CanNotice(const DBMail& mail, engine::DateTime utcNow) {
    // Expiry is tested first, so an expired mail does not ask for the player even with an
    // unclaimed gift. A mail exactly at its expiry time counts as expired.
    if ((mail.expire_time - utcNow).TotalMinutes() <= 0) return false;
    // An unclaimed gift asks even after it has been read. A claimed gift falls through to the read
    // flag, like a plain message.
    if (mail.IsGiftMail() && mail.is_claimed == 0) return true;
    return mail.is_read == 0;
}

// Both ShouldNoticeMail and IsListed go through this, so a condition added here would affect the
// notice and the list alike.
bool MailUtils::CanShowEmail(const DBMail& /*mail*/) {
    return true;
}

bool MailUtils::ShouldNoticeMail() {
    // Read once, so that every mail is judged against the same moment. Expiry is compared in UTC,
    // not in the device's local time.
    const engine::DateTime utcNow = engine::Clock::UtcNow();
    for (const auto& mail : DBHelper::GetMail())
        if (mail && !GamePlayerPrefs::IsMailDelete(mail->id) && CanShowEmail(*mail) &&
            CanNotice(*mail, utcNow))
            return true;
    return false;
}

bool MailUtils::IsListed(const DBMail& mail, engine::DateTime utcNow) {
    return !GamePlayerPrefs::IsMailDelete(mail.id) && CanShowEmail(mail) &&
           (mail.expire_time - utcNow).TotalMinutes() > 0;
}

bool MailUtils::IsDone(const DBMail& mail) {
    // Goes by the device's read list, whereas CanNotice goes by the mail's own `is_read`.
    return GamePlayerPrefs::IsMailRead(mail.id) && (!mail.IsGiftMail() || mail.is_claimed != 0);
}

bool MailUtils::IsClaimed(const DBMail& mail) {
    return mail.is_claimed == 1 || GamePlayerPrefs::IsMailRewardReceive(mail.id);
}

RecordList<DBMail> MailUtils::GetMailboxList(engine::DateTime utcNow) {
    RecordList<DBMail> mails = DBHelper::GetMail();
    // Has to come first: the sort and the partition below dereference their entries without a null
    // check.
    std::erase_if(mails, [&](const auto& mail) { return !mail || !IsListed(*mail, utcNow); });
    std::stable_sort(mails.begin(), mails.end(), [](const auto& a, const auto& b) { return a->id > b->id; });
    // Runs after the sort and is stable, so each group keeps its falling ids. Ids 9 (done), 7, 5
    // (done) and 3 end up as 7, 3, 9, 5.
    std::stable_partition(mails.begin(), mails.end(), [](const auto& mail) { return !IsDone(*mail); });
    return mails;
}

std::string MailUtils::Preview(std::string_view body) {
    size_t end = 0;
    // `characters` counts whole characters while `end` counts bytes, so 40 characters of three
    // bytes each cut at byte 120. The first byte of each round is taken unconditionally, so the
    // loop moves on even if the text starts with a stray continuation byte.
    for (size_t characters = 0; end < body.size() && characters < kPreviewCharacters; ++characters) {
        ++end;
        // Continuation bytes (10xxxxxx) belong to the character before them.
        while (end < body.size() && (static_cast<unsigned char>(body[end]) & 0xC0) == 0x80)
            ++end;
    }
    return std::string(body.substr(0, end)) + "...";
}

std::optional<std::string> MailUtils::GetActionAddress(const MailData& data) {
    std::optional<std::string> address = data.GetActionUrl();
    // A missing address and one the opener refuses give the same empty result, so callers have a
    // single case to handle.
    if (!address || !platform::isOpenableUrl(*address)) return std::nullopt;
    return address;
}
