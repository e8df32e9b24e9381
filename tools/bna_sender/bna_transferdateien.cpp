/*
 * Reads and writes small key;value text files and maps their keys to the fields of two plain
 * structs. Lines from lies_bna_textzeilen are cut into pairs by one shared splitter, and each
 * reader walks these pairs in file order, so a repeated key overwrites the earlier value and a
 * missing one leaves its field as it was. In the other direction gib_statustext builds the text
 * that lies_statuszeilen can read back, and schreibe_bna_textdatei replaces a file in one step.
 * The functions keep no state between calls.
 */
#include "tools/bna_sender/bna_transferdateien.h"

#include "foundation/core/io/cqiozeileexcel.h"
#include "foundation/steuer/cqiodatei.h"
#include "foundation/steuer/cqstring.h"

#include <QSaveFile>

QList<QPair<QString, QString>> teile_bna_schluesselzeilen(const QStringList& zeilen)
{
    QList<QPair<QString, QString>> paare;
    // Not named again below: the separator works through the lifetime of this object, so it must
    // stay in scope for the whole loop.
    const CFeldtrennerWechsel trenner(';');
    CQIOZeileExcel zeile;
    for (const QString& text : zeilen) {
        zeile.lese_zeile(CQString(text), true);
        // A line without a separator, such as "proxy.host" alone, yields one field and is dropped,
        // so it does not blank the value set so far.
        if (zeile.gib_anzahl() < 2) continue;
        paare.append({zeile.gib_element(0), zeile.gib_element(1)});
    }
    return paare;
}

// "500" gives 500, while "12a", an empty text and "99999999999" (beyond 32 bits) all give 0. For
// packet_size this means that an unreadable value replaces the default of 500 by 0.
int32_t bna_ganzzahl(const QString& text)
{
    bool ok = false;
    const int32_t zahl = text.toInt(&ok, 10);
    return ok ? zahl : 0;
}

void wende_steuerzeilen_an(const QStringList& zeilen, SBnaSteuerwerte& w)
{
    for (const auto& [schluessel, wert] : teile_bna_schluesselzeilen(zeilen)) {
        if (schluessel == QLatin1String("betriebsNummerBT")) {
            w.betriebsNummerBT = wert;
        } else if (schluessel == QLatin1String("kontrollNummerBT")) {
            w.kontrollNummerBT = wert;
        } else if (schluessel == QLatin1String("netznummerBT")) {
            w.netznummerBT = wert;
        } else if (schluessel == QLatin1String("berichtsJahrBT")) {
            w.berichtsJahrBT = wert;
        } else if (schluessel == QLatin1String("transaktionsNummer")) {
            w.transaktionsNummer = wert;
        } else if (schluessel == QLatin1String("anzahlUntGesamtBT")) {
            w.anzahlUntGesamtBT = bna_ganzzahl(wert);
            // The text is rebuilt from the parsed number, so both fields agree: "007" becomes "7"
            // and "abc" becomes "0".
            w.anzahlUntGesamtText = QString::number(w.anzahlUntGesamtBT);
        } else if (schluessel == QLatin1String("packet_size")) {
            w.packet_size = bna_ganzzahl(wert);
        } else if (schluessel == QLatin1String("tranArtBT")) {
            w.tranArtBT = wert;
        } else if (schluessel == QLatin1String("support_dir")) {
            w.support_dir = wert;
        } else if (schluessel == QLatin1String("style_sheet")) {
            w.style_sheet = wert;
        } else if (schluessel == QLatin1String("working_dir")) {
            w.working_dir = wert;
        } else if (schluessel == QLatin1String("proxy_dir")) {
            w.proxy_dir = wert;
        } else if (schluessel == QLatin1String("proxy.host")) {
            w.proxy_host = wert;
        } else if (schluessel == QLatin1String("proxy.port")) {
            w.proxy_port = static_cast<uint32_t>(bna_ganzzahl(wert));
        } else if (schluessel == QLatin1String("proxy.typ")) {
            w.proxy_typ = bna_ganzzahl(wert);
        } else if (schluessel == QLatin1String("proxy.user")) {
            w.proxy_user = wert;
        } else if (schluessel == QLatin1String("proxy.pass")) {
            w.proxy_pass = wert;
        } else if (schluessel == QLatin1String("bverbose")) {
            // Tests for presence of a value, not its meaning: "bverbose;0" switches the detailed
            // log on too.
            w.verbose = !wert.isEmpty();
        }
        // Only records that the key occurred; its value is not looked at and w.https stays
        // unchanged.
        if (schluessel == QLatin1String("bhttps")) w.bhttps_zeile = true;
    }
}

