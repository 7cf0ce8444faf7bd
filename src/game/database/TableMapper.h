// The statements and row operations of a record's table, all derived from its field list.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "game/database/RecordFields.h"
#include "game/database/RecordList.h"
#include "game/database/SqlConnection.h"
#include "game/database/Where.h"

struct TableStatements {
    std::string table;
    std::string create;
    std::vector<std::string> columnNames;
    std::vector<std::string> columnDeclarations;
    std::string insert;           // names every column but an auto-increment key
    std::string insertOrReplace;  // names every column
    std::string update;           // empty for a table without a key
    std::string deleteByKey;      // empty for a table without a key
    std::string deleteAll;
};

// `"name" type ` then "primary key ", "autoincrement " and "not null " as they apply.
std::string columnDeclaration(const FieldInfo& column);
TableStatements buildTableStatements(const std::string& table, const std::vector<const FieldInfo*>& columns);

// Adds to `table` every declared column whose name is missing from it (names compared ignoring case).
void addMissingColumns(SqlConnection& connection, const TableStatements& statements);

// What a read does with a row that does not convert (a JSON text that does not parse, a bad date-time).
enum class RowErrors {
    Skip,   // log the table and the row's key, leave the row out
    Throw,  // fail the read
};

void logSkippedRow(const std::string& table, const std::string& where, const std::exception& error);

namespace TableMapper {

template <DBRecord T>
const TableStatements& statements() {
    static const TableStatements built = [] {
        std::vector<const FieldInfo*> columns;
        for (const auto& f : T::fields().all())
            if (f->info.isColumn()) columns.push_back(&f->info);
        return buildTableStatements(T::fields().tableName(), columns);
    }();
    return built;
}

// Create if missing, then add missing columns.
template <DBRecord T>
void CreateTable(SqlConnection& connection) {
    const TableStatements& s = statements<T>();
    connection.exec(s.create);
    addMissingColumns(connection, s);
}

template <DBRecord T>
void bindRow(SqlStatement& statement, const T& record, bool withAutoKey) {
    int index = 1;
    for (const auto& f : T::fields().all()) {
        if (!f->info.isColumn() || (!withAutoKey && f->info.role == FieldRole::AutoKey)) continue;
        f->bind(statement, index++, record);
    }
}

template <DBRecord T>
void afterInsert(SqlConnection& connection, T& record) {
    const FieldAccess<T>* key = T::fields().keyField();
    if (key != nullptr && key->info.role == FieldRole::AutoKey)
        key->setRowId(record, connection.lastInsertRowId());
}

// Plain insert (a duplicate key fails) or insert or replace; an auto-increment key is read back.
template <DBRecord T>
void Insert(SqlConnection& connection, T& record, bool orReplace) {
    const TableStatements& s = statements<T>();
    SqlStatement statement = connection.prepare(orReplace ? s.insertOrReplace : s.insert);
    bindRow(statement, record, orReplace);
    statement.step();
    afterInsert(connection, record);
}

// Every record in list order inside one savepoint: all rows or none.
template <DBRecord T>
void InsertAll(SqlConnection& connection, const RecordList<T>& records, bool orReplace) {
    const TableStatements& s = statements<T>();
    SqlSavepoint savepoint(connection);
    SqlStatement statement = connection.prepare(orReplace ? s.insertOrReplace : s.insert);
    for (const auto& record : records) {
        if (!record) continue;
        bindRow(statement, *record, orReplace);
        statement.step();
        statement.reset();
        afterInsert(connection, *record);
    }
    savepoint.commit();
}

template <DBRecord T>
void Update(SqlConnection& connection, const T& record) {
    const TableStatements& s = statements<T>();
    const FieldAccess<T>* key = T::fields().keyField();
    if (key == nullptr) throw DBException("Cannot update " + s.table + ": it has no PK");
    if (s.update.empty()) return;
    SqlStatement statement = connection.prepare(s.update);
    int index = 1;
    for (const auto& f : T::fields().all())
        if (f->info.isColumn() && !f->info.isKey()) f->bind(statement, index++, record);
    key->bind(statement, index, record);
    statement.step();
}

template <DBRecord T>
void Delete(SqlConnection& connection, const T& record) {
    const TableStatements& s = statements<T>();
    const FieldAccess<T>* key = T::fields().keyField();
    if (key == nullptr) throw DBException("Cannot delete " + s.table + ": it has no PK");
    SqlStatement statement = connection.prepare(s.deleteByKey);
    key->bind(statement, 1, record);
    statement.step();
}

template <DBRecord T>
void DeleteAll(SqlConnection& connection) {
    connection.exec(statements<T>().deleteAll);
}

// The rows matching `where` in storage order (the first only with `firstOnly`).
template <DBRecord T>
RecordList<T> Select(SqlConnection& connection, const Where& where, bool firstOnly, RowErrors rowErrors) {
    const auto& list = T::fields();
    for (const auto& column : where.columns())
        if (list.findColumn(column) == nullptr)
            throw DBException("No column " + column + " in " + list.tableName());
    std::string sql = "select * from \"" + list.tableName() + "\"" + where.sql() + " order by rowid";
    if (firstOnly) sql += " limit 1";
    SqlStatement statement = connection.prepare(sql);
    where.bind(statement);

    // Columns the record no longer has are left unread.
    std::vector<const FieldAccess<T>*> byColumn(static_cast<size_t>(statement.columnCount()));
    int keyColumn = -1;
    for (int i = 0; i < statement.columnCount(); ++i) {
        byColumn[static_cast<size_t>(i)] = list.findColumn(statement.columnName(i));
        if (byColumn[static_cast<size_t>(i)] != nullptr &&
            byColumn[static_cast<size_t>(i)] == list.keyField())
            keyColumn = i;
    }

    RecordList<T> rows;
    size_t rowNumber = 0;
    while (statement.step()) {
        ++rowNumber;
        auto record = std::make_shared<T>();
        try {
            for (size_t i = 0; i < byColumn.size(); ++i) {
                int column = static_cast<int>(i);
                if (byColumn[i] != nullptr && statement.columnType(column) != SqlValueType::Null)
                    byColumn[i]->read(statement, column, *record);
            }
        } catch (const std::exception& e) {
            if (rowErrors == RowErrors::Throw) throw;
            std::string which = keyColumn >= 0 ? "\"" + list.keyField()->info.column +
                                                     "\" = " + std::string(statement.columnText(keyColumn))
                                               : "row " + std::to_string(rowNumber);
            logSkippedRow(list.tableName(), which, e);
            continue;
        }
        rows.push_back(std::move(record));
    }
    return rows;
}

}  // namespace TableMapper
