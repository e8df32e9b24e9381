// The start-up of OrvestaQt: application object, client mode, command line,
// translations, logging, configuration and control data, main window, set-up
// after login, then the event loop or a batch run.
#pragma once

#include <QString>
#include <QtGlobal>

// The version text "Orvesta 64bit Version BETA vom 11.07.2025" (translated
// format) and the version line: that text, the Qt run time, " (64 Bit)".
QString gib_programm_versionstext();
QString gib_programm_versionszeile();

// Registers the services and settings the desktop program needs.
void registriere_programmdienste();

// The settings the start takes over once the control file is read (the
// capture scheme of customer version 23, the use of location regions).
void uebernimm_starteinstellungen();

// The whole program; its exit code. registriere_dienste is the program's
// composition root; it runs once the application object exists.
int starte_orvestaqt(int argc, char** argv, void (*registriere_dienste)());

// The desktop's Qt message handler: debug and info messages go only to the
// log (CQCat, whose level decides whether they are kept), warnings and worse
// also to standard error; nothing goes to standard output.
void schreibe_qt_meldung_ins_log(QtMsgType typ, const QMessageLogContext& kontext, const QString& text);
