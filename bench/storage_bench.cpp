// The versioned state store with 1 MB texts: a load of the newest of five versions next to
// reading that file and computing its MD5 directly, and a save next to writing the same bytes to
// a file, renaming it and computing their MD5. Targets: the load within 1.3x, the save within
// 1.5x of its direct counterpart, measured in the same run.

#include "game/state/Storage.h"
#include "platform/core/Debug.h"
#include "platform/services/Files.h"
#include "platform/services/Md5.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

namespace fs = std::filesystem;

constexpr size_t kTextBytes = 1 << 20;

// A persistent-data folder of its own, removed when the benchmark function ends.
class ScratchStore {
public:
    explicit ScratchStore(const char* name)
        : path_(fs::temp_directory_path() /
                (std::string("cinema-storage-bench-") + std::to_string(::getpid()) + "-" + name)) {
        std::error_code ec;
        fs::remove_all(path_, ec);
        fs::create_directories(path_, ec);
        engine::Debug::SetEcho(false);
        engine::Files::SetPersistentDataPath(path_.string());
        Storage::ResetWriteCounter();
    }
    ~ScratchStore() {
        engine::Files::SetPersistentDataPath("");
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

std::string Text(char fill) {
    std::string text(kTextBytes, fill);
    for (size_t i = 0; i < text.size(); i += 97)
        text[i] = static_cast<char>('a' + i % 26);
    return text;
}

void BM_StorageLoadNewestOfFive(benchmark::State& state) {
    ScratchStore store("load");
    for (char fill : {'1', '2', '3', '4', '5'})
        Storage::Save(Text(fill));
    for (auto _ : state) {
        StorageLoad loaded = Storage::Load();
        if (!loaded.state) state.SkipWithError("nothing loaded");
        benchmark::DoNotOptimize(loaded.state->data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kTextBytes));
}
BENCHMARK(BM_StorageLoadNewestOfFive)->Unit(benchmark::kMillisecond);

void BM_ReadFileAndDigest(benchmark::State& state) {
    ScratchStore store("read");
    for (char fill : {'1', '2', '3', '4', '5'})
        Storage::Save(Text(fill));
    const std::string newest = (fs::path(Storage::RootPath()) / "state_5").string();
    for (auto _ : state) {
        std::string bytes(fs::file_size(newest), '\0');
        std::FILE* file = std::fopen(newest.c_str(), "rb");
        const size_t got = std::fread(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
        benchmark::DoNotOptimize(got);
        benchmark::DoNotOptimize(engine::Md5::Digest(bytes));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kTextBytes));
}
BENCHMARK(BM_ReadFileAndDigest)->Unit(benchmark::kMillisecond);

void BM_StorageSave(benchmark::State& state) {
    ScratchStore store("save");
    const std::string text = Text('s');
    for (auto _ : state) {
        if (!Storage::Save(text).ok) state.SkipWithError("save failed");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kTextBytes));
}
BENCHMARK(BM_StorageSave)->Unit(benchmark::kMillisecond);

void BM_WriteRenameAndDigest(benchmark::State& state) {
    ScratchStore store("write");
    const std::string text = Text('s');
    const std::string temporary = (store.path() / "temporary").string();
    int version = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::Md5::Digest(text));
        std::FILE* file = std::fopen(temporary.c_str(), "wb");
        std::fwrite(text.data(), 1, text.size(), file);
        std::fclose(file);
        // Five names in turn, as the store keeps five versions.
        const std::string target = (store.path() / ("copy_" + std::to_string(++version % 5))).string();
        std::rename(temporary.c_str(), target.c_str());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kTextBytes));
}
BENCHMARK(BM_WriteRenameAndDigest)->Unit(benchmark::kMillisecond);

} // namespace
