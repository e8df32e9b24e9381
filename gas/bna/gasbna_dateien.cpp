/*
 * Builds, writes and reads the small text files around a gas transfer and joins the two converted
 * documents. The control number passes from encryption as hexadecimal text into the operator file,
 * and back through the line reader into decryption, which also reports whether the text was in the
 * old form. Operator and proxy file go through the shared key file writer, other line lists
 * through a replacing file, while the joined document is written straight into its target. The
 * functions keep no state between calls and report failures by return value and text, so the
 * caller decides what the user sees.
 */
#include "gas/bna/gasbna_dateien.h"

#include "gas/bna/cgasbnanetz.h"
#include "gas/bna/gasbna_statusdatei.h"
#include "gas/model/cgasnetz.h"

#include "foundation/core/cfehler.h"
#include "foundation/db/benutzerschluessel.h"
#include "foundation/db/cqkrypt.h"
#include "foundation/gui/cqnetworkaccessmanager.h"
#include "foundation/steuer/cvariablesteuer.h"
#include "zevav/bna/bna_statusdateien.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>

#include <openssl/crypto.h>

namespace {

const QString KONTROLLNUMMER = QStringLiteral("kontrollNummer");
// An operator file holds one line; anything longer is no such file.
constexpr qint64 MAX_BETRIEBSDATEI = 64 * 1024;

}  // namespace

// The operator number becomes part of a path, so a value such as "../1" is refused because of its
// slash. The empty result stands for "no file" and must not be opened.
CQString gib_gas_bna_betriebsdatei(const CQString& ordner, const CQString& betriebsnummer)
{
    if (ordner.isEmpty() || !ist_gas_bna_namensteil(betriebsnummer)) return CQString();
    return CQString(ordner + QStringLiteral("/GAS_BN_") + betriebsnummer + QStringLiteral(".conf"));
}

// An empty result means either an empty input or a failed encryption. Callers must tell the two
// apart before they store it, because schreibe_gas_bna_betriebsdatei turns an empty text into a
// file without a number.
CQString verschluessele_gas_bna_kontrollnummer(const CQString& klartext, QString* fehler)
{
    if (klartext.isEmpty()) return CQString();
    QByteArray klar = klartext.toUtf8();
    const QByteArray geschuetzt = schuetze_fuer_benutzer(klar, fehler);
    // Wipes the UTF-8 copy before its buffer is freed, on success and on failure alike; the
    // caller's klartext is left as it is.
    OPENSSL_cleanse(klar.data(), static_cast<size_t>(klar.size()));
    if (geschuetzt.isEmpty()) return CQString();
    return CQString(QString::fromLatin1(geschuetzt.toHex().toUpper()));
}

CQString entschluessele_gas_bna_kontrollnummer(const QString& gespeichert, bool* alt)
{
    // Cleared first so that each early return leaves it false; it turns true only when the old
    // cipher gave a readable number.
    if (alt) *alt = false;
    // QByteArray::fromHex skips characters that are no hex digits and would give shifted bytes for
    // a damaged text, so odd lengths and foreign characters are turned away before it.
    if (gespeichert.isEmpty() || gespeichert.size() % 2 != 0 ||
        !CQKrypt::ist_hex_kodiert(gespeichert.toUpper().toStdString()))
        return CQString();
    const QByteArray bytes = QByteArray::fromHex(gespeichert.toLatin1());
    // The bytes themselves decide the form. A text in the user-protected form that does not
    // decrypt ends here and is not tried with the old cipher.
    if (ist_benutzergeschuetzt(bytes)) {
        QByteArray klar;
        if (!entschuetze_fuer_benutzer(bytes, klar)) return CQString();
        const CQString nummer(QString::fromUtf8(klar));
        OPENSSL_cleanse(klar.data(), static_cast<size_t>(klar.size()));
        return nummer;
    }
    // An older version's cipher under the built-in key.
    try {
        std::string klar;
        CQKrypt().entschluessele(bytes.toStdString(), klar);
        const QString nummer = QString::fromUtf8(klar.data(), static_cast<int>(klar.size()));
        OPENSSL_cleanse(&klar[0], klar.size());
        // The old cipher may return garbage instead of throwing. The result counts only when it is
        // not empty, holds no replacement character (which fromUtf8 puts in for invalid bytes) and
        // consists of printable characters.
        bool lesbar = !nummer.isEmpty() && !nummer.contains(QChar::ReplacementCharacter);
        for (const QChar c : nummer)
            if (!c.isPrint()) lesbar = false;
        if (lesbar) {
            if (alt) *alt = true;
            return CQString(nummer);
        }
    } catch (const CFehlerBasis&) {
    }
    return CQString();
}

