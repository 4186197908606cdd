/*
 * Holds the first exception in the innermost active collector until its owner calls
 * weiterreichen(), or turns an exception into an error box.
 */
#include "platform/schutz.h"

#include <stdexcept>

namespace tarvolin::plattform {
namespace {
FehlerSammler* aktiverSammler = nullptr;
}

void FehlerZeigen(const std::exception_ptr& fehler) {
    try {
        std::rethrow_exception(fehler);
    } catch (const std::bad_alloc&) {
        desktop().Fehlerbox(QStringLiteral("Zu wenig Arbeitsspeicher"));
    } catch (const std::exception& e) {
        desktop().Fehlerbox(QString::fromUtf8(e.what()));
    } catch (...) {
        desktop().Fehlerbox(QStringLiteral("Unbekannter Fehler"));
    }
}

FehlerSammler::FehlerSammler() : vorher_(aktiverSammler) { aktiverSammler = this; }
// Restores the enclosing collector, so nested ones must end in reverse order; an error not yet
// passed on is dropped.
FehlerSammler::~FehlerSammler() { aktiverSammler = vorher_; }
FehlerSammler* FehlerSammler::aktiv() { return aktiverSammler; }

void FehlerSammler::aufnehmen(std::exception_ptr fehler) {
    if (!fehler_) fehler_ = std::move(fehler);
}

void FehlerSammler::weiterreichen() {
    // The exchange empties fehler_ before throwing, so a second call does not throw the same error
    // again.
    if (fehler_) std::rethrow_exception(std::exchange(fehler_, nullptr));
}

}  // namespace tarvolin::plattform
