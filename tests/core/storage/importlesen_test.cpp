// An imported file (engine curve, lap) read whole or refused with a German reason: never a pipe or
// a device (neither is opened in a way that could wait), never a file larger than allowed (its
// size decides before a byte is read).
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "core/storage/dateizugriff.h"
#include "testordner.h"

namespace tarvolin::test {
namespace {

using dateizugriff::ImportLesen;

TEST(ImportLesen, ARegularFileWithinTheLimitIsReadWhole) {
    Testordner ordner;
    const auto pfad = ordner.pfad() / "runde.csv";
    Anlegen(pfad, "Time,Lat,Lon\n");
    const auto r = ImportLesen(pfad, 13, "„runde.csv“");
    EXPECT_FALSE(r.fehler);
    EXPECT_EQ(r.bytes, "Time,Lat,Lon\n");
}

struct Sonderfall {
    const char* name;
    const char* grund;
};

class ImportSonderdatei : public ::testing::TestWithParam<Sonderfall> {};

// A pipe without a writer would hold open() for ever, /dev/zero never ends, a folder has no bytes.
TEST_P(ImportSonderdatei, IsRefusedWithItsNameAndAReason) {
    Testordner ordner;
    std::filesystem::path pfad = GetParam().name;
    if (pfad == "fifo") {
        pfad = ordner.pfad() / "fifo";
        ASSERT_EQ(::mkfifo(pfad.c_str(), 0600), 0);
    } else if (pfad == "ordner") {
        pfad = ordner.pfad();
    }
    const auto r = ImportLesen(pfad, 64u << 20, "„x“");
    ASSERT_TRUE(r.fehler);
    EXPECT_EQ(*r.fehler, std::string("„x“ kann nicht gelesen werden: ") + GetParam().grund);
    EXPECT_TRUE(r.bytes.empty());
}

INSTANTIATE_TEST_SUITE_P(Arten, ImportSonderdatei,
                         ::testing::Values(Sonderfall{"fifo", "Dateizugriff verweigert"},
                                           Sonderfall{"/dev/zero", "Dateizugriff verweigert"},
                                           Sonderfall{"ordner", "Dateizugriff verweigert"},
                                           Sonderfall{"/gibt/es/nicht.csv", "Datei nicht gefunden"}));

TEST(ImportLesen, ASparseFileOfTwoGibibytesIsRefusedByItsSizeUnread) {
    Testordner ordner;
    const auto pfad = ordner.pfad() / "gross.csv";
    {
        const int fd = ::open(pfad.c_str(), O_WRONLY | O_CREAT, 0600);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::ftruncate(fd, off_t{2} << 30), 0);
        ::close(fd);
    }
    const auto r = ImportLesen(pfad, 64u << 20, "„gross.csv“");
    ASSERT_TRUE(r.fehler);
    EXPECT_EQ(*r.fehler, "„gross.csv“: Die Datei ist zu groß: 2.147.483.648 Bytes; gelesen werden höchstens "
                         "67.108.864 Bytes (64 MiB).");
    EXPECT_TRUE(r.bytes.empty());
    EXPECT_EQ(r.bytes.capacity() < 4096, true) << "nothing was read into memory";
}

TEST(ImportLesen, OneByteOverTheLimitIsRefused) {
    Testordner ordner;
    const auto pfad = ordner.pfad() / "k.csv";
    Anlegen(pfad, std::string(11, 'x'));
    EXPECT_FALSE(ImportLesen(pfad, 11, "k").fehler);
    const auto r = ImportLesen(pfad, 10, "k");
    ASSERT_TRUE(r.fehler);
    EXPECT_NE(r.fehler->find("11 Bytes"), std::string::npos) << *r.fehler;
}

}  // namespace
}  // namespace tarvolin::test
