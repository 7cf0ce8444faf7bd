// Reply and request records: what construction creates, the lenient reading of reply bodies and the JSON
// text of request bodies.
#include <gtest/gtest.h>

#include <string>

#include "engine/log/Log.h"
#include "game/database/records/AdTables.h"
#include "game/database/records/HeroTables.h"
#include "game/server/AccountResponses.h"
#include "game/server/GearResponses.h"
#include "game/server/ReplyReader.h"
#include "game/server/RequestRecords.h"
#include "game/server/RewardResponses.h"
#include "game/server/ServerResponses.h"
#include "game/server/UpdateData.h"

namespace {

using namespace DataServices::API::Response;
using DataServices::APIV2::Response::V2_CreatePlayerResponse;

// Damage is confined to the member that has it: the member keeps its default of 0 and its
// neighbours are still read. A null record is left for text that is not one complete JSON object,
// such as an HTML error page, a cut-off body, a bare null or an array.
TEST(ReplyRecordsTest, TheEnvelopeReadsLeniently) {
    // Some values are converted and others skipped: 1.0 reads as 1 and the text "26" as 26, but
    // "yes" gives 0, and 1e30 does not fit a 32-bit member, so it gives 0 too. "Success" with a
    // capital still finds its member.
    struct Case {
        const char* body;
        bool record;
        int32_t success, error_code, gold_need;
    } cases[] = {
        {R"({"success":1,"error_code":0})", true, 1, 0, 0},
        {R"({"success":0,"error_code":7,"gold_need":120})", true, 0, 7, 120},
        {R"({"success":"yes","error_code":7})", true, 0, 7, 0},
        {R"({"success":null,"error_code":null,"gold_need":3})", true, 0, 0, 3},
        {R"({"success":1,"error_code":{"code":4},"gold_need":[1]})", true, 1, 0, 0},
        {R"({"success":1.0,"error_code":"26","gold_need":1e30})", true, 1, 26, 0},
        {R"({"Success":1,"unknown":{"deep":[1,2]}})", true, 1, 0, 0},
        {R"({})", true, 0, 0, 0},
        {"<html><body>502 Bad Gateway</body></html>", false, 0, 0, 0},
        {"", false, 0, 0, 0},
        {R"({"success":1)", false, 0, 0, 0},
        {"null", false, 0, 0, 0},
        {R"([{"success":1}])", false, 0, 0, 0},
        {R"("success")", false, 0, 0, 0},
    };
    for (const auto& c : cases) {
        auto reply = ReadReply<BaseResponse>(c.body);
        ASSERT_EQ(reply != nullptr, c.record) << c.body;
        // A null reply has no members to compare; the loop goes on to the remaining bodies.
        if (!reply) continue;
        EXPECT_EQ(reply->success, c.success) << c.body;
        EXPECT_EQ(reply->error_code, c.error_code) << c.body;
        EXPECT_EQ(reply->gold_need, c.gold_need) << c.body;
    }
}

TEST(ReplyRecordsTest, AnAbsentListStaysAbsentAndAnEmptyOneEmpty) {
    // Three states must stay apart after reading: a list with rows, an empty list that clears a
    // table, and no list, which leaves the table alone. Reading an absent list as an empty one
    // would wipe stored rows.
    auto reply = ReadReply<UpdateVersionResponse>(
        R"({"success":1,"data":{"versions":[],"watch_ad_rewards":[{"id":3,"location":"home"}],)"
        R"("hero":[{"hero_name_code":"Knight","rarity":"x"}],"chests":[{"name_code":"c1"}],"dungeon":null,"mediations":"none","skin":[]}})");
    ASSERT_TRUE(reply && reply->data);
    const UpdateData& data = *reply->data;
    // The ASSERT forms guard what follows them: dereferencing an optional without a value is
    // undefined, so the test has to stop here instead of going on.
    ASSERT_TRUE(data.versions.has_value());
    EXPECT_TRUE(data.versions->empty()) << "present and empty: the table is to be emptied";
    ASSERT_TRUE(data.watch_ad_rewards.has_value());
    ASSERT_EQ(data.watch_ad_rewards->size(), 1u);
    EXPECT_EQ((*data.watch_ad_rewards)[0]->location, "home");
    ASSERT_TRUE(data.hero.has_value());
    EXPECT_EQ((*data.hero)[0]->hero_name_code, "Knight");
    EXPECT_EQ((*data.hero)[0]->rarity, 0) << "a row member of the wrong type is skipped";
    ASSERT_TRUE(data.chests.has_value());
    EXPECT_EQ((*data.chests)[0]["name_code"], "c1") << "a row whose type is not built keeps its JSON";
    EXPECT_FALSE(data.dungeon.has_value()) << "null: as if absent";
    EXPECT_FALSE(data.mediations.has_value()) << "wrong type: as if absent";
    EXPECT_FALSE(data.weapon.has_value()) << "absent: the table is kept";
    ASSERT_TRUE(data.skin.has_value());
    EXPECT_TRUE(data.skin->empty());
}

TEST(ReplyRecordsTest, NestedRowsReadLenientlyMemberByMember) {
    // The body puts a wrong value on several levels, in a record, in a record within it, and in a
    // row of a list, to show that none of them discards the record around it.
    auto reply = ReadReply<LoadAllGearsResponse>(R"({"success":1,"data":{
        "game_data":{"playerUid":"p1","gold":"lots","ruby":12.5,"stamina":{"type":1,"value":"x"}},
        "player":{"uid":"p1","username":["not","text"],"last_config":9},
        "player_heros":[{"uid":"h1","level":"high","hero_name_code":"Knight"},null],
        "equipment_items":{"uid":"e1"},
        "player_staminas":[]}})");
    ASSERT_TRUE(reply && reply->data);
    const GearsData& data = *reply->data;
    ASSERT_TRUE(data.game_data);
    EXPECT_EQ(data.game_data->playerUid, "p1");
    // "lots" leaves gold at 0.0, while ruby right after it is read as 12.5.
    EXPECT_EQ(data.game_data->gold, 0.0);
    EXPECT_EQ(data.game_data->ruby, 12.5);
    ASSERT_TRUE(data.game_data->stamina);
    EXPECT_EQ(data.game_data->stamina->type, 1);
    EXPECT_EQ(data.game_data->stamina->value, 0);
    ASSERT_TRUE(data.player);
    // An optional text given as an array stays without a value; it does not become an empty
    // string.
    EXPECT_FALSE(data.player->username.has_value());
    EXPECT_EQ(data.player->last_config, 9);
    ASSERT_TRUE(data.player_heros.has_value());
    // The null row keeps its place, so positions match those in the body. Code that walks such a
    // list has to test each entry before using it.
    ASSERT_EQ(data.player_heros->size(), 2u);
    EXPECT_EQ((*data.player_heros)[0]->hero_name_code, "Knight");
    EXPECT_EQ((*data.player_heros)[0]->level, 0);
    EXPECT_EQ((*data.player_heros)[1], nullptr) << "a null row stays a null entry";
    EXPECT_FALSE(data.equipment_items.has_value()) << "an object where a list belongs is skipped";
    EXPECT_FALSE(data.player_upgrades.has_value());
    ASSERT_TRUE(data.player_staminas.has_value());
    EXPECT_TRUE(data.player_staminas->empty());
}

