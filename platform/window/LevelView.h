#pragma once
// The running level seen from above: an orthographic top-down drawing of the navigation floors
// (coloured by area; a solid collider on a floor's own object is its ground and tints it instead of
// being drawn over it), obstacles, objects with a visual (by kind), characters (objects with a
// NavMeshAgent) as discs with a facing mark and their carried-item count, flying rigid bodies as
// dots, line renderers as polylines and, when showColliders is on, every collider and trigger.
//
// Screen x follows world +x and screen up follows world +z. The view centres on the subject of the
// live virtual camera of highest priority that follows something, else on the point the main
// camera looks at on the ground, else on the middle of the floors; a centre hook set by the game
// comes first. The centre is then clamped so that the venue (the floors' bounds) keeps filling the
// window along each axis it is longer than the view, and is centred along the others. Unzoomed,
// the whole venue fits the window; the wheel zooms in from there and back out to it.
//
// A sketch hook lets the game add what the engine's shapes cannot say (stations, zones, piles,
// character marks); objects it covers are left out of the plain drawing. Object names (hover) and
// collider outlines show only with showColliders. Internal to the window (draws with Dear ImGui).

#include "platform/core/Object.h"
#include "platform/math/Vector3.h"
#include "platform/window/SketchView.h"
#include "platform/window/WorldSketch.h"

#include <imgui.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Component;
class Transform;
class GameObject;
class SpritePainter;
class VirtualCamera;

struct LevelViewStats {
    int objects = 0;        // active objects looked at
    int shapes = 0;         // shapes drawn (after culling)
    int characters = 0;     // agents drawn
    int bodies = 0;         // flying bodies drawn
    int sketched = 0;       // sketch items drawn
    float collectMs = 0.0f; // looking at the level and the game's sketch, before drawing
    float sketchMs = 0.0f;  // the game's sketch alone (part of collectMs)
};

class LevelView {
public:
    static constexpr float kMinZoom = 2.0f; // pixels per metre
    static constexpr float kMaxZoom = 400.0f;

    // Pixels per metre; 0 picks one at the next draw (the floors fill the window).
    float zoom = 0.0f;
    bool showColliders = false;
    // Returns true with the point to centre on; tried before the cameras (the game's own camera).
    std::function<bool(Vector3& centre)> centreHook;
    // Whether a child object is a carried item (counted on its character's disc). The default takes
    // active descendants tagged "CarriedItem" or named "Carried...".
    std::function<bool(const GameObject& child)> isCarriedItem;
    // Fills the game's sketch of the world once per draw (after the plain look at the level).
    std::function<void(WorldSketch& sketch)> sketchHook;
    // Set by the window: sprites and the label font of the sketch, and where drawn labels go.
    SpritePainter* sprites = nullptr;
    ImFont* labelFont = nullptr;
    std::vector<std::string>* texts = nullptr;

    LevelView();
    ~LevelView();
    LevelView(const LevelView&) = delete;
    LevelView& operator=(const LevelView&) = delete;

    // Mouse-wheel zoom: each line scales by 1.15, kept within [the zoom at which the whole venue
    // fits (kMinZoom before the first draw), kMaxZoom].
    void Zoom(float lines);
    // The centre moved so that the view (viewWidth x viewDepth metres) stays inside `venue` along
    // each axis where it is smaller than the venue, and centred on the venue where it is not.
    static Vector3 ClampCentre(const Vector3& centre, const GroundRect& venue, float viewWidth,
                               float viewDepth);

    // Draws the current engine's world over a window of `size` pixels: the ground (floors, what
    // stands still on them and the sketch's stations and zones) into `ground`, rendered before
    // `draw`, and the characters and what moves into `draw`. `mouse` is the pointer in window
    // pixels (top-left origin), or null when it is not over the level; the topmost object under it
    // becomes hoveredText(). Does nothing without a running engine.
    void Draw(ImDrawList& ground, ImDrawList& draw, const ImVec2& size, const ImVec2* mouse);

    // What the window is cleared to before the draw lists run: the level's first floor when the
    // last draw left it to the clear (see PickBackdrop), else kBackground.
    static constexpr ImU32 kBackground = IM_COL32(28, 31, 36, 255);
    ImU32 backdrop() const { return backdrop_; }

    // "Name (kind)" of the object under the pointer at the last draw; empty when none.
    const std::string& hoveredText() const { return hovered_; }
    const LevelViewStats& stats() const { return stats_; }
    // The world point at the middle of the window and the pixels per metre at the last draw.
    Vector3 centre() const { return centre_; }
    float scale() const { return scale_; }
    // The floors' bounds at the last draw; false when the level has no floor.
    bool venue(GroundRect& out) const {
        out = venue_;
        return haveVenue_;
    }
    // The ground the window shows at the last draw.
    GroundRect view() const;

