/*
 * Turns SQLite failures into exceptions and binds text for the store's statements.
 */
#include "engine/PrefsSql.h"

#include <stdexcept>

namespace engine::prefs {

Stmt Prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) {
        sqlite3_finalize(stmt);
        throw std::runtime_error(sqlite3_errmsg(db));
    }
    return Stmt(stmt);
}

void Exec(sqlite3* db, const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        std::string text = message ? message : sqlite3_errmsg(db);
        // SQLite allocated the message, so it is copied and then freed before the throw.
        sqlite3_free(message);
        throw std::runtime_error(text);
    }
}

void BindText(sqlite3_stmt* stmt, int index, const std::string& text) {
    // Passing the byte length keeps embedded zero bytes; SQLITE_STATIC makes SQLite use the
    // caller's buffer.
    sqlite3_bind_text(stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

}  // namespace engine::prefs
