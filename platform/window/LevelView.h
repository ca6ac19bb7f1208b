#pragma once
// The running level seen from above: an orthographic top-down drawing of the navigation floors
// (coloured by area), obstacles, objects with a visual (by kind), characters (objects with a
// NavMeshAgent) as discs with a facing mark and their carried-item count, flying rigid bodies as
// dots, line renderers as polylines and, when showColliders is on, every collider and trigger.
//
// Screen x follows world +x and screen up follows world +z. The view centres on the subject of the
// live virtual camera of highest priority that follows something, else on the point the main
// camera looks at on the ground, else on the middle of the floors; a centre hook set by the game
// comes first. Internal to the window (draws with Dear ImGui).

#include "platform/math/Vector3.h"

#include <imgui.h>

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Component;
class GameObject;
class VirtualCamera;

struct LevelViewStats {
    int objects = 0;    // active objects looked at
    int shapes = 0;     // shapes drawn (after culling)
    int characters = 0; // agents drawn
    int bodies = 0;     // flying bodies drawn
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

    LevelView();
    ~LevelView();
    LevelView(const LevelView&) = delete;
    LevelView& operator=(const LevelView&) = delete;

    // Mouse-wheel zoom: each line scales by 1.15, kept within [kMinZoom, kMaxZoom].
    void Zoom(float lines);

    // Draws the current engine's world into `draw` over a window of `size` pixels. `mouse` is the
    // pointer in window pixels (top-left origin), or null when it is not over the level; the
    // topmost object under it becomes hoveredText(). Does nothing without a running engine.
    void Draw(ImDrawList& draw, const ImVec2& size, const ImVec2* mouse);

    // "Name (kind)" of the object under the pointer at the last draw; empty when none.
    const std::string& hoveredText() const { return hovered_; }
    const LevelViewStats& stats() const { return stats_; }
    // The world point at the middle of the window and the pixels per metre at the last draw.
    Vector3 centre() const { return centre_; }
    float scale() const { return scale_; }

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
    Vector3 PickCentre(bool& haveFloors, float& fitZoom) const;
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
    std::string hovered_;
    LevelViewStats stats_;
    std::vector<Item> items_;
    std::vector<RoleEntry> roles_;
    std::vector<Vector3> linePoints_;             // world points of the line renderers this frame
    std::vector<ImVec2> windowPoints_;            // scratch for one polyline
    const VirtualCamera* followCamera_ = nullptr; // valid during a draw only
};

} // namespace engine
