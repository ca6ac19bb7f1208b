#pragma once
// The map's progress strip: one item per cinema in the order cinemas open, then placeholders for
// cinemas to come, a fill bar with the share of all progress, and a marker on cinemas rebuilt or
// ready to be rebuilt. Tapping an item glides the map camera to that cinema.

#include "platform/core/Component.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Animator;
class GridLayoutGroup;
class Image;
class Text;
} // namespace engine
class MapZoom;
class PrestigeLevelManager;
class SceneData;

// A cinema still to come: only its picture.
struct FakeCinema {
    std::string Icon;
};

class CinemaItem : public engine::Behaviour {
public:
    // ---- level data ----
    engine::Ref<engine::GameObject> pointStart, pointEnd; // the connectors on both sides
    engine::Ref<engine::Image> pointIcon;
    engine::Ref<engine::Text> cinemaName;
    engine::Ref<engine::GameObject> prestigeMarker;
    engine::Ref<engine::Animator> cinemaNameAnim;

    // ---- state ----
    engine::Ref<SceneData> sceneData; // none for a placeholder
    engine::Ref<MapZoom> mapZoom;
    int32_t idCur = 0; // the cinema's 1-based place by priority

    // `icon` empty: a bare item (no name, no picture, no connectors). id 0 has no left connector.
    void Init(int id, const std::string& icon, bool isMark, int nameId, SceneData* record);
    void SetPrestigeMarker(bool shown);
    // Tap: the map camera goes to this cinema.
    void _ShowCinema();
};

class TaskProgressMap : public engine::Behaviour {
public:
    // ---- level data ----
    engine::Ref<engine::GameObject> cinemaItemTemplate; // carries a CinemaItem
    engine::Ref<engine::GridLayoutGroup> cinemaItemsGrid;
    engine::Ref<engine::Image> sliderProgress;
    engine::Ref<engine::Text> textPercent;
    std::vector<FakeCinema> fakeCinemas;

    // ---- state ----
    std::vector<engine::Ref<CinemaItem>> cinemas;
    std::vector<engine::Ref<SceneData>> cinemasPriority;
    int32_t totalTasks = 0;
    int32_t completedTasks = 0;
    engine::Ref<PrestigeLevelManager> prestigeLevelManager;
    float percent = 0.0f; // the last refresh's

    void Awake() override;
    void OnEnable() override;
    void Start() override;

    // Rebuilt at least once, or may be rebuilt now.
    bool NeedMark(const SceneData* record) const;
    // The sums, the fill and its text, the markers.
    void Refresh();

private:
    // Builds the items once the cinema records are sorted; false while they are not.
    bool TryBuild();
    bool built_ = false;
    bool failed_ = false;
};
