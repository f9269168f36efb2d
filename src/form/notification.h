// How a form reports the user's actions: one notification (control id, code) at a time,
// to the one sink that the navigator's event map stands behind.
#pragma once

#include "data/contract.h"
#include "form/control_ids.h"

#include <array>
#include <functional>
#include <span>
#include <utility>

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
        m_hearsAll = m_sink && answered.empty();
        m_hears.fill(false);
        for (const int id : answered) {
            Expects(id >= kFirstControlId && id <= kLastControlId, "the sink answers controls of the form");
            m_hears[static_cast<std::size_t>(id - kFirstControlId)] = static_cast<bool>(m_sink);
        }
        SinkChanged();
    }

protected:
    ~NotificationSource() = default;

    void Notify(int id, int code) const
    {
        if (Hears(id))
            Deliver(id, code);
    }

    // Whether a notification of this control reaches the sink.
    bool Hears(int id) const
    {
        const auto index = static_cast<unsigned>(id - kFirstControlId);
        return m_hearsAll || (index < m_hears.size() && m_hears[index]);
    }

    // For a form that keeps what depends on who hears what.
    virtual void SinkChanged() { }

private:
    // Out of line, so that a form's operation that reports to no one keeps a short path.
    [[gnu::noinline]] void Deliver(int id, int code) const { m_sink(id, code); }

    NotificationSink m_sink;
    bool m_hearsAll = false; // a sink that answers every control
    std::array<bool, kControlIdCount> m_hears {}; // by control id, from kFirstControlId
};

} // namespace zephalon
