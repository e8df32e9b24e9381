/*
 * Keeps the yearly record of one gas net and derives sums, names and fault lists from it. The
 * constructors fetch the description of table e_t_gasnetze, hand it to the record base and let
 * initialisiere_daten prepare the value store fdaten, which the typed getters, setters and length
 * sums then work on. Some values live both in a member and in a column, so they must be changed
 * through their setter. Key changes and destruction are passed on to the collection CGasNetze, and
 * faults are found by scanning the loaded ones for a link back to this net.
 */
#include "gas/model/cgasnetz.h"

#include "gas/model/cgasdatenbankzugriff.h"
#include "gas/model/cgasmisc.h"
#include "gas/model/cgasnetze.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/cgasversorgungsstufen.h"
#include "gas/model/gas_bezeichner.h"
#include "gas/model/registrierung_gas.h"
#include "sektor/sektor_dienste.h"

#include "foundation/core/cfehler.h"
#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/steuer/meldung.h"

#include <exception>

// The description of a gas table of the registered database; null without.
const CDBTabelle* gib_gas_datensatz_tabelle(unsigned int tabelle)
{
    // Each link may be absent, so the constructors below can pass on a null description when no
    // database is registered.
    CGasDatenbankZugriff* zugriff = gib_gas_datenbank_zugriff();
    CDBDatenstruktur* struktur = zugriff ? zugriff->gib_datenstruktur() : nullptr;
    return struktur ? struktur->finde_tabelle(tabelle) : nullptr;
}

CGasItemInterface::~CGasItemInterface() = default;

// The year is cast to unsigned, so a negative value would wrap and sort last: -1 becomes
// 4294967295. The pressure stage stays signed, and there -1 sorts before 0.
CGasNetzBaumSchluessel::CGasNetzBaumSchluessel(const CBasisSchluessel& schluessel)
    : jahr(static_cast<unsigned>(schluessel.gib_wert())),
      evunummer(schluessel.gib_text()),
      druckstufe(schluessel.gib_nummer()),
      netznummer(schluessel.gib_text2())
{
}

// A later field decides only when the earlier ones are equal: 2015/0012/3 comes before
// 2016/0001/0. Operator and net number compare as text, so net "10" comes before net "9".
bool CGasNetzBaumSchluessel::operator<(const CGasNetzBaumSchluessel& andere) const
{
    if (jahr != andere.jahr)
        return jahr < andere.jahr;
    if (evunummer != andere.evunummer)
        return evunummer < andere.evunummer;
    if (druckstufe != andere.druckstufe)
        return druckstufe < andere.druckstufe;
    return netznummer < andere.netznummer;
}

// Tests the same four fields as operator<. A field added to one must be added to the other, or two
// keys could be unequal while neither sorts first.
bool CGasNetzBaumSchluessel::operator==(const CGasNetzBaumSchluessel& andere) const
{
    return jahr == andere.jahr && evunummer == andere.evunummer && druckstufe == andere.druckstufe &&
           netznummer == andere.netznummer;
}

CGasNetz::CGasNetz() : CSektorDatensatz(gib_gas_datensatz_tabelle(e_t_gasnetze)) { initialisiere_daten(nullptr); }

CGasNetz::CGasNetz(const CBasisSchluessel& schluessel)
    : CSektorDatensatz(gib_gas_datensatz_tabelle(e_t_gasnetze)), fschluessel(schluessel)
{
    initialisiere_daten(nullptr);
}

CGasNetz::CGasNetz(const CGasSchluessel& schluessel)
    : CSektorDatensatz(gib_gas_datensatz_tabelle(e_t_gasnetze)), fschluessel(schluessel)
{
    initialisiere_daten(nullptr);
}

