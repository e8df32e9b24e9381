/*
 * Keeps the portal access values as module-wide variables and moves them between memory and small
 * "key;value" files in the output folder. lese_betrieb takes the operator from dvgw_betrieb, so
 * that must be set first; it then fills login, contact and switches, and schreibe_dvgw_benutzer
 * writes them back from the same variables. File names pass through gib_dvgw_dateipfad, whose
 * empty result the file reader and writer treat as a failure. The lists of years and operators are
 * derived from the names of the status files, together with the networks in memory.
 */
#include "gas/dvgw/gasdvgw_zugang.h"

#include "gas/model/cgasnetz.h"
#include "gas/model/cgasnetze.h"
#include "gas/model/registrierung_gas.h"

#include "foundation/core/fangen.h"
#include "foundation/core/io/ciozeileexcel.h"
#include "foundation/db/cqkrypt.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/steuer/dateihilfen.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QSaveFile>
#include <QTextCodec>

// dvgw_betrieb is the input of lese_betrieb and is not changed by it.
CQString dvgw_jahr;
CQString dvgw_betrieb;
CQString dvgw_benutzer;
CQString dvgw_passwort;
CQString dvgw_ansprechpartner;
CQString dvgw_telefon;
// Has no line in the user file; lese_betrieb derives it from the user name or the test account.
CQString dvgw_firmen_id;
bool dvgw_verbose = false;
bool dvgw_testsystem = false;

namespace {

// Reader and writer share these keys. Renaming one would make lese_betrieb pass over that line in
// existing files.
const QString kBenutzerName = QStringLiteral("benutzerName");
const QString kKontrollNummer = QStringLiteral("kontrollNummer");
const QString kAnspName = QStringLiteral("EHA_ANSP_NAME");
const QString kAnspTel = QStringLiteral("EHA_ANSP_TEL");
const QString kVerbose = QStringLiteral("verbose");
const QString kTestsystem = QStringLiteral("testsystem");

// Created on first use and not deleted, so the variable stays valid until the program ends,
// whatever the order in which static objects are destroyed.
CQStringSteuer& gib_sv_testkonto_benutzer()
{
    static auto* variable = new CQStringSteuer(CQString("/DVGW/Testkonto_Benutzer"), "",
                                               CQString("Benutzername des DVGW-Testkontos"), false);
    return *variable;
}

CQStringSteuer& gib_sv_testkonto_firmen_id()
{
    static auto* variable = new CQStringSteuer(CQString("/DVGW/Testkonto_FirmenId"), "",
                                               CQString("Firmenkennung des DVGW-Testkontos"), false);
    return *variable;
}

QString dekodiere(const QByteArray& inhalt) { return dekodiere_dvgw_text(inhalt); }

QString tr_dvgw(const char* text) { return QCoreApplication::translate("CGasDVGWKonvert", text); }

}  // namespace

// A single invalid sequence makes the whole text be read as Latin-1. A lone byte 0xFC, the Latin-1
// "ü", is not valid UTF-8 and triggers this.
QString dekodiere_dvgw_text(const QByteArray& inhalt)
{
    QTextCodec* utf8 = QTextCodec::codecForName("UTF-8");
    QTextCodec::ConverterState zustand;
    QString text = utf8->toUnicode(inhalt.constData(), inhalt.size(), &zustand);
    if (zustand.invalidChars != 0) text = QString::fromLatin1(inhalt);
    // A mark left in place would become part of the first key, and the comparison with that key
    // would fail.
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    return text;
}

// The list is static, so the returned reference stays valid for callers.
const QStringList& gib_dvgw_statusschluessel()
{
    static const QStringList schluessel{
        QStringLiteral("DVGWDatum_Bestand_HA"),   QStringLiteral("DVGWDatum_Bestand_DsoGt16"),
        QStringLiteral("DVGWDatum_Bestand_DsoLe16"), QStringLiteral("DVGWDatum_Bestand_GTA"),
        QStringLiteral("DVGWDatum_Ereigniss_HAL"), QStringLiteral("transaktionsNummer"),
        QStringLiteral("Datum_BNADaten"),         QStringLiteral("DVGWDatum_Odorierung"),
        QStringLiteral("DVGWDatum_Status")};
    return schluessel;
}

QString gib_dvgw_ausgabeordner() { return gib_sv_gas_dvgw_gas_ausgabeordner().gib_qwert(); }

QString gib_dvgw_dateipfad(const QString& name)
{
    // Year and operator come from file names and records: they must not
    // lead out of the folder.
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name.contains(QLatin1String(".."))
        || name.contains(QChar(0)))
        return QString();
    return gib_dvgw_ausgabeordner() + QLatin1Char('/') + name;
}

// Year 2023 and operator 123 give "DVGW_2023_123_status.conf". gib_dvgw_jahre and
// gib_dvgw_betriebe cut this name apart at the underscores, so its form must change together with
// them.
QString gib_dvgw_statusdatei(const QString& jahr, const QString& betrieb)
{
    return gib_dvgw_dateipfad(QStringLiteral("DVGW_") + jahr + QLatin1Char('_') + betrieb
                              + QStringLiteral("_status.conf"));
}

