// Status file, report file names, selection lists, conversion checks and the
// value formats of the gas BNetzA report.
#include "gas/bna/gasbna_statusdatei.h"

#include "gas/bna/cgasbnanetz.h"

#include "gas/model/cgasnetz.h"
#include "gas/model/cgasnetze.h"
#include "gas/model/gas_bezeichner.h"

#include "foundation/core/cfehler.h"
#include "foundation/steuer/cxmlinfo.h"
#include "foundation/steuer/meldung.h"
#include "foundation/widgets/czeitvdn.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextCodec>

#include <cmath>
#include <set>

namespace {

constexpr double kNichtGesetzt = 99999999.0;

// The order is shared with the pointer arrays in the writer and the reader, which pair key and
// field by index. A new key needs its place in all three.
const char* const kSchluessel[] = {"anzahlUntGesamtBT", "transaktionsNummer", "BNADatum", "BNAStatus"};

void debug(const QString& text)
{
    protokolliere_meldung(E_DEBUG, nullptr, CQString("gib_betriebsnummern"), CQString(text), kein_logger());
}

// UTF-8 when valid, else Latin-1.
QString dekodiere(const QByteArray& inhalt)
{
    // The state object counts invalid bytes. One is enough to read the whole content as Latin-1,
    // where each byte is a character: a lone 0xFC becomes "ü". Accented status texts thus compare
    // equal from either encoding.
    QTextCodec::ConverterState zustand;
    QString text = QTextCodec::codecForName("UTF-8")->toUnicode(inhalt.constData(), inhalt.size(), &zustand);
    if (zustand.invalidChars != 0) return QString::fromLatin1(inhalt);
    // A byte order mark left in place would stick to the first key, which would then match no
    // entry of kSchluessel.
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    return text;
}

QString ohne_fuehrende_leerzeichen(const QString& text)
{
    // Only leading blanks and tabs go. Trailing ones stay, so a quoted value followed by a blank
    // keeps its quotes.
    int i = 0;
    while (i < text.size() && (text.at(i) == QLatin1Char(' ') || text.at(i) == QLatin1Char('\t'))) ++i;
    return text.mid(i);
}

// A value wholly in double quotes loses them.
QString ohne_anfuehrung(const QString& text)
{
    // Doubled quotes inside become single ones: "a""b" gives a"b. The length test keeps a lone
    // quote character as it is.
    if (text.size() >= 2 && text.startsWith(QLatin1Char('"')) && text.endsWith(QLatin1Char('"')))
        return text.mid(1, text.size() - 2).replace(QStringLiteral("\"\""), QStringLiteral("\""));
    return text;
}

// The name parts of the status files "GAS_<jahr>_<bnr>_<nnr>_status.conf".
std::vector<QStringList> statusdateien(const CQString& ordner)
{
    // "GAS_2023_1234_1_status.conf" splits into GAS, 2023, 1234, 1 and status.conf, so callers
    // find the year at 1, the operator at 2 and the net at 3. The pattern also matches empty
    // parts, which the callers have to drop.
    std::vector<QStringList> teile;
    if (ordner.isEmpty()) return teile;
    const QDir dir(ordner);
    const QStringList namen =
        dir.entryList(QStringList() << QStringLiteral("GAS_*_*_*_status.conf"), QDir::Files, QDir::Name);
    for (const QString& name : namen) teile.push_back(name.split(QLatin1Char('_')));
    return teile;
}

void fuege_ein(std::set<QString>& menge, const QString& text)
{
    if (!text.isEmpty()) menge.insert(text);
}

// The set has removed duplicates and sorted by character, not by number: "10" comes before "9".
QStringList als_liste(const std::set<QString>& menge)
{
    QStringList liste;
    for (const QString& s : menge) liste << s;
    return liste;
}

}  // namespace

// Joins the parts unchecked: "/a", "2023", "1234", "1" and "_netz.xml" give
// "/a/GAS_2023_1234_1_netz.xml". Whoever writes to the result must test the parts with
// ist_gas_bna_namensteil first. An empty endung gives the common base of a report's files.
CQString gib_gas_bna_datei(const CQString& ordner, const CQString& jahr, const CQString& betriebsnummer,
                           const CQString& netznummer, const char* endung)
{
    return CQString(ordner + QStringLiteral("/GAS_") + jahr + QLatin1Char('_') + betriebsnummer + QLatin1Char('_') +
                    netznummer + QLatin1String(endung));
}

