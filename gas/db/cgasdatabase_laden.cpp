// Filtered loading of gas nets, odorisation records and faults: one SELECT
// of a few head columns per kind, restricted by key and the user's filters;
// a record the user may not read is left out (and logged at debug level).
#include "gas/db/cgasdatabase.h"

#include "gas/db/gas_filtereinstellungen.h"
#include "gas/db/gasdb_hilfen.h"
#include "gas/model/cgasnetz.h"
#include "gas/model/cgasnetze.h"
#include "gas/model/cgasschluessel.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/codorierung.h"
#include "gas/model/gas_bezeichner.h"
#include "gas/model/registrierung_gas.h"

#include "foundation/db/ccdatabase.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqltexte.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/steuer/cvariablesteuer.h"
#include "foundation/steuer/meldung.h"
#include "users/rechte/caclright.h"

#include <QCoreApplication>

#include <map>
#include <memory>
#include <set>

namespace {

// The texts are looked up in the context "CGasDataBase" although this is a free function, so their
// translations must be filed under that name. Where none exists, Qt hands back the source text.
CQString tr(const char* text) { return CQString(QCoreApplication::translate("CGasDataBase", text)); }

// The net filter as the settings give it at this call.
struct SNetzfilter {
    bool aktiv = false;
    // 1 selects by net ids. The net loader treats every other value as a selection by years, while
    // the fault loader applies the years only for exactly 2.
    int typ = 0;
    // Both sets stay empty while the filter is inactive, so a non-empty set already implies an
    // active one.
    std::set<int> netze;
    std::set<int> jahre;
};

// Takes a copy of the settings once per load, so that all rows of one result are measured against
// the same filter even if the settings are read many rows long.
SNetzfilter lies_netzfilter()
{
    SNetzfilter filter;
    filter.aktiv = ist_gas_netzfilter_aktiv();
    filter.typ = gib_gas_netzfilter_typ();
    if (filter.aktiv) {
        filter.netze = gib_gas_netzfilter_netze();
        filter.jahre = gib_gas_netzfilter_jahre();
    }
    return filter;
}

// The caller has already built the text when this is called; only the output depends on the debug
// switch.
void logge_ohne_leserecht(const CQString& text)
{
    if (CQCat::gib_instanz()->ist_debug()) CQCat::gib_instanz()->debug(text);
}

// Messages of an operator (no net): readable when a loaded net of that
// operator and year is (the loaded nets passed the read test), else by the
// rights management's answer for the sector without a net.
bool darf_lesen_evu(const CQString& evunummer, const CQString& jahr_text)
{
    // A year text that is not a number falls back to the current year, so the search for loaded
    // nets still has a year to work with.
    bool ok = false;
    int jahr = jahr_text.toInt(&ok);
    if (!ok) jahr = QDate::currentDate().year();
    if (!CGasNetze::gib_netze_jahr_evu(jahr, evunummer).empty()) return true;
    return CAclRight::bdarf_lesen(ACL_KEIN);
}

// The order of the list is the order of the result columns. The loaders read their values by
// position, so a column inserted in the middle shifts every index after it; append new ones at the
// end.
CQString spaltenliste(const CGasDataBase& db, unsigned int tabelle, std::initializer_list<unsigned int> spalten)
{
    QStringList namen;
    for (unsigned int spalte : spalten) namen << db.gib_spaltenname(tabelle, spalte);
    return CQString(namen.join(QLatin1Char(',')));
}

// The key restriction of nets and odorisation records.
CQString schluessel_bedingung(const CGasDataBase& db, unsigned int tabelle, unsigned int netz_nr,
                              unsigned int evunr, unsigned int druckstufe, unsigned int jahr,
                              const CGasSchluessel* schluessel, CSqlFelder& werte)
{
    // No key, or one that is neither complete nor has a net number, gives an empty text and binds
    // nothing. The caller's SELECT then runs without WHERE.
    if (!schluessel || !(schluessel->ist_vollstaendig() || !schluessel->gib_netznummer().isEmpty()))
        return CQString();
    CQString sql(QStringLiteral(" WHERE (%1=? AND %2=?")
                     .arg(db.gib_spaltenname(tabelle, netz_nr), db.gib_spaltenname(tabelle, evunr)));
    // The values are bound in the order of their placeholders. Each condition added to the text
    // needs its value bound at the same point, or all later values move to the wrong column.
    werte.binde(QVariant(QString(schluessel->gib_netznummer())));
    werte.binde(QVariant(QString(schluessel->gib_evunummer())));
    // A table without a pressure stage passes kNichtGesetzt. Nets thus get four conditions and
    // four values (net number, operator, stage, year), odorisation records three.
    if (druckstufe != gasdb::kNichtGesetzt) {
        sql += CQString(QStringLiteral(" AND %1=?").arg(db.gib_spaltenname(tabelle, druckstufe)));
        werte.binde(QVariant(QString(schluessel->gib_kz_druckstufe())));
    }
    sql += CQString(QStringLiteral(" AND %1=?)").arg(db.gib_spaltenname(tabelle, jahr)));
    werte.binde(QVariant(schluessel->gib_jahr()));
    return sql;
}

// The rows are read once, front to back: forward-only on every kind, so
// that no driver keeps a copy of the whole result.
class CLeseAbfrage : public CSqlAbfrage {
public:
    CLeseAbfrage(const CQString& sql, const CSqlFelder& werte, CCDataBase* verbindung) : CSqlAbfrage(verbindung)
    {
        // Qt wants forward-only set before the statement runs, which is why it stands ahead of
        // fuehre_aus. The statement has run when the constructor returns, so callers test
        // isActive() straight away. Rows can only be fetched with next(), not by going back.
        setForwardOnly(true);
        fuehre_aus(sql, werte);
    }
};

}  // namespace

