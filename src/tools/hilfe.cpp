/*
 * Fills the help window's text fields and shows the one that belongs to the chosen list entry. The
 * constructor copies the fixed texts into the form's fields, adds a field and a list entry for
 * each further topic, and connects the controls. felder_ serves for hiding everything, themen_ for
 * finding a field by list index, so a topic has to stand in both. A topic asked for by ThemaZeigen
 * waits in thema_ until the next showing, when FormCreate resets the window and uses it up.
 */
#include "tools/hilfe.h"

#include <QShowEvent>
#include <QTextCursor>
#include <utility>

#include "fenster/fenster.h"
#include "fenster/hauptfenster.h"
#include "platform/desktop.h"
#include "platform/steuerelemente.h"
#include "fenster/hilfetexte.h"
#include "tools/verweise.h"
#include "ui_hilfe.h"

using namespace tarvolin;

namespace {

void TextEinsetzen(QTextEdit* feld, const Hilfetext& text) {
    feld->clear();
    QTextCursor cursor(feld->document());
    QTextCharFormat normal, fett;
    fett.setFontWeight(QFont::Bold);
    bool erste = true;
    for (const Hilfezeile& zeile : text) {
        // A block is started before each line but the first, so no empty paragraph is left at the
        // end.
        if (!erste) cursor.insertBlock();
        erste = false;
        // The format goes with each insertion, so bold does not run on into the line after a
        // heading.
        cursor.insertText(QString::fromUtf8(zeile.text), zeile.ueberschrift ? fett : normal);
    }
    feld->moveCursor(QTextCursor::Start);
}

}  // namespace

TForm5::TForm5(Fenster& fenster, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TForm5>()), fenster_(fenster) {
    ui->setupUi(this);
    // Read-only text fields have no caption of their own for a screen reader.
    ui->RichEdit0->setAccessibleName(QStringLiteral("Thementext"));
    // The stand-in for the narrow system font of the original layout: the captions fit their places.
    QFont schrift = font();
    schrift.setStretch(QFont::Condensed);
    setFont(schrift);
    move(237, 135);
    felder_ = {ui->RichEdit0, ui->RichEdit1, ui->RichEdit2, ui->RichEdit3, ui->RichEdit4,
               ui->RichEdit5, ui->RichEdit6, ui->RichEdit7, ui->RichEdit8};
    // The list shows the start-up topic before the general notes; their fields are the other way round.
    themen_ = {nullptr,          ui->RichEdit1, ui->RichEdit2, ui->RichEdit3, ui->RichEdit4,
               ui->RichEdit5,    ui->RichEdit6, ui->RichEdit8, ui->RichEdit7};
    // The shift by 1 skips RichEdit0, which gets no text here: text 0 goes to RichEdit1, text 7 to
    // RichEdit8.
    for (std::size_t i = 0; i < Hilfetexte().size(); ++i) TextEinsetzen(felder_[i + 1], Hilfetexte()[i]);
    // Each topic's field is read by its list entry.
    for (std::size_t i = 1; i < themen_.size(); ++i)
        themen_[i]->setAccessibleName(ui->ComboBox1->itemText(static_cast<int>(i)));
    // The newer windows' topics: fields like the others, after them in the list.
    for (const Zusatzthema& thema : Zusatzthemen()) {
        // The parent widget owns the field and deletes it; the two vectors hold plain pointers.
        auto* feld = new QTextEdit(ui->RichEdit1->parentWidget());
        feld->setReadOnly(true);
        feld->setFont(ui->RichEdit1->font());
        feld->setHorizontalScrollBarPolicy(ui->RichEdit1->horizontalScrollBarPolicy());
        feld->setVerticalScrollBarPolicy(ui->RichEdit1->verticalScrollBarPolicy());
        feld->setLineWrapMode(ui->RichEdit1->lineWrapMode());
        feld->setObjectName(QStringLiteral("Thema") + QString::fromUtf8(thema.eintrag));
        feld->setAccessibleName(QString::fromUtf8(thema.eintrag));
        feld->hide();
        TextEinsetzen(feld, thema.text);
        ui->ComboBox1->addItem(QString::fromUtf8(thema.eintrag));
        felder_.push_back(feld);
        // Appended in the same order as the list entries, so that a list index stays a valid index
        // into themen_.
        themen_.push_back(feld);
    }
    ui->Memo1->setPlainText(QString::fromUtf8(NeuInDieserVersion()));
    ui->Label47->setzen(HomepageLink(), HomepageHinweis());

    using plattform::Ereignis;
    // activated comes from the user's choice, not from setCurrentIndex, so FormCreate has to call
    // ComboBox1Change itself.
    Ereignis(ui->ComboBox1, &QComboBox::activated, this, &TForm5::ComboBox1Change);
    Ereignis(ui->Label47, &QLabel::linkActivated, this, &TForm5::Label47Click);
    Ereignis(ui->Button1, &QPushButton::clicked, this, &TForm5::Button1Click);
    plattform::Schutz([this] { FormCreate(); });
}

TForm5::~TForm5() = default;

// Drops a topic still waiting from ThemaZeigen. An index outside the list, such as the -1 of a
// failed search, leaves the selection unchanged.
void TForm5::ThemaWaehlen(int index) {
    thema_.clear();
    if (index >= 0 && index < ui->ComboBox1->count()) ui->ComboBox1->setCurrentIndex(index);
}

void TForm5::ThemaZeigen(const QString& eintrag) {
    ThemaWaehlen(ui->ComboBox1->findText(eintrag));
    // Must follow ThemaWaehlen, which clears thema_.
    thema_ = eintrag;
}

void TForm5::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Every showing by the program starts afresh; restoring a minimised window does not.
    if (!event->spontaneous()) plattform::Schutz([this] { FormCreate(); });
}

void TForm5::FormCreate() {
    ui->ComboBox1->setCurrentIndex(0);
    ui->RichEdit0->setGeometry(56, 88, 465, 209);
    RichEdit_leeren();
    // RichEdit0 is among the fields just hidden, so it is shown after that call.
    ui->RichEdit0->setVisible(true);
    // The exchange empties thema_, so the topic holds for one showing. Neither -1 for an unknown
    // entry nor 0 for the start page leads to a topic.
    if (const int index = ui->ComboBox1->findText(std::exchange(thema_, QString())); index > 0) {
        ui->ComboBox1->setCurrentIndex(index);
        ComboBox1Change();
    }
}

void TForm5::RichEdit_leeren() {
    for (QTextEdit* feld : felder_) feld->setVisible(false);
}

// The fields share one place, so the caller hides the others first.
void TForm5::insTextfeld(QTextEdit* feld) {
    feld->setGeometry(56, 88, 465, 209);
    feld->setVisible(true);
}

void TForm5::ComboBox1Change() {
    RichEdit_leeren();
    const int index = ui->ComboBox1->currentIndex();
    // Entry 0 has a null pointer in themen_ and is left out; picking it leaves the text area
    // empty.
    if (index > 0 && index < static_cast<int>(themen_.size())) insTextfeld(themen_[static_cast<std::size_t>(index)]);
}

void TForm5::Label47Click() { plattform::desktop().LinkOeffnen(HomepageLink()); }

void TForm5::Button1Click() {
    hide();
    if (fenster_.Haupt) fenster_.Haupt->DiagrammLoeschen();
}
