#include "zevav/entry/erfassung_registrierung.h"

#include "zevav/entry/cfehlerortcontainerwidget.h"
#include "zevav/entry/cfehlerorteitem_grevtal.h"
#include "zevav/entry/cfehlerorteitem_ledravon.h"
#include "zevav/entry/cfehlerorteitem_murvask.h"
#include "zevav/entry/cfehlerorteitem_vadro.h"
#include "zevav/entry/cfoschadensliste.h"
#include "zevav/entry/cmurvaskkurzmeldungwidgetimpl.h"
#include "zevav/entry/cneuemeldung.h"
#include "zevav/entry/cstoerungseintritta.h"
#include "zevav/entry/cstoerungseintrittb.h"
#include "zevav/entry/cstoerungseintrittc.h"
#include "zevav/entry/cstoerungserfassungwidgetimpl.h"
#include "zevav/entry/cunterbrechungmodus.h"
#include "zevav/entry/cunterbrmsitem.h"
#include "zevav/entry/cunterbroeitem.h"
#include "zevav/entry/cvu_generator.h"
#include "zevav/entry/cvu_generator_huvanto.h"
#include "zevav/entry/cvu_liste.h"
#include "zevav/entry/czobrelwartewidgetimpl.h"
#include "zevav/entry/dokumentseite.h"
#include "zevav/entry/droenmel_ticker.h"
#include "zevav/entry/ereignis_widget.h"
#include "zevav/entry/fehlerortitems_huvanto_morbrin_droenmel.h"
#include "zevav/entry/fehlerortitems_plondrek.h"
#include "zevav/entry/fehlerortseite_a.h"
#include "zevav/entry/historie_widget.h"
#include "zevav/entry/huvanto_auswahl.h"
#include "zevav/entry/murvask_erdschlusserfassung.h"
#include "zevav/entry/neuestoerung_dialog.h"
#include "zevav/entry/schaltstelle_tab.h"
#include "zevav/entry/schutz_container.h"
#include "zevav/entry/smartmeter_vu.h"
#include "zevav/entry/spannungseinbrueche.h"
#include "zevav/entry/stationsfelder.h"
#include "zevav/entry/unterbrechungszeilen_ns_hs.h"
#include "zevav/entry/weiterleitung_widget.h"

#include "zevav/app/auswahl_zusatz_plausi.h"
#include "zevav/app/zevav_anbindung.h"
#include "zevav/master/lookups/energie_quessa.h"
#include "zevav/model/cstoerung.h"

namespace {

CStoerungserfassungWidgetImpl* als_form(QWidget* form)
{
    return qobject_cast<CStoerungserfassungWidgetImpl*>(form);
}

}  // namespace

void registriere_zevav_erfassung()
{
    // The additional-plausibility dialog refreshes the fault entry form that
    // opened it after every switch; other parents are left alone.
    setze_plausi_anzeige_haken([](QWidget* eltern, int status) {
        if (auto* form = qobject_cast<CStoerungserfassungWidgetImpl*>(eltern)) {
            unsigned s = static_cast<unsigned>(status);
            form->zeige_pruefstatus(s);
        }
    });
    SZevavAnbindung& a = gib_zevav_anbindung();
    // The module's mode is the form's "without message" flag: a new fault
    // (mode 1) comes writable and is not reported as edited by another.
    a.erzeuge_stoerungsform = [](QWidget* eltern, const CQString& name, CStoerung* stoerung,
                                 int modus) -> QWidget* {
        if (!stoerung) return nullptr;
        auto* form = new CStoerungserfassungWidgetImpl(eltern, name);
        const bool ohne_meldung = modus != 0;
        form->zeige_stoerung(stoerung, &ohne_meldung);
        return form->zeige_fenster();
    };
    a.zeige_stoerung_in_form = [](QWidget* form, CStoerung* stoerung, int modus) {
        if (auto* f = als_form(form)) {
            const bool ohne_meldung = modus != 0;
            f->zeige_stoerung(stoerung, &ohne_meldung);
            f->zeige_fenster();
        }
    };
    a.gib_formdatensatz = [](QWidget* form) {
        SFormDatensatz d;
        if (auto* f = als_form(form)) {
            d.stoerung = f->gib_eigene_stoerung();
            if (d.stoerung) d.netz = d.stoerung->gib_netz();
            d.hat_datensatz = d.stoerung != nullptr;
            d.in_bearbeitung = d.stoerung && !d.stoerung->ist_schreibgeschuetzt();
        }
        return d;
    };
    a.uebernimm_formwerte = [](QWidget* form) {
        if (auto* f = als_form(form)) f->uebernimm_texte();
    };
    a.setze_bearbeitungsmodus = [](QWidget* form, int modus) {
        if (auto* f = als_form(form)) {
            bool ohne_meldung = false;
            f->setze_schreibmodus(modus != 0, ohne_meldung);
        }
    };
    a.loese_stoerung_von_form = [](QWidget* form) {
        if (auto* f = als_form(form)) f->loese_stoerung();
    };
    a.entferne_stoerungsgemeinden = [](int id) { entferne_stoerungsgemeinde(id, CQString()); };
    registriere_neue_meldung_dialog();
    registriere_neue_stoerung_dialog();
    registriere_historienseite();
    registriere_schutzstufen();
    registriere_smartmeterseite();
    registriere_dokumentseite();
    registriere_eintrittsseite_a();
    registriere_eintrittsseite_b();
    registriere_eintrittsseite_c();
    registriere_fehlerortcontainer();
    registriere_fehlerortseite_a();
    registriere_schadensdialoge();
    registriere_fehlerortitems_grevtal();
    registriere_fehlerortitems_ruskel_plondrek();
    registriere_fehlerortitems_murvask();
    registriere_fehlerortitems_ledravon();
    registriere_fehlerortitems_huvanto_morbrin_droenmel();
    registriere_fehlerortitems_vadro();
    registriere_ereignisseite();
    registriere_weiterleitungsseite();
    registriere_wartenmodus();
    registriere_kurzmeldung();
    registriere_erdschlussseite();
    registriere_ticker();
    registriere_schaltstellenseite();
    registriere_spannungseinbrueche();
    registriere_unterbrechungszeile_oe();
    registriere_vu_liste();
    registriere_generator_huvanto();
    registriere_vu_generator();
    registriere_unterbrechungszeilen_ns_hs();
    registriere_unterbrechungsseite();
    registriere_unterbrechung_ms();
    SStationsdienste& stationen = gib_stationsdienste();
    stationen.quessa_uw_liste = [](int spgruppe) { return CEnergie_Quessa::gib_uw_liste(spgruppe); };
    stationen.quessa_abzweig_liste = [](int spgruppe, const CQString& uw) {
        return CEnergie_Quessa::gib_abzweig_liste(spgruppe, uw);
    };
}
