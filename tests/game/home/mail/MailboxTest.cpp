// Covers the mailbox against the local game server on 127.0.0.1: what opening it fetches and lists, the
// groups, badges and row texts, the gift claim paid once (also across a reopened file, a failed report and
// a server-claimed mail), deletion, the message actions, the back key, a screenshot, and the older shell's
// letter.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/render/Screenshot.h"
#include "engine/time/Clock.h"
#include "game-server/GameServer.h"
#include "game/database/DBHelper.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/MailTables.h"
#include "game/home/HomeServerFixture.h"
#include "game/home/PopupMailBox.h"
#include "game/home/PopupMailLetter.h"
#include "game/home/mail/PopupMailContent.h"
#include "game/home/mail/PopupMailbox.h"
#include "game/liveops/MailUtils.h"
#include "game/screens/shop/PopupChestOpen2.h"
#include "game/server/APIHelper.h"
#include "game/server/APIService.h"
#include "game/server/AccountResponses.h"
#include "game/server/RequestRecords.h"
#include "game/services/GamePlayerPrefs.h"
#include "platform/url/UrlOpener.h"

namespace {

using MailJson = nlohmann::ordered_json;

// A server mail expiring in `days` days, created on 2024-03-01.
MailJson mailboxMail(int32_t type, const std::string& title, const std::string& body, double days) {
    // The expiry is relative to now, so negative days make a mail that has already expired, while
    // the creation date is fixed so that the date text can be compared exactly. In nlohmann::json
    // a braced list of pairs that start with strings becomes an object, hence the doubled braces.
    return {{"email_type", type},
            {"expire_time", engine::Clock::UtcNow().AddDays(days).ToIsoText()},
            {"createdAt", "2024-03-01T09:30:00Z"},
            {"title", {{"en", title}}},
            {"content", {{"en", body}}}};
}

// Type 1 together with a gift object makes a mail that can be claimed; the plain messages in these
// tests use type 0.
MailJson mailboxGift(const std::string& title, int32_t gold, double days = 5) {
    MailJson mail = mailboxMail(1, title, "A gift from the keep for your defence.", days);
    mail["gift"] = {{"gold", gold}};
    return mail;
}

// Fixture that signs the local guest in on the test server, so mails added there under uid are the
// ones the client fetches. Its helpers pump the engine until an answer arrives, since requests
// finish over later frames.
class MailboxTest : public hometest::HomeServerFixture {
protected:
    void SetUp() override {
        HomeServerFixture::SetUp();
        // Cleared here and again in TearDown, so that a link opened in one test is not counted in
        // another.
        platform::urlOpenerStandIn().clear();
        uid = gameData->playerUid.value_or("");
        ASSERT_TRUE(mailboxSignIn(uid)) << "the guest signs in as itself";
    }
    void TearDown() override {
        // A test may end with the reward display open. Instance() can be null, in which case there
        // is nothing to release.
        if (PopupChestOpen2* reveal = PopupChestOpen2::Instance()) reveal->ReleaseInstance();
        platform::urlOpenerStandIn().clear();
        APIHelper::SetPlayerToken("");
        HomeServerFixture::TearDown();
    }

    // False both when no answer comes in time and when the answer carries no token. The token is
    // set on APIHelper only on success.
    bool mailboxSignIn(const std::string& player) {
        DataServices::APIV2::Request::CreatePlayerData request;
        request.uid = player;
        request.name = "Tester";
        bool answered = false;
        std::string token;
        APIService::getInstance()->V2_CreatePlayer(
            request, [&](bool ok, int32_t /*code*/,
                         std::shared_ptr<DataServices::APIV2::Response::V2_CreatePlayerResponse> reply) {
                answered = true;
                // Each link of the reply is checked before it is followed; a missing one leaves
                // token empty, which the caller's check treats as a failed sign-in.
                if (ok && reply && reply->data && reply->data->token) token = *reply->data->token;
            });
        if (!pumpUntil([&] { return answered; }) || token.empty()) return false;
        APIHelper::SetPlayerToken(token);
        return true;
    }

