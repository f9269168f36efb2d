#include "form/control_ops.h"

namespace zephalon {

void ControlOps::Copy(std::string& to, std::string_view from)
{
    // A result list holds an empty line after every two named ones: emptying a
    // string is much less than the general assignment.
    if (from.empty())
        to.clear();
    else
        to.assign(from);
}

} // namespace zephalon
