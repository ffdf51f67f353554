#include "ui/shell/ShellTour.h"

#include "text/TranslateManager.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UIPopupExit.h"
#include "ui/shell/UIPopupNotice.h"

namespace ShellTour {
namespace {

std::string Text(const char* key) { return TranslateManager::Instance().GetTranslateText(key); }

}  // namespace

void ShowNoticeQuestion() {
    if (auto* notice = UIManager::Instance().OpenPopup<UIPopupNotice>()) {
        notice->SetData(false, Text("Normal99"), Text("Normal92"), {}, {}, {}, {});
    }
}

void ShowNoticeOK() {
    if (auto* notice = UIManager::Instance().OpenPopup<UIPopupNotice>()) {
        notice->SetData(true, Text("Normal99"), Text("Normal90"), {}, {}, {}, {});
    }
}

void ShowExit() { UIManager::Instance().OpenPopup<UIPopupExit>(); }

}  // namespace ShellTour