// Check results, log type, the fully-read flag and the write protection are not taken over but
// keep their defaults, so a copy starts read-only. The tree item stays null, and fgeaendert is
// true because the copy has not been saved yet.
CGasNetz::CGasNetz(const CGasNetz& quelle)
    : CGasItemInterface(quelle),
      CSektorDatensatz(quelle),
      ferfassungsmodus(quelle.ferfassungsmodus),
      fnetz_schreibrecht(quelle.fnetz_schreibrecht),
      fstoerung_schreibrecht(quelle.fstoerung_schreibrecht),
      fgeaendert(true),
      fpstatus(quelle.fpstatus),
      fkommentar(quelle.fkommentar),
      fhat_g_stoerungen(quelle.fhat_g_stoerungen),
      fschluessel(quelle.fschluessel)
{
    initialisiere_daten(&quelle);
}

// Done in the body, while the key and the other members still exist, so the collection can still
// read them during removal.
CGasNetz::~CGasNetz() { CGasNetze::entferne_netz(this); }

void CGasNetz::initialisiere_daten(const CGasNetz* quelle)
{
    // The early return leaves the members as the copy constructor set them; the resets below would
    // turn fgeaendert back to false and lose the copied fpstatus.
    if (quelle) {
        fdaten = quelle->fdaten;
        return;
    }
    fid = -1;
    fkomplett_eingelesen = false;
    fgeaendert = false;
    fpstatus = 0;
    // The new store must be in place before the setze_double calls, which write their start values
    // into it.
    fdaten = CDBDaten(gib_gas_datensatz_tabelle(e_t_gasnetze));
    // These columns start at 0.0 instead of unset.
    for (const int spalte : {e_gn_d_nenndruck, e_gn_d_kapa_vorgel_nb, e_gn_d_leistung, e_gn_d_kapa_nachgel_nb})
        setze_double(spalte, 0.0);
    // Runs over the column numbers themselves, both ends included. A column inserted into the enum
    // between these two would also start at 0.0, and reordering the enum changes what is covered.
    for (int spalte = e_gn_d_v_stahl1; spalte <= e_gn_d_a_pvc1; ++spalte)
        setze_double(spalte, 0.0);
}

void CGasNetz::setze_schluessel(const CGasSchluessel& schluessel)
{
    // The key is assigned first so that the rebuilt indexes are based on the new one.
    fschluessel = schluessel;
    CGasNetze::indiziere();
}

void CGasNetz::setze_id(int id)
{
    fid = id;
    setze_uint(e_gn_r_id, id);
}

void CGasNetz::setze_erfassungsmodus(int modus)
{
    ferfassungsmodus = modus;
    setze_uint(e_gn_i_schema, modus);
}

void CGasNetz::setze_pstatus(int status, bool erzwingen)
{
    // A refused change is dropped without a result or message; a caller that needs to know must
    // compare gib_pstatus afterwards.
    if (gib_globalen_schreibschutz() && !erzwingen)
        return;
    fpstatus = status;
    setze_uint(e_gn_i_pstatus, status);
}

void CGasNetz::setze_plausi_ergebnisse(const std::map<int, bool>& ergebnisse, bool erzwingen)
{
    if (gib_globalen_schreibschutz() && !erzwingen)
        return;
    // Replaces the whole map, so a check missing from the new results also loses its earlier one.
    fplausi_ergebnisse = ergebnisse;
}

void CGasNetz::setze_gespeichert(bool gespeichert)
{
    // The flag is set before the observer is told, so an observer that asks ist_geaendert already
    // gets the new state.
    fgeaendert = !gespeichert;
    fschluessel.benachrichtige_beobachter(gespeichert);
}

void CGasNetz::setze_schreibschutz(bool schreibgeschuetzt)
{
    fschreibgeschuetzt = schreibgeschuetzt;
    // The tree item exists only once the tree is built; until then the member alone carries the
    // state.
    if (flistitem)
        flistitem->schreibschutz_geaendert(schreibgeschuetzt);
}

