/*
 * Keeps one row per purchased product in SQLite and reads the rows back as a list. Open publishes
 * the handle in db_ only after the table exists and the select compiles, so Remember and Owned
 * need just a null check. Both prepare their statement anew on each call and leave its release to
 * Statement.
 */
#include "platform/kit/KitPurchaseStore.h"

#include "platform/core/Debug.h"

#include <sqlite3.h>

namespace engine {
namespace {

// Limits how long a call waits on a database locked by another connection before it fails with
// SQLITE_BUSY.
constexpr int kBusyTimeoutMs = 100;

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS purchases(product_id TEXT PRIMARY KEY NOT NULL, "
    "transaction_id TEXT NOT NULL, purchased_at INTEGER NOT NULL)";
// A skipped duplicate still ends the step with SQLITE_DONE, so Remember returns true for a product
// that is already stored.
constexpr const char* kInsert = "INSERT INTO purchases(product_id, transaction_id, purchased_at) "
                                "VALUES(?1, ?2, ?3) ON CONFLICT(product_id) DO NOTHING";
constexpr const char* kSelect = "SELECT product_id, transaction_id FROM purchases ORDER BY rowid";

// Finalizes on every way out of a scope; sqlite3_finalize accepts null, so a failed prepare needs
// no special case. It must not be copied, or the same statement would be finalized twice.
struct Statement {
    sqlite3_stmt* stmt = nullptr;
    ~Statement() { sqlite3_finalize(stmt); }
};

std::string ColumnText(sqlite3_stmt* stmt, int column) {
    // The text is fetched before its size, because the call may convert the value and the byte
    // count must belong to the converted form.
    const unsigned char* text = sqlite3_column_text(stmt, column);
    const int bytes = sqlite3_column_bytes(stmt, column);
    return text == nullptr ? std::string()
                           : std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(bytes));
}

} // namespace

KitPurchaseStore::~KitPurchaseStore() {
    Close();
}

void KitPurchaseStore::Close() {
    if (db_ != nullptr) {
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }
}

bool KitPurchaseStore::Open(const std::string& path) {
    Close();
    path_ = path;
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_busy_timeout(db, kBusyTimeoutMs);
        rc = sqlite3_exec(db, kCreateTable, nullptr, nullptr, nullptr);
    }
    if (rc == SQLITE_OK) {
        // A table of the same name but another shape is not ours to use.
        Statement check;
        // Preparing compiles the query against the real columns without reading a row, so a table
        // lacking one of them fails here.
        rc = sqlite3_prepare_v2(db, kSelect, -1, &check.stmt, nullptr);
    }
    if (rc != SQLITE_OK) {
        // The message is copied into a string before the handle that owns it is closed below. The
        // handle is null when SQLite could not allocate it.
        const std::string message = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        Debug::LogError("LocalKit: cannot open the purchase store \"" + path + "\": " + message +
                        "; purchases are not remembered");
        // SQLite can hand back a handle even when opening fails, and it must still be closed.
        sqlite3_close_v2(db);
        return false;
    }
    db_ = db;
    return true;
}

bool KitPurchaseStore::Remember(const std::string& productId, const std::string& transactionId,
                                int64_t unixSeconds) {
    if (db_ == nullptr) {
        Debug::LogError("LocalKit: no purchase store is open; \"" + productId + "\" is not remembered");
        return false;
    }
    Statement insert;
    int rc = sqlite3_prepare_v2(db_, kInsert, -1, &insert.stmt, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_bind_text64(insert.stmt, 1, productId.data(), productId.size(), SQLITE_TRANSIENT,
                            SQLITE_UTF8);
        sqlite3_bind_text64(insert.stmt, 2, transactionId.data(), transactionId.size(), SQLITE_TRANSIENT,
                            SQLITE_UTF8);
        sqlite3_bind_int64(insert.stmt, 3, unixSeconds);
        rc = sqlite3_step(insert.stmt);
    }
    if (rc != SQLITE_DONE) {
        Debug::LogError("LocalKit: cannot remember the purchase of \"" + productId + "\" in \"" + path_ +
                        "\": " + sqlite3_errmsg(db_));
        return false;
    }
    return true;
}

std::optional<std::vector<OwnedProduct>> KitPurchaseStore::Owned() const {
    if (db_ == nullptr) {
        Debug::LogError("LocalKit: no purchase store is open; nothing to restore");
        return std::nullopt;
    }
    Statement select;
    int rc = sqlite3_prepare_v2(db_, kSelect, -1, &select.stmt, nullptr);
    std::vector<OwnedProduct> owned;
    // SQLITE_OK from the prepare starts the loop and SQLITE_ROW keeps it going. With two rows the
    // steps give ROW, ROW, DONE, and any other code ends the loop as an error.
    while (rc == SQLITE_OK || rc == SQLITE_ROW) {
        rc = sqlite3_step(select.stmt);
        if (rc == SQLITE_ROW) {
            owned.push_back({ColumnText(select.stmt, 0), ColumnText(select.stmt, 1)});
        }
    }
    // Rows collected before an error are dropped, so a caller does not mistake a partial list for
    // a full one.
    if (rc != SQLITE_DONE) {
        Debug::LogError("LocalKit: cannot read the purchase store \"" + path_ + "\": " + sqlite3_errmsg(db_));
        return std::nullopt;
    }
    return owned;
}

} // namespace engine
