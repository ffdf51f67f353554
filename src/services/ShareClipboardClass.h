#pragma once
// The desktop has no share sheet: the text and its link go to the clipboard, and the caller
// tells the player so.

#include "services/IShare.h"

class ShareClipboardClass : public IShare {
public:
    RESULT ShareText(const std::string& title, const std::string& contents) override;
    // The image cannot go with it; the text still does.
    RESULT ShareImageWithText(const std::string& title, const std::string& contents,
                              const std::string& imagePath) override;
};
