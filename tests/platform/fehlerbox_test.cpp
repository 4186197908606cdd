// The guard shows every escaped error in the real error box, captioned with the program's title.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "core/fehler.h"
#include "platform/schutz.h"

namespace tarvolin::test {
namespace {

struct Box {
    QString titel, text;
};

// Runs the action; the first modal box it opens is read and closed.
Box ersteBox(const std::function<void()>& aktion) {
    Box box;
    QTimer leser;
    leser.setInterval(10);
    QObject::connect(&leser, &QTimer::timeout, [&] {
        if (auto* modal = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            box = {modal->windowTitle(), modal->text()};
            modal->done(QMessageBox::Ok);
        }
    });
    leser.start();
    aktion();
    return box;
}

TEST(Fehlerbox, GuardShowsTheErrorTextCaptionedWithTheTitle) {
    const Box box = ersteBox([] { plattform::Schutz([] { throw EZeroDivide(); }); });
    EXPECT_EQ(box.titel, "Tarvolin 2.2");
    EXPECT_EQ(box.text, "Gleitkommadivision durch Null");
}

TEST(Fehlerbox, PlainMessageBoxHasTheTitleToo) {
    const Box box = ersteBox([] { plattform::desktop().Meldung("Test.bmp wurde gespeichert."); });
    EXPECT_EQ(box.titel, "Tarvolin 2.2");
    EXPECT_EQ(box.text, "Test.bmp wurde gespeichert.");
}

TEST(Fehlerbox, CollectorKeepsTheErrorForItsCaller) {
    plattform::FehlerSammler sammler;
    plattform::Schutz([] { throw EConvertError("'x' ist kein gültiger Integerwert"); });
    EXPECT_THROW(sammler.weiterreichen(), EConvertError);
    EXPECT_NO_THROW(sammler.weiterreichen());
}

}  // namespace
}  // namespace tarvolin::test
