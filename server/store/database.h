#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace Vorn::Server {

// The rows of one statement. Every failure of SQLite is thrown as a std::runtime_error.
class Rows {
public:
    Rows(sqlite3* database, const char* sql);

    void Bind(int64_t value);
    void Bind(std::string_view text);
    void Bind(std::span<const uint8_t> blob);

    bool Next();
    // Reads a text, a blob or a real as an integer too, as far as it can.
    int64_t Integer(int column) const;
    bool IsInteger(int column) const;
    std::string Text(int column) const;
    // Valid until the next row.
    std::span<const uint8_t> Blob(int column) const;

private:
    void Check(int code) const;

    sqlite3* database;
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement;
    int bound = 0;
};

class Database {
public:
    Database(const std::filesystem::path& file, const char* schema);

    Rows Query(const char* sql, const auto&... values) {
        Rows rows(handle.get(), sql);
        (rows.Bind(values), ...);
        return rows;
    }

    // Returns how many rows the statement changed.
    int Run(const char* sql, const auto&... values) {
        Query(sql, values...).Next();
        return Changes();
    }

private:
    friend class Transaction;
    int Changes() const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle;
};

// Takes back everything done during its life, unless it was committed.
class Transaction {
public:
    explicit Transaction(Database& database);
    Transaction(const Transaction&) = delete;
    ~Transaction();

    void Commit();

private:
    Database& database;
};

}  // namespace Vorn::Server
