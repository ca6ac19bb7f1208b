#include "game/ui/CinemaSketch.h"

#include "game/events/GC_BuildingZoneHolder.h"
#include "game/events/GC_TargetControllerUI.h"
#include "game/events/GC_TargetMove.h"
#include "game/player/BuildingZone.h"
#include "game/player/CarryObject.h"
#include "game/player/CharacterReferences.h"
#include "game/player/CleaningZone.h"
#include "game/player/Interactions.h"
#include "game/player/ItemGiver.h"
#include "game/player/ItemReceiver.h"
#include "game/player/ItemType.h"
#include "game/player/PickableCash.h"
#include "game/player/ProjectileType.h"
#include "game/player/SkinTrigger.h"
#include "game/state/CashStack.h"
#include "game/state/CurrencyData.h"
#include "game/state/CurrencyDataManager.h"
#include "game/state/CurrencyType.h"
#include "game/ui/Locale.h"
#include "game/ui/StationLabel.h"
#include "game/venue/CinemaHallController.h"
#include "game/venue/ClientAIController.h"
#include "game/venue/ClientEmotions.h"
#include "game/venue/ClientEmotionsUI.h"
#include "game/venue/LookRandomizer.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/level/TypeRegistry.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/window/WorldSketch.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <iterator>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace {

using engine::GameObject;
using engine::Vector3;

template <class E> std::string KindName(E value) {
    const engine::EnumInfo* info = engine::TypeRegistry::FindEnum(std::type_index(typeid(E)));
    const std::string* name = info ? info->NameOf(static_cast<int32_t>(value)) : nullptr;
    return name ? *name : std::string();
}

// The footprint of a station: its label's size around its centre.
void Place(const StationLabel& label, engine::SketchStation& out) {
    const GameObject& go = label.gameObject();
    out.centre = go.transform().TransformPoint(label.center);
    out.centre.y = 0.0f;
    out.width = std::max(label.size.x, 0.2f);
    out.depth = std::max(label.size.z, 0.2f);
    out.icon = label.icon;
    out.label = label.Text();
    out.colour = label.color;
}

std::string Stock(int current, int most) {
    return std::to_string(current) + "/" + std::to_string(most);
}

// The root of `t`'s hierarchy and its stamp: equal pairs mean the same tree, components included.
struct TreeKey {
    const engine::Transform* root = nullptr;
    uint64_t stamp = 0;
    bool operator==(const TreeKey&) const = default;
};

TreeKey KeyOf(const engine::Transform& t) {
    const engine::Transform* root = &t;
    while (root->parent())
        root = root->parent();
    return {root, root->hierarchyStamp()};
}

// The first of `parts` not on its way out: GetComponent's answer while the tree is unchanged
// (a component whose destruction was asked for stays listed until it is gone).
template <class T> const T* FirstLive(const std::vector<T*>& parts) {
    for (const T* part : parts)
        if (!part->destroyRequested()) return part;
    return nullptr;
}

// The components a station's description reads, found again only when its hierarchy changes (a
// component or an object joins or leaves it, or it moves in the tree): walking the station's
// children for a receiver every frame cost more than drawing it.
struct StationParts {
    TreeKey key;
    bool known = false;
    std::vector<CleaningZone*> spills;
    std::vector<ItemGiver*> givers;
    std::vector<SkinTrigger*> pads;
    std::vector<CinemaHallController*> halls;
    std::vector<GC_TargetMove*> runners;
    std::vector<ItemReceiver*> receivers; // the subtree's, inactive ones too, depth first

    void Refresh(const GameObject& go) {
        const TreeKey now = KeyOf(go.transform());
        if (known && now == key) return;
        go.GetComponents(spills);
        go.GetComponents(givers);
        go.GetComponents(pads);
        go.GetComponents(halls);
        go.GetComponents(runners);
        go.GetComponentsInChildren(receivers, true);
        key = now;
        known = true;
    }

