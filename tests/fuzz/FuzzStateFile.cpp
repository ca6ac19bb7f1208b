// One state file of the versioned store: any bytes as the newest version, behind a good older
// one. The load must either verify the bytes or fall back to the older text, never read past
// the file or allocate what a damaged length claims.

#include "tests/fuzz/FuzzSupport.h"

#include "game/state/Storage.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Setup();
    namespace fs = std::filesystem;
    static const fs::path dir =
        fs::temp_directory_path() / ("cinema-fuzz-state-" + std::to_string(::getpid()));
    static const bool once = [] {
        engine::Files::SetPersistentDataPath(dir.string());
        return true;
    }();
    (void)once;
    const fs::path root(Storage::RootPath());
    fs::remove_all(root);
    Storage::ResetWriteCounter();
    if (!Storage::Save("older").ok) std::abort();
    std::ofstream(root / "state_2", std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    const StorageLoad loaded = Storage::Load();
    if (!loaded.state || (loaded.version != 2 && *loaded.state != "older")) std::abort();
    if (loaded.version == 2 && loaded.state->size() > size) std::abort();
    return 0;
}