CQString CGasNetz::gib_netzname() const { return gib_string(e_gn_s_netzname); }
void CGasNetz::setze_netzname(const CQString& name) { setze_string(e_gn_s_netzname, name); }
CQString CGasNetz::gib_ersteller() const { return gib_string(e_gn_s_ersteller); }
void CGasNetz::setze_ersteller(const CQString& anwender) { setze_string(e_gn_s_ersteller, anwender); }
CQString CGasNetz::gib_aktuellanwender() const { return gib_string(e_gn_s_aktuellanwender); }
void CGasNetz::setze_aktuellanwender(const CQString& anwender) { setze_string(e_gn_s_aktuellanwender, anwender); }
CZeitVDN CGasNetz::gib_erstelldatum() const { return gib_zeit(e_gn_v_erstelldatum); }
void CGasNetz::setze_erstelldatum(const CZeitVDN& zeit) { setze_zeit(e_gn_v_erstelldatum, zeit); }
CZeitVDN CGasNetz::gib_aktuelldatum() const { return gib_zeit(e_gn_v_aktuelldatum); }
void CGasNetz::setze_aktuelldatum(const CZeitVDN& zeit) { setze_zeit(e_gn_v_aktuelldatum, zeit); }

// Only stages 4 and 5 are excluded: stage 3 gives true, stage 4 false, and so would any number
// outside 0 to 5.
bool CGasNetz::ist_bis_5_bar() const
{
    const int stufe = fschluessel.gib_druckstufe();
    return stufe != 4 && stufe != 5;
}

bool CGasNetz::ist_g410a_jahr() const { return fschluessel.gib_jahr() >= CGasmisc::gib_formular_startjahr("DVGW G 410 (A)"); }

CQString CGasNetz::gib_name(int modus, bool mit_einheit) const
{
    return gib_netzname_zu_schluessel(fschluessel, gib_netzname(), modus, mit_einheit);
}

CQString CGasNetz::gib_netzname_zu_schluessel(const CBasisSchluessel& schluessel, const CQString& netzname,
                                              int modus, bool mit_einheit)
{
    // Mode 3 is built like mode 0; the original modus is kept for the later test that leaves out
    // the net name. With operator 0012, net 7 and name Nord, mode 1 gives "0012", the stage text,
    // then "7 Nord".
    const int m = modus == 3 ? 0 : modus;
    QString text;
    if (m == 0 || m == 4)
        text += QString::number(schluessel.gib_wert()) + QLatin1Char(' ');
    if (m == 0 || m == 1 || m == 4)
        text += schluessel.gib_text() + QLatin1Char(' ');
    if (m == 0 || m == 1 || m == 2) {
        text += CGasmisc::gib_druckstufe_text(schluessel.gib_nummer());
        if (mit_einheit)
            text += QStringLiteral(" bar");
    }
    text += QLatin1Char(' ') + schluessel.gib_text2();
    if (!netzname.isEmpty() && modus != 3)
        text += QLatin1Char(' ') + netzname;
    return CQString(text);
}

double CGasNetz::gib_laenge_ha_dn() const
{
    return summe_roh({e_gn_d_lhadnx, e_gn_d_lhadn25, e_gn_d_lhadn25_50, e_gn_d_lhadn50});
}

double CGasNetz::gib_laenge_ha_werkstoff() const
{
    return summe_roh({e_gn_d_lhawerkstoffx, e_gn_d_lhapvc, e_gn_d_lhape_sonst, e_gn_d_lhape80, e_gn_d_lhape100,
                      e_gn_d_lhape_x, e_gn_d_lhakunstst, e_gn_d_lhastahl, e_gn_d_lhaggg});
}

// Sums a span of column numbers, so the result depends on the building-year columns staying
// together in the enum.
double CGasNetz::gib_laenge_ha_baujahr() const { return summe_roh_bereich(e_gn_d_lha1920, e_gn_d_lhabaujahrx); }