TEST(ReplyRecordsTest, ASkippedMemberIsLoggedByNameWithoutItsValue) {
    // The log level is global, so it is put back after the read. That happens before the first
    // ASSERT, because a failing ASSERT leaves the test at once and would keep Trace on for the
    // tests after it.
    const engine::log::Level before = engine::log::level();
    engine::log::setLevel(engine::log::Level::Trace);
    engine::log::Capture capture;
    // Both members have the wrong type, an object for a text and a text for a flag. Both values
    // contain "tok-", so one search over the log finds either of them.
    auto reply = ReadReply<LoginResponse>(
        R"({"success":1,"data":{"token":{"secret":"tok-123"},"need_reload":"tok-456"}})");
    engine::log::setLevel(before);
    ASSERT_TRUE(reply && reply->data);
    EXPECT_FALSE(reply->data->token.has_value());
    EXPECT_FALSE(reply->data->need_reload);
    EXPECT_TRUE(capture.contains("\"token\"")) << "the skip names the member";
    // Every captured line is searched, not just the one about the token, because the need_reload
    // skip could give its value away too.
    for (const auto& line : capture.lines())
        EXPECT_EQ(line.find("tok-"), std::string::npos) << line;
}

TEST(ReplyRecordsTest, ConstructionCreatesTheContainersThatStartEmpty) {
    // Each check builds a fresh reply without reading any JSON, so the results come from
    // construction alone.
    EXPECT_TRUE(EnhanceEquipmentResponse().list_enhance.empty());
    EXPECT_TRUE(EnhanceAllSkillResponse().list_enhance.empty());
    EXPECT_EQ(EnhanceAllSkillResponse().fuse_data, nullptr);
    EXPECT_TRUE(TraitSummonResponse().list_summon.empty());
    EXPECT_TRUE(BuyItemData().unlock_heros.empty());
    EXPECT_TRUE(BuyItemData().shard_inc.empty());
    EXPECT_FALSE(FuseEquipmentResultResponse().fused_equipment.has_value());
    EXPECT_TRUE(FuseEquipmentResultResponse().reward.empty());
    // This reply creates its data member, so timestamp can be reached on a new one without a null
    // check. LoginResponse below starts with a null data member and does need the check.
    ASSERT_NE(RequestServerTimeResponse().data, nullptr);
    EXPECT_FALSE(RequestServerTimeResponse().data->timestamp.has_value());
    EXPECT_EQ(LoginResponse().data, nullptr);
    EXPECT_FALSE(RequestVersionResponse().data.has_value());

    // The number 5 cannot fill a record. The created data member stays in place instead of being
    // replaced by null.
    auto time = ReadReply<RequestServerTimeResponse>(R"({"success":1,"data":5})");
    ASSERT_TRUE(time && time->data) << "a data member of the wrong type keeps the created one";
    // The odd list_summon leaves the created container empty, and material_require after it is
    // still read.
    auto traits =
        ReadReply<TraitSummonResponse>(R"({"success":1,"list_summon":{"x":{}},"material_require":3})");
    ASSERT_TRUE(traits);
    EXPECT_TRUE(traits->list_summon.empty());
    EXPECT_EQ(traits->material_require, 3.0);
}

