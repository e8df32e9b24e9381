/*
 * Imports damages from an Excel workbook into the loaded records and the database. The run first
 * checks the headings and marks the usable sheets, then collects the years from the damage dates,
 * writes the networks for each of these years and at last reads the marked damage sheets, whose
 * rows rely on those networks. The sheet layouts are data: static tables tell which column is
 * converted how and into which attribute, and one common reader walks through them. Cells are read
 * from the sheet selected last in the shared Excel object, so a sheet must be selected before its
 * cells are read. Row errors are logged and reading goes on; the error flag decides which message
 * box ends the import.
 */
#include "damage/schaden_excel_import.h"

#include "damage/csedatabase.h"
#include "damage/csekomponentenbaum.h"

#include "zevav/db/netz_zugriff.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cinfobasis.h"
#include "zevav/model/cschaden.h"
#include "zevav/model/schadensorte.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/shell/camisc.h"
#include "foundation/shell/cfiledialog.h"
#include "foundation/shell/cqexcel.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/widgets/czeitvdn.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>

#include <algorithm>

// One column of a sheet: cell, conversion, attribute; the catalogue (code)
// or the manufacturer table's assignment column (manufacturer).
struct CSchadenExcelImport::SSpalte {
    // Column number in the sheet, counted from 1.
    int spalte;
    EArt art;
    unsigned int id;
    // Set for code columns only: the catalogue in which the cell text is looked up.
    const char* katalog = nullptr;
    // Set for manufacturer columns only: the column of the manufacturer table under which the name
    // is checked and entered.
    unsigned int zuordnung = 0;
    // Restricts the catalogue to entries whose fvater equals this text; null admits all of them.
    const char* gruppe = nullptr;
};

// The component columns of one plant number.
struct CSchadenExcelImport::SKomponente {
    // Plant numbers for which these columns apply. Several numbers can share one set, as 2 and 3
    // do on the UW-SST sheet.
    std::vector<int> anlagen;
    std::vector<SSpalte> spalten;
};

// The layout of a damage sheet.
struct CSchadenExcelImport::SBlatt {
    // Points at one of the sheet name constants below, which live as long as the program.
    const CQString* name;
    // Column of the damage location. It is read with the head of the row, ahead of the other
    // tables, because the plant number derived from it selects the component columns.
    int ortsspalte;
    std::vector<SSpalte> vor_block;
    // First of the twelve adjacent columns that schadenblock describes.
    int block;
    std::vector<SSpalte> nach_block;
    std::vector<SKomponente> komponenten;
    // First of the six closing columns: the outage code, four columns that depend on it, and the
    // remark.
    int abschluss;
};

