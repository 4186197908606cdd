// The INI engine through its public interface: any existing file, then a few writes. Every written
// key reads back by the profile rules (blanks and tabs around the value and one pair of enclosing
// quotes dropped, at most 2047 characters, line breaks as blanks, names matched without regard to
// case), every line of the old file survives in its order with its bytes, except that a key line of
// a written key (in a section of the written name) may carry a new value after its "=", a byte-order
// mark at the start stays there, and no temporary file is left beside it.
#include <fuzzer/FuzzedDataProvider.h>
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/storage/cp1252.h"
#include "core/storage/inifile.h"
#include "pruefung.h"

namespace {

using namespace tarvolin;
namespace fs = std::filesystem;

std::string_view Getrimmt(std::string_view t) {
    const auto anfang = t.find_first_not_of(" \t");
    if (anfang == std::string_view::npos) return {};
    return t.substr(anfang, t.find_last_not_of(" \t") - anfang + 1);
}

constexpr std::string_view kBom = "\xEF\xBB\xBF";

// Lines as an editor shows them: after a byte-order mark at the start, split at LF with one CR
// before it dropped; a CR at the very end of the text ends the last line too. A text without any
// LF is split at CR. Any other CR is part of its line.
std::vector<std::string> Zeilen(std::string_view text) {
    if (text.starts_with(kBom)) text.remove_prefix(kBom.size());
    const char trenner = text.find('\n') == std::string_view::npos ? '\r' : '\n';
    std::vector<std::string> zeilen;
    while (!text.empty()) {
        const auto ende = text.find(trenner);
        std::string_view zeile = text.substr(0, ende);
        if (trenner == '\n' && zeile.ends_with('\r')) zeile.remove_suffix(1);
        zeilen.emplace_back(zeile);
        text.remove_prefix(ende == std::string_view::npos ? text.size() : ende + 1);
    }
    return zeilen;
}

// A name as the file would hold it (1252, line breaks as blanks, trimmed).
std::string Dateiform(std::string_view utf8) {
    std::string t = Utf8NachCp1252(utf8);
    for (char& c : t)
        if (c == '\r' || c == '\n') c = ' ';
    return std::string(Getrimmt(t));
}

std::string Gefaltet(std::string_view utf8) {
    std::string t = Dateiform(utf8);
    for (char& c : t) c = static_cast<char>(Cp1252Gross(static_cast<unsigned char>(c)));
    return t;
}

// Names a line of the form "[name]" or "name=value" can carry at all.
bool GueltigerAbschnitt(std::string_view utf8) { return Dateiform(utf8).find(']') == std::string::npos; }
bool GueltigerSchluessel(std::string_view utf8) {
    const std::string t = Dateiform(utf8);
    return t.find('=') == std::string::npos && !t.starts_with(';') && !t.starts_with('[');
}

// What the profile rules make of a written value when it is read.
std::string GelesenerWert(std::string_view utf8) {
    std::string t = Utf8NachCp1252(utf8);
    for (char& c : t)
        if (c == '\r' || c == '\n') c = ' ';
    std::string_view w = Getrimmt(t);
    if (w.size() >= 2 && (w.front() == '"' || w.front() == '\'') && w.back() == w.front()) w = w.substr(1, w.size() - 2);
    return Cp1252NachUtf8(w.substr(0, 2047));
}

// Section and key names of the file's lines, as UTF-8, for writes that hit what is there.
std::vector<std::string> NamenAus(const std::vector<std::string>& zeilen) {
    std::vector<std::string> namen = {"Tarvolin", "Datei", "Ritzel", "Übersetzung", "x"};
    for (const std::string& zeile : zeilen) {
        const std::string_view inhalt = Getrimmt(zeile);
        if (inhalt.starts_with('[')) {
            namen.push_back(Cp1252NachUtf8(inhalt.substr(1, inhalt.find(']') - 1)));
        } else if (!inhalt.empty() && !inhalt.starts_with(';')) {
            namen.push_back(Cp1252NachUtf8(Getrimmt(inhalt.substr(0, inhalt.find('=')))));
        }
    }
    return namen;
}

std::string Name(FuzzedDataProvider& fdp, const std::vector<std::string>& namen) {
    std::string name = namen[fdp.ConsumeIntegralInRange<std::size_t>(0, namen.size() - 1)];
    // Other case and blanks around must find the same name.
    auto maske = fdp.ConsumeIntegral<std::uint16_t>();
    for (char& c : name) {
        if (((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) && (maske & 1)) c = static_cast<char>(c ^ 0x20);
        maske = static_cast<std::uint16_t>(maske >> 1 | maske << 15);
    }
    if (maske & 0x100) name = " \t" + name + " ";
    return name;
}

// The same name for the profile rules: ASCII letters in the other case, blanks around.
std::string AndereSchreibung(std::string name) {
    for (char& c : name)
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) c = static_cast<char>(c ^ 0x20);
    return " " + name + "\t";
}

struct Geschrieben {
    enum Art { Text, Zahl, Wahrheit } art = Text;
    std::string abschnitt, schluessel, wert;
    std::int64_t zahl = 0;
};

// Bytes of the file (1252) trimmed and folded, to compare names as the profile rules do.
std::string FaltenRoh(std::string_view roh) {
    std::string t(Getrimmt(roh));
    for (char& c : t) c = static_cast<char>(Cp1252Gross(static_cast<unsigned char>(c)));
    return t;
}

// Old line and new line: the same bytes, or, for a key line of a key that was written in its
// section, the old line's text up to "=" followed by a new value.
bool Ueberlebt(const std::string& alt, const std::string& neu, bool geschrieben) {
    if (alt == neu) return true;
    if (!geschrieben) return false;
    const std::string_view inhalt = Getrimmt(alt);
    if (inhalt.empty() || inhalt.starts_with(';') || inhalt.starts_with('[')) return false;
    const auto gleich = alt.find('=');
    const std::string kopf = gleich == std::string::npos ? std::string(inhalt) + "=" : alt.substr(0, gleich + 1);
    return neu.starts_with(kopf);
}

fs::path Ordner() {
    static const fs::path ordner = [] {
        std::string muster = (fs::exists("/dev/shm") ? std::string("/dev/shm") : fs::temp_directory_path().string()) +
                             "/tarvolin-inifuzz-XXXXXX";
        PRUEFEN(mkdtemp(muster.data()) != nullptr);
        return fs::path(muster);
    }();
    return ordner;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    FuzzedDataProvider fdp(daten, groesse);
    const int schreibvorgaenge = fdp.ConsumeIntegralInRange(1, 6);
    const bool dateiDa = fdp.ConsumeBool() || groesse > 16;
    const std::string alt = fdp.ConsumeRandomLengthString(1 << 16);

    const fs::path datei = Ordner() / "Tarvolin.ini";
    fs::remove(datei);
    if (dateiDa) std::ofstream(datei, std::ios::binary) << alt;
    const std::vector<std::string> alteZeilen = dateiDa ? Zeilen(alt) : std::vector<std::string>{};
    const std::vector<std::string> namen = NamenAus(alteZeilen);

    TIniFile ini(datei);
    std::map<std::pair<std::string, std::string>, Geschrieben> erwartet;
    for (int i = 0; i < schreibvorgaenge; ++i) {
        Geschrieben g;
        g.abschnitt = Name(fdp, namen);
        g.schluessel = Name(fdp, namen);
        g.art = static_cast<Geschrieben::Art>(fdp.ConsumeIntegralInRange(0, 2));
        if (!GueltigerAbschnitt(g.abschnitt) || !GueltigerSchluessel(g.schluessel)) continue;
        switch (g.art) {
            case Geschrieben::Text:
                g.wert = fdp.ConsumeRandomLengthString(3000);
                ini.WriteString(g.abschnitt, g.schluessel, g.wert);
                break;
            case Geschrieben::Zahl:
                g.zahl = fdp.ConsumeIntegral<std::int64_t>();
                ini.WriteInteger(g.abschnitt, g.schluessel, g.zahl);
                break;
            case Geschrieben::Wahrheit:
                g.zahl = fdp.ConsumeBool();
                ini.WriteBool(g.abschnitt, g.schluessel, g.zahl != 0);
                break;
        }
        erwartet[{Gefaltet(g.abschnitt), Gefaltet(g.schluessel)}] = g;
    }

    for (const auto& [name, g] : erwartet) {
        const std::string abschnitt = AndereSchreibung(g.abschnitt), schluessel = AndereSchreibung(g.schluessel);
        switch (g.art) {
            case Geschrieben::Text:
                PRUEFEN(ini.ReadString(abschnitt, schluessel, "\x01" "fehlt") == GelesenerWert(g.wert));
                break;
            case Geschrieben::Zahl:
                PRUEFEN(ini.ReadInteger(abschnitt, schluessel, ~g.zahl) == g.zahl);
                break;
            case Geschrieben::Wahrheit:
                PRUEFEN(ini.ReadBool(abschnitt, schluessel, g.zahl == 0) == (g.zahl != 0));
                break;
        }
    }

    std::ifstream lesen(datei, std::ios::binary);
    const std::string neu((std::istreambuf_iterator<char>(lesen)), std::istreambuf_iterator<char>());
    if (erwartet.empty()) {
        PRUEFEN(dateiDa ? neu == alt : !fs::exists(datei));
        return 0;
    }
    // A new file gets CR LF after every line; an existing one keeps its own line endings, which the
    // line comparison below reads either way.
    if (!dateiDa) {
        PRUEFEN(neu.ends_with("\r\n"));
        for (std::size_t p = neu.find('\n'); p != std::string::npos; p = neu.find('\n', p + 1))
            PRUEFEN(neu[p - 1] == '\r');
    }

    // A byte-order mark stays in front, and none comes without one.
    PRUEFEN(neu.starts_with(kBom) == (dateiDa && alt.starts_with(kBom)));

    // For every old line: may its value change? Only on a key line of a written key in a section
    // of the written name.
    std::vector<bool> geschrieben(alteZeilen.size(), false);
    std::string abschnitt;
    for (std::size_t i = 0; i < alteZeilen.size(); ++i) {
        const std::string_view inhalt = Getrimmt(alteZeilen[i]);
        if (inhalt.starts_with('[')) {
            abschnitt = FaltenRoh(inhalt.substr(1, inhalt.find(']') - 1));
        } else if (!inhalt.empty() && !inhalt.starts_with(';')) {
            geschrieben[i] = erwartet.contains({abschnitt, FaltenRoh(inhalt.substr(0, inhalt.find('=')))});
        }
    }

    const std::vector<std::string> neueZeilen = Zeilen(neu);
    std::size_t a = 0;
    for (const std::string& zeile : neueZeilen) {
        if (a < alteZeilen.size() && Ueberlebt(alteZeilen[a], zeile, geschrieben[a])) {
            ++a;
        } else {
            // Added: a key line, a section header, or the blank line before a new section.
            PRUEFEN(zeile.empty() || zeile.starts_with('[') || zeile.find('=') != std::string::npos);
        }
    }
    PRUEFEN(a == alteZeilen.size());
    PRUEFEN(neueZeilen.size() <= alteZeilen.size() + 3 * erwartet.size());

    for (const auto& eintrag : fs::directory_iterator(Ordner())) PRUEFEN(eintrag.path() == datei);
    return 0;
}
