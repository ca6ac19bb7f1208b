// Templates: a template text, then a level that copies it (with overrides) and instantiates it.

#include "tests/fuzz/FuzzSupport.h"

#include "platform/level/Instantiate.h"
#include "platform/level/LevelLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Engine& engine = fuzz::Setup();
    std::string error;
    // A refused text ends the run before a level is built, so the code below has a template to
    // copy.
    if (!engine::TemplateLibrary::AddFromText("Fuzzed", fuzz::Text(data, size), error)) return 0;
    std::unordered_map<std::string, engine::GameObject*> ids;
    if (engine::LevelLoader::LoadAdditive(
            R"({"objects": [{"id": "a", "template": "Fuzzed"}, {"id": "b", "template": "Fuzzed", "parent": "a"}]})",
            "fuzz-level.json", error, &ids)) {
        if (engine::GameObject* source = engine::TemplateLibrary::Get("Fuzzed", error))
            engine::Instantiate(*source);
        engine.Step();
    }
    // The engine outlives the input, so the level's objects are unloaded even after a failed load;
    // otherwise they would pile up and one input could affect the next.
    engine.world().UnloadLevelObjects();
    return 0;
}