namespace {

const CQString NETZE("Netze");
const CQString UW_SST("UW-SST");
const CQString NST("NST");
const CQString KA("KA");
const CQString FL("FL");
// Result of a catalogue search on an empty cell. It differs from the empty string, which means
// that a text was there but no code was found and an error has been reported.
const CQString LEER("LEER");

CQString tr(const char* text) { return CQString(QCoreApplication::translate("CDailySchaden", text)); }

void fehlerzeile(const CQString& text) { CQCat::gib_instanz()->error(text); }

using SSpalte = CSchadenExcelImport::SSpalte;
using SBlatt = CSchadenExcelImport::SBlatt;
using EArt = CSchadenExcelImport::EArt;
using SKomponente = CSchadenExcelImport::SKomponente;

SSpalte text(int s, unsigned int id) { return {s, EArt::text, id}; }
SSpalte ganz(int s, unsigned int id) { return {s, EArt::ganz, id}; }
SSpalte dezimal(int s, unsigned int id) { return {s, EArt::dezimal, id}; }
SSpalte datum(int s, unsigned int id) { return {s, EArt::datum, id}; }
// The group stays null unless the catalogue holds entries for several component kinds.
SSpalte code(int s, const char* katalog, unsigned int id, const char* gruppe = nullptr)
{
    return {s, EArt::code, id, katalog, 0, gruppe};
}
// The target is fixed to the component's manufacturer. The manufacturer of the whole plant has
// another attribute, so lese_schadenzeile builds that column by hand.
SSpalte hersteller(int s, unsigned int zuordnung) { return {s, EArt::hersteller, e_d_s_so_hersteller, nullptr, zuordnung}; }

// Columns run without a gap: 9 to 12 before the block, the block in 13 to 24, the location in 25,
// the number of bays in 26, the components in 27 to 50 and the closing columns from 51. Inserting
// a column therefore means shifting all numbers after it, block starts included. The table is
// built on the first call and then shared.
const SBlatt& blatt_uw()
{
    static const SBlatt b{&UW_SST,
                          25,
                          {code(9, "Konstruktion_AnlageUW", e_d_s_anl_konst), ganz(10, e_d_i_anl_anzltgfeld),
                           ganz(11, e_d_i_anl_anzsonstfeld), ganz(12, e_d_i_anl_anzss)},
                          13,
                          {ganz(26, e_d_i_anzfeld)},
                          {{{1},
                            {ganz(27, e_d_i_so_baujahr), code(28, "Konstruktionstyp", e_d_s_so_konst),
                             code(29, "Antriebstyp", e_d_s_so_antrieb), code(30, "Fahrwagen", e_d_s_so_fahrwagen),
                             hersteller(31, e_d_herst_b_uw_ls), text(32, e_d_s_so_herstellerbez),
                             code(33, "Schadensort", e_d_s_so_ort)}},
                           {{2, 3},
                            {ganz(34, e_d_i_so_baujahr), dezimal(35, e_d_d_so_sr),
                             code(36, "Tageshoechstlast", e_d_s_so_taglast), ganz(37, e_d_i_so_jahrdauer),
                             hersteller(38, e_d_herst_b_uw_tr), text(39, e_d_s_so_herstellerbez),
                             code(40, "Schadensort", e_d_s_so_ort)}},
                           {{4},
                            {ganz(41, e_d_i_so_baujahr), code(42, "Konstruktionstyp", e_d_s_so_konst),
                             hersteller(43, e_d_herst_b_uw_ss), code(44, "Schadensort", e_d_s_so_ort)}},
                           {{5},
                            {ganz(45, e_d_i_so_baujahr), code(46, "Funktionstyp", e_d_s_so_funktion),
                             code(47, "Antriebstyp", e_d_s_so_antrieb), hersteller(48, e_d_herst_b_uw_ts),
                             text(49, e_d_s_so_herstellerbez), code(50, "Schadensort", e_d_s_so_ort)}}},
                          51};
    return b;
}

// The block fills 11 to 22, the location follows in 23, and the components of plants 6 to 9 take
// 24 to 45. There is no column between location and components, hence the empty list.
const SBlatt& blatt_nst()
{
    static const SBlatt b{&NST,
                          23,
                          {code(9, "Funktion_AnlageNS", e_d_s_anl_funktion),
                           code(10, "Konstruktion_AnlageNS", e_d_s_anl_konst)},
                          11,
                          {},
                          {{{6},
                            {ganz(24, e_d_i_so_baujahr), ganz(25, e_d_i_so_sanierung),
                             code(26, "Konstruktionstyp", e_d_s_so_konst), hersteller(27, e_d_herst_b_uw_ls)}},
                           {{7},
                            {ganz(28, e_d_i_so_baujahr), code(29, "Funktionstyp", e_d_s_so_funktion),
                             code(30, "Antriebstyp", e_d_s_so_antrieb),
                             code(31, "LS-Sicherung-Kombination", e_d_s_so_lssicherkomb),
                             hersteller(32, e_d_herst_b_uw_ls), text(33, e_d_s_so_herstellerbez),
                             code(34, "Schadensort", e_d_s_so_ort)}},
                           {{8},
                            {ganz(35, e_d_i_so_baujahr), dezimal(36, e_d_d_so_sr),
                             code(37, "Tageshoechstlast", e_d_s_so_taglast),
                             code(38, "Konstruktionstyp", e_d_s_so_konst), hersteller(39, e_d_herst_b_uw_ls),
                             text(40, e_d_s_so_herstellerbez), code(41, "Schadensort", e_d_s_so_ort)}},
                           {{9},
                            {ganz(42, e_d_i_so_baujahr), code(43, "Konstruktionstyp", e_d_s_so_konst),
                             hersteller(44, e_d_herst_b_uw_ls), code(45, "Schadensort", e_d_s_so_ort)}}},
                          46};
    return b;
}

// Columns 24 and 32 use the same catalogue but different groups, "EV" and "MU", so a text that
// belongs to the other group is not accepted.
const SBlatt& blatt_ka()
{
    static const SBlatt b{&KA,
                          21,
                          {code(8, "Typ_Kabelanlage", e_d_s_anl_kabeltyp)},
                          9,
                          {},
                          {{{10},
                            {ganz(22, e_d_i_so_baujahr), code(23, "Einbauort", e_d_s_so_einbauort),
                             code(24, "Konstruktionstyp", e_d_s_so_konst, "EV"), hersteller(25, e_d_herst_b_ka_ev)}},
                           {{11},
                            {ganz(26, e_d_i_so_baujahr), code(27, "Kabeltyp", e_d_s_so_kabel),
                             text(28, e_d_s_so_kabelbez), hersteller(29, e_d_herst_b_ka_ka)}},
                           {{12},
                            {ganz(30, e_d_i_so_baujahr), code(31, "Funktionstyp", e_d_s_so_funktion),
                             code(32, "Konstruktionstyp", e_d_s_so_konst, "MU"),
                             code(33, "Verbinder", e_d_s_so_verbinder), hersteller(34, e_d_herst_b_ka_mu),
                             text(35, e_d_s_so_herstellerbez)}}},
                          36};
    return b;
}

// The block fills 10 to 21 and the location 22. A plant number that no component entry names, such
// as 14, simply gets no component values from this sheet.
const SBlatt& blatt_fl()
{
    static const SBlatt b{&FL,
                          22,
                          {ganz(8, e_d_i_anl_baujahr), code(9, "Mastmaterial", e_d_s_anl_mastmat)},
                          10,
                          {dezimal(23, e_d_d_hoehefl)},
                          {{{13}, {code(24, "Aufhaengeart", e_d_s_so_flaufh), code(25, "Isolatortyp", e_d_s_so_fliso)}},
                           {{15}, {code(26, "Masttyp", e_d_s_so_flmast)}},
                           {{16},
                            {ganz(27, e_d_i_so_baujahr), code(28, "Funktionstyp", e_d_s_so_funktion),
                             code(29, "Antriebstyp", e_d_s_so_antrieb), hersteller(30, e_d_herst_b_uw_ts),
                             text(31, e_d_s_so_herstellerbez), code(32, "Schadensort", e_d_s_so_ort)}}},
                          33};
    return b;
}

// The shared block from its first column.
std::vector<SSpalte> schadenblock(int b)
{
    // The offsets are the same on all four damage sheets; only the start differs. With b = 13 the
    // first column is 13 and the last, the follow-up costs, is 24. A thirteenth entry would run
    // into the location column.
    return {code(b, "Schadensanlass", e_d_s_sanlass),
            code(b + 1, "Erforderliche_Massnahme", e_d_s_massn),
            code(b + 2, "Schadensursache", e_d_s_ursache),
            code(b + 3, "Schadenspotential", e_d_s_potential),
            text(b + 4, e_d_s_folgeereignis),
            code(b + 5, "letzte_Massnahme", e_d_s_letztemassn),
            datum(b + 6, e_d_v_zeitletztemassn),
            code(b + 7, "naechste_Massnahme", e_d_s_naechstemassn),
            datum(b + 8, e_d_v_zeitnaechstemassn),
            code(b + 9, "Schadensschaetzzeit", e_d_s_geschaetztezeit),
            dezimal(b + 10, e_d_d_massnkosten),
            dezimal(b + 11, e_d_d_folgekosten)};
}

// A date in one of the date forms; false for any other text.
bool lies_datum(const CQString& text, CZeitVDN& zeit)
{
    // The time class may reject a text by throwing or by ending up invalid; both come out as
    // false. After an exception zeit keeps its former value, since the assignment did not take
    // place.
    try {
        zeit = CZeitVDN(CQString(text.trimmed()));
    } catch (CFehlerBasis&) {
        return false;
    }
    return !zeit.ist_ungueltig();
}

CZeitVDN jetzt()
{
    CZeitVDN z;
    z.setze_jetzt();
    return z;
}

// The text of a whole number; no whole number gives 0.
int ganze_zahl(const CQString& text)
{
    bool ok = false;
    // The whole text must be a number: "12" gives 12, "12a" gives 0. Callers that must tell an
    // empty cell from a zero test for it beforehand.
    const int wert = text.trimmed().toInt(&ok, 10);
    return ok ? wert : 0;
}

// The catalogue's entries, those of the group when one is given.
std::vector<const CInfoEintrag*> kandidaten(const CQString& katalog, const CQString& gruppe)
{
    std::vector<const CInfoEintrag*> liste;
    const CInfoBasis* basis = finde_infobasis(katalog);
    // An unknown catalogue gives an empty list, so any non-empty cell searched in it ends as "no
    // code found".
    if (!basis) return liste;
    for (const CInfoEintrag& e : basis->eintraege())
        if (gruppe.isEmpty() || e.fvater == gruppe) liste.push_back(&e);
    return liste;
}

// The catalogue text as a pattern between word boundaries.
bool enthaelt_wort(const QString& text, const QString& muster)
{
    // The boundaries keep short texts from matching inside longer words: "ab" is found in "x ab y"
    // but not in "abc". The catalogue text is not escaped and so acts as a regular expression; if
    // it is not a valid one, the result is false.
    const QRegularExpression re(QStringLiteral("\\b") + muster + QStringLiteral("\\b"));
    return re.isValid() && re.match(text).hasMatch();
}

}  // namespace

