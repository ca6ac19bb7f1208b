/*
 * Reads kit.json into a LocalKitDef, keeping the existing value of a setting that is absent or
 * does not fit. Parse fills a copy of the definition: Section finds each group, a Read function
 * wraps it in a Reader, and the Reader checks type and range key by key. Text that is not a JSON
 * object fails the whole parse, whereas a bad or unknown key only logs a warning. The copy
 * replaces the caller's definition at the end.
 */
#include "platform/kit/LocalKitDef.h"

#include "platform/core/Debug.h"
#include "platform/services/Files.h"
#include "platform/services/Json.h"

#include <cmath>
#include <initializer_list>
#include <utility>

namespace engine {
namespace {

using nlohmann::json;

// A day is far beyond any sensible stand-in delay; larger values are typing mistakes.
constexpr double kMaxSeconds = 86400.0;

// Reads the keys of one JSON object into a definition, warning about what does not fit.
class Reader {
public:
    Reader(const json& object, std::string section) : object_(object), section_(std::move(section)) {}

    // Like the other typed readers, it treats a missing key as normal and stays silent; only a
    // value of the wrong type is reported. In both cases out is not written.
    void Bool(const char* key, bool& out) {
        const json* value = Find(key);
        if (value == nullptr) {
            return;
        }
        if (!value->is_boolean()) {
            Bad(key, "true or false");
            return;
        }
        out = value->get<bool>();
    }

    void Seconds(const char* key, float& out) {
        const json* value = Find(key);
        if (value == nullptr) {
            return;
        }
        if (!value->is_number()) {
            Bad(key, "a number of seconds");
            return;
        }
        const double seconds = value->get<double>();
        // Both limits are allowed: 0 and 86400 pass, -1 and 86401 are refused. The check is made
        // on the double, before the value is narrowed to float.
        if (!std::isfinite(seconds) || seconds < 0.0 || seconds > kMaxSeconds) {
            Bad(key, "seconds from 0 to 86400");
            return;
        }
        out = static_cast<float>(seconds);
    }

    void Text(const char* key, std::string& out) {
        const json* value = Find(key);
        if (value == nullptr) {
            return;
        }
        if (!value->is_string()) {
            Bad(key, "a text");
            return;
        }
        out = value->get<std::string>();
    }

    // `names` pairs each accepted text with its value.
    template <class E>
    void Choice(const char* key, E& out, std::initializer_list<std::pair<const char*, E>> names) {
        const json* value = Find(key);
        if (value == nullptr) {
            return;
        }
        // The list of accepted names grows while the loop compares, so it is complete exactly when
        // nothing matched and the warning needs it. The comparison is case-sensitive: "Success"
        // does not match "success".
        std::string expected;
        for (const auto& [name, choice] : names) {
            if (value->is_string() && value->get<std::string>() == name) {
                out = choice;
                return;
            }
            expected += expected.empty() ? "" : ", ";
            expected += std::string("\"") + name + "\"";
        }
        Bad(key, "one of " + expected);
    }

    // Warns about keys no reader asked for (usually a typing mistake in the file).
    void WarnUnknownKeys(std::initializer_list<const char*> known) const {
        // The list of known keys is separate from the calls that read them. A key added to a Read
        // function must be added to its list as well, or it would be applied and still be reported
        // as ignored.
        for (auto it = object_.begin(); it != object_.end(); ++it) {
            bool found = false;
            for (const char* name : known) {
                found = found || it.key() == name;
            }
            if (!found) {
                Debug::LogWarning("kit.json: unknown key \"" + Path(it.key().c_str()) + "\" ignored");
            }
        }
    }

    // Gives the full name used in warnings, such as "rewarded.showSeconds", or just "consent" at
    // the top level, where the section is empty.
    std::string Path(const char* key) const { return section_.empty() ? key : section_ + "." + key; }

private:
    const json* Find(const char* key) const {
        auto it = object_.find(key);
        // The pointer leads into the parsed document, so it is valid only while that document
        // lives unchanged.
        return it == object_.end() ? nullptr : &*it;
    }

