// The statements that apply each table's rows, and the marks they hang on.
#include "register_db/row_applier.h"

#include <array>
#include <optional>

namespace register_db {
namespace {

// A table keyed by application, split and sub-data number, with an order
// (or class) in the key where it has one, and one value.
struct ChildTable {
    OfficeTable table;
    const char* name;
    const char* orderColumn;  // nullptr: none
    const char* valueColumn;
};

constexpr std::array<ChildTable, 4> kChildTables{{
    {OfficeTable::Readings, "readings", "position", "reading"},
    {OfficeTable::Classes, "classes", "class", "similar_groups"},
    {OfficeTable::WrittenMarks, "written_marks", nullptr, "written"},
    {OfficeTable::SearchTexts, "search_texts", "position", "search_text"},
}};

std::string KeyCondition(const ChildTable& table) {
    std::string condition = "application_number = ?1 AND split_number = ?2 AND sub_data_number = ?3";
    if (table.orderColumn) condition += std::string(" AND ") + table.orderColumn + " = ?4";
    return condition;
}

struct ChildStatements {
    Statement insert;
    Statement update;
    Statement remove;
};

ChildStatements Prepare(Connection& connection, const ChildTable& table) {
    const std::string order = table.orderColumn ? std::string(", ") + table.orderColumn : "";
    const std::string values = table.orderColumn ? "?1, ?2, ?3, ?4, ?5" : "?1, ?2, ?3, ?5";
    return {connection.Prepare("INSERT OR IGNORE INTO " + std::string(table.name) +
                               " (application_number, split_number, sub_data_number" + order + ", " +
                               table.valueColumn + ") VALUES (" + values + ")"),
            connection.Prepare("UPDATE " + std::string(table.name) + " SET " + table.valueColumn +
                               " = ?5 WHERE " + KeyCondition(table)),
            connection.Prepare("DELETE FROM " + std::string(table.name) + " WHERE " + KeyCondition(table))};
}

// A mark's basic items, made or replaced in one statement.
constexpr const char* kUpsertBasic =
    "INSERT INTO marks (application_number, management_number, registration_number, application_date, "
    "registration_date, expiry_date, final_disposal_code, final_disposal_date, updated_date) "
    "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9) ON CONFLICT (application_number) DO UPDATE SET "
    "management_number = ?2, registration_number = ?3, application_date = ?4, registration_date = ?5, "
    "expiry_date = ?6, final_disposal_code = ?7, final_disposal_date = ?8, updated_date = ?9";

}  // namespace

struct RowApplier::Statements {
    explicit Statements(Connection& connection);

