#include "zevav/db/einzelsaetze_db.h"

#include "zevav/db/auftraege_db.h"
#include "zevav/db/cidatabase.h"
#include "zevav/db/einbrueche_db.h"
#include "zevav/db/stoerung_speichern_intern.h"
#include "zevav/db/stoerung_zugriff.h"
#include "zevav/db/stoerungsspalten.h"
#include "zevav/db/struktur_db.h"
#include "zevav/db/tabellenzeilen_db.h"
#include "zevav/db/transaktion.h"
#include "zevav/db/stoerung_sperre.h"
#include "zevav/db/zeilensperre.h"
#include "zevav/db/zevav_fassade.h"
#include "zevav/db/zugriffsmodus.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/core/sessionvars.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/db/sqltexte.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/widgets/czeitvdn.h"
#include "users/rechte/caclright.h"
#include "zevav/model/auftrag.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/schutz.h"
#include "zevav/model/spannungseinbruch.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QMessageBox>
#include <QVariant>

using namespace stoe_spalte;

namespace {

QString tr_satz(const char* text) { return QCoreApplication::translate("CImport", text); }


void melde(const QSqlQuery* abfrage, const CQString& sql, const CSqlFelder& felder, const char* funktion,
           const CQString& tabelle)
{
    if (abfrage)
        CIDataBase::melde_sql_fehler(*abfrage, sql, felder, kurzausgabe_klasse(), CQString(funktion), tabelle);
}

bool ist_gelaufen(const QSqlQuery* abfrage) { return abfrage && abfrage->isActive(); }

// One record of a fault's sub-record table.
struct SUnterzeile {
    unsigned tabelle;
    unsigned spalte_id;
    unsigned spalte_stoerung;
    const char* funktion;
    const char* meldung;
};

// Deletes the record's row while the fault is free or held by the session
// user; the error text (logged), empty when deleted or already gone.
CQString loesche_unterzeile_sql(const SUnterzeile& art, int id, int stoerungs_id)
{
    const CImport::STabellenzugang zugang = CImport::gib_tabellenzugang(art.tabelle);
    if (!zugang.ist_da())
        return CQString();
    const SZeilensperre sperre = CImport::gib_stoerungssperre();
    CSqlFelder felder;
    felder.binde(QVariant(stoerungs_id));
    felder.binde(QVariant(id));
    felder.binde(QVariant(stoerungs_id));
    const CQString stoerungsspalte = zugang.tabelle->gib_spaltenname(art.spalte_stoerung);
    // Only while the fault is free or held by the session user.
    const CQString bedingung = gib_sperrbedingung(sperre, felder, QStringList{gib_anwender()});
    const CQString sql(QStringLiteral("DELETE FROM %1 ").arg(zugang.name) +
                       QStringLiteral(" WHERE ((%1=?) AND (%2=?))").arg(stoerungsspalte,
                                                                       zugang.tabelle->gib_spaltenname(art.spalte_id)) +
                       QStringLiteral(" AND %1 IN (SELECT %2 FROM %3 WHERE %2=?").arg(stoerungsspalte, sperre.id_spalte,
                                                                                   sperre.tabelle) +
                       bedingung + QStringLiteral(");"));
    QSqlQuery* abfrage = CImport::fuehre_aus(zugang.verbindung, sql, felder);
    if (!ist_gelaufen(abfrage)) {
        const CQString text(tr_satz(art.meldung));
        CQCat::gib_instanz()->error(text);
        melde(abfrage, sql, felder, art.funktion, zugang.name);
        return text;
    }
    if (abfrage->numRowsAffected() > 0)
        return CQString();
    // Nothing deleted: a row already gone is fine, a foreign lock is told.
    const CQString fehler =
        pruefe_zeile_nach_update(sperre, stoerungs_id, {gib_anwender()},
                                 tr_satz("Stoerungsdatensatz mit id %1 nicht gefunden"),
                                 tr_satz("Stoerungsdatensatz mit id %1 ist gesperrt von %2"), CQString());
    if (fehler.isEmpty())
        return CQString();
    const CQString text(tr_satz(art.meldung) + QStringLiteral(": ") + fehler);
    CQCat::gib_instanz()->error(text);
    return text;
}

void loesche_unterzeile(const SUnterzeile& art, int id, CStoerung* stoerung)
{
    if (!gib_zevav_datenbank() || id == -1 || !stoerung)
        return;
    const CQString recht = CImport::pruefe_stoerungsrecht(*stoerung);
    if (!recht.isEmpty()) {
        CQCat::gib_instanz()->error(recht);
        return;
    }
    loesche_unterzeile_sql(art, id, stoerung->gib_iddatenbank());
}

const SUnterzeile kAuftrag{e_t_auftraege, CImport::ei_at_i_rid, CImport::ei_at_i_storid, "loesche_auftrag",
                           "Fehler beim Löschen des Auftrags aus der Datenbank"};
const SUnterzeile kSchutz{e_t_schutz, CImport::ei_sz_i_rid, CImport::ei_sz_i_storid, "loesche_schutz",
                          "Fehler beim Löschen des Schutzdatums aus der Datenbank"};
const SUnterzeile kEinbruch{e_t_spannungseinbruch, CImport::se_i_rid, CImport::se_i_storid,
                            "loesche_spannungseinbrueche",
                            "Fehler beim Löschen des Spannungseinbruchdatums aus der Datenbank"};

}  // namespace

