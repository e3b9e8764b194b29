#pragma once

#include <QApplication>
#include <QByteArray>
#include <optional>

struct _XDisplay;

namespace ui
{

// Every program's application object: a QApplication on the platform that platformWhenUnnamed
// chooses when the user names none. The choice is the program's own: the programs it starts make
// their own (the environment they inherit is left as it was).
class Application : public QApplication
{
public:
    Application(int &argc, char **argv);
};

// The X display that the program's windows are on, Qt's own connection; null when the program runs
// on another platform (Wayland, offscreen), where no X11 request about its windows makes sense.
_XDisplay *programX11Display();

// The name of that display (":0"); nothing when the program runs on another platform.
std::optional<QByteArray> programX11DisplayName();

} // namespace ui
