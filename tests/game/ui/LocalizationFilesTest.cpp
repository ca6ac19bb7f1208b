// The shipped language files: all offered languages present, every line well formed, every text
// the code and the shipped data look up translated in every language, placeholders kept.

#include "game/ui/Locale.h"
#include "game/ui/StationLabel.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/services/Files.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

// Each name is both the file name without ".txt" and the name passed to Locale, so the spelling
// must match exactly. English has to stay in the list, because the other languages are compared
// with its table.
const char* const kLanguages[] = {"English", "Ukrainian", "Spanish", "Portuguese", "German",
                                  "French",  "Turkish",   "Polish",  "Norwegian",  "Dutch",
                                  "Italian", "Russian",   "Swedish", "Slovak",     "Indonesian"};

// Ids the game's code looks up with Locale::TranslatedText: time units 339 h, 340 m, 341 s, 600 d,
// 185 and 200 (minutes and hours written after a blank), switches 3 on / 4 off, the rate question
// 20 with its words 496 / 497 and the feedback mail 477 / 478, location names 13 / 199, the
// dominance level 613, the hunt's wait label 673, the upgrade level 81, the milestone prefix 612
// and "no next cinema" 500.
const int kCodeIds[] = {3,   4,   13,  20,  81,  185, 199, 200, 339, 340,
                        341, 477, 478, 496, 497, 500, 600, 612, 613, 673};

// Int fields of level data, templates and assets that hold a text id (0: none).
const char* const kIdFields[] = {"localizedTextValue",
                                 "localizeDescriptionID",
                                 "localizedStringNumber",
                                 "blockNameId",
                                 "localizationId",
                                 "taskDescriptionKey",
                                 "taskVipDescriptionKey",
                                 "localizedPlayerName",
                                 "descLocalizationKey",
                                 "taskStringKey",
                                 "contentId"};

std::string DataPath() {
    return engine::Files::FindDataPath(std::nullopt);
}

// Hands back only the text, not whether reading worked. The tests judge the content instead: an
// empty language file fails an assertion, and so does data that does not parse.
std::string Read(const std::filesystem::path& path) {
    std::string text;
    engine::Files::ReadText(path.string(), text);
    return text;
}

// Steps from one lead byte to the next, taking the length of each sequence from its top bits. For
// C3 BC, C3 announces two bytes and BC has the 10 prefix of a continuation byte, so i moves on by
// 2. An empty string passes.
bool IsUtf8(const std::string& s) {
    for (size_t i = 0; i < s.size();) {
        // Plain char may be signed, and bytes from 0x80 up would then be negative and count as
        // ASCII in the comparison below.
        const unsigned char c = static_cast<unsigned char>(s[i]);
        const size_t n = c < 0x80             ? 1
                         : (c & 0xE0) == 0xC0 ? 2
                         : (c & 0xF0) == 0xE0 ? 3
                         : (c & 0xF8) == 0xF0 ? 4
                                              : 0;
        // A length of 0 marks a byte that cannot start a sequence and must leave here, or i would
        // never advance. The size check keeps the inner loop inside the string. C0 and C1 are
        // refused because they could only spell ASCII in two bytes.
        if (n == 0 || i + n > s.size() || (n == 2 && c < 0xC2)) return false;
        for (size_t k = 1; k < n; ++k) {
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        }
        i += n;
    }
    return true;
}

int Placeholders(const std::string& text) {
    int n = 0;
    // Continues behind the three characters just matched. In "{n} of {n}" the hits are at 0 and 7
    // and the search from 10 finds nothing, giving 2.
    for (size_t at = text.find("{n}"); at != std::string::npos; at = text.find("{n}", at + 3))
        ++n;
    return n;
}

