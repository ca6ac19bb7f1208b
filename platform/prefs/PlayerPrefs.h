#pragma once
// The game's preference store: typed values (int, float, string) under text keys, read through an
// in-memory cache and written to a SQLite file (see PrefsStore.h) only by Save().
//
// - Reads never touch the file: the whole table is loaded by Open.
// - Writes change the cache and mark the key; Save() writes every marked key and deletion in one
//   transaction. A crash loses exactly what was never saved; the engine saves at quit.
// - A store file that cannot be read is moved aside to "<path>.damaged-<unix seconds>" with an
//   error line naming both paths, and an empty store opens in its place.
// - Before any Open (and after Close) the store works in memory only, so early calls are safe.
//
// Any key is allowed, the empty one included; keys and values reach SQL only as bound parameters.
// Every call may be made from any thread (one lock guards the store).

#include "platform/prefs/PrefsStore.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class PlayerPrefs {
public:
    // Saves and closes the current store, then opens or creates the file store at `filePath`
    // (missing parent folders are created) and loads it. Keys written while no store was open are
    // dropped with a warning.
    // Returns true when a file store is open at `filePath`, including when a damaged file was moved
    // aside and an empty store started. Returns false, with an error logged, when the file cannot
    // be reached or a damaged one cannot be moved; the store then works in memory only
    // (IsOpen() false). An empty `filePath` is refused and the current store stays as it was.
    static bool Open(const std::string& filePath);
    // When the file cannot take writes but can be read (a read-only save folder), its keys are
    // loaded all the same: the game goes on from that save, and nothing is written to the file.
    //
    // Why the store works in memory only (for the one line the game shows), empty while a file
    // store is open.
    static std::string MemoryOnlyReason();
    // Saves and closes the current store and starts an empty one that lives in memory only (tests).
    // Save() there succeeds without writing anything.
    static void OpenInMemory();
    // Saves (an error is logged if that fails, and the unsaved keys are lost), closes, and empties
    // the cache; the store then works in memory only until the next Open.
    static void Close();
    // Whether Open or OpenInMemory succeeded and no Close came since.
    static bool IsOpen();
    // The path of the open file store; empty in memory.
    static std::string FilePath();

    // Setting a key replaces its value and its kind.
    static void SetInt(const std::string& key, int32_t value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    // The stored value, or `defaultValue` when the key is missing or stored under another kind.
    static int32_t GetInt(const std::string& key, int32_t defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");

    static bool HasKey(const std::string& key);
    static PrefKind KindOf(const std::string& key);
    // Every key, sorted bytewise.
    static std::vector<std::string> Keys();
    static void DeleteKey(const std::string& key);
    // Removes every key; on disk at the next Save.
    static void DeleteAll();

    // Writes every change since the last successful save in one transaction.
    // Returns true when the file holds them (or nothing needed writing, or the store is in
    // memory). On failure (disk error, file locked) logs an error, keeps the changes pending for the
    // next save and returns false.
    static bool TrySave();
    // TrySave, for callers that have nothing to do on failure (it is logged).
    static void Save();
    // Whether some change has not been saved yet.
    static bool HasUnsavedChanges();
};

} // namespace engine
