#include "data/Caps.h"
#include "data/Data.h"
#include "data/GameTypes.h"
#include "rules/Controller.h"

namespace Controller::Item {

void CheckPrevItem() {
    for (auto& item : Data::Item::items) {
        item.saveData->count =
            Caps::AddCapped(item.saveData->count, item.saveData->prevAddCount, 0, Caps::kMaxItemCount);
        item.saveData->prevAddCount = 0;
    }
}

void AddPreItem(int type, int count) {
    if (ItemData* item = Data::Item::GetItemData(type)) {
        item->saveData->prevAddCount = Caps::AddCapped(item->saveData->prevAddCount, count, 0, Caps::kMaxItemCount);
    }
}

void AddItem(int type, int count) {
    ItemData* item = Data::Item::GetItemData(type);
    if (!item) return;
    if (Hooks().analyticsItemGet) Hooks().analyticsItemGet(type, count);
    item->saveData->count = Caps::AddCapped(item->saveData->count, count, 0, Caps::kMaxItemCount);
    m_eventChangeItemCount.Invoke();
}

void BuyItem(const ItemData& itemData) {
    if (!Data::Item::GetItemData(itemData.type)) return;
    User::AddGem(-itemData.price);
    AddItem(itemData.type, 1);
}

void UseItem(int type, int count) {
    ItemData* item = Data::Item::GetItemData(type);
    if (!item) return;
    if (item->saveData->count > 0) {
        // Never below zero, even when asked for more than the stock holds.
        const int used = count < item->saveData->count ? count : item->saveData->count;
        item->saveData->count -= used;
        if (Hooks().analyticsItemUse) Hooks().analyticsItemUse(type, used);
    }
    Achievement::AddAchievement(ToInt(ACHIEVEMENT_TYPE::USE_ITEM), 1);
    m_eventChangeItemCount.Invoke();
}

void AddIngameAdsItem(int type) {
    if (!Data::Item::GetItemData(type) || !Data::User::userData.saveLocalData) return;
    Data::User::userData.saveLocalData->ingameItemShopAdsTime = DateTime::Now().AddHours(MetaConst::adsCoolDownHours);
    AddItem(type, 1);
}

}  // namespace Controller::Item
