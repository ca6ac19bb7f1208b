// The language table: loading a large language file (read, split, trimmed, entered) and the
// lookup screens make every frame. Budgets: a 5,000-line file in 5 ms, a lookup in 1 us.

#include "game/ui/Locale.h"
#include "platform/core/Debug.h"
#include "platform/services/Files.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

constexpr int kLines = 5000;

// A data folder with an English file of kLines entries of ordinary length, mixed separators and
// spacing, some with line breaks; removed at exit.
class LanguageFolder {
public:
    LanguageFolder() {
        dir_ = std::filesystem::temp_directory_path() / ("cinema-locale-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_ / "localization");
        std::ofstream out(dir_ / "localization" / "English.txt", std::ios::binary);
        for (int i = 1; i <= kLines; ++i) {
            out << i << (i % 3 == 0 ? "\t" : " = ") << "Text number " << i
                << (i % 5 == 0 ? " with a second\\nline" : " of an ordinary screen label")
                << (i % 2 ? "\r\n" : "\n");
        }
        out.close();
        engine::Files::SetDataPath(dir_.string());
        engine::Debug::SetEcho(false);
    }
    ~LanguageFolder() {
        engine::Files::SetDataPath("");
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

private:
    std::filesystem::path dir_;
};

LanguageFolder& Folder() {
    static LanguageFolder folder;
    return folder;
}

void BM_LoadLanguageFile(benchmark::State& state) {
    Folder();
    for (auto _ : state) {
        Locale::SetCurrentLanguage("English");
        benchmark::DoNotOptimize(Locale::Count());
    }
    if (Locale::Count() != kLines) state.SkipWithError("the table lacks lines");
    state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(BM_LoadLanguageFile)->Unit(benchmark::kMillisecond);

void BM_TranslatedTextPresent(benchmark::State& state) {
    Folder();
    Locale::SetCurrentLanguage("English");
    int id = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Locale::TranslatedText(id));
        id = id % kLines + 1;
    }
}
BENCHMARK(BM_TranslatedTextPresent);

void BM_TranslatedTextWithLineBreak(benchmark::State& state) {
    Folder();
    Locale::SetCurrentLanguage("English");
    for (auto _ : state)
        benchmark::DoNotOptimize(Locale::TranslatedText(2500));
}
BENCHMARK(BM_TranslatedTextWithLineBreak);

} // namespace
