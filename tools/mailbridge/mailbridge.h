// The run of the console mailer: the command line, the modes "MS-MAPI"
// (send from the interface file), "Mail" and "Anlage" (save items of the
// mail client; reported through the result file), the console output and
// the exit code.
#pragma once

#include <QString>
#include <QStringList>

enum class EMailModus { mail = 0, anlage = 1, ms_mapi = 2 };

struct SMailAufruf {
    EMailModus fmodus = EMailModus::ms_mapi;
    bool fversion = false;
    QString fziel;           // "-dest"
    QString fname;           // "-name"
    QString fergebnisdatei;  // "-back"
    QString fschnittstelle;  // "-mapi" or a plain argument
};

// Walks the arguments, the program at position 0 included; options in any
// case. An option's value is examined again as an argument of its own, so
// in mode MS-MAPI the last plain argument names the interface file; the
// folder after "-wd" is never taken for it. "-version" ends the walk.
SMailAufruf lies_mailaufruf(const QStringList& argumente);

// "Mail", "Anlage" or "MS-MAPI".
QString gib_modusname(EMailModus modus);
// "MailBridge 64bit Version 0.1 vom 31.12.26" (project version, build day).
QString gib_versionszeile();
// "inf;MailBridge (0.1 31.12.26) <mode>".
QString gib_kopfzeile(EMailModus modus);

// Where the lines of a run go: information lines to standard output, error
// lines to standard error, one line each.
class CMailKonsole {
public:
    virtual ~CMailKonsole() = default;
    virtual void info(const QString& zeile) = 0;
    virtual void fehler(const QString& zeile) = 0;
};

// The standard streams, UTF-8.
class CStandardKonsole : public CMailKonsole {
public:
    void info(const QString& zeile) override;
    void fehler(const QString& zeile) override;
};

// One run; 0 or -1.
int fuehre_mailbridge_aus(const QStringList& argumente, CMailKonsole& konsole);
