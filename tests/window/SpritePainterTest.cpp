// The sprite painter remembers what each name resolved to; a sprite file loaded again, other
// sources or a cleared picture folder must not leave it drawing an old answer (or a freed entry).

#include "platform/window/SpritePainter.h"
#include "platform/window/SpriteCache.h"
#include "platform/window/SpriteCatalog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace {

namespace fs = std::filesystem;
using Kind = engine::SpritePainter::Kind;

std::string WriteTemp(const std::string& name, const std::string& text) {
    const fs::path dir = fs::path(::testing::TempDir()) / "cinema_painter_tests";
    fs::create_directories(dir);
    std::ofstream(dir / name) << text;
    return (dir / name).string();
}

void Load(engine::SpriteCatalog& catalog, const std::string& sprites) {
    std::string error;
    ASSERT_TRUE(catalog.LoadSprites(WriteTemp("painter_sprites.json", sprites), error)) << error;
}

TEST(SpritePainter, RemembersEachNameUntilItsSourcesChange) {
    engine::SpriteCatalog catalog, other;
    std::string error;
    const std::string css = WriteTemp("painter.css", ".fa-film:before {\n  content: \"\\f008\";\n}\n");
    ASSERT_TRUE(catalog.LoadStyleSheet(css, error)) << error;
    ASSERT_TRUE(other.LoadStyleSheet(css, error)) << error;
    Load(catalog, R"({"sprites": {"reel": {"glyph": "film", "color": "#FF0000"}}})");
    Load(other, R"({"sprites": {"panel": {"color": "#00FF00"}}})");
    engine::SpriteCache pictures; // no folder: no name has a picture
    engine::SpritePainter painter;
    painter.SetSources(&pictures, &catalog, nullptr);

    struct Step {
        const char* name;
        std::function<void()> change;
        const char* sprite;
        Kind kind;
        uint32_t glyph;                      // of the entry handed out; 0 for a swatch
        const engine::SpriteCatalog* source; // whose entry it must be; null for none
    };
    const Step steps[] = {
        {"listed", [] {}, "reel", Kind::Glyph, 0xF008u, &catalog},
        {"unlisted", [] {}, "panel", Kind::Missing, 0, nullptr},
        {"asked again", [] {}, "reel", Kind::Glyph, 0xF008u, &catalog},
        {"the sprite file loaded again",
         [&] { Load(catalog, R"({"sprites": {"reel": {"color": "#0000FF"}, "panel": {"glyph": "film"}}})"); },
         "reel", Kind::Swatch, 0, &catalog},
        {"a name missing before, now listed", [] {}, "panel", Kind::Glyph, 0xF008u, &catalog},
        {"a broken file keeps the entries",
         [&] { EXPECT_FALSE(catalog.LoadSprites("/nonexistent.json", error)); }, "panel", Kind::Glyph,
         0xF008u, &catalog},
        {"other sources", [&] { painter.SetSources(&pictures, &other, nullptr); }, "reel", Kind::Missing, 0,
         nullptr},
        {"the other sources' own entry", [] {}, "panel", Kind::Swatch, 0, &other},
        {"the picture folder set", [&] { pictures.SetFolder(fs::path(::testing::TempDir()).string()); },
         "panel", Kind::Swatch, 0, &other},
    };
    for (const Step& step : steps) {
        step.change();
        const engine::SpriteEntry* entry = nullptr;
        const Kind kind = painter.Resolve(step.sprite, nullptr, &entry);
        EXPECT_EQ(kind, step.kind) << step.name;
        // The entry handed out is the current catalog's, not one of a file loaded before.
        EXPECT_EQ(entry, step.source ? step.source->Find(step.sprite) : nullptr) << step.name;
        if (entry) {
            EXPECT_EQ(entry->glyph, step.glyph) << step.name;
        }
    }
}

} // namespace
