/*
 * Keeps the game state as numbered files in one folder, each made of a signature, a digest, a
 * length of variable size and the text. Save writes a whole temporary file and renames it to the
 * next version; Load tries the versions from the highest number down and takes the first that
 * verifies. Load ends with a clean-up of old files, while Save runs one only after a set number of
 * writes, counted in _writesSinceGarbageCollection. Failures are logged and returned in a
 * StorageStatus.
 */
#include "game/state/Storage.h"

#include "platform/core/Debug.h"
#include "platform/services/Files.h"
#include "platform/services/Md5.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <random>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr size_t kSignatureSize = Storage::SIGNATURE.size();
// Five groups of seven bits carry 35 bits. Save's header array has room for no more, so
// kMaxTextBytes must stay below 2 to the power of 35.
constexpr size_t kMaxLengthBytes = 5;
constexpr size_t kFixedHeader = kSignatureSize + Hash::SIZE;

StorageStatus Failure(std::string error) {
    engine::Debug::LogError("Storage: " + error);
    return StorageStatus{false, std::move(error)};
}

std::string ErrnoText(int error) {
    return std::error_code(error, std::generic_category()).message();
}

// A random GUID in its 36-character text form, so that two writers never share a temporary file.
std::string NewGuid() {
    static std::random_device device;
    std::array<uint8_t, 16> bytes{};
    for (size_t i = 0; i < bytes.size(); i += 4) {
        const uint32_t word = device();
        // One 32-bit draw fills four bytes, low byte first, so four draws make the 16 bytes.
        for (size_t j = 0; j < 4; ++j)
            bytes[i + j] = static_cast<uint8_t>(word >> (8 * j));
    }
    bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40); // version 4
    bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80); // variant 1
    static const char kDigits[] = "0123456789abcdef";
    std::string text;
    for (size_t i = 0; i < bytes.size(); ++i) {
        // Hyphens before bytes 4, 6, 8 and 10 split the 32 digits into 8-4-4-4-12.
        if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
        text += kDigits[bytes[i] >> 4];
        text += kDigits[bytes[i] & 0x0F];
    }
    return text;
}

bool EnsureRootDirectoryExists(StorageStatus& status) {
    std::error_code ec;
    const std::string root = Storage::RootPath();
    // A missing folder just gives false here; create_directories then overwrites ec, so only a
    // failed creation is reported.
    if (fs::is_directory(root, ec)) return true;
    fs::create_directories(root, ec);
    if (ec) {
        status = Failure("cannot create the folder \"" + root + "\": " + ec.message());
        return false;
    }
    return true;
}

// The names of the regular files directly in the store folder.
bool ListNames(std::vector<std::string>& names, StorageStatus& status) {
    std::error_code ec;
    fs::directory_iterator it(Storage::RootPath(), ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        // Kept apart from ec, so that an entry whose type cannot be read is skipped without ending
        // the listing.
        std::error_code typeError;
        if (it->is_regular_file(typeError)) names.push_back(it->path().filename().string());
    }
    if (ec) {
        status = Failure("cannot list \"" + Storage::RootPath() + "\": " + ec.message());
        return false;
    }
    return true;
}

bool IsStateName(const std::string& name) {
    // With position 0, rfind can match only at the start, which makes this a prefix test.
    return name.rfind(std::string(Storage::FILENAME_PREFIX) + "_", 0) == 0;
}

bool WriteAll(int fd, std::array<iovec, 2> parts) {
    size_t index = 0;
    while (index < parts.size()) {
        if (parts[index].iov_len == 0) {
            ++index;
            continue;
        }
        // writev may take fewer bytes than offered, so the count is used up across the parts. With
        // parts of 21 and 100 bytes and 30 written, the first part is done, 9 are left over, and
        // the second resumes at its byte 9 with 91 to go.
        const ssize_t written = ::writev(fd, &parts[index], static_cast<int>(parts.size() - index));
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        size_t left = static_cast<size_t>(written);
        // The test is >= so that an empty text is passed over as well: after the header, left is 0
        // and so is the length.
        while (index < parts.size() && left >= parts[index].iov_len) {
            left -= parts[index].iov_len;
            ++index;
        }
        if (index < parts.size()) {
            parts[index].iov_base = static_cast<char*>(parts[index].iov_base) + left;
            parts[index].iov_len -= left;
        }
    }
    return true;
}

bool ReadAll(int fd, char* out, size_t size) {
    while (size > 0) {
        const ssize_t got = ::read(fd, out, size);
        if (got < 0 && errno == EINTR) continue;
        // End of file before size bytes have arrived counts as a failure, like a read error.
        if (got <= 0) return false;
        out += got;
        size -= static_cast<size_t>(got);
    }
    return true;
}

