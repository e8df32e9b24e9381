/*
 * Keeps one gas fault in memory together with the process-wide list of loaded faults. Key, number,
 * comment and states live in members, the coded answers in the columns of the inherited record,
 * and damages and supply stages are child objects that the fault owns. Changed codes pass through
 * setze_code, which stores them and then reruns the plausibility checks; states and check results
 * go on to the form observer and the list item. Lookup, numbering, navigation and the mass check
 * all walk the static list, which a fault joins through fuege_geladene_stoerung_hinzu and leaves
 * in its destructor. The link to the net is made separately by verbinde_netz.
 */
#include "gas/model/cgasstoerung.h"

#include "gas/model/cgasdokument.h"
#include "gas/model/cgasnetze.h"
#include "gas/model/cgasschaden.h"
#include "gas/model/cgasversorgungsstufen.h"
#include "gas/model/cssgasinterface.h"
#include "gas/model/gas_bezeichner.h"
#include "gas/model/gas_plausi_dienste.h"
#include "sektor/sektor_dienste.h"

#include "foundation/core/cfehler.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqfehler.h"
#include "foundation/steuer/meldung.h"

#include <QCoreApplication>
#include <QLabel>

#include <algorithm>
#include <cstdlib>
#include <exception>

ORV_KLASSE_DEF(CGasStoerung, CObjekt)

const CDBTabelle* gib_gas_datensatz_tabelle(unsigned int tabelle);

namespace {

constexpr int kNichtGesetzt = 99999999;

QString tr_stoerung(const char* text) { return QCoreApplication::translate("CGasStoerung", text); }

// Tells the shared record base which gas columns hold id, number, creator, dates, user, check
// status and closed flag. The values are matched by position, so their order must follow the
// members of SSektorStoerungsspalten.
const SSektorStoerungsspalten& gas_stoerungsspalten()
{
    static const SSektorStoerungsspalten spalten{
        e_gs_r_id,          e_gs_s_nummer,     e_gs_s_ersteller, e_gs_v_erstelldatum, e_gs_s_aktuellanwender,
        e_gs_v_aktuelldatum, e_gs_i_pstatus, e_gs_b_abgeschlossen};
    return spalten;
}

}  // namespace

CGasStoerung::CGasStoerung()
    : CSektorStoerungsDatensatz(gib_gas_datensatz_tabelle(e_t_gasstoerungen), gas_stoerungsspalten())
{
}

// Takes over the key including its observer, but neither looks up a net nor enters the fault in
// the list of loaded faults.
CGasStoerung::CGasStoerung(const CGasSchluessel& schluessel) : CGasStoerung() { fschluessel = schluessel; }

// Members missing from this list, such as fid, fnetz, fdokumente, felemente and
// fplausi_ergebnisse, start at their defaults instead of the source's values. The copy is not
// entered in the list of loaded faults.
CGasStoerung::CGasStoerung(const CGasStoerung& quelle)
    : CObjekt(quelle),
      CGasItemInterface(quelle),
      CSektorStoerungsDatensatz(quelle),
      fschluessel(quelle.fschluessel),
      fnummer(quelle.fnummer),
      fkommentar(quelle.fkommentar),
      fkomplett_eingelesen(quelle.fkomplett_eingelesen),
      fschreibberechtigung(quelle.fschreibberechtigung),
      fschreibrecht(quelle.fschreibrecht),
      fabgeschlossen(quelle.fabgeschlossen),
      fpstatus(quelle.fpstatus)
{
    // Children are cloned with this fault as owner. Copying the pointers would leave them tied to
    // the source and have both destructors delete them.
    for (const CGasSchaden* schaden : quelle.fschaeden)
        fschaeden.push_back(new CGasSchaden(this, *schaden));
    for (const CGasVersorgungsstufen* stufe : quelle.fversorgungsstufen)
        fversorgungsstufen.push_back(new CGasVersorgungsstufen(this, *stufe));
}

CGasStoerung::~CGasStoerung()
{
    // Leaves the list first, so that no lookup can meet a fault whose children are already gone.
    // For a fault that was never entered this does nothing.
    entferne_geladene_stoerung(this);
    for (CGasSchaden* schaden : fschaeden)
        delete schaden;
    for (CGasVersorgungsstufen* stufe : fversorgungsstufen)
        delete stufe;
}

void CGasStoerung::ausgabe(std::ostream&) const {}

CGasDokument& CGasStoerung::gib_dokumente()
{
    if (!fdokumente) fdokumente = std::make_unique<CGasDokument>(this);
    return *fdokumente;
}

