#pragma once
// Errors of the program. Each carries the German text that the error box shows as it stands.
#include <stdexcept>
#include <string>

namespace tarvolin {

class Fehler : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A text that is no valid number.
class EConvertError : public Fehler {
public:
    using Fehler::Fehler;
};

// Floating-point faults: never infinities or NaN, always one of these.
class EMathError : public Fehler {
public:
    using Fehler::Fehler;
};
class EZeroDivide : public EMathError {
public:
    EZeroDivide() : EMathError("Gleitkommadivision durch Null") {}
};
class EInvalidOp : public EMathError {
public:
    EInvalidOp() : EMathError("Ungültige Gleitkommaoperation") {}
};
class EOverflow : public EMathError {
public:
    EOverflow() : EMathError("Gleitkommaüberlauf") {}
};

// A file that cannot be opened, read or written ("Datei nicht gefunden", "Dateizugriff verweigert", ...).
class EInOutError : public Fehler {
public:
    using Fehler::Fehler;
};

// A file that cannot be created: "Datei %s kann nicht erstellt werden".
class EFCreateError : public Fehler {
public:
    using Fehler::Fehler;
};

// A settings file that cannot be written: "In %s kann nicht geschrieben werden".
class EIniFileError : public Fehler {
public:
    using Fehler::Fehler;
};

}  // namespace tarvolin
