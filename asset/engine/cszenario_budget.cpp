// The budget of a year before its objects are processed: the budget shares
// of strategy 20 and the ranking and renewal plans of the optimal renewal
// (strategies 31 and 32).
#include "asset/engine/cszenario.h"

#include "asset/calterungsmodell.h"

#include <QCoreApplication>

#include <cmath>

namespace {

// Splits a year's money before the objects are processed, in two separate ways. verteile_budget
// rescales the cost model's shares over the objects that still hold quantity and leaves the result
// in fanteil_budget and fbudget. ermittle_optimale_erneuerung rates the age groups, collects them
// in frangliste and passes the outcome on through ferneuerungsplan. berechne_jahr calls the one
// that suits the strategy ahead of its walk over fsimulationsliste, and berechne_objekt then reads
// those fields, so they have to be fresh by that time.
QString tr(const char* text)
{
    return QCoreApplication::translate("Cszenario", text);
}

}  // namespace

double Cszenario::gib_gesamtmenge(const CSimulation& simulation) const
{
    double summe = 0.0;
    for (const auto& [baujahr, menge] : simulation.fmengen) summe += menge;
    return summe;
}

// Has to use the same condition on the quantity as verteile_budget, or the rescaled shares would
// no longer add up to 100.
double Cszenario::gib_summe_budgetanteile()
{
    double summe = 0.0;
    for (const auto& [schluessel, objekt] : fsimulationsliste)
        if (gib_gesamtmenge(*objekt) > 0) summe += fkostenmodell.gib_anteil_budget(objekt->fmengenobjekt);
    return summe;
}

void Cszenario::verteile_budget(double rest)
{
    log(CQString(tr("Budget-Anteile prüfen bzw. neu verteilen")));
    const double gesamt = fbudget + rest;
    const double modellsumme = gib_summe_budgetanteile();
    int aenderungen = 0;
    for (auto& [schluessel, objekt] : fsimulationsliste) {
        CSimulation& o = *objekt;
        if (gib_gesamtmenge(o) > 0) {
            const double anteil = fkostenmodell.gib_anteil_budget(o.fmengenobjekt);
            // The base is the model's share and not last year's fanteil_budget, so rescaling does
            // not build up over the years. With shares 30 and 20 left, the sum is 50 and they
            // become 60 and 40 percent; a budget of 1000 plus a rest of 100 then gives 660 and
            // 440. A sum of 0 gives 0 instead of a division by zero.
            const double neu = modellsumme > 0 ? 100.0 * anteil / modellsumme : 0.0;
            const double teil = neu / 100.0 * gesamt;
            // A share that is not a number counts as changed.
            if (!(neu == o.fanteil_budget)) {
                log(CQString(tr("%1: Anteil alt %2%  Anteil neu %3% Teil-Budget [T€] %4")
                                 .arg(o.gib_text(false, false, true))
                                 .arg(o.fanteil_budget)
                                 .arg(neu)
                                 .arg(teil)));
                ++aenderungen;
            }
            o.fanteil_budget = neu;
            o.fbudget = teil;
        } else {
            o.fanteil_budget = 0.0;
            o.fbudget = 0.0;
        }
    }
    if (aenderungen == 0) log(CQString(tr("-- keine Änderung --")));
}

