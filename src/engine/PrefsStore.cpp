#include "engine/PrefsStore.h"

#include <ctime>
#include <stdexcept>

#include "engine/Log.h"
#include "engine/PrefsSalvage.h"

namespace engine::prefs {
namespace fs = std::filesystem;
namespace {

// Long enough for any commit of another connection to finish; a busy store is never damaged.
constexpr int kBusyTimeoutMs = 10000;

// The file fails its integrity check or is not a store of ours: it goes aside, its readable rows
// are kept. Any other failure (busy, read-only, I/O) leaves the file alone.
struct Damaged : std::runtime_error {
    Damaged(const std::string& reason, Salvage found) : std::runtime_error(reason), salvage(std::move(found)) {}
    Salvage salvage;
};

[[noreturn]] void Condemn(sqlite3* db, const std::string& reason) { throw Damaged(reason, SalvageRows(db)); }

bool IsDamage(int rc) {
    rc &= 0xff;
    return rc == SQLITE_CORRUPT || rc == SQLITE_NOTADB || rc == SQLITE_ERROR;
}

std::string ColumnText(sqlite3_stmt* stmt, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt, column))) : std::string();
}

// While the file is only being looked at, closing must neither checkpoint the log into it nor
// delete the log, so a file moved aside is kept as it was found.
void KeepAsFoundOnClose(sqlite3* db, bool keep) {
    int flag = keep ? 1 : 0;
    sqlite3_file_control(db, "main", SQLITE_FCNTL_PERSIST_WAL, &flag);
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, flag, nullptr);
}

// Every complaint of the check on one line.
void CheckIntegrity(sqlite3* db) {
    Stmt check = Prepare(db, "PRAGMA quick_check");
    std::string verdict;
    int rc;
    while ((rc = sqlite3_step(check.get())) == SQLITE_ROW) {
        std::string row = ColumnText(check.get(), 0);
        for (char& c : row) {
            if (c == '\n' || c == '\r') c = ' ';
        }
        verdict += (verdict.empty() ? "" : "; ") + row;
    }
    if (rc != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db));
    if (verdict != "ok") Condemn(db, "integrity check: " + verdict);
}

void ReadAll(sqlite3* db, Values& values) {
    Stmt select = Prepare(db, "SELECT key, value FROM prefs");
    int rc;
    while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
        values.insert_or_assign(ColumnText(select.get(), 0), ColumnText(select.get(), 1));
    }
    if (rc != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db));
}

// A store that opens but cannot take a write (file mode, a header the library only reads) would
// lose the whole run: found now, before the game starts.
void CheckWritable(sqlite3* db) {
    Exec(db, "BEGIN IMMEDIATE");
    try {
        Exec(db, "DELETE FROM prefs WHERE 0");
    } catch (const std::runtime_error&) {
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    Exec(db, "ROLLBACK");
}

void Load(sqlite3* db, Values& values) {
    KeepAsFoundOnClose(db, true);
    try {
        CheckIntegrity(db);
        Exec(db, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value TEXT NOT NULL)");
        ReadAll(db, values);
    } catch (const Damaged&) {
        throw;
    } catch (const std::runtime_error& error) {
        if (IsDamage(sqlite3_errcode(db))) Condemn(db, error.what());
        throw;
    }
    KeepAsFoundOnClose(db, false);
}

// Throws Damaged for a file to move aside, std::runtime_error for any other failure.
Db OpenChecked(const fs::path& file, Values& values, bool scratch) {
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    Db db(raw);
    if (rc != SQLITE_OK) throw std::runtime_error(raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc));
    sqlite3_busy_timeout(db.get(), kBusyTimeoutMs);
    // Before the first write, so making a scratch store waits on no sync either.
    if (scratch) Exec(db.get(), "PRAGMA synchronous=OFF");
    Load(db.get(), values);
    // WAL keeps the last finished commit whole when the process dies in the middle of the next one.
    // synchronous=FULL syncs the log at every commit, so a finished commit survives power loss as
    // well (NORMAL only survives a killed process); the sync costs the writer thread, not the frame.
    // A scratch store has nothing to keep past its run.
    Exec(db.get(), "PRAGMA journal_mode=WAL");
    Exec(db.get(), scratch ? "PRAGMA synchronous=OFF" : "PRAGMA synchronous=FULL");
    CheckWritable(db.get());
    return db;
}

// Keeps the damaged file and its log beside it under a new name, never over an older one.
fs::path MoveAside(const fs::path& file) {
    const std::string base = file.string() + ".corrupt-" + std::to_string(std::time(nullptr));
    std::string target = base;
    for (int n = 1; fs::exists(fs::symlink_status(target)); ++n) target = base + "." + std::to_string(n);
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        const fs::path from = file.string() + suffix;
        if (fs::exists(fs::symlink_status(from))) fs::rename(from, target + suffix);
    }
    return target;
}

void Restore(sqlite3* db, const Values& rows) {
    Exec(db, "BEGIN");
    Stmt insert = Prepare(db, "INSERT INTO prefs(key, value) VALUES(?1, ?2)");
    for (const auto& [key, value] : rows) {
        BindText(insert.get(), 1, key);
        BindText(insert.get(), 2, value);
        if (sqlite3_step(insert.get()) != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db));
        sqlite3_reset(insert.get());
    }
    Exec(db, "COMMIT");
}

Db OpenFresh(const fs::path& file, Values& values, bool scratch, const Damaged& damage) {
    values.clear();
    const fs::path moved = MoveAside(file);
    Db db = OpenChecked(file, values, scratch);
    Restore(db.get(), damage.salvage.rows);
    values = damage.salvage.rows;
    log::Error("prefs: " + file.string() + " is damaged (" + damage.what() + "); moved it to " + moved.string() +
               " and started a fresh store: " + Describe(damage.salvage));
    return db;
}

}  // namespace

Db OpenStore(const fs::path& file, Values& values, bool scratch) {
    try {
        try {
            return OpenChecked(file, values, scratch);
        } catch (const Damaged& damage) {
            return OpenFresh(file, values, scratch, damage);
        }
    } catch (const std::runtime_error& error) {
        throw std::runtime_error("cannot use the preference store " + file.string() + ": " + error.what());
    }
}

}  // namespace engine::prefs
