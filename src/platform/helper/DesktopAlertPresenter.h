#pragma once
#include "platform/helper/AlertPresenter.h"

namespace platform {

// A modal message box of the desktop. It shows nothing under the dummy
// video driver or without a display, so headless runs keep to the rule of
// taking the first button. Closing the box takes the last button, the one
// that declines.
class DesktopAlertPresenter final : public AlertPresenter {
public:
    bool present(const AlertRequest& alert, std::function<void(int button)> chosen) override;

    // Whether a display can show a dialog now.
    static bool displayPresent();
};

} // namespace platform
