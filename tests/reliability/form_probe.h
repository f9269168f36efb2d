// Read access to what a front end's controls show, so that the same checks run
// on the in-memory form and on a real window.
#pragma once

#include "headless/headless_form.h"

#include <map>

namespace zephalon {

class FormProbe {
public:
    virtual ~FormProbe() = default;
    // The control's lines, selection, text, check and enabled state; every id of
    // the navigator template is present.
    virtual const ControlState& At(int id) const = 0;
};

class HeadlessProbe final : public FormProbe {
public:
    explicit HeadlessProbe(const HeadlessForm& form)
        : m_form(form)
    {
    }
    const ControlState& At(int id) const override { return *m_form.Control(id); }

private:
    const HeadlessForm& m_form;
};

// Control states copied from somewhere else, such as a window's widgets.
class SnapshotProbe final : public FormProbe {
public:
    ControlState& operator[](int id) { return m_controls[id]; }
    const ControlState& At(int id) const override { return m_controls.at(id); }

private:
    std::map<int, ControlState> m_controls;
};

} // namespace zephalon