void Cszenario::ermittle_optimale_erneuerung(int32_t jahr)
{
    const QString option = foption1 ? tr("- Erneuerung nur wenn Nutzungsdauer überschritten - ") : QString();
    if (fstrategie == 31)
        log(CQString(tr("- Ermittle optimale Erneuerung bei Minimierung der Störungsrate %1-").arg(option)));
    else if (fstrategie == 32)
        log(CQString(tr("- Ermittle optimale Erneuerung bei Minimierung der Reparaturkosten %1-").arg(option)));
    else
        return;
    frangliste.clear();

    // The ranking: benefit per T€ of renewing each group.
    for (auto& [schluessel, objekt] : fsimulationsliste) {
        CSimulation& o = *objekt;
        // Cleared before the cost check below, so that an object skipped there does not keep last
        // year's plan.
        o.ferneuerungsplan.clear();
        fmenge = &o.fmengenobjekt;
        const double ke = o.fkosten_erneuerung;
        // Keeps the divisions by ke, here and in the allocation, away from zero.
        if (ke <= 0) continue;
        for (const auto& [bj, q] : o.fmengen) {
            if (!(q > 0)) continue;
            const int a = jahr - bj;
            if (foption1 && a <= o.fnutzungsdauer) continue;
            const CAlterungsModell* alt = nullptr;
            const CAlterungsModell* neu = nullptr;
            double w_alt = 1.0;
            double w_neu = 1.0;
            if (fstrategie == 31) {
                alt = o.falterungsmodell_stoerung;
                neu = o.fersatz ? o.fersatz->falterungsmodell_stoerung : alt;
            } else {
                alt = o.falterungsmodell_schaden;
                // Strategy 31 compares bare counts with weight 1; here they are weighted with the
                // damage cost, old and new side separately because the replacement may cost
                // something else.
                w_alt = w_neu = o.fkosten_schaden;
                neu = alt;
                if (o.fersatz) {
                    neu = o.fersatz->falterungsmodell_schaden;
                    w_neu = o.fersatz->fkosten_schaden;
                }
            }
            const CKurvenPunkt* zeile = alt ? alt->finde_punkt(a, true) : nullptr;
            if (!zeile) {
                fmeldung = CQString(tr("%1: Fehlende Angabe für Alter %2 in der Alterungskurve %3!")
                                        .arg(o.gib_text(false, false, true))
                                        .arg(a)
                                        .arg(alt ? QString(alt->gib_bezeichnung()) : QString()));
                log(farbig(2, fmeldung));
                continue;
            }
            // A new curve without rows has nothing to compare with: the
            // group is not ranked.
            const CKurvenPunkt* zeile0 = neu ? neu->finde_punkt(0, true) : nullptr;
            if (!zeile0) continue;
            if (!(zeile->rate > zeile0->rate)) continue;
            double m = q;
            // A group that costs more than the whole year's budget is rated on the part the budget
            // can pay: with ke 2, quantity 80 and budget 100, m becomes 50. The cap uses the full
            // budget, since what better groups will leave over is not known yet.
            if (ke * m > fbudget) {
                m = fbudget / ke;
                if (o.ist_stueck()) m = std::trunc(m);
            }
            const double e_alt = alt->berechne_ereignisse(a, m, falterungskurve);
            const double e_neu = neu->berechne_ereignisse(0, m, falterungskurve);
            const double delta = e_alt * w_alt - e_neu * w_neu;
            // Without a renewable quantity the ratio is 0/0, not a number:
            // such groups are ranked last.
            const double verhaeltnis = delta / (ke * m);
            frangliste.emplace(CRanglistenSchluessel{verhaeltnis, delta, a}, CRanglistenEintrag{&o, bj});
        }
    }

    // The allocation from the best ratio down.
    double budget = fbudget;
    for (auto it = frangliste.rbegin(); it != frangliste.rend(); ++it) {
        CSimulation& o = *it->second.fsimulation;
        const int32_t bj = it->second.fbaujahr;
        const double ke = o.fkosten_erneuerung;
        const auto gruppe = o.fmengen.find(bj);
        double q = gruppe == o.fmengen.end() ? 0.0 : gruppe->second;
        double c = ke * q;
        // A group the remaining money cannot cover is renewed in part. With 40 left and ke 3, a
        // group of 20 would cost 60, so q becomes 13.33 and uses up the rest; in whole pieces q is
        // 13, c is 39, and the remaining 1 goes on to the lower ranks.
        if (c > budget) {
            c = budget;
            q = budget / ke;
            if (o.ist_stueck()) {
                q = std::trunc(q);
                c = ke * q;
            }
        }
        if (q > 0) o.ferneuerungsplan[bj] = q;
        budget -= c;
        if (budget <= 0) break;
    }
}
