// Fault-level rules of the scheme B/OB/I check before the stage loop: the
// catalogue codes and the key, the begin time, the fields a low-voltage
// fault does not carry, the planned-interruption groups and the lost energy
// against power and duration.
#include "zevav/model/plausi_b.h"

#include "zevav/model/ca_stanlass.h"
#include "zevav/model/ceingabeinterface.h"
#include "zevav/model/cinfobasis.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/stoerungscodes.h"
#include "zevav/model/stromglobal.h"

#include <string>

namespace {

constexpr int B = E_REGELWERK_B;
constexpr int A = E_REGELWERK_A;
// Unsigned to match the total duration it is compared with; setze_fehlerart needs it cast to int.
constexpr unsigned NG = 99999999;
// A double represents this number exactly, so testing it with == and != is reliable.
constexpr double NG_D = 99999999.0;

// Reasons of the entry constraints.
constexpr uint32_t ANLASS_PFLICHT = 230;
constexpr uint32_t FEHLERART_LEER = 9230;
constexpr uint32_t NS_AUSWIRKUNG = 235;
constexpr uint32_t NS_FEHLERART = 236;
constexpr uint32_t NS_UNTERBRECHUNG = 237;
constexpr uint32_t NS_RUECKWIRKUNG = 238;

// No catalogue counts as one without entries.
bool ist_gueltig(const CInfoBasis* katalog, const std::string& code, bool streng)
{
    return katalog && katalog->existiert_code(CQString(code), streng);
}

bool ist_gueltig(const char* katalog, const std::string& code, bool streng)
{
    return ist_gueltig(finde_infobasis(CQString(katalog)), code, streng);
}

void sperre(CEingabeInterface* eingabe, uint32_t grund)
{
    if (eingabe) eingabe->setze_sperre(grund);
}

bool ist_ohne_anlass(const CStoerung& st)
{
    const CA_StAnlass* anlass = st.gib_anlass1();
    // A missing entry and an entry that stands for no cause are the same to R30.
    return !anlass || anlass->ist_ohne_anlass();
}

QString text(const std::string& s) { return QString::fromStdString(s); }

// Compares the lost energy with the most that power and duration allow, for each of three
// selections. Medium voltage takes the stage sums, other levels the active power, and each has its
// own rule codes.
void pruefe_energie(SPlausiB& p)
{
    const CStoerung& st = p.stoerung;
    const unsigned t = st.gib_vu_gesamtdauer(0, 0);
    // The mark must not enter the formula: it would act as a huge duration and raise the limit
    // beyond any real energy.
    if (t == NG) return;
    const unsigned t2 = t + 2;
    const bool ms = st.ist_mittelspannung();
    static const char* const codes_ms[] = {"R179", "R180", "R181"};
    static const char* const codes_sonst[] = {"R182", "R183", "R184"};
    for (int auswahl = 1; auswahl <= 3; ++auswahl) {
        double grenze = 0;
        double wert = 0;
        if (ms) {
            // The limit allows two extra minutes and 0.01 more power. With 58 minutes and a sum of
            // 10 it is 10.01 * 60 / 60 = 10.01, so an energy of 10.05 is reported.
            grenze = (st.gib_vu_summe(0, auswahl) + 0.01) * t2 / 60;
            wert = st.gib_vu_wert(0, auswahl);
        } else {
            // The same limit with another 0.01 added at the end: 58 minutes and a power of 10 give
            // 10.02.
            grenze = (st.gib_vu_wirkleistung(0, auswahl) + 0.01) * t2 / 60 + 0.01;
            wert = st.gib_vu_mwmin(0, auswahl);
        }
        // Selections 1 to 3 map to indexes 0 to 2, so selection 2 gives R180 for medium voltage
        // and R183 otherwise.
        if (wert != NG_D && wert > grenze) p.melde(B, (ms ? codes_ms : codes_sonst)[auswahl - 1]);
    }
}

}  // namespace

bool CStoerung::ist_anlass_rueckwirkung() const { return fanlass1 && fanlass1->ist_rueckwirkung(); }

