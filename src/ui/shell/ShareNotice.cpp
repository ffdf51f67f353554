#include "ui/shell/ShareNotice.h"

#include "services/ShareManager.h"
#include "text/TranslateManager.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UIPopupNotice.h"

void BindShareNotice() {
    ShareManager::Instance().SetNoticeAction([](IShare::RESULT result) {
        if (result != IShare::RESULT::COPIED) return;
        const TranslateManager& tm = TranslateManager::Instance();
        if (auto* notice = UIManager::Instance().OpenPopup<UIPopupNotice>()) {
            notice->SetData(true, tm.GetTranslateText("Normal99"), tm.GetTranslateText("Shell_Share_Copied"), {}, {},
                            {}, {});
        }
    });
}
