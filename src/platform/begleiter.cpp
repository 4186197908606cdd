#include "platform/begleiter.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMainWindow>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

#include "platform/fenstergroesse.h"

namespace tarvolin::plattform {
namespace {

constexpr const char* WunschgroesseName = "tarvolinWunschgroesse";
constexpr const char* FreihaltenName = "tarvolinFreihalten";
constexpr int Mindestbreite = 360;  // narrower, a companion's rows no longer read as rows
constexpr int Titelleiste = 32;     // how much lower a companion lies over each one below it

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

namespace {

// A stretch [von, bis) along the screen's width.
struct Spanne {
    int von, bis;
    int Breite() const { return bis - von; }
};

Spanne Waagrecht(const QRect& r) { return {r.left(), r.left() + r.width()}; }

bool Ueberdecken(Spanne a, Spanne b) { return a.von < b.bis && b.von < a.bis; }

// The stretches of [von, bis) that none of `belegt` covers.
std::vector<Spanne> Luecken(Spanne ganz, std::vector<Spanne> belegt) {
    std::sort(belegt.begin(), belegt.end(), [](Spanne a, Spanne b) { return a.von < b.von; });
    std::vector<Spanne> luecken;
    int ab = ganz.von;
    for (const Spanne& b : belegt) {
        if (b.von > ab) luecken.push_back({ab, std::min(b.von, ganz.bis)});
        ab = std::max(ab, b.bis);
        if (ab >= ganz.bis) break;
    }
    if (ab < ganz.bis) luecken.push_back({ab, ganz.bis});
    std::erase_if(luecken, [](Spanne l) { return l.Breite() <= 0; });
    return luecken;
}

// One way of looking for room, tried in the order of preference.
struct Stufe {
    bool wunschbreite;    // only room for the wanted width counts; the main window moves the shorter way
    bool ganzesFenster;   // beside the whole main window, not only its clear part
    bool nebenAnderen;    // beside the other companions, not over them
    int mindestens;       // the narrowest room that counts
};

struct Wahl {
    int hauptLinks;
    Spanne begleiter;  // where the companion goes across
    int darunter;      // how many companions it covers
    int abstand;       // how far it lies from the main window
};

}  // namespace

Nebeneinander NebeneinanderPlatzieren(const Platzbedarf& bedarf) {
    const QRect& a = bedarf.verfuegbar;
    const Spanne bildschirm = Waagrecht(a);
    const QRect h = bedarf.hauptFest ? bedarf.haupt : InsVerfuegbare(bedarf.haupt, a);
    const QRect frei = bedarf.frei.isEmpty() ? bedarf.haupt : bedarf.frei;
    // The clear part relative to the main window's left edge, so that it moves with it.
    const int freiVon = frei.left() - bedarf.haupt.left(), freiBis = freiVon + frei.width();
    const int wunsch = std::min(bedarf.begleiter.width(), a.width());
    std::vector<Spanne> andere;
    for (const QRect& o : bedarf.offen) andere.push_back(Waagrecht(o));

    // Where the main window may stand: where it is, at either edge, and where it meets a stretch
    // between the other companions with the companion beside it.
    std::vector<int> orte{h.left()};
    if (!bedarf.hauptFest) {
        const int ganzRechts = bildschirm.bis - h.width();
        for (const Spanne& l : Luecken(bildschirm, andere))
            for (int x : {l.von, l.bis - h.width(), l.von + wunsch, l.bis - h.width() - wunsch}) orte.push_back(x);
        orte.push_back(bildschirm.von);
        orte.push_back(ganzRechts);
        std::erase_if(orte, [&](int x) { return x < bildschirm.von || x > std::max(bildschirm.von, ganzRechts); });
        // The shorter way first; of two equal ways, to the left.
        std::stable_sort(orte.begin(), orte.end(), [&](int x, int y) {
            const int dx = std::abs(x - h.left()), dy = std::abs(y - h.left());
            return dx != dy ? dx < dy : x < y;
        });
        orte.erase(std::unique(orte.begin(), orte.end()), orte.end());
    }

    const Stufe stufen[] = {
        {true, true, true, wunsch},
        {false, true, true, bedarf.mindestbreite},
        {false, false, true, bedarf.mindestbreite},
        {false, false, false, bedarf.mindestbreite},
        {false, false, true, bedarf.mindestbreite / 2},
        {false, false, false, bedarf.mindestbreite / 2},
    };
    for (const Stufe& stufe : stufen) {
        std::optional<Wahl> wahl;
        for (int x : orte) {
            const Spanne ganzesHaupt{x, x + h.width()}, freiesHaupt{x + freiVon, x + freiBis};
            const Spanne belegt = stufe.ganzesFenster ? ganzesHaupt : freiesHaupt;
            const bool unterAnderem =
                std::any_of(andere.begin(), andere.end(), [&](Spanne o) { return Ueberdecken(o, belegt); });
            if (unterAnderem && x != h.left()) continue;  // the main window would move under a companion
            std::vector<Spanne> besetzt{belegt};
            if (stufe.nebenAnderen) besetzt.insert(besetzt.end(), andere.begin(), andere.end());
            for (const Spanne& l : Luecken(bildschirm, besetzt)) {
                if (l.Breite() < stufe.mindestens) continue;
                const bool rechts = l.von >= freiesHaupt.bis;
                const int breite = std::min(wunsch, l.Breite());
                // Beside the whole main window the companion keeps close to it; over the main
                // window it keeps to the far side, covering as little of it as it can.
                const int links = stufe.ganzesFenster == rechts ? l.von : l.bis - breite;
                const Spanne b{links, links + breite};
                int darunter = 0;
                for (const Spanne& o : andere) darunter += Ueberdecken(o, b) ? 1 : 0;
                const Wahl neu{x, b, darunter, rechts ? b.von - ganzesHaupt.bis : ganzesHaupt.von - b.bis};
                // At the wanted width the nearest room; narrowed, the widest; over other
                // companions, where it covers the fewest. Of equal ones, the first (the shorter way).
                const bool besser =
                    !wahl || (stufe.wunschbreite ? neu.abstand < wahl->abstand
                                                 : std::pair(neu.darunter, -breite) <
                                                       std::pair(wahl->darunter, -wahl->begleiter.Breite()));
                if (besser) wahl = neu;
            }
            if (wahl && stufe.wunschbreite) break;
        }
        if (!wahl) continue;
        QRect haupt = h;
        haupt.moveLeft(wahl->hauptLinks);
        const int x = wahl->begleiter.von, breite = wahl->begleiter.Breite();
        // Over other companions, a title bar below the lowest one it covers.
        int oben = a.top();
        if (!stufe.nebenAnderen)
            for (const QRect& o : bedarf.offen)
                if (Ueberdecken(Waagrecht(o), {x, x + breite})) oben = std::max(oben, o.top() + Titelleiste);
        oben = std::min(oben, a.top() + a.height() / 2);
        const int unten = a.top() + a.height();
        const int hoehe = std::min(bedarf.begleiter.height(), unten - oben);
        const int y = Einpassen(haupt.top(), hoehe, oben, unten - oben);
        return {haupt, QRect(x, y, breite, hoehe)};
    }
    // A screen narrower than the main window's clear part: the companion at the right edge.
    const int hoehe = std::min(bedarf.begleiter.height(), a.height());
    return {h, QRect(bildschirm.bis - wunsch, Einpassen(h.top(), hoehe, a.top(), a.height()), wunsch, hoehe)};
}

void Freihalten(QWidget& steuerelement) { steuerelement.setProperty(FreihaltenName, true); }

namespace {

// Keeps the companions placed beside one main window, and where the main window stood before one
// of them moved it aside.
class Begleitung : public QObject {
public:
    explicit Begleitung(QWidget& haupt) : QObject(&haupt), haupt_(haupt) { setObjectName(QString::fromLatin1(Name)); }

