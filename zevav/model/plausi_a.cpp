// The scheme A/OA check of one fault: the frame and the fault-level rules
// before the stage loop.
#include "zevav/model/plausi_a.h"

#include "zevav/model/ca_stanlass.h"
#include "zevav/model/ceingabeinterface.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cinfobasis.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cstoerungen.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/plausi_b.h"
#include "zevav/model/plausi_vdn.h"
#include "zevav/model/stoerungscodes.h"
#include "zevav/model/stromglobal.h"

#include <string>

namespace {

// Marks a count or duration that is not given. pruefe_gvu_und_dauer compares with it before it
// multiplies, since as a plain number it would pass for a huge duration or customer count.
constexpr unsigned NICHT_GESETZT = 99999999;

// Restricts the location field to the given codes under reason 10000. erlaube_alle_orte lifts the
// restriction under the same number, so the two must stay equal. Without a location or an entry
// field nothing happens.
void erlaube_orte(CVDNFehlerort* ort, std::initializer_list<const char*> codes)
{
    if (!ort || !ort->feingabe_fehlerort) return;
    CEingabeAuswahl auswahl;
    for (const char* c : codes) auswahl.insert(CQString(c));
    ort->feingabe_fehlerort->setze_auswahlbeschraenkung(10000, auswahl);
}

void erlaube_alle_orte(CVDNFehlerort* ort)
{
    if (ort && ort->feingabe_fehlerort) ort->feingabe_fehlerort->entferne_auswahlbeschraenkung(10000);
}

// Checks the first cause and the parts of the fault's key. An empty cause text skips both KZ01
// tests; a cause that is missing or stands for "no cause" is reported by R18 instead.
void pruefe_katalog_und_schluessel(SPlausiA& p)
{
    CStoerung& st = p.stoerung;
    const CSchluessel& s = st.schluessel();
    if (!p.anlass_text.isEmpty()) {
        const unsigned k = p.kunde;
        // Customer versions 1, 2, 11, 17 and 43 pass false as the second argument of the catalogue
        // lookup, the others true. A fault without a catalogue is treated like an unknown code.
        const bool streng = !(k == 2 || k == 11 || k == 43 || k == 17 || k == 1);
        const CInfoBasis* katalog = st.gib_anlasskatalog();
        if (!katalog || !katalog->existiert_code(CQString(p.anlass_text), streng)) p.melde(0, "KZ01", {p.anlass_text});
        // A substring search in the comma-separated group list: under the mode rule the list
        // starts at G3, so "G2" is reported although the catalogue may know it, while "G4" passes.
        if (p.anlass_text.startsWith(QLatin1Char('G')) && !p.anlassgruppen_text.contains(p.anlass_text))
            p.melde(0, "KZ01", {p.anlass_text});
    }
    if (s.gib_vdn_spannungsgruppe_text().empty()) p.melde(0, "R16");
    if (p.netzart_pflicht && s.gib_netzart_text().empty()) p.melde(0, "R17");
    const CA_StAnlass* anlass = st.gib_anlass1();
    if (!anlass || anlass->ist_ohne_anlass()) p.melde(0, "R18");
    if (st.feingabe_anlass) st.feingabe_anlass->setze_freie_eingabe(130);
}

// Ties the feedback code of the fault to cause and location in three exclusive branches: with a
// low-voltage key the code is forbidden, from the 2006 schema on it follows the location, and
// before that it follows the cause.
void pruefe_rueckwirkung(SPlausiA& p)
{
    CStoerung& st = p.stoerung;
    const std::string code = st.gib_hr_code();
    const std::vector<CVDNFehlerort*>& orte = st.gib_fehlerorte();
    // Set when the fault has exactly one location. With none or several it stays null, and the
    // location restrictions as well as R45 and R47A with their B forms are skipped.
    CVDNFehlerort* l1 = orte.size() == 1 ? orte.front() : nullptr;
    CEingabeInterface* feld = st.feingabe_rueckwirkung;
    const bool rw = p.anlass_rueckwirkung;
    // Mode 2 is asked first, so the 2020 list applies to the other mode alone. The low-voltage
    // branch below has its own lists because its mode 2 list leaves out 951.
    auto erlaube_rueckwirkungsorte = [&] {
        if (p.modus == 2)
            erlaube_orte(l1, {"940", "951", "952", "960"});
        else if (p.ab_2020)
            erlaube_orte(l1, {"940", "945", "955", "960"});
        else
            erlaube_orte(l1, {"940", "950", "960"});
    };

    if (p.niederspannung_schluessel) {
        if (l1 && rw) {
            if (p.modus == 2)
                erlaube_orte(l1, {"940", "952", "960"});
            else if (p.ab_2020)
                erlaube_orte(l1, {"940", "945", "955", "960"});
            else
                erlaube_orte(l1, {"940", "950", "960"});
        } else if (l1) {
            // Without a feedback cause an earlier restriction must go, or the field would keep
            // offering the feedback locations alone.
            erlaube_alle_orte(l1);
        }
        if (feld) feld->setze_sperre(126);
        if (!code.empty()) p.melde(0, "R26");
        return;
    }
    if (p.ab_2006) {
        if (l1) {
            if (rw) erlaube_rueckwirkungsorte();
            const bool rw_ort = l1->ist_rueckwirkungscode(p.ab_2020);
            // The location's code decides here, not the cause, whether the feedback field is
            // required or locked.
            markiere_pflichtfeld(feld, rw_ort, 135, 135);
            if (code.empty() && rw_ort) p.melde(0, p.ab_2020 ? "R45B" : "R45");
            if (!code.empty() && !rw_ort) p.melde(0, p.ab_2020 ? "R47B" : "R47A");
        }
        // Must follow the call above: a feedback cause makes the field required even where the
        // location has just locked it.
        if (rw) markiere_pflichtfeld(feld, true, 135, 135);
        return;
    }
    if (rw) {
        markiere_pflichtfeld(feld, true, 135, 135);
        if (l1) erlaube_rueckwirkungsorte();
        // In mode 2 a single location whose gib_ltg is 28 is excused from the missing code.
        if (code.empty() && !(p.modus == 2 && l1 && l1->gib_ltg() == 28)) p.melde(0, "R45A");
    } else {
        markiere_pflichtfeld(feld, false, 135, 135);
        if (l1) erlaube_alle_orte(l1);
    }
    if (!code.empty() && !rw) p.melde(0, "R47");
}

void pruefe_betreiber_und_eindeutigkeit(SPlausiA& p)
{
    CStoerung& st = p.stoerung;
    const std::vector<CVDNFehlerort*>& orte = st.gib_fehlerorte();
    // With a feedback cause but no gib_hr_NB entry, mode 2 picks the message from the first
    // location: 25 and 26 give OE2, 27 gives OE3, 28 gives OE4, and other values give none.
    if (p.modus == 2 && p.anlass_rueckwirkung && !orte.empty() && st.gib_hr_NB().isEmpty() && orte.front()) {
        const int ltg = orte.front()->gib_ltg();
        if (ltg == 25 || ltg == 26)
            p.melde(3, "OE2");
        else if (ltg == 27)
            p.melde(3, "OE3");
        else if (ltg == 28)
            p.melde(3, "OE4");
    }
    // Uniqueness is tested when the caller asked for the network check and a network record exists
    // for the fault's key.
    if (p.mit_netzpruefung && p.netz_basis && !st.ist_nummer_eindeutig()) p.melde(0, "R42");
    if (st.gib_versorgungsstufen().empty()) p.melde(0, "S00");
}

// Compares the force majeure flag with whether it is permitted and with the natural disaster text
// it needs. The mode rule takes precedence over the 2012 schema in the choice of the message code.
void pruefe_hoehere_gewalt(SPlausiA& p)
{
    CStoerung& st = p.stoerung;
    const bool zulaessig = st.ist_hoehere_gewalt_zulaessig();
    const bool hg = st.ist_hoehere_gewalt();
    if (hg && !zulaessig) p.melde(0, p.modusregel ? "R65B" : (st.ist_schema_2012() ? "R65A" : "R65"));
    const QString natur = st.gib_naturkatastrophe();
    if (hg && natur.isEmpty()) {
        p.melde(0, p.modusregel ? "R70A" : "R70");
    } else if (hg && p.kunde == 1 && st.gib_jahr() > 2015 && enthaelt_postleitzahl(natur) &&
               natur.indexOf(QLatin1Char(':')) == natur.size() - 1) {
        // The first colon is also the last character, so nothing follows it: in "12345:" it sits
        // at index 5 of 6 characters. A text without a colon gives -1 and cannot match, as the
        // text is not empty here.
        p.melde(0, "R70A");
    }
    if (ist_nicht_variante_23() && st.gib_anlass() == 45) p.melde(0, "R67");
    if (ist_nicht_variante_23() && !p.niederspannung_schluessel && st.gib_anlass() == 49) p.melde(0, "R73");
    if (p.modusregel) markiere_pflichtfeld(st.feingabe_hoehere_gewalt, zulaessig, 826, 826);
}

void pruefe_gvu_und_dauer(SPlausiA& p)
{
    CStoerung& st = p.stoerung;
    const std::string c = gib_vdn_stoerungsanlass(st.gib_anlass());
    // The size test protects the access to c[1]. With detailed treatment G3 is reported; otherwise
    // G5 to G9 are.
    if (c.size() > 1 && c[0] == 'G' && !keine_pruefung_gvu_g3()) {
        const char d = c[1];
        if (ist_detaillierte_behandlung_gvu()) {
            if (d == '3') p.melde(0, "R96");
        } else if (d >= '5' && d <= '9') {
            p.melde(0, "ZEL96");
        }
    }
    // The total is in seconds and becomes minutes for the upper bounds below. If it is not given,
    // no bound can be formed and the rules are skipped.
    const unsigned dauer = st.gib_vu_gesamtdauer(0, 0);
    if (dauer == NICHT_GESETZT) return;
    const double minuten = dauer / 60.0;
    const double NG = 99999999.0;
    if (p.niederspannung_schluessel) {
        // No customer can be off longer than the whole fault: 5400 seconds are 90 minutes, so 10
        // customers allow 900 customer minutes, and 901 are reported. The 0.01 absorbs rounding.
        // Each pair joins a stage selection with its rule.
        for (const auto& [auswahl, code] : {std::pair<int, const char*>{1, "R97"}, {3, "R98"}}) {
            const double kmin = st.gib_vu_wert_gefiltert(0, auswahl);
            const unsigned kunden = st.gib_vu_anzahl(0, auswahl, {}, NICHT_GESETZT);
            if (kmin != NG && kunden != NICHT_GESETZT && kmin > kunden * minuten + 0.01) p.melde(0, code);
        }
        return;
    }
    if (st.ist_hochspannung()) return;
    // The same bound with power instead of customers, for faults that are neither low nor high
    // voltage.
    for (const auto& [auswahl, code] :
         {std::pair<int, const char*>{1, "R99"}, {2, "R100"}, {3, "R101"}}) {
        const double mvamin = st.gib_vu_wert(0, auswahl);
        const double mva = st.gib_vu_summe(0, auswahl);
        if (mvamin != NG && mva != NG && mvamin > mva * minuten + 0.01) p.melde(0, code);
    }
}

void markiere_ursachen(SPlausiA& p)
{
    for (CVDNFehlerort* ort : p.stoerung.gib_fehlerorte())
        if (ort) markiere_pflichtfeld(ort->feingabe_fehlerursache, !p.anlass_geplant, 2002, 2001);
}

}  // namespace

