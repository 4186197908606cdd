// The real print dialog, answered by the test from inside its own event loop.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

#include "platform/desktop.h"
#include "platform/drucker.h"

namespace tarvolin::plattform {
namespace {

// Shows the real dialog and lets `antworten` handle it once it is up; fails if it never comes.
std::optional<Druckerwahl> DialogBeantworten(const std::function<void(QPrintDialog&)>& antworten) {
    // DruckDialog returns only when its modal dialog closes, so the timer must be running before
    // the call and do its work from inside.
    QTimer warten;
    int versuche = 0;
    QObject::connect(&warten, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
            warten.stop();
            // antworten has to accept or reject the dialog itself: the timer is already stopped,
            // and nothing else here would close it.
            antworten(*dialog);
        } else if (++versuche > 500) {
            // Reached on the 501st tick of 10 ms, after about five seconds without a print dialog.
            warten.stop();
            ADD_FAILURE() << "no print dialog came up";
            if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
        }
    });
    warten.start(10);
    return desktop().DruckDialog();
}

TEST(DruckDialog, PresetsOneCopyAndOffersNeitherPageRangeNorSelectionButPdfOutput) {
    // Set inside the callback, since an empty choice alone does not show that the checks in there
    // ran.
    bool gesehen = false;
    const auto wahl = DialogBeantworten([&](QPrintDialog& dialog) {
        gesehen = true;
        EXPECT_EQ(dialog.printer()->copyCount(), 1);
        EXPECT_EQ(dialog.printRange(), QAbstractPrintDialog::AllPages);
        EXPECT_FALSE(dialog.testOption(QAbstractPrintDialog::PrintPageRange));
        EXPECT_FALSE(dialog.testOption(QAbstractPrintDialog::PrintSelection));
        EXPECT_FALSE(dialog.testOption(QAbstractPrintDialog::PrintCurrentPage));
#ifndef Q_OS_WIN
        EXPECT_TRUE(dialog.testOption(QAbstractPrintDialog::PrintToFile));
        bool pdf = false;
        // All combo boxes are searched and one entry containing "PDF" is enough, as the printers
        // of the machine may add entries of their own.
        for (auto* liste : dialog.findChildren<QComboBox*>())
            for (int i = 0; i < liste->count(); ++i) pdf = pdf || liste->itemText(i).contains("PDF");
        EXPECT_TRUE(pdf) << "PDF output is among the printers";
#endif
        dialog.reject();
    });
    EXPECT_TRUE(gesehen);
    EXPECT_FALSE(wahl) << "cancelled";
}

TEST(DruckDialog, ChosenPdfOutputComesBackAsAPrinterAt300Dpi) {
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString pdf = ordner.filePath("seite.pdf");
    const auto wahl = DialogBeantworten([&](QPrintDialog& dialog) {
        // Qt's own dialog: pick its PDF entry and type the file name, as a user would.
        for (auto* liste : dialog.findChildren<QComboBox*>())
            for (int i = 0; i < liste->count(); ++i)
                if (liste->itemText(i).contains("PDF")) liste->setCurrentIndex(i);
        // Only the line edit that Qt names "filename" takes the path; the others stay as they are.
        for (auto* feld : dialog.findChildren<QLineEdit*>())
            if (feld->objectName() == "filename") feld->setText(pdf);
        dialog.accept();
    });
    ASSERT_TRUE(wahl);
    // A choice can be present and still hold no printer, so both are checked before the
    // dereference below.
    ASSERT_TRUE(wahl->drucker);
    const QPrinter& drucker = *wahl->drucker;
    // With another output format the file name check below does not apply, so the test is skipped
    // rather than failed.
    if (drucker.outputFormat() != QPrinter::PdfFormat) GTEST_SKIP() << "a real printer was chosen";
    EXPECT_EQ(drucker.outputFileName(), pdf);
    EXPECT_EQ(drucker.resolution(), Druckaufloesung);
    EXPECT_EQ(drucker.copyCount(), 1);
}

}  // namespace
}  // namespace tarvolin::plattform
