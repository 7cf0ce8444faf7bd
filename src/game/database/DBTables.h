// The table set of the database file in creation order, and the steps each built table offers.
#pragma once

#include <string>
#include <vector>

#include "game/database/DBHelper.h"
#include "game/database/JsonForm.h"

enum class TableKind {
    Bookkeeping,  // DBConfigVersion
    Player,       // emptied by ClearAllPlayerData
    FromServer,   // configuration replaced whole by the server's newer versions
    ShippedOnly,  // configuration that only the shipped file brings
};

// What the service and the builder of the shipped file do with a table, without knowing its record type.
struct TableOps {
    const std::string& (*tableName)();
    void (*create)(DBService& service);
    // Reads a JSON array of rows in the server's shape and stores them with DBHelper::SaveConfigs.
    void (*saveConfigsFromJson)(const OrderedJson& rows);
};

struct TableEntry {
    int number;
    const char* name;
    TableKind kind;
    const TableOps* ops = nullptr;  // none until the table's record type is built
};

namespace tableops {

template <DBRecord T>
const std::string& tableName() {
    return T::fields().tableName();
}

template <DBRecord T>
void create(DBService& service) {
    service.CreateTable<T>();
}

template <DBRecord T>
void saveConfigsFromJson(const OrderedJson& rows) {
    if (!rows.is_array()) throw JsonFormError(tableName<T>() + ": the rows are not a JSON array");
    RecordList<T> records;
    records.reserve(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        auto record = std::make_shared<T>();
        try {
            if (!rows[i].is_object()) throw JsonFormError("not a JSON object");
            JsonForm::ReadInto(rows[i], *record);
        } catch (const std::exception& e) {
            throw JsonFormError(tableName<T>() + " row " + std::to_string(i) + ": " + e.what());
        }
        records.push_back(std::move(record));
    }
    DBHelper::SaveConfigs(records);
}

}  // namespace tableops

template <DBRecord T>
const TableOps* tableOps() {
    static const TableOps ops{&tableops::tableName<T>, &tableops::create<T>,
                              &tableops::saveConfigsFromJson<T>};
    return &ops;
}

// The 102 tables, numbered in creation order.
const std::vector<TableEntry>& AllTables();
// The player tables in the order ClearAllPlayerData empties them.
const std::vector<std::string>& PlayerTablesInClearOrder();
