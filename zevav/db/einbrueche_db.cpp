// Voltage dips, force-majeure text and history rows of a fault.
#include "zevav/db/einbrueche_db.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/cdbdaten.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/db/sqltexte.h"
#include "foundation/steuer/cqcat.h"
#include "zevav/db/auftraege_db.h"
#include "zevav/db/cidatabase.h"
#include "zevav/db/tabellenzeilen_db.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/spannungseinbruch.h"

#include <QCoreApplication>

namespace CImport {

namespace {

QString tr_import(const char* text) { return QCoreApplication::translate("CImport", text); }

const SZeilenart kEinbruch{
    e_t_spannungseinbruch, se_i_rid, se_i_storid, ZEILE_OHNE_SPALTE, "schreibe_spannungseinbruch",
    QT_TRANSLATE_NOOP("CImport",
                      "Spannungseinbruchdatum mit ID %1 konnte nicht in die DB gespeichert werden")};

// The fault's id, or the fallback while it has none.
int gib_hg_id(const CStoerung& stoerung, int ersatz)
{
    return stoerung.gib_iddatenbank() < 0 ? ersatz : stoerung.gib_iddatenbank();
}

}  // namespace

// --- Voltage dips

bool schreibe_spannungseinbrueche(CStoerung& stoerung)
{
    return schreibe_liste(kEinbruch, stoerung.gib_iddatenbank(), stoerung.gib_spannungseinbrueche(),
                          [](CSpannungseinbruch& e) { return schreibe_spannungseinbruch(e); });
}

bool schreibe_spannungseinbruch(CSpannungseinbruch& einbruch)
{
    CDBDaten& daten = einbruch.gib_daten();
    const int stoerungs_id = einbruch.gib_stoerung() ? einbruch.gib_stoerung()->gib_iddatenbank()
                                                     : daten.gib_int(se_i_storid, true);
    return schreibe_zeile(gib_tabellenzugang(e_t_spannungseinbruch), kEinbruch, daten, stoerungs_id);
}

void lese_spannungseinbrueche(CStoerung& stoerung)
{
    lese_stoerungszeilen(
        gib_tabellenzugang(e_t_spannungseinbruch), se_i_storid, stoerung.gib_iddatenbank(),
        LESETYPEN_ZEILE, "lese_spannungseinbrueche",
        CQString(tr_import("Fehler beim Lesen der Spannungseinbruchdaten aus der Datenbank")), false,
        [&] { return &stoerung.neuer_spgeinbruch()->gib_daten(); });
}

void loesche_spannungseinbruch(unsigned int stoerungsId)
{
    loesche_stoerungszeilen(
        gib_tabellenzugang(e_t_spannungseinbruch), se_i_storid, stoerungsId,
        "loesche_spannungseinbruch",
        CQString(tr_import("Fehler beim Löschen des Spannungseinbruch aus der Datenbank")));
}

// --- Force-majeure text

int gib_texthg_id(int stoerungsId)
{
    const STabellenzugang zugang = gib_tabellenzugang(e_t_texthg);
    if (!zugang.ist_da())
        return -1;
    const CDBTabelle& t = *zugang.tabelle;
    CSqlFelder felder;
    felder.binde(stoerungsId);
    const CQString sql(QStringLiteral("SELECT ") + t.gib_spaltenname(ei_hg_i_rid) +
                       QStringLiteral(" FROM %1").arg(zugang.name) +
                       QStringLiteral(" WHERE %1=?;").arg(t.gib_spaltenname(ei_hg_i_stoerid)));
    QSqlQuery* abfrage = fuehre_aus(zugang.verbindung, sql, felder);
    if (!abfrage || !abfrage->isActive() || !abfrage->next())
        return -1;
    const int id = CIDataBase::gib_sql_int(abfrage->value(0));
    abfrage->finish();
    return id;
}

bool schreibe_TextHG(CStoerung& stoerung, int ersatzId)
{
    const STabellenzugang zugang = gib_tabellenzugang(e_t_texthg);
    if (!zugang.ist_da())
        return true;
    const CDBTabelle& t = *zugang.tabelle;
    const CQString id_spalte = t.gib_spaltenname(ei_hg_i_rid);
    const CQString stoerungsspalte = t.gib_spaltenname(ei_hg_i_stoerid);
    const int id = gib_hg_id(stoerung, ersatzId);
    if (gib_texthg_id(id) == -1) {
        int neue_id = -1;
        bool einfuegen = false;
        const CQString fehler =
            zugang.verbindung->NeuerDatensatz(zugang.name, id_spalte, neue_id, einfuegen);
        if (!fehler.isEmpty()) {
            CQCat::gib_instanz()->error(fehler);
            zeige_protokollfenster();
            return false;
        }
        CSqlFelder felder;
        QString sql;
        if (einfuegen) {
            sql = QStringLiteral("INSERT INTO %1 (%2, %3").arg(zugang.name, id_spalte, stoerungsspalte) +
                  QStringLiteral(") VALUES (?,?);");
            felder.binde(neue_id);
            felder.binde(id);
        } else {
            sql = QStringLiteral("UPDATE %1 SET %2=?").arg(zugang.name, stoerungsspalte) +
                  QStringLiteral(" WHERE (%1=?);").arg(id_spalte);
            felder.binde(id);
            felder.binde(neue_id);
        }
        QSqlQuery* abfrage = fuehre_aus(zugang.verbindung, CQString(sql), felder);
        if (!abfrage || !abfrage->isActive()) {
            CQCat::gib_instanz()->error(CQString(
                tr_import("Record für Text HG mit ID %1 konnte nicht in die DB angelegt werden")
                    .arg(neue_id)));
            if (abfrage)
                CIDataBase::melde_sql_fehler(*abfrage, CQString(sql), felder, kurzausgabe_klasse(),
                                             CQString("schreibe_TextHG"), zugang.name);
            zeige_protokollfenster();
            return false;
        }
    }
    // update_blob reports its own failures.
    return zugang.verbindung
        ->update_blob(stoerung.gib_naturkatastrophe(), zugang.name, t.gib_spaltenname(ei_hg_s_text),
                      stoerungsspalte, id)
        .isEmpty();
}

void lese_TextHG(CStoerung& stoerung)
{
    stoerung.setze_naturkatastrophe(CQString(""));
    const STabellenzugang zugang = gib_tabellenzugang(e_t_texthg);
    if (!zugang.ist_da())
        return;
    const CDBTabelle& t = *zugang.tabelle;
    CSqlFelder felder;
    felder.binde(stoerung.gib_iddatenbank());
    const CQString sql(QStringLiteral("SELECT ") +
                       QStringLiteral("%1,").arg(t.gib_spaltenname(ei_hg_i_rid)) +
                       QStringLiteral("%1 FROM %2").arg(t.gib_spaltenname(ei_hg_s_text), zugang.name) +
                       QStringLiteral(" WHERE %1=?;").arg(t.gib_spaltenname(ei_hg_i_stoerid)));
    QSqlQuery* abfrage = fuehre_aus(zugang.verbindung, sql, felder);
    if (!abfrage || !abfrage->isActive()) {
        CQCat::gib_instanz()->error(
            CQString(tr_import("Fehler beim Lesen der Textes zur HG aus der Datenbank")));
        if (abfrage)
            CIDataBase::melde_sql_fehler(*abfrage, sql, felder, kurzausgabe_klasse(),
                                         CQString("lese_TextHG"), zugang.name);
        return;
    }
    if (abfrage->next())
        stoerung.setze_naturkatastrophe(CIDataBase::gib_sql_wert(abfrage->value(1)));
    abfrage->finish();
}

CQString loesche_TextHG(CStoerung& stoerung, int ersatzId)
{
    const STabellenzugang zugang = gib_tabellenzugang(e_t_texthg);
    const int id = gib_hg_id(stoerung, ersatzId);
    if (!zugang.ist_da() || id < 0)
        return CQString();
    CSqlFelder felder;
    felder.binde(id);
    const CQString sql(QStringLiteral("DELETE FROM %1 WHERE %2=?;")
                           .arg(zugang.name, zugang.tabelle->gib_spaltenname(ei_hg_i_stoerid)));
    QSqlQuery* abfrage = fuehre_aus(zugang.verbindung, sql, felder);
    if (abfrage && abfrage->isActive())
        return CQString();
    const CQString meldung(tr_import("Fehler beim Löschen des Textes HG aus der Datenbank"));
    CQCat::gib_instanz()->error(meldung);
    if (abfrage)
        CIDataBase::melde_sql_fehler(*abfrage, sql, felder, kurzausgabe_klasse(),
                                     CQString("loesche_TextHG"), zugang.name);
    return meldung;
}

// --- History

void loesche_historie(unsigned int stoerungsId)
{
    loesche_stoerungszeilen(gib_tabellenzugang(e_t_historie), hi_i_stid, stoerungsId,
                            "loesche_historie",
                            CQString(tr_import("Fehler beim Löschen der Historie aus der Datenbank")));
}

}  // namespace CImport
