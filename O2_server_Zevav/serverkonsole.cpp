/*
 * Writes the Qt messages of the process to a log file and plain text to the two standard streams.
 * The handler opens the file at the first message and keeps it in one shared object, whose mutex
 * puts messages from several threads in order. Closing drops the file object, so a later message
 * starts a new, emptied file. The echo switch is a separate atomic, because the handler reads it
 * before it takes that mutex.
 */
#include "O2_server_Zevav/serverkonsole.h"

#include "foundation/steuer/cqcat.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>

namespace {

// An empty datei means that the log is closed, and the handler takes this as the sign to open it.
// Code that touches datei holds sperre.
struct SDbgLog {
    std::mutex sperre;
    std::unique_ptr<QFile> datei;
};

SDbgLog& dbg_log()
{
    static SDbgLog log;
    return log;
}

std::atomic<bool>& konsolen_echo()
{
    static std::atomic<bool> an{false};
    return an;
}

const char* typ_praefix(QtMsgType typ)
{
    switch (typ) {
    case QtDebugMsg: return "DEBUG: ";
    case QtWarningMsg: return "WARNING: ";
    case QtCriticalMsg: return "CRITICAL: ";
    case QtFatalMsg: return "FATAL: ";
    case QtInfoMsg: return "";
    }
    return "";
}

void schreibe_stdout(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    std::fwrite(utf8.constData(), 1, static_cast<size_t>(utf8.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

}  // namespace

void schreibe_dbg_log(QtMsgType typ, const QMessageLogContext&, const QString& text)
{
    // Debug messages stay in the file unless debug output is switched on
    // (read before the lock: reading a setting may report itself).
    const bool echo = konsolen_echo() && (typ != QtDebugMsg || ist_debug_ausgabe());
    {
        SDbgLog& log = dbg_log();
        std::lock_guard<std::mutex> sperre(log.sperre);
        if (echo) schreibe_stdout(text);

        QString zeile;
        // The first message produces two lines from the same time stamp. The file starts with CR
        // LF, the stamp and "--- LOG OPENED ---"; then zeile, which still begins with CR LF, ends
        // that line and adds the stamp again with the message.
        if (!log.datei) zeile += QStringLiteral("\r\n");
        const QDateTime jetzt = QDateTime::currentDateTime();
        zeile += jetzt.toString(QStringLiteral("dd.MM.yyyy ")) + jetzt.toString(QStringLiteral("HH:mm:ss.zzz "))
                 + QStringLiteral("[%1] ").arg(QCoreApplication::applicationPid());
        if (!log.datei) {
            auto datei = std::make_unique<QFile>(QStringLiteral("o2_dbg_log.txt"));
            // The file object is stored only after a successful open, so after a failure the next
            // message tries again.
            if (!datei->open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
            datei->write((zeile + QStringLiteral("--- LOG OPENED ---")).toUtf8());
            log.datei = std::move(datei);
        }
        zeile += QLatin1String(typ_praefix(typ)) + text + QStringLiteral("\r\n");
        log.datei->write(zeile.toUtf8());
        log.datei->flush();
    }
    if (typ == QtFatalMsg) {
        // The block above has released the lock by now. schliesse_dbg_log takes the same
        // non-recursive mutex and would block if it were called inside that block.
        schliesse_dbg_log();
        std::exit(1);
    }
}

void schliesse_dbg_log()
{
    SDbgLog& log = dbg_log();
    std::lock_guard<std::mutex> sperre(log.sperre);
    if (!log.datei) return;
    const QString zeile = QDateTime::currentDateTime().toString(QStringLiteral("HH:mm:ss.zzz "))
                          + QStringLiteral("--- LOG CLOSED ---\n\n");
    log.datei->write(zeile.toUtf8());
    log.datei->flush();
    log.datei->close();
    log.datei.reset();
}

void setze_konsolen_echo(bool an) { konsolen_echo() = an; }
bool ist_konsolen_echo() { return konsolen_echo(); }

void konsole_ausgabe(const QString& text) { schreibe_stdout(text); }
void konsole_meldung(const QString& text) { konsole_ausgabe(text); }
void konsole_meldung(int, const QString& text) { konsole_ausgabe(text); }

void fehler_ausgabe(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    std::fwrite(utf8.constData(), 1, static_cast<size_t>(utf8.size()), stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
}