double CGasNetz::gib_anzahl_ha() const
{
    // After 2016 only the column without a diameter class counts. A 2016 net still adds all four
    // columns, a 2017 net ignores the three classes even when they hold values.
    if (fschluessel.gib_jahr() > 2016)
        return summe_roh({e_gn_i_ahadnx});
    return summe_roh({e_gn_i_ahadnx, e_gn_i_ahadn25, e_gn_i_ahadn25_50, e_gn_i_ahadn50});
}

double CGasNetz::gib_laenge_dn() const
{
    // The class from 1000 upwards lies outside the range and is added only at stage 5, so at lower
    // stages a value there does not enter the sum.
    double summe = summe_roh({e_gn_d_ldnx}) + summe_roh_bereich(e_gn_d_ldn100, e_gn_d_ldn700_1000);
    if (ist_ueber_16_bar())
        summe += summe_roh({e_gn_d_ldn1000});
    return summe;
}

double CGasNetz::gib_laenge_werkstoff() const
{
    return summe_roh({e_gn_d_lwerkstoffx}) + summe_roh_bereich(e_gn_d_lpvc, e_gn_d_lgg_unbeh);
}

double CGasNetz::gib_laenge_baujahr() const
{
    // The range ends with 2000 to 2009; the later decades and the unknown year are named singly. A
    // further decade has to be added here by hand.
    return summe_roh_bereich(e_gn_d_l1920, e_gn_d_l2000_2009) +
           summe_roh({e_gn_d_l2010_2019, e_gn_d_l2020_2029, e_gn_d_lbaujahrx});
}

double CGasNetz::gib_laenge_druckbereich() const
{
    // Below stage 5 the result is 0.0 whatever the columns hold.
    return ist_ueber_16_bar() ? summe_roh_bereich(e_gn_d_l16_25, e_gn_d_l100) : 0.0;
}

// Each material is summed once for supply and once for connection pipes, then combined. With steel
// 10 and 2 and PE 5 and 1, selection 0 gives 18, 1 gives 15, 2 gives 3, 3 gives 12 and 4 gives 6.
double CGasNetz::gib_leitungslaenge(int auswahl) const
{
    const double stahl_v = summe_roh({e_gn_d_v_stahl1, e_gn_d_v_stahl2, e_gn_d_v_stahl3, e_gn_d_v_stahl4,
                                      e_gn_d_v_stahl5});
    const double pe_v = summe_roh({e_gn_d_v_pe1, e_gn_d_v_pe2, e_gn_d_v_pe3});
    const double guss_v = summe_roh({e_gn_d_v_guss1, e_gn_d_v_guss2, e_gn_d_v_guss3});
    const double grau_v = summe_roh({e_gn_d_v_grauguss1, e_gn_d_v_grauguss2, e_gn_d_v_grauguss3});
    const double pvc_v = summe_roh({e_gn_d_v_pvc1, e_gn_d_v_pvc2, e_gn_d_v_pvc3});
    const double stahl_a = summe_roh({e_gn_d_a_stahl1, e_gn_d_a_stahl2, e_gn_d_a_stahl3});
    const double pe_a = summe_roh({e_gn_d_a_pe1, e_gn_d_a_pe2, e_gn_d_a_pe3});
    const double guss_a = summe_roh({e_gn_d_a_guss1, e_gn_d_a_guss2, e_gn_d_a_guss3});
    const double grau_a = summe_roh({e_gn_d_a_grauguss1, e_gn_d_a_grauguss2, e_gn_d_a_grauguss3});
    const double pvc_a = summe_roh({e_gn_d_a_pvc1, e_gn_d_a_pvc2, e_gn_d_a_pvc3});
    const double versorgung = stahl_v + pe_v + guss_v + grau_v + pvc_v;
    const double anschluss = stahl_a + pe_a + guss_a + grau_a + pvc_a;
    switch (auswahl) {
    case 0: return versorgung + anschluss;
    case 1: return versorgung;
    case 2: return anschluss;
    case 3: return stahl_v + stahl_a;
    case 4: return pe_v + pe_a;
    case 5: return guss_v + guss_a;
    case 6: return grau_v + grau_a;
    case 7: return pvc_v + pvc_a;
    default: return 0.0;
    }
}

