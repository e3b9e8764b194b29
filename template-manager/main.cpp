#include "platform/Files.h"
#include "platform/OfficeUno.h"
#include "platform/WindowActivationX11.h"
#include "template-manager/TemplateManagerStart.h"
#include "ui/Program.h"

#include <QApplication>
#include <QStandardPaths>

// The command line (the launcher passes the data folder) is not read: only the current folder counts.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("modarin"));
    platform::SystemProcessStarter starter;
    platform::X11WindowActivator activator;
    // The word processor's profiles are the suite's, kept in the user's cache.
    platform::UnoOffice office(
        starter, activator,
        {.searchPath = qEnvironmentVariable("PATH"),
         .profilesFolder = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
                           QStringLiteral("/torbprod/libreoffice")});
    std::unique_ptr<modarin::FModarin> window;
    return ui::runProgram([&] {
        window = modarin::Main({platform::currentDirectory(), platform::programFolder()}, office);
    });
}
