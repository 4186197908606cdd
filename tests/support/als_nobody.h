#pragma once
// File permission checks of this thread as the user "nobody", whom they stop, unlike root.
#include <sys/fsuid.h>
#include <unistd.h>

namespace tarvolin::test {

class AlsNobody {
public:
    AlsNobody() {
        if (::geteuid() == 0) {
            ::setfsgid(65534);
            ::setfsuid(65534);
        }
    }
    ~AlsNobody() {
        if (::geteuid() == 0) {
            ::setfsuid(0);
            ::setfsgid(0);
        }
    }
    AlsNobody(const AlsNobody&) = delete;
    AlsNobody& operator=(const AlsNobody&) = delete;
};

}  // namespace tarvolin::test
