// The staging of a configuration update's table lists: which lists are stored, in what order, and bad rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/database/JsonForm.h"
#include "game/server/UpdateDataTables.h"

namespace {

using DataServices::API::Response::UpdateData;

// Gives the names in staging order. StageConfigTables finishes before the loop starts, so a row
// that does not read throws out of here without a partial list.
std::vector<std::string> stagedNames(const UpdateData& data) {
    std::vector<std::string> names;
    for (const auto& table : StageConfigTables(data))
        names.push_back(table.name);
    return names;
}

TEST(UpdateDataTablesTest, EveryTableListButTheErrorTextsAndLanguagesIsStored) {
    OrderedJson json = OrderedJson::object();
    std::vector<std::string> expected;
    for (const auto& field : UpdateData::fields().all()) {
        const std::string& name = field->info.member;
        json[name] = OrderedJson::array();
        // An empty array already counts as a present list. The expected names come from the type's
        // own field list, so a table added to the reply but not to the staging fails the last
        // comparison.
        if (name != "versions" && name != "error_codes" && name != "languages") expected.push_back(name);
    }
    UpdateData data;
    JsonForm::ReadInto(json, data);
    std::vector<std::string> names = stagedNames(data);
    EXPECT_EQ(names.size(), 83u);
    // Stored in the refresh's own order, which differs from the reply's in a few places.
    EXPECT_EQ(names.front(), "hero");
    EXPECT_EQ(names.back(), "alchemy_shop");
    // Sorting loses the staging order, so it has to follow the checks of the first and last name.
    std::sort(names.begin(), names.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(names, expected);
}

TEST(UpdateDataTablesTest, AbsentListsAreLeftOut) {
    UpdateData data;
    // The reply names relic first, yet chests is staged first; the empty relic list is still
    // staged.
    JsonForm::ReadInto(OrderedJson::parse(R"({"relic": [], "chests": [{"id": 1}]})"), data);
    EXPECT_EQ(stagedNames(data), (std::vector<std::string>{"chests", "relic"}));
    EXPECT_TRUE(stagedNames(UpdateData{}).empty());
}

TEST(UpdateDataTablesTest, ARowThatDoesNotReadFailsTheWholeStagingNamingIt) {
    const char* bodies[] = {
        R"({"chests": [{"id": 1}, 7]})",
        R"({"common": [{"id": "seven"}]})",
        R"({"hero": [{"id": 1}], "alchemy_shop": ["row"]})",
    };
    for (const char* body : bodies) {
        UpdateData data;
        // Reading the reply stands outside the try: bad rows must pass through here and throw only
        // when they are staged.
        JsonForm::ReadInto(OrderedJson::parse(body), data);
        try {
            StageConfigTables(data);
            ADD_FAILURE() << "staged: " << body;
        } catch (const JsonFormError& e) {
            EXPECT_NE(std::string(e.what()).find(" row "), std::string::npos) << e.what();
        }
    }
}

}  // namespace
