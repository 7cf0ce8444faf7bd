// Covers the upload runners against the loopback game server: what each kind sends where, the token check,
// rows whose record is gone, the create-player reply kept before completion, and the game-data day stamp.
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <vector>

#include "engine/storage/Preferences.h"
#include "game/account/OfflineMgr.h"
#include "game/core/MyUtilsText.h"
#include "game/database/GameDataStore.h"
#include "game/database/JsonForm.h"
#include "game/database/PlayerReown.h"
#include "game/database/records/PlayerTables.h"
#include "game/hero/PlayerHeroHelper.h"
#include "game/server/RequestRecords.h"
#include "game/server/TaskCreator.h"
#include "game/server/UploadQueueFixture.h"
#include "game/server/tasks/BaseTaskRunner.h"
#include "game/server/tasks/TaskCreatePlayer.h"
#include "game/services/GamePlayerPrefs.h"

namespace {

using gameserver::Fault;

// What one completion callback received.
struct Outcome {
    // Zero means not completed yet, which is what finish waits on. It is a count and not a flag so
    // that tests can also demand exactly one completion.
    int calls = 0;
    bool ok = false;
    // 0 on success, the server's own error code on a refusal, and -1 when there was no token or no
    // usable reply.
    int32_t code = 0;
};

// Drives single runners by hand without starting the queue, so no check, retry or other row
// interferes and the fixture's manager stays null.
class TaskRunnersTest : public uploadtest::UploadQueueTest {
protected:
    // Runs a fresh runner of `name` on a row with `data`; the outcome fills in when the runner completes.
    std::shared_ptr<BaseTaskRunner> run(const std::string& name, const std::string& data, Outcome& outcome,
                                        std::function<void()> onComplete = {}) {
        // The row exists only in memory and is never inserted, so what the runner does to stored
        // data can be checked on its own. The id of 1 lets the callback confirm that it gets the
        // same row back.
        auto task = std::make_shared<DBUpdateTask>();
        task->id = 1;
        task->name_code = name;
        task->data = data;
        auto runner = UpdateTaskMgr::getTaskRunner(name);
        EXPECT_TRUE(runner) << name;
        if (!runner) return nullptr;
        // The outcome is captured by reference and must outlive the completion, while onComplete
        // is copied because the reply can arrive after this function has returned.
        runner->Init(task, [&outcome, onComplete](bool ok, int32_t code, std::shared_ptr<DBUpdateTask> row) {
            ++outcome.calls;
            outcome.ok = ok;
            outcome.code = code;
            EXPECT_EQ(row->id, 1);
            if (onComplete) onComplete();
        });
        // Run may complete before it returns, as it does without a token or when the record is
        // gone, so the callback has to be in place first.
        runner->Run();
        return runner;
    }
    bool finish(const Outcome& outcome) {
        // Zero-second frames deliver the reply while game time stands still.
        return pumpUntil([&] { return outcome.calls > 0; }, 0.0);
    }

    template <class R>
    static std::string json(const std::shared_ptr<R>& record) {
        // Uses the same settings as the task creation, because the tests compare this text with
        // the request bodies character by character.
        return JsonForm::ToText(*record, TaskCreator::getSerializeTimeSettings());
    }
    // A record of the player with this uid, filled in by `fill` and then stored.
    template <class R>
    static std::shared_ptr<R> stored(const std::string& uid, const std::function<void(R&)>& fill = {}) {
        auto record = std::make_shared<R>();
        record->uid = uid;
        record->playerUid = "player-1";
        // The callback runs after the defaults are set, so it can override the uid and the player,
        // and before the insertion, so its changes are stored.
        if (fill) fill(*record);
        DBHelper::AddNewItem(record);
        return record;
    }

    int totalReceived() const {
        int total = 0;
        for (const char* path : kUploadPaths)
            total += server->receivedCount(path);
        return total;
    }

