// The navigator form's event map: which notification runs which handler.
#pragma once

#include "form/notification.h"
#include "search/navigator.h"

#include <span>

namespace zephalon {

struct EventMapEntry {
    int id;
    int code;
    void (CKorvoView::*handler)();
};

// The 20 routed notifications, in map order.
std::span<const EventMapEntry> NavigatorEventMap();

// Runs the handler that the map names for (id, code); returns false when none does.
bool DispatchNotification(CKorvoView& view, int id, int code);

// Sends every notification of the form through the map to the view, as the window does.
void RouteNotifications(NotificationSource& form, CKorvoView& view);

} // namespace zephalon
