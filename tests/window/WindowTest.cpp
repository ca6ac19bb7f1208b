#include "tests/window/WindowFixture.h"

#include "platform/input/Input.h"
#include "platform/input/VirtualJoystick.h"
#include "platform/physics/SphereCollider.h"
#include "platform/present/MeshRenderer.h"
#include "platform/window/FrameLoop.h"
#include "platform/window/Screenshot.h"
#include "platform/window/SpriteCache.h"
#include "platform/window/WorldSketch.h"

#include <SDL.h>
#include <stb/stb_image.h>

#include <cstdio>
#include <filesystem>
#include <functional>

namespace windowtest {
namespace {

using engine::Vector2;
using engine::Vector3;

constexpr int kWidth = 640;
constexpr int kHeight = 360;
// The fixture's floors (20 x 20 m) fit the window: they fill its height, 18 pixels per metre,
// centred on the floor's middle (the level has no camera).
constexpr float kScale = kHeight / 20.0f;

struct Point {
    float x = 0.0f, y = 0.0f;
};

struct Pixel {
    int r = 0, g = 0, b = 0;
};

struct Picture {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;
    Pixel At(int x, int y) const {
        const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 3;
        return {rgb[i], rgb[i + 1], rgb[i + 2]};
    }
};

Picture ReadPng(const std::string& path) {
    Picture p;
    int channels = 0;
    unsigned char* data = stbi_load(path.c_str(), &p.width, &p.height, &channels, 3);
    if (!data) return p;
    p.rgb.assign(data, data + static_cast<size_t>(p.width) * static_cast<size_t>(p.height) * 3);
    stbi_image_free(data);
    return p;
}

std::string TempPath(const std::string& name) {
    const std::string dir = ::testing::TempDir() + "cinema_window_tests";
    std::filesystem::create_directories(dir);
    return dir + "/" + name;
}

// A sprite folder with one solid green picture, "window_test_green".
std::string SpriteFolder() {
    const std::string dir = TempPath("sprites");
    std::filesystem::create_directories(dir);
    std::vector<uint8_t> green(8 * 8 * 3, 0);
    for (size_t i = 1; i < green.size(); i += 3)
        green[i] = 255;
    EXPECT_TRUE(engine::Screenshot::WritePng(dir + "/window_test_green.png", 8, 8, green));
    return dir;
}

engine::WindowDef SmallWindow() {
    engine::WindowDef def;
    def.width = kWidth;
    def.height = kHeight;
    def.vsync = false;
    def.spriteFolder = SpriteFolder();
    return def;
}

Point ToWindow(const Vector3& world) {
    return {kWidth * 0.5f + world.x * kScale, kHeight * 0.5f - world.z * kScale};
}

void PushMouse(uint32_t window, uint32_t type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.windowID = window;
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.windowID = window;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = x;
        e.button.y = y;
    }
    SDL_PushEvent(&e);
}

void PushKey(uint32_t window, SDL_Keycode key, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.windowID = window;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = key;
    SDL_PushEvent(&e);
}

void PushWindowEvent(uint32_t window, uint8_t event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = window;
    e.window.event = event;
    SDL_PushEvent(&e);
}

// Lets the virtual display deliver what it sends a new window (focus, the pointer entering), so
// the events a test pushes are the only ones after it.
void Settle(engine::Window& window) {
    for (int i = 0; i < 15; ++i) {
        window.PumpEvents();
        window.Draw();
        SDL_Delay(10);
    }
}

int CountFragment(const engine::LogCapture& log, const std::string& fragment) {
    int count = 0;
    for (const engine::LogEntry& e : log.Entries())
        if (e.text.find(fragment) != std::string::npos) ++count;
    return count;
}

bool Near(const Pixel& p, int r, int g, int b, int tolerance) {
    return std::abs(p.r - r) <= tolerance && std::abs(p.g - g) <= tolerance && std::abs(p.b - b) <= tolerance;
}

// ---- what the window shows ----

TEST_F(WindowTest, ScreenshotShowsTheLevelAndTheScreensTheRightWayUp) {
    LoadLevel();
    engine::RunDef def;
    def.window = SmallWindow();
    def.frames = 30;
    def.paced = false;
    def.screenshot = TempPath("fixture.png");
    std::filesystem::remove(def.screenshot);
    engine::LogCapture log;
    ASSERT_EQ(engine::RunWindowed(*engine_, def), 0);
    EXPECT_EQ(log.CountOfType(engine::LogType::Error), 0);

    const Picture shot = ReadPng(def.screenshot);
    ASSERT_EQ(shot.width, kWidth);
    ASSERT_EQ(shot.height, kHeight);
    bool varied = false;
    const Pixel first = shot.At(0, 0);
    for (int y = 0; y < shot.height && !varied; ++y)
        for (int x = 0; x < shot.width && !varied; ++x) {
            const Pixel p = shot.At(x, y);
            varied = p.r != first.r || p.g != first.g || p.b != first.b;
        }
    EXPECT_TRUE(varied);

    // Button: red, top left. Picture: the green sprite, top right. A sprite with no picture and no
    // entry: its initials on a neutral grey badge, bottom right, not its blue tint (and a warning).
    // Floor: walkable green-grey where nothing stands (world z is up).
    EXPECT_TRUE(Near(shot.At(25, 50), 255, 0, 0, 40)) << shot.At(25, 50).r << "," << shot.At(25, 50).g;
    EXPECT_TRUE(Near(shot.At(570, 70), 0, 255, 0, 40));
    const Pixel badge = shot.At(535, 310);
    EXPECT_TRUE(Near(badge, 96, 100, 110, 24)) << badge.r << "," << badge.g << "," << badge.b;
    EXPECT_EQ(CountFragment(log, "sprite 'no_such_sprite' has no picture"), 1); // once, over 30 frames
    const Point floor = ToWindow(Vector3(0.5f, 0.0f, 7.5f));
    EXPECT_TRUE(Near(shot.At(static_cast<int>(floor.x), static_cast<int>(floor.y)), 78, 96, 78, 16));
    // Off the floor: the background.
    EXPECT_TRUE(Near(shot.At(5, kHeight / 2 + 8), 28, 31, 36, 6));
}

// The floor drawn first may be left to the window's clear, with only the window around it filled;
// the picture must not tell. A floor's own solid collider is its ground: the floor shows in the
// colour of the two stacked, and floors laid on it are not veiled by it.
TEST_F(WindowTest, FloorsShowTheirColoursWhetherClearedOrDrawn) {
    struct Case {
        const char* name;
        const char* objects;
        Vector3 inside;     // a world point on the first floor, off the others and the grid's lines
        Pixel insideColour; // what it shows
        Vector3 strip;      // a point on a second floor, or far away for none
        Pixel stripColour;
        Vector3 outside; // just off the first floor's edge
    };
    const Vector3 none(1000, 0, 1000);
    const Case cases[] = {
        {"upright floor",
         R"({"id": "f", "name": "Floor", "components": [{"type": "NavMeshFloor", "fields": {"size": [20, 0, 20]}}]})",
         Vector3(3.5f, 0, -4.5f),
         {78, 96, 78},
         none,
         {},
         Vector3(-10.2f, 0, -4.5f)},
        {"floor on its ground, a strip on both",
         R"({"id": "f", "name": "Floor", "components": [{"type": "NavMeshFloor", "fields": {"size": [20, 0, 20]}},
            {"type": "BoxCollider", "fields": {"center": [0, -0.05, 0], "size": [20, 0.1, 20]}}]},
           {"id": "s", "name": "Strip", "transform": {"position": [0, 0, 8]}, "components": [{"type": "NavMeshFloor",
            "fields": {"size": [20, 0, 3], "area": "NonPlayerWalkable"}}]})",
         Vector3(3.5f, 0, -4.5f),
         {119, 123, 119},
         Vector3(0.5f, 0, 8.5f),
         {70, 92, 130},
         Vector3(-10.2f, 0, -4.5f)},
        {"turned floor",
         R"({"id": "f", "name": "Floor", "transform": {"rotation": [0, 45, 0]},
            "components": [{"type": "NavMeshFloor", "fields": {"size": [14, 0, 14]}}]})",
         Vector3(0.5f, 0, 0.5f),
         {78, 96, 78},
         none,
         {},
         Vector3(-6.5f, 0, -4.5f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine_.reset(); // a fresh world for each floor
        engine_ = std::make_unique<engine::Engine>();
        std::string error;
        ASSERT_TRUE(engine::LevelLoader::LoadAdditive(std::string(R"({"objects": [)") + c.objects + "]}",
                                                      "floors", error))
            << error;
        engine::RunDef def;
        def.window = SmallWindow();
        def.frames = 3;
        def.paced = false;
        def.screenshot = TempPath("floors.png");
        std::filesystem::remove(def.screenshot);
        ASSERT_EQ(engine::RunWindowed(*engine_, def), 0);
        const Picture shot = ReadPng(def.screenshot);
        ASSERT_EQ(shot.width, kWidth);

        auto at = [&](const Vector3& world) {
            const Point p = ToWindow(world);
            return shot.At(static_cast<int>(p.x), static_cast<int>(p.y));
        };
        const Pixel in = at(c.inside);
        EXPECT_TRUE(Near(in, c.insideColour.r, c.insideColour.g, c.insideColour.b, 2))
            << in.r << "," << in.g << "," << in.b;
        if (c.strip.x < 100.0f) {
            const Pixel strip = at(c.strip);
            EXPECT_TRUE(Near(strip, c.stripColour.r, c.stripColour.g, c.stripColour.b, 2))
                << strip.r << "," << strip.g << "," << strip.b;
        }
        // Off every floor: the background, at the window's corners and just past the floor's edge.
        for (const Point& p : {Point{1, 1}, Point{kWidth - 2.0f, kHeight - 2.0f}, Point{kWidth - 2.0f, 1}})
            EXPECT_TRUE(Near(shot.At(static_cast<int>(p.x), static_cast<int>(p.y)), 28, 31, 36, 2))
                << p.x << "," << p.y;
        const Pixel off = at(c.outside);
        EXPECT_TRUE(Near(off, 28, 31, 36, 2)) << off.r << "," << off.g << "," << off.b;
    }
}

