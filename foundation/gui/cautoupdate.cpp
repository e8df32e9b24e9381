/*
 * Runs one complete update check in a single pass: the CAutoUpdate constructor stores its
 * arguments and calls pruefe_update(), which works through numbered steps and returns at the first
 * one that fails or is declined. Downloads go through lade() to a loader, and process starts
 * through gib_starter() to a function pointer; both are kept in one process-wide, mutex-guarded
 * store. The loader must therefore be registered before a CAutoUpdate is created. Free functions
 * parse the version text, the program date and the checksum, and fill the script template. Results
 * are left in faktuell and fgestartet, which the caller reads after construction.
 */
#include "foundation/gui/cautoupdate.h"

#include "foundation/core/fangen.h"
#include "foundation/gui/ccmessagebox.h"
#include "foundation/shell/camisc.h"
#include "foundation/shell/registryeinstellungen.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cqstring.h"
#include "foundation/steuer/dateihilfen.h"
#include "foundation/steuer/verzeichnisse.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryFile>
#include <QTextStream>
#include <QUrl>
#include <QXmlStreamReader>

#include <mutex>

namespace {

// Process-wide state behind the setze_/gib_ functions. sperre guards both lader and starter, so
// neither is touched without holding it. A null starter means the default, starte_prozess().
struct SLaderAblage {
    std::mutex sperre;
    std::shared_ptr<CUpdateLader> lader;
    CUpdateStarter starter = nullptr;
};

SLaderAblage& lader_ablage()
{
    // A function-local static is built at the first call, and since C++11 that is thread-safe, so
    // registration works even from the initialisation of other static objects.
    static SLaderAblage ablage;
    return ablage;
}

bool starte_prozess(const QString& programm, const QStringList& argumente)
{
    // A detached process lives on after this program ends, which the update needs because it
    // replaces the running program.
    return QProcess::startDetached(programm, argumente);
}

CUpdateStarter gib_starter()
{
    SLaderAblage& ablage = lader_ablage();
    std::lock_guard<std::mutex> sperre(ablage.sperre);
    // Only the pointer is fetched under the lock; the caller runs the starter after the lock is
    // released, so a starter may itself use the store.
    return ablage.starter != nullptr ? ablage.starter : &starte_prozess;
}

// The context is named explicitly because CAutoUpdate has no Q_OBJECT: its inherited tr() would
// look the texts up under QObject instead. The name must match the context in the translation
// files.
QString tr_upd(const char* text) { return QCoreApplication::translate("CAutoUpdate", text); }

// Reads a setting as text. Callers take an empty result as "not configured" and branch on it, so a
// value that cannot be converted to text counts as absent too.
QString einstellung(const char* schluessel)
{
    return gib_settings_wert(CQString(QString::fromLatin1(schluessel))).toString();
}

void logge_info(const QString& text) { CQCat::gib_instanz()->info(CQString(text)); }
void logge_debug(const QString& text) { CQCat::gib_instanz()->debug(CQString(text)); }

// Error log line and critical box without parent.
void fehler(const QString& text, const QString& titel = QStringLiteral("Update"))
{
    // Logged before the box opens, because critical() blocks until the user closes it.
    CQCat::gib_instanz()->error(CQString(text));
    QMessageBox::critical(nullptr, titel, text, QMessageBox::Ok);
}

bool ist_https(const QString& adresse)
{
    const QUrl url(adresse);
    return url.isValid() && url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 &&
           !url.host().isEmpty();
}

// Loads through the registered loader; false when cancelled, failed or no
// loader is there.
bool lade(const QString& fenstertitel, const QString& titelzeile, const QString& adresse,
          QByteArray& daten, QIODevice* ziel)
{
    // The local shared_ptr keeps the loader alive for the whole load, even if another one is
    // registered meanwhile. The flags are then read from the same object that did the loading.
    std::shared_ptr<CUpdateLader> lader = gib_update_lader();
    if (!lader) return false;
    lader->lade(gib_hauptwidget(), fenstertitel, titelzeile, adresse, daten, ziel);
    return !lader->gib_ladeabbruch() && !lader->gib_ladefehler();
}

// Returns the digest as 64 lower-case hex digits, the same form lies_sha256_summe() gives, so the
// two compare directly. An empty array means the file could not be opened or read.
QByteArray sha256_der_datei(const QString& pfad)
{
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) return QByteArray();
    QCryptographicHash summe(QCryptographicHash::Sha256);
    if (!summe.addData(&datei)) return QByteArray();
    return summe.result().toHex();
}

