#pragma once
// The file dialogs for data sets, the same in every window that opens or saves one.
#include "platform/desktop.h"

inline tarvolin::plattform::DateiDialog DatensatzOeffnenDialog() {
    return {.titel = QStringLiteral("Werte für Tarvolin öffnen ..."),
            .filterBeschreibung = QStringLiteral("Tarvolin [*.tvn]"),
            .filterMuster = QStringLiteral("*.tvn"),
            .standardEndung = {}};
}

inline tarvolin::plattform::DateiDialog DatensatzSpeichernDialog() {
    return {.titel = QStringLiteral("Werte speichern ..."),
            .filterBeschreibung = QStringLiteral("Tarvolin [*.tvn]"),
            .filterMuster = QStringLiteral("*.tvn"),
            .standardEndung = QStringLiteral("tvn"),
            .ueberschreibenBestaetigen = true};
}
