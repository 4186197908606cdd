#pragma once
// SIGTERM and SIGHUP (a `kill`, a closed terminal, the system shutting down) end the program the
// way its quit command does, from the event loop: the signal handler only writes a byte into a
// pipe, which the event loop watches.
#include <functional>

class QObject;

namespace tarvolin::plattform {

// Installs the handlers once; `beenden` runs in the event loop of `kontext`'s thread for the first
// of these signals that arrives and for none after it.
void BeiSignalBeenden(QObject* kontext, std::function<void()> beenden);

// True once `beenden` has run.
bool SignalBeantwortet();

}  // namespace tarvolin::plattform
