// A form of either kind on its own, with every notification it reports heard.
#pragma once

#include "form/control_ids.h"
#include "headless/headless_form.h"
#include "ui/qt/form/form_widgets.h"
#include "ui/qt/form/qt_navigator_form.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace zephalon {

using Notifications = std::vector<std::pair<int, int>>;

// What differs between the forms: how one is shown, how a user presses an arrow,
// and how a user types a new text over an edit's.
struct InMemoryForm {
    using Form = HeadlessForm;
    static void Show(Form&) { }
    // An ASSERT macro returns only from the function it stands in, so these helpers return void
    // and a failure here is recorded while the calling test runs on.
    static void PressArrow(Form& form, bool up) { ASSERT_EQ(form.Spin(IDC_LEVEL_CAP_SPIN, up), ActionStatus::Done); }
    static void TypeOver(Form& form, int id, const char* text) { ASSERT_EQ(form.Type(id, text), ActionStatus::Done); }
    // A click the form may refuse, as on a disabled control.
    static void ClickOn(Form& form, int id) { (void)form.Click(id); }
    static std::vector<std::string> Lines(const Form& form, int id) { return form.Control(id)->lines; }
};

struct QtForm {
    using Form = QtNavigatorForm;
    static void Show(Form& form)
    {
        form.show();
        // Waits until the window system has exposed the window, so the simulated clicks and keys
        // of a test meet a window already on the screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    }
    static void PressArrow(Form& form, bool up)
    {
        // The cast yields null for a null pointer or a widget of another class, and the next line
        // turns that into a test failure.
        auto* upDown = qobject_cast<UpDownControl*>(form.Control(IDC_LEVEL_CAP_SPIN));
        ASSERT_NE(upDown, nullptr);
        QToolButton* arrow = up ? upDown->UpArrow() : upDown->DownArrow();
        QTest::mouseClick(arrow, Qt::LeftButton, Qt::NoModifier, arrow->rect().center());
    }
    static void TypeOver(Form& form, int id, const char* text)
    {
        auto* edit = qobject_cast<QLineEdit*>(form.Control(id));
        ASSERT_NE(edit, nullptr);
        edit->setFocus();
        // With the old text selected, the first key typed replaces it. An empty text sends no key,
        // so the old one would stay.
        edit->selectAll();
        QTest::keyClicks(edit, QString::fromUtf8(text));
    }
    static void ClickOn(Form& form, int id)
    {
        QWidget* widget = form.Control(id);
        ASSERT_NE(widget, nullptr);
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
    }
    static std::vector<std::string> Lines(const Form& form, int id)
    {
        std::vector<std::string> lines;
        for (int i = 0; i < form.GetCount(id); ++i)
            lines.push_back(form.GetLineText(id, i));
        return lines;
    }
};

// Kind supplies the form type and the static helpers, which tests reach as TypeParam. The base
// class depends on that parameter, so tests name its members through this->.
template <class Kind>
class ControlOpsTest : public ::testing::Test {
protected:
    using Form = typename Kind::Form;

    void SetUp() override
    {
        m_form.SetNotificationSink([this](int id, int code) { m_heard.emplace_back(id, code); });
        for (const char* line : {"a", "b", "c"}) {
            m_form.AddString(IDC_RACE_MEMBERS, line);
            m_form.AddString(IDC_RACE, line);
        }
        m_form.SetRange(IDC_LEVEL_CAP_SPIN, 0, 99);
        Kind::Show(m_form);
        // Drops whatever filling and showing the form reported, so a test starts with an empty
        // record.
        m_heard.clear();
    }

    Notifications Heard(const std::function<void()>& action)
    {
        m_heard.clear();
        action();
        // Hands over what the action reported and leaves the record empty for the next call.
        return std::exchange(m_heard, {});
    }

    Form m_form;
    Notifications m_heard;
};

} // namespace zephalon