const CGasDokument& CGasStoerung::gib_dokumente() const
{
    // Creates the documents object on first access, as the other overload does. The const_cast is
    // needed because CGasDokument takes a non-const owner.
    if (!fdokumente) fdokumente = std::make_unique<CGasDokument>(const_cast<CGasStoerung*>(this));
    return *fdokumente;
}

void CGasStoerung::setze_nummer(const CQString& nummer)
{
    // The number is held twice, in the member that lookups and names use and in the column of the
    // record. Change it only through this method, or the two drift apart; setze_id and
    // setze_abgeschlossen follow the same pattern.
    fnummer = nummer;
    setze_string(e_gs_s_nummer, nummer);
}

CQString CGasStoerung::gib_name() const
{
    return CQString(tr_stoerung("Gas_%1 %2 %3 %4")
                        .arg(fschluessel.gib_jahr())
                        .arg(fschluessel.gib_evunummer(), fschluessel.gib_netznummer(), fnummer));
}

CQString CGasStoerung::gib_dateiname() const
{
    // Same parts as gib_name, joined by underscores: year 2020, operator 12, net 3 and number
    // 00001 give "Gas_2020_12_3_00001" when the pattern is not translated. The three texts are
    // filled in by one arg call, so a "%3" inside one of them is not taken for a placeholder.
    return CQString(tr_stoerung("Gas_%1_%2_%3_%4")
                        .arg(fschluessel.gib_jahr())
                        .arg(fschluessel.gib_evunummer(), fschluessel.gib_netznummer(), fnummer));
}

CQString CGasStoerung::gib_netznummer_und_nummer() const
{
    return CQString(fschluessel.gib_netznummer() + QLatin1Char('_') + fnummer);
}

CQString CGasStoerung::gib_netzname() const
{
    return CGasNetz::gib_netzname_zu_schluessel(fschluessel, CQString(), 3, false);
}

CQString gib_netzname(const CGasStoerung* stoerung)
{
    // Accepts null, unlike the method of the same name, and then gives the fixed text.
    return stoerung ? stoerung->gib_netzname() : CQString(tr_stoerung("UNBEKANNT"));
}

bool CGasStoerung::ist_bis_5_bar() const
{
    // Only the codes 4 and 5 give false. Every other code gives true, including 99 and the unset
    // 99999999.
    const int stufe = fschluessel.gib_druckstufe();
    return stufe != 4 && stufe != 5;
}

void CGasStoerung::verbinde_netz()
{
    // Looks the net up by the fault's key and has it created when there is none yet, so the key
    // must be filled in before the call.
    CGasNetz* netz = CGasNetze::gib_netz(fschluessel);
    if (!netz)
        netz = CGasNetze::neuesNetz(fschluessel);
    fnetz = netz;
}

// Without a net the mode is 99999999, and both queries below give false. Not being in mode A
// therefore does not imply mode B.
int CGasStoerung::gib_netz_erfassungsmodus() const { return fnetz ? fnetz->gib_erfassungsmodus() : kNichtGesetzt; }
bool CGasStoerung::ist_erfassungsmodus_a() const { return fnetz && fnetz->ist_erfassungsmodus_a(); }
bool CGasStoerung::ist_erfassungsmodus_b() const { return fnetz && fnetz->ist_erfassungsmodus_b(); }

// Inverse of the overload that takes a text. A new mode needs a branch in both, since any other
// value throws.
std::string CGasStoerung::gib_erfassungsmodus(EGasModus modus)
{
    if (modus == EGAS_MODUS_A)
        return "A";
    if (modus == EGAS_MODUS_B)
        return "B";
    throw CQFehler(E_PROGRAMMIERFEHLER, klassen_id(), "gib_erfassungsmodus",
                   CQString(tr_stoerung("Fehlerhafter EGasModus für Erfassungsmodus!")));
}

// The comparison is exact: "a" or an empty text throws as well, so check text from outside before
// passing it in.
EGasModus CGasStoerung::gib_erfassungsmodus(const std::string& text)
{
    if (text == "A")
        return EGAS_MODUS_A;
    if (text == "B")
        return EGAS_MODUS_B;
    throw CQFehler(E_PROGRAMMIERFEHLER, klassen_id(), "gib_erfassungsmodus",
                   CQString(tr_stoerung("Fehlerhafter Zeichenkette für Erfassungsmodus!")));
}

