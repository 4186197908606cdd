/*
 * Carries a signal out of its handler into the event loop through a pipe held in file-wide state.
 */
#include "platform/signale.h"

#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>
#include <csignal>

namespace tarvolin::plattform {
namespace {

int pipeEnden[2] = {-1, -1};
bool beantwortet = false;

// Async-signal-safe: one write, errno kept for the code the signal interrupted.
extern "C" void SignalEmpfangen(int nummer) {
    const int gesichert = errno;
    const char byte = static_cast<char>(nummer);
    [[maybe_unused]] const ssize_t geschrieben = ::write(pipeEnden[1], &byte, 1);
    errno = gesichert;
}

}  // namespace

void BeiSignalBeenden(QObject* kontext, std::function<void()> beenden) {
    // A read end of 0 or above means the pipe exists, so a second call changes nothing. O_NONBLOCK
    // lets the draining loop stop at an empty pipe.
    if (pipeEnden[0] >= 0 || ::pipe2(pipeEnden, O_CLOEXEC | O_NONBLOCK) != 0) return;
    auto* melder = new QSocketNotifier(pipeEnden[0], QSocketNotifier::Read, kontext);
    QObject::connect(melder, &QSocketNotifier::activated, kontext, [melder, beenden = std::move(beenden)] {
        char puffer[16];
        while (::read(pipeEnden[0], puffer, sizeof puffer) > 0) {
        }
        melder->setEnabled(false);  // the end is under way: later signals add nothing
        // Set before the call, so code run by beenden() already sees true.
        beantwortet = true;
        beenden();
    });
    struct sigaction aktion {};
    aktion.sa_handler = SignalEmpfangen;
    sigemptyset(&aktion.sa_mask);
    aktion.sa_flags = SA_RESTART;
    // Installed last, because the handler writes to a pipe that must exist by then.
    for (const int nummer : {SIGTERM, SIGHUP}) ::sigaction(nummer, &aktion, nullptr);
}

bool SignalBeantwortet() { return beantwortet; }

}  // namespace tarvolin::plattform