    // Opens the mailbox and waits for the server's mails to arrive and be listed.
    PopupMailbox* openMailbox(size_t rows) {
        // Counted before Show, so that a request from an earlier opening is not taken for this
        // one. The row count alone would not do either, because an earlier listing may already
        // have that many rows.
        const int32_t asked = server->receivedCount("/mail/get_mail");
        PopupMailbox* box = PopupMailbox::getInstance();
        if (box == nullptr) return nullptr;
        box->Show();
        const bool arrived = pumpUntil([&] {
            return server->receivedCount("/mail/get_mail") > asked && box->listItemMails.size() == rows;
        });
        run(0.1);
        return arrived ? box : nullptr;
    }
    // Ids in display order. A row without a mail appears as -1, so it spoils the comparison
    // instead of being skipped.
    static std::vector<int32_t> listedIds(const PopupMailbox& box) {
        std::vector<int32_t> ids;
        for (const auto& row : box.listItemMails)
            ids.push_back(row && row->_mail ? row->_mail->id : -1);
        return ids;
    }
    // Null when no row shows that id, which tests also use to prove that a mail is left out.
    static ItemMail* row(const PopupMailbox& box, int32_t id) {
        for (const auto& item : box.listItemMails)
            if (item && item->_mail && item->_mail->id == id) return item.get();
        return nullptr;
    }
    // A missing row, a missing badge and a hidden badge all count as not badged.
    static bool badged(const ItemMail* item) {
        engine::GameObject* badge = item != nullptr ? item->icon_notice.get() : nullptr;
        return badge != nullptr && badge->activeSelf();
    }
    // Opens the mail of that id from its row.
    MailContent* openMail(PopupMailbox& box, int32_t id) {
        // Goes through the row object because the rows share one widget name, so a click by name
        // could not pick a given mail. The returned content belongs to the shared popup: opening
        // another mail shows that mail in its place.
        ItemMail* item = row(box, id);
        if (item == nullptr) return nullptr;
        item->OnClickMail();
        run(0.1);
        PopupMailContent* popup = PopupMailContent::Instance();
        return popup != nullptr && popup->gameObject().activeSelf() ? popup->mailContent.get() : nullptr;
    }
    static std::string buttonText(const MailContent& content) {
        return content.btnText ? content.btnText->text() : std::string();
    }
    // Asks for activeInHierarchy, so a display under a hidden parent does not count as open.
    static bool revealOpen() {
        PopupChestOpen2* reveal = PopupChestOpen2::Instance();
        return reveal != nullptr && reveal->gameObject().activeInHierarchy();
    }
    // Taps the reward display's OK once it takes taps.
    void closeReveal() {
        // A fatal gtest assertion ends only the function it is in, so after a failure here the
        // calling test still goes on with its next line.
        ASSERT_TRUE(pumpUntil([] { return revealOpen(); }));
        PopupChestOpen2* reveal = PopupChestOpen2::Instance();
        engine::GameObject* ok = reveal->btnOk ? &reveal->btnOk->gameObject() : nullptr;
        ASSERT_NE(ok, nullptr);
        std::optional<engine::Vec2> point;
        // The button's centre is measured anew on each pump, and the wait ends once the object hit
        // there belongs to the button. Tapping earlier could land on something that still covers
        // it.
        const bool ready = pumpUntil([&] {
            point = ok->activeInHierarchy() ? driver.centerOf(*ok) : std::nullopt;
            engine::GameObject* hit = point ? driver.hitAt(*point) : nullptr;
            return hit != nullptr && hit->transform().isChildOf(ok->transform());
        });
        // Looked up again only to name the obstacle in the failure message.
        engine::GameObject* hit = point ? driver.hitAt(*point) : nullptr;
        ASSERT_TRUE(ready) << "the tap lands on " << (hit != nullptr ? hit->name() : std::string("nothing"));
        driver.clickAt(*point);
        // Gives the display time to close and the mail behind it time to change its button.
        run(0.6);
    }
    // Asks DBHelper each time and not the fixture's gameData, so the value is also right after
    // openDatabase() has read the file again.
    static double gold() { return DBHelper::GetGameData()->gold; }

