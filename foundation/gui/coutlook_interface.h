// Start of the console mailer MailBridge (MailRelay for SMTP profiles) for
// mails and attachments dragged into the program: builds its command line,
// runs it (at most 30 s, blocking) and reads its result file
// "MailBridge_result_XXXXXX.csv". Registered as the drop handling's mail
// store (setze_mail_ablage).
#pragma once

#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/cdragdrop.h"

#include <QObject>
#include <QStringList>

class COutlook_Interface : public QObject, public CMailAblage {
public:
    COutlook_Interface();
    ~COutlook_Interface() override;

    // "-mail": the paths the mailer reports as "file", in file order.
    QStringList speichere_explorer_msg(const QString& verzeichnis, const QString& name) override;
    // "-anlage": true when the mailer ended in time. Only the base name of
    // name is passed, and only when it stays inside verzeichnis.
    bool speichere_anlage_msg(const QString& verzeichnis, const QString& name) override;

    // Path below the program root ("/MailBridge.exe", "/RT64/...",
    // "/RT32/...", "/MailRelay.exe", "/RT32/MailRelay.exe"); profil replaces
    // the setting "/Privat/MapiProfil" when not empty.
    static CQString gib_mailer_programm(const QString& profil);
    // A new empty file in the temporary folder; "" when it cannot be made.
    static QString erzeuge_ergebnisdatei();
    // Absolute program path of the mailer to start: root + program, the
    // ".exe" dropped on this platform; when that is no program, the one of
    // the same name beside this program (bin/ of the build or installation).
    // profil as in gib_mailer_programm.
    static QString gib_mailer_pfad(const QString& profil = QString());
    // The same choice for given folders.
    static QString waehle_mailer_pfad(const QString& wurzel, const QString& relativ, const QString& programmordner);

    // Time limit of a run (30000 ms).
    void setze_wartezeit(int millisekunden) { fwartezeit_ms = millisekunden; }

private:
    bool starte(const QStringList& argumente);

    int fwartezeit_ms = 30000;
};
