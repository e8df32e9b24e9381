// The result selection menu of the evaluation window: a right click on the
// header table lists the stored scenario results, each sub-menu their
// overall result and the simulations with results; an entry loads that
// result and rebuilds the view with the chosen kind.
#include "asset/ergebnisse/cassauswertungen.h"

#include "ui_ergebnisauswertung.h"

#include "asset/asset_infobasen.h"
#include "asset/engine/csimulation.h"
#include "foundation/core/fangen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/caction.h"
#include "zevav/model/vdncodes.h"

#include <QCursor>
#include <QFont>
#include <QLocale>
#include <QMenu>

namespace {

void fett(QAction* aktion)
{
    QFont schrift = aktion->font();
    schrift.setBold(true);
    aktion->setFont(schrift);
}

// The catalogue is asked with the decimal text of the code, so 31 is looked up as "31". Without a
// catalogue the part is empty, and the caller still adds its blank.
QString katalogtext(CDynInfoBasis* katalog, int code)
{
    return katalog ? QString(katalog->gib_kurztext(CQString(QString::number(code)))) : QString();
}

}  // namespace

// Builds only the top level. The sub-menus stay empty until Slot_Hover fills the one under the
// mouse, which saves reading the simulations of each scenario in advance. The caller has to delete
// the returned menu.
QMenu* CAssAuswertungen::baue_ergebnismenue()
{
    auto* menue = new QMenu(this);
    setze_wartecursor(true);
    // Entries of an older menu must never match an action of this one.
    fszenarioeintraege.clear();
    fergebniseintraege.clear();
    // The second store is made empty; it reads through its own binding.
    fergebnis2.db_initialisiere();
    for (int szenario : fergebnis2.gib_scenarien()) {
        if (!fergebnis2.db_gib_scenario(szenario)) continue;
        // -1 stands for the overall result of the scenario. A scenario that cannot be read or has
        // no such result gets no sub-menu.
        fergebnis2.fsimulation_id = -1;
        if (!fergebnis2.db_gib_ergebnis()) continue;
        // With the menu, so that menus do not pile up in the window.
        auto* untermenue = new QMenu(menue);
        untermenue->setTitle(fergebnis2.fname);
        QAction* aktion = menue->addMenu(untermenue);
        fszenarioeintraege[aktion] = szenario;
        if (fergebnis.fname == fergebnis2.fname) fett(aktion);
    }
    setze_wartecursor(false);
    // This action is entered in neither map, so Slot_Zeige finds nothing for it and returns;
    // choosing it merely closes the menu.
    menue->addAction(new CAction(tr("Quit"), this));
    // QMenu also passes on the signals of its sub-menus, so connecting the top menu is enough for
    // the result entries created later.
    connect(menue, SIGNAL(hovered(QAction*)), this, SLOT(Slot_Hover(QAction*)));
    connect(menue, SIGNAL(triggered(QAction*)), this, SLOT(Slot_Zeige(QAction*)));
    return menue;
}

void CAssAuswertungen::SlotmouseReleaseEvent()
{
    QMenu* menue = baue_ergebnismenue();
    // exec() blocks until the menu is closed, and the hover and show slots run meanwhile. The menu
    // may therefore only be deleted afterwards; its sub-menus go with it as children.
    menue->exec(QCursor::pos());
    menue->deleteLater();
}

void CAssAuswertungen::Slot_Hover(QAction* action)
{
    // Entries inside a sub-menu arrive here as well; they have no menu of their own and are
    // ignored.
    if (!action || !action->menu()) return;
    const auto eintrag = fszenarioeintraege.find(action);
    if (eintrag == fszenarioeintraege.end()) return;
    setze_wartecursor(true);
    const int szenario = eintrag->second;
    QMenu* untermenue = action->menu();
    // Clearing the sub-menu deletes the actions it owns, so the map keyed by their pointers must
    // be emptied with it. The map thus holds only the entries of the scenario hovered last;
    // another sub-menu is filled again when the mouse returns to it.
    untermenue->clear();
    fergebniseintraege.clear();
    fergebnis2.db_initialisiere();
    fergebnis2.db_gib_scenario(szenario);

    // With true as first argument neither this function nor ist_angezeigtes_ergebnis reads the
    // simulation passed; fsimulation only fills the parameter.
    auto* gesamt = new QAction(gib_ergebnistext(true, *fsimulation), untermenue);
    untermenue->addAction(gesamt);
    // An id of -1 sends Slot_Zeige down its branch for the overall result.
    fergebniseintraege[gesamt] = {-1, szenario};
    if (ist_angezeigtes_ergebnis(true, *fsimulation)) fett(gesamt);

    fsimulation->db_pruefe();
    for (int32_t id : fsimulation->db_gib_simulationsobjekte(szenario)) {
        // A local object is read here because ist_angezeigtes_ergebnis compares it with the key in
        // fsimulation, which must stay that of the shown simulation.
        CSimulation simulation;
        if (!simulation.db_lese(id)) continue;
        if (!fergebnis2.db_hat_ergebnisse(-1, id)) continue;
        if (!fergebnis2.db_gib_scenario(szenario)) continue;
        if (!fergebnis2.db_gib_ergebnis()) continue;
        // The text, the stored id and the comparison for bold type all read fergebnis2, so it must
        // already stand on the result of this simulation.
        auto* aktion = new QAction(gib_ergebnistext(false, simulation), untermenue);
        untermenue->addAction(aktion);
        fergebniseintraege[aktion] = {fergebnis2.fergebnis_id, szenario};
        if (ist_angezeigtes_ergebnis(false, simulation)) fett(aktion);
    }
    setze_wartecursor(false);
}

