#include "platform/prefs/PrefsStore.h"

#include "platform/core/Debug.h"

#include <sqlite3.h>

#include <bit>
#include <cmath>
#include <filesystem>
#include <limits>
#include <system_error>

namespace engine {
namespace {

// A debug tool holding the file briefly should not fail a save, but a save must not stall a frame.
constexpr int kBusyTimeoutMs = 100;
constexpr int kMaxAsideNumber = 99;

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, "
    "kind INTEGER NOT NULL, ival INTEGER, fval REAL, sval TEXT) WITHOUT ROWID";
constexpr const char* kSelectAll = "SELECT key, kind, ival, fval, sval FROM prefs";
constexpr const char* kUpsert = "INSERT INTO prefs(key, kind, ival, fval, sval) VALUES(?1, ?2, ?3, ?4, ?5) "
                                "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, ival = excluded.ival, "
                                "fval = excluded.fval, sval = excluded.sval";
constexpr const char* kDelete = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* kDeleteAll = "DELETE FROM prefs";

// Finalizes a statement used only while opening.
struct LocalStatement {
    sqlite3_stmt* stmt = nullptr;
    ~LocalStatement() { sqlite3_finalize(stmt); }
};

std::string ColumnText(sqlite3_stmt* stmt, int column) {
    const unsigned char* text = sqlite3_column_text(stmt, column);
    const int bytes = sqlite3_column_bytes(stmt, column);
    return text == nullptr ? std::string() : std::string(reinterpret_cast<const char*>(text), bytes);
}

// Reads the value columns of the current row; false with `why` when they do not fit the kind.
bool ReadValue(sqlite3_stmt* stmt, PrefValue& value, std::string& why) {
    if (sqlite3_column_type(stmt, 1) != SQLITE_INTEGER) {
        why = "its kind is not a number";
        return false;
    }
    const sqlite3_int64 kind = sqlite3_column_int64(stmt, 1);
    switch (kind) {
    case static_cast<sqlite3_int64>(PrefKind::Int): {
        const sqlite3_int64 number = sqlite3_column_int64(stmt, 2);
        if (sqlite3_column_type(stmt, 2) != SQLITE_INTEGER || number < std::numeric_limits<int32_t>::min() ||
            number > std::numeric_limits<int32_t>::max()) {
            why = "its int value is missing or out of range";
            return false;
        }
        value.kind = PrefKind::Int;
        value.intValue = static_cast<int32_t>(number);
        return true;
    }
    case static_cast<sqlite3_int64>(PrefKind::Float): {
        const int type = sqlite3_column_type(stmt, 3);
        const double real = sqlite3_column_double(stmt, 3);
        if ((type != SQLITE_FLOAT && type != SQLITE_INTEGER && type != SQLITE_NULL) ||
            (std::isfinite(real) && std::fabs(real) > std::numeric_limits<float>::max())) {
            why = "its float value is not a float";
            return false;
        }
        const float fromReal =
            type == SQLITE_NULL ? std::numeric_limits<float>::quiet_NaN() : static_cast<float>(real);
        value.kind = PrefKind::Float;
        value.floatValue = fromReal;
        const sqlite3_int64 bits = sqlite3_column_int64(stmt, 2);
        if (sqlite3_column_type(stmt, 2) == SQLITE_INTEGER && bits >= std::numeric_limits<int32_t>::min() &&
            bits <= std::numeric_limits<int32_t>::max()) {
            // The bits win while they still agree with fval, which someone may have edited by hand.
            const float exact = std::bit_cast<float>(static_cast<int32_t>(bits));
            if (exact == fromReal || (std::isnan(exact) && std::isnan(fromReal))) {
                value.floatValue = exact;
            }
        }
        return true;
    }
    case static_cast<sqlite3_int64>(PrefKind::String):
        if (sqlite3_column_type(stmt, 4) != SQLITE_TEXT) {
            why = "its string value is missing";
            return false;
        }
        value.kind = PrefKind::String;
        value.stringValue = ColumnText(stmt, 4);
        return true;
    default:
        why = "its kind " + std::to_string(kind) + " is unknown";
        return false;
    }
}

bool Taken(const std::filesystem::path& candidate) {
    std::error_code ec;
    const auto status = std::filesystem::symlink_status(candidate, ec);
    // An unreadable status counts as free: the rename then reports the real error.
    return !ec && status.type() != std::filesystem::file_type::not_found;
}

} // namespace

PrefsStore::~PrefsStore() {
    Close();
}

void PrefsStore::Close() {
    for (sqlite3_stmt** stmt : {&begin_, &commit_, &rollback_, &upsert_, &delete_, &deleteAll_}) {
        sqlite3_finalize(*stmt);
        *stmt = nullptr;
    }
    // close_v2: a statement still being finalized by the caller does not keep the handle alive.
    sqlite3_close_v2(db_);
    db_ = nullptr;
}

PrefsOpenStatus PrefsStore::Fail(int rc, const char* step, bool readingFile, std::string& error) {
    error = std::string(step) + ": " + (db_ != nullptr ? sqlite3_errmsg(db_) : sqlite3_errstr(rc));
    const int primary = rc & 0xff;
    // While the file is only read, SQLITE_ERROR means its schema is not ours (a foreign "prefs"
    // table or index). Locks, missing folders, permissions and disk errors are not the file's fault
    // and must never move it.
    const bool damaged = primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT ||
                         (readingFile && primary == SQLITE_ERROR);
    if (damaged && db_ != nullptr) {
        // Keep the write-ahead log as it is for whoever looks at the damaged file: closing would
        // otherwise fold it into the file or delete it.
        sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, static_cast<int*>(nullptr));
    }
    Close();
    return damaged ? PrefsOpenStatus::Damaged : PrefsOpenStatus::Unavailable;
}

