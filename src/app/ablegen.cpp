// A data set file dropped on the main window opens as through "Öffnen..."; anything else is
// refused quietly, the way a desktop shows it: the pointer says no, and no box appears.
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>
#include <optional>

#include "app/tform1.h"
#include "platform/schutz.h"

namespace {

// Exactly one local file ending in ".tvn" (any case).
std::optional<QString> Datensatzdatei(const QMimeData* daten) {
    if (!daten || !daten->hasUrls()) return std::nullopt;
    const QList<QUrl> adressen = daten->urls();
    if (adressen.size() != 1 || !adressen.front().isLocalFile()) return std::nullopt;
    const QString datei = adressen.front().toLocalFile();
    if (QFileInfo(datei).suffix().compare(QLatin1String("tvn"), Qt::CaseInsensitive) != 0) return std::nullopt;
    return datei;
}

}  // namespace

void TForm1::dragEnterEvent(QDragEnterEvent* event) {
    if (Datensatzdatei(event->mimeData())) event->acceptProposedAction();
    else event->ignore();
}

void TForm1::dragMoveEvent(QDragMoveEvent* event) {
    if (Datensatzdatei(event->mimeData())) event->acceptProposedAction();
    else event->ignore();
}

void TForm1::dropEvent(QDropEvent* event) {
    const auto datei = Datensatzdatei(event->mimeData());
    if (!datei) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    tarvolin::plattform::Schutz([&] { DatensatzOeffnen(*datei); });
}
