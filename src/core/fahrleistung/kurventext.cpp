/*
 * Takes the raw bytes of a dyno file to numbers in stages: AlsUtf8 settles the encoding, Zeilen
 * cuts the text into lines and Felder a line into fields. The decimal separator is settled before
 * numbers are read: DezimalBezeugen and ZitateBezeugen gather evidence in one Dezimalzeugnis, and
 * DezimalAus turns that into the Dezimal which Zahl takes. Gruppiert serves both the evidence and
 * the parsing, so the two agree on what counts as thousands groups. The lines are views, so the
 * text they were cut from must outlive them.
 */
#include "core/fahrleistung/kurventext.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include "core/storage/cp1252.h"

namespace tarvolin::kurventext {

namespace {

// Appends code point c as one to four UTF-8 bytes: the lead byte carries the length and the top
// bits, each further byte six bits. U+00E4 becomes C3 A4.
void Anhaengen(std::string& s, std::uint32_t c) {
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (c >> 18));
        s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string Utf16(std::string_view b, bool gross) {
    std::string s;
    s.reserve(b.size() / 2);
    const auto einheit = [&](std::size_t i) {
        const auto a = static_cast<unsigned char>(b[i]), c = static_cast<unsigned char>(b[i + 1]);
        return static_cast<std::uint32_t>(gross ? (a << 8 | c) : (c << 8 | a));
    };
    // The bound i + 1 leaves out an odd last byte, which forms no whole unit.
    for (std::size_t i = 0; i + 1 < b.size(); i += 2) {
        std::uint32_t c = einheit(i);
        if (c >= 0xD800 && c < 0xDC00 && i + 3 < b.size()) {
            const std::uint32_t d = einheit(i + 2);
            if (d >= 0xDC00 && d < 0xE000) {
                // Each half of a surrogate pair carries ten bits above 0x10000: D83D DE00 gives
                // 0x10000 + 0xF400 + 0x200 = 0x1F600. The extra step of i consumes the second
                // half.
                c = 0x10000 + ((c - 0xD800) << 10) + (d - 0xDC00);
                i += 2;
            } else {
                // Only the unpaired half is replaced; i stays, so the unit after it is still read
                // as a character of its own.
                c = 0xFFFD;
            }
        } else if (c >= 0xD800 && c < 0xE000) {
            c = 0xFFFD;
        }
        Anhaengen(s, c);
    }
    return s;
}

// The length of the UTF-8 sequence at i, 0 when it is none.
std::size_t Folge(std::string_view s, std::size_t i) {
    const auto c = static_cast<unsigned char>(s[i]);
    // C0 and C1 could only begin overlong forms, and lead bytes above F4 lie beyond U+10FFFF, so
    // they count as no sequence.
    std::size_t n = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 && c >= 0xC2 ? 2 : (c & 0xF0) == 0xE0 ? 3
                                : (c & 0xF8) == 0xF0 && c <= 0xF4 ? 4 : 0;
    // A sequence cut off by the end of the text is refused before its missing bytes would be read.
    if (n == 0 || i + n > s.size()) return 0;
    for (std::size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 0;
    return n;
}

bool GueltigesUtf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t n = Folge(s, i);
        if (n == 0) return false;
        i += n;
    }
    return true;
}

bool Blank(char c) { return c == ' ' || c == '\t'; }

std::string_view Getrimmt(std::string_view s) {
    while (!s.empty() && Blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && Blank(s.back())) s.remove_suffix(1);
    return s;
}

bool Ziffer(char c) { return c >= '0' && c <= '9'; }

// Digits in groups of three after the first group of one to three: "12.500", "1.000.000".
bool Gruppiert(std::string_view ziffern, char tausender) {
    // Counts the digits since the last separator. "12.500" closes a first group of 2 and ends with
    // 3, so it is grouped; "1234.500" fails at the point because its first group has 4 digits.
    std::size_t gruppe = 0, gruppen = 0;
    bool erste = true;
    for (const char c : ziffern) {
        if (c == tausender) {
            if ((erste && (gruppe == 0 || gruppe > 3)) || (!erste && gruppe != 3)) return false;
            erste = false;
            gruppe = 0;
            ++gruppen;
        } else if (Ziffer(c)) {
            ++gruppe;
        } else {
            return false;
        }
    }
    // Without a separator the text is not grouped, so a plain "500" gives false.
    return gruppen > 0 && gruppe == 3;
}

}  // namespace

