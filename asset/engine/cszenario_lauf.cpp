// The yearly simulation cycle of a scenario: aging, damages and failures,
// renewal by the scenario's strategy, and the quantities and results of
// every object and year.
#include "asset/engine/cszenario.h"

#include "asset/asset_infobasen.h"
#include "asset/calterungsmodell.h"
#include "asset/csimuergebnis.h"
#include "asset/engine/asset_einstellungen.h"
#include "asset/engine/lauf_hilfen.h"
#include "foundation/core/cfehler.h"
#include "foundation/core/zahlformat.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cvariablesteuer.h"
#include "foundation/steuer/meldung.h"
#include "foundation/widgets/zeittexte.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstddef>

using namespace assetlauf;

namespace {

// Runs a scenario year by year and stores what comes of it. berechnen checks the input, opens the
// transaction, prepares the working set and calls berechne_jahr for the years in ascending order;
// that hands out the budget or the plans, sends the objects through berechne_objekt in run order
// and writes the year's totals. The fmengen of an object is turned in place from the distribution
// of year y into that of y + 1, so a year builds on the one before it. A failure or cancel travels
// up through fabbruch, which makes berechnen discard the run.
QString tr(const char* text)
{
    return QCoreApplication::translate("Cszenario", text);
}

// An object kept without curves expects nothing.
int summe_anzahl(const CAlterungsModell* modell, int jahr, const CBaujahrMengen& mengen, int kurve)
{
    return modell ? modell->berechne_ereignisse_summe(jahr, mengen, kurve) : 0;
}

bool mit_mindestwert(const CAlterungsModell* modell) { return modell && modell->ist_konstant(); }

CQString katalogtext(const CDynInfoBasis* katalog, int code)
{
    return katalog ? katalog->gib_langtext(CQString(QString::number(code))) : CQString(QString::number(code));
}

}  // namespace

// ---------------------------------------------------------------------------
// Writing through the result stores

bool CLaufSchreiber::menge_ergaenzen(CSimulation& objekt, int jahr, int baujahr, double menge)
{
    return objekt.fergebnisse && objekt.fergebnisse->db_menge_ergaenzen(jahr, &objekt, baujahr, menge);
}

bool CLaufSchreiber::menge_update(CSimulation& objekt, int jahr, int baujahr, int schaeden, int stoerungen,
                                  int nutzungsdauer, double menge)
{
    return objekt.fergebnisse &&
           objekt.fergebnisse->db_menge_update(jahr, &objekt, baujahr, schaeden, stoerungen, nutzungsdauer, menge);
}

bool CLaufSchreiber::ergebnis_ergaenzen(CSimuErgebnis* speicher, int jahr, int schaeden, int stoerungen,
                                        double erneuert, double kosten_schaden, double kosten_stoerung,
                                        double kosten_erneuerung, double rueckstau)
{
    return speicher && speicher->db_ergebnis_ergaenzen(jahr, schaeden, stoerungen, erneuert, kosten_schaden,
                                                       kosten_stoerung, kosten_erneuerung, rueckstau);
}

// ---------------------------------------------------------------------------
// Curve tables

void Cszenario::leere_kurventabellen()
{
    fkurventabellen.clear();
    // The two slots point into the map just emptied, so they have to go with it.
    fkurven_zuletzt[0] = fkurven_zuletzt[1] = {};
}

