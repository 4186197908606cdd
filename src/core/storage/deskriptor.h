#pragma once
// The pieces of file access that reading, writing and replacing share (internal to the storage core).
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <string_view>

namespace tarvolin::dateizugriff::intern {

// Closes on every way out; Schliessen() reports the close itself where its result matters.
class Deskriptor {
public:
    explicit Deskriptor(int fd) : fd_(fd) {}
    Deskriptor(const Deskriptor&) = delete;
    Deskriptor& operator=(const Deskriptor&) = delete;
    ~Deskriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int fd() const { return fd_; }
    int Schliessen() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0 ? 0 : errno;
    }

private:
    int fd_;
};

// Writes all bytes from the current position; 0 or the error number. A write that stops short
// without an error number counts as ENOSPC; EAGAIN comes back at once instead of waiting.
int AllesSchreiben(int fd, std::string_view bytes);

// EFBIG when a file of `laenge` bytes would pass the process's file size limit (RLIMIT_FSIZE), else
// 0. Asked before writing: a write past the limit would raise SIGXFSZ, which ends the process
// unless it ignores the signal.
int GroesseErlaubt(std::size_t laenge);

// Flushes the file to the disk; 0 or the error number. Some file systems cannot flush (EINVAL):
// the data is then as safe as they make it.
int Synchronisieren(int fd);

}  // namespace tarvolin::dateizugriff::intern