void CGasStoerung::setze_pstatus(int status, bool erzwingen)
{
    // The member follows only when speichere_pstatus returns true. The form observer and the list
    // item are told the requested status in either case.
    if (speichere_pstatus(status, erzwingen))
        fpstatus = status;
    melde_pstatus(status, {fformular_beobachter, flistitem});
}

CQString CGasStoerung::gib_pstatus_text(int status)
{
    // The status 2 is the one that hat_keine_fehlerhaften and gib_naechste_fehlerhafte look for; 0
    // means that no check result exists yet.
    switch (status) {
    case 0: return CQString(tr_stoerung("Ungeprüft"));
    case 1: return CQString(tr_stoerung("Ok"));
    case 2: return CQString(tr_stoerung("Fehlerhaft"));
    default: return CQString(tr_stoerung("Unbekannt"));
    }
}

void CGasStoerung::setze_plausi_ergebnisse(const std::map<int, bool>& ergebnisse, bool erzwingen)
{
    // Under the global write protection the new results are dropped unless forced. The observers
    // are then told the old results again, so what they receive matches what is stored.
    if (!gib_globalen_schreibschutz() || erzwingen)
        fplausi_ergebnisse = ergebnisse;
    melde_plausi_ergebnisse(fplausi_ergebnisse, {fformular_beobachter, flistitem});
}

void CGasStoerung::setze_id(int id)
{
    fid = id;
    setze_uint(e_gs_r_id, id);
}

void CGasStoerung::setze_abgeschlossen(bool b)
{
    fabgeschlossen = b;
    setze_bool(e_gs_b_abgeschlossen, b);
}

// ---- code columns

void CGasStoerung::plausibilisiere_nach_aenderung()
{
    // The check is reached through a service table whose entry may be empty; in that case a
    // changed code is stored without a check. Results and text of the run are local and are
    // discarded here.
    const SGasPlausiDienste& dienste = gib_gas_plausi_dienste();
    if (!dienste.plausibilisiere)
        return;
    CGasPlausiErgebnisse ergebnisse;
    QString text;
    dienste.plausibilisiere(*this, ergebnisse, text, true);
}

// Common path of the code setters below. When filling several columns in a row, pass ohne_pruefung
// as true for all but the last, otherwise the checks run on a half-filled fault.
void CGasStoerung::setze_code(int spalte, const CQString& code, bool ohne_pruefung)
{
    // An unchanged code ends here, so writing back the same value starts no check.
    if (gib_string(spalte) == code)
        return;
    setze_string(spalte, code);
    // Under customer version 1 the occasion also decides e_gs_s_hg: "80" writes true and "1", any
    // other code false and "0". This happens before the check, which then sees both columns in
    // step, and it bypasses setze_code so that only one check runs.
    if (spalte == e_gs_s_a && gib_ovmisc_kundenversion() == 1) {
        // A flag or a text, as the description has it.
        const bool hg = code == QLatin1String("80");
        setze_bool(e_gs_s_hg, hg);
        setze_string(e_gs_s_hg, CQString(hg ? "1" : "0"));
    }
    if (!ohne_pruefung)
        plausibilisiere_nach_aenderung();
}