// Created on first use and kept until the program ends. The file dialog of the import receives it
// as its setting.
CQStringSteuer& gib_sv_privat_dirs_impschaden_xls()
{
    static auto* variable = new CQStringSteuer(CQString("/Privat/Dirs/ImpSchaden_xls"), "", CQString(""), false);
    return *variable;
}

CSchadenExcelImport::CSchadenExcelImport(CQExcel& excel) : fexcel(excel) {}

CQString CSchadenExcelImport::zelle(int zeile, int spalte) { return fexcel.lese_zelle(zeile, spalte); }

// The second heading row is the more specific one and wins, then the first. The placeholder makes
// sure that an error message names some heading. Data rows begin at 3 for this reason.
CQString CSchadenExcelImport::kopftext(int spalte)
{
    const CQString zweite = zelle(2, spalte).trimmed();
    if (!zweite.isEmpty()) return zweite;
    const CQString erste = zelle(1, spalte).trimmed();
    return erste.isEmpty() ? CQString("???") : erste;
}

// Upper limits belong to the lower group: 12 kV gives 1, 20 kV gives 2, 110 kV gives 5 and 380 kV
// gives 7. Values under 1 kV give 0.
unsigned int CSchadenExcelImport::gib_spannungsgruppe(double kv)
{
    if (kv < 1) return 0;
    if (kv <= 12) return 1;
    if (kv <= 24) return 2;
    if (kv <= 36) return 3;
    if (kv <= 72.5) return 4;
    if (kv <= 125) return 5;
    if (kv <= 250) return 6;
    return 7;
}

