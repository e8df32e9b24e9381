#include "gas/kunden/gas_gis_registrierung.h"

#include "gas/kunden/cgasgisimport.h"
#include "gas/kunden/chuvanto_gasfunktionen.h"

#include "gas/db/cgasdatabase.h"
#include "gas/gas_befehl_dienste.h"
#include "gas/model/cgasnetz.h"
#include "gas/model/cgasschluessel.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/registrierung_gas.h"

#include "foundation/core/fangen.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/einstellungen/anmeldung.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cqstringsteuer.h"

#include <QApplication>
#include <QMessageBox>

#include <set>

namespace {

SGasGisNachschlag gib_nachschlag()
{
    using F = CVADRO_Gasfunktionen;
    SGasGisNachschlag n;
    n.verbindung = [] {
        CCDataBase* db = F::gib_gaszusatz_verbindung();
        return db && db->ist_offen() ? db->gib_qsqldatabase() : QSqlDatabase();
    };
    n.zeitleser = [](const QVariant& wert) {
        CCDataBase* db = F::gib_gaszusatz_verbindung();
        if (db) return db->gib_zeit(wert);
        CZeitVDN z;
        z.setze_qdatetime(wert.toDateTime());
        return z;
    };
    n.ortsliste = [](const QString& wert, int modus) {
        std::vector<SGasGisOrt> orte;
        for (const CVADRO_PLZEintrag& e : F::gib_ortsliste(CQString(wert), modus))
            orte.push_back({QString(e.PLZ), QString(e.ort), QString(e.ortsteil), QString(e.evunummer), QString(e.NC)});
        return orte;
    };
    n.netze = [](int jahr, const QString& evu, const QString& nc, int stufe) {
        return F::gib_netze(jahr, CQString(evu), CQString(nc), stufe);
    };
    n.namen = [](const QString& code) { return QString(F::gib_TOLVEX_namen(CQString(code), 0)); };
    n.uebersetzt = [](int art, const QString& code) {
        return QString(F::gib_kennung_pappingtabelle(art, CQString(code)));
    };
    n.aufgeloest = [](int art, const QString& code) { return QString(F::gib_aufloesung_liste(art, CQString(code))); };
    n.teilnetz_nr = [](int jahr, const QString& plz, const QString& ort, const QString& ortsteil) {
        return QString(F::gib_teilnetz_nr(jahr, CQString(plz), CQString(ort), CQString(ortsteil)));
    };
    n.darf_status_3 = [] { return !mit_benutzerverwaltung() || gib_anmeldedienste().ist_administrator(); };
    return n;
}

SGasGisAblage gib_ablage()
{
    SGasGisAblage a;
    a.ist_vorhanden = [](int jahr, const QString& nummer) {
        CGasDataBase* db = gib_gas_datenbank();
        return db && db->istStoerungVorhanden(jahr, CQString(nummer));
    };
    a.geladene = [](int jahr, const QString& evu, const QString& nummer) {
        return CGasStoerung::gib_stoerung_evu(CQString(evu), jahr, CQString(nummer));
    };
    a.lies = [](const CGasSchluessel& schluessel, const QString& nummer, QString& fehler) -> CGasStoerung* {
        CGasDataBase* db = gib_gas_datenbank();
        if (!db) return nullptr;
        std::vector<CGasStoerung*> gelesen = db->gib_dbstoerungen(nullptr, &schluessel, CQString(nummer));
        if (gelesen.empty()) return nullptr;
        CGasStoerung* s = gelesen.front();
        for (size_t i = 1; i < gelesen.size(); ++i) delete gelesen[i];
        fehler = QString(db->lese_stoerung_vollstaendig(*s));
        if (fehler.isEmpty()) CGasStoerung::fuege_geladene_stoerung_hinzu(s);
        return s;
    };
    a.aufnehmen = [](CGasStoerung* s) { CGasStoerung::fuege_geladene_stoerung_hinzu(s); };
    a.entfernen = [](CGasStoerung* s) { CGasStoerung::entferne_geladene_stoerung(s); };
    a.anlegen = [](CGasStoerung& s) {
        CGasDataBase* db = gib_gas_datenbank();
        return db ? QString(db->create_in_db(s)) : QString("Datenbank ist nicht verbunden !");
    };
    a.sichern = [](CGasStoerung& s) {
        CGasDataBase* db = gib_gas_datenbank();
        return db ? QString(db->save_in_db(s, true)) : QString("Datenbank ist nicht verbunden !");
    };
    a.anwender = [] { return QString(gib_anwender()); };
    a.fehler = [](const QString& text) {
        CQCat::gib_instanz()->error(CQString(text));
        CAmisc::gib_instanz()->zeige_protokollfenster();
    };
    a.kritisch = [](const QString& text) {
        QMessageBox::critical(gib_hauptwidget(), QString(gib_programmname()), text);
    };
    return a;
}

// The reports of the last read and those taken over since; the run reads
// once and then takes over the marked rows.
struct SGisLauf {
    std::vector<CTOLVEXMeldung> meldungen;
    std::set<size_t> uebernommen;
};

SGisLauf& gib_lauf()
{
    static SGisLauf lauf;
    return lauf;
}

QString gib_tabelle() { return QString::fromStdString(gib_sv_gas_db_zusatz_db_schemaname().gib_wert()); }

std::vector<SGasGisKandidat> gib_kandidaten()
{
    SGisLauf& lauf = gib_lauf();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    lauf.meldungen = CGasGisImport(gib_nachschlag(), gib_ablage()).gib_TOLVEX_liste(gib_tabelle());
    lauf.uebernommen.clear();
    QApplication::restoreOverrideCursor();
    std::vector<SGasGisKandidat> kandidaten;
    for (const CTOLVEXMeldung& m : lauf.meldungen) {
        SGasGisKandidat k;
        k.tolvex_nummer = m.tolvex_nr;
        k.meldungseingang = m.meldezeit.gib_qdatetime();
        k.ort = m.stoer_ort;
        k.betroffenes_kc = m.nc;
        k.netzbetreiber = m.evunummer;
        k.tolvex_status = static_cast<unsigned>(m.status);
        k.alarmstufe = QString::number(m.alarmstufe);
        k.ereignis = m.ereignis;
        k.fehlermeldung = m.fehlertext;
        kandidaten.push_back(k);
    }
    return kandidaten;
}

}  // namespace