// Both kinds of separator are refused on each platform, as is a NUL character. Dots inside a
// longer text, as in "a..b", are allowed, and so is an empty part.
bool ist_gas_bna_namensteil(const QString& teil)
{
    if (teil == QLatin1String(".") || teil == QLatin1String("..")) return false;
    return !teil.contains(QLatin1Char('/')) && !teil.contains(QLatin1Char('\\')) && !teil.contains(QChar(0));
}

// Writes all four lines, an empty value as "key;". Values go out without quoting, so they must
// hold no line break.
bool schreibe_gas_bna_statusdatei(const QString& datei, const CGasBNAStatus& status, CQString* fehler)
{
    const CQString* werte[] = {&status.fanzahl_unt_gesamt, &status.ftransaktionsnummer, &status.fbna_datum,
                               &status.fbna_status};
    QByteArray inhalt;
    for (int i = 0; i < 4; ++i)
        inhalt += (QLatin1String(kSchluessel[i]) + QLatin1Char(';') + *werte[i] + QLatin1Char('\n')).toUtf8();
    QSaveFile f(datei);
    // The commit is reached only after a full write. Otherwise QSaveFile drops its temporary file
    // and the former status file remains.
    const bool ok = f.open(QIODevice::WriteOnly) && f.write(inhalt) == inhalt.size() && f.commit();
    if (!ok && fehler)
        *fehler = CQString(QCoreApplication::translate("CGasBNAKonvert", "Datei %1 kann nicht schreibend geöffnet werden!")
                               .arg(datei));
    return ok;
}

// Lines without ";" and unknown keys are skipped, missing keys leave their field empty, and of a
// repeated key the last line wins.
CGasBNAStatus lese_gas_bna_status_text(const QByteArray& inhalt)
{
    CGasBNAStatus status;
    CQString* ziele[] = {&status.fanzahl_unt_gesamt, &status.ftransaktionsnummer, &status.fbna_datum,
                         &status.fbna_status};
    const QStringList zeilen = dekodiere(inhalt).split(QLatin1Char('\n'));
    for (QString zeile : zeilen) {
        if (zeile.endsWith(QLatin1Char('\r'))) zeile.chop(1);
        // Only the first ";" separates, so "BNAStatus;a;b" gives the value "a;b".
        const int trenner = zeile.indexOf(QLatin1Char(';'));
        if (trenner < 0) continue;
        const QString schluessel = ohne_anfuehrung(ohne_fuehrende_leerzeichen(zeile.left(trenner)));
        const QString wert = ohne_anfuehrung(ohne_fuehrende_leerzeichen(zeile.mid(trenner + 1)));
        for (int i = 0; i < 4; ++i)
            if (schluessel == QLatin1String(kSchluessel[i])) *ziele[i] = CQString(wert);
    }
    return status;
}

// A file that does not open gives the same empty status as an empty one; the caller cannot tell
// them apart.
CGasBNAStatus lese_gas_bna_statusdatei(const QString& datei)
{
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly)) return CGasBNAStatus();
    // A status file has four short lines; a bigger file is not read whole.
    return lese_gas_bna_status_text(f.read(1 << 20));
}

bool ist_gas_bna_status_erfolgreich(const QString& status)
{
    return status == QLatin1String("Akzeptiert") || status == QStringLiteral("Prüfung erfolgreich abgeschlossen");
}

// Joins the years found in status file names with those of the loaded nets, so a year stays
// selectable when only one of the two sources knows it.
QStringList gib_jahre(const CQString& ordner)
{
    std::set<QString> jahre;
    for (const QStringList& teile : statusdateien(ordner)) fuege_ein(jahre, teile.value(1));
    for (CGasNetz* netz : CGasNetze::gib_netzliste())
        jahre.insert(QString::number(netz->gib_schluessel().gib_jahr()));
    return als_liste(jahre);
}

QStringList gib_betriebsnummern(const CQString& ordner, unsigned jahr)
{
    std::set<QString> nummern;
    const QString j = QString::number(jahr);
    for (const QStringList& teile : statusdateien(ordner)) {
        // The year is compared as text, so the file name must write it without leading zeros.
        if (teile.value(1) != j || teile.value(2).isEmpty()) continue;
        debug(QStringLiteral("%1:'%2'").arg(teile.value(1), teile.value(2)));
        nummern.insert(teile.value(2));
    }
    for (CGasNetz* netz : CGasNetze::gib_netze_jahr(static_cast<int>(jahr))) {
        const CQString bnr = netz->gib_string(e_gn_s_bnaevunummer);
        if (bnr.isEmpty()) continue;
        debug(QStringLiteral("Netze:'%1'").arg(bnr));
        nummern.insert(bnr);
    }
    return als_liste(nummern);
}