CQString CSchadenExcelImport::importiere()
{
    // The flag is handed by reference to the readers, which only ever set it, so it must be
    // cleared here for a new run.
    ffehler = false;
    CQString bericht;
    pruefe_koepfe();
    zeige_statusmeldung(tr("Ermitteln der Erfassungsjahre"), 99999999);
    // The network sheet is read without any year of its own, so the years have to be known before
    // the networks can be created.
    const std::set<int> jahre = ermittle_erfassungsjahre();
    bericht += tr("Jahre Excel: %1").arg(jahre.size()) + QLatin1Char('\n');
    zeige_statusmeldung(tr("Einlesen der Netzdaten"), 99999999);
    const CNetzListe netze = lese_netze(ffehler, jahre);
    bericht += tr("Netze aus Excel: %1").arg(netze.size()) + QLatin1Char('\n');
    // Ties each sheet to its reader, status text and report line. The four readers share one
    // signature so that they can be called through the member pointer.
    const struct {
        const CQString& blatt;
        int (CSchadenExcelImport::*leser)(bool&, CNetzListe);
        const char* status;
        const char* zeile;
    } blaetter[] = {
        {UW_SST, &CSchadenExcelImport::lese_schaeden_uw, "Einlesen Schäden UW-SST", "Schäden UW-SST aus Excel: %1"},
        {NST, &CSchadenExcelImport::lese_schaeden_nst, "Einlesen Schäden NST", "Schäden NST aus Excel: %1"},
        {KA, &CSchadenExcelImport::lese_schaeden_ka, "Einlesen Schäden KA", "Schäden KA aus Excel: %1"},
        {FL, &CSchadenExcelImport::lese_schaeden_fl, "Einlesen Schäden FL", "Schäden FL aus Excel: %1"},
    };
    for (const auto& b : blaetter) {
        // A sheet that is missing or has no proper first heading is passed over and gets no line
        // in the report.
        if (!ist_markiert(b.blatt)) continue;
        zeige_statusmeldung(tr(b.status), 99999999);
        const int anzahl = (this->*b.leser)(ffehler, netze);
        bericht += tr(b.zeile).arg(anzahl) + QLatin1Char('\n');
    }
    return bericht;
}

void CSchadenExcelImport::pruefe_koepfe()
{
    fmarkiert.clear();
    for (const CQString* blatt : {&NETZE, &UW_SST, &NST, &KA, &FL}) {
        if (!fexcel.setze_blatt(*blatt)) {
            fehlerzeile(tr("Konnte Excel-Blatt '%1' nicht finden").arg(*blatt));
            continue;
        }
        CQString kopf;
        for (int j = 1;; ++j) {
            const CQString erste = zelle(1, j).trimmed();
            const CQString zweite = zelle(2, j).trimmed();
            // The first column empty in both heading rows ends the walk; headings after such a gap
            // are not seen.
            if (erste.isEmpty() && zweite.isEmpty()) break;
            // A heading that spans several columns stands only in its first cell, so the last one
            // found is carried on to the columns after it.
            if (!erste.isEmpty()) kopf = erste;
            // The mark depends on the first heading row of column 1 alone. Without it importiere
            // does not read the damage sheet.
            if (j == 1 && kopf == QLatin1String("Bearbeiter")) fmarkiert.insert(*blatt);
            CQCat::gib_instanz()->info(CQString(
                tr("Tabelle '%1' Spalte %2 '%3' %4").arg(*blatt).arg(j).arg(kopf).arg(zweite)));
        }
    }
}

bool CSchadenExcelImport::ist_markiert(const CQString& blatt) const { return fmarkiert.count(blatt) > 0; }

std::set<int> CSchadenExcelImport::ermittle_erfassungsjahre()
{
    std::set<int> jahre;
    for (const CQString* blatt : {&UW_SST, &NST, &KA, &FL}) {
        if (!fexcel.setze_blatt(*blatt)) continue;
        // An empty first cell ends the sheet, as in the later reading passes; rows below a blank
        // one are not reached.
        for (int r = 3; !zelle(r, 1).trimmed().isEmpty(); ++r) {
            const CQString text = zelle(r, 5);
            CZeitVDN datum;
            // A set, so a year that occurs in many rows or on several sheets leads to one network
            // record per row of the network sheet, not to several. A row with an unreadable date
            // adds no year and is only logged.
            if (lies_datum(text, datum))
                jahre.insert(datum.gib_jahr());
            else
                fehlerzeile(tr("Blatt '%1' Zeile %2 Spalte 5 falsches Format für Datum: '%3'")
                                .arg(*blatt)
                                .arg(r)
                                .arg(text));
        }
    }
    return jahre;
}

