/*
 * Keeps the tab row of pipe-length grids for one water network: four materials that can be split
 * by generation, each followed by its generation tabs while split, then four plain materials.
 * setze_netz creates the grids on first use, rebinds them later and lays the tabs out anew. When a
 * grid reports a toggled split through opt_geandert_signal, opt_geandert_slot inserts or removes
 * that material's generation tabs. The grids store their edits themselves; this page decides which
 * are shown and when a split material re-reads its totals. Until setze_netz has run with a
 * network, the tab updates return without effect.
 */
#include "wasser/forms/cwassernetz_leitungen_widget.h"

#include "wasser/forms/cwassernetz_leitungenbasis_widget.h"
#include "wasser/model/cwassernetz.h"
#include "wasser/model/cwassernetzopt.h"

#include <QTabWidget>

namespace {

using W = CWasserNetz_leitungen_widget;
using Grid = CWasserNetz_leitungenbasis_widget;

// Entry i is the tab title of the generation grid with code first code + i, so each title array
// needs as many entries as the matching _opt array of the class (3, 3, 4 and 3). QT_TRANSLATE_NOOP
// only marks the text for translation; tr() looks it up on insertion.
const char* const kGGTitel[] = {QT_TRANSLATE_NOOP("CWasserNetz_leitungen_widget", "GG Opt1"),
                                QT_TRANSLATE_NOOP("CWasserNetz_leitungen_widget", "GG Opt2"),
                                QT_TRANSLATE_NOOP("CWasserNetz_leitungen_widget", "GG Opt3")};
const char* const kDGTitel[] = {QT_TRANSLATE_NOOP("CWasserNetz_leitungen_widget", "DG Opt1"),
                                QT_TRANSLATE_NOOP("CWasserNetz_leitungen_widget", "DG Opt2"),
                                QT_TRANSLATE_NOOP("CWasserNetz_leitungen_widget", "DG Opt3")};
const char* const kStTitel[] = {QT_TRANSLATE_NOOP("CWasserNetz_leitungen_widget", "St Opt1"),
                                QT_TRANSLATE_NOOP("CWasserNetz_leitungen_widget", "St Opt2"),
                                QT_TRANSLATE_NOOP("CWasserNetz_leitungen_widget", "St Opt3"),
                                QT_TRANSLATE_NOOP("CWasserNetz_leitungen_widget", "St Opt4")};
const char* const kPETitel[] = {QT_TRANSLATE_NOOP("CWasserNetz_leitungen_widget", "PE Opt1"),
                                QT_TRANSLATE_NOOP("CWasserNetz_leitungen_widget", "PE Opt2"),
                                QT_TRANSLATE_NOOP("CWasserNetz_leitungen_widget", "PE Opt3")};

// One material tab: titel is the untranslated title, code selects the record ids the grid reads
// and writes.
struct STab {
    const char* titel;
    const char* name;
    int code;
};

// The order must match both the material array in setze_netz and the cases of
// aktualisiere_opt_tabs_von, since one index serves all three.
const STab kMitGenerationen[] = {
    {QT_TRANSLATE_NOOP("CWasserNetz_leitungen_widget", "Grauguss"), "grauguss", 1},
    {QT_TRANSLATE_NOOP("CWasserNetz_leitungen_widget", "Duktiler Guss"), "duktilerguss", 2},
    {QT_TRANSLATE_NOOP("CWasserNetz_leitungen_widget", "Stahl"), "stahl", 3},
    {QT_TRANSLATE_NOOP("CWasserNetz_leitungen_widget", "PE"), "pe", 4},
};
const STab kOhneGenerationen[] = {
    {QT_TRANSLATE_NOOP("CWasserNetz_leitungen_widget", "PVC"), "pvc", 5},
    {QT_TRANSLATE_NOOP("CWasserNetz_leitungen_widget", "Faserzement"), "fz", 6},
    {QT_TRANSLATE_NOOP("CWasserNetz_leitungen_widget", "GFK"), "gfk", 7},
    {QT_TRANSLATE_NOOP("CWasserNetz_leitungen_widget", "Spannbeton"), "sb", 8},
};

}  // namespace