CQString CGasStoerung::gib_anlass() const { return gib_string(e_gs_s_a); }
void CGasStoerung::setze_anlass(const CQString& code, bool ohne_pruefung) { setze_code(e_gs_s_a, code, ohne_pruefung); }
CQString CGasStoerung::gib_auswirkung() const { return gib_string(e_gs_s_b); }
CQString CGasStoerung::gib_versorgungsunterbrechung() const { return gib_string(e_gs_s_re); }
void CGasStoerung::setze_versorgungsunterbrechung(const CQString& code, bool ohne_pruefung)
{
    setze_code(e_gs_s_re, code, ohne_pruefung);
}
CQString CGasStoerung::gib_druckstufe_code() const { return gib_string(e_gs_s_hr); }
CQString CGasStoerung::gib_unfall_schaden() const { return gib_string(e_gs_s_us); }
CQString CGasStoerung::gib_unfallort() const { return gib_string(e_gs_s_uo); }
void CGasStoerung::setze_unfallort(const CQString& code, bool ohne_pruefung) { setze_code(e_gs_s_uo, code, ohne_pruefung); }
CQString CGasStoerung::gib_unfallart() const { return gib_string(e_gs_s_ua); }
void CGasStoerung::setze_unfallart(const CQString& code, bool ohne_pruefung) { setze_code(e_gs_s_ua, code, ohne_pruefung); }
CQString CGasStoerung::gib_versorgungsart() const { return gib_string(e_gs_s_uav); }
void CGasStoerung::setze_versorgungsart(const CQString& code, bool ohne_pruefung)
{
    setze_code(e_gs_s_uav, code, ohne_pruefung);
}
CQString CGasStoerung::gib_unfallursache() const { return gib_string(e_gs_s_uus); }
void CGasStoerung::setze_unfallursache(const CQString& code, bool ohne_pruefung)
{
    setze_code(e_gs_s_uus, code, ohne_pruefung);
}
CQString CGasStoerung::gib_anlagenart() const { return gib_string(e_gs_s_uar); }
void CGasStoerung::setze_anlagenart(const CQString& code, bool ohne_pruefung) { setze_code(e_gs_s_uar, code, ohne_pruefung); }
CQString CGasStoerung::gib_rohrmaterial() const { return gib_string(e_gs_s_urm); }
void CGasStoerung::setze_rohrmaterial(const CQString& code, bool ohne_pruefung)
{
    setze_code(e_gs_s_urm, code, ohne_pruefung);
}
CQString CGasStoerung::gib_nennweite() const { return gib_string(e_gs_s_unw); }
void CGasStoerung::setze_nennweite(const CQString& code, bool ohne_pruefung) { setze_code(e_gs_s_unw, code, ohne_pruefung); }
CQString CGasStoerung::gib_stoerungsort() const { return gib_string(e_gs_s_stoerort); }
void CGasStoerung::setze_stoerungsort(const CQString& code, bool ohne_pruefung)
{
    setze_code(e_gs_s_stoerort, code, ohne_pruefung);
}
CQString CGasStoerung::gib_mop() const { return gib_string(e_gs_s_mop); }
CQString CGasStoerung::gib_nominaldurchmesser() const { return gib_string(e_gs_s_dn); }
void CGasStoerung::setze_nominaldurchmesser(const CQString& code, bool ohne_pruefung)
{
    setze_code(e_gs_s_dn, code, ohne_pruefung);
}
CQString CGasStoerung::gib_material() const { return gib_string(e_gs_s_material); }
CQString CGasStoerung::gib_baujahr() const { return gib_string(e_gs_s_bjahr); }
void CGasStoerung::setze_baujahr(const CQString& code, bool ohne_pruefung) { setze_code(e_gs_s_bjahr, code, ohne_pruefung); }
CQString CGasStoerung::gib_ereignisursache() const { return gib_string(e_gs_s_eursache); }
void CGasStoerung::setze_ereignisursache(const CQString& code, bool ohne_pruefung)
{
    setze_code(e_gs_s_eursache, code, ohne_pruefung);
}
CQString CGasStoerung::gib_erstmeldung() const { return gib_string(e_gs_s_erstmeldung); }
CQString CGasStoerung::gib_leckagegroesse() const { return gib_string(e_gs_s_leckage); }
CQString CGasStoerung::gib_bauteil() const { return gib_string(e_gs_s_bauteil); }
void CGasStoerung::setze_bauteil(const CQString& code, bool ohne_pruefung) { setze_code(e_gs_s_bauteil, code, ohne_pruefung); }
CQString CGasStoerung::gib_speicherart() const { return gib_string(e_gs_s_speicherart); }
CQString CGasStoerung::gib_armaturengruppe() const { return gib_string(e_gs_s_komp_armaturgr); }
CQString CGasStoerung::gib_molchstation() const { return gib_string(e_gs_s_komp_molchst); }
CQString CGasStoerung::gib_betriebsgelaende() const { return gib_string(e_gs_s_komp_tank_ort); }
CQString CGasStoerung::gib_gebaeudeart() const { return gib_string(e_gs_s_komp_kunde_hausart); }

// ---- entry-page elements

QWidget* CGasStoerung::gib_element(int spalte) const
{
    // Gives null both for a column without an entry and for an entry whose widget pointer is null.
    const auto it = felemente.find(spalte);
    return it == felemente.end() ? nullptr : it->second.data();
}

// Passing null removes the entry of the column. The widget itself is neither owned nor deleted
// here.
void CGasStoerung::setze_element(int spalte, QWidget* element)
{
    if (element)
        felemente[spalte] = element;
    else
        felemente.erase(spalte);
}

