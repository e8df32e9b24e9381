// The run preparation of a scenario: its simulation objects with their
// cost-model values, starting inventory, aging curves and limits, the run
// order and the replacement objects; and the log helpers of the run.
#include "asset/engine/cszenario.h"

#include "asset/asset_bezeichner.h"
#include "asset/calterungsmodell.h"
#include "asset/csimuergebnis.h"
#include "asset/engine/lauf_hilfen.h"
#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/core/zahlformat.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqltexte.h"
#include "foundation/gui/ccdiaglog.h"
#include "foundation/steuer/cqhtml.h"
#include "foundation/steuer/meldung.h"
#include "zevav/model/vdncodes.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QTextEdit>
#include <QThread>

#include <algorithm>
#include <utility>
#include <vector>

using namespace assetlauf;

namespace {

// A free function has no class context of its own, so the context "Cszenario" is passed by hand.
// The translation files are searched under exactly this name; another spelling would leave the
// German source text on screen.
QString tr(const char* text)
{
    return QCoreApplication::translate("Cszenario", text);
}

// Tells whether widgets may be touched directly. Without an application object there is no second
// thread to hand work to, so that case counts as the GUI thread and the callers take their direct
// branch.
bool auf_gui_thread()
{
    return !QCoreApplication::instance() || QThread::currentThread() == QCoreApplication::instance()->thread();
}

}  // namespace

// ---------------------------------------------------------------------------
// Log helpers

void Cszenario::setze_log(CQLogBase* log)
{
    // Keeps two views of one log: flog for writing lines and asking for a cancel, fdiaglog only if
    // the log really is a dialog. With another kind of log the cast gives null, and
    // speichere_protokoll then does nothing. The log is not owned here.
    flog = log;
    fdiaglog = dynamic_cast<CCDiagLog*>(log);
}

void Cszenario::log(const CQString& text)
{
    if (flog) flog->schreibe_zeile(text, 0);
}

CQString Cszenario::farbig(int art, const CQString& text)
{
    return CQHtml::farbige_zeile(art, text, false);
}

// Without a log there is nobody who could cancel, so the answer is false and a run without a log
// goes through to its end.
bool Cszenario::ist_abgebrochen() const
{
    return flog && flog->ist_abgebrochen();
}

void Cszenario::wartecursor(bool an)
{
    if (auf_gui_thread()) {
        setze_wartecursor(an);
        return;
    }
    // The worker does not wait for the cursor change: it is queued for the thread of the
    // application object. The lambda therefore captures the flag by value, because this call has
    // returned long before it runs.
    QMetaObject::invokeMethod(QCoreApplication::instance(), [an] { setze_wartecursor(an); }, Qt::QueuedConnection);
}

// Stores the dialog's text with the result record. It needs a dialog log, its text view and
// fergebnis; if one is missing it returns without a message, so the error paths of the preparation
// can call it at any point.
void Cszenario::speichere_protokoll()
{
    if (!fdiaglog || !fdiaglog->ftextview || !fergebnis) return;
    QTextEdit* ansicht = fdiaglog->ftextview;
    QString html;
    // The text view may only be read on its own thread. A blocking queued call from that same
    // thread would wait for itself for ever, hence the test first. Because the caller blocks, the
    // lambda may fill the local html by reference.
    if (auf_gui_thread() || ansicht->thread() == QThread::currentThread())
        html = ansicht->toHtml();
    else
        QMetaObject::invokeMethod(ansicht, [ansicht, &html] { html = ansicht->toHtml(); },
                                  Qt::BlockingQueuedConnection);
    fergebnis->db_schreibe_protokoll(CQString(html));
}

// Makes one object the current one for the log lines and the run: fmenge, its unit and its key.
// fmenge points into the object, so it must be reset before that object is destroyed. The two unit
// texts are translated at the first call and then stay.
void Cszenario::setze_aktuelles_objekt(CSimulation& o)
{
    static const CQString km(tr("km"));
    static const CQString stueck(tr("Stück"));
    fmenge = &o.fmengenobjekt;
    feinheit = zaehlt_laenge(o.fmengenobjekt) ? km : stueck;
    fschluessel = o.fmengenobjekt.fschluessel;
}

