// The curve table of the riding-performance window: cells read and marked, power and torque
// following each other, rows added, removed and sorted, the curve read from and written to a file.
#include <QFileInfo>
#include <QTableWidget>
#include <algorithm>

#include "core/fahrleistung/kurvendatei.h"
#include "core/storage/dateizugriff.h"
#include "fahrleistung/fahrleistung.h"
#include "platform/zahltext.h"
#include "platform/desktop.h"
#include "platform/regional.h"
#include "ui_fahrleistung.h"

using namespace tarvolin;
using namespace tarvolin::plattform;

namespace {

// The values are the table's column numbers and also index Spaltennamen and the arrays of cell
// values, so the order here must match both.
enum Spalte { Drehzahl = 0, Moment = 1, Leistung = 2 };
constexpr const char* Spaltennamen[] = {"U/min", "Nm", "kW"};

// A cell that was never filled has no item (item() gives null) and reads as empty text.
QString Zelltext(const QTableWidget& t, int z, int s) {
    const QTableWidgetItem* i = t.item(z, s);
    return i ? i->text() : QString();
}

// Cells holding only spaces count as empty too.
bool ZeileLeer(const QTableWidget& t, int z) {
    for (int s = 0; s < 3; ++s)
        if (!Zelltext(t, z, s).trimmed().isEmpty()) return false;
    return true;
}

// Marks a cell with a red background and the error as tooltip; an empty error takes both away. An
// item is made only when there is an error to show. Changing an item makes the table emit its
// change signal, so the caller has to block the table's signals.
void Markieren(QTableWidget& t, int z, int s, const QString& fehler) {
    QTableWidgetItem* i = t.item(z, s);
    if (!i) {
        if (fehler.isEmpty()) return;
        i = new QTableWidgetItem;
        t.setItem(z, s, i);
    }
    i->setBackground(fehler.isEmpty() ? QBrush() : QBrush(QColor(255, 216, 216)));
    i->setToolTip(fehler);
}

// Shared by import and export; the export adds the question before overwriting.
plattform::DateiDialog KurvenDialog(const QString& titel) {
    return {.titel = titel,
            .filterBeschreibung = QStringLiteral("Motorkurve (CSV) [*.csv]"),
            .filterMuster = QStringLiteral("*.csv"),
            .standardEndung = QStringLiteral("csv")};
}

}  // namespace

// Reads the table row by row, marking each bad cell but keeping only the first error for the
// message. Points are collected even when there is an error, which the export relies on. The
// signals stay blocked throughout because the marking itself changes items.
TFahrleistung::Kurvenlesung TFahrleistung::KurveLesen() {
    QTableWidget& t = *ui->T_Kurve;
    Kurvenlesung l;
    const QSignalBlocker still(&t);
    for (int z = 0; z < t.rowCount(); ++z) {
        // Before the test for an empty row, so that a row the user has just emptied loses its old
        // marks.
        for (int s = 0; s < 3; ++s) Markieren(t, z, s, QString());
        if (ZeileLeer(t, z)) continue;
        // the power column only needs to be a number when it is filled
        std::optional<double> werte[2];
        // Covers engine speed and torque only: a bad power cell sets the error, yet the row still
        // gives its point.
        bool gut = true;
        for (int s : {Drehzahl, Moment}) {
            const Gelesen g = ZahlLesen(Zelltext(t, z, s));
            std::string fehler;
            // An empty cell in a row that is otherwise filled is an error of its own, told apart
            // from text that is no number.
            if (!g.wert) fehler = g.fehler == Zahlfehler::Leer ? "leer" : KeineZahl(Zelltext(t, z, s));
            else if (s == Drehzahl && *g.wert <= 0) fehler = "die Drehzahl muss größer als 0 sein";
            else if (s == Moment && *g.wert < 0) fehler = "das Drehmoment darf nicht negativ sein";
            if (!fehler.empty()) {
                Markieren(t, z, s, QString::fromStdString(fehler));
                if (!l.fehler)
                    l.fehler = "Zeile " + std::to_string(z + 1) + ", " + Spaltennamen[s] + ": " + fehler + ".";
                gut = false;
            }
            werte[s] = g.wert;
        }
        if (!ZahlLesen(Zelltext(t, z, Leistung)).wert && !Zelltext(t, z, Leistung).trimmed().isEmpty()) {
            const std::string fehler = KeineZahl(Zelltext(t, z, Leistung));
            Markieren(t, z, Leistung, QString::fromStdString(fehler));
            if (!l.fehler) l.fehler = "Zeile " + std::to_string(z + 1) + ", kW: " + fehler + ".";
        }
        if (gut) l.punkte.push_back({*werte[0], *werte[1]});
    }
    // The curve as a whole is judged only once each cell is good, so a bad cell's message comes
    // before one about the curve.
    if (!l.fehler) {
        if (l.punkte.empty()) {
            l.fehler = "Tragen Sie die Motorkurve ein (mindestens zwei Punkte) oder importieren Sie sie.";
        } else {
            Motorkurve k;
            k.Punkte = l.punkte;
            if (auto mangel = KurveMangel(k)) l.fehler = *mangel;
        }
    }
    return l;
}

