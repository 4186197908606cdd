#include "core/storage/dateisperre.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <thread>
#include <utility>

namespace tarvolin {

Dateisperre::Dateisperre(const std::filesystem::path& datei, std::chrono::milliseconds hoechstens) {
    std::filesystem::path ordner = datei.parent_path();
    if (ordner.empty()) ordner = ".";
    const int fd = ::open(ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    // Polled instead of a blocking wait: a holder that hangs (a stale network mount) costs this
    // instance a few seconds, never its end.
    const auto ende = std::chrono::steady_clock::now() + hoechstens;
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            fd_ = fd;
            return;
        }
        if (errno != EWOULDBLOCK && errno != EINTR) break;
        if (std::chrono::steady_clock::now() >= ende) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ::close(fd);
}

Dateisperre::~Dateisperre() {
    // Closing the only descriptor of the open folder releases the lock.
    if (fd_ >= 0) ::close(fd_);
}

Dateisperre::Dateisperre(Dateisperre&& andere) noexcept : fd_(std::exchange(andere.fd_, -1)) {}

Dateisperre& Dateisperre::operator=(Dateisperre&& andere) noexcept {
    if (this != &andere) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(andere.fd_, -1);
    }
    return *this;
}

}  // namespace tarvolin
