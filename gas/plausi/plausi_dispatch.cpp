#include "gas/plausi/gas_plausi.h"
#include "gas/plausi/plausi_einstellungen.h"
#include "gas/plausi/plausi_hilfen.h"

#include "foundation/core/cfehler.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/meldung.h"
#include "gas/model/cgasmisc.h"
#include "gas/model/cgasnetz.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/cgasversorgungsstufen.h"
#include "gas/model/gas_bezeichner.h"
#include "gas/model/registrierung_gas.h"

#include "foundation/steuer/cqstringsteuer.h"

#include <QCoreApplication>

#include <algorithm>
#include <string>
#include <vector>

using namespace gas_plausi;

namespace {

} // namespace

CVariableSteuer<EBool>& gib_sv_gas_dvgw_datenmeldung_ueber_orvesta()
{
    static auto* variable =
        new CVariableSteuer<EBool>("/Orvesta/Gas/DVGW-Datenmeldung_ueber_Orvesta", E_NEIN, "", "");
    return *variable;
}

void registriere_gas_plausi_einstellungen() { gib_sv_gas_dvgw_datenmeldung_ueber_orvesta(); }

namespace {

// The active classes, read once per dispatch; the list is kept per thread
// with the setting's text it was made of and made again when that changes.
struct SAktiveKlassen {
    const std::vector<int>& klassen = gib_aktive_klassen();
    bool operator()(int klasse) const { return std::find(klassen.begin(), klassen.end(), klasse) != klassen.end(); }

    static const std::vector<int>& gib_aktive_klassen()
    {
        // One per-thread object: each one costs a look-up of its own.
        struct SStand {
            std::string text;
            std::vector<int> liste;
            bool gelesen = false;
        };
        thread_local SStand stand;
        // The stored text itself: no conversion while it stays the same.
        const std::string& jetzt = gib_sv_gas_plausi_classes().gib_wert();
        if (!stand.gelesen || jetzt != stand.text) {
            stand.text = jetzt;
            stand.liste = gib_plausi_klassen();
            stand.gelesen = true;
        }
        return stand.liste;
    }
};

// The fault and each of its stages lie apart in memory, over several cache
// lines that the rules read one after the other: asking for all of them at
// once lets their loads overlap. Changes nothing. (Kept out of the
// compiler's analysis across calls, which takes a function of prefetches
// alone for one without effect and drops its calls.)
template <class T>
#if defined(__GNUC__) && !defined(__clang__)
[[gnu::noipa]]
#endif
void hole_voraus(const T* objekt)
{
#if defined(__GNUC__)
    const char* anfang = reinterpret_cast<const char*>(objekt);
    for (size_t stelle = 0; stelle < sizeof(T); stelle += 64) __builtin_prefetch(anfang + stelle);
#else
    static_cast<void>(objekt);
#endif
}

} // namespace

CGasPlausiStatus pruefe_plausibilitaet(CGasStoerung& stoerung, CQString& text, bool benachrichtigen)
{
    hole_voraus(&stoerung);
    for (const CGasVersorgungsstufen* stufe : stoerung.gib_versorgungsstufen()) hole_voraus(stufe);
    CGasPlausiStatus status;
    const SAktiveKlassen ist_plausi_klasse_aktiv;
    if (ist_oesterreich_variante()) {
        status[0] = plausi_oevgw(stoerung, text, true, true, benachrichtigen);
        if (ist_plausi_klasse_aktiv(2)) status[2] = plausi_meldung(stoerung, text);
    } else if (stoerung.gib_netz()) {
        status[0] = plausi_bna(stoerung, text, benachrichtigen);
        if (ist_plausi_klasse_aktiv(1)) status[1] = plausi_dvgw(stoerung, text, true, true, benachrichtigen);
        if (ist_plausi_klasse_aktiv(2)) status[2] = plausi_meldung(stoerung, text);
        if (ist_plausi_klasse_aktiv(3)) status[3] = plausi_evu(stoerung, text);
        if (ist_plausi_klasse_aktiv(4)) status[4] = plausi_statistik(stoerung, text);
    } else {
        // A message without a net passes class 0 without a rule.
        status[0] = true;
        if (ist_plausi_klasse_aktiv(1)) status[1] = plausi_dvgw(stoerung, text, true, true, benachrichtigen);
        if (ist_plausi_klasse_aktiv(2)) status[2] = plausi_meldung(stoerung, text);
    }
    stoerung.uebernimm_plausi_ergebnisse(status);
    if (benachrichtigen) setze_plausi_status(stoerung, status, false);
    return status;
}

bool plausi_dvgw(CGasStoerung& stoerung, CQString& text, bool durchreichen, bool r027, bool fuehrung)
{
    if (!stoerung.ist_pruefung_aktiv(1)) {
        stoerung.setze_plausi_ergebnis(1, true);
        return true;
    }
    bool bestanden = true;
    const bool g410a = stoerung.ist_ab_g410a();
    if (g410a) {
        bestanden = plausi_g410a(stoerung, text, durchreichen, fuehrung);
    } else {
        const CGasNetz* netz = stoerung.gib_netz();
        if (!netz || !stoerung.gib_bool(e_gs_b_DVGWrelevant)) return true;
        const int schema = erfassungsschema(*netz);
        if (schema == schema_a) {
            bestanden = plausi_dvgw_schema_a(stoerung, text, durchreichen);
        } else if (schema == schema_b) {
            bestanden = plausi_dvgw_schema_b(stoerung, text, durchreichen);
        } else {
            protokolliere_meldung(E_WARNUNG, CGasStoerung::klassen_id(), CQString("plausi_dvgw"),
                                  CQString(QCoreApplication::translate(
                                      "CGasStoerung", "Plausibilisierung für aktuelles Erfassungsschema nicht möglich")));
            bestanden = false;
        }
    }
    if (r027 && gib_sv_gas_dvgw_datenmeldung_ueber_orvesta().gib_wert() && stoerung.ist_dvgw_relevant() && g410a &&
        stoerung.gib_zeit(e_gs_v_mdvgw).ist_ungueltig()) {
        melde_stoerungsregel(text, katalog_b, "R027");
        bestanden = false;
    }
    stoerung.setze_plausi_ergebnis(1, bestanden);
    return bestanden;
}

bool plausi_evu(CGasStoerung& stoerung, CQString&)
{
    if (!stoerung.ist_pruefung_aktiv(3)) stoerung.setze_plausi_ergebnis(3, true);
    return true;
}

CGasPlausiStatus pruefe_plausibilitaet(CGasNetz& netz, CQString& text)
{
    CGasPlausiStatus status;
    const SAktiveKlassen ist_plausi_klasse_aktiv;
    if (ist_oesterreich_variante()) {
        status = {{0, true}, {1, true}, {4, true}};
    } else {
        status[0] = !plausi_bna(netz, text);
        if (ist_plausi_klasse_aktiv(1)) status[1] = !plausi_dvgw_netz(netz, text);
        if (ist_plausi_klasse_aktiv(4)) status[4] = !plausi_statistik(netz, text);
    }
    netz.setze_plausi_ergebnisse(status, true);
    return status;
}
