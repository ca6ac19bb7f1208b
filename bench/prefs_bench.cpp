// The preference store's costs: a save of 2,000 changed keys next to the same 2,000 upserts done
// directly on SQLite (the floor any store over it can reach), and a cached read next to a SQL
// point read. Targets: the save within 10 ms and within 1.5x the bare transaction.

#include "platform/prefs/PlayerPrefs.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <bit>
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace {

using engine::PlayerPrefs;

// Shared by the key list, both writers and the item counts. The writers index up to this number
// without checking the vector's size, so they need a list from MakeKeys.
constexpr int kKeys = 2000;

// A scratch folder removed when the benchmark function ends.
class ScratchDir {
public:
    // The process id and name keep parallel runs and the benchmarks here apart. Clearing the
    // folder first matters because BareStore creates its table unconditionally and would fail on a
    // leftover file. Errors are not thrown; a missing folder shows up when the database is opened.
    explicit ScratchDir(const char* name)
        : path_(std::filesystem::temp_directory_path() /
                (std::string("cinema-prefs-bench-") + std::to_string(::getpid()) + "-" + name)) {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
        std::filesystem::create_directories(path_, ec);
    }
    ~ScratchDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    std::string File() const { return (path_ / "prefs.db").string(); }

private:
    std::filesystem::path path_;
};

std::vector<std::string> MakeKeys() {
    std::vector<std::string> keys;
    keys.reserve(kKeys);
    for (int i = 0; i < kKeys; ++i) {
        keys.push_back("Bench_Hall_" + std::to_string(i) + "_Progress");
    }
    return keys;
}

// A third each of ints, floats and short strings, changing with `round`.
void SetAll(const std::vector<std::string>& keys, int round) {
    for (int i = 0; i < kKeys; ++i) {
        // Every value differs from the previous round's, so each key is really changed. In round
        // 1, key 3 gets the int 2003, key 4 the float 2.0 and key 5 the string Level_6.
        switch (i % 3) {
        case 0:
            PlayerPrefs::SetInt(keys[i], round * kKeys + i);
            break;
        case 1:
            PlayerPrefs::SetFloat(keys[i], static_cast<float>(round) + 0.25f * static_cast<float>(i));
            break;
        default:
            PlayerPrefs::SetString(keys[i], "Level_" + std::to_string(round + i));
            break;
        }
    }
}

void BM_PlayerPrefsSave2000ChangedKeys(benchmark::State& state) {
    ScratchDir dir("save");
    if (!PlayerPrefs::Open(dir.File())) {
        state.SkipWithError("cannot open the store");
        return;
    }
    const std::vector<std::string> keys = MakeKeys();
    SetAll(keys, 0);
    // This untimed save inserts the rows, so the timed ones update existing keys. Rounds then
    // start at 1, because round 0 would repeat the stored values.
    PlayerPrefs::Save();
    int round = 1;
    for (auto _ : state) {
        // Setting the values is kept out of the timing; only the save is measured.
        state.PauseTiming();
        SetAll(keys, round++);
        state.ResumeTiming();
        if (!PlayerPrefs::TrySave()) {
            state.SkipWithError("save failed");
            break;
        }
    }
    // Closed before dir goes out of scope and deletes the folder under the database.
    PlayerPrefs::Close();
    state.SetItemsProcessed(state.iterations() * kKeys);
}
// Wall-clock time is used because waiting for the disk does not count as CPU time.
BENCHMARK(BM_PlayerPrefsSave2000ChangedKeys)->Unit(benchmark::kMillisecond)->UseRealTime();

// The floor: one transaction of 2,000 upserts through one prepared statement, on a file set up as
// the store sets up its own (WAL, synchronous NORMAL, same table), with the same values.
struct BareStore {
    // Both handles start as null so that the destructor also works after a failed or partial Open:
    // SQLite accepts null in finalize and close.
    sqlite3* db = nullptr;
    sqlite3_stmt* upsert = nullptr;

    bool Open(const std::string& file) {
        // The steps are chained so that the first failure stops the rest. The statement comes last
        // because preparing it needs the table to exist.
        return sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) ==
                   SQLITE_OK &&
               sqlite3_exec(db,
                            "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; "
                            "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, "
                            "ival INTEGER, fval REAL, sval TEXT) WITHOUT ROWID",
                            nullptr, nullptr, nullptr) == SQLITE_OK &&
               sqlite3_prepare_v2(
                   db,
                   "INSERT INTO prefs(key, kind, ival, fval, sval) VALUES(?1, ?2, ?3, ?4, ?5) "
                   "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, ival = excluded.ival, "
                   "fval = excluded.fval, sval = excluded.sval",
                   -1, &upsert, nullptr) == SQLITE_OK;
    }
    ~BareStore() {
        // The statement belongs to the connection, so it is finalized before the connection is
        // closed.
        sqlite3_finalize(upsert);
        sqlite3_close_v2(db);
    }

    bool WriteAll(const std::vector<std::string>& keys, int round) {
        // IMMEDIATE takes the write lock at the start, so a lock conflict shows here and not
        // partway through the rows.
        bool ok = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
        // Declared outside the loop because SQLITE_STATIC makes SQLite keep the pointer instead of
        // copying the text. A string local to its case would be gone by the time the statement
        // runs.
        std::string text;
        for (int i = 0; ok && i < kKeys; ++i) {
            sqlite3_bind_text(upsert, 1, keys[i].data(), static_cast<int>(keys[i].size()), SQLITE_STATIC);
            // The kind is 1 for an int, 2 for a float and 3 for a string.
            sqlite3_bind_int(upsert, 2, i % 3 + 1);
            switch (i % 3) {
            case 0:
                sqlite3_bind_int(upsert, 3, round * kKeys + i);
                // Resetting a statement keeps its bindings, so each case binds all three value
                // columns. Otherwise a row would inherit values from the one before.
                sqlite3_bind_null(upsert, 4);
                sqlite3_bind_null(upsert, 5);
                break;
            case 1: {
                const float f = static_cast<float>(round) + 0.25f * static_cast<float>(i);
                // The integer column holds the float's exact bits and the real column its value:
                // 2.0 is stored as 1073741824 and 2.0.
                sqlite3_bind_int(upsert, 3, std::bit_cast<int32_t>(f));
                sqlite3_bind_double(upsert, 4, static_cast<double>(f));
                sqlite3_bind_null(upsert, 5);
                break;
            }
            default:
                text = "Level_" + std::to_string(round + i);
                sqlite3_bind_null(upsert, 3);
                sqlite3_bind_null(upsert, 4);
                sqlite3_bind_text(upsert, 5, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
                break;
            }
            // An upsert returns no rows, so DONE is the only success. The reset must follow before
            // the next row can be bound.
            ok = sqlite3_step(upsert) == SQLITE_DONE;
            sqlite3_reset(upsert);
        }
        // A rollback that succeeds still returns false through the final check of ok. If BEGIN
        // failed, the loop is skipped and the result is false too.
        return sqlite3_exec(db, ok ? "COMMIT" : "ROLLBACK", nullptr, nullptr, nullptr) == SQLITE_OK && ok;
    }
};

void BM_BareSqliteTransaction2000Upserts(benchmark::State& state) {
    ScratchDir dir("bare");
    const std::vector<std::string> keys = MakeKeys();
    {
        BareStore store;
        // Round 0 inserts the rows untimed, so the measured transactions take the conflict branch
        // and update them.
        if (!store.Open(dir.File()) || !store.WriteAll(keys, 0)) {
            state.SkipWithError("cannot set up the bare store");
            return;
        }
        int round = 1;
        for (auto _ : state) {
            // Computing the values and formatting the strings happens inside the timed call here,
            // while the store's benchmark pauses for it.
            if (!store.WriteAll(keys, round++)) {
                state.SkipWithError("transaction failed");
                break;
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * kKeys);
}
BENCHMARK(BM_BareSqliteTransaction2000Upserts)->Unit(benchmark::kMillisecond)->UseRealTime();

// A read the game does every frame: served from the cache, no SQL involved.
void BM_PlayerPrefsGetIntCached(benchmark::State& state) {
    ScratchDir dir("read");
    if (!PlayerPrefs::Open(dir.File())) {
        state.SkipWithError("cannot open the store");
        return;
    }
    const std::vector<std::string> keys = MakeKeys();
    SetAll(keys, 0);
    PlayerPrefs::Save();
    // 999 is divisible by 3, so SetAll stored an int there: 999 in round 0, distinct from the
    // default of -1.
    const std::string& key = keys[999]; // an int key
    for (auto _ : state) {
        benchmark::DoNotOptimize(PlayerPrefs::GetInt(key, -1));
    }
    PlayerPrefs::Close();
}
BENCHMARK(BM_PlayerPrefsGetIntCached);

// For contrast: the same read as a prepared SQL point query.
void BM_BareSqliteSelectInt(benchmark::State& state) {
    ScratchDir dir("select");
    const std::vector<std::string> keys = MakeKeys();
    // Declared after dir, so the connection closes before the folder is removed.
    BareStore store;
    sqlite3_stmt* select = nullptr;
    if (!store.Open(dir.File()) || !store.WriteAll(keys, 0) ||
        sqlite3_prepare_v2(store.db, "SELECT kind, ival FROM prefs WHERE key = ?1", -1, &select, nullptr) !=
            SQLITE_OK) {
        state.SkipWithError("cannot set up the bare store");
        return;
    }
    const std::string& key = keys[999];
    for (auto _ : state) {
        sqlite3_bind_text(select, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        // The kind is checked before the value is used, as the same table holds floats and
        // strings. Columns are readable only after a ROW result and before the reset.
        const bool found = sqlite3_step(select) == SQLITE_ROW && sqlite3_column_int(select, 0) == 1;
        benchmark::DoNotOptimize(found ? sqlite3_column_int(select, 1) : -1);
        sqlite3_reset(select);
    }
    // Finalized by hand, since the store's destructor only knows its own upsert statement.
    sqlite3_finalize(select);
}
BENCHMARK(BM_BareSqliteSelectInt);

} // namespace
