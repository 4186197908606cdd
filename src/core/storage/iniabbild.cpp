#include "core/storage/iniabbild.h"

#include <algorithm>

#include "core/storage/inizeilen.h"

namespace tarvolin {
namespace {

constexpr std::string_view kCrLf = "\r\n";
constexpr std::string_view kLf = "\n";
constexpr std::string_view kCr = "\r";
constexpr std::string_view kBom = "\xEF\xBB\xBF";

}  // namespace

IniAbbild::IniAbbild(std::string bytes) : original_(std::make_unique<const std::string>(std::move(bytes))) {
    std::string_view text = *original_;
    // A byte-order mark as an editor puts it in front of the first line: not part of that line.
    if (text.starts_with(kBom)) {
        bom_ = true;
        text.remove_prefix(kBom.size());
    }
    // A file without any LF whose lines a CR ends, as an old editor wrote it.
    nurCr_ = text.find('\n') == std::string_view::npos && text.find('\r') != std::string_view::npos;
    const char trenner = nurCr_ ? '\r' : '\n';
    std::size_t anfang = 0;
    while (anfang < text.size()) {
        const std::size_t ende = text.find(trenner, anfang);
        Zeile zeile;
        if (nurCr_) {
            zeile.text = text.substr(anfang, ende == std::string_view::npos ? std::string_view::npos : ende - anfang);
            if (ende != std::string_view::npos) zeile.ende = kCr;
        } else if (ende == std::string_view::npos) {
            // The last line without LF: a CR it ends with is the start of its line end, as it reads
            // once the line gets its LF, so the line means the same before and after a save.
            zeile.text = text.substr(anfang);
            if (zeile.text.ends_with('\r')) {
                zeile.text.remove_suffix(1);
                zeile.ende = kCr;
            }
        } else {
            const bool cr = ende > anfang && text[ende - 1] == '\r';
            zeile.text = text.substr(anfang, ende - anfang - (cr ? 1 : 0));
            zeile.ende = cr ? kCrLf : kLf;
            if (zeilenende_.empty()) zeilenende_ = zeile.ende;
        }
        anfang = ende == std::string_view::npos ? text.size() : ende + 1;
        if (nurCr_ && zeilenende_.empty()) zeilenende_ = kCr;
        if (inizeilen::Einordnen(zeile.text).art == inizeilen::Art::Abschnitt) abschnitte_.push_back(zeilen_.size());
        zeilen_.push_back(zeile);
    }
    if (zeilenende_.empty()) zeilenende_ = kCrLf;
}

IniAbbild::Fundstelle IniAbbild::Suchen(std::string_view abschnitt, std::string_view schluessel) const {
    Fundstelle fund;
    for (std::size_t k = 0; k < abschnitte_.size(); ++k) {
        const std::size_t kopf = abschnitte_[k];
        if (!inizeilen::GleicherName(inizeilen::Einordnen(zeilen_[kopf].text).name, abschnitt)) continue;
        fund.abschnitt = kopf;
        fund.einfuegestelle = kopf + 1;
        const std::size_t ende = k + 1 < abschnitte_.size() ? abschnitte_[k + 1] : zeilen_.size();
        for (std::size_t i = kopf + 1; i < ende; ++i) {
            const inizeilen::Einordnung e = inizeilen::Einordnen(zeilen_[i].text);
            if (e.art != inizeilen::Art::Eintrag) continue;
            fund.einfuegestelle = i + 1;
            if (inizeilen::GleicherName(e.name, schluessel)) {
                fund.schluessel = i;
                break;
            }
        }
        break;  // the first section of that name counts
    }
    return fund;
}

std::optional<std::string_view> IniAbbild::Wert(std::string_view abschnitt, std::string_view schluessel) const {
    const Fundstelle fund = Suchen(abschnitt, schluessel);
    if (!fund.schluessel) return std::nullopt;
    return inizeilen::Wert(zeilen_[*fund.schluessel].text);
}

std::string_view IniAbbild::Behalten(std::string text) { return eigene_.emplace_back(std::move(text)); }

void IniAbbild::Einfuegen(std::size_t stelle, std::string text, bool abschnitt) {
    for (std::size_t& kopf : abschnitte_) {
        if (kopf >= stelle) ++kopf;
    }
    zeilen_.insert(zeilen_.begin() + static_cast<std::ptrdiff_t>(stelle), Zeile{Behalten(std::move(text)), zeilenende_});
    if (abschnitt) abschnitte_.insert(std::upper_bound(abschnitte_.begin(), abschnitte_.end(), stelle), stelle);
}

void IniAbbild::Setzen(std::string_view abschnitt, std::string_view schluessel, std::string_view wert) {
    const Fundstelle fund = Suchen(abschnitt, schluessel);
    if (fund.schluessel) {
        Zeile& zeile = zeilen_[*fund.schluessel];
        zeile.text = Behalten(inizeilen::MitNeuemWert(zeile.text, wert));
        return;
    }
    std::string eintrag = std::string(schluessel) + "=" + std::string(wert);
    if (fund.abschnitt) {
        Einfuegen(fund.einfuegestelle, std::move(eintrag), false);
        return;
    }
    if (!zeilen_.empty() && !inizeilen::Getrimmt(zeilen_.back().text).empty()) {
        Einfuegen(zeilen_.size(), std::string(), false);
    }
    Einfuegen(zeilen_.size(), "[" + std::string(abschnitt) + "]", true);
    Einfuegen(zeilen_.size(), std::move(eintrag), false);
}

std::string_view IniAbbild::Ende(std::size_t i) const {
    const Zeile& zeile = zeilen_[i];
    if (i + 1 == zeilen_.size()) return zeile.ende;
    if (zeile.ende.empty()) return zeilenende_;
    // The lone CR that ended the last line of a file with LF becomes CR LF when lines follow it.
    if (!nurCr_ && zeile.ende == kCr) return kCrLf;
    return zeile.ende;
}

std::string IniAbbild::Bytes() const {
    std::size_t groesse = bom_ ? kBom.size() : 0;
    for (const Zeile& z : zeilen_) groesse += z.text.size() + std::max<std::size_t>(z.ende.size(), 2);
    std::string bytes;
    bytes.reserve(groesse);
    if (bom_) bytes += kBom;
    for (std::size_t i = 0; i < zeilen_.size(); ++i) {
        bytes += zeilen_[i].text;
        bytes += Ende(i);
    }
    return bytes;
}

}  // namespace tarvolin