// Both alternatives are strings, so only the index tells them apart: 0 is the text, 1 the message.
// Marks are checked first, since they settle the encoding without looking at the content.
std::variant<std::string, std::string> AlsUtf8(std::string_view b) {
    using Ergebnis = std::variant<std::string, std::string>;
    if (b.starts_with("\xEF\xBB\xBF")) return Ergebnis(std::in_place_index<0>, b.substr(3));
    if (b.starts_with("\xFF\xFE")) return Ergebnis(std::in_place_index<0>, Utf16(b.substr(2), false));
    if (b.starts_with("\xFE\xFF")) return Ergebnis(std::in_place_index<0>, Utf16(b.substr(2), true));
    // UTF-16 without its mark: a zero byte in every other place of the opening text
    const std::size_t probe = std::min<std::size_t>(b.size(), 4096);
    std::size_t nullGerade = 0, nullUngerade = 0;
    for (std::size_t i = 0; i < probe; ++i)
        if (b[i] == '\0') ++(i % 2 ? nullUngerade : nullGerade);
    // Has to come before the UTF-8 check, because a zero byte is valid UTF-8 and such a file would
    // pass as text. Plain ASCII in UTF-16 has zeros in half of its bytes; a quarter, 1024 of 4096,
    // is enough here.
    if (probe >= 4 && std::max(nullGerade, nullUngerade) * 4 >= probe)
        return Ergebnis(std::in_place_index<1>,
                        "Die Datei ist offenbar UTF-16 ohne Byte-Order-Mark (jedes zweite Byte ist 0). "
                        "Bitte als UTF-8 oder als Unicode-Text mit Byte-Order-Mark speichern.");
    if (GueltigesUtf8(b)) return Ergebnis(std::in_place_index<0>, b);
    return Ergebnis(std::in_place_index<0>, Cp1252NachUtf8(b));
}

// Empty lines are kept, so positions in the result match the file's line numbers. A text that ends
// in a line break gives an empty last line, and an empty text gives one empty line.
std::vector<std::string_view> Zeilen(std::string_view text) {
    std::vector<std::string_view> zeilen;
    std::size_t anfang = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n' && text[i] != '\r') continue;
        zeilen.push_back(text.substr(anfang, i - anfang));
        // Steps over the LF of a CR LF pair, which would otherwise add an empty line after each
        // real one.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        anfang = i + 1;
    }
    zeilen.push_back(text.substr(anfang));
    return zeilen;
}

