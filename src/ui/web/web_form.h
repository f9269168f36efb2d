// The navigator form of the page: the control operations carried out on the
// page's elements by its script, and the user's actions that the script reports.
#pragma once

#include "form/control_ops.h"
#include "form/notification.h"

#include <map>

namespace zephalon {

class WebForm final : public ControlOps, public NotificationSource {
public:
    // A notification the page reports for the user's action on a control.
    void Report(int id, int code) const { Notify(id, code); }
    // An arrow of the up-down control: a step from the number in its buddy.
    void Spin(int id, bool up);

    int GetCount(int id) const override;
    std::string GetLineText(int id, int index) const override;
    void SetCheck(int id, bool checked) override;
    void SetRange(int id, int lower, int upper) override;
    void SetPos(int id, int pos) override;
    std::string GetText(int id) const override;

private:
    void WriteText(int id, std::string_view text) override;
    void AppendLine(int id, std::string_view text) override;
    void EmptyLines(int id) override;
    void SelectLine(int id, int index) override;
    int SelectedLine(int id) const override;
    bool ReadCheck(int id) const override;
    void WriteEnabled(int id, bool enabled) override;
    struct Range {
        int lower = 0;
        int upper = 100;
    };
    // The up-down's range lives here; its position is the text of its buddy.
    std::map<int, Range> m_ranges;
};

} // namespace zephalon
