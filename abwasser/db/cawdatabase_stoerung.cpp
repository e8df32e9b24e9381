// Sewage faults: create, save, read and lock one fault row, rewrite its
// network reference; its document rows; deleting faults and networks.
#include "abwasser/db/aw_db_intern.h"
#include "abwasser/db/cawdatabase.h"

#include "abwasser/model/cawdokument.h"
#include "abwasser/model/cawnetz.h"
#include "abwasser/model/cawstoerung.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/steuer/cqcat.h"
#include "sektor/sektor_dbhilfen.h"
#include "users/bvsetting/cprotokollitem.h"
#include "zevav/db/transaktion.h"

#include <QCoreApplication>

using namespace sektor_anweisungen;

namespace {

QString tr(const char* text) { return QCoreApplication::translate("CAWDataBase", text); }

CQString nicht_verbunden() { return CQString(tr("Datenbank ist nicht verbunden !")); }

constexpr int kObjekttypStoerung = 2;
constexpr SSektorDokumentspalten kDokumentspalten{e_ad_g_stid, e_ad_i_obtyp, e_ad_l_document, e_ad_l_docdesc};

int netzid_von(const CAWStoerung& stoerung) { return stoerung.gib_netz() ? stoerung.gib_netz()->gib_id() : -1; }

CQString netztext(const CAWNetz& netz) { return schluessel_text(netz.gib_schluessel(), CQString(), 3); }

}  // namespace

// ---------------------------------------------------------------------------
// Faults

CQString CAWDataBase::create_in_db(CAWStoerung& stoerung)
{
    if (!ist_verbunden())
        return nicht_verbunden();
    const CQString fehler(tr("Fehler beim Erzeugen der Störung"));
    SSektorSatz satz = aw_db::gib_satz(*this, e_t_AWstoerungen);
    if (!satz.ok())
        return fehler;
    // The creator holds the new row's lock.
    stoerung.setze_aktuellanwender(gib_anwender());
    const CQString ergebnis = erzeuge_zeile(
        satz,
        [&](CAnweisung& a) {
            a.schreibe_lock(e_as_b_lock, true);
            a.schreibe_zahl(e_as_g_netzid, netzid_von(stoerung));
            a.schreibe_text(e_as_s_aktuellanwender, stoerung.gib_aktuellanwender());
            a.schreibe_text(e_as_s_ersteller, stoerung.gib_ersteller());
            a.schreibe_text(e_as_s_nummer, stoerung.gib_nummer());
            a.schreibe_zeit(e_as_v_aktuelldatum, stoerung.gib_aktuelldatum());
            a.schreibe_zeit(e_as_v_erstelldatum, stoerung.gib_erstelldatum());
        },
        [&](int id) { stoerung.setze_id(id); }, fehler, CQString(tr("Störung")) + " " + stoerung.gib_logtext());
    if (ergebnis.isEmpty())
        CProtokollItem(0, stoerung.gib_nummer(), stoerung.gib_schluesseltext(), stoerung.gib_pruefstatus_text());
    return ergebnis;
}

