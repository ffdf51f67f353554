#pragma once
// A popup the game opens by request: it takes the request's argument and close action after the
// popup manager has opened it. The close action is the popup's to run, once, when it has closed.

#include "game/level/IngameMeta.h"

class IngamePopup {
public:
    virtual ~IngamePopup() = default;
    virtual void SetRequest(const PopupRequest& request) = 0;
};
