#include "ui/lobby/LobbyStore.h"

#include "data/JsonText.h"
#include "data/Profile.h"
#include "engine/core/Log.h"
#include "engine/res/Resources.h"
#include "rules/Controller.h"
#include "text/TranslateManager.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UIPopupNotice.h"

namespace {
std::unique_ptr<LobbyStore>& Installed() {
    static std::unique_ptr<LobbyStore> store = std::make_unique<LobbyStoreUnavailable>();
    return store;
}
}  // namespace

LobbyStore& LobbyStore::Get() { return *Installed(); }

void LobbyStore::Install(std::unique_ptr<LobbyStore> store) {
    Installed() = store != nullptr ? std::move(store) : std::make_unique<LobbyStoreUnavailable>();
}

std::vector<GemPack> LobbyStore::LoadPacks() {
    std::vector<GemPack> packs;
    const std::optional<std::string> text = engine::Resources::LoadText(kPackTable);
    const auto rows = text ? Util::JsonText::Parse(*text) : std::nullopt;
    if (!rows || !rows->is_array()) {
        BF_LOG_ERROR("%s: missing or not a JSON array; no packs on sale", kPackTable);
        return packs;
    }
    for (const auto& row : *rows) {
        const auto id = row.is_object() ? row.find("productId") : row.end();
        const auto gem = row.is_object() ? row.find("gem") : row.end();
        if (id == row.end() || gem == row.end() || !id->is_string() || !gem->is_number_integer() ||
            gem->get<std::int64_t>() <= 0 || gem->get<std::int64_t>() > 1'000'000) {
            BF_LOG_ERROR("%s: a row without a product and a gem count is left out", kPackTable);
            continue;
        }
        packs.push_back({id->get<std::string>(), static_cast<int>(gem->get<std::int64_t>())});
    }
    return packs;
}

void LobbyStore::Buy(const GemPack& pack) {
    const int gems = pack.gem;
    Get().Purchase(pack.productId, [gems] { Controller::User::AddGem(UIManager::Instance().PlayerProfile(), gems); });
}

void LobbyStoreUnavailable::Purchase(const std::string&, Granted) {
    auto* notice = UIManager::Instance().OpenPopup<UIPopupNotice>();
    if (notice == nullptr) return;
    const TranslateManager& tm = TranslateManager::Instance();
    notice->SetData(true, tm.GetTranslateText("Normal99"), tm.GetTranslateText(kMessageKey), {}, {}, {}, {});
}
