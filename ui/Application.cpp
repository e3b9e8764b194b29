/*
 * Builds each program's QApplication after choosing a Qt platform when the user named none, and
 * gives other code the X display that Qt connected to. choosingPlatform runs as the base
 * constructor's argument, so it sets QT_QPA_PLATFORM before Qt reads it. The constructor body then
 * removes the variable it set. platformChosen carries that decision from the one step to the
 * other.
 */
#include "ui/Application.h"

#include "ui/PlatformChoice.h"

#include <QGuiApplication>
// After Qt: Xlib defines macros that clash with Qt's names.
#include <X11/Xlib.h>

namespace ui
{

namespace
{

bool platformChosen = false;

// Runs before QApplication's own constructor, which reads QT_QPA_PLATFORM.
int &choosingPlatform(int &argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const QByteArray platform = platformWhenUnnamed(qgetenv("QT_QPA_PLATFORM"), arguments);
    platformChosen = !platform.isEmpty();
    if (platformChosen)
        qputenv("QT_QPA_PLATFORM", platform);
    return argc;
}

} // namespace

Application::Application(int &argc, char **argv) : QApplication(choosingPlatform(argc, argv), argv)
{
    if (platformChosen)
        qunsetenv("QT_QPA_PLATFORM");
}

_XDisplay *programX11Display()
{
    // qGuiApp is null before the application object exists, so the display is null then too.
    const auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->display() : nullptr;
}

std::optional<QByteArray> programX11DisplayName()
{
    Display *display = programX11Display();
    if (!display)
        return std::nullopt;
    return QByteArray(DisplayString(display));
}

} // namespace ui
