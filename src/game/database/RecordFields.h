// The field list of a record type: its one declaration drives the table, the rows and the JSON form.
//
//   static const RecordFields<DBMediation>& fields() {
//       static const auto list = RecordFields<DBMediation>::table("DBMediation")
//           .key("id", &DBMediation::id)
//           .column("placement", &DBMediation::placement);
//       return list;
//   }
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "game/core/StringCase.h"
#include "game/database/ValueCodecs.h"

enum class FieldRole {
    Column,      // a column property
    Key,         // the primary-key column
    AutoKey,     // the auto-increment primary-key column
    JsonColumn,  // a text column holding the JSON form of an object property that is no column itself
    Field,       // a public field: in the JSON form only, never a column
    JsonText,    // the text of a JSON column travelling in the JSON form too, beside its object
};

struct FieldInfo {
    std::string column;  // column name; empty for a public field
    std::string member;  // JSON member name: the object property's name for a JSON column
    FieldRole role = FieldRole::Column;
    const char* sqlType = nullptr;  // declared type of a column

    bool isColumn() const { return role != FieldRole::Field && role != FieldRole::JsonText; }
    bool isKey() const { return role == FieldRole::Key || role == FieldRole::AutoKey; }
};

// Every record answers its cache key.
template <class T>
concept CachableObject = requires(const T& record) {
    { record.getId() } -> std::convertible_to<std::string>;
};

template <class T>
concept DBRecord = HasFieldList<T> && CachableObject<T>;

template <class T>
class FieldAccess {
public:
    explicit FieldAccess(FieldInfo fieldInfo) : info(std::move(fieldInfo)) {}
    virtual ~FieldAccess() = default;
    FieldAccess(const FieldAccess&) = delete;
    FieldAccess& operator=(const FieldAccess&) = delete;

    virtual void bind(SqlStatement& statement, int index, const T& record) const = 0;
    virtual void read(const SqlStatement& statement, int index, T& record) const = 0;
    virtual void writeJson(const T& record, OrderedJson& out) const = 0;
    virtual void readJson(const OrderedJson& in, T& record) const = 0;
    // The new value of an auto-increment key after an insert.
    virtual void setRowId(T&, int64_t) const {}

    const FieldInfo info;
};

