#pragma once

#include <QByteArray>
#include <xcb/xcb.h>

namespace ui
{

// The X event that a native event filter received, when it is one of the given type (XCB_FOCUS_IN,
// XCB_FOCUS_OUT...), as that type's structure; null for any other event or platform.
template <typename Event> const Event *xcbEvent(const QByteArray &eventType, void *message, uint8_t type)
{
    if (eventType != "xcb_generic_event_t")
        return nullptr;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    // The high bit only tells that another client sent the event.
    if ((event->response_type & 0x7f) != type)
        return nullptr;
    return static_cast<const Event *>(message);
}

} // namespace ui
