#pragma once
// Shares a text through the platform (on the desktop: the clipboard). After each share the
// notice action, when set, learns how it went, so a screen can say "copied".

#include <functional>
#include <memory>
#include <string>

#include "services/IShare.h"

class ShareManager {
public:
    static ShareManager& Instance();

    IShare::RESULT ShareText(const std::string& title, const std::string& contents);
    void SetShareClass(std::unique_ptr<IShare> share) { shareClass = std::move(share); }
    void SetNoticeAction(std::function<void(IShare::RESULT)> action) { m_actionNotice = std::move(action); }

private:
    ShareManager();
    std::unique_ptr<IShare> shareClass;
    std::function<void(IShare::RESULT)> m_actionNotice;
};
