// The JSON text form: exact member order and value texts, reading rules and hostile texts.
#include <gtest/gtest.h>

#include <limits>

#include "DatabaseTestSupport.h"
#include "game/database/JsonForm.h"
#include "game/database/records/AdTables.h"

namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;
using engine::TimeZone;

// A record with one member for each form the reader and writer must handle: key, enumeration, both
// floating types, optionals, dates, a list and a nested record.
struct TestJsonRecord {
    int32_t id = 0;
    TestKind kind = TestKind::None;
    double amount = 0;
    float rate = 0;
    std::optional<std::string> name;
    // These hold the three date kinds in turn, which differ in the suffix of their text.
    DateTime utc, local, plain;
    std::optional<int32_t> maybe;
    std::vector<int32_t> values;
    std::optional<TestPayload> payload;
    std::string note;  // a public field: written before the properties

    std::string getId() const { return std::to_string(id); }

    // The table is built on the first call and shared afterwards. Columns appear in the JSON in
    // the order they are added here, so moving a line changes the exact text the tests expect.
    static const RecordFields<TestJsonRecord>& fields() {
        // A jsonColumn has two names: "db_values" for the table column and "values" for the JSON
        // member.
        static const auto list = RecordFields<TestJsonRecord>::table("TestJsonRecord")
                                     .key("id", &TestJsonRecord::id)
                                     .column("kind", &TestJsonRecord::kind)
                                     .column("amount", &TestJsonRecord::amount)
                                     .column("rate", &TestJsonRecord::rate)
                                     .column("name", &TestJsonRecord::name)
                                     .column("utc", &TestJsonRecord::utc)
                                     .column("local", &TestJsonRecord::local)
                                     .column("plain", &TestJsonRecord::plain)
                                     .column("maybe", &TestJsonRecord::maybe)
                                     .jsonColumn("db_values", "values", &TestJsonRecord::values)
                                     .jsonColumn("db_payload", "payload", &TestJsonRecord::payload)
                                     .field("note", &TestJsonRecord::note);
        return list;
    }
};

class JsonFormTest : public ::testing::Test {
protected:
    // Local dates are written with their offset, so a fixed +02:00 keeps the expected text the
    // same on machines in other zones.
    void SetUp() override { TimeZone::SetFixedOffset(TimeSpan(2, 0, 0)); }
    // The zone is set through a static call and outlives the fixture, so it is put back for the
    // tests that follow.
    void TearDown() override { TimeZone::UseSystem(); }
};

