#pragma once
// The program started as a process of its own, headless, as the process tests need it: a copy in a
// folder of its own (so its settings files lie beside it), and the moment it hears SIGTERM.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <memory>

namespace tarvolin::test {

// True once the process has its handlers for SIGHUP and SIGTERM in place (the caught-signal mask
// of /proc/PID/status has bits 0 and 14).
inline bool FaengtSignale(qint64 pid) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly)) return false;
    for (const QByteArray& zeile : status.readAll().split('\n')) {
        if (!zeile.startsWith("SigCgt:")) continue;
        const qulonglong maske = zeile.mid(7).trimmed().toULongLong(nullptr, 16);
        return (maske & 0x4001) == 0x4001;
    }
    return false;
}

// Waits (generously: the machine may be busy) until the process catches SIGTERM and SIGHUP.
inline bool SignaleBereit(const QProcess& prozess) {
    for (int i = 0; i < 6000 && !FaengtSignale(prozess.processId()); ++i) QThread::msleep(10);
    return FaengtSignale(prozess.processId());
}

// The program started headless under the German locale; the caller waits for the start.
inline std::unique_ptr<QProcess> ProgrammStarten(const QString& programm, const QStringList& argumente) {
    auto prozess = std::make_unique<QProcess>();
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert("QT_QPA_PLATFORM", "offscreen");
    umgebung.insert("LC_ALL", "de_DE.UTF-8");
    prozess->setProcessEnvironment(umgebung);
    prozess->start(programm, argumente);
    return prozess;
}

// The program's own lines on standard error; the toolkit's warnings of the headless platform aside.
inline QString EigeneFehlerzeilen(QProcess& prozess) {
    QString fehler;
    for (const QString& zeile : QString::fromUtf8(prozess.readAllStandardError()).split(u'\n'))
        if (zeile.startsWith(QLatin1String("tarvolin:"))) fehler += zeile + u'\n';
    return fehler;
}

}  // namespace tarvolin::test
