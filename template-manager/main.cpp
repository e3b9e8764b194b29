#include "platform/DesktopWindows.h"
#include "platform/Files.h"
#include "platform/OfficeUno.h"
#include "template-manager/TemplateManagerStart.h"
#include "ui/Application.h"
#include "ui/Program.h"

#include <QStandardPaths>

// The command line (the launcher passes the data folder) is not read: only the current folder counts.
int main(int argc, char **argv)
{
    ui::Application app(argc, argv);
    ui::Application::setApplicationName(QStringLiteral("modarin"));
    platform::SystemProcessStarter starter;
    const platform::DesktopWindows desktop = platform::desktopWindows(ui::programX11DisplayName());
    // The word processor's profiles are the suite's, kept in the user's cache.
    platform::UnoOffice office(
        starter, *desktop.activator,
        {.searchPath = qEnvironmentVariable("PATH"),
         .profilesFolder = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
                           QStringLiteral("/torbprod/libreoffice")});
    std::unique_ptr<modarin::FModarin> window;
    return ui::runProgram([&] {
        window = modarin::Main({platform::currentDirectory(), platform::programFolder()}, office);
    });
}