CQString CAWDataBase::save_in_db(CAWStoerung& stoerung, bool freigeben)
{
    if (!ist_verbunden())
        return nicht_verbunden();
    const CQString fehler(tr("Fehler beim Speichern der Abwasserstörung in der Datenbank"));
    SSektorSatz satz = aw_db::gib_satz(*this, e_t_AWstoerungen);
    if (!satz.ok())
        return fehler;
    // Row, comment and documents together, or nothing.
    SSektorSpeicherung was;
    was.id = stoerung.gib_id();
    was.freigeben = freigeben;
    was.anwender = stoerung.gib_aktuellanwender();
    was.zeit = stoerung.gib_aktuelldatum();
    was.ausser_ganzzahl = {e_as_g_netzid};
    was.ausser_text = {e_as_s_nummer, e_as_s_ersteller};
    was.langtext_spalte = e_as_x_kommentar;
    was.langtext = stoerung.gib_langtext();
    was.fehler = fehler;
    was.logtext = CQString(tr("Schaden")) + " " + stoerung.gib_logtext();
    const CQString ergebnis = speichere_sektor_zeile(
        satz, fdatenstruktur, aw_db::gib_sperre(e_t_AWstoerungen), stoerung.gib_daten(), was, gib_anwender(),
        [&](CAnweisung& a) { a.schreibe_zahl(e_as_g_netzid, netzid_von(stoerung)); },
        [&] { return save_documents_db(stoerung, true); });
    if (ergebnis.isEmpty()) {
        const int art =
            stoerung.gib_protokolltyp() == static_cast<int>(AW_NICHT_GESETZT) ? 2 : stoerung.gib_protokolltyp();
        CProtokollItem(art, stoerung.gib_nummer(), stoerung.gib_schluesseltext(), stoerung.gib_pruefstatus_text());
    } else {
        CProtokollItem(8, stoerung.gib_nummer(), stoerung.gib_schluesseltext(), ergebnis);
    }
    return ergebnis;
}

CQString CAWDataBase::read_from_db(CAWStoerung& stoerung)
{
    if (!ist_verbunden())
        return CQString(tr("Datenbank ist nicht verbunden!"));
    const CQString fehler(tr("Fehler beim Lesen der Abwasserdaten aus der Datenbank"));
    SSektorSatz satz = aw_db::gib_satz(*this, e_t_AWstoerungen);
    if (!satz.ok())
        return fehler;
    const std::set<unsigned int> ausser{e_as_r_id,           e_as_g_netzid,  e_as_b_lock,
                                        e_as_s_ersteller,    e_as_v_erstelldatum, e_as_v_aktuelldatum,
                                        e_as_i_pstatus,      e_as_s_nummer,  e_as_i_jahr};
    bool zeile = false;
    // A failed read leaves the record as it was: not read, not marked loaded.
    if (!lies_zeile(satz, stoerung.gib_daten(), stoerung.gib_id(), e_as_b_lock, e_as_v_aktuelldatum, ausser, false,
                    zeile, "gib_dbstoerungen")) {
        CQCat::gib_instanz()->error(fehler);
        return fehler;
    }
    if (!zeile)
        return CQString(tr("Fehler beim Lesen der Abwasserdaten aus der Datenbank: Keine Daten"));
    const bool gelockt = stoerung.gib_bool(e_as_b_lock);
    stoerung.setze_meldezeitpunkt(stoerung.gib_zeit(e_as_v_meld_zeit));

    CQString ergebnis;
    CQString kommentar = stoerung.gib_langtext();
    if (lies_langtext(satz, e_as_x_kommentar, stoerung.gib_id(), kommentar, "gib_dbstoerungen")) {
        stoerung.setze_langtext(kommentar);
    } else {
        ergebnis = CQString(tr("Fehler beim Lesen der Abwasserdaten aus der Datenbank (Kommentare)"));
        CQCat::gib_instanz()->error(ergebnis);
    }
    ergebnis += read_documents_db(stoerung);

    stoerung.setze_abgeschlossen(stoerung.gib_bool(e_as_b_abgeschlossen));
    if (!stoerung.ist_abgeschlossen()) {
        CQString meldung;
        stoerung.pruefe(meldung);
    }
    stoerung.setze_schreibgeschuetzt(true);
    stoerung.setze_bool(e_as_b_lock, gelockt);
    stoerung.setze_gelesen(true);
    return ergebnis;
}

CQString CAWDataBase::lock_in_db(CAWStoerung& stoerung, bool& in_bearbeitung, bool& modifiziert)
{
    in_bearbeitung = false;
    modifiziert = false;
    if (!ist_verbunden())
        return CQString(tr("Datenbank nicht verbunden !"));
    return aw_db::sperre(*this, e_t_AWstoerungen, stoerung.gib_id(), stoerung.gib_aktuelldatum(), in_bearbeitung,
                         modifiziert, CQString(tr("Fehler beim Lesen der Abwasserdaten aus der Datenbank")),
                         CQString(tr("Fehler beim Setzen des Lockeintrages der Abwasserstörung in der Datenbank")),
                         [&](const CQString& anwender, const CZeitVDN& jetzt) {
                             stoerung.setze_aktuelldatum(jetzt);
                             stoerung.setze_aktuellanwender(anwender);
                         });
}

