// Running a handler as the message loop does, its failures reported.
#pragma once

#include <functional>

namespace platform {

// Runs `call` the way the message loop runs every handler, timer tick, menu
// command and creation or destruction handler: a failure that escapes it is
// shown with ShowErrorMessage, and the caller goes on. The handler is not
// resumed and nothing it changed is undone.
void RunGuarded(const std::function<void()>& call);

}  // namespace platform
