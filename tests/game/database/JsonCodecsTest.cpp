// Covers the added JSON forms: ordered maps with text, number and enumeration keys, time spans, pairs and
// triples, named enumeration values and non-finite numbers.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <tuple>

#include "game/database/JsonCodecs.h"
#include "game/database/JsonForm.h"
#include "game/database/records/HeroMainStat.h"
#include "game/database/records/QuestQueueType.h"

namespace {

using engine::TimeSpan;

// Both directions are pinned for the same rows, the exact text and the exact tick count, so a
// change to the writer has to be matched in the parser.
TEST(JsonCodecsTest, TimeSpanTextsRoundTrip) {
    // A tick is 100 ns: -15'000'000 ticks is -1.5 s and prints as "-00:00:01.5000000". The day
    // part is left out when it is 0, and a fraction, once needed, has seven digits, so a single
    // tick ends in ".0000001".
    struct Case {
        TimeSpan span;
        const char* text;
    } cases[] = {
        {TimeSpan(), "00:00:00"},
        {TimeSpan(1, 2, 3, 4, 500), "1.02:03:04.5000000"},
        {TimeSpan(0, 0, 0, 59), "00:00:59"},
        {TimeSpan(3, 0, 0, 0), "3.00:00:00"},
        {TimeSpan(-15'000'000), "-00:00:01.5000000"},
        {TimeSpan(1), "00:00:00.0000001"},
        {TimeSpan(-TimeSpan(2, 1, 0, 0)), "-2.01:00:00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(codec::timeSpanText(c.span), c.text);
        auto parsed = codec::parseTimeSpan(c.text);
        // Stops the test here on a refused text, because the next line dereferences the result.
        ASSERT_TRUE(parsed) << c.text;
        EXPECT_EQ(parsed->Ticks(), c.span.Ticks()) << c.text;
    }
    // The most negative span still has a text, and it reads back.
    const TimeSpan lowest(std::numeric_limits<int64_t>::min() + 1);
    // The tick count is -(2^63 - 1), the lowest whose negation still fits int64_t, so a writer may
    // drop the sign and format the magnitude.
    EXPECT_EQ(codec::parseTimeSpan(codec::timeSpanText(lowest))->Ticks(), lowest.Ticks());
}

TEST(JsonCodecsTest, TimeSpanShortFormsAndBadTexts) {
    // A lone number counts days, not seconds or ticks.
    EXPECT_EQ(codec::parseTimeSpan("5")->Ticks(), TimeSpan(5, 0, 0, 0).Ticks());
    // With one colon the parts are hours and minutes, so this is 1 day, 2 hours and 3 minutes.
    EXPECT_EQ(codec::parseTimeSpan("1.02:03")->Ticks(), TimeSpan(1, 2, 3, 0).Ticks());
    // Fraction digits are padded on the right: ".25" is 250 ms, not 25 ticks.
    EXPECT_EQ(codec::parseTimeSpan("00:00:01.25")->Ticks(), TimeSpan(0, 0, 0, 1, 250).Ticks());
    // The limits are 23 hours, 59 minutes, 59 seconds and seven fraction digits. 99999999 days has
    // valid syntax but needs about 8.6e19 ticks, beyond int64_t. A trailing space and a leading
    // plus are refused too.
    for (const char* bad : {"", "-", "abc", "24:00:00", "1:60", "00:00:60", "1.2.3", "00:00:00.12345678",
                            "00:00:00 ", "99999999.00:00:00", "+1"})
        EXPECT_FALSE(codec::parseTimeSpan(bad)) << bad;
    // A JSON number is not taken as a span, although the text "5" parses. The reader throws, where
    // parseTimeSpan returns an empty result.
    OrderedJson json = 12;
    TimeSpan span;
    EXPECT_THROW(JsonForm::ReadInto(json, span), JsonFormError);
}

TEST(JsonCodecsTest, MapsKeepEntryOrderAndKeyForms) {
    OrderedMap<std::string, int32_t> text{{"b", 1}, {"a", 2}};
    text.set("c", 3);
    text.set("b", 4);  // keeps its place
    EXPECT_EQ(JsonForm::ToText(text), R"({"b":4,"a":2,"c":3})");

    // JSON member names are text, so number keys are quoted. Writing 2 before 0 shows that entries
    // are not sorted by key.
    OrderedMap<int32_t, bool> numbers{{2, true}, {0, false}};
    EXPECT_EQ(JsonForm::ToText(numbers), R"({"2":true,"0":false})");

    // 77 has no name in the enumeration, so the key falls back to its number and the entry is not
    // lost.
    OrderedMap<HeroMainStat, int32_t> stats{{HeroMainStat::HP, 2}, {static_cast<HeroMainStat>(77), 5}};
    EXPECT_EQ(JsonForm::ToText(stats), R"({"HP":2,"77":5})");
}

TEST(JsonCodecsTest, EnumKeyedMapReadsNamesOrNumbers) {
    struct Case {
        const char* text;
        HeroMainStat key;
    } cases[] = {
        {R"({"ATK": 3})", HeroMainStat::ATK},
        {R"({"0": 3})", HeroMainStat::ATK},
        {R"({"atk": 3})", HeroMainStat::ATK},
        {R"({"ResearchSpeed": 3})", HeroMainStat::ResearchSpeed},
        {R"({"30": 3})", HeroMainStat::ResearchSpeed},
    };
    // A key may be the name in either case or the number as text: "ATK", "atk" and "0" all give
    // the same key.
    for (const auto& c : cases) {
        auto map = JsonForm::FromText<OrderedMap<HeroMainStat, int32_t>>(c.text);
        ASSERT_EQ(map.size(), 1u) << c.text;
        EXPECT_EQ(map.begin()->first, c.key) << c.text;
        EXPECT_EQ(map.begin()->second, 3) << c.text;
    }
    using StatMap = OrderedMap<HeroMainStat, int32_t>;
    using NumberMap = OrderedMap<int32_t, int32_t>;
    using TextMap = OrderedMap<std::string, int32_t>;
    // The aliases are needed because the macro would split its argument at the comma inside
    // OrderedMap<K, V>.
    EXPECT_THROW(JsonForm::FromText<StatMap>(R"({"Strength": 1})"), JsonFormError);
    EXPECT_THROW(JsonForm::FromText<NumberMap>(R"({"x": 1})"), JsonFormError);
    EXPECT_THROW(JsonForm::FromText<TextMap>(R"([1])"), JsonFormError);
}

TEST(JsonCodecsTest, MapReadReplacesKeysInPlace) {
    OrderedMap<std::string, int32_t> map{{"a", 1}, {"b", 2}};
    // Reading into a filled map merges: "a" is absent from the text and stays, "b" gets 5 in its
    // old place, and "c" goes to the end.
    JsonForm::ReadTextInto(R"({"b": 5, "c": 6})", map);
    EXPECT_EQ(JsonForm::ToText(map), R"({"a":1,"b":5,"c":6})");
}

TEST(JsonCodecsTest, PairsAndTriplesUseItemMembers) {
    std::pair<std::optional<std::string>, double> pair{"ATK", 0.05};
    EXPECT_EQ(JsonForm::ToText(pair), R"({"Item1":"ATK","Item2":0.05})");
    std::tuple<std::optional<std::string>, int32_t, int32_t> triple{"sword", 3, 4};
    EXPECT_EQ(JsonForm::ToText(triple), R"({"Item1":"sword","Item2":3,"Item3":4})");

    // Names match without regard to case and in either order, the unknown member is passed over,
    // null empties the optional, and the absent Item3 leaves 0.
    auto read = JsonForm::FromText<std::tuple<std::optional<std::string>, int32_t, int32_t>>(
        R"({"item2": 7, "Item1": null, "Other": 1})");
    EXPECT_FALSE(std::get<0>(read));
    EXPECT_EQ(std::get<1>(read), 7);
    EXPECT_EQ(std::get<2>(read), 0);
}

TEST(JsonCodecsTest, NamedEnumValuesAreNumbersAndReadFromNames) {
    // As a value the enumeration is written as a number, unlike an enumeration used as a map key,
    // which is written by name.
    EXPECT_EQ(JsonForm::ToText(QuestQueueType::DefeatEnemy), "1");
    EXPECT_EQ(JsonForm::FromText<QuestQueueType>("2"), QuestQueueType::EnhanceATK);
    EXPECT_EQ(JsonForm::FromText<QuestQueueType>(R"("ClearChapter")"), QuestQueueType::ClearChapter);
    EXPECT_THROW(JsonForm::FromText<QuestQueueType>(R"("Nothing")"), JsonFormError);
}

// JSON has no form for NaN or infinity, so NaN becomes 0 and the infinities become the largest
// finite values of their sign.
TEST(JsonCodecsTest, NonFiniteNumbersAreNeverWritten) {
    struct Case {
        double value;
        double written;
    } cases[] = {
        {std::nan(""), 0.0},
        {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::max()},
        {-std::numeric_limits<double>::infinity(), std::numeric_limits<double>::lowest()},
    };
    for (const auto& c : cases) {
        const std::string text = JsonForm::ToText(c.value);
        EXPECT_NE(text, "null");
        EXPECT_EQ(JsonForm::FromText<double>(text), c.written);
    }
    EXPECT_EQ(JsonForm::ToText(0.0), "0.0");
    EXPECT_EQ(JsonForm::ToText(2.0f), "2.0");
    // The shortest digits are chosen for float itself; widened to double first, 0.1f would print
    // as 0.10000000149011612.
    EXPECT_EQ(JsonForm::ToText(0.1f), "0.1");
    // The clamp uses the range of the member's own type, so a float infinity gives a text that
    // still fits a float.
    EXPECT_EQ(JsonForm::FromText<float>(JsonForm::ToText(std::numeric_limits<float>::infinity())),
              std::numeric_limits<float>::max());
}

}  // namespace
