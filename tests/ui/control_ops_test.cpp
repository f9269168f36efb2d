// The control operations as every form keeps them, run over the in-memory form and
// the Qt form alike: which changes made by the program report a notification, what
// appending selects, the up-down control's arrows and buddy, and which kinds of
// control take which operation.
#include "control_ops_fixture.h"

#include "form/control_contract.h"

#include <array>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace zephalon {
namespace {

using FormKinds = ::testing::Types<InMemoryForm, QtForm>;
class FormKindNames {
public:
    template <class T>
    static std::string GetName(int)
    {
        return std::is_same_v<T, InMemoryForm> ? "InMemory" : "Qt";
    }
};
TYPED_TEST_SUITE(ControlOpsTest, FormKinds, FormKindNames);

TYPED_TEST(ControlOpsTest, ChangesMadeByTheProgram)
{
    using Form = typename TestFixture::Form;
    struct Case {
        const char* what;
        std::function<void(Form&)> action;
        Notifications expected;
    };
    const Case cases[] = {
        {"select a line", [](Form& f) { f.SetCurSel(IDC_RACE_MEMBERS, 1); }, {}},
        {"select no line", [](Form& f) { f.SetCurSel(IDC_RACE_MEMBERS, -1); }, {}},
        {"select an entry", [](Form& f) { f.SetCurSel(IDC_RACE, 2); }, {}},
        {"check a box", [](Form& f) { f.SetCheck(IDC_AUTO_LEVEL, true); }, {}},
        {"empty and refill a list", [](Form& f) { f.ResetContent(IDC_RACE_MEMBERS); f.AddString(IDC_RACE_MEMBERS, "x"); }, {}},
        {"a button's caption", [](Form& f) { f.SetText(IDC_NEUTRAL, "戻す"); }, {}},
        {"an edit's text", [](Form& f) { f.SetText(IDC_NEUTRAL_MARK, "Ｎ"); }, {{IDC_NEUTRAL_MARK, EN_CHANGE}}},
        {"the same text again", [](Form& f) { f.SetText(IDC_NEUTRAL_MARK, "Ｎ"); }, {{IDC_NEUTRAL_MARK, EN_CHANGE}}},
        {"the up-down position", [](Form& f) { f.SetPos(IDC_LEVEL_CAP_SPIN, 50); }, {{IDC_LEVEL_CAP_VALUE, EN_CHANGE}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(this->Heard([&] { c.action(this->m_form); }), c.expected) << c.what;
    EXPECT_EQ(this->m_form.GetText(IDC_LEVEL_CAP_VALUE), "50");
    EXPECT_EQ(this->m_form.GetText(IDC_RACE), "c");
    EXPECT_TRUE(this->m_form.GetCheck(IDC_AUTO_LEVEL));
}

// The program reads a check box as the user's click or its own write last left
// it, and a control it disabled takes no click until it enables it again.
TYPED_TEST(ControlOpsTest, ACheckBoxReadsAsLastClickedOrSetAndTakesNoClickWhileDisabled)
{
    enum Step {
        Click,
        Check,
        Uncheck,
        Disable,
        Enable
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
        bool checked;
    };
    const Case cases[] = {
        {"as it starts", {}, false},
        {"clicked", {Click}, true},
        {"clicked twice", {Click, Click}, false},
        {"checked by the program", {Check}, true},
        {"checked, then clicked", {Check, Click}, false},
        {"clicked, then unchecked", {Click, Uncheck}, false},
        {"disabled, then clicked", {Disable, Click}, false},
        {"checked, disabled, then clicked", {Check, Disable, Click}, true},
        {"disabled, checked by the program", {Disable, Check}, true},
        {"disabled and enabled again, then clicked", {Disable, Enable, Click}, true},
        {"enabled, then clicked", {Enable, Click}, true},
    };
    auto& form = this->m_form;
    for (const Case& c : cases) {
        form.SetCheck(IDC_AUTO_LEVEL, false);
        form.Enable(IDC_AUTO_LEVEL, true);
        for (const Step step : c.steps) {
            switch (step) {
            case Click:
                TypeParam::ClickOn(form, IDC_AUTO_LEVEL);
                break;
            case Check:
            case Uncheck:
                form.SetCheck(IDC_AUTO_LEVEL, step == Check);
                break;
            case Disable:
            case Enable:
                form.Enable(IDC_AUTO_LEVEL, step == Enable);
                break;
            }
        }
        EXPECT_EQ(form.GetCheck(IDC_AUTO_LEVEL), c.checked) << c.what;
        EXPECT_FALSE(form.GetCheck(IDC_LEVEL_CAP)) << c.what;
    }
}

// A blank text written to a blank edit changes nothing, yet a sink that answers
// the edit hears it, whichever controls the sink before it answered.
TYPED_TEST(ControlOpsTest, ABlankTextIntoABlankEditReachesTheSinkThatAnswersIt)
{
    auto& form = this->m_form;
    form.SetText(IDC_NEUTRAL_MARK, "");
    form.SetText(IDC_LEVEL_CAP_VALUE, "");
    Notifications heard;
    const auto sink = [&heard](int id, int code) { heard.emplace_back(id, code); };
    const auto blankBoth = [&] {
        heard.clear();
        form.SetText(IDC_NEUTRAL_MARK, "");
        form.SetText(IDC_LEVEL_CAP_VALUE, "");
        return heard;
    };
    const int cap[] = {IDC_LEVEL_CAP_VALUE};
    const int mark[] = {IDC_NEUTRAL_MARK};
    form.SetNotificationSink(sink, cap);
    EXPECT_EQ(blankBoth(), (Notifications {{IDC_LEVEL_CAP_VALUE, EN_CHANGE}}));
    EXPECT_EQ(blankBoth(), (Notifications {{IDC_LEVEL_CAP_VALUE, EN_CHANGE}})) << "blanked again, still heard";
    form.SetNotificationSink(sink, mark);
    EXPECT_EQ(blankBoth(), (Notifications {{IDC_NEUTRAL_MARK, EN_CHANGE}}));
    form.SetNotificationSink(nullptr, mark);
    EXPECT_EQ(blankBoth(), Notifications {});
    form.SetNotificationSink(sink);
    EXPECT_EQ(blankBoth(), (Notifications {{IDC_NEUTRAL_MARK, EN_CHANGE}, {IDC_LEVEL_CAP_VALUE, EN_CHANGE}}));
    // Blanked after holding a text, the edits are reported as before.
    form.SetText(IDC_NEUTRAL_MARK, "Ｎ");
    form.SetNotificationSink(sink, mark);
    EXPECT_EQ(blankBoth(), (Notifications {{IDC_NEUTRAL_MARK, EN_CHANGE}}));
    EXPECT_EQ(form.GetText(IDC_NEUTRAL_MARK), "");
    // An edit no one hears, given a text and blanked with no change of sink between.
    form.SetText(IDC_LEVEL_CAP_VALUE, "7");
    form.SetText(IDC_LEVEL_CAP_VALUE, "");
    EXPECT_EQ(form.GetText(IDC_LEVEL_CAP_VALUE), "");
}

// What the program writes over a text shows, whatever held it before: the user's
// typing, the program's own text, a blank, a caption; and whether or not a sink
// hears the edit, or heard it before.
TYPED_TEST(ControlOpsTest, TheProgramsTextShowsWhateverTheControlHeldBefore)
{
    using Form = typename TestFixture::Form;
    auto& form = this->m_form;
    const auto sink = [](int, int) {};
    const int cap[] = {IDC_LEVEL_CAP_VALUE};
    // The sink answers the race selector alone, but where a case says.
    const int race[] = {IDC_RACE};
    form.SetNotificationSink(sink, race);
    struct Case {
        const char* what;
        int id;
        std::function<void(Form&)> before;
        const char* written;
    };
    const Case cases[] = {
        {"typed over, then blanked", IDC_NEUTRAL_MARK, [](Form& f) { TypeParam::TypeOver(f, IDC_NEUTRAL_MARK, "x"); }, ""},
        {"typed over after a blank, then blanked", IDC_NEUTRAL_MARK,
            [](Form& f) {
                f.SetText(IDC_NEUTRAL_MARK, "");
                TypeParam::TypeOver(f, IDC_NEUTRAL_MARK, "x");
            },
            ""},
        {"written, then blanked", IDC_REVERSE_MARK, [](Form& f) { f.SetText(IDC_REVERSE_MARK, "反"); }, ""},
        {"blanked, then written", IDC_REVERSE_MARK, [](Form& f) { f.SetText(IDC_REVERSE_MARK, ""); }, "反"},
        {"a caption blanked", IDC_NEUTRAL, [](Form&) {}, ""},
        {"a caption blanked after a blank", IDC_NEUTRAL, [](Form& f) { f.SetText(IDC_NEUTRAL, ""); }, ""},
        {"a caption written after a blank", IDC_NEUTRAL, [](Form& f) { f.SetText(IDC_NEUTRAL, ""); }, "戻す"},
        {"no longer heard, then blanked", IDC_LEVEL_CAP_VALUE,
            [&](Form& f) {
                f.SetText(IDC_LEVEL_CAP_VALUE, "7");
                f.SetNotificationSink(sink, cap);
                f.SetText(IDC_LEVEL_CAP_VALUE, "8");
                f.SetNotificationSink(sink, race);
            },
            ""},
        {"heard after a blank, then written", IDC_LEVEL_CAP_VALUE,
            [&](Form& f) {
                f.SetNotificationSink(nullptr, {});
                f.SetText(IDC_LEVEL_CAP_VALUE, "");
                f.SetNotificationSink(sink, cap);
            },
            "9"},
    };
    for (const Case& c : cases) {
        c.before(form);
        form.SetText(c.id, c.written);
        EXPECT_EQ(form.GetText(c.id), c.written) << c.what;
        form.SetText(c.id, c.written);
        EXPECT_EQ(form.GetText(c.id), c.written) << c.what << ", written again";
    }
}

// A list refilled shorter or longer than before, looked at or not while it was
// filled, shows the lines added since it was emptied and no other.
TYPED_TEST(ControlOpsTest, ARefilledListShowsTheLinesAddedSinceItWasEmptied)
{
    auto& form = this->m_form;
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        std::size_t lookedAtAfter; // lines added when the list is looked at; past the end for never
    };
    const Case cases[] = {
        {"longer", {"1", "2", "3", "4", "5"}, 9},
        {"shorter", {"6", "7"}, 9},
        {"longer again", {"8", "9", "10", "11"}, 9},
        {"longer, looked at while filled", {"12", "13", "14", "15", "16", "17"}, 2},
        {"shorter, looked at when emptied", {"18"}, 0},
        {"longer, looked at when filled", {"19", "20", "21"}, 3},
        {"emptied", {}, 0},
        {"longer than ever, looked at while filled", {"22", "23", "24", "25", "26", "27", "28", "29"}, 4},
        {"blank lines over named ones", {"", "30", "", "", "31"}, 9},
    };
    for (const Case& c : cases) {
        form.ResetContent(IDC_RACE_MEMBERS);
        for (std::size_t i = 0; i <= c.lines.size(); ++i) {
            if (i == c.lookedAtAfter) {
                EXPECT_EQ(TypeParam::Lines(form, IDC_RACE_MEMBERS), std::vector<std::string>(c.lines.begin(), c.lines.begin() + i))
                    << c.what;
            }
            if (i < c.lines.size())
                form.AddString(IDC_RACE_MEMBERS, c.lines[i]);
        }
        EXPECT_EQ(TypeParam::Lines(form, IDC_RACE_MEMBERS), c.lines) << c.what;
        EXPECT_EQ(form.GetCount(IDC_RACE_MEMBERS), static_cast<int>(c.lines.size())) << c.what;
    }
}

// The program's selection in a list stays within the lines the list shows: an
// index past them, or an emptied list, selects nothing.
TYPED_TEST(ControlOpsTest, TheProgramsSelectionInAListStaysWithinItsLines)
{
    enum Kind {
        Select,
        Empty,
        Add
    };
    struct Step {
        Kind kind;
        int index = 0;
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
        int selected;
        int count;
    };
    const Case cases[] = {
        {"a line selected", {{Select, 1}}, 1, 3},
        {"the last line", {{Select, 2}}, 2, 3},
        {"past the last line", {{Select, 3}}, -1, 3},
        {"before the first line", {{Select, -2}}, -1, 3},
        {"no line", {{Select, 1}, {Select, -1}}, -1, 3},
        {"emptied after a selection", {{Select, 2}, {Empty}}, -1, 0},
        {"emptied, refilled shorter, then past its end", {{Empty}, {Add}, {Select, 1}}, -1, 1},
        {"emptied, refilled, then selected", {{Empty}, {Add}, {Add}, {Select, 1}}, 1, 2},
        {"refilled longer, the new last line", {{Empty}, {Add}, {Add}, {Add}, {Add}, {Select, 3}}, 3, 4},
        {"a selection, then a line added", {{Select, 0}, {Add}}, 0, 4},
    };
    auto& form = this->m_form;
    for (const Case& c : cases) {
        form.ResetContent(IDC_RACE_MEMBERS);
        for (const char* line : {"a", "b", "c"})
            form.AddString(IDC_RACE_MEMBERS, line);
        for (const Step& step : c.steps) {
            switch (step.kind) {
            case Select:
                form.SetCurSel(IDC_RACE_MEMBERS, step.index);
                break;
            case Empty:
                form.ResetContent(IDC_RACE_MEMBERS);
                break;
            case Add:
                form.AddString(IDC_RACE_MEMBERS, "x");
                break;
            }
        }
        EXPECT_EQ(form.GetCurSel(IDC_RACE_MEMBERS), c.selected) << c.what;
        EXPECT_EQ(form.GetCount(IDC_RACE_MEMBERS), c.count) << c.what;
        EXPECT_EQ(TypeParam::Lines(form, IDC_RACE_MEMBERS).size(), static_cast<std::size_t>(c.count)) << c.what;
    }
}

TYPED_TEST(ControlOpsTest, AppendingSelectsNothing)
{
    auto& form = this->m_form;
    EXPECT_EQ(form.GetCurSel(IDC_RACE), -1);
    EXPECT_EQ(form.GetText(IDC_RACE), "");
    EXPECT_EQ(form.GetCurSel(IDC_RACE_MEMBERS), -1);
    EXPECT_EQ(form.GetCount(IDC_RACE_MEMBERS), 3);
    EXPECT_EQ(form.GetLineText(IDC_RACE_MEMBERS, 2), "c");
    EXPECT_EQ(form.GetLineText(IDC_RACE_MEMBERS, 3), "");
}

// The arrows step from the number in the buddy (read as atoi reads it and held in
// the range), wrap around at the ends, and write the position into the buddy, which
// reports the change.
TYPED_TEST(ControlOpsTest, UpDownArrowsStepTheBuddyAndWrapAround)
{
    struct Case {
        const char* buddy;
        bool up;
        const char* after;
    };
    const Case cases[] = {
        {"50", true, "51"},
        {"50", false, "49"},
        {"99", true, "0"},
        {"0", false, "99"},
        {" 42x", true, "43"},
        {"", true, "1"},
        {"abc", false, "99"},
        {"150", false, "98"},
        {"-7", true, "1"},
    };
    for (const Case& c : cases) {
        this->m_form.SetText(IDC_LEVEL_CAP_VALUE, c.buddy);
        const Notifications heard = this->Heard([&] { TypeParam::PressArrow(this->m_form, c.up); });
        EXPECT_EQ(this->m_form.GetText(IDC_LEVEL_CAP_VALUE), c.after) << c.buddy << (c.up ? " up" : " down");
        EXPECT_EQ(heard, (Notifications {{IDC_LEVEL_CAP_VALUE, EN_CHANGE}})) << c.buddy;
    }
}

// An operation on the first control of a kind.
void Apply(ControlOps& form, ControlOperation operation, int id)
{
    switch (operation) {
    case ControlOperation::Lines:
        (void)form.GetCount(id);
        break;
    case ControlOperation::Check:
        (void)form.GetCheck(id);
        break;
    case ControlOperation::UpDown:
        form.SetRange(id, 0, 99);
        break;
    case ControlOperation::SetText:
        form.SetText(id, "x");
        break;
    case ControlOperation::GetText:
        (void)form.GetText(id);
        break;
    case ControlOperation::Enable:
        form.Enable(id, true);
        break;
    }
}

// Every operation goes through on each kind of control that takes it, and stops
// the program on the first kind that does not, on either form: the in-memory form
// stands in for the window and may accept no call the window stops on.
TYPED_TEST(ControlOpsTest, EachKindTakesItsOperationsAndStopsTheProgramOnOthers)
{
    constexpr ControlKind kinds[] = {ControlKind::Combo, ControlKind::List, ControlKind::Edit, ControlKind::PushButton,
        ControlKind::CheckBox, ControlKind::Label, ControlKind::UpDown, ControlKind::GroupBox, ControlKind::Icon};
    const auto firstOf = [](ControlKind kind) -> std::optional<int> {
        for (const ControlDescriptor& c : NavigatorTemplate()) {
            if (c.kind == kind && c.id != IDC_STATIC)
                return c.id;
        }
        return std::nullopt;
    };
    for (const ControlOperation operation : {ControlOperation::Lines, ControlOperation::Check, ControlOperation::UpDown,
             ControlOperation::SetText, ControlOperation::GetText, ControlOperation::Enable}) {
        bool refusalSeen = false;
        for (const ControlKind kind : kinds) {
            const std::optional<int> id = firstOf(kind);
            if (!id)
                continue;
            if (Takes(kind, operation)) {
                Apply(this->m_form, operation, *id);
            } else if (!refusalSeen) {
                refusalSeen = true;
                EXPECT_DEATH(Apply(this->m_form, operation, *id), "control " + std::to_string(*id) + " cannot take this operation")
                    << KindName(kind);
            }
        }
        EXPECT_EQ(refusalSeen, operation != ControlOperation::Enable);
    }
    EXPECT_DEATH(this->m_form.GetText(4242), "control 4242 is no control of the form");
}

} // namespace
} // namespace zephalon