// Reads the head columns, then decides row by row: first the net filter, then the read right, and
// only then is a net built. The nets are new objects that are not registered in CGasNetze; the
// caller owns them and must delete them. A closed connection or a failed statement gives an empty
// list, just as a search without hits does.
std::vector<CGasNetz*> CGasDataBase::gib_dbnetze(CQLogBase* fortschritt, const CGasSchluessel* schluessel)
{
    std::vector<CGasNetz*> netze;
    if (!gasdb::ist_offen(fverbindung)) return netze;
    const CQString tabelle = gib_tabellenname(e_t_gasnetze);
    CSqlFelder werte;
    // The positions used below follow from this list: 0 is the id, 3 the year, 4 the operator, 5
    // the net number, 6 the name, 7 the status, 8 the schema and 9 the pressure stage.
    const CQString sql = CQString("SELECT ") +
                         spaltenliste(*this, e_t_gasnetze,
                                      {e_gn_r_id, e_gn_g_anwenderid, e_gn_b_lock, e_gn_i_jahr, e_gn_s_evunr,
                                       e_gn_s_netz_nr, e_gn_s_netzname, e_gn_i_pstatus, e_gn_i_schema,
                                       e_gn_s_druckstufe}) +
                         CQString(" FROM ") + tabelle +
                         schluessel_bedingung(*this, e_t_gasnetze, e_gn_s_netz_nr, e_gn_s_evunr, e_gn_s_druckstufe,
                                              e_gn_i_jahr, schluessel, werte) +
                         CQString(";");
    CLeseAbfrage abfrage(sql, werte, fverbindung);
    if (!abfrage.isActive()) {
        CQCat::gib_instanz()->error(tr("Fehler beim Lesen der Netze aus der Datenbank!"));
        zeige_sql_fehler(abfrage, sql, werte, gasdatabase_klasse(), CQString("gib_dbnetze"), tabelle);
        return netze;
    }
    const SNetzfilter filter = lies_netzfilter();
    CCDataBase& v = *fverbindung;
    // The abort is tested before the next row is fetched. An aborted load therefore returns the
    // nets gathered so far, and the caller cannot tell from the list that it is incomplete.
    while (!(fortschritt && fortschritt->ist_abgebrochen()) && abfrage.next()) {
        v.protokolliere_sql_zeile(abfrage, 9, false);
        const CQString evunummer = v.gib_text(abfrage.value(4));
        const CQString netznummer = v.gib_text(abfrage.value(5));
        CGasSchluessel zeilen_schluessel;
        // With a key given, the row takes over that key as it stands, and the year and pressure
        // stage columns are not used for it. Without one, the key is put together from the row.
        if (schluessel) {
            zeilen_schluessel = *schluessel;
        } else {
            zeilen_schluessel = CGasSchluessel(99999999, evunummer, netznummer, v.gib_int(abfrage.value(3)));
            zeilen_schluessel.setze_druckstufe_kz(v.gib_text(abfrage.value(9)));
        }
        const int id = v.gib_int(abfrage.value(0));
        if (filter.aktiv) {
            // With type 1 the id decides, otherwise the year of the key. For example, years {2022,
            // 2023} drop a net of 2021. An active filter with an empty set drops every row.
            if (filter.typ == 1 ? !filter.netze.count(id) : !filter.jahre.count(zeilen_schluessel.gib_jahr()))
                continue;
        }
        // Tested after the filter, so a net the user has filtered out does not show up in the log
        // as lacking read rights.
        if (!CAclRight::bdarf_lesen(id)) {
            logge_ohne_leserecht(tr("Netz %1 %2 %3: keine Leserechte")
                                     .arg(v.gib_text(abfrage.value(3)), evunummer, netznummer));
            continue;
        }
        // Held by a unique_ptr until it is complete; release() then passes it to the list as a
        // plain pointer.
        auto netz = std::make_unique<CGasNetz>(zeilen_schluessel);
        netz->setze_id(id);
        netz->setze_netz_schreibrecht(CAclRight::bdarf_nschreiben(id));
        netz->setze_stoerung_schreibrecht(CAclRight::bdarf_sschreiben(id));
        netz->setze_netzname(v.gib_text(abfrage.value(6)));
        netz->setze_int(e_gn_i_jahr, zeilen_schluessel.gib_jahr());
        netz->setze_pstatus(v.gib_int(abfrage.value(7)), true);
        netz->setze_erfassungsmodus(v.gib_int(abfrage.value(8)));
        netze.push_back(netz.release());
    }
    return netze;
}

