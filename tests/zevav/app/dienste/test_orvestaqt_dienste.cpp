// The desktop program's composition root: after registriere_orvestaqt_dienste
// (what OrvestaQt's main hands to the start-up) every service of the built
// subsystems is assigned, and every service the headers declare is listed.
#include "tests/support/dienstpruefung.h"
#include "zevav/app/orvestaqt_dienste.h"

#include "abwasser/aw_formular_dienste.h"
#include "fernwaerme/fw_formular_dienste.h"
#include "wasser/wasser_formular_dienste.h"
#include "browser/webpage.h"
#include "damage/cdailyschaden.h"

#include "zevav/app/befehle1_dienste.h"
#include "zevav/app/befehle2_anbindung.h"
#include "zevav/app/cdbstromsetting.h"
#include "zevav/app/czevaveinstellungen.h"
#include "zevav/app/dbseite_skripte.h"
#include "zevav/app/dbseite_wartung.h"
#include "zevav/app/einstellungen_bezugsnetz.h"
#include "zevav/app/einstellungen_pruefstatus.h"
#include "zevav/app/filter_kundenauswahl.h"
#include "zevav/app/hauptfenster_haken.h"
#include "zevav/app/menues_dienste.h"
#include "zevav/app/modul_leitsystem.h"
#include "zevav/app/programm2_import.h"
#include "zevav/app/programm2_version.h"
#include "zevav/app/programm_batch.h"
#include "zevav/app/start_datendateien.h"
#include "zevav/app/start_verbindungen.h"
#include "zevav/app/verwaltung_anbindung.h"
#include "zevav/app/verwaltung_sperren.h"
#include "zevav/app/zevav_anbindung.h"
#include "zevav/bna/bna_dialog_anbindung.h"
#include "zevav/db/austausch_import.h"
#include "zevav/db/cidatabase.h"
#include "zevav/db/client_komponentenbaum.h"
#include "zevav/db/datenbank_laden.h"
#include "zevav/db/netz_persistenz.h"
#include "zevav/db/netze_kopieren.h"
#include "zevav/db/netzfilter_dialog.h"
#include "zevav/db/stoerung_excel_import.h"
#include "zevav/db/stoerungsliste_dienste.h"
#include "zevav/db/strukturen_erzeugen.h"
#include "zevav/db/tauschdatei_export.h"
#include "gas/cdbgassetting.h"
#include "gas/cgasjobs.h"
#include "gas/model/codorierungen.h"
#include "sektor/csektorsqlskript.h"
#include "gas/detail/gasweiterleitung_dienste.h"
#include "gas/forms/gas_seiten.h"
#include "gas/seiten/unterbrechung/gas_unterbrechung_dienste.h"
#include "gas/kunden/cgasvu_generator.h"
#include "gas/detail/gasstoerungsmeldung_dienste.h"
#include "gas/gas_befehl_dienste.h"
#include "gas/gas_formular_dienste.h"
#include "gas/forms/cneuegasstoerung.h"
#include "gas/forms/gas_netzseiten.h"
#include "gas/meldung/gasereignis_strassen.h"
#include "gas/model/gas_fremddienste.h"
#include "gas/model/gas_plausi_dienste.h"
#include "gas/seiten/ceintritthuvanto_widget.h"
#include "zevav/db/vu_zeilen.h"
#include "zevav/entry/cvu_generator.h"
#include "zevav/entry/cvu_liste.h"
#include "zevav/entry/czobrelwartewidgetimpl.h"
#include "gas/meldung/cgaszobrelwartewidgetimpl.h"
#include "zevav/entry/erfassung_berichte.h"
#include "zevav/entry/erfassungsseiten.h"
#include "zevav/entry/fehlerort_items.h"
#include "zevav/entry/orders/auftrag_dienste.h"
#include "zevav/entry/stationsfelder.h"
#include "zevav/entry/unterbrechung_item.h"
#include "zevav/evaluations/auswahllisten_anbindung.h"
#include "zevav/evaluations/causwahl_anonym_anbindung.h"
#include "zevav/evaluations/causwertauftragliste_anbindung.h"
#include "zevav/evaluations/causwertfortliste_anbindung.h"
#include "zevav/evaluations/causwertmittlanzahlvu_anbindung.h"
#include "zevav/evaluations/covsdateninterface.h"
#include "zevav/evaluations/ctagesbericht.h"
#include "gas/kunden/cgastagesbericht.h"
#include "gas/evaluations/cgasawinterface.h"
#include "gas/evaluations/cgasauswertlistenaktionen.h"
#include "gas/evaluations/gas_auswertung_fabrik.h"
#include "zevav/evaluations/disqual_regional.h"
#include "zevav/evaluations/stammdaten_anbindung.h"
#include "zevav/evaluations/stoeliste_anbindung.h"
#include "gas/evaluations/cgasauswertlistenaktionen.h"
#include "zevav/evaluations/stoerungsliste_anbindung.h"
#include "zevav/model/cdateninterface.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cschaden.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/netzxml_element.h"
#include "zevav/model/stoerung_eintraege.h"
#include "zevav/model/stoerungsliste.h"
#include "zevav/model/xmlparser.h"


#include "foundation/core/fangen.h"
#include "foundation/core/sessionvars.h"
#include "foundation/gui/cdocklog.h"
#include "foundation/gui/cmitarbeiterauswahl.h"
#include "foundation/steuer/gui/steuerdatendienste.h"
#include "foundation/steuer/steuervarsender.h"
#include "users/anmeldung/anmeldedienste_bv.h"
#include "users/anmeldung/cacluser.h"
#include "users/anmeldung/cuserman.h"
#include "users/rechte/caclright.h"
#include "zevav/app/auswahl_zusatz_plausi.h"
#include "zevav/app/dbseite_jobfenster.h"
#include "zevav/app/programm_hilfe.h"
#include "zevav/bna/bna_abweichungen.h"
#include "zevav/db/sqlskript.h"
#include "zevav/db/stoerung_speichern.h"
#include "zevav/db/stoerungen_jahr.h"
#include "zevav/entry/cfehlerorteitemb.h"
#include "zevav/evaluations/czuvthread.h"
#include "zevav/evaluations/mailtext_variablen.h"
#include "zevav/master/cnetzhead.h"
#include "zevav/master/xuev_seitenhilfen.h"
#include "zevav/model/cvdnmisc.h"
#include "zevav/model/netzbetreiber.h"
#include "zevav/model/stoerung_xmlimport.h"

#include "foundation/gui/ccbaselog.h"
#include "foundation/shell/cqexcel.h"
#include "foundation/shell/hauptfenster_dienste.h"
#include "foundation/shell/cseiteeinrichtenwidget.h"
#include "zevav/entry/cfehlerorteitem_morbrin.h"
#include "foundation/steuer/cvariablebasis.h"
#include "tests/support/testhilfen.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <map>

