/*
 * Shows an alert as a blocking SDL message box and reports the chosen button before present
 * returns. When no display is found or SDL fails, it answers false and leaves chosen uncalled, so
 * the caller decides what happens.
 */
#include "platform/helper/DesktopAlertPresenter.h"

#include <SDL.h>

#include <cstdlib>
#include <string>

#include "engine/core/Log.h"

namespace platform {

bool DesktopAlertPresenter::displayPresent() {
    // Before SDL's video is initialised there is no current driver, so the variable that would
    // select one is read. A null driver is not refused here; the display variables then decide.
    const char* driver = SDL_WasInit(SDL_INIT_VIDEO) ? SDL_GetCurrentVideoDriver() : SDL_getenv("SDL_VIDEODRIVER");
    if (driver && std::string(driver) == "dummy") return false;
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

bool DesktopAlertPresenter::present(const AlertRequest& alert, std::function<void(int button)> chosen) {
    if (alert.buttons.empty() || !displayPresent()) return false;
    const int count = int(alert.buttons.size());
    std::vector<SDL_MessageBoxButtonData> buttons(count);
    for (int i = 0; i < count; ++i) {
        // The id is the index in alert.buttons, so SDL's answer can go to chosen unchanged. The
        // text pointers borrow from alert, which outlives the blocking call.
        buttons[i].buttonid = i;
        buttons[i].text = alert.buttons[i].c_str();
        buttons[i].flags = 0;
    }
    buttons[0].flags |= SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
    // With a single button this is buttons[0] again; the flags are combined with |=, so Return and
    // Escape both take it.
    buttons[count - 1].flags |= SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
    SDL_MessageBoxData data{};
    data.flags = SDL_MESSAGEBOX_INFORMATION;
    data.title = alert.title.c_str();
    data.message = alert.message.c_str();
    data.numbuttons = count;
    data.buttons = buttons.data();
    int choice = -1;
    if (SDL_ShowMessageBox(&data, &choice) != 0) {
        px::logError(std::string("cannot show a dialog (") + SDL_GetError() + "); taking its first button");
        return false;
    }
    // SDL leaves -1 when the box is closed without a button; with two buttons that becomes 1, the
    // last.
    if (choice < 0 || choice >= count) choice = count - 1;
    if (chosen) chosen(choice);
    return true;
}

} // namespace platform