CQString CAWDataBase::save_in_db_netzid(CAWStoerung& stoerung, int netzid)
{
    if (!ist_verbunden())
        return nicht_verbunden();
    const CQString fehler(tr("Fehler beim Speichern der Abwasserstörung in der Datenbank"));
    SSektorSatz satz = aw_db::gib_satz(*this, e_t_AWstoerungen);
    if (!satz.ok())
        return fehler;
    QString bedingung;
    CSqlFelder sperrwerte;
    const CQString gesperrt =
        aw_db::pruefe_sperre(*this, e_t_AWstoerungen, stoerung.gib_id(), false, bedingung, sperrwerte);
    if (!gesperrt.isEmpty())
        return gesperrt;
    CAnweisung a(fverbindung, satz.tabelle, satz.name);
    a.beginne_update();
    a.schreibe_zahl(e_as_g_netzid, netzid);
    CQString sql = a.schliesse(satz.idname, stoerung.gib_id(), false);
    sql += bedingung;
    a.gib_felder().binde_alle(sperrwerte);
    if (!fuehre_aus(fverbindung, sql, a.gib_felder(), awdatabase_klasse(), CQString("save_in_db_netzid"),
                    satz.name)) {
        CQCat::gib_instanz()->error(CQString(tr("Störung")) + " " + stoerung.gib_logtext());
        return fehler;
    }
    return CQString();
}

// ---------------------------------------------------------------------------
// Documents

CQString CAWDataBase::save_documents_db(CAWStoerung& stoerung, bool loeschen_zuerst)
{
    if (!ist_verbunden())
        return nicht_verbunden();
    SSektorSatz satz = aw_db::gib_satz(*this, e_t_AWdocuments);
    const CAWDokument& dokumente = stoerung.gib_dokument();
    return speichere_sektor_dokumente(satz, kDokumentspalten, stoerung.gib_id(), kObjekttypStoerung,
                                      dokumente.gib_liste(e_ad_l_document), dokumente.gib_liste(e_ad_l_docdesc),
                                      loeschen_zuerst, CQString(tr("Error while storing documents in database")),
                                      CQString(tr("Error while saving documents in database")),
                                      CQString(tr("Störung")) + " " + stoerung.gib_logtext());
}

CQString CAWDataBase::read_documents_db(CAWStoerung& stoerung)
{
    if (!ist_verbunden())
        return nicht_verbunden();
    const CQString fehler(tr("Error while reading documents from database"));
    SSektorSatz satz = aw_db::gib_satz(*this, e_t_AWdocuments);
    QStringList namen;
    QStringList beschreibungen;
    if (!lies_sektor_dokumente(satz, kDokumentspalten, stoerung.gib_id(), kObjekttypStoerung, namen, beschreibungen,
                               fehler))
        return fehler;
    stoerung.gib_dokument().setze_liste(e_ad_l_document, namen);
    stoerung.gib_dokument().setze_liste(e_ad_l_docdesc, beschreibungen);
    return CQString();
}

// ---------------------------------------------------------------------------
// Deletion

