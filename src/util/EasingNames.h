#pragma once
// The easing functions under the names templates use ("easeOutBack"), handed to the engine's
// animation clips. Start-up and the template checks call it before reading a template.

namespace Util {

void RegisterEasingNames();

}  // namespace Util
