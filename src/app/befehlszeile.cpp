/*
 * Turns the argument list into one Befehlszeile, builds the texts that answer it, and shows the
 * main window with the named data set. Parsing has no side effects, so main() can run it twice: on
 * the raw arguments for help and version, and again once QApplication has removed its own options.
 * Only a result of kind Starten leads on to HauptfensterStarten().
 */
#include "app/befehlszeile.h"

#include <QTimer>

#include "app/tform1.h"
#include "core/version.h"
#include "platform/fenstergroesse.h"
#include "platform/schutz.h"

namespace tarvolin {

Befehlszeile BefehlszeileLesen(const QStringList& argumente) {
    Befehlszeile b;
    bool nurDateien = false;
    QStringList dateien;
    for (const QString& a : argumente) {
        if (!nurDateien && a == QLatin1String("--")) {
            nurDateien = true;
        } else if (!nurDateien && (a == QLatin1String("--help") || a == QLatin1String("-h"))) {
            return {Befehlszeile::Art::Hilfe, {}, {}};
        } else if (!nurDateien && a == QLatin1String("--version")) {
            return {Befehlszeile::Art::Version, {}, {}};
        } else if (!nurDateien && a.startsWith(u'-') && a != QLatin1String("-")) {
            // An unknown option does not end the loop, because a later --help or --version still
            // wins: "--foo --help" gives Hilfe. Of several unknown options the first is reported.
            b.art = Befehlszeile::Art::Fehler;
            if (b.meldung.isEmpty()) b.meldung = QStringLiteral("unbekannte Option '%1'").arg(a);
        } else {
            // A lone "-" also lands here and counts as a file name.
            dateien << a;
        }
    }
    if (b.art == Befehlszeile::Art::Fehler) return b;
    if (dateien.size() > 1) return {Befehlszeile::Art::Fehler, {}, QStringLiteral("nur eine Datei kann geöffnet werden")};
    if (!dateien.isEmpty()) b.datei = dateien.front();
    return b;
}

QString Aufrufhinweis(const QString& meldung) {
    return QStringLiteral("tarvolin: %1; Aufruf: tarvolin [DATEI.tvn] (mehr mit --help)\n").arg(meldung);
}

QString Hilfetext() {
    return QStringLiteral(
        "Aufruf: tarvolin [DATEI.tvn]\n"
        "Übersetzungsrechner für Motorräder: Reifen, Ritzel, Kettenrad, Primärübersetzung und sechs\n"
        "Gänge ergeben Gesamtübersetzungen, Endgeschwindigkeiten und ein Getriebediagramm.\n"
        "\n"
        "  DATEI.tvn    öffnet diesen Datensatz beim Start, wie \"Öffnen...\" im Menü \"Datei\"\n"
        "  -h, --help   zeigt diese Hilfe und endet\n"
        "  --version    zeigt die Version und endet\n");
}

QString Versionstext() { return QStringLiteral("tarvolin %1\n").arg(QString::fromUtf8(Version)); }

}  // namespace tarvolin

namespace tarvolin {

void HauptfensterStarten(TForm1& hauptfenster, const QString& datei) {
    plattform::Zentrieren(hauptfenster);
    hauptfenster.show();
    if (datei.isEmpty()) return;
    // The delay of 0 runs the lambda from the message loop, which main() enters after this call
    // has returned; hence datei is captured by copy. With the window as context, the call is
    // dropped if the window is destroyed first.
    QTimer::singleShot(0, &hauptfenster, [&hauptfenster, datei] {
        plattform::Schutz([&] { hauptfenster.DatensatzOeffnen(datei); });
    });
}

}  // namespace tarvolin
