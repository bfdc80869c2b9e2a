/*
 * Wraps SQLite so that errors become exceptions and handles are released by their owners. Rows
 * prepares one statement, takes its parameters in order, and then steps through the results with
 * Next before columns are read. Transaction brackets several statements on a Database and rolls
 * them back unless Commit succeeds.
 */
#include "server/store/database.h"

#include <fmt/format.h>
#include <sqlite3.h>

namespace Vorn::Server {

Rows::Rows(sqlite3* database, const char* sql) : database(database), statement(nullptr, sqlite3_finalize) {
    sqlite3_stmt* prepared = nullptr;
    Check(sqlite3_prepare_v2(database, sql, -1, &prepared, nullptr));
    statement.reset(prepared);
}

void Rows::Bind(int64_t value) {
    // SQLite numbers parameters from 1, so the counter is raised before use and values must be
    // bound in the statement's order.
    Check(sqlite3_bind_int64(statement.get(), ++bound, value));
}

void Rows::Bind(std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's buffer may go once this
    // returns.
    Check(sqlite3_bind_text64(statement.get(), ++bound, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

void Rows::Bind(std::span<const uint8_t> blob) {
    Check(sqlite3_bind_blob64(statement.get(), ++bound, blob.data(), blob.size(), SQLITE_TRANSIENT));
}

bool Rows::Next() {
    int code = sqlite3_step(statement.get());
    // Row and done are both normal results of a step, but Check accepts only SQLITE_OK, so they
    // are kept from it.
    if (code != SQLITE_ROW && code != SQLITE_DONE) Check(code);
    return code == SQLITE_ROW;
}

int64_t Rows::Integer(int column) const {
    return sqlite3_column_int64(statement.get(), column);
}

bool Rows::IsInteger(int column) const {
    return sqlite3_column_type(statement.get(), column) == SQLITE_INTEGER;
}

std::string Rows::Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), column));
    // The length is asked for after the text, so it counts the UTF-8 bytes. NULL reads as an empty
    // string.
    return text ? std::string(text, sqlite3_column_bytes(statement.get(), column)) : std::string();
}

// The span points into SQLite's own memory, so copy the bytes before the next step or the end of
// the statement.
std::span<const uint8_t> Rows::Blob(int column) const {
    const auto* bytes = static_cast<const uint8_t*>(sqlite3_column_blob(statement.get(), column));
    return {bytes, static_cast<size_t>(sqlite3_column_bytes(statement.get(), column))};
}

void Rows::Check(int code) const {
    if (code != SQLITE_OK) throw std::runtime_error(fmt::format("database: {}", sqlite3_errmsg(database)));
}

Database::Database(const std::filesystem::path& file, const char* schema) : handle(nullptr, sqlite3_close) {
    // With the write-ahead log a commit outlives the process without waiting for the disk.
    constexpr const char* SETTINGS =
        "PRAGMA busy_timeout = 2000; PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL";
    sqlite3* opened = nullptr;
    int code = sqlite3_open(file.c_str(), &opened);
    // A failed open can still yield a handle, so it is owned before the code is checked, and
    // closed if this throws.
    handle.reset(opened);
    for (const char* sql : {SETTINGS, schema}) {
        if (code == SQLITE_OK) code = sqlite3_exec(opened, sql, nullptr, nullptr, nullptr);
    }
    if (code != SQLITE_OK) throw std::runtime_error(fmt::format("{}: {}", file.string(), sqlite3_errmsg(opened)));
}

int Database::Changes() const {
    return sqlite3_changes(handle.get());
}

Transaction::Transaction(Database& database) : database(database) {
    // Takes the write lock at the start, so a transaction that reads first cannot lose the lock to
    // another writer before it writes.
    database.Run("BEGIN IMMEDIATE");
}

Transaction::~Transaction() {
    sqlite3* handle = database.handle.get();
    // Autocommit is off only while a transaction is open, so nothing happens after a commit. The
    // result is ignored because a destructor should not throw.
    if (!sqlite3_get_autocommit(handle)) sqlite3_exec(handle, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaction::Commit() {
    database.Run("COMMIT");
}

}  // namespace Vorn::Server
