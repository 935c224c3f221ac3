#include "engine/PrefsSalvage.h"

#include <cstdint>

namespace engine::prefs {
namespace {

// A damaged leaf can hide any number of rowids; skipping one at a time past it stays cheap
// (one tree descent each) but is bounded, so a wrecked file cannot hold up the start.
constexpr int kMaxSkips = 100000;
constexpr size_t kNamedLost = 10;

std::string ColumnText(sqlite3_stmt* stmt, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt, column))) : std::string();
}

// Walks the table in rowid order, restarting past every row that cannot be read.
void ReadRows(sqlite3* db, Salvage& salvage) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT rowid, key, value FROM prefs WHERE rowid > ?1 ORDER BY rowid", -1, &raw,
                           nullptr) != SQLITE_OK) {
        sqlite3_finalize(raw);
        salvage.rowsWhole = false;
        return;
    }
    Stmt scan(raw);
    sqlite3_int64 after = INT64_MIN;
    for (int skips = 0; skips <= kMaxSkips; ++skips) {
        sqlite3_reset(scan.get());
        sqlite3_bind_int64(scan.get(), 1, after);
        int rc;
        while ((rc = sqlite3_step(scan.get())) == SQLITE_ROW) {
            const sqlite3_int64 rowid = sqlite3_column_int64(scan.get(), 0);
            if (rowid <= after) break;  // out of order: the tree itself is damaged here
            after = rowid;
            salvage.rows.insert_or_assign(ColumnText(scan.get(), 1), ColumnText(scan.get(), 2));
        }
        if (rc == SQLITE_DONE) return;
        salvage.rowsWhole = false;
        if (after == INT64_MAX) return;
        after = after < 0 ? 0 : after + 1;
    }
}

// The key index is a separate tree: it names rows whose table page is gone.
void FindLost(sqlite3* db, Salvage& salvage) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key FROM prefs INDEXED BY sqlite_autoindex_prefs_1 ORDER BY key", -1, &raw,
                           nullptr) != SQLITE_OK) {
        sqlite3_finalize(raw);
        return;
    }
    Stmt keys(raw);
    int rc;
    while ((rc = sqlite3_step(keys.get())) == SQLITE_ROW) {
        std::string key = ColumnText(keys.get(), 0);
        if (!salvage.rows.contains(key)) salvage.lost.push_back(std::move(key));
    }
    salvage.keysKnown = rc == SQLITE_DONE;
}

}  // namespace

Salvage SalvageRows(sqlite3* db) {
    Salvage salvage;
    ReadRows(db, salvage);
    FindLost(db, salvage);
    return salvage;
}

std::string Describe(const Salvage& salvage) {
    std::string text = "kept " + std::to_string(salvage.rows.size()) + " rows, lost ";
    if (!salvage.keysKnown && !salvage.rowsWhole) return text + "the unreadable rest";
    if (salvage.lost.empty()) return text + "none";
    text += std::to_string(salvage.lost.size()) + ":";
    for (size_t i = 0; i < salvage.lost.size() && i < kNamedLost; ++i) text += " " + salvage.lost[i];
    if (salvage.lost.size() > kNamedLost) text += " ...";
    return text;
}

}  // namespace engine::prefs
