// A data set file dropped on the main window opens as through "Öffnen..."; anything else is
// refused quietly, the way a desktop shows it: the pointer says no, and no box appears.
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>
#include <optional>

#include <QLineEdit>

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

// A field takes a dropped text as typed input; a data set file dropped onto it goes to the window
// instead, and any other drop stays the field's.
class Ablage : public QObject {
public:
    Ablage(TForm1& form, QObject* eltern) : QObject(eltern), form_(form) {}

protected:
    bool eventFilter(QObject*, QEvent* ereignis) override {
        switch (ereignis->type()) {
            case QEvent::DragEnter:
            case QEvent::DragMove: {
                auto* ziehen = static_cast<QDragMoveEvent*>(ereignis);
                if (!Datensatzdatei(ziehen->mimeData())) return false;
                ziehen->acceptProposedAction();
                return true;
            }
            case QEvent::Drop: {
                auto* ablegen = static_cast<QDropEvent*>(ereignis);
                const auto datei = Datensatzdatei(ablegen->mimeData());
                if (!datei) return false;
                ablegen->acceptProposedAction();
                tarvolin::plattform::Schutz([&] { form_.DatensatzOeffnen(*datei); });
                return true;
            }
            default:
                return false;
        }
    }

private:
    TForm1& form_;
};

}  // namespace

void TForm1::AblageEinrichten() {
    auto* ablage = new Ablage(*this, this);
    for (QLineEdit* feld : findChildren<QLineEdit*>()) feld->installEventFilter(ablage);
}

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
