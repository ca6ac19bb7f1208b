#pragma once
// The SQLite file behind PlayerPrefs. It only reads the whole table at open and writes batches of
// changes in one transaction; the cache, the dirty keys and the policy for damaged files live in
// PlayerPrefs.
//
// Schema (one row per key; the columns the row's kind does not use are NULL):
//
//     CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL,
//                        ival INTEGER, fval REAL, sval TEXT) WITHOUT ROWID
//
// kind: 1 int (ival), 2 float, 3 string (sval). A float is stored twice: fval holds it as REAL
// for readers of the file, ival holds its 32 bits, because SQLite turns NaN into NULL and may
// store -0.0 as the integer 0. Reading takes the bits while they agree with fval, else fval.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The kind a key is stored under; None for a key that is not there.
enum class PrefKind { None = 0, Int = 1, Float = 2, String = 3 };

struct PrefValue {
    PrefKind kind = PrefKind::None;
    int32_t intValue = 0;
    float floatValue = 0.0f;
    std::string stringValue;
};

using PrefTable = std::unordered_map<std::string, PrefValue>;

// One key to write: `value` set upserts it, `value` null deletes it.
struct PrefChange {
    const std::string* key = nullptr;
    const PrefValue* value = nullptr;
};

enum class PrefsOpenStatus {
    Ok,         // open, every readable row loaded
    Damaged,    // the file is not a store we can read (not a database, corrupt, wrong schema)
    Unavailable // the file could not be reached (missing folder, permissions, locked, disk error)
};

class PrefsStore {
public:
    PrefsStore() = default;
    ~PrefsStore();
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    // Opens or creates the store at `path` (WAL journal) and reads every row into `rows`, which
    // is cleared first. Rows that do not fit the schema's kinds are skipped with a warning naming
    // the key. Any store open before is closed first (without writing anything).
    // Returns Ok, or Damaged / Unavailable with `error` saying why; on failure nothing stays open
    // and `rows` is empty.
    PrefsOpenStatus Open(const std::string& path, PrefTable& rows, std::string& error);

    // Reads every row of the store at `path` without writing to it or to its folder (a read-only
    // save folder), then releases the file. Ok with `rows` filled, else Damaged / Unavailable with
    // `error` and `rows` empty. Nothing stays open either way.
    PrefsOpenStatus ReadOnly(const std::string& path, PrefTable& rows, std::string& error);

    // Writes in one transaction: first, when `deleteAll`, removes every row; then each change in
    // order. All or nothing: on failure (nothing open, file locked past the busy timeout, disk
    // error) the transaction is rolled back, false is returned and `error` says why.
    bool Write(bool deleteAll, const std::vector<PrefChange>& changes, std::string& error);

    // Releases the file. Safe to call when nothing is open.
    void Close();
    bool IsOpen() const { return db_ != nullptr; }

    // Moves a damaged store at `path` (with its write-ahead log, if any) to
    // "<path>.damaged-<unixSeconds>", or "<path>.damaged-<unixSeconds>-<n>" when that name is
    // taken (n = 1..99), and drops its shared-memory index. Returns true with `movedTo` set, or
    // false with `error` set and the file left where it was.
    static bool MoveAside(const std::string& path, int64_t unixSeconds, std::string& movedTo,
                          std::string& error);

private:
    // Closes and sorts the failure out; `readingFile`: the step only read the file so far.
    PrefsOpenStatus Fail(int rc, const char* step, bool readingFile, std::string& error);
    PrefsOpenStatus ReadAll(const std::string& path, PrefTable& rows, bool& haveTable, std::string& error);
    PrefsOpenStatus PrepareWrites(const std::string& path, bool haveTable, std::string& error);
    bool PrepareStatements(int& rc);
    bool Prepare(const char* sql, sqlite3_stmt** stmt, int& rc);
    bool Run(sqlite3_stmt* stmt, std::string& error);
    bool Bind(const std::string& key, const PrefValue& value);

    sqlite3* db_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    sqlite3_stmt* rollback_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* deleteAll_ = nullptr;
};

} // namespace engine
