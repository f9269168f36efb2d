/*
 * Carries the out-of-line string writes behind SetText and AddString.
 */
#include "form/control_ops.h"

namespace zephalon {

void ControlOps::Copy(std::string& to, std::string_view from)
{
    to.assign(from);
}

void ControlOps::WriteBlank(int id)
{
    // SetText has already checked the id's range, so none here.
    const auto index = static_cast<std::size_t>(id - kFirstControlId);
    if (std::string* lent = m_lentTexts[index]) {
        m_blankMarks[index] = true;
        lent->clear();
        return;
    }
    WriteText(id, {});
}

} // namespace zephalon