// The ground's picture is kept while its drawing is unchanged: characters walking over it do not
// redraw it, a moved shelf or a station's new label does, and a kept frame looks as one drawn
// whole.
TEST_F(WindowTest, TheGroundIsKeptUntilItChangesAndLooksAsDrawn) {
    engine::Window window;
    ASSERT_TRUE(window.Open(SmallWindow()));
    LoadLevel();
    engine::Object::Destroy(crate_); // a flying crate changes the ground's drawing every frame
    engine_->Step();
    std::string label = "Shelf desk";
    const auto sketchDesk = [&](engine::WorldSketch& sketch) {
        engine::SketchStation desk;
        desk.centre = Vector3(-5.0f, 0.0f, 5.0f);
        desk.label = label;
        sketch.stations.push_back(desk);
    };
    window.SetSketchHook(sketchDesk);
    engine::Transform& shelf = engine::GameObject::Find("Shelf")->transform();
    const Vector3 before(3.3f, 0, -6.2f), after(3.3f, 0, 5.8f); // on the shelf where it stands
    struct Case {
        const char* name;
        std::function<void()> act;
        bool kept;
        Vector3 shelfAt, floorAt; // a point on the shelf and one on the bare floor
    };
    const auto walk = [&] {
        for (int i = 0; i < 10; ++i)
            engine_->Step();
    };
    const auto nudge = [&](float x) { return [&shelf, x] { shelf.SetPosition(Vector3(x, 0.5f, 6.0f)); }; };
    const Case cases[] = {
        {"the first frame", [] {}, false, before, after},
        {"the walker walks on", walk, true, before, after},
        {"the shelf moved", nudge(4.0f), false, after, before},
        {"the walker walks on again", walk, true, after, before},
        {"the station's label changed", [&] { label = "Shelf stand"; }, false, after, before},
        {"and stays", walk, true, after, before},
    };
    const std::string path = TempPath("kept.png");
    const Vector3 walkerBefore = walker_->transform().position();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.act();
        window.Draw();
        EXPECT_EQ(window.stats().groundKept, c.kept);
        EXPECT_FALSE(window.stats().groundStraight);
        ASSERT_TRUE(window.SaveScreenshot(path));
        const Picture shot = ReadPng(path);
        ASSERT_EQ(shot.width, kWidth);
        const auto at = [&](const Vector3& world) {
            const Point p = ToWindow(world);
            return shot.At(static_cast<int>(p.x), static_cast<int>(p.y));
        };
        const Pixel onShelf = at(c.shelfAt), onFloor = at(c.floorAt);
        EXPECT_TRUE(Near(onShelf, 120, 150, 190, 24)) << onShelf.r << "," << onShelf.g << "," << onShelf.b;
        EXPECT_TRUE(Near(onFloor, 78, 96, 78, 16)) << onFloor.r << "," << onFloor.g << "," << onFloor.b;
    }
    EXPECT_GT((walker_->transform().position() - walkerBefore).magnitude(), 0.2f); // it did walk

    // Moving at every frame (no screenshots between: taking one draws a frame): after two
    // pictures made for nothing it is drawn straight; held still, it makes a picture again.
    struct Nudge {
        float x;
        bool straight;
    };
    for (const Nudge& n : {Nudge{4.2f, false}, Nudge{4.0f, false}, Nudge{4.2f, true}, Nudge{4.0f, true}}) {
        nudge(n.x)();
        window.Draw();
        EXPECT_FALSE(window.stats().groundKept) << n.x;
        EXPECT_EQ(window.stats().groundStraight, n.straight) << n.x;
    }
    window.Draw();
    EXPECT_FALSE(window.stats().groundKept);
    EXPECT_FALSE(window.stats().groundStraight);
    window.Draw();
    EXPECT_TRUE(window.stats().groundKept);
    ASSERT_TRUE(window.SaveScreenshot(path)); // the frame the window drawn whole is held to below

    // A new size: the ground drawn again at it, then kept at it.
    SDL_SetWindowSize(SDL_GetWindowFromID(window.sdlWindowId()), 800, 500);
    for (int i = 0; i < 50 && engine::Screen::width != 800; ++i) {
        SDL_Delay(10);
        ASSERT_TRUE(window.PumpEvents());
    }
    const std::string resizedPath = TempPath("resized.png"), keptPath = TempPath("resized-kept.png");
    window.Draw();
    EXPECT_FALSE(window.stats().groundKept);
    ASSERT_TRUE(window.SaveScreenshot(resizedPath));
    window.Draw();
    EXPECT_TRUE(window.stats().groundKept);
    ASSERT_TRUE(window.SaveScreenshot(keptPath));
    const Picture resized = ReadPng(resizedPath), resizedKept = ReadPng(keptPath);
    ASSERT_EQ(resized.width, 800);
    EXPECT_TRUE(resized.rgb == resizedKept.rgb);
    // The floor now 25 pixels a metre, centred; the background in the far corner.
    const Pixel floor = resizedKept.At(400 - 62, 250 - 187); // world (-2.5, 7.5)
    EXPECT_TRUE(Near(floor, 78, 96, 78, 16)) << floor.r << "," << floor.g << "," << floor.b;
    const Pixel corner = resizedKept.At(797, 497);
    EXPECT_TRUE(Near(corner, 28, 31, 36, 2)) << corner.r << "," << corner.g << "," << corner.b;
    window.Close();

    // The last, kept frame beside the same frame drawn whole.
    engine::WindowDef whole = SmallWindow();
    whole.keepGround = false;
    ASSERT_TRUE(window.Open(whole));
    window.SetSketchHook(sketchDesk);
    window.Draw();
    EXPECT_FALSE(window.stats().groundKept);
    EXPECT_TRUE(window.stats().groundStraight);
    const std::string wholePath = TempPath("whole.png");
    ASSERT_TRUE(window.SaveScreenshot(wholePath));
    window.Close();
    const Picture kept = ReadPng(path), drawn = ReadPng(wholePath);
    ASSERT_EQ(kept.rgb.size(), drawn.rgb.size());
    int worst = 0;
    for (size_t i = 0; i < kept.rgb.size(); ++i)
        worst = std::max(worst, std::abs(static_cast<int>(kept.rgb[i]) - static_cast<int>(drawn.rgb[i])));
    EXPECT_LE(worst, 1);
}

