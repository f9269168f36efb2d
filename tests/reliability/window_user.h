// A user at the real window: the random actions carried out as mouse clicks
// and key presses on the widgets, and what the widgets show, read back as
// control states for the same checks as on the in-memory form.
#pragma once

#include "form_probe.h"
#include "user_actions.h"

namespace zephalon {

class CMainFrame;

class WindowUser {
public:
    // `manner` decides how each action is done: with the mouse or the keys.
    WindowUser(CMainFrame& frame, Choices& manner)
        : m_frame(frame)
        , m_manner(manner)
    {
    }

    // What every control of the form shows now.
    const SnapshotProbe& Look();

    // False when no user could do it: the control is hidden, or the action has
    // no place to go (a position past the end of a full list).
    bool Perform(const UserAction& action);

private:
    bool Pick(int id, int index);
    bool Click(int id);
    bool Type(int id, const std::string& text);
    bool Spin(bool up);
    bool NewDocument();

    CMainFrame& m_frame;
    Choices& m_manner;
    SnapshotProbe m_look;
};

} // namespace zephalon
