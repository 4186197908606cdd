/*
 * Turns raw text into lines, fields, numbers, times and XML pieces, and cuts excerpts that can be
 * shown. The functions share no state; input that does not parse gives an empty optional, not an
 * exception or a partial value. Zeitwert builds on the others: it tries Zahl first, then Iso8601,
 * then the form with colons. Functions returning a string_view point into the caller's text, which
 * has to outlive the result.
 */
#include "core/strecke/rundentext.h"

#include <array>
#include <charconv>
#include <cmath>

namespace tarvolin {

namespace {

// Counted in UTF-8 characters, not bytes: an excerpt can take up to 160 bytes before the ellipsis.
constexpr std::size_t AuszugZeichen = 40;

bool Leer(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Nothing when the text is too short, so callers may ask for positions past its end.
std::optional<int> Ziffern(std::string_view s, std::size_t von, std::size_t anzahl) {
    if (von + anzahl > s.size()) return std::nullopt;
    int w = 0;
    for (std::size_t i = von; i < von + anzahl; ++i) {
        if (s[i] < '0' || s[i] > '9') return std::nullopt;
        w = w * 10 + (s[i] - '0');
    }
    return w;
}

// Days since 1970-01-01 of a date in the proleptic Gregorian calendar.
long long Tage(int jahr, int monat, int tag) {
    // The year is counted from March, which puts the leap day last: January and February belong to
    // the year before.
    jahr -= monat <= 2;
    // Rounds down for negative years too; plain division would round towards zero.
    const long long era = (jahr >= 0 ? jahr : jahr - 399) / 400;
    const long long yoe = jahr - era * 400;
    const long long doy = (153 * (monat + (monat > 2 ? -3 : 9)) + 2) / 5 + tag - 1;
    const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 1970-01-01 is counted in 1969: era 4, yoe 369, doy 306, doe 135080; 4 * 146097 + 135080 -
    // 719468 = 0.
    return era * 146097 + doe - 719468;
}

// Length in bytes of the well-formed UTF-8 character at s[i] (no overlong forms, no surrogates,
// nothing above U+10FFFF), 0 when broken.
std::size_t Utf8Laenge(std::string_view s, std::size_t i) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) return 1;
    std::size_t n;
    unsigned char tief = 0x80, hoch = 0xBF;  // the second byte's range
    if (c >= 0xC2 && c <= 0xDF) n = 2;
    else if (c >= 0xE0 && c <= 0xEF) n = 3, tief = c == 0xE0 ? 0xA0 : 0x80, hoch = c == 0xED ? 0x9F : 0xBF;
    else if (c >= 0xF0 && c <= 0xF4) n = 4, tief = c == 0xF0 ? 0x90 : 0x80, hoch = c == 0xF4 ? 0x8F : 0xBF;
    else return 0;
    if (i + n > s.size()) return 0;
    const auto zweites = static_cast<unsigned char>(s[i + 1]);
    if (zweites < tief || zweites > hoch) return 0;
    // The further bytes only need the leading bits 10; the narrower limits apply to the second
    // byte alone.
    for (std::size_t k = 2; k < n; ++k)
        if ((static_cast<unsigned char>(s[i + k]) >> 6) != 2) return 0;
    return n;
}

}  // namespace

std::string_view Getrimmt(std::string_view s) {
    while (!s.empty() && Leer(s.front())) s.remove_prefix(1);
    while (!s.empty() && Leer(s.back())) s.remove_suffix(1);
    return s;
}

// A line break at the end adds no empty line: "a\n" gives one line, "a\n\nb" three, empty content
// none. One '\r' before the break is dropped.
std::vector<std::string_view> Zeilen(std::string_view inhalt) {
    std::vector<std::string_view> zeilen;
    std::size_t anfang = 0;
    while (anfang < inhalt.size()) {
        std::size_t ende = inhalt.find('\n', anfang);
        if (ende == std::string_view::npos) ende = inhalt.size();
        std::string_view z = inhalt.substr(anfang, ende - anfang);
        if (!z.empty() && z.back() == '\r') z.remove_suffix(1);
        zeilen.push_back(z);
        anfang = ende + 1;
    }
    return zeilen;
}

