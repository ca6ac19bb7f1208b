/*
 * Draws the running level from above into two draw lists. Draw is the entry: the sketch hook says
 * which objects it shows itself, Collect turns the components of the remaining world into a flat
 * list of items, PickCentre and the zoom fix the view, and passes over the items then paint them
 * layer by layer. size_, centre_ and scale_ define the mapping between world and window, so they
 * have to be set before any drawing. The list of level objects and their roles is kept between
 * frames and rebuilt only when the world's list or a tree's stamp differs; the items are made anew
 * at each Draw.
 */
#include "platform/window/LevelView.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshFloor.h"
#include "platform/nav/NavMeshObstacle.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/present/Camera.h"
#include "platform/present/LineRenderer.h"
#include "platform/present/MeshRenderer.h"
#include "platform/present/ParticleSystem.h"
#include "platform/present/SpriteRenderer.h"
#include "platform/present/VirtualCamera.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <typeinfo>
#include <unordered_set>

namespace engine {

namespace {

// What an item is drawn as: the kind decides the pass of Draw that paints it, its default colour
// and the word shown for it under the pointer.
enum class Kind {
    Floor,
    Hole,
    Obstacle,
    Mesh,
    Skinned,
    Sprite,
    Renderer,
    Particles,
    Solid,
    Trigger,
    Character,
    Body
};

const char* KindName(Kind kind) {
    switch (kind) {
    case Kind::Floor:
        return "floor";
    case Kind::Hole:
        return "hole";
    case Kind::Obstacle:
        return "obstacle";
    case Kind::Mesh:
        return "mesh";
    case Kind::Skinned:
        return "skinned mesh";
    case Kind::Sprite:
        return "sprite";
    case Kind::Renderer:
        return "renderer";
    case Kind::Particles:
        return "particles";
    case Kind::Solid:
        return "collider";
    case Kind::Trigger:
        return "trigger";
    case Kind::Character:
        return "character";
    case Kind::Body:
        return "flying body";
    }
    return "object";
}

// Channels are clamped before scaling because IM_COL32 only shifts them into place: a value above
// 255 would spill into the next channel. 0.5 becomes 127.5 and rounds to 128.
ImU32 ToU32(const Color& c, float alphaScale = 1.0f) {
    auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return IM_COL32(byte(c.r), byte(c.g), byte(c.b), byte(c.a * alphaScale));
}

// Areas 0, 2 and 3 have fixed colours. Another number takes the fraction of area * 0.618034 as its
// hue, which sets neighbours well apart: area 4 gets 0.472 and area 5 gets 0.090. The alpha is 255
// in each case, which PickBackdrop asks of a floor.
ImU32 AreaColour(int area) {
    switch (area) {
    case 0:
        return IM_COL32(78, 96, 78, 255); // Walkable
    case 2:
        return IM_COL32(150, 115, 60, 255); // Jump
    case 3:
        return IM_COL32(70, 92, 130, 255); // NonPlayerWalkable
    default:
        break;
    }
    // Other registered areas: spread over the hue circle.
    const float hue = std::fmod(static_cast<float>(area) * 0.618034f, 1.0f);
    float r, g, b;
    ImGui::ColorConvertHSVtoRGB(hue, 0.35f, 0.55f, r, g, b);
    return ImGui::ColorConvertFloat4ToU32(ImVec4(r, g, b, 1.0f));
}

// The default serves kinds whose colour is chosen elsewhere: floors use AreaColour, sprites their
// own tint and characters the fills in DrawCharacter. Solids and triggers are translucent, so what
// lies under them shows through.
ImU32 KindColour(Kind kind) {
    switch (kind) {
    case Kind::Hole:
        return IM_COL32(34, 34, 40, 255);
    case Kind::Obstacle:
        return IM_COL32(110, 90, 70, 255);
    case Kind::Mesh:
        return IM_COL32(120, 150, 190, 255);
    case Kind::Skinned:
        return IM_COL32(170, 130, 200, 255);
    case Kind::Renderer:
        return IM_COL32(150, 150, 150, 255);
    case Kind::Particles:
        return IM_COL32(240, 120, 220, 255);
    case Kind::Solid:
        return IM_COL32(130, 130, 130, 200);
    case Kind::Trigger:
        return IM_COL32(230, 200, 60, 60);
    case Kind::Body:
        return IM_COL32(240, 90, 80, 255);
    default:
        return IM_COL32(200, 200, 200, 255);
    }
}

// Footprint of an oriented box on the ground: the two axes that lie flattest span it.
void BoxFootprint(const Vector3& c, const Vector3 axes[3], const Vector3& half, float x[4], float z[4]) {
    // The axis with the largest vertical part counts as up, and the other two span the footprint.
    // Up 0 leaves axes 1 and 2, up 1 leaves 0 and 2, up 2 leaves 0 and 1. A tie keeps the lower
    // index.
    int up = 0;
    for (int i = 1; i < 3; ++i)
        if (std::fabs(axes[i].y) > std::fabs(axes[up].y)) up = i;
    const int a = up == 0 ? 1 : 0;
    const int b = up == 2 ? 1 : 2;
    const Vector3 ea = axes[a] * half[a];
    const Vector3 eb = axes[b] * half[b];
    // The corners go round the rectangle in order; InsideQuad and the polygon fills need
    // neighbours in the array to be neighbours on the outline.
    const Vector3 p[4] = {c - ea - eb, c + ea - eb, c + ea + eb, c - ea + eb};
    for (int i = 0; i < 4; ++i) {
        x[i] = p[i].x;
        z[i] = p[i].z;
    }
}

// `size` holds full edge lengths, hence the halving. Only the rotation and this size shape the
// result; no scale of the object is read here.
void NavBoxFootprint(const Vector3& centre, const Quaternion& rotation, const Vector3& size, float x[4],
                     float z[4]) {
    const Vector3 axes[3] = {rotation * Vector3::right, rotation * Vector3::up, rotation * Vector3::forward};
    BoxFootprint(centre, axes, size * 0.5f, x, z);
}

// Walks the edges and checks that the point lies on the same side of each, so the quad has to be
// convex but may wind either way. A point exactly on an edge's line gives no sign for that edge
// and is not rejected by it.
bool InsideQuad(const ImVec2* q, const ImVec2& p) {
    int sign = 0;
    for (int i = 0; i < 4; ++i) {
        const ImVec2& a = q[i];
        const ImVec2& b = q[(i + 1) % 4];
        const float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        const int s = cross > 0.0f ? 1 : (cross < 0.0f ? -1 : 0);
        if (s == 0) continue;
        if (sign == 0)
            sign = s;
        else if (s != sign)
            return false;
    }
    return true;
}

// `top` blended over the opaque `bottom`, as the blending of a draw would give it.
ImU32 Over(ImU32 top, ImU32 bottom) {
    // Adding 127 before the division rounds to the nearest level. Red 130 at alpha 200 over red 78
    // gives (26000 + 4290 + 127) / 255 = 119, where plain truncation would give 118. The result
    // starts from the alpha mask, so it is opaque.
    const unsigned a = (top >> IM_COL32_A_SHIFT) & 0xFFu;
    ImU32 out = IM_COL32_A_MASK;
    for (int shift : {IM_COL32_R_SHIFT, IM_COL32_G_SHIFT, IM_COL32_B_SHIFT}) {
        const unsigned t = (top >> shift) & 0xFFu, b = (bottom >> shift) & 0xFFu;
        out |= ((t * a + b * (255u - a) + 127u) / 255u) << shift;
    }
    return out;
}

// Anti-aliased fills want clockwise points on the y-down window.
void FillQuad(ImDrawList& draw, ImVec2 q[4], ImU32 fill, ImU32 outline) {
    // Twice the signed area of the first three corners; negative means they run counter-clockwise
    // as seen in the window. Swapping the second and fourth corner reverses the order and keeps
    // the shape. The caller's array is changed by this, which the later hover test tolerates
    // because it accepts either winding.
    const float area = (q[1].x - q[0].x) * (q[2].y - q[0].y) - (q[2].x - q[0].x) * (q[1].y - q[0].y);
    if (area < 0.0f) std::swap(q[1], q[3]);
    draw.AddConvexPolyFilled(q, 4, fill);
    // An outline of 0 means none. It is drawn after the fill so that the fill does not cover its
    // inner half.
    if (outline != 0) draw.AddPolyline(q, 4, outline, ImDrawFlags_Closed, 1.0f);
}

} // namespace

// One thing to draw, filled by Collect and read by the draw passes. The form follows from the
// fields: a pointCount above 0 is a line, then Kind::Body is a dot, then `circle` selects centre
// and radius, and what is left is the quad in x and z. Fields of the other forms keep their
// defaults.
struct LevelView::Item {
    Kind kind = Kind::Renderer;
    const GameObject* object = nullptr;
    bool circle = false;
    float x[4] = {}, z[4] = {}; // world footprint corners
    Vector3 centre;             // world
    float radius = 0.0f;        // metres (circles)
    // 0 means no colour chosen yet; Collect then fills in the kind's default.
    ImU32 colour = 0;
    // Characters.
    Vector3 facing;
    int carried = 0;
    bool player = false;
    // Particles.
    int particles = 0;
    // Lines: a stretch of linePoints_.
    int firstPoint = 0;
    // DrawItem tests this first, so a line is recognised by its points and not by its kind.
    int pointCount = 0;
    bool loop = false;
    float width = 0.0f;
    bool collider = false; // an outline for the collider overlay
    bool hidden = false;   // folded into another item at this draw
};

// What a component means to this view. The answer depends on the component's class alone, which is
// what allows RoleOf to cache it. Screen marks objects that belong to the UI and are left out of
// the level list.
enum class LevelView::Role : unsigned char {
    None,
    Screen,
    Floor,
    Obstacle,
    Agent,
    Body,
    Line,
    Mesh,
    Skinned,
    Sprite,
    Renderer,
    Particles,
    Collider,
    FollowCamera
};

// A cached answer for a class whose components carry no type index.
struct LevelView::RoleEntry {
    const std::type_info* type;
    Role role;
};

// The first match wins, so the order matters: a SpriteRenderer is also a Renderer, and testing
// Renderer earlier would hide the specific kinds. The chain of casts is slow, so callers go
// through RoleOf, which runs it once for each class it meets.
LevelView::Role LevelView::FindRole(const Component& c) {
    const Component* p = &c;
    if (dynamic_cast<const RectTransform*>(p)) return Role::Screen;
    if (dynamic_cast<const NavMeshFloor*>(p)) return Role::Floor;
    if (dynamic_cast<const NavMeshObstacle*>(p)) return Role::Obstacle;
    if (dynamic_cast<const NavMeshAgent*>(p)) return Role::Agent;
    if (dynamic_cast<const Rigidbody*>(p)) return Role::Body;
    if (dynamic_cast<const LineRenderer*>(p)) return Role::Line;
    if (dynamic_cast<const SkinnedMeshRenderer*>(p)) return Role::Skinned;
    if (dynamic_cast<const MeshRenderer*>(p)) return Role::Mesh;
    if (dynamic_cast<const SpriteRenderer*>(p)) return Role::Sprite;
    if (dynamic_cast<const Renderer*>(p)) return Role::Renderer;
    if (dynamic_cast<const ParticleSystem*>(p)) return Role::Particles;
    if (dynamic_cast<const Collider*>(p)) return Role::Collider;
    if (dynamic_cast<const VirtualCamera*>(p)) return Role::FollowCamera;
    return Role::None;
}

LevelView::LevelView() = default;
LevelView::~LevelView() = default;

// Marks a table slot not looked up yet. It has to differ from Role::None, which is a valid answer
// worth keeping; the roles number 0 to 13, so 0xff is free.
constexpr unsigned char kRoleUnknown = 0xff;

LevelView::Role LevelView::RoleOf(const Component& component) {
    // Every component in the world has its class's small index: one table read per component.
    if (const uint32_t index = component.concreteTypeIndex(); index != 0) {
        // A slot may be missing or unknown: the table is grown only as far as the highest index
        // seen, and new slots in between start as unknown.
        if (index < roleByIndex_.size() && roleByIndex_[index] != kRoleUnknown)
            return static_cast<Role>(roleByIndex_[index]);
        if (roleByIndex_.size() <= index) roleByIndex_.resize(index + 1, kRoleUnknown);
        const Role role = FindRole(component);
        roleByIndex_[index] = static_cast<unsigned char>(role);
        return role;
    }
    // Index 0 means the component has no class index, so the class is found by its type_info
    // address in a short list. Should one class have two such addresses, it merely gets two
    // entries with the same role.
    const std::type_info* type = &typeid(component);
    for (const RoleEntry& e : roles_)
        if (e.type == type) return e.role;
    const Role role = FindRole(component);
    roles_.push_back(RoleEntry{type, role});
    return role;
}

// The walk starts at the parent, so a character's own object does not count as being under one.
// The agent's enabled state is not looked at, which lets ListLevel keep the answer until a tree
// changes.
bool LevelView::IsUnderCharacter(const GameObject& object) {
    for (const Transform* t = object.transform().parent(); t; t = t->parent())
        for (const auto& c : t->gameObject().components())
            if (RoleOf(*c) == Role::Agent) return true;
    return false;
}

void LevelView::Zoom(float lines) {
    if (!std::isfinite(lines) || lines == 0.0f) return;
    const float from = zoom > 0.0f ? zoom : scale_;
    const float least = fitZoom_ > 0.0f ? std::min(fitZoom_, kMaxZoom) : kMinZoom;
    zoom = std::clamp(from * std::pow(1.15f, lines), least, kMaxZoom);
}

// Keeps the view from showing ground beyond the venue where it can. For a venue from 0 to 40 and a
// view 10 wide, a centre of 2 becomes 5 and 38 becomes 35; a view 50 wide is centred at 20. The
// early return also keeps the bounds given to std::clamp in order, which it requires. The height
// passes through unchanged.
Vector3 LevelView::ClampCentre(const Vector3& centre, const GroundRect& venue, float viewWidth,
                               float viewDepth) {
    auto axis = [](float c, float lo, float hi, float view) {
        if (view >= hi - lo) return (lo + hi) * 0.5f;
        return std::clamp(c, lo + view * 0.5f, hi - view * 0.5f);
    };
    return Vector3(axis(centre.x, venue.minX, venue.maxX, viewWidth), centre.y,
                   axis(centre.z, venue.minZ, venue.maxZ, viewDepth));
}

// Window y runs down while world z runs up, so the bottom left corner of the window gives the
// minima. The result belongs to the size, centre and scale of the last Draw.
GroundRect LevelView::view() const {
    const Vector3 lo = WindowToWorld(ImVec2(0.0f, size_.y));
    const Vector3 hi = WindowToWorld(ImVec2(size_.x, 0.0f));
    return GroundRect{lo.x, hi.x, lo.z, hi.z};
}

// Only takes a note; the marking happens in MarkNotedCovers. The stamp of the tree's root goes
// into the note so that comparing notes also tells whether the tree below the object may have
// changed.
void LevelView::MarkCovered(const GameObject& object) {
    CoverNote note;
    note.object = &object;
    note.handle = object.handle();
    const Transform* root = &object.transform();
    while (root->parent())
        root = root->parent();
    note.root = root;
    note.stamp = root->hierarchyStamp();
    coverNotes_.push_back(note);
}

void LevelView::MarkNotedCovers() {
    // A tree's stamp changes whenever an object joins, leaves or moves in it, so the same objects
    // in trees with the same stamps have the same descendants as when they were walked.
    if (coverNotes_ == coverNotesBefore_) {
        // Draw has zeroed covered_ since the last frame, so the marks have to be written again
        // even when nothing changed. Replaying the stored indices spares the walk through the
        // trees.
        for (const uint32_t index : coverMarked_) {
            if (index >= covered_.size()) covered_.resize(index + 1, 0);
            covered_[index] = 1;
        }
        coverNotes_.clear();
        return;
    }
    // Down from each covered object, so that the test for every object of the level is one read
    // (a walk up from each one cost more than the rest of the look at it). A subtree already
    // marked is not walked twice.
    coverMarked_.clear();
    for (const CoverNote& note : coverNotes_) {
        coverStack_.clear();
        coverStack_.push_back(&note.object->transform());
        while (!coverStack_.empty()) {
            const Transform* t = coverStack_.back();
            coverStack_.pop_back();
            const uint32_t index = t->gameObject().handle().index;
            if (index >= covered_.size()) covered_.resize(index + 1, 0);
            // The set mark means this object's children are already marked or waiting on the
            // stack, so going on would only repeat work.
            if (covered_[index]) continue;
            covered_[index] = 1;
            coverMarked_.push_back(index);
            for (const Transform* child : t->children())
                coverStack_.push_back(child);
        }
    }
    // These notes become the ones the next frame is compared with, matching the indices now in
    // coverMarked_. Swapping keeps both buffers' memory in use.
    coverNotesBefore_.swap(coverNotes_);
    coverNotes_.clear();
}

// World x runs right and z runs up the window; height is dropped. In an 800 x 600 window centred
// on (10, 0, 5) at 20 pixels per metre, the point (12, 0, 6) lands at (440, 280).
ImVec2 LevelView::WorldToWindow(const Vector3& w) const {
    return ImVec2(size_.x * 0.5f + (w.x - centre_.x) * scale_, size_.y * 0.5f - (w.z - centre_.z) * scale_);
}

// The inverse of WorldToWindow on the plane y = 0. It divides by scale_, so the scale must not be
// 0.
Vector3 LevelView::WindowToWorld(const ImVec2& p) const {
    return Vector3(centre_.x + (p.x - size_.x * 0.5f) / scale_, 0.0f,
                   centre_.z - (p.y - size_.y * 0.5f) / scale_);
}

// Tests the square around the circle, so a circle just off a window corner can pass. That costs
// one needless draw and hides nothing that should show.
bool LevelView::Visible(const ImVec2& c, float r) const {
    return c.x + r >= 0.0f && c.y + r >= 0.0f && c.x - r <= size_.x && c.y - r <= size_.y;
}

// Counts below the object, not the object itself. An inactive child is skipped with its whole
// subtree, while a counted item is still searched, so items nested in it count too. The
// isCarriedItem hook replaces the default test, which accepts the tag or a name beginning with
// "Carried".
int LevelView::CountCarried(const GameObject& object) const {
    int count = 0;
    std::vector<const Transform*> stack;
    for (const Transform* child : object.transform().children())
        stack.push_back(child);
    while (!stack.empty()) {
        const Transform* t = stack.back();
        stack.pop_back();
        const GameObject& go = t->gameObject();
        if (!go.activeSelf()) continue;
        const bool carried = isCarriedItem
                                 ? isCarriedItem(go)
                                 : (go.CompareTag("CarriedItem") || go.name().rfind("Carried", 0) == 0);
        if (carried) ++count;
        for (const Transform* child : t->children())
            stack.push_back(child);
    }
    return count;
}

bool LevelView::ListStale(const std::vector<std::unique_ptr<GameObject>>& objects) const {
    // The list first: while it is unchanged no object was freed, so every listed root is alive.
    const Handle last = objects.empty() ? Handle{} : objects.back()->handle();
    // An empty world is represented by a default handle here and in ListLevel, so two empty lists
    // compare as equal.
    if (objects.size() != listedCount_ || !(last == listedLast_)) return true;
    for (const ListedRoot& root : listedRoots_)
        if (root.root->hierarchyStamp() != root.stamp) return true;
    return false;
}

// Rebuilds what Collect walks each frame. levelObjects_ keeps the world's order, each entry owning
// the stretch of listedParts_ from `first` for `count` parts; listedRoots_ holds each tree's root
// once with its stamp, for ListStale to compare. Enabled and active states are not settled here:
// they can change without a new listing, so Collect reads them.
void LevelView::ListLevel(const std::vector<std::unique_ptr<GameObject>>& objects) {
    levelObjects_.clear();
    listedParts_.clear();
    listedRoots_.clear();
    std::unordered_set<const Transform*> roots;
    for (const auto& owned : objects) {
        const GameObject& go = *owned;
        // Skipped before its root is recorded, so a tree made only of screen elements does not
        // force a new listing when it changes.
        if (RoleOf(go.transform()) == Role::Screen) continue;
        Listed listed;
        listed.object = &go;
        listed.first = static_cast<uint32_t>(listedParts_.size());
        for (const auto& c : go.components()) {
            const Role role = RoleOf(*c);
            if (role == Role::None || role == Role::Screen) continue;
            listedParts_.push_back(ListedPart{c.get(), role});
        }
        listed.count = static_cast<uint32_t>(listedParts_.size()) - listed.first;
        listed.index = go.handle().index;
        // What a tree's stamp keeps unchanged (its objects, their places and components) decides
        // these once per listing.
        bool looksOnly = true, rendersOnly = true;
        // looksOnly allows Collect to drop a covered object at once. A line, floor, obstacle,
        // agent, body or camera clears it, because a sketch over the object does not replace
        // those.
        for (uint32_t k = listed.first; k < listed.first + listed.count; ++k) {
            const Role role = listedParts_[k].role;
            const bool renders =
                role == Role::Mesh || role == Role::Skinned || role == Role::Sprite || role == Role::Renderer;
            rendersOnly = rendersOnly && renders;
            looksOnly = looksOnly && (renders || role == Role::Particles || role == Role::Collider);
        }
        listed.looksOnly = looksOnly;
        // Testing the count first spares the walk up the tree for objects with nothing to draw.
        listed.underCharacter = listed.count > 0 && IsUnderCharacter(go);
        // A model under a character with nothing but renderers never draws: drop its parts.
        if (rendersOnly && listed.underCharacter) {
            // Cutting the array back is enough, since this object's parts were the last ones
            // added. The object itself stays listed, so that it is still counted and still has its
            // place in the runs below.
            listedParts_.resize(listed.first);
            listed.count = 0;
        }
        levelObjects_.push_back(listed);
        const Transform* root = &go.transform();
        while (root->parent())
            root = root->parent();
        // The insertion succeeds only for a root not met before, which gives one entry per tree
        // however many objects it has.
        if (roots.insert(root).second) listedRoots_.push_back(ListedRoot{root, root->hierarchyStamp()});
    }
    listedCount_ = objects.size();
    listedLast_ = objects.empty() ? Handle{} : objects.back()->handle();

    // Each object's run of descendants: the objects open on the stack are each an ancestor of
    // the next, so the first object that is not below the top ends the top's run.
    const auto isBelow = [](const Transform* t, const Transform* ancestor) {
        for (t = t->parent(); t; t = t->parent())
            if (t == ancestor) return true;
        return false;
    };
    std::vector<uint32_t> open;
    // For A, its child B and an unrelated C at places 0, 1 and 2, reaching C closes both B and A
    // with runEnd 2. A descendant listed apart from its ancestor's run is simply outside it, and
    // Collect tests it on its own. runEnd lies at least one past the object's own place, so
    // Collect's loop keeps moving forward.
    for (uint32_t place = 0; place < levelObjects_.size(); ++place) {
        const Transform* t = &levelObjects_[place].object->transform();
        while (!open.empty() && !isBelow(t, &levelObjects_[open.back()].object->transform())) {
            levelObjects_[open.back()].runEnd = place;
            open.pop_back();
        }
        open.push_back(place);
    }
    // Objects still open at the end have runs that reach the end of the list.
    for (const uint32_t place : open)
        levelObjects_[place].runEnd = static_cast<uint32_t>(levelObjects_.size());
}

// Builds this frame's items and picks the follow camera. Floors, obstacles, lines and collider
// outlines become items straight away, several per object if need be. Beyond those an object gives
// at most one main item: a character, else a flying body, else its look. Without an engine the
// lists are left empty.
void LevelView::Collect() {
    items_.clear();
    linePoints_.clear();
    stats_ = {};
    followCamera_ = nullptr;
    // Has to come before the loop, which reads covered_ for each object it looks at.
    MarkNotedCovers();
    Engine* engine = Engine::TryCurrent();
    if (!engine) return;
    // Most objects are screen elements, drawn by the UI view. Whether an object is one depends on
    // its transform's class, fixed once it is in the world, so the level's own objects are listed
    // again only when the world's list changes (new objects go to its end with new handles, so
    // its length and its last object's handle tell) or a tree of theirs gains or loses a component
    // or an object (its root's stamp tells).
    const auto& objects = engine->world().objects();
    if (ListStale(objects)) ListLevel(objects);
    for (size_t place = 0, next = 0; place < levelObjects_.size(); place = next) {
        const Listed& listed = levelObjects_[place];
        const GameObject& go = *listed.object;
        next = go.activeInHierarchy() ? place + 1 : listed.runEnd; // off: so is the run below it
        if (go.destroyRequested() || !go.activeInHierarchy()) continue;
        ++stats_.objects;
        if (listed.count == 0) continue; // nothing the view draws
        // covered_ reaches only as far as the highest index marked so far, so an index past its
        // end means not covered.
        const bool covered = listed.index < covered_.size() && covered_[listed.index];
        if (covered && listed.looksOnly && !showColliders) continue; // the game's sketch shows it

        // Gathered over the object's parts and judged after the loop, because the main item
        // depends on the combination: an agent outranks a body, and a collider gives its shape to
        // a renderer.
        NavMeshAgent* agent = nullptr;
        Rigidbody* body = nullptr;
        Renderer* renderer = nullptr;
        Role rendererRole = Role::None;
        ParticleSystem* particles = nullptr;
        const Collider* shapeCollider = nullptr;
        bool anySolid = false;
        for (uint32_t k = listed.first; k < listed.first + listed.count; ++k) {
            Component* comp = listedParts_[k].component;
            const Role role = listedParts_[k].role;
            if (role == Role::Floor) {
                auto* floor = static_cast<NavMeshFloor*>(comp);
                if (!floor->enabled()) continue;
                Item item;
                item.object = &go;
                // An unknown area name gives a negative number and is treated as area 0. Whether
                // the floor is a hole is decided by the name, not by this number.
                int area = NavMesh::GetAreaFromName(floor->area);
                if (area < 0) area = 0;
                item.kind = floor->area == "Not Walkable" ? Kind::Hole : Kind::Floor;
                item.colour = item.kind == Kind::Hole ? KindColour(Kind::Hole) : AreaColour(area);
                item.centre = go.transform().position();
                NavBoxFootprint(item.centre, go.transform().rotation(), floor->size, item.x, item.z);
                items_.push_back(item);
            } else if (role == Role::Obstacle) {
                auto* obstacle = static_cast<NavMeshObstacle*>(comp);
                // An obstacle that does not carve is not drawn as one.
                if (!obstacle->enabled() || !obstacle->carve) continue;
                Item item;
                item.object = &go;
                item.kind = Kind::Obstacle;
                item.colour = KindColour(Kind::Obstacle);
                item.centre = go.transform().position();
                NavBoxFootprint(item.centre, go.transform().rotation(), obstacle->size, item.x, item.z);
                items_.push_back(item);
            } else if (role == Role::Agent) {
                auto* a = static_cast<NavMeshAgent*>(comp);
                if (a->enabled()) agent = a;
            } else if (role == Role::Body) {
                body = static_cast<Rigidbody*>(comp);
            } else if (role == Role::Line) {
                auto* line = static_cast<LineRenderer*>(comp);
                // A line needs two points; a shorter one adds no item.
                if (!line->enabled() || line->positions.size() < 2) continue;
                Item item;
                item.object = &go;
                item.kind = Kind::Renderer;
                item.colour = ToU32(line->startColor);
                // An index and not a pointer, because linePoints_ may move its memory as later
                // lines are added.
                item.firstPoint = static_cast<int>(linePoints_.size());
                item.pointCount = static_cast<int>(line->positions.size());
                item.loop = line->loop;
                // The polyline is drawn in one thickness, so the wider end sets it.
                item.width = std::max(line->startWidth, line->endWidth);
                if (line->useWorldSpace) {
                    linePoints_.insert(linePoints_.end(), line->positions.begin(), line->positions.end());
                } else {
                    const Matrix4x4 m = go.transform().localToWorldMatrix();
                    for (const Vector3& p : line->positions)
                        linePoints_.push_back(m.MultiplyPoint3x4(p));
                }
                items_.push_back(item);
            } else if (role == Role::Mesh || role == Role::Skinned || role == Role::Sprite ||
                       role == Role::Renderer) {
                auto* r = static_cast<Renderer*>(comp);
                // The first enabled renderer stands for the object; further ones are ignored.
                if (r->enabled() && !renderer) {
                    renderer = r;
                    rendererRole = role;
                }
            } else if (role == Role::Particles) {
                auto* ps = static_cast<ParticleSystem*>(comp);
                // A system that has stopped but still has particles alive keeps showing until they
                // are gone.
                if (ps->enabled() && (ps->isPlaying() || ps->particleCount() > 0)) particles = ps;
            } else if (role == Role::Collider) {
                auto* col = static_cast<Collider*>(comp);
                if (!col->enabled()) continue;
                if (!col->isTrigger) anySolid = true;
                // A solid collider replaces a trigger chosen before it; among equals the first
                // stays. This has to precede the overlay test below, because the chosen shape is
                // needed even when the overlay is off.
                if (!shapeCollider || (shapeCollider->isTrigger && !col->isTrigger)) shapeCollider = col;
                if (!showColliders) continue; // its outline belongs to the overlay alone
                Item item;
                item.object = &go;
                item.kind = col->isTrigger ? Kind::Trigger : Kind::Solid;
                item.collider = true;
                const ColliderShape shape = col->WorldShape();
                // A shape with non-finite numbers would send meaningless corners to the draw list,
                // so it adds no outline.
                if (!shape.finite()) continue;
                item.centre = shape.center;
                if (shape.kind == ColliderShape::Kind::Sphere) {
                    item.circle = true;
                    item.radius = shape.radius;
                } else {
                    BoxFootprint(shape.center, shape.axes, shape.halfExtents, item.x, item.z);
                }
                item.colour = col->isTrigger ? IM_COL32(255, 220, 0, 220) : IM_COL32(80, 220, 240, 220);
                items_.push_back(item);
            } else if (role == Role::FollowCamera) {
                auto* vcam = static_cast<VirtualCamera*>(comp);
                // The comparison is strict, so of two live cameras with equal priority the one met
                // first is kept.
                if (vcam->isLive() && vcam->follow &&
                    (!followCamera_ || vcam->priority > followCamera_->priority))
                    followCamera_ = vcam;
            }
        }

        // The disc replaces whatever else the object could show, such as its own mesh. The colour
        // is left unset because DrawCharacter chooses it by the player flag. A radius below 0.2
        // metres is raised to that.
        if (agent) {
            Item item;
            item.object = &go;
            item.kind = Kind::Character;
            item.circle = true;
            item.centre = go.transform().position();
            item.radius = std::max(agent->radius, 0.2f);
            item.facing = go.transform().forward();
            item.carried = sketchHook ? 0 : CountCarried(go); // with a sketch, it shows the goods
            item.player = go.CompareTag("Player");
            items_.push_back(item);
            continue;
        }
        // Only a body in free motion becomes a dot. A kinematic or resting one goes on to be drawn
        // by its renderer or collider like a fixed thing. No radius is set, since DrawItem gives
        // bodies a fixed size in pixels.
        if (body && !body->isKinematic && !body->resting()) {
            Item item;
            item.object = &go;
            item.kind = Kind::Body;
            item.circle = true;
            item.centre = go.transform().position();
            item.colour = KindColour(Kind::Body);
            items_.push_back(item);
            continue;
        }
        // Reached by covered objects that also had other parts: those have been handled above, and
        // only the look is dropped here.
        if (covered && !showColliders) continue; // the game's sketch shows it
        if (!renderer && !shapeCollider && !particles) continue;
        if (renderer && !shapeCollider && listed.underCharacter) continue; // the disc stands for the model
        // A bare trigger is a volume, not a thing a player sees: it shows with the colliders only.
        if (!renderer && !particles && shapeCollider && !anySolid && !showColliders) continue;

        Item item;
        item.object = &go;
        // The kind and colour come from the renderer when there is one, while the footprint
        // further down comes from the collider when there is one.
        if (renderer) {
            if (rendererRole == Role::Skinned)
                item.kind = Kind::Skinned;
            else if (rendererRole == Role::Mesh)
                item.kind = Kind::Mesh;
            else if (rendererRole == Role::Sprite) {
                item.kind = Kind::Sprite;
                item.colour = ToU32(static_cast<SpriteRenderer*>(renderer)->color);
            } else
                item.kind = Kind::Renderer;
        } else if (shapeCollider) {
            item.kind = anySolid ? Kind::Solid : Kind::Trigger;
        } else {
            item.kind = Kind::Particles;
        }
        // Covers the kinds that had no tint of their own.
        if (item.colour == 0) item.colour = KindColour(item.kind);
        if (shapeCollider) {
            const ColliderShape shape = shapeCollider->WorldShape();
            if (!shape.finite()) continue;
            item.centre = shape.center;
            if (shape.kind == ColliderShape::Kind::Sphere) {
                item.circle = true;
                item.radius = shape.radius;
            } else {
                BoxFootprint(shape.center, shape.axes, shape.halfExtents, item.x, item.z);
            }
        } else {
            // No bounds known: a unit square through the object's scale and turn.
            const Matrix4x4 m = go.transform().localToWorldMatrix();
            const Vector3 local[4] = {{-0.5f, 0, -0.5f}, {0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}, {-0.5f, 0, 0.5f}};
            for (int i = 0; i < 4; ++i) {
                const Vector3 p = m.MultiplyPoint3x4(local[i]);
                item.x[i] = p.x;
                item.z[i] = p.z;
            }
            item.centre = go.transform().position();
        }
        // The particles are drawn as dots round a ring, and twelve are enough to show that there
        // are many.
        if (particles) item.particles = std::min(particles->particleCount(), 12);
        if (particles && !renderer && !shapeCollider) item.kind = Kind::Particles;
        items_.push_back(item);
    }
}

// Measures the venue, derives the scale that fits it and chooses where the view looks. The choice
// falls to the first that answers: the hook, the live follow camera, the main camera, the middle
// of the floors, the world's origin. It also stores venue_, haveVenue_ and fitZoom_ for DrawGrid
// and Zoom. It relies on Collect having run in this frame.
Vector3 LevelView::PickCentre(bool& haveFloors, float& fitZoom) {
    float minX = 0, maxX = 0, minZ = 0, maxZ = 0;
    haveFloors = false;
    for (const Item& item : items_) {
        if (item.kind != Kind::Floor && item.kind != Kind::Hole) continue;
        for (int i = 0; i < 4; ++i) {
            // The first corner sets the bounds. Starting them at 0 would stretch the venue to the
            // origin even when no floor is near it.
            if (!haveFloors) {
                minX = maxX = item.x[i];
                minZ = maxZ = item.z[i];
                haveFloors = true;
            }
            minX = std::min(minX, item.x[i]);
            maxX = std::max(maxX, item.x[i]);
            minZ = std::min(minZ, item.z[i]);
            maxZ = std::max(maxZ, item.z[i]);
        }
    }
    haveVenue_ = haveFloors;
    venue_ = GroundRect{minX, maxX, minZ, maxZ};
    fitZoom = 24.0f;
    if (haveFloors) {
        // The whole venue in the window: it fills the window along its longer side.
        const float w = std::max(maxX - minX, 1.0f);
        // Sides are taken as at least 1 metre, so a thin or empty floor does not cause a division
        // by 0. A 40 x 30 venue in a 1280 x 720 window allows 32 and 24 pixels per metre; the
        // smaller, 24, shows all of it.
        const float d = std::max(maxZ - minZ, 1.0f);
        fitZoom = std::clamp(std::min(size_.x / w, size_.y / d), kMinZoom, kMaxZoom);
    }
    // 0 tells Zoom that there is no fitting scale, and it falls back to kMinZoom.
    fitZoom_ = haveFloors ? fitZoom : 0.0f;

    Vector3 centre;
    // The hook may decline by returning false, in which case the cameras are asked.
    if (centreHook && centreHook(centre)) return centre;

    // The gameplay camera's subject: the live virtual camera of highest priority that follows.
    if (followCamera_) return followCamera_->follow->position();

    if (const Camera* cam = Camera::main()) {
        const Vector3 p = cam->transform().position();
        const Vector3 f = cam->transform().forward();
        // Follows the line of sight down to y = 0. From a height of 10 with forward (0, -0.8, 0.6)
        // the factor is 12.5 and the point lies 7.5 ahead in z. A nearly level camera would meet
        // the ground very far off or not at all, so its own position is used.
        if (f.y < -0.05f) return p + f * (-p.y / f.y); // where it looks on the ground
        return p;
    }
    if (haveFloors) return Vector3((minX + maxX) * 0.5f, 0.0f, (minZ + maxZ) * 0.5f);
    return Vector3::zero;
}

// Draws lines at fixed world positions, so they slide with the ground as the view moves. The
// list's flags are changed for the duration and have to be put back on each way out.
void LevelView::DrawGrid(ImDrawList& draw) const {
    // One-pixel lines without smoothed edges: smoothing spreads each over three pixels, and a
    // software rasteriser shades every block a thin line crosses.
    const ImDrawListFlags flags = draw.Flags;
    draw.Flags &= ~(ImDrawListFlags_AntiAliasedLines | ImDrawListFlags_AntiAliasedLinesUseTex);
    // Widens the spacing as the view zooms out, which keeps the lines apart: 12 pixels at scale
    // 12, 20 at scale 4 with 5-metre steps, 50 at scale 2 with 25-metre steps.
    const float step = scale_ >= 12.0f ? 1.0f : (scale_ >= 3.0f ? 5.0f : 25.0f);
    const ImU32 minor = IM_COL32(255, 255, 255, 14);
    const ImU32 major = IM_COL32(255, 255, 255, 30);
    // Over the floors only: the tiles are the venue's, and lines past its edge would be drawn for
    // nothing.
    Vector3 lo = WindowToWorld(ImVec2(0.0f, size_.y));
    Vector3 hi = WindowToWorld(ImVec2(size_.x, 0.0f));
    if (haveVenue_) {
        lo = Vector3(std::max(lo.x, venue_.minX), 0.0f, std::max(lo.z, venue_.minZ));
        hi = Vector3(std::min(hi.x, venue_.maxX), 0.0f, std::min(hi.z, venue_.maxZ));
        // The venue lies wholly outside the window, so there is nothing to rule.
        if (lo.x > hi.x || lo.z > hi.z) {
            draw.Flags = flags;
            return;
        }
    }
    const ImVec2 top = WorldToWindow(Vector3(lo.x, 0.0f, hi.z));
    const ImVec2 bottom = WorldToWindow(Vector3(hi.x, 0.0f, lo.z));
    // Starts at the first multiple of the step inside the area: from 3.2 with step 5 that is 5.
    for (float x = std::ceil(lo.x / step) * step; x <= hi.x; x += step) {
        const float px = WorldToWindow(Vector3(x, 0, 0)).x;
        // Each fifth line is brighter. With step 1, x = 10 leaves a remainder of 0 and is major,
        // while x = 12 leaves 2 and is minor.
        const bool isMajor = std::fmod(std::fabs(x), step * 5.0f) < 0.5f * step;
        draw.AddLine(ImVec2(px, top.y), ImVec2(px, bottom.y), isMajor ? major : minor);
    }
    for (float z = std::ceil(lo.z / step) * step; z <= hi.z; z += step) {
        const float py = WorldToWindow(Vector3(0, 0, z)).y;
        const bool isMajor = std::fmod(std::fabs(z), step * 5.0f) < 0.5f * step;
        draw.AddLine(ImVec2(top.x, py), ImVec2(bottom.x, py), isMajor ? major : minor);
    }
    draw.Flags = flags;
}

// A count of 4 tests the quad; otherwise the circle of centre c and radius r is used. A later hit
// overwrites an earlier one, so where shapes overlap the name is that of the one drawn last.
void LevelView::Hover(const ImVec2* quad, int count, const ImVec2& c, float r, const Item& item) {
    if (!mouse_ || !showColliders) return; // object names belong to the debug overlay
    const bool inside =
        count == 4 ? InsideQuad(quad, *mouse_)
                   : (mouse_->x - c.x) * (mouse_->x - c.x) + (mouse_->y - c.y) * (mouse_->y - c.y) <= r * r;
    if (!inside) return;
    hovered_ = item.object->name();
    hovered_ += " (";
    hovered_ += KindName(item.kind);
    hovered_ += ")";
}

// Paints one item in the form its fields select. An item outside the window returns early,
// uncounted and without its particle dots. Collider outlines are not counted in the statistics and
// give no hover name.
void LevelView::DrawItem(ImDrawList& draw, const Item& item) {
    if (item.pointCount > 0) {
        windowPoints_.clear();
        for (int i = 0; i < item.pointCount; ++i)
            windowPoints_.push_back(WorldToWindow(linePoints_[static_cast<size_t>(item.firstPoint + i)]));
        // The width is in metres; at least one pixel keeps a thin line visible when zoomed out.
        const float thickness = std::max(1.0f, item.width * scale_);
        draw.AddPolyline(windowPoints_.data(), item.pointCount, item.colour,
                         item.loop ? ImDrawFlags_Closed : 0, thickness);
        return;
    }
    if (item.kind == Kind::Body) {
        const ImVec2 c = WorldToWindow(item.centre);
        if (!Visible(c, 4.0f)) return;
        draw.AddCircleFilled(c, 3.0f, item.colour, 8);
        ++stats_.bodies;
        // The hover radius is larger than the dot, which makes a small moving target easier to
        // point at.
        Hover(nullptr, 0, c, 5.0f, item);
        return;
    }
    const bool outlineOnly = item.collider;
    if (item.circle) {
        const ImVec2 c = WorldToWindow(item.centre);
        // At least 2 pixels, so that a small shape does not vanish when zoomed out.
        const float r = std::max(item.radius * scale_, 2.0f);
        if (!Visible(c, r)) return;
        if (outlineOnly) {
            draw.AddCircle(c, r, item.colour, 0, 1.5f);
            return;
        }
        // Few triangles per small disc: the software rasteriser's cost is per triangle.
        if (r < 3.0f)
            draw.AddRectFilled(ImVec2(c.x - r, c.y - r), ImVec2(c.x + r, c.y + r), item.colour);
        else
            draw.AddCircleFilled(c, r, item.colour, r < 8.0f ? 8 : 0);
        ++stats_.shapes;
        Hover(nullptr, 0, c, r, item);
    } else {
        ImVec2 q[4];
        // The bounds of the four window corners serve twice: to skip a quad outside the window and
        // to judge whether it is large enough for an outline.
        float minX = 1e30f, maxX = -1e30f, minY = 1e30f, maxY = -1e30f;
        for (int i = 0; i < 4; ++i) {
            q[i] = WorldToWindow(Vector3(item.x[i], 0.0f, item.z[i]));
            minX = std::min(minX, q[i].x);
            maxX = std::max(maxX, q[i].x);
            minY = std::min(minY, q[i].y);
            maxY = std::max(maxY, q[i].y);
        }
        if (maxX < 0.0f || maxY < 0.0f || minX > size_.x || minY > size_.y) return;
        if (outlineOnly) {
            draw.AddPolyline(q, 4, item.colour, ImDrawFlags_Closed, 1.5f);
            return;
        }
        const bool ground = item.kind == Kind::Floor || item.kind == Kind::Hole;
        // Outlines only where a shape is big enough to show one.
        const bool outlined = !ground && std::max(maxX - minX, maxY - minY) >= 12.0f;
        const ImU32 outline =
            !outlined ? 0u
                      : (item.kind == Kind::Trigger ? IM_COL32(230, 200, 60, 160) : IM_COL32(0, 0, 0, 90));
        FillQuad(draw, q, item.colour, outline);
        ++stats_.shapes;
        // Floors and holes give no name, so pointing at bare ground shows nothing.
        if (!ground) Hover(q, 4, ImVec2(), 0.0f, item);
    }
    if (item.particles > 0) {
        const ImVec2 c = WorldToWindow(item.centre);
        const float ring = std::max(0.6f * scale_, 6.0f);
        for (int i = 0; i < item.particles; ++i) {
            // Spaces the dots evenly round the ring: four of them sit at 0, 90, 180 and 270
            // degrees. They stand for the number of particles, not for where those are.
            const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(item.particles);
            draw.AddCircleFilled(ImVec2(c.x + std::cos(a) * ring, c.y + std::sin(a) * ring), 2.0f,
                                 KindColour(Kind::Particles), 6);
        }
    }
}

// Draws the body disc, a line towards where the character faces and, when no sketch is in use, the
// number of goods carried. It reads figureAt_, so Draw has to fill that table first.
void LevelView::DrawCharacter(ImDrawList& draw, const Item& item) {
    const ImVec2 c = WorldToWindow(item.centre);
    const float r = std::max(item.radius * scale_, 4.0f);
    // The margin leaves room for the facing line and the number, which reach beyond the disc.
    if (!Visible(c, r + 24.0f)) return;
    ++stats_.characters;
    const ImU32 fill = item.player ? IM_COL32(80, 200, 110, 255) : IM_COL32(235, 150, 60, 255);
    const int segments = r >= 10.0f ? 20 : 10;
    // A disc that lies inside the sketch's figure drawn over it would be drawn only to be covered.
    const uint32_t index = item.object->handle().index;
    bool hidden = false;
    // NaN marks an object for which no figure was noted this frame, so the disc is drawn.
    if (index < figureAt_.size() && !std::isnan(figureAt_[index].x)) {
        const float dx = figureAt_[index].x - c.x, dy = figureAt_[index].y - c.y;
        // One circle lies inside another when the distance of the centres plus the inner radius
        // does not exceed the outer one. With a distance of 3, a disc of 8 and a figure of 12, 11
        // <= 12 hides the disc. The facing line is drawn in either case.
        hidden = std::sqrt(dx * dx + dy * dy) + r <= sketchView_.FigureRadius();
    }
    if (!hidden) {
        // The rim is a disc under the body: a drawn ring costs several times its triangles.
        if (r >= 6.0f) draw.AddCircleFilled(c, r + 1.0f, IM_COL32(20, 20, 20, 200), segments);
        draw.AddCircleFilled(c, r, fill, segments);
    }
    // Only the horizontal part counts. A character facing straight up or down has almost none, and
    // dividing by it would throw the tip far away, so the line is left out.
    const float len = std::sqrt(item.facing.x * item.facing.x + item.facing.z * item.facing.z);
    if (len > 1e-4f) {
        // z is subtracted because window y runs down.
        const ImVec2 tip(c.x + item.facing.x / len * r * 1.5f, c.y - item.facing.z / len * r * 1.5f);
        draw.AddLine(c, tip, IM_COL32(255, 255, 255, 230), 2.0f);
    }
    if (item.carried > 0 && !sketchHook) { // the sketch shows the goods themselves
        char text[16];
        std::snprintf(text, sizeof text, "%d", item.carried);
        const ImVec2 at(c.x + r * 0.8f, c.y - r * 0.8f - ImGui::GetFontSize());
        draw.AddRectFilled(ImVec2(at.x - 2, at.y),
                           ImVec2(at.x + ImGui::CalcTextSize(text).x + 2, at.y + ImGui::GetFontSize()),
                           IM_COL32(0, 0, 0, 170), 3.0f);
        draw.AddText(at, IM_COL32(255, 240, 120, 255), text);
    }
    Hover(nullptr, 0, c, r, item);
}

void LevelView::FoldGround() {
    // A solid collider on a floor's own object is the ground the floor lies on, not a thing on it:
    // drawn as a veil over the whole venue it would cost a screen of blended pixels. The floor
    // takes the colour the two showed stacked instead.
    // An object's items are listed together, its shape after its floors.
    for (size_t i = 0; i < items_.size(); ++i) {
        Item& ground = items_[i];
        // Only an object without a renderer gets an item of this kind outside the overlay. The
        // overlay's own outlines are left alone.
        if (ground.kind != Kind::Solid || ground.collider) continue;
        // Looks back from the shape through the items of the same object and stops at the first
        // item of another. The test comes before the decrement, so index 0 is still visited and
        // the unsigned counter is not used after it wraps.
        for (size_t j = i; j-- > 0 && items_[j].object == ground.object;) {
            if (items_[j].kind != Kind::Floor) continue;
            // The floor becomes the blended, still opaque colour. This has to happen before
            // PickBackdrop, which takes the floor's colour as the clear colour.
            items_[j].colour = Over(ground.colour, items_[j].colour);
            ground.hidden = true;
        }
    }
}

// Returns the floor that the clear will paint, or null when a normal draw is needed. Only the
// first floor is considered: the clear comes before any drawing, and a later floor lies over the
// first.
const LevelView::Item* LevelView::PickBackdrop() {
    // The first floor drawn, when it is an upright rectangle of one opaque colour, becomes the
    // window's clear colour and only the window around it is filled: the same picture for a
    // fraction of the pixels, which the software rasteriser pays for one by one.
    for (const Item& item : items_) {
        if (item.kind != Kind::Floor) continue;
        if ((item.colour & IM_COL32_A_MASK) != IM_COL32_A_MASK) return nullptr;
        ImVec2 q[4];
        for (int i = 0; i < 4; ++i)
            q[i] = WorldToWindow(Vector3(item.x[i], 0.0f, item.z[i]));
        // Collects the distinct columns and rows of the corners. Corners at x 10, 50, 50, 10 give
        // the columns 10 and 50; a turned floor brings a third value and is refused. The
        // comparison is exact, so a floor turned by a hair is drawn normally.
        float xs[2] = {q[0].x, q[0].x}, ys[2] = {q[0].y, q[0].y};
        for (const ImVec2& p : q) {
            // Every corner on one of two columns and one of two rows.
            if (p.x != xs[0] && p.x != xs[1]) {
                if (xs[0] != xs[1]) return nullptr;
                xs[1] = p.x;
            }
            if (p.y != ys[0] && p.y != ys[1]) {
                if (ys[0] != ys[1]) return nullptr;
                ys[1] = p.y;
            }
        }
        const ImVec2 lo(std::min(xs[0], xs[1]), std::min(ys[0], ys[1]));
        const ImVec2 hi(std::max(xs[0], xs[1]), std::max(ys[0], ys[1]));
        // Refuses a floor without width or height. The negated form also refuses a NaN, for which
        // each comparison is false.
        if (!(lo.x < hi.x && lo.y < hi.y)) return nullptr;
        backdrop_ = item.colour;
        backdropRect_[0] = lo;
        backdropRect_[1] = hi;
        // Counted here because Draw skips DrawItem for this floor.
        ++stats_.shapes;
        return &item;
    }
    return nullptr;
}

// Paints the background where the clear colour must not show. In an 800 x 600 window with the
// floor from (100, 50) to (700, 550), the upper and lower bands are 50 high over the full width,
// and the side bands are 100 wide between y 50 and 550.
void LevelView::FillAroundBackdrop(ImDrawList& draw) const {
    const ImVec2 lo = backdropRect_[0], hi = backdropRect_[1];
    // Bands sharing the rectangle's own edges, so each pixel falls on exactly one side.
    if (lo.y > 0.0f) draw.AddRectFilled(ImVec2(0.0f, 0.0f), ImVec2(size_.x, lo.y), kBackground);
    if (hi.y < size_.y) draw.AddRectFilled(ImVec2(0.0f, hi.y), ImVec2(size_.x, size_.y), kBackground);
    const float top = std::max(lo.y, 0.0f), bottom = std::min(hi.y, size_.y);
    // The floor lies wholly above or below the window, and one of the bands already drawn covers
    // all of it.
    if (top >= bottom) return;
    if (lo.x > 0.0f) draw.AddRectFilled(ImVec2(0.0f, top), ImVec2(lo.x, bottom), kBackground);
    if (hi.x < size_.x) draw.AddRectFilled(ImVec2(hi.x, top), ImVec2(size_.x, bottom), kBackground);
}

// Runs one frame in a fixed order: the sketch hook, Collect, the view, then the layers from the
// ground up. Characters, sketch figures and the collider overlay go into `draw`, the rest into
// `ground`, so in a still view a walking character leaves the ground list as it was.
void LevelView::Draw(ImDrawList& ground, ImDrawList& draw, const ImVec2& size, const ImVec2* mouse) {
    const auto started = std::chrono::steady_clock::now();
    size_ = size;
    mouse_ = mouse;
    hovered_.clear();
    sketch_.Clear();
    // Zeroes the marks but keeps the table's size; MarkNotedCovers sets them again from this
    // frame's notes.
    std::fill(covered_.begin(), covered_.end(), 0);
    if (sketchHook && Engine::TryCurrent()) {
        sketchHook(sketch_);
        for (const GameObject* object : sketch_.covered)
            if (object) MarkCovered(*object);
    }
    const float sketchMs =
        std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - started).count();
    Collect();
    // Stored only now because Collect resets stats_. collectMs below is measured from the same
    // start, so it includes this time.
    stats_.sketchMs = sketchMs;
    bool haveFloors = false;
    float fitZoom = 24.0f;
    const Vector3 wanted = PickCentre(haveFloors, fitZoom);
    // A zoom of 0 or less means the view fits the venue by itself. The scale has to be known
    // before the centre is clamped, since the clamp needs the view's size in metres: 1280 pixels
    // at scale 32 are 40.
    scale_ = zoom > 0.0f ? zoom : fitZoom;
    centre_ = haveFloors ? ClampCentre(wanted, venue_, size_.x / scale_, size_.y / scale_) : wanted;
    stats_.collectMs =
        std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - started).count();

    // The sketch view maps points through this object, so it follows the centre and scale just
    // set.
    sketchView_.toWindow = [this](const Vector3& p) { return WorldToWindow(p); };
    sketchView_.scale = scale_;
    sketchView_.size = size_;
    sketchView_.font = labelFont;
    sketchView_.texts = texts;
    sketchView_.ResetCount();
    // Without sprites, or with all four lists empty, both sketch passes are skipped.
    const bool sketching = sprites && !(sketch_.stations.empty() && sketch_.zones.empty() &&
                                        sketch_.piles.empty() && sketch_.marks.empty());

    // Shapes without anti-aliased edges: thousands of them, and the software rasteriser pays for
    // every thin fringe triangle.
    const ImDrawListFlags groundFlags = ground.Flags;
    const ImDrawListFlags flags = draw.Flags;
    ground.Flags &= ~ImDrawListFlags_AntiAliasedFill;
    draw.Flags &= ~ImDrawListFlags_AntiAliasedFill;
    FoldGround();
    // Set first, because PickBackdrop writes the colour only when it finds a floor that qualifies.
    backdrop_ = kBackground;
    const Item* backdrop = PickBackdrop();
    // Ground first, then what stands on it, then characters and the collider overlay on top.
    if (backdrop) FillAroundBackdrop(ground);
    // The backdrop floor is recognised by its address, which holds because items_ does not change
    // between the pick and this loop.
    for (const Item& item : items_)
        if (item.kind == Kind::Floor && &item != backdrop) DrawItem(ground, item);
    DrawGrid(ground); // over the floor, so motion across it shows
    for (const Item& item : items_)
        if (item.kind == Kind::Hole || item.kind == Kind::Obstacle) DrawItem(ground, item);
    // What remains after the floors, holes, obstacles and characters. Solids folded into a floor
    // are skipped here, since that floor already carries their colour.
    for (const Item& item : items_)
        if (!item.collider && !item.hidden && item.kind != Kind::Floor && item.kind != Kind::Hole &&
            item.kind != Kind::Obstacle && item.kind != Kind::Character)
            DrawItem(ground, item);
    if (sketching) sketchView_.DrawGround(ground, sketch_, *sprites);
    ground.Flags = groundFlags;
    // Where each figure stands, for its character: the figure may belong to a model under it.
    const ImVec2 none(std::nanf(""), std::nanf(""));
    // Entries from the last frame are wiped so that a character whose figure is gone gets its disc
    // back.
    std::fill(figureAt_.begin(), figureAt_.end(), none);
    if (sketching)
        for (const SketchMark& m : sketch_.marks) {
            if (!m.character || !m.figure.shown) continue;
            const ImVec2 at = WorldToWindow(m.character->transform().position());
            // The position is noted for the marked object and each of its ancestors, so an agent
            // finds the figure that belongs to a model below it. If two figures share an ancestor,
            // the later mark counts there.
            for (const Transform* t = &m.character->transform(); t; t = t->parent()) {
                const uint32_t index = t->gameObject().handle().index;
                if (index >= figureAt_.size()) figureAt_.resize(index + 1, none);
                figureAt_[index] = at;
            }
        }
    for (const Item& item : items_)
        if (item.kind == Kind::Character) DrawCharacter(draw, item);
    // Comes after the characters so that the figures cover the discs; DrawCharacter leaves out
    // hidden discs on that ground.
    if (sketching) sketchView_.DrawOver(draw, sketch_, *sprites);
    draw.Flags = flags;
    stats_.sketched = sketchView_.drawn();
    if (showColliders)
        for (const Item& item : items_)
            if (item.collider) DrawItem(draw, item);
    // The pointer belongs to the caller and is not kept past this call.
    mouse_ = nullptr;
}

} // namespace engine