TEST(ReplyRecordsTest, GrantAndEnhanceRepliesRead) {
    auto enhance = ReadReply<EnhanceEquipmentResponse>(
        R"({"success":1,"list_enhance":{"sword":{"Item1":3,"Item2":7}}})");
    ASSERT_TRUE(enhance);
    ASSERT_EQ(enhance->list_enhance.size(), 1u);
    // The begin() iterator may be dereferenced only because the size was asserted first. Item1 and
    // Item2 become the first and second of the pair, here 3 and 7.
    const auto& [name, levels] = *enhance->list_enhance.begin();
    EXPECT_EQ(name, "sword");
    EXPECT_EQ(levels, (std::pair<int32_t, int32_t>{3, 7}));

    auto fuse = ReadReply<FuseResponse>(
        R"({"success":1,"data":{"new_item":{"uid":"e9","level":2},"equipments":[{"uid":"e9"}]}})");
    // The chain stops at the first null pointer, so new_item is looked at only when the reply and
    // its data exist.
    ASSERT_TRUE(fuse && fuse->data && fuse->data->new_item);
    EXPECT_EQ(fuse->data->new_item->level, 2);
    ASSERT_EQ(fuse->data->equipments.size(), 1u);
    // An absent unlock_heros has no value here, unlike the one in BuyItemData, which starts as an
    // empty container.
    EXPECT_FALSE(fuse->data->unlock_heros.has_value());

    auto created = ReadReply<V2_CreatePlayerResponse>(
        R"({"success":1,"data":{"player_uid":"p1","is_new_user":true,"player":{"uid":"p1"}}})");
    ASSERT_TRUE(created && created->data && created->data->player);
    EXPECT_TRUE(created->data->is_new_user);
    EXPECT_EQ(created->data->player->uid, "p1");
}

TEST(ReplyRecordsTest, RequestBodiesHaveTheirExactText) {
    DataServices::APIV2::Request::CreatePlayerData create;
    create.uid = "p1";
    create.name = "Guest";
    create.os_type = "android";
    create.last_config = 10;
    create.first_config = 10;
    create.client_version = 10;
    // The whole text is compared, so the order of the members counts as well as their values.
    // Members never set, such as email, are written as null and not left out.
    EXPECT_EQ(JsonForm::ToText(create),
              R"({"uid":"p1","name":"Guest","email":null,"auth_id":null,"avatar":null,"country_code":null,)"
              R"("config_set_name":null,"os_type":"android","last_config":10,"first_config":10,)"
              R"("client_version":10,"install_secret":null})");

    DataServices::API::FeedbackBody feedback;
    feedback.content = "great \"game\"";
    feedback.data = std::make_shared<DataServices::API::FeedbackData>();
    feedback.data->level = 4;
    feedback.data->version_code = "10";
    // Quotes inside the content are escaped. The type of a member decides its form: level is a
    // number and stands bare, version_code is text and keeps its quotes.
    EXPECT_EQ(JsonForm::ToText(feedback),
              R"({"content":"great \"game\"","data":{"segment":null,"level":4,"version_code":"10",)"
              R"("platform":null,"app_version":null}})");
}

}  // namespace
