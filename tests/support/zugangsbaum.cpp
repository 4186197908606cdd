/*
 * Flattens a window's accessibility tree into a list that tests can search, each parent ahead of
 * its children. Role, name and value are read during the walk, so a change in the window needs a
 * new one.
 */
#include "zugangsbaum.h"

#include <QWidget>

namespace tarvolin::test {
namespace {

void Sammeln(QAccessibleInterface* knoten, std::vector<Zugangsknoten>& baum, int tiefe) {
    if (!knoten || !knoten->isValid() || tiefe > 50) return;
    // Returning here drops the whole subtree, so children of an invisible node are left out too.
    if (knoten->state().invisible) return;
    baum.push_back({knoten->role(), knoten->text(QAccessible::Name), knoten->text(QAccessible::Value), knoten->object()});
    for (int i = 0; i < knoten->childCount(); ++i) Sammeln(knoten->child(i), baum, tiefe + 1);
}

}  // namespace

std::vector<Zugangsknoten> Zugangsbaum(QWidget& fenster) {
    std::vector<Zugangsknoten> baum;
    Sammeln(QAccessible::queryAccessibleInterface(&fenster), baum, 0);
    return baum;
}

// The result points into baum: keep that vector alive and unchanged while using it, and never pass
// a temporary.
const Zugangsknoten* Knoten(const std::vector<Zugangsknoten>& baum, const QObject* objekt) {
    for (const Zugangsknoten& k : baum)
        if (k.objekt == objekt) return &k;
    return nullptr;
}

bool Schaltelement(QAccessible::Role rolle) {
    switch (rolle) {
        case QAccessible::PushButton:
        case QAccessible::CheckBox:
        case QAccessible::RadioButton:
        case QAccessible::ButtonMenu:
        case QAccessible::ButtonDropDown:
        case QAccessible::ButtonDropGrid:
            return true;
        default:
            return false;
    }
}

bool Eingabeelement(QAccessible::Role rolle) {
    return rolle == QAccessible::EditableText || rolle == QAccessible::ComboBox || rolle == QAccessible::SpinBox;
}

}  // namespace tarvolin::test