const Cszenario::SKurventabelle& Cszenario::gib_kurventabelle(const CAlterungsModell* modell)
{
    if (fkurventabellen_art != falterungskurve) {
        leere_kurventabellen();
        fkurventabellen_art = falterungskurve;
    }
    // The check on tabelle matters for a null model: an unused slot holds a null model too and
    // would otherwise match without having a table.
    for (const auto& [m, tabelle] : fkurven_zuletzt)
        if (tabelle && m == modell) return *tabelle;
    auto [it, neu] = fkurventabellen.try_emplace(modell);
    fkurven_zuletzt[1] = fkurven_zuletzt[0];
    // The address stays valid because an unordered_map does not move its elements when it grows.
    fkurven_zuletzt[0] = {modell, &it->second};
    if (neu && modell) {
        int hoechstes = -1;
        // Ages from 0 to the highest one on the curve are read in advance; the value for age -1
        // serves for ages outside that range. With a highest age of 3, werte has four entries and
        // rate(7) returns sonst. A null model skips this, which leaves werte empty and sonst at 0.
        for (const CKurvenPunkt* p : modell->gib_kurve()) hoechstes = std::max(hoechstes, static_cast<int>(p->alter));
        for (int a = 0; a <= hoechstes; ++a) it->second.werte.push_back(modell->gib_rate(a, falterungskurve));
        it->second.sonst = modell->gib_rate(-1, falterungskurve);
    }
    return it->second;
}

// ---------------------------------------------------------------------------
// The run

void Cszenario::berechnen(CQLogBase* log_)
{
    const double prozent = gib_sv_assetsimulation_intervall_gleichverteilung().gib_wert();
    setze_log(log_);
    fanzahl_objekte = fsimulation.db_gib_anzahl_objekte(fid);
    CZeitVDN start;
    start.setze_jetzt();
    fdatenjahr = fstartjahr - 1;
    if (flog) flog->setze_offen_halten();

    log(CQString(tr("-- Simulation %1 wird gestartet %2 --")
                     .arg(fname, QString::fromStdString(start.gib_datum_zeit_text(true, true, false)))));
    log(CQString(tr("Startjahr der Simulation: %1").arg(fstartjahr)));
    log(CQString(tr("Simulationsjahre: %1").arg(fdauer)));
    // This check and the next one return before the transaction starts, so the stored results stay
    // as they are.
    if (fdauer < 1) {
        fmeldung = CQString(tr("Die Zahl der Simulationsjahre muss größer 0 sein !"));
        protokolliere_meldung(E_SYNTAXFEHLER, funktion_klasse(), CQString("berechnen"), fmeldung);
        return;
    }
    log(CQString(tr("Simulationsobjekte: %1").arg(fanzahl_objekte)));
    if (fanzahl_objekte < 1) {
        fmeldung = CQString(tr("Die Zahl der Simulationsobjekte muss größer 0 sein !"));
        protokolliere_meldung(E_SYNTAXFEHLER, funktion_klasse(), CQString("berechnen"), fmeldung);
        return;
    }

    log(CQString(tr("Alterungskurven: %1").arg(katalogtext(info_alterungskurve, falterungskurve))));
    log(CQString(tr("Berechnungsvariante: %1").arg(katalogtext(info_simu_erneuerungsstrategie, fstrategie))));
    const QString budgetzeile = tr("Jahres Gesamt-Bugdet [T€]: %1").arg(fbudget) + QLatin1Char('\n');
    switch (fstrategie) {
    case 20:
    case 30: log(CQString(budgetzeile)); break;
    case 31:
    case 32:
        if (foption1) log(CQString(tr("Option1: Erneuerung nur wenn Nutzungsdauer überschritten")));
        log(CQString(budgetzeile));
        break;
    case 40:
        if (foption1)
            log(CQString(tr("Option1: 1:1 Ersatz")));
        else
            log(CQString(tr("Option1: Gleichverteilung +/- %1% um Nutzungsdauer").arg(prozent)));
        if (fzeitfenster < 1)
            log(CQString(tr("Rückstau: KEIN Abbau") + QLatin1Char('\n')));
        else
            log(CQString(tr("Rückstau: Abbau über %1 Jahre").arg(fzeitfenster) + QLatin1Char('\n')));
        break;
    default: break;
    }

    wartecursor(true);
    fergebnis->fszenario_id = fid;
    fergebnis->fsimulation_id = -1;
    log(CQString(tr("- Lösche alte Ergebnisse")));
    // The run is one transaction: a failed or cancelled run leaves the
    // results of the run before it.
    if (!fergebnis->db_initialisiere()) {
        fmeldung = fergebnis->gib_fehlertext();
        wartecursor(false);
        return;
    }
    fergebnis->db_beginne_lauf();
    auto verwerfen = [this] {
        if (fergebnis->ist_lauf_offen()) fergebnis->db_verwirf_lauf();
        wartecursor(false);
    };
    if (!fergebnis->db_loesche(fid, -2)) {
        verwerfen();
        return;
    }
    // One step per object and year, matching the counter in berechne_objekt: 10 years with 50
    // objects give 500.
    if (flog) flog->setze_gesamtschritte(static_cast<unsigned int>(fdauer * fanzahl_objekte));
    if (fergebnis->db_berechnung_ergaenzen(*this) < 0) {
        verwerfen();
        return;
    }
    if (!ermittle_simulationsliste()) {
        verwerfen();
        return;
    }

    fabbruch = false;
    log(CQString());
    log(CQString(tr("- Beginn Berechnungszyklus")));
    CLaufSchreiber schreiber;
    double budget_rest = 0.0;
    int fortschritt = 0;
    // The end is exclusive: start year 2025 with 3 years runs 2025, 2026 and 2027.
    for (int32_t jahr = fstartjahr; jahr < fstartjahr + fdauer; ++jahr) {
        if (ist_abgebrochen()) {
            fabbruch = true;
            break;
        }
        if (!berechne_jahr(jahr, schreiber, budget_rest, fortschritt)) break;
    }

    log(CQString());
    log(CQString());
    CZeitVDN ende;
    ende.setze_jetzt();
    const int32_t sekunden = CZeitVDN::gib_differenz_sekunden(ende, start);
    log(CQString(tr("-- Simulation beendet %1 --  Dauer [hh:mm:ss] %2")
                     .arg(QString::fromStdString(ende.gib_datum_zeit_text(true, true, false)),
                          formatiere_dauer_hhmm(static_cast<unsigned int>(sekunden), true))));
    speichere_protokoll();
    // A confirmation that fails may leave the transaction open, and then it has to be discarded
    // like that of a cancelled run.
    if (fabbruch)
        fergebnis->db_verwirf_lauf();
    else if (!fergebnis->db_bestaetige_lauf() && fergebnis->ist_lauf_offen())
        fergebnis->db_verwirf_lauf();
    wartecursor(false);
}