QStringList gib_netznummern(const CQString& ordner, unsigned jahr, const CQString& betriebsnummer)
{
    std::set<QString> nummern;
    const QString j = QString::number(jahr);
    for (const QStringList& teile : statusdateien(ordner)) {
        // The test for an empty part matters when betriebsnummer itself is empty; it would
        // otherwise match file names without an operator.
        if (teile.value(1) != j || teile.value(2) != betriebsnummer || teile.value(2).isEmpty()) continue;
        fuege_ein(nummern, teile.value(3));
    }
    for (CGasNetz* netz : CGasNetze::gib_netze_jahr(static_cast<int>(jahr))) {
        const CQString bnr = netz->gib_string(e_gn_s_bnaevunummer);
        if (bnr.isEmpty() || bnr != betriebsnummer) continue;
        fuege_ein(nummern, netz->gib_string(e_gn_s_bnanummer));
    }
    return als_liste(nummern);
}

CQString formatiere_bna_zahl(double wert)
{
    // The exact comparison works because 99999999 is a whole number that a double holds without
    // rounding.
    if (wert == kNichtGesetzt) return CQString();
    // QString::number is locale independent: always ".".
    const QString kurz = QString::number(wert, 'g', 6);
    // Six digits switch to exponent form for large and very small values, which are then written
    // without decimals: 1234567 first gives "1.23457e+06" and then "1234567", while 0.00001 gives
    // "0".
    if (kurz.contains(QLatin1Char('e'))) return CQString(QString::number(wert, 'f', 0));
    return CQString(kurz);
}

// An invalid time gives an empty text here and in formatiere_bna_uhrzeit, not a made-up date.
CQString formatiere_bna_datum(const CZeitVDN& zeit)
{
    if (zeit.ist_ungueltig()) return CQString();
    return CQString(zeit.gib_qdatetime().toString(QStringLiteral("yyyy-MM-dd")));
}

CQString formatiere_bna_uhrzeit(const CZeitVDN& zeit)
{
    if (zeit.ist_ungueltig()) return CQString();
    return CQString(zeit.gib_qdatetime().toString(QStringLiteral("HH:mm:ss")));
}

// Compares relative to the larger amount. Six written digits are off by at most 0.000005 of the
// value, so a number read back from the report still matches: 0.1234567 against 0.123457 differs
// by about 0.0000024. Zero is handled first, which avoids dividing by zero; it equals only zero.
bool sind_bna_werte_gleich(double a, double b)
{
    const bool a_null = std::fabs(a) < 1e-100;
    const bool b_null = std::fabs(b) < 1e-100;
    if (a_null || b_null) return a_null && b_null;
    const double groesser = std::fabs(a) > std::fabs(b) ? a : b;
    return std::fabs((a - b) / groesser) <= 0.00001;
}

// What is compared depends on the source of the net list: nothing, the file times of list and net
// file, or the freshly computed totals against those in the net file. Without a net file nothing
// can be outdated.
bool ist_konvertierung_veraltet(const CQString& basis, CGasBNANetz* netz)
{
    if (netzliste_aus_zelconf()) return false;
    const QFileInfo netzdatei(basis + QStringLiteral("_netz.xml"));
    if (!netzdatei.exists()) return false;
    if (netzliste_aus_conf()) {
        const QFileInfo conf(basis + QStringLiteral("_netze.conf"));
        return conf.exists() && conf.lastModified() > netzdatei.lastModified();
    }
    if (!netz) return false;
    // Recomputes the interruptions and totals inside netz, so this check changes the object and
    // costs a full run.
    netz->ermittle_unterbrechungen(nullptr);
    if (netz->fanzahl_fehler > 0) return true;

    // The order fixes the indices used below: 0 to 3 are whole numbers, 4 and 5 the quotes. The
    // later names are read but not compared.
    std::vector<CQString> schluessel;
    for (const char* name : {"vug_ANZ_LV", "vug_SUM_LST", "vug_SUM_KAP_VOR", "vug_SUM_KAP_NACH", "A_qu_kg1",
                             "A_qu_kg2", "vug_Bericht_Text", "vug_kommentar_text", "a_Optional", "vug_ANSPRECH",
                             "vug_Kontakt", "Vug_NB_Art", "vug_dopplung"})
        schluessel.emplace_back(name);
    CXmlInfoLeser leser{CQString(netzdatei.filePath())};
    const std::vector<CQString> werte = leser.lies(schluessel);
    // Without the six compared values the file cannot be confirmed and counts as outdated.
    if (werte.size() < 6) return true;
    const auto ganz = [&](int i) { return werte[static_cast<size_t>(i)].trimmed().toLongLong(); };
    const auto zahl = [&](int i) {
        QString text = werte[static_cast<size_t>(i)];
        // Accepts a decimal comma as well: "0,25" is read as 0.25.
        return CQString(text.replace(QLatin1Char(','), QLatin1Char('.'))).toDouble();
    };
    if (ganz(0) != netz->fanzahl_lv) return true;
    // Cut like the writer does: a sum of 12.9 stands in the file as 12 and must not count as a
    // change.
    if (ganz(1) != static_cast<long long>(std::trunc(netz->fsumme_leistung))) return true;
    if (ganz(2) != static_cast<long long>(std::trunc(netz->fsumme_kap_vor))) return true;
    if (ganz(3) != static_cast<long long>(std::trunc(netz->fsumme_kap_nach))) return true;
    if (!sind_bna_werte_gleich(zahl(4), netz->fquote_kg1)) return true;
    return !sind_bna_werte_gleich(zahl(5), netz->fquote_kg2);
}

