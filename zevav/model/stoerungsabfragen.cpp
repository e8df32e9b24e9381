// The fault list queries of CStoerungen: faults by cause, the cause
// correction, the years with faults and the stage statistics.
#include "zevav/model/cstoerungen.h"

#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/netzkennzahlen.h"
#include "zevav/model/netzliste.h"

namespace {

// Marks a stage value that was not given; gib_stufenmittelwert leaves it out of the mean.
constexpr int64_t NICHT_GESETZT = 99999999;

// The networks of the year, of that operator when it is given.
std::vector<CNetzZeiger> netze(int jahr, const CQString& netzbetreiber)
{
    std::vector<CNetzZeiger> ergebnis;
    // The cast below would turn -1 into 4294967295 and ask for that year.
    if (jahr < 0) return ergebnis;
    for (const auto& n : gib_netze_des_jahres(static_cast<uint32_t>(jahr)))
        if (n && (netzbetreiber.isEmpty() || n->gib_schluessel_wert().evunummer == netzbetreiber))
            ergebnis.push_back(n);
    return ergebnis;
}

// The stage value that wert chooses; 99999999 when not given.
int64_t stufenwert(const CVersorgungsstufen& vu, int wert)
{
    // An unknown choice gives 0, which is not the marker for "not given": it counts as a term, and
    // the mean of such terms is 0.0.
    switch (wert) {
    case 0: return vu.gib_anz_unterbr_kunden_geregelt();
    case 1: return vu.gib_anz_unterbr_stationen_direkt();
    case 2: return vu.gib_rt_r_s();
    case 3: return vu.gib_rt_r_i();
    case 4: return vu.gib_rt_r_l();
    case 5: return vu.gib_rt_k_e();
    case 6: return vu.gib_rt_k_h();
    case 7: return vu.gib_rt_k_g();
    case 8: return vu.gib_rt_k_l();
    case 9: return vu.gib_rt_k_s();
    default: return 0;
    }
}

}  // namespace

std::vector<CStoerung*> CStoerungen::gib_stoerungen_mit_anlass(int jahr, const CQString& netzbetreiber,
                                                               const std::set<CQString>& anlaesse)
{
    std::vector<CStoerung*> ergebnis;
    // An empty set means no cause, not all causes, unlike the empty operator, which matches every
    // network.
    if (anlaesse.empty()) return ergebnis;
    for (CStoerung* st : gib_stoerungen_der_netze(netze(jahr, netzbetreiber)))
        if (st && anlaesse.count(CQString(QString::fromLatin1(st->gib_anlass_text().c_str()))) > 0)
            ergebnis.push_back(st);
    return ergebnis;
}

// Returns the faults left as they were because the write right is missing or the fault is
// write-protected; an empty result means that no fault was held back. Null entries are skipped
// without being reported. The remaining faults are changed even when some are refused.
std::vector<CStoerung*> CStoerungen::setze_anlass_fuer_alle(const std::vector<CStoerung*>& stoerungen,
                                                            const CQString& anlass)
{
    const QByteArray code = anlass.toLatin1();
    std::vector<CStoerung*> unveraendert;
    for (CStoerung* st : stoerungen) {
        if (!st) continue;
        if (!st->ist_schreibrechte() || st->ist_schreibgeschuetzt()) {
            unveraendert.push_back(st);
            continue;
        }
        st->setze_anlass(code.toStdString(), false);
    }
    return unveraendert;
}

std::set<int> CStoerungen::gib_jahre_mit_stoerungen(const CQString& netzbetreiber)
{
    std::set<int> jahre;
    // A year counts once a network of the operator has a fault in it; the set returns the years in
    // ascending order.
    for (uint32_t jahr : gib_jahre()) {
        const int j = static_cast<int>(jahr);
        if (!gib_stoerungen_der_netze(netze(j, netzbetreiber)).empty()) jahre.insert(j);
    }
    return jahre;
}

// Entry k is the number of faults with more than k counted stages. Faults with 2, 3 and 1 stages
// build {1,1}, then {2,2,1}, then {3,2,1}. The numbers therefore do not rise from one entry to the
// next, and no faults give an empty list.
std::vector<int> CStoerungen::gib_stufenhaeufigkeit(const std::vector<CStoerung*>& stoerungen)
{
    std::vector<int> anzahl;
    for (const CStoerung* st : stoerungen) {
        if (!st) continue;
        const int n = st->zaehle_vdnrelevante_stufen(0);
        for (int k = 0; k < n; ++k) {
            // k runs up from 0, so a missing entry is exactly the next one and appending it keeps
            // position and stage in step.
            if (static_cast<size_t>(k) < anzahl.size())
                ++anzahl[static_cast<size_t>(k)];
            else
                anzahl.push_back(1);
        }
    }
    return anzahl;
}

double CStoerungen::gib_stufenmittelwert(const std::vector<CStoerung*>& stoerungen, int position, int wert)
{
    // Faults without a stage at the position are left out of sum and count. Values of 10, 99999999
    // and 20 give 30 / 2 = 15; with no term left the result is 0.0, which a true mean of 0 also
    // gives.
    double summe = 0.0;
    int anzahl = 0;
    for (const CStoerung* st : stoerungen) {
        const CVersorgungsstufen* vu = st ? st->gib_versorgungsstufe_sortiert_nr(position) : nullptr;
        if (!vu) continue;
        const int64_t w = stufenwert(*vu, wert);
        // A value not given is no term and does not count.
        if (w == NICHT_GESETZT) continue;
        summe += static_cast<double>(w);
        ++anzahl;
    }
    return anzahl == 0 ? 0.0 : summe / anzahl;
}

int CStoerungen::gib_mittlere_stufendauer(const std::vector<CStoerung*>& stoerungen, int position)
{
    // Summed in 64 bits so that many long durations do not overflow an int. The division drops the
    // fraction: 100 and 101 give 100.
    int64_t summe = 0;
    int64_t anzahl = 0;
    for (const CStoerung* st : stoerungen) {
        const CVersorgungsstufen* vu = st ? st->gib_versorgungsstufe_sortiert_nr(position) : nullptr;
        if (!vu) continue;
        summe += vu->gib_dauer_sekunden();
        ++anzahl;
    }
    return anzahl == 0 ? 0 : static_cast<int>(summe / anzahl);
}
