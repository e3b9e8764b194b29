#include "ui/PopupFocusGuard.h"

#include "ui/XcbEvent.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QGuiApplication>

namespace ui
{

namespace
{

class FocusLossDuringGrab : public QAbstractNativeEventFilter
{
public:
    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override
    {
        const auto *focusOut = xcbEvent<xcb_focus_out_event_t>(eventType, message, XCB_FOCUS_OUT);
        if (!focusOut)
            return false;
        // Focus moved by another client while a pop-up is open; the losses that the pop-up's own
        // keyboard grab brings at its start and end reach Qt as ever.
        const bool grabItself =
            focusOut->mode == XCB_NOTIFY_MODE_GRAB || focusOut->mode == XCB_NOTIFY_MODE_UNGRAB;
        return !grabItself && QApplication::activePopupWidget();
    }
};

} // namespace

void installPopupFocusGuard()
{
    static FocusLossDuringGrab *guard = nullptr;
    if (guard || QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    guard = new FocusLossDuringGrab;
    QCoreApplication::instance()->installNativeEventFilter(guard);
}

} // namespace ui
