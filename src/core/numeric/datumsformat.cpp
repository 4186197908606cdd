/*
 * Turns a strftime date format into a Qt date pattern in one pass. QtDatumsmuster walks the
 * characters and hands literals to Muster's Text and converted fields to its Feld, while
 * Umwandlung maps one conversion letter to its field. Muster remembers whether a quoted run is
 * open, so Fertig must come last to close it.
 */
#include "core/numeric/datumsformat.h"

namespace tarvolin {
namespace {

bool Buchstabe(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Builds the pattern: literal ASCII letters and quotes in one pair of quotes per run (a quote
// doubled inside), everything else as it comes.
class Muster {
public:
    void Text(char c) {
        if (Buchstabe(c) || c == '\'') {
            if (!offen_) muster_ += '\'';
            offen_ = true;
            // A quote is doubled inside the run, so the literal o'clock becomes 'o''clock'.
            muster_ += c == '\'' ? "''" : std::string(1, c);
        } else {
            Schliessen();
            muster_ += c;
        }
    }
    void Feld(const std::string& teil) {
        // An open quote must close first, or Qt would read the field's letters as text.
        Schliessen();
        muster_ += teil;
    }
    std::string Fertig() {
        Schliessen();
        return muster_;
    }

private:
    void Schliessen() {
        if (offen_) muster_ += '\'';
        offen_ = false;
    }
    std::string muster_;
    bool offen_ = false;
};

std::optional<std::string> Umwandlung(char c) {
    switch (c) {
        case 'd': return "dd";
        case 'e': return "d";
        case 'm': return "MM";
        case 'y': return "yy";
        case 'Y': return "yyyy";
        case 'b':
        case 'h': return "MMM";
        case 'B': return "MMMM";
        case 'a': return "ddd";
        case 'A': return "dddd";
        case 'D': return "MM/dd/yy";
        case 'F': return "yyyy-MM-dd";
        case '%': return "%";
        case 'n':
        case 't': return " ";
        default: return std::nullopt;
    }
}

}  // namespace

std::optional<std::string> QtDatumsmuster(std::string_view format) {
    Muster muster;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%') {
            muster.Text(format[i]);
            continue;
        }
        ++i;
        // '-' and '_' write a number without its leading zero ('_' pads with a blank, which Qt cannot).
        bool ungepolstert = false;
        while (i < format.size() && (format[i] == '-' || format[i] == '_' || format[i] == '0' || format[i] == '^' ||
                                     format[i] == '#' || format[i] == 'E' || format[i] == 'O')) {
            ungepolstert = ungepolstert || format[i] == '-' || format[i] == '_';
            ++i;
        }
        // A format that ends right after % or its flags has no conversion letter left to read.
        if (i == format.size()) return std::nullopt;
        auto teil = Umwandlung(format[i]);
        // Only the padded day and month shrink: %-d gives d and %-m gives M, while %-y stays yy.
        if (teil && ungepolstert && (*teil == "dd" || *teil == "MM")) teil->pop_back();
        if (!teil) return std::nullopt;
        // %%, %n and %t stand for literal characters, so they take the same path as plain text.
        if (*teil == "%" || *teil == " ") muster.Text((*teil)[0]);
        else muster.Feld(*teil);
    }
    std::string fertig = muster.Fertig();
    if (fertig.empty()) return std::nullopt;
    return fertig;
}

}  // namespace tarvolin
