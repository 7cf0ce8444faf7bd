// Condition text and binding of filtered reads.
#include "game/database/Where.h"

#include <fmt/format.h>

// Collects the conditions of a filtered read as text with ? marks and keeps the values apart until
// the statement is prepared. Each comparison goes through add, sql() joins the texts with "and",
// and bind() then supplies the values in the order they were added. So eq on A with 5 and le on B
// with 9 give where "A" = ? and "B" <= ?, with 5 as parameter 1 and 9 as parameter 2.
void SqlArg::bind(SqlStatement& statement, int index) const {
    std::visit(
        [&](const auto& v) {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::monostate>)
                statement.bindNull(index);
            else if constexpr (std::is_same_v<V, int64_t>)
                statement.bindInt64(index, v);
            else if constexpr (std::is_same_v<V, double>)
                statement.bindDouble(index, v);
            else
                statement.bindText(index, v);
        },
        value_);
}

Where& Where::add(std::string column, std::string condition, SqlArg value, bool bound) {
    columns_.push_back(std::move(column));
    conditions_.push_back(std::move(condition));
    // An "is null" text has no ? mark; storing a value for it would shift all later parameters by
    // one.
    if (bound) values_.push_back(std::move(value));
    return *this;
}

Where& Where::eq(std::string column, SqlArg value) {
    // In SQL a comparison with NULL is never true, so an absent value needs its own text to find
    // the rows where the column is NULL.
    if (value.isNull()) {
        std::string condition = fmt::format("\"{}\" is null", column);
        return add(std::move(column), std::move(condition), std::move(value), false);
    }
    // The text is built before column is moved into add; formatting it inside that call could read
    // a name already moved from.
    std::string condition = fmt::format("\"{}\" = ?", column);
    return add(std::move(column), std::move(condition), std::move(value), true);
}

Where& Where::eqFolded(std::string column, SqlArg value) {
    std::string condition = fmt::format("lower(\"{}\") = lower(?)", column);
    return add(std::move(column), std::move(condition), std::move(value), true);
}

// Rows whose column is NULL do not match, and an absent value is bound as NULL and so matches no
// row.
Where& Where::le(std::string column, SqlArg value) {
    std::string condition = fmt::format("\"{}\" <= ?", column);
    return add(std::move(column), std::move(condition), std::move(value), true);
}

std::string Where::sql() const {
    if (conditions_.empty()) return {};
    return fmt::format(" where {}", fmt::join(conditions_, " and "));
}

void Where::bind(SqlStatement& statement) const {
    int index = 1;
    for (const auto& value : values_)
        value.bind(statement, index++);
}