std::map<int, QWidget*> CGasStoerung::gib_elemente() const
{
    std::map<int, QWidget*> ergebnis;
    // Entries whose widget pointer is null are left out, so callers can use each returned widget
    // without testing it.
    for (const auto& [spalte, element] : felemente)
        if (element)
            ergebnis[spalte] = element.data();
    return ergebnis;
}

// ---- report texts

const CQString& CGasStoerung::gib_textblock_trenner()
{
    // Separates the three texts that share the one field fkommentar. Comments already stored
    // contain this exact string, line breaks included, so changing it would stop them from being
    // split.
    static const CQString trenner("\n<Zel-EOB>\n");
    return trenner;
}

// Block 0 is the message text, block 1 the remark and block 2 the 30-minute remark. Getters and
// setters must use the same index for the same text, or one text would overwrite another.
CQString CGasStoerung::gib_meldetext() const { return gib_textblock(fkommentar, gib_textblock_trenner(), 0); }
CQString CGasStoerung::gib_bemerkung() const { return gib_textblock(fkommentar, gib_textblock_trenner(), 1); }
CQString CGasStoerung::gib_bemerkung_30minuten() const { return gib_textblock(fkommentar, gib_textblock_trenner(), 2); }
void CGasStoerung::setze_meldetext(const CQString& text)
{
    fkommentar = setze_textblock(fkommentar, gib_textblock_trenner(), 0, text);
}
void CGasStoerung::setze_bemerkung(const CQString& text)
{
    fkommentar = setze_textblock(fkommentar, gib_textblock_trenner(), 1, text);
}
void CGasStoerung::setze_bemerkung_30minuten(const CQString& text)
{
    fkommentar = setze_textblock(fkommentar, gib_textblock_trenner(), 2, text);
}

// ---- the list of loaded faults

std::vector<CGasStoerung*>& CGasStoerung::geladene_stoerungen()
{
    // Created on first use, so it is ready whenever other static code asks for it. The order is
    // that of entry, and gib_vorherige, gib_naechste and the first-match lookups depend on it.
    static std::vector<CGasStoerung*> liste;
    return liste;
}

void CGasStoerung::fuege_geladene_stoerung_hinzu(CGasStoerung* stoerung)
{
    // Enter each fault only once: duplicates are not filtered, and removal takes out just the
    // first occurrence.
    if (stoerung)
        geladene_stoerungen().push_back(stoerung);
}

std::vector<CGasStoerung*> CGasStoerung::gib_stoerungen_jahr(int jahr)
{
    std::vector<CGasStoerung*> ergebnis;
    for (CGasStoerung* s : geladene_stoerungen())
        if (s->fschluessel.gib_jahr() == jahr)
            ergebnis.push_back(s);
    return ergebnis;
}

std::vector<CGasStoerung*> CGasStoerung::gib_stoerungen_jahr_evu(int jahr, const CQString& evunummer,
                                                                 const CQString& teilnetz)
{
    std::vector<CGasStoerung*> ergebnis;
    for (CGasStoerung* s : geladene_stoerungen()) {
        if (s->fschluessel.gib_jahr() != jahr || s->gib_evunummer() != evunummer)
            continue;
        // An empty teilnetz places no limit, so every fault of the operator in that year is
        // returned.
        if (!teilnetz.isEmpty() && s->gib_string(e_gs_s_teilnetz_nr) != teilnetz)
            continue;
        ergebnis.push_back(s);
    }
    return ergebnis;
}

CGasStoerung* CGasStoerung::gib_stoerung(const CQString& netznummer, const CQString& evunummer, int jahr,
                                         const CQString& nummer)
{
    for (CGasStoerung* s : geladene_stoerungen())
        if (s->fschluessel.gib_jahr() == jahr && s->gib_evunummer() == evunummer &&
            s->gib_netznummer() == netznummer && s->fnummer == nummer)
            return s;
    return nullptr;
}

CGasStoerung* CGasStoerung::gib_stoerung_evu(const CQString& evunummer, int jahr, const CQString& nummer)
{
    // Leaves out the net number. If two nets of the operator use the same fault number, the one
    // entered first is returned.
    for (CGasStoerung* s : geladene_stoerungen())
        if (s->fschluessel.gib_jahr() == jahr && s->gib_evunummer() == evunummer && s->fnummer == nummer)
            return s;
    return nullptr;
}

void CGasStoerung::entferne_geladene_stoerung(CGasStoerung* stoerung)
{
    auto& liste = geladene_stoerungen();
    const auto it = std::find(liste.begin(), liste.end(), stoerung);
    if (it != liste.end())
        liste.erase(it);
}

