/*
 * Holds the one table of exchangeable operations behind the module's commands. It is built from
 * the real operations at the first access and lives until the program ends; callers read it by
 * const reference while setze_befehlsdienste overwrites its members in place. Members with a real
 * operation fall back to it when the given one is empty. The others are taken over as given, even
 * when empty, so callers have to test them before a call.
 */
#include "zevav/app/befehle1_dienste.h"

#include "evaluations/auto/cbasisauswertkonf.h"
#include "evaluations/auto/cbasisauswertthread.h"
#include "foundation/gui/cbatchlauf.h"
#include "foundation/shell/cfiledialog.h"
#include "foundation/steuer/cqcat.h"
#include "zevav/db/datenbank_oeffnen.h"
#include "zevav/db/importstarter.h"
#include "zevav/db/netz_excel_import.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

// Builds a new table on each call, which lets the real operations be restored after a replacement.
// Members not set here stay empty.
SBefehlsDienste echte_dienste()
{
    SBefehlsDienste d;
    d.pruefe_datenbank = [] { return pruefe_db_verbunden(true); };
    d.waehle_datei_lesen = [](QWidget* eltern, CQStringSteuer* verzeichnis, const QString& filter,
                              const QString& titel) {
        return CFileDialog::waehle_datei_lesen(eltern, verzeichnis, filter, titel, true);
    };
    d.netzimport_binaer = [](const CQString& datei) { starte_netze_binaer_einlesen(datei); };
    d.stoerungsimport_binaer = [](const CQString& datei) { starte_stoerungen_binaer_einlesen(datei); };
    d.strukturimport_excel = [](const CQString& datei) { CImport::importiere_struktur_excel(datei); };
    d.fuehre_batch_auswertungen_aus = [](int jahr, const QString& evu, const QString& datei) {
        // Unattended: a job file that cannot be read is logged, not shown.
        const QFileInfo info(datei);
        if (!info.isFile() || !info.isReadable()) {
            const QString text =
                QCoreApplication::translate("QObject", "Kann Datei %1 nicht zum Lesen oeffnen !").arg(datei);
            CQCat::gib_instanz()->error(CQString(text));
            // Besides the log entry the batch run itself is marked as failed with the same text,
            // and no evaluation starts.
            gib_batchlauf().markiere_fehler(true, text);
            return;
        }
        einlesen(CQString(datei));
        // Reading leaves its result in a shared list. It is copied before the clearing, so the
        // evaluation keeps its configurations and the shared list does not carry them into a later
        // job. Clearing removes only the pointers, not the objects.
        const QList<CBasisAuswertKonf*> konfigurationen = gib_geladene_konfigurationen();
        gib_geladene_konfigurationen().clear();
        starte_auto_auswertung(jahr, CQString(evu), konfigurationen);
    };
    return d;
}

SBefehlsDienste& aktuelle_dienste()
{
    static SBefehlsDienste dienste = echte_dienste();
    return dienste;
}

// An empty std::function tests as false, so {} yields echt for each member passed through here.
template <class F>
void uebernimm(F& ziel, const F& neu, const F& echt)
{
    ziel = neu ? neu : echt;
}

}  // namespace

const SBefehlsDienste& gib_befehlsdienste() { return aktuelle_dienste(); }

// Works member by member: a new member of the structure needs a line here, or the table keeps its
// former value.
void setze_befehlsdienste(const SBefehlsDienste& dienste)
{
    const SBefehlsDienste echt = echte_dienste();
    SBefehlsDienste& d = aktuelle_dienste();
    uebernimm(d.pruefe_datenbank, dienste.pruefe_datenbank, echt.pruefe_datenbank);
    uebernimm(d.waehle_datei_lesen, dienste.waehle_datei_lesen, echt.waehle_datei_lesen);
    uebernimm(d.netzimport_binaer, dienste.netzimport_binaer, echt.netzimport_binaer);
    uebernimm(d.stoerungsimport_binaer, dienste.stoerungsimport_binaer, echt.stoerungsimport_binaer);
    uebernimm(d.strukturimport_excel, dienste.strukturimport_excel, echt.strukturimport_excel);
    d.entferne_schadennummer = dienste.entferne_schadennummer;
    d.gib_schadenkennung = dienste.gib_schadenkennung;
    d.waehle_schaden_im_dock = dienste.waehle_schaden_im_dock;
    d.fuehre_disqual_aus = dienste.fuehre_disqual_aus;
    d.fuehre_zuverlaessigkeit_aus = dienste.fuehre_zuverlaessigkeit_aus;
    d.erzeuge_auswertungen = dienste.erzeuge_auswertungen;
    d.starte_auswertungen = dienste.starte_auswertungen;
    d.erzeuge_tagesbericht = dienste.erzeuge_tagesbericht;
    d.fuehre_konzession_aus = dienste.fuehre_konzession_aus;
    d.starte_bna_auswertung = dienste.starte_bna_auswertung;
    // Unlike its neighbours this evaluation has a real operation and must go through the fallback.
    uebernimm(d.fuehre_batch_auswertungen_aus, dienste.fuehre_batch_auswertungen_aus,
              echt.fuehre_batch_auswertungen_aus);
    d.fuehre_vuv_assistent_aus = dienste.fuehre_vuv_assistent_aus;
    d.schreibe_vuv_blaetter = dienste.schreibe_vuv_blaetter;
    d.zeige_bericht = dienste.zeige_bericht;
}
