#include "ui/web/web_form.h"

#include "form/control_ids.h"
#include "form/form_template.h"
#include "form/up_down.h"

#include <emscripten.h>

#include <cstdlib>
#include <memory>

// The page's script (form.js) holds the elements; each operation is one call into it.
// Texts cross as UTF-8: into the page by pointer and length, out of it in a buffer
// the script allocates and the caller frees.

// clang-format off
EM_JS(void, page_reset, (int id), { Module.form.resetContent(id); });
EM_JS(void, page_add, (int id, const char* text, int length), { Module.form.addString(id, Module.form.text(text, length)); });
EM_JS(void, page_set_sel, (int id, int index), { Module.form.setCurSel(id, index); });
EM_JS(int, page_get_sel, (int id), { return Module.form.getCurSel(id); });
EM_JS(int, page_count, (int id), { return Module.form.getCount(id); });
EM_JS(char*, page_line, (int id, int index), { return Module.form.utf8(Module.form.getLineText(id, index)); });
EM_JS(void, page_set_check, (int id, int checked), { Module.form.setCheck(id, checked !== 0); });
EM_JS(int, page_get_check, (int id), { return Module.form.getCheck(id) ? 1 : 0; });
EM_JS(void, page_set_text, (int id, const char* text, int length), { Module.form.setText(id, Module.form.text(text, length)); });
EM_JS(char*, page_text, (int id), { return Module.form.utf8(Module.form.getText(id)); });
EM_JS(void, page_enable, (int id, int enabled), { Module.form.enable(id, enabled !== 0); });
EM_JS(void, page_set_range, (int id, int lower, int upper), { Module.form.setRange(id, lower, upper); });
// clang-format on

namespace zephalon {

namespace {

std::string Taken(char* text)
{
    const std::unique_ptr<char, decltype(&std::free)> owned(text, &std::free);
    return text ? std::string(text) : std::string();
}

int Length(std::string_view text)
{
    return static_cast<int>(text.size());
}

} // namespace

void WebForm::Spin(int id, bool up)
{
    const Range& range = m_ranges[id];
    const int buddy = UpDownBuddy(id);
    SetPos(id, SteppedPosition(buddy == IDC_STATIC ? std::string() : GetText(buddy), range.lower, range.upper, up));
}

void WebForm::EmptyLines(int id)
{
    page_reset(id);
}

void WebForm::AppendLine(int id, std::string_view text)
{
    page_add(id, text.data(), Length(text));
}

void WebForm::SelectLine(int id, int index)
{
    page_set_sel(id, index);
}

int WebForm::SelectedLine(int id) const
{
    return page_get_sel(id);
}

int WebForm::GetCount(int id) const
{
    return page_count(id);
}

std::string WebForm::GetLineText(int id, int index) const
{
    return Taken(page_line(id, index));
}

void WebForm::SetCheck(int id, bool checked)
{
    page_set_check(id, checked ? 1 : 0);
}

bool WebForm::ReadCheck(int id) const
{
    return page_get_check(id) != 0;
}

void WebForm::SetRange(int id, int lower, int upper)
{
    m_ranges[id] = {lower, upper};
    page_set_range(id, lower, upper);
}

void WebForm::SetPos(int id, int pos)
{
    const Range& range = m_ranges[id];
    // The position is written into the buddy as a decimal number.
    if (const int buddy = UpDownBuddy(id); buddy != IDC_STATIC)
        SetText(buddy, std::to_string(ClampedPosition(pos, range.lower, range.upper)));
}

void WebForm::WriteText(int id, std::string_view text)
{
    page_set_text(id, text.data(), Length(text));
    // An edit reports every change of its text, one made by program included.
    if (const ControlDescriptor* c = FindControl(id); c && c->kind == ControlKind::Edit)
        Notify(id, EN_CHANGE);
}

std::string WebForm::GetText(int id) const
{
    return Taken(page_text(id));
}

void WebForm::WriteEnabled(int id, bool enabled)
{
    page_enable(id, enabled ? 1 : 0);
}

} // namespace zephalon