// The kind goes into the message text alone; kinds 2 and 3 make the check fail just as kind 0
// does.
void SPlausiA::melde(int art, const char* code, const QStringList& werte, bool mit_zeilenende, bool mit_code)
{
    text += SPlausiB::regel(art, code, werte, mit_zeilenende, mit_code);
    ergebnis = false;
}

void SPlausiA::melde_stufe(CVersorgungsstufen& stufe, int art, const char* code, const QStringList& werte,
                           bool mit_zeilenende, bool mit_code)
{
    melde(art, code, werte, mit_zeilenende, mit_code);
    stufe.setze_status(false);
}

// Both reasons are handled on each call, so a field that changes sides between two runs keeps no
// leftover of the former state.
void markiere_pflichtfeld(CEingabeInterface* feld, bool pflicht, unsigned pflicht_grund, unsigned sperr_grund)
{
    if (!feld) return;
    if (pflicht) {
        feld->setze_freie_eingabe(pflicht_grund);
        feld->entferne_sperre(sperr_grund);
    } else {
        feld->setze_sperre(sperr_grund);
        feld->entferne_freie_eingabe(pflicht_grund);
    }
}

bool plausi_vdn_a(CStoerung& st, CQString& meldungen, bool mit_netzpruefung)
{
    // Held for the whole run because p.netz is a bare pointer into it, and setters called by the
    // rules may check the fault again.
    const std::shared_ptr<CGGDatensatzBasis> netz = st.gib_gg();
    if (!netz) return true;

    SPlausiA p(st, meldungen, mit_netzpruefung);
    p.netz = netz.get();
    p.modus = st.gib_erfassungsmodus();
    p.kunde = gib_kundenversion();
    p.ab_2006 = st.ist_schema_2006();
    p.modusregel = st.gilt_modusregel(true);
    p.ab_2014 = st.ist_schema_2014();
    p.ab_2020 = st.ist_schema_2020();
    p.niederspannung_schluessel = st.schluessel().gib_vdn_spannungsgruppe_text() == "0";
    p.netz_basis = gib_netzdaten_zu_schluessel(st.schluessel());

    st.aktualisiere_auswahllisten();
    // Customer version 2 also checks faults that are not VDN-relevant, but a switch failure ends
    // the check for it too.
    if ((!st.ist_vdnrelevant(false) && p.kunde != 2) || st.ist_schaltversager()) {
        st.setze_pruefstatus(1, false);
        return true;
    }

    p.netzart_pflicht = p.modus == 2 || !st.ist_hochspannung();
    p.anlassgruppen_text = p.modusregel ? QStringLiteral("G3, G4, G5, G6, G7, G8, G9")
                                        : QStringLiteral("G0, G1, G2, G3, G4");
    if (const CA_StAnlass* anlass = st.gib_anlass1()) {
        p.anlass_text = QString::fromLatin1(anlass->gib_text().c_str());
        p.anlass_geplant = anlass->ist_geplant();
        p.anlass_rueckwirkung = anlass->ist_rueckwirkung();
    }

    // The groups append to one text, so this order is also the order of the messages.
    pruefe_katalog_und_schluessel(p);
    pruefe_rueckwirkung(p);
    pruefe_betreiber_und_eindeutigkeit(p);
    if (p.ab_2006) pruefe_hoehere_gewalt(p);
    if (p.modusregel) pruefe_gvu_und_dauer(p);
    pruefe_a_stufen(p);
    pruefe_a_fehlerorte(p);
    if (p.kunde == 2 && p.ab_2006) markiere_ursachen(p);
    // Works on the finished text, so it has to come after the location rules, whose R43 and R44
    // insert the cause group list with G0.
    if (p.ab_2006) meldungen.remove(QStringLiteral("G0,"), Qt::CaseSensitive);
    st.setze_schreibschutz(st.ist_schreibgeschuetzt());
    return p.ergebnis;
}
