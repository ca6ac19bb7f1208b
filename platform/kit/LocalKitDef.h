#pragma once
// Settings of LocalKit, the desktop stand-in for the publisher kit, and their file data/kit.json.
// Every key is optional; a missing key keeps the default below, a key of the wrong type or range
// is reported with a warning and keeps its default too. All times are real seconds.
//
//   {
//     "remoteConfig": {
//       "file": "remote-config.json",  // JSON object of remote values, relative to data/
//       "fetchOnInitialize": true,     // Initialize starts a fetch
//       "fetchSeconds": 0.5,           // from the fetch request to the fetched notice
//       "result": "success"            // "success", "failure" (notice false) or "never" (no notice)
//     },
//     "rewarded": {
//       "available": true,             // false: never ready
//       "readySeconds": 1.0,           // from Initialize to the first advert being ready
//       "reloadSeconds": 1.0,          // from the end of a show to the next advert being ready
//       "showSeconds": 2.0,            // how long an advert plays
//       "result": "success"            // "success", "failed" or "closed"
//     },
//     "interstitial": {
//       "available": true,
//       "readySeconds": 5.0,           // from Initialize to the first interstitial
//       "intervalSeconds": 30.0,       // pacing: from the end of one to the next being ready
//       "showSeconds": 2.0
//     },
//     "billing": {
//       "available": true,             // false: set-up fails with "BillingUnavailable"
//       "initSeconds": 0.2,
//       "purchaseSeconds": 0.5,
//       "restoreSeconds": 0.5,
//       "result": "success",           // outcome of every purchase: "success", "cancelled", "failed"
//       "store": "kit-purchases.db"    // lasting purchases, relative to the persistent-data folder
//     },
//     "analytics": {
//       "file": "analytics.jsonl",     // JSON lines, relative to the persistent-data folder; "" = none
//       "echo": false                  // also write each event to the engine log
//     },
//     "consent": "unknown",            // "unknown", "granted" or "denied"
//     "products": [                    // the store catalogue
//       {"id": "mq_remove_ads", "lasting": true, "price": "$2.99"}
//     ]
//   }

#include "platform/kit/PublisherKit.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class RemoteFetchOutcome { Success, Failure, Never };

struct LocalKitProduct {
    std::string id;
    ProductKind kind = ProductKind::Consumable;
    std::string price;
};

struct LocalKitDef {
    std::string remoteConfigFile = "remote-config.json";
    bool fetchOnInitialize = true;
    float fetchSeconds = 0.5f;
    RemoteFetchOutcome fetchOutcome = RemoteFetchOutcome::Success;

    bool rewardedAvailable = true;
    float rewardedReadySeconds = 1.0f;
    float rewardedReloadSeconds = 1.0f;
    float rewardedShowSeconds = 2.0f;
    AdResult rewardedResult = AdResult::Success;

    bool interstitialAvailable = true;
    float interstitialReadySeconds = 5.0f;
    float interstitialIntervalSeconds = 30.0f;
    float interstitialShowSeconds = 2.0f;

    bool billingAvailable = true;
    float billingInitSeconds = 0.2f;
    float purchaseSeconds = 0.5f;
    float restoreSeconds = 0.5f;
    PurchaseStatus purchaseResult = PurchaseStatus::Success;
    std::string purchaseStoreFile = "kit-purchases.db";

    std::string analyticsFile = "analytics.jsonl";
    bool analyticsEcho = false;

    Consent consent = Consent::Unknown;

    std::vector<LocalKitProduct> products;

    // Reads settings from kit.json text into `def`, which keeps its values for missing keys.
    // Returns false with `error` set (and `def` unchanged) when the text is not a JSON object;
    // fields of the wrong type only log a warning naming the key.
    static bool Parse(std::string_view text, LocalKitDef& def, std::string& error);

    // The settings of "<Files::DataPath()>/kit.json": defaults with a warning when the file is
    // missing, with an error line when it cannot be read or parsed.
    static LocalKitDef LoadFromDataFolder();
};

} // namespace engine