// Touches the five proxy fields only. A file with just host and port keeps the type, user and
// password already in w, so it has to be applied after the values it is meant to override.
void wende_proxyzeilen_an(const QStringList& zeilen, SBnaSteuerwerte& w)
{
    for (const auto& [schluessel, wert] : teile_bna_schluesselzeilen(zeilen)) {
        if (schluessel == QLatin1String("proxy.host"))
            w.proxy_host = wert;
        else if (schluessel == QLatin1String("proxy.port"))
            w.proxy_port = static_cast<uint32_t>(bna_ganzzahl(wert));
        else if (schluessel == QLatin1String("proxy.typ"))
            w.proxy_typ = bna_ganzzahl(wert);
        else if (schluessel == QLatin1String("proxy.user"))
            w.proxy_user = wert;
        else if (schluessel == QLatin1String("proxy.pass"))
            w.proxy_pass = wert;
    }
}

// The values stay text, without any number or date check; a key that does not occur leaves an
// empty string.
SBnaStatus lies_statuszeilen(const QStringList& zeilen)
{
    SBnaStatus s;
    for (const auto& [schluessel, wert] : teile_bna_schluesselzeilen(zeilen)) {
        if (schluessel == QLatin1String("anzahlUntGesamtBT"))
            s.anzahlUntGesamtBT = wert;
        else if (schluessel == QLatin1String("transaktionsNummer"))
            s.transaktionsNummer = wert;
        else if (schluessel == QLatin1String("BNADatum"))
            s.BNADatum = wert;
        else if (schluessel == QLatin1String("BNAStatus"))
            s.BNAStatus = wert;
    }
    return s;
}

// All four lines are written even when a value is empty. Values go out without quotes, so they
// must not contain ";": "a;b" would be read back as "a".
QString gib_statustext(const SBnaStatus& s)
{
    return QStringLiteral("anzahlUntGesamtBT;") + s.anzahlUntGesamtBT + QLatin1Char('\n') +
           QStringLiteral("transaktionsNummer;") + s.transaktionsNummer + QLatin1Char('\n') +
           QStringLiteral("BNADatum;") + s.BNADatum + QLatin1Char('\n') + QStringLiteral("BNAStatus;") +
           s.BNAStatus + QLatin1Char('\n');
}

QString gib_statuspraefix(const QString& jahr, bool gas)
{
    return gas ? QStringLiteral("GAS_") + jahr : jahr;
}

// For example "/aus/", "GAS_2023", "B1" and "3" give "/aus/GAS_2023_B1_3_status.conf". The dialog
// splits such names at "_" again, so an underscore inside a part would shift the parts after it.
QString gib_statusdateiname(const QString& ordner, const QString& praefix, const QString& betrieb,
                            const QString& netz)
{
    return ordner + praefix + QLatin1Char('_') + betrieb + QLatin1Char('_') + netz + QStringLiteral("_status.conf");
}

// Both kinds of slash are refused on every platform, and ".." also inside a longer text: "a..b"
// fails, "a.b" passes.
bool ist_sicherer_namensteil(const QString& teil)
{
    if (teil.contains(QLatin1Char('/')) || teil.contains(QLatin1Char('\\')) || teil.contains(QLatin1String("..")))
        return false;
    for (const QChar c : teil)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f) return false;
    return true;
}

bool lies_bna_textzeilen(const QString& datei, QStringList& zeilen)
{
    // Emptied before opening, so a failure does not leave the caller with lines of an earlier
    // file.
    zeilen.clear();
    CQIODatei f{CQString(datei)};
    if (!f.oeffne(true, false, true, false, false)) return false;
    CQString zeile;
    int zaehler = 0;
    int zu_lang = 0;
    while (f.lese_zeile(zeile, zaehler, false, BNA_MAX_ZEILE, zu_lang)) zeilen << zeile;
    f.schliesse();
    return true;
}

bool schreibe_bna_textdatei(const QString& datei, const QString& text, QString& fehler)
{
    QSaveFile f(datei);
    if (!f.open(QIODevice::WriteOnly)) {
        fehler = f.errorString();
        return false;
    }
    const QByteArray bytes = text.toUtf8();
    // commit is reached only after a complete write. Otherwise QSaveFile discards its temporary
    // file when it is destroyed, and the old content stays in place.
    if (f.write(bytes) != bytes.size() || !f.commit()) {
        fehler = f.errorString();
        return false;
    }
    return true;
}