TEST_F(WindowTest, PointerOverTheLevelNamesTheObjectUnderItOnlyWithTheColliders) {
    engine::Window window;
    ASSERT_TRUE(window.Open(SmallWindow()));
    LoadLevel();
    Settle(window);
    window.SetTextCapture(true);
    // Names are for the developer: without the collider overlay nothing is named.
    const Point shelf = ToWindow(Vector3(4.0f, 0.0f, -6.0f));
    PushMouse(window.sdlWindowId(), SDL_MOUSEMOTION, static_cast<int>(shelf.x), static_cast<int>(shelf.y));
    ASSERT_TRUE(window.PumpEvents());
    window.Draw();
    EXPECT_EQ(window.hoveredText(), "");
    for (const std::string& text : window.drawnTexts())
        EXPECT_EQ(text.find("Shelf"), std::string::npos) << text;
    window.SetCollidersVisible(true);
    const uint32_t id = window.sdlWindowId();
    struct Case {
        const char* name;
        Vector3 world;
        std::string expected;
    };
    const Case cases[] = {
        {"solid box with a mesh", Vector3(4.0f, 0.0f, -6.0f), "Shelf (mesh)"},
        {"trigger only", Vector3(6.0f, 0.0f, 5.0f), "PayZone (trigger)"},
        {"character", walker_->transform().position(), "Walker (character)"},
        {"bare floor", Vector3(-3.0f, 0.0f, 7.0f), ""},
    };
    for (const Case& c : cases) {
        const Point at = ToWindow(c.world);
        PushMouse(id, SDL_MOUSEMOTION, static_cast<int>(at.x), static_cast<int>(at.y));
        ASSERT_TRUE(window.PumpEvents());
        window.Draw();
        EXPECT_EQ(window.hoveredText(), c.expected) << c.name;
    }
    // The game may centre the view on its own subject: zoomed in (the view stays within the floor),
    // the shelf then sits mid-window.
    window.SetZoom(kScale * 3.0f);
    window.SetCentreHook([](Vector3& centre) {
        centre = Vector3(4.0f, 0.0f, -6.0f);
        return true;
    });
    PushMouse(id, SDL_MOUSEMOTION, kWidth / 2, kHeight / 2);
    ASSERT_TRUE(window.PumpEvents());
    window.Draw();
    EXPECT_EQ(window.hoveredText(), "Shelf (mesh)");
    window.Close();
}