// Short form of the path with the platform's separators (the script runs on
// this platform).
QString kurzpfad(const QString& pfad)
{
    return gib_kurzpfad(pfad).replace(QLatin1Char('\\'), QDir::separator());
}

// One downloaded archive: the address it came from, needed to build the address of its checksum,
// and the local file to be hashed.
struct SGeladen {
    QString adresse;
    QString pfad;
};

}  // namespace

std::shared_ptr<CUpdateLader> setze_update_lader(std::shared_ptr<CUpdateLader> lader)
{
    SLaderAblage& ablage = lader_ablage();
    std::lock_guard<std::mutex> sperre(ablage.sperre);
    // After the swap the parameter holds the previous loader, which goes back to the caller. Its
    // destructor therefore never runs while the lock is held. Passing null unregisters the loader.
    ablage.lader.swap(lader);
    return lader;
}

std::shared_ptr<CUpdateLader> gib_update_lader()
{
    SLaderAblage& ablage = lader_ablage();
    std::lock_guard<std::mutex> sperre(ablage.sperre);
    return ablage.lader;
}

bool gib_ladefehler()
{
    // Having no loader counts as a load error but, in gib_ladeabbruch(), not as a cancellation.
    std::shared_ptr<CUpdateLader> lader = gib_update_lader();
    return !lader || lader->gib_ladefehler();
}

bool gib_ladeabbruch()
{
    std::shared_ptr<CUpdateLader> lader = gib_update_lader();
    return lader && lader->gib_ladeabbruch();
}

CUpdateStarter setze_update_starter(CUpdateStarter starter)
{
    SLaderAblage& ablage = lader_ablage();
    std::lock_guard<std::mutex> sperre(ablage.sperre);
    // Returns the earlier pointer, possibly null. Handing that value back later restores the
    // earlier state, since null selects the default starter.
    std::swap(ablage.starter, starter);
    return starter;
}

QDate lies_programmdatum(const QString& datumstext)
{
    // Qt reads a two-digit year as 19xx: "05.03.24" becomes 5 March 1924 and the next line moves
    // it to 2024. Text that does not fit the pattern yields an invalid date.
    QDate datum = QDate::fromString(datumstext, QStringLiteral("dd'.'MM'.'yy"));
    if (datum.isValid() && datum.year() < 2000) datum = datum.addYears(100);
    return datum;
}

// Only the piece from the marker to the first "</div>" is parsed, so the rest of the page need not
// be well-formed XML. The marker must match byte for byte, and a div nested inside would end the
// piece too early. Fields whose span is absent keep the value they had in info.
bool lies_versionsdatei(const QByteArray& text, SVersionsInfo& info, QString& fehler_text)
{
    static const QByteArray marke = QByteArrayLiteral("<div id=\"version\" ");
    QByteArray stueck;
    const int anfang = text.indexOf(marke);
    if (anfang >= 0) {
        const int ende = text.indexOf("</div>", anfang);
        // The 6 is the length of "</div>", so the closing tag stays in the piece and the XML is
        // complete.
        if (ende >= 0) stueck = text.mid(anfang, ende + 6 - anfang);
    }
    QXmlStreamReader leser(stueck);
    while (!leser.atEnd()) {
        leser.readNext();
        if (leser.isStartElement() && leser.name() == QLatin1String("span")) {
            const QString id = leser.attributes().value(QLatin1String("id")).toString();
            // Reads up to the matching end tag and includes the text of child elements. A span
            // nested in another is consumed here and never handled by its own id.
            const QString wert = leser.readElementText(QXmlStreamReader::IncludeChildElements);
            logge_debug(QStringLiteral("span id=%1: %2").arg(id, wert));
            if (id == QLatin1String("vnummer"))
                info.nummer = wert;
            else if (id == QLatin1String("vtyp"))
                info.typ = wert;
            else if (id == QLatin1String("vdatum"))
                info.datum = QDate::fromString(wert.trimmed(), QStringLiteral("dd.MM.yyyy"));
            else if (id == QLatin1String("vmdatum"))
                info.major_datum = QDate::fromString(wert.trimmed(), QStringLiteral("dd.MM.yyyy"));
        }
    }
    if (leser.hasError() || stueck.isEmpty()) {
        const QString meldung = leser.hasError() ? leser.errorString()
                                                 : QStringLiteral("missing version element");
        // Line and column count from the start of the cut-out piece, not from the start of the
        // version file.
        fehler_text = QStringLiteral("%1 at line %2, column %3")
                          .arg(meldung)
                          .arg(leser.lineNumber())
                          .arg(leser.columnNumber());
        return false;
    }
    return true;
}

