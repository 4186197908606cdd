// The info window: the two links handed to the desktop, and the button the Info command shows.
#include <QApplication>
#include <QTest>

#include "core/version.h"
#include "support/fenster_test.h"
#include "diagramm_leer.h"
#include "tools/info.h"
#include "ui_info.h"

namespace tarvolin::test {
namespace {

class InfoFenster : public FensterTest {
protected:
    void SetUp() override {
        FensterTest::SetUp();
        starten();
        w = fenster->Form2.get();
        i = w->ui.get();
    }
    void TearDown() override {
        if (w) w->hide();
        FensterTest::TearDown();
    }
    // Shown and activated, as the window system does with a window shown modally.
    void zeigen() {
        w->show();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    }
    void klicken(QLabel* label) { QTest::mouseClick(label, Qt::LeftButton, {}, label->rect().center()); }

    TForm2* w = nullptr;
    Ui::TForm2* i = nullptr;
};

TEST_F(InfoFenster, LinksAreHandedToTheDesktopExactly) {
    w->show();
    EXPECT_TRUE(i->Label8->text().contains(QString::fromUtf8(KontaktEmail)));
    EXPECT_EQ(i->Label8->toolTip(), "Email senden");
    EXPECT_EQ(i->Label47->toolTip(), QStringLiteral("zur Homepage von ") + QString::fromUtf8(Autor));
    klicken(i->Label8);
    klicken(i->Label47);
    EXPECT_EQ(desktop.links, (QStringList{QStringLiteral("mailto:") + QString::fromUtf8(KontaktEmail) +
                                              QStringLiteral("?subject=Tarvolin"),
                                          QString::fromUtf8(Homepage)}));
}

TEST_F(InfoFenster, LinksCanBeOpenedFromTheKeyboard) {
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    ASSERT_EQ(QApplication::focusWidget(), i->Label8) << "the first link has the focus when the window opens";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), i->Label47);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), i->Label8) << "Shift+Tab leaves the link again";
    EXPECT_EQ(desktop.links, (QStringList{QStringLiteral("mailto:") + QString::fromUtf8(KontaktEmail) +
                                              QStringLiteral("?subject=Tarvolin"),
                                          QString::fromUtf8(Homepage)}));
}

TEST_F(InfoFenster, ButtonAppearsWithTheInfoCommandAndClosesAndClearsTheChart) {
    EXPECT_FALSE(i->Button1->isVisibleTo(w));
    ui().Info1->trigger();
    EXPECT_EQ(desktop.modalGezeigt, QStringList{"TARVOLIN  Info"});
    EXPECT_TRUE(i->Button1->isVisibleTo(w));

    QTest::mouseClick(ui().B_Berechnen, Qt::LeftButton);
    ASSERT_FALSE(DiagrammLeer(ui()));
    w->show();
    w->close();
    EXPECT_FALSE(DiagrammLeer(ui())) << "the close box leaves the chart";
    w->show();
    QTest::mouseClick(i->Button1, Qt::LeftButton);
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(DiagrammLeer(ui()));
}

// As the Info command shows it: the focus on the button that closes it, so the usual Enter
// dismisses the window and never starts the mail program; a link opens only on Enter of its own.
TEST_F(InfoFenster, OpensWithTheFocusOnItsButtonSoEnterClosesIt) {
    // Over the main window, as the menu command shows it.
    form1().show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form1()));
    QTest::mouseClick(ui().B_Berechnen, Qt::LeftButton);
    for (const Qt::Key taste : {Qt::Key_Return, Qt::Key_Enter}) {
        ui().Info1->trigger();
        zeigen();
        EXPECT_EQ(QApplication::focusWidget(), i->Button1);
        QTest::keyClick(QApplication::focusWidget(), taste);
        EXPECT_FALSE(w->isVisible());
        EXPECT_TRUE(desktop.links.isEmpty()) << desktop.links.join(", ").toStdString();
        // The window system gives the focus back to the main window.
        form1().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form1()));
    }
    EXPECT_TRUE(DiagrammLeer(ui())) << "closed by its button";
    EXPECT_EQ(desktop.modalGezeigt, (QStringList{"TARVOLIN  Info", "TARVOLIN  Info"}));

    zeigen();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), i->Label8);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(desktop.links, QStringList{QStringLiteral("mailto:") + QString::fromUtf8(KontaktEmail) +
                                         QStringLiteral("?subject=Tarvolin")});
    EXPECT_TRUE(w->isVisible()) << "Enter on the link opens it and leaves the window";
}

}  // namespace
}  // namespace tarvolin::test
