#pragma once
// Checked extended-precision arithmetic: every fault raises an error, never an infinity or NaN.
#include "core/fehler.h"

namespace tarvolin {

// x87 extended (64-bit mantissa) value whose operators check each result:
// x / 0 -> EZeroDivide, 0 / 0 and other NaN results -> EInvalidOp, results beyond range -> EOverflow.
class Ext {
public:
    constexpr Ext() = default;
    constexpr Ext(long double v) : wert_(v) {}  // NOLINT: implicit on purpose, for formulas
    constexpr long double wert() const { return wert_; }

    friend Ext operator+(Ext a, Ext b);
    friend Ext operator-(Ext a, Ext b);
    friend Ext operator*(Ext a, Ext b);
    friend Ext operator/(Ext a, Ext b);

private:
    long double wert_ = 0.0L;
};

// Store as double: beyond the double range -> EOverflow (underflow goes to zero quietly).
double AlsDouble(Ext x);

inline constexpr long double Pi = 3.141592653589793238462643383279502884L;

}  // namespace tarvolin