CSchadenExcelImport::CNetzListe CSchadenExcelImport::lese_netze(bool& fehler, const std::set<int>& jahre)
{
    CNetzListe netze;
    if (!fexcel.setze_blatt(NETZE)) return netze;
    // Counts of the station types and bays, in column order from 8.
    static const int stationstypen_a[] = {1, 2, 3, 4, 0};
    // These tables turn column position into type number: a column's place in the sequence selects
    // the entry. Order and length must match the sheet, because the column counter below advances
    // by one for every entry.
    static const int felder_a[] = {1, 2, 3, 4, 0};
    static const int stationstypen_b[] = {8, 7, 11, 10, 14, 13, 15, 16, 20};
    static const int felder_b[] = {8, 7, 11, 10, 14, 13, 15, 16};
    static const int isolierungen[] = {4, 1, 2, 0};
    for (int r = 3;; ++r) {
        const CQString bearbeiter = zelle(r, 1);
        if (bearbeiter.trimmed().isEmpty()) break;
        const CQString evunummer = zelle(r, 2);
        const CQString netz_nr = zelle(r, 3);
        bool ist_zahl = false;
        // Read with the C locale, so the decimal separator is the point whatever the user's
        // settings are. If the cell is no number, the voltage group of the key is left unset.
        const double kv = QLocale::c().toDouble(zelle(r, 4).trimmed(), &ist_zahl);
        for (int jahr : jahre) {
            CSchluessel k;
            k.jahr = static_cast<uint32_t>(jahr);
            k.evunummer = evunummer;
            k.netz_nr = netz_nr;
            if (ist_zahl) k.spgruppe = static_cast<ESpannungsgruppe>(gib_spannungsgruppe(kv));
            if (!k.ist_vollstaendig()) {
                fehlerzeile(tr("Blatt '%1' Zeile %2 Netzschlüssel ist unvollständig").arg(NETZE).arg(r));
                continue;
            }
            // A network that already exists is updated. Schema and creation stamp are set only for
            // one created here, so a repeated import keeps the original creator and time.
            std::shared_ptr<CGGDatensatz> netz = gib_netz_zu_schluessel(k);
            bool neu = false;
            if (!netz) {
                try {
                    netz = CGGDatensaetze::neuesNetz(k);
                } catch (CFehlerBasis& f) {
                    // The failure is reported and netz stays null, which leads to the log line and
                    // the skip below; the other years of this row are still tried.
                    f.melde(true);
                }
                if (netz) {
                    netz->setze_schema(1);
                    neu = true;
                }
            }
            if (!netz) {
                fehlerzeile(tr("Blatt '%1' Zeile %2: Das Netz ist '%3 %4 %5 %6' ist nicht vorhanden")
                                .arg(NETZE)
                                .arg(r)
                                .arg(jahr)
                                .arg(evunummer)
                                .arg(static_cast<unsigned int>(k.spgruppe))
                                .arg(netz_nr));
                continue;
            }
            const CZeitVDN zeit = jetzt();
            if (neu) {
                netz->setze_zeitersteaenderung(zeit);
                netz->setze_userersteaenderung(bearbeiter);
            }
            netz->setze_zeitletzteaenderung(zeit);
            netz->setze_userletzteaenderung(bearbeiter);
            netz->setze_vdn_netzwert(0, kv);
            netz->setze_vdn_schutzwert(4, 1.0);
            // Turning commas into x changes what the whole-word search can find: in "1,5" the text
            // "1" would stand between word boundaries, in "1x5" it does not, since x is a word
            // character.
            const CQString stern = suche_kennziffer(CQString(zelle(r, 6).trimmed().replace(QLatin1Char(','), QLatin1Char('x'))),
                                                    fehler, r, 6, NETZE, CQString("Sternpunktbehandlung"), e_ganzes_wort);
            // Both special results, empty for an unknown text and LEER for an empty cell, leave
            // the stored value alone.
            if (!stern.isEmpty() && stern != LEER) netz->gib_schluessel()->setze_vdn_sternpunkt(stern.toStdString());
            const CQString art = lese_kennziffer(fehler, r, 7, NETZE, CQString("Netzart"), e_exakt);
            if (!art.isEmpty() && art != LEER) netz->gib_schluessel()->setze_vdn_netzart(art.toStdString());
            // An empty count or value cell leaves the stored value.
            auto wert = [this, r](int spalte, bool ganz, double& zahl) {
                const CQString t = zelle(r, spalte);
                if (t.trimmed().isEmpty()) return false;
                zahl = ganz ? ganze_zahl(t) : t.toDouble();
                return true;
            };
            double zahl = 0;
            // Running column: station types take 8 to 12, bays 13 to 17, the second station group
            // 18 to 26, its bays 27 to 34 and cable insulations 35 to 38, which leaves 39 for the
            // overhead line. The increment stands in the argument, so it happens for empty cells
            // too and later columns do not slip.
            int spalte = 8;
            for (int typ : stationstypen_a)
                if (wert(spalte++, true, zahl)) netz->setze_vdn_stationstypwert(typ, zahl);
            for (int typ : felder_a)
                if (wert(spalte++, true, zahl)) netz->setze_vdn_feldwert(1, typ, zahl);
            for (int typ : stationstypen_b)
                if (wert(spalte++, true, zahl)) netz->setze_vdn_stationstypwert(typ, zahl);
            for (int typ : felder_b)
                if (wert(spalte++, true, zahl)) netz->setze_vdn_feldwert(1, typ, zahl);
            for (int schluessel : isolierungen)
                if (wert(spalte++, false, zahl)) netz->setze_vdn_kabelisolierungwert(schluessel, zahl);
            if (wert(spalte, false, zahl)) netz->setze_vdn_freileitungwert(0, zahl);

            const CQString fehlertext = CImport::SchreibeNetz(netz, false, true);
            if (!fehlertext.isEmpty()) {
                fehlerzeile(fehlertext);
                fehlerzeile(CQString("CNetzDat::") + QCoreApplication::translate("CNetzDat", "Fehler beim Schreiben in DB"));
            } else {
                // Write protection is set only once the network is in the database, which an empty
                // error text signals.
                netz->setze_schreibschutz(true);
            }
            // Kept even if writing failed: lese_schadenzeile takes only the voltage group from
            // this list and fetches the network itself by key.
            netze.push_back(netz);
        }
    }
    return netze;
}

