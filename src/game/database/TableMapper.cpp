// Statement texts of record tables and the column-adding step.
#include "game/database/TableMapper.h"

#include <fmt/format.h>

// Derives the SQL texts of a record's table from its field descriptions, and brings a table that
// lacks some of those columns up to date. buildTableStatements turns each field into a
// declaration, and those same strings serve both the create statement and the later alter table,
// so a column reads the same whichever way it was made. Parameters follow field order, with the
// key last in an update; bindRow and Update bind by position and depend on that order.
std::string columnDeclaration(const FieldInfo& column) {
    std::string declaration = fmt::format("\"{}\" {} ", column.column, column.sqlType);
    if (column.isKey()) declaration += "primary key ";
    // SQLite takes autoincrement only as part of the primary key clause, so it has to follow
    // "primary key" directly. An integer auto key Id comes out as "Id" integer primary key
    // autoincrement not null.
    if (column.role == FieldRole::AutoKey) declaration += "autoincrement ";
    if (column.isKey()) declaration += "not null ";
    return declaration;
}

namespace {

// The suffix goes after each quoted name: for A and B an empty suffix gives "A","B", and " = ?"
// gives "A" = ?,"B" = ? for the set part of an update.
std::string quotedList(const std::vector<const FieldInfo*>& columns, const char* suffix) {
    std::string text;
    for (const FieldInfo* c : columns) {
        if (!text.empty()) text += ",";
        text += fmt::format("\"{}\"{}", c->column, suffix);
    }
    return text;
}

std::string insertStatement(const std::string& table, const std::vector<const FieldInfo*>& columns,
                            bool orReplace) {
    const char* verb = orReplace ? "insert OR REPLACE into" : "insert into";
    // Reached when an auto-increment key is the table's only column: SQL has no empty column list,
    // so the row is made from defaults.
    if (columns.empty()) return fmt::format("{} \"{}\" default values", verb, table);
    std::string marks;
    for (size_t i = 0; i < columns.size(); ++i)
        marks += i == 0 ? "?" : ",?";
    return fmt::format("{} \"{}\"({}) values ({})", verb, table, quotedList(columns, ""), marks);
}

}  // namespace

TableStatements buildTableStatements(const std::string& table, const std::vector<const FieldInfo*>& columns) {
    TableStatements s;
    s.table = table;
    const FieldInfo* key = nullptr;
    std::vector<const FieldInfo*> insertColumns, valueColumns;
    for (const FieldInfo* c : columns) {
        s.columnNames.push_back(c->column);
        s.columnDeclarations.push_back(columnDeclaration(*c));
        if (c->isKey()) key = c;
        // This filter must match the one in bindRow, which skips the auto key when withAutoKey is
        // false; otherwise each value after the key would land in its neighbour's parameter.
        if (c->role != FieldRole::AutoKey) insertColumns.push_back(c);
        if (!c->isKey()) valueColumns.push_back(c);
    }
    s.create =
        fmt::format("create table if not exists \"{}\"(\n{})", table, fmt::join(s.columnDeclarations, ",\n"));
    s.insert = insertStatement(table, insertColumns, false);
    s.insertOrReplace = insertStatement(table, columns, true);
    if (key != nullptr) {
        // With a key but no other column there is nothing to set, so update stays empty and
        // TableMapper::Update returns without running anything.
        if (!valueColumns.empty())
            s.update = fmt::format("update \"{}\" set {} where \"{}\" = ?", table,
                                   quotedList(valueColumns, " = ?"), key->column);
        s.deleteByKey = fmt::format("delete from \"{}\" where \"{}\" = ?", table, key->column);
    }
    s.deleteAll = fmt::format("delete from \"{}\"", table);
    return s;
}

void addMissingColumns(SqlConnection& connection, const TableStatements& statements) {
    std::vector<std::string> existing;
    {
        SqlStatement info = connection.prepare(fmt::format("PRAGMA table_info(\"{}\")", statements.table));
        while (info.step())
            existing.emplace_back(info.columnText(1));
    }
    for (size_t i = 0; i < statements.columnNames.size(); ++i) {
        bool present = false;
        for (const auto& name : existing)
            present = present || equalsIgnoringCase(name, statements.columnNames[i]);
        if (!present)
            connection.exec(fmt::format("alter table \"{}\" add column {}", statements.table,
                                        statements.columnDeclarations[i]));
    }
}

void logSkippedRow(const std::string& table, const std::string& where, const std::exception& error) {
    engine::log::warn("Skipped a row of {} ({}) that does not read: {}", table, where, error.what());
}