// The view lists each object's drawable components once and again only when a tree gains or
// loses one; a component added to or freed from an object already listed must show next frame.
TEST_F(WindowTest, ShapesFollowComponentsGainedAndLostByObjectsAlreadyDrawn) {
    engine::Window window;
    ASSERT_TRUE(window.Open(SmallWindow()));
    LoadLevel();
    window.Draw();
    const int before = window.stats().shapes; // the floor and the shelf
    engine::GameObject& zone = *engine::GameObject::Find("PayZone");
    engine::GameObject& guide = *engine::GameObject::Find("Guide");
    struct Case {
        const char* name;
        std::function<void()> act;
        int more; // shapes drawn beyond the first frame's
    };
    const Case cases[] = {
        {"a mesh added to the bare trigger", [&] { zone.AddComponent<engine::MeshRenderer>(); }, 1},
        {"a solid added to the line", [&] { guide.AddComponent<engine::SphereCollider>().radius = 0.5f; }, 2},
        {"the mesh freed",
         [&] {
             engine::Object::Destroy(zone.GetComponent<engine::MeshRenderer>());
             engine_->Step();
         },
         1},
        {"the line moved under the trigger keeps its solid",
         [&] { guide.transform().SetParent(&zone.transform()); }, 1},
        {"its solid freed",
         [&] {
             engine::Object::Destroy(guide.GetComponent<engine::SphereCollider>());
             engine_->Step();
         },
         0},
    };
    for (const Case& c : cases) {
        c.act();
        window.Draw();
        EXPECT_EQ(window.stats().shapes, before + c.more) << c.name;
    }
    window.Close();
}

