#pragma once
// Owning handles for SQLite connections and statements, shared by the store's opener and writer.
#include <sqlite3.h>

#include <memory>
#include <string>

namespace engine::prefs {

struct CloseDb {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};
using Db = std::unique_ptr<sqlite3, CloseDb>;

struct FinalizeStmt {
    void operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }
};
using Stmt = std::unique_ptr<sqlite3_stmt, FinalizeStmt>;

// Throws std::runtime_error carrying SQLite's message when `sql` does not compile.
Stmt Prepare(sqlite3* db, const char* sql);
// Runs `sql` (one statement or several, no results wanted); throws std::runtime_error on failure.
void Exec(sqlite3* db, const char* sql);
// Binds `text` without copying; the caller keeps it alive until the statement is reset.
void BindText(sqlite3_stmt* stmt, int index, const std::string& text);

}  // namespace engine::prefs