int CSchadenExcelImport::lese_blatt(bool& fehler, const CNetzListe& netze, const SBlatt& blatt)
{
    if (!fexcel.setze_blatt(*blatt.name)) return 0;
    CSEDataBase* db = gib_schadensdatenbank();
    int anzahl = 0;
    bool weiter = true;
    // The row reader ends the loop through weiter when the first cell is empty. A null result with
    // weiter still true means a faulty row, which is skipped without ending the sheet.
    for (int r = 3; weiter; ++r) {
        CSchaden* schaden = lese_schadenzeile(weiter, fehler, netze, r, *blatt.name);
        if (!schaden) continue;
        ++anzahl;
        lese_spalten(fehler, r, *schaden, *blatt.name, blatt.vor_block);
        lese_schadenblock(fehler, r, blatt.block, *schaden, *blatt.name);
        lese_spalten(fehler, r, *schaden, *blatt.name, blatt.nach_block);
        // Worked out from the location code that lese_schadenzeile has stored, so this must come
        // after that call. The recording schema takes part in the mapping.
        const int anlage = gib_anlagennummer(schaden->gib_string(e_d_s_seort), ist_erfassungsschema_c());
        // Only the columns of the matching plant are read. On UW-SST plant number 3 takes 34 to
        // 40, while 27 to 33 and 41 to 50 are ignored and leave the attributes as they are.
        for (const SKomponente& k : blatt.komponenten)
            if (std::find(k.anlagen.begin(), k.anlagen.end(), anlage) != k.anlagen.end())
                lese_spalten(fehler, r, *schaden, *blatt.name, k.spalten);
        lese_abschlussblock(fehler, r, blatt.abschluss, *schaden, *blatt.name);
        // Ends the unlocked state that lese_schadenzeile began for the edit.
        schaden->setze_gesperrt(true);
        // An empty text means saved. A failure sets the flag but does not stop the sheet, and the
        // row is already counted.
        if (!db || !db->save_in_db(*schaden, true).isEmpty()) fehler = true;
    }
    return anzahl;
}

int CSchadenExcelImport::lese_schaeden_uw(bool& fehler, CNetzListe netze) { return lese_blatt(fehler, netze, blatt_uw()); }
int CSchadenExcelImport::lese_schaeden_nst(bool& fehler, CNetzListe netze) { return lese_blatt(fehler, netze, blatt_nst()); }
int CSchadenExcelImport::lese_schaeden_ka(bool& fehler, CNetzListe netze) { return lese_blatt(fehler, netze, blatt_ka()); }
int CSchadenExcelImport::lese_schaeden_fl(bool& fehler, CNetzListe netze) { return lese_blatt(fehler, netze, blatt_fl()); }

CSchaden* CSchadenExcelImport::lese_schadenzeile(bool& weiter, bool& fehler, const CNetzListe& netze, int zeile,
                                                 const CQString& blatt)
{
    const CQString bearbeiter = zelle(zeile, 1);
    if (bearbeiter.trimmed().isEmpty()) {
        weiter = false;
        return nullptr;
    }
    const CQString evunummer = zelle(zeile, 2);
    const CQString netz_nr = zelle(zeile, 3);
    const CQString datumstext = zelle(zeile, 5);
    CZeitVDN datum;
    // Without a date there is no year and therefore no key, so the row is dropped; weiter stays
    // true and the next row is read.
    if (!lies_datum(datumstext, datum)) {
        fehlerzeile(tr("Blatt '%1' Zeile %2 Spalte 'Datum des Schadens' falsches Format für Datum: '%3'")
                        .arg(blatt)
                        .arg(zeile)
                        .arg(datumstext));
        return nullptr;
    }
    CSchluessel k;
    k.jahr = static_cast<uint32_t>(datum.gib_jahr());
    k.evunummer = evunummer;
    k.netz_nr = netz_nr;
    // Damage rows carry no voltage, so the group is borrowed from the imported network with the
    // same year, evunummer and netz_nr. If several networks differ in the group alone, the first
    // in the list is used. Without a match the group stays unset and the completeness test below
    // decides.
    for (const std::shared_ptr<CGGDatensatz>& n : netze) {
        const CSchluessel& nk = n->gib_schluessel_wert();
        if (nk.jahr == k.jahr && nk.evunummer == k.evunummer && nk.netz_nr == k.netz_nr) {
            k.spgruppe = nk.spgruppe;
            break;
        }
    }
    if (!k.ist_vollstaendig()) {
        fehlerzeile(tr("Blatt '%1' Zeile %2 Netzschlüssel ist unvollständig").arg(blatt).arg(zeile));
        return nullptr;
    }
    const CNetzZeiger netz = gib_netzdaten_zu_schluessel(k);
    if (!netz) {
        fehlerzeile(tr("Blatt '%1' Zeile %2 Das Netz ist '%3 %4 %5 %6' nicht vorhanden")
                        .arg(blatt)
                        .arg(zeile)
                        .arg(k.jahr)
                        .arg(evunummer)
                        .arg(static_cast<unsigned int>(k.spgruppe))
                        .arg(netz_nr));
        return nullptr;
    }
    const CQString nummer = zelle(zeile, 4);
    // A damage with this key and number is updated in place, so importing the same workbook twice
    // does not create it twice.
    CSchaden* schaden = finde_schaden(k, nummer);
    const CZeitVDN zeit = jetzt();
    if (!schaden) {
        schaden = new CSchaden(CSchadenSchluessel{k, nummer});
        schaden->setze_string(e_d_s_nr, nummer);
        schaden->setze_uint(e_d_i_jahr, k.jahr);
        schaden->setze_netz(netz);
        schaden->setze_ersteller(bearbeiter);
        schaden->setze_erstellzeit(zeit);
        // From here on the list holds the record; it is not freed in this function. The row is
        // created at once, because lese_blatt later only saves into it.
        CSchaeden::fuege_schaden_hinzu(schaden);
        CSEDataBase* db = gib_schadensdatenbank();
        if (!db || !db->create_in_db(*schaden).isEmpty()) fehler = true;
    }
    schaden->setze_aktuellanwender(bearbeiter);
    schaden->setze_aenderungszeit(zeit);
    // Unlocked while the attributes are filled; lese_blatt locks the record again before saving.
    schaden->setze_gesperrt(false);
    schaden->setze_datum(datum);
    schaden->setze_zeit(e_d_v_datum, datum);
    int ortsspalte = 0;
    for (const SBlatt* b : {&blatt_uw(), &blatt_nst(), &blatt_ka(), &blatt_fl()})
        if (*b->name == blatt) ortsspalte = b->ortsspalte;
    // Location texts in the catalogue begin with the sheet name, so the search is made with that
    // prefix, for example "KA " followed by the cell text.
    setze_kennziffer(fehler, zeile, ortsspalte, *schaden, blatt, CQString("AnlageSchadensort"), e_d_s_seort, true);
    // Must follow the location: the number is derived from the code just stored. If the cell was
    // empty or its text unknown, an updated damage keeps its earlier code and the number follows
    // that.
    schaden->setze_anlagennummer(gib_anlagennummer(schaden->gib_string(e_d_s_seort), ist_erfassungsschema_c()));
    schaden->setze_string(e_d_s_komponente, zelle(zeile, 6));
    schaden->setze_string(e_d_s_anl_name, zelle(zeile, 7));
    // Column 8 is the plant's manufacturer on these two sheets only; on KA it is the cable type
    // and on FL the year of construction, both covered by their layout tables.
    if (blatt == UW_SST || blatt == NST) {
        const SSpalte anlagenhersteller{8, EArt::hersteller, e_d_s_anl_hersteller, nullptr, e_d_herst_b_uw};
        lese_spalten(fehler, zeile, *schaden, blatt, {anlagenhersteller});
    }
    return schaden;
}