void CGasStoerung::loesche_alle_stoerungen()
{
    // Works on a copy because each destructor erases its fault from the list, which would
    // invalidate the iterators of a loop over the list itself.
    const std::vector<CGasStoerung*> kopie = geladene_stoerungen();
    for (CGasStoerung* stoerung : kopie) {
        try {
            delete stoerung;
        } catch (CFehlerBasis& fehler) {
            fehler.melde(true);
        } catch (...) {
        }
    }
    geladene_stoerungen().clear();
}

// ---- lookup and numbering

bool CGasStoerung::ist_geladen(const CGasStoerung* stoerung)
{
    const auto& liste = geladene_stoerungen();
    // Compares addresses only and does not read the object, so the question can also be asked
    // about a pointer whose fault may already be deleted.
    return std::find(liste.begin(), liste.end(), stoerung) != liste.end();
}

CGasStoerung* CGasStoerung::finde_stoerung_im_jahr(const CQString& nummer, const CQString& evunummer, unsigned jahr,
                                                   const CGasStoerung* ignorieren)
{
    // Passing a fault as ignorieren lets it search for others with its own number without finding
    // itself.
    for (CGasStoerung* s : geladene_stoerungen())
        if (s != ignorieren && static_cast<unsigned>(s->fschluessel.gib_jahr()) == jahr && s->fnummer == nummer &&
            s->gib_evunummer() == evunummer)
            return s;
    return nullptr;
}

CGasStoerung* CGasStoerung::finde_stoerung(const CQString& nummer, const CQString& evunummer, unsigned jahr)
{
    return finde_stoerung_im_jahr(nummer, evunummer, jahr, nullptr);
}

bool CGasStoerung::ist_nummer_frei(const CQString& nummer, const CQString& evunummer, unsigned jahr,
                                   const CGasStoerung* ignorieren)
{
    for (const CGasStoerung* s : geladene_stoerungen()) {
        if (s == ignorieren || static_cast<unsigned>(s->fschluessel.gib_jahr()) != jahr || s->fnummer != nummer)
            continue;
        // An empty operator number widens the test to all operators: if operator 12 uses "00007"
        // in that year, the number is taken for everyone. With an operator given, only that
        // operator's faults count.
        if (evunummer.isEmpty() || s->gib_evunummer() == evunummer)
            return false;
    }
    return true;
}

bool CGasStoerung::hat_eindeutige_nummer(const CGasStoerung* stoerung)
{
    if (!stoerung)
        return false;
    const unsigned jahr = static_cast<unsigned>(stoerung->fschluessel.gib_jahr());
    // Refuses a missing year in its different forms: 0, the unset 99999999, and negative values,
    // which become very large as unsigned (-1 gives 4294967295). An empty operator is refused too,
    // because ist_nummer_frei would read it as all operators.
    if (jahr == 0 || jahr > 99999998 || stoerung->gib_evunummer().isEmpty())
        return false;
    return ist_nummer_frei(stoerung->fnummer, stoerung->gib_evunummer(), jahr, stoerung);
}

CQString CGasStoerung::gib_letzte_stoerungsnummer(unsigned jahr)
{
    const CGasStoerung* letzte = nullptr;
    CZeitVDN letzte_zeit;
    for (const CGasStoerung* s : geladene_stoerungen()) {
        if (static_cast<unsigned>(s->fschluessel.gib_jahr()) != jahr)
            continue;
        const CZeitVDN zeit = s->gib_zeit(e_gs_v_erstelldatum);
        // The last number is the one created latest, not the highest. With equal creation times
        // the fault further back in the list wins, because only an earlier time is rejected.
        if (!letzte || !(zeit < letzte_zeit)) {
            letzte = s;
            letzte_zeit = zeit;
        }
    }
    return letzte ? letzte->fnummer : CQString();
}

CQString CGasStoerung::schlage_stoerungsnummer_vor(unsigned jahr, const CQString& vorschlag)
{
    // The start value is the given proposal, else the last number of the year, else "00001" is
    // returned at once.
    CQString nummer = vorschlag;
    if (nummer.isEmpty())
        nummer = gib_letzte_stoerungsnummer(jahr);
    if (nummer.isEmpty())
        return CQString("00001");
    for (;;) {
        // Incrementing comes before the test, so the start value itself is not proposed. If
        // "00041" is the last number and "00042" is in use by any operator that year, the loop
        // goes on past "00042". An empty result from erhoehe_endnummer ends it, and callers must
        // expect an empty text.
        nummer = erhoehe_endnummer(nummer);
        if (nummer.isEmpty() || ist_nummer_frei(nummer, CQString(), jahr, nullptr))
            return nummer;
    }
}

