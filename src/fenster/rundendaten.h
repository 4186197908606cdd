#pragma once
// The chosen lap other windows take: the track line and the fields as the window "Strecke" last
// reported them in this session, else as "fahrleistung.ini" section [Runde] names them. The lap
// window writes it when its lap or a field changes; the finder and the comparison follow it.
// Nothing while no lap is set. A lap named only by the settings file is read and its line made
// off the window's thread (again only when the file or the choice changed): until then Wert gives
// nothing, and Geaendert tells when the line is made or refused.
#include <QDateTime>
#include <QFutureWatcher>
#include <QObject>
#include <memory>
#include <optional>

#include "core/strecke/rundenzeit.h"
#include "core/strecke/streckenlinie.h"

struct Streckenrunde {
    std::shared_ptr<const tarvolin::Streckenlinie> Linie;  // never changed once made: safe to share with a worker
    tarvolin::Rundeneinstellungen Einstellungen;
};

class Rundendaten : public QObject {
    Q_OBJECT

public:
    explicit Rundendaten(QObject* parent = nullptr);

    std::optional<Streckenrunde> Wert() const;
    // Set by the lap window when its lap or a field changed (nothing: no lap or a bad field).
    void Setzen(std::optional<Streckenrunde> wert) {
        wert_ = std::move(wert);
        gesetzt_ = true;
        emit Geaendert();
    }

    // True while a line is made from the settings file; Abwarten waits for it and reports it.
    bool Beschaeftigt() const { return inArbeit_.has_value(); }
    void Abwarten();

signals:
    void Geaendert();

private:
    // What a line is made from: the file as it stands, the lap and the smoothing.
    struct Schluessel {
        QString datei;
        QDateTime geaendert;
        qint64 groesse = -1;
        int runde = 0;
        std::optional<double> glaettung;
        bool operator==(const Schluessel&) const = default;
    };
    void Fertig();

    std::optional<Streckenrunde> wert_;
    bool gesetzt_ = false;  // the lap window has reported its lap in this session
    // The line last made from the settings file (null: refused) and the one being made.
    mutable std::optional<Schluessel> fertig_, inArbeit_;
    mutable std::shared_ptr<const tarvolin::Streckenlinie> linie_;
    mutable QFutureWatcher<std::shared_ptr<const tarvolin::Streckenlinie>> arbeit_;
};
