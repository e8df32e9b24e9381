// Readers of the operator list file and of the customer list files (firms,
// regional centres, station-name conversion).
#include "zevav/model/netzbetreiber.h"

#include "zevav/model/cinfobasis.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/stromglobal.h"

#include "foundation/core/io/cqiozeileexcel.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cqfehler.h"
#include "foundation/steuer/cqiodatei.h"
#include "foundation/steuer/meldung.h"
#include "foundation/steuer/verzeichnisse.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <climits>
#include <functional>

namespace {

CQString tr(const char* text) { return CQString(QCoreApplication::translate("QObject", text)); }

// Gives "" for a column the line does not have, so callers can read optional trailing columns
// without checking the count.
CQString feld(const CQIOZeileExcel& felder, int index)
{
    return index < felder.gib_anzahl() ? felder.gib_element(static_cast<unsigned>(index)) : CQString("");
}

// The C library's atoi without its overflow: leading blanks, a sign and the
// leading digits; 0 without digits; clamped to the int range.
unsigned atoi_nummer(const CQString& text)
{
    const std::string s = text.toStdString();
    size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || (s[i] >= '\t' && s[i] <= '\r'))) ++i;
    bool negativ = false;
    // Reads the sign and steps past it in one go; "+" is skipped without effect.
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negativ = s[i++] == '-';
    long long wert = 0;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
        wert = wert * 10 + (s[i] - '0');
        // Stops before long long can overflow. The bound is one above INT_MAX so that
        // "-2147483648" is still read exactly; "99999999999" breaks off after ten digits and is
        // clamped to 2147483647 below.
        if (wert > static_cast<long long>(INT_MAX) + 1) break;
    }
    if (negativ) wert = -wert;
    if (wert > INT_MAX) wert = INT_MAX;
    if (wert < INT_MIN) wert = INT_MIN;
    // A negative number wraps around in the unsigned result: "-1" becomes UINT_MAX.
    return static_cast<unsigned>(static_cast<int>(wert));
}

// The first column decides: "#reg#" and "#bl#" lines fill the region and federal-state tables, any
// other line is an operator. The state table is consulted while an operator line is handled, so
// the "#bl#" lines have to come before the operators that depend on them.
void lies_betreiberzeile(const CQIOZeileExcel& felder, bool oesterreich)
{
    const int n = felder.gib_anzahl();
    const CQString erstes = feld(felder, 0);
    if (erstes == QLatin1String("#reg#")) {
        // A marker line with too few columns is dropped; the return keeps it from being taken for
        // an operator.
        if (n >= 3) CNetzBetreiberData::regionstexte()[feld(felder, 1)] = feld(felder, 2);
        return;
    }
    if (erstes == QLatin1String("#bl#")) {
        if (n >= 3) CNetzBetreiberData::bundeslaender()[feld(felder, 1)] = feld(felder, 2);
        return;
    }
    // The normalised number is the key in all tables filled below, so "12" and "0012" mean the
    // same operator outside the Austrian modes.
    const CQString nummer = CNetzBetreiberData::normalisiere_nummer(erstes);
    auto b = std::make_shared<CNetzBetreiberData>(nummer);
    if (oesterreich) {
        if (n >= 2) b->fname = feld(felder, 1);
        if (n >= 3) CNetzBetreiberData::alternativnummern()[nummer] = feld(felder, 2);
        if (n >= 4) b->fbna_evunr = feld(felder, 3);
        if (n >= 5) b->fbna_netznr = feld(felder, 4);
    } else if (n >= 3) {
        // Three columns are enough; the ones after the name are optional and become empty when
        // missing.
        b->fregionscode = feld(felder, 1);
        b->fwirksame_region = b->fregionscode;
        b->fname = feld(felder, 2);
        b->fsuchname = CNetzBetreiberData::gib_suchname(b->fname);
        b->fpostsitz = feld(felder, 3);
        b->fbundesland = feld(felder, 4);
        b->fstatus = feld(felder, 5);
        const CQString datum = feld(felder, 6);
        if (!datum.isEmpty()) {
            try {
                // Parsed into a local value, so the record's date changes only when the text gives
                // a valid one. The parser can refuse by an exception or by an invalid result, and
                // both are handled.
                CZeitVDN zeit;
                zeit.setze_text(datum);
                if (!zeit.ist_ungueltig()) b->fmoddatum = zeit;
            } catch (const CFehlerBasis&) {
                // a date the parser rejects stays unset
            }
        }
        b->fbna_evunr = feld(felder, 7);
        b->fbna_netznr = feld(felder, 8);
        if (!b->fbundesland.isEmpty()) {
            // The state's region only stands in for a missing one. With "#bl#;X;w" read before, an
            // operator in state X without region gets the effective region "w", while one with its
            // own region keeps that. fregionscode itself stays as read.
            const CQString code = CNetzBetreiberData::gib_region_zu_bundesland(b->fbundesland);
            if (!code.isEmpty() && b->fregionscode.isEmpty()) b->fwirksame_region = code;
        }
        CNetzBetreiberData::betreiberregionen()[nummer] = b->fwirksame_region;
    } else if (n == 2) {
        b->fname = feld(felder, 1);
    }
    // A number that appears twice keeps the name and record of its last line. A line with just a
    // number still enters an operator, with an empty name.
    CNetzBetreiberData::namen()[nummer] = b->fname;
    CNetzBetreiberData::betreiber()[nummer] = b;
}

}  // namespace

