#include "engine/PrefsStore.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <stdexcept>

#include "engine/Log.h"

namespace engine::prefs {
namespace fs = std::filesystem;
namespace {

void EnsureFolder(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) {
        throw std::runtime_error("cannot create the data folder " + folder.string() + ": " + error.message());
    }
    if (access(folder.c_str(), W_OK | X_OK) != 0) {
        throw std::runtime_error("cannot write to the data folder " + folder.string() + ": " + std::strerror(errno));
    }
}

std::string ColumnText(sqlite3_stmt* stmt, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt, column))) : std::string();
}

void KeepLogOnClose(sqlite3* db, bool keep) {
    int flag = keep ? 1 : 0;
    sqlite3_file_control(db, "main", SQLITE_FCNTL_PERSIST_WAL, &flag);
}

void CheckIntegrity(sqlite3* db) {
    Stmt check = Prepare(db, "PRAGMA quick_check");
    if (sqlite3_step(check.get()) != SQLITE_ROW) throw std::runtime_error(sqlite3_errmsg(db));
    std::string verdict = ColumnText(check.get(), 0);
    if (verdict != "ok") throw std::runtime_error("quick_check: " + verdict);
}

void ReadAll(sqlite3* db, Values& values) {
    Stmt select = Prepare(db, "SELECT key, value FROM prefs");
    int rc;
    while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
        values.insert_or_assign(ColumnText(select.get(), 0), ColumnText(select.get(), 1));
    }
    if (rc != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db));
}

// Throws std::runtime_error saying why the file is unusable.
Db OpenChecked(const fs::path& file, Values& values) {
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    Db db(raw);
    if (rc != SQLITE_OK) throw std::runtime_error(raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc));
    // Checked before anything is written, and with the log kept on close, so a file moved aside
    // is kept as it was found.
    KeepLogOnClose(db.get(), true);
    CheckIntegrity(db.get());
    Exec(db.get(), "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value TEXT NOT NULL)");
    ReadAll(db.get(), values);
    KeepLogOnClose(db.get(), false);
    // WAL keeps the last finished commit whole when the process dies in the middle of the next one.
    // synchronous=FULL syncs the log at every commit, so a finished commit survives power loss as
    // well (NORMAL only survives a killed process); the sync costs the writer thread, not the frame.
    Exec(db.get(), "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL");
    return db;
}

// Keeps the unusable file and its log beside it under a new name, never over an older one.
fs::path MoveAside(const fs::path& file) {
    const std::string base = file.string() + ".corrupt-" + std::to_string(std::time(nullptr));
    std::string target = base;
    for (int n = 1; fs::exists(target); ++n) target = base + "." + std::to_string(n);
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        const fs::path from = file.string() + suffix;
        if (fs::exists(from)) fs::rename(from, target + suffix);
    }
    return target;
}

}  // namespace

Db OpenStore(const fs::path& file, Values& values) {
    EnsureFolder(file.has_parent_path() ? file.parent_path() : fs::path("."));
    try {
        return OpenChecked(file, values);
    } catch (const std::runtime_error& error) {
        values.clear();
        const fs::path moved = MoveAside(file);
        log::Error("prefs: " + file.string() + " is unusable (" + error.what() + "); moved it to " +
                   moved.string() + " and started a fresh store");
    }
    try {
        return OpenChecked(file, values);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error("cannot open the preference store " + file.string() + ": " + error.what());
    }
}

}  // namespace engine::prefs