bool Cszenario::berechne_jahr(int32_t jahr, CLaufSchreiber& schreiber, double& budget_rest, int& fortschritt)
{
    SJahreswerte j;
    // Strategy 1 draws on this one amount across the objects, so the run order decides who gets
    // the money; strategy 20 replaces it per object with the object's own share.
    j.restbudget = fbudget;
    log(CQString(tr("-- Berechne %1").arg(jahr)));
    if (fstrategie == 20) verteile_budget(budget_rest);
    // Reset after the distribution has used last year's rest; from here on it collects the rests
    // of this year.
    budget_rest = 0.0;
    if (fstrategie == 31 || fstrategie == 32) ermittle_optimale_erneuerung(jahr);

    for (auto& [schluessel, objekt] : fsimulationsliste) {
        berechne_objekt(*objekt, jahr, j, budget_rest, fortschritt, schreiber);
        if (fabbruch) break;
    }
    if (fstrategie == 20 && budget_rest > 0) log(CQString(tr("Budget-Rest [T€]: %1").arg(budget_rest)));
    if (!schreiber.ergebnis_ergaenzen(fergebnis.get(), jahr, j.schaeden, j.stoerungen, 0.0, j.kosten_schaden,
                                      j.kosten_stoerung, j.kosten_erneuerung, 0.0))
        fabbruch = true;
    return !fabbruch;
}

