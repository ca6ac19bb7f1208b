#pragma once
// Shared by the preference store tests: a scratch folder per test and a second, raw SQLite
// connection to look at what really is in the file.

#include "platform/prefs/PlayerPrefs.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

namespace prefs_test {

inline std::filesystem::path MakeScratchDir() {
    static std::atomic<int> counter{0};
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string name = std::string("cinema-prefs-") + std::to_string(::getpid()) + "-" +
                             std::to_string(counter++) + "-" + (info != nullptr ? info->name() : "x");
    std::filesystem::path dir = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A connection of its own, like another process (or the next run) opening the file.
class RawDb {
public:
    explicit RawDb(const std::filesystem::path& path) {
        if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
            SQLITE_OK) {
            ADD_FAILURE() << "cannot open " << path << ": " << sqlite3_errmsg(db_);
        }
    }
    ~RawDb() { sqlite3_close_v2(db_); }
    RawDb(const RawDb&) = delete;
    RawDb& operator=(const RawDb&) = delete;

    // Test-written SQL only; values the tests care about go through Query's bound key.
    bool Exec(const std::string& sql) {
        char* message = nullptr;
        const int rc = sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &message);
        if (rc != SQLITE_OK) {
            ADD_FAILURE() << sql << ": " << (message != nullptr ? message : "?");
        }
        sqlite3_free(message);
        return rc == SQLITE_OK;
    }

    // The stored row of `key` as "kind|ival|fval|sval" text (NULL shown as "-"), or nullopt.
    std::optional<std::string> Row(const std::string& key) {
        sqlite3_stmt* stmt = nullptr;
        std::optional<std::string> row;
        if (sqlite3_prepare_v2(db_, "SELECT kind, ival, fval, sval FROM prefs WHERE key = ?1", -1, &stmt,
                               nullptr) != SQLITE_OK) {
            ADD_FAILURE() << sqlite3_errmsg(db_);
            return row;
        }
        sqlite3_bind_text64(stmt, 1, key.data(), key.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
        if (sqlite3_step(stmt) == SQLITE_ROW) {
            std::string text;
            for (int c = 0; c < 4; ++c) {
                const unsigned char* value = sqlite3_column_text(stmt, c);
                text += (c > 0 ? "|" : "") +
                        (value != nullptr ? std::string(reinterpret_cast<const char*>(value),
                                                        static_cast<size_t>(sqlite3_column_bytes(stmt, c)))
                                          : std::string("-"));
            }
            row = text;
        }
        sqlite3_finalize(stmt);
        return row;
    }

    int RowCount() {
        sqlite3_stmt* stmt = nullptr;
        int count = -1;
        if (sqlite3_prepare_v2(db_, "SELECT count(*) FROM prefs", -1, &stmt, nullptr) == SQLITE_OK &&
            sqlite3_step(stmt) == SQLITE_ROW) {
            count = sqlite3_column_int(stmt, 0);
        }
        sqlite3_finalize(stmt);
        return count;
    }

private:
    sqlite3* db_ = nullptr;
};

// Each test starts and ends with nothing open and its own folder.
class PrefsFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::PlayerPrefs::Close();
        dir_ = MakeScratchDir();
        path_ = (dir_ / "prefs.db").string();
    }
    void TearDown() override {
        engine::PlayerPrefs::Close();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    void Reopen() {
        engine::PlayerPrefs::Close();
        ASSERT_TRUE(engine::PlayerPrefs::Open(path_));
    }

    std::filesystem::path dir_;
    std::string path_;
};

} // namespace prefs_test