// Follows the same pattern as gib_dbnetze, including the ownership: the caller must delete the
// records. The net filter is not consulted here.
std::vector<COdorierung*> CGasDataBase::gib_odorierungen(CQLogBase* fortschritt, const CGasSchluessel* schluessel)
{
    std::vector<COdorierung*> liste;
    if (!gasdb::ist_offen(fverbindung)) return liste;
    // The column names come from the table description, so a missing one is reported before any
    // SQL is built from it.
    if (!gib_tabelle(e_t_odorierung)) {
        CQCat::gib_instanz()->error(
            tr("ACHTUNG fehlende Tabellendefinition 'e_t_odorierung'. Siehe Datei 'gas_data.inf'"));
        return liste;
    }
    const CQString tabelle = gib_tabellenname(e_t_odorierung);
    CSqlFelder werte;
    const CQString sql = CQString("SELECT ") +
                         spaltenliste(*this, e_t_odorierung,
                                      {e_gno_r_id, e_gno_g_anwenderid, e_gno_b_lock, e_gno_i_jahr, e_gno_s_evunr,
                                       e_gno_s_netz_nr, e_gno_s_netzname, e_gno_i_pstatus}) +
                         CQString(" FROM ") + tabelle +
                         schluessel_bedingung(*this, e_t_odorierung, e_gno_s_netz_nr, e_gno_s_evunr,
                                              gasdb::kNichtGesetzt, e_gno_i_jahr, schluessel, werte) +
                         CQString(";");
    CLeseAbfrage abfrage(sql, werte, fverbindung);
    if (!abfrage.isActive()) {
        CQCat::gib_instanz()->error(tr("Fehler beim Lesen der Odorierungen aus der Datenbank!"));
        zeige_sql_fehler(abfrage, sql, werte, gasdatabase_klasse(), CQString("gib_odorierungen"), tabelle);
        return liste;
    }
    CCDataBase& v = *fverbindung;
    while (!(fortschritt && fortschritt->ist_abgebrochen()) && abfrage.next()) {
        v.protokolliere_sql_zeile(abfrage, 7, false);
        const CQString evunummer = v.gib_text(abfrage.value(4));
        const CQString netznummer = v.gib_text(abfrage.value(5));
        // As with the nets, a given key replaces the one from the row. The operator and net number
        // of the row are therefore also stored as fields below.
        const CGasSchluessel zeilen_schluessel =
            schluessel ? *schluessel : CGasSchluessel(99, evunummer, netznummer, v.gib_int(abfrage.value(3)));
        auto odorierung = std::make_unique<COdorierung>(zeilen_schluessel);
        odorierung->setze_string(e_gno_s_evunr, evunummer);
        odorierung->setze_string(e_gno_s_netz_nr, netznummer);
        odorierung->setze_uint(e_gno_g_anwenderid, static_cast<unsigned>(v.gib_int(abfrage.value(1))));
        odorierung->setze_string(e_gno_s_netzname, v.gib_text(abfrage.value(6)));
        odorierung->setze_id(v.gib_int(abfrage.value(0)));
        odorierung->setze_pstatus(v.gib_int(abfrage.value(7)), true);
        odorierung->setze_schreibrecht(true);
        // The year comes from the key, not from column 3, so that field and key agree even when
        // the caller supplied the key.
        odorierung->setze_uint(e_gno_i_jahr, static_cast<unsigned>(zeilen_schluessel.gib_jahr()));
        liste.push_back(odorierung.release());
    }
    return liste;
}