// The objects the game's sketch covers leave the plain drawing with everything below them, and a
// model below a character leaves it to the character's disc; both are kept between frames, so
// every move in or out, a change of what is covered and a covered object freed must show at once.
TEST_F(WindowTest, CoveredObjectsAndModelsOfCharactersLeaveThePlainDrawing) {
    engine::Window window;
    ASSERT_TRUE(window.Open(SmallWindow()));
    LoadLevel();
    engine::GameObject& lamp = engine::GameObject::Create("Lamp");
    lamp.AddComponent<engine::MeshRenderer>();
    engine_->Step();
    std::vector<engine::Ref<engine::GameObject>> covers{
        engine::Ref<engine::GameObject>(engine::GameObject::Find("Shelf"))};
    window.SetSketchHook([&](engine::WorldSketch& sketch) {
        for (const auto& cover : covers)
            if (cover) sketch.covered.push_back(cover.get());
    });
    engine::Transform& shelf = engine::GameObject::Find("Shelf")->transform();
    struct Case {
        const char* name;
        std::function<void()> act;
        int shapes; // the floor, then the shelf and the lamp where shown
    };
    const Case cases[] = {
        {"the shelf covered", [] {}, 2},
        {"the lamp moved under the shelf", [&] { lamp.transform().SetParent(&shelf); }, 1},
        {"and out again", [&] { lamp.transform().SetParent(nullptr); }, 2},
        {"the shelf no longer covered", [&] { covers.clear(); }, 3},
        {"the lamp covered itself", [&] { covers.emplace_back(&lamp); }, 2},
        {"the lamp freed while covered",
         [&] {
             engine::Object::Destroy(&lamp);
             engine_->Step();
         },
         2},
        {"a model carried by the walker",
         [&] {
             engine::GameObject& model = engine::GameObject::Create("Model");
             model.AddComponent<engine::MeshRenderer>();
             model.transform().SetParent(&walker_->transform());
         },
         2},
        {"put down", [&] { engine::GameObject::Find("Model")->transform().SetParent(nullptr); }, 3},
        {"put on the shelf, no character",
         [&] { engine::GameObject::Find("Model")->transform().SetParent(&shelf); }, 3},
        {"the walker's agent moved onto the shelf: the model stays under a character",
         [&] {
             engine::Object::Destroy(walker_->GetComponent<engine::NavMeshAgent>());
             engine_->Step();
             engine::GameObject::Find("Shelf")->AddComponent<engine::NavMeshAgent>();
         },
         1},
    };
    for (const Case& c : cases) {
        c.act();
        window.Draw();
        EXPECT_EQ(window.stats().shapes, c.shapes) << c.name;
    }
    window.Close();
}

// A character's disc is left out only where the sketch's figure drawn over it covers it: a figure
// of a model elsewhere (here 3 m away) leaves the disc in view.
TEST_F(WindowTest, ACharactersDiscShowsWhereNoFigureCoversIt) {
    std::string error;
    ASSERT_TRUE(engine::LevelLoader::LoadAdditive(R"({"objects": [
      {"id": "floor", "name": "Floor", "components": [{"type": "NavMeshFloor", "fields": {"size": [20, 0, 20]}}]},
      {"id": "near", "name": "Near", "transform": {"position": [-4.5, 0, 0.5]},
       "components": [{"type": "NavMeshAgent", "fields": {"radius": 0.2}}]},
      {"id": "nearModel", "name": "NearModel", "parent": "near"},
      {"id": "far", "name": "Far", "transform": {"position": [4.5, 0, 0.5]},
       "components": [{"type": "NavMeshAgent", "fields": {"radius": 0.2}}]},
      {"id": "farModel", "name": "FarModel", "parent": "far", "transform": {"position": [0, 0, 3]}}
    ]})",
                                                  "figures", error))
        << error;
    engine::Window window;
    ASSERT_TRUE(window.Open(SmallWindow()));
    engine_->Step();
    window.SetSketchHook([](engine::WorldSketch& sketch) {
        for (const char* name : {"NearModel", "FarModel"}) {
            engine::SketchMark mark;
            mark.character = engine::GameObject::Find(name);
            mark.figure.shown = true;
            mark.figure.clothes = engine::Color(0, 0, 1, 1);
            sketch.marks.push_back(mark);
        }
    });
    window.Draw();
    const std::string path = TempPath("figures.png");
    ASSERT_TRUE(window.SaveScreenshot(path));
    window.Close();
    const Picture shot = ReadPng(path);
    ASSERT_EQ(shot.width, kWidth);
    const auto at = [&](const Vector3& world, float dx) {
        const Point p = ToWindow(world);
        return shot.At(static_cast<int>(p.x + dx), static_cast<int>(p.y));
    };
    // The far agent's own disc (orange), its model's figure 3 m away; the near figure's shoulders.
    const Pixel disc = at(Vector3(4.5f, 0, 0.5f), -2.5f); // beside its facing mark
    EXPECT_TRUE(Near(disc, 235, 150, 60, 8)) << disc.r << "," << disc.g << "," << disc.b;
    const Pixel farFigure = at(Vector3(4.5f, 0, 3.5f), 4.5f);
    EXPECT_TRUE(Near(farFigure, 0, 0, 255, 8)) << farFigure.r << "," << farFigure.g << "," << farFigure.b;
    const Pixel nearFigure = at(Vector3(-4.5f, 0, 0.5f), 4.5f);
    EXPECT_TRUE(Near(nearFigure, 0, 0, 255, 8)) << nearFigure.r << "," << nearFigure.g << "," << nearFigure.b;
}

