/*
 * Wraps one SQLite connection, from opening the file to reading columns. Prepare compiles a
 * statement once and keeps it in _prepared; a Cursor borrows it, binds values in order, steps
 * through the rows and resets it at the end. Two cursors must therefore not use the same prepared
 * statement at once. Failures reach the caller as DatabaseError through Check, except where a
 * result is deliberately ignored.
 */
#include "standins/server/store/Database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include "framework/utility/StringExtensions.h"

namespace yumbo::server {
namespace {

namespace fs = std::filesystem;

// The file holds e-mail addresses, password hashes and what players wrote, so only its owner may read it. SQLite gives
// the files beside it the database's own mode; those that an earlier version made are narrowed here too.
void KeepToOwner(const fs::path& file) {
    // Made before SQLite opens it, so that a new file has the narrow mode from the start. Without
    // O_TRUNC an existing file keeps its content.
    if (const int made = ::open(file.c_str(), O_CREAT | O_RDONLY | O_CLOEXEC, 0600); made >= 0) ::close(made);
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        // The side files are often absent, so an error here is ignored rather than thrown.
        std::error_code missing;
        fs::permissions(fs::path(file) += suffix, fs::perms::owner_read | fs::perms::owner_write, missing);
    }
}

void Check(int result, sqlite3* connection) {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
    throw DatabaseError(std::string("The server's database: ") + sqlite3_errmsg(connection),
                        result == SQLITE_NOTADB || result == SQLITE_CORRUPT);
}

void Check(int result, sqlite3_stmt* statement) { Check(result, sqlite3_db_handle(statement)); }

// fold(text): the case folding by which the names of teams are found. Only the steps that bring an older file up to
// date call it; nothing stored in the file does, so that SQLite's own tool can open it.
void Fold(sqlite3_context* context, int, sqlite3_value** values) {
    // Must come before sqlite3_value_bytes, which then gives the length of the text that this call
    // may have converted.
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(values[0]));
    if (!text) return sqlite3_result_null(context);
    const std::string folded =
        StringExtensions::FoldCase(std::string_view(text, static_cast<std::size_t>(sqlite3_value_bytes(values[0]))));
    sqlite3_result_text64(context, folded.data(), folded.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

}  // namespace

Database::Database(const std::filesystem::path& file) : _connection(nullptr, sqlite3_close) {
    KeepToOwner(file);
    sqlite3* connection = nullptr;
    const int result = sqlite3_open(file.c_str(), &connection);
    // Taken over before the check: SQLite can hand out a connection even when opening fails, and
    // it must still be closed.
    _connection.reset(connection);
    Check(result, connection);
    Check(sqlite3_create_function_v2(connection, "fold", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS,
                                     nullptr, Fold, nullptr, nullptr, nullptr),
          connection);
    // The exclusive lock is set before WAL is first used, so SQLite needs no shared-memory file.
    // Foreign keys are a setting of the connection, not of the file, and must be turned on at each
    // opening.
    RunScript(
        "PRAGMA locking_mode = EXCLUSIVE; PRAGMA synchronous = NORMAL; PRAGMA journal_mode = WAL;"
        "PRAGMA foreign_keys = ON");
}

void Database::RunScript(Sql script) {
    Check(sqlite3_exec(_connection.get(), script.text, nullptr, nullptr, nullptr), _connection.get());
}

sqlite3_stmt* Database::Prepare(Sql sql) {
    // If preparing fails, the entry stays null and the next call tries again.
    auto& prepared = _prepared.try_emplace(sql.text, nullptr, sqlite3_finalize).first->second;
    if (!prepared) {
        sqlite3_stmt* statement = nullptr;
        Check(sqlite3_prepare_v2(_connection.get(), sql.text, -1, &statement, nullptr), _connection.get());
        prepared.reset(statement);
    }
    return prepared.get();
}

std::vector<StatementPlan> Database::Plans() {
    std::vector<StatementPlan> plans;
    for (const auto& [text, statement] : _prepared) {
        StatementPlan& plan = plans.emplace_back(text);
        sqlite3_stmt* explained = nullptr;
        const std::string explain = std::string("EXPLAIN QUERY PLAN ") + text;
        // Prepared apart from _prepared, so that explaining neither disturbs a statement in use
        // nor adds to the map being walked.
        Check(sqlite3_prepare_v2(_connection.get(), explain.c_str(), -1, &explained, nullptr), _connection.get());
        const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owned(explained, sqlite3_finalize);
        while (sqlite3_step(explained) == SQLITE_ROW) {
            plan.steps.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(explained, 3)));
        }
    }
    return plans;
}

std::int64_t Database::TakeWork() {
    std::int64_t steps = 0;
    for (sqlite3_stmt* statement = sqlite3_next_stmt(_connection.get(), nullptr); statement;
         statement = sqlite3_next_stmt(_connection.get(), statement)) {
        // Reading also sets the counter to zero, so each call gives the steps since the one
        // before.
        steps += sqlite3_stmt_status(statement, SQLITE_STMTSTATUS_VM_STEP, /*resetFlg=*/1);
    }
    return steps;
}

int Database::ChangedRows() const { return sqlite3_changes(_connection.get()); }

// Some failures roll back by themselves, so this one's result means nothing.
void Database::RollBack() { sqlite3_exec(_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr); }

// Resets instead of finalizing, as the statement belongs to _prepared. A reset keeps old bindings,
// so each use must bind all its parameters anew.
Database::Cursor::Cursor(sqlite3_stmt* statement) : _statement(statement, sqlite3_reset) {}

void Database::Cursor::Bind(std::int64_t value) {
    // SQLite numbers parameters from 1, hence the increment first: the first value bound is ?1,
    // however often the SQL repeats it.
    Check(sqlite3_bind_int64(_statement.get(), ++_boundCount, value), _statement.get());
}

void Database::Cursor::Bind(const std::string& value) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so `value` may be a temporary.
    Check(
        sqlite3_bind_text64(_statement.get(), ++_boundCount, value.data(), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8),
        _statement.get());
}

// After false, do not step again: SQLite would run the statement from the start, and a write would
// happen twice.
bool Database::Cursor::Step() {
    const int result = sqlite3_step(_statement.get());
    Check(result, _statement.get());
    return result == SQLITE_ROW;
}

std::optional<int> Database::Cursor::FindColumn(std::string_view name) const {
    for (int column = 0; column < sqlite3_column_count(_statement.get()); ++column) {
        if (name == sqlite3_column_name(_statement.get(), column)) return column;
    }
    return std::nullopt;
}

std::int64_t Database::Cursor::Integer(int column) const { return sqlite3_column_int64(_statement.get(), column); }

std::string Database::Cursor::Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_statement.get(), column));
    // NULL reads as an empty string. The length comes from SQLite, so a zero byte does not cut the
    // text short.
    return text ? std::string(text, sqlite3_column_bytes(_statement.get(), column)) : "";
}

}  // namespace yumbo::server
