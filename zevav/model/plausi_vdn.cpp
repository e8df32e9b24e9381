// The VDN plausibility check of one fault: the checks the frame makes
// itself (stage overlap, failed power of customer version 10), the scheme
// check by capture mode, and the stored outcome.
#include "zevav/model/plausi_vdn.h"

#include "zevav/model/cstoerung.h"
#include "zevav/model/cstoerungen.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/stoerungsliste.h"
#include "zevav/model/vu_auswahl.h"

#include "foundation/core/cfehler.h"
#include "foundation/steuer/meldung.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Appends to the text already collected, so the messages appear in the order in which the checks
// run.
void melde(CQString& meldungen, const char* code, const QStringList& werte = {})
{
    meldungen += fuelle_platzhalter(CStoerungen::gib_regel(0, code, true, true), werte);
}

// Every stage that begins before an earlier-beginning stage of the group
// has ended gives "S07" naming that earlier stage. Stages with an invalid
// time are left to the scheme rules.
bool pruefe_ueberlappung(std::vector<CVersorgungsstufen*> gruppe, CQString& meldungen)
{
    // The group is passed by value, so the fault's own list is not changed. Null entries must go
    // before the sort, whose comparison dereferences both stages.
    gruppe.erase(std::remove_if(gruppe.begin(), gruppe.end(),
                                [](const CVersorgungsstufen* v) {
                                    return !v || v->gib_beginn_direkt().ist_ungueltig() ||
                                           v->gib_ende_direkt().ist_ungueltig();
                                }),
                 gruppe.end());
    // Stages with the same begin are ordered by their end, and full ties keep their list order, so
    // the messages come out the same on each run.
    std::stable_sort(gruppe.begin(), gruppe.end(), [](const CVersorgungsstufen* a, const CVersorgungsstufen* b) {
        if (a->gib_beginn_direkt() != b->gib_beginn_direkt()) return a->gib_beginn_direkt() < b->gib_beginn_direkt();
        return a->gib_ende_direkt() < b->gib_ende_direkt();
    });
    bool ok = true;
    // The stage with the latest end so far, which need not be the one just before. If stage 1 runs
    // from 10 to 14, stage 2 from 11 to 12 and stage 3 from 13 to 15 o'clock, both 2 and 3 overlap
    // stage 1; comparing neighbours only would miss stage 3.
    const CVersorgungsstufen* laengste = nullptr;
    for (const CVersorgungsstufen* vu : gruppe) {
        // A stage that begins exactly when the other ends does not overlap.
        if (laengste && laengste->gib_ende_direkt() > vu->gib_beginn_direkt()) {
            melde(meldungen, "S07", {QString::number(laengste->gib_stufennummer())});
            ok = false;
        }
        if (!laengste || vu->gib_ende_direkt() > laengste->gib_ende_direkt()) laengste = vu;
    }
    return ok;
}

bool pruefe_ueberlappungen(const CStoerung& st, CQString& meldungen)
{
    // In capture modes 2 and 3 all stages form one group. Otherwise types 0 and 1 are checked
    // separately and may overlap each other, and stages of other types are not checked.
    const bool oe = st.ist_erfassungsmodus_2_oder_3();
    std::vector<CVersorgungsstufen*> erste;
    std::vector<CVersorgungsstufen*> zweite;
    for (CVersorgungsstufen* vu : st.gib_versorgungsstufen()) {
        if (!vu) continue;
        if (oe || vu->gib_vutyp() == 0)
            erste.push_back(vu);
        else if (vu->gib_vutyp() == 1)
            zweite.push_back(vu);
    }
    // Both groups are checked before the results are combined; calling them inside the && would
    // drop the messages of the second group once the first had failed.
    const bool ok_1 = pruefe_ueberlappung(erste, meldungen);
    const bool ok_2 = pruefe_ueberlappung(zweite, meldungen);
    return ok_1 && ok_2;
}

// Entered against summed failed power, in MW: equal within rounding.
bool ist_gleiche_leistung(double a, double b)
{
    // The tolerance grows with the larger figure but does not fall below 1e-6 MW. At 250 MW it is
    // 0.00025 MW.
    return std::fabs(a - b) <= 1e-6 * std::max(1.0, std::max(std::fabs(a), std::fabs(b)));
}

}  // namespace

bool plausi_vdn(CStoerung& st, CQString& meldungen, bool mit_netzpruefung)
{
    // The object needs a name so that it lasts until the function returns; an unnamed one would be
    // gone at the end of this line.
    const vu_auswahl::CPruefLauf lauf;
    setze_programm_schreibgeschuetzt(st.ist_schreibgeschuetzt());
    // Customer version 2 is checked even without VDN relevance. A fault that is left out gets
    // status 1 and counts as passed in class 0.
    if ((!st.ist_vdnrelevant(false) && gib_kundenversion() != 2) || st.ist_schaltversager()) {
        st.aktualisiere_auswahllisten();
        st.setze_pruefstatus(1, false);
        st.setze_schreibschutz(st.ist_schreibgeschuetzt());
        st.gib_pruefstatus_vek()[0] = true;
        return true;
    }

    bool ergebnis = true;
    if (st.gib_vu_gruppiert_nach_stationen() != 2 && !pruefe_ueberlappungen(st, meldungen)) ergebnis = false;
    if (gib_kundenversion() == 10 && st.ist_hochspannung()) {
        const double eingegeben = st.gib_moausgefmw();
        // 99999999.0 marks an entry that was not made. It is tested first so that a missing entry
        // gives S08 and not a difference in S09.
        if (eingegeben == 99999999.0) {
            melde(meldungen, "S08");
            ergebnis = false;
        } else if (!ist_gleiche_leistung(eingegeben, st.gib_vu_wirkleistung(0, 0))) {
            melde(meldungen, "S09");
            ergebnis = false;
        }
    }
    // The scheme check runs even if a check above has failed, so the user gets all messages at
    // once.
    switch (st.gib_erfassungsmodus()) {
    case 0:
    case 2:
        if (!plausi_vdn_a(st, meldungen, mit_netzpruefung)) ergebnis = false;
        break;
    case 1:
    case 3:
    case 4:
        if (!plausi_vdn_b(st, meldungen, mit_netzpruefung)) ergebnis = false;
        break;
    // An unknown capture mode is written to the log only; meldungen gets no text, and the caller
    // just sees the result false.
    default:
        protokolliere_meldung(E_WARNUNG, CStoerung::klassen_id(), CQString("plausi_vdn"),
                              CQString(QCoreApplication::translate(
                                  "QObject", "Plausibilisierung für aktuelles Erfassungsschema nicht möglich")));
        ergebnis = false;
        break;
    }
    // Status 1 means passed and 2 failed. The result is also stored under class 0, next to the
    // classes of the additional checks.
    st.setze_pruefstatus(ergebnis ? 1 : 2, true);
    st.gib_pruefstatus_vek()[0] = ergebnis;
    return ergebnis;
}