// Read raw, an unset count is 99999999 and therefore not 0. Without the raw flag it would read as
// 0 and the net would seem to have no consumers.
bool CGasNetz::hat_letztverbraucher() const { return gib_uint(e_gn_i_anzahl_lv, true) != 0; }

bool CGasNetz::gilt_fuer_erfassungsmodus(const CQString& text)
{
    const unsigned m = gib_sv_gas_erfassungsmodus().gib_wert();
    // The length is tested before the access, so a text too short for the mode means not
    // applicable. "01" applies in mode 1, but not in mode 0 or 2.
    return static_cast<unsigned>(text.size()) > m && text.at(static_cast<int>(m)) == QLatin1Char('1');
}

// Walks through all loaded faults on each call, so keep the result rather than asking repeatedly.
// The link is compared by address, not by key: a copy of this net has no faults of its own. After
// a caught exception the faults collected so far are returned.
std::set<CGasStoerung*> CGasNetz::gib_stoerungen() const
{
    std::set<CGasStoerung*> ergebnis;
    try {
        for (CGasStoerung* stoerung : CGasStoerung::geladene_stoerungen())
            if (stoerung && stoerung->gib_netz() == this)
                ergebnis.insert(stoerung);
    } catch (CFehlerBasis& fehler) {
        fehler.melde(false);
    } catch (const std::exception& e) {
        protokolliere_meldung(E_SYNTAXFEHLER, funktion_klasse(), "gib_stoerungen",
                              CQString(QString("Catch exception in CGasNetz::gib_stoerungen : %1")
                                           .arg(QString::fromUtf8(e.what()))));
    }
    return ergebnis;
}

std::set<CGasStoerung*> CGasNetz::gib_stoerungen_nach_modus(bool b) const
{
    // With b false, any capture mode other than 1 matches, not just 0.
    if (ist_erfassungsmodus_b() == b)
        return gib_stoerungen();
    return {};
}

std::set<CGasStoerung*> CGasNetz::gib_stoerungen_mit_versorgungsstufen(bool dvgw, bool bna) const
{
    std::set<CGasStoerung*> ergebnis;
    for (CGasStoerung* stoerung : gib_stoerungen()) {
        if (stoerung->gib_versorgungsstufen().empty())
            continue;
        // Asking for both flags demands both: a fault relevant only to DVGW is dropped when bna is
        // set too.
        if (dvgw && !stoerung->gib_bool(e_gs_b_DVGWrelevant))
            continue;
        if (bna && !stoerung->gib_bool(e_gs_b_BNArelevant))
            continue;
        ergebnis.insert(stoerung);
    }
    return ergebnis;
}

// Without neu_bestimmen the stored answer is returned, which does not follow faults loaded or
// changed since. The first match ends the search.
bool CGasNetz::hat_g_stoerungen(bool neu_bestimmen)
{
    if (neu_bestimmen) {
        fhat_g_stoerungen = false;
        for (CGasStoerung* stoerung : gib_stoerungen())
            if (stoerung->gib_string(e_gs_s_a).startsWith(QLatin1Char('G'))) {
                fhat_g_stoerungen = true;
                break;
            }
    }
    return fhat_g_stoerungen;
}

// Shares the unknown-material column with gib_laenge_werkstoff but sums another range. The
// pressure stage is not tested here, so the caller has to choose the right nets.
double CGasNetz::gib_laenge_werkstoff_ueber_16_bar() const
{
    return summe_roh({e_gn_d_lwerkstoffx}) + summe_roh_bereich(e_gn_d_lkunstst, e_gn_d_lst_bit_o);
}
