// The network and fault lists: the rows the user may read as new records,
// through the network filter, the fault filter's time window and the rights.
#include "fernwaerme/db/cfwdatabase.h"
#include "fernwaerme/db/fw_db_intern.h"
#include "fernwaerme/db/fw_filtereinstellungen.h"

#include "fernwaerme/model/cfwnetz.h"
#include "fernwaerme/model/cfwnetze.h"
#include "fernwaerme/model/cfwschluessel.h"
#include "fernwaerme/model/cfwstoerung.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/steuer/cqcat.h"
#include "sektor/sektor_dbhilfen.h"
#include "users/rechte/caclright.h"

#include <QCoreApplication>
#include <QDate>

#include <map>
#include <memory>

namespace {

QString tr_fw(const char* text) { return QCoreApplication::translate("CFWDataBase", text); }

SSektorNetzfilter lies_netzfilter()
{
    SSektorNetzfilter filter;
    filter.aktiv = ist_fw_netzfilter_aktiv();
    if (filter.aktiv)
        filter.ids = gib_fw_netzfilter_ids();
    return filter;
}

CQString spaltenliste(const CFWDataBase& db, unsigned int tabelle, std::initializer_list<unsigned int> spalten)
{
    return gib_sektor_spaltenliste(db.gib_tabelle(tabelle), spalten);
}

}  // namespace

std::vector<CFWNetz*> CFWDataBase::gib_dbnetze(const CFWSchluessel* schluessel)
{
    std::vector<CFWNetz*> netze;
    if (!ist_verbunden())
        return netze;
    const CQString tabelle = gib_tabellenname(e_t_FWnetze);
    const auto spalte = [&](unsigned int s) { return gib_spaltenname(e_t_FWnetze, s); };
    CSqlFelder werte;
    CQString sql = CQString("SELECT ") +
                   spaltenliste(*this, e_t_FWnetze,
                                {e_fn_r_id, e_fn_g_anwenderid, e_fn_b_lock, e_fn_i_jahr, e_fn_s_evunr, e_fn_s_netz_nr,
                                 e_fn_s_netzname, e_fn_i_pstatus}) +
                   CQString(" FROM ") + tabelle;
    const bool mit_schluessel = schluessel && (schluessel->ist_vollstaendig() || !schluessel->gib_netz_nr().isEmpty());
    if (mit_schluessel) {
        sql += CQString(QStringLiteral(" WHERE (%1=? AND %2=? AND %3=?)")
                            .arg(spalte(e_fn_s_netz_nr), spalte(e_fn_s_evunr), spalte(e_fn_i_jahr)));
        werte.binde(QVariant(QString(schluessel->gib_netz_nr())));
        werte.binde(QVariant(QString(schluessel->gib_evunr())));
        werte.binde(QVariant(static_cast<int>(schluessel->gib_jahr())));
    }
    sql += CQString(";");
    const SSektorNetzfilter netzfilter = lies_netzfilter();
    CSqlAbfrage abfrage(sql, werte, fVerbindung, true);
    if (!abfrage.isActive()) {
        CQCat::gib_instanz()->error(CQString(tr_fw("Fehler beim Lesen der Netze aus der Datenbank!")));
        zeige_sql_fehler(abfrage, sql, werte, fwdatabase_klasse(), CQString("gib_dbnetze"), tabelle);
        return netze;
    }
    CCDataBase& v = *fVerbindung;
    while (abfrage.next()) {
        v.protokolliere_sql_zeile(abfrage, 7, false);
        const CQString evunummer = v.gib_text(abfrage.value(4));
        const CQString netznummer = v.gib_text(abfrage.value(5));
        const int jahr = v.gib_int(abfrage.value(3));
        const int id = v.gib_int(abfrage.value(0));
        if (!netzfilter.passt(id))
            continue;
        if (!CAclRight::bdarf_lesen(id)) {
            logge_sektor_ohne_leserecht(
                tr_fw("Netz %1 %2 %3: keine Leserechte").arg(QString::number(jahr), evunummer, netznummer));
            continue;
        }
        const CFWSchluessel neu(evunummer, netznummer, static_cast<unsigned int>(jahr));
        auto netz = std::make_unique<CFWNetz>(mit_schluessel ? *schluessel : neu);
        netz->setze_id(id);
        netz->setze_darf_nschreiben(CAclRight::bdarf_nschreiben(id));
        netz->setze_darf_sschreiben(CAclRight::bdarf_sschreiben(id));
        netz->setze_netzname(v.gib_text(abfrage.value(6)));
        netz->setze_int(e_fn_i_jahr, static_cast<int>(netz->gib_jahr()));
        netz->setze_string(e_fn_s_evunr, evunummer);
        netz->setze_string(e_fn_s_netz_nr, netznummer);
        netz->setze_pruefstatus(v.gib_int(abfrage.value(7)), true);
        netze.push_back(netz.release());
    }
    return netze;
}

CQString CFWDataBase::gib_zeitfilter_bedingung(bool where_offen, CSqlFelder& werte)
{
    SSektorStoerungsfilterZeitraum zeitraum;
    if (!fVerbindung || !gib_fw_filter_zeitraum(QDate::currentDate(), zeitraum))
        return CQString();
    return gib_sektor_zeitfilter_bedingung(*fVerbindung, gib_spaltenname(e_t_FWstoerungen, e_fs_v_meld_zeit),
                                           zeitraum, where_offen, werte);
}