// An object switched off takes everything below it out of the drawing, and nothing else: the
// objects right after it in the level's list that are below it, a child added later and a
// grandchild, but not the object that follows them.
TEST_F(WindowTest, AnObjectSwitchedOffTakesOnlyWhatIsBelowItOutOfTheDrawing) {
    engine::Window window;
    ASSERT_TRUE(window.Open(SmallWindow()));
    LoadLevel();
    const auto mesh = [](const char* name, engine::GameObject* parent) -> engine::GameObject& {
        engine::GameObject& go = engine::GameObject::Create(name, parent ? &parent->transform() : nullptr);
        go.AddComponent<engine::MeshRenderer>();
        return go;
    };
    engine::GameObject& rack = mesh("Rack", nullptr);
    engine::GameObject& a = mesh("A", &rack);
    engine::GameObject& b = mesh("B", &rack);
    engine::GameObject& lamp = mesh("Lamp", nullptr);
    mesh("C", &rack);
    mesh("D", &a);
    engine_->Step();
    struct Case {
        const char* name;
        std::function<void()> act;
        int shapes; // the floor and the shelf, then the six meshes shown
    };
    const Case cases[] = {
        {"all on", [] {}, 8},
        {"the rack off", [&] { rack.SetActive(false); }, 3},
        {"a child moved out while it is off", [&] { b.transform().SetParent(nullptr); }, 4},
        {"the rack on, its first child off",
         [&] {
             rack.SetActive(true);
             a.SetActive(false);
         },
         6},
        {"the child on, the object after the rack off",
         [&] {
             a.SetActive(true);
             lamp.SetActive(false);
         },
         7},
    };
    for (const Case& c : cases) {
        c.act();
        window.Draw();
        EXPECT_EQ(window.stats().shapes, c.shapes) << c.name;
    }
    window.Close();
}

TEST_F(WindowTest, TheScreenIsTheWindowWhileItIsOpen) {
    engine::Window window;
    ASSERT_TRUE(window.Open(SmallWindow()));
    LoadLevel();
    EXPECT_EQ(engine::Screen::width, kWidth);
    EXPECT_EQ(engine::Screen::height, kHeight);
    SDL_SetWindowSize(SDL_GetWindowFromID(window.sdlWindowId()), 800, 500);
    for (int i = 0; i < 50 && engine::Screen::width != 800; ++i) {
        SDL_Delay(10);
        ASSERT_TRUE(window.PumpEvents());
    }
    EXPECT_EQ(engine::Screen::width, 800);
    EXPECT_EQ(engine::Screen::height, 500);
    engine_->Step();
    // The screen lays out against the new size: the button keeps to the top-left corner.
    const engine::Rect rect =
        engine::GameObject::Find("PlayButton")->GetComponent<engine::RectTransform>()->ScreenRect();
    EXPECT_FLOAT_EQ(rect.yMax(), 500.0f - 20.0f);
    window.Close();
    EXPECT_EQ(engine::Screen::width, engine::Screen::kDefaultWidth);
    EXPECT_EQ(engine::Screen::height, engine::Screen::kDefaultHeight);
}

// ---- input ----

TEST_F(WindowTest, PressesGoToTheScreenWhenOverAWidgetElseTheyHoldTheJoystick) {
    engine::Window window;
    ASSERT_TRUE(window.Open(SmallWindow()));
    LoadLevel();
    Settle(window);
    window.Draw();
    int clicks = 0;
    button().onClick.AddListener([&] { ++clicks; });
    const engine::Rect rect =
        engine::GameObject::Find("PlayButton")->GetComponent<engine::RectTransform>()->ScreenRect();
    const int buttonX = static_cast<int>(rect.center().x);
    const int buttonY = window.height() - static_cast<int>(rect.center().y);

    struct Case {
        const char* name;
        int x, y, dx;
        int clicks;
        bool stick;
    };
    const Case cases[] = {
        {"on the button", buttonX, buttonY, 0, 1, false},
        {"on the floor, dragged right", kWidth / 2, kHeight - 40, 45, 0, true},
        {"on a picture that lets the pointer through", 570, 70, 45, 0, true},
    };
    const uint32_t id = window.sdlWindowId();
    for (const Case& c : cases) {
        clicks = 0;
        PushMouse(id, SDL_MOUSEMOTION, c.x, c.y);
        PushMouse(id, SDL_MOUSEBUTTONDOWN, c.x, c.y);
        if (c.dx != 0) PushMouse(id, SDL_MOUSEMOTION, c.x + c.dx, c.y);
        ASSERT_TRUE(window.PumpEvents());
        EXPECT_EQ(engine::VirtualJoystick::isHeld(), c.stick) << c.name;
        if (c.stick) {
            EXPECT_NEAR(engine::VirtualJoystick::Direction().x, 0.5f, 0.01f) << c.name;
            EXPECT_NEAR(engine::VirtualJoystick::Direction().y, 0.0f, 0.01f) << c.name;
        }
        PushMouse(id, SDL_MOUSEBUTTONUP, c.x + c.dx, c.y);
        ASSERT_TRUE(window.PumpEvents());
        engine_->Step();
        EXPECT_EQ(clicks, c.clicks) << c.name;
        EXPECT_FALSE(engine::VirtualJoystick::isHeld()) << c.name;
    }
    window.Close();
}

