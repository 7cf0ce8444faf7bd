// The mailbox rules: fetching the server's mails, whether one asks for the player, which the mailbox lists
// and in what order, and the texts and links a mail shows.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/time/DateTime.h"
#include "game/database/RecordList.h"

struct DBMail;
struct MailData;

class MailUtils {
public:
    // Characters of a body the mailbox row shows before its "...".
    static constexpr size_t kPreviewCharacters = 40;
    // A row shows its expiry line while the mail expires within this many days.
    static constexpr int32_t kExpiryLineDays = 10;

    // Asks the game server for the mailbox (the mails of the answer are stored) and runs `callback` on any
    // answer, a failed or unsent request included.
    static void LoadMail(std::function<void()> callback);
    // Not expired at `utcNow`, and then: a gift mail while unclaimed, a message while unread.
    static bool CanNotice(const DBMail& mail, engine::DateTime utcNow);
    // Every stored mail may be listed.
    static bool CanShowEmail(const DBMail& mail);
    // Some stored mail the player has not deleted can be listed and asks for the player.
    static bool ShouldNoticeMail();
    static bool ShouldNotice() { return ShouldNoticeMail(); }

    // Not deleted, may be listed and not expired at `utcNow`.
    static bool IsListed(const DBMail& mail, engine::DateTime utcNow);
    // Read on this device and not a gift still to claim.
    static bool IsDone(const DBMail& mail);
    // A gift claimed by the server's flag or in the device's claimed list.
    static bool IsClaimed(const DBMail& mail);
    // The stored mails the mailbox lists, highest id first: those not done, then those done.
    static RecordList<DBMail> GetMailboxList(engine::DateTime utcNow);
    // The first kPreviewCharacters characters of `body` (all of it when shorter), then "..."; a character is
    // a whole UTF-8 sequence, never split.
    static std::string Preview(std::string_view body);
    // The address a "url" action opens: an http or https link the link opener accepts; none otherwise.
    static std::optional<std::string> GetActionAddress(const MailData& data);
};
