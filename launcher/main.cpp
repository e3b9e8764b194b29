#include "launcher/menu/Menuprod.h"
#include "launcher/services/LauncherEnd.h"
#include "platform/Clock.h"
#include "platform/DesktopWindows.h"
#include "platform/Files.h"
#include "platform/Processes.h"
#include "platform/ShellXdg.h"
#include "ui/Application.h"
#include "ui/Program.h"

// The launcher has no start procedure of its own: showing its main menu runs the whole start-up.
int main(int argc, char **argv)
{
    ui::Application app(argc, argv);
    services::SharedState state;
    services::Traduction traduction(state);
    platform::SystemProcessStarter starter;
    const platform::DesktopWindows desktop = platform::desktopWindows(ui::programX11DisplayName());
    platform::XdgShell shell(starter);
    platform::SystemClock clock;
    menu::Menuprod menuprod({state, traduction, starter, *desktop.activator, *desktop.windows, *desktop.keys,
                             shell, clock, platform::programFolder()});
    try {
        return ui::runProgram([&menuprod] { menuprod.form().show(); });
    } catch (const services::LauncherEnd &) {
        // The start-up has shown why it stops.
        return 1;
    }
}