TEST_F(WindowTest, DraggingAlongASliderMovesItsValueAndNotTheJoystick) {
    engine::Window window;
    ASSERT_TRUE(window.Open(SmallWindow()));
    LoadLevel();
    Settle(window);
    engine::Slider& slider = *engine::GameObject::Find("Volume")->GetComponent<engine::Slider>();
    const engine::Rect rect = slider.GetComponent<engine::RectTransform>()->ScreenRect();
    const int y = window.height() - static_cast<int>(rect.center().y);
    const int left = static_cast<int>(rect.xMin()) + 1;
    const uint32_t id = window.sdlWindowId();
    PushMouse(id, SDL_MOUSEMOTION, left, y);
    PushMouse(id, SDL_MOUSEBUTTONDOWN, left, y);
    ASSERT_TRUE(window.PumpEvents());
    EXPECT_LT(slider.value(), 0.5f);
    for (int x = left; x <= static_cast<int>(rect.xMax()) + 30; x += 20) {
        PushMouse(id, SDL_MOUSEMOTION, x, y);
        ASSERT_TRUE(window.PumpEvents());
        EXPECT_FALSE(engine::VirtualJoystick::isHeld());
    }
    PushMouse(id, SDL_MOUSEBUTTONUP, static_cast<int>(rect.xMax()) + 30, y);
    ASSERT_TRUE(window.PumpEvents());
    EXPECT_EQ(slider.value(), 10.0f);
    window.Close();
}

TEST_F(WindowTest, KeysDriveInputAndTheJoystickAndToggleTheWindowModes) {
    engine::Window window;
    ASSERT_TRUE(window.Open(SmallWindow()));
    LoadLevel();
    Settle(window);
    const uint32_t id = window.sdlWindowId();

    PushKey(id, SDLK_w, true);
    ASSERT_TRUE(window.PumpEvents());
    engine_->Step();
    EXPECT_TRUE(engine::Input::GetKey(engine::KeyCode::W));
    EXPECT_EQ(engine::Input::GetAxisRaw("Vertical"), 1.0f);
    EXPECT_EQ(engine::VirtualJoystick::Direction().y, 1.0f);
    PushKey(id, SDLK_d, true);
    ASSERT_TRUE(window.PumpEvents());
    EXPECT_NEAR(engine::VirtualJoystick::Direction().x, 0.7071f, 1e-3f);
    EXPECT_NEAR(engine::VirtualJoystick::Direction().y, 0.7071f, 1e-3f);
    PushKey(id, SDLK_w, false);
    PushKey(id, SDLK_d, false);
    ASSERT_TRUE(window.PumpEvents());
    engine_->Step();
    EXPECT_FALSE(engine::Input::GetKey(engine::KeyCode::W));
    EXPECT_FALSE(engine::VirtualJoystick::isHeld());

    PushKey(id, SDLK_ESCAPE, true);
    PushKey(id, SDLK_ESCAPE, false);
    PushKey(id, SDLK_F1, true);
    PushKey(id, SDLK_F2, true);
    ASSERT_TRUE(window.PumpEvents());
    EXPECT_TRUE(window.paused());
    EXPECT_EQ(engine::Time::timeScale, 0.0f);
    EXPECT_TRUE(window.overlayVisible());
    EXPECT_TRUE(window.collidersVisible());
    const float before = engine::Time::time;
    engine_->Step();
    window.Draw(); // the overlay and the collider outlines draw
    EXPECT_EQ(engine::Time::time, before);
    PushKey(id, SDLK_ESCAPE, true);
    ASSERT_TRUE(window.PumpEvents());
    EXPECT_FALSE(window.paused());
    EXPECT_EQ(engine::Time::timeScale, 1.0f);

    // The wheel over the floor zooms in from the fitted scale.
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.windowID = id;
    wheel.wheel.y = 1;
    wheel.wheel.preciseY = 1.0f;
    PushMouse(id, SDL_MOUSEMOTION, kWidth / 2, kHeight / 2);
    SDL_PushEvent(&wheel);
    ASSERT_TRUE(window.PumpEvents());
    EXPECT_NEAR(window.zoom(), kScale * 1.15f, 0.01f);
    window.Close();
}

// ---- application events ----

TEST_F(WindowTest, FocusMinimiseAndCloseReachTheGame) {
    engine::Window window;
    ASSERT_TRUE(window.Open(SmallWindow()));
    LoadLevel();
    AppEvents& events = engine::GameObject::Create("Listener").AddComponent<AppEvents>();
    Settle(window);
    events.seen.clear();
    const uint32_t id = window.sdlWindowId();
    struct Case {
        uint8_t event;
        std::vector<std::string> seen; // everything seen so far
    };
    const Case cases[] = {
        {SDL_WINDOWEVENT_FOCUS_LOST, {"blur"}},
        {SDL_WINDOWEVENT_FOCUS_LOST, {"blur"}}, // no change, no second notice
        {SDL_WINDOWEVENT_FOCUS_GAINED, {"blur", "focus"}},
        {SDL_WINDOWEVENT_MINIMIZED, {"blur", "focus", "pause"}},
        {SDL_WINDOWEVENT_RESTORED, {"blur", "focus", "pause", "resume"}},
    };
    for (const Case& c : cases) {
        PushWindowEvent(id, c.event);
        ASSERT_TRUE(window.PumpEvents());
        EXPECT_EQ(events.seen, c.seen) << "after window event " << int(c.event);
    }
    PushWindowEvent(id, SDL_WINDOWEVENT_CLOSE);
    EXPECT_FALSE(window.PumpEvents());
    EXPECT_EQ(events.seen.back(), "quit");
    EXPECT_FALSE(window.PumpEvents()); // stays closed
    window.Close();
}

// ---- windowed and headless runs agree ----

