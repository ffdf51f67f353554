#include "ui/shell/SaveFailedNotice.h"

#include "data/Save.h"
#include "text/TranslateManager.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UIPopupNotice.h"

void BindSaveFailedNotice() {
    static engine::Event::Token token = 0;
    Save::SaveFailedEvent().Unsubscribe(token);
    token = Save::SaveFailedEvent().Subscribe([] {
        const TranslateManager& tm = TranslateManager::Instance();
        if (auto* notice = UIManager::Instance().OpenPopup<UIPopupNotice>()) {
            notice->SetData(true, tm.GetTranslateText("Normal99"), tm.GetTranslateText("Shell_Save_Failed"), {}, {}, {},
                            {});
        }
    });
}
