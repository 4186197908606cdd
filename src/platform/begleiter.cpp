#include "platform/begleiter.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "platform/fenstergroesse.h"

namespace tarvolin::plattform {
namespace {

constexpr const char* WunschgroesseName = "tarvolinWunschgroesse";
constexpr int Mindestbreite = 360;      // narrower, a companion's rows no longer read as rows
constexpr int EingabenBreite = 180;     // the main window's column of input fields, from its left edge

// The first coordinate from which a length `laenge` fits into [anfang, anfang + platz), as near
// to `wunsch` as it can be.
int Einpassen(int wunsch, int laenge, int anfang, int platz) {
    return std::clamp(wunsch, anfang, std::max(anfang, anfang + platz - laenge));
}

QRect InsVerfuegbare(QRect r, const QRect& verfuegbar) {
    r.moveLeft(Einpassen(r.left(), r.width(), verfuegbar.left(), verfuegbar.width()));
    r.moveTop(Einpassen(r.top(), r.height(), verfuegbar.top(), verfuegbar.height()));
    return r;
}

// Every widget of the window that takes the focus by Tab, in the order Tab walks them.
std::vector<QWidget*> Tabfolge(QWidget& fenster) {
    std::vector<QWidget*> folge;
    for (QWidget* w = fenster.nextInFocusChain(); w && w != &fenster; w = w->nextInFocusChain())
        if (fenster.isAncestorOf(w)) folge.push_back(w);
    return folge;
}

void TabfolgeWiederherstellen(const std::vector<QWidget*>& folge) {
    for (std::size_t i = 1; i < folge.size(); ++i) QWidget::setTabOrder(folge[i - 1], folge[i]);
}

QScrollArea* Rollflaeche(QWidget* eltern, QWidget* inhalt, QSize mindestens) {
    auto* flaeche = new QScrollArea(eltern);
    flaeche->setObjectName(QStringLiteral("Rollbereich"));
    flaeche->setFrameShape(QFrame::NoFrame);
    flaeche->setFocusPolicy(Qt::NoFocus);  // Tab goes to the controls, not to the frame around them
    flaeche->setWidgetResizable(true);
    // A screen reader reads the controls inside, not an unnamed frame around them.
    flaeche->setAccessibleName(QStringLiteral("Fensterinhalt"));
    inhalt->setMinimumSize(mindestens);
    flaeche->setWidget(inhalt);
    flaeche->setBackgroundRole(QPalette::Window);
    return flaeche;
}

// How far the controls reach, with the margin the design leaves on the right and at the bottom.
QSize Ausdehnung(const QWidget& inhalt) {
    const QRect r = inhalt.childrenRect();
    return QSize(r.right() + 1 + std::max(0, r.left()), r.bottom() + 1 + std::max(0, std::min(r.top(), 8)));
}

// A maximised main window keeps its fixed layout, centred, rather than in the top-left corner
// with an empty band to the right and below.
class Mittig : public QObject {
public:
    Mittig(QWidget& fenster, QScrollArea& flaeche) : QObject(&fenster), fenster_(fenster), flaeche_(flaeche) {
        fenster.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* ereignis) override {
        if (ereignis->type() != QEvent::WindowStateChange) return false;
        const bool gross = fenster_.isMaximized() || fenster_.isFullScreen();
        QWidget* inhalt = flaeche_.widget();
        flaeche_.setWidgetResizable(!gross);
        if (gross) inhalt->resize(inhalt->minimumSize());
        flaeche_.setAlignment(gross ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop);
        return false;
    }

private:
    QWidget& fenster_;
    QScrollArea& flaeche_;
};

}  // namespace

Nebeneinander NebeneinanderPlatzieren(const QRect& verfuegbar, const QRect& haupt, QSize begleiter, int mindestbreite,
                                      int eingabenBreite, bool hauptFest) {
    const QRect& a = verfuegbar;
    QRect h = hauptFest ? haupt : InsVerfuegbare(haupt, a);
    const int hoehe = std::min(begleiter.height(), a.height());
    int breite = std::min(begleiter.width(), a.width());
    int x = 0;
    const int rechtsFrei = a.left() + a.width() - (h.left() + h.width());
    const int linksFrei = h.left() - a.left();
    if (breite <= rechtsFrei) {
        x = h.left() + h.width();
    } else if (breite <= linksFrei) {
        x = h.left() - breite;
    } else if (!hauptFest && h.width() + breite <= a.width()) {
        // The main window moves the shorter way: left with the companion right of it, or right.
        const int nachLinks = breite - rechtsFrei, nachRechts = breite - linksFrei;
        if (nachLinks <= nachRechts) {
            h.moveLeft(h.left() - nachLinks);
            x = h.left() + h.width();
        } else {
            h.moveLeft(h.left() + nachRechts);
            x = h.left() - breite;
        }
    } else {
        if (!hauptFest) h.moveLeft(a.left());
        const int rest = a.left() + a.width() - (h.left() + h.width());
        if (rest >= mindestbreite) {
            breite = rest;
        } else {
            // Too small for both: the companion keeps the main window's input column clear.
            const int neben = a.left() + a.width() - std::max(a.left(), h.left() + eingabenBreite);
            if (neben >= mindestbreite) breite = std::min(breite, neben);
        }
        x = a.left() + a.width() - breite;
    }
    const int y = Einpassen(h.top(), hoehe, a.top(), a.height());
    return {h, QRect(x, y, breite, hoehe)};
}

void NebenHauptfenster(QWidget& begleiter, QWidget& haupt) {
    QScreen* bildschirm = haupt.screen() ? haupt.screen() : QGuiApplication::primaryScreen();
    if (!bildschirm) return;
    const QRect hauptRahmen = haupt.frameGeometry();
    const QRect hauptInnen = haupt.geometry();
    // The companion gets the frame the window manager gave the main window.
    const QMargins rahmen(hauptInnen.left() - hauptRahmen.left(), hauptInnen.top() - hauptRahmen.top(),
                          hauptRahmen.right() - hauptInnen.right(), hauptRahmen.bottom() - hauptInnen.bottom());
    QSize wunsch = begleiter.property(WunschgroesseName).toSize();
    if (!wunsch.isValid()) {
        wunsch = Aussengroesse(begleiter).isValid() ? Aussengroesse(begleiter) : begleiter.size().grownBy(rahmen);
        begleiter.setProperty(WunschgroesseName, wunsch);
    }
    const bool fest = haupt.isMaximized() || haupt.isFullScreen();
    const Nebeneinander n = NebeneinanderPlatzieren(bildschirm->availableGeometry(), hauptRahmen, wunsch,
                                                    Mindestbreite, EingabenBreite + rahmen.left(), fest);
    if (n.haupt.topLeft() != hauptRahmen.topLeft()) haupt.move(n.haupt.topLeft());
    if (Aussengroesse(begleiter).isValid())
        Aussengroesse(begleiter, n.begleiter.size());
    else
        begleiter.resize(n.begleiter.size().shrunkBy(rahmen));
    begleiter.move(n.begleiter.topLeft());
}

void Rollbar(QWidget& fenster) {
    if (fenster.findChild<QScrollArea*>(QStringLiteral("Rollbereich"), Qt::FindDirectChildrenOnly)) return;
    const std::vector<QWidget*> folge = Tabfolge(fenster);
    QWidget* fokus = fenster.focusWidget();  // the control the window opens with
    if (auto* haupt = qobject_cast<QMainWindow*>(&fenster)) {
        QWidget* inhalt = haupt->takeCentralWidget();
        if (!inhalt) return;
        const QSize mindestens = Ausdehnung(*inhalt);
        QScrollArea* flaeche = Rollflaeche(haupt, inhalt, mindestens);
        haupt->setCentralWidget(flaeche);
        new Mittig(*haupt, *flaeche);
    } else {
        auto* inhalt = new QWidget;
        inhalt->setObjectName(QStringLiteral("Inhalt"));
        const QObjectList kinder = fenster.children();  // a copy: moving a child changes the list
        for (QObject* kind : kinder) {
            auto* w = qobject_cast<QWidget*>(kind);
            if (!w || w->isWindow()) continue;
            const QRect ort = w->geometry();
            const bool versteckt = w->isHidden();
            w->setParent(inhalt);
            w->setGeometry(ort);
            w->setHidden(versteckt);
        }
        const QSize mindestens = Ausdehnung(*inhalt).expandedTo(QSize(0, 0));
        auto* anordnung = new QVBoxLayout(&fenster);
        anordnung->setContentsMargins(0, 0, 0, 0);
        anordnung->addWidget(Rollflaeche(&fenster, inhalt, mindestens));
    }
    TabfolgeWiederherstellen(folge);
    if (fokus) fokus->setFocus();
}

}  // namespace tarvolin::plattform
