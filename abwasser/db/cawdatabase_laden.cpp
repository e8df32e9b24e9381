// The network and fault lists: the rows the user may read as new records,
// through the network filter, the fault filter's time range and the rights.
#include "abwasser/db/aw_db_intern.h"
#include "abwasser/db/aw_filtereinstellungen.h"
#include "abwasser/db/cawdatabase.h"

#include "abwasser/model/cawnetz.h"
#include "abwasser/model/cawnetze.h"
#include "abwasser/model/cawschluessel.h"
#include "abwasser/model/cawstoerung.h"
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

QString tr(const char* text) { return QCoreApplication::translate("CAWDataBase", text); }

// The ids are fetched only while the filter is active. Both list methods take this copy once
// before their loop, so every row of a list is measured by the same filter.
SSektorNetzfilter lies_netzfilter()
{
    SSektorNetzfilter filter;
    filter.aktiv = ist_aw_netzfilter_aktiv();
    if (filter.aktiv)
        filter.ids = gib_netzfilter_ids();
    return filter;
}

// The order of the ids is the order of the result columns, which the loops below read by position.
// Inserting an id in the middle shifts every later abfrage.value index.
CQString spaltenliste(const CAWDataBase& db, unsigned int tabelle, std::initializer_list<unsigned int> spalten)
{
    return gib_sektor_spaltenliste(db.gib_tabelle(tabelle), spalten);
}

}  // namespace

// The statement narrows by key at most; network filter and read right are checked row by row
// afterwards. A failed statement is reported and gives an empty list, which the caller cannot tell
// from having no networks.
std::vector<CAWNetz*> CAWDataBase::gib_dbnetze(const CAWSchluessel* filter)
{
    std::vector<CAWNetz*> netze;
    if (!ist_verbunden())
        return netze;
    const CQString tabelle = gib_tabellenname(e_t_AWnetze);
    CSqlFelder werte;
    CQString sql = CQString("SELECT ") +
                   spaltenliste(*this, e_t_AWnetze,
                                {e_an_r_id, e_an_g_anwenderid, e_an_b_lock, e_an_i_jahr, e_an_s_evunr, e_an_s_netz_nr,
                                 e_an_s_netzname, e_an_i_pstatus}) +
                   CQString(" FROM ") + tabelle;
    // An incomplete key is ignored, not matched in part: the result is then the same as without a
    // filter.
    if (filter && filter->ist_vollstaendig()) {
        sql += CQString(QStringLiteral(" WHERE (%1=? AND %2=? AND %3=?)")
                            .arg(gib_spaltenname(e_t_AWnetze, e_an_i_jahr), gib_spaltenname(e_t_AWnetze, e_an_s_evunr),
                                 gib_spaltenname(e_t_AWnetze, e_an_s_netz_nr)));
        // Bound in the order of the placeholders above: year, evunr, netz_nr.
        werte.binde(QVariant(static_cast<int>(filter->gib_jahr())));
        werte.binde(QVariant(QString(filter->gib_evunr())));
        werte.binde(QVariant(QString(filter->gib_netz_nr())));
    }
    sql += CQString(";");
    const SSektorNetzfilter netzfilter = lies_netzfilter();
    CSqlAbfrage abfrage(sql, werte, fverbindung, true);
    if (!abfrage.isActive()) {
        CQCat::gib_instanz()->error(CQString(tr("Fehler beim Lesen der Netze aus der Datenbank!")));
        zeige_sql_fehler(abfrage, sql, werte, awdatabase_klasse(), CQString("gib_dbnetze"), tabelle);
        return netze;
    }
    CCDataBase& v = *fverbindung;
    while (abfrage.next()) {
        v.protokolliere_sql_zeile(abfrage, 7, false);
        const CQString evunummer = v.gib_text(abfrage.value(4));
        const CQString netznummer = v.gib_text(abfrage.value(5));
        const int jahr = v.gib_int(abfrage.value(3));
        const int id = abfrage.value(0).toInt();
        // The filter comes before the rights, so networks hidden by it cause no log entry about
        // missing read rights.
        if (!netzfilter.passt(id))
            continue;
        if (!CAclRight::bdarf_lesen(id)) {
            logge_sektor_ohne_leserecht(tr("Netz %1 %2 %3: keine Leserechte").arg(QString::number(jahr), evunummer, netznummer));
            continue;
        }
        // Held by unique_ptr while it is being filled, so an exception in one of the setters does
        // not leak the record.
        auto netz = std::make_unique<CAWNetz>(CAWSchluessel(evunummer, netznummer, static_cast<unsigned int>(jahr)));
        netz->setze_id(id);
        netz->setze_darf_schreiben(CAclRight::bdarf_nschreiben(id));
        netz->setze_darf_stoerungen_schreiben(CAclRight::bdarf_sschreiben(id));
        netz->setze_name(v.gib_text(abfrage.value(6)));
        netz->setze_int(e_an_i_jahr, jahr);
        netz->setze_string(e_an_s_evunr, evunummer);
        netz->setze_string(e_an_s_netz_nr, netznummer);
        netz->setze_pruefstatus(v.gib_int(abfrage.value(7)), true);
        netze.push_back(netz.release());
    }
    return netze;
}