    std::string uid;
};

// Four mails cover the groups: an unread message, a read but unclaimed gift, an expired message
// and a read message.
TEST_F(MailboxTest, OpeningFetchesTheMailsAndListsTheNewBeforeTheDone) {
    const int64_t message = server->addMail(uid, mailboxMail(0, "News", "The walls are repaired.", 3));
    const int64_t gift = server->addMail(uid, mailboxGift("Gift", 100));
    const int64_t expired = server->addMail(uid, mailboxMail(0, "Old news", "Gone.", -1));
    const int64_t readMessage = server->addMail(uid, mailboxMail(0, "Read", "Seen before.", 3));
    // Both marks are set before the mailbox opens. Reading finishes a message but not a gift, so
    // these two end up in different groups.
    GamePlayerPrefs::SetMailRead(static_cast<int32_t>(readMessage));
    GamePlayerPrefs::SetMailRead(static_cast<int32_t>(gift));

    // Three rows for four mails, as the expired one is not listed. Among the new ones the gift,
    // added after the message, comes first; the read message goes last although it was added later
    // than both.
    PopupMailbox* box = openMailbox(3);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(DBHelper::GetList<DBMail>().size(), 4u) << "every fetched mail is stored, the expired one too";
    // The read gift is still to claim: it stays new with its badge; the read message is done.
    EXPECT_EQ(listedIds(*box),
              (std::vector<int32_t>{static_cast<int32_t>(gift), static_cast<int32_t>(message),
                                    static_cast<int32_t>(readMessage)}));
    EXPECT_TRUE(badged(row(*box, static_cast<int32_t>(gift))));
    EXPECT_TRUE(badged(row(*box, static_cast<int32_t>(message))));
    EXPECT_EQ(row(*box, static_cast<int32_t>(expired)), nullptr);
    EXPECT_FALSE(box->m_LayoutMailEmpty->activeSelf());

    // Only the expired mail left: nothing is listed or noticed, and the empty state shows.
    for (const int64_t id : {message, gift, readMessage})
        GamePlayerPrefs::SetMailDelete(static_cast<int32_t>(id));
    // Lists again from the stored mails and the local delete marks just set, so there is no fetch
    // to wait for.
    EXPECT_TRUE(box->ShowMail());
    EXPECT_TRUE(box->listItemMails.empty());
    EXPECT_TRUE(box->m_LayoutMailEmpty->activeSelf());
    EXPECT_FALSE(MailUtils::ShouldNoticeMail()) << "the expired mail is unread, yet not noticed";
}

// One plain message and one gift claimed on the server differ in each of the row's varying parts:
// time label, chest picture and badge.
TEST_F(MailboxTest, ARowShowsItsPreviewExpiryDateAndChest) {
    const int64_t soon = server->addMail(uid, mailboxMail(0, "Short", "Twelve chars", 9));
    const int64_t later = server->addMail(uid, mailboxGift("Later", 10, 12));
    // Claims on the server without going through the mailbox. The wait below must come before the
    // opening, so that the fetched mail already carries the claimed flag.
    APIHelper::ClaimMail(static_cast<int32_t>(later));
    ASSERT_TRUE(pumpUntil([&] { return server->receivedCount("/mail/claim_reward") == 1; }));

    PopupMailbox* box = openMailbox(2);
    ASSERT_NE(box, nullptr);
    const ItemMail* shortRow = row(*box, static_cast<int32_t>(soon));
    const ItemMail* laterRow = row(*box, static_cast<int32_t>(later));
    ASSERT_NE(shortRow, nullptr);
    ASSERT_NE(laterRow, nullptr);
    EXPECT_EQ(shortRow->txtTitle->text(), "Short");
    // The preview ends in dots even though the twelve characters fit.
    EXPECT_EQ(shortRow->txtDesc->text(), "Twelve chars...");
    EXPECT_EQ(shortRow->txtDate->text(), "01/03/2024");
    ASSERT_TRUE(shortRow->txtTime->gameObject().activeSelf()) << "9 days left";
    // The expiry was set to now plus 9 days when the mail was made. If a moment has passed since,
    // 8 days and 23 full hours remain; if none has, exactly 9 days do. Either text is right.
    EXPECT_EQ(shortRow->txtTime->text().rfind("Expired in: 8D 23h", 0) == 0 ||
                  shortRow->txtTime->text() == "Expired in: 9D 0h",
              true)
        << shortRow->txtTime->text();
    EXPECT_FALSE(laterRow->txtTime->gameObject().activeSelf()) << "12 days left";
    EXPECT_EQ(shortRow->imgChest->sprite(), shortRow->sprChestClose);
    EXPECT_EQ(laterRow->imgChest->sprite(), laterRow->sprChestOpen) << "claimed on the server";
    // The badge follows the local read mark, which a claim does not set.
    EXPECT_TRUE(badged(laterRow)) << "claimed but never read";
}

// The gold is paid and stored at the tap, before the display opens, so that closing the game
// during the display neither loses the gift nor pays it twice.
TEST_F(MailboxTest, AGiftIsClaimedOnceAndTheClaimIsOnTheFileDuringTheDisplay) {
    const int64_t id = server->addMail(uid, mailboxGift("Gift", 250));
    PopupMailbox* box = openMailbox(1);
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(driver.click("ItemMail"));
    run(0.1);
    PopupMailContent* popup = PopupMailContent::Instance();
    ASSERT_NE(popup, nullptr);
    MailContent* content = popup->mailContent.get();
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(content->txtTitle->text(), "Gift");
    EXPECT_EQ(buttonText(*content), "CLAIM");
    EXPECT_TRUE(content->rewardParent->activeSelf());
    EXPECT_FALSE(content->obj_claim->activeSelf());
    // Opening the mail marks it read locally; the server is told by a request that arrives later.
    EXPECT_TRUE(GamePlayerPrefs::IsMailRead(static_cast<int32_t>(id)));
    ASSERT_TRUE(pumpUntil([&] { return server->receivedCount("/mail/read") >= 1; }));

    const double before = gold();
    ASSERT_TRUE(driver.click("BtnAction"));
    run(0.1);
    EXPECT_EQ(gold(), before + 250);
    EXPECT_TRUE(content->IsClaiming());
    // Called directly, since the display may already cover the button. IsClaiming() is what turns
    // this call away.
    content->ClickAction();  // a second tap while the claim runs
    EXPECT_EQ(gold(), before + 250);
    ASSERT_TRUE(pumpUntil([&] { return server->receivedCount("/mail/claim_reward") == 1; }))
        << "the server hears of the claim while the reward is on show";
    ASSERT_TRUE(pumpUntil([] { return revealOpen(); }));

    // A next start reads the file as the claim left it, the display still open.
    openDatabase();
    EXPECT_EQ(gold(), before + 250);
    EXPECT_TRUE(GamePlayerPrefs::IsMailRewardReceive(static_cast<int32_t>(id)));
    const auto stored = DBHelper::GetItemById<DBMail>(std::to_string(id));
    ASSERT_TRUE(stored);
    // Starts as true, so the false below can only come from the callback having run and reported a
    // refusal.
    bool paid = true;
    APIHelper::ReceiveMailReward(*stored, [&](bool ok, int32_t, auto) { paid = ok; });
    EXPECT_FALSE(paid);
    EXPECT_EQ(gold(), before + 250) << "claiming again pays nothing";

    // Once the display closes the mail turns to its delete button.
    closeReveal();
    EXPECT_FALSE(content->IsClaiming());
    EXPECT_EQ(buttonText(*content), "DELETE");
    EXPECT_TRUE(content->obj_claim->activeSelf());
    // Still one report: neither the second tap nor the refused claim sent another.
    EXPECT_EQ(server->receivedCount("/mail/claim_reward"), 1);
}

// Either mark is enough to block a grant: the local one when the server's answer failed, and the
// server's one when the local mark was not set.
TEST_F(MailboxTest, NoSecondGrantAfterAFailedReportOrForAServerClaimedGift) {
    const int64_t failed = server->addMail(uid, mailboxGift("Reported badly", 40));
    const int64_t claimedThere = server->addMail(uid, mailboxGift("Claimed elsewhere", 70));
    APIHelper::ClaimMail(static_cast<int32_t>(claimedThere));
    // The claim must have reached the server before the fault is set, or the fault would hit this
    // request and not the one made by the button.
    ASSERT_TRUE(pumpUntil([&] { return server->receivedCount("/mail/claim_reward") == 1; }));
    server->injectFault("/mail/claim_reward", gameserver::Fault::httpStatus(500));
    PopupMailbox* box = openMailbox(2);
    ASSERT_NE(box, nullptr);
    const double before = gold();

    MailContent* content = openMail(*box, static_cast<int32_t>(failed));
    ASSERT_NE(content, nullptr);
    ASSERT_TRUE(driver.click("BtnAction"));
    // The second request is the button's report, after the one sent during preparation.
    ASSERT_TRUE(pumpUntil([&] { return server->receivedCount("/mail/claim_reward") == 2; }));
    closeReveal();
    EXPECT_EQ(gold(), before + 40);
    EXPECT_EQ(buttonText(*content), "DELETE") << "the local claim stands whatever the server answered";
    // Skips the button, which now deletes, and goes straight to the grant to show that it checks
    // for itself.
    content->GetReward(content->_mail);
    // Leaves time for a reward display to appear if one were coming.
    run(0.5);
    EXPECT_FALSE(revealOpen());
    EXPECT_EQ(gold(), before + 40);

    // The server's flag alone: the button deletes, and a claim pays nothing.
    content = openMail(*box, static_cast<int32_t>(claimedThere));
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(buttonText(*content), "DELETE");
    content->GetReward(content->_mail);
    run(0.5);
    EXPECT_FALSE(revealOpen());
    EXPECT_EQ(gold(), before + 40);
    // The local mark is still unset, so the refusal came from the server's flag alone.
    EXPECT_FALSE(GamePlayerPrefs::IsMailRewardReceive(static_cast<int32_t>(claimedThere)));
}

// The text of one id is contained in the other, so marks matched by partial text would mix up
// mails 1 and 11.
TEST_F(MailboxTest, MailElevenIsDeletedAndClaimedApartFromMailOne) {
    RecordList<DBMail> mails;
    for (const int32_t id : {1, 11}) {
        auto mail = std::make_shared<DBMail>();
        mail->id = id;
        mail->email_type = 1;
        mail->expire_time = engine::Clock::UtcNow().AddDays(5);
        // The title is optional and needs a value before a language can be set on it.
        mail->title = LanguageTexts{};
        mail->title->set("en", "Gift " + std::to_string(id));
        mail->gift = std::make_shared<OfferData>();
        mail->gift->gold = 5;
        mails.push_back(mail);
    }
    // These mails are stored on the client only. The fetch on opening brings nothing for them and
    // must leave them in the list.
    DBHelper::AddNewItems(mails);
    PopupMailbox* box = openMailbox(2);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(listedIds(*box), (std::vector<int32_t>{11, 1}));

    MailContent* content = openMail(*box, 11);
    ASSERT_NE(content, nullptr);
    ASSERT_TRUE(driver.click("BtnAction"));
    closeReveal();
    EXPECT_EQ(buttonText(*content), "DELETE");
    content = openMail(*box, 1);
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(buttonText(*content), "CLAIM") << "claiming 11 leaves 1 to claim";

    // The claimed mail now shows its delete button, so the same BtnAction click deletes where it
    // claimed before.
    content = openMail(*box, 11);
    ASSERT_NE(content, nullptr);
    // Counted first, so that exactly one more request is expected whatever was sent earlier.
    const int32_t deletes = server->receivedCount("/mail/delete");
    ASSERT_TRUE(driver.click("BtnAction"));
    run(0.2);
    EXPECT_TRUE(GamePlayerPrefs::IsMailDelete(11));
    EXPECT_FALSE(GamePlayerPrefs::IsMailDelete(1));
    ASSERT_TRUE(pumpUntil([&] { return server->receivedCount("/mail/delete") == deletes + 1; }));
    // Mail 11 is still in the database; its delete mark keeps it out of the one-row listing.
    box = openMailbox(1);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(listedIds(*box), (std::vector<int32_t>{1}));
}

// A link opens only when the action type is url and the address is a web one; each refused case
// breaks one of these conditions or has no action at all.
TEST_F(MailboxTest, AMessageActionOpensOnlyAWebLink) {
    struct Case {
        const char* name;
        // When false, the mail gets no data object at all, which is a different case from empty
        // strings inside one. It is also the only case in which OK closes the mail.
        bool hasData;
        const char* type;
        const char* action;
        bool opened;
        bool closes;
    };
    const Case cases[] = {
        {"empty url", true, "url", "", false, false},
        {"no action data", false, "", "", false, true},
        {"file", true, "url", "file:///etc/passwd", false, false},
        {"script", true, "url", "javascript:x", false, false},
        {"mail link", true, "url", "mailto:a@b.c", false, false},
        {"other type", true, "shop", "https://example.org", false, false},
        {"web", true, "url", "https://example.org", true, false},
    };
    int32_t id = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied for each case, so that opened() holds only what this case did.
        platform::urlOpenerStandIn().clear();
        auto mail = std::make_shared<DBMail>();
        // A new id per case, from 101 on, keeps the stored mails and their marks apart.
        mail->id = ++id;
        mail->expire_time = engine::Clock::UtcNow().AddDays(5);
        if (c.hasData) {
            mail->data.emplace();
            mail->data->action_type = c.type;
            mail->data->action = c.action;
        }
        DBHelper::AddNewItems(RecordList<DBMail>{mail});
        PopupMailContent* popup = PopupMailContent::getInstance();
        ASSERT_NE(popup, nullptr);
        popup->Show(mail);
        run(0.1);
        EXPECT_EQ(buttonText(*popup->mailContent), "OK");
        ASSERT_TRUE(driver.click("BtnAction"));
        run(0.1);
        const std::vector<std::string> opened = platform::urlOpenerStandIn().opened();
        // The whole list is compared, so the web case must open its address once and unchanged,
        // and the others nothing.
        EXPECT_EQ(opened, c.opened ? std::vector<std::string>{c.action} : std::vector<std::string>{});
        // Asked for again because the tap may have closed the popup, and the earlier pointer is
        // then not to be relied on.
        PopupMailContent* still = PopupMailContent::Instance();
        const bool open = still != nullptr && still->gameObject().activeSelf();
        EXPECT_EQ(open, !c.closes);
        // The next case has to start without an open mail.
        if (open) still->RemovePopup();
        run(0.1);
    }
}

