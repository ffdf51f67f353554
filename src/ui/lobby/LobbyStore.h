#pragma once
// The store the shop sells paid gem packs through. A phone build puts its store behind Install();
// the desktop stand-in sells nothing: it says purchases are not available here and grants nothing.

#include <functional>
#include <memory>
#include <string>
#include <vector>

// One paid pack of the table "Table/gemPack": the store's product and the gems it grants.
struct GemPack {
    std::string productId;
    int gem = 0;
};

class LobbyStore {
public:
    static constexpr const char* kPackTable = "Table/gemPack";
    using Granted = std::function<void()>;
    virtual ~LobbyStore() = default;
    // Asks the store for `productId`; `granted` runs only once the store confirms the purchase.
    virtual void Purchase(const std::string& productId, Granted granted) = 0;

    static LobbyStore& Get();
    static void Install(std::unique_ptr<LobbyStore> store);
    // The packs on sale, in table order; rows that are not a product with a positive gem count
    // are left out (and logged).
    static std::vector<GemPack> LoadPacks();
    // Buys `pack` through the installed store; its gems are granted only once the store confirms.
    static void Buy(const GemPack& pack);
};

// The desktop's store: a notice, no purchase.
class LobbyStoreUnavailable : public LobbyStore {
public:
    static constexpr const char* kMessageKey = "Lobby_Store_Unavailable";
    void Purchase(const std::string& productId, Granted granted) override;
};
