// How each member type is declared, bound and read as a column; its JSON form is core's.
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

#include "engine/time/DateTime.h"
#include "game/core/JsonValueCodecs.h"
#include "game/database/SqlConnection.h"

namespace codec {

// True for the integers whose whole range fits a signed 32-bit value: signed up to 4 bytes,
// unsigned up to 2. bool is left out because the codecs give it a branch of its own.
template <class M>
constexpr bool isSmallInteger() {
    if constexpr (std::is_integral_v<M> && !std::is_same_v<M, bool>)
        return std::is_signed_v<M> ? sizeof(M) <= 4 : sizeof(M) <= 2;
    return false;
}
// uint32_t belongs here since it reaches 4294967295, beyond signed 32 bits. uint64_t is in neither
// group, so declaring a column of that type stops the build.
template <class M>
constexpr bool isBigInteger() {
    return std::is_same_v<M, int64_t> || std::is_same_v<M, uint32_t>;
}

// The declared SQLite type of a column of member type M; a nullable member is declared as its value type.
template <class M>
constexpr const char* declaredType() {
    // An optional is unwrapped first, so it declares the same type as its value. The exact word
    // "integer" matters for an auto-increment key: SQLite allows autoincrement on an integer
    // primary key, not on a bigint one.
    if constexpr (IsOptional<M>::value)
        return declaredType<typename M::value_type>();
    else if constexpr (std::is_same_v<M, bool> || std::is_enum_v<M> || isSmallInteger<M>())
        return "integer";
    else if constexpr (isBigInteger<M>())
        return "bigint";
    else if constexpr (std::is_floating_point_v<M>)
        return "float";
    else if constexpr (std::is_same_v<M, std::string>)
        return "varchar";
    else if constexpr (std::is_same_v<M, engine::DateTime>)
        return "datetime";
    else
        static_assert(unsupported<M>,
                      "Cannot store type: only the column types of the mapping rules are columns");
}

// The branches pair with those of readColumn; change both together, or stored rows will no longer
// read back. An empty optional becomes NULL, which Select passes over, so the member keeps what
// its constructor gave it.
template <class M>
void bindValue(SqlStatement& statement, int index, const M& value) {
    if constexpr (IsOptional<M>::value) {
        if (value)
            bindValue(statement, index, *value);
        else
            statement.bindNull(index);
    } else if constexpr (std::is_same_v<M, bool>) {
        // std::is_integral_v is true for bool as well, so this test has to come before the integer
        // branch.
        statement.bindInt64(index, value ? 1 : 0);
    } else if constexpr (std::is_enum_v<M>) {
        statement.bindInt64(index, static_cast<int64_t>(value));
    } else if constexpr (std::is_integral_v<M>) {
        statement.bindInt64(index, static_cast<int64_t>(value));
    } else if constexpr (std::is_floating_point_v<M>) {
        statement.bindDouble(index, static_cast<double>(value));
    } else if constexpr (std::is_same_v<M, std::string>) {
        statement.bindText(index, value);
    } else if constexpr (std::is_same_v<M, engine::DateTime>) {
        statement.bindText(index, value.ToSqlText());
    } else {
        static_assert(unsupported<M>, "Cannot store type");
    }
}

// Reads a column that is not NULL (a NULL column leaves the member at its constructor value).
template <class M>
void readColumn(const SqlStatement& statement, int index, M& value) {
    if constexpr (IsOptional<M>::value) {
        // Reading into a separate value first means a date-time that throws leaves the optional as
        // it was. The caller must have ruled out NULL, as Select does, because this branch ends
        // with the optional holding a value.
        typename M::value_type inner{};
        readColumn(statement, index, inner);
        value = std::move(inner);
    } else if constexpr (std::is_same_v<M, bool>) {
        // Only a stored 1 reads as true; 0, 2 and -1 all give false.
        value = statement.columnInt64(index) == 1;
    } else if constexpr (std::is_enum_v<M> || std::is_integral_v<M>) {
        value = static_cast<M>(statement.columnInt64(index));
    } else if constexpr (std::is_floating_point_v<M>) {
        value = static_cast<M>(statement.columnDouble(index));
    } else if constexpr (std::is_same_v<M, std::string>) {
        value = std::string(statement.columnText(index));
    } else if constexpr (std::is_same_v<M, engine::DateTime>) {
        std::string_view text = statement.columnText(index);
        auto parsed = engine::DateTime::Parse(text);
        // Inside Select this exception either drops the row with a log line or fails the whole
        // read, depending on RowErrors.
        if (!parsed) throw DBException("Cannot read date-time text \"" + std::string(text) + "\"");
        // The kind is set to Unspecified whatever the parser made of the text, so a value bound
        // with another kind does not get it back on reading.
        value = parsed->WithKind(engine::DateTimeKind::Unspecified);
    } else {
        static_assert(unsupported<M>, "Don't know how to read this type");
    }
}

}  // namespace codec