void CSchadenExcelImport::lese_schadenblock(bool& fehler, int zeile, int spalte, CSchaden& schaden,
                                            const CQString& blatt)
{
    lese_spalten(fehler, zeile, schaden, blatt, schadenblock(spalte));
}

void CSchadenExcelImport::lese_abschlussblock(bool& fehler, int zeile, int spalte, CSchaden& schaden,
                                              const CQString& blatt)
{
    setze_kennziffer(fehler, zeile, spalte, schaden, blatt, CQString("Schaeden"), e_d_s_ist_stoerung, false);
    // The next four columns are read only if the outage code is "1". On UW-SST that means 51
    // decides about 52 to 55. The test uses the stored code, so an empty cell on an updated damage
    // leaves the earlier decision in force.
    if (schaden.gib_string(e_d_s_ist_stoerung) == QLatin1String("1"))
        lese_spalten(fehler, zeile, schaden, blatt,
                     {code(spalte + 1, "Betriebsbedingungen", e_d_s_betrieb),
                      code(spalte + 2, "feststellbare_Massnahme", e_d_s_feststellbar), dezimal(spalte + 3, e_d_d_dauer),
                      code(spalte + 4, "Ausfallmodell", e_d_s_ausfallmodell)});
    // Read in either case and set even when the cell is empty, so the sheet's remark replaces an
    // earlier one.
    schaden.setze_bemerkungen(zelle(zeile, spalte + 5));
}

void CSchadenExcelImport::lese_datumszelle(bool& fehler, int zeile, int spalte, CSchaden& schaden,
                                           const CQString& blatt, unsigned int id)
{
    const CQString text = zelle(zeile, spalte);
    // An empty date cell is no error and leaves the stored date.
    if (text.trimmed().isEmpty()) return;
    CZeitVDN zeit;
    if (!lies_datum(text, zeit)) {
        fehler = true;
        fehlerzeile(tr("Tabelle '%1' Zeile %2 Spalte %3 '%4': Falsches Format für Zeitangabe!")
                        .arg(blatt)
                        .arg(zeile)
                        .arg(spalte)
                        .arg(kopftext(spalte)));
        return;
    }
    schaden.setze_zeit(id, zeit);
}

void CSchadenExcelImport::setze_kennziffer(bool& fehler, int zeile, int spalte, CSchaden& schaden,
                                           const CQString& blatt, const CQString& katalog, unsigned int id,
                                           bool blattpraefix, const CQString& gruppe)
{
    const CQString code = lese_kennziffer(fehler, zeile, spalte, blatt, katalog, blattpraefix ? e_blattpraefix : e_exakt, gruppe);
    // Only a code that was really found replaces the stored one; empty cells and unknown texts
    // change nothing.
    if (!code.isEmpty() && code != LEER) schaden.setze_string(id, code);
}

CQString CSchadenExcelImport::lese_kennziffer(bool& fehler, int zeile, int spalte, const CQString& blatt,
                                              const CQString& katalog, ESuchmodus modus, const CQString& gruppe)
{
    return suche_kennziffer(zelle(zeile, spalte), fehler, zeile, spalte, blatt, katalog, modus, gruppe);
}

