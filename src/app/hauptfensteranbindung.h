#pragma once
// The main window's side of what tool windows see of it.
#include "fenster/hauptfenster.h"

class TForm1;

class HauptfensterAnbindung final : public Hauptfenster {
    Q_OBJECT

public:
    explicit HauptfensterAnbindung(TForm1& form1);

    tarvolin::Aufbau AktuellerAufbau() const override;
    void DiagrammLoeschen() override;
    void RitzelUebernehmen(int ritzel, int kettenrad) override;
    QWidget* Rahmen() override;

    // A change of the set-up. Inside a bundle (a file opened, a pair taken over) the signal waits
    // for the bundle's end and goes out once; outside it goes out at once.
    void AenderungMelden();

    // Holds the signal back while several fields change as one step.
    class Buendel {
    public:
        explicit Buendel(HauptfensterAnbindung& anbindung);
        ~Buendel();
        Buendel(const Buendel&) = delete;
        Buendel& operator=(const Buendel&) = delete;

    private:
        HauptfensterAnbindung& anbindung_;
        int ausnahmen_;
    };

private:
    TForm1& form1_;
    int tiefe_ = 0;
    bool offen_ = false;
};
