// Window tests run headless: the offscreen platform and a private runtime folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir laufzeit;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) qputenv("XDG_RUNTIME_DIR", laufzeit.path().toUtf8());
    ::testing::InitGoogleTest(&argc, argv);
    QApplication anwendung(argc, argv);
    return RUN_ALL_TESTS();
}
