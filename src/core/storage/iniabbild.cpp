#include "core/storage/iniabbild.h"

#include <algorithm>

#include "core/storage/inizeilen.h"

namespace tarvolin {
namespace {

constexpr std::string_view kCrLf = "\r\n";
constexpr std::string_view kLf = "\n";

}  // namespace

IniAbbild::IniAbbild(std::string bytes) : original_(std::make_unique<const std::string>(std::move(bytes))) {
    const std::string_view text = *original_;
    std::size_t anfang = 0;
    while (anfang < text.size()) {
        const std::size_t lf = text.find('\n', anfang);
        Zeile zeile;
        if (lf == std::string_view::npos) {
            zeile.text = text.substr(anfang);
            anfang = text.size();
        } else {
            const bool cr = lf > anfang && text[lf - 1] == '\r';
            zeile.text = text.substr(anfang, lf - anfang - (cr ? 1 : 0));
            zeile.ende = cr ? kCrLf : kLf;
            if (zeilenende_.empty()) zeilenende_ = zeile.ende;
            anfang = lf + 1;
        }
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

std::string IniAbbild::Bytes() const {
    std::size_t groesse = 0;
    for (const Zeile& z : zeilen_) groesse += z.text.size() + std::max(z.ende.size(), zeilenende_.size());
    std::string bytes;
    bytes.reserve(groesse);
    for (std::size_t i = 0; i < zeilen_.size(); ++i) {
        bytes += zeilen_[i].text;
        const bool letzte = i + 1 == zeilen_.size();
        bytes += zeilen_[i].ende.empty() && !letzte ? zeilenende_ : zeilen_[i].ende;
    }
    return bytes;
}

}  // namespace tarvolin
