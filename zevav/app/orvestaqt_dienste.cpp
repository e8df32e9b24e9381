#include "zevav/app/orvestaqt_dienste.h"

#include "zevav/app/gelesene_einstellungen.h"

#include "abwasser/aw_registrierung.h"
#include "abwasser/evaluations/aw_auswertungen_registrierung.h"
#include "abwasser/forms/aw_formular_registrierung.h"
#include "abwasser/model/registrierung_abwasser.h"
#include "abwasser/navigation/aw_navigation_registrierung.h"
#include "browser/browser_registrierung.h"
#include "browser/zeige_url.h"
#include "asset/alterung_einstellungen.h"
#include "asset/engine/asset_einstellungen.h"
#include "asset/ergebnisse/ergebnis_einstellungen.h"
#include "asset/forms/asset_registrierung.h"
#include "asset/kosten_einstellungen.h"
#include "asset/mengen_einstellungen.h"
#include "asset/mengen_registrierung.h"
#include "gas/anlagen/gas_anlagenseiten_registrierung.h"
#include "gas/anlagen/gas_odorierungsseiten_registrierung.h"
#include "gas/detail/gas_kundenanlagen_registrierung.h"
#include "gas/detail/gas_meldungsseiten_registrierung.h"
#include "gas/detail/gas_weiterleitung_registrierung.h"
#include "gas/kunden/gas_berichte_registrierung.h"
#include "gas/kunden/gas_gis_registrierung.h"
#include "gas/kunden/gas_kontierung_registrierung.h"
#include "gas/kunden/gas_kundenfunktionen_registrierung.h"
#include "gas/kunden/gas_sap_registrierung.h"
#include "gas/kunden/gas_tagesbericht_registrierung.h"
#include "gas/kunden/gas_vu_registrierung.h"
#include "gas/meldung/gas_ereignisseite_registrierung.h"
#include "gas/meldung/gas_kurzmeldung_registrierung.h"
#include "gas/seiten/gas_eintrittsseiten_registrierung.h"
#include "gas/seiten/gas_unfallseiten_registrierung.h"
#include "gas/seiten/unterbrechung/gas_unterbrechungsseite_registrierung.h"
#include "gas/evaluations/gas_auswertungsfilter_registrierung.h"
#include "gas/evaluations/gas_auswertungsrahmen_registrierung.h"
#include "gas/evaluations/gas_disqual_registrierung.h"
#include "gas/evaluations/gas_dvgw_bestand_registrierung.h"
#include "gas/evaluations/gas_dvgw_ereignisse_registrierung.h"
#include "gas/evaluations/gas_exportassistent_registrierung.h"
#include "gas/evaluations/gas_geruch_oevgw_registrierung.h"
#include "gas/evaluations/gas_meldungsliste_registrierung.h"
#include "gas/evaluations/gas_netzauswertung_registrierung.h"
#include "gas/evaluations/gas_ortsstoerungslisten_registrierung.h"
#include "gas/evaluations/gas_plausiauswertung_registrierung.h"
#include "gas/evaluations/gas_stoerungsliste_registrierung.h"
#include "gas/evaluations/gas_vu_schadenliste_registrierung.h"
#include "gas/bna/gas_bna_registrierung.h"
#include "gas/bna/gas_erhebungsbogen_registrierung.h"
#include "gas/dvgw/gas_dvgw_registrierung.h"
#include "gas/forms/gas_netzformular_registrierung.h"
#include "gas/forms/gas_neuanlage_registrierung.h"
#include "gas/forms/gas_stoerungsformular_registrierung.h"
#include "gas/gas_registrierung.h"
#include "gas/navigation/gas_datenbaum_registrierung.h"
#include "gas/navigation/gas_meldungen_registrierung.h"
#include "gas/plausi/gas_plausi_registrierung.h"
#include "damage/schaden_db_registrierung.h"
#include "damage/schaden_registrierung.h"
#include "damage/schaden_satz_registrierung.h"
#include "damage/schaden_xml.h"
#include "fernwaerme/evaluations/fw_auswertungen_registrierung.h"
#include "fernwaerme/forms/fw_formular_registrierung.h"
#include "fernwaerme/fw_registrierung.h"
#include "fernwaerme/model/registrierung_fernwaerme.h"
#include "fernwaerme/navigation/fw_navigation_registrierung.h"
#include "gas/model/registrierung_gas.h"
#include "wasser/evaluations/wasser_auswertungen_registrierung.h"
#include "wasser/evaluations/wasser_listen_registrierung.h"
#include "wasser/model/registrierung_wasser.h"
#include "wasser/wasser_registrierung.h"
#include "wasser/navigation/wasser_navigation_registrierung.h"
#include "wasser/forms/wasser_formulare_registrierung.h"
#include "evaluations/cbasisauswertungen.h"
#include "evaluations/cwauswahltabelle.h"
#include "foundation/shell/cqexcel.h"
#include "zevav/app/bezugsnetz_registrierung.h"
#include "zevav/app/cux_zevav.h"
#include "zevav/app/datenbaum_registrierung.h"
#include "zevav/app/modul_registrierung.h"
#include "zevav/app/netzrechte_registrierung.h"
#include "zevav/app/programm_start.h"
#include "zevav/app/pruefbericht_registrierung.h"
#include "zevav/app/textauswahl_registrierung.h"
#include "zevav/db/cidatabase.h"
#include "zevav/db/datenbank_registrierung.h"
#include "zevav/entry/customer24/kunde24_registrierung.h"
#include "zevav/entry/erfassung_registrierung.h"
#include "zevav/entry/orders/auftraege_registrierung.h"
#include "zevav/entry/reports/berichte_registrierung.h"
#include "zevav/master/imports/imports_registrierung.h"
#include "zevav/master/lookups/lookups_registrierung.h"
#include "zevav/master/regional/regional_registrierung.h"
#include "zevav/master/stammdaten_registrierung.h"
#include "zevav/model/modell_registrierung.h"
#include "zevav/app/programm_hilfe.h"
#include "zevav/model/netzbetreiber.h"