// Keeps the three columns consistent after an edit: a new power changes the torque, a new speed or
// torque changes the power. The speed is never derived.
void TFahrleistung::KurveZelleGeaendert(QTableWidgetItem* zelle) {
    if (fuellen_ || !zelle) return;
    importNotiz_.clear();
    const int z = zelle->row();
    if (zelle->column() == Leistung) MomentAusLeistung(z);
    else LeistungNachfuehren(z);
    Rechnen();
}

// Empties the power cell when speed or torque does not read, so no stale value stands beside them.
// Signals are blocked, or writing the cell would come back as an edit of the power and change the
// torque.
void TFahrleistung::LeistungNachfuehren(int z) {
    QTableWidget& t = *ui->T_Kurve;
    const auto n = ZahlLesen(Zelltext(t, z, Drehzahl)).wert;
    const auto m = ZahlLesen(Zelltext(t, z, Moment)).wert;
    const QSignalBlocker still(&t);
    if (!t.item(z, Leistung)) t.setItem(z, Leistung, new QTableWidgetItem);
    t.item(z, Leistung)->setText(n && m ? ZahlText(LeistungKw(*m, *n), 2) : QString());
}

// Needs a speed above 0, since torque cannot be derived from power at standstill. The power cell
// keeps the text as typed; only the torque is rewritten.
void TFahrleistung::MomentAusLeistung(int z) {
    QTableWidget& t = *ui->T_Kurve;
    const auto n = ZahlLesen(Zelltext(t, z, Drehzahl)).wert;
    const auto p = ZahlLesen(Zelltext(t, z, Leistung)).wert;
    if (!n || !p || *n <= 0) return;  // the torque stays; a bad power cell is marked by the reading
    const QSignalBlocker still(&t);
    if (!t.item(z, Moment)) t.setItem(z, Moment, new QTableWidgetItem);
    // The namespace is needed: inside the class the plain name finds this method, not the
    // conversion.
    t.item(z, Moment)->setText(ZahlText(tarvolin::MomentAusLeistung(*p, *n), 2));
}

// Replaces the table's whole content without recomputing; the import calls Rechnen afterwards.
// Power is worked out from the point's own values, not from the rounded texts in the other cells.
void TFahrleistung::KurveZeigen(const std::vector<Kurvenpunkt>& punkte) {
    QTableWidget& t = *ui->T_Kurve;
    fuellen_ = true;
    {
        const QSignalBlocker still(&t);
        t.setRowCount(static_cast<int>(punkte.size()));
        for (int z = 0; z < t.rowCount(); ++z) {
            const Kurvenpunkt& p = punkte[static_cast<std::size_t>(z)];
            t.setItem(z, Drehzahl, new QTableWidgetItem(ZahlText(p.Drehzahl, 0)));
            t.setItem(z, Moment, new QTableWidgetItem(ZahlText(p.Moment, 2)));
            t.setItem(z, Leistung, new QTableWidgetItem(ZahlText(LeistungKw(p.Moment, p.Drehzahl), 2)));
        }
    }
    fuellen_ = false;
}

void TFahrleistung::B_ZeileNeuClick() {
    QTableWidget& t = *ui->T_Kurve;
    // Counts table rows, so empty ones use up the limit as well.
    if (t.rowCount() >= KurvenpunkteMax) {
        ui->L_Kurvenmeldung->setText(QStringLiteral("Die Motorkurve hat schon %1 Punkte, mehr gehen nicht.").arg(KurvenpunkteMax));
        return;
    }
    const int z = t.rowCount();
    t.insertRow(z);
    {
        const QSignalBlocker still(&t);
        // editItem needs an existing item; blocking keeps its creation from being taken for an
        // edit.
        t.setItem(z, Drehzahl, new QTableWidgetItem);
    }
    t.setCurrentCell(z, Drehzahl);
    t.editItem(t.item(z, Drehzahl));
}

void TFahrleistung::B_ZeileWegClick() {
    importNotiz_.clear();
    QTableWidget& t = *ui->T_Kurve;
    std::vector<int> zeilen;
    // One index comes per selected cell, so a row selected across three columns appears three
    // times; sorting and unique reduce it to one. Without a selection the current row is taken.
    for (const QModelIndex& i : t.selectionModel()->selectedIndexes()) zeilen.push_back(i.row());
    if (zeilen.empty() && t.currentRow() >= 0) zeilen.push_back(t.currentRow());
    std::sort(zeilen.begin(), zeilen.end());
    zeilen.erase(std::unique(zeilen.begin(), zeilen.end()), zeilen.end());
    // From the bottom up, because each removal shifts the rows below it: for rows 1 and 3,
    // removing 1 first would turn 3 into 2.
    for (auto it = zeilen.rbegin(); it != zeilen.rend(); ++it) t.removeRow(*it);
    Rechnen();
}

