// Files the user running the program may not read or write. The tests may run as
// root, who can open any file; then the checks run under an ordinary user's file
// rights instead.
#pragma once

#if defined(__linux__)
#include <sys/fsuid.h>
#include <unistd.h>
#endif

namespace zephalon {

// While alive, the calling thread opens files with the rights of the user
// "nobody" if it runs as root. Linux keeps these rights per thread, so the rest
// of the process is untouched.
class OrdinaryFileRights {
public:
    // Whether permission bits bind the tests here at all.
    static bool Available()
    {
#if defined(__linux__)
        return true;
#else
        return false;
#endif
    }

    OrdinaryFileRights()
    {
#if defined(__linux__)
        if (geteuid() == 0) {
            setfsgid(kNobody);
            setfsuid(kNobody);
            m_dropped = true;
        }
#endif
    }

    ~OrdinaryFileRights()
    {
#if defined(__linux__)
        if (m_dropped) {
            setfsuid(0);
            setfsgid(0);
        }
#endif
    }

    OrdinaryFileRights(const OrdinaryFileRights&) = delete;
    OrdinaryFileRights& operator=(const OrdinaryFileRights&) = delete;

private:
    static constexpr unsigned kNobody = 65534;
    bool m_dropped = false;
};

} // namespace zephalon