std::vector<std::string> Felder(std::string_view zeile, char trenner) {
    // Starts with one field, so an empty line gives one empty field.
    std::vector<std::string> felder(1);
    bool zitat = false;
    for (std::size_t i = 0; i < zeile.size(); ++i) {
        const char c = zeile[i];
        if (zitat) {
            // Inside quotes a doubled quote stands for one, and separators are plain text:
            // a;"b;c";d gives three fields. A quote left open takes in the rest of the line.
            if (c == '"' && i + 1 < zeile.size() && zeile[i + 1] == '"') felder.back() += '"', ++i;
            else if (c == '"') zitat = false;
            else felder.back() += c;
        } else if (c == '"') {
            zitat = true;
        } else if (c == trenner) {
            felder.emplace_back();
        } else {
            felder.back() += c;
        }
    }
    // Trims after the quotes are gone, so blanks at the ends of a quoted field are lost too.
    for (std::string& f : felder) f = std::string(Getrimmt(f));
    return felder;
}

std::optional<double> Zahl(std::string_view text, char dezimal) {
    text = Getrimmt(text);
    // The limit is the buffer's size; the copy below relies on it.
    if (text.empty() || text.size() > 64) return std::nullopt;
    std::array<char, 64> puffer{};
    std::size_t n = 0;
    // A point stays a point whatever `dezimal` is: with a comma, "1,5" and "1.5" both give 1.5,
    // while "1.234,5" ends up with two points and is refused.
    for (char c : text) puffer[n++] = c == dezimal ? '.' : c;
    const char* anfang = puffer.data();
    const char* ende = puffer.data() + n;
    // std::from_chars takes no leading plus.
    if (*anfang == '+') ++anfang;
    if (anfang == ende || !(std::isdigit(static_cast<unsigned char>(*anfang)) || *anfang == '-' || *anfang == '.'))
        return std::nullopt;
    double w = 0;
    const auto [p, fehler] = std::from_chars(anfang, ende, w, std::chars_format::general);
    // The whole text has to be used up, so "12 km" is no number; the last test stops "-inf", which
    // gets past the check of the first character.
    if (fehler != std::errc() || p != ende || !std::isfinite(w)) return std::nullopt;
    return w;
}

std::string Zahltext(double wert) {
    std::array<char, 32> puffer{};
    // Without a precision this gives the shortest text that reads back as the same double, with a
    // point in any locale.
    const auto [p, fehler] = std::to_chars(puffer.data(), puffer.data() + puffer.size(), wert);
    return fehler == std::errc() ? std::string(puffer.data(), p) : std::string("?");
}

std::optional<double> Zeitwert(std::string_view text, char dezimal) {
    text = Getrimmt(text);
    // A plain number comes first: "83.5" is taken as seconds.
    if (const auto z = Zahl(text, dezimal)) return z;
    if (text.size() >= 19 && text[4] == '-' && text[7] == '-') return Iso8601(text);
    // h:mm:ss(.f) or mm:ss(.f): whole minutes and hours before the seconds
    double summe = 0;
    std::size_t teile = 0;
    while (true) {
        const std::size_t d = text.find(':');
        if (++teile > 3) return std::nullopt;
        if (d == std::string_view::npos) {
            const auto s = Zahl(text, dezimal);
            if (!s || *s < 0 || teile < 2) return std::nullopt;
            return summe * 60 + *s;
        }
        const std::string_view teil = text.substr(0, d);
        // Six digits at most keep `w` well within an int.
        if (teil.empty() || teil.size() > 6) return std::nullopt;
        int w = 0;
        for (char c : teil) {
            if (c < '0' || c > '9') return std::nullopt;
            w = w * 10 + (c - '0');
        }
        // "1:02:03.5" gives 1, then 1 * 60 + 2 = 62, and at the last part 62 * 60 + 3.5 = 3723.5.
        // Leading parts are not held below 60: "90:00" gives 5400.
        summe = summe * 60 + w;
        text.remove_prefix(d + 1);
    }
}

