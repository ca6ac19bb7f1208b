#pragma once
// The two folders the game touches: the persistent-data folder (saves, logs, the kit's store),
// which is per user and writable, and the data folder (levels, assets, texts), read only.
// Names that come from outside (stored values, remote config, level data) go through
// ResolveInPersistent before they touch the disk.
//
// Every call reports failure by its return value with a log line; none throws.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Files {
public:
    // Where persistent data lives. An empty path goes back to the default:
    // $XDG_DATA_HOME/cinema (when set and absolute), else $HOME/.local/share/cinema.
    static void SetPersistentDataPath(std::string path);
    // The folder, created (with its parents) the first time it is asked for after each change.
    static std::string PersistentDataPath();

    // The full path of `relativeName` inside the persistent folder ("saves/slot1.json").
    // Refuses, with a logged error and nullopt: empty names, absolute names, names containing
    // "..", NUL characters, or names that lead outside the folder (through a symbolic link) or to
    // the folder itself. The file need not exist.
    static std::optional<std::string> ResolveInPersistent(std::string_view relativeName);

    // Reads a whole file. Returns false with `out` unchanged when it cannot: silently when the file
    // does not exist, with a logged error for any other failure.
    static bool ReadText(std::string_view path, std::string& out);
    static bool ReadBytes(std::string_view path, std::vector<uint8_t>& out);

    // Replaces a file atomically: the content goes to a temporary file in the same folder, is
    // flushed to disk, then renamed over `path`, so a crash leaves either the old or the new file.
    // Missing parent folders are created. Returns false with a logged error (the old file intact).
    static bool WriteText(std::string_view path, std::string_view text);
    static bool WriteBytes(std::string_view path, std::span<const uint8_t> bytes);

    // Whether a file or folder exists at `path`.
    static bool Exists(std::string_view path);
    // Removes a file. True when it is gone afterwards (also when it never existed); false with a
    // logged error when it cannot be removed or `path` is a folder.
    static bool Delete(std::string_view path);
    // Full paths of the regular files directly inside `dir`, sorted by name; empty when `dir` does
    // not exist.
    static std::vector<std::string> ListFiles(std::string_view dir);

    // The data folder. SetDataPath (from `--data DIR`) wins; an empty path goes back to FindDataPath.
    static void SetDataPath(std::string path);
    static std::string DataPath();
    // The lookup order: `cliValue` when given and not empty, else the environment variable
    // CINEMA_DATA when set and not empty, else the source tree's data folder compiled in, else "data".
    static std::string FindDataPath(std::optional<std::string> cliValue);
};

} // namespace engine