// Collects text ids (as keys) from one level-data value: id fields and the label components' keys.
void CollectKeys(const nlohmann::json& value, std::set<std::string>& keys) {
    if (value.is_array()) {
        for (const nlohmann::json& item : value)
            CollectKeys(item, keys);
        return;
    }
    // Numbers, strings and other plain values end the recursion here, which lets the loops call
    // this function on every item without checking its type.
    if (!value.is_object()) return;
    for (const char* field : kIdFields) {
        const auto it = value.find(field);
        // Zero means no text, and negative or non-integer values are no ids either. Ids are turned
        // into strings because the language tables are keyed by text.
        if (it != value.end() && it->is_number_integer() && it->get<int64_t>() > 0)
            keys.insert(std::to_string(it->get<int64_t>()));
    }
    const auto type = value.find("type");
    const auto fields = value.find("fields");
    // Compares the start of the type name, so Localize, LocalizeMeshText and LocalizeRichText all
    // match.
    if (type != value.end() && type->is_string() && type->get<std::string>().rfind("Localize", 0) == 0 &&
        fields != value.end() && fields->is_object()) {
        const auto key = fields->find("localizationKey");
        // The key is taken as written. One with stray spaces would be looked up with them and
        // reported as lacking, just as a label would not find it.
        if (key != fields->end() && key->is_string() && !key->get<std::string>().empty())
            keys.insert(key->get<std::string>());
    }
    // Also descends into members already examined above, since objects with further ids can be
    // nested at any depth.
    for (const auto& [name, item] : value.items())
        CollectKeys(item, keys);
}

// Parses the language files once for the suite and shares the tables, which the tests only read.
// They are separate from the table Locale has loaded, so the tests can compare the two.
class ShippedLanguages : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        tables = new std::map<std::string, std::unordered_map<std::string, std::string>>();
        for (const char* language : kLanguages) {
            Locale::ParseTable(
                Read(std::filesystem::path(DataPath()) / "localization" / (std::string(language) + ".txt")),
                (*tables)[language]);
        }
    }
    static void TearDownTestSuite() {
        delete tables;
        tables = nullptr;
    }
    // Null outside the suite's run: created in SetUpTestSuite and deleted in TearDownTestSuite.
    static inline std::map<std::string, std::unordered_map<std::string, std::string>>* tables = nullptr;
};

} // namespace

TEST_F(ShippedLanguages, TheFolderHoldsTheOfferedLanguagesWithWellFormedLines) {
    const std::filesystem::path folder = std::filesystem::path(DataPath()) / "localization";
    std::set<std::string> files;
    for (const std::string& file : engine::Files::ListFiles(folder.string()))
        files.insert(std::filesystem::path(file).filename().string());
    std::set<std::string> expected;
    for (const char* language : kLanguages)
        expected.insert(std::string(language) + ".txt");
    // Comparing sets reports a file that is not offered as well as an offered language without a
    // file.
    EXPECT_EQ(files, expected);

    for (const char* language : kLanguages) {
        SCOPED_TRACE(language);
        const std::string text = Read(folder / (std::string(language) + ".txt"));
        ASSERT_FALSE(text.empty());
        EXPECT_TRUE(IsUtf8(text));
        std::set<std::string> seen;
        int line = 0;
        size_t pos = 0;
        while (pos < text.size()) {
            // The last line may lack a line feed; npos is then cut down to the text size. For
            // "1=a\n2=b" the rows end at 3 and 7, and pos becomes 8, which ends the loop.
            const size_t end = std::min(text.find('\n', pos), text.size());
            const std::string row = text.substr(pos, end - pos);
            pos = end + 1;
            // Counted before empty rows are skipped, so the reported number matches the line in an
            // editor.
            ++line;
            if (row.empty()) continue;
            const size_t split = row.find_first_of("\t=");
            ASSERT_NE(split, std::string::npos) << "line " << line << " has no separator: " << row;
            const std::string key = row.substr(0, split);
            EXPECT_FALSE(key.empty()) << "line " << line;
            EXPECT_EQ(row.find('\r'), std::string::npos) << "line " << line << " holds a CR";
            // Has to be checked on the raw text, because the parsed table silently keeps the first
            // of two equal keys.
            EXPECT_TRUE(seen.insert(key).second) << "line " << line << " repeats key " << key;
            EXPECT_FALSE(row.substr(split + 1).empty()) << "line " << line << " has no text";
        }
        // The keys in seen are untrimmed, those of the table trimmed. Rows for "1" and " 1 " would
        // pass the check above as different keys but make one entry, and the sizes would differ.
        EXPECT_EQ(tables->at(language).size(), seen.size()) << "every line is an entry of the table";
    }
}