namespace CImport {

CQString SchreibeSchutzPruefung(CStoerung& stoerung)
{
    if (!gib_zevav_datenbank())
        return CQString(tr_satz("Datenbank NICHT verbunden !"));
    const CQString recht = pruefe_stoerungsrecht(stoerung);
    if (!recht.isEmpty())
        return recht;
    CCDataBase* v = CIDataBase::gib_datenbank();
    const CQString tabelle = CIDataBase::gib_tabellenname(edbt_stoe);
    const CQString fehler(tr_satz("Fehler beim Schreiben des Schutzeintrages des Stoerungsdatensatzes"));
    CSqlFelder felder;
    felder.haenge_spalte_an(CIDataBase::gib_spaltenname_stoe(edbs_userpruefung));
    // The text as it is: a bound value, never cut or quoted.
    haenge_wert_an(false, felder, CQString("?"), QVariant(QString(stoerung.gib_userpruefung())), CQString());
    CIDataBase::schreibe_feld_zeit(false, felder, CIDataBase::gib_spaltenname_stoe(edbs_zeitpruefung),
                                   stoerung.gib_zeitpruefung(), false);
    const int id = stoerung.gib_iddatenbank();
    felder.binde(QVariant(id));
    const QStringList eigene{gib_anwender()};
    const CQString spalten = felder.spalten();
    const CQString sql(QStringLiteral("UPDATE %1 SET %2").arg(tabelle, spalten.mid(1)) +
                   QStringLiteral(" WHERE %1=?").arg(CIDataBase::gib_spaltenname_stoe(edbs_stid)) +
                       gib_sperrbedingung(CImport::gib_stoerungssperre(), felder, eigene) + QStringLiteral(";"));
    QSqlQuery* abfrage = fuehre_aus(v, sql, felder);
    if (!ist_gelaufen(abfrage)) {
        melde(abfrage, sql, felder, "SchreibeSchutzPruefung", tabelle);
        return fehler;
    }
    if (abfrage->numRowsAffected() > 0)
        return CQString();
    return pruefe_zeile_nach_update(CImport::gib_stoerungssperre(), id, eigene,
                                    tr_satz("Stoerungsdatensatz mit id %1 nicht gefunden"),
                                    tr_satz("Stoerungsdatensatz mit id %1 ist gesperrt von %2"), fehler);
}

void schreibe_auftragstatus(CStoerung& stoerung)
{
    stoerung.setze_zeitletzteaenderung(CZeitVDN(QDateTime::currentDateTime()));
    stoerung.setze_userletzteaenderung(gib_anwender());
    const CQString antwort = verteile_text(
        [&] { return o2_client_SchreibeStoerung(stoerung, false, -1, false); },
        [&] { return o2_server_SchreibeStoerung(stoerung, false, -1, false); });
    if (antwort.isEmpty())
        return;
    CQCat::gib_instanz()->error(antwort);
    CQCat::gib_instanz()->error(CQString("schreibe_auftragstatus::Fehler beim Schreiben in DB"));
    zeige_protokollfenster();
    CQMessageBox::critical(gib_hauptwidget(), gib_programmname(), CQString(tr_satz("Fehler beim Schreiben in DB")),
                           QMessageBox::Ok);
}

void loesche_auftrag(CAuftrag& auftrag)
{
    loesche_unterzeile(kAuftrag, auftrag.gib_int(ei_at_i_rid), auftrag.gib_stoerung());
}

void loesche_schutz(CSchutz& schutz)
{
    loesche_unterzeile(kSchutz, schutz.gib_int(ei_sz_i_rid), schutz.gib_stoerung());
}

void loesche_spannungseinbrueche(CSpannungseinbruch& einbruch)
{
    const int id = einbruch.gib_daten().gib_int(se_i_rid, true);
    CStoerung* stoerung = einbruch.gib_stoerung();
    if (gib_zugriffsweg() != EZugriffsweg::client) {
        loesche_unterzeile(kEinbruch, id, stoerung);
        return;
    }
    // Never stored (no id, or the unset marker), or of a fault never
    // stored: no row to delete.
    if (id < 0 || id == 99999999 || !stoerung || stoerung->gib_iddatenbank() < 0)
        return;
    const CQString fehler = o2_client_loesche_spannungseinbruch(stoerung->gib_iddatenbank(), id);
    if (!fehler.isEmpty())
        CQCat::gib_instanz()->error(fehler);
}

CQString o2_client_loesche_spannungseinbruch(int stid, int rid)
{
    return nur_im_client([&] { return CZevavFassade::gib_instanz().loescheSpannungseinbruch(stid, rid); });
}

CQString o2_server_loesche_spannungseinbruch(int stid, int rid)
{
    if (!gib_zevav_datenbank())
        return CQString(tr_satz("Datenbank NICHT verbunden !"));
    if (rid < 0 || rid == 99999999)
        return CQString();
    // The rights are those on the network of the fault's stored row.
    SStoerungszeile zeile;
    if (stid < 0 || !lies_stoerungszeile(stid, zeile))
        return CQString(tr_satz("Stoerungsdatensatz mit id %1 nicht gefunden").arg(stid));
    if (!o2_server_bdarf_sschreiben(zeile.netz_id))
        return CQString(tr_satz("Keine Schreibberechtigung für Störung mit ID %1").arg(stid));
    return loesche_unterzeile_sql(kEinbruch, rid, stid);
}

int gib_int_wert(int tabelle, int spalte, int schluesselspalte, int wert)
{
    if (!gib_zevav_datenbank())
        return -1;
    const STabellenzugang zugang = gib_tabellenzugang(static_cast<unsigned>(tabelle));
    if (!zugang.ist_da())
        return -1;
    CSqlFelder felder;
    felder.binde(QVariant(wert));
    const CQString sql(QStringLiteral("SELECT %1 FROM %2").arg(zugang.tabelle->gib_spaltenname(spalte), zugang.name) +
                       QStringLiteral(" WHERE %1=?;").arg(zugang.tabelle->gib_spaltenname(schluesselspalte)));
    QSqlQuery* abfrage = fuehre_aus(zugang.verbindung, sql, felder);
    if (!ist_gelaufen(abfrage) || !abfrage->next())
        return -1;
    const int ergebnis = CIDataBase::gib_sql_int(abfrage->value(0));
    abfrage->finish();
    return ergebnis;
}

void delete_record_fromtable(int tabelle, int spalte, int wert)
{
    if (!gib_zevav_datenbank())
        return;
    const STabellenzugang zugang = gib_tabellenzugang(static_cast<unsigned>(tabelle));
    if (!zugang.ist_da())
        return;
    CSqlFelder felder;
    felder.binde(QVariant(wert));
    const CQString sql(QStringLiteral("DELETE FROM %1 ").arg(zugang.name) +
                       QStringLiteral(" WHERE %1=?;").arg(zugang.tabelle->gib_spaltenname(spalte)));
    QSqlQuery* abfrage = fuehre_aus(zugang.verbindung, sql, felder);
    if (ist_gelaufen(abfrage))
        return;
    CQCat::gib_instanz()->error(
        CQString(tr_satz("Fehler beim Löschen eines Records aus der Tabelle '%1'").arg(zugang.name)));
    melde(abfrage, sql, felder, "delete_record_fromtable", zugang.name);
}

void schreibe_komponenten(int netz_id, const std::vector<int32_t>& werte)
{
    if (werte.size() < static_cast<size_t>(ANZAHL_NETZKOMPONENTEN) || !gib_zevav_datenbank())
        return;
    const STabellenzugang zugang = gib_tabellenzugang(e_t_netz_komponenten);
    if (!zugang.ist_da())
        return;
    if (CSessionVars::gib_instanz().ist_server_modus() && !o2_server_bdarf_nschreiben(netz_id)) {
        CQCat::gib_instanz()->error(CQString(tr_satz("Keine Schreibberechtigung für Netz %1").arg(netz_id)));
        return;
    }
    const CDBTabelle& t = *zugang.tabelle;
    // A row made by the new-record operation goes again when the write fails.
    CTransaktion transaktion(zugang.verbindung);
    int id = gib_int_wert(e_t_netz_komponenten, nek_i_rid, nek_i_nid, netz_id);
    bool einfuegen = false;
    if (id == -1) {
        const CQString fehler = zugang.verbindung->NeuerDatensatz(zugang.name, t.gib_spaltenname(nek_i_rid), id,
                                                                  einfuegen);
        if (!fehler.isEmpty()) {
            CQCat::gib_instanz()->error(fehler);
            zeige_protokollfenster();
            return;
        }
    }
    CSqlFelder felder;
    for (int i = 0; i < ANZAHL_NETZKOMPONENTEN; ++i)
        CIDataBase::schreibe_feld_int(einfuegen, felder, t.gib_spaltenname(nek_i_k00 + i), werte[i]);
    CSqlFelder anweisung;
    CQString sql;
    if (einfuegen) {
        anweisung.binde(QVariant(id));
        anweisung.binde(QVariant(netz_id));
        sql = CQString(QStringLiteral("INSERT INTO %1 (%2,%3").arg(zugang.name, t.gib_spaltenname(nek_i_rid),
                                                                   t.gib_spaltenname(nek_i_nid)) +
                       felder.spalten() + QStringLiteral(") VALUES (?,?") + felder.werte() + QStringLiteral(");"));
    } else {
        anweisung.binde(QVariant(netz_id));
        sql = CQString(QStringLiteral("UPDATE %1 SET %2=?").arg(zugang.name, t.gib_spaltenname(nek_i_nid)) +
                       felder.spalten() + QStringLiteral(" WHERE (%1=?);").arg(t.gib_spaltenname(nek_i_rid)));
    }
    for (const CSqlFelder::SWert& w : felder.gib_gebundene_werte())
        anweisung.binde(w.wert, w.literal);
    if (!einfuegen)
        anweisung.binde(QVariant(id));
    QSqlQuery* abfrage = fuehre_aus(zugang.verbindung, sql, anweisung);
    if (!ist_gelaufen(abfrage)) {
        CQCat::gib_instanz()->error(
            CQString(tr_satz("Record für Komponenten mit ID %1 konnte nicht in die DB angelegt werden").arg(id)));
        melde(abfrage, sql, anweisung, "CKomponenten_xuev::gib_results", zugang.name);
        transaktion.verwirf();
        zeige_protokollfenster();
        return;
    }
    transaktion.bestaetige();
}

void loesche_komponenten(int netz_id)
{
    if (CSessionVars::gib_instanz().ist_server_modus() && !o2_server_bdarf_nschreiben(netz_id)) {
        CQCat::gib_instanz()->error(CQString(tr_satz("Keine Schreibberechtigung für Netz %1").arg(netz_id)));
        return;
    }
    delete_record_fromtable(e_t_netz_komponenten, nek_i_nid, netz_id);
}

}  // namespace CImport
