// The shipped data's sprites and sounds: every sprite name the data and the view use has an entry
// of data/sprites.json with a glyph the installed icon font has, and every clip the cinemas play
// maps to a sound file that exists. A new asset without an icon or a sound fails here.

#include "game/ui/CinemaSketch.h"
#include "platform/core/Debug.h"
#include "platform/services/Files.h"
#include "platform/services/Json.h"
#include "platform/window/SoundBank.h"
#include "platform/window/SpriteCatalog.h"
#include "platform/window/WorldSketch.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string Data() {
    return engine::Files::FindDataPath(std::nullopt);
}

// ASSERT macros need a void function, so a bad file is recorded with EXPECT and its name, and the
// document is returned all the same.
nlohmann::json Read(const fs::path& file) {
    std::string text;
    nlohmann::json doc;
    EXPECT_TRUE(engine::Files::ReadText(file.string(), text)) << file;
    EXPECT_TRUE(engine::Json::Parse(text, doc, nullptr)) << file;
    return doc;
}

// Looks only at the top level of each folder. The directory order is unspecified, so callers must
// not depend on it.
std::vector<fs::path> ShippedJson() {
    std::vector<fs::path> files;
    for (const char* folder : {"levels", "templates", "assets"})
        for (const auto& entry : fs::directory_iterator(Data() + "/" + folder))
            if (entry.path().extension() == ".json") files.push_back(entry.path());
    return files;
}

// Sprite names: text fields named like a sprite or an icon, and the goods the stations and
// visitors handle (the view draws those as "item_<kind>").
void GatherSprites(const nlohmann::json& node, std::set<std::string>& out) {
    if (node.is_array()) {
        for (const auto& v : node)
            GatherSprites(v, out);
        return;
    }
    // Plain values end the recursion here. A string counts only through the key that holds it,
    // which the loop below checks from the parent object.
    if (!node.is_object()) return;
    if (node.value("type", "") == "CarryObject" && node.contains("fields"))
        out.insert(CinemaSketch::ItemSprite(node["fields"].value("type", "")));
    for (const auto& [key, value] : node.items()) {
        std::string lower = key;
        // Keys are matched in lower case, so "iconSprite" and "Icon" both count. The cast to
        // unsigned char matters because tolower is undefined for negative values.
        for (char& ch : lower)
            ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        const bool named =
            lower.find("sprite") != std::string::npos || lower.find("icon") != std::string::npos;
        if (named && value.is_string() && !value.get<std::string>().empty())
            out.insert(value.get<std::string>());
        // Takes only the strings of a list. Objects inside it are reached by the recursion below:
        // {"icons": ["film", {"sprite": "reel"}]} gives "film" here and "reel" there.
        if (named && value.is_array())
            for (const auto& v : value)
                if (v.is_string() && !v.get<std::string>().empty()) out.insert(v.get<std::string>());
        if (key == "itemType" && value.is_string())
            out.insert(CinemaSketch::ItemSprite(value.get<std::string>()));
        // Every value is walked, even one already handled above, since a sprite field may sit at
        // any depth. Repeats cost nothing because the names go into a set.
        GatherSprites(value, out);
    }
}

TEST(ShippedSprites, EverySpriteNameResolvesToAGlyphOfTheInstalledIconFont) {
    engine::SpriteCatalog catalog;
    std::string error, problems;
    // The style sheet has to come first, because sprite entries name their glyphs and LoadSprites
    // reports those it cannot resolve.
    ASSERT_TRUE(catalog.LoadStyleSheet(engine::SpriteCatalog::kDefaultStyleSheet, error)) << error;
    ASSERT_TRUE(catalog.LoadSprites(Data() + "/sprites.json", error, &problems)) << error;
    // A bad entry does not fail the load, it is only listed in problems, so the list has to be
    // checked separately.
    EXPECT_EQ(problems, "");

    std::set<std::string> names;
    for (const fs::path& file : ShippedJson())
        GatherSprites(Read(file), names);
    // These names come from the view's code and appear here even if no data file mentions them.
    for (auto activity :
         {engine::SketchActivity::Waiting, engine::SketchActivity::Walking, engine::SketchActivity::Sitting})
        names.insert(engine::ActivitySprite(activity));
    names.insert(engine::kLockedZoneSprite);
    names.erase("");
    // Without a lower bound, a walk that found nothing would let the loop below pass with no
    // checks made.
    EXPECT_GT(names.size(), 30u); // the walk found the data's icons
    for (const std::string& name : names) {
        const engine::SpriteEntry* entry = catalog.Find(name);
        EXPECT_NE(entry, nullptr) << "sprite '" << name << "' has no entry in data/sprites.json";
    }
}