    // totalReceived sees only the paths listed here, so a new upload operation has to be added or
    // the tests that expect no request would miss it. Player creation is in the list, which means
    // createServerPlayer itself adds one.
    static constexpr const char* kUploadPaths[] = {"/v2/player/update_player_data",
                                                   "/v2/game_data/update_game_data",
                                                   "/v2/hero/update_hero",
                                                   "/v2/shop/add_shop_item",
                                                   "/v2/offer/add_offer_item",
                                                   "/v2/hero/update_player_equipment",
                                                   "/v2/equipment/add_equipment_item",
                                                   "/v2/equipment/delete_item",
                                                   "/v2/upgrade/add_player_upgrade",
                                                   "/v2/hero/update_player_gloves",
                                                   "/v2/gloves/add_gloves_item",
                                                   "/v2/gloves/delete_gloves_item",
                                                   "/v2/giftcode/update_player_giftcode",
                                                   "/v2/stamina/update_stamina",
                                                   "/v2/endless/record_endless",
                                                   "/v2/purchase/update_purchase",
                                                   "/v2/player/create_player"};
};

// Covers the forms a row's data can take: the finished body, as for shop items; a record's uid, as
// "h1" for the hero; or a name to look up, as "Power" for the upgrade.
TEST_F(TaskRunnersTest, EachKindSendsItsBodyToItsOperation) {
    startServer();
    createServerPlayer("player-1");
    // createServerPlayer sets the token but not the local player id, so the id is set by hand to
    // match the playerUid of the stored records.
    GamePlayerPrefs::SetString(GamePlayerPrefs::PREF_GAME_PLAYER_ID, "player-1");
    stored<DBPlayerHero>("h1", [](DBPlayerHero& hero) {
        hero.hero_name_code = "Knight";
        hero.level = 4;
    });
    auto item =
        stored<DBPlayerEquipmentItem>("e1", [](DBPlayerEquipmentItem& e) { e.e_name_code = "sword_1"; });
    auto gloves = stored<DBPlayerGloves>("g1", [](DBPlayerGloves& g) {
        g.bonus_stat = std::vector<DBPlayerGloves::BonusStat>{{std::string("Attack"), 1.5}};
    });
    auto upgrade = stored<DBPlayerUpgrade>("u1", [](DBPlayerUpgrade& u) {
        u.upgrade_name = "Power";
        u.level = 3;
    });
    // This item and the offer, gift code and stamina below are never stored: their rows carry the
    // whole record, so the runner needs no lookup.
    auto shop = std::make_shared<DBPlayerShopItem>();
    shop->uid = "s1";
    shop->item_code = "gold_pack";
    auto offer = std::make_shared<DBPlayerOffer>();
    offer->uid = "o1";
    offer->offer_ref_id = 12;
    auto gift = std::make_shared<DBPlayerGiftCode>();
    gift->uid = "c1";
    gift->name_code = "WELCOME";
    auto stamina = std::make_shared<DBPlayerStamina>();
    stamina->uid = "st1";
    stamina->staminaId = 2;
    stamina->time_frame = "2024-03-05";

    // The task names and paths are written out as literals, so a changed constant in the game
    // fails here instead of changing both sides of the comparison.
    struct Case {
        const char* name;
        std::string data;
        const char* path;
        std::string body;
    } cases[] = {
        {"task_update_player_data", R"({"username":"Neo"})", "/v2/player/update_player_data",
         R"({"username":"Neo"})"},
        {"task_update_hero_id", "h1", "/v2/hero/update_hero", json(DBHelper::GetDBPlayerHeroById("h1"))},
        {"task_add_shop_item", json(shop), "/v2/shop/add_shop_item", json(shop)},
        {"task_add_offer_item", json(offer), "/v2/offer/add_offer_item", json(offer)},
        {"task_add_player_equipment_item", "e1", "/v2/equipment/add_equipment_item", json(item)},
        {"task_delete_player_equipment_item", R"({"item_list":["e9"]})", "/v2/equipment/delete_item",
         R"({"item_list":["e9"]})"},
        {"task_update_player_upgrade", "Power", "/v2/upgrade/add_player_upgrade", json(upgrade)},
        {"task_update_player_gloves_item", "g1", "/v2/hero/update_player_gloves", json(gloves)},
        {"task_add_player_gloves_item", "g1", "/v2/gloves/add_gloves_item", json(gloves)},
        {"task_delete_player_gloves_item", R"({"item_list":["g9","g8"]})", "/v2/gloves/delete_gloves_item",
         R"({"item_list":["g9","g8"]})"},
        {"task_update_player_gift_code", json(gift), "/v2/giftcode/update_player_giftcode", json(gift)},
        {"task_update_stamina", json(stamina), "/v2/stamina/update_stamina", json(stamina)},
        {"task_update_endless_score", R"({"playerUid":"player-1","time_frame":"w10","score":7})",
         "/v2/endless/record_endless", R"({"playerUid":"player-1","time_frame":"w10","score":7})"},
        {"task_update_purchase_reward", R"({"iap_id":"pack_1","gold":100})", "/v2/purchase/update_purchase",
         R"({"iap_id":"pack_1","gold":100})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Outcome outcome;
        auto runner = run(c.name, c.data, outcome);
        ASSERT_TRUE(finish(outcome));
        EXPECT_TRUE(outcome.ok) << outcome.code;
        auto received = server->received(c.path);
        // Expecting one request works because no two cases share a path; a further case on the
        // same path would find two.
        ASSERT_EQ(received.size(), 1u);
        EXPECT_EQ(received[0].body, c.body);
        EXPECT_EQ(received[0].header("token"), APIHelper::GetPlayerToken());
        EXPECT_EQ(received[0].header("hash"), MyUtils::Md5Sum(received[0].body));
    }
    // The expected hero body came from the same serialiser as the sent one, so this checks
    // separately that the level of 4 really is in the text.
    EXPECT_NE(server->received("/v2/hero/update_hero")[0].body.find(R"("level":4)"), std::string::npos);
}

TEST_F(TaskRunnersTest, TheEquipmentSetIsSentBlankWhenThePlayerHasNoneAndTheBlankIsNotKept) {
    startServer();
    createServerPlayer("player-1");
    GamePlayerPrefs::SetString(GamePlayerPrefs::PREF_GAME_PLAYER_ID, "player-1");
    Outcome outcome;
    run("task_update_player_equipment", "", outcome);
    ASSERT_TRUE(finish(outcome));
    EXPECT_TRUE(outcome.ok) << outcome.code;
    auto received = server->received("/v2/hero/update_player_equipment");
    ASSERT_EQ(received.size(), 1u);
    // The blank set gets a uid the test cannot know in advance, so the body is parsed and checked
    // by field instead of being compared as text.
    auto sent = JsonForm::FromTextLenient<DBPlayerEquipment>(received[0].body);
    ASSERT_TRUE(sent);
    EXPECT_FALSE(sent->uid.value_or("").empty());
    EXPECT_EQ(sent->playerUid, "player-1");
    for (const auto& slot : {sent->weapon, sent->helmet, sent->gloves, sent->armor, sent->belt, sent->boots})
        EXPECT_EQ(slot, "");
    // The blank is made for the request only; a successful upload must not leave it behind as the
    // player's own set.
    EXPECT_TRUE(DBService::getInstance().GetList<DBPlayerEquipment>().empty());
}

TEST_F(TaskRunnersTest, WithoutATokenEveryRunnerButCreatePlayerFailsAtOnceAndSendsNothing) {
    startServer();
    // Gives the device a player and game data, so the failures below come from the missing token
    // and not from an empty database.
    OfflineMgr::InitData("player-1");
    APIHelper::ClearPlayerToken();
    const char* names[] = {"task_update_player_data",
                           "task_update_game_data",
                           "task_update_hero_id",
                           "task_add_shop_item",
                           "task_add_offer_item",
                           "task_update_player_equipment",
                           "task_add_player_equipment_item",
                           "task_delete_player_equipment_item",
                           "task_update_player_upgrade",
                           "task_update_player_gloves_item",
                           "task_add_player_gloves_item",
                           "task_delete_player_gloves_item",
                           "task_update_player_gift_code",
                           "task_update_stamina",
                           "task_update_endless_score",
                           "task_update_purchase_reward"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        Outcome outcome;
        // The same data serves every kind because the token is checked before the data is used.
        // With a token, a uid that matches no record would complete successfully, as the next test
        // shows.
        auto runner = run(name, "{}", outcome);
        EXPECT_EQ(outcome.calls, 1) << "completed inside Run";
        EXPECT_FALSE(outcome.ok);
        EXPECT_EQ(outcome.code, -1);
        ASSERT_TRUE(runner);
        // A missing reply would not count as an attempt, and the queue would then try the row
        // without end; false here is what lets it give up after two.
        EXPECT_FALSE(runner->ReplyMissing()) << "nothing was sent, so the attempt counts";
    }
    // These frames give a request that was wrongly queued the chance to go out before the total is
    // read.
    engineLoop->runFrames(3, 0.0);
    EXPECT_EQ(totalReceived(), 0);
    // The game data is stamped before the token is looked at.
    auto game = DBHelper::GetGameData();
    ASSERT_TRUE(game && game->data);
    EXPECT_EQ(savedstate::entryOf(game->data->user_property, "last_save_time"), "2024-03-05");
}

TEST_F(TaskRunnersTest, ARowWhoseRecordIsGoneCompletesWithoutARequest) {
    startServer();
    createServerPlayer("player-1");
    const char* names[] = {"task_update_hero_id", "task_add_player_equipment_item",
                           "task_update_player_upgrade", "task_update_player_gloves_item",
                           "task_add_player_gloves_item"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        Outcome outcome;
        run(name, "gone", outcome);
        EXPECT_EQ(outcome.calls, 1);
        // With the record gone there is nothing left to send, so the row counts as done. Reporting
        // a failure would only use up retries.
        EXPECT_TRUE(outcome.ok);
        EXPECT_EQ(outcome.code, 0);
    }
    // createServerPlayer made the one request; the five runners add none.
    EXPECT_EQ(totalReceived(), 1);  // the player's own creation
}

TEST_F(TaskRunnersTest, ARefusalIsPassedOnWithItsCodeAndCountsAsAnsweredButGarbageDoesNot) {
    startServer();
    createServerPlayer("player-1");
    struct Case {
        Fault fault;
        int32_t code;
        // Tells the queue whether the attempt counts: a refusal is an answer and does, whereas a
        // reply that cannot be used leaves the outcome unknown and does not.
        bool replyMissing;
    } cases[] = {{Fault::errorCode(7), 7, false},
                 {Fault::garbage(), -1, true},
                 {Fault::httpStatus(500), -1, true},
                 {Fault::replyBody("[1,2]"), -1, true}};
    for (const Case& c : cases) {
        server->injectFault("/v2/shop/add_shop_item", c.fault);
        Outcome outcome;
        // Every case sends the same valid item, so the differences in the outcome come from the
        // injected fault alone. The body [1,2] is valid JSON but not the object a reply has to be,
        // and is treated like garbage.
        auto runner = run("task_add_shop_item", R"({"uid":"s1"})", outcome);
        ASSERT_TRUE(finish(outcome));
        EXPECT_FALSE(outcome.ok);
        EXPECT_EQ(outcome.code, c.code);
        EXPECT_EQ(runner->ReplyMissing(), c.replyMissing);
    }
}

TEST_F(TaskRunnersTest, CreatePlayerSendsTheLocalPlayerAndKeepsTokenAndPlayerBeforeCompleting) {
    startServer();
    GamePlayerPrefs::SetString(GamePlayerPrefs::PREF_MY_COUNTRY, "VN");
    OfflineMgr::InitData("player-7");
    auto local = DBHelper::GetPlayer();
    ASSERT_TRUE(local);
    // Changing the name after the set-up shows that the request is built from the stored player as
    // it is when the runner runs.
    local->username = "Rin";
    DBHelper::SavePlayer(local);

    Outcome outcome;
    std::string tokenAtCompletion;
    std::string storedTokenAtCompletion;
    std::shared_ptr<DBPlayer> playerAtCompletion;
    // The values are copied inside the completion callback, because reading them after finish
    // could not show whether they were saved before or after it. Later uploads need the token, so
    // it must be in place when the creation row completes.
    run("task_create_player", "", outcome, [&] {
        tokenAtCompletion = APIHelper::PLAYER_TOKEN;
        storedTokenAtCompletion = GamePlayerPrefs::GetString(GamePlayerPrefs::PREF_GAME_PLAYER_TOKEN);
        playerAtCompletion = DBService::getInstance().GetList<DBPlayer>().empty()
                                 ? nullptr
                                 : DBService::getInstance().GetList<DBPlayer>().front();
    });
    ASSERT_TRUE(finish(outcome));
    EXPECT_TRUE(outcome.ok) << outcome.code;
    // The fixture's log check knows only registered tokens, and this one was fetched by the runner
    // itself.
    rememberToken(tokenAtCompletion);
    EXPECT_EQ(tokenAtCompletion.substr(0, tokenAtCompletion.find('|')), "player-7");
    // The token must be both in memory and in the preferences, so that it is still there after a
    // restart.
    EXPECT_EQ(storedTokenAtCompletion, tokenAtCompletion);
    ASSERT_TRUE(playerAtCompletion);
    EXPECT_EQ(playerAtCompletion->uid, "player-7");
    EXPECT_EQ(playerAtCompletion->username, "Rin");

    auto received = server->received("/v2/player/create_player");
    ASSERT_EQ(received.size(), 1u);
    auto sent = JsonForm::FromTextLenient<DataServices::APIV2::Request::CreatePlayerData>(received[0].body);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->uid, "player-7");
    EXPECT_EQ(sent->name, "Rin");
    EXPECT_EQ(sent->country_code, "VN");
    EXPECT_EQ(sent->os_type, "android");
    EXPECT_EQ(sent->config_set_name, APIHelper::CONFIG_SET_NAME);
    EXPECT_EQ(sent->client_version, Constants::CONFIG_VERSION);
    EXPECT_EQ(sent->last_config, Constants::CONFIG_VERSION);
}

// An account linked while the guest was being created owns the device now: the guest's late reply is taken
// as done and neither its token nor its player replaces the account's.
TEST_F(TaskRunnersTest, ACreateReplyArrivingAfterTheAccountChangedKeepsTheAccountsTokenAndPlayer) {
    // The order matters: the creation is sent for player-7, and the device changes hands before a
    // frame is stepped. The reply is handled in a later frame, so it is sure to meet the new
    // owner.
    startServer();
    OfflineMgr::InitData("player-7");
    Outcome outcome;
    run("task_create_player", "", outcome);
    DBHelper::ReownPlayerData("p-owner");
    APIHelper::SetPlayerToken("p-owner|linked");
    ASSERT_TRUE(finish(outcome));
    // Success is reported although the reply is dropped, so the queue completes the row instead of
    // creating the guest again.
    EXPECT_TRUE(outcome.ok);
    EXPECT_EQ(server->receivedCount("/v2/player/create_player"), 1);
    EXPECT_EQ(APIHelper::GetPlayerToken(), "p-owner|linked");
    ASSERT_TRUE(DBHelper::GetPlayer());
    EXPECT_EQ(DBHelper::GetPlayer()->uid, "p-owner");
}

// A create whose reply was lost is sent again without a token: the installation secret is what lets the
// server answer it, and only this installation holds it.
TEST_F(TaskRunnersTest, EveryCreateCarriesTheInstallationSecretMadeOnceAndKeptInThePreferencesOnly) {
    startServer();
    OfflineMgr::InitData("player-8");
    // Nothing is stored before the first creation, so the secret found later was made by the
    // runner.
    EXPECT_EQ(GamePlayerPrefs::GetString(TaskCreatePlayer::PREF_INSTALL_SECRET), "");
    for (int attempt = 0; attempt < 2; ++attempt) {
        SCOPED_TRACE(attempt);
        // Without this the second round would start with the first round's token and would not
        // stand for a client that never heard the reply.
        APIHelper::ClearPlayerToken();  // the first reply is as good as lost
        Outcome outcome;
        run("task_create_player", "", outcome);
        ASSERT_TRUE(finish(outcome));
        EXPECT_TRUE(outcome.ok) << outcome.code;
        rememberToken(APIHelper::GetPlayerToken());
        // Searching backwards from position 0 can match only at the very start, so this tests that
        // the token begins with the player's id.
        EXPECT_EQ(APIHelper::GetPlayerToken().rfind("player-8|", 0), 0u);
    }
    // The second creation carries the same secret, so the server answers it with a token for the
    // existing player and adds no other.
    EXPECT_EQ(server->playerCount(), 1);

    const std::string secret = GamePlayerPrefs::GetString(TaskCreatePlayer::PREF_INSTALL_SECRET);
    // Sixty-four lowercase hexadecimal digits stand for 32 bytes.
    EXPECT_EQ(secret.size(), 64u);
    EXPECT_EQ(secret.find_first_not_of("0123456789abcdef"), std::string::npos);
    auto received = server->received("/v2/player/create_player");
    ASSERT_EQ(received.size(), 2u);
    for (const auto& request : received) {
        auto sent = JsonForm::FromTextLenient<DataServices::APIV2::Request::CreatePlayerData>(request.body);
        ASSERT_TRUE(sent);
        EXPECT_EQ(sent->install_secret, secret);
    }
    // Kept in the owner-only preferences file; in no log line and not in the database.
    const std::filesystem::path prefs = engine::preferences().path();
    // The mask drops the special mode bits, leaving read and write for the owner and nothing for
    // group or others.
    EXPECT_EQ(std::filesystem::status(prefs).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    std::ifstream prefsFile(prefs);
    // Reads the file itself, which proves that the secret has been written out and is not just
    // held in memory.
    EXPECT_NE(std::string(std::istreambuf_iterator<char>(prefsFile), {}).find(secret), std::string::npos);
    // The check in TearDown looks for player tokens only, so the secret needs its own search
    // through the log.
    for (const std::string& line : capture->lines())
        EXPECT_EQ(line.find(secret), std::string::npos) << line;
    for (const auto& player : DBService::getInstance().GetList<DBPlayer>())
        EXPECT_EQ(JsonForm::ToText(*player).find(secret), std::string::npos);

    // Another installation (the preferences gone) has another secret, and the server tells it no.
    GamePlayerPrefs::DeleteKey(TaskCreatePlayer::PREF_INSTALL_SECRET);
    APIHelper::ClearPlayerToken();
    Outcome stranger;
    run("task_create_player", "", stranger);
    ASSERT_TRUE(finish(stranger));
    EXPECT_FALSE(stranger.ok);
    // Code 3 is the server's own refusal, unlike the -1 of a lost reply: the id exists but the
    // secret does not match the one it was created with.
    EXPECT_EQ(stranger.code, 3);
    // The runner made and saved a new secret for this attempt, even though the server refused it.
    EXPECT_NE(GamePlayerPrefs::GetString(TaskCreatePlayer::PREF_INSTALL_SECRET), secret);
}

TEST_F(TaskRunnersTest, ACreatePlayerSuccessWithoutTokenOrPlayerIsAFailureAndChangesNothing) {
    startServer();
    OfflineMgr::InitData("player-7");
    // Each body claims success but lacks a usable token, the player or both. The runner needs the
    // two together, since keeping only one would leave the device half signed in.
    const char* bodies[] = {
        R"({"success":1,"error_code":0})",
        R"({"success":1,"error_code":0,"data":{"player_uid":"player-7","token":"player-7|abc"}})",
        R"({"success":1,"error_code":0,"data":{"token":"","player":{"uid":"player-7","username":"X"}}})",
        R"({"success":1,"error_code":0,"data":{"player":{"uid":"player-7","username":"X"}}})",
    };
    for (const char* body : bodies) {
        SCOPED_TRACE(body);
        // The reply is replaced for the coming request, so each round of the loop has to inject
        // its own body.
        server->injectFault("/v2/player/create_player", Fault::replyBody(body));
        Outcome outcome;
        run("task_create_player", "", outcome);
        ASSERT_TRUE(finish(outcome));
        EXPECT_FALSE(outcome.ok);
        EXPECT_EQ(outcome.code, -1);
        EXPECT_EQ(APIHelper::GetPlayerToken(), "");
        auto player = DBHelper::GetPlayer();
        ASSERT_TRUE(player);
        // The replies that hold a player name it "X", so finding the name from the local set-up
        // shows that nothing was saved before the reply had been checked in full.
        EXPECT_EQ(player->username, "Guest");
    }
}

TEST_F(TaskRunnersTest, TheGameDataIsStampedWithTheUploadDayAndSentAsItIsThen) {
    startServer();
    OfflineMgr::InitData("player-1");
    // Gives the client a token, without which the runner would stamp the data and then fail.
    createServerPlayer("player-1");
    // At 23:30 UTC the local day is already the next one, so a stamp taken from the UTC date would
    // read 2024-07-31 and fail.
    clock->setUtcNow(
        engine::DateTime(2024, 7, 31, 23, 30, 0, 0, engine::DateTimeKind::Utc));  // Aug 1st locally
    Outcome outcome;
    run("task_update_game_data", "", outcome);
    ASSERT_TRUE(finish(outcome));
    EXPECT_TRUE(outcome.ok) << outcome.code;
    auto game = DBHelper::GetGameData();
    ASSERT_TRUE(game && game->data);
    EXPECT_EQ(savedstate::entryOf(game->data->user_property, "last_save_time"), "2024-08-01");
    auto received = server->received("/v2/game_data/update_game_data");
    ASSERT_EQ(received.size(), 1u);
    // Compares the body with the record as stored after the upload, so the new stamp must have
    // been saved before the text was made and nothing may change afterwards.
    EXPECT_EQ(received[0].body, JsonForm::ToText(*game));
}

TEST_F(TaskRunnersTest, TheFactoryMakesAFreshRunnerPerRowAndNoneForUnknownNames) {
    auto first = UpdateTaskMgr::getTaskRunner("task_update_player_gift_code");
    auto second = UpdateTaskMgr::getTaskRunner("task_update_player_gift_code");
    ASSERT_TRUE(first && second);
    // Init binds a runner to one row and one callback, so an instance shared between rows would
    // mix up their completions.
    EXPECT_NE(first, second);
    EXPECT_TRUE(std::dynamic_pointer_cast<SimpleTaskRunner>(first));
    // Names must match exactly: another case or a trailing space finds no runner. The queue marks
    // such rows as failed and goes on.
    const std::optional<std::string> unknown[] = {std::nullopt,         "",
                                                  "task_update_chest",  "task_update_daily_gift",
                                                  "TASK_CREATE_PLAYER", "task_create_player "};
    for (const auto& name : unknown)
        EXPECT_FALSE(UpdateTaskMgr::getTaskRunner(name)) << name.value_or("(absent)");
}

}  // namespace