namespace fieldaccess {

// A column whose value is the member itself.
template <class T, class M>
class Column final : public FieldAccess<T> {
public:
    Column(FieldInfo fieldInfo, M T::*member) : FieldAccess<T>(std::move(fieldInfo)), member_(member) {}
    void bind(SqlStatement& statement, int index, const T& record) const override {
        codec::bindValue(statement, index, record.*member_);
    }
    void read(const SqlStatement& statement, int index, T& record) const override {
        codec::readColumn(statement, index, record.*member_);
    }
    void writeJson(const T& record, OrderedJson& out) const override {
        codec::writeJsonValue(record.*member_, out);
    }
    void readJson(const OrderedJson& in, T& record) const override {
        codec::readMemberJson(in, record.*member_);
    }
    void setRowId(T& record, int64_t rowId) const override {
        if constexpr (codec::IsOptional<M>::value) {
            if constexpr (std::is_integral_v<typename M::value_type>)
                record.*member_ = static_cast<typename M::value_type>(rowId);
        } else if constexpr (std::is_integral_v<M>) {
            record.*member_ = static_cast<M>(rowId);
        }
    }

private:
    M T::*member_;
};

// A text column mirroring an object property: NULL for an absent object, else its JSON text; a text read
// back replaces the object with a new one parsed from it, a NULL leaves the object as it was.
template <class T, class M>
class JsonColumn final : public FieldAccess<T> {
public:
    JsonColumn(FieldInfo fieldInfo, M T::*member) : FieldAccess<T>(std::move(fieldInfo)), member_(member) {}
    void bind(SqlStatement& statement, int index, const T& record) const override {
        const M& value = record.*member_;
        if constexpr (codec::IsOptional<M>::value || codec::IsSharedPtr<M>::value) {
            if (!value) {
                statement.bindNull(index);
                return;
            }
        }
        OrderedJson json;
        codec::writeJsonValue(value, json);
        statement.bindText(index, json.dump(-1, ' ', false, OrderedJson::error_handler_t::replace));
    }
    void read(const SqlStatement& statement, int index, T& record) const override {
        OrderedJson json = OrderedJson::parse(statement.columnText(index), nullptr, false);
        if (json.is_discarded())
            throw JsonFormError("column \"" + this->info.column + "\" holds no JSON text");
        M value{};
        codec::readJsonValue(json, value);
        record.*member_ = std::move(value);
    }
    void writeJson(const T& record, OrderedJson& out) const override {
        codec::writeJsonValue(record.*member_, out);
    }
    void readJson(const OrderedJson& in, T& record) const override {
        codec::readMemberJson(in, record.*member_);
    }

private:
    M T::*member_;
};

// A JSON column whose unreadable text leaves the object empty with an error line instead of failing the
// whole row; the line names the table and column only, never the text.
template <class T, class M>
class LenientJsonColumn final : public FieldAccess<T> {
public:
    LenientJsonColumn(FieldInfo fieldInfo, M T::*member, std::string table)
        : FieldAccess<T>(std::move(fieldInfo)), member_(member), table_(std::move(table)) {}
    void bind(SqlStatement& statement, int index, const T& record) const override {
        column_.bind(statement, index, record);
    }
    void read(const SqlStatement& statement, int index, T& record) const override {
        OrderedJson json = OrderedJson::parse(statement.columnText(index), nullptr, false);
        M value{};
        if (!json.is_discarded()) {
            try {
                codec::readJsonValue(json, value);
                record.*member_ = std::move(value);
                return;
            } catch (const JsonFormError&) {
                value = M{};
            }
        }
        engine::log::error("{}: column \"{}\" holds no readable JSON; read as empty", table_,
                           this->info.column);
        record.*member_ = std::move(value);
    }
    void writeJson(const T& record, OrderedJson& out) const override { column_.writeJson(record, out); }
    void readJson(const OrderedJson& in, T& record) const override { column_.readJson(in, record); }

private:
    M T::*member_;
    std::string table_;
    JsonColumn<T, M> column_{this->info, member_};
};

// The text of a JSON column as a JSON member of its own: written as the column's text (null for an absent
// object); a text read replaces the object with one parsed from it, a null leaves the object as it was.
template <class T, class M>
class JsonText final : public FieldAccess<T> {
public:
    JsonText(FieldInfo fieldInfo, M T::*member) : FieldAccess<T>(std::move(fieldInfo)), member_(member) {}
    void bind(SqlStatement&, int, const T&) const override {
        throw std::logic_error("a JSON text is no column");
    }
    void read(const SqlStatement&, int, T&) const override {
        throw std::logic_error("a JSON text is no column");
    }
    void writeJson(const T& record, OrderedJson& out) const override {
        const M& value = record.*member_;
        if constexpr (codec::IsOptional<M>::value || codec::IsSharedPtr<M>::value) {
            if (!value) {
                out = nullptr;
                return;
            }
        }
        OrderedJson json;
        codec::writeJsonValue(value, json);
        out = json.dump(-1, ' ', false, OrderedJson::error_handler_t::replace);
    }
    void readJson(const OrderedJson& in, T& record) const override {
        if (in.is_null()) return;
        if (!in.is_string()) codec::jsonMismatch(in, "a JSON text");
        OrderedJson json = OrderedJson::parse(in.get_ref<const std::string&>(), nullptr, false);
        if (json.is_discarded()) throw JsonFormError("\"" + this->info.member + "\" holds no JSON text");
        M value{};
        codec::readJsonValue(json, value);
        record.*member_ = std::move(value);
    }

private:
    M T::*member_;
};

// A public field: JSON form only.
template <class T, class M>
class Field final : public FieldAccess<T> {
public:
    Field(FieldInfo fieldInfo, M T::*member) : FieldAccess<T>(std::move(fieldInfo)), member_(member) {}
    void bind(SqlStatement&, int, const T&) const override { throw std::logic_error("a field is no column"); }
    void read(const SqlStatement&, int, T&) const override { throw std::logic_error("a field is no column"); }
    void writeJson(const T& record, OrderedJson& out) const override {
        codec::writeJsonValue(record.*member_, out);
    }
    void readJson(const OrderedJson& in, T& record) const override {
        codec::readMemberJson(in, record.*member_);
    }

private:
    M T::*member_;
};

// A member of a base record, listed in a derived record through the base's own field list.
template <class T, class Base>
class Inherited final : public FieldAccess<T> {
public:
    explicit Inherited(const FieldAccess<Base>& base) : FieldAccess<T>(base.info), base_(base) {}
    void bind(SqlStatement& statement, int index, const T& record) const override {
        base_.bind(statement, index, record);
    }
    void read(const SqlStatement& statement, int index, T& record) const override {
        base_.read(statement, index, record);
    }
    void writeJson(const T& record, OrderedJson& out) const override { base_.writeJson(record, out); }
    void readJson(const OrderedJson& in, T& record) const override { base_.readJson(in, record); }
    void setRowId(T& record, int64_t rowId) const override { base_.setRowId(record, rowId); }

private:
    const FieldAccess<Base>& base_;
};

}  // namespace fieldaccess