    // Window pixels (top-left origin) of a world point at the last draw, and back (y = 0 plane).
    ImVec2 WorldToWindow(const Vector3& world) const;
    Vector3 WindowToWorld(const ImVec2& pixel) const;

private:
    struct Item;
    // What a component means to the view, found once per component class: dynamic casts over
    // thousands of components every frame cost more than the drawing.
    enum class Role : unsigned char;
    struct RoleEntry;
    Role RoleOf(const Component& component);
    static Role FindRole(const Component& component);
    bool IsUnderCharacter(const GameObject& object);
    void Collect();
    Vector3 PickCentre(bool& haveFloors, float& fitZoom);
    // Notes an object the sketch covers; Collect marks it and its descendants in covered_.
    void MarkCovered(const GameObject& object);
    void FoldGround();
    const Item* PickBackdrop();
    void FillAroundBackdrop(ImDrawList& draw) const;
    void DrawGrid(ImDrawList& draw) const;
    void DrawItem(ImDrawList& draw, const Item& item);
    void DrawCharacter(ImDrawList& draw, const Item& item);
    void Hover(const ImVec2* quad, int count, const ImVec2& circleCentre, float radius, const Item& item);
    bool Visible(const ImVec2& centre, float radius) const;
    int CountCarried(const GameObject& object) const;

    ImVec2 size_{0.0f, 0.0f};
    Vector3 centre_;
    float scale_ = 24.0f;
    const ImVec2* mouse_ = nullptr;
    ImU32 backdrop_ = kBackground;
    ImVec2 backdropRect_[2]; // window pixels of the backdrop floor, at the last draw
    std::string hovered_;
    LevelViewStats stats_;
    std::vector<Item> items_;
    // The world's objects that are not screen elements, in the world's order, each with its
    // components that mean something to the view (a stretch of listedParts_), listed when the
    // world's list had `listedCount_` objects ending with `listedLast_` and the roots of their
    // trees had the stamps in listedRoots_ (a component gained or lost changes its root's stamp).
    struct Listed {
        const GameObject* object = nullptr;
        uint32_t first = 0, count = 0;
        uint32_t index = 0;          // its handle index (the covered marks), without reading it
        bool looksOnly = false;      // only renderers, particles and colliders: nothing when covered
        bool underCharacter = false; // an agent above it: the disc stands for its model
        // The end of the stretch of its descendants that follows it in the list (a tree comes in
        // depth first): all of them are off while it is, so the walk passes over them unread.
        uint32_t runEnd = 0;
    };
    struct ListedPart {
        Component* component = nullptr;
        Role role{};
    };
    struct ListedRoot {
        const Transform* root = nullptr;
        uint64_t stamp = 0;
    };
    bool ListStale(const std::vector<std::unique_ptr<GameObject>>& objects) const;
    void ListLevel(const std::vector<std::unique_ptr<GameObject>>& objects);
    std::vector<Listed> levelObjects_;
    std::vector<ListedPart> listedParts_;
    std::vector<ListedRoot> listedRoots_;
    size_t listedCount_ = 0;
    Handle listedLast_;
    std::vector<RoleEntry> roles_;                // classes seen before they had an index
    std::vector<unsigned char> roleByIndex_;      // by Component::concreteTypeIndex; kRoleUnknown: not yet
    std::vector<Vector3> linePoints_;             // world points of the line renderers this frame
    std::vector<ImVec2> windowPoints_;            // scratch for one polyline
    const VirtualCamera* followCamera_ = nullptr; // valid during a draw only
    GroundRect venue_;
    bool haveVenue_ = false;
    float fitZoom_ = 0.0f; // the whole venue in the window, at the last draw
    WorldSketch sketch_;
    // By object handle index: 1 for the objects the sketch covers and their descendants, this draw.
    std::vector<unsigned char> covered_;
    std::vector<const Transform*> coverStack_; // scratch for one walk
    // By object handle index: where the sketch draws a figure of the object or of one below it,
    // this draw (window pixels; NaN: none).
    std::vector<ImVec2> figureAt_;
    // The objects the sketch covers, noted during the draw and marked in Collect: while they are
    // the same objects in the same unchanged trees as last time, the indices marked then are
    // marked again without walking the subtrees.
    struct CoverNote {
        const GameObject* object = nullptr;
        Handle handle;
        const Transform* root = nullptr;
        uint64_t stamp = 0;
        bool operator==(const CoverNote& o) const {
            return handle == o.handle && root == o.root && stamp == o.stamp;
        }
    };
    void MarkNotedCovers();
    std::vector<CoverNote> coverNotes_, coverNotesBefore_;
    std::vector<uint32_t> coverMarked_; // handle indices marked for coverNotesBefore_

    SketchView sketchView_;
};

} // namespace engine