void Felder(std::string_view zeile, char trenner, std::vector<std::string>& felder) {
    std::size_t n = 0;
    // Hands out the next field emptied but with its old storage. The reference holds only until
    // the next call, which may grow the vector.
    const auto neu = [&]() -> std::string& {
        if (felder.size() <= n) felder.emplace_back();
        std::string& f = felder[n++];
        f.clear();
        return f;
    };
    std::size_t i = 0;
    // Leading blanks would otherwise give an empty first field and trailing ones an empty last
    // field.
    if (trenner == Leerraum) zeile = Getrimmt(zeile);
    if (trenner != Leerraum && zeile.find('"') == std::string_view::npos) {
        // the common line without quotes: fields are plain ranges
        while (true) {
            const std::size_t ende = zeile.find(trenner, i);
            neu().assign(Getrimmt(zeile.substr(i, ende == std::string_view::npos ? std::string_view::npos : ende - i)));
            if (ende == std::string_view::npos) break;
            i = ende + 1;
        }
        // Drops fields left from a longer line before this one.
        felder.resize(n);
        return;
    }
    while (true) {
        std::string& feld = neu();
        bool zitat = false;
        for (; i < zeile.size(); ++i) {
            const char c = zeile[i];
            if (zitat) {
                // Inside quotes a doubled quote gives one and skips its partner, so "a""b" becomes
                // a"b. A quote that is never closed takes in the rest of the line, separators
                // included.
                if (c == '"' && i + 1 < zeile.size() && zeile[i + 1] == '"') feld += '"', ++i;
                else if (c == '"') zitat = false;
                else feld += c;
            } else if (c == '"') {
                zitat = true;
            } else if (c == trenner || (trenner == Leerraum && Blank(c))) {
                break;
            } else {
                feld += c;
            }
        }
        const std::string_view t = Getrimmt(feld);
        // t points into feld, so a separate string is built before feld is overwritten.
        if (t.size() != feld.size()) feld = std::string(t);
        if (i >= zeile.size()) break;
        // Steps over the separator. When it was the last character, the next round adds an empty
        // field, as the branch without quotes does too.
        ++i;
        if (trenner == Leerraum)
            while (i < zeile.size() && Blank(zeile[i])) ++i;
    }
    felder.resize(n);
}

// Only ever sets flags, so one Dezimalzeugnis can collect over many fields. Texts that do not
// start with a digit after the sign say nothing. "48,5" in a ';' file speaks for the comma, while
// "12.500" fits both readings and leaves the flags alone.
void DezimalBezeugen(std::string_view feld, char trenner, Dezimalzeugnis& z) {
    feld = Getrimmt(feld);
    if (!feld.empty() && (feld.front() == '-' || feld.front() == '+')) feld.remove_prefix(1);
    if (feld.empty() || !Ziffer(feld.front())) return;
    const std::size_t p = feld.rfind('.'), k = feld.rfind(',');
    if (p != std::string_view::npos && k != std::string_view::npos) {
        (p > k ? z.punkt : z.komma) = true;  // "1.234,5": the last one is the decimal separator
        return;
    }
    for (const char c : {'.', ','}) {
        if (c == trenner || feld.find(c) == std::string_view::npos) continue;
        // a single separator not followed by exactly three digits can only be a decimal one
        if (!Gruppiert(feld, c)) (c == '.' ? z.punkt : z.komma) = true;
    }
}

// Needs the raw line, since Felder removes the quotes. A quoted "48,038" counts although it has
// three digits after the comma, which DezimalBezeugen would leave open.
void ZitateBezeugen(std::string_view zeile, Dezimalzeugnis& z) {
    for (std::size_t i = zeile.find('"'); i != std::string_view::npos;) {
        const std::size_t ende = zeile.find('"', i + 1);
        if (ende == std::string_view::npos) return;
        std::string_view feld = Getrimmt(zeile.substr(i + 1, ende - i - 1));
        if (!feld.empty() && (feld.front() == '-' || feld.front() == '+')) feld.remove_prefix(1);
        const bool zahl = !feld.empty() && Ziffer(feld.front()) &&
                          feld.find_first_not_of("0123456789,") == std::string_view::npos;
        if (zahl && feld.find(',') != std::string_view::npos) z.kommaZitiert = true;
        i = zeile.find('"', ende + 1);
    }
}

Dezimal DezimalAus(const Dezimalzeugnis& z, char trenner) {
    // a comma-separated file holds a decimal comma only inside quotes
    if (trenner == ',') return !z.kommaZitiert ? Dezimal::Punkt : z.punkt ? Dezimal::Offen : Dezimal::Komma;
    // Evidence for both separators, or for neither, leaves the question open, and Zahl then
    // decides field by field.
    const bool komma = z.komma || z.kommaZitiert;
    if (komma && !z.punkt) return Dezimal::Komma;
    if (z.punkt && !komma) return Dezimal::Punkt;
    return Dezimal::Offen;
}