// Restricts in two places: key, number, years and time in the SQL, net ids and rights row by row.
// The caller owns the faults returned. Nets should be loaded beforehand, because faults are linked
// to nets through CGasNetze, and the right to read an operator's messages can depend on a loaded
// net.
std::vector<CGasStoerung*> CGasDataBase::gib_dbstoerungen(CQLogBase* fortschritt, const CGasSchluessel* schluessel,
                                                          const CQString& nummer)
{
    std::vector<CGasStoerung*> liste;
    if (!gasdb::ist_offen(fverbindung)) return liste;
    const CQString tabelle = gib_tabellenname(e_t_gasstoerungen);
    const auto spalte = [&](unsigned int s) { return gib_spaltenname(e_t_gasstoerungen, s); };
    const SNetzfilter filter = lies_netzfilter();
    CSqlFelder werte;
    CQString bedingung;
    // True while the parenthesis opened after WHERE still has to be closed. Each part that opens
    // it sets this, and the end of the condition relies on it.
    bool offen = false;
    // Gives 0 for a net that is not loaded. The search by number takes that as "no net known" and
    // leaves the net out of the condition.
    const auto netzid_zum_schluessel = [](const CGasSchluessel& s) {
        CGasNetz* netz = CGasNetze::gib_netz(s);
        return netz ? netz->gib_id() : 0;
    };
    if (schluessel && !nummer.isEmpty()) {
        // The number is always part of this condition; the net id narrows it only if the net is
        // loaded.
        if (schluessel->ist_vollstaendig() || !schluessel->gib_druckstufe_text().isEmpty()) {
            const int netzid = netzid_zum_schluessel(*schluessel);
            bedingung = CQString(QStringLiteral(" WHERE (%1=?").arg(spalte(e_gs_s_nummer)));
            werte.binde(QVariant(QString(nummer)));
            if (netzid > 0) {
                bedingung += CQString(QStringLiteral(" AND %1=?").arg(spalte(e_gs_g_netzid)));
                werte.binde(QVariant(netzid));
            }
            offen = true;
        }
    } else if (schluessel && schluessel->ist_vollstaendig()) {
        bedingung = CQString(QStringLiteral(" WHERE (%1=?").arg(spalte(e_gs_g_netzid)));
        werte.binde(QVariant(netzid_zum_schluessel(*schluessel)));
        offen = true;
    }
    // The years and the time filter apply to the general list only. A search for a certain net or
    // number must not lose hits because of the user's display filters.
    const bool ohne_auswahl = !schluessel && nummer.isEmpty();
    // The years filter goes into the SQL, unlike type 1, which is tested in the loop. Years {2022,
    // 2023} give two comparisons of the year column joined by OR, with 2022 and 2023 bound in that
    // order.
    if (filter.typ == 2 && !filter.jahre.empty() && ohne_auswahl) {
        bedingung += CQString(offen ? " AND " : " WHERE ( ");
        QStringList jahre;
        for (int jahr : filter.jahre) {
            jahre << QStringLiteral("%1=?").arg(spalte(e_gs_i_jahr));
            werte.binde(QVariant(jahr));
        }
        bedingung += CQString(jahre.join(QStringLiteral(" OR ")));
        offen = true;
    }
    // Must be called after the years are bound, because it appends its own values to werte. It is
    // told whether a parenthesis is open, since its text takes over the closing: the branch below
    // adds ")" only if it returned nothing.
    const CQString zeit =
        !ist_stoerungsfilter_ungefiltert() && ohne_auswahl ? gib_zeitfilter_bedingung(offen, werte) : CQString();
    if (!zeit.isEmpty())
        bedingung += zeit;
    else if (offen)
        bedingung += CQString(")");
    const CQString sql =
        CQString("SELECT ") +
        spaltenliste(*this, e_t_gasstoerungen,
                     {e_gs_r_id, e_gs_s_nummer, e_gs_g_netzid, e_gs_v_ta, e_gs_b_lock, e_gs_s_ersteller,
                      e_gs_s_aktuellanwender, e_gs_v_erstelldatum, e_gs_v_aktuelldatum, e_gs_i_pstatus, e_gs_i_jahr,
                      e_gs_s_evunummer, e_gs_s_stoer_ort, e_gs_b_abgeschlossen}) +
        CQString(" FROM ") + tabelle + bedingung + CQString(";");
    CLeseAbfrage abfrage(sql, werte, fverbindung);
    if (!abfrage.isActive()) {
        CQCat::gib_instanz()->error(tr("Fehler beim Lesen der Störungen aus der Datenbank!"));
        zeige_sql_fehler(abfrage, sql, werte, gasdatabase_klasse(), CQString("gib_dbstoerungen"), tabelle);
        return liste;
    }
    CCDataBase& v = *fverbindung;
    // Faults without a loaded net get the message key.
    const CGasSchluessel meldung(99, gib_text_meldung(), gib_text_meldung(), 0);
    // Per net: read right, write right, the loaded net.
    struct SNetzAngaben {
        bool lesen;
        // Asked only if the net may be read; without the read right this is false without a
        // further question.
        bool schreiben;
        // Not owned; stays null if the net is not loaded or the id is 0.
        CGasNetz* netz;
    };
    std::map<int, SNetzAngaben> netze;
    while (!(fortschritt && fortschritt->ist_abgebrochen()) && abfrage.next()) {
        v.protokolliere_sql_zeile(abfrage, 9, false);
        const CQString stoerungsnummer = v.gib_text(abfrage.value(1));
        const int netzid = v.gib_int(abfrage.value(2));
        // Faults without a net fall out here too, unless their id is in the chosen set.
        if (filter.aktiv && filter.typ == 1 && !filter.netze.count(netzid)) continue;
        // The year as text only where a message or the operator test needs it.
        const auto jahr_text = [&] { return v.gib_text(abfrage.value(10)); };
        const CQString evunummer = v.gib_text(abfrage.value(11));
        const auto ohne_recht = [&] {
            logge_ohne_leserecht(tr("Stoerung %1 %2 %3 %4: keine Leserechte")
                                     .arg(jahr_text(), evunummer, stoerungsnummer, QString::number(netzid)));
        };
        // Stays true for messages with a negative net id, which have no net whose write right
        // could be asked.
        bool schreibrecht = true;
        CGasNetz* netz = nullptr;
        // An id of 0 also goes through the rights management but is not looked up as a net. Only
        // negative ids take the operator test.
        if (netzid >= 0) {
            // Asked once per net and load: many faults share a net.
            auto angaben = netze.find(netzid);
            if (angaben == netze.end()) {
                const bool lesen = CAclRight::bdarf_lesen(netzid);
                const SNetzAngaben neu{lesen, lesen && CAclRight::bdarf_sschreiben(netzid),
                                       netzid > 0 ? CGasNetze::gib_netz_id(static_cast<unsigned>(netzid)) : nullptr};
                angaben = netze.emplace(netzid, neu).first;
            }
            if (!angaben->second.lesen) {
                ohne_recht();
                continue;
            }
            schreibrecht = angaben->second.schreiben;
            netz = angaben->second.netz;
        } else if (!darf_lesen_evu(evunummer, jahr_text())) {
            ohne_recht();
            continue;
        }
        // The key of the loaded net, or the message key. Its year is overwritten further down by
        // the year of the row, which matters for the message key because that starts with year 0.
        auto stoerung = std::make_unique<CGasStoerung>(netz ? netz->gib_schluessel() : meldung);
        stoerung->setze_int(e_gs_g_netzid, netzid);
        stoerung->setze_schreibrecht(schreibrecht);
        stoerung->setze_nummer(stoerungsnummer);
        stoerung->setze_id(v.gib_int(abfrage.value(0)));
        stoerung->setze_zeit(e_gs_v_ta, v.gib_zeit(abfrage.value(3)));
        stoerung->setze_bool(e_gs_b_lock, v.gib_x_flag(abfrage.value(4)));
        stoerung->setze_ersteller(v.gib_text(abfrage.value(5)));
        stoerung->setze_aktuellanwender(v.gib_text(abfrage.value(6)));
        stoerung->setze_erstelldatum(v.gib_zeit(abfrage.value(7)));
        stoerung->setze_aktuelldatum(v.gib_zeit(abfrage.value(8)));
        stoerung->setze_pstatus(v.gib_int(abfrage.value(9)), true);
        // Set in the key and in the field, so that the two do not differ.
        const int jahr = v.gib_int(abfrage.value(10));
        stoerung->gib_schluessel().setze_jahr(jahr);
        stoerung->setze_int(e_gs_i_jahr, jahr);
        stoerung->setze_string(e_gs_s_evunummer, evunummer);
        stoerung->setze_string(e_gs_s_stoer_ort, v.gib_text(abfrage.value(12)));
        stoerung->setze_abgeschlossen(v.gib_bool(abfrage.value(13), false));
        stoerung->setze_netz(netz);
        liste.push_back(stoerung.release());
    }
    return liste;
}