template <class T>
class RecordFields {
public:
    // The field list of a table record; the table is named `tableName`.
    static RecordFields table(std::string tableName) { return RecordFields(std::move(tableName)); }
    // The field list of a record that lives only in JSON texts.
    static RecordFields plain() { return RecordFields(std::string()); }

    RecordFields(RecordFields&&) noexcept = default;

    // Members of a base class are accepted, so a derived record lists its base's members too.
    template <class M, class Owner>
    requires std::is_base_of_v<Owner, T> RecordFields && key(std::string name, M Owner::*member) && {
        return std::move(*this).template addColumn<fieldaccess::Column<T, M>>(
            name, name, FieldRole::Key, codec::declaredType<M>(), member);
    }
    template <class M, class Owner>
    requires std::is_base_of_v<Owner, T> RecordFields && autoKey(std::string name, M Owner::*member) && {
        static_assert(std::is_same_v<M, int32_t> || std::is_same_v<M, std::optional<int32_t>> ||
                          std::is_same_v<M, int64_t> || std::is_same_v<M, std::optional<int64_t>>,
                      "an auto-increment key is a whole number");
        return std::move(*this).template addColumn<fieldaccess::Column<T, M>>(
            name, name, FieldRole::AutoKey, codec::declaredType<M>(), member);
    }
    template <class M, class Owner>
    requires std::is_base_of_v<Owner, T> RecordFields && column(std::string name, M Owner::*member) && {
        return std::move(*this).template addColumn<fieldaccess::Column<T, M>>(
            name, name, FieldRole::Column, codec::declaredType<M>(), member);
    }
    // A text column named `columnName` holding the JSON form of the object member `memberName`.
    template <class M, class Owner>
    requires std::is_base_of_v<Owner, T> RecordFields &&
        jsonColumn(std::string columnName, std::string memberName, M Owner::*member) && {
        return std::move(*this).template addColumn<fieldaccess::JsonColumn<T, M>>(
            columnName, memberName, FieldRole::JsonColumn, "varchar", member);
    }
    // As jsonColumn, but a text that is no JSON of the object leaves it empty and logs an error instead of
    // failing the row.
    template <class M, class Owner>
    requires std::is_base_of_v<Owner, T> RecordFields &&
        lenientJsonColumn(std::string columnName, std::string memberName, M Owner::*member) && {
        const std::string tableName = table_;
        return std::move(*this).template addColumn<fieldaccess::LenientJsonColumn<T, M>>(
            columnName, memberName, FieldRole::JsonColumn, "varchar", member, tableName);
    }
    // As jsonColumn, and the column's text also travels in the JSON form under the column's name, right
    // after the object.
    template <class M, class Owner>
    requires std::is_base_of_v<Owner, T> RecordFields &&
        jsonColumnAlsoInJson(std::string columnName, std::string memberName, M Owner::*member) && {
        const std::string textMember = columnName;
        return std::move(*this)
            .jsonColumn(std::move(columnName), std::move(memberName), member)
            .template addColumn<fieldaccess::JsonText<T, M>>("", textMember, FieldRole::JsonText, nullptr,
                                                             member);
    }
    template <class M, class Owner>
    requires std::is_base_of_v<Owner, T> RecordFields && field(std::string name, M Owner::*member) && {
        return std::move(*this).template addColumn<fieldaccess::Field<T, M>>("", name, FieldRole::Field,
                                                                             nullptr, member);
    }

