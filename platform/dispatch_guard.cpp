// Running a handler as the message loop does, its failures reported.
#include "platform/dispatch_guard.h"

#include <exception>

#include "platform/application.h"
#include "platform/core/errors.h"

namespace platform {

void RunGuarded(const std::function<void()>& call) {
    try {
        call();
    } catch (const Exception& failure) {
        Application->ShowErrorMessage(failure);
    } catch (const std::exception& failure) {
        Application->ShowErrorMessage(Exception(failure.what()));
    }
}

}  // namespace platform
