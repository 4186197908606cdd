// "Zuletzt geöffnet" in the settings file: names of any length and script come back whole after a
// restart, a file reached through a link is listed once, and two instances keep each other's files.
#include "storage/zuletzt.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <fstream>
#include <string>

#include "core/storage/inifile.h"

namespace tarvolin {
namespace {

// One program instance's list, loaded from and saved to the settings file as the main window does.
class Instanz {
public:
    explicit Instanz(const QString& ini) : ini_(ini.toStdString()), liste_(menue_, [](const QString&) {}) {
        liste_.Laden(TMemIniFile(ini_));
    }
    void oeffnen(const QString& datei) { liste_.Hinzufuegen(datei); }
    void leeren() { liste_.Leeren(); }
    void beenden() {
        TMemIniFile ini(ini_);  // read at the moment of writing
        liste_.Speichern(ini);
        ini.UpdateFile();
    }
    const QStringList& dateien() const { return liste_.Dateien(); }

private:
    std::filesystem::path ini_;
    QMenu menue_;
    ZuletztGeoeffnet liste_;
};

class Zuletzt : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(ordner.isValid()); }
    QString pfad(const QString& name) const { return QDir(ordner.path()).filePath(name); }
    // A data set file at `relativ`, its folders made.
    QString anlegen(const QString& relativ) {
        const QString datei = pfad(relativ);
        EXPECT_TRUE(QDir().mkpath(QFileInfo(datei).path())) << datei.toStdString();
        QFile f(datei);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly)) << datei.toStdString();
        return datei;
    }
    QString ini() const { return pfad("Tarvolin.ini"); }

    QTemporaryDir ordner;
};

// A path of `teile` folders of `name` each (a folder name holds at most 255 bytes) and a file.
QString Tief(const QString& name, int teile) {
    QStringList stuecke;
    for (int i = 0; i < teile; ++i) stuecke << name;
    return stuecke.join(u'/') + "/Werte.tvn";
}

struct Namensfall {
    const char* name;
    QString relativ;
};

void PrintTo(const Namensfall& f, std::ostream* os) { *os << f.name; }

class ZuletztNamen : public Zuletzt, public ::testing::WithParamInterface<Namensfall> {};

TEST_P(ZuletztNamen, ComeBackWholeAfterARestartAndOpen) {
    const QString datei = anlegen(GetParam().relativ);
    const QString kurz = anlegen("kurz.tvn");
    {
        Instanz erste(ini());
        erste.oeffnen(kurz);
        erste.oeffnen(datei);
        erste.beenden();
    }
    // No value is longer than the reader takes.
    std::ifstream zeilen(ini().toStdString(), std::ios::binary);
    for (std::string zeile; std::getline(zeilen, zeile);) {
        const std::size_t gleich = zeile.find('=');
        if (gleich != std::string::npos) {
            EXPECT_LE(zeile.size() - gleich - 2, 2047u) << zeile.substr(0, gleich);
        }
    }
    Instanz zweite(ini());
    ASSERT_EQ(zweite.dateien(), (QStringList{datei, kurz}));
    EXPECT_TRUE(QFileInfo(zweite.dateien().front()).isFile());

    // The same place taken by a short name: nothing of the long one hangs on.
    zweite.oeffnen(kurz);
    zweite.beenden();
    EXPECT_EQ(Instanz(ini()).dateien(), (QStringList{kurz, datei}));
}

INSTANTIATE_TEST_SUITE_P(
    Schriften, ZuletztNamen,
    ::testing::Values(
        // 9 folders of 28 CJK characters: 764 bytes of UTF-8, over 2000 characters as a file URL.
        Namensfall{"LongCjk", Tief(QString(28, QChar(0x6B4C)), 9)},
        Namensfall{"Cyrillic", QStringLiteral("Мотоциклы/Жига 50%.tvn")},
        // 15 folders of 199 letters and the file: 3000 characters and more.
        Namensfall{"Ascii3000", Tief(QString(199, u'a'), 15)},
        // Blanks and quotes at the ends of a piece, which the reader would take away.
        Namensfall{"BlanksAndQuotes", Tief(QStringLiteral(" \"a%1\" ").arg(QString(190, u'b')), 12)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Zuletzt, FileReachedThroughALinkIsListedOnce) {
    const QString datei = anlegen("echt/Werte.tvn");
    ASSERT_TRUE(QFile::link(datei, pfad("verweis.tvn")));
    ASSERT_TRUE(QFile::link(pfad("echt"), pfad("ordnerverweis")));
    Instanz instanz(ini());
    instanz.oeffnen(datei);
    instanz.oeffnen(pfad("verweis.tvn"));
    instanz.oeffnen(pfad("ordnerverweis/Werte.tvn"));
    instanz.oeffnen(pfad("echt/../echt/Werte.tvn"));
    EXPECT_EQ(instanz.dateien(), QStringList{datei});
}

// Two instances started on the same settings file, each opening its own file, quit one after the
// other: the list holds both, the last one's own first, then the other's, then the older ones.
TEST_F(Zuletzt, TwoInstancesKeepBothRecentFiles) {
    const QString alt = anlegen("alt.tvn"), a = anlegen("a.tvn"), b = anlegen("b.tvn");
    {
        Instanz vorher(ini());
        vorher.oeffnen(alt);
        vorher.beenden();
    }
    Instanz erste(ini()), zweite(ini());
    erste.oeffnen(a);
    zweite.oeffnen(b);
    erste.beenden();
    zweite.beenden();
    EXPECT_EQ(Instanz(ini()).dateien(), (QStringList{b, a, alt}));
    erste.beenden();  // the first one saves once more: both stay, its own in front
    EXPECT_EQ(Instanz(ini()).dateien(), (QStringList{a, b, alt}));

    // What an instance cleared stays cleared; what the other one opened meanwhile is kept.
    Instanz dritte(ini()), vierte(ini());
    const QString c = anlegen("c.tvn");
    vierte.oeffnen(c);
    vierte.beenden();
    dritte.leeren();
    dritte.beenden();
    EXPECT_EQ(Instanz(ini()).dateien(), QStringList{c});
}

// A full list: the file the other instance opened is newer than the eight found at the start, so
// it stays and the oldest of those drops off.
TEST_F(Zuletzt, TwoInstancesWithAFullListKeepBothNewFiles) {
    QStringList alte;
    {
        Instanz vorher(ini());
        for (int i = 8; i >= 1; --i) {
            alte.prepend(anlegen(QStringLiteral("alt%1.tvn").arg(i)));
            vorher.oeffnen(alte.front());
        }
        vorher.beenden();
    }
    const QString a = anlegen("a.tvn"), b = anlegen("b.tvn");
    Instanz erste(ini()), zweite(ini());
    erste.oeffnen(a);
    zweite.oeffnen(b);
    erste.beenden();
    zweite.beenden();
    EXPECT_EQ(Instanz(ini()).dateien(), (QStringList{b, a} + alte.mid(0, 6)));
}

}  // namespace
}  // namespace tarvolin
