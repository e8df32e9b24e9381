// The start of kora_server up to its start object: the command line, the
// process-wide names and folders, the service form written by "-install",
// and the server's control file with the search of its support folder.
#pragma once

#include <QString>
#include <QStringList>

// What the command line asks for. Arguments are compared exactly and may
// stand in any order; "-n" and "-testsession" consume the next argument.
struct SKommandozeile {
    bool konsole = false;       // "-console"
    bool installieren = false;  // "-i", "-install"
    bool ausfuehren = false;    // "-e", "-exec"
    QString testsession;        // "-testsession <uuid>"
    QString fehler;             // a faulty option value, empty when none
    // The console set-up runs (any of the three options).
    bool mit_konsole() const { return konsole || installieren || ausfuehren; }
};
// argumente[0] is the program path.
SKommandozeile lies_kommandozeile(const QStringList& argumente);

// The program file's name without folder and without everything from its
// first "." on.
QString gib_basisname(const QString& programmpfad);
// "Version BETA 1 vom 11.07.25 (x86_64)".
QString gib_server_versionstext();

// Process-wide values of the start (main thread; read without locks later).
struct SServerWerte {
    QString servername = QStringLiteral("XserverX");
    QString anwendungsverzeichnis;  // "/" separators, no trailing "/"
    QString supportordner;          // absolute, ends in "/"
    QString servertitel;
    // Keys of the control file's section [Server].
    int debuglevel = 0;
    QString webuser = QStringLiteral("webinterface");
    QString webdebug = QStringLiteral("webdebug");
    QString phpkoramode;
    int bnetza_kommastellen = 6;
};
SServerWerte& gib_serverwerte();

// "-install": prints the configuration, writes application_root and
// arbeitsverzeichnis to the system settings store of "ZEL GmbH"/servername
// and the systemd unit servername.service (ExecStart = the program with
// -console) into unit_ordner (empty: the user's systemd folder). Write
// errors are not reported; always true.
bool konfiguriere_service(const QString& servername, const QString& unit_ordner = QString());
// The text of that unit file.
QString gib_systemd_unit(const QString& servername, const QString& programm,
                         const QString& arbeitsverzeichnis);

// Reads steuer_<servername>.txt of the current folder (its [Server] keys
// debuglevel, webuser, webdebug, phpkoramode), stores its name in
// steuerdatei and finds the support folder support_ruzurovade/ (with
// server_protokoll.html) beside the program, in ../runtime/ or in
// ../share/orvesta/. False, with the reason on standard output, when the
// file is missing, the console set-up did not run or no support folder was
// found: the server must not start.
bool lese_server_konfiguration(QString& steuerdatei);
