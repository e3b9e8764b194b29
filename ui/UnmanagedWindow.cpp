#include "ui/UnmanagedWindow.h"

#include "ui/Application.h"
#include "ui/XcbEvent.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QWidget>
// After Qt: Xlib defines macros that clash with Qt's names.
#include "platform/X11Support.h"

namespace ui
{

namespace
{

QWidget *unmanagedWindow(xcb_window_t id)
{
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->winId() == id &&
            window->windowFlags().testFlag(Qt::X11BypassWindowManagerHint))
            return window;
    return nullptr;
}

class KeyboardUnderPointer : public QAbstractNativeEventFilter
{
public:
    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override
    {
        const auto *focusIn = xcbEvent<xcb_focus_in_event_t>(eventType, message, XCB_FOCUS_IN);
        // The keyboard goes to the window under the pointer without being given to it. Qt may still
        // count the window active then: it waits a moment after a focus loss for the focus to come
        // back.
        if (!focusIn || focusIn->detail != XCB_NOTIFY_DETAIL_POINTER)
            return false;
        QWidget *window = unmanagedWindow(focusIn->event);
        QWidget *modal = QApplication::activeModalWidget();
        if (window && (!modal || modal == window))
            window->activateWindow();
        return false;
    }
};

// Once per process.
void keepKeyboardInUnmanagedWindows()
{
    static KeyboardUnderPointer *filter = nullptr;
    if (filter)
        return;
    filter = new KeyboardUnderPointer;
    QCoreApplication::instance()->installNativeEventFilter(filter);
}

} // namespace

Qt::WindowFlags borderlessWindowFlags()
{
    Display *display = programX11Display();
    if (!display || platform::x11::windowManagerRuns(display, DefaultRootWindow(display)))
        return Qt::FramelessWindowHint;
    keepKeyboardInUnmanagedWindows();
    return Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint;
}

} // namespace ui
