// Stand-ins until each part of the module is built: every command says
// that it is not implemented yet.
#include "zevav/app/cux_zevav.h"

#include "foundation/gui/allgemeinhilfen.h"
#include "zevav/model/cggdatensatzbasis.h"

#include <QMainWindow>

// Marks a definition as weak for GCC and Clang: an ordinary definition of the same member in
// another source file replaces it at link time. Without the attribute the two would clash as
// duplicate symbols. A linker does not fetch an object from a static library just to replace a
// weak definition it already has, so the ordinary one must be linked as an object or be pulled in
// by another symbol.
#define WEAK __attribute__((weak))

// The text shown is typed by hand beside the slot name and nothing ties the two together, so a
// rename has to change both. Replacement works slot by slot: an ordinary definition of one slot
// leaves the others showing their message.
WEAK void CUX_Zevav::SlotImpNetzBin() { meldung_nicht_implementiert(QStringLiteral("SlotImpNetzBin()")); }
WEAK void CUX_Zevav::SlotImpNetzFNN() { meldung_nicht_implementiert(QStringLiteral("SlotImpNetzFNN()")); }
WEAK void CUX_Zevav::SlotImpNetzVDN() { meldung_nicht_implementiert(QStringLiteral("SlotImpNetzVDN()")); }
WEAK void CUX_Zevav::SlotImpStruktur() { meldung_nicht_implementiert(QStringLiteral("SlotImpStruktur()")); }
WEAK void CUX_Zevav::SlotImpStrukturExcel() { meldung_nicht_implementiert(QStringLiteral("SlotImpStrukturExcel()")); }
WEAK void CUX_Zevav::SlotImpStoerungenBin() { meldung_nicht_implementiert(QStringLiteral("SlotImpStoerungenBin()")); }
WEAK void CUX_Zevav::SlotImpStoerungenFNN() { meldung_nicht_implementiert(QStringLiteral("SlotImpStoerungenFNN()")); }
WEAK void CUX_Zevav::SlotImpStoerungenVDN() { meldung_nicht_implementiert(QStringLiteral("SlotImpStoerungenVDN()")); }
// The slot is separate from the file import: by default, a workbook dropped on the main window
// goes to ImpStoerungenExcel(datei) and does not pass through here.
WEAK void CUX_Zevav::SlotImpStoerungenExcel() { meldung_nicht_implementiert(QStringLiteral("SlotImpStoerungenExcel()")); }
WEAK void CUX_Zevav::SlotImpNetzeExcel() { meldung_nicht_implementiert(QStringLiteral("SlotImpNetzeExcel()")); }
WEAK void CUX_Zevav::SlotExpNetzZEL() { meldung_nicht_implementiert(QStringLiteral("SlotExpNetzZEL()")); }
WEAK void CUX_Zevav::SlotExpNetzVDN() { meldung_nicht_implementiert(QStringLiteral("SlotExpNetzVDN()")); }
WEAK void CUX_Zevav::SlotExpNetzXUEV() { meldung_nicht_implementiert(QStringLiteral("SlotExpNetzXUEV()")); }
WEAK void CUX_Zevav::SlotExpStoerungenZEL() { meldung_nicht_implementiert(QStringLiteral("SlotExpStoerungenZEL()")); }
WEAK void CUX_Zevav::SlotExpStoerungenVDN() { meldung_nicht_implementiert(QStringLiteral("SlotExpStoerungenVDN()")); }
WEAK void CUX_Zevav::SlotExpStoerungenXUEV() { meldung_nicht_implementiert(QStringLiteral("SlotExpStoerungenXUEV()")); }
WEAK void CUX_Zevav::SlotECGExport() { meldung_nicht_implementiert(QStringLiteral("SlotECGExport()")); }
WEAK void CUX_Zevav::SlotAuswahlAnonymJahr() { meldung_nicht_implementiert(QStringLiteral("SlotAuswahlAnonymJahr()")); }
// The cast to void keeps the compiler from warning about an unused parameter. astoerung is not
// dereferenced, so null does no harm here; a definition that replaces this one has to settle that
// for itself.
WEAK void CUX_Zevav::Slot_Zeige_Stoerung(CStoerung* astoerung) { (void)astoerung; meldung_nicht_implementiert(QStringLiteral("Slot_Zeige_Stoerung()")); }
WEAK void CUX_Zevav::Slot_Entferne_Schadennr(CStoerung* astoerung, CSchaden* aschaden) { (void)astoerung; (void)aschaden; meldung_nicht_implementiert(QStringLiteral("Slot_Entferne_Schadennr()")); }
WEAK void CUX_Zevav::SlotNeuRegionDaten() { meldung_nicht_implementiert(QStringLiteral("SlotNeuRegionDaten()")); }
WEAK void CUX_Zevav::SlotModRegionDaten() { meldung_nicht_implementiert(QStringLiteral("SlotModRegionDaten()")); }
WEAK void CUX_Zevav::SlotRegionLoeschen() { meldung_nicht_implementiert(QStringLiteral("SlotRegionLoeschen()")); }
WEAK void CUX_Zevav::SlotNeuStandortDaten() { meldung_nicht_implementiert(QStringLiteral("SlotNeuStandortDaten()")); }
WEAK void CUX_Zevav::SlotModStandortDaten() { meldung_nicht_implementiert(QStringLiteral("SlotModStandortDaten()")); }
WEAK void CUX_Zevav::SlotStandortLoeschen() { meldung_nicht_implementiert(QStringLiteral("SlotStandortLoeschen()")); }
WEAK void CUX_Zevav::SlotDisAuswertung() { meldung_nicht_implementiert(QStringLiteral("SlotDisAuswertung()")); }
WEAK void CUX_Zevav::SlotZVKENNAuswertung() { meldung_nicht_implementiert(QStringLiteral("SlotZVKENNAuswertung()")); }
WEAK void CUX_Zevav::SlotGenericAuswertung() { meldung_nicht_implementiert(QStringLiteral("SlotGenericAuswertung()")); }
WEAK void CUX_Zevav::SlotAutoAuswertung() { meldung_nicht_implementiert(QStringLiteral("SlotAutoAuswertung()")); }
WEAK void CUX_Zevav::SlotVadroTagesbericht() { meldung_nicht_implementiert(QStringLiteral("SlotVadroTagesbericht()")); }
WEAK void CUX_Zevav::SlotVadroTagesberichtNS() { meldung_nicht_implementiert(QStringLiteral("SlotVadroTagesberichtNS()")); }
WEAK void CUX_Zevav::SlotVadroKonzession() { meldung_nicht_implementiert(QStringLiteral("SlotVadroKonzession()")); }
// The action is ignored, so whichever one triggers the slot, the message is the same. The literal
// has empty brackets although the slot takes a parameter: it is display text, not a signature for
// connecting.
WEAK void CUX_Zevav::SlotBNAAuswertung(QAction* action) { (void)action; meldung_nicht_implementiert(QStringLiteral("SlotBNAAuswertung()")); }
WEAK void CUX_Zevav::SlotEigenschaften() { meldung_nicht_implementiert(QStringLiteral("SlotEigenschaften()")); }
// page is not evaluated: 0, 3 or a negative number end in the same message.
WEAK void CUX_Zevav::SlotEigenschaftenTab(int page) { (void)page; meldung_nicht_implementiert(QStringLiteral("SlotEigenschaftenTab()")); }
// OrvestaQtMainWindow declares a slot of the same name. The class is part of the linked symbol, so
// a definition there leaves this one in force.
WEAK void CUX_Zevav::slot_zeitverzoegerung() { meldung_nicht_implementiert(QStringLiteral("slot_zeitverzoegerung()")); }
WEAK void CUX_Zevav::SlotTest() { meldung_nicht_implementiert(QStringLiteral("SlotTest()")); }
