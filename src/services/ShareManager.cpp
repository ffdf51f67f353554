#include "services/ShareManager.h"

#include "services/ShareClipboardClass.h"

ShareManager::ShareManager() : shareClass(std::make_unique<ShareClipboardClass>()) {}

ShareManager& ShareManager::Instance() {
    static ShareManager instance;
    return instance;
}

IShare::RESULT ShareManager::ShareText(const std::string& title, const std::string& contents) {
    const IShare::RESULT result = shareClass->ShareText(title, contents);
    if (m_actionNotice) m_actionNotice(result);
    return result;
}
