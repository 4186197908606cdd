#pragma once
// A fresh folder per test, file helpers, and a way to run a check without root's privileges
// (the tests run as root, whom file permissions do not stop).
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace tarvolin::test {

class Testordner {
public:
    Testordner() {
        std::string muster = (std::filesystem::temp_directory_path() / "tarvolin-store-XXXXXX").string();
        pfad_ = ::mkdtemp(muster.data());
    }
    ~Testordner() {
        std::error_code ec;
        std::filesystem::permissions(pfad_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(pfad_, ec);
    }
    Testordner(const Testordner&) = delete;
    Testordner& operator=(const Testordner&) = delete;

    const std::filesystem::path& pfad() const { return pfad_; }
    std::filesystem::path operator/(const std::string& name) const { return pfad_ / name; }

    std::vector<std::string> Dateinamen() const {
        std::vector<std::string> namen;
        for (const auto& eintrag : std::filesystem::directory_iterator(pfad_)) {
            namen.push_back(eintrag.path().filename().string());
        }
        return namen;
    }

private:
    std::filesystem::path pfad_;
};

inline std::string Inhalt(const std::filesystem::path& datei) {
    std::ifstream ein(datei, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(ein), {});
}

inline void Anlegen(const std::filesystem::path& datei, const std::string& inhalt) {
    std::ofstream aus(datei, std::ios::binary | std::ios::trunc);
    aus << inhalt;
}

inline std::string Testdaten(const std::string& relativ) {
    return Inhalt(std::filesystem::path(TARVOLIN_TEST_DATA) / relativ);
}

// Runs `pruefung` in a child process after `vorbereitung` has set the child up (false: the set-up
// failed); the result is the child's answer (true for passed). A child that hangs, say in the open
// of a pipe, is ended after `sekunden` and counts as failed, so the test fails instead of hanging.
inline bool ImKindprozess(const std::function<bool()>& vorbereitung, const std::function<bool()>& pruefung,
                          unsigned sekunden = 20) {
    const pid_t kind = ::fork();
    if (kind == 0) {
        ::alarm(sekunden);
        if (!vorbereitung()) std::_Exit(2);
        bool bestanden = false;
        try {
            bestanden = pruefung();
        } catch (...) {
        }
        std::_Exit(bestanden ? 0 : 1);
    }
    int status = 0;
    ::waitpid(kind, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Runs `pruefung` in a child process that has dropped root to the user "nobody", so that
// permissions apply.
inline bool RootrechteAbgeben() {
    return ::geteuid() != 0 || (::setgroups(0, nullptr) == 0 && ::setgid(65534) == 0 && ::setuid(65534) == 0);
}
inline bool OhneRootrechte(const std::function<bool()>& pruefung) {
    return ImKindprozess(RootrechteAbgeben, pruefung);
}

// Runs `pruefung` in a child process only to end it if it hangs.
inline bool MitZeitgrenze(const std::function<bool()>& pruefung) {
    return ImKindprozess([] { return true; }, pruefung);
}

}  // namespace tarvolin::test