namespace {

using orvesta::test::SDienst;
using orvesta::test::SOffenerDienst;

// Every process-wide service of the desktop layers, by its holder.
std::vector<SDienst> dienste()
{
    // Each row names the declaring header, the expression that returns the holder, and the member
    // to look at. The member is real code, so renaming it in the header breaks the build here,
    // while the header path is only text and is checked by
    // JederDeklarierteDienstStehtInDerTabelle. Header and member together form the key used by the
    // lists further down; the holder is not part of it. The same member name may therefore occur
    // under several headers, as oeffne does, and each one counts separately.
    return {
    ORV_DIENST("gas/kunden/cgasvu_generator.h", gib_gas_vu_anschlussquellen(), bezirke),
    ORV_DIENST("gas/kunden/cgasvu_generator.h", gib_gas_vu_anschlussquellen(), versorgungsbereiche),
    ORV_DIENST("gas/kunden/cgasvu_generator.h", gib_gas_vu_anschlussquellen(), gemeinden),
    ORV_DIENST("gas/kunden/cgasvu_generator.h", gib_gas_vu_anschlussquellen(), anschluesse),
    // gas/model/gas_plausi_dienste.h
    ORV_DIENST("gas/model/gas_plausi_dienste.h", gib_gas_plausi_dienste(), plausibilisiere),
    ORV_DIENST("gas/model/gas_plausi_dienste.h", gib_gas_plausi_dienste(), setze_plausi_ergebnisse),
    ORV_DIENST("gas/model/gas_plausi_dienste.h", gib_gas_plausi_dienste(), plausi_dvgw),
    ORV_DIENST("gas/model/gas_plausi_dienste.h", gib_gas_plausi_dienste(), pruefe_dvgw_regeln),
    // zevav/model/stoerungsliste.h
    ORV_DIENST("zevav/model/stoerungsliste.h", gib_stoerungsliste_dienste(), schreibe_betriebsmittelstatistik),
    ORV_DIENST("zevav/model/stoerungsliste.h", gib_stoerungsliste_dienste(), leere_betriebsmittelstatistik),
    ORV_DIENST("zevav/model/stoerungsliste.h", gib_stoerungsliste_dienste(), finde_stoerung_mit_nummer_beim_server),
    // zevav/model/stoerung_eintraege.h
    ORV_DIENST("zevav/model/stoerung_eintraege.h", gib_stoerung_eintrag_dienste(), bekanntgabe_code),
    ORV_DIENST("zevav/model/stoerung_eintraege.h", gib_stoerung_eintrag_dienste(), bekanntgabe_text),
    ORV_DIENST("zevav/model/stoerung_eintraege.h", gib_stoerung_eintrag_dienste(), setze_label_text),
    // zevav/model/cschaden.h
    ORV_DIENST("zevav/model/cschaden.h", gib_schadenssatz_dienste(), datenstruktur),
    ORV_DIENST("zevav/model/cschaden.h", gib_schadenssatz_dienste(), lade_details),
    ORV_DIENST("zevav/model/cschaden.h", gib_schadenssatz_dienste(), pruefe),
    ORV_DIENST("zevav/model/cschaden.h", gib_schadenssatz_dienste(), oeffne),
    ORV_DIENST("zevav/model/cschaden.h", gib_schadenssatz_dienste(), erfassungsschema_c),
    ORV_DIENST("zevav/model/cschaden.h", gib_schadenssatz_dienste(), lies_details),
    ORV_DIENST("zevav/model/cschaden.h", gib_schadenssatz_dienste(), schreibe_xml),
    // damage/cdailyschaden.h
    ORV_DIENST("damage/cdailyschaden.h", gib_schadensmodul_dienste(), zeige_mengenliste),
    // zevav/model/cstoerung.h
    ORV_DIENST("zevav/model/cstoerung.h", gib_stoerung_dienste(), verknuepfe_stoerung_mit_gg),
    // zevav/model/xmlparser.h
    ORV_DIENST("zevav/model/xmlparser.h", gib_xml_import_dienste(), import_init_stoerung),
    ORV_DIENST("zevav/model/xmlparser.h", gib_xml_import_dienste(), import_stoerung),
    ORV_DIENST("zevav/model/xmlparser.h", gib_xml_import_dienste(), import_netz),
    // zevav/model/cdateninterface.h
    ORV_DIENST("zevav/model/cdateninterface.h", gib_kunden_xml_dienste(), versorgungsunterbrechungen),
    ORV_DIENST("zevav/model/cdateninterface.h", gib_kunden_xml_dienste(), fehlerorte),
    // zevav/model/netzxml_element.h
    ORV_DIENST("zevav/model/netzxml_element.h", gib_netzxml_dienste(), datenstruktur),
    // zevav/model/cggdatensaetze.h
    ORV_DIENST("zevav/model/cggdatensaetze.h", gib_netz_server_dienste(), ist_netz_vorhanden),
    ORV_DIENST("zevav/model/cggdatensaetze.h", gib_netz_server_dienste(), hole_netz_via_schluessel),
    ORV_DIENST("zevav/model/cggdatensaetze.h", gib_netz_server_dienste(), gib_datensatz_basis),
    // zevav/app/filter_kundenauswahl.h
    ORV_DIENST("zevav/app/filter_kundenauswahl.h", gib_filterauswahl_dienste(), waehle_ort),
    ORV_DIENST("zevav/app/filter_kundenauswahl.h", gib_filterauswahl_dienste(), gib_spaltenwerte),
    ORV_DIENST("zevav/app/filter_kundenauswahl.h", gib_filterauswahl_dienste(), waehle_aus_liste),
    ORV_DIENST("zevav/app/filter_kundenauswahl.h", gib_filterauswahl_dienste(), waehle_vu_schluessel),
    // zevav/app/verwaltung_sperren.h
    ORV_DIENST("zevav/app/verwaltung_sperren.h", zevav_sperren::gib_schadensperren(), zaehle),
    ORV_DIENST("zevav/app/verwaltung_sperren.h", zevav_sperren::gib_schadensperren(), liste),
    ORV_DIENST("zevav/app/verwaltung_sperren.h", zevav_sperren::gib_schadensperren(), entferne),
    ORV_DIENST("zevav/app/verwaltung_sperren.h", zevav_sperren::gib_schadensperren(), zaehle_eigene),
    ORV_DIENST("zevav/app/verwaltung_sperren.h", zevav_sperren::gib_schadensperren(), entferne_eigene),
    // zevav/app/befehle1_dienste.h
    ORV_DIENST("zevav/app/befehle1_dienste.h", gib_befehlsdienste(), pruefe_datenbank),
    ORV_DIENST("zevav/app/befehle1_dienste.h", gib_befehlsdienste(), waehle_datei_lesen),
    ORV_DIENST("zevav/app/befehle1_dienste.h", gib_befehlsdienste(), netzimport_binaer),
    ORV_DIENST("zevav/app/befehle1_dienste.h", gib_befehlsdienste(), stoerungsimport_binaer),
    ORV_DIENST("zevav/app/befehle1_dienste.h", gib_befehlsdienste(), strukturimport_excel),
    ORV_DIENST("zevav/app/befehle1_dienste.h", gib_befehlsdienste(), entferne_schadennummer),
    ORV_DIENST("zevav/app/befehle1_dienste.h", gib_befehlsdienste(), gib_schadenkennung),
    ORV_DIENST("zevav/app/befehle1_dienste.h", gib_befehlsdienste(), waehle_schaden_im_dock),
    ORV_DIENST("zevav/app/befehle1_dienste.h", gib_befehlsdienste(), fuehre_disqual_aus),
    ORV_DIENST("zevav/app/befehle1_dienste.h", gib_befehlsdienste(), fuehre_zuverlaessigkeit_aus),
    ORV_DIENST("zevav/app/befehle1_dienste.h", gib_befehlsdienste(), erzeuge_auswertungen),
    ORV_DIENST("zevav/app/befehle1_dienste.h", gib_befehlsdienste(), starte_auswertungen),
    ORV_DIENST("zevav/app/befehle1_dienste.h", gib_befehlsdienste(), erzeuge_tagesbericht),
    ORV_DIENST("zevav/app/befehle1_dienste.h", gib_befehlsdienste(), fuehre_konzession_aus),
    ORV_DIENST("zevav/app/befehle1_dienste.h", gib_befehlsdienste(), starte_bna_auswertung),
    ORV_DIENST("zevav/app/befehle1_dienste.h", gib_befehlsdienste(), fuehre_batch_auswertungen_aus),
    ORV_DIENST("zevav/app/befehle1_dienste.h", gib_befehlsdienste(), fuehre_vuv_assistent_aus),
    ORV_DIENST("zevav/app/befehle1_dienste.h", gib_befehlsdienste(), schreibe_vuv_blaetter),
    ORV_DIENST("zevav/app/befehle1_dienste.h", gib_befehlsdienste(), zeige_bericht),
    // zevav/app/zevav_anbindung.h
    ORV_DIENST("zevav/app/zevav_anbindung.h", gib_zevav_anbindung(), erzeuge_einstellungen),
    ORV_DIENST("zevav/app/zevav_anbindung.h", gib_zevav_anbindung(), zeige_einstellungsseite),
    ORV_DIENST("zevav/app/zevav_anbindung.h", gib_zevav_anbindung(), fuehre_einstellungen_aus),
    ORV_DIENST("zevav/app/zevav_anbindung.h", gib_zevav_anbindung(), baue_einstellungsseiten_neu),
    ORV_DIENST("zevav/app/zevav_anbindung.h", gib_zevav_anbindung(), erzeuge_datendock),
    ORV_DIENST("zevav/app/zevav_anbindung.h", gib_zevav_anbindung(), gib_dockwidget),
    ORV_DIENST("zevav/app/zevav_anbindung.h", gib_zevav_anbindung(), aktualisiere_datendock),
    ORV_DIENST("zevav/app/zevav_anbindung.h", gib_zevav_anbindung(), gib_baumtab),
    ORV_DIENST("zevav/app/zevav_anbindung.h", gib_zevav_anbindung(), installiere_hilfesystem),
    ORV_DIENST("zevav/app/zevav_anbindung.h", gib_zevav_anbindung(), erzeuge_auswertungs_daten_interface),
    ORV_DIENST("zevav/app/zevav_anbindung.h", gib_zevav_anbindung(), waehle_tabellenzeilen),
    ORV_DIENST("zevav/app/zevav_anbindung.h", gib_zevav_anbindung(), gib_gruppen_fuer_gebiet),
    ORV_DIENST("zevav/app/zevav_anbindung.h", gib_zevav_anbindung(), erzeuge_schadensmodul),
    ORV_DIENST("zevav/app/zevav_anbindung.h", gib_zevav_anbindung(), uebergib_schadensdatenbank),
    ORV_DIENST("zevav/app/zevav_anbindung.h", gib_zevav_anbindung(), lese_schadensregeln),
    ORV_DIENST("zevav/app/zevav_anbindung.h", gib_zevav_anbindung(), gib_schadenstoolbar),
    ORV_DIENST("zevav/app/zevav_anbindung.h", gib_zevav_anbindung(), verwerfe_schaeden),
    ORV_DIENST("zevav/app/zevav_anbindung.h", gib_zevav_anbindung(), setze_einstellungsmodul),
    ORV_DIENST("zevav/app/zevav_anbindung.h", gib_zevav_anbindung(), setze_variantenvorgaben),
    ORV_DIENST("zevav/app/zevav_anbindung.h", gib_zevav_anbindung(), gleiche_kundenversion_ab),
    ORV_DIENST("zevav/app/zevav_anbindung.h", gib_zevav_anbindung(), setze_baumtab_modus),
    ORV_DIENST("zevav/app/zevav_anbindung.h", gib_zevav_anbindung(), entferne_scada_tabs),
    ORV_DIENST("zevav/app/zevav_anbindung.h", gib_zevav_anbindung(), lese_textauswahl),
    ORV_DIENST("zevav/app/zevav_anbindung.h", gib_zevav_anbindung(), erzeuge_verwaltung),
    ORV_DIENST("zevav/app/zevav_anbindung.h", gib_zevav_anbindung(), verbinde_nsl_datenbank),
    ORV_DIENST("zevav/app/zevav_anbindung.h", gib_zevav_anbindung(), lese_nls_daten),
    ORV_DIENST("zevav/app/zevav_anbindung.h", gib_zevav_anbindung(), importiere_nls_stoerungen),
    ORV_DIENST("zevav/app/zevav_anbindung.h", gib_zevav_anbindung(), importiere_vu_excel),
    ORV_DIENST("zevav/app/zevav_anbindung.h", gib_zevav_anbindung(), lese_taetigkeiten),
    ORV_DIENST("zevav/app/zevav_anbindung.h", gib_zevav_anbindung(), lese_trafotypen),
    ORV_DIENST("zevav/app/zevav_anbindung.h", gib_zevav_anbindung(), lese_stationstypen),
    ORV_DIENST("zevav/app/zevav_anbindung.h", gib_zevav_anbindung(), lese_kunden_mitarbeiter),
    ORV_DIENST("zevav/app/zevav_anbindung.h", gib_zevav_anbindung(), uebergib_bv_datenbank),
    ORV_DIENST("zevav/app/zevav_anbindung.h", gib_zevav_anbindung(), waehle_anonymes_jahr),
    ORV_DIENST("zevav/app/zevav_anbindung.h", gib_zevav_anbindung(), fuehre_exportassistent_aus),
    ORV_DIENST("zevav/app/zevav_anbindung.h", gib_zevav_anbindung(), leere_datenbaum),
    ORV_DIENST("zevav/app/zevav_anbindung.h", gib_zevav_anbindung(), gib_schadensmenue_eintrag),
    ORV_DIENST("zevav/app/zevav_anbindung.h", gib_zevav_anbindung(), erzeuge_netzform),
    ORV_DIENST("zevav/app/zevav_anbindung.h", gib_zevav_anbindung(), erzeuge_stoerungsform),
    ORV_DIENST("zevav/app/zevav_anbindung.h", gib_zevav_anbindung(), erzeuge_regionsform),
    ORV_DIENST("zevav/app/zevav_anbindung.h", gib_zevav_anbindung(), erzeuge_standortform),
    ORV_DIENST("zevav/app/zevav_anbindung.h", gib_zevav_anbindung(), erzeuge_kurzmeldungsform),
    ORV_DIENST("zevav/app/zevav_anbindung.h", gib_zevav_anbindung(), gib_formdatensatz),
    ORV_DIENST("zevav/app/zevav_anbindung.h", gib_zevav_anbindung(), uebernimm_formwerte),
    ORV_DIENST("zevav/app/zevav_anbindung.h", gib_zevav_anbindung(), zeige_stoerung_in_form),
    ORV_DIENST("zevav/app/zevav_anbindung.h", gib_zevav_anbindung(), setze_bearbeitungsmodus),
    ORV_DIENST("zevav/app/zevav_anbindung.h", gib_zevav_anbindung(), loese_stoerung_von_form),
    ORV_DIENST("zevav/app/zevav_anbindung.h", gib_zevav_anbindung(), baue_stoerungsliste_neu),
    ORV_DIENST("zevav/app/zevav_anbindung.h", gib_zevav_anbindung(), waehle_geplante_vu),
    ORV_DIENST("zevav/app/zevav_anbindung.h", gib_zevav_anbindung(), fuege_auswahlzeile_an),
    ORV_DIENST("zevav/app/zevav_anbindung.h", gib_zevav_anbindung(), kopiere_dokumente),
    ORV_DIENST("zevav/app/zevav_anbindung.h", gib_zevav_anbindung(), entferne_stoerungsgemeinden),
    ORV_DIENST("zevav/app/zevav_anbindung.h", gib_zevav_anbindung(), aktiviere_auswertungsschnittstelle),
    ORV_DIENST("zevav/app/zevav_anbindung.h", gib_zevav_anbindung(), aktiviere_netzrechte),
    ORV_DIENST("zevav/app/zevav_anbindung.h", gib_zevav_anbindung(), loesche_weitere_daten),
    ORV_DIENST("zevav/app/zevav_anbindung.h", gib_zevav_anbindung(), uebernimm_schadensform),
    ORV_DIENST("zevav/app/zevav_anbindung.h", gib_zevav_anbindung(), zeige_auftragsauswertung),
    // zevav/app/czevaveinstellungen.h
    ORV_DIENST("zevav/app/czevaveinstellungen.h", gib_zevav_einstellungsdienste(), erzeuge_allgemeine_seite),
    ORV_DIENST("zevav/app/czevaveinstellungen.h", gib_zevav_einstellungsdienste(), allgemeine_seite_gezeigt),
    ORV_DIENST("zevav/app/czevaveinstellungen.h", gib_zevav_einstellungsdienste(), allgemeine_seite_aenderbarkeit),
    ORV_DIENST("zevav/app/czevaveinstellungen.h", gib_zevav_einstellungsdienste(), allgemeine_seite_uebernehmen),
    ORV_DIENST("zevav/app/czevaveinstellungen.h", gib_zevav_einstellungsdienste(), setze_bearbeiter_text),
    ORV_DIENST("zevav/app/czevaveinstellungen.h", gib_zevav_einstellungsdienste(), erzeuge_datenbankseite),
    ORV_DIENST("zevav/app/czevaveinstellungen.h", gib_zevav_einstellungsdienste(), datenbankseite_zeigen),
    ORV_DIENST("zevav/app/czevaveinstellungen.h", gib_zevav_einstellungsdienste(), datenbankseite_zustand),
    ORV_DIENST("zevav/app/czevaveinstellungen.h", gib_zevav_einstellungsdienste(), datenbankseite_aenderbarkeit),
    ORV_DIENST("zevav/app/czevaveinstellungen.h", gib_zevav_einstellungsdienste(), datenbankseite_verbinden),
    ORV_DIENST("zevav/app/czevaveinstellungen.h", gib_zevav_einstellungsdienste(), datenbankseite_uebernehmen),
    ORV_DIENST("zevav/app/czevaveinstellungen.h", gib_zevav_einstellungsdienste(), ist_datenbank_offen),
    ORV_DIENST("zevav/app/czevaveinstellungen.h", gib_zevav_einstellungsdienste(), ist_stationsdatenbank_offen),
    ORV_DIENST("zevav/app/czevaveinstellungen.h", gib_zevav_einstellungsdienste(), gib_datenbankart),
    ORV_DIENST("zevav/app/czevaveinstellungen.h", gib_zevav_einstellungsdienste(), schliesse_datenbanken),
    ORV_DIENST("zevav/app/czevaveinstellungen.h", gib_zevav_einstellungsdienste(), setze_dokumentordner),
    ORV_DIENST("zevav/app/czevaveinstellungen.h", gib_zevav_einstellungsdienste(), baue_aktionen),
    // zevav/app/menues_dienste.h
    ORV_DIENST("zevav/app/menues_dienste.h", gib_menue_dienste(), ist_datenbank_offen),
    ORV_DIENST("zevav/app/menues_dienste.h", gib_menue_dienste(), ist_global_gesperrt),
    ORV_DIENST("zevav/app/menues_dienste.h", gib_menue_dienste(), waehle_datei),
    ORV_DIENST("zevav/app/menues_dienste.h", gib_menue_dienste(), netzexport),
    ORV_DIENST("zevav/app/menues_dienste.h", gib_menue_dienste(), stoerungsexport),
    ORV_DIENST("zevav/app/menues_dienste.h", gib_menue_dienste(), strukturexport),
    ORV_DIENST("zevav/app/menues_dienste.h", gib_menue_dienste(), csv_export),
    ORV_DIENST("zevav/app/menues_dienste.h", gib_menue_dienste(), netzimport_xml),
    ORV_DIENST("zevav/app/menues_dienste.h", gib_menue_dienste(), netzimport_excel),
    ORV_DIENST("zevav/app/menues_dienste.h", gib_menue_dienste(), stoerungsimport_xml),
    ORV_DIENST("zevav/app/menues_dienste.h", gib_menue_dienste(), stoerungsimport_excel),
    // zevav/app/modul_leitsystem.h
    ORV_DIENST("zevav/app/modul_leitsystem.h", gib_leitsystem_dienste(), lies),
    ORV_DIENST("zevav/app/modul_leitsystem.h", gib_leitsystem_dienste(), gib_db_id),
    ORV_DIENST("zevav/app/modul_leitsystem.h", gib_leitsystem_dienste(), verwirf),
    ORV_DIENST("zevav/app/modul_leitsystem.h", gib_leitsystem_dienste(), schreibe),
    ORV_DIENST("zevav/app/modul_leitsystem.h", gib_leitsystem_dienste(), gib_benutzername),
    // zevav/app/start_datendateien.h
    ORV_DIENST("zevav/app/start_datendateien.h", gib_datendatei_dienste(), schreibe_netze),
    ORV_DIENST("zevav/app/start_datendateien.h", gib_datendatei_dienste(), schreibe_stoerungen),
    ORV_DIENST("zevav/app/start_datendateien.h", gib_datendatei_dienste(), frage_wiederholen),
    // zevav/app/einstellungen_pruefstatus.h
    ORV_DIENST("zevav/app/einstellungen_pruefstatus.h", gib_pruefstatus_dienste(), ist_datenbank_offen),
    ORV_DIENST("zevav/app/einstellungen_pruefstatus.h", gib_pruefstatus_dienste(), sperre),
    ORV_DIENST("zevav/app/einstellungen_pruefstatus.h", gib_pruefstatus_dienste(), lade_stufen),
    ORV_DIENST("zevav/app/einstellungen_pruefstatus.h", gib_pruefstatus_dienste(), pruefe),
    ORV_DIENST("zevav/app/einstellungen_pruefstatus.h", gib_pruefstatus_dienste(), exportiere),
    ORV_DIENST("zevav/app/einstellungen_pruefstatus.h", gib_pruefstatus_dienste(), schreibe_protokoll),
    // zevav/app/befehle2_anbindung.h
    ORV_DIENST("zevav/app/befehle2_anbindung.h", gib_datenbefehl_anbindung(), neue_stoerung),
    ORV_DIENST("zevav/app/befehle2_anbindung.h", gib_datenbefehl_anbindung(), neue_meldung),
    ORV_DIENST("zevav/app/befehle2_anbindung.h", gib_datenbefehl_anbindung(), kopiere_stoerung),
    ORV_DIENST("zevav/app/befehle2_anbindung.h", gib_datenbefehl_anbindung(), leitsystem_uebernahme),
    ORV_DIENST("zevav/app/befehle2_anbindung.h", gib_datenbefehl_anbindung(), uebernimm_leitsystemdaten),
    ORV_DIENST("zevav/app/befehle2_anbindung.h", gib_datenbefehl_anbindung(), neues_netz),
    ORV_DIENST("zevav/app/befehle2_anbindung.h", gib_datenbefehl_anbindung(), neues_virtuelles_netz),
    ORV_DIENST("zevav/app/befehle2_anbindung.h", gib_datenbefehl_anbindung(), kopiere_netze),
    ORV_DIENST("zevav/app/befehle2_anbindung.h", gib_datenbefehl_anbindung(), pruefbericht),
    ORV_DIENST("zevav/app/befehle2_anbindung.h", gib_datenbefehl_anbindung(), erzeuge_stoerungsliste),
    ORV_DIENST("zevav/app/befehle2_anbindung.h", gib_datenbefehl_anbindung(), zeige_stoerungsliste),
    ORV_DIENST("zevav/app/befehle2_anbindung.h", gib_datenbefehl_anbindung(), standard_konfiguration_stoerungsliste),
    ORV_DIENST("zevav/app/befehle2_anbindung.h", gib_datenbefehl_anbindung(), standard_konfiguration_stoerungssuche),
    ORV_DIENST("zevav/app/befehle2_anbindung.h", gib_datenbefehl_anbindung(), starte_listenauswertung),
    // zevav/app/dbseite_wartung.h
    ORV_DIENST("zevav/app/dbseite_wartung.h", dbseite::gib_modul_dienste(), schliesse_fenster),
    ORV_DIENST("zevav/app/dbseite_wartung.h", dbseite::gib_modul_dienste(), leere_arbeitsspeicher),
    ORV_DIENST("zevav/app/dbseite_wartung.h", dbseite::gib_modul_dienste(), aktualisiere_aktionen),
    ORV_DIENST("zevav/app/dbseite_wartung.h", dbseite::gib_modul_dienste(), erweitere_spalten_vadro),
    // zevav/app/verwaltung_anbindung.h
    ORV_DIENST("zevav/app/verwaltung_anbindung.h", gib_zevav_verwaltung_anbindung(), aktualisiere_seite),
    ORV_DIENST("zevav/app/verwaltung_anbindung.h", gib_zevav_verwaltung_anbindung(), lese_erdschlussgebiete),
    ORV_DIENST("zevav/app/verwaltung_anbindung.h", gib_zevav_verwaltung_anbindung(), lese_gebietsservice),
    ORV_DIENST("zevav/app/verwaltung_anbindung.h", gib_zevav_verwaltung_anbindung(), lese_vadro_gemeinden),
    ORV_DIENST("zevav/app/verwaltung_anbindung.h", gib_zevav_verwaltung_anbindung(), lese_nc),
    ORV_DIENST("zevav/app/verwaltung_anbindung.h", gib_zevav_verwaltung_anbindung(), lese_oskil_gemeinden),
    ORV_DIENST("zevav/app/verwaltung_anbindung.h", gib_zevav_verwaltung_anbindung(), kopiere_gemeinden),
    ORV_DIENST("zevav/app/verwaltung_anbindung.h", gib_zevav_verwaltung_anbindung(), loesche_vadro_egebiete),
    // zevav/app/cdbstromsetting.h
    // gas/cdbgassetting.h
    ORV_DIENST("gas/cdbgassetting.h", gib_dbgas_dienste(), leere_arbeitsspeicher),
    ORV_DIENST("gas/cdbgassetting.h", gib_dbgas_dienste(), lese_datenbank_neu_ein),
    ORV_DIENST("gas/cdbgassetting.h", gib_dbgas_dienste(), zaehle_gasformulare),
    // gas/gas_befehl_dienste.h
    ORV_DIENST("gas/gas_befehl_dienste.h", gib_gas_befehlsdienste(), waehle_datei_lesen),
    ORV_DIENST("gas/gas_befehl_dienste.h", gib_gas_befehlsdienste(), waehle_datei_schreiben),
    ORV_DIENST("gas/gas_befehl_dienste.h", gib_gas_befehlsdienste(), gas_assistent),
    ORV_DIENST("gas/gas_befehl_dienste.h", gib_gas_befehlsdienste(), netz_dialog),
    ORV_DIENST("gas/gas_befehl_dienste.h", gib_gas_befehlsdienste(), odorierung_dialog),
    ORV_DIENST("gas/gas_befehl_dienste.h", gib_gas_befehlsdienste(), schreibe_erhebungsbogen),
    ORV_DIENST("gas/gas_befehl_dienste.h", gib_gas_befehlsdienste(), importiere_erhebungsbogen),
    ORV_DIENST("gas/gas_befehl_dienste.h", gib_gas_befehlsdienste(), gib_gis_kandidaten),
    ORV_DIENST("gas/gas_befehl_dienste.h", gib_gas_befehlsdienste(), uebernimm_gis_kandidat),
    ORV_DIENST("gas/gas_befehl_dienste.h", gib_gas_befehlsdienste(), uebersetze_gis_ereignis),
    // gas/forms/gas_seiten.h
    ORV_DIENST("gas/forms/gas_seiten.h", gib_gas_stoerungsformular_dienste(), zeige_hinweisfenster),
    ORV_DIENST("gas/forms/gas_seiten.h", gib_gas_stoerungsformular_dienste(), zeige_stoerungsbericht),
    ORV_DIENST("gas/forms/gas_seiten.h", gib_gas_stoerungsformular_dienste(), sende_dvgw_ereignis),
    ORV_DIENST("gas/forms/gas_seiten.h", gib_gas_stoerungsformular_dienste(), zeige_dvgw_ereignis),
    ORV_DIENST("gas/forms/gas_seiten.h", gib_gas_stoerungsformular_dienste(), erzeuge_aufsichtsformular),
    ORV_DIENST("gas/forms/gas_seiten.h", gib_gas_stoerungsformular_dienste(), zusatz_plausi_dialog),
    ORV_DIENST("gas/detail/gasstoerungsmeldung_dienste.h", gib_gas_meldungsseiten_dienste(), gib_liste),
    ORV_DIENST("gas/detail/gasstoerungsmeldung_dienste.h", gib_gas_meldungsseiten_dienste(), gib_teilnetz_nr),
    ORV_DIENST("gas/detail/gasstoerungsmeldung_dienste.h", gib_gas_meldungsseiten_dienste(), lese_auftragsgruende),
    ORV_DIENST("gas/detail/gasstoerungsmeldung_dienste.h", gib_gas_meldungsseiten_dienste(), gib_abrechnungsbeschreibung),
    ORV_DIENST("gas/detail/gasweiterleitung_dienste.h", gib_gas_weiterleitung_dienste(), vorlagetexte),
    ORV_DIENST("gas/detail/gasweiterleitung_dienste.h", gib_gas_weiterleitung_dienste(), sende_statusmail),
    ORV_DIENST("zevav/app/cdbstromsetting.h", gib_dbstrom_dienste(), verbinde_schadensdatenbank),
    ORV_DIENST("zevav/app/cdbstromsetting.h", gib_dbstrom_dienste(), trenne_schadensdatenbank),
    ORV_DIENST("zevav/app/cdbstromsetting.h", gib_dbstrom_dienste(), leere_arbeitsspeicher),
    ORV_DIENST("zevav/app/cdbstromsetting.h", gib_dbstrom_dienste(), sichere_daten),
    // zevav/app/programm2_import.h
    ORV_DIENST("zevav/app/programm2_import.h", gib_drop_importe(), netzdaten),
    ORV_DIENST("zevav/app/programm2_import.h", gib_drop_importe(), stoerungsdaten),
    ORV_DIENST("zevav/app/programm2_import.h", gib_drop_importe(), erkennungsdaten),
    ORV_DIENST("zevav/app/programm2_import.h", gib_drop_importe(), excel),
    // zevav/app/hauptfenster_haken.h
    ORV_DIENST("zevav/app/hauptfenster_haken.h", gib_hauptfenster_haken(), starte_zevav),
    ORV_DIENST("zevav/app/hauptfenster_haken.h", gib_hauptfenster_haken(), importiere_stoerungen_xml),
    ORV_DIENST("zevav/app/hauptfenster_haken.h", gib_hauptfenster_haken(), ist_global_gesperrt),
    ORV_DIENST("zevav/app/hauptfenster_haken.h", gib_hauptfenster_haken(), hebe_globale_sperre_auf),
    ORV_DIENST("zevav/app/hauptfenster_haken.h", gib_hauptfenster_haken(), setze_autoauswertung_fort),
    ORV_DIENST("zevav/app/hauptfenster_haken.h", gib_hauptfenster_haken(), zeige_hilfe),
    ORV_DIENST("zevav/app/hauptfenster_haken.h", gib_hauptfenster_haken(), aktualisiere_aktionen),
    // zevav/app/start_verbindungen.h
    ORV_DIENST("zevav/app/start_verbindungen.h", gib_zevav_verbindungsdienste(), oeffne),
    ORV_DIENST("zevav/app/start_verbindungen.h", gib_zevav_verbindungsdienste(), teste_lesen),
    ORV_DIENST("zevav/app/start_verbindungen.h", gib_zevav_verbindungsdienste(), pruefe_version),
    ORV_DIENST("zevav/app/start_verbindungen.h", gib_zevav_verbindungsdienste(), pruefe_tabellen),
    ORV_DIENST("zevav/app/start_verbindungen.h", gib_zevav_verbindungsdienste(), schliesse),
    ORV_DIENST("zevav/app/start_verbindungen.h", gib_zevav_verbindungsdienste(), verbinde_maximo),
    ORV_DIENST("zevav/app/start_verbindungen.h", gib_zevav_verbindungsdienste(), verbinde_vu_stationen),
    // zevav/app/programm2_version.h
    ORV_DIENST("zevav/app/programm2_version.h", gib_versions_anbindung(), zaehle_sektortabelle),
    ORV_DIENST("zevav/app/programm2_version.h", gib_versions_anbindung(), erzeuge_berichtsfenster),
    ORV_DIENST("zevav/app/programm2_version.h", gib_versions_anbindung(), schreibe_berichtsseite),
    ORV_DIENST("zevav/app/programm2_version.h", gib_versions_anbindung(), setze_berichtsname),
    // zevav/app/einstellungen_bezugsnetz.h
    ORV_DIENST("zevav/app/einstellungen_bezugsnetz.h", gib_bezugsnetz_dienste(), finde),
    ORV_DIENST("zevav/app/einstellungen_bezugsnetz.h", gib_bezugsnetz_dienste(), lese_aus_datenbank),
    ORV_DIENST("zevav/app/einstellungen_bezugsnetz.h", gib_bezugsnetz_dienste(), darf_netze_anlegen),
    ORV_DIENST("zevav/app/einstellungen_bezugsnetz.h", gib_bezugsnetz_dienste(), lege_an),
    ORV_DIENST("zevav/app/einstellungen_bezugsnetz.h", gib_bezugsnetz_dienste(), lege_in_datenbank_an),
    ORV_DIENST("zevav/app/einstellungen_bezugsnetz.h", gib_bezugsnetz_dienste(), setze_werte),
    ORV_DIENST("zevav/app/einstellungen_bezugsnetz.h", gib_bezugsnetz_dienste(), darf_aendern),
    ORV_DIENST("zevav/app/einstellungen_bezugsnetz.h", gib_bezugsnetz_dienste(), schreibe),
    ORV_DIENST("zevav/app/einstellungen_bezugsnetz.h", gib_bezugsnetz_dienste(), markiere_geaendert),
    ORV_DIENST("zevav/app/einstellungen_bezugsnetz.h", gib_bezugsnetz_dienste(), anzeigetext),
    ORV_DIENST("zevav/app/einstellungen_bezugsnetz.h", gib_bezugsnetz_dienste(), lese_netzbetreiber),
    // zevav/app/dbseite_skripte.h
    ORV_DIENST("zevav/app/dbseite_skripte.h", dbseite::gib_schaden_hersteller(), gib_spalten_id),
    ORV_DIENST("zevav/app/dbseite_skripte.h", dbseite::gib_schaden_hersteller(), schreibe_hersteller),
    // zevav/entry/cvu_generator.h
    ORV_DIENST("zevav/entry/cvu_generator.h", gib_kundenquelle(), stationen),
    ORV_DIENST("zevav/entry/cvu_generator.h", gib_kundenquelle(), ist_bekannt),
    // zevav/entry/cvu_liste.h
    ORV_DIENST("zevav/entry/cvu_liste.h", gib_vu_liste_anbindung(), melde_aenderung),
    ORV_DIENST("zevav/entry/cvu_liste.h", gib_vu_liste_anbindung(), gib_mit_zeiten),
    ORV_DIENST("zevav/entry/cvu_liste.h", gib_vu_liste_anbindung(), gib_ohne_endzeit),
    // zevav/entry/unterbrechung_item.h
    ORV_DIENST("zevav/entry/unterbrechung_item.h", gib_unterbrechungsdienste(), zeige_generator),
    ORV_DIENST("zevav/entry/unterbrechung_item.h", gib_unterbrechungsdienste(), zeige_generator_huvanto),
    ORV_DIENST("zevav/entry/unterbrechung_item.h", gib_unterbrechungsdienste(), erzeuge_vu_liste),
    ORV_DIENST("zevav/entry/unterbrechung_item.h", gib_unterbrechungsdienste(), aktualisiere_vu_liste),
    ORV_DIENST("zevav/entry/unterbrechung_item.h", gib_unterbrechungsdienste(), zeige_stufendialog),
    ORV_DIENST("zevav/entry/unterbrechung_item.h", gib_unterbrechungsdienste(), zeige_stufengrafik),
    // zevav/entry/erfassung_berichte.h
    ORV_DIENST("zevav/entry/erfassung_berichte.h", gib_berichtsschreiber(), schreibe_stoerbericht_html),
    ORV_DIENST("zevav/entry/erfassung_berichte.h", gib_berichtsschreiber(), gib_dateiliste),
    ORV_DIENST("zevav/entry/erfassung_berichte.h", gib_berichtsschreiber(), schreibe_abschaltformular_html),
    ORV_DIENST("zevav/entry/erfassung_berichte.h", gib_berichtsschreiber(), schreibe_benachrichtigung_html),
    ORV_DIENST("zevav/entry/erfassung_berichte.h", gib_berichtsschreiber(), fuelle_formular),
    ORV_DIENST("zevav/entry/erfassung_berichte.h", gib_berichtsschreiber(), zeige_abschlussbericht),
    // zevav/entry/fehlerort_items.h
    ORV_DIENST("zevav/entry/fehlerort_items.h", gib_fehlerort_items(), gib_schadenort_text),
    ORV_DIENST("zevav/entry/fehlerort_items.h", gib_fehlerort_items(), loese_schaden),
    ORV_DIENST("zevav/entry/fehlerort_items.h", gib_fehlerort_items(), zeige_schadensliste),
    ORV_DIENST("zevav/entry/fehlerort_items.h", gib_fehlerort_items(), finde_schaden),
    ORV_DIENST("zevav/entry/fehlerort_items.h", gib_fehlerort_items(), gib_schaeden_zum_netz),
    ORV_DIENST("zevav/entry/fehlerort_items.h", gib_fehlerort_items(), ist_erfassungsschema_c),
    ORV_DIENST("zevav/entry/fehlerort_items.h", gib_fehlerort_items(), hat_schadendatenbank),
    ORV_DIENST("zevav/entry/fehlerort_items.h", gib_fehlerort_items(), trage_stoerung_ein),
    ORV_DIENST("zevav/entry/fehlerort_items.h", gib_fehlerort_items(), loesche_stoerungseintrag),
    ORV_DIENST("zevav/entry/fehlerort_items.h", gib_fehlerort_items(), zeige_schadenmaske),
    ORV_DIENST("zevav/entry/fehlerort_items.h", gib_fehlerort_items(), erzeuge_schaden),
    ORV_DIENST("zevav/entry/fehlerort_items.h", gib_fehlerort_items(), baue_schadensbaum_neu),
    // zevav/entry/czobrelwartewidgetimpl.h
    ORV_DIENST("zevav/entry/czobrelwartewidgetimpl.h", gib_wartenmodus_dienste(), loesche_stoerung),
    ORV_DIENST("zevav/entry/czobrelwartewidgetimpl.h", gib_wartenmodus_dienste(), oeffne_stoerungsfenster),
    ORV_DIENST("gas/meldung/cgaszobrelwartewidgetimpl.h", gib_gas_wartenmodus_dienste(), loesche_stoerung),
    ORV_DIENST("gas/meldung/cgaszobrelwartewidgetimpl.h", gib_gas_wartenmodus_dienste(), oeffne_stoerung),
    ORV_DIENST("gas/meldung/cgaszobrelwartewidgetimpl.h", gib_gas_wartenmodus_dienste(), aktualisiere_meldungsliste),
    // zevav/entry/erfassungsseiten.h
    ORV_DIENST("zevav/entry/erfassungsseiten.h", gib_erfassungsseiten(), erzeuge_eintrittsseite),
    ORV_DIENST("zevav/entry/erfassungsseiten.h", gib_erfassungsseiten(), erzeuge_fehlerortseite),
    ORV_DIENST("zevav/entry/erfassungsseiten.h", gib_erfassungsseiten(), erzeuge_unterbrechungen),
    ORV_DIENST("zevav/entry/erfassungsseiten.h", gib_erfassungsseiten(), erzeuge_dokumentseite),
    // zevav/entry/stationsfelder.h
    ORV_DIENST("zevav/entry/stationsfelder.h", gib_stationsdienste(), quessa_uw_liste),
    ORV_DIENST("zevav/entry/stationsfelder.h", gib_stationsdienste(), quessa_abzweig_liste),
    ORV_DIENST("zevav/entry/stationsfelder.h", gib_stationsdienste(), morbrin_leitung_waehlen),
    ORV_DIENST("zevav/entry/stationsfelder.h", gib_stationsdienste(), einbauort_waehlen),
    ORV_DIENST("zevav/entry/stationsfelder.h", gib_stationsdienste(), vadro_ist_geladen),
    ORV_DIENST("zevav/entry/stationsfelder.h", gib_stationsdienste(), vadro_lese_daten),
    // zevav/entry/orders/auftrag_dienste.h
    ORV_DIENST("zevav/entry/orders/auftrag_dienste.h", gib_auftragdienste(), waehle_arbeitsort),
    ORV_DIENST("zevav/entry/orders/auftrag_dienste.h", gib_auftragdienste(), waehle_kontierung),
    ORV_DIENST("zevav/entry/orders/auftrag_dienste.h", gib_auftragdienste(), gib_abrechnungsbeschreibung),
    ORV_DIENST("zevav/entry/orders/auftrag_dienste.h", gib_auftragdienste(), gib_efirmen),
    ORV_DIENST("zevav/entry/orders/auftrag_dienste.h", gib_auftragdienste(), zeige_auftrag_historie),
    // zevav/db/strukturen_erzeugen.h
    ORV_DIENST("zevav/db/strukturen_erzeugen.h", gib_struktur_dienste(), neue_struktur),
    // zevav/db/strukturen_erzeugen.h
    ORV_DIENST("zevav/db/strukturen_erzeugen.h", gib_schaden_dienste(), gib_schaeden),
    ORV_DIENST("zevav/db/strukturen_erzeugen.h", gib_schaden_dienste(), erzeuge_schaden),
    ORV_DIENST("zevav/db/strukturen_erzeugen.h", gib_schaden_dienste(), setze_schreibstatus),
    ORV_DIENST("zevav/db/strukturen_erzeugen.h", gib_schaden_dienste(), save_in_db),
    ORV_DIENST("zevav/db/strukturen_erzeugen.h", gib_schaden_dienste(), entferne_schaden),
    ORV_DIENST("zevav/db/strukturen_erzeugen.h", gib_schaden_dienste(), aktualisiere_baumeintrag),
    ORV_DIENST("zevav/db/strukturen_erzeugen.h", gib_schaden_dienste(), baue_schadenbaum),
    // zevav/db/netz_persistenz.h
    ORV_DIENST("zevav/db/netz_persistenz.h", gib_netz_client_dienste(), neues_netz),
    ORV_DIENST("zevav/db/netz_persistenz.h", gib_netz_client_dienste(), schreibe_netz),
    // zevav/db/netz_persistenz.h
    ORV_DIENST("zevav/db/netz_persistenz.h", gib_netzfilter_dienste(), ist_aktiv),
    ORV_DIENST("zevav/db/netz_persistenz.h", gib_netzfilter_dienste(), laesst_durch),
    // zevav/db/austausch_import.h
    ORV_DIENST("zevav/db/austausch_import.h", gib_schaden_import_dienste(), importiere_xml),
    // zevav/db/stoerung_excel_import.h
    ORV_DIENST("zevav/db/stoerung_excel_import.h", CImport::gib_excel_import_dienste(), importiere_excel_kunde33),
    ORV_DIENST("zevav/db/stoerung_excel_import.h", CImport::gib_excel_import_dienste(), spannungseinbrueche_erfassen),
    // zevav/db/vu_zeilen.h
    ORV_DIENST("zevav/db/vu_zeilen.h", CImport::gib_vu_dienste(), client_readVU),
    ORV_DIENST("zevav/db/vu_zeilen.h", CImport::gib_vu_dienste(), uebersetze_stationstext),
    // zevav/db/tauschdatei_export.h
    ORV_DIENST("zevav/db/tauschdatei_export.h", gib_schaden_export_dienste(), exportiere_schaeden_xml),
    // zevav/db/cidatabase.h
    ORV_DIENST("zevav/db/cidatabase.h", gib_zevav_db_dienste(), erzeuge_sitzung),
    // zevav/db/netze_kopieren.h
    ORV_DIENST("zevav/db/netze_kopieren.h", gib_netz_kopie_dienst(), kopiere),
    // zevav/db/stoerungsliste_dienste.h
    ORV_DIENST("zevav/db/stoerungsliste_dienste.h", CImport::gib_stoerungsliste_dienste(), aktualisiere_netzschluessel),
    ORV_DIENST("zevav/db/stoerungsliste_dienste.h", CImport::gib_stoerungsliste_dienste(), berechne_datenschnittstelle),
    ORV_DIENST("zevav/db/stoerungsliste_dienste.h", CImport::gib_stoerungsliste_dienste(), ist_vu_ueberschneidung_offen),
    ORV_DIENST("zevav/db/stoerungsliste_dienste.h", CImport::gib_stoerungsliste_dienste(), bestimme_vu_ueberschneidung),
    // zevav/db/datenbank_laden.h
    ORV_DIENST("zevav/db/datenbank_laden.h", gib_datenbank_lade_dienste(), lese_gruppen),
    ORV_DIENST("zevav/db/datenbank_laden.h", gib_datenbank_lade_dienste(), lese_gebiete),
    ORV_DIENST("zevav/db/datenbank_laden.h", gib_datenbank_lade_dienste(), lese_gebietsservice),
    ORV_DIENST("zevav/db/datenbank_laden.h", gib_datenbank_lade_dienste(), lese_gemeinden),
    ORV_DIENST("zevav/db/datenbank_laden.h", gib_datenbank_lade_dienste(), lese_nc),
    ORV_DIENST("zevav/db/datenbank_laden.h", gib_datenbank_lade_dienste(), pruefe_nc_in_service),
    ORV_DIENST("zevav/db/datenbank_laden.h", gib_datenbank_lade_dienste(), lese_gemeinden_43),
    ORV_DIENST("zevav/db/datenbank_laden.h", gib_datenbank_lade_dienste(), update_schaeden),
    // zevav/db/netzfilter_dialog.h
    ORV_DIENST("zevav/db/netzfilter_dialog.h", gib_netzfilter_dialog_dienste(), netzfilter_status),
    ORV_DIENST("zevav/db/netzfilter_dialog.h", gib_netzfilter_dialog_dienste(), datenabgleich),
    ORV_DIENST("zevav/db/netzfilter_dialog.h", gib_netzfilter_dialog_dienste(), hilfe),
    ORV_DIENST("zevav/db/netzfilter_dialog.h", gib_netzfilter_dialog_dienste(), auswahl),
    // zevav/db/client_komponentenbaum.h
    ORV_DIENST("zevav/db/client_komponentenbaum.h", gib_komponentenbaum_dienste(), oeffne_netzmaske),
    ORV_DIENST("zevav/db/client_komponentenbaum.h", gib_komponentenbaum_dienste(), oeffne_stoerungsmaske),
    ORV_DIENST("zevav/db/client_komponentenbaum.h", gib_komponentenbaum_dienste(), gib_dockbaum),
    // zevav/bna/bna_dialog_anbindung.h
    ORV_DIENST("zevav/bna/bna_dialog_anbindung.h", gib_bna_dialog_anbindung(), schliesse_erfassungsfenster),
    ORV_DIENST("zevav/bna/bna_dialog_anbindung.h", gib_bna_dialog_anbindung(), bearbeite_zusatzdaten),
    // zevav/evaluations/causwertauftragliste_anbindung.h
    ORV_DIENST("zevav/evaluations/causwertauftragliste_anbindung.h", gib_auftragliste_anbindung(), gib_abrechnungsbeschreibung),
    // zevav/evaluations/stammdaten_anbindung.h
    ORV_DIENST("zevav/evaluations/stammdaten_anbindung.h", gib_stammdaten_anbindung(), zeige_region),
    ORV_DIENST("zevav/evaluations/stammdaten_anbindung.h", gib_stammdaten_anbindung(), zeige_standort),
    ORV_DIENST("zevav/evaluations/stammdaten_anbindung.h", gib_stammdaten_anbindung(), schliesse_region),
    ORV_DIENST("zevav/evaluations/stammdaten_anbindung.h", gib_stammdaten_anbindung(), schliesse_standort),
    // zevav/evaluations/stoerungsliste_anbindung.h
    ORV_DIENST("zevav/evaluations/stoerungsliste_anbindung.h", gib_stoerungsliste_anbindung(), lies_stoerungen_nd),
    ORV_DIENST("zevav/evaluations/stoerungsliste_anbindung.h", gib_stoerungsliste_anbindung(), lies_jahre_nd),
    ORV_DIENST("zevav/evaluations/stoerungsliste_anbindung.h", gib_stoerungsliste_anbindung(), lies_netze_nd),
    ORV_DIENST("zevav/evaluations/stoerungsliste_anbindung.h", gib_stoerungsliste_anbindung(), oeffne_stoerungsmaske),
    ORV_DIENST("zevav/evaluations/stoerungsliste_anbindung.h", gib_stoerungsliste_anbindung(), fuege_stoerung_in_baum_ein),
    ORV_DIENST("zevav/evaluations/stoerungsliste_anbindung.h", gib_stoerungsliste_anbindung(), liste_geschlossen),
    ORV_DIENST("zevav/evaluations/stoerungsliste_anbindung.h", gib_stoerungsliste_anbindung(), warnung),
    // zevav/evaluations/stoeliste_anbindung.h
    ORV_DIENST("zevav/evaluations/stoeliste_anbindung.h", gib_stoeliste_anbindung(), oeffne_stoerung),
    ORV_DIENST("zevav/evaluations/stoeliste_anbindung.h", gib_stoeliste_anbindung(), schliesse_erfassungsfenster),
    ORV_DIENST("zevav/evaluations/stoeliste_anbindung.h", gib_stoeliste_anbindung(), loesche_stoerung),
    ORV_DIENST("zevav/evaluations/stoeliste_anbindung.h", gib_stoeliste_anbindung(), verschiebe_stoerung),
    ORV_DIENST("zevav/evaluations/stoeliste_anbindung.h", gib_stoeliste_anbindung(), setze_hoehere_gewalt),
    ORV_DIENST("zevav/evaluations/stoeliste_anbindung.h", gib_stoeliste_anbindung(), setze_abgeschlossen),
    ORV_DIENST("zevav/evaluations/stoeliste_anbindung.h", gib_stoeliste_anbindung(), baue_stoerungsbaum),
    ORV_DIENST("zevav/evaluations/stoeliste_anbindung.h", gib_stoeliste_anbindung(), waehle_netz),
    ORV_DIENST("zevav/evaluations/stoeliste_anbindung.h", gib_stoeliste_anbindung(), eingabe_hoehere_gewalt),
    ORV_DIENST("zevav/evaluations/stoeliste_anbindung.h", gib_stoeliste_anbindung(), frage),
    ORV_DIENST("zevav/evaluations/stoeliste_anbindung.h", gib_stoeliste_anbindung(), melde),
    ORV_DIENST("gas/evaluations/cgasauswertlistenaktionen.h", gib_gas_listenaktionen_anbindung(), frage),
    ORV_DIENST("gas/evaluations/cgasauswertlistenaktionen.h", gib_gas_listenaktionen_anbindung(), melde_fehler),
    // zevav/evaluations/causwertfortliste_anbindung.h
    ORV_DIENST("zevav/evaluations/causwertfortliste_anbindung.h", gib_fortliste_anbindung(), gib_stationsname),
    ORV_DIENST("zevav/evaluations/causwertfortliste_anbindung.h", gib_fortliste_anbindung(), gib_kabeldaten),
    ORV_DIENST("gas/evaluations/cgasauswertlistenaktionen.h", gib_gas_listenaktionen_anbindung(), frage),
    ORV_DIENST("gas/evaluations/cgasauswertlistenaktionen.h", gib_gas_listenaktionen_anbindung(), melde_fehler),
    // zevav/evaluations/disqual_regional.h
    ORV_DIENST("zevav/evaluations/disqual_regional.h", disqual_regional::gib_regionallisten_anbindung(), gib_saetze),
    // zevav/evaluations/covsdateninterface.h
    ORV_DIENST("zevav/evaluations/covsdateninterface.h", gib_ovs_regional_dienste(), erdschlussgebiet_name),
    ORV_DIENST("zevav/evaluations/covsdateninterface.h", gib_ovs_regional_dienste(), gebietsservice_name),
    ORV_DIENST("zevav/evaluations/covsdateninterface.h", gib_ovs_regional_dienste(), gebietsservice_id),
    // zevav/evaluations/causwahl_anonym_anbindung.h
    ORV_DIENST("zevav/evaluations/causwahl_anonym_anbindung.h", gib_auswahl_anonym_anbindung(), leere_daten),
    ORV_DIENST("zevav/evaluations/causwahl_anonym_anbindung.h", gib_auswahl_anonym_anbindung(), lade_daten),
    // zevav/evaluations/causwertmittlanzahlvu_anbindung.h
    ORV_DIENST("zevav/evaluations/causwertmittlanzahlvu_anbindung.h", gib_mittlanzahlvu_anbindung(), abzweige),
    ORV_DIENST("zevav/evaluations/causwertmittlanzahlvu_anbindung.h", gib_mittlanzahlvu_anbindung(), fuehre_dialog_aus),
    // zevav/evaluations/auswahllisten_anbindung.h
    ORV_DIENST("zevav/evaluations/auswahllisten_anbindung.h", gib_auswahllisten_anbindung(), gemeinden),
    ORV_DIENST("zevav/evaluations/auswahllisten_anbindung.h", gib_auswahllisten_anbindung(), erdschlussgebiete),
    ORV_DIENST("zevav/evaluations/auswahllisten_anbindung.h", gib_auswahllisten_anbindung(), uw_namen),
    ORV_DIENST("zevav/evaluations/auswahllisten_anbindung.h", gib_auswahllisten_anbindung(), abzweig_namen),
    ORV_DIENST("zevav/evaluations/auswahllisten_anbindung.h", gib_auswahllisten_anbindung(), aemter),
    ORV_DIENST("zevav/evaluations/auswahllisten_anbindung.h", gib_auswahllisten_anbindung(), kreise),
    // zevav/evaluations/ctagesbericht.h
    ORV_DIENST("zevav/evaluations/ctagesbericht.h", CTagesBericht::gib_dienste(), waehle_datei),
    ORV_DIENST("zevav/evaluations/ctagesbericht.h", CTagesBericht::gib_dienste(), melde_fehler),
    // gas/kunden/cgastagesbericht.h
    ORV_DIENST("gas/kunden/cgastagesbericht.h", CGasTagesBericht::gib_dienste(), waehle_datei),
    ORV_DIENST("gas/kunden/cgastagesbericht.h", CGasTagesBericht::gib_dienste(), melde_fehler),
    ORV_DIENST("gas/kunden/cgastagesbericht.h", CGasTagesBericht::gib_dienste(), darf_lesen),
    // zevav/app/programm_batch.h
    ORV_DIENST("zevav/app/programm_batch.h", CZevavBatch::gib_instanz().gib_batch_befehle(), importiere_netzdatei),
    ORV_DIENST("zevav/app/programm_batch.h", CZevavBatch::gib_instanz().gib_batch_befehle(), importiere_stoerungsdatei),
    ORV_DIENST("zevav/app/programm_batch.h", CZevavBatch::gib_instanz().gib_batch_befehle(), importiere_strukturdatei),
    ORV_DIENST("zevav/app/programm_batch.h", CZevavBatch::gib_instanz().gib_batch_befehle(), werte_aus),
    // Members typed by an alias.
    ORV_DIENST("zevav/app/verwaltung_anbindung.h", gib_zevav_verwaltung_anbindung(), erzeuge_erdschlussgebiete),
    ORV_DIENST("zevav/app/verwaltung_anbindung.h", gib_zevav_verwaltung_anbindung(), erzeuge_gebietsservice),
    ORV_DIENST("zevav/app/verwaltung_anbindung.h", gib_zevav_verwaltung_anbindung(), erzeuge_kundencenter),
    ORV_DIENST("zevav/app/verwaltung_anbindung.h", gib_zevav_verwaltung_anbindung(), erzeuge_oskil_gemeinden),
    ORV_DIENST("zevav/app/verwaltung_anbindung.h", gib_zevav_verwaltung_anbindung(), erzeuge_pachtgesellschaften),
    ORV_DIENST("zevav/app/verwaltung_anbindung.h", gib_zevav_verwaltung_anbindung(), erzeuge_vadro_gemeinden),
    ORV_DIENST("zevav/app/verwaltung_anbindung.h", gib_zevav_verwaltung_anbindung(), importiere_oskil_gemeinden),
    ORV_DIENST("zevav/app/verwaltung_anbindung.h", gib_zevav_verwaltung_anbindung(), importiere_vadro_egebiete),
    ORV_DIENST("zevav/app/verwaltung_anbindung.h", gib_zevav_verwaltung_anbindung(), importiere_vadro_gebietsservice_mitarbeiter),
    ORV_DIENST("zevav/app/verwaltung_anbindung.h", gib_zevav_verwaltung_anbindung(), importiere_vadro_gemeinden),
    ORV_DIENST("zevav/app/verwaltung_anbindung.h", gib_zevav_verwaltung_anbindung(), importiere_vadro_hs_trafodaten),
    ORV_DIENST("zevav/app/verwaltung_anbindung.h", gib_zevav_verwaltung_anbindung(), importiere_vadro_ms_trafodaten),
    ORV_DIENST("zevav/app/verwaltung_anbindung.h", gib_zevav_verwaltung_anbindung(), importiere_vadro_nc),
    ORV_DIENST("zevav/app/verwaltung_anbindung.h", gib_zevav_verwaltung_anbindung(), importiere_vadro_stationsdaten),
    ORV_DIENST("zevav/app/verwaltung_anbindung.h", gib_zevav_verwaltung_anbindung(), importiere_vadro_stromkreisdaten),
    ORV_DIENST("zevav/entry/erfassungsseiten.h", gib_erfassungsseiten(), erzeuge_auftraege),
    ORV_DIENST("zevav/entry/erfassungsseiten.h", gib_erfassungsseiten(), erzeuge_erdschlussseite),
    ORV_DIENST("zevav/entry/erfassungsseiten.h", gib_erfassungsseiten(), erzeuge_ereignisseite),
    ORV_DIENST("zevav/entry/erfassungsseiten.h", gib_erfassungsseiten(), erzeuge_historie),
    ORV_DIENST("zevav/entry/erfassungsseiten.h", gib_erfassungsseiten(), erzeuge_mailseite),
    ORV_DIENST("zevav/entry/erfassungsseiten.h", gib_erfassungsseiten(), erzeuge_schutzzeiten),
    ORV_DIENST("zevav/entry/erfassungsseiten.h", gib_erfassungsseiten(), erzeuge_smartmeterseite),
    ORV_DIENST("zevav/entry/erfassungsseiten.h", gib_erfassungsseiten(), erzeuge_spannungseinbrueche),
    ORV_DIENST("zevav/entry/erfassungsseiten.h", gib_erfassungsseiten(), erzeuge_weiterleitungsseite),
    ORV_DIENST("zevav/entry/erfassungsseiten.h", gib_erfassungsseiten(), erzeuge_zusatzseite),
    };
}

// The program-wide hooks of a std::function alias, kept behind a setter:
// header, alias, whether it is assigned.
std::vector<SDienst> globale_haken()
{
    // Unlike the rows of dienste(), these spell out their question, because such a hook sits
    // behind a setter and has no member to name. The lambdas capture nothing and ask when they are
    // called, so the table may be built before or after the start-up. Where a getter returns the
    // function itself, the cast is needed: std::function turns into bool only explicitly. For
    // hooks kept by kind, a suffix in brackets tells the rows apart, as in FSektorStart(1) to
    // FSektorStart(5); the gas evaluation factory has a row for each number from 0 to 28, with
    // number 1 under the plain name.
    return {
        {"zevav/bna/bna_abweichungen.h", "BNA_FEHLERANZEIGE", [] { return ist_abweichung_fehleranzeige_gesetzt(); }},
        {"foundation/gui/cmitarbeiterauswahl.h", "CAuswahlTabellenMacher", [] { return ist_auswahltabellen_macher_gesetzt(); }},
        {"foundation/core/fangen.h", "CAuswertungstypHook", [] { return ist_auswertungstyp_hook_gesetzt(); }},
        {"foundation/core/fangen.h", "CBerichtszeilenHook", [] { return ist_berichtszeilen_hook_gesetzt(); }},
        {"foundation/core/fangen.h", "CComFehlerHook", [] { return ist_com_fehler_hook_gesetzt(); }},
        {"foundation/gui/cdocklog.h", "CDockLogInhaltFabrik", [] { return ist_docklog_inhalt_fabrik_gesetzt(); }},
        {"zevav/db/stoerungen_jahr.h", "CNetzeAnonymisieren", [] { return CImport::ist_netze_anonymisieren_gesetzt(); }},
        {"zevav/app/czevaveinstellungen.h", "CVerzeichniswahl", [] { return ist_verzeichniswahl_gesetzt(); }},
        {"zevav/app/programm_hilfe.h", "FAdressOeffner", [] { return ist_adressoeffner_gesetzt(); }},
        {"users/anmeldung/anmeldedienste_bv.h", "FAnmeldeDialogFabrik", [] { return ist_anmeldedialog_fabrik_gesetzt(); }},
        {"zevav/model/cdateninterface.h", "FDatenInterfaceQuelle", [] { return ist_auswertungs_daten_interface_quelle_gesetzt(); }},
        {"zevav/app/programm_hilfe.h", "FDialogAusfuehrung", [] { return ist_dialog_ausfuehrung_gesetzt(); }},
        {"users/anmeldung/cuserman.h", "FKennwortAendernDialog", [] { return ist_kennwort_aendern_dialog_gesetzt(); }},
        {"zevav/model/cggdatensaetze.h", "FNetzMeldung", [] { return ist_netz_meldungsanzeige_gesetzt(); }},
        {"zevav/model/cvdnmisc.h", "FNetzbetreiberQuelle", [] { return ist_netzbetreiber_quellen_gesetzt(); }},
        {"zevav/app/auswahl_zusatz_plausi.h", "FPlausiAnzeige", [] { return ist_plausi_anzeige_haken_gesetzt(); }},
        {"zevav/app/dbseite_jobfenster.h", "FSchadenTabellenSql", [] { return ist_schaden_tabellen_sql_gesetzt(); }},
        {"foundation/core/sessionvars.h", "FSessionvarSender", [] { return ist_sessionvar_sender_gesetzt(); }},
        {"users/rechte/caclright.h", "FSitzungsrechte", [] { return ist_sitzungsrechte_quelle_gesetzt(); }},
        {"zevav/db/sqlskript.h", "FSkriptFrage", [] { return CImport::ist_sql_skript_frage_gesetzt(); }},
        {"zevav/db/stoerung_speichern.h", "FSmartMeterZuordnung", [] { return CImport::ist_smartmeter_zuordnung_gesetzt(); }},
        {"foundation/steuer/steuervarsender.h", "FSteuervarSender", [] { return ist_steuervar_sender_gesetzt(); }},
        {"zevav/model/stoerung_xmlimport.h", "FStoerungXmlLeser", [] { return ist_stoerung_xml_leser_gesetzt(); }},
        {"zevav/evaluations/czuvthread.h", "FZuvDateiabfrage", [] { return ist_zvkenn_dateiabfrage_gesetzt(); }},
        {"foundation/steuer/gui/steuerdatendienste.h", "HtmlEditor", [] { return ist_html_editor_gesetzt(); }},
        {"foundation/gui/ccbaselog.h", "CProtokollAnzeigeHook", [] { return ist_protokollanzeige_hook_gesetzt(); }},
        {"foundation/shell/cqexcel.h", "ExcelBackendFabrik", [] { return ist_excel_backend_fabrik_gesetzt(); }},
        {"foundation/shell/cseiteeinrichtenwidget.h", "TestdruckFensterFabrik", [] { return ist_testdruck_fenster_fabrik_gesetzt(); }},
        {"browser/webpage.h", "FFensterOeffner", [] { return WebPage::ist_fenster_oeffner_gesetzt(); }},
        {"zevav/model/cstoerung.h", "FFehlerortErgaenzung", [] { return CStoerung::ist_fehlerort_ergaenzung_gesetzt(); }},
        {"zevav/entry/cfehlerorteitem_morbrin.h", "FMorbrinSchalterwahl", [] { return static_cast<bool>(gib_morbrin_schalterwahl()); }},
        {"users/anmeldung/cacluser.h", "FGruppenIdEmpfaenger", [] { return static_cast<bool>(gib_gruppen_id_empfaenger()); }},
        {"zevav/evaluations/mailtext_variablen.h", "FMailzeileErsetzen", [] { return static_cast<bool>(gib_mailzeilen_ersetzung()); }},
        {"zevav/master/cnetzhead.h", "FStandortwahl", [] { return static_cast<bool>(netzkopf_standortwahl()); }},
        {"zevav/entry/cfehlerorteitemb.h", "FStationsauswahl", [] { return static_cast<bool>(gib_fehlerort_stationsauswahl()); }},
        {"zevav/master/xuev_seitenhilfen.h", "SEinspeisenetzWahl", [] { return static_cast<bool>(xuev_seiten::gib_einspeisenetz_wahl()); }},
        {"foundation/shell/hauptfenster_dienste.h", "FSektorStart(5)", [] { return static_cast<bool>(gib_sektorstart(5)); }},
        {"foundation/shell/hauptfenster_dienste.h", "FSektorStart(1)", [] { return static_cast<bool>(gib_sektorstart(1)); }},
        {"foundation/shell/hauptfenster_dienste.h", "FSektorStart(4)", [] { return static_cast<bool>(gib_sektorstart(4)); }},
        {"abwasser/aw_formular_dienste.h", "FAWNetzFormular", [] { return static_cast<bool>(gib_aw_netzformular()); }},
        {"abwasser/aw_formular_dienste.h", "FAWStoerungFormular", [] { return static_cast<bool>(gib_aw_stoerungformular()); }},
        {"abwasser/aw_formular_dienste.h", "FAWDatenDock", [] { return static_cast<bool>(gib_aw_datendock_fabrik()); }},
        {"abwasser/aw_formular_dienste.h", "FAWNeuesNetzDialog", [] { return static_cast<bool>(gib_aw_neues_netz_dialog()); }},
        {"abwasser/aw_formular_dienste.h", "FAWNeueStoerungDialog", [] { return static_cast<bool>(gib_aw_neue_stoerung_dialog()); }},
        {"abwasser/aw_formular_dienste.h", "FAWFilterDialog(stoerungsfilter)", [] { return static_cast<bool>(gib_aw_stoerungsfilter()); }},
        {"abwasser/aw_formular_dienste.h", "FAWFilterDialog(netzfilter)", [] { return static_cast<bool>(gib_aw_netzfilter()); }},
        {"abwasser/aw_formular_dienste.h", "FAWAuswertungen", [] { return static_cast<bool>(gib_aw_auswertungsstart()); }},
        {"abwasser/aw_formular_dienste.h", "FAWStandardStoeliste", [] { return static_cast<bool>(gib_aw_standard_stoeliste()); }},
        {"abwasser/aw_formular_dienste.h", "FAWAutoAuswertWiz", [] { return static_cast<bool>(gib_aw_autoauswertwiz()); }},
        {"abwasser/aw_formular_dienste.h", "FAWWiz", [] { return static_cast<bool>(gib_aw_wiz()); }},
        {"abwasser/aw_formular_dienste.h", "aktiviere_aw_interface", [] { return ist_aw_interface_aktivierung_registriert(); }},
        {"abwasser/aw_formular_dienste.h", "FAWNetzBericht", [] { return static_cast<bool>(gib_aw_netzbericht()); }},
        {"abwasser/aw_formular_dienste.h", "FAWStoerungsBericht", [] { return static_cast<bool>(gib_aw_stoerungsbericht()); }},
        {"foundation/shell/hauptfenster_dienste.h", "FSektorStart(3)", [] { return static_cast<bool>(gib_sektorstart(3)); }},
        {"fernwaerme/fw_formular_dienste.h", "FFWNetzFormular", [] { return static_cast<bool>(gib_fw_netzformular()); }},
        {"fernwaerme/fw_formular_dienste.h", "FFWStoerungFormular", [] { return static_cast<bool>(gib_fw_stoerungformular()); }},
        {"fernwaerme/fw_formular_dienste.h", "FFWDatenDock", [] { return static_cast<bool>(gib_fw_datendock_fabrik()); }},
        {"fernwaerme/fw_formular_dienste.h", "FFWNeuesNetzDialog", [] { return static_cast<bool>(gib_fw_neues_netz_dialog()); }},
        {"fernwaerme/fw_formular_dienste.h", "FFWNeueStoerungDialog", [] { return static_cast<bool>(gib_fw_neue_stoerung_dialog()); }},
        {"fernwaerme/fw_formular_dienste.h", "FFWFilterDialog(stoerungsfilter)", [] { return static_cast<bool>(gib_fw_stoerungsfilter()); }},
        {"fernwaerme/fw_formular_dienste.h", "FFWFilterDialog(netzfilter)", [] { return static_cast<bool>(gib_fw_netzfilter()); }},
        {"fernwaerme/fw_formular_dienste.h", "FFWAuswertungen", [] { return static_cast<bool>(gib_fw_auswertungsstart()); }},
        {"fernwaerme/fw_formular_dienste.h", "FFWStandardStoeliste", [] { return static_cast<bool>(gib_fw_standard_stoeliste()); }},
        {"fernwaerme/fw_formular_dienste.h", "FFWAutoAuswertWiz", [] { return static_cast<bool>(gib_fw_autoauswertwiz()); }},
        {"fernwaerme/fw_formular_dienste.h", "FFWWiz", [] { return static_cast<bool>(gib_fw_wiz()); }},
        {"fernwaerme/fw_formular_dienste.h", "aktiviere_fw_interface", [] { return ist_fw_interface_aktivierung_registriert(); }},
        {"fernwaerme/fw_formular_dienste.h", "FFWNetzBericht", [] { return static_cast<bool>(gib_fw_netzbericht()); }},
        {"fernwaerme/fw_formular_dienste.h", "FFWStoerungsBericht", [] { return static_cast<bool>(gib_fw_stoerungsbericht()); }},
        {"wasser/wasser_formular_dienste.h", "FWasserNetzFormular", [] { return static_cast<bool>(gib_wasser_netzformular()); }},
        {"wasser/wasser_formular_dienste.h", "FWasserStoerungFormular", [] { return static_cast<bool>(gib_wasser_stoerungformular()); }},
        {"wasser/wasser_formular_dienste.h", "FWasserDatenDock", [] { return static_cast<bool>(gib_wasser_datendock_fabrik()); }},
        {"wasser/wasser_formular_dienste.h", "FWasserNeuesNetzDialog", [] { return static_cast<bool>(gib_wasser_neues_netz_dialog()); }},
        {"wasser/wasser_formular_dienste.h", "FWasserNeueStoerungDialog", [] { return static_cast<bool>(gib_wasser_neue_stoerung_dialog()); }},
        {"wasser/wasser_formular_dienste.h", "FWasserFilterDialog(stoerungsfilter)", [] { return static_cast<bool>(gib_wasser_stoerungsfilter()); }},
        {"wasser/wasser_formular_dienste.h", "FWasserFilterDialog(netzfilter)", [] { return static_cast<bool>(gib_wasser_netzfilter()); }},
        {"wasser/wasser_formular_dienste.h", "FWasserWiz", [] { return static_cast<bool>(gib_wasser_wiz()); }},
        {"wasser/wasser_formular_dienste.h", "aktiviere_wasser_interface", [] { return ist_wasser_interface_aktivierung_registriert(); }},
        {"wasser/wasser_formular_dienste.h", "FWasserAuswertungen", [] { return static_cast<bool>(gib_wasser_auswertungsstart()); }},
        {"wasser/wasser_formular_dienste.h", "FWasserAutoAuswertWiz", [] { return static_cast<bool>(gib_wasser_autoauswertwiz()); }},
        {"wasser/wasser_formular_dienste.h", "FWasserDVGWDialog", [] { return static_cast<bool>(gib_wasser_dvgw_dialog()); }},
        {"foundation/shell/hauptfenster_dienste.h", "FSektorStart(2)", [] { return static_cast<bool>(gib_sektorstart(2)); }},
        {"gas/gas_formular_dienste.h", "FGasNetzFormular", [] { return static_cast<bool>(gib_gas_netzformular()); }},
        {"gas/gas_formular_dienste.h", "FGasOdorierungFormular", [] { return static_cast<bool>(gib_gas_odorierungformular()); }},
        {"gas/forms/gas_netzseiten.h", "FGasNetzBericht", [] { return static_cast<bool>(gib_gas_netzbericht()); }},
        {"gas/forms/gas_netzseiten.h", "FOdorierungBericht", [] { return static_cast<bool>(gib_odorierungbericht()); }},
        {"gas/gas_formular_dienste.h", "FGasStoerungFormular", [] { return static_cast<bool>(gib_gas_stoerungformular()); }},
        {"gas/gas_formular_dienste.h", "FGasNeueStoerungDialog", [] { return static_cast<bool>(gib_gas_neue_stoerung_dialog()); }},
        {"gas/gas_formular_dienste.h", "FGasDatenDock", [] { return static_cast<bool>(gib_gas_datendock_fabrik()); }},
        {"gas/forms/cneuegasstoerung.h", "FGasNetzeZuKc", [] { return static_cast<bool>(gib_gas_netze_zu_kc()); }},
        {"gas/model/gas_fremddienste.h", "FGasZuordnungseintrag", [] { return ist_gas_zuordnungseintrag_gesetzt(); }},
        {"gas/cgasjobs.h", "FGasSapImport", [] { return ist_gas_sap_import_gesetzt(); }},
        {"gas/model/codorierungen.h", "FOdorPlausi", [] { return ist_odor_plausi_verfuegbar(); }},
        {"sektor/csektorsqlskript.h", "FFrage", [] { return CSektorSqlSkript::ist_frage_gesetzt(); }},
        {"gas/model/gas_fremddienste.h", "FGasDvgwAnsprechpartner", [] { return ist_gas_dvgw_ansprechpartner_gesetzt(); }},
        {"gas/forms/gas_seiten.h", "FGasStoerungsseite", [] { return ist_gas_stoerungsseite_registriert(EGasStoerungsseite::ereignis); }},
        {"gas/forms/gas_seiten.h", "FGasStoerungsseite(kundenanlage)", [] { return ist_gas_stoerungsseite_registriert(EGasStoerungsseite::kundenanlage); }},
        {"gas/forms/gas_seiten.h", "FGasStoerungsseite(gta)", [] { return ist_gas_stoerungsseite_registriert(EGasStoerungsseite::gta); }},
        {"gas/forms/gas_seiten.h", "FGasStoerungsseite(schaeden)", [] { return ist_gas_stoerungsseite_registriert(EGasStoerungsseite::schaeden); }},
        {"gas/forms/gas_seiten.h", "FGasStoerungsseite(unfall_alt)", [] { return ist_gas_stoerungsseite_registriert(EGasStoerungsseite::unfall_alt); }},
        {"gas/forms/gas_seiten.h", "FGasStoerungsseite(unfall)", [] { return ist_gas_stoerungsseite_registriert(EGasStoerungsseite::unfall); }},
        {"gas/forms/gas_seiten.h", "FGasStoerungsseite(unfall_oe)", [] { return ist_gas_stoerungsseite_registriert(EGasStoerungsseite::unfall_oe); }},
        {"gas/forms/gas_seiten.h", "FGasStoerungsseite(unterbrechungen)", [] { return ist_gas_stoerungsseite_registriert(EGasStoerungsseite::unterbrechungen); }},
        {"gas/seiten/unterbrechung/gas_unterbrechung_dienste.h", "FGasVUListe", [] { return static_cast<bool>(gib_gas_vu_liste()); }},
        {"gas/seiten/unterbrechung/gas_unterbrechung_dienste.h", "FGasVUGenerator", [] { return static_cast<bool>(gib_gas_vu_generator()); }},
        {"gas/forms/gas_seiten.h", "FGasStoerungsseite(eintritt_a)", [] { return ist_gas_stoerungsseite_registriert(EGasStoerungsseite::eintritt_a); }},
        {"gas/forms/gas_seiten.h", "FGasStoerungsseite(eintritt_b)", [] { return ist_gas_stoerungsseite_registriert(EGasStoerungsseite::eintritt_b); }},
        {"gas/forms/gas_seiten.h", "FGasStoerungsseite(kunden_eintritt)", [] { return ist_gas_stoerungsseite_registriert(EGasStoerungsseite::kunden_eintritt); }},
        {"gas/seiten/ceintritthuvanto_widget.h", "FGasKontierungsdialog", [] { return static_cast<bool>(gib_gas_kontierungsdialog()); }},
        {"gas/forms/gas_seiten.h", "FGasStoerungsseite(hal)", [] { return ist_gas_stoerungsseite_registriert(EGasStoerungsseite::hal); }},
        {"gas/forms/gas_seiten.h", "FGasStoerungsseite(schaden_oe)", [] { return ist_gas_stoerungsseite_registriert(EGasStoerungsseite::schaden_oe); }},
        {"gas/forms/gas_seiten.h", "FGasStoerungsseite(schadensmeldung)", [] { return ist_gas_stoerungsseite_registriert(EGasStoerungsseite::schadensmeldung); }},
        {"gas/forms/gas_seiten.h", "FGasStoerungsseite(weiterleitung)", [] { return ist_gas_stoerungsseite_registriert(EGasStoerungsseite::weiterleitung); }},
        {"gas/forms/gas_seiten.h", "FGasStoerungsseite(altdaten)", [] { return ist_gas_stoerungsseite_registriert(EGasStoerungsseite::altdaten); }},
        {"gas/meldung/gasereignis_strassen.h", "FGasStrassenverzeichnis", [] { return static_cast<bool>(gib_gas_strassenverzeichnis_24()); }},
        {"gas/meldung/gasereignis_strassen.h", "FGasOrtsliste", [] { return static_cast<bool>(gib_gas_ortsliste()); }},
        {"gas/meldung/gasereignis_strassen.h", "FGasNcListe", [] { return static_cast<bool>(gib_gas_nc_liste()); }},
        {"gas/meldung/gasereignis_strassen.h", "FGasAnlagenwahl", [] { return static_cast<bool>(gib_gas_anlagenwahl()); }},
        {"gas/meldung/gasereignis_strassen.h", "FGasSendeMeldung", [] { return static_cast<bool>(gib_gas_sende_meldung()); }},
        {"gas/gas_formular_dienste.h", "FGasKurzmeldungFormular", [] { return static_cast<bool>(gib_gas_kurzmeldungformular()); }},
        {"gas/forms/gas_seiten.h", "FGasAnlagendetail", [] { return static_cast<bool>(gib_gas_anlagendetail(EGasAnlagendetail::druckregel)); }},
        {"gas/evaluations/gas_auswertung_fabrik.h", "FGasAuswertungFabrik", [] { return static_cast<bool>(gib_gas_auswertung_fabrik(1)); }},
        {"gas/evaluations/gas_auswertung_fabrik.h", "FGasAuswertungFabrik(23)", [] { return static_cast<bool>(gib_gas_auswertung_fabrik(23)); }},
        {"gas/evaluations/gas_auswertung_fabrik.h", "FGasAuswertungFabrik(24)", [] { return static_cast<bool>(gib_gas_auswertung_fabrik(24)); }},
        {"gas/evaluations/gas_auswertung_fabrik.h", "FGasAuswertungFabrik(25)", [] { return static_cast<bool>(gib_gas_auswertung_fabrik(25)); }},
        {"gas/evaluations/gas_auswertung_fabrik.h", "FGasAuswertungFabrik(16)", [] { return static_cast<bool>(gib_gas_auswertung_fabrik(16)); }},
        {"gas/evaluations/gas_auswertung_fabrik.h", "FGasAuswertungFabrik(17)", [] { return static_cast<bool>(gib_gas_auswertung_fabrik(17)); }},
        {"gas/evaluations/gas_auswertung_fabrik.h", "FGasAuswertungFabrik(18)", [] { return static_cast<bool>(gib_gas_auswertung_fabrik(18)); }},
        {"gas/gas_formular_dienste.h", "FGasBefehl(auto_auswertung)", [] { return static_cast<bool>(gib_gas_befehl(EGasBefehl::auto_auswertung)); }},
        {"gas/gas_formular_dienste.h", "FGasBefehl(meldungsliste_abgeschlossen)", [] { return static_cast<bool>(gib_gas_befehl(EGasBefehl::meldungsliste_abgeschlossen)); }},
        {"gas/evaluations/gas_auswertung_fabrik.h", "FGasAuswertungFabrik(4)", [] { return static_cast<bool>(gib_gas_auswertung_fabrik(4)); }},
        {"gas/evaluations/gas_auswertung_fabrik.h", "FGasAuswertungFabrik(0)", [] { return static_cast<bool>(gib_gas_auswertung_fabrik(0)); }},
        {"gas/evaluations/gas_auswertung_fabrik.h", "FGasAuswertungFabrik(10)", [] { return static_cast<bool>(gib_gas_auswertung_fabrik(10)); }},
        {"gas/evaluations/gas_auswertung_fabrik.h", "FGasAuswertungFabrik(5)", [] { return static_cast<bool>(gib_gas_auswertung_fabrik(5)); }},
        {"gas/evaluations/gas_auswertung_fabrik.h", "FGasAuswertungFabrik(6)", [] { return static_cast<bool>(gib_gas_auswertung_fabrik(6)); }},
        {"gas/evaluations/gas_auswertung_fabrik.h", "FGasAuswertungFabrik(7)", [] { return static_cast<bool>(gib_gas_auswertung_fabrik(7)); }},
        {"gas/evaluations/gas_auswertung_fabrik.h", "FGasAuswertungFabrik(8)", [] { return static_cast<bool>(gib_gas_auswertung_fabrik(8)); }},
        {"gas/evaluations/gas_auswertung_fabrik.h", "FGasAuswertungFabrik(9)", [] { return static_cast<bool>(gib_gas_auswertung_fabrik(9)); }},
        {"gas/evaluations/gas_auswertung_fabrik.h", "FGasAuswertungFabrik(2)", [] { return static_cast<bool>(gib_gas_auswertung_fabrik(2)); }},
        {"gas/evaluations/gas_auswertung_fabrik.h", "FGasAuswertungFabrik(3)", [] { return static_cast<bool>(gib_gas_auswertung_fabrik(3)); }},
        {"gas/evaluations/gas_auswertung_fabrik.h", "FGasAuswertungFabrik(11)", [] { return static_cast<bool>(gib_gas_auswertung_fabrik(11)); }},
        {"gas/evaluations/gas_auswertung_fabrik.h", "FGasAuswertungFabrik(19)", [] { return static_cast<bool>(gib_gas_auswertung_fabrik(19)); }},
        {"gas/evaluations/gas_auswertung_fabrik.h", "FGasAuswertungFabrik(20)", [] { return static_cast<bool>(gib_gas_auswertung_fabrik(20)); }},
        {"gas/evaluations/gas_auswertung_fabrik.h", "FGasAuswertungFabrik(21)", [] { return static_cast<bool>(gib_gas_auswertung_fabrik(21)); }},
        {"gas/evaluations/gas_auswertung_fabrik.h", "FGasAuswertungFabrik(22)", [] { return static_cast<bool>(gib_gas_auswertung_fabrik(22)); }},
        {"gas/evaluations/gas_auswertung_fabrik.h", "FGasAuswertungFabrik(12)", [] { return static_cast<bool>(gib_gas_auswertung_fabrik(12)); }},
        {"gas/evaluations/gas_auswertung_fabrik.h", "FGasAuswertungFabrik(13)", [] { return static_cast<bool>(gib_gas_auswertung_fabrik(13)); }},
        {"gas/evaluations/gas_auswertung_fabrik.h", "FGasAuswertungFabrik(14)", [] { return static_cast<bool>(gib_gas_auswertung_fabrik(14)); }},
        {"gas/evaluations/gas_auswertung_fabrik.h", "FGasAuswertungFabrik(15)", [] { return static_cast<bool>(gib_gas_auswertung_fabrik(15)); }},
        {"gas/evaluations/gas_auswertung_fabrik.h", "FGasAuswertungFabrik(26)", [] { return static_cast<bool>(gib_gas_auswertung_fabrik(26)); }},
        {"gas/evaluations/gas_auswertung_fabrik.h", "FGasAuswertungFabrik(27)", [] { return static_cast<bool>(gib_gas_auswertung_fabrik(27)); }},
        {"gas/evaluations/gas_auswertung_fabrik.h", "FGasAuswertungFabrik(28)", [] { return static_cast<bool>(gib_gas_auswertung_fabrik(28)); }},
        {"gas/gas_formular_dienste.h", "aktiviere_gas_auswertungsschnittstelle", [] { return ist_gas_auswertungsschnittstelle_registriert(); }},
        {"gas/evaluations/cgasawinterface.h", "FGasAutoAuswertung", [] { return static_cast<bool>(gib_gas_auto_auswertung()); }},
        {"gas/gas_formular_dienste.h", "FGasBefehl(auswertungen)", [] { return static_cast<bool>(gib_gas_befehl(EGasBefehl::auswertungen)); }},
        {"gas/gas_formular_dienste.h", "FGasBefehl(dvgw_export)", [] { return static_cast<bool>(gib_gas_befehl(EGasBefehl::dvgw_export)); }},
        {"gas/gas_formular_dienste.h", "FGasBefehl(bna_export)", [] { return static_cast<bool>(gib_gas_befehl(EGasBefehl::bna_export)); }},
    };
}

// Services whose providing subsystem is not built yet, with its number.
std::vector<SOffenerDienst> offene_dienste()
{
    // A service listed here has to stay empty. pruefe_dienste accepts it while nothing is assigned
    // and reports it as soon as something is, so the row must be deleted in the same change that
    // wires the service. The service also keeps its normal row: zaehle_sektortabelle stands in
    // dienste() and FWasserDVGWDialog in globale_haken(). The number names the subsystem and
    // appears in the message.
    return {
        {"zevav/app/programm2_version.h", "zaehle_sektortabelle", 67},
        {"wasser/wasser_formular_dienste.h", "FWasserDVGWDialog", 90},
    };
}

// Services of built subsystems that the start-up does not assign yet, with
// the subsystem that owes them; the list shrinks as each is wired.
std::vector<SOffenerDienst> noch_nicht_verdrahtet()
{
    // Empty at present, so it adds nothing to the open services. A row put here is handled exactly
    // like one of offene_dienste(), because the start-up test joins the two lists before the
    // check: it excuses an empty service and is reported once the service is assigned.
    return {
    };
}

// Hooks that stay empty in the program on purpose, with the reason: an empty
// hook runs the built-in default, or the command that opens its object sets it.
const std::vector<std::pair<std::string, std::string>>& ohne_startregistrierung()
{
    // The first part is a key of header and name, which must equal the key of a table row letter
    // for letter, including a suffix in brackets if the row has one. The second part is the reason
    // for the reader and is not evaluated by any test. The header matters: leere_arbeitsspeicher
    // is excused for zevav/app/cdbstromsetting.h, while the members of the same name in
    // zevav/app/dbseite_wartung.h and gas/cdbgassetting.h still have to be assigned. In contrast
    // to the open services, a hook listed here may also be assigned without being reported.
    static const std::vector<std::pair<std::string, std::string>> liste = {
        {"zevav/bna/bna_abweichungen.h:BNA_FEHLERANZEIGE", "leer: die Meldung als Box"},
        {"foundation/gui/cdocklog.h:CDockLogInhaltFabrik", "leer: die einfache Protokollseite"},
        {"zevav/model/cggdatensaetze.h:FNetzMeldung", "leer: die Meldung als Box"},
        {"gas/evaluations/cgasauswertlistenaktionen.h:frage", "leer: die Frage als Box"},
        {"gas/evaluations/cgasauswertlistenaktionen.h:melde_fehler", "leer: die Meldung als Box"},
        {"users/rechte/caclright.h:FSitzungsrechte", "leer: die eingebaute Rechtequelle"},
        {"zevav/app/programm_hilfe.h:FDialogAusfuehrung", "leer: der Dialog läuft modal"},
        {"zevav/db/sqlskript.h:FSkriptFrage", "leer: die Frage als Box"},
        {"sektor/csektorsqlskript.h:FFrage", "leer: die Frage als Box"},
        {"zevav/model/stoerung_xmlimport.h:FStoerungXmlLeser", "leer: der eingebaute XML-Leser"},
        {"zevav/evaluations/czuvthread.h:FZuvDateiabfrage", "leer: der Dateidialog"},
        {"zevav/app/czevaveinstellungen.h:CVerzeichniswahl", "leer: der Verzeichnisdialog"},
        {"foundation/core/fangen.h:CBerichtszeilenHook", "gesetzt vom Batchlauf, der die Berichtszeilen sammelt"},
        {"foundation/core/fangen.h:CComFehlerHook", "leer: Excel läuft über die eigene Excel-Datei, nicht über COM; sie meldet ihre Fehler selbst"},
        {"foundation/shell/cqexcel.h:ExcelBackendFabrik", "leer: die eigene Excel-Datei"},
        {"zevav/app/czevaveinstellungen.h:ist_datenbank_offen", "leer: die eingebaute Vorgabe"},
        {"zevav/app/czevaveinstellungen.h:gib_datenbankart", "leer: die eingebaute Vorgabe"},
        {"zevav/app/start_datendateien.h:schreibe_netze", "leer: die eingebaute Vorgabe"},
        {"zevav/app/start_datendateien.h:schreibe_stoerungen", "leer: die eingebaute Vorgabe"},
        {"zevav/app/start_datendateien.h:frage_wiederholen", "leer: die eingebaute Vorgabe"},
        {"zevav/app/cdbstromsetting.h:leere_arbeitsspeicher", "leer: die eingebaute Vorgabe"},
        {"gas/gas_befehl_dienste.h:waehle_datei_lesen", "leer: die Dateidialoge des Programms"},
        {"gas/gas_befehl_dienste.h:waehle_datei_schreiben", "leer: die Dateidialoge des Programms"},
        {"zevav/app/cdbstromsetting.h:sichere_daten", "leer: die eingebaute Vorgabe"},
        {"zevav/app/hauptfenster_haken.h:starte_zevav", "leer: die eingebaute Vorgabe"},
        {"zevav/app/start_verbindungen.h:oeffne", "leer: die eingebaute Vorgabe"},
        {"zevav/app/start_verbindungen.h:teste_lesen", "leer: die eingebaute Vorgabe"},
        {"zevav/app/start_verbindungen.h:pruefe_version", "leer: die eingebaute Vorgabe"},
        {"zevav/app/start_verbindungen.h:pruefe_tabellen", "leer: die eingebaute Vorgabe"},
        {"zevav/app/start_verbindungen.h:schliesse", "leer: die eingebaute Vorgabe"},
        {"zevav/app/start_verbindungen.h:verbinde_maximo", "leer: die eingebaute Vorgabe"},
        {"zevav/app/start_verbindungen.h:verbinde_vu_stationen", "leer: die eingebaute Vorgabe"},
        {"zevav/app/einstellungen_bezugsnetz.h:anzeigetext", "leer: die eingebaute Vorgabe"},
        {"zevav/db/netzfilter_dialog.h:netzfilter_status", "gesetzt vom Befehl, der den Netzfilter öffnet"},
        {"zevav/db/netzfilter_dialog.h:datenabgleich", "gesetzt vom Befehl, der den Netzfilter öffnet"},
        {"zevav/db/netzfilter_dialog.h:hilfe", "gesetzt vom Befehl, der den Netzfilter öffnet"},
        {"zevav/db/netzfilter_dialog.h:auswahl", "gesetzt vom Befehl, der den Netzfilter öffnet"},
        {"zevav/evaluations/causwertmittlanzahlvu_anbindung.h:fuehre_dialog_aus", "leer: die eingebaute Vorgabe"},
        {"zevav/evaluations/ctagesbericht.h:waehle_datei", "leer: die eingebaute Vorgabe"},
        {"zevav/evaluations/ctagesbericht.h:melde_fehler", "leer: die eingebaute Vorgabe"},
        {"gas/kunden/cgastagesbericht.h:waehle_datei", "leer: die eingebaute Vorgabe"},
        {"gas/kunden/cgastagesbericht.h:melde_fehler", "leer: die eingebaute Vorgabe"},
        {"gas/kunden/cgastagesbericht.h:darf_lesen", "leer: die eingebaute Vorgabe"},
        {"zevav/app/zevav_anbindung.h:setze_einstellungsmodul", "leer: die Einstellungen erreichen das Modul über gib_zevav_modul"},
        {"zevav/app/zevav_anbindung.h:uebergib_bv_datenbank", "leer: das Protokoll nimmt die Benutzerverwaltungsdatenbank bei jedem Lesen und Schreiben selbst"},
        {"zevav/app/zevav_anbindung.h:installiere_hilfesystem", "leer: F1 öffnet die Hilfe programmweit über den Filter von richte_hilfe_ein"},
        {"zevav/evaluations/stoerungsliste_anbindung.h:warnung", "leer: die eingebaute Vorgabe"},
        {"zevav/evaluations/stoeliste_anbindung.h:frage", "leer: die eingebaute Vorgabe"},
        {"zevav/evaluations/stoeliste_anbindung.h:melde", "leer: die eingebaute Vorgabe"},
        {"gas/evaluations/cgasauswertlistenaktionen.h:frage", "leer: die Frage als Box"},
        {"gas/evaluations/cgasauswertlistenaktionen.h:melde_fehler", "leer: die Meldung als Box"},
    };
    // The list is built at the first call and lives until the program ends, so handing out a
    // reference is fine.
    return liste;
}

// std::function declarations that are no process-wide services: members of
// single objects (forms, pages, jobs, rows), parameters with a default.
const std::set<std::string>& keine_dienste()
{
    // These keys are found by the search of the headers but belong to a single object, a parameter
    // or a registry entry, so the start-up has nothing to assign. An entry here only satisfies the
    // completeness test; it takes no row out of the start-up check. One header can supply both
    // sorts: zevav/evaluations/disqual_regional.h has gib_stufenschluessel here and gib_saetze in
    // dienste(). When a header gets a new std::function member, its key goes either here or, if
    // the whole process shares it, into the table. A key written more than once counts once,
    // because the list is a set.
    static const std::set<std::string> liste = {
        // Members of single objects (server thread, trees, forms, pages, jobs, rows).
        // The parts a sector's database page hands to the shared maintenance
        // actions (one value per call).
        "sektor/sektor_dbseite.h:baue_tabellen_neu",
        "sektor/sektor_dbseite.h:fuehre_skript_aus",
        "sektor/sektor_dbseite.h:gib_debuglevel_weiter",
        "sektor/sektor_dbseite.h:ist_verbunden",
        "sektor/sektor_dbseite.h:leere_daten",
        "sektor/sektor_dbseite.h:loesche_daten",
        "sektor/sektor_dbseite.h:loesche_eigene_sperren",
        "sektor/sektor_dbseite.h:pruefe_verbindung",
        "damage/canlagebasiswidget.h:zeile",
        "O2_server_Zevav/orvesta_server.h:fthread_anschluss",
        "O2_server_Zevav/server_komponentenbaum.h:fdarf_lesen",
        "damage/canlagebasiswidget.h:zeile",
        "evaluations/auswertungsfabrik.h:darf_lesen",
        // The services one delete run of a gas list is handed, and the
        // check-class test of a fault list by location's column choice.
        "gas/evaluations/cgasauswertloeschlauf.h:frage",
        "gas/evaluations/cgasauswertloeschlauf.h:sperrinhaber",
        "gas/evaluations/cgasauswertloeschlauf.h:schliesse_formular",
        "gas/evaluations/cgasauswertloeschlauf.h:loesche",
        "gas/evaluations/cgasauswertloeschlauf.h:baue_baum",
        "gas/evaluations/cgasauswertloeschlauf.h:melde_fehler",
        // The row action of a DVGW event table (test seams) and the key
        // cell of a further kind of a variant-row list (a parameter).
        "gas/evaluations/cgasauswertergbasis.h:fzeige_stoerung",
        "gas/evaluations/cgasauswertergbasis.h:fsignalton",
        "gas/evaluations/gas_zellenzeilen.h:weitere",
        "gas/evaluations/cgasauswertloeschlauf.h:signalton",
        // The services and record look-ups one delete run of a sector's fault
        // list is handed, the sector's years of the copy wizard, and the cell
        // texts of the sector evaluations' rows (test seams).
        "sektor/sektor_loeschlauf.h:frage",
        "sektor/sektor_loeschlauf.h:schliesse_formular",
        "sektor/sektor_loeschlauf.h:loesche",
        "sektor/sektor_loeschlauf.h:baue_baum",
        "sektor/sektor_loeschlauf.h:melde_fehler",
        "sektor/sektor_loeschlauf.h:signalton",
        "sektor/sektor_loeschlauf.h:finde",
        "sektor/sektor_loeschlauf.h:name",
        "sektor/sektor_loeschlauf.h:darf_schreiben",
        "sektor/sektor_loeschlauf.h:wird_bearbeitet",
        "sektor/csektorkopierwiz.h:jahre",
        // The records one storing run of imported records is handed.
        "sektor/sektor_jobs.h:ist_neu",
        "sektor/sektor_jobs.h:name",
        "sektor/sektor_jobs.h:vorhanden",
        "sektor/sektor_jobs.h:erzeuge",
        "sektor/sektor_jobs.h:sichere",
        "sektor/csektorauswertungen.h:fzellentext",
        // A sector's differences handed to its evaluation object.
        "sektor/csektorauswertungen.h:methodenname",
        "sektor/csektorauswertungen.h:methodentyp",
        "sektor/csektorauswertungen.h:struktur",
        "gas/evaluations/cgasauswertstoelistekunde_schema.h:ist_plausi_klasse",
        // The look-ups and the record store given to one GIS import object.
        "gas/kunden/cgasgisimport.h:anlegen",
        "gas/kunden/cgasgisimport.h:anwender",
        "gas/kunden/cgasgisimport.h:aufgeloest",
        "gas/kunden/cgasgisimport.h:aufnehmen",
        "gas/kunden/cgasgisimport.h:darf_status_3",
        "gas/kunden/cgasgisimport.h:entfernen",
        "gas/kunden/cgasgisimport.h:fehler",
        "gas/kunden/cgasgisimport.h:geladene",
        "gas/kunden/cgasgisimport.h:ist_vorhanden",
        "gas/kunden/cgasgisimport.h:kritisch",
        "gas/kunden/cgasgisimport.h:lies",
        "gas/kunden/cgasgisimport.h:namen",
        "gas/kunden/cgasgisimport.h:netze",
        "gas/kunden/cgasgisimport.h:ortsliste",
        "gas/kunden/cgasgisimport.h:sichern",
        "gas/kunden/cgasgisimport.h:teilnetz_nr",
        "gas/kunden/cgasgisimport.h:uebersetzt",
        "gas/kunden/cgasgisimport.h:verbindung",
        "gas/kunden/cgasgisimport.h:zeitleser",
        "evaluations/auto/autoauswertwiz_form.h:fvollstaendig",
        "evaluations/reports/meldungwiz_form.h:fregel",
        "evaluations/reports/xmlberichtvorlage.h:ffehleranzeige",
        "gas/kunden/cgasxmlbericht.h:fbna_fertig",
        "zevav/bna/cbnauebertrager.h:faktualisiere_status",
        "zevav/bna/cbnauebertrager.h:ffrage",
        "zevav/bna/cbnauebertrager.h:fmelde_fehler",
        "zevav/bna/cbnauebertrager.h:fsetze_kontrollfeld",
        "zevav/bna/cbnauebertrager.h:fzeige_statuswerte",
        "zevav/entry/cfehlerortcontainerwidget.h:fwaehle_ersten",
        "zevav/entry/cfehlerorteitemb.h:fwaehle_betriebsmittel",
        "zevav/entry/stationsfelder.h:blockiere_signale",
        "zevav/entry/stationsfelder.h:vorgewaehlt",
        "zevav/entry/stationsitem_bolvenk.h:fzeige_auswahl",
        "zevav/entry/vu_liste_regeln.h:zelle",
        "zevav/evaluations/causwertstammdaten.h:loesche",
        "zevav/evaluations/causwertstammdaten.h:schliesse_fenster",
        "zevav/evaluations/causwertstatliste.h:vorbereiten",
        "zevav/evaluations/disqual_regional.h:gib_stufenschluessel",
        "zevav/master/lookups/excel_tabellenimport.h:danach",
        "zevav/master/regional/regionale_importe.h:leere",
        "zevav/master/regional/regionale_importe.h:lies",
        "zevav/master/regional/regionale_importe.h:neu",
        "zevav/master/regional/regionale_importe.h:speichere",
        "zevav/master/regional/regionale_importe.h:vorhanden",
        // Object members, parameters and a reader's batch seam typed by an alias.
        "O2_server_Zevav/web_sitzungen.h:fkennwort",
        "O2_server_Zevav/web_sitzungen.h:fverbindung",
        "users/anmeldung/anmeldedienste_bv.h:fabrik",
        "zevav/model/stromglobal.h:erzeuge",
        "zevav/model/stromglobal.h:ferzeuge",
        "zevav/model/tabellenzeile_xml.h:text_attribute",
        "sektor/csektorxml.h:double_wert",
        "gas/cgasjobs.h:gelockt_von",
        "gas/cgasjobs.h:lege_an",
        "gas/cgasjobs.h:setze_id",
        "gas/cgasjobs.h:speichere",
        "gas/cgasjobs.h:suche_id",
        "sektor/csektorxml.h:entferne_offenen",
        "sektor/csektorxml.h:offener_name",
        "sektor/csektorxml.h:schreibe_int",
        "sektor/csektorxml.h:text_attribute",
        "sektor/sektor_jobs.h:ist_neu",
        "sektor/sektor_jobs.h:name",
        "sektor/sektor_jobs.h:vorhanden",
        "sektor/sektor_jobs.h:erzeuge",
        "sektor/sektor_jobs.h:sichere",
        "zevav/model/xmlparser.h:gstapel_senke",
        "zevav/model/xmlparser_werte.h:fmelder",
        "damage/canlagebasiswidget.h:zeile",
        // Parameters with a default.
        "O2_server_Zevav/orvesta_server.h:anschluss",
        "foundation/core/fangen.h:signale_frei",
        "foundation/core/fangen.h:zuruecksetzen",
        "damage/schaden_aktiv.h:bestaetigt",
        "zevav/db/stoerung_abfragen.h:zeile",
        "zevav/master/einspeisendes_netz.h:ausfuehren",
        "zevav/model/stoerungsnummer_vorschlag.h:ist_vergeben",
        "foundation/shell/tabellen_export.h:vorlage",
        // Entries of registries by kind (customer items, VDN registers): each
        // kind is registered by its own layer and checked where it is used.
        "zevav/entry/fehlerort_items.h:erzeuge",
        "zevav/entry/fehlerort_items.h:vorbereiten",
        "zevav/model/cvdnmisc.h:gib",
        "zevav/model/cvdnmisc.h:installiere",
    };
    // Handed out as a constant reference; the completeness test makes its own copy before it adds
    // to it.
    return liste;
}

// Runs the start-up registration and then looks at the rows of both tables, except those that may
// stay empty on purpose. Three outcomes are possible for a row that is looked at: assigned and not
// open is right, empty and open is right, and the other two combinations produce a message. The
// keys excused by ohne_startregistrierung() are taken out before the check and the open services
// are handed to it, since only the latter are to be reported when they become assigned.
TEST(OrvestaQtDienste, NachDemStartIstJederDienstZugewiesen)
{
    // Has to come before the check, because the rows look at the live holders. The services belong
    // to the process and are not taken back afterwards, so later tests in the same run find them
    // assigned.
    registriere_orvestaqt_dienste();
    // A set, so that each row is looked up by its exact key and a key listed twice does no harm.
    std::set<std::string> leer_erlaubt;
    // Only the key is used; the reason is bound because the pair is unpacked as a whole.
    for (const auto& [schluessel, grund] : ohne_startregistrierung()) leer_erlaubt.insert(schluessel);
    // Collects the rows that really must be decided, from both tables, so that one call checks
    // members and hooks together and one message lists all faults.
    std::vector<SDienst> tabelle;
    // The vector returned by dienste() lives until the loop ends and belongs to nobody else, so
    // its rows may be moved out. The key is formed before the move, while header and name are
    // still there. For example, oeffne of zevav/app/start_verbindungen.h is dropped here, whereas
    // oeffne of zevav/model/cschaden.h goes on to the check.
    for (SDienst& d : dienste())
        if (!leer_erlaubt.count(orvesta::test::dienstschluessel(d.kopf, d.name))) tabelle.push_back(std::move(d));
    // The hooks pass the same filter. Their name is the label of the row, so an excuse for one
    // kind of a registry would need the suffix in brackets and would leave the other kinds in the
    // check.
    for (SDienst& d : globale_haken())
        if (!leer_erlaubt.count(orvesta::test::dienstschluessel(d.kopf, d.name))) tabelle.push_back(std::move(d));
    // A copy of its own, to which the services not yet wired are added in the next step. The check
    // makes no difference between the two origins; they are kept apart only to show whether the
    // subsystem itself or just its wiring is outstanding.
    std::vector<SOffenerDienst> offen = offene_dienste();
    for (const SOffenerDienst& o : noch_nicht_verdrahtet()) offen.push_back(o);
    // Returns one message per fault and an empty list if the tables agree with the program.
    // PruefungMeldetLeereUndUeberholteEintraege below pins down what counts as a fault and how a
    // message begins.
    const std::vector<std::string> fehler = orvesta::test::pruefe_dienste(tabelle, offen);
    // The messages are joined into one text, one per line, so a single run shows every service
    // that needs attention and not just the first.
    std::string text;
    for (const std::string& f : fehler) text += f + "\n";
    // Prints the number of faults before the text. A message that names an open service means that
    // its row in offene_dienste() or noch_nicht_verdrahtet() is out of date, not that the service
    // is missing.
    EXPECT_TRUE(fehler.empty()) << fehler.size() << " Dienste:\n" << text;
}

// Compares the std::function members found in the headers with the keys known here. It keeps the
// start-up test honest: that one can only look at services that have a row, so a newly declared
// service without a row would go unnoticed there. No registration is needed, because only header
// and name are used and the holders are not asked. The comparison runs from the declarations to
// the lists.
TEST(OrvestaQtDienste, JederDeklarierteDienstStehtInDerTabelle)
{
    // Starts from a copy of the object members and parameters. The original is a constant shared
    // list and stays unchanged when the service keys are added.
    std::set<std::string> bekannt = keine_dienste();
    // Adds the keys in the same form that the search of the headers delivers, header path, colon
    // and member name. If the path of a row differs from the place of the declaration, the
    // declared key is not found and is reported. Rows for open services and for hooks left empty
    // on purpose count as known too, since being listed is all that matters here.
    for (const SDienst& d : dienste()) bekannt.insert(orvesta::test::dienstschluessel(d.kopf, d.name));
    // Gathers the missing keys for the message; each line can be copied as it stands into
    // keine_dienste() or turned into a row of dienste().
    std::string text;
    int fehlend = 0;
    // Walks through the declared members. Parameters with a default turn up in the search as well,
    // which is why keine_dienste() has a group for them.
    for (const std::string& d : orvesta::test::gib_deklarierte_funktionsglieder()) {
        // The whole key is compared, not a part of it. zevav/entry/fehlerort_items.h:erzeuge is an
        // object member, while erzeuge_schaden of the same header is a service; neither entry
        // covers the other.
        if (bekannt.count(d)) continue;
        text += d + "\n";
        ++fehlend;
    }
    // A failure asks for a decision about each printed key: a row in dienste() if the whole
    // process shares the function and the start-up must assign it, or an entry in keine_dienste()
    // if it belongs to one object, call or registry entry.
    EXPECT_EQ(fehlend, 0) << "Nicht in der Dienstetabelle und nicht als Objektglied bekannt:\n" << text;
}

}  // namespace