void lies_betreiberliste_zeilen(CQIODatei& datei, const char* methode, const std::function<void(const CQIOZeileExcel&)>& zeile_fertig)
{
    // The separator is set on the class, not on one object, and must be in place before the first
    // line is split.
    CQIOZeileExcel::setze_trennzeichen(';');
    CQIOZeileExcel felder;
    CQString zeile;
    int zaehler = 0;
    int zu_lang = 0;
    int gelesen = 0;
    while (datei.lese_zeile(zeile, zaehler, true, MAX_BETREIBERLISTE_ZEILENLAENGE, zu_lang)) {
        const CQString text(zeile.trimmed());
        if (text.isEmpty()) continue;
        // Empty lines do not count. Exactly MAX_BETREIBERLISTE_ZEILEN lines are handed on; the
        // next non-empty one ends the reading with a warning.
        if (++gelesen > MAX_BETREIBERLISTE_ZEILEN) {
            protokolliere_meldung(E_WARNUNG, funktion_klasse(), CQString(methode),
                                  CQString(tr("Zu viele Zeilen in %1, Rest ignoriert").arg(datei.fileName())));
            break;
        }
        // One object serves all lines, so zeile_fertig must take what it needs before it returns.
        felder.lese_zeile(text, true);
        zeile_fertig(felder);
    }
    // Reported once with the total after the loop, not for every line.
    if (zu_lang > 0)
        protokolliere_meldung(E_WARNUNG, funktion_klasse(), CQString(methode),
                              CQString(tr("%1 zu lange Zeilen in %2 übergangen").arg(zu_lang).arg(datei.fileName())));
    datei.schliesse();
}

void CNetzBetreiberData::importiere_netzbetreiber()
{
    const char* name = "vdn_netzbetreiber.inf";
    // Customer version 23 is asked first and so wins over the Austrian capture mode.
    if (gib_kundenversion() == 23)
        name = "network_operator.inf";
    else if (ist_erfassungsmodus_at())
        name = "netzbetreiber_oesterreich.inf";
    // The user's own list (the first set-up enters the installation's
    // operator there) before the installation's.
    QString pfad = gib_benutzer_datenordner().absoluteFilePath(QString::fromLatin1(name));
    // The result may be empty when no list is installed; the call below turns that into the error.
    if (!QFileInfo(pfad).isFile()) pfad = suche_installationsdatei(QString::fromLatin1(name), true, false);
    importiere_netzbetreiber_datei(CQString(pfad));
}

void CNetzBetreiberData::importiere_netzbetreiber_datei(const CQString& pfad)
{
    // Emptied before the opening, so no old operators remain when it fails. The region, state and
    // alternative-number tables are not emptied: a new reading overwrites equal keys and leaves
    // other entries in place.
    namen().clear();
    betreiber().clear();
    // No list installed is the same error as a list that cannot be opened.
    CQIODatei datei(pfad);
    if (pfad.isEmpty() || !datei.oeffne(true, false, true, false, false))
        throw CQFehler(E_FATALER_FEHLER, CInfoBasis::klassen_id(), CQString("importiere_netzbetreiber"),
                       CQString(tr("Kann Datei %1 nicht zum Lesen oeffnen").arg(pfad)));
    CQCat::gib_instanz()->info(CQString(QStringLiteral("Netzbetreiber: %1").arg(pfad)));
    // Read once and captured, so the whole file is taken in one column layout.
    const bool oesterreich = ist_erfassungsmodus_at();
    lies_betreiberliste_zeilen(datei, "importiere_netzbetreiber",
                [oesterreich](const CQIOZeileExcel& felder) { lies_betreiberzeile(felder, oesterreich); });
    // The derived tables come before the flag: whoever sees ist_eingelesen() turn true finds them
    // complete.
    schliesse_einlesen_ab();
    setze_eingelesen(true);
}

// ---- customer list files ----

std::map<unsigned, CQString>& CNetzBetreiberData::firmen()
{
    static std::map<unsigned, CQString> tabelle;
    return tabelle;
}

std::vector<CQString>& CNetzBetreiberData::regionalzentren()
{
    static std::vector<CQString> liste;
    return liste;
}

CNetzbetreiberMap& CNetzBetreiberData::umsetztabelle()
{
    static CNetzbetreiberMap tabelle;
    return tabelle;
}