// One version's text when its file verifies; otherwise none, with the reason in `why`.
std::optional<std::string> LoadStateFromFile(const std::string& path, std::string& why) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        why = "cannot be opened: " + ErrnoText(errno);
        return std::nullopt;
    }
    // Closes the descriptor on every return below.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat info {};
    // Asked of the open descriptor, so type and size belong to the very file being read. A
    // directory can be opened read-only too, hence the type test.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        why = "is not a readable file";
        return std::nullopt;
    }
    const uint64_t fileSize = static_cast<uint64_t>(info.st_size);

    // The header is at most 25 bytes; read what there is of it in one go.
    std::array<uint8_t, kFixedHeader + kMaxLengthBytes> header{};
    // Capped by the file size, so that a short file reaches the specific checks below instead of
    // failing as a read error.
    const size_t headerRead = static_cast<size_t>(std::min<uint64_t>(fileSize, header.size()));
    if (!ReadAll(fd, reinterpret_cast<char*>(header.data()), headerRead)) {
        why = "cannot be read: " + ErrnoText(errno);
        return std::nullopt;
    }
    if (headerRead < kSignatureSize ||
        !std::equal(Storage::SIGNATURE.begin(), Storage::SIGNATURE.end(), header.begin())) {
        why = "does not start with the signature";
        return std::nullopt;
    }
    if (headerRead < kFixedHeader) {
        why = "ends inside its digest";
        return std::nullopt;
    }
    uint64_t length = 0;
    size_t at = kFixedHeader;
    for (size_t group = 0;; ++group) {
        if (group == kMaxLengthBytes) {
            why = "has a length of more than five groups";
            return std::nullopt;
        }
        if (at >= headerRead) {
            why = "ends inside its length";
            return std::nullopt;
        }
        const uint8_t byte = header[at++];
        // Low group first: the bytes 0xAC 0x02 give 44, then 2 shifted by 7, which is 256,
        // together 300. A clear top bit marks the last group.
        length |= static_cast<uint64_t>(byte & 0x7F) << (7 * group);
        if ((byte & 0x80) == 0) break;
    }
    // A damaged length must not make us allocate or read past the file.
    if (length > fileSize - at) {
        why = "is shorter than its length of " + std::to_string(length) + " bytes";
        return std::nullopt;
    }
    std::string text(static_cast<size_t>(length), '\0');
    // The start of the text may already sit in the header buffer. For a text of 300 bytes, at is
    // 22 and headerRead 25, so 3 bytes are copied and 297 read.
    const size_t inHeader = std::min<size_t>(headerRead - at, text.size());
    std::copy_n(header.begin() + static_cast<std::ptrdiff_t>(at), inHeader, text.begin());
    if (!ReadAll(fd, text.data() + inHeader, text.size() - inHeader)) {
        why = "ends before its text does";
        return std::nullopt;
    }
    // The digest covers the text alone, but a length damaged to a smaller value shortens the text
    // and so shows up here too.
    const Hash::Bytes digest = Hash::Compute(text);
    if (!std::equal(digest.begin(), digest.end(), header.begin() + kSignatureSize)) {
        why = "does not match its digest";
        return std::nullopt;
    }
    return text;
}

// Deletes every file but the versions from `working` - 4 up (and every newer one).
StorageStatus CollectGarbage(int32_t working) {
    StorageStatus status;
    std::vector<std::string> names;
    if (!ListNames(names, status)) return status;
    // The bound itself is not kept: with working at 12 it is 7, and versions 8 and up stay. The
    // 64-bit type keeps the subtraction from overflowing.
    const int64_t oldestKept = static_cast<int64_t>(working) - Storage::STATE_FILES_TO_KEEP;
    for (const std::string& name : names) {
        const int32_t version = Storage::VersionNumberFromFilename(name);
        // A name without a number parses as -1 and is deleted. That includes a temporary file left
        // by an interrupted Save, as a GUID has no underscore.
        if (version != -1 && version > oldestKept) continue;
        std::error_code ec;
        fs::remove(fs::path(Storage::RootPath()) / name, ec);
        // The first failure is the one logged and returned; the remaining files are still tried.
        if (ec && status.ok) status = Failure("cannot delete \"" + name + "\": " + ec.message());
    }
    return status;
}

} // namespace

Hash::Bytes Hash::Compute(std::string_view content) {
    return engine::Md5::Digest(content);
}

std::string Storage::RootPath() {
    return (fs::path(engine::Files::PersistentDataPath()) / STATE_STORAGE_ROOT).string();
}

std::string Storage::FilenameFromVersionNumber(int32_t version) {
    return std::string(FILENAME_PREFIX) + "_" + std::to_string(version);
}

// Reads the number between the first underscore and the next, allowing blanks around it and a
// leading plus: after the prefix, "_ +7 _x" gives 7. The prefix itself must hold no underscore, or
// no name would match.
int32_t Storage::VersionNumberFromFilename(std::string_view name) {
    const size_t first = name.find('_');
    if (first == std::string_view::npos || name.substr(0, first) != FILENAME_PREFIX) return -1;
    std::string_view piece = name.substr(first + 1);
    piece = piece.substr(0, piece.find('_'));
    const auto blank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (!piece.empty() && blank(piece.front()))
        piece.remove_prefix(1);
    while (!piece.empty() && blank(piece.back()))
        piece.remove_suffix(1);
    // from_chars does not accept a plus sign, so it is dropped first.
    if (!piece.empty() && piece.front() == '+') piece.remove_prefix(1);
    int32_t version = -1;
    const auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), version);
    // The end test rejects trailing characters such as "7a"; a number too large for 32 bits fails
    // through ec.
    if (piece.empty() || ec != std::errc() || end != piece.data() + piece.size()) return -1;
    return version;
}

