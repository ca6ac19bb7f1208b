/*
 * Prepares the wallet for economy tests from the real record files. WalletLevel loads the records,
 * hands them to a manager component and only then loads the wallet, while CurrencyManagerObject
 * gives the same records as level text for tests that load a level instead. The wallet and the
 * asset database are static, so they are reset both before and after each test.
 */
#pragma once
// A level with the shipped currency records (data/assets/Currency_*.json) in a CurrencyDataManager,
// an in-memory preference store and the wallet's static state back at its start values.

#include "game/state/CurrencyData.h"
#include "game/state/CurrencyDataManager.h"
#include "game/state/EconomicManager.h"
#include "game/state/EconomyTypes.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/level/AssetDatabase.h"
#include "platform/level/PlatformTypes.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/services/Files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace economytest {

// Loads every shipped currency record into the asset database, in file-name order.
inline std::vector<CurrencyData*> LoadShippedCurrencies() {
    std::vector<CurrencyData*> out;
    const std::string folder = engine::Files::DataPath() + "/assets";
    for (const std::string& path : engine::Files::ListFiles(folder)) {
        const std::string file = path.substr(path.find_last_of('/') + 1);
        // Searching backwards from position 0 can only match at the start, so this is a prefix
        // test that skips other assets.
        if (file.rfind("Currency_", 0) != 0) continue;
        std::string text;
        EXPECT_TRUE(engine::Files::ReadText(path, text)) << path;
        // The cast gives null when the record is of another type. That fails the test and keeps
        // the null out of the list.
        auto* data = dynamic_cast<CurrencyData*>(engine::AssetDatabase::LoadFromText(text, file));
        EXPECT_NE(data, nullptr) << file;
        if (data) out.push_back(data);
    }
    return out;
}

// A level object (to append to a level's object list) holding every shipped record.
inline std::string CurrencyManagerObject() {
    std::string list;
    for (const std::string& path : engine::Files::ListFiles(engine::Files::DataPath() + "/assets")) {
        const std::string file = path.substr(path.find_last_of('/') + 1);
        if (file.rfind("Currency_", 0) != 0) continue;
        // Cuts the five characters of ".json" to get the asset's name, so Currency_A.json is
        // listed as Currency_A. The separator is left out before the first entry, which keeps the
        // JSON list valid.
        list += std::string(list.empty() ? "" : ", ") + R"({"$asset": ")" + file.substr(0, file.size() - 5) +
                R"("})";
    }
    return R"(, {"id": "currencies", "name": "Currencies", "components": [{"type": "CurrencyDataManager", "fields": {"currencyDatas": [)" +
           list + "]}}]}";
}

inline void ResetWalletStatics() {
    EconomicManager::sqauresPriceMultiplier = 1.0f;
    EconomicManager::greenToBlueCoefficient = 20;
    EconomicManager::StacksCashAmount = 0;
    // Drops listeners left by an earlier test, which could otherwise be called after the objects
    // they captured are gone.
    EconomicManager::OnCurrencyAdded.RemoveAllListeners();
}

class WalletLevel : public ::testing::Test {
protected:
    // Types are registered before the record texts are parsed, and the wallet is loaded last, when
    // the preferences are empty and the manager holds its records.
    void SetUp() override {
        engine::RegisterPlatformTypes();
        RegisterEconomyTypes();
        engine::PlayerPrefs::OpenInMemory();
        engine::PlayerPrefs::DeleteAll();
        ResetWalletStatics();
        engine::AssetDatabase::Clear();
        records = LoadShippedCurrencies();
        manager = &engine::GameObject::Create("Currencies").AddComponent<CurrencyDataManager>();
        for (CurrencyData* data : records)
            manager->currencyDatas.emplace_back(data);
        EconomicManager::Load();
    }
    void TearDown() override {
        ResetWalletStatics();
        engine::AssetDatabase::Clear();
    }

    CurrencyData& Record(CurrencyType type) const {
        auto it = std::find_if(records.begin(), records.end(),
                               [type](const CurrencyData* d) { return d->type == type; });
        EXPECT_NE(it, records.end()) << CurrencyTypeName(type);
        return **it;
    }

    engine::Engine engine;
    // Plain pointers to records from the asset database, not deleted here. They are not to be used
    // after the database is cleared.
    std::vector<CurrencyData*> records;
    CurrencyDataManager* manager = nullptr;
};

} // namespace economytest
