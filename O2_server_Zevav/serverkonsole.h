// The server's own plain-text outputs: the debug log o2_dbg_log.txt, which
// receives every Qt message of the process, and the console helpers of the
// start code.
#pragma once

#include <QString>
#include <QtGlobal>

// The Qt message handler: one line per message in o2_dbg_log.txt of the
// current folder (opened, and emptied, at the first message), echoed on
// standard output while the console echo is on. A fatal message closes the
// log and ends the process with exit code 1.
void schreibe_dbg_log(QtMsgType typ, const QMessageLogContext& kontext, const QString& text);
// Closes the log; the next message opens and empties it again.
void schliesse_dbg_log();

void setze_konsolen_echo(bool an);
bool ist_konsolen_echo();

// The text and a line end on standard output.
void konsole_ausgabe(const QString& text);
// The same; the kind does not change the output.
void konsole_meldung(const QString& text);
void konsole_meldung(int art, const QString& text);
// The text and "\n" on standard error, flushed.
void fehler_ausgabe(const QString& text);