// An empty verschluesselt still writes the file, only without a line, so a number stored earlier
// is gone afterwards.
bool schreibe_gas_bna_betriebsdatei(const QString& datei, const CQString& verschluesselt, QString& fehler)
{
    QList<QPair<QString, QString>> zeilen;
    if (!verschluesselt.isEmpty()) zeilen.append({KONTROLLNUMMER, verschluesselt});
    return schreibe_bna_schluesseldatei(datei, zeilen, true, fehler);
}

QString lese_gas_bna_betriebstext(const QByteArray& inhalt)
{
    QString wert;
    // The limit is applied here too because this function can be called with bytes that did not
    // come from the file reader. A later line overwrites an earlier one.
    for (const QString& zeile : QString::fromUtf8(inhalt.left(MAX_BETRIEBSDATEI)).split(QLatin1Char('\n'))) {
        if (zeile.trimmed().isEmpty()) continue;
        const QStringList felder = teile_bna_zeile(zeile);
        if (felder.size() >= 2 && felder[0] == KONTROLLNUMMER) wert = felder[1];
    }
    return wert;
}

QString lese_gas_bna_betriebsdatei(const QString& datei)
{
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly)) return QString();
    return lese_gas_bna_betriebstext(f.read(MAX_BETRIEBSDATEI));
}

CQString gib_gas_bna_proxydatei(const CQString& ordner) { return CQString(ordner + QStringLiteral("/proxy.conf")); }

// The password is converted before anything is written, so a failure there leaves an existing
// proxy.conf untouched.
bool schreibe_gas_bna_proxydatei(const CQString& ordner, QString& fehler)
{
    const CQString datei = gib_gas_bna_proxydatei(ordner);
    // bna_sender reads the password with the installation's key; it never
    // lies in the file in clear.
    CQString pass;
    const CQString gespeichert(gib_sv_proxy_pass().gib_wert());
    if (!gespeichert.isEmpty()) {
        CQString klar;
        if (!lies_geheimnis(gespeichert, klar, nullptr, true)) {
            fehler = QCoreApplication::translate("CGasBNAKonvert", "Datei %1 kann nicht schreibend geöffnet werden!")
                         .arg(datei);
            return false;
        }
        pass = speichere_geheimnis(klar, EGeheimnis::installation, &fehler);
        // An empty pass is an error only when there was a password to encrypt; an empty password
        // is written as an empty value.
        if (pass.isEmpty() && !klar.isEmpty()) return false;
    }
    // The setting 99999999 is written as 0, while 8080 stays 8080.
    const unsigned port = gib_sv_proxy_port().gib_wert();
    return schreibe_bna_schluesseldatei(
        datei,
        {{QStringLiteral("proxy.host"), QString::fromStdString(gib_sv_proxy_host().gib_wert())},
         {QStringLiteral("proxy.port"), QStringLiteral("%1").arg(port == 99999999u ? 0u : port)},
         {QStringLiteral("proxy.user"), QString::fromStdString(gib_sv_proxy_user().gib_wert())},
         {QStringLiteral("proxy.pass"), pass}},
        true, fehler);
}

QStringList gib_gas_bna_steuerzeilen(int modus, const CGasBNASteuerwerte& werte)
{
    QStringList zeilen;
    zeilen << QStringLiteral("berichtsJahrBT;") + werte.fjahr << QStringLiteral("betriebsNummerBT;") + werte.fbetriebsnummer
           << QStringLiteral("netznummerBT;") + werte.fnetznummer;
    // A status query names the transaction instead of a count. Each mode other than sending and
    // status gets the count -1.
    if (modus == GAS_BNA_SENDEN)
        zeilen << QStringLiteral("anzahlUntGesamtBT;") + werte.fanzahl_unt_gesamt;
    else if (modus == GAS_BNA_STATUS)
        zeilen << QStringLiteral("transaktionsNummer;") + werte.ftransaktionsnummer;
    else
        zeilen << QStringLiteral("anzahlUntGesamtBT;-1");
    zeilen << QStringLiteral("working_dir;") + werte.fausgabeordner + QLatin1Char('/');
    if (werte.ftest) zeilen << QStringLiteral("tranArtBT;TestAkzeptiert");
    if (werte.fverbose) zeilen << QStringLiteral("bverbose;1");
    return zeilen;
}

