/*
 * Keeps one process-wide table of callable menu operations, filled with lambdas that forward to
 * the database object, the file dialog and the job starters. The table is built on first access,
 * and the two state queries fetch the database object anew at each call, so it may appear or
 * vanish later. Replacing services rewrites the same table in place, so a reference handed out
 * earlier sees the new entries.
 */
#include "zevav/app/menues_dienste.h"

#include "foundation/db/ccdatabase.h"
#include "foundation/shell/cfiledialog.h"
#include "zevav/db/cidatabase.h"
#include "zevav/db/importstarter.h"

namespace {

SMenueDienste echte_dienste()
{
    SMenueDienste d;
    d.ist_datenbank_offen = [] {
        CIDataBase* db = gib_zevav_datenbank();
        // A missing database object and a missing connection both end as "not open".
        CCDataBase* verbindung = db ? db->gib_verbindung() : nullptr;
        return verbindung && verbindung->ist_offen();
    };
    // Without a database object there are no tables to lock; a lock state
    // that cannot be read is a lock.
    d.ist_global_gesperrt = [] {
        CIDataBase* db = gib_zevav_datenbank();
        return db && !db->gib_global_lock().isEmpty();
    };
    d.waehle_datei = [](QWidget* eltern, CQStringSteuer* verzeichnis, const QString& titel,
                        const QString& name, const QString& text, const QString& endung) {
        // The title moves behind the extension here; the texts are all QString, so a swapped pair
        // would still compile.
        return CFileDialog::waehle_datei(eltern, verzeichnis, text, name, endung, titel, false, true);
    };
    d.netzexport = [](const CQString& datei, unsigned jahr, unsigned format, const CQString& auswahl) {
        starte_netze_exportieren(datei, static_cast<int>(jahr), format, auswahl);
    };
    d.stoerungsexport = [](const CQString& datei, unsigned jahr, unsigned format, const CQString& auswahl) {
        starte_stoerungen_exportieren(datei, static_cast<int>(jahr), format, auswahl);
    };
    d.strukturexport = [](const CQString& datei, unsigned jahr, unsigned format, const CQString& auswahl) {
        starte_strukturen_exportieren(datei, static_cast<int>(jahr), format, auswahl);
    };
    d.csv_export = [](const CQString& dateien, int schemaart) { starte_csv_exportieren(dateien, schemaart); };
    d.netzimport_xml = [](const CQString& datei) { return starte_netze_xml_einlesen(datei); };
    d.netzimport_excel = [](const CQString& datei) { starte_netze_excel_einlesen(datei); };
    d.stoerungsimport_xml = [](const CQString& datei) { return starte_stoerungen_xml_einlesen(datei); };
    d.stoerungsimport_excel = [](const CQString& datei) { starte_stoerungen_excel_einlesen(datei); };
    return d;
}

SMenueDienste& aktuelle_dienste()
{
    // Built once, on the first call, so it does not depend on the initialisation order of other
    // globals.
    static SMenueDienste dienste = echte_dienste();
    return dienste;
}

template <class F>
void uebernimm(F& ziel, const F& neu, const F& echt)
{
    // An empty std::function tests false and would throw when called, so the real one takes its
    // place.
    ziel = neu ? neu : echt;
}

}  // namespace

const SMenueDienste& gib_menue_dienste() { return aktuelle_dienste(); }

void setze_menue_dienste(const SMenueDienste& dienste)
{
    // Taken fresh, since the table may already hold replacements. Calls therefore do not add up:
    // passing only csv_export puts the other ten members back to the real ones.
    const SMenueDienste echt = echte_dienste();
    SMenueDienste& d = aktuelle_dienste();
    // A member added to the struct needs its own line here, or it would keep its old value.
    uebernimm(d.ist_datenbank_offen, dienste.ist_datenbank_offen, echt.ist_datenbank_offen);
    uebernimm(d.ist_global_gesperrt, dienste.ist_global_gesperrt, echt.ist_global_gesperrt);
    uebernimm(d.waehle_datei, dienste.waehle_datei, echt.waehle_datei);
    uebernimm(d.netzexport, dienste.netzexport, echt.netzexport);
    uebernimm(d.stoerungsexport, dienste.stoerungsexport, echt.stoerungsexport);
    uebernimm(d.strukturexport, dienste.strukturexport, echt.strukturexport);
    uebernimm(d.csv_export, dienste.csv_export, echt.csv_export);
    uebernimm(d.netzimport_xml, dienste.netzimport_xml, echt.netzimport_xml);
    uebernimm(d.netzimport_excel, dienste.netzimport_excel, echt.netzimport_excel);
    uebernimm(d.stoerungsimport_xml, dienste.stoerungsimport_xml, echt.stoerungsimport_xml);
    uebernimm(d.stoerungsimport_excel, dienste.stoerungsimport_excel, echt.stoerungsimport_excel);
}
