// The pane field table against the form it describes: each field's caption is the
// one the template places beside that field's edits in every pane.
#include "form/control_ids.h"
#include "form/form_template.h"
#include "form/status_panes.h"

#include <gtest/gtest.h>

#include <map>
#include <string_view>

namespace zephalon {
namespace {

bool Inside(const DialogRect& inner, const DialogRect& outer)
{
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.cx <= outer.x + outer.cx
        && inner.y + inner.cy <= outer.y + outer.cy;
}

// The caption the template shows beside each edit: the label just before it in the
// template, when that stands in the same group box; for an edit right after another
// in the same column (the skills under "特技"), that one's caption; none otherwise.
std::map<int, std::string_view> CaptionsBesideEdits()
{
    const auto form = NavigatorTemplate();
    std::map<int, std::string_view> captions;
    for (std::size_t i = 1; i < form.size(); ++i) {
        const ControlDescriptor& edit = form[i];
        const ControlDescriptor& before = form[i - 1];
        if (edit.kind != ControlKind::Edit)
            continue;
        bool sameBox = false;
        for (const ControlDescriptor& box : form) {
            if (box.kind == ControlKind::GroupBox && Inside(edit.place, box.place) && Inside(before.place, box.place))
                sameBox = true;
        }
        if (before.kind == ControlKind::Label && sameBox)
            captions[edit.id] = before.caption;
        else if (before.kind == ControlKind::Edit && before.place.x == edit.place.x)
            captions[edit.id] = captions[before.id];
        else
            captions[edit.id] = "";
    }
    return captions;
}

TEST(PaneFields, CaptionsAreTheLabelsBesideTheirEditsInEveryPane)
{
    const std::map<int, std::string_view> beside = CaptionsBesideEdits();
    for (const Pane pane : {Pane::Target, Pane::MaterialA, Pane::MaterialB}) {
        for (const PaneField& row : PaneFields()) {
            const int id = PaneControl(row, pane);
            ASSERT_TRUE(beside.contains(id)) << id;
            EXPECT_EQ(row.caption, beside.at(id)) << "field " << row.field << ", edit " << id;
        }
    }
}

} // namespace
} // namespace zephalon