QString fuelle_installationsscript(QString vorlage, const QString& exe, const QString& updater,
                                   const QString& programm, const QString& temp,
                                   const QString& appdir, const QString& setupzip,
                                   const QString& setupexe)
{
    // Replacements run one after the other over the whole text, so a value that itself contains a
    // later placeholder would be changed again. The closing "$" keeps "$APP$" from matching inside
    // "$APPDIR$".
    vorlage.replace(QLatin1String("$EXE$"), exe);
    vorlage.replace(QLatin1String("$UPDATEREXE$"), updater);
    vorlage.replace(QLatin1String("$APP$"), programm);
    vorlage.replace(QLatin1String("$TEMP$"), temp);
    vorlage.replace(QLatin1String("$APPDIR$"), appdir);
    vorlage.replace(QLatin1String("$SETUPZIP$"), setupzip);
    vorlage.replace(QLatin1String("$SETUPEXE$"), setupexe);
    return vorlage;
}

QByteArray lies_sha256_summe(const QByteArray& text)
{
    // Takes the first word up to a blank or tab, so a line such as "<64 digits>  setup.zip" gives
    // just the digits.
    const QByteArray wort = text.trimmed().split(' ').value(0).split('\t').value(0).trimmed();
    if (wort.size() != 64) return QByteArray();
    // The cast is needed because isxdigit() is undefined for negative values, which a plain char
    // above 127 can have.
    for (char c : wort)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return QByteArray();
    // Lower case, because toHex() in sha256_der_datei() produces lower case and the comparison is
    // byte by byte.
    return wort.toLower();
}

CAutoUpdate::CAutoUpdate(QWidget* eltern, const QString& datumstext, const QString& version,
                         const QString& programmname, const bool& melden_wenn_aktuell,
                         bool neuinstallation_erzwingen)
    : QObject(nullptr), feltern(eltern), fneuinstallation_erzwingen(neuinstallation_erzwingen)
{
    // These members must be set before pruefe_update() runs: the date decides whether a version is
    // newer, the others appear in its messages. feltern is not passed to QObject as parent, so it
    // does not own or delete this object.
    fprogrammdatum = lies_programmdatum(datumstext);
    fversion = version;
    fdatumstext = datumstext;
    fprogrammname = programmname;
    pruefe_update(melden_wenn_aktuell);
}

CAutoUpdate::~CAutoUpdate() = default;

// Shows the box, then logs the same text. mit_praefix adds the sentence that the current version
// cannot be determined; failures to start a process leave it out. The result is false in every
// case.
bool CAutoUpdate::melde_updatefehler(const QString& detail, bool mit_praefix)
{
    QString text;
    if (mit_praefix) text = tr_upd("Die aktuelle Version kann nicht ermittelt werden !\n");
    if (!detail.isEmpty()) text += detail + QLatin1Char('\n');
    QMessageBox::critical(gib_hauptwidget(), QCoreApplication::applicationName(), text,
                          QMessageBox::Ok);
    CQCat::gib_instanz()->error(CQString(text));
    return false;
}