CQString gib_fw_zeitfilter_bedingung(bool where_offen, CSqlFelder& werte)
{
    CFWDataBase* db = gib_fw_datenbank();
    return db ? db->gib_zeitfilter_bedingung(where_offen, werte) : CQString();
}

std::vector<CFWStoerung*> CFWDataBase::gib_dbstoerungen(const CFWSchluessel* schluessel, const CQString& nummer)
{
    std::vector<CFWStoerung*> liste;
    if (!ist_verbunden())
        return liste;
    const CQString tabelle = gib_tabellenname(e_t_FWstoerungen);
    const auto spalte = [&](unsigned int s) { return gib_spaltenname(e_t_FWstoerungen, s); };
    CSqlFelder werte;
    CQString bedingung;
    bool offen = false;
    if (schluessel && !nummer.isEmpty()) {
        const CFWNetz* netz = CFWNetze::finde_netz_zu_schluessel(*schluessel);
        const int netzid = netz ? netz->gib_id() : 0;
        bedingung = CQString(QStringLiteral(" WHERE (%1=?").arg(spalte(e_fs_s_nummer)));
        werte.binde(QVariant(QString(nummer)));
        if (netzid > 0) {
            bedingung += CQString(QStringLiteral(" AND %1=?").arg(spalte(e_fs_g_netzid)));
            werte.binde(QVariant(netzid));
        }
        offen = true;
    }
    const CQString zeit = nummer.isEmpty() && !ist_fehlerfilter_inaktiv() ? gib_zeitfilter_bedingung(offen, werte)
                                                                         : CQString();
    if (!zeit.isEmpty())
        bedingung += zeit;
    else if (offen)
        bedingung += CQString(")");
    const CQString sql = CQString("SELECT ") +
                         spaltenliste(*this, e_t_FWstoerungen,
                                      {e_fs_r_id, e_fs_s_nummer, e_fs_g_netzid, e_fs_b_lock, e_fs_s_ersteller,
                                       e_fs_s_aktuellanwender, e_fs_v_erstelldatum, e_fs_v_aktuelldatum,
                                       e_fs_i_pstatus, e_fs_i_jahr}) +
                         CQString(" FROM ") + tabelle + bedingung + CQString(";");
    const SSektorNetzfilter netzfilter = lies_netzfilter();
    CSqlAbfrage abfrage(sql, werte, fVerbindung, true);
    if (!abfrage.isActive()) {
        CQCat::gib_instanz()->error(CQString(tr_fw("Fehler beim Lesen der Störungen aus der Datenbank!")));
        zeige_sql_fehler(abfrage, sql, werte, fwdatabase_klasse(), CQString("gib_dbstoerungen"), tabelle);
        return liste;
    }
    CCDataBase& v = *fVerbindung;
    const CFWSchluessel meldung(gib_meldungsnetznummer(), gib_meldungsnetznummer(), 0);
    // Per network, asked once: many faults share one.
    struct SRechte {
        bool lesen;
        bool schreiben;
    };
    std::map<int, SRechte> rechte;
    while (abfrage.next()) {
        v.protokolliere_sql_zeile(abfrage, 8, false);
        const CQString stoerungsnummer = v.gib_text(abfrage.value(1));
        const int netzid = v.gib_int(abfrage.value(2));
        if (!netzfilter.passt(netzid))
            continue;
        const int jahr = v.gib_int(abfrage.value(9));
        CFWNetz* netz = CFWNetze::finde_netz_zu_id(netzid);
        bool schreiben = true;
        if (netzid >= 0) {
            auto r = rechte.find(netzid);
            if (r == rechte.end()) {
                const bool lesen = CAclRight::bdarf_lesen(netzid);
                r = rechte.emplace(netzid, SRechte{lesen, lesen && CAclRight::bdarf_sschreiben(netzid)}).first;
            }
            if (!r->second.lesen) {
                logge_sektor_ohne_leserecht(tr_fw("Stoerung %1 %2 %3: keine Leserechte")
                                         .arg(QString::number(jahr), stoerungsnummer, QString::number(netzid)));
                continue;
            }
            schreiben = r->second.schreiben;
        } else if (!CAclRight::bdarf_lesen(ACL_KEIN)) {
            // Without a network: the sector's right without a network.
            logge_sektor_ohne_leserecht(tr_fw("Meldung %1 %2 %3 %4: keine Leserechte")
                                     .arg(QString::number(jahr), meldung.gib_evunr(), stoerungsnummer,
                                          QString::number(netzid)));
            continue;
        }
        auto stoerung = std::make_unique<CFWStoerung>(netz ? netz->gib_schluessel() : meldung);
        if (netz)
            stoerung->setze_netz(netz);
        stoerung->setze_darf_sschreiben(schreiben);
        stoerung->setze_nummer(stoerungsnummer);
        stoerung->setze_id(v.gib_int(abfrage.value(0)));
        stoerung->setze_schreibschutz(v.gib_x_flag(abfrage.value(3)));
        stoerung->setze_ersteller(v.gib_text(abfrage.value(4)));
        stoerung->setze_aktuellanwender(v.gib_text(abfrage.value(5)));
        stoerung->setze_erstelldatum(v.gib_zeit(abfrage.value(6)));
        stoerung->setze_aktuelldatum(v.gib_zeit(abfrage.value(7)));
        stoerung->setze_pruefstatus(v.gib_int(abfrage.value(8)), true);
        stoerung->setze_jahr(jahr);
        if (!netz)
            stoerung->setze_int(e_fs_g_netzid, netzid);
        liste.push_back(stoerung.release());
    }
    return liste;
}
