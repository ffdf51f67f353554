#pragma once
// What the game asks of the device beyond the window and the input: its locale, the clipboard,
// the browser, and the intro's requests (one finger, the frame rate, a screen that never
// sleeps). SDL stays behind this header.

#include <string>

namespace engine::platform {

struct LocaleCode {
    std::string language;  // as the device gives it ("ko"), empty when unknown
    std::string country;   // ("KR"), empty when unknown
};

// The device's first preferred locale: SDL's list, else LC_ALL, LC_MESSAGES, LANG.
LocaleCode PreferredLocale();
// "ko_KR.UTF-8", "de_DE@euro", "en-US" as language and country; "C", "POSIX" and "" as nothing.
LocaleCode ParseLocaleName(const std::string& name);

// False (logged) when the system refused.
bool SetClipboardText(const std::string& text);
std::string ClipboardText();
// Hands the address to the system's browser or store; false (logged) when nothing took it.
bool OpenUrl(const std::string& url);

// Keeps the display awake while the game runs.
void KeepScreenOn();
// The frame rate the window paces to when the display allows it; 0 = the display's own.
void RequestFrameRate(int framesPerSecond);
int RequestedFrameRate();

}  // namespace engine::platform