    // The first receiver of an active object, as GetComponentInChildren would find it.
    const ItemReceiver* Receiver() const {
        for (const ItemReceiver* receiver : receivers)
            if (!receiver->destroyRequested() && receiver->gameObject().activeInHierarchy()) return receiver;
        return nullptr;
    }
};

// The stations that one call of a zone's OnBuilt switches on, kept while the target's tree is
// unchanged.
struct OpenedParts {
    engine::Handle target;
    TreeKey key;
    std::vector<StationLabel*> labels; // inactive ones too
    // What `named` resolved to as a game object: a handle answers only for its own object, so
    // while it answers, the cast holds.
    engine::Handle named;
    const GameObject* object = nullptr;
};

// What the station's own components say about it.
bool Describe(const StationParts& parts, engine::SketchStation& out) {
    if (const auto* spill = FirstLive(parts.spills); spill && !spill->isDirty) return false; // cleaned
    if (const auto* giver = FirstLive(parts.givers); giver && !giver->amountUnlimited && giver->maxAmount > 0)
        out.note = Stock(giver->curAmount, giver->maxAmount);
    if (const auto* receiver = parts.Receiver(); receiver && receiver->maxAmount > 0)
        out.note = Stock(receiver->curAmount, receiver->maxAmount);
    // The skins pad fills while the player stands on it.
    if (const auto* pad = FirstLive(parts.pads); pad && pad->loadTimer > 0.0f && pad->loadTime > 0.0f) {
        const float share = std::min(pad->loadTimer / pad->loadTime, 1.0f);
        out.note = std::to_string(static_cast<int>(share * 100.0f)) + "%";
    }
    // A runaway target shows how far its catch bar still has to go.
    if (const auto* runner = FirstLive(parts.runners); runner && runner->_controllerUI) {
        const float left = std::clamp(runner->_controllerUI->Fill(), 0.0f, 1.0f);
        out.note = std::to_string(static_cast<int>(std::lround(left * 100.0f))) + "%";
    }
    if (const auto* hall = FirstLive(parts.halls)) {
        // Seats share a parent: its matrix once, not once per seat.
        const engine::Transform* parent = nullptr;
        engine::Matrix4x4 toWorld;
        for (const auto& seat : hall->clientSeatingPositions) {
            const engine::Transform* t = seat.get();
            if (!t || !t->gameObject().activeInHierarchy()) continue;
            if (!t->parent()) {
                out.seats.push_back(t->position());
                continue;
            }
            if (t->parent() != parent) {
                parent = t->parent();
                toWorld = parent->localToWorldMatrix();
            }
            out.seats.push_back(toWorld.MultiplyPoint3x4(t->localPosition()));
        }
        const size_t seated = std::min(hall->clients.size(), out.seats.size());
        out.seatTaken.assign(out.seats.size(), false);
        for (size_t i = 0; i < seated; ++i)
            out.seatTaken[i] = true;
        out.note = Stock(static_cast<int>(seated), static_cast<int>(out.seats.size()));
    }
    return true;
}

// A visitor's components that its mark reads, found again only when its tree changes, and its
// goods' visuals with their objects, taken again when its list of them changes.
struct VisitorParts {
    TreeKey key;
    bool known = false;
    std::vector<engine::NavMeshAgent*> agents;
    std::vector<ClientEmotions*> emotions;
    struct Held {
        engine::Handle handle;
        const CarryObject* visual = nullptr; // null: the handle named nothing when taken
        const GameObject* object = nullptr;
    };
    std::vector<Held> held; // as the visitor's carryObjects

    void Refresh(const ClientAIController& client) {
        const GameObject& go = client.gameObject();
        const TreeKey now = KeyOf(go.transform());
        if (!known || !(now == key)) {
            go.GetComponents(agents);
            go.GetComponents(emotions);
            key = now;
            known = true;
        }
        const auto& list = client.carryObjects;
        bool same = held.size() == list.size();
        for (size_t i = 0; same && i < list.size(); ++i)
            same = held[i].handle == list[i].handle();
        if (same) return;
        held.clear();
        for (const auto& ref : list) {
            const CarryObject* visual = ref.get();
            held.push_back(Held{ref.handle(), visual, visual ? &visual->gameObject() : nullptr});
        }
    }
};

