/*
 * Builds the mail and homepage addresses from the program's constants and shows an address as a
 * link label. setzen fills the label, and focusInEvent passes the keyboard focus on to the link.
 */
#include "tools/verweise.h"

#include "core/version.h"

namespace tarvolin {

QString MailLink() {
    return QStringLiteral("mailto:") + QString::fromUtf8(KontaktEmail) + QStringLiteral("?subject=Tarvolin");
}

QString HomepageLink() { return QString::fromUtf8(Homepage); }

QString HomepageHinweis() { return QStringLiteral("zur Homepage von ") + QString::fromUtf8(Autor); }

}  // namespace tarvolin

Verweis::Verweis(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::RichText);
    setOpenExternalLinks(false);
    setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    setCursor(Qt::PointingHandCursor);
}

// Both %1 places take the same escaped address, so markup characters in it stay text.
void Verweis::setzen(const QString& adresse, const QString& hinweis) {
    // The zero-width space before the link lets Shift+Tab leave the label again.
    setText(QStringLiteral("&#8203;<a href=\"%1\" style=\"color:#0000ff; text-decoration:underline\">%1</a>")
                .arg(adresse.toHtmlEscaped()));
    setToolTip(hinweis);
    adjustSize();
}

void Verweis::focusInEvent(QFocusEvent* event) {
    QLabel::focusInEvent(event);
    // A selection already present is left alone.
    if (!hasSelectedText()) focusNextPrevChild(true);
}