// Empties the working set of the previous run. The list with raw pointers and fmenge go before
// fobjekte, fmodelle and fergebnisspeicher, which own what they point to; this way no pointer
// outlives its target.
void Cszenario::leere_arbeitsmenge()
{
    fsimulationsliste.clear();
    frangliste.clear();
    fmenge = nullptr;
    fobjekte.clear();
    fmodelle.clear();
    fergebnisspeicher.clear();
    leere_kurventabellen();
}

// Packs the sort criteria into one number, two decimal digits per field, the operator's position
// on top. Classes 3 and 4 change places, and type 3 of class 3 moves to 9, behind its lower types.
// Example: position 2, group 5, class 3, subclass 1, types 3 and 2 give 2·10^10 + 5·10^8 + 4·10^6
// + 1·10^4 + 900 + 2 = 20504010902. A field above 99 would spill into the next one, and two
// objects could then share a key.
int64_t Cszenario::gib_laufschluessel(const CBasisMengeKey& key, int64_t evu_position)
{
    const int64_t klasse = key.fclass == 3 ? 4 : key.fclass == 4 ? 3 : key.fclass;
    const int64_t typ1 = key.fclass == 3 && key.ftyp1 == 3 ? 9 : key.ftyp1;
    return static_cast<int64_t>(key.ftyp2) + 100 * typ1 + 10000LL * key.fsubclass + 1000000LL * klasse +
           100000000LL * static_cast<int64_t>(key.fnetzschluessel.spgruppe) + 10000000000LL * evu_position;
}

// ---------------------------------------------------------------------------
// The preparation