engine::SketchActivity ActivityOf(const ClientAIController& client, const engine::NavMeshAgent* agent) {
    switch (client.curClientState) {
    case ClientState::InCinemaWait:
    case ClientState::InCinemaWatching:
    case ClientState::InPhotobooths:
    case ClientState::InCoffeeTable:
        return engine::SketchActivity::Sitting;
    default:
        break;
    }
    if (agent && agent->velocity().sqrMagnitude() > 0.04f) return engine::SketchActivity::Walking;
    return engine::SketchActivity::Waiting;
}

// Stations an unbuilt zone switches on, drawn faint until it is built.
void AddOpened(const BuildingZone& zone, std::vector<OpenedParts>& cache, engine::WorldSketch& sketch) {
    const auto& calls = zone.OnBuilt.persistentCalls();
    if (cache.size() != calls.size()) cache.assign(calls.size(), OpenedParts{});
    for (size_t i = 0; i < calls.size(); ++i) {
        const auto& call = calls[i];
        if (call.arg.kind != engine::ArgKind::Bool || !call.arg.b) continue;
        OpenedParts& opened = cache[i];
        const engine::Object* resolved = engine::Object::Resolve(call.target);
        if (!resolved) continue;
        if (!(opened.named == call.target)) {
            opened.named = call.target;
            opened.object = dynamic_cast<const GameObject*>(resolved);
        }
        const GameObject* target = opened.object;
        if (!target || target->activeInHierarchy()) continue;
        const TreeKey key = KeyOf(target->transform());
        if (!(opened.target == call.target) || !(opened.key == key)) {
            target->GetComponentsInChildren(opened.labels, true);
            opened.target = call.target;
            opened.key = key;
        }
        for (const StationLabel* label : opened.labels) {
            if (label->destroyRequested()) continue;
            engine::SketchStation station;
            Place(*label, station);
            station.faint = true;
            sketch.stations.push_back(std::move(station));
        }
    }
}

// The text of the zone's name key (hires name themselves); a zone without a key shows only its
// price and the faint stations it opens.
std::string ZoneLabel(const BuildingZone& zone) {
    return zone.localizedStringNumber != 0 ? Locale::TranslatedText(zone.localizedStringNumber)
                                           : std::string();
}

std::string LevelCashIcon() {
    const CurrencyDataManager* currencies = CurrencyDataManager::instance.get();
    const CurrencyData* cash = currencies ? currencies->GetDataByType(CurrencyType::universalCash) : nullptr;
    return cash ? cash->ProjectileIcon() : std::string();
}

// The player's outfit on its body: the shown skin's icon for that body (the body's own sign when
// nothing is shown).
std::string LookOf(const CharacterReferences& avatar) {
    const Gender& gender = avatar.GetCurrentGender();
    const bool male = gender.genderType == GenderType::male;
    if (const SkinData* skin = gender.GetSkinById(gender.selectedId)) {
        const std::string& icon = male ? skin->icon_male : skin->icon_female;
        if (!icon.empty()) return icon;
    }
    return male ? "player_male" : "player_female";
}

// The mood icon the visitor's screen widget shows now (rebuilt cinemas only), as a sprite.
std::string MoodSprite(const ClientEmotions* link) {
    const ClientEmotionsUI* widget = link ? link->emotionsUI.get() : nullptr;
    if (!widget) return {};
    const auto shown = [](const engine::Ref<engine::Image>& icon) {
        return icon && icon->gameObject().activeInHierarchy();
    };
    if (shown(widget->angry)) return "mood_angry";
    if (shown(widget->upset)) return "mood_upset";
    if (shown(widget->happy)) return "mood_happy";
    return {};
}

