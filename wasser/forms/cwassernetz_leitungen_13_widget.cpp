/*
 * Builds the ten material tabs of a pipe-inventory page and ties each tab's grid to a network.
 * kTabs supplies caption and name by position; setze_netz creates one grid per entry at its first
 * call, keeps it in fgrids and binds it with a code derived from the variant and the position. The
 * constructor leaves the tab widget empty, so gib_grid yields null until setze_netz has run.
 */
#include "wasser/forms/cwassernetz_leitungen_13_widget.h"

#include "wasser/forms/cwassernetz_leitungenbasis_13_widget.h"

#include <QTabWidget>

namespace {

struct STab {
    const char* titel;
    const char* name;
};

// The position counts: entry i captions tab i, and i is added to the first code in setze_netz, so
// reordering rows would tie captions to other codes. QT_TRANSLATE_NOOP only marks a text for
// translation; tr() looks it up at insertion.
const STab kTabs[10] = {
    {QT_TRANSLATE_NOOP("CWasserNetz_leitungen_13_widget", "Grauguss"), "grauguss"},
    {QT_TRANSLATE_NOOP("CWasserNetz_leitungen_13_widget", "Duktiler Guss mit passivem Korr.schutz"),
     "duktilerguss_mit_schutz"},
    {QT_TRANSLATE_NOOP("CWasserNetz_leitungen_13_widget", "Duktiler Guss ohne passivem Korr.schutz"),
     "duktilerguss_ohne_schutz"},
    {QT_TRANSLATE_NOOP("CWasserNetz_leitungen_13_widget", "Stahl mit passivem Korr.schutz"), "stahl_mit_schutz"},
    {QT_TRANSLATE_NOOP("CWasserNetz_leitungen_13_widget", "Stahl ohne passivem Korr.schutz"), "stahl_ohne_schutz"},
    {QT_TRANSLATE_NOOP("CWasserNetz_leitungen_13_widget", "PE bis 1980"), "pe_bis_1980"},
    {QT_TRANSLATE_NOOP("CWasserNetz_leitungen_13_widget", "PE ab 1981"), "pe_ab_1981"},
    {QT_TRANSLATE_NOOP("CWasserNetz_leitungen_13_widget", "PVC"), "pvc"},
    {QT_TRANSLATE_NOOP("CWasserNetz_leitungen_13_widget", "Faserzement"), "fz"},
    {QT_TRANSLATE_NOOP("CWasserNetz_leitungen_13_widget", "Sonstige"), "sonst"},
};

}  // namespace

CWasserNetz_leitungen_13_widget::CWasserNetz_leitungen_13_widget(QWidget* parent, const char* /*name*/,
                                                                 bool /*modal*/, Qt::WindowFlags /*f*/)
    : QWidget(parent)
{
    setupUi(this);
    blockiere_signale(true);
    // Drops any pages the form brings along, so the grids inserted later start at position 0. The
    // slot is connected only afterwards and does not see this change.
    LeitungentabWidget->clear();
    blockiere_signale(false);
    connect(LeitungentabWidget, &QTabWidget::currentChanged, this,
            &CWasserNetz_leitungen_13_widget::tab_geandert_slot);
}

CWasserNetz_leitungen_13_widget::~CWasserNetz_leitungen_13_widget() = default;

void CWasserNetz_leitungen_13_widget::blockiere_signale(bool blockieren)
{
    fsignale_blockiert = blockieren;
    blockSignals(blockieren);
}

CWasserNetz_leitungenbasis_13_widget* CWasserNetz_leitungen_13_widget::gib_grid(int index) const
{
    return index >= 0 && index < static_cast<int>(fgrids.size()) ? fgrids[static_cast<std::size_t>(index)] : nullptr;
}

void CWasserNetz_leitungen_13_widget::setze_netz(CWasserNetz& netz, int variante)
{
    fnetz = &netz;
    // Variant 2 gets the codes 1 to 10, any other value 11 to 20: PVC at i = 7 is bound with 8 or
    // 18.
    const int erster_code = variante == 2 ? 1 : 11;
    for (std::size_t i = 0; i < fgrids.size(); ++i) {
        // Built once; a later call binds the same grids to the network.
        const bool neu = fgrids[i] == nullptr;
        if (neu)
            fgrids[i] = new CWasserNetz_leitungenbasis_13_widget(LeitungentabWidget, kTabs[i].name, false);
        fgrids[i]->setze_netz(netz, erster_code + static_cast<int>(i));
        if (neu)
            LeitungentabWidget->insertTab(i == 0 ? 0 : LeitungentabWidget->count(), fgrids[i],
                                          tr(kTabs[i].titel));
    }
    LeitungentabWidget->setCurrentIndex(0);
}

void CWasserNetz_leitungen_13_widget::tab_geandert_slot(int /*index*/) {}