// Registers nets in CGasNetze by way of temporary ones. An empty text means success; the error
// text covers every case without a net, so a missing row, a missing read right, an active filter
// and a failed statement look the same here.
CQString CGasDataBase::lade_netze(const CGasSchluessel& filter)
{
    std::vector<std::unique_ptr<CGasNetz>> geladen;
    // Takes ownership of the plain pointers, so the temporary nets are deleted on every way out.
    for (CGasNetz* netz : gib_dbnetze(nullptr, &filter)) geladen.emplace_back(netz);
    if (geladen.empty()) return tr("Fehler: Netz in DB nicht vorhanden (ggf. keine Leserechte) !");
    for (const auto& netz : geladen) {
        const CGasSchluessel& s = netz->gib_schluessel();
        // A net already registered under a complete key is left untouched, so pointers to it stay
        // valid and its values are not reset to those of the head columns.
        if (s.ist_vollstaendig() && CGasNetze::gib_netz(s)) continue;
        // The collection owns its nets: a registered one takes the head values.
        CGasNetz* neu = CGasNetze::neuesNetz(s);
        neu->setze_id(netz->gib_id());
        neu->setze_netz_schreibrecht(netz->hat_netz_schreibrecht());
        neu->setze_stoerung_schreibrecht(netz->hat_stoerung_schreibrecht());
        neu->setze_netzname(netz->gib_netzname());
        neu->setze_int(e_gn_i_jahr, s.gib_jahr());
        neu->setze_pstatus(netz->gib_pstatus(), true);
        neu->setze_erfassungsmodus(netz->gib_erfassungsmodus());
    }
    return CQString();
}