// The colours of a drawn look: skin by race, clothes by race and torso, hair by its mesh.
engine::SketchFigure FigureOf(const LookRandomizer& look) {
    static const engine::Color skins[] = {
        {0.96f, 0.80f, 0.66f, 1}, {0.42f, 0.27f, 0.17f, 1}, {0.78f, 0.56f, 0.36f, 1}};
    static const engine::Color clothes[] = {{0.86f, 0.15f, 0.15f, 1}, {0.15f, 0.39f, 0.92f, 1},
                                            {0.09f, 0.64f, 0.29f, 1}, {0.58f, 0.2f, 0.83f, 1},
                                            {0.92f, 0.7f, 0.03f, 1},  {0.06f, 0.7f, 0.7f, 1}};
    static const engine::Color hairs[] = {{0.1f, 0.08f, 0.07f, 1},
                                          {0.4f, 0.24f, 0.12f, 1},
                                          {0.93f, 0.8f, 0.45f, 1},
                                          {0.72f, 0.29f, 0.12f, 1},
                                          {0.7f, 0.7f, 0.72f, 1}};
    const LookRandomizer::LookSaveData& d = look._lookSaveData;
    engine::SketchFigure f;
    f.shown = true;
    const int race = std::clamp(d.race, 0, 2);
    f.skin = skins[race];
    f.clothes = clothes[static_cast<size_t>(race * 2 + std::max(d.torsoId, 0)) % std::size(clothes)];
    f.hair = hairs[static_cast<size_t>(std::max(d.hairId, 0) + (d.male ? 0 : 2)) % std::size(hairs)];
    f.glasses = look.glasses && look.glasses->activeSelf();
    f.beard = d.male && look.beard && look.beard->activeSelf();
    return f;
}

// What the sketch draws of a component, by its exact class. Comparing type_info objects may
// compare their names as strings, so each class is looked up once by the address of its
// type_info (one object per class in the game's binary) and remembered.
enum class SketchedKind { None, Station, Zone, Pile, Bill, Visitor, Player, Carrier, Look };

SketchedKind KindOf(const std::type_info& type) {
    static std::unordered_map<const std::type_info*, SketchedKind> known;
    if (const auto it = known.find(&type); it != known.end()) return it->second;
    SketchedKind kind = SketchedKind::None;
    if (type == typeid(StationLabel))
        kind = SketchedKind::Station;
    else if (type == typeid(BuildingZone))
        kind = SketchedKind::Zone;
    else if (type == typeid(CashStack))
        kind = SketchedKind::Pile;
    else if (type == typeid(PickableCash))
        kind = SketchedKind::Bill;
    else if (type == typeid(ClientAIController))
        kind = SketchedKind::Visitor;
    else if (type == typeid(CharacterReferences))
        kind = SketchedKind::Player;
    else if (type == typeid(Interactions))
        kind = SketchedKind::Carrier;
    else if (type == typeid(LookRandomizer))
        kind = SketchedKind::Look;
    known.emplace(&type, kind);
    return kind;
}

} // namespace

std::string CinemaSketch::ItemSprite(const std::string& kindName) {
    std::string name = kindName;
    while (!name.empty() && std::isdigit(static_cast<unsigned char>(name.back())))
        name.pop_back();
    if (name.empty() || name == "none" || name == "None") return {};
    return "item_" + name;
}

