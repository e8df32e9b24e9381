// Stand-ins until each part of the module is built: every command says
// that it is not implemented yet.
#include "zevav/app/cux_zevav.h"

#include "foundation/gui/allgemeinhilfen.h"
#include "zevav/model/cggdatensatzbasis.h"

#include <QMainWindow>

#define WEAK __attribute__((weak))

WEAK void CUX_Zevav::SlotNeuStoerungsDaten() { meldung_nicht_implementiert(QStringLiteral("SlotNeuStoerungsDaten()")); }
WEAK void CUX_Zevav::SlotKopiereStoerungsDaten() { meldung_nicht_implementiert(QStringLiteral("SlotKopiereStoerungsDaten()")); }
WEAK void CUX_Zevav::SlotStoerungUmbenennen() { meldung_nicht_implementiert(QStringLiteral("SlotStoerungUmbenennen()")); }
WEAK void CUX_Zevav::SlotStoerungLoeschen() { meldung_nicht_implementiert(QStringLiteral("SlotStoerungLoeschen()")); }
WEAK void CUX_Zevav::SlotStoerungFehlerNach() { meldung_nicht_implementiert(QStringLiteral("SlotStoerungFehlerNach()")); }
WEAK void CUX_Zevav::SlotStoerungFehlerVor() { meldung_nicht_implementiert(QStringLiteral("SlotStoerungFehlerVor()")); }
WEAK void CUX_Zevav::SlotStoerungNichtFertigNach() { meldung_nicht_implementiert(QStringLiteral("SlotStoerungNichtFertigNach()")); }
WEAK void CUX_Zevav::SlotStoerungNichtFertigVor() { meldung_nicht_implementiert(QStringLiteral("SlotStoerungNichtFertigVor()")); }
WEAK void CUX_Zevav::SlotVorjahrNetzDaten() { meldung_nicht_implementiert(QStringLiteral("SlotVorjahrNetzDaten()")); }
WEAK void CUX_Zevav::SlotNeuNetzDaten() { meldung_nicht_implementiert(QStringLiteral("SlotNeuNetzDaten()")); }
WEAK void CUX_Zevav::SlotNeuVirtuellesNetz() { meldung_nicht_implementiert(QStringLiteral("SlotNeuVirtuellesNetz()")); }
WEAK void CUX_Zevav::SlotKopiereNetzDaten() { meldung_nicht_implementiert(QStringLiteral("SlotKopiereNetzDaten()")); }
WEAK void CUX_Zevav::SlotNetzdatenLoeschen(bool amitstoerungen) { (void)amitstoerungen; meldung_nicht_implementiert(QStringLiteral("SlotNetzdatenLoeschen()")); }
WEAK void CUX_Zevav::SlotLeereNetzdatenLoeschen() { meldung_nicht_implementiert(QStringLiteral("SlotLeereNetzdatenLoeschen()")); }
WEAK void CUX_Zevav::SlotNetzdatenStoerungenLoeschen() { meldung_nicht_implementiert(QStringLiteral("SlotNetzdatenStoerungenLoeschen()")); }
WEAK void CUX_Zevav::Liste() { meldung_nicht_implementiert(QStringLiteral("Liste()")); }
WEAK void CUX_Zevav::SlotListeND() { meldung_nicht_implementiert(QStringLiteral("SlotListeND()")); }
WEAK void CUX_Zevav::SlotListeST() { meldung_nicht_implementiert(QStringLiteral("SlotListeST()")); }
WEAK void CUX_Zevav::SlotStoeliste() { meldung_nicht_implementiert(QStringLiteral("SlotStoeliste()")); }
WEAK void CUX_Zevav::SlotStoeSuchen() { meldung_nicht_implementiert(QStringLiteral("SlotStoeSuchen()")); }
WEAK void CUX_Zevav::SlotListeSF() { meldung_nicht_implementiert(QStringLiteral("SlotListeSF()")); }
WEAK void CUX_Zevav::SlotFilter() { meldung_nicht_implementiert(QStringLiteral("SlotFilter()")); }
WEAK void CUX_Zevav::SlotNetzFilter() { meldung_nicht_implementiert(QStringLiteral("SlotNetzFilter()")); }
WEAK void CUX_Zevav::SlotFilterStatus() { meldung_nicht_implementiert(QStringLiteral("SlotFilterStatus()")); }
WEAK void CUX_Zevav::SlotNetzFilterStatus() { meldung_nicht_implementiert(QStringLiteral("SlotNetzFilterStatus()")); }
WEAK void CUX_Zevav::SlotStoerungPruefberichtAlle() { meldung_nicht_implementiert(QStringLiteral("SlotStoerungPruefberichtAlle()")); }
WEAK void CUX_Zevav::SlotNetzPruefberichtAlle() { meldung_nicht_implementiert(QStringLiteral("SlotNetzPruefberichtAlle()")); }
WEAK void CUX_Zevav::SlotFEPruefberichtGG() { meldung_nicht_implementiert(QStringLiteral("SlotFEPruefberichtGG()")); }
WEAK void CUX_Zevav::SlotDatenabgleich() { meldung_nicht_implementiert(QStringLiteral("SlotDatenabgleich()")); }
WEAK void CUX_Zevav::SlotSWTrevlunAbgleich() { meldung_nicht_implementiert(QStringLiteral("SlotSWTrevlunAbgleich()")); }
WEAK void CUX_Zevav::SlotMORBRINAbgleich() { meldung_nicht_implementiert(QStringLiteral("SlotMORBRINAbgleich()")); }
WEAK void CUX_Zevav::SlotMAXIMOAbgleich() { meldung_nicht_implementiert(QStringLiteral("SlotMAXIMOAbgleich()")); }
WEAK void CUX_Zevav::SlotPRAMOKAbgleich() { meldung_nicht_implementiert(QStringLiteral("SlotPRAMOKAbgleich()")); }
WEAK void CUX_Zevav::SlotVADROAbgleich() { meldung_nicht_implementiert(QStringLiteral("SlotVADROAbgleich()")); }
WEAK void CUX_Zevav::SlotUmbriskAbgleich() { meldung_nicht_implementiert(QStringLiteral("SlotUmbriskAbgleich()")); }
WEAK void CUX_Zevav::SlotVadroGrevtalAbgleich() { meldung_nicht_implementiert(QStringLiteral("SlotVadroGrevtalAbgleich()")); }
WEAK void CUX_Zevav::SlotSULDRAKAbgleich() { meldung_nicht_implementiert(QStringLiteral("SlotSULDRAKAbgleich()")); }
WEAK void CUX_Zevav::SlotKalvendraAbgleich() { meldung_nicht_implementiert(QStringLiteral("SlotKalvendraAbgleich()")); }
WEAK void CUX_Zevav::SlotUpdateDROENMELAbgleich() { meldung_nicht_implementiert(QStringLiteral("SlotUpdateDROENMELAbgleich()")); }
WEAK void CUX_Zevav::SlotSAP_DROENMEL_Import() { meldung_nicht_implementiert(QStringLiteral("SlotSAP_DROENMEL_Import()")); }
WEAK void CUX_Zevav::SlotMAXIMOTimer() { meldung_nicht_implementiert(QStringLiteral("SlotMAXIMOTimer()")); }
WEAK bool CUX_Zevav::SlotDBeinlesen() { meldung_nicht_implementiert(QStringLiteral("SlotDBeinlesen()")); return false; }
