#pragma once
#include <functional>
#include <string>
#include <vector>

namespace platform {

struct AlertRequest {
    std::string title;
    std::string message;
    std::vector<std::string> buttons;  // one or two, the first is the default
};

// Shows an alert the system's own way where the device-services extension
// does not exist (the desktop).
class AlertPresenter {
public:
    virtual ~AlertPresenter() = default;
    // Shows the alert and calls chosen with the index of the button the
    // player took, now or later. Answers false, calling nothing, when no
    // dialog can be shown here.
    virtual bool present(const AlertRequest& alert, std::function<void(int button)> chosen) = 0;
};

} // namespace platform
