/*
 * Turns Alt+F4 into a close request on the window that holds the keyboard. It does this through an
 * event filter on the application object, which sees key presses sent to every object. The filter
 * consumes the key only when it finds a pop-up or active window to close.
 */
#include "ui/CloseKey.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace ui
{

namespace
{

class CloseKeyFilter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const auto *key = static_cast<const QKeyEvent *>(event);
        // The keypad modifier is ignored, but any other modifier besides Alt means the key passes
        // on untouched.
        if (key->key() != Qt::Key_F4 || (key->modifiers() & ~Qt::KeypadModifier) != Qt::AltModifier)
            return false;
        QWidget *active = QApplication::activePopupWidget();
        if (!active)
            active = QApplication::activeWindow();
        if (!active)
            return false;
        // Queued: the key's own delivery ends before the window's unload runs (and its message boxes).
        QMetaObject::invokeMethod(active, &QWidget::close, Qt::QueuedConnection);
        return true;
    }
};

} // namespace

void installCloseKey()
{
    // A second call finds the filter and does nothing. The filter is parented to the application
    // object, so it is deleted along with it.
    static CloseKeyFilter *filter = nullptr;
    if (filter)
        return;
    filter = new CloseKeyFilter(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(filter);
}

} // namespace ui
