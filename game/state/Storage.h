#pragma once
// A ready file store for one serialized game state, kept as numbered versions ("state_1",
// "state_2", ...) in "td_state_storage" under the persistent-data folder. A save never touches an
// older version, and every file carries a signature and the MD5 of its text, so a damaged or
// half-written newest file falls back to the previous one. The game keeps its state in the
// preference store; nothing calls this store yet.
//
// File layout: "v100", the 16-byte MD5 of the text's bytes, the byte count in 7-bit groups
// (lowest first, top bit set when another group follows, at most 5 groups), then the text.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class Hash {
public:
    static constexpr size_t SIZE = 16;
    using Bytes = std::array<uint8_t, SIZE>;

    // The MD5 digest of the text's UTF-8 bytes.
    static Bytes Compute(std::string_view content);
};

// What a store call reports: `ok` false with `error` (also logged) for a file-system failure.
struct StorageStatus {
    bool ok = true;
    std::string error;

    explicit operator bool() const { return ok; }
};

struct StorageLoad {
    std::optional<std::string> state; // the newest text that verified; none when no file did
    int32_t version = -1;             // its version, -1 with no text
    StorageStatus status;             // listing or clean-up errors; `state` may still be set
};

class Storage {
public:
    static constexpr const char* STATE_STORAGE_ROOT = "td_state_storage";
    static constexpr const char* FILENAME_PREFIX = "state";
    static constexpr std::array<uint8_t, 4> SIGNATURE{'v', '1', '0', '0'};
    static constexpr int32_t STATE_FILES_TO_KEEP = 5;
    static constexpr int32_t WRITES_BEFORE_GARBAGE_COLLECTION = 5;
    // Five 7-bit groups hold at most this many bytes.
    static constexpr uint64_t kMaxTextBytes = (uint64_t{1} << 35) - 1;

    // Writes `state` as the next version through a temporary file renamed into place, and cleans
    // up at every fifth save of the run. A failure leaves the older versions as they were; a
    // temporary file it may leave behind goes with the next clean-up.
    static StorageStatus Save(std::string_view state);
    // The newest version that verifies; cleans up around it.
    static StorageLoad Load();

    // The version of a file name: "state_7" and "state_7_old" give 7; any name whose first
    // "_"-separated piece is not "state", or whose second piece is not a decimal 32-bit number
    // (blanks around it and a sign allowed), gives -1.
    static int32_t VersionNumberFromFilename(std::string_view name);
    static std::string FilenameFromVersionNumber(int32_t version);
    // The store's folder (not created).
    static std::string RootPath();

    // The saves counted towards the next clean-up start again, as in a new process.
    static void ResetWriteCounter() { _writesSinceGarbageCollection = 0; }

private:
    static inline int32_t _writesSinceGarbageCollection = 0;
};
