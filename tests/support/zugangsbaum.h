#pragma once
// A window as a screen reader sees it: every node of its accessibility tree with role, name and
// value, read through QAccessible.
#include <QAccessible>
#include <QString>
#include <vector>

class QObject;
class QWidget;

namespace tarvolin::test {

struct Zugangsknoten {
    QAccessible::Role rolle;
    QString name;
    QString wert;
    QObject* objekt;
};

std::vector<Zugangsknoten> Zugangsbaum(QWidget& fenster);

// The node of one control, or nothing when the tree does not reach it.
const Zugangsknoten* Knoten(const std::vector<Zugangsknoten>& baum, const QObject* objekt);

// Buttons and boxes: without a caption they show no text, so a screen reader has only the name.
bool Schaltelement(QAccessible::Role rolle);
// Fields the user types into or picks from; they show their value.
bool Eingabeelement(QAccessible::Role rolle);

}  // namespace tarvolin::test
