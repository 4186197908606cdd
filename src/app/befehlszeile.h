#pragma once
// The program's command line: at most one data set to open, and the answers every command-line
// program gives to --help and --version.
#include <QString>
#include <QStringList>

namespace tarvolin {

struct Befehlszeile {
    enum class Art { Starten, Hilfe, Version, Fehler };
    Art art = Art::Starten;
    QString datei;    // the data set to open at start; empty for none
    QString meldung;  // Fehler: what was wrong, for the usage note
};

// The arguments after the program's name, with the toolkit's own options already taken out.
// "--" ends the options: what follows is a file name even when it starts with '-'.
Befehlszeile BefehlszeileLesen(const QStringList& argumente);

// The one-line usage note, the help text and the version line, each ending in a line break.
QString Aufrufhinweis(const QString& meldung);
QString Hilfetext();
QString Versionstext();

}  // namespace tarvolin

class TForm1;

namespace tarvolin {

// Shows the main window centred; a data set named on the command line opens once the window is
// on the screen, so that any box it brings stands over the window.
void HauptfensterStarten(TForm1& hauptfenster, const QString& datei);

}  // namespace tarvolin
