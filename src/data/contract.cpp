/*
 * Prints the broken precondition, then aborts.
 */
#include "data/contract.h"

#include <cstdio>
#include <cstdlib>

namespace zephalon {

void BreakContract(std::string_view what)
{
    // The precision bounds the read, since a view need not end in a null.
    std::fprintf(stderr, "zephalon: broken contract: %.*s\n", static_cast<int>(what.size()), what.data());
    std::fflush(stderr);
    std::abort();
}

} // namespace zephalon
