#pragma once
// The author's two links, shown in the help and info windows as underlined addresses and handed
// to the desktop when clicked.
#include <QLabel>
#include <QString>

namespace tarvolin {

// "mailto:" with the contact address and the subject "Tarvolin".
QString MailLink();
QString HomepageLink();
// The hint of the homepage address: "zur Homepage von " and the author's name.
QString HomepageHinweis();

}  // namespace tarvolin

// An address shown as a link: blue, underlined, hand cursor, a hint on hover. A click, or Enter
// while it has the keyboard focus, fires linkActivated; the label itself opens nothing.
class Verweis : public QLabel {
    Q_OBJECT

public:
    explicit Verweis(QWidget* parent = nullptr);
    void setzen(const QString& adresse, const QString& hinweis);

protected:
    // Reaching the label with Tab puts the focus on its link at once, so one Enter opens it.
    void focusInEvent(QFocusEvent* event) override;
};
