/*
 * Turns path requests into file-system work and reports trouble through return values and log
 * lines. Both read calls go through ReadWhole and both write calls through WriteAtomically, so
 * each pair shares its checks and messages. The folder settings sit in one mutex-guarded object
 * reached through State(); whatever is set there applies to later calls only. A stored name is
 * meant to pass through ResolveInPersistent first, and the path it returns then goes to a read,
 * write or delete, since those calls accept any path and do not check which folder it is in.
 */
#include "platform/services/Files.h"

#include "platform/core/Debug.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace fs = std::filesystem;
namespace {

// The mutex guards the other three fields, and the accessors return copies of the strings, so no
// caller holds a reference into them after the lock is released.
struct Folders {
    std::mutex mutex;
    std::string persistent; // empty: the default
    // Goes back to false whenever the path changes, so that the next PersistentDataPath call
    // creates the new folder.
    bool persistentCreated = false;
    std::string data; // empty: FindDataPath
};

// A function-local static is built on first use and its initialization is thread-safe, so the
// settings can also be used while other globals are still being constructed.
Folders& State() {
    static Folders folders;
    return folders;
}

// A name fit for a log line: NULs shown as \0.
std::string Printable(std::string_view text) {
    std::string shown;
    for (const char c : text) {
        if (c == '\0') {
            shown += "\\0";
        } else {
            shown += c;
        }
    }
    return shown;
}

// Takes the error number as an argument because a later system call may overwrite errno before the
// message is built.
std::string ErrnoText(int error) {
    return std::error_code(error, std::generic_category()).message();
}

bool HasNul(std::string_view text) {
    return text.find('\0') != std::string_view::npos;
}

std::string DefaultPersistentPath() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A relative value is ignored and HOME is tried next: "/srv/d" gives "/srv/d/cinema", while
    // "srv/d" falls through.
    if (xdg != nullptr && xdg[0] == '/') {
        return (fs::path(xdg) / "cinema").string();
    }
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] != '\0') {
        return (fs::path(home) / ".local" / "share" / "cinema").string();
    }
    Debug::LogWarning("Files: neither XDG_DATA_HOME nor HOME is set; persistent data goes to ./cinema-data");
    return "cinema-data";
}

// Checks a path handed to a read or write: not empty and no NUL (the system would cut it there).
bool UsablePath(std::string_view path, const char* caller) {
    if (path.empty() || HasNul(path)) {
        Debug::LogError(std::string("Files.") + caller + ": refused the path \"" + Printable(path) +
                        "\" (empty or containing a NUL character)");
        return false;
    }
    return true;
}

// Missing is kept apart from Failed because it is returned without a log line; the public readers
// turn both into false.
enum class ReadResult { Ok, Missing, Failed };

ReadResult ReadWhole(std::string_view pathText, std::string& out, const char* caller) {
    if (!UsablePath(pathText, caller)) {
        return ReadResult::Failed;
    }
    const std::string path(pathText);
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (status.type() == fs::file_type::not_found) {
        return ReadResult::Missing;
    }
    // Only regular files go on to fopen, since opening a pipe could block. This also catches a
    // status call that failed: its type is then neither not_found nor regular.
    if (status.type() != fs::file_type::regular) {
        Debug::LogError(std::string("Files.") + caller + ": \"" + path + "\" is not a readable file");
        return ReadResult::Failed;
    }
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        Debug::LogError(std::string("Files.") + caller + ": cannot open \"" + path +
                        "\": " + ErrnoText(errno));
        return ReadResult::Failed;
    }
    std::string content;
    char buffer[65536];
    size_t count = 0;
    while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
        content.append(buffer, count);
    }
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) {
        Debug::LogError(std::string("Files.") + caller + ": reading \"" + path + "\" failed");
        return ReadResult::Failed;
    }
    // The caller's string is touched only here, after the whole read has succeeded, so a failure
    // halfway leaves it as it was.
    out = std::move(content);
    return ReadResult::Ok;
}

// write may accept fewer bytes than asked, so the loop moves on by what was taken: with 10 bytes
// and a result of 4, the next call starts at offset 4 with 6 left. A size of 0 succeeds without
// any write, which yields an empty file.
bool WriteAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            // A signal arrived before anything was written; the same range is tried again.
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

