// The server's SQLite file. Statements are literals, so values can only enter as bound parameters. A row is read into a
// record by column name, or into a single value. Failures throw DatabaseError.
//
//     const auto mates = db.All<Player>("SELECT * FROM players WHERE teamId = ?", teamId);
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Record.h"

struct sqlite3;
struct sqlite3_stmt;

namespace yumbo::server {

struct DatabaseError : std::runtime_error {
    DatabaseError(const std::string& message, bool damaged) : std::runtime_error(message), isDamaged(damaged) {}

    bool isDamaged;  // The file is no database, or no longer one.
};

struct Sql {
    consteval Sql(const char* literal) : text(literal) {}

    const char* text;
};

// How SQLite finds the rows of a statement: its steps, as "SEARCH players USING INDEX playersByEmail (email=?)".
struct StatementPlan {
    std::string sql;
    std::vector<std::string> steps;
};

class Database {
public:
    // Keeps the file locked against other servers.
    explicit Database(const std::filesystem::path& file);

    // Any number of statements, without parameters.
    void RunScript(Sql script);

    // Gives the number of rows changed.
    template <class... Values>
    int Run(Sql sql, const Values&... values) {
        Start(sql, values...).Step();
        return ChangedRows();
    }

    template <class Row, class... Values>
    std::vector<Row> All(Sql sql, const Values&... values) {
        std::vector<Row> rows;
        for (Cursor cursor = Start(sql, values...); cursor.Step();) rows.push_back(cursor.Read<Row>());
        return rows;
    }

    template <class Row, class... Values>
    std::optional<Row> First(Sql sql, const Values&... values) {
        Cursor cursor = Start(sql, values...);
        if (!cursor.Step()) return std::nullopt;
        return cursor.Read<Row>();
    }

    // The first value, or 0 if there is none.
    template <class... Values>
    std::int64_t Number(Sql sql, const Values&... values) {
        return First<std::int64_t>(sql, values...).value_or(0);
    }

    // Of each statement prepared so far.
    std::vector<StatementPlan> Plans();
    // The steps that SQLite's machine has taken since the last call, over every statement of the connection: those of
    // the triggers that a statement sets off, and the full-text index's own. It weighs what a request reads.
    std::int64_t TakeWork();

    // Commits what `work` does, or undoes it if it throws.
    template <class Work>
    void Transact(Work work) {
        Run("BEGIN");
        try {
            work();
            Run("COMMIT");
        } catch (...) {
            RollBack();
            throw;
        }
    }

private:
    // One run of a prepared statement.
    class Cursor {
    public:
        explicit Cursor(sqlite3_stmt* statement);

        void Bind(std::int64_t value);
        void Bind(const std::string& value);
        void Bind(DateTime value) { Bind(value.ticks); }
        template <class Enum>
            requires std::is_enum_v<Enum>
        void Bind(Enum value) {
            Bind(static_cast<std::int64_t>(value));
        }

        bool Step();

        template <class Row>
        Row Read() const {
            Row row{};
            if constexpr (Described<Row>) {
                ForEachField(row, [this](const char* name, auto& field) {
                    if (const auto column = FindColumn(name)) Read(*column, field);
                });
            } else {
                Read(0, row);
            }
            return row;
        }

    private:
        template <class T>
        void Read(int column, T& value) const {
            if constexpr (std::is_same_v<T, std::string>) {
                value = Text(column);
            } else if constexpr (std::is_same_v<T, DateTime>) {
                value.ticks = Integer(column);
            } else {
                value = static_cast<T>(Integer(column));
            }
        }
        std::optional<int> FindColumn(std::string_view name) const;
        std::int64_t Integer(int column) const;
        std::string Text(int column) const;

        std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> _statement;  // Reset, not freed.
        int _boundCount = 0;
    };

    template <class... Values>
    Cursor Start(Sql sql, const Values&... values) {
        Cursor cursor(Prepare(sql));
        (cursor.Bind(values), ...);
        return cursor;
    }
    sqlite3_stmt* Prepare(Sql sql);
    int ChangedRows() const;
    void RollBack();

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
    std::map<const char*, std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>> _prepared;
};

}  // namespace yumbo::server
