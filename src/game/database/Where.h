// Conditions of filtered reads: column names quoted, every value bound.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "game/database/SqlConnection.h"

// One bound value of a condition; an absent text is no value at all.
class SqlArg {
public:
    SqlArg(std::nullopt_t) {}
    template <class I>
    requires(std::is_integral_v<I> || std::is_enum_v<I>) SqlArg(I value)
        : value_(static_cast<int64_t>(value)) {}
    SqlArg(double value) : value_(value) {}
    SqlArg(std::string value) : value_(std::move(value)) {}
    SqlArg(const char* value) : value_(std::string(value)) {}
    SqlArg(const std::optional<std::string>& value) {
        if (value) value_ = *value;
    }

    bool isNull() const { return std::holds_alternative<std::monostate>(value_); }
    void bind(SqlStatement& statement, int index) const;

private:
    std::variant<std::monostate, int64_t, double, std::string> value_;
};

class Where {
public:
    // column = value; an absent value matches the rows whose column is NULL.
    Where& eq(std::string column, SqlArg value);
    // lower(column) = lower(value), folding A to Z only; an absent value matches nothing.
    Where& eqFolded(std::string column, SqlArg value);
    Where& le(std::string column, SqlArg value);

    // " where ..." (empty without conditions).
    std::string sql() const;
    // Binds the values from parameter 1 on.
    void bind(SqlStatement& statement) const;
    const std::vector<std::string>& columns() const { return columns_; }

private:
    Where& add(std::string column, std::string condition, SqlArg value, bool bound);

    std::vector<std::string> columns_;
    std::vector<std::string> conditions_;
    std::vector<SqlArg> values_;
};
