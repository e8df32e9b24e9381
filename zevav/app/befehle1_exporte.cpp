// The export commands of the electricity module: the DSO guard and the
// filter question before the export wizard, the Zel exchange-format exports
// and the choice of the anonymised evaluation year.
#include "zevav/app/cux_zevav.h"
#include "zevav/app/menues_dienste.h"
#include "zevav/app/zevav_anbindung.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/gui/allgemeinhilfen.h"
#include "foundation/steuer/cqcat.h"

#include <QMainWindow>

namespace {

// Wizard kinds and the format number of the Zel exchange format.
constexpr int ZEL_NETZE = 13;
constexpr int ZEL_STOERUNGEN = 14;
constexpr unsigned ZEL_FORMAT = 19;

// Runs the wizard of the kind and, when accepted, the Zel export.
void exportiere_zel(CUX_Zevav& modul, bool netze)
{
    const auto& assistent = gib_zevav_anbindung().fuehre_exportassistent_aus;
    const char* name = netze ? "SlotExpNetzZEL()" : "SlotExpStoerungenZEL()";
    if (!assistent) {
        meldung_nicht_implementiert(QString::fromLatin1(name));
        return;
    }
    QWidget* eltern = modul.fhauptfenster ? static_cast<QWidget*>(modul.fhauptfenster) : gib_hauptwidget();
    unsigned jahr = 0;
    CQString datei;
    CQString auswahl;
    if (!assistent(eltern, netze ? ZEL_NETZE : ZEL_STOERUNGEN, jahr, datei, auswahl)) return;
    CQCat* log = CQCat::gib_instanz();
    if (netze)
        log->info(CQString(QObject::tr("Exportiere Netz %1 in %2").arg(QString::number(jahr), datei)));
    else
        log->debug(CQString(QObject::tr("Exportiere in %1").arg(datei)));
    try {
        if (netze) {
            modul.schliesse_netzfenster();
            gib_menue_dienste().netzexport(datei, jahr, ZEL_FORMAT, auswahl);
        } else {
            modul.schliesse_stoerungsfenster();
            gib_menue_dienste().stoerungsexport(datei, jahr, ZEL_FORMAT, auswahl);
        }
    } catch (CFehlerBasis& fehler) {
        log->error(CQString(netze ? QObject::tr("Fehler beim Export der Netzdaten")
                                  : QObject::tr("Fehler beim Export der Störungsdaten")));
        fehler.melde(true);
    }
}

}  // namespace

void CUX_Zevav::SlotExpNetzVDN()
{
    if (pruefe_dso_flag() && bestaetige_aktive_filter()) starte_netzexport(1);
}

void CUX_Zevav::SlotExpNetzXUEV()
{
    if (bestaetige_aktive_filter()) starte_netzexport(9);
}

void CUX_Zevav::SlotExpNetzZEL() { exportiere_zel(*this, true); }

void CUX_Zevav::SlotExpStoerungenVDN()
{
    if (pruefe_dso_flag() && bestaetige_aktive_filter()) starte_stoerungsexport(2);
}

void CUX_Zevav::SlotExpStoerungenXUEV()
{
    if (bestaetige_aktive_filter()) starte_stoerungsexport(10);
}

void CUX_Zevav::SlotExpStoerungenZEL() { exportiere_zel(*this, false); }

void CUX_Zevav::SlotAuswahlAnonymJahr()
{
    const auto& waehle = gib_zevav_anbindung().waehle_anonymes_jahr;
    if (!waehle) {
        meldung_nicht_implementiert(QStringLiteral("SlotAuswahlAnonymJahr()"));
        return;
    }
    // The dialog has no parent window.
    waehle(nullptr);
}