    std::array<ChildStatements, 4> children;
    Statement ensureMark;
    Statement markOfManagement;
    Statement basicOf;
    Statement upsertBasic;
    Statement clearBasic;
    Statement removeEmpty;
    Statement keepDate;
};

RowApplier::Statements::Statements(Connection& connection)
    : children{Prepare(connection, kChildTables[0]), Prepare(connection, kChildTables[1]),
               Prepare(connection, kChildTables[2]), Prepare(connection, kChildTables[3])},
      ensureMark(connection.Prepare("INSERT OR IGNORE INTO marks (application_number) VALUES (?1)")),
      markOfManagement(connection.Prepare("SELECT application_number FROM marks WHERE management_number = ?1")),
      basicOf(connection.Prepare(
          "SELECT management_number IS NOT NULL FROM marks WHERE application_number = ?1")),
      upsertBasic(connection.Prepare(kUpsertBasic)),
      clearBasic(connection.Prepare(
          "UPDATE marks SET management_number = NULL, registration_number = NULL, application_date = NULL, "
          "registration_date = NULL, expiry_date = NULL, final_disposal_code = NULL, "
          "final_disposal_date = NULL, updated_date = NULL WHERE application_number = ?1")),
      removeEmpty(connection.Prepare(
          "DELETE FROM marks WHERE application_number = ?1 AND management_number IS NULL "
          "AND NOT EXISTS (SELECT 1 FROM readings WHERE application_number = ?1) "
          "AND NOT EXISTS (SELECT 1 FROM classes WHERE application_number = ?1) "
          "AND NOT EXISTS (SELECT 1 FROM written_marks WHERE application_number = ?1) "
          "AND NOT EXISTS (SELECT 1 FROM search_texts WHERE application_number = ?1)")),
      keepDate(connection.Prepare(
          "INSERT INTO facts (name, value) VALUES ('data_date', ?1) "
          "ON CONFLICT (name) DO UPDATE SET value = max(value, excluded.value)")) {}

void RowApplier::StatementsDeleter::operator()(Statements* statements) const { delete statements; }

RowApplier::RowApplier(Connection& connection)
    : connection_(connection), statements_(new Statements(connection)) {}

void RowApplier::EnsureMark(std::string_view application) {
    if (application == lastMark_) return;
    statements_->ensureMark.Bind(1, application).Run();
    lastMark_.assign(application);
}

void RowApplier::NoteDate(std::string_view date) {
    if (date > dataDate_) dataDate_.assign(date);
}

void RowApplier::ClearBasicItems(std::string_view application) {
    statements_->clearBasic.Bind(1, application).Run();
    emptied_.emplace(application);
}

void RowApplier::ApplyBasicItems(const OfficeRow& row, ImportCounts& counts) {
    const BasicItems& basic = row.basic;
    Statement& owner = statements_->markOfManagement.Bind(1, basic.managementNumber);
    std::optional<std::string> previous;
    if (owner.Step()) previous.emplace(owner.Text(0));
    owner.Reset();
    if (row.remove) {
        if (!previous) return;
        ClearBasicItems(*previous);
        ++counts.deleted;
        return;
    }
    // The management number moved to another application: the old one
    // keeps no basic items.
    if (previous && *previous != row.applicationNumber) ClearBasicItems(*previous);
    Statement& had = statements_->basicOf.Bind(1, row.applicationNumber);
    const bool replaced = had.Step() && had.Integer(0) != 0;
    had.Reset();
    ++(replaced ? counts.replaced : counts.added);
    statements_->upsertBasic.Bind(1, row.applicationNumber)
        .Bind(2, basic.managementNumber)
        .BindOptional(3, basic.registrationNumber)
        .BindOptional(4, basic.applicationDate)
        .BindOptional(5, basic.registrationDate)
        .BindOptional(6, basic.expiryDate)
        .BindOptional(7, basic.finalDisposalCode)
        .BindOptional(8, basic.finalDisposalDate)
        .BindOptional(9, basic.updatedDate)
        .Run();
    lastMark_.assign(row.applicationNumber);
    // The record's update date is the data's; a row without one is dated
    // by the latest of its events.
    if (!basic.updatedDate.empty()) return NoteDate(basic.updatedDate);
    for (const std::string_view date : {basic.applicationDate, basic.registrationDate, basic.finalDisposalDate}) {
        NoteDate(date);
    }
}

void RowApplier::Apply(OfficeTable table, const OfficeRow& row, ImportCounts& counts) {
    if (table == OfficeTable::BasicItems) return ApplyBasicItems(row, counts);
    ChildStatements& statements = statements_->children[static_cast<std::size_t>(table) - 1];
    const auto bindKey = [&](Statement& statement) -> Statement& {
        statement.Bind(1, row.applicationNumber).Bind(2, row.splitNumber).Bind(3, row.subDataNumber);
        if (table != OfficeTable::WrittenMarks) statement.Bind(4, static_cast<std::int64_t>(row.order));
        return statement;
    };
    if (row.remove) {
        bindKey(statements.remove).Run();
        if (connection_.Changes() == 0) return;
        ++counts.deleted;
        emptied_.emplace(row.applicationNumber);
        return;
    }
    const std::string_view value = table == OfficeTable::Classes ? std::string_view(row.codes) : row.text;
    EnsureMark(row.applicationNumber);
    bindKey(statements.insert).Bind(5, value).Run();
    if (connection_.Changes() > 0) {
        ++counts.added;
        return;
    }
    bindKey(statements.update).Bind(5, value).Run();
    ++counts.replaced;
}

void RowApplier::Finish() {
    for (const std::string& application : emptied_) statements_->removeEmpty.Bind(1, application).Run();
    emptied_.clear();
    lastMark_.clear();
    if (!dataDate_.empty()) statements_->keepDate.Bind(1, dataDate_).Run();
}

}  // namespace register_db