CQString CSchadenExcelImport::suche_kennziffer(const CQString& text, bool& fehler, int zeile, int spalte,
                                               const CQString& blatt, const CQString& katalog, ESuchmodus modus,
                                               const CQString& gruppe)
{
    const QString t = text.trimmed();
    // Answered before the prefix is added, since otherwise an empty cell would be searched as the
    // bare sheet name and reported as an error.
    if (t.isEmpty()) return LEER;
    const QString suche = modus == e_blattpraefix ? blatt + QLatin1Char(' ') + t : t;
    for (const CInfoEintrag* e : kandidaten(katalog, gruppe)) {
        const QString& kandidat = e->fkurztext;
        // The first hit in catalogue order wins, so in whole-word mode the order matters when
        // several texts occur in the cell. Empty catalogue texts are excluded because their
        // pattern would consist of boundaries alone and match any text containing a word.
        if (kandidat == suche || (modus == e_ganzes_wort && !kandidat.isEmpty() && enthaelt_wort(suche, kandidat)))
            return e->fcode;
    }
    // Reached only for a non-empty text without a match. The message shows the text as searched,
    // prefix included, so it can be compared with the catalogue directly.
    fehler = true;
    fehlerzeile(tr("Tabelle '%1' Zeile %2 Spalte %3 '%4': Keine Kennziffer für '%5' gefunden!")
                    .arg(blatt)
                    .arg(zeile)
                    .arg(spalte)
                    .arg(kopftext(spalte))
                    .arg(suche));
    return CQString();
}

void CSchadenExcelImport::lese_spalten(bool& fehler, int zeile, CSchaden& schaden, const CQString& blatt,
                                       const std::vector<SSpalte>& spalten)
{
    for (const SSpalte& s : spalten) {
        switch (s.art) {
        // Unlike numbers, dates and codes, a text is taken over even when the cell is empty and so
        // clears the stored one.
        case EArt::text: schaden.setze_string(s.id, zelle(zeile, s.spalte)); break;
        case EArt::ganz: {
            // An empty cell leaves the stored number.
            const CQString t = zelle(zeile, s.spalte);
            if (!t.trimmed().isEmpty()) schaden.setze_uint(s.id, static_cast<unsigned int>(ganze_zahl(t)));
            break;
        }
        case EArt::dezimal: {
            const CQString t = zelle(zeile, s.spalte);
            if (!t.trimmed().isEmpty()) schaden.setze_double(s.id, t.toDouble());
            break;
        }
        case EArt::datum: lese_datumszelle(fehler, zeile, s.spalte, schaden, blatt, s.id); break;
        case EArt::code:
            // A missing group is passed as an empty string, which kandidaten treats as no
            // restriction.
            setze_kennziffer(fehler, zeile, s.spalte, schaden, blatt, CQString(s.katalog), s.id, false,
                             s.gruppe ? CQString(s.gruppe) : CQString());
            break;
        case EArt::hersteller: {
            const CQString name = zelle(zeile, s.spalte);
            CSEDataBase* db = gib_schadensdatenbank();
            const int zuordnung = static_cast<int>(s.zuordnung);
            // An empty name is no manufacturer.
            if (db && !name.trimmed().isEmpty() && !db->ist_hersteller(name, zuordnung))
                db->schreibe_hersteller(name, zuordnung);
            // The name is stored as it stands in the cell, after an unknown one has been entered
            // in the manufacturer table under the given assignment, so record and table agree. An
            // empty cell clears the name.
            schaden.setze_string(s.id, name);
            break;
        }
        }
    }
}

void importiere_schaeden_excel(QWidget* eltern)
{
    const QString pfad = CFileDialog::waehle_datei_lesen(eltern, &gib_sv_privat_dirs_impschaden_xls(),
                                                         tr("Schadendaten (*.xls)"),
                                                         tr("Exceldatei mit Schadendaten auswählen"), true);
    if (pfad.isEmpty()) return;
    CQExcel excel(false, false, false);
    // Tested before the file is opened: if Excel could not be started, there is nothing to open
    // the workbook with.
    if (excel.hat_fehler()) {
        fehlerzeile(tr("Fehler beim Verbinden mit Excel: "));
        fehlerzeile(excel.gib_fehlertext());
        return;
    }
    if (!QFileInfo::exists(pfad)) return;
    if (!excel.oeffne_mappe(CQString(pfad), CQString())) {
        fehlerzeile(tr("Fehler beim Öffnen der Datei %1").arg(pfad));
        fehlerzeile(excel.gib_fehlertext());
        return;
    }
    // Set only after the last early return, so none of them can leave the wait cursor on.
    setze_wartecursor(true);
    CQCat::gib_instanz()->info(CQString(tr("Lese Schadendaten aus '%1'").arg(pfad)));
    CSchadenExcelImport import(excel);
    CQString bericht = import.importiere();
    // The tree is refilled once at the end, not per row, so that it shows the newly created
    // damages.
    if (CSeKomponentenbaum* baum = gib_se_komponentenbaum()) baum->fuelle_baum();
    // Restored before the message box, which waits for the user.
    setze_wartecursor(false);
    if (import.gib_fehler()) {
        bericht += tr("ACHTUNG Fehler (siehe Protokollfenster)");
        CQMessageBox::critical(gib_hauptwidget(), gib_programmname(), bericht);
    } else {
        CQMessageBox::information(gib_hauptwidget(), gib_programmname(), bericht);
    }
}
