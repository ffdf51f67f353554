#pragma once
// The data half of start-up, in its binding order: tables, the profile's saved documents and runtime records, the
// services (given by the caller), then the rules.

#include <functional>
#include <string>

class Profile;

namespace Controller {

// False with one line naming the bad table when a table cannot be loaded; start-up stops there.
bool StartUp(Profile& profile, std::string* error, const std::function<void()>& initServices = {});

}  // namespace Controller
