/*
 * Checks how a data set becomes its 192-byte record and back, and how that record is read from and
 * written to a file. Encoding is compared byte for byte with fixture files; reading takes fixtures
 * of several lengths and checks the fields together with the flag vollstaendig. Failures must
 * arrive as EInOutError with a fixed German text, and a failed save must leave an existing data
 * set whole. Checks that need a file size limit, a user without root's privileges or protection
 * against hanging run through helpers that take them as a function answering true or false.
 */
#include "core/storage/datensatz.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <csignal>
#include <cmath>
#include <functional>

#include "core/fehler.h"
#include "testordner.h"

namespace tarvolin {
namespace {

std::filesystem::path Fixture(const std::string& name) {
    return std::filesystem::path(TARVOLIN_TEST_DATA) / "datensatz" / name;
}

// Takes the whole array by its iterators, so the zero bytes in the record count in a comparison; a
// C string would stop at the first of them.
std::string AlsText(const std::array<std::uint8_t, kDatensatzGroesse>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

// The character at place i is the digit i mod 10, so a title shifted by one byte differs from the
// expected one. A run of equal letters would hide that.
std::string Ziffernfolge(std::size_t laenge) {
    std::string s;
    for (std::size_t i = 0; i < laenge; ++i) {
        s.push_back(static_cast<char>('0' + i % 10));
    }
    return s;
}

// The count is in repetitions, not bytes: 120 times Ü gives 120 characters but 240 bytes of UTF-8.
std::string Wiederholt(const std::string& text, std::size_t anzahl) {
    std::string s;
    for (std::size_t i = 0; i < anzahl; ++i) {
        s += text;
    }
    return s;
}

// The data set after the very first start, without a settings file.
TDatensatz Erststart() {
    TDatensatz d;
    d.Name = "-Kein Kommentar gefunden-";
    d.Ritzel = 17;
    d.Kettenrad = 38;
    d.Felge = 17;
    d.Breite = 190;
    d.Hoehe = 50;
    d.Primaer = 1.84;
    d.Gang = {2.67, 1.93, 1.50, 1.23, 1.09, 1.00};
    d.Schaltpunkt = 7000;
    d.RoterBereich = 11000;
    return d;
}

TEST(DatensatzKodieren, FirstStartDataSetGivesTheExampleRecordByteForByte) {
    const std::string erwartet = test::Inhalt(Fixture("beispiel.tvn"));
    // A fixture of the wrong size would make the comparison below pointless, so the test ends
    // here.
    ASSERT_EQ(erwartet.size(), kDatensatzGroesse);
    EXPECT_EQ(AlsText(DatensatzKodieren(Erststart())), erwartet);
}

// The last 30 of the 130 characters are dropped without an error. Reading the same fixture further
// down gives Ziffernfolge(100) back.
TEST(DatensatzKodieren, TitleOver100CharactersKeepsItsFirst100) {
    TDatensatz d;
    d.Name = Ziffernfolge(130);
    d.Ritzel = 15;
    d.Kettenrad = 45;
    d.Felge = 18;
    d.Breite = 120;
    d.Hoehe = 70;
    d.Primaer = 2.0;
    d.Gang = {3.1, 2.2, 1.7, 1.4, 1.2, 1.05};
    d.Schaltpunkt = 9000;
    d.RoterBereich = 10000;
    EXPECT_EQ(AlsText(DatensatzKodieren(d)), test::Inhalt(Fixture("titel100.tvn")));
}

struct Titelfall {
    const char* beschreibung;
    std::string name;
    std::string bytes;  // length byte and title bytes as stored
};

class TitelKodieren : public ::testing::TestWithParam<Titelfall> {};

TEST_P(TitelKodieren, StoresLengthAndWindows1252Bytes) {
    TDatensatz d;
    d.Name = GetParam().name;
    const auto record = DatensatzKodieren(d);
    // The title field is the first 101 bytes of the record: one length byte and room for 100
    // characters.
    const std::string titelfeld = AlsText(record).substr(0, 101);
    std::string erwartet = GetParam().bytes;
    // The unused rest of the field must be zero, so the expected bytes are filled up: for Ü they
    // are 01, DC and 99 zeros.
    erwartet.resize(101, '\0');
    EXPECT_EQ(titelfeld, erwartet) << GetParam().beschreibung;
}

// In the last row the length byte 64 hex is 100. Ü takes two bytes in UTF-8, so a limit applied
// before the conversion would keep only 50 of the letters.
INSTANTIATE_TEST_SUITE_P(
    Titel, TitelKodieren,
    ::testing::Values(
        Titelfall{"empty title", "", std::string(1, '\0')},
        Titelfall{"Ü is the byte DC", "Ü", "\x01\xDC"},
        Titelfall{"euro sign fits, check mark becomes ?", "€ ✓", "\x03\x80 ?"},
        Titelfall{"120 umlauts keep 100 characters, not 100 bytes of UTF-8", Wiederholt("Ü", 120),
                  "\x64" + std::string(100, '\xDC')}),
    [](const auto& info) { return "Fall" + std::to_string(info.index); });

// One row per file: what reading it yields.
struct Lesefall {
    const char* datei;
    // False when the file ends before the record does. Extra bytes behind the record, as in
    // ueberlang.tvn, leave it true.
    bool vollstaendig;
    TDatensatz erwartet;
};

TDatensatz Datensatz(std::string name, std::int32_t ritzel, std::int32_t kettenrad, std::int32_t felge,
                     std::int32_t breite, std::int32_t hoehe, double primaer, std::array<double, 6> gang,
                     std::int32_t schaltpunkt, std::int32_t roterBereich) {
    // The values are assigned by position, so their order must match the members of TDatensatz;
    // two swapped integers would still compile.
    return TDatensatz{std::move(name), ritzel, kettenrad, felge, breite, hoehe, primaer, gang,
                      schaltpunkt, roterBereich};
}

class DatensatzLesenTest : public ::testing::TestWithParam<Lesefall> {};

TEST_P(DatensatzLesenTest, YieldsFieldsAndCompleteness) {
    const Lesefall& fall = GetParam();
    const GelesenerDatensatz gelesen = DatensatzLesen(Fixture(fall.datei));
    EXPECT_EQ(gelesen.vollstaendig, fall.vollstaendig);
    const TDatensatz& d = gelesen.datensatz;
    const TDatensatz& e = fall.erwartet;
    EXPECT_EQ(d.Name, e.Name);
    EXPECT_EQ(d.Ritzel, e.Ritzel);
    EXPECT_EQ(d.Kettenrad, e.Kettenrad);
    EXPECT_EQ(d.Felge, e.Felge);
    EXPECT_EQ(d.Breite, e.Breite);
    EXPECT_EQ(d.Hoehe, e.Hoehe);
    EXPECT_EQ(d.Primaer, e.Primaer);
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(d.Gang[i], e.Gang[i]) << "Gang" << i + 1;
    }
    EXPECT_EQ(d.Schaltpunkt, e.Schaltpunkt);
    EXPECT_EQ(d.RoterBereich, e.RoterBereich);
    // The sign of zero and the exact bits matter for a stored double.
    EXPECT_EQ(std::signbit(d.Primaer), std::signbit(e.Primaer));
}

// kurz184.tvn lacks the last 8 bytes, the two 32-bit marks, which therefore read as 0;
// ohne_marken.tvn yields the same fields and differs only in being complete. In laenge255.tvn the
// length byte claims more than the field holds, and the title stops at 100 characters, 99 times A
// and a Z. umlaute.tvn shows that reading does not judge values: a negative Ritzel and the limits
// of a 32-bit integer come through as stored.
INSTANTIATE_TEST_SUITE_P(
    Dateien, DatensatzLesenTest,
    ::testing::Values(
        Lesefall{"beispiel.tvn", true, Erststart()},
        Lesefall{"leer.tvn", false, Datensatz("", 0, 0, 0, 0, 0, 0.0, {}, 0, 0)},
        Lesefall{"kurz184.tvn", false,
                 Datensatz("-Kein Kommentar gefunden-", 17, 38, 17, 190, 50, 1.84,
                           {2.67, 1.93, 1.50, 1.23, 1.09, 1.00}, 0, 0)},
        Lesefall{"ohne_marken.tvn", true,
                 Datensatz("-Kein Kommentar gefunden-", 17, 38, 17, 190, 50, 1.84,
                           {2.67, 1.93, 1.50, 1.23, 1.09, 1.00}, 0, 0)},
        Lesefall{"ueberlang.tvn", true, Erststart()},
        Lesefall{"titel100.tvn", true,
                 Datensatz(Ziffernfolge(100), 15, 45, 18, 120, 70, 2.0, {3.1, 2.2, 1.7, 1.4, 1.2, 1.05},
                           9000, 10000)},
        Lesefall{"laenge255.tvn", true,
                 Datensatz(std::string(99, 'A') + "Z", 14, 42, 16, 130, 80, 1.5,
                           {2.5, 1.8, 1.4, 1.2, 1.1, 0.95}, 8000, 9500)},
        Lesefall{"umlaute.tvn", true,
                 Datensatz("Ü ä € ßœŠ", -1, 2147483647, -2147483648, 0, 1, -0.0,
                           {1e300, 5e-324, 0.1, 0.2, 0.3, 7.0}, -7000, 123456)}),
    [](const auto& info) {
        // GoogleTest takes only letters, digits and underscores in a test name, so the file name
        // is cut at its dot: ohne_marken.tvn gives ohne_marken.
        std::string name = info.param.datei;
        return name.substr(0, name.find('.'));
    });

TEST(DatensatzDekodieren, ShortBufferReadsAsZerosBehindItsEnd) {
    const std::string beispiel = test::Inhalt(Fixture("beispiel.tvn"));
    // Cut inside Primaer: its low bytes arrive, the high ones stay zero.
    const std::vector<std::uint8_t> bytes(beispiel.begin(), beispiel.begin() + 132);
    const GelesenerDatensatz gelesen = DatensatzDekodieren(bytes);
    EXPECT_FALSE(gelesen.vollstaendig);
    EXPECT_EQ(gelesen.datensatz.Hoehe, 50);
    // The double 1.84 is 3FFD70A3D70A3D71 in hex and is stored with its low byte first. Bytes 128
    // to 131 of the record are 71 3D 0A D7, its lower half; the upper half was cut off and counts
    // as zero.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(gelesen.datensatz.Primaer), 0xD70A3D71u);
    EXPECT_EQ(gelesen.datensatz.Gang[0], 0.0);
}

TEST(DatensatzSchreiben, WritesExactly192BytesOverALongerFileAndReadsBackTheSame) {
    test::Testordner ordner;
    const auto datei = ordner / "alt.tvn";
    // Longer than a record, so old bytes left behind the new ones would show in the comparison.
    test::Anlegen(datei, std::string(1000, 'x'));
    DatensatzSchreiben(datei, Erststart());
    EXPECT_EQ(test::Inhalt(datei), test::Inhalt(Fixture("beispiel.tvn")));

    // Values at the edges, among them a denormal, a number near the largest double and negative
    // ones. Writing does not judge them, so they must come back unchanged.
    TDatensatz d = Datensatz("Übersetzung für € und ✓", -5, 2147483647, 0, 180, 55, 1.5e-310,
                             {2.0, -1.0, 0.1, 1e308, 0.0, 3.14159}, 0, -1);
    DatensatzSchreiben(datei, d);
    const GelesenerDatensatz gelesen = DatensatzLesen(datei);
    EXPECT_TRUE(gelesen.vollstaendig);
    // The title alone may differ after the round trip: Windows-1252 has no check mark, and ? is
    // stored in its place.
    d.Name = "Übersetzung für € und ?";
    EXPECT_EQ(gelesen.datensatz, d);
}

// Runs `pruefung` in a child process whose files may not grow beyond `grenze` bytes, as on a disk
// that fills up in the middle of a write; the result is the child's answer.
bool MitDateigroessenGrenze(rlim_t grenze, const std::function<bool()>& pruefung) {
    // The limit belongs to a whole process. Set in the test program itself, it would also strike
    // the tests that run afterwards, hence the child.
    return test::ImKindprozess(
        [grenze] {
            // With the default action restored, the child can answer only if the writing code
            // itself keeps the signal from ending the process.
            std::signal(SIGXFSZ, SIG_DFL);  // as a process has it: a write past the limit would end it
            const rlimit limit{grenze, grenze};
            return ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
        },
        pruefung);
}

TEST(DatensatzSchreiben, FailingHalfwayLeavesTheOldDataSetWholeAndNoTemporaryFile) {
    test::Testordner ordner;
    const auto datei = ordner / "werte.tvn";
    // Another data set than the one to be written, so that even a partly overwritten file would be
    // noticed.
    const std::string alt = test::Inhalt(Fixture("titel100.tvn"));
    test::Anlegen(datei, alt);
    // 100 bytes fit, the rest of the record does not.
    EXPECT_TRUE(MitDateigroessenGrenze(100, [&] {
        try {
            DatensatzSchreiben(datei, Erststart());
        } catch (const EInOutError& fehler) {
            // A write past the limit fails with the system's error for a file that is too large,
            // and it must be reported with the same text as a full disk.
            return std::string(fehler.what()) == "Festplatte voll";
        }
        // Reached only when no error was thrown, which is a failure here.
        return false;
    }));
    EXPECT_EQ(test::Inhalt(datei), alt);
    EXPECT_EQ(ordner.Dateinamen(), std::vector<std::string>{"werte.tvn"});
}

// The folder stays writable, so putting a new file in place of the old one by renaming would
// succeed. The write must be refused because of the file's own permission.
TEST(DatensatzSchreiben, WriteProtectedFileIsRefusedAndKept) {
    test::Testordner ordner;
    const auto datei = ordner / "schreibgeschuetzt.tvn";
    const std::string alt = test::Inhalt(Fixture("titel100.tvn"));
    test::Anlegen(datei, alt);
    std::filesystem::permissions(datei, std::filesystem::perms::owner_read);
    // Refused even for root, whom the permission alone would not stop.
    try {
        DatensatzSchreiben(datei, Erststart());
        FAIL() << "no error";
    } catch (const EInOutError& fehler) {
        EXPECT_STREQ(fehler.what(), "Dateizugriff verweigert");
    }
    EXPECT_EQ(test::Inhalt(datei), alt);
    EXPECT_EQ(ordner.Dateinamen(), std::vector<std::string>{"schreibgeschuetzt.tvn"});
}

TEST(DatensatzSchreiben, ReplacedFileKeepsItsPermissions) {
    test::Testordner ordner;
    const auto datei = ordner / "werte.tvn";
    test::Anlegen(datei, std::string(1000, 'x'));
    // Readable for the group but not for others. A new file usually gets other permissions, so a
    // replacement that did not copy the old ones would be noticed.
    const auto rechte = std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                        std::filesystem::perms::group_read;
    std::filesystem::permissions(datei, rechte);
    DatensatzSchreiben(datei, Erststart());
    EXPECT_EQ(std::filesystem::status(datei).permissions(), rechte);
    EXPECT_EQ(std::filesystem::file_size(datei), kDatensatzGroesse);
}

TEST(DatensatzLesen, WriteProtectedFileOpens) {
    test::Testordner ordner;
    // The check below runs without root's privileges, so other users must be able to enter the
    // folder.
    std::filesystem::permissions(ordner.pfad(), std::filesystem::perms::all);
    const auto datei = ordner / "schreibgeschuetzt.tvn";
    DatensatzSchreiben(datei, Erststart());
    std::filesystem::permissions(datei, std::filesystem::perms::owner_read |
                                            std::filesystem::perms::group_read |
                                            std::filesystem::perms::others_read);
    // Without root's privileges, or the permission would not hold.
    EXPECT_TRUE(test::OhneRootrechte([&] {
        return DatensatzLesen(datei).datensatz == Erststart();
    }));
}

struct Fehlerfall {
    const char* beschreibung;
    // A function, because most paths lie in the test's own folder, which does not exist yet when
    // the table is built. It may also create what the case needs.
    std::function<std::filesystem::path(const test::Testordner&)> pfad;
    const char* meldung;
};

// Puts a regular file where the path needs a folder. The system reports this with another error
// code than a missing folder, yet the tables below expect the same text for both.
std::filesystem::path UnterEinerDatei(const test::Testordner& ordner) {
    test::Anlegen(ordner / "datei", "x");
    return ordner / "datei" / "werte.tvn";
}

class DatensatzLesenFehler : public ::testing::TestWithParam<Fehlerfall> {};

TEST_P(DatensatzLesenFehler, ThrowsInOutErrorWithTheSystemText) {
    test::Testordner ordner;
    const auto pfad = GetParam().pfad(ordner);
    try {
        DatensatzLesen(pfad);
        FAIL() << GetParam().beschreibung << ": no error";
    } catch (const EInOutError& fehler) {
        EXPECT_STREQ(fehler.what(), GetParam().meldung) << GetParam().beschreibung;
    }
}

// Reading does not tell a missing folder from a missing file: the text is the same for both.
// Writing, in the later table, names the folder, since a missing file is simply created there.
INSTANTIATE_TEST_SUITE_P(
    Oeffnen, DatensatzLesenFehler,
    ::testing::Values(
        Fehlerfall{"missing file", [](const auto& o) { return o / "fehlt.tvn"; }, "Datei nicht gefunden"},
        Fehlerfall{"missing folder", [](const auto& o) { return o / "fehlt" / "werte.tvn"; },
                   "Datei nicht gefunden"},
        Fehlerfall{"a regular file in place of the folder", UnterEinerDatei, "Datei nicht gefunden"},
        Fehlerfall{"a folder in place of the file", [](const auto& o) { return o.pfad(); },
                   "Dateizugriff verweigert"}),
    [](const auto& info) { return "Fall" + std::to_string(info.index); });

// The link has an ordinary name in a writable folder, and only its target is a device. The refusal
// therefore has to look at what the link leads to.
std::filesystem::path VerweisAufNullgeraet(const test::Testordner& o) {
    std::filesystem::create_symlink("/dev/null", o / "null.tvn");
    return o / "null.tvn";
}

class DatensatzSchreibenFehler : public ::testing::TestWithParam<Fehlerfall> {};

TEST_P(DatensatzSchreibenFehler, ThrowsInOutErrorWithTheSystemText) {
    test::Testordner ordner;
    const auto pfad = GetParam().pfad(ordner);
    try {
        DatensatzSchreiben(pfad, Erststart());
        FAIL() << GetParam().beschreibung << ": no error";
    } catch (const EInOutError& fehler) {
        EXPECT_STREQ(fehler.what(), GetParam().meldung) << GetParam().beschreibung;
    }
}

// Nobody can create files in /proc, not even root, so that case needs no change of permissions.
// /dev/full lets itself be opened and fails only when written to; expecting denied access rather
// than a full disk shows that the refusal comes first.
INSTANTIATE_TEST_SUITE_P(
    Erstellen, DatensatzSchreibenFehler,
    ::testing::Values(
        Fehlerfall{"missing folder", [](const auto& o) { return o / "fehlt" / "werte.tvn"; },
                   "Ordner nicht gefunden"},
        Fehlerfall{"a regular file in place of the folder", UnterEinerDatei, "Ordner nicht gefunden"},
        Fehlerfall{"a folder that takes no new files", [](const auto&) { return std::filesystem::path("/proc/neu.tvn"); },
                   "Ordner nimmt keine neuen Dateien an"},
        Fehlerfall{"a folder in place of the file", [](const auto& o) { return o.pfad(); },
                   "Dateizugriff verweigert"},
        // A device holds no data set: refused, not opened for writing.
        Fehlerfall{"a character device", [](const auto&) { return std::filesystem::path("/dev/full"); },
                   "Dateizugriff verweigert"},
        Fehlerfall{"the null device", [](const auto&) { return std::filesystem::path("/dev/null"); },
                   "Dateizugriff verweigert"},
        Fehlerfall{"a link to a device", VerweisAufNullgeraet, "Dateizugriff verweigert"}),
    [](const auto& info) { return "Fall" + std::to_string(info.index); });

TEST(DatensatzSchreiben, WriteProtectedFolderIsRefusedWithoutRootsPrivileges) {
    test::Testordner ordner;
    // Others may read and enter the folder, so the path can be reached and only the creation of
    // the file fails. The expected text is the one for denied access, not the one that /proc gives
    // for a folder that takes no files.
    std::filesystem::permissions(ordner.pfad(), std::filesystem::perms::owner_all |
                                                    std::filesystem::perms::group_read |
                                                    std::filesystem::perms::group_exec |
                                                    std::filesystem::perms::others_read |
                                                    std::filesystem::perms::others_exec);
    const auto datei = ordner / "werte.tvn";
    EXPECT_TRUE(test::OhneRootrechte([&] {
        try {
            DatensatzSchreiben(datei, Erststart());
        } catch (const EInOutError& fehler) {
            return std::string(fehler.what()) == "Dateizugriff verweigert";
        }
        return false;
    }));
    EXPECT_FALSE(std::filesystem::exists(datei));
}

// Anything but a regular file is refused at once with the error for a file that cannot be opened;
// each case runs in a child process that is ended if it hangs.
struct Sonderdatei {
    const char* name;
    std::function<std::filesystem::path(const test::Testordner&)> pfad;
};

// GoogleTest finds this overload through the argument's namespace and prints the name of a failed
// case; without it the struct would appear as raw bytes.
void PrintTo(const Sonderdatei& fall, std::ostream* os) { *os << fall.name; }

std::filesystem::path Pipe(const test::Testordner& ordner) {
    const auto pfad = ordner / "pipe.tvn";
    // EXPECT rather than ASSERT, whose bare return compiles only in a function that returns void.
    EXPECT_EQ(::mkfifo(pfad.c_str(), 0666), 0);
    return pfad;
}

class DatensatzSonderdatei : public ::testing::TestWithParam<Sonderdatei> {};

TEST_P(DatensatzSonderdatei, OpeningFailsAtOnceWithAccessDenied) {
    test::Testordner ordner;
    const auto pfad = GetParam().pfad(ordner);
    // A blocking open of a pipe for reading waits until somebody writes to it, and /dev/zero never
    // ends. The time limit turns such a hang into a failed test.
    EXPECT_TRUE(test::MitZeitgrenze([&] {
        try {
            DatensatzLesen(pfad);
        } catch (const EInOutError& fehler) {
            return std::string(fehler.what()) == "Dateizugriff verweigert";
        }
        return false;
    })) << "no error, another one, or the child hung";
}

INSTANTIATE_TEST_SUITE_P(
    Oeffnen, DatensatzSonderdatei,
    ::testing::Values(Sonderdatei{"Pipe", Pipe},
                      Sonderdatei{"DevZero", [](const auto&) { return std::filesystem::path("/dev/zero"); }},
                      Sonderdatei{"Ordner",
                                  [](const auto& o) {
                                      std::filesystem::create_directory(o / "ordner.tvn");
                                      return o / "ordner.tvn";
                                  }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DatensatzSchreiben, PipeWithoutReaderFailsAtOnce) {
    test::Testordner ordner;
    const auto pfad = Pipe(ordner);
    EXPECT_TRUE(test::MitZeitgrenze([&] {
        try {
            DatensatzSchreiben(pfad, Erststart());
        } catch (const EInOutError& fehler) {
            return std::string(fehler.what()) == "Dateizugriff verweigert";
        }
        return false;
    })) << "no error, another one, or the child hung";
    // The refusal must also leave the pipe in place. Renaming a new file over it would work
    // without waiting, but would destroy it.
    EXPECT_TRUE(std::filesystem::is_fifo(pfad));
}

TEST(DatensatzSchreiben, WritableFileInWriteProtectedFolderIsSavedInPlace) {
    test::Testordner ordner;
    const auto datei = ordner / "werte.tvn";
    // The extra four bytes make the old file longer than a record, so writing in place must also
    // shorten it.
    test::Anlegen(datei, test::Inhalt(Fixture("titel100.tvn")) + "Rest");
    // Giving a file to another user needs root's privileges; where they are missing, the ASSERT
    // ends the test.
    ASSERT_EQ(::chown(datei.c_str(), 65534, 65534), 0);
    // Others may read and enter but not create anything, so the way through a temporary file and a
    // rename is closed. Only writing into the existing file is left.
    std::filesystem::permissions(ordner.pfad(), std::filesystem::perms::owner_all |
                                                    std::filesystem::perms::others_read |
                                                    std::filesystem::perms::others_exec);
    struct stat vorher {};
    ASSERT_EQ(::stat(datei.c_str(), &vorher), 0);
    EXPECT_TRUE(test::OhneRootrechte([&] {
        DatensatzSchreiben(datei, Erststart());
        return true;
    }));
    EXPECT_EQ(test::Inhalt(datei), test::Inhalt(Fixture("beispiel.tvn"))) << "exactly the 192 bytes";
    struct stat nachher {};
    ASSERT_EQ(::stat(datei.c_str(), &nachher), 0);
    // The same inode number means that the file itself was overwritten; a rename would have put
    // another one in its place.
    EXPECT_EQ(nachher.st_ino, vorher.st_ino);
}

}  // namespace
}  // namespace tarvolin
