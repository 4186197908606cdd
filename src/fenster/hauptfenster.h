#pragma once
// What the tool windows see of the main window: its set-up, a signal after each change, and the
// few things they ask of it. The main window implements it; a test gives a window a fake one.
#include <QObject>

#include "core/gear/aufbau.h"

class QWidget;

class Hauptfenster : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
    ~Hauptfenster() override = default;

    // The set-up as the main window's fields hold it now.
    virtual tarvolin::Aufbau AktuellerAufbau() const = 0;
    // Clears the main window's chart area; tool windows ask for it when they close.
    virtual void DiagrammLoeschen() = 0;
    // Puts a sprocket pair into the main window's fields and recomputes there.
    virtual void RitzelUebernehmen(int ritzel, int kettenrad) = 0;
    // The window that tool windows centre themselves over; null when there is none on screen.
    virtual QWidget* Rahmen() = 0;

signals:
    // Once after each recomputation of the main window, and once for each typed change of a
    // field that does not recompute by itself (sprockets, tyre, ratios, title).
    void AufbauGeaendert();
};
