// The gas module's services for the database settings page.
#include "gas/cdbgassetting.h"
#include "gas/cux_gas.h"

#include "gas/cgaseinstellungen.h"
#include "gas/model/gas_verbindung.h"

#include "gas/cgasthread.h"
#include "gas/gas_registrierung.h"

SDbGasDienste gib_dbgas_standarddienste()
{
    SDbGasDienste dienste;
    dienste.leere_arbeitsspeicher = [] {
        if (CUX_Gas* modul = gib_gas_modul()) modul->leere_arbeitsspeicher();
    };
    dienste.lese_datenbank_neu_ein = [] {
        if (CUX_Gas* modul = gib_gas_modul()) modul->lese_datenbank_neu_ein();
    };
    dienste.zaehle_gasformulare = [](int& offen, int& in_bearbeitung) {
        const SGasFormularZahlen z = zaehle_gasformulare();
        offen = z.netze + z.stoerungen + z.odorierungen;
        in_bearbeitung = z.netze_in_bearbeitung + z.stoerungen_in_bearbeitung + z.odorierungen_in_bearbeitung;
    };
    return dienste;
}

void registriere_gas_datenbankseite()
{
    SGasEinstellungsSeiten& seiten = gib_gas_einstellungsseiten();
    seiten.erzeuge_datenbankseite = [](QWidget* eltern, const CQString& name) {
        return static_cast<QWidget*>(new CDbGassetting(eltern, name));
    };
    seiten.datenbankseite_zeigen = [](QWidget* w) {
        if (auto* seite = qobject_cast<CDbGassetting*>(w)) {
            seite->aktualisiere_anzeige();
            seite->zeige_lockanzahl(true);
        }
    };
    seiten.datenbankseite_uebernehmen = [](QWidget* w) {
        auto* seite = qobject_cast<CDbGassetting*>(w);
        return !seite || seite->speichere_einstellungen();
    };
    // Around a change of user: disconnect, and reconnect when it was.
    seiten.datenbankseite_trennen = [](QWidget* w) {
        if (auto* seite = qobject_cast<CDbGassetting*>(w); seite && ist_gas_db_verbunden()) seite->SlotDatabase();
    };
    seiten.datenbankseite_verbinden = [](QWidget* w) {
        if (auto* seite = qobject_cast<CDbGassetting*>(w); seite && !ist_gas_db_verbunden()) seite->SlotDatabase();
    };
    seiten.ist_datenbank_verbunden = [] { return ist_gas_db_verbunden(); };
}