bool PrefsStore::Prepare(const char* sql, sqlite3_stmt** stmt, int& rc) {
    rc = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr);
    return rc == SQLITE_OK;
}

PrefsOpenStatus PrefsStore::Open(const std::string& path, PrefTable& rows, std::string& error) {
    Close();
    rows.clear();
    const int rc = sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        // The header is read lazily, so failing here is always about reaching the file.
        Fail(rc, "open", false, error);
        return PrefsOpenStatus::Unavailable;
    }
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);

    // Everything is read before anything is written, so a file found damaged leaves as it came.
    bool haveTable = false;
    PrefsOpenStatus status = ReadAll(path, rows, haveTable, error);
    if (status == PrefsOpenStatus::Ok) {
        status = PrepareWrites(path, haveTable, error);
    }
    if (status != PrefsOpenStatus::Ok) {
        rows.clear();
    }
    return status;
}

PrefsOpenStatus PrefsStore::ReadOnly(const std::string& path, PrefTable& rows, std::string& error) {
    Close();
    rows.clear();
    // First as a reader that still sees an unfolded write-ahead log; where the folder does not let
    // SQLite keep its lock files, as an unchanging file.
    PrefsOpenStatus status = PrefsOpenStatus::Unavailable;
    for (const bool immutable : {false, true}) {
        std::string uri = "file:";
        for (const char c : path) {
            // The few characters with a meaning in a URI are escaped.
            if (c == '%' || c == '?' || c == '#') {
                static const char* hex = "0123456789ABCDEF";
                uri += '%';
                uri += hex[(static_cast<unsigned char>(c) >> 4) & 0xF];
                uri += hex[static_cast<unsigned char>(c) & 0xF];
            } else {
                uri += c;
            }
        }
        if (immutable) uri += "?immutable=1";
        const int rc = sqlite3_open_v2(uri.c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        if (rc != SQLITE_OK) {
            status = Fail(rc, "open", false, error);
            continue;
        }
        sqlite3_extended_result_codes(db_, 1);
        bool haveTable = false;
        status = ReadAll(path, rows, haveTable, error);
        if (status == PrefsOpenStatus::Ok) break;
        rows.clear();
    }
    Close();
    return status;
}

PrefsOpenStatus PrefsStore::ReadAll(const std::string& path, PrefTable& rows, bool& haveTable,
                                    std::string& error) {
    int rc = SQLITE_OK;
    {
        LocalStatement schema;
        if (!Prepare("SELECT type FROM sqlite_master WHERE name = 'prefs'", &schema.stmt, rc)) {
            return Fail(rc, "schema", true, error);
        }
        rc = sqlite3_step(schema.stmt);
        if (rc == SQLITE_DONE) {
            return PrefsOpenStatus::Ok; // a new store
        }
        if (rc != SQLITE_ROW) {
            return Fail(rc, "schema", true, error);
        }
        const std::string type = ColumnText(schema.stmt, 0);
        if (type != "table") {
            const PrefsOpenStatus status = Fail(SQLITE_ERROR, "schema", true, error);
            error = "schema: 'prefs' is " + type + ", not a table";
            return status;
        }
    }
    haveTable = true;

    LocalStatement select;
    if (!Prepare(kSelectAll, &select.stmt, rc)) {
        return Fail(rc, "schema", true, error);
    }
    while ((rc = sqlite3_step(select.stmt)) == SQLITE_ROW) {
        if (sqlite3_column_type(select.stmt, 0) != SQLITE_TEXT) {
            Debug::LogWarning("PlayerPrefs: skipped a stored row of '" + path + "' whose key is not text");
            continue;
        }
        std::string key = ColumnText(select.stmt, 0);
        PrefValue value;
        std::string why;
        if (!ReadValue(select.stmt, value, why)) {
            Debug::LogWarning("PlayerPrefs: skipped the stored key '" + key + "' of '" + path + "': " + why);
            continue;
        }
        rows.emplace(std::move(key), std::move(value));
    }
    return rc == SQLITE_DONE ? PrefsOpenStatus::Ok : Fail(rc, "reading", true, error);
}

bool PrefsStore::PrepareStatements(int& rc) {
    return Prepare("BEGIN IMMEDIATE", &begin_, rc) && Prepare("COMMIT", &commit_, rc) &&
           Prepare("ROLLBACK", &rollback_, rc) && Prepare(kUpsert, &upsert_, rc) &&
           Prepare(kDelete, &delete_, rc) && Prepare(kDeleteAll, &deleteAll_, rc);
}

PrefsOpenStatus PrefsStore::PrepareWrites(const std::string& path, bool haveTable, std::string& error) {
    int rc = SQLITE_OK;
    // An existing table must take our writes (the upsert needs the key to be unique) before the
    // journal mode changes the file.
    if (haveTable && !PrepareStatements(rc)) {
        return Fail(rc, "schema", true, error);
    }
    {
        LocalStatement mode;
        if (!Prepare("PRAGMA journal_mode=WAL", &mode.stmt, rc) ||
            (rc = sqlite3_step(mode.stmt)) != SQLITE_ROW) {
            return Fail(rc, "journal mode", false, error);
        }
        const std::string journal = ColumnText(mode.stmt, 0);
        if (journal != "wal") {
            Debug::LogWarning("PlayerPrefs: the store '" + path +
                              "' runs without a write-ahead log (journal mode '" + journal + "')");
        }
    }
    // WAL with NORMAL sync: a commit survives a crash of the game; only a power cut may lose the
    // last commits, never the file.
    rc = sqlite3_exec(db_, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        return Fail(rc, "synchronous mode", false, error);
    }
    if (!haveTable) {
        rc = sqlite3_exec(db_, kCreateTable, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK || !PrepareStatements(rc)) {
            return Fail(rc, "creating the table", false, error);
        }
    }
    return PrefsOpenStatus::Ok;
}

bool PrefsStore::Run(sqlite3_stmt* stmt, std::string& error) {
    const int rc = sqlite3_step(stmt);
    const bool ok = rc == SQLITE_DONE || rc == SQLITE_ROW;
    if (!ok) {
        error = sqlite3_errmsg(db_);
    }
    sqlite3_reset(stmt);
    return ok;
}

bool PrefsStore::Bind(const std::string& key, const PrefValue& value) {
    // SQLITE_STATIC: the strings outlive the step, and Run resets the statement right after it.
    const bool isInt = value.kind == PrefKind::Int;
    const bool isFloat = value.kind == PrefKind::Float;
    const bool isString = value.kind == PrefKind::String;
    return sqlite3_bind_text64(upsert_, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8) == SQLITE_OK &&
           sqlite3_bind_int(upsert_, 2, static_cast<int>(value.kind)) == SQLITE_OK &&
           (isInt     ? sqlite3_bind_int(upsert_, 3, value.intValue)
            : isFloat ? sqlite3_bind_int(upsert_, 3, std::bit_cast<int32_t>(value.floatValue))
                      : sqlite3_bind_null(upsert_, 3)) == SQLITE_OK &&
           (isFloat ? sqlite3_bind_double(upsert_, 4, static_cast<double>(value.floatValue))
                    : sqlite3_bind_null(upsert_, 4)) == SQLITE_OK &&
           (isString ? sqlite3_bind_text64(upsert_, 5, value.stringValue.data(), value.stringValue.size(),
                                           SQLITE_STATIC, SQLITE_UTF8)
                     : sqlite3_bind_null(upsert_, 5)) == SQLITE_OK;
}

bool PrefsStore::Write(bool deleteAll, const std::vector<PrefChange>& changes, std::string& error) {
    if (db_ == nullptr) {
        error = "no store is open";
        return false;
    }
    if (!Run(begin_, error)) {
        return false;
    }
    bool ok = !deleteAll || Run(deleteAll_, error);
    for (const PrefChange& change : changes) {
        if (!ok) {
            break;
        }
        const std::string& key = *change.key;
        const bool bound = change.value != nullptr
                               ? Bind(key, *change.value)
                               : sqlite3_bind_text64(delete_, 1, key.data(), key.size(), SQLITE_STATIC,
                                                     SQLITE_UTF8) == SQLITE_OK;
        if (!bound) {
            error = "cannot bind the key '" + key + "': " + sqlite3_errmsg(db_);
            ok = false;
        } else {
            ok = Run(change.value != nullptr ? upsert_ : delete_, error);
        }
    }
    if (ok) {
        ok = Run(commit_, error);
    }
    if (!ok && sqlite3_get_autocommit(db_) == 0) {
        std::string ignored;
        Run(rollback_, ignored);
    }
    return ok;
}

bool PrefsStore::MoveAside(const std::string& path, int64_t unixSeconds, std::string& movedTo,
                           std::string& error) {
    namespace fs = std::filesystem;
    const std::string base = path + ".damaged-" + std::to_string(unixSeconds);
    std::string candidate = base;
    for (int n = 1; Taken(candidate); ++n) {
        if (n > kMaxAsideNumber) {
            error = "every name from '" + base + "' to '" + base + "-" + std::to_string(kMaxAsideNumber) +
                    "' is taken";
            return false;
        }
        candidate = base + "-" + std::to_string(n);
    }
    std::error_code ec;
    fs::rename(path, candidate, ec);
    if (ec) {
        error = "cannot rename it to '" + candidate + "': " + ec.message();
        return false;
    }
    movedTo = candidate;
    // Journals belong to the damaged file: left behind, SQLite would replay them into the fresh one.
    for (const char* suffix : {"-wal", "-journal"}) {
        const std::string journal = path + suffix;
        if (!Taken(journal)) {
            continue;
        }
        fs::rename(journal, candidate + suffix, ec);
        if (ec && !fs::remove(journal, ec)) {
            Debug::LogWarning("PlayerPrefs: could not move or remove '" + journal + "': " + ec.message());
        }
    }
    fs::remove(path + "-shm", ec);
    return true;
}

} // namespace engine
