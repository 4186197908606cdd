#pragma once
// The one guard every event handler runs through: no exception ever crosses Qt's event loop.
#include <exception>
#include <utility>

#include <QString>

#include "platform/desktop.h"

namespace tarvolin::plattform {

// Shows an exception as the default error box does.
void FehlerZeigen(const std::exception_ptr& fehler);

// While a collector is active (settings being loaded), errors of handlers that are fired by
// field changes are kept for the caller instead of being shown, so loading stops at that key.
class FehlerSammler {
public:
    FehlerSammler();
    ~FehlerSammler();
    FehlerSammler(const FehlerSammler&) = delete;
    FehlerSammler& operator=(const FehlerSammler&) = delete;
    // Rethrows the first error a guarded handler raised since the last call.
    void weiterreichen();
    static FehlerSammler* aktiv();
    void aufnehmen(std::exception_ptr fehler);

private:
    std::exception_ptr fehler_;
    FehlerSammler* vorher_;
};

template <class Handler>
void Schutz(Handler&& handler) {
    try {
        std::forward<Handler>(handler)();
    } catch (...) {
        if (auto* sammler = FehlerSammler::aktiv())
            sammler->aufnehmen(std::current_exception());
        else
            FehlerZeigen(std::current_exception());
    }
}

}  // namespace tarvolin::plattform