TEST(ShippedSounds, EveryClipTheCinemasPlayMapsToASoundFileThatExists) {
    engine::SoundBank bank;
    std::string error, problems;
    ASSERT_TRUE(bank.Load(Data() + "/sounds.json", Data(), error, &problems)) << error;
    EXPECT_EQ(problems, "");

    // Each cinema has a sound manager; every clip of its lists, and every clip asset, has a file.
    std::set<std::string> clips;
    // Clip assets are collected on their own, so one that no sound manager lists still needs a
    // file.
    for (const auto& entry : fs::directory_iterator(Data() + "/assets")) {
        const nlohmann::json asset = Read(entry.path());
        if (asset.value("type", "") == "AudioClip") clips.insert(asset.value("name", ""));
    }
    int cinemas = 0;
    for (const fs::path& file : ShippedJson()) {
        // rfind with position 0 can match only at the start, which makes it a prefix test:
        // "Level_2" passes, "OldLevel_2" does not. Other files in the levels folder are not
        // counted as cinemas.
        if (file.parent_path().filename() != "levels" || file.stem().string().rfind("Level_", 0) != 0)
            continue;
        ++cinemas;
        // Counted afresh for each level, so a level with two managers cannot make up for one with
        // none.
        int managers = 0;
        const nlohmann::json level = Read(file);
        for (const auto& object : level["objects"])
            for (const auto& component : object.value("components", nlohmann::json::array()))
                if (component.value("type", "") == "SoundManager") {
                    ++managers;
                    const nlohmann::json fields = component.value("fields", nlohmann::json::object());
                    // The field names do not matter: any list may hold clips, each written as an
                    // object with "$asset". A reference outside a list is not collected here.
                    for (const auto& [field, value] : fields.items())
                        if (value.is_array())
                            for (const auto& ref : value)
                                if (ref.is_object() && ref.contains("$asset"))
                                    clips.insert(ref["$asset"].get<std::string>());
                }
        EXPECT_EQ(managers, 1) << file.filename() << " needs one SoundManager";
    }
    EXPECT_EQ(cinemas, 3);
    EXPECT_GE(clips.size(), 9u);
    for (const std::string& clip : clips) {
        const std::string* file = bank.Find(clip);
        // Has to be an ASSERT, since the next line dereferences the pointer.
        ASSERT_NE(file, nullptr) << "clip '" << clip << "' has no sound in data/sounds.json";
        EXPECT_TRUE(fs::is_regular_file(*file)) << clip << ": " << *file;
    }
}

// ---- the catalog and the bank on small files ----

std::string WriteTemp(const std::string& name, const std::string& text) {
    const fs::path dir = fs::path(::testing::TempDir()) / "cinema_media_tests";
    fs::create_directories(dir);
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before the path is returned. Writing the same name again replaces the file.
    std::ofstream(dir / name) << text;
    return (dir / name).string();
}

