// The mailbox rules the home screen reads: fetching the server's mails and whether one asks for the player.
#pragma once

#include <functional>

#include "engine/time/DateTime.h"

struct DBMail;

class MailUtils {
public:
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
};