TEST_F(JsonFormTest, ARecordHasTheExactTextAndReadsBackEqual) {
    TestJsonRecord record;
    record.id = 5;
    record.kind = TestKind::Second;
    record.amount = 500.0;
    record.rate = 0.1f;
    // The 750 ms come out as ".75": trailing zeros of the fraction are dropped.
    record.utc = DateTime(2024, 3, 5, 14, 7, 9, 750, DateTimeKind::Utc);
    record.local = DateTime(2024, 3, 5, 16, 7, 9, 0, DateTimeKind::Local);
    record.plain = DateTime(2024, 3, 5, 14, 7, 9);
    record.values = {1, 2};
    record.note = "n";

    const std::string text = JsonForm::ToText(record);
    // The note comes first although it is registered last, the enumeration is a number, empty
    // optionals are null, and 500.0 keeps its ".0".
    EXPECT_EQ(
        text,
        R"({"note":"n","id":5,"kind":2,"amount":500.0,"rate":0.1,"name":null,)"
        R"("utc":"2024-03-05T14:07:09.75Z","local":"2024-03-05T16:07:09+02:00","plain":"2024-03-05T14:07:09",)"
        R"("maybe":null,"values":[1,2],"payload":null})");

    auto back = JsonForm::FromText<TestJsonRecord>(text);
    EXPECT_EQ(back.id, 5);
    EXPECT_EQ(back.kind, TestKind::Second);
    EXPECT_EQ(back.amount, 500.0);
    EXPECT_EQ(back.rate, 0.1f);
    EXPECT_FALSE(back.name.has_value());
    EXPECT_EQ(back.utc, record.utc);
    // The kind is checked apart from the value because the suffix alone carries it: "Z" reads as
    // Utc, an offset as Local, and no suffix as Unspecified.
    EXPECT_EQ(back.utc.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(back.local, record.local);
    EXPECT_EQ(back.local.Kind(), DateTimeKind::Local);
    EXPECT_EQ(back.plain, record.plain);
    EXPECT_EQ(back.plain.Kind(), DateTimeKind::Unspecified);
    EXPECT_FALSE(back.maybe.has_value());
    EXPECT_EQ(back.values, record.values);
    EXPECT_FALSE(back.payload.has_value());
    EXPECT_EQ(back.note, "n");
    // Writing the copy again catches a loss in members that the checks above would not notice.
    EXPECT_EQ(JsonForm::ToText(back), text);
}

TEST_F(JsonFormTest, NumbersKeepTheirShortestDigits) {
    // 0.1 + 0.2 is not the double nearest to 0.3 and needs 17 digits to read back, while 0.3f is
    // identified by "0.3" alone. The last row is the smallest normal float, which shortens to
    // eight digits.
    struct Case {
        float rate;
        double amount;
        const char* text;
    } cases[] = {
        {3.0f, 2.0, R"("amount":2.0,"rate":3.0)"},
        {0.3f, 0.1 + 0.2, R"("amount":0.30000000000000004,"rate":0.3)"},
        {1.17549435e-38f, -0.5, R"("amount":-0.5,"rate":1.1754944e-38)"},
    };
    for (const auto& c : cases) {
        TestJsonRecord record;
        record.rate = c.rate;
        record.amount = c.amount;
        std::string text = JsonForm::ToText(record);
        EXPECT_NE(text.find(c.text), std::string::npos) << text;
        EXPECT_EQ(JsonForm::FromText<TestJsonRecord>(text).rate, c.rate);
    }
}

TEST_F(JsonFormTest, ATableRecordTravelsWithItsNestedDataNotItsTextColumns) {
    DBAdRewards row;
    row.id = 1;
    row.reward_id = 2;
    row.goal = 3;
    ItemRewardDataConfig reward;
    reward.item_type = "gold";
    reward.amount = 100;
    row.rewards.push_back(reward);
    // An empty nested record is written as {}, whereas the reward's unset data above is written as
    // null.
    row.data = AdRewardsData{};
    EXPECT_EQ(
        JsonForm::ToText(row),
        R"({"id":1,"reward_id":2,"goal":3,"rewards":[{"type":0,"itemId":0,"e_name_code":null,)"
        R"("display_name_code":null,"display_name":null,"count":0.0,"level":0,"rarity":0,"subValue":null,)"
        R"("hide_count":false,"random_item":false,"hide_bg":false,"item_type":"gold","name_code":null,)"
        R"("amount":100,"data":null}],"data":{}})");

    // The "db_data" member does not disturb the read; the values come from "data".
    auto server = JsonForm::FromText<DBWatchAdReward>(
        R"({"id":4,"location":"home","enable":true,"data":{"gold_percent":0.25,"max_time":3},"db_data":"ignored"})");
    EXPECT_EQ(server.id, 4);
    EXPECT_TRUE(server.enable);
    ASSERT_TRUE(server.data.has_value());
    EXPECT_EQ(server.data->gold_percent, 0.25f);
    EXPECT_EQ(server.data->max_time, 3);
}

// The defaults are deliberately not empty, so a test can tell a member that was replaced from one
// that was added to or left alone.
struct WithDefaults {
    std::vector<std::string> items{"x"};
    TestPayload nested{1, {"t"}};
    int32_t count = 7;

    static const RecordFields<WithDefaults>& fields() {
        // plain() takes no table name, and its members are all registered with field().
        static const auto list = RecordFields<WithDefaults>::plain()
                                     .field("items", &WithDefaults::items)
                                     .field("nested", &WithDefaults::nested)
                                     .field("count", &WithDefaults::count);
        return list;
    }
};

TEST_F(JsonFormTest, ReadingMatchesNamesLooselyAndFillsInPlace) {
    auto read =
        JsonForm::FromText<WithDefaults>(R"({"ITEMS":["y"],"Nested":{"tags":["u"]},"unknown":{"a":1}})");
    EXPECT_EQ(read.items, (std::vector<std::string>{"x", "y"}))
        << "list items are added to the constructor's";
    // The nested record is filled in place as well: level is absent from the text and stays 1, and
    // "u" joins the existing "t".
    EXPECT_EQ(read.nested, (TestPayload{1, {"t", "u"}}));
    EXPECT_EQ(read.count, 7) << "an absent member keeps its constructor value";

    struct Case {
        const char* text;
        // An integer member accepts a whole number written as 5.0 and a number in quotes, as well
        // as a negative one.
        int32_t id;
    } numbers[] = {{R"({"id":5})", 5}, {R"({"id":5.0})", 5}, {R"({"id":"6"})", 6}, {R"({"Id":-2})", -2}};
    for (const auto& c : numbers)
        EXPECT_EQ(JsonForm::FromText<TestJsonRecord>(c.text).id, c.id) << c.text;
}

TEST_F(JsonFormTest, HostileTextsFailClearly) {
    // The brackets balance, so this is well-formed JSON nested 20000 deep. It has to end in
    // JsonFormError and not in an exhausted stack.
    const std::string deep = R"({"payload":)" + std::string(20000, '[') + std::string(20000, ']') + "}";
    // Wrong shapes are refused along with broken syntax. 1e20 is a number but exceeds int32_t, and
    // "Second" fails because this enumeration is read from numbers, not names.
    const char* cases[] = {
        "not json",
        "",
        R"([1,2])",
        R"({"id":"abc"})",
        R"({"id":1e20})",
        R"({"id":null})",
        R"({"id":true})",
        R"({"kind":"Second"})",
        R"({"utc":"yesterday"})",
        R"({"utc":5})",
        R"({"values":5})",
        R"({"values":["a"]})",
        R"({"payload":[1]})",
        R"({"payload":{"tags":{"a":1}}})",
        R"({"name":{"a":1}})",
        deep.c_str(),
    };
    for (const char* text : cases) {
        // A fresh record for each text, so members read before a failure cannot carry over into
        // the next case.
        TestJsonRecord record;
        EXPECT_THROW(JsonForm::ReadTextInto(text, record), JsonFormError) << std::string(text).substr(0, 60);
    }
}

// Numbers beyond a member's range are refused, not narrowed (narrowing them is undefined behaviour).
TEST_F(JsonFormTest, NumbersBeyondTheMemberTypeDoNotFit) {
    // 9223372036854775807.0 looks like the int64_t maximum, but as a double it rounds up to 2^63,
    // one too many. Putting a number in quotes, as in "1e39", does not get round the range check.
    for (const char* text : {R"({"scale":1e300})", R"({"scale":-3.5e38})", R"({"scale":"1e39"})",
                             R"({"big":9223372036854775807.0})", R"({"big":9.3e18})", R"({"big":-9.3e18})"}) {
        TestUidRecord record;
        EXPECT_THROW(JsonForm::ReadTextInto(text, record), JsonFormError) << text;
        // The same texts read leniently give a record whose refused member keeps its constructor
        // value of 0.
        const auto lenient = JsonForm::FromTextLenient<TestUidRecord>(text);
        ASSERT_TRUE(lenient.has_value()) << text;
        EXPECT_EQ(lenient->scale, 0.0f) << text;
        EXPECT_EQ(lenient->big, 0) << text;
    }
    // The values at the edge that must still be accepted. 9223372036854774784 is 2^63 - 1024, the
    // largest double below 2^63, and -2^63 is exactly the int64_t minimum. -1e-50 is too small for
    // a float and becomes negative zero, which is not an error.
    struct Case {
        const char* text;
        float scale;
        int64_t big;
    } fitting[] = {
        {R"({"scale":3.4028234e38})", std::numeric_limits<float>::max(), 0},
        {R"({"scale":-3.4028235e38})", std::numeric_limits<float>::lowest(), 0},
        {R"({"scale":-1e-50})", -0.0f, 0},
        {R"({"big":-9223372036854775808.0})", 0, std::numeric_limits<int64_t>::min()},
        {R"({"big":9223372036854774784.0})", 0, 9223372036854774784},
    };
    for (const auto& c : fitting) {
        TestUidRecord record;
        JsonForm::ReadTextInto(c.text, record);
        // Negative zero compares equal to 0, so this does not check its sign.
        EXPECT_EQ(record.scale, c.scale) << c.text;
        EXPECT_EQ(record.big, c.big) << c.text;
    }
}

// The lenient mode skips what the strict one refuses, member by member, and keeps the members that fit.
TEST_F(JsonFormTest, LenientReadingSkipsMembersThatDoNotFit) {
    // The id stands before the deep member, so the test can show that it survives when the payload
    // is skipped.
    const std::string deep =
        R"({"id":4,"payload":)" + std::string(20000, '[') + std::string(20000, ']') + "}";
    // In the first four rows the id itself is refused and stays 0, while the amount after it is
    // still read. In the others the id fits and a later member is bad or null.
    struct Case {
        std::string text;
        int32_t id;
    } cases[] = {
        {R"({"id":"abc","amount":2.5})", 0},
        {R"({"id":1e20,"amount":2.5})", 0},
        {R"({"id":null,"amount":2.5})", 0},
        {R"({"id":true,"amount":2.5})", 0},
        {R"({"id":4,"kind":"Second"})", 4},
        {R"({"id":4,"utc":"yesterday"})", 4},
        {R"({"id":4,"values":5})", 4},
        {R"({"id":4,"values":[1,"a"]})", 4},
        {R"({"id":4,"payload":[1]})", 4},
        {R"({"id":4,"name":{"a":1}})", 4},
        {R"({"id":4,"name":null,"note":null})", 4},
        {deep, 4},
    };
    for (const auto& c : cases) {
        auto read = JsonForm::FromTextLenient<TestJsonRecord>(c.text);
        ASSERT_TRUE(read.has_value()) << c.text.substr(0, 60);
        EXPECT_EQ(read->id, c.id) << c.text.substr(0, 60);
        // For [1,"a"] the 1 is dropped too, so a caller never sees half a list.
        EXPECT_TRUE(read->values.empty()) << "a list that fails part-way keeps none of its items";
        EXPECT_FALSE(read->payload.has_value());
        EXPECT_FALSE(read->name.has_value());
        EXPECT_EQ(read->kind, TestKind::None);
        // Rows without an amount leave it at 0, so 2.5 is expected just where the text has one.
        if (c.text.find("amount") != std::string::npos) {
            EXPECT_EQ(read->amount, 2.5);
        }
    }

    // The bad tags cost the payload that one member: level 3 is kept and the tags stay empty.
    auto nested = JsonForm::FromTextLenient<TestJsonRecord>(R"({"payload":{"level":3,"tags":{"a":1}}})");
    ASSERT_TRUE(nested.has_value());
    EXPECT_EQ(nested->payload, (TestPayload{3, {}})) << "nested records are read leniently too";

    // Leniency covers members, not the whole text: broken JSON, or a top level that is not an
    // object, gives no record at all, and "null" counts as such.
    for (const char* text : {"not json", "", "[1,2]", "null", "\"text\"", "5"})
        EXPECT_FALSE(JsonForm::FromTextLenient<TestJsonRecord>(text).has_value()) << text;

    // This has to come after the lenient reads above, since it checks that their mode does not
    // leak into a strict one.
    TestJsonRecord strict;
    EXPECT_THROW(JsonForm::ReadTextInto(R"({"id":"abc"})", strict), JsonFormError)
        << "the strict reading is unchanged once a lenient one has ended";
}

}  // namespace