namespace {

struct Joined {
    uint64_t order = 0; // the component's creation order: the level's order of objects
    engine::Handle handle;
    const engine::Component* component = nullptr;
    SketchedKind kind = SketchedKind::None;
    const GameObject* object = nullptr; // the component's, for its whole life
    StationParts station;               // stations
    std::vector<OpenedParts> opened;    // zones
    VisitorParts visitor;               // visitors
    // A zone's translated name, kept while its key and the language's texts are unchanged.
    uint64_t labelVersion = 0; // 0: nothing kept
    int labelNumber = 0;
    std::string label;
};

struct Registry {
    std::vector<Joined> joined;
    bool unsorted = false;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

// What one joined component adds to the sketch.
void Sketch(Joined& entry, engine::WorldSketch& sketch,
            const std::function<const std::string&()>& levelCash) {
    const engine::Component& c = *entry.component;
    const GameObject& go = *entry.object;
    switch (entry.kind) {
    case SketchedKind::None:
        break;
    case SketchedKind::Station: {
        const auto& label = static_cast<const StationLabel&>(c);
        if (!label.enabled()) return;
        sketch.covered.push_back(&go);
        entry.station.Refresh(go);
        engine::SketchStation station;
        Place(label, station);
        if (Describe(entry.station, station)) sketch.stations.push_back(std::move(station));
        break;
    }
    case SketchedKind::Zone: {
        const auto& zone = static_cast<const BuildingZone&>(c);
        sketch.covered.push_back(&go);
        if (zone.isBuildingBuilt || zone.curLevel >= 0) return;
        engine::SketchZone out;
        out.centre = go.transform().position();
        out.centre.y = 0.0f;
        if (const auto* box = go.GetComponent<engine::BoxCollider>()) {
            const Vector3 scale = go.transform().lossyScale();
            out.width = std::fabs(box->size.x * scale.x);
            out.depth = std::fabs(box->size.z * scale.z);
        }
        const engine::Text* price = zone.priceUI.get();
        out.price = price && !price->text.empty() ? price->text : std::to_string(zone.curPrice);
        out.priceIcon = levelCash();
        out.paidShare = zone.finalPrice > 0
                            ? 1.0f - static_cast<float>(zone.curPrice) / static_cast<float>(zone.finalPrice)
                            : 0.0f;
        out.locked = zone.isLocked;
        if (entry.labelVersion != Locale::Version() || entry.labelNumber != zone.localizedStringNumber) {
            entry.label = ZoneLabel(zone);
            entry.labelVersion = Locale::Version();
            entry.labelNumber = zone.localizedStringNumber;
        }
        out.label = entry.label;
        // The event badge: the items the build grants during a season.
        if (const GC_BuildingZoneHolder* badge = zone._gcBuildingZoneHolder.get();
            badge && badge->gameObject().activeInHierarchy()) {
            const engine::Text* count = badge->_itemCountText.get();
            if (count && !count->text.empty()) out.label += (out.label.empty() ? "+" : "  +") + count->text;
        }
        sketch.zones.push_back(std::move(out));
        AddOpened(zone, entry.opened, sketch);
        break;
    }
    case SketchedKind::Pile: {
        const auto& stack = static_cast<const CashStack&>(c);
        sketch.covered.push_back(&go);
        if (stack.cashAmount <= 0) return;
        engine::SketchPile pile;
        pile.at = go.transform().position();
        pile.icon = levelCash();
        for (const auto& piece : stack.cashObjects)
            if (piece && piece->activeSelf()) ++pile.pieces;
        pile.pieces = std::max(pile.pieces, 1);
        pile.amount = std::to_string(stack.cashAmount);
        sketch.piles.push_back(std::move(pile));
        break;
    }
    case SketchedKind::Bill: {
        const auto& bill = static_cast<const PickableCash&>(c);
        engine::SketchPile pile;
        pile.at = go.transform().position();
        pile.icon = levelCash();
        pile.pieces = 1;
        pile.amount = std::to_string(bill.cashAmount);
        sketch.piles.push_back(std::move(pile));
        break;
    }
    case SketchedKind::Visitor: {
        const auto& client = static_cast<const ClientAIController&>(c);
        VisitorParts& parts = entry.visitor;
        parts.Refresh(client);
        engine::SketchMark mark;
        mark.character = &go;
        mark.activity = ActivityOf(client, FirstLive(parts.agents));
        mark.mood = MoodSprite(FirstLive(parts.emotions));
        // The visitor's own list of its goods' visuals (in hierarchy order), the shown ones only:
        // no walk over the model's subtree. A visual that still answers its handle is the one
        // taken, on the same object; most are hidden, so their object is asked first.
        for (const VisitorParts::Held& held : parts.held) {
            if (!held.visual || engine::Object::Resolve(held.handle) != held.visual) continue;
            if (!held.object->activeInHierarchy() || held.visual->destroyRequested()) continue;
            const std::string sprite = CinemaSketch::ItemSprite(KindName(held.visual->type));
            if (!sprite.empty()) mark.carried.push_back(sprite);
        }
        sketch.marks.push_back(std::move(mark));
        break;
    }
    case SketchedKind::Player: {
        engine::SketchMark mark;
        mark.character = &go;
        mark.look = LookOf(static_cast<const CharacterReferences&>(c));
        sketch.marks.push_back(std::move(mark));
        break;
    }
    case SketchedKind::Look: {
        engine::SketchMark mark;
        mark.character = &go;
        mark.figure = FigureOf(static_cast<const LookRandomizer&>(c));
        sketch.marks.push_back(std::move(mark));
        break;
    }
    case SketchedKind::Carrier: {
        const auto& carrier = static_cast<const Interactions&>(c);
        if (carrier.carryStack.empty()) return;
        engine::SketchMark mark;
        mark.character = &go;
        const std::string sprite = CinemaSketch::ItemSprite(KindName(carrier.GetCarryType()));
        for (const auto& item : carrier.carryStack)
            if (item && !sprite.empty()) mark.carried.push_back(sprite);
        sketch.marks.push_back(std::move(mark));
        break;
    }
    }
}

} // namespace

void CinemaSketch::Join(const engine::Component& component) {
    const SketchedKind kind = KindOf(typeid(component));
    if (kind == SketchedKind::None) return;
    Registry& registry = TheRegistry();
    for (const Joined& entry : registry.joined)
        if (entry.component == &component && entry.handle == component.handle()) return;
    Joined entry;
    entry.order = component.creationOrder();
    entry.handle = component.handle();
    entry.component = &component;
    entry.object = &component.gameObject();
    entry.kind = kind;
    registry.joined.push_back(std::move(entry));
    registry.unsorted = true;
}

void CinemaSketch::Leave(const engine::Component& component) {
    std::vector<Joined>& joined = TheRegistry().joined;
    // Erasing keeps the rest in order.
    joined.erase(std::remove_if(joined.begin(), joined.end(),
                                [&](const Joined& entry) { return entry.component == &component; }),
                 joined.end());
}

int CinemaSketch::JoinedCount() {
    return static_cast<int>(TheRegistry().joined.size());
}

void CinemaSketch::Collect(engine::WorldSketch& sketch) {
    sketch.Clear();
    if (!engine::Engine::TryCurrent()) return;
    Registry& registry = TheRegistry();
    // Drop what is gone (the generation check catches a freed slot given to a new object), then
    // put new arrivals in the level's order, which the drawing order follows.
    std::vector<Joined>& joined = registry.joined;
    joined.erase(std::remove_if(joined.begin(), joined.end(),
                                [](const Joined& entry) {
                                    return engine::Object::Resolve(entry.handle) != entry.component;
                                }),
                 joined.end());
    if (registry.unsorted) {
        std::stable_sort(joined.begin(), joined.end(),
                         [](const Joined& a, const Joined& b) { return a.order < b.order; });
        registry.unsorted = false;
    }
    std::string cashIcon;
    bool cashIconKnown = false;
    const std::function<const std::string&()> levelCash = [&]() -> const std::string& {
        if (!cashIconKnown) cashIcon = LevelCashIcon();
        cashIconKnown = true;
        return cashIcon;
    };
    for (Joined& entry : joined) {
        const GameObject& go = *entry.object;
        if (go.destroyRequested() || !go.activeInHierarchy()) continue;
        Sketch(entry, sketch, levelCash);
    }
}