// Seconds since 1970-01-01 in UTC; a time without an offset is taken as UTC.
std::optional<double> Iso8601(std::string_view text) {
    text = Getrimmt(text);
    const auto jahr = Ziffern(text, 0, 4), monat = Ziffern(text, 5, 2), tag = Ziffern(text, 8, 2);
    const auto stunde = Ziffern(text, 11, 2), minute = Ziffern(text, 14, 2), sekunde = Ziffern(text, 17, 2);
    // The order matters: `sekunde` is only set when the text has at least 19 characters, which
    // makes the indexing after it valid.
    if (!jahr || !monat || !tag || !stunde || !minute || !sekunde || text[4] != '-' || text[7] != '-' ||
        (text[10] != 'T' && text[10] != 't' && text[10] != ' ') || text[13] != ':' || text[16] != ':')
        return std::nullopt;
    // Hour 24 and second 60 pass and count on: 24:00:00 is 0:00:00 of the next day.
    if (*monat < 1 || *monat > 12 || *tag < 1 || *tag > 31 || *stunde > 24 || *minute > 59 || *sekunde > 60)
        return std::nullopt;
    double bruch = 0;
    std::size_t i = 19;
    if (i < text.size() && (text[i] == '.' || text[i] == ',')) {
        double stelle = 0.1;
        ++i;
        const std::size_t von = i;
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, stelle /= 10) bruch += (text[i] - '0') * stelle;
        if (i == von) return std::nullopt;
    }
    double versatz = 0;
    if (i < text.size()) {
        if (text[i] == 'Z' || text[i] == 'z') {
            ++i;
        } else if (text[i] == '+' || text[i] == '-') {
            const double vorzeichen = text[i] == '+' ? 1 : -1;
            const auto h = Ziffern(text, i + 1, 2);
            if (!h) return std::nullopt;
            i += 3;
            // Minutes are optional: +02, +0200 and +02:00 all give 7200 s. The offset is
            // subtracted at the end, so 12:00:00+02:00 is 10:00:00 UTC.
            std::optional<int> m = 0;
            if (i < text.size() && text[i] == ':') m = Ziffern(text, i + 1, 2), i += 3;
            else if (i < text.size()) m = Ziffern(text, i, 2), i += 2;
            if (!m) return std::nullopt;
            versatz = vorzeichen * (*h * 3600 + *m * 60);
        }
    }
    if (i != text.size()) return std::nullopt;
    return static_cast<double>(Tage(*jahr, *monat, *tag)) * 86400 + *stunde * 3600 + *minute * 60 + *sekunde + bruch -
           versatz;
}

std::string Auszug(std::string_view text) {
    std::string aus;
    std::size_t zeichen = 0, i = 0;
    while (i < text.size() && zeichen < AuszugZeichen) {
        const std::size_t n = Utf8Laenge(text, i);
        const auto c = static_cast<unsigned char>(text[i]);
        // A broken byte is replaced alone and reading resumes at the next one; control characters
        // are replaced so that they cannot break up a message.
        if (n == 0 || c < 0x20 || c == 0x7F) {
            aus += '?';
            i += n == 0 ? 1 : n;
        } else {
            aus.append(text.substr(i, n));
            i += n;
        }
        ++zeichen;
    }
    // Only when something was left out: a text of exactly 40 characters gets no ellipsis.
    if (i < text.size()) aus += "…";
    return aus;
}

std::optional<std::string_view> Attribut(std::string_view tag, std::string_view name) {
    std::size_t pos = 0;
    while ((pos = tag.find(name, pos)) != std::string_view::npos) {
        // The blank before the name keeps a search for "lat" from stopping at "flat". `name` must
        // not be empty, as the search moves on by its length.
        const bool davorLeer = pos > 0 && Leer(tag[pos - 1]);
        std::size_t i = pos + name.size();
        while (i < tag.size() && Leer(tag[i])) ++i;
        if (davorLeer && i < tag.size() && tag[i] == '=') {
            ++i;
            while (i < tag.size() && Leer(tag[i])) ++i;
            if (i < tag.size() && (tag[i] == '"' || tag[i] == '\'')) {
                // Looks for the same kind of quote, so the other kind may stand inside the value.
                const std::size_t ende = tag.find(tag[i], i + 1);
                if (ende == std::string_view::npos) return std::nullopt;
                return tag.substr(i + 1, ende - i - 1);
            }
            return std::nullopt;
        }
        pos += name.size();
    }
    return std::nullopt;
}

// Finds only an opening tag without attributes and ends at the first closing tag after it. The
// content is returned trimmed, with entities left as they are.
std::optional<std::string_view> Element(std::string_view xml, std::string_view name) {
    const std::string auf = "<" + std::string(name) + ">", zu = "</" + std::string(name) + ">";
    const std::size_t a = xml.find(auf);
    if (a == std::string_view::npos) return std::nullopt;
    const std::size_t e = xml.find(zu, a + auf.size());
    if (e == std::string_view::npos) return std::nullopt;
    return Getrimmt(xml.substr(a + auf.size(), e - a - auf.size()));
}

}  // namespace tarvolin