// Always returns false, so that lade_archiv() can report and fail in one statement.
bool CAutoUpdate::melde_downloadfehler(const QString& detail)
{
    QString text = tr_upd("Der Download wurde nicht ausgeführt !\n");
    if (!detail.isEmpty()) text += detail + QLatin1Char('\n');
    QMessageBox::critical(gib_hauptwidget(), QCoreApplication::applicationName(), text,
                          QMessageBox::Ok);
    CQCat::gib_instanz()->error(CQString(text));
    return false;
}

// Expects ziel to be open for writing. On success it is still open and the caller closes it; on
// failure the file has been deleted and one message shown, so the caller just returns. The
// checksum is compared later, in pruefe_update().
bool CAutoUpdate::lade_archiv(const QString& adresse, QFile& ziel)
{
    // Code is loaded over https only.
    if (!ist_https(adresse)) {
        // The temporary files have automatic removal switched off, so a failed download must be
        // deleted explicitly. remove() closes the file first.
        ziel.remove();
        fehler(tr_upd("Interner Fehler: Das Update wird nur über https geladen:\n%1").arg(adresse));
        return false;
    }
    logge_info(QStringLiteral("Download ") + adresse);
    // Only fills the daten parameter; with ziel given, the content goes to the file.
    QByteArray leer;
    if (!lade(QStringLiteral("Download ") + adresse, QString(), adresse, leer, &ziel)) {
        ziel.remove();
        return melde_downloadfehler(QString());
    }
    return true;
}

