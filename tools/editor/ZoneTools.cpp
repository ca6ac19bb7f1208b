/*
 * Runs one authoring tool on a holder object and carries only what changed into the level
 * document. RunZoneTool picks the tool, ToolOn supplies its component, and Take fills fields from
 * the settings when that component is new. Cases that edit the level record the old values, run
 * the tool, then write the differences, so the recording must come first. The two exporters leave
 * the document alone and report a path instead. A failed write ends the run at once, and nothing
 * here undoes earlier writes.
 */
#include "tools/editor/ZoneTools.h"

#include "game/player/BuildingZone.h"
#include "game/ui/LocalizeBase.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Text.h"
#include "tools/editor/BuildingZoneNameAssigner.h"
#include "tools/editor/BuildingZonePriceExporter.h"
#include "tools/editor/FindChildrenInEditor.h"
#include "tools/editor/GrowthCurveBuildingZoneCalculator.h"
#include "tools/editor/LevelDocument.h"
#include "tools/editor/ModifyBuildingZones.h"
#include "tools/editor/RenameChildren.h"
#include "tools/editor/TaskNamesExport.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace DevelopmentUtils {

namespace {

using nlohmann::json;

// The holder's own component, or a new one from the settings; `fromLevel` says which.
template <class T> T& ToolOn(engine::GameObject& holder, bool& fromLevel) {
    // A component the level already has wins, and the flag tells the callers not to overwrite its
    // fields.
    if (T* own = holder.GetComponent<T>()) {
        fromLevel = true;
        return *own;
    }
    fromLevel = false;
    return holder.AddComponent<T>();
}

// Applies an option only when it was given and the component is new. An unset option leaves the
// field as it was. With firstPrice given but the calculator taken from the level, the field keeps
// the level's price and a note says the option is ignored.
template <class V>
void Take(const std::optional<V>& setting, V& field, bool fromLevel, const char* what, const char* component,
          ZoneToolRun& run) {
    if (!setting) return;
    if (fromLevel) {
        run.notes.push_back(std::string("the holder's ") + component + " sets " + what +
                            "; the option is ignored");
        return;
    }
    field = *setting;
}

// Keeps the transform's child order, which NamesOf and WriteNames rely on to pair names by index.
std::vector<engine::GameObject*> Children(const engine::GameObject& holder) {
    std::vector<engine::GameObject*> out;
    for (engine::Transform* child : holder.transform().children())
        out.push_back(&child->gameObject());
    return out;
}

// Pairs old and new names by position, so `before` must come from NamesOf on the same holder, and
// the tool run in between must not add, remove or reorder children. With A, B before and A, C
// after, only the second child is written.
bool WriteNames(LevelDocument& document, const engine::GameObject& holder,
                const std::vector<std::string>& before, std::string& error) {
    const std::vector<engine::GameObject*> children = Children(holder);
    for (size_t i = 0; i < children.size(); ++i)
        if (children[i]->name() != before[i] && !document.WriteName(*children[i], error)) return false;
    return true;
}

std::vector<std::string> NamesOf(const engine::GameObject& holder) {
    std::vector<std::string> out;
    for (const engine::GameObject* child : Children(holder))
        out.push_back(child->name());
    return out;
}

// Writes a reference field only when its target changed. Targets are compared through get(), so an
// empty reference and one whose object was destroyed count as equal. A cleared reference hands
// RefTo a null target, and the field is written only if RefTo succeeds.
template <class T>
bool WriteRef(LevelDocument& document, const engine::Component& owner, const char* field,
              const engine::Ref<T>& before, const engine::Ref<T>& after, std::string& error) {
    if (before.get() == after.get()) return true;
    json value;
    const engine::Object* target = nullptr;
    if (const T* p = after.get()) target = dynamic_cast<const engine::Object*>(p);
    return document.RefTo(target, value, error) && document.WriteField(owner, field, value, error);
}

bool RunGrowthCurve(LevelDocument& document, engine::GameObject& holder, const ZoneToolSettings& settings,
                    ZoneToolRun& run, std::string& error) {
    bool fromLevel = false;
    auto& curve = ToolOn<GrowthCurveBuildingZoneCalculator>(holder, fromLevel);
    const char* name = "GrowthCurveBuildingZoneCalculator";
    Take(settings.firstPrice, curve.firstPrice, fromLevel, "firstPrice", name, run);
    Take(settings.finalPrice, curve.finalPrice, fromLevel, "finalPrice", name, run);
    Take(settings.exponent, curve.exponent, fromLevel, "exponent", name, run);
    // The level's own calculator keeps its zone list; a new one gets the direct children that
    // carry a BuildingZone.
    if (!fromLevel) {
        for (engine::GameObject* child : Children(holder))
            if (BuildingZone* zone = child->GetComponent<BuildingZone>())
                curve.buildingZones.emplace_back(zone);
    }
    // Prices must be copied before ApplyPrices, or the comparison below would have nothing to
    // differ from. Empty references are dropped.
    std::vector<std::pair<BuildingZone*, int32_t>> before;
    for (const engine::Ref<BuildingZone>& ref : curve.buildingZones)
        if (BuildingZone* zone = ref.get()) before.emplace_back(zone, zone->totalPrice);
    const float factor = curve.growthFactor;
    // A refusal by the tool is not a document error, so the run still returns true and writes
    // nothing.
    if (!curve.ApplyPrices()) return true;
    for (const auto& [zone, price] : before)
        if (zone->totalPrice != price && !document.WriteField(*zone, "totalPrice", zone->totalPrice, error))
            return false;
    // The factor is written back only to a calculator the level already had, not to one added for
    // this run.
    if (fromLevel && curve.growthFactor != factor &&
        !document.WriteField(curve, "growthFactor", curve.growthFactor, error))
        return false;
    return true;
}

bool RunBadges(LevelDocument& document, engine::GameObject& holder, std::string& error) {
    bool fromLevel = false;
    auto& modify = ToolOn<ModifyBuildingZones>(holder, fromLevel);
    // Holds copies of the references, so they still name the old targets once the tool has changed
    // the zones.
    std::vector<std::tuple<BuildingZone*, engine::Ref<engine::GameObject>, engine::Ref<engine::Text>>> before;
    for (engine::GameObject* child : Children(holder))
        if (BuildingZone* zone = child->GetComponent<BuildingZone>())
            before.emplace_back(zone, zone->dominCredsHolder, zone->dominCredsText);
    modify.CollectChildrenAndExport();
    for (const auto& [zone, badge, text] : before) {
        if (!WriteRef(document, *zone, "dominCredsHolder", badge, zone->dominCredsHolder, error))
            return false;
        if (!WriteRef(document, *zone, "dominCredsText", text, zone->dominCredsText, error)) return false;
    }
    return true;
}

// What a zone and the localizers under its object held before the finder ran. The pointers lead
// back to the live objects for the comparison; the other members are copies.
struct LabelState {
    BuildingZone* zone;
    engine::Ref<engine::GameObject> unlocked, locked;
    std::vector<engine::Ref<engine::Text>> names;
    int32_t number;
    std::vector<std::pair<LocalizeBase*, std::string>> keys;
};

bool RunLabels(LevelDocument& document, engine::GameObject& holder, std::string& error) {
    bool fromLevel = false;
    auto& finder = ToolOn<FindChildrenInEditor>(holder, fromLevel);
    if (!fromLevel) {
        for (engine::GameObject* child : Children(holder))
            if (child->GetComponent<BuildingZone>()) finder.gameObjects.emplace_back(child);
    }
    std::vector<LabelState> before;
    for (const engine::Ref<engine::GameObject>& ref : finder.gameObjects) {
        engine::GameObject* object = ref.get();
        BuildingZone* zone = object ? object->GetComponent<BuildingZone>() : nullptr;
        // Empty references and objects without a BuildingZone get no snapshot, so nothing is
        // written for them.
        if (!zone) continue;
        LabelState state{zone, zone->unlockedUI, zone->lockedUI, zone->names, zone->localizedStringNumber,
                         {}};
        for (LocalizeBase* localize : object->GetComponentsInChildren<LocalizeBase>(true))
            state.keys.emplace_back(localize, localize->localizationKey);
        before.push_back(std::move(state));
    }
    finder.OnValidate();
    for (const LabelState& s : before) {
        BuildingZone& zone = *s.zone;
        if (!WriteRef(document, zone, "unlockedUI", s.unlocked, zone.unlockedUI, error)) return false;
        if (!WriteRef(document, zone, "lockedUI", s.locked, zone.lockedUI, error)) return false;
        // A different length already means a change, and the loop must then not run: with three
        // labels before and two after, index 2 would lie past the end of zone.names. At equal
        // length it stops at the first differing target. The list is then written whole, not label
        // by label.
        bool namesChanged = s.names.size() != zone.names.size();
        for (size_t i = 0; !namesChanged && i < s.names.size(); ++i)
            namesChanged = s.names[i].get() != zone.names[i].get();
        if (namesChanged) {
            json list = json::array();
            for (const engine::Ref<engine::Text>& label : zone.names) {
                json value;
                if (!document.RefTo(label.get(), value, error)) return false;
                list.push_back(value);
            }
            if (!document.WriteField(zone, "names", list, error)) return false;
        }
        if (zone.localizedStringNumber != s.number &&
            !document.WriteField(zone, "localizedStringNumber", zone.localizedStringNumber, error))
            return false;
        // Keys belong to the localizers, so a changed one is written to that component and not to
        // the zone.
        for (const auto& [localize, key] : s.keys)
            if (localize->localizationKey != key &&
                !document.WriteField(*localize, "localizationKey", localize->localizationKey, error))
                return false;
    }
    return true;
}

} // namespace

