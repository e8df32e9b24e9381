#include "foundation/gui/coutlook_interface.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/io/cqiozeileexcel.h"
#include "foundation/shell/einstellung.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cqiodatei.h"
#include "foundation/steuer/meldung.h"
#include "foundation/steuer/verzeichnisse.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryFile>

namespace {
QString tr_oi(const char* text) { return QCoreApplication::translate("COutlook_Interface", text); }

void melde_info(const char* methode, const QString& text)
{
    protokolliere_meldung(E_INFO, funktion_klasse(), CQString(methode), CQString(text));
}

// Program names are given with ".exe"; here they have none.
QString ohne_exe(QString pfad)
{
    if (pfad.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive)) pfad.chop(4);
    return pfad;
}

bool ist_64bit_prozessor()
{
    const QString arch = QSysInfo::currentCpuArchitecture();
    return arch == QLatin1String("x86_64") || arch == QLatin1String("ia64");
}

// true when pfad lies directly or deeper inside verzeichnis.
bool liegt_in(const QString& pfad, const QString& verzeichnis)
{
    const QString basis = QDir::cleanPath(QDir(verzeichnis).absolutePath());
    const QString ziel = QDir::cleanPath(QFileInfo(pfad).absoluteFilePath());
    return ziel.startsWith(basis + QLatin1Char('/')) && ziel.size() > basis.size() + 1;
}
}  // namespace

COutlook_Interface::COutlook_Interface() : QObject(nullptr) {}

COutlook_Interface::~COutlook_Interface() = default;

CQString COutlook_Interface::gib_mailer_programm(const QString& profil)
{
    QString mapi = gib_einstellung(CQString("/Privat/MapiProfil")).toString();
    if (!profil.isEmpty()) mapi = profil;
    if (mapi.startsWith(QLatin1String("SMTP;"), Qt::CaseInsensitive))
        return CQString(ist_64bit_prozessor() ? "/RT32/MailRelay.exe" : "/MailRelay.exe");
    if (gib_einstellung(CQString("/Privat/Outlook64")).toBool())
        return CQString("/RT64/MailBridge.exe");
    if (gib_einstellung(CQString("/Privat/Outlook32")).toBool())
        return CQString("/RT32/MailBridge.exe");
    return CQString("/MailBridge.exe");
}

QString COutlook_Interface::waehle_mailer_pfad(const QString& wurzel, const QString& relativ,
                                              const QString& programmordner)
{
    const QString pfad = ohne_exe(wurzel + relativ);
    const auto ist_programm = [](const QString& p) {
        const QFileInfo info(p);
        return info.isFile() && info.isExecutable();
    };
    if (ist_programm(pfad) || programmordner.isEmpty()) return pfad;
    const QString daneben = programmordner + QLatin1Char('/') + QFileInfo(pfad).fileName();
    return ist_programm(daneben) ? daneben : pfad;
}

QString COutlook_Interface::gib_mailer_pfad(const QString& profil)
{
    const QString programmordner =
        QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
    return waehle_mailer_pfad(gib_orvesta_root().absolutePath(), gib_mailer_programm(profil), programmordner);
}

QString COutlook_Interface::erzeuge_ergebnisdatei()
{
    QTemporaryFile datei(QDir::tempPath() + QDir::separator() +
                         QStringLiteral("MailBridge_result_XXXXXX.csv"));
    datei.setAutoRemove(false);
    if (!datei.open()) return QString();
    const QString name = datei.fileName();
    datei.close();
    return name;
}

bool COutlook_Interface::starte(const QStringList& argumente)
{
    QProcess prozess;
    prozess.setProgram(gib_mailer_pfad());
    prozess.setArguments(argumente);
    prozess.setProcessChannelMode(QProcess::ForwardedChannels);
    prozess.start();
    const bool fertig = prozess.waitForFinished(fwartezeit_ms);
    if (!fertig && prozess.state() != QProcess::NotRunning) {
        prozess.kill();
        prozess.waitForFinished(1000);
    }
    return fertig;
}

QStringList COutlook_Interface::speichere_explorer_msg(const QString& verzeichnis,
                                                       const QString& name)
{
    const char* methode = "COutlook_Interface::speichere_explorer_msg";
    const QString ergebnisdatei = erzeuge_ergebnisdatei();
    QStringList argumente{QStringLiteral("-mail"), QStringLiteral("-back"), ergebnisdatei};
    if (!verzeichnis.isEmpty()) argumente << QStringLiteral("-dest") << verzeichnis;
    argumente << QStringLiteral("-name") << name;

    melde_info(methode, tr_oi("OI: Starte %1 -mail -name '%2'").arg(gib_mailer_pfad(), name));
    if (!starte(argumente)) melde_info(methode, tr_oi("OI: Fehler bei Prozess-Start"));

    QStringList dateien;
    CQIODatei datei{CQString(ergebnisdatei)};
    if (ergebnisdatei.isEmpty() || !datei.oeffne(true, false, true, false, false)) {
        melde_info(methode, tr_oi("OI: Fehler beim Öffnen der Datei '%1'").arg(ergebnisdatei));
        return dateien;
    }
    CQIOZeileExcel::setze_trennzeichen(';');
    CQCat* cat = CQCat::gib_instanz();
    CQString zeile;
    int zaehler = 0;
    while (datei.lese_zeile(zeile, zaehler, true)) {
        CQIOZeileExcel teile;
        teile.lese_zeile(zeile, true);
        if (teile.gib_anzahl() < 2) continue;
        const CQString art = teile.gib_element(0);
        const CQString text = teile.gib_element(1);
        if (art == QLatin1String("inf")) {
            cat->info(CQString(tr_oi("OI: %1").arg(text)));
        } else if (art == QLatin1String("warn")) {
            cat->warn(CQString(tr_oi("OI: %1").arg(text)));
        } else if (art == QLatin1String("err")) {
            cat->error(CQString(tr_oi("OI: %1").arg(text)));
        } else if (art == QLatin1String("file")) {
            cat->debug(CQString(tr_oi("OI: Datei: %1").arg(text)));
            dateien << text;
        }
    }
    datei.schliesse();
    QFile::remove(ergebnisdatei);
    return dateien;
}

bool COutlook_Interface::speichere_anlage_msg(const QString& verzeichnis, const QString& name)
{
    const char* methode = "COutlook_Interface::speichere_anlage_msg";
    // The name comes from the drop: its base name only, inside the folder.
    const QString basisname = QFileInfo(QString(name).replace(QLatin1Char('\\'), QLatin1Char('/')))
                                  .fileName();
    const QString ordner = verzeichnis.isEmpty() ? QDir::currentPath() : verzeichnis;
    if (basisname.isEmpty() || basisname == QLatin1String(".") ||
        basisname == QLatin1String("..") || !liegt_in(ordner + "/" + basisname, ordner)) {
        protokolliere_meldung(E_WARNUNG, funktion_klasse(), CQString(methode),
                              CQString(tr_oi("OI: Ungültiger Name der Anlage '%1'").arg(name)));
        return false;
    }
    QStringList argumente{QStringLiteral("-anlage")};
    if (!verzeichnis.isEmpty()) argumente << QStringLiteral("-dest") << verzeichnis;
    argumente << QStringLiteral("-name") << basisname;
    melde_info(methode, tr_oi("Starte %1 -anlage -name '%2'").arg(gib_mailer_pfad(), basisname));
    return starte(argumente);
}
