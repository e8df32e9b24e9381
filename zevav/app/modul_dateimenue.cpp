// The electricity entries of the main window's File menu: lists, filters,
// data synchronisation by customer version and storage mode, and the
// data-transfer submenu.
#include "zevav/app/cux_zevav.h"
#include "zevav/app/modul_einstellungen.h"

#include "foundation/gui/covmisc.h"
#include "foundation/shell/cqmenu.h"
#include "foundation/shell/hauptfenster_dienste.h"
#include "users/db/cbvdatabase.h"
#include "zevav/db/netzfilter.h"
#include "zevav/model/filtereinstellungen.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/registrierung_strom.h"
#include "zevav/model/stromglobal.h"

#include <QMenu>

namespace {

// Holds for customer version 23 with the setting at E_JA; for other customers the setting has no
// effect.
bool ist_scada_only()
{
    return gib_kundenversion() == 23 && gib_sv_privat_tyvok_scada_only().gib_wert() == E_JA;
}

}  // namespace

// Empties the menu and builds it anew from actions that mostly exist already, so it can run
// repeatedly; the order of the addAction calls is the order in the menu. The file actions and the
// transfer submenu must be made first.
void CUX_Zevav::baue_dateimenue()
{
    QMenu* datei = ffensterobjekt ? ffensterobjekt->gib_dateimenue() : nullptr;
    if (!datei) return;
    const unsigned kunde = gib_kundenversion();
    const bool fnn = ist_fnn_auswertung();
    const bool scada = ist_scada_only();

    // The action pointers are used again below, so emptying must take the actions out without
    // deleting them.
    leere_menue(datei);
    ffensterobjekt->baue_dateimenue(0, fakt_Eigenschaften);
    if (fnn) datei->addAction(fakt_AuswahlAnonymJahr);
    ffensterobjekt->baue_dateimenue(0, fakt_Eigenschaften);

    if (!scada && kunde != 91 && kunde != 92) {
        datei->addAction(fakt_StoeSuchen);
        datei->addAction(fakt_ListeST);
        datei->addAction(fakt_Stoeliste);
    }
    if (kunde == 2) datei->addAction(fakt_ListeSF);
    if (kunde == 24) datei->addAction(fakt_ListeND);

    if (mit_datenbank() && !scada) {
        fakt_Filter->setCheckable(true);
        // The check marks show the filter state at build time. setChecked does not emit triggered,
        // so the filter slots do not run here.
        fakt_Filter->setChecked(!ist_filter_neutral());
        datei->addAction(fakt_Filter);
        fakt_NetzFilter->setCheckable(true);
        fakt_NetzFilter->setChecked(ist_netzfilter_aktiv(false));
        datei->addAction(fakt_NetzFilter);
        datei->addAction(fakt_Datenabgleich);
        // Entries by customer version: 16 and 18 share one, 3 gets two, 6 and 42 show theirs to
        // administrators, and versions without a case get none.
        switch (kunde) {
        case 10: datei->addAction(fakt_MAXIMOAbgleich); break;
        case 2: datei->addAction(fakt_ImpStoerungenVDN_datei); break;
        case 31: datei->addAction(fakt_SWTrevlunAbgleich); break;
        case 3:
            datei->addAction(fakt_UpdateDROENMELAbgleich);
            datei->addAction(fakt_SAP_DROENMEL_Import);
            break;
        case 1: datei->addAction(fakt_VADROAbgleich); break;
        case 35: datei->addAction(fakt_UmbriskAbgleich); break;
        case 16:
        case 18: datei->addAction(fakt_PRAMOKAbgleich); break;
        case 6:
            if (ist_administrator()) datei->addAction(fakt_SULDRAKAbgleich);
            break;
        case 42:
            if (ist_administrator()) datei->addAction(fakt_KalvendraAbgleich);
            break;
        case 17:
            // Made at the first build for this customer and reused later; a new one at each build
            // would pile up actions on the same slot.
            if (!fakt_leitsystem_xml_import) {
                fakt_leitsystem_xml_import = new QAction(datei);
                fakt_leitsystem_xml_import->setText(tr("Datenimport von Leitsystem"));
                fakt_leitsystem_xml_import->setIcon(gib_modul_icon("rotate_ccw"));
                fakt_leitsystem_xml_import->setStatusTip(tr("XML-Datenimport von Leitsystem"));
                fakt_leitsystem_xml_import->setToolTip(tr("XML-Datenimport von Leitsystem"));
                connect(fakt_leitsystem_xml_import, SIGNAL(triggered()), this, SLOT(SlotVadroGrevtalAbgleich()));
            }
            datei->addAction(fakt_leitsystem_xml_import);
            break;
        default: break;
        }
    }

    // Kept so that the submenu can be taken out again below; null when there is no transfer menu.
    QAction* transfer = nullptr;
    if (fmenue_datentransfer) {
        fmenue_datentransfer->setTitle(tr("Datentransfer"));
        fmenue_datentransfer->setIcon(gib_modul_icon("fileopen"));
        transfer = datei->addMenu(fmenue_datentransfer);
    }
    ffensterobjekt->baue_dateimenue(1, nullptr);

    // The FNN evaluation takes back entries added above. removeAction ignores an action that is
    // not in the menu, as with customers 91 and 92.
    if (fnn) {
        if (transfer) datei->removeAction(transfer);
        datei->removeAction(fakt_StoeSuchen);
        datei->removeAction(fakt_ListeST);
        datei->removeAction(fakt_Stoeliste);
    }
    // If the FNN branch has removed it already, this second removal does nothing.
    if (scada && transfer) datei->removeAction(transfer);
}
