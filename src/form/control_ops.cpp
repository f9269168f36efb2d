#include "form/control_ops.h"

namespace zephalon {

void ControlOps::Copy(std::string& to, std::string_view from)
{
    to.assign(from);
}

} // namespace zephalon
