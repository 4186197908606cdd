// Start-up and quit of two programs under one X server, in turn: the time from the start of the
// process to its first mapped window, the time from sending the last key of "&Datei" > "&Beenden"
// to its end, its CPU time and its peak memory. Prints every round, the medians and their ratio.
//
//   startprobe RUNDEN PROGRAMM VERGLEICH
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace {

using Uhr = std::chrono::steady_clock;

struct Messung {
    double start_ms = 0, ende_ms = 0, cpu_ms = 0, rss_mb = 0;
};

double Ms(Uhr::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

pid_t Starten(const std::vector<std::string>& befehl) {
    const pid_t pid = fork();
    if (pid == 0) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        std::vector<char*> argv;
        for (const auto& s : befehl) argv.push_back(const_cast<char*>(s.c_str()));
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    return pid;
}

void Xdotool(const std::vector<std::string>& argumente) {
    std::vector<std::string> befehl{"xdotool"};
    befehl.insert(befehl.end(), argumente.begin(), argumente.end());
    const pid_t pid = Starten(befehl);
    int status = 0;
    waitpid(pid, &status, 0);
}

// Waits for the first window mapped on the root after the call; 0 after 20 s.
xcb_window_t AufFensterWarten(xcb_connection_t* x) {
    const auto bis = Uhr::now() + std::chrono::seconds(20);
    while (Uhr::now() < bis) {
        xcb_generic_event_t* e = xcb_poll_for_event(x);
        if (!e) {
            std::this_thread::sleep_for(std::chrono::microseconds(100));
            continue;
        }
        const auto* karte = reinterpret_cast<xcb_map_notify_event_t*>(e);
        const xcb_window_t fenster =
            (e->response_type & 0x7f) == XCB_MAP_NOTIFY && !karte->override_redirect ? karte->window : 0;
        free(e);
        if (fenster) return fenster;
    }
    return 0;
}

// Waits for the process to end; false after 20 s, when it is killed.
bool AufEndeWarten(pid_t pid, int& status, rusage& verbrauch) {
    const auto bis = Uhr::now() + std::chrono::seconds(20);
    while (Uhr::now() < bis) {
        if (wait4(pid, &status, WNOHANG, &verbrauch) == pid) return true;
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    kill(pid, SIGKILL);
    wait4(pid, &status, 0, &verbrauch);
    return false;
}

bool Lauf(xcb_connection_t* x, const std::string& programm, Messung& m) {
    while (xcb_generic_event_t* alt = xcb_poll_for_event(x)) free(alt);
    const auto start = Uhr::now();
    const pid_t pid = Starten({programm});
    const xcb_window_t fenster = AufFensterWarten(x);
    if (!fenster) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        return false;
    }
    m.start_ms = Ms(Uhr::now() - start);
    std::this_thread::sleep_for(std::chrono::milliseconds(400));  // the window has settled
    // Without a window manager the keyboard focus is handed over by hand.
    Xdotool({"windowfocus", "--sync", std::to_string(fenster)});
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    Xdotool({"key", "--clearmodifiers", "alt+d"});
    std::this_thread::sleep_for(std::chrono::milliseconds(300));  // the menu is open
    // From the last key on, xdotool's own start included, the same for both programs.
    const auto beenden = Uhr::now();
    Xdotool({"key", "b"});
    int status = 0;
    rusage verbrauch{};
    if (!AufEndeWarten(pid, status, verbrauch)) return false;
    m.ende_ms = Ms(Uhr::now() - beenden);
    m.cpu_ms = (verbrauch.ru_utime.tv_sec + verbrauch.ru_stime.tv_sec) * 1e3 +
               (verbrauch.ru_utime.tv_usec + verbrauch.ru_stime.tv_usec) / 1e3;
    m.rss_mb = verbrauch.ru_maxrss / 1024.0;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "Aufruf: startprobe RUNDEN PROGRAMM VERGLEICH (unter einem X-Server)\n");
        return 2;
    }
    const int runden = std::atoi(argv[1]);
    const std::string programme[2] = {argv[2], argv[3]};

    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "Kein X-Server erreichbar (DISPLAY).\n");
        return 2;
    }
    xcb_screen_t* schirm = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
    const uint32_t maske = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, schirm->root, XCB_CW_EVENT_MASK, &maske);
    xcb_flush(x);

    std::vector<Messung> ergebnisse[2];
    for (int runde = 0; runde <= runden; ++runde) {  // round 0 warms the caches and is not counted
        for (int p = 0; p < 2; ++p) {
            Messung m;
            if (!Lauf(x, programme[p], m)) {
                std::fprintf(stderr, "%s: kein Fenster oder kein sauberes Ende\n", programme[p].c_str());
                return 1;
            }
            if (runde == 0) continue;
            ergebnisse[p].push_back(m);
            std::printf("Runde %2d  %-12s Start %7.1f ms  Beenden %7.1f ms  CPU %7.1f ms  RSS %6.1f MB\n", runde,
                        p == 0 ? "Programm" : "Vergleich", m.start_ms, m.ende_ms, m.cpu_ms, m.rss_mb);
        }
    }
    const auto median = [&](int p, double Messung::*feld) {
        std::vector<double> v;
        for (const auto& m : ergebnisse[p]) v.push_back(m.*feld);
        return Median(v);
    };
    std::printf("\nMediane über %d Runden   %12s %12s %8s\n", runden, "Programm", "Vergleich", "Faktor");
    const struct {
        const char* name;
        double Messung::*feld;
        const char* einheit;
    } zeilen[] = {{"Start bis Fenster", &Messung::start_ms, "ms"},
                  {"Beenden bis Ende", &Messung::ende_ms, "ms"},
                  {"CPU gesamt", &Messung::cpu_ms, "ms"},
                  {"Spitzen-RSS", &Messung::rss_mb, "MB"}};
    for (const auto& z : zeilen) {
        const double a = median(0, z.feld), b = median(1, z.feld);
        std::printf("%-22s %9.1f %s %9.1f %s %8.2f\n", z.name, a, z.einheit, b, z.einheit, a / b);
    }
    xcb_disconnect(x);
    return 0;
}