TEST_F(ShippedLanguages, EachLoadsUnderItsLanguageName) {
    engine::LogCapture log;
    for (const char* language : kLanguages) {
        Locale::SetCurrentLanguage(language);
        EXPECT_EQ(Locale::CurrentLanguage(), language);
        EXPECT_EQ(Locale::Count(), tables->at(language).size()) << language;
        EXPECT_EQ(Locale::TranslatedText(3), tables->at(language).at("3")) << language;
    }
    // A fallback would log a warning, so an empty log shows that each file was found under its own
    // name. The message calls front() only when the check fails, and then there is an entry.
    EXPECT_TRUE(log.Entries().empty()) << log.Entries().front().text;
    // This fixture does not reset Locale after a test, so a test that loads a language clears it
    // itself.
    Locale::Reset();
}

// Labels keep their text between frames; a new language or a new key must still show at once.
TEST_F(ShippedLanguages, StationLabelsFollowTheLanguageAndTheirKey) {
    engine::Engine engine;
    engine::LogCapture log;
    Locale::SetCurrentLanguage("English");
    StationLabel& label = engine::GameObject::Create("desk").AddComponent<StationLabel>();
    label.displayName = "station_ticket_desk";
    EXPECT_EQ(label.Text(), "Ticket desk");
    // No engine step follows, so the label has to notice the switch when its text is next read
    // instead of returning the one it kept.
    Locale::SetCurrentLanguage("German");
    EXPECT_EQ(label.Text(), "Ticketschalter");
    label.displayName = "station_bin";
    EXPECT_EQ(label.Text(), "M\xc3\xbclleimer");
    label.displayName = "no_such_station";
    EXPECT_EQ(label.Text(), "no_such_station");
    // The unknown name is shown as it stands and warned about once; the language switches and
    // known names before it gave no warning.
    EXPECT_EQ(log.CountOfType(engine::LogType::Warning), 1);
    label.displayName.clear();
    EXPECT_EQ(label.Text(), "");
    Locale::Reset();
}

TEST_F(ShippedLanguages, EveryTextTheCodeAndTheShippedDataNameIsInEveryLanguage) {
    std::set<std::string> keys;
    for (int id : kCodeIds)
        keys.insert(std::to_string(id));
    // Taken before the data is scanned, to tell afterwards whether the scan added ids of its own.
    size_t fromCode = keys.size();
    for (const char* folder : {"levels", "templates", "assets"}) {
        for (const std::string& file : engine::Files::ListFiles(DataPath() + "/" + folder)) {
            if (std::filesystem::path(file).extension() != ".json") continue;
            // The arguments after the text mean no callback, no exceptions and comments allowed.
            // Broken JSON therefore comes back as a discarded value, and the assertion can name
            // the file.
            const nlohmann::json document = nlohmann::json::parse(Read(file), nullptr, false, true);
            ASSERT_FALSE(document.is_discarded()) << file;
            CollectKeys(document, keys);
        }
    }
    // Without this, empty or unread folders would let the test pass on the ids from the code
    // alone.
    EXPECT_GT(keys.size(), fromCode) << "the shipped cinemas name their texts too";
    for (const char* language : kLanguages) {
        for (const std::string& key : keys) {
            const auto& table = tables->at(language);
            const auto it = table.find(key);
            EXPECT_TRUE(it != table.end() && !it->second.empty()) << language << " lacks text " << key;
        }
    }
}

TEST_F(ShippedLanguages, EnglishHoldsEveryTextAndPlaceholdersAreKept) {
    const auto& english = tables->at("English");
    for (const char* language : kLanguages) {
        for (const auto& [key, text] : tables->at(language)) {
            // Must stop the test on a missing key, since the checks below read the English text
            // through the iterator.
            const auto it = english.find(key);
            ASSERT_NE(it, english.end())
                << language << " text " << key << " is missing in English, the fallback";
            EXPECT_EQ(Placeholders(text), Placeholders(it->second))
                << language << " text " << key << ": " << text;
            // Compares whether there is a line break, not how many: a longer translation may break
            // more often than the English text.
            EXPECT_EQ(text.find("\\n") != std::string::npos, it->second.find("\\n") != std::string::npos)
                << language << " text " << key << " breaks lines unlike English";
        }
        // Each key was found in English above, so equal sizes mean that the two tables hold
        // exactly the same keys.
        EXPECT_EQ(tables->at(language).size(), english.size())
            << language << " translates every English text";
    }
    // The comparison above would also hold if every language, English included, had lost its
    // placeholder, so the English text is checked by itself.
    EXPECT_GT(Placeholders(english.at("20")), 0)
        << "the rate question carries the word of the player's gender";
}