CQString CNetzBetreiberData::lese_firmen(const CQString& pfad)
{
    CQIODatei datei(pfad);
    if (pfad.isEmpty() || !datei.oeffne(true, false, true, false, false)) {
        // Without a file, three built-in entries take the numbers 0 to 2. Customer version 2
        // accepts this as success, other versions also get an error text.
        firmen()[0] = CQString("Murvask");
        firmen()[1] = CQString("Fremdfirma");
        firmen()[2] = CQString("");
        if (gib_kundenversion() == 2) return CQString("");
        return CQString(tr("Fehler:Firmen-Datei %1 nicht vorhanden!").arg(pfad));
    }
    lies_betreiberliste_zeilen(datei, "lese_firmen", [](const CQIOZeileExcel& felder) {
        // Lines without exactly two columns are ignored. The number goes through atoi_nummer(), so
        // "007" is stored under 7 and a text without digits under 0; a repeated number keeps the
        // last name.
        if (felder.gib_anzahl() == 2) firmen()[atoi_nummer(felder.gib_element(0))] = felder.gib_element(1);
    });
    return CQString("");
}

CQString CNetzBetreiberData::gib_firma(unsigned nummer)
{
    const auto it = firmen().find(nummer);
    return it == firmen().end() ? CQString("") : it->second;
}

unsigned CNetzBetreiberData::gib_firmennummer(const CQString& name)
{
    // Walks the firms by ascending number, so the lowest number wins when two firms share a name.
    for (const auto& eintrag : firmen())
        if (eintrag.second == name) return eintrag.first;
    return 99999999u;
}

CQString CNetzBetreiberData::lese_regionalzentren(const CQString& pfad)
{
    CQIODatei datei(pfad);
    if (pfad.isEmpty() || !datei.oeffne(true, false, true, false, false)) {
        if (gib_kundenversion() == 2)
            return CQString(tr("Fehler:Datei %1 (Regionalzentrum) nicht vorhanden!").arg(pfad));
        return CQString(tr("Fehler:Datei %1 (Dateiliste) nicht vorhanden!").arg(pfad));
    }
    lies_betreiberliste_zeilen(datei, "lese_regionalzentren", [](const CQIOZeileExcel& felder) {
        // Names are appended and the list is not emptied first, so a second reading adds its names
        // behind the earlier ones.
        if (felder.gib_anzahl() == 1) regionalzentren().push_back(felder.gib_element(0));
    });
    return CQString("");
}

CQString CNetzBetreiberData::lese_umsetztabelle(const CQString& pfad)
{
    CQIODatei datei(pfad);
    if (pfad.isEmpty() || !datei.oeffne(true, false, true, false, false))
        return CQString(tr("Fehler:Datei %1 (Umsetztabelle) nicht vorhanden!").arg(pfad));
    lies_betreiberliste_zeilen(datei, "lese_umsetztabelle", [](const CQIOZeileExcel& felder) {
        // Takes lines of exactly two columns, text and replacement; a repeated text keeps its last
        // replacement.
        if (felder.gib_anzahl() == 2) umsetztabelle()[felder.gib_element(0)] = felder.gib_element(1);
    });
    return CQString("");
}

CQString CNetzBetreiberData::gib_umsetzung(const CQString& text)
{
    const auto it = umsetztabelle().find(text);
    return it == umsetztabelle().end() ? CQString("") : it->second;
}

CQString CNetzBetreiberData::setze_um(const CQString& text)
{
    for (const auto& eintrag : umsetztabelle()) {
        const int position = text.indexOf(eintrag.first, 0, Qt::CaseSensitive);
        // With the key "abc" the text "xabc" applies (position 1, length 3), but "xyzabc" does not
        // (position 3). An empty key can never apply, since its position 0 is not below its length
        // 0.
        if (position >= 0 && position < eintrag.first.length()) {
            QString ergebnis = text;
            // Once the entry applies, its later occurrences are replaced too, wherever they stand.
            // Further entries are not tried, so of the keys "ab" and "abc" the shorter one, first
            // in order, decides.
            ergebnis.replace(eintrag.first, eintrag.second, Qt::CaseSensitive);
            return CQString(ergebnis);
        }
    }
    return CQString("");
}

namespace {

// The installed file, else its place in the support folder (for the
// reader's message).
CQString installationspfad(const char* name)
{
    const QString pfad = suche_installationsdatei(QString::fromLatin1(name), true, false);
    return CQString(pfad.isEmpty() ? gib_support_dir(false).filePath(QString::fromLatin1(name)) : pfad);
}

void melde_lesefehler(const CQString& text)
{
    // The readers return an empty text on success, so nothing is logged then.
    if (!text.isEmpty())
        protokolliere_meldung(E_WARNUNG, funktion_klasse(), CQString("lade_kundenlisten"), text);
}

}  // namespace

void CNetzBetreiberData::lade_kundenlisten()
{
    const unsigned version = gib_kundenversion();
    // A reader's error is logged and not passed on, so a missing firm list does not keep the
    // regional centres of version 2 from being read.
    if (version == 2 || version == 20) melde_lesefehler(lese_firmen(installationspfad("firmen.inf")));
    if (version == 2) melde_lesefehler(lese_regionalzentren(installationspfad("regionalzentren.inf")));
    if (version == 3) melde_lesefehler(lese_umsetztabelle(installationspfad("stationsnamen.csv")));
}
