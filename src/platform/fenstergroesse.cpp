/*
 * Keeps a window's wanted outer size as a property on the window and shrinks the client area once
 * the frame is known. Aussengroesse stores the size, applies it in full and attaches a
 * Rahmenanpassung, or restarts the one already there. That watcher reads the property back when it
 * resizes, so the property must be set first. Zentrieren uses the same stored size.
 */
#include "platform/fenstergroesse.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace tarvolin::plattform {
namespace {

constexpr const char* AussengroesseName = "tarvolinAussengroesse";
// The object name under which Aussengroesse finds the watcher again; its static_cast relies on no
// other direct child bearing it.
constexpr const char* AnpassungName = "tarvolinRahmenanpassung";
constexpr const char* InnengroesseName = "tarvolinInnengroesse";

// Watches a window from each show until its frame is known: a window manager adds the frame
// only after the window is mapped, so its margins are asked for a little while after showing.
class Rahmenanpassung : public QObject {
public:
    // The window is the parent, so the watcher is deleted along with it.
    explicit Rahmenanpassung(QWidget& fenster) : QObject(&fenster), fenster_(&fenster) {
        setObjectName(QString::fromLatin1(AnpassungName));
        fenster.installEventFilter(this);
        nachfrage_.setInterval(25);
        connect(&nachfrage_, &QTimer::timeout, this, [this] {
            // Only failed attempts count: 80 of them at 25 ms make the two seconds.
            if (anpassen() || ++versuche_ >= MaxVersuche) nachfrage_.stop();
        });
    }

    void neuAnpassen() {
        // Forgetting the margins forces a resize to the new outer size even though the frame is
        // unchanged.
        angepasst_ = QMargins();
        if (fenster_->isVisible()) starten();
    }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        if (objekt == fenster_ && ereignis->type() == QEvent::Show) starten();
        return false;
    }

private:
    static constexpr int MaxVersuche = 80;  // two seconds

    void starten() {
        versuche_ = 0;
        if (!anpassen()) nachfrage_.start();
    }

    // True once the frame is known and the window sized for it.
    bool anpassen() {
        QWindow* fensterGriff = fenster_->windowHandle();
        if (!fensterGriff) return false;
        const QMargins rahmen = fensterGriff->frameMargins();
        // Null margins mean no frame yet or none at all; if that lasts through all attempts, the
        // client area keeps the whole size.
        if (rahmen.isNull()) return false;
        // With an unchanged frame a later show does not resize, so a size the user has set since
        // then survives.
        if (rahmen != angepasst_) {
            angepasst_ = rahmen;
            fenster_->resize(Innengroesse(Aussengroesse(*fenster_), rahmen));
        }
        return true;
    }

    QPointer<QWidget> fenster_;
    QTimer nachfrage_;
    QMargins angepasst_;
    int versuche_ = 0;
};

}  // namespace

QSize Innengroesse(QSize aussen, const QMargins& rahmen) {
    // 400 x 300 with margins of 4 left, right and bottom and 28 on top gives 392 x 268; the lower
    // bound of 1 keeps the size from becoming empty.
    return QSize(std::max(1, aussen.width() - rahmen.left() - rahmen.right()),
                 std::max(1, aussen.height() - rahmen.top() - rahmen.bottom()));
}

void Aussengroesse(QWidget& fenster, QSize aussen) {
    fenster.setProperty(AussengroesseName, aussen);
    fenster.resize(aussen);
    if (auto* anpassung = fenster.findChild<QObject*>(QString::fromLatin1(AnpassungName), Qt::FindDirectChildrenOnly))
        static_cast<Rahmenanpassung*>(anpassung)->neuAnpassen();
    else
        new Rahmenanpassung(fenster);
}

QSize Aussengroesse(const QWidget& fenster) { return fenster.property(AussengroesseName).toSize(); }

void InnengroesseBehalten(QWidget& fenster) { fenster.setProperty(InnengroesseName, true); }
bool BehaeltInnengroesse(const QWidget& fenster) { return fenster.property(InnengroesseName).toBool(); }

void Zentrieren(QWidget& fenster) {
    QScreen* bildschirm = fenster.screen() ? fenster.screen() : QGuiApplication::primaryScreen();
    if (!bildschirm) return;
    // The stored size is preferred because frameGeometry() lacks the frame until the window
    // manager has added it.
    const QSize aussen = Aussengroesse(fenster).isValid() ? Aussengroesse(fenster) : fenster.frameGeometry().size();
    // move() places the frame's corner, so the whole window is centred, frame included.
    fenster.move(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, aussen, bildschirm->availableGeometry())
                     .topLeft());
}

void UeberFensterZentrieren(QWidget& fenster, const QWidget& ueber) {
    QRect platz = fenster.frameGeometry();
    platz.moveCenter(ueber.frameGeometry().center());
    fenster.move(platz.topLeft());
}

}  // namespace tarvolin::plattform