StorageStatus Storage::Save(std::string_view state) {
    StorageStatus status;
    if (state.size() > kMaxTextBytes)
        return Failure("a text of " + std::to_string(state.size()) + " bytes is too long to store");
    if (!EnsureRootDirectoryExists(status)) return status;

    std::array<uint8_t, kFixedHeader + kMaxLengthBytes> header{};
    std::copy(SIGNATURE.begin(), SIGNATURE.end(), header.begin());
    const Hash::Bytes digest = Hash::Compute(state);
    std::copy(digest.begin(), digest.end(), header.begin() + kSignatureSize);
    size_t headerSize = kFixedHeader;
    uint64_t length = state.size();
    // The body runs at least once, so an empty text still gets one zero length byte. A length of
    // 300 becomes 0xAC 0x02.
    do {
        const uint8_t group = static_cast<uint8_t>(length & 0x7F);
        length >>= 7;
        header[headerSize++] = static_cast<uint8_t>(group | (length != 0 ? 0x80 : 0));
    } while (length != 0);

    const fs::path root(RootPath());
    // Written in the store folder itself, so the rename stays within one folder, and under a name
    // that IsStateName rejects, so Load never picks it up.
    const std::string temporary = (root / NewGuid()).string();
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return Failure("cannot create \"" + temporary + "\": " + ErrnoText(errno));
    bool written = WriteAll(
        fd, {iovec{header.data(), headerSize}, iovec{const_cast<char*>(state.data()), state.size()}});
    // Saved at once, because close and unlink may change errno.
    int error = written ? 0 : errno;
    // close can be the first call to report a failed write, so its result counts, but it does not
    // replace an earlier error.
    if (::close(fd) != 0 && written) {
        written = false;
        error = errno;
    }
    if (!written) {
        ::unlink(temporary.c_str());
        return Failure("writing \"" + temporary + "\" failed: " + ErrnoText(error));
    }

    std::vector<std::string> names;
    if (!ListNames(names, status)) {
        ::unlink(temporary.c_str());
        return status;
    }
    // Versions start at 1 whatever stray names hold, so a new version is never one the clean-up
    // takes for a name without a number (-1).
    int32_t latest = 0;
    // Counts by name, not by content: a damaged newest file still raises the number, so it is not
    // overwritten. A prefixed name without a number yields -1 and loses to 0.
    for (const std::string& name : names)
        if (IsStateName(name)) latest = std::max(latest, VersionNumberFromFilename(name));
    // Checked before the addition below, which would overflow.
    if (latest == std::numeric_limits<int32_t>::max()) {
        ::unlink(temporary.c_str());
        return Failure("no version follows " + FilenameFromVersionNumber(latest));
    }
    const int32_t version = latest + 1;
    const std::string target = (root / FilenameFromVersionNumber(version)).string();
    // The state name appears only now, when the content has been written and closed, so a reader
    // does not meet a half-written version.
    if (std::rename(temporary.c_str(), target.c_str()) != 0) {
        error = errno;
        ::unlink(temporary.c_str());
        return Failure("cannot rename \"" + temporary + "\" to \"" + target + "\": " + ErrnoText(error));
    }

    // From here the status is that of the clean-up: it can report a failure although the new
    // version is already in place.
    if (++_writesSinceGarbageCollection >= WRITES_BEFORE_GARBAGE_COLLECTION) {
        _writesSinceGarbageCollection = 0;
        return CollectGarbage(version);
    }
    return status;
}

StorageLoad Storage::Load() {
    StorageLoad result;
    if (!EnsureRootDirectoryExists(result.status)) return result;
    std::vector<std::string> names;
    if (!ListNames(names, result.status)) return result;
    std::vector<int32_t> versions;
    for (const std::string& name : names)
        if (IsStateName(name)) versions.push_back(VersionNumberFromFilename(name));
    std::sort(versions.begin(), versions.end(), std::greater<>());
    // Differently spelled names, such as 7 and +7, can parse to one number, which needs only one
    // try.
    versions.erase(std::unique(versions.begin(), versions.end()), versions.end());

    const fs::path root(RootPath());
    for (const int32_t version : versions) {
        // Rebuilt from the number, so only the plain spelling is opened.
        const std::string name = FilenameFromVersionNumber(version);
        std::string why;
        std::optional<std::string> text = LoadStateFromFile((root / name).string(), why);
        if (text) {
            result.state = std::move(text);
            result.version = version;
            break;
        }
        engine::Debug::LogWarning("Storage: " + name + " " + why + "; trying an older version");
    }
    // When no file verifies, state is never assigned and the status still tells only about the
    // clean-up, so a caller has to look at state as well.
    result.status = CollectGarbage(result.version);
    return result;
}
