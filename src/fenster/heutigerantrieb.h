#pragma once
// Today's drive as fitted on the bike: the pair that runs on today's chain and the chain itself.
// The chain tool's old drive and the finder's today fields show it; each window writes what its
// user types here and follows what the other one writes. A trial pair typed in the main window or
// handed over from the finder never changes it; a hand-over is passed on as the new drive.
#include <QObject>
#include <QString>
#include <array>
#include <cstddef>

class HeutigerAntrieb : public QObject {
    Q_OBJECT

public:
    enum class Feld { Ritzel, Kettenrad, Glieder, Gliedlaenge, Durchhang };
    static constexpr std::size_t Felderzahl = 5;

    using QObject::QObject;

    QString Wert(Feld feld) const { return werte_[Platz(feld)]; }
    // Set by a window; the others hear of it only when the text differs.
    void Setzen(Feld feld, const QString& text) {
        if (werte_[Platz(feld)] == text) return;
        werte_[Platz(feld)] = text;
        emit Geaendert(feld);
    }
    // A field counts as given when it holds something other than the chain tool's untouched "0".
    bool Gegeben(Feld feld) const {
        const QString text = Wert(feld).trimmed();
        return !text.isEmpty() && text != QStringLiteral("0");
    }
    // The finder handed a pair to the main window: the chain tool shows it as the new drive.
    void PaarUebergeben(int ritzel, int kettenrad) { emit PaarUebergebenWorden(ritzel, kettenrad); }

signals:
    void Geaendert(HeutigerAntrieb::Feld feld);
    void PaarUebergebenWorden(int ritzel, int kettenrad);

private:
    static std::size_t Platz(Feld feld) { return static_cast<std::size_t>(feld); }
    std::array<QString, Felderzahl> werte_;
};
