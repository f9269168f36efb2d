#include "data/contract.h"

#include <cstdio>
#include <cstdlib>

namespace zephalon {

void BreakContract(const char* what)
{
    std::fprintf(stderr, "zephalon: broken precondition: %s\n", what);
    std::fflush(stderr);
    std::abort();
}

} // namespace zephalon