bool WriteAtomically(std::string_view pathText, const char* data, size_t size, const char* caller) {
    if (!UsablePath(pathText, caller)) {
        return false;
    }
    const std::string path(pathText);
    const std::string where = std::string("Files.") + caller + ": ";
    std::error_code ec;
    if (fs::is_directory(path, ec)) {
        Debug::LogError(where + "\"" + path + "\" is a folder");
        return false;
    }
    // Empty for a bare name such as "a.txt", which means the current folder; nothing has to be
    // created then.
    const fs::path parent = fs::path(path).parent_path();
    if (!parent.empty() && !fs::is_directory(parent, ec)) {
        fs::create_directories(parent, ec);
        if (ec) {
            Debug::LogError(where + "cannot create the folder \"" + parent.string() + "\": " + ec.message());
            return false;
        }
    }

    // Unique per process and call, so concurrent writers never share a temporary file.
    static std::atomic<unsigned> counter{0};
    // Appending to the full path keeps the temporary file beside its target, because rename cannot
    // cross file systems. For "slot1.json" in process 812 the first name is
    // "slot1.json.tmp-812-0".
    const std::string temporary =
        path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter.fetch_add(1));
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        Debug::LogError(where + "cannot create \"" + temporary + "\": " + ErrnoText(errno));
        return false;
    }
    // The data must reach the disk before the rename; otherwise a crash could leave the new name
    // pointing at incomplete content.
    bool ok = WriteAll(fd, data, size) && ::fsync(fd) == 0;
    int error = ok ? 0 : errno;
    // close runs even after a failed write so the descriptor is released, and its own error counts
    // only if nothing failed earlier, which keeps the first cause for the log.
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok && std::rename(temporary.c_str(), path.c_str()) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        ::unlink(temporary.c_str());
        Debug::LogError(where + "writing \"" + path + "\" failed: " + ErrnoText(error) +
                        "; the previous file is unchanged");
        return false;
    }
    // Make the rename itself durable; a failure here leaves a correct file, so it is not reported.
    const int folder = ::open(parent.empty() ? "." : parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return true;
}

} // namespace

void Files::SetPersistentDataPath(std::string path) {
    Folders& state = State();
    std::lock_guard<std::mutex> lock(state.mutex);
    state.persistent = std::move(path);
    state.persistentCreated = false;
}

std::string Files::PersistentDataPath() {
    Folders& state = State();
    std::lock_guard<std::mutex> lock(state.mutex);
    // The computed default is stored, so later changes to the environment have no effect until
    // SetPersistentDataPath is called with an empty path.
    if (state.persistent.empty()) {
        state.persistent = DefaultPersistentPath();
        state.persistentCreated = false;
    }
    // After a failed creation the flag stays false: the path is still returned, and the next call
    // tries again.
    if (!state.persistentCreated) {
        std::error_code ec;
        fs::create_directories(state.persistent, ec);
        if (ec) {
            Debug::LogError("Files: cannot create the persistent-data folder \"" + state.persistent +
                            "\": " + ec.message());
        } else {
            state.persistentCreated = true;
        }
    }
    return state.persistent;
}

std::optional<std::string> Files::ResolveInPersistent(std::string_view relativeName) {
    const auto refuse = [&](const char* reason) {
        Debug::LogError("Files.ResolveInPersistent: refused the name \"" + Printable(relativeName) + "\" (" +
                        reason + ")");
        return std::nullopt;
    };
    if (relativeName.empty()) {
        return refuse("empty");
    }
    if (HasNul(relativeName)) {
        return refuse("contains a NUL character");
    }
    // A plain substring test, so a harmless name such as "a..b" is refused too.
    if (relativeName.find("..") != std::string_view::npos) {
        return refuse("contains \"..\"");
    }
    const fs::path name(relativeName);
    if (name.is_absolute() || name.has_root_path()) {
        return refuse("absolute");
    }

    // PersistentDataPath takes the settings mutex itself, so this function must not hold it here.
    // The call also creates the folder if needed.
    const fs::path base = fs::path(PersistentDataPath()).lexically_normal();
    const fs::path full = (base / name).lexically_normal();
    // Symbolic links inside the folder may point anywhere: compare the real locations.
    std::error_code ec;
    const fs::path realBase = fs::weakly_canonical(base, ec);
    if (ec) {
        return refuse("the persistent folder cannot be resolved");
    }
    // The weak form resolves the part of the path that exists and appends the rest, so a file not
    // yet written can be resolved.
    const fs::path realFull = fs::weakly_canonical(full, ec);
    if (ec) {
        return refuse("cannot be resolved");
    }
    // With the base "/d/cinema", "saves/slot1.json" stays "saves/slot1.json" and passes. If saves
    // links to "/tmp", the result is "../../tmp/slot1.json", whose first component gives it away.
    // The name "." yields ".", the folder itself.
    const fs::path inside = realFull.lexically_relative(realBase);
    if (inside.empty() || inside == "." || *inside.begin() == "..") {
        return refuse("leads outside the persistent folder");
    }
    // Returns the path as composed, with its links unresolved; the real paths serve only for the
    // comparison.
    return full.string();
}

