/*
 * Wires the customer's import classes into the callback tables of the lower layers, which can then
 * start imports, copy documents or write XML without including these headers. One call does all of
 * it: the callbacks are stored through the references that the gib_ functions return, and file
 * imports are registered with CImport under their VORGANG_ keys. No import runs here; the stored
 * functions do their work when the owner of a table calls them.
 */
#include "zevav/master/imports/imports_registrierung.h"

#include "zevav/master/imports/cdroenmel.h"
#include "zevav/master/imports/chuvanto_fe.h"
#include "zevav/master/imports/cidocument.h"
#include "zevav/master/imports/cmisc.h"
#include "zevav/master/imports/droenmel_leit_dlg.h"
#include "zevav/master/imports/droenmel_sap.h"
#include "zevav/master/imports/fortliste_registrierung.h"
#include "zevav/master/imports/suldrak_funkt.h"
#include "zevav/master/imports/vadro_stationen.h"

#include "zevav/app/befehle2_anbindung.h"
#include "zevav/app/dbseite_wartung.h"
#include "zevav/app/einstellungen_nls.h"
#include "zevav/app/verwaltung_anbindung.h"
#include "zevav/app/zevav_anbindung.h"
#include "zevav/db/cidatabase.h"
#include "zevav/evaluations/stoerungsliste_anbindung.h"
#include "zevav/db/importstarter.h"
#include "zevav/db/importthread.h"
#include "zevav/model/cdateninterface.h"
#include "zevav/model/cstoerung.h"

void registriere_zevav_imports()
{
    registriere_fortliste_tabellen();
    SStoerungslisteAnbindung& liste = gib_stoerungsliste_anbindung();
    liste.lies_stoerungen_nd = [](unsigned jahr, const CQString& netz_nr, bool mehr_als_ein_kunde) {
        return CHUVANTO_fe::gib_stoerungenND(jahr, netz_nr, mehr_als_ein_kunde);
    };
    liste.lies_jahre_nd = &CHUVANTO_fe::gib_JahreND;
    liste.lies_netze_nd = &CHUVANTO_fe::gib_NetzeND;
    SZevavAnbindung& a = gib_zevav_anbindung();
    a.kopiere_dokumente = [](CStoerung& von, CStoerung& nach) { return CIDocument::kopiere_dokumente(von, nach); };
    // The call on the left returns a reference to the callback slot itself, so this assignment
    // replaces whatever the slot held.
    CIDataBase::dokumente_loeschen_dienst() = [](CStoerung& stoerung) {
        return CIDocument::loesche_dokumente(stoerung);
    };
    dbseite::gib_modul_dienste().erweitere_spalten_vadro = [] { Cmisc::erweitern_spalten_VADRO(); };
    a.lese_taetigkeiten = &CVadro_stationen::lese_taetigkeiten;
    a.lese_trafotypen = &CVadro_stationen::lese_trafotypen;
    a.lese_stationstypen = &CVadro_stationen::lese_stationstypen;

    SKundenXmlDienste& xml = gib_kunden_xml_dienste();
    xml.versorgungsunterbrechungen = [](const CStoerung& st, CXmlSchreiber& w) { Cdroenmel::schreibe_vu_xml(st, w); };
    xml.fehlerorte = [](const CStoerung& st, CXmlSchreiber& w) { Cdroenmel::schreibe_fe_xml(st, w); };

    SDatenbefehlAnbindung& befehle = gib_datenbefehl_anbindung();
    // The module frees the fault when the takeover did not complete.
    befehle.leitsystem_uebernahme = [](QWidget* eltern, CStoerung& stoerung) {
        // The fault is the caller's object, passed by reference. The dialog lives on the stack and
        // is told not to free the fault before it gets the pointer, and the result of exec() goes
        // back to the caller.
        Cdroenmel_leit_Thread dialog(eltern, CQString(), Qt::WindowFlags());
        dialog.setze_stoerung_freigeben(false);
        dialog.load_stoerung(&stoerung);
        return dialog.exec();
    };
    befehle.uebernimm_leitsystemdaten = [](CStoerung& stoerung) { Cdroenmel_leit_dlg::datenuebernahme_alt(&stoerung); };

    // Inside the lambda, a is the call record with log and file; it hides the hook table a of the
    // surrounding function.
    CImport::registriere_vorgang(VORGANG_SAP_NS_STOERUNGEN,
                                 [](SVorgangsAufruf& a) { ImpStoerungSAP(a.log, a.datei); });
    a.verbinde_nsl_datenbank = [] { return oeffne_nls_datenbank(); };
    // Fills the name tables that the transfer in the next hook builds its SQL from. Without them
    // every table resolves to "unknown_tab", so this hook has to run before that one.
    a.lese_nls_daten = [] { CSULDRAK_funkt::lese_datenbeschreibung(); };
    a.importiere_nls_stoerungen = [] { return CSULDRAK_funkt::importiere_nls_stoerungen(); };
    // Two steps behind one hook: the relevance marking starts after the Excel import has returned,
    // and is skipped if that import throws.
    a.importiere_vu_excel = [] {
        Cmisc::importiere_vu_excel();
        Cmisc::setze_vu_vdnrelevant();
    };

    CImport::registriere_vorgang(VORGANG_VADRO_STROMKREISE,
                                 [](SVorgangsAufruf& a) { CVadro_stationen::ImpVadroStromkreis(a.log, a.datei); });
    CImport::registriere_vorgang(VORGANG_VADRO_MS_TRAFOS,
                                 [](SVorgangsAufruf& a) { CVadro_stationen::ImpVadroMSTrafo(a.log, a.datei); });
    CImport::registriere_vorgang(VORGANG_VADRO_HS_TRAFOS,
                                 [](SVorgangsAufruf& a) { CVadro_stationen::ImpVadroHSTrafo(a.log, a.datei); });
    CImport::registriere_vorgang(VORGANG_VADRO_GEBIETSSERVICE,
                                 [](SVorgangsAufruf& a) { CVadro_stationen::ImpVadroMitarbeiter(a.log, a.datei); });
    // The administration gets starter functions only; the import work is registered above under
    // the four VADRO keys, so a further import of this kind needs an entry in both places.
    SZevavVerwaltungAnbindung& v = gib_zevav_verwaltung_anbindung();
    v.importiere_vadro_stromkreisdaten = starte_vadro_stromkreise_importieren;
    v.importiere_vadro_ms_trafodaten = starte_vadro_ms_trafos_importieren;
    v.importiere_vadro_hs_trafodaten = starte_vadro_hs_trafos_importieren;
    v.importiere_vadro_gebietsservice_mitarbeiter = starte_vadro_gebietsservice_importieren;
}
