/*
 * Builds labels for engine objects, types and counts. UObjText first asks OwnName for a name the
 * object offers itself, then falls back to the class and owner of a component, and last to the
 * object's name. An interface the object lacks reaches OwnName as null and is skipped, as is an
 * empty name.
 */
#include "tools/inspector/TESK_Extensions.h"

namespace Glavinor {

std::string TESK_Extensions::OwnName(const IGotDisplayName* display, const IGotName* named) {
    if (display) {
        std::string name = display->NameForDisplayTESK();
        if (!name.empty()) return name;
    }
    if (named) {
        std::string name = named->NameForTESK();
        if (!name.empty()) return name;
    }
    return {};
}

std::string TESK_Extensions::UObjText(const engine::Object& obj) {
    std::string own =
        OwnName(dynamic_cast<const IGotDisplayName*>(&obj), dynamic_cast<const IGotName*>(&obj));
    if (!own.empty()) return own;
    if (const auto* component = dynamic_cast<const engine::Component*>(&obj)) {
        // typeid on the reference yields the object's actual class, even when it is held as a
        // base.
        return ToTeskStringType(&typeid(obj)) + " on " + component->gameObject().name();
    }
    return obj.name();
}

std::string TESK_Extensions::ToTeskStringType(const std::type_info* type) {
    if (!type) return "null type";
    return TessalyUtilities::CoreUtils::SimplifyTypeName(TessalyUtilities::TextForm::TypeFullName(*type));
}

std::string TESK_Extensions::AddCount(std::string_view txt, const IGotCount* counted) {
    std::string out(txt);
    if (!counted) return out + " null";
    const int count = counted->CountForInspector();
    if (count > 1) return out + " [" + std::to_string(count) + "]";
    if (count == 1) return out + " |";
    return out + " ";
}

} // namespace Glavinor