// Each early return leaves fgestartet false. faktuell keeps its initial true until a newer or
// forced version has been found, so ist_aktuell() is also true when the version file could not be
// loaded.
void CAutoUpdate::pruefe_update(bool melden_wenn_aktuell)
{
    // 1-4: version file
    const QString versionsdatei = einstellung("Update/versionsdatei");
    const QString titelzeile = QStringLiteral("Lade ") + versionsdatei;
    logge_info(titelzeile);
    QByteArray versionstext;
    if (!lade(tr_upd("Verfügbaren Update für '%1' ermitteln").arg(fprogrammname), titelzeile,
              versionsdatei, versionstext, nullptr)) {
        melde_updatefehler(QString(), true);
        return;
    }
    SVersionsInfo info;
    QString parserfehler;
    if (!lies_versionsdatei(versionstext, info, parserfehler)) {
        melde_updatefehler(parserfehler, true);
        return;
    }
    logge_debug(QStringLiteral("Programmdatum %1, vdatum %2, vmdatum %3")
                    .arg(fprogrammdatum.toString(QStringLiteral("dd.MM.yyyy")),
                         info.datum.toString(QStringLiteral("dd.MM.yyyy")),
                         info.major_datum.toString(QStringLiteral("dd.MM.yyyy"))));

    // 5
    if (!(info.datum > fprogrammdatum) && !fneuinstallation_erzwingen) {
        // Reached when vdatum is not later than the program date: with a program of 05.03.2024, a
        // vdatum of 05.03.2024 ends here and 06.03.2024 goes on. An invalid vdatum sorts before
        // every valid date and also ends here.
        if (melden_wenn_aktuell)
            QMessageBox::about(feltern, tr_upd("Update '%1'").arg(gib_programmname()),
                               tr_upd("Die Version des Programms '%1' ist aktuell!")
                                   .arg(fprogrammname));
        return;
    }

    // 6-7: release notes
    faktuell = false;
    const QString releasenotes = einstellung("Update/releasenotes");
    logge_debug(releasenotes);
    // Without an address for the release notes the check stops without a question; ist_aktuell()
    // is then false and ist_gestartet() false.
    if (releasenotes.isEmpty()) return;
    QByteArray notizen;
    if (!lade(QStringLiteral("Download ") + releasenotes, QString(), releasenotes, notizen,
              nullptr)) {
        melde_downloadfehler(QString());
        return;
    }

    // 8-9: question
    bool neuinstallation = false;
    QString frage = tr_upd("Eine neue Version des Programms '%1' ist verfügbar:\n").arg(fprogrammname) +
                    tr_upd("Version %1 vom %2\n\n")
                        .arg(info.nummer, info.datum.toString(QStringLiteral("dd.MM.yyyy")));
    // A forced reinstallation skips the version type and the date of the last major release, and
    // always takes the setup route.
    if (fneuinstallation_erzwingen) {
        neuinstallation = true;
        frage += tr_upd("ACHTUNG: Die NEUINSTALLATION des Programms wird erzwungen (Option bei "
                        "Programmaufruf) !!\n\n");
        frage += tr_upd("Wenn Sie 'Updaten' betätigen, wird das Update heruntergeladen, dann das "
                        "Programm sofort beendet und anschließend NEU installiert.\n");
    } else {
        if (info.typ.toLower().contains(QLatin1String("major"))) {
            neuinstallation = true;
            frage += tr_upd("ACHTUNG: Die neue Version ist ein 'Major Release', d.h. beim Update "
                            "wird die alte Version deinstalliert und anschließend die neue "
                            "Version über das Setup neu installiert.\n\n");
        } else if (info.major_datum > fprogrammdatum) {
            // Covers a skipped major release: program of 05.03.2024, vmdatum 01.06.2024, and a
            // minor version of 10.09.2024 on offer. The update archive alone is not used then. A
            // missing vmdatum is an invalid date and never leads here.
            neuinstallation = true;
            frage += tr_upd("ACHTUNG: Die aktuelle Version ist älter als das letzte 'Major "
                            "Release', d.h. beim Update wird die alte Version deinstalliert und "
                            "anschließend die neue Version über das Setup neu installiert.\n\n");
        }
        frage += tr_upd("Soll das Programm aktualisiert werden?\n\n");
        frage += tr_upd("Wenn Sie 'Updaten' betätigen, wird das Update heruntergeladen, dann das "
                        "Programm sofort beendet und anschließend aktualisiert.\n");
    }
    auto* box = new CCMessageBox(
        gib_hauptwidget(),
        CQString(tr_upd("Update %1 (alte Version %2 vom %3)").arg(fprogrammname, fversion, fdatumstext)));
    box->setze_icon(4);
    box->neue_titelzeile(CQString(tr_upd("Release Notes der neuen Version")));
    // The qualified call runs the version of CCBaseLog even if the box class has its own. The
    // question has to be set before the notes are appended, so that it stands above them.
    box->CCBaseLog::setze_text(CQString(frage));
    box->haenge_text_an(CQString(QString::fromUtf8(notizen)));
    box->springe_zu_anker(CQString(QStringLiteral("top")));
    box->setze_knoepfe(CQString(tr_upd("Updaten")), CQString(tr_upd("Nein")), CQString(), 2, 2);
    // Any result other than 1 ends the check before an archive is downloaded.
    if (box->exec() != 1) return;

    // 10: update program
    const QString updater = gib_updater_pfad(false);
    logge_info(QStringLiteral("Updater: %1").arg(updater));
    // Tested before the downloads, so a missing update program costs no transfer. The
    // reinstallation needs it too, as its path goes into the script.
    if (!QFileInfo::exists(updater)) {
        fehler(tr_upd("Interner Fehler: das Update Programm wird nicht gefunden:\n%1").arg(updater));
        return;
    }

    // 11-12: archives
    QList<SGeladen> geladen;
    QString update_archiv;
    const QString update_url = einstellung("Update/updateURL");
    logge_debug(update_url);
    if (update_url.isEmpty()) {
        // Without a download address the archive is a file named in the settings; its existence is
        // tested just before the start.
        update_archiv = einstellung("Update/updatedatei");
    } else {
        // Never a fixed name in the shared folder: a planted link there
        // would be followed.
        auto ziel = std::make_unique<QTemporaryFile>(QDir::tempPath() + QDir::separator() +
                                                     QStringLiteral("update_XXXXXX.zip"));
        // The file must outlive this object, because another process reads it after this method
        // has returned.
        ziel->setAutoRemove(false);
        if (!ziel->open()) {
            fehler(tr_upd("Interner Fehler: Datei '%1' kann nicht geöffnet werden!")
                       .arg(ziel->fileTemplate()));
            return;
        }
        if (!lade_archiv(update_url, *ziel)) return;
        update_archiv = ziel->fileName();
        // Closing flushes buffered data; the checksum step reopens the file by name and must see
        // all of it.
        ziel->close();
        logge_info(QStringLiteral("Ziel: %1").arg(update_archiv));
        geladen.append({update_url, update_archiv});
    }
    QString setup_archiv;
    // The setup archive is fetched only for a reinstallation, in the same way as the update
    // archive above.
    if (neuinstallation) {
        const QString setup_url = einstellung("Update/setupURL");
        logge_debug(setup_url);
        if (!setup_url.isEmpty()) {
            QTemporaryFile ziel(QDir::tempPath() + QDir::separator() +
                                QStringLiteral("setup_XXXXXX.zip"));
            ziel.setAutoRemove(false);
            if (!ziel.open()) {
                fehler(tr_upd("Interner Fehler: Datei '%1' kann nicht geöffnet werden!")
                           .arg(ziel.fileTemplate()));
                return;
            }
            if (!lade_archiv(setup_url, ziel)) return;
            setup_archiv = ziel.fileName();
            ziel.close();
            logge_info(QStringLiteral("Ziel: %1").arg(setup_archiv));
            geladen.append({setup_url, setup_archiv});
        }
    }

    // 13
    const QString archiv = neuinstallation ? setup_archiv : update_archiv;
    // For a reinstallation this catches an empty "Update/setupURL", otherwise an empty
    // "Update/updatedatei".
    if (archiv.isEmpty()) {
        fehler(tr_upd("Interner Fehler: Fehlende Angabe zum Update-Zip !"));
        return;
    }

    // 14: each loaded archive against the SHA-256 sum published next to it
    for (const SGeladen& g : geladen) {
        // The sum's address is the archive's address with a suffix, so "update.zip" is compared
        // with "update.zip.sha256". This loop must stay ahead of step 15, which starts a process
        // on the archive.
        const QString summen_adresse = g.adresse + QStringLiteral(".sha256");
        QByteArray summen_text;
        if (!lade(QStringLiteral("Download ") + summen_adresse, QString(), summen_adresse,
                  summen_text, nullptr)) {
            melde_downloadfehler(tr_upd("Prüfsumme nicht verfügbar: %1").arg(summen_adresse));
            return;
        }
        const QByteArray erwartet = lies_sha256_summe(summen_text);
        const QByteArray ist = sha256_der_datei(g.pfad);
        // The tests for empty matter: an unusable sum and an unreadable file both give an empty
        // array and would otherwise count as equal.
        if (erwartet.isEmpty() || ist.isEmpty() || erwartet != ist) {
            QFile::remove(g.pfad);
            fehler(tr_upd("Interner Fehler: Die Prüfsumme (SHA-256) des Downloads stimmt nicht:\n%1")
                       .arg(g.adresse));
            return;
        }
    }

    // 15
    if (neuinstallation) {
        // The script method shows its own error message, so nothing is added here.
        if (!schreibe_installationsscript(setup_archiv)) return;
    } else {
        logge_info(QStringLiteral("Update: %1").arg(archiv));
        const QFileInfo archiv_info(archiv);
        if (!archiv_info.exists()) {
            fehler(tr_upd("Interner Fehler: Das Update-Zip wird nicht gefunden:\n%1").arg(archiv));
            return;
        }
        // Name and folder of the archive are separate arguments: "C:/Temp/update_ab12cd.zip" gives
        // "update_ab12cd.zip" and "C:\Temp". Each list entry arrives as one argument even with
        // blanks in it; the joined form below is only for the log.
        const QStringList argumente{
            QStringLiteral("/Install"), archiv_info.fileName(),
            QDir::toNativeSeparators(archiv_info.absolutePath()), QStringLiteral("/dst"),
            gib_orvesta_root().absolutePath()};
        logge_debug(argumente.join(QLatin1Char(' ')));
        if (!gib_starter()(updater, argumente)) {
            melde_updatefehler(tr_upd("Der Update-Prozess konnte nicht gestartet werden!"), false);
            return;
        }
    }
    // Reached only after a successful start. Nothing here ends the program; ist_gestartet() tells
    // the caller that the update process is under way.
    fgestartet = true;
}

