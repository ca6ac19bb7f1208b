/*
 * Keeps preferences in one process-wide cache and copies changes to a PrefsStore on save. Setters
 * and deletes change the cache and mark keys; SaveLocked turns the marks into one batch and clears
 * them once the store accepts it. Open saves and drops the current store before loading the next.
 * Public calls take the mutex directly or through a helper, and the Locked helpers expect it to be
 * held already, since std::mutex cannot be locked twice by one thread.
 */
#include "platform/prefs/PlayerPrefs.h"

#include "platform/core/Debug.h"
#include "platform/services/Clock.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <system_error>
#include <unistd.h>
#include <unordered_set>
#include <utility>

namespace engine {
namespace {

// A failed Open also ends in Detached, even when it could read the old save.
enum class Mode {
    Detached, // no Open yet, or closed: memory only
    Memory,   // OpenInMemory
    File
};

// The cache is what the game sees. A dirty key found in it means a value to write; a dirty key
// missing from it means a deletion.
struct PrefsState {
    std::mutex mutex;
    Mode mode = Mode::Detached;
    std::string filePath;
    PrefsStore store;
    PrefTable cache;
    std::unordered_set<std::string> dirty; // keys set or deleted since the last save
    bool deleteAllPending = false;         // a DeleteAll not saved yet (runs before the dirty keys)
    std::string memoryOnlyReason;          // why the last Open left the store in memory
    bool readOnlyLoad = false;             // the cache came from a store that takes no writes
};

// Built on first use, so game code may call in at any time. At exit it only releases the file:
// saving is the engine's quit step, and the log may already be gone by then.
PrefsState& State() {
    static PrefsState state;
    return state;
}

int64_t UnixSecondsNow() {
    // Ten million ticks make a second, and the division drops the fraction.
    return (Clock::UtcNow().Ticks() - DateTime::UnixEpochTicks) / 10'000'000;
}

bool SameValue(const PrefValue& a, const PrefValue& b) {
    if (a.kind != b.kind) {
        return false;
    }
    switch (a.kind) {
    case PrefKind::Int:
        return a.intValue == b.intValue;
    case PrefKind::Float:
        // Bitwise, so 0 and -0 differ and a NaN equals itself.
        return std::memcmp(&a.floatValue, &b.floatValue, sizeof(float)) == 0;
    case PrefKind::String:
        return a.stringValue == b.stringValue;
    default:
        return true;
    }
}

// A new key is marked without comparing, so a first SetInt of 0 is saved too. Setting a key
// several times leaves one mark, and the save writes the last value.
void Put(const std::string& key, PrefValue&& value) {
    PrefsState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    auto [it, inserted] = s.cache.try_emplace(key);
    // An unchanged value is already on disk or already pending.
    if (!inserted && SameValue(it->second, value)) {
        return;
    }
    it->second = std::move(value);
    s.dirty.insert(key);
}

// The pointer leads into the cache, so callers must copy the value out before they release the
// lock.
const PrefValue* Find(const PrefsState& s, const std::string& key, PrefKind kind) {
    const auto it = s.cache.find(key);
    return it != s.cache.end() && it->second.kind == kind ? &it->second : nullptr;
}

// A pending DeleteAll counts as one change: DeleteAll followed by two new keys gives 3.
size_t PendingCount(const PrefsState& s) {
    return s.dirty.size() + (s.deleteAllPending ? 1 : 0);
}

// Only File mode writes. In the other modes the marks are simply cleared and the save counts as
// done.
bool SaveLocked(PrefsState& s) {
    if (PendingCount(s) == 0) {
        return true;
    }
    if (s.mode == Mode::File) {
        std::vector<PrefChange> changes;
        changes.reserve(s.dirty.size());
        for (const std::string& key : s.dirty) {
            const auto it = s.cache.find(key);
            if (it != s.cache.end()) {
                // The change borrows the key and value from the cache; the held lock keeps them in
                // place until Write returns.
                changes.push_back(PrefChange{&it->first, &it->second});
            } else if (!s.deleteAllPending) {
                // After a DeleteAll the wipe already covers missing keys. DeleteAll, SetInt("a"),
                // DeleteKey("a") leaves "a" marked but needs no delete of its own.
                changes.push_back(PrefChange{&key, nullptr});
            }
        }
        std::string error;
        if (!s.store.Write(s.deleteAllPending, changes, error)) {
            Debug::LogError("PlayerPrefs: could not save " + std::to_string(PendingCount(s)) +
                            " changes to '" + s.filePath + "' (" + error +
                            "); they stay pending for the next save");
            // Returns before the marks are cleared, so the next save builds the same batch again
            // with any newer changes.
            return false;
        }
    }
    s.dirty.clear();
    s.deleteAllPending = false;
    return true;
}

// The save must come first, as the lines below drop the store, the cache and the marks. After a
// failed save the marks are still there, so the logged count is the number of changes lost.
void CloseLocked(PrefsState& s) {
    if (s.mode == Mode::File && !SaveLocked(s)) {
        Debug::LogError("PlayerPrefs: closing '" + s.filePath + "' loses " + std::to_string(PendingCount(s)) +
                        " unsaved changes");
    }
    s.store.Close();
    s.cache.clear();
    s.dirty.clear();
    s.deleteAllPending = false;
    s.mode = Mode::Detached;
    s.filePath.clear();
    s.memoryOnlyReason = "no store is open";
    s.readOnlyLoad = false;
}

// Closes whatever is open before another store takes its place.
void ReplaceLocked(PrefsState& s) {
    // Keys read from a store that took no writes were announced as not saved when it opened.
    if (s.mode == Mode::Detached && !s.cache.empty() && !s.readOnlyLoad) {
        Debug::LogWarning("PlayerPrefs: dropped " + std::to_string(s.cache.size()) +
                          " keys that were set while no store was open");
    }
    CloseLocked(s);
}

} // namespace

bool PlayerPrefs::Open(const std::string& filePath) {
    PrefsState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (filePath.empty()) {
        Debug::LogError("PlayerPrefs: cannot open a store without a file path; the current store stays");
        return false;
    }
    // Comes after the empty-path check because it gives up the current store. As it saves before
    // closing, reopening the same path loads the values just written.
    ReplaceLocked(s);

    std::error_code ec;
    const std::filesystem::path parent = std::filesystem::path(filePath).parent_path();
    // A bare file name has no parent folder to create.
    if (!parent.empty()) {
        std::filesystem::create_directories(parent, ec); // a failure shows up as the open's error
    }

    PrefTable rows;
    std::string error;
    PrefsOpenStatus status = s.store.Open(filePath, rows, error);
    if (status == PrefsOpenStatus::Damaged) {
        std::string movedTo;
        std::string moveError;
        if (!PrefsStore::MoveAside(filePath, UnixSecondsNow(), movedTo, moveError)) {
            Debug::LogError("PlayerPrefs: the store '" + filePath + "' is damaged (" + error +
                            ") and could not be moved aside (" + moveError +
                            "); preferences are kept in memory only");
            s.memoryOnlyReason = "the store is damaged and could not be moved aside: " + moveError;
            return false;
        }
        Debug::LogError("PlayerPrefs: the store '" + filePath + "' is damaged (" + error +
                        "); moved it to '" + movedTo + "' and started an empty store");
        // Tried once more only. If this open fails too, even as damaged, the block below handles
        // it and nothing else is moved.
        status = s.store.Open(filePath, rows, error);
    }
    if (status != PrefsOpenStatus::Ok) {
        Debug::LogError("PlayerPrefs: cannot open the store '" + filePath + "' (" + error +
                        "); preferences are kept in memory only");
        s.memoryOnlyReason = "the store cannot be opened: " + error;
        // A store that cannot take writes (a read-only folder, say) may still be read: the game
        // goes on from the save that is there and leaves the file as it is.
        std::string readError;
        if (std::filesystem::exists(filePath, ec) &&
            s.store.ReadOnly(filePath, rows, readError) == PrefsOpenStatus::Ok) {
            s.cache = std::move(rows);
            // The mode stays Detached, so later saves do not touch the file. This flag keeps
            // ReplaceLocked from warning about these keys when another store opens.
            s.readOnlyLoad = true;
            // An empty parent skips the access check and gets the general message with the store's
            // error.
            s.memoryOnlyReason = (parent.empty() || ::access(parent.c_str(), W_OK) == 0)
                                     ? "the store cannot take writes (" + error + "); its save was read"
                                     : "the save folder is read-only; its save was read";
        }
        return false;
    }
    // The state switches to the file only here, after every failure path has returned. The marks
    // are already empty, so loaded rows do not count as unsaved.
    s.cache = std::move(rows);
    s.mode = Mode::File;
    s.filePath = filePath;
    s.memoryOnlyReason.clear();
    return true;
}

std::string PlayerPrefs::MemoryOnlyReason() {
    PrefsState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.mode == Mode::File ? std::string() : s.memoryOnlyReason;
}

void PlayerPrefs::OpenInMemory() {
    PrefsState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    ReplaceLocked(s);
    s.mode = Mode::Memory;
}

void PlayerPrefs::Close() {
    PrefsState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    CloseLocked(s);
}

bool PlayerPrefs::IsOpen() {
    PrefsState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    // False after a read-only load as well, although its keys can be read.
    return s.mode != Mode::Detached;
}

std::string PlayerPrefs::FilePath() {
    PrefsState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.filePath;
}

void PlayerPrefs::SetInt(const std::string& key, int32_t value) {
    PrefValue v;
    v.kind = PrefKind::Int;
    v.intValue = value;
    Put(key, std::move(v));
}

// Storing 1.0 under a key that holds the int 1 is a change, because SameValue compares kinds
// first.
void PlayerPrefs::SetFloat(const std::string& key, float value) {
    PrefValue v;
    v.kind = PrefKind::Float;
    v.floatValue = value;
    Put(key, std::move(v));
}

void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    PrefValue v;
    v.kind = PrefKind::String;
    v.stringValue = value;
    Put(key, std::move(v));
}