CGasStoerung* uebernimm_gis_meldung(const QString& tolvex_nr, std::vector<CTOLVEXMeldung>& meldungen,
                                    std::set<size_t>& uebernommen, const CGasGisImport& import)
{
    // Several reports may share one number (4711_1, 4711_2): each marked row
    // takes the next report of its number not yet taken over.
    for (size_t i = 0; i < meldungen.size(); ++i) {
        if (meldungen[i].tolvex_nr != tolvex_nr || uebernommen.count(i)) continue;
        uebernommen.insert(i);
        if (CGasStoerung* s = import.uebernehme_TOLVEX_meldung(meldungen[i])) return s;
    }
    return nullptr;
}

void registriere_gas_gis_import()
{
    SGasBefehlsDienste& d = gib_gas_befehlsdienste();
    d.gib_gis_kandidaten = &gib_kandidaten;
    d.uebernimm_gis_kandidat = [](const SGasGisKandidat& k) {
        SGisLauf& lauf = gib_lauf();
        return uebernimm_gis_meldung(k.tolvex_nummer, lauf.meldungen, lauf.uebernommen,
                                     CGasGisImport(gib_nachschlag(), gib_ablage()));
    };
    d.uebersetze_gis_ereignis = [](const QString& code) {
        return QString(CVADRO_Gasfunktionen::gib_kennung_pappingtabelle(2, CQString(code)));
    };
}
