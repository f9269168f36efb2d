/*
 * Reports a control operation that the form's contract rules out, naming the control id.
 */
#include "form/control_contract.h"

#include "data/contract.h"

#include <string>

namespace zephalon {

void ControlFault(int id, std::string_view what)
{
    BreakContract("control " + std::to_string(id) + " " + std::string(what));
}

} // namespace zephalon