struct EndState {
    Vector3 walker, crate, mover;
    int updates = 0, fixedUpdates = 0, frames = 0;
    float time = 0.0f;
};

TEST_F(WindowTest, WindowedAndHeadlessRunsOfTheSameFramesEndInTheSameState) {
    constexpr int kFrames = 90;
    auto capture = [&] {
        EndState s;
        s.walker = walker_->transform().position();
        s.crate = crate_->transform().position();
        s.mover = mover_->transform().position();
        s.updates = mover_->updates;
        s.fixedUpdates = mover_->fixedUpdates;
        s.frames = engine::Time::frameCount;
        s.time = engine::Time::time;
        return s;
    };
    LoadLevel();
    engine_->RunFrames(kFrames);
    const EndState headless = capture();

    engine_.reset();
    engine_ = std::make_unique<engine::Engine>();
    LoadLevel();
    engine::RunDef def;
    def.window = SmallWindow();
    def.window.width = 1280;
    def.window.height = 720;
    def.frames = kFrames;
    def.paced = false;
    ASSERT_EQ(engine::RunWindowed(*engine_, def), 0);
    const EndState windowed = capture();

    EXPECT_GT(headless.walker.x, -6.0f + 2.0f); // it walked
    EXPECT_GT(headless.crate.x, -8.0f + 2.0f);  // it flew
    EXPECT_EQ(headless.frames, windowed.frames);
    EXPECT_EQ(headless.time, windowed.time);
    EXPECT_EQ(headless.updates, windowed.updates);
    EXPECT_EQ(headless.fixedUpdates, windowed.fixedUpdates);
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_EQ(headless.walker[axis], windowed.walker[axis]) << "walker axis " << axis;
        EXPECT_EQ(headless.crate[axis], windowed.crate[axis]) << "crate axis " << axis;
        EXPECT_EQ(headless.mover[axis], windowed.mover[axis]) << "mover axis " << axis;
    }
}

TEST_F(WindowTest, SecondsLimitStopsAtTheSameFrameAsAHeadlessRun) {
    LoadLevel();
    engine::RunDef def;
    def.window = SmallWindow();
    def.seconds = 0.5f;
    def.paced = false;
    ASSERT_EQ(engine::RunWindowed(*engine_, def), 0);
    const int windowedFrames = engine::Time::frameCount;

    engine_.reset();
    engine_ = std::make_unique<engine::Engine>();
    LoadLevel();
    while (engine::Time::time < 0.5f)
        engine_->Step();
    EXPECT_EQ(engine::Time::frameCount, windowedFrames);
}

// ---- errors ----

TEST_F(WindowTest, FailuresAreReportedAndLeaveNothingOpen) {
    engine::LogCapture log;
    engine::Window window;
    EXPECT_FALSE(window.PumpEvents());
    EXPECT_FALSE(window.SaveScreenshot(TempPath("closed.png")));
    engine::WindowDef tiny = SmallWindow();
    tiny.width = 10;
    EXPECT_FALSE(window.Open(tiny));
    EXPECT_FALSE(window.isOpen());

    ASSERT_TRUE(window.Open(SmallWindow()));
    engine::Window second;
    EXPECT_FALSE(second.Open(SmallWindow()));
    EXPECT_TRUE(log.ContainsFragment("a window is open already"));
    log.Clear();
    EXPECT_FALSE(window.SaveScreenshot("/nonexistent-folder/shot.png"));
    EXPECT_TRUE(log.ContainsFragment("cannot write"));
    EXPECT_TRUE(window.PumpEvents()); // still fine after the failed write
    window.Close();
    EXPECT_FALSE(window.isOpen());
    ASSERT_TRUE(second.Open(SmallWindow())); // the first one let go of everything
    second.Close();
}

} // namespace

// These need no display.

TEST(Screenshot, RejectsBadSizesAndShortBuffers) {
    engine::LogCapture log;
    const std::vector<uint8_t> four(4 * 4 * 3, 128);
    struct Case {
        int width, height;
        size_t bytes;
    };
    const Case cases[] = {{0, 4, four.size()}, {4, -1, four.size()}, {5, 4, four.size()}};
    for (const Case& c : cases) {
        const std::vector<uint8_t> data(four.begin(), four.begin() + static_cast<long>(c.bytes));
        EXPECT_FALSE(engine::Screenshot::WritePng(TempPath("bad.png"), c.width, c.height, data))
            << c.width << "x" << c.height;
    }
    EXPECT_EQ(log.CountOfType(engine::LogType::Error), 3);
    EXPECT_TRUE(engine::Screenshot::WritePng(TempPath("good.png"), 4, 4, four));
    const Picture back = ReadPng(TempPath("good.png"));
    EXPECT_EQ(back.width, 4);
    EXPECT_TRUE(Near(back.At(3, 3), 128, 128, 128, 0));
}

TEST(SpriteCache, OnlyPlainRelativeNamesReachTheDisk) {
    struct Case {
        const char* name;
        bool safe;
    };
    const Case cases[] = {
        {"button_green", true}, {"icons/coin", true},   {"", false},
        {"/etc/passwd", false}, {"../secret", false},   {"icons/../../x", false},
        {"a\\b", false},        {"icons//coin", false}, {"./coin", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(engine::SpriteCache::IsSafeName(c.name), c.safe) << c.name;
}

} // namespace windowtest