bool schreibe_gas_bna_textzeilen(const QString& datei, const QStringList& zeilen, QString& fehler)
{
    QSaveFile f(datei);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Text)) {
        fehler = f.errorString();
        return false;
    }
    // The single writes need no check: QSaveFile remembers a failed write and commit() then
    // returns false, leaving the former file in place.
    for (const QString& zeile : zeilen) f.write((zeile + QLatin1Char('\n')).toUtf8());
    if (!f.commit()) {
        fehler = f.errorString();
        return false;
    }
    return true;
}

QStringList gib_gas_bna_netzlistenzeilen(const CGasBNANetz& netz)
{
    QStringList zeilen;
    for (CGasNetz* n : netz.fnetze) {
        // Null entries are left out, so the list can be shorter than fnetze.
        if (!n) continue;
        const CGasSchluessel& s = static_cast<const CGasNetz*>(n)->gib_schluessel();
        zeilen << s.gib_evunummer() + QLatin1Char(';') + s.gib_netznummer();
    }
    return zeilen;
}

// Holds back one net line at a time, so the last non-empty one is still in hand when the fault
// lines are added. Net "<a>", "<b/>", "</a>" and fault "<?xml?>", "<u/>" give "<a>", "<b/>",
// "<u/>", "</a>".
QString vereinige_gas_bna_text(const QString& netztext, const QString& stoerungstext)
{
    static const QRegularExpression xmlns(QStringLiteral(" xmlns=\"([^<]*)\""));
    QString ergebnis;
    QString zurueck;
    bool hat_zeile = false;
    for (QString zeile : netztext.split(QLatin1Char('\n'))) {
        if (zeile.endsWith(QLatin1Char('\r'))) zeile.chop(1);
        if (zeile.isEmpty()) continue;
        zeile.remove(xmlns);
        if (hat_zeile) ergebnis += zurueck + QLatin1Char('\n');
        zurueck = zeile;
        hat_zeile = true;
    }
    const QStringList stoerungen = stoerungstext.split(QLatin1Char('\n'));
    // Starts at 1 to drop the fault document's first line. An empty fault text splits into one
    // empty part, so the loop does not run.
    for (int i = 1; i < stoerungen.size(); ++i) {
        QString zeile = stoerungen[i];
        if (zeile.endsWith(QLatin1Char('\r'))) zeile.chop(1);
        if (!zeile.isEmpty()) ergebnis += zeile + QLatin1Char('\n');
    }
    if (hat_zeile) ergebnis += zurueck + QLatin1Char('\n');
    return ergebnis;
}

bool vereinige_gas_bna_daten(const QString& netzdatei, const QString& stoerungsdatei, const QString& ziel,
                             QString& fehler)
{
    // The target is emptied before the sources are read, so ziel must be neither of them.
    QFile ausgabe(ziel);
    if (!ausgabe.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        fehler = ausgabe.errorString();
        return false;
    }
    QFile netz(netzdatei);
    if (!netz.open(QIODevice::ReadOnly | QIODevice::Text)) return true;
    const QString netztext = QString::fromUtf8(netz.readAll());
    QFile stoer(stoerungsdatei);
    // A fault file that does not open counts as empty; the result is then the net document alone.
    const QString stoertext = stoer.open(QIODevice::ReadOnly | QIODevice::Text) ? QString::fromUtf8(stoer.readAll())
                                                                                : QString();
    const QByteArray inhalt = vereinige_gas_bna_text(netztext, stoertext).toUtf8();
    if (ausgabe.write(inhalt) != inhalt.size()) {
        fehler = ausgabe.errorString();
        return false;
    }
    return true;
}