// Takes a picture of the list and of an opened mail, then checks that a single back key press
// closes both popups.
TEST_F(MailboxTest, TheMailboxWithAGiftAndAMessageIsSeenAndClosesByTheBackKey) {
    server->addMail(uid, mailboxMail(0, "Patch notes",
                                     "The eastern gate now holds twice as long against the orc rams.", 20));
    server->addMail(uid, mailboxGift("Welcome gift", 500, 6));
    PopupMailbox* box = openMailbox(2);
    ASSERT_NE(box, nullptr);
    run(0.3);
    std::string error;
    const std::filesystem::path shots = ::testing::TempDir();
    ASSERT_TRUE(engine::writeScreenshot(engine, shots / "mailbox.png", 360, 640, error)) << error;
    ASSERT_TRUE(driver.click("ItemMail"));
    run(0.3);
    ASSERT_TRUE(engine::writeScreenshot(engine, shots / "mail-content.png", 360, 640, error)) << error;

    driver.pressKey(engine::Key::Escape);
    run(0.2);
    const PopupMailContent* content = PopupMailContent::Instance();
    const PopupMailbox* mailbox = PopupMailbox::Instance();
    // A popup counts as closed whether it is gone or merely hidden.
    EXPECT_TRUE(content == nullptr || !content->gameObject().activeSelf());
    EXPECT_TRUE(mailbox == nullptr || !mailbox->gameObject().activeSelf());
}