CWasserNetz_leitungen_widget::CWasserNetz_leitungen_widget(QWidget* parent, const char* /*name*/, bool /*modal*/,
                                                           Qt::WindowFlags /*f*/)
    : QWidget(parent)
{
    setupUi(this);
    blockiere_signale(true);
    // Cleared before currentChanged is connected, so this cannot reach tab_geandert_slot.
    LeitungentabWidget->clear();
    blockiere_signale(false);
    connect(LeitungentabWidget, &QTabWidget::currentChanged, this, &W::tab_geandert_slot);
}

CWasserNetz_leitungen_widget::~CWasserNetz_leitungen_widget() = default;

// Mutes only this widget's own signals. The tab widget is a sender of its own, which is why
// setze_netz blocks it separately.
void CWasserNetz_leitungen_widget::blockiere_signale(bool blockieren)
{
    fsignale_blockiert = blockieren;
    blockSignals(blockieren);
}

void CWasserNetz_leitungen_widget::aktualisiere_opt_tabs_von(std::size_t material)
{
    switch (material) {
    case 0: aktualisiere_opt_tabs_grauguss(); break;
    case 1: aktualisiere_opt_tabs_duktilerguss(); break;
    case 2: aktualisiere_opt_tabs_stahl(); break;
    default: aktualisiere_opt_tabs_pe(); break;
    }
}

void CWasserNetz_leitungen_widget::setze_netz(CWasserNetz* netz)
{
    fnetz = netz;
    if (fnetz == nullptr)
        return;
    // A repeated call refills the grids of the first; the tabs start anew.
    const bool vorher = LeitungentabWidget->blockSignals(true);
    // clear() takes the pages out without deleting them, so the grids held in the members stay
    // valid and can be inserted again below.
    LeitungentabWidget->clear();
    Grid** material[] = {&fgrauguss, &fduktilerguss, &fstahl, &fpe};
    for (std::size_t i = 0; i < 4; ++i) {
        Grid*& grid = *material[i];
        const bool neu = grid == nullptr;
        if (neu)
            grid = new Grid(LeitungentabWidget, kMitGenerationen[i].name, false);
        grid->setze_netz(fnetz, kMitGenerationen[i].code);
        // The generation tabs of one material are in place before the next material is appended.
        // With cast iron split, its tabs take indexes 0 to 3 and ductile iron lands at 4.
        LeitungentabWidget->insertTab(i == 0 ? 0 : LeitungentabWidget->count(), grid, tr(kMitGenerationen[i].titel));
        // Forces existing generation grids to be refilled even if the network pointer is
        // unchanged, as the values behind it may have changed.
        fneu_binden = true;
        aktualisiere_opt_tabs_von(i);
        fneu_binden = false;
        // Connected once per grid; connecting again at each call would run the slot several times
        // per toggle.
        if (neu)
            connect(grid, &Grid::opt_geandert_signal, this, &W::opt_geandert_slot);
    }
    Grid** einfach[] = {&fpvc, &ffz, &fgfk, &fsb};
    for (std::size_t i = 0; i < 4; ++i) {
        Grid*& grid = *einfach[i];
        if (grid == nullptr)
            grid = new Grid(LeitungentabWidget, kOhneGenerationen[i].name, false);
        grid->setze_netz(fnetz, kOhneGenerationen[i].code);
        LeitungentabWidget->addTab(grid, tr(kOhneGenerationen[i].titel));
    }
    LeitungentabWidget->blockSignals(vorher);
    LeitungentabWidget->setCurrentIndex(0);
}