#include "users/anmeldung/cuserman.h"
#include "users/rechteseite/rechteseitendienste.h"
#include "users/verwaltung/anwender_passwort.h"

#include <QDesktopServices>
#include <QUrl>

namespace {

// The help menu's web pages go to the browser of the user's choice; local
// files such as the manuals keep the desktop's viewer.
bool oeffne_hilfeadresse(const QUrl& adresse)
{
    if (adresse.isLocalFile()) return QDesktopServices::openUrl(adresse);
    return zeige_url(adresse.toString(QUrl::FullyEncoded), true);
}

}  // namespace

void registriere_orvestaqt_dienste()
{
    // Module layer: settings, client, login, settings dialog, data dock,
    // administration, pick lists, report viewer, help.
    registriere_programmdienste();
    // The settings of the other sectors exist from the start, as those of
    // electricity do (settings dialog, control data, export of settings).
    registriere_gas_einstellungen();
    registriere_wasser_einstellungen();
    registriere_abwasser_einstellungen();
    registriere_fernwaerme_einstellungen();
    registriere_mengen_einstellungen();
    registriere_alterung_einstellungen();
    registriere_kosten_einstellungen();
    registriere_asset_einstellungen();
    registriere_ergebnis_einstellungen();
    // Settings read by key that no catalogue registers.
    registriere_gelesene_einstellungen();
    // The electricity module's commands: lists, evaluations, BNetzA, export
    // wizard; they work on the module when they run.
    registriere_zevav_modul_haken(nullptr);
    // The VDN miscellany's operator catalogue reads the operator tables,
    // whenever the miscellany is made (before or after the list is read).
    CNetzBetreiberData::registriere_vdnmisc_quellen();

    // The damage record's check run.
    registriere_schadenssatz_dienste();
    // Fault entry and its documents, job orders and customer additions.
    registriere_zevav_erfassung();
    registriere_zevav_berichte();
    registriere_zevav_auftraege();
    registriere_zevav_kunde24();

    // Master data, regional lists, look-up tables, customer imports.
    registriere_zevav_stammdaten();
    registriere_zevav_regional();
    registriere_zevav_lookups();
    registriere_zevav_imports();

    // Data tree: an activated network or fault row opens the record read
    // from the server in its form; the module reaches the dock's trees.
    registriere_datenbaum_dienste();

    // Excel output: the cell writers of the table outputs, so that evaluation
    // and list exports fill their workbooks through the workbook layer.
    registriere_excel_ausgabe();

    // Text selection: the key catalogues read at the module start and
    // handed to the VDN miscellany (code directory, pick lists, imports).
    registriere_textauswahl();

    // Extras and administration: the check reports over the data in memory,
    // the password change of the current user and the rights pages of the
    // administration (networks, operators, groups).
    registriere_pruefberichte();
    setze_kennwort_aendern_dialog(&frage_kennwortaenderung);
    registriere_rechteseitendienste();

    // Main window and version report: the import series' next file, the
    // global lock's release, the module's actions and the automatic
    // evaluations after a job event; the report viewer of "Info".
    registriere_hauptfenster_dienste();
    // Electricity settings and module start: the menu rebuild after a
    // customer-version switch, the variant defaults, the station database
    // state, closing the databases, the check-status protocol record, the
    // electricity evaluation interface.
    registriere_einstellungs_dienste();

    // Data model and database layer: the announcement catalogue (firm
    // table) and send-status label of a fault, the equipment statistics of
    // the fault list, the table description of the records, the derived
    // fault state of the fault-list load, the voltage-dip switch of the
    // Excel import, the creation of imported structure records, and the
    // rights page's network keys refreshed by the fault-list load. The
    // regional lists (station texts), the look-up tables (substation and
    // feeder filters) and fault entry (line choice) register theirs above.
    registriere_zevav_modell();
    registriere_datenbeschreibung();
    registriere_zevav_datenbank();
    registriere_netzschluessel_aktualisierung();

    // Electricity settings, network-operator page: the low-voltage reference
    // network found in the loaded networks, read from and created in the
    // database, its values written, the operator catalogue read.
    registriere_bezugsnetz_dienste();

    // Control-system fault import: the selection table of the files, the
    // switching centres of a customer-centre area, and the stored spelling
    // of the imported faults' user names.
    registriere_leitsystem_dienste();

    // Evaluation layer for the shared dialogs and handlers: the staff
    // chooser's selection table and the display name of an evaluation type.
    // (The job protocol's report viewer comes with the report viewer above,
    // the fault-location supplement with the data model, the anonymised
    // networks with the database layer, the plausibility refresh with fault
    // entry and the supplying-network choice with the master data.)
    registriere_auswahltabellen_macher();
    registriere_auswertungstyp_namen();
    registriere_schadensdatenbank_dienste();

    // Damage module: the damage exchange files and the report XML.
    registriere_schaden_austausch_dienste();
    // The damage module: made with the electricity module, its commands,
    // tree and forms (after the data dock, whose refresh it extends).
    registriere_schadensmodul_dienste();
    // Asset quantities: the damage module's quantity list window.
    registriere_mengen_dienste();
    // Asset simulation: the main window's sector 5 starts its module.
    registriere_asset_modul();
    // Gas: the main window's sector 1 starts its module; the gas code
    // directory fills the main window's list.
    registriere_gas_modul();
    // Sewage: the main window's sector 4 starts its module.
    registriere_abwasser_modul();
    registriere_fernwaerme_modul();
    registriere_wasser_modul();
    // Gas checks, navigation, entry forms and new-record dialogs.
    registriere_gas_plausi();
    registriere_gas_datenbaum();
    registriere_gas_meldungen_und_filter();
    registriere_gas_stoerungsformular();
    registriere_gas_netz_und_odorierungsformulare();
    registriere_gas_neuanlage_dialoge();
    // Installation and odorisation pages of the gas forms.
    registriere_gas_odorierungsseiten();
    registriere_gas_anlagenseiten();
    // The fault form's onset, damage, accident and interruption pages.
    registriere_gas_eintrittsseiten();
    registriere_gas_unfall_und_schadensseiten();
    registriere_gas_unterbrechungsseite();
    // The fault form's detail pages and forwarding.
    registriere_gas_weiterleitung_und_altdaten();
    registriere_gas_meldung_hal_schaden_oe();
    registriere_gas_kunden_und_technikseiten();
    // The gas message intake.
    registriere_gas_ereignisseite();
    registriere_gas_kurzmeldung_und_hinweis();
    // Gas reports and customer functions (they fill the pages' service
    // slots, so after the pages).
    registriere_gas_kundenfunktionen();
    registriere_gas_kontierung_und_nachschlagen();
    registriere_gas_tagesbericht();
    registriere_gas_gis_import();
    registriere_gas_vu_generator_und_liste();
    registriere_gas_berichte_und_mails();
    registriere_gas_sap_import();
    // The gas evaluation window and the gas evaluations.
    registriere_gas_auswertungsrahmen();
    registriere_gas_auswertungsfilter();
    registriere_gas_exportassistent();
    registriere_gas_stoerungsliste();
    registriere_gas_meldungsliste();
    registriere_gas_netzauswertungen();
    registriere_gas_ortsstoerungslisten();
    registriere_gas_disqual_und_dvgw();
    registriere_gas_vu_und_schadenliste();
    registriere_gas_geruch_und_oevgw();
    registriere_gas_dvgw_ereignisse();
    registriere_gas_dvgw_bestand();
    registriere_gas_plausiauswertungen();
    registriere_gas_bna_uebertragung();
    registriere_gas_erhebungsbogen();
    registriere_gas_dvgw_uebertragung();
    // Sewage: the data dock, the new-record dialogs and the filter dialogs.
    registriere_abwasser_navigation();
    // Sewage: the entry forms and their XML reports.
    registriere_aw_formulare();
    // The sewage evaluations, their wizards and the sector interface.
    registriere_aw_auswertungen();
    // District heating: the data dock, the new-record dialogs and the filter
    // dialogs.
    registriere_fernwaerme_navigation();
    // District heating: the entry forms and their XML reports.
    registriere_fernwaerme_formulare();
    // The district-heating evaluations, their wizards and the sector interface.
    registriere_fernwaerme_auswertungen();
    // Water: the data dock, the two filter dialogs and the copy wizard.
    registriere_wasser_navigation();
    // Water: the entry forms and the new-record dialogs.
    registriere_wasser_formulare();
    // The water evaluations, their wizard and the sector interface.
    registriere_wasser_auswertungen();
    registriere_wasser_listenauswertungen();
    registriere_browser_dienste();
    setze_adressoeffner(oeffne_hilfeadresse);
}