void CAssAuswertungen::Slot_Zeige(QAction* action)
{
    const auto eintrag = fergebniseintraege.find(action);
    if (eintrag == fergebniseintraege.end()) return;
    const auto [ergebnis_id, szenario] = eintrag->second;
    fergebnis.fszenario_id = szenario;
    if (ergebnis_id > 0) {
        // The search must end on exactly the wanted id; otherwise the view is not rebuilt.
        if (!fergebnis.db_suche_ergebnis(ergebnis_id) || fergebnis.fergebnis_id != ergebnis_id) return;
        fergebnis.db_gib_scenario(szenario);
    } else {
        if (!fergebnis.db_gib_scenario(szenario)) return;
        fergebnis.fsimulation_id = -1;
        if (!fergebnis.db_gib_ergebnis()) return;
    }
    fuelle_kopftabelle();
    // The cost model is the one named by the newly loaded result, so it can be read only after the
    // result and must be there before the view is rebuilt.
    fkostenmodell.db_lese(fergebnis.fkostenmodell_id, true);
    auswertung_geandert_slot(form->cAuswertungAuswahl);
}

// Joins the run's settings with blanks, taking them from fergebnis2, which the caller must have
// positioned. Settings a strategy does not use appear as "-- ": strategy 40 ends with "ja" or
// "nein" and the time window, strategy 31 with "ja" or "nein", "--" and the budget, strategy 20
// with "-- --" and the budget.
QString CAssAuswertungen::gib_ergebnistext(bool gesamt, const CSimulation& simulation) const
{
    const CSimuErgebnis& e = fergebnis2;
    QString text;
    if (gesamt) {
        text = tr("Gesamtergebnis") + QLatin1Char(' ');
    } else {
        CMengeObject menge(simulation.fmengenobjekt);
        menge.setze_beschriftungen();
        const CSchluessel& s = menge.fschluessel.fnetzschluessel;
        text = s.evunummer + QLatin1Char(' ') + gib_spannungsgruppe_text(s.spgruppe) + QLatin1Char(' ') +
               menge.gib_klassentext() + QLatin1Char(' ') + menge.gib_unterklassentext() + QLatin1Char(' ') +
               menge.gib_typ1text() + QLatin1Char(' ');
        if (gib_ovmisc_kundenversion() != 38) text += menge.gib_typ2text() + QLatin1Char(' ');
    }
    text += QLocale().toString(e.ferstelldatum.gib_qdatetime(), QLocale::ShortFormat);
    text += QLatin1Char(' ') + e.fersteller + QLatin1Char(' ');
    text += katalogtext(info_simu_erneuerungsstrategie, e.fstrategie) + QLatin1Char(' ');
    text += QStringLiteral("%1 ").arg(e.fstartjahr) + QStringLiteral("%1 ").arg(e.fdauer) +
            QStringLiteral("%1 ").arg(katalogtext(info_alterungskurve, e.falterungskurve));
    const int strategie = e.fstrategie;
    if (strategie == 31 || strategie == 32 || strategie == 40)
        text += e.foption1 ? QStringLiteral("ja ") : QStringLiteral("nein ");
    else
        text += QStringLiteral("-- ");
    text += strategie == 40 ? QStringLiteral("%1 ").arg(e.fzeitfenster) : QStringLiteral("-- ");
    if (strategie == 20 || strategie == 30 || strategie == 31 || strategie == 32)
        text += QStringLiteral("%1").arg(QString::number(e.fbudget, 'g', QLocale::FloatingPointShortest));
    return text;
}

// Compares contents instead of ids: first the kind of result and the run's settings, then, for a
// single simulation, the parts of its quantity key. The budget is compared exactly, without a
// tolerance.
bool CAssAuswertungen::ist_angezeigtes_ergebnis(bool gesamt, const CSimulation& simulation) const
{
    const CSimuErgebnis& a = fergebnis;
    const CSimuErgebnis& b = fergebnis2;
    if (gesamt != fgesamtergebnis) return false;
    if (a.fname != b.fname || a.fersteller != b.fersteller || a.fstrategie != b.fstrategie ||
        a.fstartjahr != b.fstartjahr || a.fdauer != b.fdauer || a.foption1 != b.foption1 || a.fbudget != b.fbudget)
        return false;
    if (gesamt) return true;
    const CBasisMengeKey& x = fsimulation->fmengenobjekt.fschluessel;
    const CBasisMengeKey& y = simulation.fmengenobjekt.fschluessel;
    return x.fnetzschluessel.spgruppe == y.fnetzschluessel.spgruppe && x.fclass == y.fclass &&
           x.fsubclass == y.fsubclass && x.ftyp1 == y.ftyp1 && x.ftyp2 == y.ftyp2 &&
           x.fnetzschluessel.evunummer == y.fnetzschluessel.evunummer;
}