    // Every member of the base record's field list, in its order.
    template <HasFieldList Base>
    requires std::is_base_of_v<Base, T> RecordFields && inherit() && {
        for (const auto& f : Base::fields().all()) {
            checkNew(f->info.column, f->info.member);
            add(std::make_unique<fieldaccess::Inherited<T, Base>>(*f));
        }
        return std::move(*this);
    }

    const std::string& tableName() const { return table_; }
    const std::vector<std::unique_ptr<FieldAccess<T>>>& all() const { return fields_; }
    // The primary-key field, or null for a table without a key.
    const FieldAccess<T>* keyField() const { return key_; }

    // The field whose column is `name` (ignoring case, as columns are matched), or null.
    const FieldAccess<T>* findColumn(std::string_view name) const {
        for (const auto& f : fields_)
            if (f->info.isColumn() && equalsIgnoringCase(f->info.column, name)) return f.get();
        return nullptr;
    }
    // The field of JSON member `name`: an exact match first, else one that differs only in letter case.
    const FieldAccess<T>* findMember(std::string_view name) const {
        for (const auto& f : fields_)
            if (f->info.member == name) return f.get();
        for (const auto& f : fields_)
            if (equalsIgnoringCase(f->info.member, name)) return f.get();
        return nullptr;
    }

private:
    explicit RecordFields(std::string tableName) : table_(std::move(tableName)) {}

    template <class Access, class M, class Owner, class... Extra>
    RecordFields&& addColumn(const std::string& column, const std::string& member, FieldRole role,
                             const char* sqlType, M Owner::*ownerMember, const Extra&... extra) && {
        M T::*ptr = ownerMember;
        checkNew(column, member);
        add(std::make_unique<Access>(FieldInfo{column, member, role, sqlType}, ptr, extra...));
        return std::move(*this);
    }

    void checkNew(const std::string& column, const std::string& member) const {
        for (const auto& f : fields_)
            if ((!column.empty() && equalsIgnoringCase(f->info.column, column)) || f->info.member == member)
                throw std::logic_error("field listed twice: " + member);
    }

    void add(std::unique_ptr<FieldAccess<T>> access) {
        if (access->info.isKey()) {
            if (key_ != nullptr) throw std::logic_error("a table has one key: " + table_);
            key_ = access.get();
        }
        fields_.push_back(std::move(access));
    }

    std::string table_;
    std::vector<std::unique_ptr<FieldAccess<T>>> fields_;
    const FieldAccess<T>* key_ = nullptr;
};

namespace codec {

// Public fields first, then properties, each group in declaration order; a JSON column travels under its
// object member's name and never as its text.
template <HasFieldList R>
void writeRecordJson(const R& record, OrderedJson& out) {
    out = OrderedJson::object();
    auto& members = out.get_ref<OrderedJson::object_t&>();
    const auto& list = R::fields().all();
    for (bool fieldsGroup : {true, false}) {
        for (const auto& f : list) {
            if ((f->info.role == FieldRole::Field) != fieldsGroup) continue;
            OrderedJson value;
            f->writeJson(record, value);
            members.emplace_back(f->info.member, std::move(value));
        }
    }
}

// Lenient reading (LenientJsonReading) skips null members and members that do not fit; the skip is logged
// by member name only, since a reply's values may be secrets.
template <HasFieldList R>
void readRecordJson(const OrderedJson& in, R& record) {
    const auto& list = R::fields();
    const bool lenient = LenientJsonReading::active();
    for (const auto& [name, value] : in.items()) {
        const FieldAccess<R>* f = list.findMember(name);
        if (f == nullptr) continue;
        if (lenient && value.is_null()) continue;
        try {
            f->readJson(value, record);
        } catch (const JsonFormError& e) {
            if (!lenient) throw JsonFormError("member \"" + std::string(name) + "\": " + e.what());
            engine::log::debug("JSON member \"{}\" skipped: its value does not fit", name);
        }
    }
}

}  // namespace codec
