// Round trips of configuration tables through SaveConfigs and a restart: the rows read back equal, in storage
// order, with null JSON objects stored as NULL. Rows come from a fixture file per table, or for the economy
// families from fixtures/EconomyTables.json.
#pragma once

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "RecordsTestSupport.h"
#include "game/database/DBHelper.h"
#include "game/database/DBTables.h"
#include "game/database/JsonForm.h"

namespace economytables {

inline const TableEntry& entryOf(const std::string& table) {
    for (const TableEntry& entry : AllTables())
        if (table == entry.name) return entry;
    throw std::runtime_error("no table " + table);
}

inline const OrderedJson& fixtures() {
    static const OrderedJson all = readFixture("EconomyTables.json");
    return all;
}

// The rows as the fixture describes them, in the order a whole-table read gives: ascending id for a table
// keyed by id, file order for a table without a key.
template <DBRecord T>
std::vector<std::string> expectedTexts(const OrderedJson& rows) {
    std::vector<T> records;
    for (const auto& row : rows) {
        T record{};
        JsonForm::ReadInto(row, record);
        records.push_back(std::move(record));
    }
    if (T::fields().keyField() != nullptr)
        std::stable_sort(records.begin(), records.end(), [](const T& a, const T& b) { return a.id < b.id; });
    std::vector<std::string> texts;
    for (const auto& record : records)
        texts.push_back(JsonForm::ToText(record));
    return texts;
}

template <DBRecord T>
void expectNullObjectsStoredAsNull(DBService& service, const OrderedJson& rows) {
    for (const auto& f : T::fields().all()) {
        if (f->info.role != FieldRole::JsonColumn) continue;
        size_t nullRows = 0;
        for (const auto& row : rows)
            if (row.contains(f->info.member) && row[f->info.member].is_null()) ++nullRows;
        SqlStatement count = service.GetConnection().prepare(fmt::format(
            R"(select count(*) from "{}" where "{}" is null)", T::fields().tableName(), f->info.column));
        ASSERT_TRUE(count.step());
        EXPECT_EQ(static_cast<size_t>(count.columnInt64(0)), nullRows) << f->info.column;
    }
}

template <DBRecord T>
void roundTripRows(TempDatabase& db, const OrderedJson& rows) {
    const std::string table = T::fields().tableName();
    SCOPED_TRACE(table);
    ASSERT_GE(rows.size(), 2u);
    const TableEntry& entry = entryOf(table);
    ASSERT_NE(entry.ops, nullptr);
    ASSERT_EQ(entry.ops, tableOps<T>());
    ASSERT_EQ(entry.ops->tableName(), table);
    entry.ops->saveConfigsFromJson(rows);
    db.reopen();

    std::vector<std::string> read;
    for (const auto& record : DBHelper::GetList<T>())
        read.push_back(JsonForm::ToText(*record));
    EXPECT_EQ(read, expectedTexts<T>(rows));
    expectNullObjectsStoredAsNull<T>(*db.service, rows);

    // A second replacement leaves exactly the new rows.
    entry.ops->saveConfigsFromJson(OrderedJson::array({rows[0]}));
    db.reopen();
    EXPECT_EQ(DBService::getInstance().GetList<T>().size(), 1u);
}

// The rows of the table's entry in fixtures/EconomyTables.json.
template <DBRecord T>
void roundTrip(TempDatabase& db) {
    const std::string table = T::fields().tableName();
    ASSERT_TRUE(fixtures().contains(table)) << table;
    roundTripRows<T>(db, fixtures()[table]);
}

struct TableCase {
    const char* name;
    void (*run)(TempDatabase&);
};

}  // namespace economytables
