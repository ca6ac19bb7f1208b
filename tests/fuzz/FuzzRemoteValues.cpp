// Remote values: the kit's settings and values files, and every remote text parsed into each kind of
// configuration field.

#include "tests/fuzz/FuzzSupport.h"

#include "game/state/RemoteScriptableObjectsController.h"
#include "platform/kit/LocalKitDef.h"
#include "platform/level/TypeRegistry.h"
#include "platform/services/Json.h"

#include <vector>

namespace {

// The values are separate bits, so A and C together make 5, a value that has no name of its own.
enum class FuzzFlags { None = 0, A = 1, B = 2, C = 4 };

// One public field for each kind of value the overrides write. The object is local to a run, so
// each input starts from these defaults and not from what an earlier input left.
class FuzzSettings : public engine::Asset {
public:
    bool flag = false;
    int32_t count = 0;
    float speed = 0.0f;
    FuzzFlags flags = FuzzFlags::None;
    std::string title;
    std::vector<int32_t> counts;
    std::vector<float> speeds;
    std::vector<std::string> titles;
};

// The static local runs the registration once per process, and later inputs reuse the same
// pointer. The enum is registered before the class, because the flags field is described in terms
// of it.
const engine::TypeInfo& Type() {
    static const engine::TypeInfo* info = [] {
        engine::TypeRegistry::Enum<FuzzFlags>("FuzzFlags", {{"None", 0}, {"A", 1}, {"B", 2}, {"C", 4}});
        engine::TypeRegistry::Asset<FuzzSettings>("FuzzSettings")
            .Field("flag", &FuzzSettings::flag)
            .Field("count", &FuzzSettings::count)
            .Field("speed", &FuzzSettings::speed)
            .Field("flags", &FuzzSettings::flags)
            .Field("title", &FuzzSettings::title)
            .Field("counts", &FuzzSettings::counts)
            .Field("speeds", &FuzzSettings::speeds)
            .Field("titles", &FuzzSettings::titles);
        return engine::TypeRegistry::Find("FuzzSettings");
    }();
    return *info;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Setup();
    const std::string_view text = fuzz::Text(data, size);
    engine::LocalKitDef def;
    std::string error;
    // The results of both parses are dropped: a refused text is a normal outcome here, and only a
    // crash or a sanitizer report counts.
    engine::LocalKitDef::Parse(text, def, error);
    nlohmann::json values;
    engine::Json::Parse(text, values, nullptr);

    FuzzSettings settings;
    const engine::TypeInfo& type = Type();
    // The overrides work on an untyped object pointer plus a field description, and the type's own
    // self function makes that pointer from the settings.
    void* self = type.self(&settings);
    using C = RemoteScriptableObjectsController;
    // The names must match those given in Type(): a field registered there without a line here
    // would be skipped in silence.
    for (const engine::FieldInfo& field : type.fields) {
        const std::string& n = field.name;
        if (n == "flag") C::OverrideBoolean(self, field, text);
        if (n == "count") C::OverrideInteger(self, field, text);
        if (n == "speed") C::OverrideFloat(self, field, text);
        if (n == "flags") C::OverrideEnum(self, field, text);
        if (n == "title") C::OverrideString(self, field, text);
        if (n == "counts") C::OverrideListInt(self, field, text);
        if (n == "speeds") C::OverrideListFloat(self, field, text);
        if (n == "titles") C::OverrideListString(self, field, text);
    }
    return 0;
}
