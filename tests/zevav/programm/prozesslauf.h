// One run of a program of the system as a process: its exit code (-99 not
// started or hung, -98 crashed) and its two outputs.
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

namespace orvesta::test {

struct SLauf {
    int exitcode = -99;
    QString ausgabe;
    QString fehler;
};

inline SLauf starte_prozess(const QString& programm, const QStringList& argumente,
                            const QProcessEnvironment& umgebung, const QString& ordner, int wartezeit_ms)
{
    QProcess p;
    p.setProcessEnvironment(umgebung);
    p.setWorkingDirectory(ordner);
    p.start(programm, argumente);
    SLauf lauf;
    if (!p.waitForStarted(10000)) return lauf;
    p.closeWriteChannel();
    if (!p.waitForFinished(wartezeit_ms)) {
        p.kill();
        p.waitForFinished();
        return lauf;
    }
    lauf.exitcode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -98;
    lauf.ausgabe = QString::fromLocal8Bit(p.readAllStandardOutput());
    lauf.fehler = QString::fromLocal8Bit(p.readAllStandardError());
    return lauf;
}

}  // namespace orvesta::test