QString gib_dvgw_benutzerdatei(const QString& betrieb)
{
    return gib_dvgw_dateipfad(QStringLiteral("DVGW_BN_") + betrieb + QStringLiteral(".conf"));
}

QList<QPair<QString, QString>> lies_dvgw_schluesselzeilen(const QByteArray& inhalt)
{
    QList<QPair<QString, QString>> zeilen;
    // Oversized input is dropped as a whole, not cut, since a cut could leave half a line as a
    // value.
    if (inhalt.size() > kDvgwDateiMaxBytes) return zeilen;
    const QString text = dekodiere(inhalt);
    CIOZeileExcel zeile;
    for (QString roh : text.split(QLatin1Char('\n'))) {
        // The split is at the line feed, so files with Windows line ends still carry a carriage
        // return here.
        if (roh.endsWith(QLatin1Char('\r'))) roh.chop(1);
        if (roh.isEmpty()) continue;
        // Both conversions to and from std::string use UTF-8, so umlauts survive the splitting.
        zeile.lese_zeile(roh.toStdString(), true);
        if (zeile.gib_anzahl() < 2) continue;
        zeilen.append({QString::fromStdString(zeile.gib_element(0, false)),
                       QString::fromStdString(zeile.gib_element(1, false))});
    }
    return zeilen;
}

// True means the file was readable, not that it had lines: an empty file gives true and an empty
// list.
bool lies_dvgw_schluesseldatei(const QString& pfad, QList<QPair<QString, QString>>& zeilen)
{
    zeilen.clear();
    if (pfad.isEmpty()) return false;
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) return false;
    if (datei.size() > kDvgwDateiMaxBytes) return false;
    // Asks for one byte more than the limit. If the file has grown since the size check, 65537
    // bytes arrive and the parser rejects them instead of using a truncated text.
    zeilen = lies_dvgw_schluesselzeilen(datei.read(kDvgwDateiMaxBytes + 1));
    return true;
}

bool schreibe_dvgw_schluesseldatei(const QString& pfad, const QList<QPair<QString, QString>>& zeilen,
                                   bool nur_besitzer, QString& fehler)
{
    if (pfad.isEmpty()) {
        fehler = QStringLiteral("Ungültiger Dateiname");
        return false;
    }
    // A link planted at the name would have its target overwritten.
    if (!ist_einfache_datei_oder_frei(pfad)) {
        fehler = QStringLiteral("Keine einfache Datei");
        return false;
    }
    // QSaveFile writes to a temporary file and replaces the target on commit, so the previous file
    // stays intact if a step fails.
    QSaveFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly)) {
        fehler = datei.errorString();
        return false;
    }
    // Set before the first byte is written, so the content does not sit in a file with wider
    // permissions in the meantime.
    if (nur_besitzer && !datei.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        fehler = datei.errorString();
        datei.cancelWriting();
        return false;
    }
    QByteArray inhalt;
    for (const auto& z : zeilen) inhalt += z.first.toUtf8() + ';' + z.second.toUtf8() + '\n';
    // commit() is reached after a complete write. After a short write datei is destroyed without a
    // commit, which discards the temporary file.
    if (datei.write(inhalt) != inhalt.size() || !datei.commit()) {
        fehler = datei.errorString();
        return false;
    }
    return true;
}

void lese_betrieb()
{
    if (dvgw_betrieb.isEmpty()) return;
    dvgw_ansprechpartner = CQString();
    dvgw_telefon = CQString();
    const QString pfad = gib_dvgw_benutzerdatei(dvgw_betrieb);
    CQCat::gib_instanz()->debug(CQString(QStringLiteral("lese_betrieb:%1").arg(pfad)));
    QList<QPair<QString, QString>> zeilen;
    if (!lies_dvgw_schluesseldatei(pfad, zeilen)) return;
    bool alte_form = false;
    // Unknown keys are passed over, and with a repeated key the last line wins. A value whose line
    // is missing keeps what it had before the loop.
    for (const auto& z : zeilen) {
        const QString& schluessel = z.first;
        const QString& wert = z.second;
        if (schluessel == kKontrollNummer) {
            CQString klartext;
            bool alt = false;
            // A password that cannot be decrypted becomes empty; the stored text is not used in
            // its place.
            if (!lies_geheimnis(CQString(wert), klartext, &alt)) klartext = CQString();
            // Requires a password that was really recovered, so a failed decryption does not lead
            // to rewriting the file.
            alte_form = alte_form || (alt && !wert.isEmpty() && !klartext.isEmpty());
            dvgw_passwort = klartext;
        } else if (schluessel == kBenutzerName) {
            dvgw_benutzer = CQString(wert);
        } else if (schluessel == kVerbose) {
            // "1" switches on; other texts switch off.
            dvgw_verbose = wert == QLatin1String("1");
        } else if (schluessel == kTestsystem) {
            dvgw_testsystem = wert == QLatin1String("1");
        } else if (schluessel == kAnspName) {
            dvgw_ansprechpartner = CQString(wert);
        } else if (schluessel == kAnspTel) {
            dvgw_telefon = CQString(wert);
        }
    }
    dvgw_firmen_id = dvgw_benutzer;
    const CQString test_benutzer = gib_dvgw_testkonto_benutzer();
    // Without the check for empty, an empty user name would equal an unset test account and be
    // treated as one.
    if (!test_benutzer.isEmpty() && dvgw_benutzer == test_benutzer) {
        dvgw_firmen_id = gib_dvgw_testkonto_firmen_id();
        // The test account forces the test system, whatever the switch in the file says.
        dvgw_testsystem = true;
    }
    // A password of the older form is stored again in the current one.
    if (alte_form) schreibe_dvgw_benutzer(nullptr, dvgw_betrieb, dvgw_benutzer, dvgw_passwort);
}

