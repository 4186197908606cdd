// File names as bytes: what the locale decodes is text, what it cannot stays byte for byte and
// shows readably.
#include "platform/systemname.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace tarvolin::plattform {
namespace {

// Sends raw file-name bytes through AusSystemname and checks the resulting string: AlsSystemname
// must return the same bytes, Anzeigename a readable text and Undekodierbar whether decoding
// failed. A separate test opens a real file by such a name through Systempfad.
struct Namensfall {
    const char* name;
    QByteArray bytes;
    QString anzeige;   // as the user sees it
    bool undekodierbar;
};

// GoogleTest finds this through the namespace of Namensfall, so it must stay there; a failing row
// then prints as its name.
void PrintTo(const Namensfall& f, std::ostream* os) { *os << f.name; }

class Systemname : public ::testing::TestWithParam<Namensfall> {};

TEST_P(Systemname, GoesBackByteForByteAndShowsReadably) {
    const Namensfall& f = GetParam();
    const QString name = AusSystemname(f.bytes);
    EXPECT_EQ(AlsSystemname(name), f.bytes);
    EXPECT_EQ(Anzeigename(name), f.anzeige);
    EXPECT_EQ(Undekodierbar(name), f.undekodierbar);
    if (!f.undekodierbar) {
        EXPECT_EQ(name, QFile::decodeName(f.bytes)) << "decoded as the file system decodes";
    }
}

// The byte E4 before "n" is no complete UTF-8 sequence and shows as the Latin-1 "ä", while 80
// shows as U+FFFD. In the mixed row both C3 BC and the lone FC show as "ü", so only the stored
// bytes tell them apart.
INSTANTIATE_TEST_SUITE_P(
    Namen, Systemname,
    ::testing::Values(
        Namensfall{"Utf8", "l\xc3\xa4nder.tvn", QStringLiteral("länder.tvn"), false},
        Namensfall{"Latin1Umlaut", "l\xe4nder.tvn", QStringLiteral("länder.tvn"), true},
        Namensfall{"Windows1252Byte", "\x80uro.tvn", QStringLiteral("\uFFFDuro.tvn"), true},
        Namensfall{"MixedUtf8AndLatin1", "\xc3\xbc-\xfc.tvn", QStringLiteral("ü-ü.tvn"), true},
        Namensfall{"CutUtf8Sequence", "a\xe6\xad", QStringLiteral("aæ\u00AD"), true},
        // An encoded surrogate is no character: its bytes are kept.
        Namensfall{"EncodedSurrogate", "\xed\xb3\xa4.tvn", QStringLiteral("í³¤.tvn"), true},
        Namensfall{"Cjk", "\xe6\xad\x8c.tvn", QStringLiteral("歌.tvn"), false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Systemname, UndecodableNameOpensTheFileItNames) {
    QTemporaryDir ordner;
    // The byte E4 is added after encodeName, because a QString "ä" would be encoded as two bytes
    // in UTF-8.
    const QByteArray roh = QFile::encodeName(ordner.path()) + "/l\xe4nder.tvn";
    FILE* datei = std::fopen(roh.constData(), "w");
    ASSERT_NE(datei, nullptr);
    std::fclose(datei);
    EXPECT_TRUE(std::filesystem::is_regular_file(Systempfad(AusSystemname(roh))));
    EXPECT_FALSE(std::filesystem::exists(Systempfad(QFile::decodeName(roh)))) << "the lossy decoding misses it";
}

}  // namespace
}  // namespace tarvolin::plattform
