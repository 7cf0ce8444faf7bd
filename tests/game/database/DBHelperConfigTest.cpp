// Covers the key/value configuration getters: the integer and float parse rules, exact key matching, null
// values, the pair forms, and the configuration-version lookups.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/database/DBHelperConfig.h"
#include "game/database/GameRulesFixture.h"
#include "game/database/records/DBConfigVersion.h"

namespace {

using gamerules::GameRulesTest;

// Whole-number parsing rejects a text instead of rounding or cutting it: "12.0" and "2.5e1" give
// nullopt although their values are whole. Blanks around the number are dropped, but a blank
// between sign and digits ("- 3") is not. Both ends of the int32 range parse, and 2147483648, one
// past the top, gives nullopt instead of wrapping.
TEST(ParseConfigTest, IntegersTakeBlanksAndOneLeadingSignOnly) {
    struct Case {
        const char* text;
        std::optional<int32_t> expected;
    } cases[] = {
        {"12", 12},
        {" -3 ", -3},
        {"+7", 7},
        {"\t42\n", 42},
        {"2147483647", std::numeric_limits<int32_t>::max()},
        {"-2147483648", std::numeric_limits<int32_t>::min()},
        {"2147483648", std::nullopt},
        {"12.5", std::nullopt},
        {"12.0", std::nullopt},
        {"1,000", std::nullopt},
        {"1e3", std::nullopt},
        {"2.5e1", std::nullopt},
        {"", std::nullopt},
        {"  ", std::nullopt},
        {"- 3", std::nullopt},
        {"3-", std::nullopt},
        {"0x10", std::nullopt},
        {"7x", std::nullopt},
        {"(3)", std::nullopt},
        {"--3", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DBHelper::ParseConfigInt(c.text), c.expected) << '"' << c.text << '"';
}

// The float parser takes forms the integer parser refuses: grouping commas, exponents, a trailing
// sign, parentheses for a negative ("(3.5)" is -3.5) and one currency sign U+00A4. A number
// carries at most one sign marker, so "-3-" and "(-3)" fail. Commas must follow a digit and come
// before the decimal point, so ",5" and "5.0,1" fail.
TEST(ParseConfigTest, FloatsTakeTheLenientNumberForms) {
    struct Case {
        const char* text;
        std::optional<float> expected;
    } cases[] = {
        {"12", 12.0f},
        {"12.5", 12.5f},
        {" -3 ", -3.0f},
        {"1,000", 1000.0f},
        {"1,234,567.5", 1234567.5f},
        {"2.5e1", 25.0f},
        {"2.5E-1", 0.25f},
        {".5", 0.5f},
        {"5.", 5.0f},
        {"3-", -3.0f},
        {"3+", 3.0f},
        {"(3.5)", -3.5f},
        {"\u00a45", 5.0f},
        {"-\u00a45", -5.0f},
        {"5\u00a4", 5.0f},
        {"0.8", 0.8f},
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"1.2.3", std::nullopt},
        {",5", std::nullopt},
        {"5.0,1", std::nullopt},
        {"-3-", std::nullopt},
        {"(-3)", std::nullopt},
        {"(3", std::nullopt},
        {"NaN", std::nullopt},
        {"Infinity", std::nullopt},
        {"1e999", std::nullopt},
        {"1 000", std::nullopt},
        {"\u00a4\u00a45", std::nullopt},
    };
    // The comparison is exact, without a tolerance, so "0.8" must parse to the very float that the
    // literal 0.8f has.
    for (const auto& c : cases)
        EXPECT_EQ(DBHelper::ParseConfigFloat(c.text), c.expected) << '"' << c.text << '"';
}

class DBHelperConfigTest : public GameRulesTest {};

// One set of rows is read through both numeric getters, so each key shows where they part: "12.5"
// is 12.5 as a float but gives the default as an integer.
TEST_F(DBHelperConfigTest, GettersReadEachTextByItsType) {
    setConfig({{"int", "12"},
               {"blanks", " -3 "},
               {"half", "12.5"},
               {"grouped", "1,000"},
               {"exponent", "2.5e1"},
               {"word", "abc"},
               {"pet_max_level", "80"}});
    // The default -1 marks a failed read in this table. The row for "blanks" therefore holds -3,
    // which can't be mistaken for it.
    struct Case {
        const char* key;
        int32_t asInt;
        float asFloat;
    } cases[] = {
        {"int", 12, 12.0f},
        {"blanks", -3, -3.0f},
        {"half", -1, 12.5f},
        {"grouped", -1, 1000.0f},
        {"exponent", -1, 25.0f},
        {"word", -1, -1.0f},
        {"missing", -1, -1.0f},
        // Keys match exactly: another letter case is another key.
        {"Pet_Max_Level", -1, -1.0f},
        {"pet_max_level", 80, 80.0f},
        {"pet_max_level ", -1, -1.0f},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DBHelper::GetConfigInt(c.key, -1), c.asInt) << c.key;
        EXPECT_EQ(DBHelper::GetConfigFloat(c.key, -1.0f), c.asFloat) << c.key;
    }
    // The string getter hands back the stored text unparsed, and "Word" misses it because keys are
    // case-sensitive here too.
    EXPECT_EQ(DBHelper::GetConfigString("word", "none"), "abc");
    EXPECT_EQ(DBHelper::GetConfigString("Word", "none"), "none");
}

