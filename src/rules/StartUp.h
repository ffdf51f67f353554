#pragma once
// The data half of start-up, in its binding order: tables, saved documents, runtime data, the
// services (given by the caller), then the rules.

#include <functional>
#include <string>

namespace Controller {

// False with one line naming the bad table when a table cannot be loaded; start-up stops there.
bool StartUp(std::string* error, const std::function<void()>& initServices = {});

}  // namespace Controller
