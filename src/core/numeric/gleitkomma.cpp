/*
 * Computes in long double and has Geprueft judge each result together with its operands, so a NaN
 * or a new overflow throws at the operation that produced it.
 */
#include "core/numeric/gleitkomma.h"

#include <cmath>

namespace tarvolin {

namespace {

// The operands were finite (or the fault lies with them); judge what the operation made of them.
Ext Geprueft(long double a, long double b, long double ergebnis) {
    if (std::isnan(ergebnis)) throw EInvalidOp();
    // An infinity that came in through an operand passes; only finite operands make it an
    // overflow.
    if (std::isinf(ergebnis) && std::isfinite(a) && std::isfinite(b)) throw EOverflow();
    return Ext(ergebnis);
}

}  // namespace

Ext operator+(Ext a, Ext b) { return Geprueft(a.wert(), b.wert(), a.wert() + b.wert()); }

Ext operator-(Ext a, Ext b) { return Geprueft(a.wert(), b.wert(), a.wert() - b.wert()); }

Ext operator*(Ext a, Ext b) { return Geprueft(a.wert(), b.wert(), a.wert() * b.wert()); }

Ext operator/(Ext a, Ext b) {
    // Zero divisors are caught before dividing, because a finite x / 0 gives an infinity that
    // Geprueft would report as overflow.
    if (b.wert() == 0.0L) {
        if (a.wert() == 0.0L || std::isnan(a.wert())) throw EInvalidOp();
        throw EZeroDivide();
    }
    return Geprueft(a.wert(), b.wert(), a.wert() / b.wert());
}

double AlsDouble(Ext x) {
    const long double w = x.wert();
    if (std::isnan(w)) throw EInvalidOp();
    const double d = static_cast<double>(w);
    if (std::isinf(d) && std::isfinite(w)) throw EOverflow();
    return d;
}

}  // namespace tarvolin
