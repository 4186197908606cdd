// The floor of the start-up and quit probe: a bare Qt window of the main window's size with a
// menu "&Datei" holding "&Beenden", and nothing else.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>

int main(int argc, char** argv) {
    QApplication anwendung(argc, argv);
    QMainWindow fenster;
    fenster.setWindowTitle(QStringLiteral("Leerfenster"));
    fenster.resize(795, 600);
    QMenu* datei = fenster.menuBar()->addMenu(QStringLiteral("&Datei"));
    QObject::connect(datei->addAction(QStringLiteral("&Beenden")), &QAction::triggered, &QApplication::quit);
    fenster.setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, fenster.size(),
                                            QApplication::primaryScreen()->availableGeometry()));
    fenster.show();
    return QApplication::exec();
}
