// How a form reports the user's actions: one notification (control id, code) at a time,
// to the one sink that the navigator's event map stands behind.
#pragma once

#include <functional>
#include <utility>

namespace zephalon {

using NotificationSink = std::function<void(int id, int code)>;

class NotificationSource {
public:
    // Where notifications go from now on; an empty sink drops them.
    void SetNotificationSink(NotificationSink sink) { m_sink = std::move(sink); }

protected:
    ~NotificationSource() = default;

    void Notify(int id, int code) const
    {
        if (m_sink)
            m_sink(id, code);
    }

private:
    NotificationSink m_sink;
};

} // namespace zephalon
