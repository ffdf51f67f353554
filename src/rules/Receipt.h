#pragma once
// What a rule paid or spent, so the screen that shows it reads the amounts instead of diffing a
// balance. Amounts are what really moved, after the caps.

struct Receipt {
    int gems = 0;         // into the balance now; negative when spent
    int pendingGems = 0;  // waiting for their flight to land; negative when landed
    int itemType = -1;    // ITEM_TYPE of items and pendingItems, -1 when none moved
    int items = 0;
    int pendingItems = 0;
    int balls = 0;  // extra balls won for good

    bool IsEmpty() const { return gems == 0 && pendingGems == 0 && items == 0 && pendingItems == 0 && balls == 0; }

    Receipt& operator+=(const Receipt& other) {
        gems += other.gems;
        pendingGems += other.pendingGems;
        items += other.items;
        pendingItems += other.pendingItems;
        balls += other.balls;
        if (other.itemType >= 0) itemType = other.itemType;
        return *this;
    }
};