namespace {

// Aliases of std::function types that are no program-wide hook: types of
// parameters and object members, registries by kind (sector, customer mode,
// entry page, interruption row, evaluation class), and test seams whose
// setter hands back the previous value (the default stays in the code).
const std::set<std::string>& keine_haken_typen()
{
    // Keys of header and alias name, in the same form as in the other lists. An alias also belongs
    // here when its rows in globale_haken() all carry a suffix: FSektorStart, FGasBefehl and the
    // three filter dialog types appear there only with a kind in brackets, which is not the
    // declared name. FGasStoerungsseite and FGasAuswertungFabrik need no entry, because one of
    // their rows bears the plain name. Equal names in different headers are separate entries, as
    // with FindeStoerung and FAuswertungErzeuger.
    static const std::set<std::string> liste = {
        "evaluations/gespeicherte_konfiguration.h:Auswertejobdialog",
        "evaluations/gespeicherte_konfiguration.h:Auswertejobschreiber",
        "evaluations/gespeicherte_konfiguration.h:Konfigurationszeile",
        "foundation/widgets/urloeffner.h:CUrlOeffner",
        "zevav/db/importthread.h:CVorgangsFunktion",
        "zevav/evaluations/web_auswertung.h:FAuswertungErzeuger",
        "zevav/evaluations/auswertung_fabrik.h:FAuswertungKonstruktor",
        "zevav/bna/cbnauebertrager.h:FBNASenderStart",
        "zevav/entry/reports/berichtsvariablen.h:FBerichtsvariable",
        "evaluations/cgbrowser.h:FDruckdialog",
        "zevav/entry/erfassungsseiten.h:FEintrittsseite",
        "zevav/model/stromglobal.h:FErzeuge",
        "zevav/app/verwaltung_anbindung.h:FImport",
        "O2_server_Zevav/web_sitzungen.h:FKennwort",
        "zevav/app/programm_hilfe.h:FKennziffernFueller",
        "zevav/evaluations/cixmlbericht.h:FMailOeffner",
        "zevav/model/xmlparser_werte.h:FMelder",
        "evaluations/reports/cgxmlbericht.h:FProgrammstarter",
        "zevav/app/verwaltung_anbindung.h:FSeite",
        "foundation/shell/hauptfenster_dienste.h:FSektorStart",
        "gas/gas_formular_dienste.h:FGasBefehl",
        "abwasser/aw_formular_dienste.h:FAWFilterDialog",
        "fernwaerme/fw_formular_dienste.h:FFWFilterDialog",
        "wasser/wasser_formular_dienste.h:FWasserFilterDialog",
        "zevav/model/tabellenzeile_xml.h:FSpaltenAttribute",
        "zevav/model/xmlparser.h:FStapelSenke",
        "evaluations/cgmail.h:FStarter",
        "zevav/evaluations/loesche_fehlerhafte_stoerungen.h:FStoerungLoeschen",
        "zevav/model/stoerung_csv_intern.h:FStoerungsauswahl",
        "zevav/model/stoerung_csv_intern.h:FStoerungsschreiber",
        "evaluations/cbasisauswertungcontrol.h:FThreadErzeuger",
        "zevav/entry/unterbrechung_item.h:FUnterbrechungszeile",
        "O2_server_Zevav/web_sitzungen.h:FVerbindung",
        "zevav/evaluations/stoerungsaktionen.h:FindeStoerung",
        "gas/evaluations/cgasauswertlistenaktionen.h:FindeStoerung",
        "gas/evaluations/gas_zellenzeilen.h:FWeitereZelle",
        "gas/evaluations/cgasauswertlistenaktionen.h:LoescheStoerung",
        "O2_server_Zevav/auswertungen_fabrik.h:FAuswertungErzeuger",
        "evaluations/auswertungsfabrik.h:FBasisAuswertungErzeuger",
        "wasser/evaluations/cwasserauswertungen.h:FWasserAuswertungsMethode",
        "zevav/bna/bna_abweichungen.h:BNA_DIFFZEILENSCHREIBER",
        "zevav/entry/erfassungsseiten.h:FSeite",
        "zevav/entry/kundenfenster.h:FKundenfenster",
        "gas/forms/gas_netzseiten.h:FGasNetzSeite",
        "gas/forms/gas_netzseiten.h:FOdorierungSeite",
        "gas/kunden/cgassapimport.h:FZelle",
        "foundation/shell/tabellen_export.h:FTabellenMeldung",
        "gas/kunden/cgasmailvorlagen.h:FGasVariablenwert",
        "gas/kunden/cgasxmlbericht.h:FBnaFertig",
    };
    // Read only by the alias test below, which copies the set before adding the names of the hook
    // table.
    return liste;
}

// Does for the named function types what JederDeklarierteDienstStehtInDerTabelle does for the
// members. A hook behind a setter has no public member, so the alias is the only trace of it in
// the header. A new alias must therefore be given a row in globale_haken() with a way to ask
// whether it is set, or be listed in keine_haken_typen(). The hooks themselves are not asked here,
// so the start-up registration is not needed.
TEST(OrvestaQtDienste, JederHakenTypStehtInDerTabelle)
{
    // A copy again, so the names of the hook table can be added without touching the shared list.
    std::set<std::string> bekannt = keine_haken_typen();
    // The name of a row goes in with its suffix. Rows such as FSektorStart(5) thus add a key that
    // no header declares; this does no harm, but it does not make the plain alias known either.
    // The rows named after a function instead of an alias, such as aktiviere_aw_interface,
    // likewise serve the start-up test alone.
    for (const SDienst& d : globale_haken()) bekannt.insert(orvesta::test::dienstschluessel(d.kopf, d.name));
    std::string text;
    int fehlend = 0;
    // The search delivers the declared alias names with their headers. For
    // gas/forms/gas_seiten.h:FGasStoerungsseite the match comes from the plain row of the page
    // ereignis, for foundation/shell/hauptfenster_dienste.h:FSektorStart from keine_haken_typen().
    for (const std::string& t : orvesta::test::gib_deklarierte_funktionstypen()) {
        // Header and name must both fit: FSeite is listed for zevav/app/verwaltung_anbindung.h and
        // for zevav/entry/erfassungsseiten.h, and an alias of that name in a third header would be
        // reported.
        if (bekannt.count(t)) continue;
        text += t + "\n";
        ++fehlend;
    }
    // Each printed line is a key that can be taken over as it is. The count is compared instead of
    // the text so that the message begins with a plain number.
    EXPECT_EQ(fehlend, 0) << "Haken-Typen ohne Eintrag:\n" << text;
}

// Checks the checker with a made-up table, so the result does not depend on what the program
// registers. The four rows cover the combinations of assigned or empty with open or not open.
// Exactly two of them are faults: an empty service that nobody declared open, and an open entry
// whose service has been assigned in the meantime.
TEST(OrvestaQtDienste, PruefungMeldetLeereUndUeberholteEintraege)
{
    // The answers are fixed, and the names say which case a row stands for. The header a.h is
    // never opened; it only forms the first part of the key.
    const std::vector<SDienst> tabelle = {
        {"a.h", "leer", [] { return false; }},
        {"a.h", "gesetzt", [] { return true; }},
        {"a.h", "offen_leer", [] { return false; }},
        {"a.h", "offen_gesetzt", [] { return true; }},
    };
    // Two different numbers, so the message can be shown to carry the number of its own entry and
    // not of the other one.
    const std::vector<SOffenerDienst> offen = {{"a.h", "offen_leer", 60}, {"a.h", "offen_gesetzt", 61}};
    // Traced by row: leer is empty and not open, so it is reported; gesetzt is in order;
    // offen_leer is excused by its entry with 60; offen_gesetzt is reported because its entry with
    // 61 is out of date.
    const std::vector<std::string> fehler = orvesta::test::pruefe_dienste(tabelle, offen);
    // Fatal, because the lines below index into the list and a shorter one would be read past its
    // end.
    ASSERT_EQ(fehler.size(), 2u);
    // rfind with start position 0 can only match at the beginning, so this asks whether the
    // message starts with the key. The colon at the end rules out a longer name that merely begins
    // the same way.
    EXPECT_EQ(fehler[0].rfind("a.h:leer:", 0), 0u) << fehler[0];
    // The outdated entry comes second. The test thereby also fixes the order of these two
    // messages.
    EXPECT_EQ(fehler[1].rfind("a.h:offen_gesetzt:", 0), 0u) << fehler[1];
    // The number has to be somewhere in the text; its position is left open. It leads the reader
    // of the message to the row that must be removed.
    EXPECT_NE(fehler[1].find("61"), std::string::npos);
}

// Guards the search on which the completeness test rests. If the search found too little, or
// nothing at all, that test would have nothing to miss and would pass. Two declarations known to
// exist are therefore asked for, in the two ways of writing that are hardest to treat alike, and
// one name that must not be taken for a member.
TEST(OrvestaQtDienste, DurchsuchungFindetMehrzeiligeDeklarationen)
{
    // One search serves the three questions below; the set is kept by value because the function
    // returns its result by value or as a shared set that must not change here.
    const std::set<std::string> alle = orvesta::test::gib_deklarierte_funktionsglieder();
    // One on a line of its own, one whose type spans several lines.
    EXPECT_TRUE(alle.count("zevav/app/zevav_anbindung.h:lese_textauswahl"));
    // Its type runs over more than one line, so a search that looked at single lines would not
    // connect the name with std::function.
    EXPECT_TRUE(alle.count("zevav/app/zevav_anbindung.h:waehle_tabellenzeilen"));
    // The counter-check: this name must not be reported as a member. The same header does supply
    // keys, namely the parameters signale_frei and zuruecksetzen listed in keine_dienste(), so the
    // answer does not simply come from the header being skipped.
    EXPECT_FALSE(alle.count("foundation/core/fangen.h:fang_programm"));
}

}  // namespace