void CWasserNetz_leitungen_widget::aktualisiere_opt_tabs(Grid* material, Grid** opt, std::size_t anzahl,
                                                         int erster_code, const char* const* titel, int satz,
                                                         bool fest)
{
    if (material == nullptr || fnetz == nullptr)
        return;
    // Without the split the generation tabs are only taken out. Their grids stay in opt, so
    // switching the split on again reuses them.
    if (!material->ist_detailliert()) {
        for (std::size_t i = 0; i < anzahl; ++i)
            if (opt[i] != nullptr) {
                const int index = LeitungentabWidget->indexOf(opt[i]);
                if (index >= 0)
                    LeitungentabWidget->removeTab(index);
            }
        return;
    }
    // The generation grids keep columns 2 to 6 in the options record. It has to exist before they
    // are bound, because without it they show these columns empty and drop edits to them.
    if (satz == 1 && fnetz->gib_opt1() == nullptr)
        fnetz->setze_opt1(new CWasserNetzOpt1(fnetz));
    else if (satz == 2 && fnetz->gib_opt2() == nullptr)
        fnetz->setze_opt2(new CWasserNetzOpt2(fnetz));
    const int start = fest ? 1 : LeitungentabWidget->indexOf(material) + 1;
    for (std::size_t i = 0; i < anzahl; ++i) {
        const int code = erster_code + static_cast<int>(i);
        if (opt[i] == nullptr) {
            opt[i] = new Grid(LeitungentabWidget, nullptr, false);
            opt[i]->setze_netz(fnetz, code);
        } else if (fneu_binden || opt[i]->gib_netz() != fnetz) {
            // Held from an earlier network or an earlier reading of this one:
            // bound and filled anew.
            opt[i]->setze_netz(fnetz, code);
        }
        // With steel at index 2, its generations go to 3, 4, 5 and 6. Tabs already in the row are
        // skipped, so a repeated call adds no duplicates.
        if (LeitungentabWidget->indexOf(opt[i]) < 0)
            LeitungentabWidget->insertTab(start + static_cast<int>(i), opt[i], tr(titel[i]));
    }
}

void CWasserNetz_leitungen_widget::aktualisiere_opt_tabs_grauguss()
{
    aktualisiere_opt_tabs(fgrauguss, fgrauguss_opt.data(), fgrauguss_opt.size(), 11, kGGTitel, 1, true);
}

void CWasserNetz_leitungen_widget::aktualisiere_opt_tabs_duktilerguss()
{
    aktualisiere_opt_tabs(fduktilerguss, fduktilerguss_opt.data(), fduktilerguss_opt.size(), 21, kDGTitel, 1, false);
}

void CWasserNetz_leitungen_widget::aktualisiere_opt_tabs_stahl()
{
    aktualisiere_opt_tabs(fstahl, fstahl_opt.data(), fstahl_opt.size(), 31, kStTitel, 2, false);
}

void CWasserNetz_leitungen_widget::aktualisiere_opt_tabs_pe()
{
    aktualisiere_opt_tabs(fpe, fpe_opt.data(), fpe_opt.size(), 41, kPETitel, 1, false);
}

void CWasserNetz_leitungen_widget::opt_geandert_slot(Grid* awid)
{
    if (awid == nullptr)
        return;
    if (awid == fgrauguss)
        aktualisiere_opt_tabs_grauguss();
    else if (awid == fduktilerguss)
        aktualisiere_opt_tabs_duktilerguss();
    else if (awid == fstahl)
        aktualisiere_opt_tabs_stahl();
    else if (awid == fpe)
        aktualisiere_opt_tabs_pe();
}

// Edits in a generation grid also pass the id of the material's total to the network, while the
// material grid still shows its old text. It is therefore read again when its tab is opened. With
// a write-protected network the grids' fields are disabled, so the refill is left out.
void CWasserNetz_leitungen_widget::tab_geandert_slot(int /*index*/)
{
    if (fnetz == nullptr || fnetz->ist_schreibgeschuetzt())
        return;
    auto* aktuell = qobject_cast<Grid*>(LeitungentabWidget->currentWidget());
    if (aktuell == nullptr)
        return;
    if ((aktuell == fgrauguss || aktuell == fduktilerguss || aktuell == fstahl || aktuell == fpe) &&
        aktuell->ist_detailliert())
        aktuell->zeige_werte();
}

void CWasserNetz_leitungen_widget::setze_schreibberechtigung(bool berechtigung)
{
    // setze_netz creates the four grids in the same run, so testing the first one covers the
    // others.
    if (fgrauguss == nullptr)
        return;
    for (Grid* grid : {fgrauguss, fduktilerguss, fstahl, fpe})
        grid->setze_schreibberechtigung(berechtigung);
}
