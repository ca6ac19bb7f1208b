#pragma once
// LocalKit's memory of lasting purchases: its own SQLite file in the persistent-data folder
// (kit-purchases.db by default), apart from the game's preference store, the way a real store
// keeps purchases on its side. Values reach SQL only as bound parameters.
//
// Schema:
//
//     CREATE TABLE purchases(product_id TEXT PRIMARY KEY NOT NULL, transaction_id TEXT NOT NULL,
//                            purchased_at INTEGER NOT NULL)
//
// purchased_at: Unix seconds of the first purchase. Rows keep the order of first purchase.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace engine {

struct OwnedProduct {
    std::string productId;
    std::string transactionId;
};

class KitPurchaseStore {
public:
    KitPurchaseStore() = default;
    ~KitPurchaseStore();
    KitPurchaseStore(const KitPurchaseStore&) = delete;
    KitPurchaseStore& operator=(const KitPurchaseStore&) = delete;

    // Opens or creates the store at `path` (closing any store open before). Returns false with a
    // logged error when the file cannot be opened or is not a store of this schema; the file is
    // left as it was.
    bool Open(const std::string& path);
    void Close();
    bool IsOpen() const { return db_ != nullptr; }

    // Remembers a lasting purchase; a product bought again keeps its first row. Returns false
    // with a logged error when nothing is open or the write fails.
    bool Remember(const std::string& productId, const std::string& transactionId, int64_t unixSeconds);
    // The owned products in order of first purchase; nullopt with a logged error when nothing is
    // open or the store cannot be read.
    std::optional<std::vector<OwnedProduct>> Owned() const;

private:
    sqlite3* db_ = nullptr;
    std::string path_;
};

} // namespace engine
