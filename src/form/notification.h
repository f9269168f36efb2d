// How a form reports the user's actions: one notification (control id, code) at a time,
// to the one sink that the navigator's event map stands behind.
#pragma once

#include <functional>
#include <span>
#include <utility>
#include <vector>

namespace zephalon {

using NotificationSink = std::function<void(int id, int code)>;

class NotificationSource {
public:
    // Where notifications go from now on; an empty sink drops them. Given the
    // controls it answers, the sink hears only theirs: most controls' reports,
    // such as every pane edit's change of text, then end here.
    void SetNotificationSink(NotificationSink sink, std::span<const int> answered = {})
    {
        m_sink = std::move(sink);
        m_answered.clear();
        for (const int id : answered) {
            if (id >= static_cast<int>(m_answered.size()))
                m_answered.resize(static_cast<std::size_t>(id) + 1);
            m_answered[static_cast<std::size_t>(id)] = true;
        }
    }

protected:
    ~NotificationSource() = default;

    void Notify(int id, int code) const
    {
        if (m_sink && (m_answered.empty() || Answered(id)))
            m_sink(id, code);
    }

private:
    bool Answered(int id) const
    {
        return id >= 0 && id < static_cast<int>(m_answered.size()) && m_answered[static_cast<std::size_t>(id)];
    }

    NotificationSink m_sink;
    std::vector<bool> m_answered; // by control id; empty: every control
};

} // namespace zephalon