// Fills the template from the support folder, writes it to a uniquely named batch file in the
// temporary folder and starts that. False means an error has already been shown, and
// pruefe_update() then leaves fgestartet unset.
bool CAutoUpdate::schreibe_installationsscript(const QString& setup_archiv)
{
    const QString titel = QStringLiteral("Neuinstallation");
    const QString vorlage_pfad =
        gib_support_dir(false).absolutePath() + QStringLiteral("/template_setup.txt");
    QFile vorlage_datei(vorlage_pfad);
    if (!vorlage_datei.open(QIODevice::ReadOnly | QIODevice::Text)) {
        fehler(tr_upd("Interner Fehler: Datei '%1' kann nicht geöffnet werden!").arg(vorlage_pfad),
               titel);
        return false;
    }
    const QString vorlage = QString::fromUtf8(vorlage_datei.readAll());
    vorlage_datei.close();
    // Only the file name of the setup archive is passed; its folder reaches the script as the
    // temporary path, so the archive must lie in QDir::tempPath(), where pruefe_update() creates
    // it.
    const QString skript = fuelle_installationsscript(
        vorlage, kurzpfad(QCoreApplication::arguments().value(0)),
        kurzpfad(gib_updater_pfad(false)), fprogrammname, kurzpfad(QDir::tempPath()),
        kurzpfad(gib_orvesta_root().absolutePath()), QFileInfo(setup_archiv).fileName(),
        einstellung("Update/setupEXE"));

    QString skript_pfad;
    {
        // Used to reserve a unique name. The inner block destroys the object, which releases its
        // file handle before the file is reopened by name and started; without automatic removal
        // the file itself stays.
        QTemporaryFile temp(QDir::tempPath() + QDir::separator() + QStringLiteral("setup_XXXXXX.bat"));
        temp.setAutoRemove(false);
        if (!temp.open()) {
            fehler(tr_upd("Interner Fehler: Datei '%1' kann nicht geöffnet werden!")
                       .arg(temp.fileTemplate()),
                   titel);
            return false;
        }
        skript_pfad = temp.fileName();
        temp.close();
    }
    QFile skript_datei(skript_pfad);
    // Text mode turns line feeds into the platform's line ends, undoing the conversion made when
    // the template was read in text mode.
    if (skript_datei.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        skript_datei.write(skript.toUtf8());
        skript_datei.close();
    }
    logge_info(QStringLiteral("Installationsscript: %1").arg(skript_pfad));
    if (!QFileInfo::exists(skript_pfad)) {
        fehler(tr_upd("Interner Fehler: das Update-Bat wird nicht gefunden:\n%1").arg(skript_pfad),
               titel);
        return false;
    }
    // Run as a program of its own (no shell command line).
    QFile::setPermissions(skript_pfad, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                           QFileDevice::ExeOwner);
    // No arguments are needed, since all values are already in the script. The permissions must be
    // set first, because on Unix a file without the execute right cannot be started.
    if (gib_starter()(skript_pfad, QStringList()))
        return true;
    // The starter reports only true or false, so the number in this log line is a constant and not
    // an exit code.
    CQCat::gib_instanz()->error(CQString(tr_upd("Fehler (%1) bei").arg(-1) +
                                         QStringLiteral(" 'startDetached'")));
    melde_updatefehler(tr_upd("Neuinstallation:\nDer Update-Prozess konnte nicht gestartet werden!"),
                       false);
    return false;
}