bool RunZoneTool(ZoneTool tool, LevelDocument& document, engine::GameObject& holder,
                 const ZoneToolSettings& settings, ZoneToolRun& run, std::string& error) {
    // Must be read before the switch, because the two renaming cases compare against it after the
    // tool has run.
    const std::vector<std::string> before = NamesOf(holder);
    bool fromLevel = false;
    switch (tool) {
    case ZoneTool::NameAssigner: {
        auto& assigner = ToolOn<BuildingZoneNameAssigner>(holder, fromLevel);
        Take(settings.filePath, assigner.filePath, fromLevel, "filePath", "BuildingZoneNameAssigner", run);
        assigner.RenameChildObjects();
        return WriteNames(document, holder, before, error);
    }
    case ZoneTool::Rename: {
        auto& rename = ToolOn<RenameChildren>(holder, fromLevel);
        Take(settings.nameList, rename.nameList, fromLevel, "nameList", "RenameChildren", run);
        Take(settings.tag, rename.buildingZoneTag, fromLevel, "buildingZoneTag", "RenameChildren", run);
        rename.RenameChildObjects();
        return WriteNames(document, holder, before, error);
    }
    case ZoneTool::PriceExporter: {
        auto& exporter = ToolOn<BuildingZonePriceExporter>(holder, fromLevel);
        Take(settings.addPrices, exporter.addPrices, fromLevel, "addPrices", "BuildingZonePriceExporter",
             run);
        // In both export cases the level name and folder are set even on the level's own
        // component, without a note.
        exporter.sceneName = document.levelName();
        exporter.exportFolder = settings.exportFolder;
        // The collected lists are the export's scratch space: the level file keeps its own.
        exporter.CollectChildrenAndExport();
        run.exportedPath = exporter.exportedPath;
        return true;
    }
    case ZoneTool::TaskNames: {
        auto& exporter = ToolOn<TaskNamesExport>(holder, fromLevel);
        Take(settings.addZones, exporter.addBZs, fromLevel, "addBZs", "TaskNamesExport", run);
        exporter.sceneName = document.levelName();
        exporter.exportFolder = settings.exportFolder;
        exporter.CollectChildrenAndExport();
        if (exporter.tasks.empty())
            run.notes.push_back("no task among the holder's children; nothing written");
        run.exportedPath = exporter.exportedPath;
        return true;
    }
    case ZoneTool::GrowthCurve:
        return RunGrowthCurve(document, holder, settings, run, error);
    case ZoneTool::ModifyBadges:
        return RunBadges(document, holder, error);
    case ZoneTool::FindLabels:
        return RunLabels(document, holder, error);
    }
    // Each enumerator returns inside the switch, so only a value outside the enumeration gets
    // here.
    return true;
}

} // namespace DevelopmentUtils
