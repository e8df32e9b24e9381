/*
 * Decides which gas faults appear in the three event tables for lines, installations and
 * customers, and what their cells show. gehoert_zur_tabelle selects the rows: the site code
 * assigns the fault to one group, then the event kind, and for lines also the person counts,
 * decides whether it is reported. gib_spaltenkatalog offers the columns, whose ids are fault
 * columns or extra ids counted from spalten_basis, and gib_zelle turns an id and a fault into a
 * cell. The functions keep no state of their own, but results depend on the catalogues and the
 * database structure.
 */
#include "gas/evaluations/cgasauswertereignis_regeln.h"

#include "gas/model/cgasdatenbankzugriff.h"
#include "gas/model/cgasinfobasis.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/gas_bezeichner.h"
#include "gas/model/gas_fremddienste.h"
#include "gas/model/cgasmisc.h"
#include "gas/plausi/gas_plausi.h"

#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/widgets/czeitvdn.h"

#include <QCoreApplication>
#include <QObject>

#include <initializer_list>

namespace gas_dvgw_ereignis {

namespace {

// Marks an unset integer column, and in datentyp a column whose type cannot be found.
constexpr int kNichtGesetzt = 99999999;

// Compares the exact text, so "011" does not match "11". Site codes compared through gib_ortszahl
// are more lenient, as they are trimmed and read as numbers.
bool ist_einer(const QString& text, std::initializer_list<const char*> codes)
{
    for (const char* c : codes)
        if (text == QLatin1String(c)) return true;
    return false;
}

bool ist_zahl_einer(int zahl, std::initializer_list<int> zahlen)
{
    for (int z : zahlen)
        if (zahl == z) return true;
    return false;
}

// Unset counts as 0.
int anzahl(const CGasStoerung& s, int spalte)
{
    const int n = s.gib_uint_roh(spalte);
    // Without this mapping an unset person count would be different from 0 and turn a line fault
    // into an immediate report.
    return n == kNichtGesetzt ? 0 : n;
}

unsigned datentyp(int spalte)
{
    CGasDatenbankZugriff* db = gib_gas_datenbank_zugriff();
    CDBDatenstruktur* struktur = db ? db->gib_datenstruktur() : nullptr;
    CDBTabelle* tabelle = struktur ? struktur->gib_tabelle(e_t_gasstoerungen) : nullptr;
    // With no database, structure or table the marker is returned; it matches no case in
    // gib_zelle, which then shows the default cell.
    if (!tabelle || spalte < 0) return kNichtGesetzt;
    return tabelle->gib_datentyp(static_cast<unsigned>(spalte));
}

using Spalten = std::vector<std::pair<int, bool>>;

// Appends, so the order of the calls is the order of the columns. The flag holds for the whole
// call, which is why chosen and unchosen columns are entered in separate calls.
void fuege(Spalten& s, std::initializer_list<int> ids, bool gewaehlt = false)
{
    for (int id : ids) s.emplace_back(id, gewaehlt);
}

// The columns 19 to 28 of the line table, the two person counts chosen.
void fuege_personen_und_ort(Spalten& s)
{
    fuege(s, {e_gs_i_uva, e_gs_i_uta}, true);
    fuege(s, {e_gs_i_utea, e_gs_b_schaden, e_gs_s_stoer_plz, e_gs_s_stoer_ort, e_gs_s_stoer_strasse,
              e_gs_s_unfallortort, e_gs_s_unameansprech, e_gs_s_utelefonansprech});
}

QString tr_in(const char* kontext, const char* text) { return QCoreApplication::translate(kontext, text); }

QVariant zeitwert(const CZeitVDN& zeit)
{
    // An invalid time becomes an empty text, so the cell looks blank instead of holding an invalid
    // date.
    if (zeit.ist_ungueltig()) return QVariant(QString());
    return QVariant(zeit.gib_qdatetime());
}

// Stored value; when empty and no immediate report, the operator's DVGW
// transfer contact.
QVariant kontakt(const CGasStoerung& s, int spalte)
{
    const CQString wert = s.gib_string(spalte);
    if (!wert.isEmpty() || ist_sofortmeldung(s)) return QVariant(QString(wert));
    // Looked up by the fault's operator number and year. The first part of the pair fills the name
    // column, the second the telephone column.
    const auto partner = gib_gas_dvgw_ansprechpartner(s.gib_evunummer(), s.gib_schluessel().gib_jahr());
    return QVariant(QString(spalte == e_gs_s_unameansprech ? partner.first : partner.second));
}

// Catalogue columns are settled first and show the catalogue's second text for the stored code. An
// unknown code or a missing catalogue gives an empty cell, not the raw code.
QVariant textzelle(EGasEreignistabelle tabelle, int id, const CGasStoerung& s)
{
    const CQString katalog = gib_katalogname(tabelle, id, s);
    if (!katalog.isEmpty()) {
        const CGasInfoBasis* k = CGasInfoBasis::finde_katalog(katalog);
        const CQString code = s.gib_string(id);
        if (!k || !k->ist_text1_vorhanden(code)) return QVariant(QString());
        return QVariant(QString(k->gib_text2_zu_text1(code)));
    }
    if (id == e_gs_s_stoer_strasse && tabelle != EGasEreignistabelle::kunde)
        return QVariant(QString(s.gib_string(e_gs_s_stoer_strasse)) + QLatin1Char(' ') +
                        QString(s.gib_string(e_gs_s_stoer_hausnr)));
    if (id == e_gs_s_unameansprech || id == e_gs_s_utelefonansprech) return kontakt(s, id);
    return QVariant(QString(s.gib_string(id)));
}

}  // namespace

int gib_nummer(EGasEreignistabelle tabelle)
{
    switch (tabelle) {
    case EGasEreignistabelle::leitung: return 16;
    case EGasEreignistabelle::anlage: return 17;
    case EGasEreignistabelle::kunde: break;
    }
    return 18;
}

int gib_ortszahl(const CGasStoerung& s)
{
    bool ok = false;
    // Base 10 is given explicitly, so "08" reads as 8. An empty or non-numeric code gives -1,
    // which is in none of the site lists.
    const int zahl = QString(s.gib_string(e_gs_s_stoerort)).trimmed().toInt(&ok, 10);
    return ok ? zahl : -1;
}

// The numbers here and in ist_kundenanlage do not overlap, so a fault belongs to at most one of
// the two groups.
bool ist_leitung(const CGasStoerung& s) { return ist_zahl_einer(gib_ortszahl(s), {1, 2, 3, 8, 9}); }

bool ist_kundenanlage(const CGasStoerung& s) { return ist_zahl_einer(gib_ortszahl(s), {4, 5}); }

// Takes what the other two groups leave over, provided the code is in the site catalogue. Empty,
// "98" and "99" are refused even if the catalogue lists them. The catalogue is asked with the
// stored text, not with the parsed number.
bool ist_gastechnische_anlage(const CGasStoerung& s)
{
    if (ist_leitung(s) || ist_kundenanlage(s)) return false;
    const CQString ort = s.gib_string(e_gs_s_stoerort);
    if (ort.isEmpty() || ist_einer(ort, {"98", "99"})) return false;
    const CGasInfoBasis* k = CGasInfoBasis::finde_katalog(CQString("Stoerungsort"));
    return k && k->ist_text1_vorhanden(ort);
}

bool ist_ereignisart_brauchbar(const CGasStoerung& s)
{
    const CQString art = s.gib_string(e_gs_s_ua);
    if (art.isEmpty() || art.startsWith(QLatin1Char('9'))) return false;
    // Kind "10" fits only sites 2, 3 and 8: with site "1" the fault is unusable, while with an
    // empty site it still passes here.
    if (art == QLatin1String("10") && !s.gib_string(e_gs_s_stoerort).isEmpty() &&
        !ist_zahl_einer(gib_ortszahl(s), {2, 3, 8}))
        return false;
    const CGasInfoBasis* k = s.gib_unfallartkatalog();
    return k && k->ist_text1_vorhanden(art);
}

// The kinds that count depend on the site group. Kind "30" is an immediate report at an
// installation or a customer, but on a line only if a person count is above zero. A line fault of
// kind "10" at site 2 with e_gs_i_uva = 1 is therefore one too. At the other sites the person
// counts play no part.
bool ist_sofortmeldung(const CGasStoerung& s)
{
    if (!ist_ereignisart_brauchbar(s)) return false;
    const CQString art = s.gib_string(e_gs_s_ua);
    if (ist_leitung(s))
        return ist_einer(art, {"11", "12", "13", "14", "15", "20"}) || anzahl(s, e_gs_i_uva) != 0 ||
               anzahl(s, e_gs_i_uta) != 0;
    if (ist_gastechnische_anlage(s)) return ist_einer(art, {"11", "12", "13", "14", "15", "20", "30", "40", "50"});
    if (ist_kundenanlage(s)) return ist_einer(art, {"11", "12", "13", "14", "15", "30", "40"});
    return false;
}

bool ist_gasaustritt_ereignis(const CGasStoerung& s)
{
    if (!ist_ereignisart_brauchbar(s)) return false;
    // The site is tested again because ist_ereignisart_brauchbar lets kind "10" through when the
    // site is empty.
    return s.gib_string(e_gs_s_ua) == QLatin1String("10") && ist_zahl_einer(gib_ortszahl(s), {2, 3, 8});
}

// Because the site groups exclude each other, a fault appears in at most one table. Only the line
// table also takes gas escapes that are not immediate reports.
bool gehoert_zur_tabelle(EGasEreignistabelle tabelle, const CGasStoerung& s)
{
    switch (tabelle) {
    case EGasEreignistabelle::leitung: return ist_leitung(s) && (ist_sofortmeldung(s) || ist_gasaustritt_ereignis(s));
    case EGasEreignistabelle::anlage: return ist_gastechnische_anlage(s) && ist_sofortmeldung(s);
    case EGasEreignistabelle::kunde: break;
    }
    return ist_kundenanlage(s) && ist_sofortmeldung(s);
}

// The extra columns b + 1 and up must agree with the numbering in gib_zusatz: four for lines,
// three for the other tables. Adding or moving one here without changing it there puts the wrong
// heading and content into the column.
std::vector<std::pair<int, bool>> gib_spaltenkatalog(EGasEreignistabelle tabelle)
{
    Spalten s;
    const int b = spalten_basis;
    switch (tabelle) {
    case EGasEreignistabelle::leitung:
        fuege(s, {e_gs_v_ta, e_gs_v_mdvgw, e_gs_s_stoerort, e_gs_s_ua, e_gs_s_eursache}, true);
        fuege(s, {e_gs_s_eursache_anm, e_gs_s_erstmeldung, e_gs_s_bauteil, e_gs_s_leckage, e_gs_d_druck, e_gs_s_mop,
                  e_gs_d_mop, e_gs_s_dn, e_gs_i_dn, e_gs_s_material, e_gs_s_material_e, e_gs_s_bjahr, e_gs_i_ubj});
        fuege_personen_und_ort(s);
        fuege(s, {b + 1});
        fuege(s, {b + 2}, true);
        fuege(s, {b + 3, b + 4});
        break;
    case EGasEreignistabelle::anlage:
        fuege(s, {e_gs_v_ta, e_gs_v_mdvgw, e_gs_s_stoerort, e_gs_s_ua, e_gs_s_eursache}, true);
        fuege(s, {e_gs_s_eursache_anm, e_gs_b_austritt_erdgas, e_gs_b_entzuendung});
        fuege_personen_und_ort(s);
        fuege(s, {e_gs_s_komp_armaturgr,      e_gs_s_komp_molchst,        e_gs_b_komp_regel,
                  e_gs_b_komp_filter,         e_gs_b_komp_vorw,           e_gs_b_komp_sicher,
                  e_gs_b_komp_absperr,        e_gs_b_komp_elektrik,       e_gs_b_komp_ausbl,
                  e_gs_b_komp_mess,           e_gs_b_komp_verd_rohrltg,   e_gs_b_komp_verd_einheit,
                  e_gs_b_komp_verd_zeinh,     e_gs_i_komp_verd_instleist, e_gs_i_komp_verd_leist,
                  e_gs_s_komp_spei_typ,       e_gs_i_komp_spei_vol,       e_gs_i_komp_spei_apbohr,
                  e_gs_i_komp_spei_bpbohr,    e_gs_i_komp_spei_kissen,    e_gs_i_komp_spei_einsp,
                  e_gs_i_komp_spei_aussp,     e_gs_i_komp_spei_einmv,     e_gs_i_komp_spei_ausmv,
                  e_gs_i_komp_spei_mdruck,    e_gs_i_komp_spei_tiefe,     e_gs_v_komp_inbetrieb,
                  e_gs_d_komp_mop,            e_gs_b_komp_bio_armat,      e_gs_b_komp_bio_kond,
                  e_gs_b_komp_bio_verd,       e_gs_b_komp_bio_mengem,     e_gs_b_komp_bio_beschm,
                  e_gs_b_komp_bio_dreg,       e_gs_b_komp_bio_filter,     e_gs_b_komp_bio_sav,
                  e_gs_b_komp_bio_elektrik,   e_gs_b_komp_bio_steuer,     e_gs_b_komp_bio_sonst,
                  e_gs_s_komp_tank_ort,       e_gs_b_komp_tank_vent,      e_gs_b_komp_tank_ltg,
                  e_gs_b_komp_tank_dbeh,      e_gs_b_komp_tank_schla,     e_gs_b_komp_tank_abreis,
                  e_gs_b_komp_tank_fkupp,     e_gs_b_komp_tank_zkupp,     e_gs_b_komp_tank_undi,
                  e_gs_b_komp_tank_ueberd});
        fuege(s, {b + 1, b + 2, b + 3});
        break;
    case EGasEreignistabelle::kunde:
        fuege(s, {e_gs_v_ta}, true);
        fuege(s, {e_gs_s_komp_kunde_hausart, e_gs_s_ua, e_gs_s_uus, e_gs_s_uar, e_gs_s_stoerort, e_gs_i_ubj, e_gs_s_uav,
                  e_gs_i_uva, e_gs_i_uta, e_gs_d_ugs, e_gs_s_unfallortort, e_gs_s_unameansprech,
                  e_gs_s_utelefonansprech});
        fuege(s, {e_gs_v_mdvgw}, true);
        fuege(s, {b + 1, b + 2, b + 3});
        break;
    }
    return s;
}

// The line table has the immediate report as its second extra column, which shifts the rest by
// one: spalten_basis + 3 is the status for lines but the explanation for the other two. Ids below
// spalten_basis give a number under 1 and so keine.
EZusatz gib_zusatz(EGasEreignistabelle tabelle, int id)
{
    const int n = id - spalten_basis;
    const bool mit_sofort = tabelle == EGasEreignistabelle::leitung;
    if (n == 1) return EZusatz::referenz;
    if (mit_sofort) {
        switch (n) {
        case 2: return EZusatz::sofortmeldung;
        case 3: return EZusatz::status;
        case 4: return EZusatz::erlaeuterung;
        default: return EZusatz::keine;
        }
    }
    if (n == 2) return EZusatz::status;
    if (n == 3) return EZusatz::erlaeuterung;
    return EZusatz::keine;
}

CQString gib_zusatzspalten_ueberschrift(EGasEreignistabelle tabelle, int id)
{
    switch (gib_zusatz(tabelle, id)) {
    case EZusatz::referenz: return CQString(QObject::tr("Referenznummer"));
    case EZusatz::sofortmeldung: return CQString(QObject::tr("Sofortmeldung"));
    case EZusatz::status: return CQString(QObject::tr("DVGW-Status"));
    case EZusatz::erlaeuterung: return CQString(QObject::tr("Erläuterung"));
    case EZusatz::keine: break;
    }
    return CQString("?");
}

// An empty name means that the column has no catalogue in this table, and textzelle then shows the
// stored text. So e_gs_s_eursache is decoded for lines and installations but not for customers.
// The fault is needed because two customer columns take their catalogue name from it.
CQString gib_katalogname(EGasEreignistabelle tabelle, int id, const CGasStoerung& s)
{
    switch (id) {
    case e_gs_s_stoerort: return CQString("Stoerungsort");
    case e_gs_s_ua: return CQString("Unfallart");
    default: break;
    }
    switch (tabelle) {
    case EGasEreignistabelle::leitung:
        switch (id) {
        case e_gs_s_eursache: return CQString("Ereignisursache");
        case e_gs_s_erstmeldung: return CQString("Erstmeldung");
        case e_gs_s_bauteil: return CQString("Bauteil");
        case e_gs_s_leckage: return CQString("Leckagegroesse");
        case e_gs_s_mop: return CQString("MOP");
        case e_gs_s_dn: return CQString("Nominaldurchmesser");
        case e_gs_s_material: return CQString("Material");
        case e_gs_s_bjahr: return CQString("Baujahr");
        default: return CQString();
        }
    case EGasEreignistabelle::anlage:
        switch (id) {
        case e_gs_s_eursache: return CQString("Ereignisursache");
        case e_gs_s_komp_armaturgr: return CQString("Armaturengruppe");
        case e_gs_s_komp_molchst: return CQString("Molchstation");
        case e_gs_s_komp_spei_typ: return CQString("Speicherart");
        default: return CQString();
        }
    case EGasEreignistabelle::kunde:
        switch (id) {
        case e_gs_s_komp_kunde_hausart: return CQString("Gebaeudeart");
        case e_gs_s_uav: return CQString("Versorgungsart");
        case e_gs_s_uus: return s.gib_unfallursachenkatalog_name();
        case e_gs_s_uar: return s.gib_anlagenartkatalog_name();
        default: return CQString();
        }
    }
    return CQString();
}

CQString gib_referenznummer(const CGasStoerung& s)
{
    // Net number 12 and fault number 7 give "12_7".
    return CQString(QString(s.gib_netznummer()) + QLatin1Char('_') + QString(s.gib_nummer()));
}

QVariant gib_zelle(EGasEreignistabelle tabelle, int id, CGasStoerung& s, const char* kontext)
{
    QVariant zelle(0.0);
    // Extra ids are handled before anything else, since they stand for computed values and have no
    // column type to look up in the fault table.
    if (id >= spalten_basis) {
        zelle = QVariant(QString());
        switch (gib_zusatz(tabelle, id)) {
        case EZusatz::referenz: return QVariant(QString(gib_referenznummer(s)));
        case EZusatz::sofortmeldung: return QVariant(tr_in(kontext, ist_sofortmeldung(s) ? "ja" : "nein"));
        // The DVGW check runs anew for each status cell; its messages are collected in text and
        // dropped, only the result is shown.
        case EZusatz::status: {
            CQString text;
            return QVariant(tr_in(kontext, plausi_dvgw(s, text, true, true, false) ? "OK" : "Fehler"));
        }
        case EZusatz::erlaeuterung: return QVariant(QString(s.gib_meldetext()));
        case EZusatz::keine: break;
        }
        return zelle;
    }
    // The fallback cell is 0.0, or an empty text when the column type is negative, so that a
    // column without a value still gets a fitting cell.
    if (CGasmisc::gib_spaltentyp(static_cast<unsigned>(id)) < 0) zelle = QVariant(QString());
    if (id >= 820) return zelle;
    // The data type of the database column picks the getter. Types not listed end in the fallback
    // cell, as does the marker from datentyp.
    switch (datentyp(id)) {
    case 1: return QVariant(tr_in(kontext, s.gib_bool(id) ? "ja" : "nein"));
    case 4: return QVariant(s.gib_double(id, true));
    case 5:
    // Handed on raw: unlike in anzahl, the unset marker 99999999 is not turned into 0 here.
    case 8: return QVariant(s.gib_uint_roh(id));
    case 18: return textzelle(tabelle, id, s);
    case 21: return zeitwert(s.gib_zeit(id));
    default: return zelle;
    }
}

}  // namespace gas_dvgw_ereignis
