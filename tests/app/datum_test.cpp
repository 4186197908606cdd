// The date of the main window's clock and of the print-outs in the system's short date: the C
// library's format of LC_TIME (as `date +%x` writes it), "dd.MM.yyyy" under the neutral locale.
#include <QPrinter>
#include <QTest>

#include "platform/drucker.h"
#include "platform/regional.h"
#include "support/fenster_test.h"
#include "support/pdf_seite.h"

namespace tarvolin::test {
namespace {

struct Fall {
    const char* lcAll;
    const char* datum;
};

void PrintTo(const Fall& f, std::ostream* os) { *os << f.lcAll; }

class DatumDesSystems : public FensterTest, public ::testing::WithParamInterface<Fall> {
protected:
    void SetUp() override {
        FensterTest::SetUp();
        vorher_ = qgetenv("LC_ALL");
        hatte_ = qEnvironmentVariableIsSet("LC_ALL");
        // The user's environment, read as the program reads it at start.
        qputenv("LC_ALL", GetParam().lcAll);
        plattform::RegionalAusUmgebung();
        plattform::setzeJetzt(QDateTime(QDate(2026, 12, 16), QTime(9, 5, 3)));
    }
    void TearDown() override {
        if (hatte_) qputenv("LC_ALL", vorher_);
        else qunsetenv("LC_ALL");
        FensterTest::TearDown();
    }

private:
    QByteArray vorher_;
    bool hatte_ = false;
};

TEST_P(DatumDesSystems, ClockAndPrintOutShowIt) {
    starten();
    form1().Timer1Timer();
    EXPECT_EQ(ui().Panel12->text(), GetParam().datum);

    const QString pdf = datei("getriebe.pdf");
    desktop.druckAntworten.push_back(plattform::PdfDrucker(pdf, 300));
    ui().Drucken2->trigger();
    const auto seite = PdfTextLesen(pdf);
    ASSERT_TRUE(seite);
    ASSERT_FALSE(seite->woerter.empty());
    EXPECT_EQ(seite->woerter.front().text, GetParam().datum) << "the print-out starts with the date";
}

INSTANTIATE_TEST_SUITE_P(Locales, DatumDesSystems,
                         ::testing::Values(Fall{"de_DE.UTF-8", "16.12.2026"},  // Qt's own data: "16.12.26"
                                           Fall{"C", "16.12.2026"}, Fall{"POSIX", "16.12.2026"},
                                           Fall{"en_US.UTF-8", "12/16/2026"}),
                         [](const auto& info) { return "Fall" + std::to_string(info.index); });

}  // namespace
}  // namespace tarvolin::test
