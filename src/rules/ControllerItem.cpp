#include "data/Caps.h"
#include "data/GameTypes.h"
#include "data/Profile.h"
#include "rules/Controller.h"
#include "rules/SavedCount.h"

namespace Controller::Item {

void CheckPrevItem() {
    for (auto& item : ProfileInPlay().data.item.items) {
        if (item.saveData->prevAddCount == 0) continue;
        ProfileInPlay().MarkChanged();
        item.saveData->count =
            Caps::AddCapped(item.saveData->count, item.saveData->prevAddCount, 0, Caps::kMaxItemCount);
        item.saveData->prevAddCount = 0;
    }
}

Receipt AddPreItem(int type, int count) {
    Receipt receipt;
    ItemData* item = ProfileInPlay().data.item.GetItemData(type);
    if (!item) return receipt;
    receipt.itemType = type;
    receipt.pendingItems = SavedCount::Add(item->saveData->prevAddCount, count, 0, Caps::kMaxItemCount);
    return receipt;
}

Receipt AddItem(int type, int count) {
    Receipt receipt;
    ItemData* item = ProfileInPlay().data.item.GetItemData(type);
    if (!item) return receipt;
    if (Hooks().analyticsItemGet) Hooks().analyticsItemGet(type, count);
    receipt.itemType = type;
    receipt.items = SavedCount::Add(item->saveData->count, count, 0, Caps::kMaxItemCount);
    m_eventChangeItemCount.Invoke(receipt);
    return receipt;
}

Receipt BuyItem(const ItemData& itemData) {
    Receipt receipt;
    if (!ProfileInPlay().data.item.GetItemData(itemData.type)) return receipt;
    receipt += User::AddGem(-itemData.price);
    receipt += AddItem(itemData.type, 1);
    return receipt;
}

Receipt UseItem(int type, int count) {
    Receipt receipt;
    ItemData* item = ProfileInPlay().data.item.GetItemData(type);
    if (!item) return receipt;
    receipt.itemType = type;
    if (item->saveData->count > 0) {
        // Never below zero, even when asked for more than the stock holds.
        const int used = count < item->saveData->count ? count : item->saveData->count;
        item->saveData->count -= used;
        receipt.items = -used;
        ProfileInPlay().MarkChanged();
        if (Hooks().analyticsItemUse) Hooks().analyticsItemUse(type, used);
    }
    Achievement::AddAchievement(ToInt(ACHIEVEMENT_TYPE::USE_ITEM), 1);
    m_eventChangeItemCount.Invoke(receipt);
    return receipt;
}

Receipt AddIngameAdsItem(int type) {
    if (!ProfileInPlay().data.item.GetItemData(type) || !ProfileInPlay().data.user.userData.saveLocalData) return {};
    ProfileInPlay().data.user.userData.saveLocalData->ingameItemShopAdsTime =
        DateTime::Now().AddHours(MetaConst::adsCoolDownHours);
    ProfileInPlay().MarkChanged();
    return AddItem(type, 1);
}

}  // namespace Controller::Item
