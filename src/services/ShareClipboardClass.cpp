#include "services/ShareClipboardClass.h"

#include "engine/platform/Device.h"

IShare::RESULT ShareClipboardClass::ShareText(const std::string& /*title*/, const std::string& contents) {
    // The title is the share sheet's subject line; pasted text reads better without it.
    return engine::platform::SetClipboardText(contents) ? RESULT::COPIED : RESULT::FAILED;
}

IShare::RESULT ShareClipboardClass::ShareImageWithText(const std::string& title, const std::string& contents,
                                                       const std::string& /*imagePath*/) {
    return ShareText(title, contents);
}
