#pragma once
// Handing a text (and an image) to whatever the platform shares with.

#include <string>

class IShare {
public:
    enum class RESULT { SHARED, COPIED, FAILED };
    virtual ~IShare() = default;
    virtual RESULT ShareText(const std::string& title, const std::string& contents) = 0;
    virtual RESULT ShareImageWithText(const std::string& title, const std::string& contents,
                                      const std::string& imagePath) = 0;
};
