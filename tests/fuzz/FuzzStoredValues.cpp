// Stored values: any bytes as the store file (damaged files are moved aside and a fresh store
// opens), then the values that the game reads back as numbers and texts.

#include "tests/fuzz/FuzzSupport.h"

#include "platform/services/DateTime.h"

#include <filesystem>
#include <fstream>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Setup();
    namespace fs = std::filesystem;
    static const fs::path dir =
        fs::temp_directory_path() / ("cinema-fuzz-prefs-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path file = dir / "prefs.db";
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    engine::PlayerPrefs::Open(file.string());
    for (const std::string& key : engine::PlayerPrefs::Keys()) {
        (void)engine::PlayerPrefs::GetInt(key);
        (void)engine::PlayerPrefs::GetFloat(key);
        (void)engine::DateTime::ParseRoundTrip(engine::PlayerPrefs::GetString(key));
    }
    engine::PlayerPrefs::SetString("fuzz", "after");
    engine::PlayerPrefs::Save();
    engine::PlayerPrefs::OpenInMemory();
    return 0;
}
