// A navigator over an in-memory form, wired as the window wires its own: every
// notification goes through the event map. Tests and the command line use it.
#pragma once

#include "search/event_map.h"
#include "headless/headless_form.h"
#include "search/navigator.h"

namespace zephalon {

class HeadlessNavigator {
public:
    HeadlessNavigator()
    {
        RouteNotifications(m_form, m_view);
        m_view.OnInitialUpdate();
    }
    HeadlessNavigator(const HeadlessNavigator&) = delete;
    HeadlessNavigator& operator=(const HeadlessNavigator&) = delete;

    HeadlessForm& Form() { return m_form; }
    const HeadlessForm& Form() const { return m_form; }
    CKorvoView& View() { return m_view; }
    const SearchState& State() const { return m_view.State(); }

    // A new document: the form's first update runs again.
    void NewDocument() { m_view.OnInitialUpdate(); }

private:
    HeadlessForm m_form;
    CKorvoView m_view {m_form};
};

} // namespace zephalon