bool schreibe_dvgw_benutzer(QWidget* eltern, const CQString& betrieb, const CQString& benutzer,
                            const CQString& passwort)
{
    if (betrieb.isEmpty() || benutzer.isEmpty() || passwort.isEmpty()) return false;
    const QString pfad = gib_dvgw_benutzerdatei(betrieb);
    QString fehler;
    const CQString verschluesselt = speichere_geheimnis(passwort, EGeheimnis::installation, &fehler);
    // Contact values and switches come from the module variables, not from parameters. Before
    // saving, they must belong to the operator being written.
    const QList<QPair<QString, QString>> zeilen{
        {kBenutzerName, benutzer},
        {kKontrollNummer, verschluesselt},
        {kAnspName, dvgw_ansprechpartner},
        {kAnspTel, dvgw_telefon},
        {kVerbose, dvgw_verbose ? QStringLiteral("1") : QStringLiteral("0")},
        {kTestsystem, dvgw_testsystem ? QStringLiteral("1") : QStringLiteral("0")}};
    // Never the password in clear: without a key nothing is written.
    if (verschluesselt.isEmpty() || !schreibe_dvgw_schluesseldatei(pfad, zeilen, true, fehler)) {
        // Failed encryption and a failed write share this message; the log entry also carries the
        // reason.
        const QString text = tr_dvgw("Datei %1 kann nicht schreibend geöffnet werden!").arg(pfad);
        CQCat::gib_instanz()->error(CQString(text + QStringLiteral(" ") + fehler));
        QMessageBox::critical(eltern, gib_programmname(), text, QMessageBox::Ok);
        return false;
    }
    return true;
}

std::set<CQString> gib_dvgw_jahre()
{
    std::set<CQString> jahre;
    const QString ordner = gib_dvgw_ausgabeordner();
    if (!ordner.isEmpty()) {
        const QStringList namen =
            QDir(ordner).entryList({QStringLiteral("DVGW_*_*_status.conf")}, QDir::Files | QDir::NoDotAndDotDot);
        for (const QString& name : namen) {
            // For "DVGW_2023_123_status.conf", section 1 is "2023" and section 2 is "123". The
            // wildcard also matches an empty part, hence the check below.
            const QString jahr = name.section(QLatin1Char('_'), 1, 1);
            if (!jahr.isEmpty()) jahre.insert(CQString(jahr));
        }
    }
    // Adds years that have networks but no status file yet; the set absorbs duplicates.
    for (CGasNetz* netz : CGasNetze::gib_netzliste())
        if (netz) jahre.insert(CQString(QString::number(netz->gib_schluessel().gib_jahr())));
    return jahre;
}

std::set<CQString> gib_dvgw_betriebe(int jahr)
{
    std::set<CQString> betriebe;
    const QString jahr_text = QString::number(jahr);
    const QString ordner = gib_dvgw_ausgabeordner();
    if (!ordner.isEmpty()) {
        const QStringList namen = QDir(ordner).entryList(
            {QStringLiteral("DVGW_") + jahr_text + QStringLiteral("_*_status.conf")}, QDir::Files);
        for (const QString& name : namen) {
            if (name.section(QLatin1Char('_'), 1, 1).isEmpty()) continue;
            const QString betrieb = name.section(QLatin1Char('_'), 2, 2);
            if (betrieb.isEmpty()) continue;
            CQCat::gib_instanz()->debug(CQString(QStringLiteral("%1:'%2'").arg(name, betrieb)));
            betriebe.insert(CQString(betrieb));
        }
    }
    for (CGasNetz* netz : CGasNetze::gib_netzliste()) {
        // Null entries are skipped, and so are networks of other years.
        if (!netz || static_cast<int>(netz->gib_schluessel().gib_jahr()) != jahr) continue;
        const CQString betrieb = netz->gib_schluessel().gib_evunummer();
        CQCat::gib_instanz()->debug(CQString(QStringLiteral("Netze:'%1'").arg(betrieb)));
        betriebe.insert(betrieb);
    }
    return betriebe;
}

CQString gib_dvgw_testkonto_benutzer() { return gib_sv_testkonto_benutzer().gib_qwert(); }
CQString gib_dvgw_testkonto_firmen_id() { return gib_sv_testkonto_firmen_id().gib_qwert(); }