int32_t PlayerPrefs::GetInt(const std::string& key, int32_t defaultValue) {
    PrefsState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    const PrefValue* v = Find(s, key, PrefKind::Int);
    // No conversion between kinds: a key stored as the float 2.0 gives the default here.
    return v != nullptr ? v->intValue : defaultValue;
}

float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
    PrefsState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    const PrefValue* v = Find(s, key, PrefKind::Float);
    return v != nullptr ? v->floatValue : defaultValue;
}

// The result is copied before the lock is released, so another thread's later write cannot affect
// it.
std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    PrefsState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    const PrefValue* v = Find(s, key, PrefKind::String);
    return v != nullptr ? v->stringValue : defaultValue;
}

bool PlayerPrefs::HasKey(const std::string& key) {
    PrefsState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    // True for a key of any kind, so a typed getter may still return its default.
    return s.cache.count(key) != 0;
}

PrefKind PlayerPrefs::KindOf(const std::string& key) {
    PrefsState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    const auto it = s.cache.find(key);
    return it != s.cache.end() ? it->second.kind : PrefKind::None;
}

// Returns copies, so the caller may delete keys while walking the list.
std::vector<std::string> PlayerPrefs::Keys() {
    PrefsState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    std::vector<std::string> keys;
    keys.reserve(s.cache.size());
    for (const auto& entry : s.cache) {
        keys.push_back(entry.first);
    }
    std::sort(keys.begin(), keys.end());
    return keys;
}

// The mark on an erased key is what tells SaveLocked to delete its row. A key not in the cache
// adds no mark.
void PlayerPrefs::DeleteKey(const std::string& key) {
    PrefsState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (s.cache.erase(key) != 0) {
        s.dirty.insert(key);
    }
}

void PlayerPrefs::DeleteAll() {
    PrefsState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.cache.clear();
    // Older marks are dropped because the wipe runs first in the save; keys set afterwards are
    // marked anew.
    s.dirty.clear();
    // Set even when the cache is empty, since the file may hold rows that loading skipped.
    s.deleteAllPending = true;
}

bool PlayerPrefs::TrySave() {
    PrefsState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    return SaveLocked(s);
}

void PlayerPrefs::Save() {
    TrySave();
}

bool PlayerPrefs::HasUnsavedChanges() {
    PrefsState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    // In memory modes too, changes count as unsaved until a save clears the marks.
    return PendingCount(s) != 0;
}

} // namespace engine