// ---- navigation

CGasStoerung* CGasStoerung::gib_vorherige(const CGasStoerung* stoerung)
{
    const auto& liste = geladene_stoerungen();
    if (liste.empty())
        return nullptr;
    const auto it = std::find(liste.begin(), liste.end(), stoerung);
    // The first fault wraps to the last, and null or a fault not in the list also gives the last.
    // In a list A, B, C the predecessor of A is C.
    if (it == liste.end() || it == liste.begin())
        return liste.back();
    return *(it - 1);
}

CGasStoerung* CGasStoerung::gib_naechste(const CGasStoerung* stoerung)
{
    const auto& liste = geladene_stoerungen();
    if (liste.empty())
        return nullptr;
    const auto it = std::find(liste.begin(), liste.end(), stoerung);
    // Mirror of gib_vorherige: the last fault, null and an unlisted fault all lead to the first.
    // The test for end() has to come before it + 1, which must not be formed from end().
    if (it == liste.end() || it + 1 == liste.end())
        return liste.front();
    return *(it + 1);
}

namespace {

// The neighbour of stoerung among itself and the faults with the property,
// in address order, wrapping around.
template <class Eigenschaft>
CGasStoerung* naechste_mit(CGasStoerung* stoerung, bool vorwaerts, Eigenschaft eigenschaft)
{
    // The starting fault is put in even if it lacks the property, so that find below succeeds and
    // its neighbours are defined. If no other fault qualifies, the result is the starting fault
    // itself.
    std::set<CGasStoerung*> menge{stoerung};
    for (CGasStoerung* s : CGasStoerung::geladene_stoerungen())
        if (eigenschaft(*s))
            menge.insert(s);
    auto it = menge.find(stoerung);
    if (vorwaerts) {
        ++it;
        return it == menge.end() ? *menge.begin() : *it;
    }
    // Backwards from the smallest address wraps to the largest; std::prev must not be applied to
    // begin().
    return it == menge.begin() ? *menge.rbegin() : *std::prev(it);
}

}  // namespace

CGasStoerung* CGasStoerung::gib_naechste_fehlerhafte(CGasStoerung* stoerung, bool vorwaerts)
{
    return naechste_mit(stoerung, vorwaerts, [](const CGasStoerung& s) { return s.gib_pstatus() == 2; });
}

CGasStoerung* CGasStoerung::gib_naechste_offene(CGasStoerung* stoerung, bool vorwaerts)
{
    return naechste_mit(stoerung, vorwaerts, [](const CGasStoerung& s) { return !s.ist_abgeschlossen(); });
}

// ---- counting, checks and time window

bool CGasStoerung::hat_keine_fehlerhaften()
{
    // Only status 2 counts, so faults that have not been checked yet do not make the answer false.
    for (const CGasStoerung* s : geladene_stoerungen())
        if (s->fpstatus == 2)
            return false;
    return true;
}

int CGasStoerung::zaehle_nicht_komplett_eingelesene()
{
    int anzahl = 0;
    for (const CGasStoerung* s : geladene_stoerungen())
        if (!s->fkomplett_eingelesen)
            ++anzahl;
    return anzahl;
}

void CGasStoerung::pruefe_alle_stoerungen()
{
    const SGasPlausiDienste& dienste = gib_gas_plausi_dienste();
    // With a check service each fault gets 1 or 2, forced. Without one a warning is logged and the
    // statuses stay, but the comparison of numbers below still runs.
    if (dienste.plausi_dvgw) {
        for (CGasStoerung* s : geladene_stoerungen()) {
            QString text;
            s->setze_pstatus(dienste.plausi_dvgw(*s, text, false, true, true) ? 1 : 2, true);
        }
    } else {
        protokolliere_meldung(E_WARNUNG, klassen_id(), "pruefe_alle_stoerungen",
                              CQString(gib_gas_plausi_nicht_verfuegbar_text()));
    }
    // Looks for equal fault numbers within each net, comparing every pair once. It has to follow
    // the plausibility pass, which would otherwise overwrite a 2 set here with a 1.
    for (CGasNetz* netz : CGasNetze::gib_netze_nach_jahr()) {
        const std::set<CGasStoerung*> stoerungen = netz->gib_stoerungen();
        for (auto a = stoerungen.begin(); a != stoerungen.end(); ++a)
            for (auto b = std::next(a); b != stoerungen.end(); ++b)
                if ((*a)->fnummer == (*b)->fnummer)
                    (*a)->setze_pstatus(2, false);
    }
}