// Walks the age groups of one object. Counts and costs come from the quantity before renewal; then
// the strategy splits the group into r (renewed) and q (kept), q is stored for y + 1, and r is
// booked as the new cohort or passed to the replacement. The counts have to come first, as a
// renewal shows in the quantities of the following year.
void Cszenario::berechne_objekt(CSimulation& o, int32_t y, SJahreswerte& j, double& budget_rest, int& fortschritt,
                                CLaufSchreiber& schreiber)
{
    if (ist_abgebrochen()) {
        fabbruch = true;
        return;
    }
    // The unit and key of the object serve the log's lines only.
    fmenge = &o.fmengenobjekt;
    if (flog) setze_aktuelles_objekt(o);
    if (flog && fsimulationsliste.size() > 1) log(o.gib_text(false, false, true));

    const bool s40 = fstrategie == 40;
    // The backlog of the distribution at the start of the year (the
    // quantity past the useful life), summed in the pass over the groups.
    const int32_t rueckstaujahr = s40 && foption1 && fzeitfenster >= 1 ? fdatenjahr : y - 1;
    double rueckstau = 0.0;
    // Local copy of the backlog quantity to clear in a year, used up group by group; frueckstau
    // itself stays unchanged for the next year.
    double quote = o.frueckstau;
    int erwartet = 0;
    // Failures to expect next year if nothing is renewed; strategy 10 lowers the number as it
    // renews groups.
    if (fstrategie == 10) erwartet = summe_anzahl(o.falterungsmodell_stoerung, y + 1, o.fmengen, falterungskurve);
    if (fstrategie == 20) j.restbudget = o.fbudget;

    int schaeden = 0;
    int stoerungen = 0;
    double kosten_schaden = 0.0;
    double kosten_stoerung = 0.0;
    double erneuert = 0.0;
    double kosten_erneuerung = 0.0;
    double neue_menge = 0.0;
    // fmengen becomes the new distribution in place: the groups behind the
    // current one hold their new quantities already. The entry of this year
    // belongs to the new distribution once y_neu is set; when this pass made
    // it, it is no group of the old distribution and is passed over.
    bool y_neu = false;
    bool y_angelegt = false;
    const int32_t beginn = s40 && !foption1 ? o.gib_intervallbeginn() : o.fnutzungsdauer;
    const double ke = o.fkosten_erneuerung;
    // Both references stay valid side by side: the second look-up can add a table but does not
    // clear the map, since the first one has already matched the curve kind.
    const SKurventabelle& kurve_schaden = gib_kurventabelle(o.falterungsmodell_schaden);
    const SKurventabelle& kurve_stoerung = gib_kurventabelle(o.falterungsmodell_stoerung);
    const bool min_schaden_moeglich = mit_mindestwert(o.falterungsmodell_schaden);
    const bool min_stoerung_moeglich = mit_mindestwert(o.falterungsmodell_stoerung);
    // Summed before the walk, because the walk overwrites fmengen.
    double bestand_anfang = 0.0;
    if (min_schaden_moeglich || min_stoerung_moeglich)
        for (const auto& [bj, menge] : o.fmengen) bestand_anfang += menge;

    // By position: the new cohort is inserted while the groups are walked,
    // after the last use of the group's iterator.
    for (size_t i = 0; i < o.fmengen.size(); ++i) {
        const auto gruppe = o.fmengen.begin() + static_cast<std::ptrdiff_t>(i);
        const int32_t bj = gruppe->first;
        const double menge = gruppe->second;
        if (bj == y && y_angelegt) continue;
        if (ist_abgebrochen()) {
            fabbruch = true;
            break;
        }
        // Strictly past the life: with reference year 2024 and a life of 40, build year 1984 is 40
        // years old and not yet backlog, 1983 is. The reference year stays at fdatenjahr when
        // strategy 40 with foption1 clears backlog over a window; otherwise it moves along as y -
        // 1.
        if (rueckstaujahr - bj > o.fnutzungsdauer) rueckstau += menge;
        double q = menge;
        const int a = y - bj;
        double r = 0.0;
        const int32_t lebensdauer = beginn;
        const int gezeigtes_alter = s40 && fzeitfenster < 1 ? -1 : a;

        // Rounded per group, so small groups can come out as 0: a rate of 0.02 on a quantity of 20
        // is 0.4. The minimum after the loop makes up for this on constant curves.
        const int d = kurve_schaden.anzahl(a, q);
        const int s = kurve_stoerung.anzahl(a, q);
        if (!schreiber.menge_update(o, y, bj, d, s, lebensdauer, -1.0)) {
            fabbruch = true;
            break;
        }
        schaeden += d;
        stoerungen += s;
        j.schaeden += d;
        j.stoerungen += s;
        kosten_schaden += d * o.fkosten_schaden;
        kosten_stoerung += s * o.fkosten_stoerung;
        j.kosten_schaden += d * o.fkosten_schaden;
        j.kosten_stoerung += s * o.fkosten_stoerung;

        switch (fstrategie) {
        case 1:
            if (a > o.fnutzungsdauer) {
                // With 100 left and ke 4 the money is enough for 25; of a group of 30 that renews
                // 25 and keeps 5. A cost of 0 renews nothing rather than dividing by zero.
                double betrag = ke > 0 ? j.restbudget / ke : 0.0;
                betrag = std::min(betrag, q);
                r = betrag;
                q -= betrag;
            }
            break;
        case 10:
            if (q > 0 && erwartet > o.fmax_stoerungen && ke > 0) {
                const int f = kurve_stoerung.anzahl(a + 1, q);
                if (flog)
                    CQCat::gib_instanz()->debug(
                        CQString(QStringLiteral("Strategie 10: Jahr %1 Alter %2 Menge %3 erwartet %4 naechstes Jahr %5")
                                     .arg(y)
                                     .arg(a)
                                     .arg(q)
                                     .arg(erwartet)
                                     .arg(f)));
                if (f > 0) {
                    // Renewal goes as far as the excess needs. Expected 12 with a limit of 8 is 4
                    // too many: a group with 3 failures next year goes completely and leaves 9.
                    // The next one, with rate 0.05, quantity 100 and 5 failures, has to remove 1
                    // more, so n is 1 / 0.05 = 20 and 80 stay.
                    const int ueber = erwartet - o.fmax_stoerungen;
                    int entfernt = 0;
                    if (ueber > f) {
                        r = q;
                        q = 0.0;
                        entfernt = f;
                    } else {
                        entfernt = ueber;
                        const double rho = kurve_stoerung.rate(a + 1);
                        if (rho > 0) {
                            double n = ueber / rho;
                            // Possible when f was rounded up; the whole group then goes, and
                            // entfernt stays at ueber.
                            if (n > q)
                                n = q;
                            else
                                entfernt = kurve_stoerung.anzahl(a + 1, n);
                            q -= n;
                            r = n;
                            if (q < 0) q = 0.0;
                        }
                    }
                    erwartet -= entfernt;
                }
            }
            break;
        case 20:
            // Age plays no part here; the object's share is spent on its groups in order of build
            // year until it is used up.
            if (j.restbudget > 0) {
                double betrag = ke > 0 ? j.restbudget / ke : 0.0;
                betrag = std::min(betrag, q);
                if (o.ist_stueck()) betrag = runde_int(betrag);
                r += betrag;
                q -= betrag;
            }
            break;
        case 31:
        case 32: {
            const double plan = o.ferneuerungsplan[bj];
            if (plan > 0) {
                r = plan;
                // Charged here against the planned quantity, which is why the booking further down
                // leaves strategies 31 and 32 out.
                j.restbudget -= plan * ke;
                q -= plan;
                if (j.restbudget < 0) j.restbudget = 0.0;
            }
            break;
        }
        case 40:
            if (q > 0 && a >= lebensdauer) {
                if (foption1) {
                    if (a > lebensdauer) {
                        double x = 0.0;
                        if (fzeitfenster >= 1) {
                            // The quota is spent from the oldest overdue group on: a quota of 30
                            // over groups of 20 and 25 renews 20, then 10, and 15 remain.
                            if (quote > q) {
                                x = q;
                                quote = ohne_rest(quote - q);
                            } else {
                                x = quote;
                                quote = 0.0;
                            }
                        }
                        q = ohne_rest(q - x);
                        r = x;
                    } else if (fzeitfenster >= 1) {
                        r = q;
                        q = 0.0;
                    } else {
                        // The quantity reaching its life is renewed from the
                        // oldest groups; this one stays as backlog.
                        double rest = q;
                        // With 50 reaching their life and older groups of 20 and 40, the first is
                        // emptied, the second falls to 10, r is 50 and q keeps its 50. If the
                        // older groups hold less than that, r is just their sum. The break on
                        // bj_alt relies on fmengen being sorted by build year.
                        for (auto& [bj_alt, eintrag] : o.fmengen) {
                            if (bj_alt >= bj) break;
                            if (ist_abgebrochen()) {
                                fabbruch = true;
                                break;
                            }
                            if (eintrag <= 0) continue;
                            const double t = std::min(rest, eintrag);
                            eintrag -= t;
                            rest -= t;
                            r += t;
                            // The older groups were already stored for y + 1 when their turn came,
                            // so that row is corrected here. eintrag cannot fall below 0, which
                            // keeps the call in the quantity form of menge_update.
                            if (!schreiber.menge_update(o, y + 1, bj_alt, 0, 0, 0, eintrag)) {
                                fabbruch = true;
                                break;
                            }
                            if (rest <= 0) break;
                        }
                    }
                } else {
                    double x = o.gib_erneuerungsanteil(fstartjahr, bj);
                    // A group that gets no share but has reached its useful life is renewed whole
                    // instead of staying on.
                    if (x <= 0 && a >= o.fnutzungsdauer) x = q;
                    q = ohne_rest(q - x);
                    r = x;
                }
            }
            break;
        default: break;
        }
        // The breaks above leave just the switch or its inner loop; this one ends the walk before
        // a half-processed group is stored.
        if (fabbruch) break;

        if (r > 0 && flog) {
            const QString strich = QStringLiteral("---");
            if (gezeigtes_alter >= 1)
                fmeldung = CQString(tr("%1 erneuere %2 %3 Baujahr %4 (%5)")
                                        .arg(strich)
                                        .arg(r)
                                        .arg(feinheit)
                                        .arg(bj)
                                        .arg(gezeigtes_alter));
            else if (foption1)
                fmeldung = CQString(tr("%1 erneuere %2 %3 bis Baujahr %4").arg(strich).arg(r).arg(feinheit).arg(bj));
            else
                fmeldung = CQString(tr("%1 erneuere %2 %3 Baujahr %4").arg(strich).arg(r).arg(feinheit).arg(bj));
            log(farbig(1, fmeldung));
        }
        // Incoming quantity joins the existing group of this year; clearing fzugang keeps the step
        // after the loop from booking it twice.
        if (bj == y && o.fzugang > 0) {
            q += o.fzugang;
            o.fzugang = 0.0;
        }
        if (q > 0 && !schreiber.menge_ergaenzen(o, y + 1, bj, q)) {
            fabbruch = true;
            break;
        }
        // Has to come before the new cohort is entered, since that insertion can make gruppe
        // invalid.
        gruppe->second = q;
        if (bj == y) y_neu = true;
        if (r > 0) {
            erneuert += r;
            const double c = r * ke;
            if (fstrategie == 1 || fstrategie == 20) j.restbudget = ohne_rest(j.restbudget - c);
            if (o.fumwegfaktor > 0) {
                if (flog)
                    log(farbig(1, CQString(tr("%1 ersetze durch %2 km %3")
                                               .arg(QStringLiteral("---"))
                                               .arg(r * o.fumwegfaktor)
                                               .arg(o.fersatz_text))));
                // An r of 2 with a factor of 1.5 adds 3 to the replacement. If that object comes
                // later in the run order it takes them in this year, otherwise they wait in
                // fzugang until the next; the current object gets no new cohort.
                if (o.fersatz) o.fersatz->fzugang += r * o.fumwegfaktor;
            } else {
                neue_menge += r;
                // The entry starts from the current quantity of year y.
                const auto [eintrag, angelegt] = o.fmengen.try_emplace(y, 0.0);
                // An entry made before the current group is no group of
                // this pass (as with the map's order).
                if (angelegt && static_cast<size_t>(eintrag - o.fmengen.begin()) <= i) ++i;
                // The first renewal of the pass also takes in what the year's entry held before,
                // unless the walk has stored that already, so that the row written after the loop
                // covers both.
                if (!y_neu) {
                    neue_menge += eintrag->second;
                    y_neu = true;
                    y_angelegt = angelegt;
                }
                eintrag->second += r;
            }
            kosten_erneuerung += c;
            j.kosten_erneuerung += c;
        }
    }
    if (fabbruch) return;

    // Curves with the minimum flag give at least their age-0 rate (the
    // rate whatever the curve kind) on the population at the start.
    auto mindestens = [&](bool moeglich, const CAlterungsModell* m, double kosten_je, int& anzahl_o, double& kosten_o,
                          int& anzahl_j, double& kosten_j) {
        // Applies when rounding left a count of 0. Three groups of 20 at a rate of 0.02 give 0.4
        // each and so 0, but the whole 60 give 1.2, so 1 is counted. As count and cost were 0
        // before, setting them for the object and adding them to the year comes to the same
        // amount.
        if (!moeglich || anzahl_o >= 1 || !(bestand_anfang > 0)) return;
        const CKurvenPunkt* p = m->finde_punkt(0, true);
        const int n = p ? runde_int(p->rate * bestand_anfang) : 0;
        if (n <= 0) return;
        anzahl_o = n;
        kosten_o = n * kosten_je;
        anzahl_j += n;
        kosten_j += kosten_o;
    };
    mindestens(min_schaden_moeglich, o.falterungsmodell_schaden, o.fkosten_schaden, schaeden, kosten_schaden,
               j.schaeden, j.kosten_schaden);
    mindestens(min_stoerung_moeglich, o.falterungsmodell_stoerung, o.fkosten_stoerung, stoerungen, kosten_stoerung,
               j.stoerungen, j.kosten_stoerung);
    // Reached with a value when the walk met no group of this year that could take the addition;
    // it then becomes part of the new cohort.
    if (o.fzugang > 0) {
        neue_menge += o.fzugang;
        o.fmengen[y] += o.fzugang;
        o.fzugang = 0.0;
    }
    if (neue_menge > 0 && !schreiber.menge_ergaenzen(o, y + 1, y, neue_menge)) fabbruch = true;
    // One above the limit passes without the warning: with a limit of 8, 9 is silent and 10 is
    // reported.
    if (erwartet > o.fmax_stoerungen + 1 && flog) {
        fmeldung = CQString(tr("%1 %2: Maximale Störungsrate wird nicht eingehalten! Ist:%3 Max:%4")
                                .arg(y)
                                .arg(o.gib_text(false, false, true))
                                .arg(erwartet)
                                .arg(o.fmax_stoerungen));
        log(farbig(2, fmeldung));
    }
    if (!schreiber.ergebnis_ergaenzen(o.fergebnisse, y, schaeden, stoerungen, erneuert, kosten_schaden,
                                      kosten_stoerung, kosten_erneuerung, ohne_rest(rueckstau))) {
        fabbruch = true;
        return;
    }
    if (flog) flog->setze_fortschritt(static_cast<unsigned int>(fortschritt));
    ++fortschritt;
    // Under strategy 20 an object starts from its own fbudget, and what it leaves unspent adds up
    // here: rests of 10 and 30 put 40 on top of next year's budget. Other strategies add to the
    // sum as well, but berechne_jahr resets it without using it.
    if (!fabbruch) budget_rest += j.restbudget;
}
