#include "platform/DesktopWindows.h"

#include "platform/KeySenderX11.h"
#include "platform/WindowActivationX11.h"
#include "platform/WindowListX11.h"

namespace platform
{

namespace
{

class NoActivator : public WindowActivator
{
public:
    // Activation always reports failure, for any window id.
    bool activate(qint64) override { return false; }
};

class NoWindows : public WindowList
{
public:
    std::vector<TopLevelWindow> topLevelWindows() override { return {}; }
    void requestClose(WindowHandle) override {}
};

class NoKeys : public KeySender
{
public:
    void send(const QString &) override {}
};

} // namespace

DesktopWindows desktopWindows(const std::optional<QByteArray> &x11Display)
{
    // Only the presence of a display name is checked; its value is passed to all three X11 objects
    // unchanged.
    if (!x11Display)
        return {std::make_unique<NoActivator>(), std::make_unique<NoWindows>(), std::make_unique<NoKeys>()};
    return {std::make_unique<X11WindowActivator>(*x11Display), std::make_unique<X11WindowList>(*x11Display),
            std::make_unique<X11KeySender>(*x11Display)};
}

} // namespace platform
