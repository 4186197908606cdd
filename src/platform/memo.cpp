#include "platform/memo.h"

#include <QPlainTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace tarvolin::plattform {

QStringList Memozeilen(const QPlainTextEdit& memo) {
    QStringList zeilen;
    QTextDocument* dokument = memo.document();
    auto* aufbau = qobject_cast<QPlainTextDocumentLayout*>(dokument->documentLayout());
    for (QTextBlock block = dokument->begin(); block.isValid(); block = block.next()) {
        if (aufbau) aufbau->ensureBlockLayout(block);
        const QTextLayout* layout = block.layout();
        const QString text = block.text();
        if (!layout || layout->lineCount() == 0) {
            zeilen << text;
            continue;
        }
        // A wrapped line keeps the blank it was wrapped at, as the system's edit control does.
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine zeile = layout->lineAt(i);
            // A line break typed inside a paragraph ends its line; it is no character of it.
            zeilen << text.mid(zeile.textStart(), zeile.textLength()).remove(QChar::LineSeparator);
        }
    }
    if (!zeilen.isEmpty() && zeilen.back().isEmpty()) zeilen.removeLast();
    return zeilen;
}

}  // namespace tarvolin::plattform
