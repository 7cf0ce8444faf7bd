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
    // The column declarations of the record, in column order.
    std::vector<FieldInfo> (*columns)();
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

// Reads a JSON array of rows in the server's shape; fails naming the table and the row that does not read.
template <DBRecord T>
RecordList<T> readConfigsFromJson(const OrderedJson& rows) {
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
    return records;
}

template <DBRecord T>
void saveConfigsFromJson(const OrderedJson& rows) {
    DBHelper::SaveConfigs(readConfigsFromJson<T>(rows));
}

template <DBRecord T>
std::vector<FieldInfo> columns() {
    std::vector<FieldInfo> list;
    for (const auto& f : T::fields().all())
        if (f->info.isColumn()) list.push_back(f->info);
    return list;
}

}  // namespace tableops

template <DBRecord T>
const TableOps* tableOps() {
    static const TableOps ops{&tableops::tableName<T>, &tableops::create<T>,
                              &tableops::saveConfigsFromJson<T>, &tableops::columns<T>};
    return &ops;
}

// The steps of many tables are heavy to compile in one file: a file of table steps instantiates them with
// TABLE_OPS_DEFINE(T), and the table set refers to them with TABLE_OPS_EXTERN(T).
#define TABLE_OPS_EXTERN(T) extern template const TableOps* tableOps<T>();
#define TABLE_OPS_DEFINE(T) template const TableOps* tableOps<T>();

// The 102 tables, numbered in creation order.
const std::vector<TableEntry>& AllTables();
// The player tables in the order ClearAllPlayerData empties them.
const std::vector<std::string>& PlayerTablesInClearOrder();