// The first half of the pair says whether the value was read. With key "int" holding 7 and a
// default of 7, GetConfigInt would return 7 either way; the pair form returns true only for the
// stored one.
TEST_F(DBHelperConfigTest, PairFormsTellAMissingOrUnreadableKeyFromItsDefault) {
    setConfig({{"int", "7"}, {"zero", "0"}, {"half", "12.5"}, {"nothing", std::nullopt}, {"empty", ""}});
    EXPECT_EQ(DBHelper::GetGameConfigInt("int", 7), std::pair(true, 7));
    EXPECT_EQ(DBHelper::GetGameConfigInt("zero", 0), std::pair(true, 0));
    // The key exists, but "12.5" is no integer, so the result is the same false and default that a
    // missing key gives.
    EXPECT_EQ(DBHelper::GetGameConfigInt("half", 3), std::pair(false, 3));
    EXPECT_EQ(DBHelper::GetGameConfigInt("missing", 0), std::pair(false, 0));
    EXPECT_EQ(DBHelper::GetGameConfigFloat("half", 1.0f), std::pair(true, 12.5f));
    // For numbers, an empty or null value counts as unreadable and yields the default. The string
    // form below treats both as found.
    EXPECT_EQ(DBHelper::GetGameConfigFloat("empty", 1.0f), std::pair(false, 1.0f));
    EXPECT_EQ(DBHelper::GetGameConfigFloat("nothing", 2.0f), std::pair(false, 2.0f));

    // A row holding null is found and hands back null, not the default.
    EXPECT_EQ(DBHelper::GetGameConfigString("nothing", "d"), std::pair(true, std::optional<std::string>()));
    // The default replaces only a missing row, so callers of the string getter must be ready for
    // nullopt even when they pass a default.
    EXPECT_EQ(DBHelper::GetConfigString("nothing", "d"), std::nullopt);
    EXPECT_EQ(DBHelper::GetGameConfigString("empty", "d"), std::pair(true, std::optional<std::string>("")));
    EXPECT_EQ(DBHelper::GetGameConfigString("missing", "d"),
              std::pair(false, std::optional<std::string>("d")));
    EXPECT_EQ(DBHelper::GetConfigInt("nothing", 5), 5);
}

TEST_F(DBHelperConfigTest, TheFirstRowOfANameWinsAndAnEmptyTableGivesDefaults) {
    // These calls run before setConfig, so the table has no rows: values fall back to the default
    // and row lookups give a null pointer.
    EXPECT_EQ(DBHelper::GetConfigInt("anything", 4), 4);
    EXPECT_EQ(DBHelper::GetGameConfigByName("anything"), nullptr);
    EXPECT_EQ(DBHelper::GetGameConfigByName(std::nullopt), nullptr);

    setConfig({{"a", "1"}, {"b", "2"}});
    const auto row = DBHelper::GetGameConfigByName("b");
    // A fatal check, because the lines below dereference the row.
    ASSERT_TRUE(row);
    EXPECT_EQ(row->id, 2);
    EXPECT_EQ(row->value, "2");
}

// The read between the two setConfig calls matters: it would leave 10 in a cache, and the second
// read shows that new rows replace it. The default 25 differs from both stored values.
TEST_F(DBHelperConfigTest, ConfigurationReplacedByTheServerIsReadAtOnce) {
    setConfig({{"max_world", "10"}});
    EXPECT_EQ(DBHelper::GetConfigInt("max_world", 25), 10);
    setConfig({{"max_world", "12"}});
    EXPECT_EQ(DBHelper::GetConfigInt("max_world", 25), 12);
    // The rows survive a restart: they are in the file, not only in the cache.
    openDatabase();
    EXPECT_EQ(DBHelper::GetConfigInt("max_world", 25), 12);
}

TEST_F(DBHelperConfigTest, ConfigurationSetNameAndVersions) {
    // With no version rows the set name is the text "null", not an empty string, and a version
    // lookup gives the caller's default.
    EXPECT_EQ(DBHelper::GetConfigSetName(), "null");
    EXPECT_EQ(DBHelper::GetVersionInt("common", 3), 3);

    auto common = std::make_shared<DBConfigVersion>("common", 17);
    common->config_set_name = "main_b";
    // This record leaves config_set_name unset, so "main_b" can come only from the "common" one.
    auto hero = std::make_shared<DBConfigVersion>("hero", 4);
    DBService::getInstance().SaveConfigVersions({common, hero});
    EXPECT_EQ(DBHelper::GetConfigSetName(), "main_b");
    EXPECT_EQ(DBHelper::GetVersionInt("common", 3), 17);
    EXPECT_EQ(DBHelper::GetVersionInt("hero", 3), 4);
    EXPECT_EQ(DBHelper::GetVersionInt("pet", 3), 3);
}

TEST_F(DBHelperConfigTest, AnUnreadableVersionTableGivesTheEmptyName) {
    // Dropping the table makes the query itself fail. The set name is then "" where an empty table
    // gives "null", so the two states can be told apart, while version lookups still give the
    // default.
    DBService::getInstance().GetConnection().exec("drop table DBConfigVersion");
    EXPECT_EQ(DBHelper::GetConfigSetName(), "");
    EXPECT_EQ(DBHelper::GetVersionInt("common", 9), 9);
}

}  // namespace
