#pragma once
// The sprocket finder's ranges as its fields hold them, for the riding-performance window's hint.
// Set only once the finder has been made in this session: its ranges count only where the user
// has opened it.
#include <QObject>
#include <QString>
#include <optional>

class Suchbereich : public QObject {
    Q_OBJECT

public:
    struct Texte {
        QString RitzelVon, RitzelBis, KettenradVon, KettenradBis;
        bool operator==(const Texte&) const = default;
    };

    using QObject::QObject;

    const std::optional<Texte>& Wert() const { return wert_; }
    // Set by the finder; the others hear of it only when a text differs.
    void Setzen(const Texte& texte) {
        if (wert_ == texte) return;
        wert_ = texte;
        emit Geaendert();
    }

signals:
    void Geaendert();

private:
    std::optional<Texte> wert_;
};
