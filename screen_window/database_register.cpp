// Opening a register database for the window's screen.
#include "screen_window/database_register.h"

#include <stdexcept>

#include "register_db/register_database.h"
#include "register_db/register_export.h"
#include "register_db/register_snapshot.h"

namespace screen_window {

screen::RegisterLayout DatabaseLayout() {
    screen::RegisterLayout layout;
    layout.syntax = screen::FieldSyntax::Tsv;
    layout.encoding = screen::TextEncoding::Utf8;
    layout.header = true;
    layout.id = screen::ColumnChoice{"", register_db::kExportIdColumn};
    layout.reading = screen::ColumnChoice{"", register_db::kExportReadingColumn};
    layout.groups = screen::ColumnChoice{"", register_db::kExportGroupsColumn};
    return layout;
}

std::optional<std::string> DatabaseSnapshot(const std::string& path, bool allStatuses, std::string& dataDate,
                                            std::string& problem) {
    try {
        register_db::RegisterDatabase database(path, register_db::RegisterDatabase::Mode::ReadExisting);
        const auto choice = allStatuses ? register_db::StatusChoice::All : register_db::StatusChoice::Considered;
        std::string snapshot = register_db::CurrentSnapshot(database, path, choice);
        dataDate = database.DataDate();
        return snapshot;
    } catch (const std::runtime_error& failure) {
        problem = std::string("登録簿データベースを読めません: ") + failure.what();
    }
    return std::nullopt;
}

}  // namespace screen_window
