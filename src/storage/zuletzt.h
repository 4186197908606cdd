#pragma once
// "Zuletzt geöffnet": the last eight data sets opened or saved, newest first, as entries of a
// submenu of "Datei". A file that is gone shows disabled; the list can be cleared. The list lives
// in the settings file in a section of its own.
#include <QObject>
#include <QStringList>
#include <functional>

class QMenu;

namespace tarvolin {

class TMemIniFile;

class ZuletztGeoeffnet : public QObject {
    Q_OBJECT

public:
    static constexpr int Hoechstzahl = 8;
    static constexpr const char* Abschnitt = "Zuletzt geoeffnet";

    // The entries go into `menue`, which is disabled while the list is empty; a click hands the entry's file to `oeffnen`.
    ZuletztGeoeffnet(QMenu& menue, std::function<void(const QString&)> oeffnen, QObject* parent = nullptr);

    void Laden(const TMemIniFile& ini);
    // Keys "Datei1" to "Datei8" of the section; those beyond the list are written empty. A name
    // longer than a value may be goes on in "Datei1.2", "Datei1.3", ... Other keys of the section
    // and every other section stay as they are; an empty list adds no section. `ini` is read just
    // before (under the file's lock): files another instance has put in the list since are kept
    // behind those this one opened itself, before those it found at its start.
    void Speichern(TMemIniFile& ini);

    // Puts the file in front, under the name of the file itself (a link resolved, made absolute);
    // an earlier entry of the same file goes, the ninth drops off.
    void Hinzufuegen(const QString& datei);
    void Leeren();
    const QStringList& Dateien() const { return dateien_; }

    // Builds the entries anew, each enabled when its file is there; done before the menu opens.
    void MenueAufbauen();

private:
    void Geaendert();

    QMenu& menue_;
    std::function<void(const QString&)> oeffnen_;
    QStringList dateien_;
    QStringList gesehen_;  // every file this instance has had in its list or found in the file
    QStringList eigene_;   // the files this instance opened or saved itself
};

}  // namespace tarvolin
