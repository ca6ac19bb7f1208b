#pragma once
// One copy of the game per save folder: a lock file beside the store, held with flock(2) for the
// whole run. The kernel drops the lock when the holder dies, so the file a crashed run leaves
// behind never blocks the next one.

#include <string>

namespace app {

enum class LockStatus {
    Held,   // this run holds the folder
    InUse,  // another running copy holds it
    Skipped // the lock file cannot be made (a read-only folder): nothing can be written there anyway
};

class SaveLock {
public:
    SaveLock() = default;
    ~SaveLock(); // releases
    SaveLock(const SaveLock&) = delete;
    SaveLock& operator=(const SaveLock&) = delete;

    // Takes "<folder>/prefs.db.lock" (created when missing). `why` says what happened when the
    // status is not Held.
    LockStatus Acquire(const std::string& folder, std::string& why);
    void Release();

private:
    int fd_ = -1;
};

} // namespace app