    // Without a meta-object of its own it is found by its name, not its class.
    static Begleitung& Von(QWidget& haupt) {
        QObject* b = haupt.findChild<QObject*>(QString::fromLatin1(Name), Qt::FindDirectChildrenOnly);
        return b ? *static_cast<Begleitung*>(b) : *new Begleitung(haupt);
    }

    std::vector<QRect> Offen(const QWidget& ausser) const {
        std::vector<QRect> rahmen;
        for (const QPointer<QWidget>& b : begleiter_)
            if (b && b != &ausser && b->isVisible()) rahmen.push_back(b->frameGeometry());
        return rahmen;
    }

    void Aufnehmen(QWidget& begleiter) {
        if (std::find(begleiter_.begin(), begleiter_.end(), &begleiter) != begleiter_.end()) return;
        begleiter_.emplace_back(&begleiter);
        begleiter.installEventFilter(this);
    }

    void Verschoben(QPoint vorher, QPoint nachher) {
        if (!verschoben_) vorher_ = vorher;
        verschoben_ = true;
        nachher_ = nachher;
    }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        if (ereignis->type() != QEvent::Hide || !verschoben_) return false;
        if (std::any_of(begleiter_.begin(), begleiter_.end(),
                        [objekt](const QPointer<QWidget>& b) { return b && b != objekt && b->isVisible(); }))
            return false;
        verschoben_ = false;
        // Moved by the user since, or maximised, the main window stays where the user put it.
        const QPoint jetzt = haupt_.frameGeometry().topLeft();
        if (!haupt_.isMaximized() && !haupt_.isFullScreen() && (jetzt - nachher_).manhattanLength() <= 8)
            haupt_.move(vorher_);
        return false;
    }

private:
    static constexpr const char* Name = "tarvolinBegleitung";
    QWidget& haupt_;
    std::vector<QPointer<QWidget>> begleiter_;
    bool verschoben_ = false;
    QPoint vorher_, nachher_;
};

// The part of the main window no companion may cover, where its controls stand on the screen now.
QRect FreierTeil(const QWidget& haupt) {
    QRect frei;
    for (const QWidget* w : haupt.findChildren<QWidget*>())
        if (w->property(FreihaltenName).toBool())
            frei |= QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
    return frei;
}

}  // namespace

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
    Begleitung& begleitung = Begleitung::Von(haupt);
    Platzbedarf bedarf;
    bedarf.verfuegbar = bildschirm->availableGeometry();
    bedarf.haupt = hauptRahmen;
    bedarf.frei = FreierTeil(haupt);
    bedarf.hauptFest = haupt.isMaximized() || haupt.isFullScreen();
    bedarf.offen = begleitung.Offen(begleiter);
    bedarf.begleiter = wunsch;
    bedarf.mindestbreite = Mindestbreite;
    const Nebeneinander n = NebeneinanderPlatzieren(bedarf);
    begleitung.Aufnehmen(begleiter);
    if (n.haupt.topLeft() != hauptRahmen.topLeft()) {
        begleitung.Verschoben(hauptRahmen.topLeft(), n.haupt.topLeft());
        haupt.move(n.haupt.topLeft());
    }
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