namespace {

// The miscellany made after the start-up and before the operator list is
// read names the operators read later (the tree's operator rows).
TEST(OrvestaQtDienste, VdnMiscKenntDieSpaeterGelesenenBetreiber)
{
    // The test follows the order of the real start: services first, then the miscellany object,
    // then the operator names.
    registriere_orvestaqt_dienste();
    // Taken by reference, so the changes below reach the names the program itself uses and not a
    // copy of them.
    CNetzbetreiberMap& aktiv = CNetzBetreiberData::aktive_namen();
    // Declared without a reference and therefore a copy of the whole list, which is used at the
    // end to undo the changes.
    const CNetzbetreiberMap vorher = aktiv;
    // Makes sure the number is unknown when the object is made, even if an earlier test has
    // entered it. Erasing a key that is not there does nothing.
    aktiv.erase(CQString("4711"));
    // The moment that matters. An object that copied the names while being constructed would know
    // nothing about number 4711 and would fail the check below.
    CVDNmisc misc;
    // The operator arrives only now, as it does in the program when the list is read after the
    // start.
    aktiv[CQString("4711")] = CQString("Testwerk");
    // Expects the name entered after construction. The check is not fatal, so the list is put back
    // even if it fails.
    EXPECT_EQ(misc.gib_text(CQString("4711"), true), CQString("Testwerk"));
    // Replaces the whole list, which covers both cases: a 4711 that existed before is back with
    // its old name, and one that did not exist is gone.
    aktiv = vorher;
}

}  // namespace