void pruefe_b_katalog_und_schluessel(SPlausiB& p)
{
    CStoerung& st = p.stoerung;
    const unsigned kunde = gib_kundenversion();

    const std::string anlass = st.gib_anlass_text();
    if (!anlass.empty()) {
        // Customer versions 1, 2, 17 and 43 look up the cause with the strict flag off; the three
        // catalogues further down are strict for everyone.
        const bool streng = !(kunde == 2 || kunde == 43 || kunde == 17 || kunde == 1);
        if (!ist_gueltig(st.gib_anlasskatalog(), anlass, streng)) p.melde(B, "KZ01", {text(anlass)});
        // This is a substring test: with the groups "G1,G2" the cause G1 passes and G3 is
        // reported. It is independent of the catalogue test, so one cause can produce both
        // messages.
        if (anlass[0] == 'G' && !p.anlassgruppen_text.contains(text(anlass))) p.melde(A, "KZ01", {text(anlass)});
    }
    const std::string auswirkung = st.gib_auswirkung_code();
    if (!auswirkung.empty() && !ist_gueltig("Stoerungsauswirkung", auswirkung, true))
        p.melde(B, "KZ02", {text(auswirkung)});
    const std::string fehlerart = st.gib_fehlerart_code();
    if (!fehlerart.empty() && !ist_gueltig("Fehlerart", fehlerart, true)) p.melde(B, "KZ03", {text(fehlerart)});
    const std::string rueckwirkung = st.gib_hr_code();
    if (!rueckwirkung.empty() && !ist_gueltig("Rueckwirkung aus nicht betrachtetem Netz", rueckwirkung, true))
        p.melde(B, "KZ04", {text(rueckwirkung)});

    const CSchluessel& s = st.schluessel();
    // Anything other than 0 and 1 breaks the rule.
    if (st.gib_unterbrechung() != 0 && st.gib_unterbrechung() != 1) p.melde(B, "R16");
    if (s.gib_vdn_spannungsgruppe_text().empty()) p.melde(B, "R25");
    if (s.gib_netzart_text().empty()) p.melde(B, "R26");
    // A low-voltage key is exempt from this rule and the next; RZ32 and RZ33 govern the same two
    // codes there.
    if (s.gib_vdn_sternpunkt_text().empty() && !p.niederspannung_schluessel) p.melde(B, "R27");
    if (s.gib_vdn_erdschluss_text().empty() && !p.niederspannung_schluessel) p.melde(B, "R28");
    if (ist_ohne_anlass(st)) p.melde(B, "R30");

    // The required marking is the interface's lowest-priority request.
    if (st.feingabe_anlass) st.feingabe_anlass->setze_freie_eingabe(ANLASS_PFLICHT);

    // A feedback cause has no fault type 12; a write-protected fault is
    // left as it is.
    if (!st.ist_schreibgeschuetzt() && st.ist_anlass_rueckwirkung() && st.gib_fehlerart() == 12) {
        // The catalogue test above has already read the old code, so KZ03 can still name it. The
        // record gets the not-given mark and the field a forced blank, which keeps the two in
        // step.
        st.setze_fehlerart(static_cast<int>(NG));
        if (st.feingabe_fehlerart) st.feingabe_fehlerart->setze_pflichteintrag(FEHLERART_LEER, CQString(" "));
    }
}

void pruefe_b_beginn_ns_anlass_energie(SPlausiB& p)
{
    CStoerung& st = p.stoerung;
    const CZeitVDN& beginn = st.gib_ta();
    const CSchluessel& s = st.schluessel();

    if (!p.niederspannung_schluessel) {
        if (beginn.ist_ungueltig())
            p.melde(B, "R29");
        else if (p.netz_basis && static_cast<unsigned>(beginn.gib_jahr()) != p.netz_basis->schluessel.jahr)
            p.melde(B, "R113");
        const int auswirkung = st.gib_auswirkung();
        if (p.ab_2006 && st.ist_hochspannung() && (auswirkung == 22 || auswirkung == 23 || auswirkung == 24))
            p.melde(B, "R117");
    } else if (st.gib_erfassungsmodus() != 4) {
        // Outside entry mode 4 a low-voltage fault has to leave these fields empty. In mode 4
        // neither branch runs, so begin and location are not judged here.
        if (!s.gib_vdn_sternpunkt_text().empty()) p.melde(B, "RZ32");
        if (!s.gib_vdn_erdschluss_text().empty()) p.melde(B, "RZ33");
        if (!beginn.ist_ungueltig()) p.melde(B, "RZ34");
        sperre(st.feingabe_auswirkung, NS_AUSWIRKUNG);
        if (!st.gib_auswirkung_code().empty()) p.melde(B, "RZ35");
        sperre(st.feingabe_fehlerart, NS_FEHLERART);
        if (!st.gib_fehlerart_code().empty()) p.melde(B, "RZ36");
        sperre(st.feingabe_unterbrechung, NS_UNTERBRECHUNG);
        if (!st.gib_unterbrechung_code().empty()) p.melde(B, "RZ37");
        sperre(st.feingabe_rueckwirkung, NS_RUECKWIRKUNG);
        if (!st.gib_hr_code().empty()) p.melde(B, "RZ38");
        const std::vector<CVDNFehlerort*>& orte = st.gib_fehlerorte();
        // Having no location is accepted. Otherwise there must be exactly one, with its location
        // field attached, so two locations give RZ40.
        if (!orte.empty()) {
            const CVDNFehlerort* erster = orte.front();
            if (orte.size() != 1 || !erster || !erster->feingabe_fehlerort) p.melde(B, "RZ40");
            // A null first entry is already covered by RZ40 and is skipped by this test and the
            // next.
            if (erster && erster->gib_ausdauer() != NG_D) p.melde(B, "RZ43");
            if (erster && (erster->gib_schaden() == 0 || erster->gib_schaden() == 1)) p.melde(B, "RZ44");
        }
    }

    // Both the planned-interruption groups and the energy check depend on the mode rule; without
    // it neither runs.
    if (!p.modusregel) return;
    const std::string anlass = gib_vdn_stoerungsanlass(st.gib_anlass());
    // The length test protects the read of the second character, so a bare G passes.
    if (anlass.size() > 1 && anlass[0] == 'G' && !keine_pruefung_gvu_g3()) {
        const char d = anlass[1];
        // Detailed handling bars only G3. Without it G5 to G9 are barred and G3 passes.
        if (ist_detaillierte_behandlung_gvu()) {
            if (d == '3') p.melde(B, "R178");
        } else if (d >= '5' && d <= '9') {
            p.melde(B, "ZEL178");
        }
    }
    pruefe_energie(p);
}