// The range is worked out from today's date, so the same filter can give other limits tomorrow.
// Without a connection the condition is empty, because the helper needs the connection itself.
CQString CAWDataBase::gib_zeitbereich_bedingung(bool where_begonnen, CSqlFelder& werte)
{
    SAWStoerungsfilterZeitraum zeitraum;
    if (!fverbindung || !gib_aw_stoerungsfilter_zeitraum(QDate::currentDate(), zeitraum))
        return CQString();
    return gib_sektor_zeitfilter_bedingung(*fverbindung, gib_spaltenname(e_t_AWstoerungen, e_as_v_meld_zeit),
                                           zeitraum, where_begonnen, werte);
}

// Builds one of two conditions, fault number or report-time range, and filters the rows by network
// and rights while reading. The records are in summary form: they hold the selected columns only,
// and the rest has to come from read_from_db.
std::vector<CAWStoerung*> CAWDataBase::gib_dbstoerungen(const CAWSchluessel* schluessel, const CQString& nummer)
{
    std::vector<CAWStoerung*> liste;
    if (!ist_verbunden())
        return liste;
    const CQString tabelle = gib_tabellenname(e_t_AWstoerungen);
    const auto spalte = [&](unsigned int s) { return gib_spaltenname(e_t_AWstoerungen, s); };
    CSqlFelder werte;
    CQString bedingung;
    bool offen = false;
    // A key without a number sets no condition at all; the time range of the fault filter applies
    // instead.
    if (schluessel && !nummer.isEmpty()) {
        const CAWNetz* netz = CAWNetze::suche_netz(*schluessel);
        const int netzid = netz ? netz->gib_id() : 0;
        bedingung = CQString(QStringLiteral(" WHERE (%1=?").arg(spalte(e_as_s_nummer)));
        werte.binde(QVariant(QString(nummer)));
        // The network joins the condition only if it is in memory with a positive id. For number
        // 17 in network 5 the text compares both columns and binds 17, then 5; with the network
        // unknown only the number is compared, so faults numbered 17 in other networks match too.
        if (netzid > 0) {
            bedingung += CQString(QStringLiteral(" AND %1=?").arg(spalte(e_as_g_netzid)));
            werte.binde(QVariant(netzid));
        }
        // Remembers that the bracket after WHERE still has to be closed.
        offen = true;
    }
    // Number and time range exclude each other: the bracket is opened only with a number, the
    // range is asked only without one. That is why false can be passed here, as no WHERE has been
    // started when the range applies.
    const CQString zeit = nummer.isEmpty() ? gib_zeitbereich_bedingung(false, werte) : CQString();
    if (!zeit.isEmpty())
        bedingung += zeit;
    else if (offen)
        bedingung += CQString(")");
    const CQString sql = CQString("SELECT ") +
                         spaltenliste(*this, e_t_AWstoerungen,
                                      {e_as_r_id, e_as_s_nummer, e_as_g_netzid, e_as_b_lock, e_as_s_ersteller,
                                       e_as_s_aktuellanwender, e_as_v_erstelldatum, e_as_v_aktuelldatum,
                                       e_as_i_pstatus, e_as_i_jahr}) +
                         CQString(" FROM ") + tabelle + bedingung + CQString(";");
    const SSektorNetzfilter netzfilter = lies_netzfilter();
    CSqlAbfrage abfrage(sql, werte, fverbindung, true);
    if (!abfrage.isActive()) {
        CQCat::gib_instanz()->error(CQString(tr("Fehler beim Lesen der Störungen aus der Datenbank!")));
        zeige_sql_fehler(abfrage, sql, werte, awdatabase_klasse(), CQString("gib_dbstoerungen"), tabelle);
        return liste;
    }
    CCDataBase& v = *fverbindung;
    const CAWSchluessel meldung(CQString(" Meldung"), CQString(" Meldung"), 0);
    // Per network, asked once: many faults share one.
    struct SRechte {
        bool lesen;
        bool schreiben;
    };
    std::map<int, SRechte> rechte;
    while (abfrage.next()) {
        v.protokolliere_sql_zeile(abfrage, 8, false);
        const CQString stoerungsnummer = v.gib_text(abfrage.value(1));
        const int netzid = abfrage.value(2).toInt();
        if (!netzfilter.passt(netzid))
            continue;
        const int jahr = v.gib_int(abfrage.value(9));
        CAWNetz* netz = CAWNetze::suche_netz_id(netzid);
        auto stoerung = std::make_unique<CAWStoerung>(netz ? netz->gib_schluessel() : meldung);
        if (netz)
            stoerung->setze_netz(netz);
        // Stays true only for a fault without a network that passes the ACL_KEIN check; otherwise
        // the network's right replaces it.
        bool schreiben = true;
        // Only a negative id counts as having no network; 0 is still asked like a network id.
        if (netzid >= 0) {
            auto r = rechte.find(netzid);
            if (r == rechte.end()) {
                const bool lesen = CAclRight::bdarf_lesen(netzid);
                // The write right is asked only if reading is allowed. With 500 faults in one
                // network the rights are looked up for the first and taken from the map for the
                // other 499.
                r = rechte.emplace(netzid, SRechte{lesen, lesen && CAclRight::bdarf_sschreiben(netzid)}).first;
            }
            if (!r->second.lesen) {
                logge_sektor_ohne_leserecht(tr("Stoerung %1 %2 %3: keine Leserechte")
                                         .arg(QString::number(jahr), stoerungsnummer, QString::number(netzid)));
                continue;
            }
            schreiben = r->second.schreiben;
        } else if (!CAclRight::bdarf_lesen(ACL_KEIN)) {
            // Without a network: the sector's right without a network.
            logge_sektor_ohne_leserecht(tr("Stoerung %1 %2 %3 %4: keine Leserechte")
                                     .arg(QString::number(jahr), stoerung->gib_schluessel().gib_evunr(),
                                          stoerungsnummer, QString::number(netzid)));
            continue;
        }
        stoerung->setze_darf_schreiben(schreiben);
        stoerung->setze_nummer(stoerungsnummer);
        stoerung->setze_id(abfrage.value(0).toInt());
        // The lock column becomes the write protection of the record, separate from the user's
        // write right set above.
        stoerung->setze_schreibgeschuetzt(v.gib_x_flag(abfrage.value(3)));
        stoerung->setze_ersteller(v.gib_text(abfrage.value(4)));
        stoerung->setze_aktuellanwender(v.gib_text(abfrage.value(5)));
        stoerung->setze_erstelldatum(v.gib_zeit(abfrage.value(6)));
        stoerung->setze_aktuelldatum(v.gib_zeit(abfrage.value(7)));
        stoerung->setze_pruefstatus(v.gib_int(abfrage.value(8)), true);
        stoerung->setze_jahr(jahr);
        if (!netz)
            stoerung->setze_int(e_as_g_netzid, netzid);
        liste.push_back(stoerung.release());
    }
    return liste;
}