CQString CAWDataBase::delete_table_db(CAWStoerung& stoerung, unsigned int tabelle)
{
    if (!ist_verbunden())
        return CQString(tr("Datenbank nicht verbunden !"));
    const CQString name = gib_tabellenname(tabelle);
    const CQString fehler =
        CQString(tr("Fehler beim Löschen der Daten aus der Datenbanktabelle '%1'").arg(name)) + "<BR>";
    CSqlFelder felder;
    CQString bedingung;
    if (tabelle == e_t_AWdocuments) {
        const CQString stid = gib_spaltenname(e_t_AWdocuments, e_ad_g_stid);
        const CQString obtyp = gib_spaltenname(e_t_AWdocuments, e_ad_i_obtyp);
        if (stid.isEmpty() || obtyp.isEmpty())
            return fehler;
        bedingung = CQString(QStringLiteral("WHERE ((%1=?) AND (%2=?))").arg(stid, obtyp));
        felder.binde(QVariant(stoerung.gib_id()));
        felder.binde(QVariant(kObjekttypStoerung));
    } else if (tabelle == e_t_AWstoerungen) {
        const CQString id = gib_spaltenname(e_t_AWstoerungen, e_as_r_id);
        if (id.isEmpty())
            return fehler;
        bedingung = CQString(QStringLiteral("WHERE %1=?").arg(id));
        felder.binde(QVariant(stoerung.gib_id()));
    } else {
        // A fault's id names no row of another table.
        return fehler;
    }
    if (name.isEmpty())
        return fehler;
    const CQString sql = CQString(QStringLiteral("DELETE FROM %1 ").arg(name)) + bedingung;
    if (!fuehre_aus(fverbindung, sql, felder, awdatabase_klasse(), CQString("delete_table_db"), name)) {
        CQCat::gib_instanz()->error(CQString(tr("Störung")) + " " + stoerung.gib_logtext());
        return fehler;
    }
    return CQString();
}

CQString CAWDataBase::delete_table_db(CAWNetz& netz, unsigned int tabelle)
{
    if (!ist_verbunden())
        return CQString(tr("Datenbank nicht verbunden !"));
    const CQString name = gib_tabellenname(tabelle);
    const CQString fehler =
        CQString(tr("Fehler beim Löschen der Daten aus der Datenbanktabelle '%1'").arg(name)) + "<BR>";
    const CQString id = gib_spaltenname(e_t_AWnetze, e_an_r_id);
    // A network's id names no row of another table.
    if (tabelle != e_t_AWnetze || name.isEmpty() || id.isEmpty())
        return fehler;
    CSqlFelder felder;
    felder.binde(QVariant(netz.gib_id()));
    const CQString sql(QStringLiteral("DELETE FROM %1 WHERE %2=?").arg(name, id));
    if (!fuehre_aus(fverbindung, sql, felder, awdatabase_klasse(), CQString("delete_table_db"), name)) {
        CQCat::gib_instanz()->error(CQString(tr("Netz")) + " " + netztext(netz));
        return fehler;
    }
    return CQString();
}

CQString CAWDataBase::delete_from_db(CAWStoerung& stoerung)
{
    if (!ist_verbunden())
        return nicht_verbunden();
    // Not while someone else edits it.
    QString bedingung;
    CSqlFelder sperrwerte;
    CQString text = aw_db::pruefe_sperre(*this, e_t_AWstoerungen, stoerung.gib_id(), true, bedingung, sperrwerte);
    if (text.isEmpty()) {
        text += delete_table_db(stoerung, e_t_AWdocuments);
        text += delete_table_db(stoerung, e_t_AWstoerungen);
    }
    if (text.isEmpty())
        CProtokollItem(10, stoerung.gib_nummer(), stoerung.gib_schluesseltext(), stoerung.gib_pruefstatus_text());
    else
        CProtokollItem(12, stoerung.gib_nummer(), stoerung.gib_schluesseltext(), text);
    return text;
}

CQString CAWDataBase::delete_from_db(CAWNetz& netz)
{
    if (!ist_verbunden())
        return nicht_verbunden();
    QString bedingung;
    CSqlFelder sperrwerte;
    CQString text = aw_db::pruefe_sperre(*this, e_t_AWnetze, netz.gib_id(), true, bedingung, sperrwerte);
    if (text.isEmpty())
        text = delete_table_db(netz, e_t_AWnetze);
    if (text.isEmpty())
        CProtokollItem(11, CQString(), netztext(netz), aw_db::pruefstatus_text(netz.gib_pruefstatus()));
    else
        CProtokollItem(13, CQString(), netztext(netz), text);
    return text;
}