// Rewrites the field into the form std::from_chars reads: no plus sign, no groups, a point as
// decimal separator. With Dezimal::Komma "1.234,5" reaches the buffer as "1234.5".
std::optional<double> Zahl(std::string_view feld, Dezimal dezimal, bool tausenderBevorzugt) {
    feld = Getrimmt(feld);
    // Each character is copied at most once, so 64 of them always fit into the buffer of 72.
    if (feld.empty() || feld.size() > 64) return std::nullopt;
    char puffer[72];
    std::size_t n = 0;
    std::string_view rest = feld;
    if (rest.front() == '+') rest.remove_prefix(1);
    if (!rest.empty() && rest.front() == '-') puffer[n++] = '-', rest.remove_prefix(1);
    // Also keeps out "inf" and "nan", which std::from_chars would accept.
    if (rest.empty() || !(Ziffer(rest.front()) || rest.front() == '.' || rest.front() == ',')) return std::nullopt;
    const bool punkt = rest.find('.') != std::string_view::npos, komma = rest.find(',') != std::string_view::npos;
    char dez = '.', tsd = ',';
    if (dezimal == Dezimal::Komma) dez = ',', tsd = '.';
    else if (dezimal == Dezimal::Offen) {
        if (punkt && komma) {
            dez = rest.rfind('.') > rest.rfind(',') ? '.' : ',';
        } else {
            dez = komma ? ',' : '.';
            // A lone kind of separator counts as decimal, so "12.500" is 12.5. With
            // tausenderBevorzugt its grouping swaps the roles: dez becomes ',' and tsd '.', which
            // gives 12500.
            if (tausenderBevorzugt) {
                const std::size_t e = rest.find_first_of("eE");
                if (Gruppiert(rest.substr(0, e), dez)) dez = dez == '.' ? ',' : '.';
            }
        }
        tsd = dez == '.' ? ',' : '.';
    }
    // the part before the decimal separator may hold thousands groups
    const std::size_t d = rest.find(dez);
    std::string_view ganz = rest.substr(0, d);
    // The exponent of a number without decimals, as in "1e3", is split off so that the group check
    // sees digits only.
    const std::size_t e = ganz.find_first_of("eE");
    std::string_view nachE = e == std::string_view::npos ? std::string_view() : ganz.substr(e);
    if (e != std::string_view::npos) ganz = ganz.substr(0, e);
    if (ganz.find(tsd) != std::string_view::npos && !Gruppiert(ganz, tsd)) return std::nullopt;
    for (const char c : ganz)
        if (c != tsd) puffer[n++] = c;
    for (const char c : nachE) puffer[n++] = c;
    if (d != std::string_view::npos)
        for (const char c : rest.substr(d)) {
            // Thousands groups can stand only before the decimal separator.
            if (c == tsd) return std::nullopt;
            puffer[n++] = c == dez ? '.' : c;
        }
    double wert = 0;
    const auto [ende, fehler] = std::from_chars(puffer, puffer + n, wert);
    // The whole buffer must be used up, so a number with a unit such as "48 kg" gives nothing
    // instead of 48.
    if (fehler != std::errc() || ende != puffer + n || !std::isfinite(wert)) return std::nullopt;
    return wert;
}

// Counts sequences, not bytes, so the cut never splits a character. Each byte that starts no valid
// sequence shows as U+FFFD and counts as one.
std::string Auszug(std::string_view text) {
    constexpr std::size_t Hoechstens = 40;
    std::string r;
    std::size_t zeichen = 0, i = 0;
    for (; i < text.size() && zeichen < Hoechstens; ++zeichen) {
        const std::size_t n = Folge(text, i);
        const auto c = static_cast<unsigned char>(text[i]);
        if (n == 0) {
            r += "\xEF\xBF\xBD";
            ++i;
        } else if (n == 1 && (c < 0x20 || c == 0x7F)) {
            r += '?';
            ++i;
        } else {
            r.append(text.substr(i, n));
            i += n;
        }
    }
    // Exactly 40 characters leave nothing over and get no ellipsis.
    if (i < text.size()) r += "…";
    return r;
}

}  // namespace tarvolin::kurventext
