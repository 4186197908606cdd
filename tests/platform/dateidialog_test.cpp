// The real file dialogs, looked at by the test from inside their own event loop.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QTimer>
#include <functional>

#include "platform/desktop.h"

namespace tarvolin::plattform {
namespace {

// Shows the real dialog and lets `ansehen` look at it once it is up; then cancels it.
void DialogAnsehen(const std::function<std::optional<QString>()>& zeigen,
                   const std::function<void(QFileDialog&)>& ansehen) {
    // zeigen blocks in the dialog's own event loop, so the look has to come from a timer that this
    // loop keeps serving.
    QTimer warten;
    int versuche = 0;
    bool gesehen = false;
    QObject::connect(&warten, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            warten.stop();
            gesehen = true;
            ansehen(*dialog);
            // An ASSERT that fails inside ansehen returns from that callback alone, so the dialog
            // is still closed here and zeigen can return.
            dialog->reject();
        } else if (++versuche > 500) {
            // At 10 ms a tick the wait ends after about five seconds; a modal widget of another
            // kind is then closed so that it does not hold up the test.
            warten.stop();
            if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
        }
    });
    warten.start(10);
    EXPECT_FALSE(zeigen()) << "cancelled";
    // An empty result alone would also pass if no dialog had ever opened.
    EXPECT_TRUE(gesehen) << "no file dialog came up";
}

TEST(DateiDialog, FilterListShowsTheDescriptionAlone) {
    DateiDialog d;
    d.titel = QStringLiteral("Werte speichern ...");
    d.filterBeschreibung = QStringLiteral("Tarvolin [*.tvn]");
    d.filterMuster = QStringLiteral("*.tvn");
    d.standardEndung = QStringLiteral("tvn");
    for (const bool speichern : {false, true}) {
        DialogAnsehen([&] { return speichern ? desktop().Speichern(d) : desktop().Oeffnen(d); },
                      [&](QFileDialog& dialog) {
                          EXPECT_EQ(dialog.windowTitle(), d.titel);
                          // This is the object name inside Qt's own file dialog; a native one has
                          // no such child.
                          const auto* liste = dialog.findChild<QComboBox*>("fileTypeCombo");
                          ASSERT_NE(liste, nullptr);
                          ASSERT_EQ(liste->count(), 1);
                          EXPECT_EQ(liste->itemText(0).toStdString(), "Tarvolin [*.tvn]");
                          // The label leaves the pattern out, but the filter itself still ends in
                          // (*.tvn), which is the part Qt matches files against.
                          EXPECT_EQ(dialog.nameFilters(), QStringList{"Tarvolin [*.tvn] (*.tvn)"})
                              << "the pattern still filters";
                      });
    }
}

}  // namespace
}  // namespace tarvolin::plattform
