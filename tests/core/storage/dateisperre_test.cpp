/*
 * Checks the lock shared by the settings files of one folder. Dateisperre tries to take it on
 * construction, waits at most the given time and gives it up on destruction; Gehalten() tells
 * whether it was obtained, since a failed attempt throws nothing.
 */
#include "core/storage/dateisperre.h"

#include <gtest/gtest.h>

#include "core/storage/inifile.h"
#include "testordner.h"

namespace tarvolin {
namespace {

using std::chrono::milliseconds;

TEST(Dateisperre, ASecondHolderWaitsUntilTheFirstIsGoneAndThenGetsIt) {
    test::Testordner ordner;
    const auto datei = ordner.pfad() / "Tarvolin.ini";
    // An optional, so that reset() can give up the lock in the middle of the test.
    std::optional<Dateisperre> erste(std::in_place, datei);
    ASSERT_TRUE(erste->Gehalten());
    {
        // Another file of the same folder shares the lock.
        const Dateisperre zweite(ordner.pfad() / "zirkola.ini", milliseconds(50));
        EXPECT_FALSE(zweite.Gehalten()) << "the wait ends after its time, without the lock";
    }
    erste.reset();
    const Dateisperre dritte(datei, milliseconds(50));
    EXPECT_TRUE(dritte.Gehalten());
}

TEST(Dateisperre, AFolderThatIsNotThereGivesNoLockAndNoWait) {
    test::Testordner ordner;
    // The hour makes a wrong wait obvious: the test would hang instead of failing quietly.
    const Dateisperre sperre(ordner.pfad() / "fehlt" / "Tarvolin.ini", std::chrono::hours(1));
    EXPECT_FALSE(sperre.Gehalten());
}

TEST(Dateisperre, AWriterThatFindsTheLockTakenWritesUnlockedAfterTheWait) {
    test::Testordner ordner;
    const auto datei = ordner.pfad() / "Tarvolin.ini";
    const Dateisperre haelt(datei);  // a holder that never lets go
    TMemIniFile ini(datei, IniZugriff::Aendern);
    ini.WriteString("Zuletzt geoeffnet", "Datei1", "/a.tvn");
    ini.UpdateFile();
    EXPECT_EQ(TMemIniFile(datei).ReadString("Zuletzt geoeffnet", "Datei1", ""), "/a.tvn");
}

}  // namespace
}  // namespace tarvolin