    void Bad(const char* key, const std::string& expected) const {
        Debug::LogWarning("kit.json: \"" + Path(key) + "\" must be " + expected + "; the default is kept");
    }

    // Borrowed, not copied: the parsed JSON must outlive the Reader.
    const json& object_;
    std::string section_;
};

// The object under `key`, or null (with a warning when the key holds something else).
const json* Section(const json& root, const char* key) {
    auto it = root.find(key);
    // A missing section is normal and gives no warning; the caller then skips its Read function.
    if (it == root.end()) {
        return nullptr;
    }
    if (!it->is_object()) {
        Debug::LogWarning(std::string("kit.json: \"") + key + "\" must be an object; its defaults are kept");
        return nullptr;
    }
    return &*it;
}

void ReadRemoteConfig(const json& section, LocalKitDef& def) {
    Reader reader(section, "remoteConfig");
    reader.Text("file", def.remoteConfigFile);
    reader.Bool("fetchOnInitialize", def.fetchOnInitialize);
    reader.Seconds("fetchSeconds", def.fetchSeconds);
    // "never" leaves a fetch without any answer, which lets a game's own timeout be tried out.
    reader.Choice("result", def.fetchOutcome,
                  {{"success", RemoteFetchOutcome::Success},
                   {"failure", RemoteFetchOutcome::Failure},
                   {"never", RemoteFetchOutcome::Never}});
    reader.WarnUnknownKeys({"file", "fetchOnInitialize", "fetchSeconds", "result"});
}

void ReadRewarded(const json& section, LocalKitDef& def) {
    Reader reader(section, "rewarded");
    reader.Bool("available", def.rewardedAvailable);
    reader.Seconds("readySeconds", def.rewardedReadySeconds);
    // readySeconds applies to the first load after Initialize, reloadSeconds to the loads that
    // follow a shown advert.
    reader.Seconds("reloadSeconds", def.rewardedReloadSeconds);
    reader.Seconds("showSeconds", def.rewardedShowSeconds);
    reader.Choice(
        "result", def.rewardedResult,
        {{"success", AdResult::Success}, {"failed", AdResult::Failed}, {"closed", AdResult::Closed}});
    reader.WarnUnknownKeys({"available", "readySeconds", "reloadSeconds", "showSeconds", "result"});
}

void ReadInterstitial(const json& section, LocalKitDef& def) {
    Reader reader(section, "interstitial");
    reader.Bool("available", def.interstitialAvailable);
    reader.Seconds("readySeconds", def.interstitialReadySeconds);
    reader.Seconds("intervalSeconds", def.interstitialIntervalSeconds);
    reader.Seconds("showSeconds", def.interstitialShowSeconds);
    // An interstitial reports no outcome to the game, so there is no "result" here and such a key
    // is warned about as unknown.
    reader.WarnUnknownKeys({"available", "readySeconds", "intervalSeconds", "showSeconds"});
}

void ReadBilling(const json& section, LocalKitDef& def) {
    Reader reader(section, "billing");
    reader.Bool("available", def.billingAvailable);
    reader.Seconds("initSeconds", def.billingInitSeconds);
    reader.Seconds("purchaseSeconds", def.purchaseSeconds);
    reader.Seconds("restoreSeconds", def.restoreSeconds);
    reader.Choice("result", def.purchaseResult,
                  {{"success", PurchaseStatus::Success},
                   {"cancelled", PurchaseStatus::Cancelled},
                   {"failed", PurchaseStatus::Failed}});
    // An empty text is accepted here; LocalKit then opens no store and remembers no purchases.
    reader.Text("store", def.purchaseStoreFile);
    reader.WarnUnknownKeys(
        {"available", "initSeconds", "purchaseSeconds", "restoreSeconds", "result", "store"});
}

void ReadAnalytics(const json& section, LocalKitDef& def) {
    Reader reader(section, "analytics");
    // An empty text is accepted and turns off the event file, while "echo" works independently of
    // it.
    reader.Text("file", def.analyticsFile);
    reader.Bool("echo", def.analyticsEcho);
    reader.WarnUnknownKeys({"file", "echo"});
}

void ReadProducts(const json& root, LocalKitDef& def) {
    auto it = root.find("products");
    if (it == root.end()) {
        return;
    }
    if (!it->is_array()) {
        Debug::LogWarning("kit.json: \"products\" must be an array; no products are read");
        return;
    }
    // The list replaces def.products as a whole instead of adding to it. An empty array therefore
    // clears the products, while a missing key or a value that is not an array leaves them as they
    // were.
    std::vector<LocalKitProduct> products;
    for (size_t i = 0; i < it->size(); ++i) {
        const json& entry = (*it)[i];
        const std::string where = "kit.json: products[" + std::to_string(i) + "]";
        // The order of the tests matters: entry is const, and indexing a const JSON object with a
        // key it lacks is undefined, so contains must come before entry["id"].
        if (!entry.is_object() || !entry.contains("id") || !entry["id"].is_string() ||
            entry["id"].get<std::string>().empty()) {
            Debug::LogWarning(where + " needs a non-empty text \"id\"; skipped");
            // Only this entry is lost; the products after it are still read.
            continue;
        }
        LocalKitProduct product;
        product.id = entry["id"].get<std::string>();
        // Stays false when "lasting" is missing or not a boolean, which makes the product a
        // consumable.
        bool lasting = false;
        // The index becomes part of the section name, so a bad price in the third entry is
        // reported as "products[2].price".
        Reader reader(entry, "products[" + std::to_string(i) + "]");
        reader.Bool("lasting", lasting);
        reader.Text("price", product.price);
        reader.WarnUnknownKeys({"id", "lasting", "price"});
        product.kind = lasting ? ProductKind::Lasting : ProductKind::Consumable;
        products.push_back(std::move(product));
    }
    def.products = std::move(products);
}

} // namespace

bool LocalKitDef::Parse(std::string_view text, LocalKitDef& def, std::string& error) {
    json root;
    if (!Json::Parse(text, root, &error)) {
        return false;
    }
    if (!root.is_object()) {
        error = "the settings must be a JSON object";
        return false;
    }
    // Starting from the caller's values makes them the defaults for everything the file leaves
    // out.
    LocalKitDef read = def;
    if (const json* section = Section(root, "remoteConfig")) {
        ReadRemoteConfig(*section, read);
    }
    if (const json* section = Section(root, "rewarded")) {
        ReadRewarded(*section, read);
    }
    if (const json* section = Section(root, "interstitial")) {
        ReadInterstitial(*section, read);
    }
    if (const json* section = Section(root, "billing")) {
        ReadBilling(*section, read);
    }
    if (const json* section = Section(root, "analytics")) {
        ReadAnalytics(*section, read);
    }
    ReadProducts(root, read);
    // The empty section name makes warnings show top-level keys without a prefix.
    Reader top(root, "");
    top.Choice("consent", read.consent,
               {{"unknown", Consent::Unknown}, {"granted", Consent::Granted}, {"denied", Consent::Denied}});
    // The section names and "products" are handled above, but they must be listed here or each
    // would be reported as unknown.
    top.WarnUnknownKeys(
        {"remoteConfig", "rewarded", "interstitial", "billing", "analytics", "consent", "products"});
    def = std::move(read);
    return true;
}

LocalKitDef LocalKitDef::LoadFromDataFolder() {
    LocalKitDef def;
    const std::string path = Files::DataPath() + "/kit.json";
    std::string text;
    if (!Files::ReadText(path, text)) {
        // A missing file is an ordinary case and only warns; a file that exists but cannot be read
        // is logged as an error. Either way the kit runs on its defaults.
        if (!Files::Exists(path)) {
            Debug::LogWarning("LocalKit: no settings file \"" + path + "\"; using the defaults");
        } else {
            Debug::LogError("LocalKit: cannot read \"" + path + "\"; using the defaults");
        }
        return def;
    }
    std::string error;
    // A failure here means the text as a whole was unusable. Single bad values do not get this
    // far: they were warned about inside Parse, which still returns true.
    if (!Parse(text, def, error)) {
        Debug::LogError("LocalKit: bad settings file \"" + path + "\": " + error + "; using the defaults");
        return LocalKitDef();
    }
    return def;
}

} // namespace engine