bool CGasStoerung::ist_markiert(const CGasStoerung*) { return false; }

bool CGasStoerung::liegt_im_zeitfenster(const CGasStoerung* stoerung, const CZeitVDN& zeit)
{
    if (!stoerung)
        return false;
    const int32_t sekunden = CZeitVDN::gib_differenz_sekunden(stoerung->gib_zeit(e_gs_v_ta), zeit);
    // The marker 99999999 stands for no usable difference and means outside the window.
    if (sekunden == kNichtGesetzt)
        return false;
    // Both limits belong to the window: differences of -3600 and 300 seconds are inside, -3601 and
    // 301 outside.
    return sekunden >= -3600 && sekunden <= 300;
}

std::vector<CGasStoerung*> CGasStoerung::gib_markierte_stoerungen(unsigned jahr)
{
    std::vector<CGasStoerung*> ergebnis;
    for (CGasStoerung* s : geladene_stoerungen())
        if (static_cast<unsigned>(s->fschluessel.gib_jahr()) == jahr && ist_markiert(s))
            ergebnis.push_back(s);
    // Orders by ascending pressure-stage code; the stable sort keeps faults of the same stage in
    // list order.
    std::stable_sort(ergebnis.begin(), ergebnis.end(), [](const CGasStoerung* a, const CGasStoerung* b) {
        return a->fschluessel.gib_druckstufe() < b->fschluessel.gib_druckstufe();
    });
    return ergebnis;
}

std::vector<CGasStoerung*> CGasStoerung::gib_stoerungen_im_zeitfenster(unsigned jahr, int druckstufe,
                                                                       const CZeitVDN& zeit,
                                                                       const std::set<CGasStoerung*>& auslassen,
                                                                       bool markiert)
{
    std::vector<std::pair<int32_t, CGasStoerung*>> auswahl;
    for (CGasStoerung* s : geladene_stoerungen()) {
        if (static_cast<unsigned>(s->fschluessel.gib_jahr()) != jahr)
            continue;
        // Passing 99999999 as druckstufe switches this filter off and admits all stages.
        if (druckstufe != kNichtGesetzt && s->fschluessel.gib_druckstufe() != druckstufe)
            continue;
        if (!liegt_im_zeitfenster(s, zeit) || ist_markiert(s) != markiert || auslassen.count(s))
            continue;
        // Keeps the distance in time without its sign as the sort key. The window test above has
        // already removed the marker for an unusable difference, so only values from 0 to 3600
        // arrive here.
        auswahl.emplace_back(std::abs(CZeitVDN::gib_differenz_sekunden(s->gib_zeit(e_gs_v_ta), zeit)), s);
    }
    // Nearest first: differences of -600, 120 and -30 seconds come out as -30, 120, -600. Equal
    // distances keep the list order.
    std::stable_sort(auswahl.begin(), auswahl.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<CGasStoerung*> ergebnis;
    for (const auto& eintrag : auswahl)
        ergebnis.push_back(eintrag.second);
    return ergebnis;
}

void CGasStoerung::setze_statushandle(const CSSGasInterface* handle)
{
    // A null handle clears the widget; later mail results are then stored without being displayed.
    fstatuswidget = handle ? handle->gib_statuswidget() : nullptr;
}

void CGasStoerung::setze_mailergebnis(int code, const CQString& text)
{
    // Code 11 belongs to the mail at the beginning of the fault, 12 to the one at its end. Any
    // other code changes neither a column nor the label.
    if (code == 11)
        setze_string(e_gs_s_email_beginn, text);
    else if (code == 12)
        setze_string(e_gs_s_email_ende, text);
    else
        return;
    // The cast gives null for a missing widget and for one that is not a QLabel, so the text is
    // shown only where a label exists.
    if (auto* label = qobject_cast<QLabel*>(fstatuswidget.data())) label->setText(text);
}

// True turns the global write protection on, which means that writing is blocked, not enabled. It
// applies to all faults at once, and setze_plausi_ergebnisse then needs erzwingen to store
// anything.
void CGasStoerung::setze_schreibschalter(bool an) { setze_globalen_schreibschutz(an); }

bool CGasStoerung::ist_schreibschalter() { return gib_globalen_schreibschutz(); }
