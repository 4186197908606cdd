#pragma once
// A settings file that several instances of the program read, merge into and write back (two of
// them ended at once, as at logout) is changed under a lock, or the second write drops what the
// first one added. The lock is advisory (flock) and lies on the file's folder: it needs no file of
// its own, no write permission and survives the file being renamed over. It is waited for a few
// seconds at most; after that, or where the file system has no locks, the caller writes unlocked
// as it would without one.
#include <chrono>
#include <filesystem>

namespace tarvolin {

class Dateisperre {
public:
    static constexpr std::chrono::milliseconds kHoechsteWartezeit{5000};

    explicit Dateisperre(const std::filesystem::path& datei,
                         std::chrono::milliseconds hoechstens = kHoechsteWartezeit);
    ~Dateisperre();
    Dateisperre(Dateisperre&& andere) noexcept;
    Dateisperre& operator=(Dateisperre&& andere) noexcept;
    Dateisperre(const Dateisperre&) = delete;
    Dateisperre& operator=(const Dateisperre&) = delete;

    // Whether the lock was taken; false after the wait ran out or where locks are unavailable.
    bool Gehalten() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

}  // namespace tarvolin
