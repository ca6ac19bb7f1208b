// Level text: any bytes give objects or one error, never a crash or an exception.

#include "tests/fuzz/FuzzSupport.h"

#include "platform/level/LevelLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Setup();
    engine::LoadedObjects loaded;
    std::string error;
    if (!engine::LevelLoader::BuildFromText(fuzz::Text(data, size), "fuzz.json", loaded, error) &&
        error.empty()) {
        __builtin_trap(); // a refusal always says why
    }
    return 0;
}
