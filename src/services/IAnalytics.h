#pragma once
// One analytics back end: the game events it is told, in slot order.

#include "data/GameTypes.h"

class IAnalytics {
public:
    virtual ~IAnalytics() = default;
    virtual void Init() = 0;
    virtual void LevelStart(int level) = 0;
    virtual void LevelComplete(int level) = 0;
    virtual void LevelFail(int level) = 0;
    virtual void GetItem(ITEM_TYPE type, int count) = 0;
    virtual void UseItem(ITEM_TYPE type, int count) = 0;
};

// The member name the services receive ("REDUCE_HP"); "" for a value outside the enum.
const char* ItemTypeName(ITEM_TYPE type);