// The older shell and its letter work without stored mails, as the empty mail list below confirms.
TEST_F(MailboxTest, TheOlderShellOpensItsLetterAndTheBackKeyClosesBoth) {
    PopupMailBox* shell = PopupMailBox::getInstance();
    ASSERT_NE(shell, nullptr);
    shell->Show();
    run(0.3);
    // The older shell's row has its own widget name, unlike the ItemMail rows of the newer
    // mailbox.
    ASSERT_TRUE(driver.click("MailboxItem"));
    run(0.2);
    PopupMailLetter* letter = PopupMailLetter::Instance();
    ASSERT_NE(letter, nullptr);
    EXPECT_TRUE(letter->gameObject().activeSelf());
    EXPECT_EQ(letter->m_LetterTitile->text(), "A letter");
    EXPECT_EQ(letter->m_ExpireDate->text(), "Never expires");
    EXPECT_FALSE(letter->m_LetterContent->text().empty());
    EXPECT_TRUE(DBHelper::GetList<DBMail>().empty()) << "the shell reads no mails";

    driver.pressKey(engine::Key::Escape);
    run(0.5);
    // Both popups are read through pointers taken before the key press, so these checks rely on
    // closing to hide the objects and not destroy them.
    EXPECT_FALSE(letter->gameObject().activeSelf());
    EXPECT_FALSE(shell->gameObject().activeSelf());
}

}  // namespace
