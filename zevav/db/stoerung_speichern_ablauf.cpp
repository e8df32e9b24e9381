// The save and delete sequences of a fault: main row, fault locations,
// stages and customer extras under one transaction, so that a failure
// half-way leaves the database as it was.
#include "zevav/db/stoerung_speichern.h"

#include "foundation/db/ccdatabase.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqltexte.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqcat.h"
#include "zevav/db/cidatabase.h"
#include "zevav/db/persistenz_register.h"
#include "zevav/db/stoerung_speichern_intern.h"
#include "zevav/db/transaktion.h"
#include "zevav/model/auftrag.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/schutz.h"
#include "zevav/model/spannungseinbruch.h"

#include <QCoreApplication>
#include <QStringList>

#include <vector>

namespace CImport {

namespace {

// Saves a fault or deletes it, together with its dependent rows, as sequences that either take
// effect whole or not at all. The entry points check the write right, open a transaction, run
// their steps and hand the first error text to beende, which commits on an empty text and rolls
// back on any other. An empty text therefore means success throughout. An update for which no
// database id is known turns into a new save. Dependent rows refer to the fault by its database
// id, so the id has to be settled before they are written, and a failed new save restores the old
// id in memory.
QString tr(const char* text) { return QCoreApplication::translate("CImport", text); }

constexpr unsigned int kStoerungsId = 150;       // edbs_stid
constexpr unsigned int kVuStoerungsId = 397;     // edbv_stid
constexpr unsigned int kAuftragStoerungsId = 801;  // ei_at_i_storid
// Counts as "no id" in ist_gespeichert, just like a negative number, so a record carrying it never
// enters a list of rows to keep.
constexpr int kNichtGesetzt = 99999999;

bool ist_erfassungsmodus_4(const CStoerung& s) { return s.gib_erfassungsmodus() == 4; }

// A transaction that could not begin is a failure of the save.
CQString nicht_begonnen(CStoerung& stoerung)
{
    return CQString(tr("Fehler beim Speichern in die Datenbank Störung %1: Transaktion nicht "
                       "begonnen")
                        .arg(stoerung.gib_schluessel_text()));
}

// Ends the guarded part: confirmed on success, else rolled back.
CQString beende(CTransaktion& transaktion, const CQString& fehler, CStoerung& stoerung)
{
    // The text of the failed step is passed on unchanged after the rollback, so the caller sees
    // the first cause.
    if (!fehler.isEmpty()) {
        transaktion.verwirf();
        return fehler;
    }
    // A commit that fails is turned into an error text. Without this the callers would take the
    // empty step result for success and keep the new id in memory.
    if (!transaktion.bestaetige())
        return CQString(tr("Fehler beim Speichern in die Datenbank Störung %1: Transaktion nicht "
                           "abgeschlossen")
                            .arg(stoerung.gib_schluessel_text()));
    return CQString();
}

// A text that could not be written fails the save.
CQString schreibe_hoehere_gewalt_text(CStoerung& stoerung, int id)
{
    // The tests run from left to right, so the text is written only when all conditions before it
    // hold. A fault that needs no text gives the same empty result as one whose text was written.
    if (!stoerung.ist_erfassungsmodus_2_oder_3() && stoerung.gilt_modusregel(true) &&
        stoerung.ist_hoehere_gewalt() && !stoerung.gib_naturkatastrophe().isEmpty() &&
        !schreibe_TextHG(stoerung, id))
        return CQString(tr("Fehler beim Schreiben des Textes HG in die Datenbank"));
    return CQString();
}

// Locations and stages numbered from 1; the number of stages written.
CQString schreibe_fe_und_vu(CStoerung& stoerung, int id, int& stufen)
{
    // Reset here and raised only after a stage was written, so that the update can compare it with
    // the rows it then finds in the table.
    stufen = 0;
    uint32_t n = 1;
    for (CVDNFehlerort* fe : stoerung.gib_fehlerorte()) {
        const CQString fehler = insupFEPrivat(static_cast<uint32_t>(id), n++, *fe);
        if (!fehler.isEmpty())
            return fehler;
    }
    // Stages have their own numbering: three locations and two stages are written as 1, 2, 3 and
    // then 1, 2.
    n = 1;
    for (CVersorgungsstufen* vu : stoerung.gib_versorgungsstufen()) {
        const CQString fehler = insupVUPrivat(stoerung, static_cast<uint32_t>(id), n++, *vu);
        if (!fehler.isEmpty())
            return fehler;
        ++stufen;
    }
    return CQString();
}

// Deletes the fault's rows of a sub-record table whose record id is not
// among behalten (all of them when behalten is empty). Nothing for a table
// without description.
CQString loesche_entfernte(unsigned int tabelle, unsigned int stoerung_spalte, int id,
                           const std::vector<int>& behalten)
{
    CIDataBase* db = gib_zevav_datenbank();
    // Without a database the structure stays null, and the function ends with an empty text just
    // as it does for a table that is not described. Callers can therefore name a table that this
    // database may lack.
    CDBDatenstruktur* struktur = db ? db->gib_datenstruktur() : nullptr;
    if (!struktur || !struktur->hat_tabelle(tabelle))
        return CQString();
    const CDBTabelle* t = struktur->gib_tabelle(tabelle);
    const CQString name = CIDataBase::gib_tabellenname(tabelle);
    CSqlFelder felder;
    QString sql = QStringLiteral("DELETE FROM %1 WHERE %2=?")
                      .arg(name, t->gib_spaltenname(stoerung_spalte));
    // The fault's id is bound first because its placeholder comes first in the statement; the ids
    // to keep follow in list order. With id 7 and behalten 5 and 9 the condition ends in "=? AND
    // ... NOT IN (?,?)" and the values are 7, 5, 9.
    felder.binde(QVariant(id));
    // The NOT IN part is left out for an empty list, since an empty pair of brackets is not valid
    // SQL everywhere. The statement then removes all rows of the fault, which
    // loesche_stoerungsunterdaten relies on.
    if (!behalten.empty()) {
        QStringList platz;
        for (int rid : behalten) {
            platz << QStringLiteral("?");
            felder.binde(QVariant(rid));
        }
        sql += QStringLiteral(" AND %1 NOT IN (%2)")
                   .arg(t->gib_spaltenname(t->gib_id_spalte()), platz.join(QLatin1Char(',')));
    }
    sql += QLatin1Char(';');
    CSqlAbfrage abfrage(CQString(sql), felder, CIDataBase::gib_datenbank());
    // The query is inactive when the statement failed. The report gets the SQL and its values,
    // while the caller gets only a short text, which makes beende roll back.
    if (!abfrage.isActive()) {
        CIDataBase::melde_sql_fehler(abfrage, CQString(sql), felder, cidatabase_klasse(),
                                     CQString("loesche_entfernte"), name);
        return CQString(tr("Fehler beim Löschen entfernter Datensätze aus Tabelle '%1'").arg(name));
    }
    return CQString();
}

// Only ids that pass this test go into the keep lists. A record just added in memory has no row
// yet and so nothing to protect.
bool ist_gespeichert(int rid) { return rid >= 0 && rid != kNichtGesetzt; }

// Orders, protection records and dips that are no longer with the fault
// leave the database before the extras are written.
CQString loesche_entfernte_extras(CStoerung& stoerung, int id)
{
    // Collects the ids still held in memory and lets loesche_entfernte remove the other rows. When
    // the fault has lost its last order, the list is empty and all its stored orders go.
    const unsigned kunde = gib_ovmisc_kundenversion();
    CQString fehler;
    if (kunde == 24) {
        std::vector<int> ids;
        for (CAuftrag* a : stoerung.gib_auftraege())
            if (ist_gespeichert(a->gib_int(CAuftrag::SPALTE_ID)))
                ids.push_back(a->gib_int(CAuftrag::SPALTE_ID));
        fehler = loesche_entfernte(CAuftrag::TABELLE, kAuftragStoerungsId, id, ids);
    } else if (kunde == 33) {
        std::vector<int> ids;
        for (CSchutz* s : stoerung.gib_schutz())
            if (ist_gespeichert(s->gib_int(CSchutz::SPALTE_ID)))
                ids.push_back(s->gib_int(CSchutz::SPALTE_ID));
        fehler = loesche_entfernte(CSchutz::TABELLE, CSchutz::SPALTE_STOERUNG_ID, id, ids);
    }
    // Dips depend on the recording mode and not on the customer, so they are handled in addition
    // to orders or protection records. An earlier failure skips them, as the transaction is rolled
    // back anyway.
    if (fehler.isEmpty() && ist_erfassungsmodus_4(stoerung)) {
        std::vector<int> ids;
        for (CSpannungseinbruch* e : stoerung.gib_spannungseinbrueche())
            if (ist_gespeichert(e->gib_uint(CSpannungseinbruch::SPALTE_ID, true)))
                ids.push_back(e->gib_uint(CSpannungseinbruch::SPALTE_ID, true));
        fehler = loesche_entfernte(CSpannungseinbruch::TABELLE,
                                   CSpannungseinbruch::SPALTE_STOERUNG_ID, id, ids);
    }
    return fehler;
}

// One shared function object, created on first use, which avoids depending on the order in which
// global objects are set up. Setter, query and schreibe_extras all reach it through this function.
FSmartMeterZuordnung& smartmeter_zuordnung()
{
    static FSmartMeterZuordnung zuordnung;
    return zuordnung;
}

// Customer extras; the smart-meter links only for a new fault. The first
// failure, empty when all were written.
CQString schreibe_extras(CStoerung& stoerung, bool mit_smartmeter)
{
    const unsigned kunde = gib_ovmisc_kundenversion();
    const CQString fehlertext(tr("Fehler beim Speichern der Zusatzdaten der Störung %1")
                                  .arg(stoerung.gib_schluessel_text()));
    if (kunde == 24) {
        if (!schreibe_auftraege(stoerung))
            return fehlertext;
        if (mit_smartmeter) {
            for (int smvuid : stoerung.gib_smartmeter_vu_ids()) {
                // Tested inside the loop, so a missing interface fails the save only when the
                // fault really has smart-meter ids to link.
                if (!smartmeter_zuordnung())
                    return CQString(tr("Smart-Meter-Unterbrechungen können nicht zugeordnet "
                                       "werden: Schnittstelle nicht verfügbar"));
                // The link takes the id from the fault itself, which is why speichere_neu stores
                // the new id there before it calls schreibe_extras.
                const CQString fehler = smartmeter_zuordnung()(smvuid, stoerung.gib_iddatenbank());
                if (!fehler.isEmpty())
                    return fehler;
            }
        }
    } else if (kunde == 33 && !schreibe_schutzdaten(stoerung)) {
        return fehlertext;
    }
    // Reached for customer 24 and 33 as well once their own extras were written, and for other
    // customers directly.
    if (ist_erfassungsmodus_4(stoerung) && !schreibe_spannungseinbrueche(stoerung))
        return fehlertext;
    return CQString();
}

// The steps of a new save: get an id, write the main row, then the text, the locations and stages,
// and the extras. It neither opens nor ends a transaction; speichereNeueStoerungPrivat does that
// around it.
CQString speichere_neu(CStoerung& stoerung, bool sperren, const bool& aenderungBehalten)
{
    CCDataBase* v = CIDataBase::gib_datenbank();
    const CQString tabelle = CIDataBase::gib_tabellenname(edbt_stoe);
    int id = -1;
    bool einfuegen = true;
    // In export mode a table without automatic ids gets its id from ziehe_export_id, and einfuegen
    // stays true, so the main row is inserted. Otherwise NeuerDatensatz supplies the id, and
    // einfuegen then tells whether the row is still to be inserted or is to be updated.
    if (ist_exportmodus() && !v->hat_automatische_id(tabelle)) {
        id = ziehe_export_id(edbt_stoe);
    } else {
        const CQString fehler = v->NeuerDatensatz(
            tabelle, CIDataBase::gib_spaltenname_stoe(kStoerungsId), id, einfuegen);
        if (!fehler.isEmpty())
            return fehler;
    }
    // The UPDATE form addresses the row by the fault's id. On failure the
    // caller gives the fault its old id back.
    if (!einfuegen)
        stoerung.setze_iddatenbank(id);
    CQString fehler = insupStoerungPrivat(einfuegen, id, stoerung, sperren, aenderungBehalten);
    if (!fehler.isEmpty())
        return fehler;
    // Set for the insert form too, because the extras read the id from the fault and not from a
    // parameter.
    stoerung.setze_iddatenbank(id);
    fehler = schreibe_hoehere_gewalt_text(stoerung, id);
    if (!fehler.isEmpty())
        return fehler;
    int stufen = 0;
    fehler = schreibe_fe_und_vu(stoerung, id, stufen);
    if (!fehler.isEmpty())
        return fehler;
    return schreibe_extras(stoerung, true);
}

}  // namespace

// Replaces the function used by later saves. Passing an empty one makes
// ist_smartmeter_zuordnung_gesetzt answer false again.
void setze_smartmeter_zuordnung(FSmartMeterZuordnung zuordnung)
{
    smartmeter_zuordnung() = std::move(zuordnung);
}

bool ist_smartmeter_zuordnung_gesetzt()
{
    return static_cast<bool>(smartmeter_zuordnung());
}

CQString speichereNeueStoerungPrivat(CStoerung& stoerung, bool sperren,
                                     const bool& aenderungBehalten)
{
    if (!gib_zevav_datenbank() || !CIDataBase::gib_datenbank())
        return CQString(tr("Fehler beim Speichern in die Datenbank Störung %1: Datenbank nicht "
                           "verbunden!")
                            .arg(stoerung.gib_schluessel_text()));
    // Checked before the transaction begins, so a refused save touches neither the database nor
    // the fault.
    const CQString recht = pruefe_stoerungsrecht(stoerung);
    if (!recht.isEmpty())
        return recht;
    CTransaktion transaktion(CIDataBase::gib_datenbank());
    if (!transaktion.ist_offen())
        return nicht_begonnen(stoerung);
    // Remembered because speichere_neu may change the id before a later step fails. A fault with
    // id -1 that got 57 and then failed in the extras goes back to -1, so it does not point to a
    // row that was rolled back.
    const int alte_id = stoerung.gib_iddatenbank();
    const CQString fehler =
        beende(transaktion, speichere_neu(stoerung, sperren, aenderungBehalten), stoerung);
    if (!fehler.isEmpty())
        stoerung.setze_iddatenbank(alte_id);
    return fehler;
}

// Overwrites a stored fault, or saves it as new when neither the fault nor bekannteId gives an id.
// The dependent locations and stages are replaced as a whole, while the extras are first cleared
// of rows no longer held in memory.
CQString aktualisiereStoerungPrivat(CStoerung& stoerung, const bool& aenderungBehalten,
                                    int& bekannteId, const bool& sperreFreigeben)
{
    CIDataBase* db = gib_zevav_datenbank();
    CCDataBase* v = CIDataBase::gib_datenbank();
    if (!db || !v)
        return CQString(tr("Fehler beim Speichern in die Datenbank Störung %1: Datenbank nicht "
                           "verbunden!")
                            .arg(stoerung.gib_schluessel_text()));
    const CQString recht = pruefe_stoerungsrecht(stoerung);
    if (!recht.isEmpty())
        return recht;
    // The global lock of an import stops the save on every database kind.
    if (!ist_exportmodus() && !db->gib_global_lock().isEmpty())
        return CQString(tr("Die Datenbank ist durch einen Import global gelockt.")) +
               CQString("\n") +
               CQString(tr("Störung %1 kann nicht gespeichert werden.")
                            .arg(stoerung.gib_schluessel_text())) +
               CQString("\n") + CQString(tr("Bitte Abspeichern erneut versuchen."));

    stoerung.setze_datengelesen(true);
    // Decided before a transaction is opened here, since speichereNeueStoerungPrivat opens its
    // own.
    if (stoerung.gib_iddatenbank() == -1 && bekannteId < 0)
        return speichereNeueStoerungPrivat(stoerung, false, aenderungBehalten);
    // The fault's own id wins over bekannteId. With own id -1 and bekannteId 42, row 42 is
    // overwritten; with own id 7, the 42 is ignored.
    const int id = stoerung.gib_iddatenbank() != -1 ? stoerung.gib_iddatenbank() : bekannteId;

    CTransaktion transaktion(v);
    if (!transaktion.ist_offen())
        return nicht_begonnen(stoerung);
    // The steps return at the first error and leave the rollback to beende, so a return in the
    // middle needs no cleanup in the database.
    auto schritte = [&]() -> CQString {
        CQString fehler;
        if (!ist_oesterreich_variante()) {
            fehler = loesche_TextHG(stoerung, -1);
            if (!fehler.isEmpty())
                return fehler;
        }
        // Old locations and stages are removed first, because they are written again numbered from
        // 1. Rows left here would stand beside the new ones and upset the stage count below.
        fehler = loescheIdTabStoerPrivat(edbt_fehl, static_cast<unsigned int>(id));
        if (fehler.isEmpty())
            fehler = loescheIdTabStoerPrivat(edbt_vu, static_cast<unsigned int>(id));
        if (!fehler.isEmpty())
            return fehler;
        // The UPDATE addresses the row by the fault's own id.
        const int alte_id = stoerung.gib_iddatenbank();
        stoerung.setze_iddatenbank(id);
        fehler = insupStoerungPrivat(false, id, stoerung, true, aenderungBehalten);
        stoerung.setze_iddatenbank(alte_id);
        if (!fehler.isEmpty())
            return fehler;
        fehler = schreibe_hoehere_gewalt_text(stoerung, id);
        if (!fehler.isEmpty())
            return fehler;
        int stufen = 0;
        fehler = schreibe_fe_und_vu(stoerung, id, stufen);
        if (!fehler.isEmpty())
            return fehler;
        // Reads back how many stages the table now holds for the fault. If three were written and
        // two are found, the message says "Soll:3 Ist:2" and the whole save is undone.
        const int gefunden = v->gib_anzahl_records(
            CIDataBase::gib_tabellenname(edbt_vu), false,
            CQString(QStringLiteral("WHERE (%1=?)")
                         .arg(CIDataBase::gib_spaltenname_vu(kVuStoerungsId))),
            QVariantList{QVariant(id)});
        if (gefunden != stufen) {
            const CQString meldung(
                tr("Fehler beim Speichern in die Datenbank Störung %1: Fehlende VU Soll:%2 Ist:%3")
                    .arg(stoerung.gib_schluessel_text())
                    .arg(stufen)
                    .arg(gefunden));
            CQCat::gib_instanz()->error(meldung);
            return meldung;
        }
        fehler = loesche_entfernte_extras(stoerung, id);
        if (!fehler.isEmpty())
            return fehler;
        fehler = schreibe_extras(stoerung, false);
        if (!fehler.isEmpty())
            return fehler;
        // The lock is released inside the same transaction, so a failed release also undoes the
        // save, and a rolled back save leaves the lock as it was.
        if (sperreFreigeben) {
            stoerung.setze_iddatenbank(id);
            fehler = lockStoerungPrivat(stoerung, false, aenderungBehalten);
            stoerung.setze_iddatenbank(alte_id);
        }
        return fehler;
    };
    // The steps have run completely before beende is entered, because their result is its
    // argument.
    const CQString fehler = beende(transaktion, schritte(), stoerung);
    // Stored under the known id, the fault carries it from now on.
    if (fehler.isEmpty())
        stoerung.setze_iddatenbank(id);
    return fehler;
}

// Removes the dependent rows and leaves the main row to the caller. It opens no transaction
// itself, so without one from the caller a failure would leave the fault partly deleted.
CQString loesche_stoerungsunterdaten(CStoerung& stoerung)
{
    const int id = stoerung.gib_iddatenbank();
    const unsigned int uid = static_cast<unsigned int>(id);
    const unsigned kunde = gib_ovmisc_kundenversion();
    if (kunde == 24)
        loesche_auftraege(uid);
    else if (kunde == 33)
        loesche_schutzdaten(uid);
    else if (kunde == 2)
        loesche_historie(uid);
    // The empty keep list deletes all dips of the fault, whatever its recording mode is now.
    CQString fehler =
        loesche_entfernte(CSpannungseinbruch::TABELLE, CSpannungseinbruch::SPALTE_STOERUNG_ID,
                          id, std::vector<int>());
    if (fehler.isEmpty())
        fehler = loescheIdTabStoerPrivat(edbt_fehl, uid);
    if (fehler.isEmpty())
        fehler = loescheIdTabStoerPrivat(edbt_vu, uid);
    if (!fehler.isEmpty())
        return fehler;
    // The text row goes whatever the fault in memory holds: the save
    // writes it in every variant, and a row left behind would pass to
    // the next fault that gets the id.
    fehler = loesche_TextHG(stoerung, -1);
    if (!fehler.isEmpty())
        return fehler;
    CIDataBase* db = gib_zevav_datenbank();
    fehler = db ? db->loesche_stoerung_in_allen_tabellen(&stoerung)
                : CQString(tr("Datenbank nicht verbunden!"));
    if (!fehler.isEmpty())
        return CQString(tr("Fehler beim Löschen der Dokumente '%1'").arg(fehler));
    return CQString();
}

CQString loescheStoerungPrivat(CStoerung& stoerung)
{
    // A fault that was never stored has no rows, so deleting it succeeds without touching the
    // database.
    if (stoerung.gib_iddatenbank() == -1)
        return CQString();
    const CQString recht = pruefe_stoerungsrecht(stoerung);
    if (!recht.isEmpty())
        return recht;
    // Stays set after a successful delete and is taken back below only when the delete failed and
    // the fault lives on.
    stoerung.setze_schreibschutz(true);
    const unsigned int uid = static_cast<unsigned int>(stoerung.gib_iddatenbank());
    auto schritte = [&]() -> CQString {
        const CQString fehler = loesche_stoerungsunterdaten(stoerung);
        if (!fehler.isEmpty())
            return fehler;
        // The main row goes last, after its dependent rows, so that nothing refers to a row
        // already gone.
        return loescheIdTabStoerPrivat(edbt_stoe, uid);
    };
    CQString fehler;
    {
        // The inner block ends the life of the transaction object before the write protection is
        // lifted again.
        CTransaktion transaktion(CIDataBase::gib_datenbank());
        fehler = transaktion.ist_offen() ? beende(transaktion, schritte(), stoerung)
                                         : nicht_begonnen(stoerung);
    }
    if (!fehler.isEmpty())
        stoerung.setze_schreibschutz(false);
    return fehler;
}

// Looks for rows of the fault first and runs the DELETE only when there are some; finding none is
// a success. The column name stid is fixed in both statements, so the function suits only tables
// that have such a column.
CQString loescheIdTabStoerPrivat(unsigned int tabelle, unsigned int id)
{
    const CQString name = CIDataBase::gib_tabellenname(tabelle);
    CCDataBase* v = CIDataBase::gib_datenbank();
    if (!v)
        return CQString(tr("Fehler beim Zugriff auf Tablelle '%1'").arg(name));
    CSqlFelder felder;
    felder.binde(QVariant(id));
    // Twice for every fault an import overwrites: kept prepared.
    const CQString auswahl(QStringLiteral("SELECT stid FROM %1 WHERE stid=?;").arg(name));
    CSqlAbfrage* abfrage = CIDataBase::lies_vorbereitet(v, auswahl, felder, cidatabase_klasse(),
                                                        CQString("loescheIdTabStoerPrivat"), name);
    if (!abfrage)
        return CQString(tr("Fehler beim Zugriff auf Tablelle '%1'").arg(name));
    // Drivers that cannot count answer -1: then a first row decides.
    const int anzahl = abfrage->size();
    const bool vorhanden = anzahl > 0 || (anzahl < 0 && abfrage->next());
    // Ends the read and frees its result before the DELETE runs on the same connection; the
    // prepared query stays usable for the next call.
    abfrage->finish();
    if (!vorhanden)
        return CQString();
    const CQString loeschen(QStringLiteral("DELETE FROM %1 WHERE stid=?;").arg(name));
    if (!CIDataBase::fuehre_vorbereitet_aus(v, loeschen, felder, cidatabase_klasse(),
                                            CQString("loescheIdTabStoerPrivat"), name))
        return CQString(tr("Fehler beim Loeschen der Stoerung ID=%1 aus Tabelle '%2'")
                            .arg(id)
                            .arg(name));
    return CQString();
}

}  // namespace CImport