namespace {

// Keys that the desktop's code reads by their literal name, with the file
// that reads them: a key nobody registers is never read from the settings
// store, so its reader always sees the default.
std::map<std::string, std::string> gib_gelesene_schluessel()
{
    // Matches a call of gib_steuervariable, of einstellung_ist_ja, or of a function such as
    // gib_text_einstellung, followed by a text literal that starts with a slash. Blanks and line
    // breaks may stand after the bracket, and the literal may be wrapped in std::string(. The
    // captured part is the key without its quotes. The expression is not tied to a word start, so
    // CVariableBasis::gib_steuervariable("/A/B") yields /A/B. A key passed in a variable has no
    // literal and yields nothing. The object is static, so the pattern is set up only once.
    static const QRegularExpression muster(QStringLiteral(
        R"((?:gib_steuervariable|gib_[a-z_]+_einstellung|einstellung_ist_ja)\(\s*(?:std::string\()?\"(/[^\"]+)\")"));
    // Key to file. The map sorts by key and holds each key once, however many places read it.
    std::map<std::string, std::string> schluessel;
    // Asked with an empty relative path, the helper gives the root of the source tree. The same
    // text is later cut off the found paths.
    const QString wurzel = QString::fromStdString(orvesta::test::quellpfad(""));
    // The layers whose sources are searched. The folders of the other sectors, such as gas or
    // wasser, are not among them, so a key read only there is not checked by this test.
    for (const char* bereich : {"foundation", "users", "evaluations", "zevav"}) {
        // Goes through the subfolders as well and delivers only .cpp files. Keys read in headers
        // are not collected.
        QDirIterator it(wurzel + QLatin1Char('/') + QLatin1String(bereich), {QStringLiteral("*.cpp")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            // next() moves the iterator on and returns the path in one step, so it is called once
            // per turn and its result is kept.
            const QString pfad = it.next();
            QFile datei(pfad);
            // A file that cannot be opened is passed over and contributes no keys.
            if (!datei.open(QIODevice::ReadOnly)) continue;
            // The whole file is read as one text and not line by line, so a call whose key stands
            // on the following line is found too. Comments are part of that text, and a call
            // written in a comment counts like any other.
            const QString text = QString::fromUtf8(datei.readAll());
            // Finds the matches one after the other without overlap, so several reads in one file
            // or in one line are each collected.
            auto treffer = muster.globalMatch(text);
            while (treffer.hasNext()) {
                // Group 1 is the key alone; the whole match would include the function name and
                // the opening bracket.
                const QString s = treffer.next().captured(1);
                // A literal that ends with a slash is only the front part of a key to which the
                // code adds the rest, for example "/Privat/Filter/" followed by a name. Nobody
                // registers that part by itself, so it is left out. For a key that was already
                // found, emplace keeps the earlier file, so the message names one reader and not
                // all of them. The path is stored without the source root.
                if (!s.endsWith(QLatin1Char('/')))
                    schluessel.emplace(s.toStdString(), pfad.mid(wurzel.size()).toStdString());
            }
        }
    }
    // Sorted by key, so the missing ones come out in a stable order whichever way the folders were
    // walked.
    return schluessel;
}

// Takes the keys read by literal name in the sources and asks for each one whether the start-up
// has registered a control variable for it. A new read of a key thus fails here until the key is
// registered as well, and no table has to be kept for it: the list of keys comes from the sources
// themselves.
TEST(OrvestaQtDienste, JederGeleseneSchluesselIstNachDemStartRegistriert)
{
    // Comes before the look-ups, because the variables exist only once the services have
    // registered them.
    registriere_orvestaqt_dienste();
    // Registered by the control file's reader before it reads (at start,
    // after the services).
    const std::set<std::string> spaeter = {"/Orvesta/Kundenversion"};
    // Collects the missing keys instead of stopping at the first, each with a file that reads it.
    std::string fehlend;
    // A key in spaeter is passed over before any look-up. For the others the look-up returns a
    // null pointer when no variable of that name exists. The name must agree exactly with the
    // registered one, so a misspelt key in a reader shows up here in the same way as one that was
    // never registered.
    for (const auto& [schluessel, datei] : gib_gelesene_schluessel())
        if (!spaeter.count(schluessel) && CVariableBasis::gib_steuervariable(schluessel) == nullptr) fehlend += schluessel + " (" + datei + ")\n";
    // Each line shows the key and, in brackets, the file to open. The remedy is either to register
    // the key during the start-up or to correct its name in the reader; spaeter is only for keys
    // that are registered after the services.
    EXPECT_TRUE(fehlend.empty()) << fehlend;
}

}  // namespace
