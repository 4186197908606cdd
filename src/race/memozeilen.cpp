#include "race/memozeilen.h"

#include <QAbstractTextDocumentLayout>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

QStringList MemoZeilen(const QPlainTextEdit* memo) {
    QStringList zeilen;
    const QTextDocument* dokument = memo->document();
    QAbstractTextDocumentLayout* layout = dokument->documentLayout();
    for (QTextBlock block = dokument->begin(); block.isValid(); block = block.next()) {
        // Lays the block out at the field's current width where that has not happened yet.
        layout->blockBoundingRect(block);
        const QString text = block.text();
        const QTextLayout* zeilenbau = block.layout();
        if (!zeilenbau || zeilenbau->lineCount() == 0) {
            zeilen << text;
            continue;
        }
        for (int i = 0; i < zeilenbau->lineCount(); ++i) {
            const QTextLine zeile = zeilenbau->lineAt(i);
            // A line break typed inside a paragraph ends its line; it is no character of it.
            zeilen << text.mid(zeile.textStart(), zeile.textLength()).remove(QChar::LineSeparator);
        }
    }
    if (!zeilen.isEmpty() && zeilen.back().isEmpty()) zeilen.removeLast();
    return zeilen;
}