// Sorts by engine speed, moving the cells as text, so that unreadable entries survive for the user
// to correct. Empty rows are dropped.
void TFahrleistung::B_SortierenClick() {
    QTableWidget& t = *ui->T_Kurve;
    struct Zeile {
        std::optional<double> n;
        QString texte[3];
    };
    std::vector<Zeile> zeilen;
    for (int z = 0; z < t.rowCount(); ++z) {
        if (ZeileLeer(t, z)) continue;
        Zeile zeile{ZahlLesen(Zelltext(t, z, Drehzahl)).wert, {}};
        for (int s = 0; s < 3; ++s) zeile.texte[s] = Zelltext(t, z, s);
        zeilen.push_back(zeile);
    }
    // rows without an engine speed go last, in their order
    std::stable_sort(zeilen.begin(), zeilen.end(), [](const Zeile& a, const Zeile& b) {
        // Speeds 8000, "abc", 6000 become 6000, 8000, "abc"; rows of equal speed keep their order
        // through the stable sort.
        if (a.n && b.n) return *a.n < *b.n;
        return a.n.has_value() && !b.n.has_value();
    });
    fuellen_ = true;
    {
        const QSignalBlocker still(&t);
        t.setRowCount(static_cast<int>(zeilen.size()));
        for (int z = 0; z < t.rowCount(); ++z)
            for (int s = 0; s < 3; ++s) t.setItem(z, s, new QTableWidgetItem(zeilen[static_cast<std::size_t>(z)].texte[s]));
    }
    fuellen_ = false;
    Rechnen();
}

// Table, note and measuring place stay untouched until the file has been both read and understood;
// a cancelled dialog or an error returns before that.
void TFahrleistung::B_ImportierenClick() {
    const auto gewaehlt = plattform::desktop().Oeffnen(KurvenDialog(QStringLiteral("Motorkurve importieren")));
    if (!gewaehlt) return;
    const std::filesystem::path pfad(gewaehlt->toStdString());
    const QString name = QFileInfo(*gewaehlt).fileName();
    const auto gelesen = dateizugriff::ImportLesen(pfad, KurvendateiHoechstens, name.toStdString());
    if (gelesen.fehler) {
        plattform::desktop().Meldung(QString::fromStdString(*gelesen.fehler));
        return;
    }
    // Qualified because the method of the same name, which reads the table, would hide the
    // function that reads the file's bytes.
    const auto kurve = tarvolin::KurveLesen(gelesen.bytes);
    if (const auto* fehler = std::get_if<std::string>(&kurve)) {
        plattform::desktop().Meldung(name + QStringLiteral(": ") + QString::fromStdString(*fehler));
        return;
    }
    const GeleseneKurve& k = std::get<GeleseneKurve>(kurve);
    // what was read, then the notes: shown until the curve is edited
    QStringList notizen{QString::fromStdString(k.Gelesen)};
    for (const std::string& h : k.Hinweise) notizen << QString::fromStdString(h);
    // Survives the filling below, as KurveZeigen blocks the signals that would lead to
    // KurveZelleGeaendert, where the note is cleared.
    importNotiz_ = notizen.join(' ');
    fuellen_ = true;
    // the header's wheel or crank words set where it was measured (the note says so)
    if (k.Bezug) (*k.Bezug == Messort::Hinterrad ? ui->RB_Hinterrad : ui->RB_Kurbelwelle)->setChecked(true);
    fuellen_ = false;
    WirkungsgradFreigeben();
    KurveZeigen(k.Punkte);
    Rechnen();
}

// Writes the points that read as numbers, even when the curve as a whole has an error; rows with a
// bad speed or torque are left out.
void TFahrleistung::B_ExportierenClick() {
    const Kurvenlesung kurve = KurveLesen();
    if (kurve.punkte.empty()) {
        plattform::desktop().Meldung(QStringLiteral("Die Motorkurve ist leer."));
        return;
    }
    auto dialog = KurvenDialog(QStringLiteral("Motorkurve exportieren"));
    dialog.ueberschreibenBestaetigen = true;
    const auto gewaehlt = plattform::desktop().Speichern(dialog);
    if (!gewaehlt) return;
    const std::string text = KurveSchreiben(kurve.punkte, plattform::Regional().dezimaltrenner);
    const std::filesystem::path datei(gewaehlt->toStdString());
    std::error_code ec;
    // An existing file is replaced, a new one simply written. With the error code exists() does
    // not throw; if the check fails it gives false and the plain write is tried.
    const int fehler = std::filesystem::exists(datei, ec) ? dateizugriff::Ersetzen(datei, text)
                                                          : dateizugriff::Schreiben(datei, text);
    if (fehler)
        plattform::desktop().Meldung(QStringLiteral("In %1 kann nicht geschrieben werden: %2")
                                         .arg(*gewaehlt, QString::fromStdString(dateizugriff::Fehlertext(fehler))));
}