bool Cszenario::ermittle_simulationsliste()
{
    // Both resets come first because the function can be called again for the same scenario. From
    // here on an object passes through three stages: loaded into fobjekte, prepared with inventory
    // and curves, then entered in fsimulationsliste by its run key. A false return means an error
    // or a cancel, and the lists may then be partly filled.
    fabbruch = false;
    leere_arbeitsmenge();

    // 1. The cost model with its rows.
    const CQString kostenfehler = fkostenmodell.db_lese(fkostenmodell_id, true);
    if (!kostenfehler.isEmpty()) {
        log(farbig(1, CQString(tr("Kostenmodell ID=%1: %2").arg(fkostenmodell_id).arg(kostenfehler))));
        speichere_protokoll();
        wartecursor(false);
        return false;
    }
    log(CQString(tr("- verwende Kostenmodell %1 %2 '%3'")
                     .arg(fkostenmodell.fschluessel.fnetzschluessel.evunummer,
                          fkostenmodell.fschluessel.fnetzschluessel.netz_nr, fkostenmodell.fname)));

    // 2. The ids of the scenario's objects.
    std::vector<int32_t> ids;
    {
        // The table binding is checked before the SQL text is built, since the text and the
        // connection both come from it. abfrage stays null if the check fails; the SQL error
        // display is then skipped, while message and log are still written.
        const bool gebunden = fsimulation.db_pruefe();
        const CQString sql = gebunden ? fsimulation.gib_ids_select(fid) : CQString();
        std::unique_ptr<CSqlAbfrage> abfrage;
        if (gebunden) abfrage = std::make_unique<CSqlAbfrage>(sql, fsimulation.gib_verbindung(), true);
        if (!abfrage || !abfrage->isActive()) {
            if (abfrage)
                zeige_sql_fehler(*abfrage, sql, Cszenario::klassen_id(), CQString("ermittle_simulationsliste"),
                                 fsimulation.gib_tabellenname());
            fmeldung = CQString(tr("Fehler beim Zugriff auf Simulationsobjekte !"));
            protokolliere_meldung(E_SYNTAXFEHLER, funktion_klasse(), CQString("ermittle_simulationsliste"), fmeldung);
            speichere_protokoll();
            return false;
        }
        while (abfrage->next()) {
            // A row whose id is NULL or not a number is dropped here instead of being loaded as id
            // -1.
            int32_t id = -1;
            if (lies_int(abfrage->value(0), id)) ids.push_back(id);
        }
    }

    log(CQString());
    log(CQString(tr("- Simulationsobjekte vorbesetzen")));

    // 4. Load the objects.
    std::vector<CSimulation*> geladen;
    // Gives each operator a place in the run order. The raw pointers in geladen stay valid while
    // fobjekte grows, because the objects themselves lie on the heap and only their unique_ptr
    // moves.
    std::map<QString, int64_t> evu_position;
    double summe_anteile = 0.0;
    for (int32_t id : ids) {
        if (ist_abgebrochen()) {
            fabbruch = true;
            break;
        }
        fsimulation_id = id;
        // Object and result record are held locally until both are ready. A continue in between
        // frees them again, and fobjekte, fergebnisspeicher and the budget sum never see an
        // incomplete pair.
        auto objekt = std::make_unique<CSimulation>();
        if (!objekt->db_lese(id)) continue;
        auto speicher = std::make_unique<CSimuErgebnis>();
        speicher->fszenario_id = fid;
        speicher->fsimulation_id = objekt->fid;
        if (!speicher->db_initialisiere()) {
            log(CQString(QStringLiteral("<br/> --- ") + farbig(2, speicher->gib_fehlertext())));
            continue;
        }
        CSimulation& o = *objekt;
        // A plain pointer without ownership. It stays right after the move into fergebnisspeicher
        // below, since the move does not change the record's address.
        o.fergebnisse = speicher.get();
        o.fmengenobjekt.setze_beschriftungen();
        const CMengeObject& art = o.fmengenobjekt;
        o.fkosten_schaden = fkostenmodell.gib_reparaturkosten_schaden(art);
        o.fkosten_stoerung = fkostenmodell.gib_reparaturkosten_stoerung(art);
        o.fkosten_erneuerung = fkostenmodell.gib_erneuerungskosten(art);
        o.fnutzungsdauer = fkostenmodell.gib_nutzungsdauer(art);
        o.fmax_stoerungsrate = fkostenmodell.gib_max_stoerungsrate(art);
        o.fanteil_budget = fkostenmodell.gib_anteil_budget(art);
        // The sum has to cover the loaded objects before strategy 20 can scale a single share,
        // which is why loading and preparing are two loops. The budget set next takes the share as
        // a percentage as it stands: 25 of a total of 400 gives 100.
        summe_anteile += o.fanteil_budget;
        o.fbudget = o.fanteil_budget * fbudget / 100.0;
        o.fumwegfaktor = fkostenmodell.gib_umwegfaktor(art);
        geladen.push_back(objekt.get());
        // Stores the count of loaded objects and overwrites the earlier value, so an operator is
        // placed by its last loaded object. With the load order A, B, A the positions are A = 3
        // and B = 2, and B runs first.
        evu_position[art.fschluessel.fnetzschluessel.evunummer] = static_cast<int64_t>(geladen.size());
        fobjekte.push_back(std::move(objekt));
        fergebnisspeicher.push_back(std::move(speicher));
    }

    // 5. Prepare each object in load order.
    for (size_t i = 0; i < geladen.size(); ++i) {
        CSimulation& o = *geladen[i];
        setze_aktuelles_objekt(o);
        // A cancel during loading arrives here with fabbruch already set and ends the preparation
        // at the first object. The ordering steps after the loop still run; only the return value
        // reports the cancel.
        if (fabbruch) break;
        if (ist_abgebrochen()) {
            fabbruch = true;
            break;
        }
        o.fmengen.clear();
        o.ferneuerungsplan.clear();
        const std::map<uint32_t, double> werte =
            o.fmengenobjekt.db_gib_werte(static_cast<unsigned int>(fdatenjahr), o.fmengenobjekt.fschluessel, true);
        // The read takes the key of the rows; the class stays.
        o.fmengenobjekt.fschluessel.fbjahr = NICHT_GESETZT;
        double bestand = 0.0;
        bool gespeichert = true;
        for (const auto& [baujahr, menge] : werte) {
            o.fmengen[static_cast<int32_t>(baujahr)] = menge;
            bestand += menge;
            // Each construction year is written to the result record as inventory of the start
            // year while the total is summed. The first failed write ends the loop, and the object
            // is taken out below.
            if (!o.fergebnisse->db_menge_ergaenzen(fstartjahr, &o, static_cast<int>(baujahr), menge)) {
                gespeichert = false;
                break;
            }
        }
        // Removes the object from all three places that know it. The order matters: fmenge may
        // point into it, geladen holds its raw pointer, and the address of its result record has
        // to be read before fobjekte.erase destroys the object. After that o must not be used
        // again. The loops leave at once because erase invalidates their iterators.
        if (!gespeichert) {
            fabbruch = true;
            fmenge = nullptr;
            geladen.erase(geladen.begin() + static_cast<std::ptrdiff_t>(i));
            for (auto it = fobjekte.begin(); it != fobjekte.end(); ++it)
                if (it->get() == &o) {
                    CSimuErgebnis* speicher = o.fergebnisse;
                    fobjekte.erase(it);
                    for (auto s = fergebnisspeicher.begin(); s != fergebnisspeicher.end(); ++s)
                        if (s->get() == speicher) {
                            fergebnisspeicher.erase(s);
                            break;
                        }
                    break;
                }
            break;
        }
        // The cast cuts off the fraction, so the limit is never rounded up: a rate of 0.02 on an
        // inventory of 125 gives 2.5 and thus 2 failures.
        o.fmax_stoerungen = static_cast<int32_t>(o.fmax_stoerungsrate * bestand);

        // fmodelle owns the two aging models, the object only points to them. They are created
        // before the checks below, so an object that leaves this pass early still has valid
        // pointers, to models without a curve that was read.
        fmodelle.push_back(std::make_unique<CAlterungsModell>());
        o.falterungsmodell_schaden = fmodelle.back().get();
        fmodelle.push_back(std::make_unique<CAlterungsModell>());
        o.falterungsmodell_stoerung = fmodelle.back().get();

        log(CQString());
        const CSchluessel& n = o.fmengenobjekt.fschluessel.fnetzschluessel;
        QString block = farbig(0, CQString(QStringLiteral("-- Objekt ") +
                                           QStringLiteral("%1 %2 %3 %4 ")
                                               .arg(o.fid)
                                               .arg(n.jahr)
                                               .arg(n.evunummer, gib_spannungsgruppe_text(n.spgruppe)) +
                                           QStringLiteral("%1 %2 %3 ").arg(o.fmengenobjekt.gib_klassentext(),
                                                                            o.fmengenobjekt.gib_unterklassentext(),
                                                                            o.fmengenobjekt.gib_typ1text())));
        const QString strich = QStringLiteral("<br/> --- ");
        // Only a positive detour factor asks for a replacement. The cost model supplies its key
        // here; the object belonging to it is looked up in the last step, once the list is
        // complete.
        if (o.fumwegfaktor > 0) {
            const CMengeObject ersatz = fkostenmodell.gib_ersatzobjekt(o.fmengenobjekt);
            o.fersatz_mengenobjekt.fschluessel = ersatz.fschluessel;
            o.fersatz_mengenobjekt.setze_beschriftungen();
            if (ersatz.fschluessel.fclass == NICHT_GESETZT) {
                block += strich + farbig(2, CQString(tr("Fehler: Es wurde kein Ersatzobjekt zugeordnet!")));
                log(CQString(block));
                continue;
            }
        }
        // A negative id means that no curve is assigned. The continue skips the curves, the cost
        // lines and the values of the strategy, but the object stays in geladen and is still given
        // a place in the run order.
        if (o.falterungsmodell_id < 0) {
            block += strich + farbig(2, CQString(tr("Fehler: keine Alterungskurve zugeordnet")));
            log(CQString(block));
            continue;
        }
        CAlterungsModell& schaden = *o.falterungsmodell_schaden;
        if (schaden.db_lese(o.falterungsmodell_id, true)) {
            block += QStringLiteral("<br/> --- ") + tr("Alterungskurve -ohne Störung-: ") +
                     farbig(0, schaden.gib_bezeichnung());
        } else {
            schaden.setze_kurve_zurueck();
            block += strich + farbig(1, CQString(tr("Warnung: keine Alterungskurve 'ohne Störung' gefunden!")));
        }
        CAlterungsModell& stoerung = *o.falterungsmodell_stoerung;
        // The curve with failures is found through the id of the one without, so both reads take
        // the same id. If a read fails, the curve is reset and the preparation goes on with a
        // warning.
        if (stoerung.db_lese_mit_stoerung(o.falterungsmodell_id, true)) {
            block += QStringLiteral("<br/> --- ") + tr("Alterungskurve -mit Störung-: ") +
                     farbig(0, stoerung.gib_bezeichnung());
        } else {
            stoerung.setze_kurve_zurueck();
            block += strich +
                     farbig(1, CQString(tr("Warnung: keine korrespondierte Alterungskurve 'mit Störung' gefunden!")));
        }
        log(CQString(block));
        log(CQString(tr("Reparaturkosten [T€ pro Schaden]: %1").arg(o.fkosten_schaden)));
        log(CQString(tr("Reparaturkosten [T€ pro Störung]: %1").arg(o.fkosten_stoerung)));
        log(CQString(tr("Erneuerungskosten [T€/%1]: %2").arg(feinheit).arg(o.fkosten_erneuerung)));
        log(CQString(tr("Grundgesamtheit [%2]: %1").arg(bestand).arg(feinheit)));

        switch (fstrategie) {
        case 10: {
            // Without a limit from the cost model, one is derived from the first year in which the
            // curve yields failures. With 3 construction years and start year 2025 the years 2025
            // to 2028 are tried. 12 failures on an inventory of 600 give 12 / 600 · 1.1 = 0.022,
            // and 0.022 · 600 = 13.2 becomes a limit of 13. If no year yields any, rate and limit
            // are 0.
            if (o.fmax_stoerungsrate <= 0) {
                const int32_t ende = fstartjahr + static_cast<int32_t>(o.fmengen.size());
                int32_t jahr = fstartjahr;
                int anzahl = 0;
                for (; jahr <= ende; ++jahr) {
                    anzahl = stoerung.berechne_ereignisse_summe(jahr, o.fmengen, falterungskurve);
                    if (anzahl > 0) break;
                }
                if (anzahl <= 0) anzahl = 0;
                // Without a population there is no rate to keep.
                o.fmax_stoerungsrate = bestand > 0 ? anzahl / bestand * 1.1 : 0.0;
                o.fmax_stoerungen = static_cast<int32_t>(o.fmax_stoerungsrate * bestand);
                log(farbig(1, CQString(tr("Berechnete Maximale Störungsrate: %1 [1/%2]  (aus Jahr %3)")
                                           .arg(o.fmax_stoerungsrate)
                                           .arg(feinheit)
                                           .arg(jahr))));
            } else {
                log(CQString(tr("Maximale Störungsrate: %1 [1/%2]").arg(o.fmax_stoerungsrate).arg(feinheit)));
            }
            log(CQString(tr("Maximale Anzahl Störungen: %1").arg(o.fmax_stoerungen)));
            break;
        }
        case 20: {
            const double modell = o.fanteil_budget;
            // Scales the shares so that together they make up 100 percent. Model shares of 30 and
            // 50 add up to 80 and become 37.5 and 62.5; a total of 400 then splits into 150 and
            // 250. With a sum of 0 the values set while loading remain, which also avoids the
            // division by zero.
            if (summe_anteile > 0) {
                o.fanteil_budget = 100.0 * modell / summe_anteile;
                o.fbudget = o.fanteil_budget / 100.0 * fbudget;
            }
            log(CQString(tr("Anteil am Budget: %1 T€ (%2%  (Modell %3%))")
                             .arg(o.fbudget)
                             .arg(o.fanteil_budget)
                             .arg(modell)));
            break;
        }
        case 31:
        case 32: log(CQString(tr("Nutzungsdauer [Jahre]: %1").arg(o.fnutzungsdauer))); break;
        case 40: {
            log(CQString(tr("Nutzungsdauer [Jahre]: %1").arg(o.fnutzungsdauer)));
            log(CQString(tr("Nutzungsd. Helvondra [Jahre]: %1").arg(o.gib_intervallbeginn())));
            // frueckstau first holds the whole backlog. With a time window it is replaced by the
            // part to be worked off per year: 12.5 km over 5 years become 2.5. A yearly part below
            // 0.001 counts as 0, and piece counts are passed through runde_int. Without a window
            // the whole backlog stays.
            o.frueckstau = o.gib_menge_ueber_nutzungsdauer(fdatenjahr);
            if (o.frueckstau > 0) {
                log(farbig(1, CQString(tr("Rückstau [%1]: %2").arg(feinheit).arg(o.frueckstau))));
                if (fzeitfenster > 0) {
                    double abbau = ohne_rest(o.frueckstau / fzeitfenster);
                    if (o.ist_stueck()) abbau = runde_int(abbau);
                    o.frueckstau = abbau;
                    log(farbig(1, CQString(tr("Jährlicher Abbau des Rückstaus [%1]: %2").arg(feinheit).arg(abbau))));
                }
            } else {
                log(CQString(tr("- kein Rückstau vorhanden -")));
            }
            break;
        }
        default: break;
        }
    }

    // 6. The run order. An object with the key of an earlier one is refused
    // and said so: it would otherwise silently take the earlier one's place.
    // Sorted at once (stable: of equal keys the first loaded holds), then
    // the refused ones said in load order.
    std::vector<std::pair<int64_t, CSimulation*>> reihe;
    reihe.reserve(geladen.size());
    for (CSimulation* o : geladen) {
        // The position is read only now, after loading has finished, because a later object of the
        // same operator can still raise it. Objects of one operator thus get the same leading part
        // of the key.
        const int64_t position = evu_position[o->fmengenobjekt.fschluessel.fnetzschluessel.evunummer];
        reihe.emplace_back(gib_laufschluessel(o->fmengenobjekt.fschluessel, position), o);
    }
    // The list is built from a copy, which is moved away. reihe keeps the load order and is needed
    // afterwards to name the refused objects.
    auto sortiert = reihe;
    std::stable_sort(sortiert.begin(), sortiert.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    fsimulationsliste = CSortierteZuordnung<int64_t, CSimulation*>::aus_sortierten(std::move(sortiert));
    for (const auto& [schluessel, o] : reihe) {
        // The find needs no test for the end, since each key of reihe went into the list. If
        // another object answers under the key, this one was refused; it stays owned by fobjekte
        // but is not in the run order.
        const CSimulation* erster = fsimulationsliste.find(schluessel)->second;
        if (erster != o) {
            const CQString text(tr("Fehler: Simulationsobjekt %1 (%2) hat denselben Schlüssel wie Objekt %3 und "
                                   "wird nicht simuliert!")
                                    .arg(o->fid)
                                    .arg(o->gib_text(false, false, true))
                                    .arg(erster->fid));
            log(farbig(2, text));
            protokolliere_meldung(E_WARNUNG, funktion_klasse(), CQString("ermittle_simulationsliste"), text);
        }
    }

    // 7./8. The replacement objects.
    log(CQString());
    log(CQString(tr("-- Ersatzobjekte berücksichtigen")));
    // This needs the finished list, because a replacement may come earlier or later in the run
    // order than the object it replaces.
    for (auto& [schluessel, objekt] : fsimulationsliste) {
        CSimulation& o = *objekt;
        if (!(o.fumwegfaktor > 0)) continue;
        setze_aktuelles_objekt(o);
        // The text is taken before the key can be overwritten below, so the log still names the
        // object as it was loaded.
        const CQString beschreibung = o.gib_text(false, false, true);
        log(CQString(QStringLiteral("- ") + beschreibung + QStringLiteral(":")));
        log(CQString(tr("Umwegfaktor: %1").arg(o.fumwegfaktor)));
        const CBasisMengeKey& e = o.fersatz_mengenobjekt.fschluessel;
        const CSchluessel& n = o.fmengenobjekt.fschluessel.fnetzschluessel;
        CSimulation* gefunden = nullptr;
        for (auto& [k2, kandidat] : fsimulationsliste) {
            const CBasisMengeKey& k = kandidat->fmengenobjekt.fschluessel;
            // A match must belong to the same operator and voltage group as the object itself,
            // while class, subclass and types come from the replacement key. The year is not
            // compared.
            if (k.fnetzschluessel.evunummer == n.evunummer && k.fnetzschluessel.spgruppe == n.spgruppe &&
                k.fclass == e.fclass && k.fsubclass == e.fsubclass && k.ftyp1 == e.ftyp1 && k.ftyp2 == e.ftyp2) {
                gefunden = kandidat;
                break;
            }
        }
        if (gefunden) {
            o.fersatz = gefunden;
            // Renewal is charged at the replacement's cost times the detour factor: 1.5 times 40
            // gives 60.
            o.fkosten_erneuerung = o.fumwegfaktor * gefunden->fkosten_erneuerung;
            o.fersatz_text = gefunden->fmengenobjekt.gib_text(false, false, true);
        } else {
            // No such object is simulated, so this one takes on the class and types of the
            // replacement, and its renewal cost is asked from the cost model under the new key.
            // The labels are set anew before the text is read. Its run key in fsimulationsliste
            // was computed earlier and does not change.
            CBasisMengeKey& k = o.fmengenobjekt.fschluessel;
            k.fclass = e.fclass;
            k.fsubclass = e.fsubclass;
            k.ftyp1 = e.ftyp1;
            k.ftyp2 = e.ftyp2;
            o.fmengenobjekt.setze_beschriftungen();
            o.fkosten_erneuerung = o.fumwegfaktor * fkostenmodell.gib_erneuerungskosten(o.fmengenobjekt);
            o.fersatz_text = o.fmengenobjekt.gib_text(false, false, true);
            log(farbig(1, CQString(tr("%1: Mengengerüst %2 wird nicht aktualisiert").arg(beschreibung, o.fersatz_text))));
        }
        log(CQString(tr("Ersatzobjekt: %1").arg(o.fersatz_text)));
        log(CQString(tr("Erneuerungskosten [T€/%1] (Ersatz): %2").arg(feinheit).arg(o.fkosten_erneuerung)));
    }
    return !fabbruch;
}

// Tells whether the scenario has an object of the operator; the first row with a readable id is
// enough. False also covers a missing table binding and a failed query, and only the failed query
// sets fmeldung. The operator number is bound as a value, the scenario id is written into the SQL
// text.
bool Cszenario::hat_evu(const CQString& evunr)
{
    if (!fsimulation.db_pruefe()) return false;
    const CDBTabelle* t = fsimulation.gib_tabelle();
    auto sp = [t](unsigned int nr) { return t ? t->gib_spaltenname(nr) : CQString(QStringLiteral("?col index?")); };
    const CQString sql(QStringLiteral("SELECT %1 FROM %2 WHERE ((%3=%4) AND (%5=?));")
                           .arg(sp(e_si_r_id), fsimulation.gib_tabellenname(), sp(e_si_g_sid))
                           .arg(fid)
                           .arg(sp(e_si_s_evunr)));
    CSqlFelder werte;
    werte.binde(QString(evunr));
    CSqlAbfrage abfrage(sql, werte, fsimulation.gib_verbindung(), true);
    if (!abfrage.isActive()) {
        zeige_sql_fehler(abfrage, sql, werte, Cszenario::klassen_id(), CQString("hat_evu"),
                         fsimulation.gib_tabellenname());
        fmeldung = CQString(tr("Fehler beim Zugriff auf Simulationsobjekte !"));
        protokolliere_meldung(E_SYNTAXFEHLER, funktion_klasse(), CQString("hat_evu"), fmeldung);
        wartecursor(false);
        return false;
    }
    while (abfrage.next()) {
        int32_t id = -1;
        if (lies_int(abfrage.value(0), id)) return true;
    }
    return false;
}