TEST(SpriteCatalog, ReadsGlyphNamesFromTheStyleSheetAndSkipsBadEntriesByName) {
    // The doubled backslash puts \f008 into the file, the CSS escape for code point 0xF008. The
    // three rules cover a single selector, two selectors sharing one glyph, and a class without
    // any content.
    const std::string css =
        WriteTemp("icons.css", ".fa-film:before {\n  content: \"\\f008\";\n}\n"
                               ".fa-remove:before,\n.fa-times:before {\n  content: \"\\f00d\";\n}\n"
                               ".fa-spin {\n  animation: spin 2s;\n}\n");
    engine::SpriteCatalog catalog;
    std::string error, problems;
    ASSERT_TRUE(catalog.LoadStyleSheet(css, error)) << error;
    EXPECT_EQ(catalog.GlyphOf("film"), 0xF008u);
    EXPECT_EQ(catalog.GlyphOf("remove"), 0xF00Du); // aliases share the rule
    EXPECT_EQ(catalog.GlyphOf("times"), 0xF00Du);
    // A rule without content gives no glyph, and 0 is the answer for that.
    EXPECT_EQ(catalog.GlyphOf("spin"), 0u);
    // Of the six entries two are usable: "reel" with glyph and colour, "panel" with a colour
    // alone. The others are empty, name an unknown glyph, have an unreadable colour, or are not an
    // object.
    const std::string sprites = WriteTemp("sprites.json", R"({"sprites": {
        "reel": {"glyph": "film", "color": "#FF0000"}, "panel": {"color": "#00FF00"},
        "nothing": {}, "ghost": {"glyph": "ghost"}, "muddy": {"glyph": "film", "color": "mud"}, "odd": 3}})");
    // Loading succeeds despite the four bad entries. They are left out of the catalog and named in
    // problems.
    ASSERT_TRUE(catalog.LoadSprites(sprites, error, &problems)) << error;
    EXPECT_EQ(catalog.size(), 2u);
    ASSERT_NE(catalog.Find("reel"), nullptr);
    EXPECT_EQ(catalog.Find("reel")->glyph, 0xF008u);
    EXPECT_EQ(catalog.Find("reel")->colour, engine::Color(1, 0, 0, 1));
    ASSERT_NE(catalog.Find("panel"), nullptr);
    EXPECT_EQ(catalog.Find("panel")->glyph, 0u); // a swatch
    for (const char* bad : {"'nothing'", "'ghost'", "'muddy'", "'odd'"})
        EXPECT_NE(problems.find(bad), std::string::npos) << bad << " in " << problems;

    // A broken file leaves what was loaded.
    EXPECT_FALSE(catalog.LoadSprites(WriteTemp("broken.json", "{\"sprites\": ["), error));
    // This one is valid JSON but has no "sprites" key, so parsing alone is not enough for a file
    // to be accepted.
    EXPECT_FALSE(catalog.LoadSprites(WriteTemp("shape.json", "{\"icons\": {}}"), error));
    EXPECT_FALSE(catalog.LoadSprites("/nonexistent/sprites.json", error));
    // Still "reel" and "panel" after three failed loads, so a load must not clear the catalog
    // before the new file has proved usable.
    EXPECT_EQ(catalog.size(), 2u);
}

TEST(SpriteCatalog, InitialsStandForTheWordsOfAName) {
    struct Case {
        const char* name;
        const char* initials;
    };
    // A new word starts at an underscore, a dash or a capital, and at most two words count:
    // "item_FilmReel" has three and gives "IF". A name with no letters or digits gives "?".
    const Case cases[] = {{"cash_green", "CG"}, {"popcornMachine", "PM"},
                          {"reel", "R"},        {"item_FilmReel", "IF"},
                          {"__", "?"},          {"3d-glasses", "3G"}};
    for (const Case& c : cases)
        EXPECT_EQ(engine::SpriteCatalog::Initials(c.name), c.initials) << c.name;
}

TEST(SoundBank, RelativeFilesComeFromTheDataFolderAndBadEntriesAreNamed) {
    engine::SoundBank bank;
    std::string error, problems;
    // One entry for each case: an absolute path, a relative path, a value that is not a string,
    // and an empty path.
    const std::string file =
        WriteTemp("sounds.json", R"({"clips": {"a": "/abs/a.oga", "b": "sounds/b.wav", "c": 4, "d": ""}})");
    ASSERT_TRUE(bank.Load(file, "/data", error, &problems)) << error;
    ASSERT_NE(bank.Find("a"), nullptr);
    // An absolute path is kept as written, while the relative one below is joined to the folder
    // passed to Load. The test creates neither sound file, so only the path building is checked.
    EXPECT_EQ(*bank.Find("a"), "/abs/a.oga");
    EXPECT_EQ(*bank.Find("b"), "/data/sounds/b.wav");
    EXPECT_EQ(bank.Find("c"), nullptr);
    EXPECT_NE(problems.find("'c'"), std::string::npos);
    EXPECT_NE(problems.find("'d'"), std::string::npos);
    // The top level is a list instead of an object, so the load is refused and the clips from the
    // first file stay.
    EXPECT_FALSE(bank.Load(WriteTemp("nope.json", "[]"), "/data", error));
    EXPECT_NE(bank.Find("a"), nullptr); // kept
}

} // namespace