bool Files::ReadText(std::string_view path, std::string& out) {
    return ReadWhole(path, out, "ReadText") == ReadResult::Ok;
}

bool Files::ReadBytes(std::string_view path, std::vector<uint8_t>& out) {
    std::string content;
    if (ReadWhole(path, content, "ReadBytes") != ReadResult::Ok) {
        return false;
    }
    out.assign(content.begin(), content.end());
    return true;
}

bool Files::WriteText(std::string_view path, std::string_view text) {
    return WriteAtomically(path, text.data(), text.size(), "WriteText");
}

bool Files::WriteBytes(std::string_view path, std::span<const uint8_t> bytes) {
    return WriteAtomically(path, reinterpret_cast<const char*>(bytes.data()), bytes.size(), "WriteBytes");
}

bool Files::Exists(std::string_view path) {
    // Tested directly instead of through UsablePath, so a bad path is simply absent and logs
    // nothing.
    if (path.empty() || HasNul(path)) {
        return false;
    }
    std::error_code ec;
    return fs::exists(fs::path(path), ec);
}

bool Files::Delete(std::string_view pathText) {
    if (!UsablePath(pathText, "Delete")) {
        return false;
    }
    const fs::path path(pathText);
    std::error_code ec;
    // Looks at the link itself, not its target, so a link to a folder is removed as a link and a
    // dangling one is not mistaken for a missing file.
    const fs::file_status status = fs::symlink_status(path, ec);
    if (status.type() == fs::file_type::not_found) {
        return true;
    }
    if (status.type() == fs::file_type::directory) {
        Debug::LogError("Files.Delete: \"" + path.string() + "\" is a folder; only files are deleted");
        return false;
    }
    // remove returns false without an error when the file vanished after the status check; that
    // still counts as deleted.
    if (!fs::remove(path, ec) && ec) {
        Debug::LogError("Files.Delete: cannot delete \"" + path.string() + "\": " + ec.message());
        return false;
    }
    return true;
}

std::vector<std::string> Files::ListFiles(std::string_view dir) {
    std::vector<std::string> files;
    if (dir.empty() || HasNul(dir)) {
        return files;
    }
    std::error_code ec;
    fs::directory_iterator it(fs::path(dir), ec);
    if (ec) {
        return files;
    }
    // A failed increment sets ec and turns the iterator into the end, so the loop stops and the
    // names gathered so far are still returned. Entry checks use their own error code to keep ec
    // for the listing alone.
    for (const fs::directory_iterator end; it != end; it.increment(ec)) {
        std::error_code statusError;
        if (it->is_regular_file(statusError)) {
            files.push_back(it->path().string());
        }
    }
    if (ec) {
        Debug::LogError("Files.ListFiles: listing \"" + std::string(dir) +
                        "\" stopped early: " + ec.message());
    }
    std::sort(files.begin(), files.end());
    return files;
}

void Files::SetDataPath(std::string path) {
    Folders& state = State();
    std::lock_guard<std::mutex> lock(state.mutex);
    state.data = std::move(path);
}

std::string Files::DataPath() {
    {
        Folders& state = State();
        std::lock_guard<std::mutex> lock(state.mutex);
        if (!state.data.empty()) {
            return state.data;
        }
    }
    // Runs after the lock is released and its result is not stored, so each call without a set
    // path looks at the environment again.
    return FindDataPath(std::nullopt);
}

std::string Files::FindDataPath(std::optional<std::string> cliValue) {
    if (cliValue && !cliValue->empty()) {
        return *cliValue;
    }
    const char* fromEnvironment = std::getenv("CINEMA_DATA");
    if (fromEnvironment != nullptr && fromEnvironment[0] != '\0') {
        return fromEnvironment;
    }
#ifdef CINEMA_SOURCE_DATA_DIR
    return CINEMA_SOURCE_DATA_DIR;
#else
    return "data";
#endif
}

} // namespace engine
