#include "data/Caps.h"
#include "data/GameTypes.h"
#include "data/Profile.h"
#include "rules/Controller.h"
#include "rules/SavedCount.h"

namespace Controller::Item {

void CheckPrevItem(Profile& profile) {
    for (auto& item : profile.data.item.items) {
        if (item.saveData->prevAddCount == 0) continue;
        profile.MarkChanged();
        item.saveData->count =
            Caps::AddCapped(item.saveData->count, item.saveData->prevAddCount, 0, Caps::kMaxItemCount);
        item.saveData->prevAddCount = 0;
    }
}

Receipt AddPreItem(Profile& profile, int type, int count) {
    Receipt receipt;
    ItemData* item = profile.data.item.GetItemData(type);
    if (!item) return receipt;
    receipt.itemType = type;
    receipt.pendingItems = SavedCount::Add(profile, item->saveData->prevAddCount, count, 0, Caps::kMaxItemCount);
    return receipt;
}

Receipt AddItem(Profile& profile, int type, int count) {
    Receipt receipt;
    ItemData* item = profile.data.item.GetItemData(type);
    if (!item) return receipt;
    if (Hooks().analyticsItemGet) Hooks().analyticsItemGet(type, count);
    receipt.itemType = type;
    receipt.items = SavedCount::Add(profile, item->saveData->count, count, 0, Caps::kMaxItemCount);
    m_eventChangeItemCount.Invoke(receipt);
    return receipt;
}

Receipt BuyItem(Profile& profile, const ItemData& itemData) {
    Receipt receipt;
    if (!profile.data.item.GetItemData(itemData.type)) return receipt;
    receipt += User::AddGem(profile, -itemData.price);
    receipt += AddItem(profile, itemData.type, 1);
    return receipt;
}

Receipt UseItem(Profile& profile, int type, int count) {
    Receipt receipt;
    ItemData* item = profile.data.item.GetItemData(type);
    if (!item) return receipt;
    receipt.itemType = type;
    if (item->saveData->count > 0) {
        // Never below zero, even when asked for more than the stock holds.
        const int used = count < item->saveData->count ? count : item->saveData->count;
        item->saveData->count -= used;
        receipt.items = -used;
        profile.MarkChanged();
        if (Hooks().analyticsItemUse) Hooks().analyticsItemUse(type, used);
    }
    Achievement::AddAchievement(profile, ToInt(ACHIEVEMENT_TYPE::USE_ITEM), 1);
    m_eventChangeItemCount.Invoke(receipt);
    return receipt;
}

Receipt AddIngameAdsItem(Profile& profile, int type) {
    if (!profile.data.item.GetItemData(type) || !profile.data.user.userData.saveLocalData) return {};
    profile.data.user.userData.saveLocalData->ingameItemShopAdsTime =
        DateTime::Now().AddHours(MetaConst::adsCoolDownHours);
    profile.MarkChanged();
    return AddItem(profile, type, 1);
}

}  // namespace Controller::Item
