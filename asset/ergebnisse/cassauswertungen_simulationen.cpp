// The simulations behind the shown result: their ids, the per-simulation
// cost factors, names, units and curves of the construction-year bars, and
// the run-information cells of the header row.
#include "asset/ergebnisse/cassauswertungen.h"

#include "asset/asset_infobasen.h"
#include "asset/engine/csimulation.h"
#include "asset/ergebnisse/cassauswertungen_hilfen.h"
#include "foundation/steuer/gui/ctablewidget.h"

#include <QDateTime>

using namespace asset_auswertung;

QList<int> CAssAuswertungen::gib_simuIDliste()
{
    return lies_simulationsids("gib_simuIDliste");
}

// Fills parallel lists: entry i of each belongs to ids[i], so every pass must append exactly one
// value to each. Afterwards fsimulation and fmengeobjekt hold the last id.
void CAssAuswertungen::bilde_simulationslisten(const QList<int>& ids)
{
    frep_kosten_schaden.clear();
    frep_kosten_stoerung.clear();
    ferneuerungskosten.clear();
    fanzeigenamen.clear();
    feinheiten.clear();
    falterungsmodell_ids.clear();
    for (int id : ids) {
        fsimulation->db_lese(id);
        // The cost, name and unit calls below all read fmengeobjekt, so it has to be set first.
        kopiere_menge(fmengeobjekt, fsimulation->fmengenobjekt);
        falterungsmodell_ids.append(fsimulation->falterungsmodell_id);
        frep_kosten_schaden.append(fkostenmodell.gib_reparaturkosten_schaden(fmengeobjekt));
        frep_kosten_stoerung.append(fkostenmodell.gib_reparaturkosten_stoerung(fmengeobjekt));
        ferneuerungskosten.append(fkostenmodell.gib_erneuerungskosten(fmengeobjekt));
        fanzeigenamen.append(gib_anzeigetext(fmengeobjekt, false));
        feinheiten.append(gib_einheit(fmengeobjekt));
    }
}

// Needs bilde_simulationslisten to have run with the same ids, because the model ids are taken
// from its list by position. A position missing there yields model id -1.
void CAssAuswertungen::bilde_alterungsmodelle(const QList<int>& ids)
{
    fschadenskurven.clear();
    fstoerungskurven.clear();
    for (int i = 0; i < ids.size(); ++i) {
        const int modell = falterungsmodell_ids.value(i, -1);
        auto schaden = std::make_unique<CAlterungsModell>();
        schaden->db_lese(modell, true);
        auto stoerung = std::make_unique<CAlterungsModell>();
        stoerung->lese_stoerungskurve(modell, true);
        // The lists take over the models, so clearing them above ends the life of the previous
        // curves.
        fschadenskurven.push_back(std::move(schaden));
        fstoerungskurven.push_back(std::move(stoerung));
    }
}

namespace {

// Gives the long text of a code; the function of the same name for the menu gives the short one.
// Both are local to their source file.
QString katalogtext(CDynInfoBasis* katalog, int code)
{
    return katalog ? QString(katalog->gib_langtext(CQString(QString::number(code)))) : QString();
}

}  // namespace

// Writes cells from spalte onwards and adds columns as needed, but no rows, so zeile must exist.
// The number of cells depends on the strategy: six in general, seven for 20 and 30, eight for 31,
// 32 and 40.
void CAssAuswertungen::setze_simulationsinfo(int spalte, int zeile)
{
    CTableWidget* tabelle = fkopftabelle;
    if (!tabelle)
        return;
    const auto setze = [&](const QVariant& wert) {
        // With four columns and spalte 4 the table grows to five before the cell is set; a cell
        // outside the table would not be stored.
        if (spalte >= tabelle->columnCount())
            tabelle->setColumnCount(spalte + 1);
        tabelle->setItem(zeile, spalte++, neues_feld(wert));
    };
    const int strategie = fergebnis.fstrategie;
    setze(fergebnis.ferstelldatum.gib_qdatetime());
    setze(QString(fergebnis.fersteller));
    setze(katalogtext(info_simu_erneuerungsstrategie, strategie));
    setze(fergebnis.fstartjahr);
    setze(fergebnis.fdauer);
    setze(katalogtext(info_alterungskurve, fergebnis.falterungskurve));
    if (strategie == 31 || strategie == 32 || strategie == 40)
        setze(fergebnis.foption1 ? tr("ja") : tr("nein"));
    if (strategie == 40)
        setze(QString::number(fergebnis.fzeitfenster));
    if (strategie == 20 || strategie == 30 || strategie == 31 || strategie == 32)
        setze(zahl_text(fergebnis.fbudget));
}
