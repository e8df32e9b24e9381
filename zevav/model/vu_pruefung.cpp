// Checks of a supply-restoration stage against the network's Austrian
// customer classes, the weight of its customers and its network-charge loss.
#include "zevav/model/vu_pruefung.h"

#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cst_base.h"
#include "zevav/model/cstoerungen.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/stromglobal.h"
#include "zevav/model/vu_auswahl.h"

#include <QStringList>

#include <cstdint>

namespace {

// The rule set of the Austrian fault checks of scheme B.
constexpr int REGELWERK_OE = 3;

// The order has to match the index of gib_kundenklasse: 0 to 2 are the regional classes, 3 to 7
// the components, which pruefe_oe adds up separately. The names are converted with fromUtf8, so
// this source has to stay UTF-8.
const char* const klassennamen[CVersorgungsstufen::ANZAHL_KLASSEN] = {
    "regional städtisch", "regional intermediär", "regional ländlich",    "Komp. Lastgang",
    "Komp. Haushalt",     "Komp. Gewerbe",        "Komp. Landwirtschaft", "Komp. Sonstige"};

// A fault without a first fault location is not exempt. The code test gets true from 2020 on, so
// faults of 2019 and 2020 can be judged differently for the same code.
bool erster_fehlerort_ausgenommen(const CStoerung& st)
{
    const CVDNFehlerort* fe = st.gib_erster_fehlerort();
    return fe && fe->ist_rueckwirkungscode(st.gib_jahr() >= 2020);
}

}  // namespace

CQString gib_stoerungsregel_meldung(int art, const CQString& code, const QStringList& werte)
{
    return CQString(fuelle_platzhalter(CStoerungen::gib_regel(art, code, true, true), werte));
}

// Returns true when the stage passes or when the check does not apply to it. Messages are appended
// to text, whose earlier content stays. Callers looping over the stages can pass plaetze, which
// spares looking up the stage number separately for each stage.
bool CVu_base::pruefe_oe(CQString& text, const vu_auswahl::CStufenplaetze* plaetze)
{
    const CStoerung* st = gib_stoerung();
    auto* stufe = dynamic_cast<CVersorgungsstufen*>(this);
    if (!st || !stufe || !st->ist_erfassungsmodus_2_oder_3()) return true;
    // Held until the end of the function because netz is only a raw pointer obtained from it.
    const std::shared_ptr<CGGDatensatzBasis> gg = st->gib_gg();
    const CGGDatensatz* netz = gg ? gg->gib_wertedatensatz() : nullptr;
    if (!netz || netz->ist_hoechstspannung()) return true;

    const auto melde = [&text](const char* code, const QStringList& werte) {
        text += gib_stoerungsregel_meldung(REGELWERK_OE, CQString(code), werte);
    };
    // Such a stage may carry no customers at all, so the class comparisons are skipped. An unset
    // count or a year before 2015 counts as 0: 12 customers give OE1 in 2016 and pass in 2014.
    if (ist_vutyp_ms_hs()) {
        uint32_t n = gib_anz_unterbr_kunden_geregelt();
        if (n == 99999999 || st->gib_jahr() < 2015) n = 0;
        if (n == 0) return true;
        melde("OE1", {});
        return false;
    }

    bool ok = true;
    const int nr = plaetze ? plaetze->gib_nummer(*this) : gib_stufennummer();
    // Fetched once and handed to each of the eight gib_kunden calls below.
    const std::vector<int32_t> matrix = netz->gib_komponenten_gesamt();
    int64_t c[CVersorgungsstufen::ANZAHL_KLASSEN];
    // The stage numbers its classes from 0, the network record from 1, hence i + 1. An unset class
    // counts as 0. With 30 customers entered and 25 in the network, K01 is reported with both
    // numbers, and the loop goes on so that each exceeded class gets its message.
    for (int i = 0; i < CVersorgungsstufen::ANZAHL_KLASSEN; ++i) {
        const int32_t n = stufe->gib_kundenklasse(i);
        c[i] = n == 99999999 ? 0 : n;
        const int netzkunden = netz->gib_kunden(i + 1, matrix);
        if (c[i] > netzkunden) {
            melde("K01", {QString::number(c[i]), QString::fromUtf8(klassennamen[i]), QString::number(netzkunden),
                          QString::number(nr)});
            ok = false;
        }
    }
    // The check only reports: the stage's customers stay as entered.
    const int64_t r = c[0] + c[1] + c[2];
    const int64_t k = c[3] + c[4] + c[5] + c[6] + c[7];
    // Both groups split the same customers, once by region and once by component. Regional classes
    // of 10, 5 and 0 against components of 8, 4, 0, 0 and 0 give 15 and 12, and so K02.
    if (r != k) {
        melde("K02", {QString::number(r), QString::number(k), QString::number(nr)});
        ok = false;
    }
    // Independent of the comparison above: 0 against 7 reports K02 and V01, while 0 against 0
    // reports V01 alone.
    if (!ist_summe_kunden_0_erlaubt() && (r < 1 || k < 1)) {
        melde("V01", {QString::number(nr)});
        ok = false;
    }
    return ok;
}

// Only counting 8 weights a stage. The order of the tests decides: force majeure gives 0 before
// the cause is looked at, and a fault of the cause category gets 0 or 0.5 without its fault
// location being asked.
double CVu_base::gib_gewichtung(int zaehlart) const
{
    if (zaehlart != 8) return 1.0;
    const CStoerung* st = gib_stoerung();
    if (!st) return 1.0;
    if (st->ist_hoehere_gewalt()) return 0.0;
    if (st->pruefe_anlass_kategorie()) return st->gib_anlass() == 49 ? 0.0 : 0.5;
    return erster_fehlerort_ausgenommen(*st) ? 0.0 : 1.0;
}

double CVu_base::gib_netzentgeltverlust() const
{
    const CStoerung* st = gib_stoerung();
    if (!st || !st->ist_vdnrelevant()) return 0.0;
    if (st->ist_hoehere_gewalt() && !ist_netzentgeltberechnung_bei_hg()) return 0.0;
    if (erster_fehlerort_ausgenommen(*st) || st->gib_anlass() == 49) return 0.0;
    // Only fvutyp 0 and 1 contribute, which are the kinds 1 and 2 of the selections.
    if (!fvdnrelevant || (fvutyp != 0 && fvutyp != 1)) return 0.0;
    double wert = 0.0;
    // Low voltage is valued by customer minutes, medium voltage by MVA minutes times a factor for
    // year and network operator; other voltages stay at 0. An unset quantity has to become 0
    // before a factor touches it. With an assumed factor of 0.3, 200 MVA minutes give 60, and the
    // cause category halves them to 30.
    if (ist_dauer_relevant(4)) {
        if (st->ist_niederspannung()) {
            wert = gib_ausgef_kundenmin();
            if (wert == 99999999.0) wert = 0.0;
        } else if (st->ist_mittelspannung()) {
            wert = gib_ausgef_mvamin();
            if (wert == 99999999.0)
                wert = 0.0;
            else
                wert *= gib_netzentgeltfaktor(static_cast<int>(st->gib_jahr()), st->schluessel().evunummer);
        }
        if (st->pruefe_anlass_kategorie()) wert *= 0.5;
    }
    return wert * gib_monetarisierungsfaktor(static_cast<int>(st->gib_jahr()));
}