// A net file newer than the data file means a conversion after the data were last joined. Equal
// times do not count as newer, and without a date from the status the answer is false.
bool ist_neu_konvertiert(const CQString& basis, const CQString& bna_datum)
{
    if (bna_datum.isEmpty()) return false;
    const QFileInfo netzdatei(basis + QStringLiteral("_netz.xml"));
    const QFileInfo daten(basis + QStringLiteral("_daten.xml"));
    if (!netzdatei.exists() || !daten.exists()) return false;
    return netzdatei.lastModified() > daten.lastModified();
}

// The conditions build on each other: folder, operator, net set, complete input, existing count.
// Each release asks for the step it needs, so a new condition belongs at the right step of the
// chain.
CGasBNAFreigaben ermittle_gas_bna_freigaben(const CQString& ordner, const CQString& jahr,
                                            const CQString& betriebsnummer, const CQString& netznummer,
                                            CGasBNANetz* netz, const CQString& bericht_text,
                                            const CGasBNAStatus& status, unsigned kundenversion)
{
    const CQString basis = gib_gas_bna_datei(ordner, jahr, betriebsnummer, netznummer, "");
    const bool ist_ordner = !ordner.isEmpty() && QDir(ordner).exists();
    const bool auswahl = ist_ordner && !betriebsnummer.isEmpty();
    // With kundenversion 9 a set without nets is accepted too.
    const bool netze = auswahl && netz && (kundenversion == 9 || !netz->fnetze.empty());
    const bool konvertierbar = netze && !bericht_text.isEmpty() && !jahr.isEmpty() && !netznummer.isEmpty();
    // Only an empty count blocks; "0" from a run without interruptions still releases sending.
    const bool konvertiert = konvertierbar && !status.fanzahl_unt_gesamt.isEmpty();
    const bool zelconf = netzliste_aus_zelconf();

    CGasBNAFreigaben f;
    f.zusatzdaten = auswahl && !zelconf;
    f.konvertieren = konvertierbar && !zelconf;
    f.konvertierte_daten = konvertiert;
    f.senden = konvertiert;
    // Needs neither a loaded net set nor an operator number.
    f.zuruecksetzen = ist_ordner && !jahr.isEmpty() && !netznummer.isEmpty();
    f.datenbericht = !status.ftransaktionsnummer.isEmpty() && QFileInfo::exists(basis + QStringLiteral("_daten.xml"));
    f.statusbericht = !status.fbna_status.isEmpty() && QFileInfo::exists(basis + QStringLiteral("_status.xml"));
    f.statusabfrage = !status.ftransaktionsnummer.isEmpty();
    const auto tr = [](const char* text) { return QCoreApplication::translate("CGasBNAKonvert", text); };
    // Outdated data take precedence over the hint about a new conversion. The hint only informs
    // and withdraws no release set above. In the second case an empty count means the last run had
    // errors, hence the other text.
    if (ist_konvertierung_veraltet(basis, netz))
        f.hinweis = tr("Netzliste oder Daten geändert/fehlerhaft: Daten müssen konvertiert werden!");
    else if (ist_neu_konvertiert(basis, status.fbna_datum) && konvertierbar)
        f.hinweis = konvertiert ? tr("Daten neu konvertiert: Daten müssen an BNetzA neu übertragen werden!")
                                : tr("Fehler bei der Datenkonvertierung!");
    return f;
}
