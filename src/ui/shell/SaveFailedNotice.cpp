#include "ui/shell/SaveFailedNotice.h"

#include "data/Save.h"
#include "engine/prefs/Prefs.h"
#include "text/TranslateManager.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UIPopupNotice.h"

namespace {

const char* SaveFailedKey(engine::FlushFailure failure) {
    switch (failure) {
        case engine::FlushFailure::NoSpace:
            return "Shell_Save_Failed";
        case engine::FlushFailure::NotWritable:
            return "Shell_Save_Failed_Denied";
        default:
            return "Shell_Save_Failed_Other";
    }
}

}  // namespace

// Only a full disk asks for space: a read-only folder or a broken one is not helped by it.
void BindSaveFailedNotice() {
    static engine::Event::Token token = 0;
    Save::SaveFailedEvent().Unsubscribe(token);
    token = Save::SaveFailedEvent().Subscribe([] {
        const TranslateManager& tm = TranslateManager::Instance();
        if (auto* notice = UIManager::Instance().OpenPopup<UIPopupNotice>()) {
            notice->SetData(true, tm.GetTranslateText("Normal99"),
                            tm.GetTranslateText(SaveFailedKey(engine::Prefs::Get().LastFlushFailure())), {}, {}, {},
                            {});
        }
    });
}
