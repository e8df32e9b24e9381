// Networks and faults with all their sub-records saved into a database set up
// from the shipped table description and read back, singly and through the
// passes of the fault list, on SQLite and MariaDB.
#include "foundation/core/sessionvars.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/steuer/verzeichnisse.h"
#include "tests/zevav/db/stoerung_lesen_testhilfen.h"
#include "tests/zevav/db/strom_testeinstellungen.h"
#include "tests/zevav/db/zevav_basisbeschreibung.h"
#include "users/rechte/caclright.h"
#include "zevav/db/cidatabase.h"
#include "zevav/db/datenbank_allg.h"
#include "zevav/db/datenbank_oeffnen.h"
#include "zevav/db/datenbank_version.h"
#include "zevav/db/netz_persistenz.h"
#include "zevav/db/persistenz_register.h"
#include "zevav/db/stoerung_lesen.h"
#include "zevav/db/stoerung_select.h"
#include "zevav/db/stoerung_speichern.h"
#include "zevav/db/stoerungsliste_lesen.h"
#include "zevav/db/unterdaten_texte.h"
#include "zevav/model/auftrag.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/registrierung_strom.h"
#include "zevav/model/schutz.h"
#include "zevav/model/spannungseinbruch.h"
#include "zevav/model/stromglobal.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

using orvesta::test::CZevavTestDatenbank;

namespace {

// Builds networks and faults in memory with distinct values, saves them, clears the in-memory
// stores, reads them back and compares. Two views are used: getters turned into lists of name and
// text, and raw table rows taken before and after a second save. The fixture holds the
// process-wide state that the code works on, such as user, mode, customer version, fault list,
// register and network store, and resets it between tests. Networks have to be read before the
// faults that belong to them, and the register has to be emptied before a read that is to produce
// new objects.
constexpr int kNG = 99999999;

// A row as column name (lower case) -> value text ("NULL" for NULL).
using CZeile = std::map<QString, QString>;

// Runs any SQL text and returns the result as text rows. A statement without a result set, such as
// DELETE, gives an empty list; a failed one also does, but is reported as a test failure first.
std::vector<CZeile> lies_zeilen(const QString& sql)
{
    std::vector<CZeile> zeilen;
    QSqlQuery q(CIDataBase::gib_datenbank()->gib_qsqldatabase());
    EXPECT_TRUE(q.exec(sql)) << sql.toStdString();
    while (q.next()) {
        CZeile z;
        const QSqlRecord r = q.record();
        for (int i = 0; i < r.count(); ++i) {
            const QVariant v = q.value(i);
            // NULL is turned into a word so that it differs from an empty text. Lower-case names
            // make rows comparable whatever case the driver reports.
            z[r.fieldName(i).toLower()] = v.isNull() ? QStringLiteral("NULL") : v.toString();
        }
        zeilen.push_back(z);
    }
    return zeilen;
}

// The rows pairwise, column by column; only the differences are reported.
void vergleiche_zeilen(const std::vector<CZeile>& soll, const std::vector<CZeile>& ist, const std::string& was)
{
    // Guards the index access below. The assertion leaves only this function, so the calling test
    // continues.
    ASSERT_EQ(ist.size(), soll.size()) << was;
    for (size_t i = 0; i < soll.size(); ++i) {
        // Driven by the expected row: a column that is missing in the actual row is reported, an
        // additional one there is not.
        for (const auto& [spalte, wert] : soll[i]) {
            const auto it = ist[i].find(spalte);
            if (it == ist[i].end())
                ADD_FAILURE() << was << " Zeile " << i << ": " << spalte.toStdString() << " fehlt";
            else
                EXPECT_EQ(it->second.toStdString(), wert.toStdString())
                    << was << " Zeile " << i << ": " << spalte.toStdString();
        }
    }
}

// Values of one side of a comparison, by field name.
using CFelder = std::vector<std::pair<std::string, QString>>;

// Compares by position and takes the names from the expected side only, so both lists must come
// from the same builder function with the same arguments.
void vergleiche_felder(const CFelder& soll, const CFelder& ist, const std::string& was)
{
    ASSERT_EQ(soll.size(), ist.size()) << was;
    for (size_t i = 0; i < soll.size(); ++i)
        EXPECT_EQ(soll[i].second, ist[i].second) << was << ": " << soll[i].first;
}

// An invalid time becomes "-", so two unset times count as equal and an unset one differs from any
// real time.
QString zeit(const CZeitVDN& z) { return z.ist_ungueltig() ? QStringLiteral("-") : QString::fromStdString(z.gib_datum_zeit_text(true, true, true)); }
// Seven significant digits: the column-value builders write doubles with
// limited decimals.
QString zahl(double d) { return QString::number(d, 'g', 7); }
QString ja(bool b) { return b ? QStringLiteral("ja") : QStringLiteral("nein"); }

// --- Sub-records held as rows of a described table ---------------------

const CDBTabelle* tabelle(unsigned int t) { return gib_zevav_datenbank()->gib_datenstruktur()->gib_tabelle(t); }

// Every described column but the ids gets a value of its kind.
void fuelle_zeile(CDBDaten& d, unsigned int t, int n)
{
    // Columns are taken from the description, so a column added there is filled and compared
    // without a change to this test, provided that its type has a case below.
    const CDBTabelle* b = tabelle(t);
    for (unsigned int sp : b->gib_enumeratoren()) {
        const unsigned int typ = b->gib_datentyp(sp);
        // The id column and types 6 and 17 stay empty here, since they are left to the save and a
        // made-up value could point to a wrong row.
        if (sp == b->gib_id_spalte() || typ == 17 || typ == 6)
            continue;
        switch (typ) {
        // Neighbouring identifiers and the two records get opposite flags: identifier 10 is true
        // for n = 0 and false for n = 1.
        case 1: d.setze_bool(sp, (sp + n) % 2 == 0); break;
        // For identifier 10 and n = 1 this gives 1.25 + 3 + 1 = 5.25. Quarters are exact in
        // binary, so no rounding shows up in the comparison.
        case 4: d.setze_double(sp, 1.25 + sp % 7 + n); break;
        // Identifier 123 gives 10 + 23 = 33 for n = 0. With n up to 1 the values stay between 10
        // and 60, which suits narrow integer columns too.
        case 5: case 8: d.setze_int(sp, static_cast<int>(10 + sp % 50 + n)); break;
        case 19: case 20: case 21:
            // The remainders keep the parts valid for any identifier: the hour lies between 3 and
            // 14, the minute between 0 and 59.
            d.setze_zeit(sp, CZeitVDN(1 + n, 2, 2024, 3 + sp % 12, sp % 60, 7, 0));
            break;
        case 18: {
            const int breite = b->gib_groesse(sp, 40);
            // The apostrophe tests the quoting in the SQL text: n = 1 and identifier 125 give
            // 1'125. Cutting to the column width keeps the database from shortening or refusing
            // the value.
            d.setze_string(sp, CQString(QStringLiteral("%1'%2").arg(n).arg(sp).left(breite)));
            break;
        }
        // Other types, such as the long text 22, are not filled; zeilenfelder leaves them out in
        // the same way, so they are not covered by the comparison.
        default: break;
        }
    }
}

// Without mit_ids it skips the same columns as fuelle_zeile. With it, ids are compared as well,
// which only works if the save has also entered them into the object in memory.
CFelder zeilenfelder(const CDBDaten& d, unsigned int t, bool mit_ids)
{
    CFelder f;
    const CDBTabelle* b = tabelle(t);
    for (unsigned int sp : b->gib_enumeratoren()) {
        const unsigned int typ = b->gib_datentyp(sp);
        const std::string name = b->gib_spaltenname(sp).toStdString();
        if (!mit_ids && (sp == b->gib_id_spalte() || typ == 17 || typ == 6))
            continue;
        // The cases must cover the types that fuelle_zeile sets; a type filled there but missing
        // here would be saved without being checked.
        switch (typ) {
        case 1: f.emplace_back(name, ja(d.gib_bool(sp))); break;
        case 4: f.emplace_back(name, zahl(d.gib_double(sp, true))); break;
        case 5: case 6: case 8: case 17: f.emplace_back(name, QString::number(d.gib_int(sp, true))); break;
        case 19: case 20: case 21: f.emplace_back(name, zeit(d.gib_zeit(sp))); break;
        case 18: f.emplace_back(name, d.gib_string(sp)); break;
        default: break;
        }
    }
    return f;
}

// --- The fault -------------------------------------------------------------

CFelder fehlerortfelder(const CVDNFehlerort& fe)
{
    CFelder f;
// The macro uses the getter expression itself as the field name, so a failure message shows which
// getter differed. It is undefined again because the next two functions define their own.
#define RL_FELD(x) f.emplace_back(#x, QString(x))
    RL_FELD(QString::fromStdString(fe.gib_vdn_code()));
    RL_FELD(QString::fromStdString(fe.gib_ausfallart_code()));
    RL_FELD(QString::fromStdString(fe.gib_ursache_code()));
    RL_FELD(zahl(fe.gib_ausdauer()));
    RL_FELD(QString::number(fe.gib_schaden()));
    RL_FELD(fe.fbetriebsmittelkenn);
    RL_FELD(fe.fbetriebsmittelname);
    // Only damage entry 1 is looked at, the one that volle_stoerung fills.
    RL_FELD(QString::number(fe.gib_schadenart(1)));
    RL_FELD(QString::number(fe.gib_anzschaden(1)));
    RL_FELD(QString::number(fe.gib_baujahrschaden(1)));
#undef RL_FELD
    return f;
}

CFelder stufenfelder(const CVersorgungsstufen& vu)
{
    CFelder f;
#define RL_FELD(x) f.emplace_back(#x, QString(x))
    RL_FELD(zeit(vu.gib_beginn_direkt()));
    RL_FELD(zeit(vu.gib_ende_direkt()));
    RL_FELD(zahl(vu.gib_unterbr_wirkleistung_direkt()));
    RL_FELD(zahl(vu.gib_ausgef_mwmin_direkt()));
    RL_FELD(zahl(vu.gib_unterbr_scheinleistung()));
    RL_FELD(zahl(vu.gib_ausgef_mvamin_direkt()));
    RL_FELD(QString::number(vu.gib_anz_unterbr_kunden_direkt()));
    RL_FELD(zahl(vu.gib_ausgef_kundenmin_direkt()));
    RL_FELD(QString::number(vu.gib_anz_unterbr_stationen_direkt()));
    RL_FELD(zahl(vu.gib_ausgef_stationenmin_direkt()));
    // For customer version 1 this text and the next consist of parts joined by tabs, so a lost or
    // shifted part shows here as well.
    RL_FELD(vu.gib_stkennung());
    RL_FELD(vu.gib_sttext());
    RL_FELD(ja(vu.ist_vdnrelevant()));
    RL_FELD(QString::number(vu.gib_vutyp()));
    RL_FELD(QString::number(vu.gib_anz_unterbr_kunden_geregelt()));
    RL_FELD(ja(vu.ist_anz_unterbr_kunden_berechnet()));
    RL_FELD(vu.gib_droenmel_station_text());
    RL_FELD(vu.gib_uw());
    RL_FELD(vu.gib_abgang());
    RL_FELD(vu.gib_gemeinde());
    RL_FELD(vu.gib_kundenname());
#undef RL_FELD
    return f;
}

// The fields the fault's row carries under the customer version.
CFelder stoerungsfelder(const CStoerung& s, unsigned kunde)
{
    CFelder f;
#define RL_FELD(x) f.emplace_back(#x, QString(x))
    // The parts of the key are listed one by one, so that a failure names the part and not just a
    // differing key.
    const CSchluessel& k = s.schluessel();
    RL_FELD(QString::number(k.jahr));
    RL_FELD(k.evunummer);
    RL_FELD(k.netz_nr);
    RL_FELD(QString::number(k.spgruppe));
    RL_FELD(QString::number(k.netzart));
    RL_FELD(QString::number(k.sternpunkt));
    RL_FELD(QString::number(k.erdschluss));
    RL_FELD(s.gib_o());
    RL_FELD(zeit(s.gib_ta()));
    RL_FELD(QString::number(s.gib_erfassungsmodus()));
    RL_FELD(QString::fromStdString(s.gib_anlass_text()));
    RL_FELD(QString::fromStdString(s.gib_auswirkung_code()));
    RL_FELD(QString::fromStdString(s.gib_fehlerart_code()));
    RL_FELD(QString::fromStdString(s.gib_unterbrechung_code()));
    RL_FELD(QString::fromStdString(s.gib_hr_code()));
    // The Austrian variants (but 25) read no force-majeure code, nor its
    // text then.
    if (!ist_oesterreich_variante() || kunde == 25) {
        RL_FELD(QString::fromStdString(s.gib_hg_code()));
        RL_FELD(ja(s.ist_hoehere_gewalt()));
        RL_FELD(s.gib_naturkatastrophe());
    }
    RL_FELD(ja(s.ist_vdnrelevant()));
    RL_FELD(ja(s.ist_closed()));
    RL_FELD(s.gib_keine_plausi());
    RL_FELD(s.gib_verursacher());
    RL_FELD(s.gib_hr_NB());
    RL_FELD(s.gib_bemerkung());
    RL_FELD(s.gib_kommentar_ko());
    RL_FELD(s.gib_userersteaenderung());
    RL_FELD(zeit(s.gib_zeitersteaenderung()));
    // The dip code is set by volle_stoerung in mode 4 only, and the comparison follows the same
    // condition.
    if (s.gib_erfassungsmodus() == 4)
        RL_FELD(QString::fromStdString(s.gib_spannungseinbruch_code()));
    // volle_stoerung sets most fields whatever the customer version, but a row keeps only those of
    // its version. A field that a version newly stores has to be added to its case, otherwise its
    // loss goes unnoticed.
    switch (kunde) {
    case 1:
        RL_FELD(s.gib_leitsystem());
        RL_FELD(zeit(s.gib_te()));
        RL_FELD(s.gib_bemerkung2());
        RL_FELD(s.gib_mostatus());
        RL_FELD(QString::number(s.gib_vadroideinsatz()));
        RL_FELD(s.gib_droenmel_betriebsstelle());
        RL_FELD(QString::number(s.gib_vadroidgservice()));
        RL_FELD(zahl(s.gib_vadroausfall()));
        RL_FELD(ja(s.ist_vadrol1()));
        RL_FELD(ja(s.ist_vadrol2()));
        RL_FELD(ja(s.ist_vadrom()));
        RL_FELD(s.gib_vadromitarbeiter());
        RL_FELD(s.gib_vadrofomess());
        RL_FELD(s.gib_vadrouebergriff());
        RL_FELD(ja(s.ist_vadrousausl()));
        RL_FELD(ja(s.ist_vadrossschutz()));
        RL_FELD(ja(s.ist_aggregateinsatz()));
        RL_FELD(zeit(s.gib_zeitpruefung()));
        RL_FELD(s.gib_userpruefung());
        break;
    // The case for customer version 3 adds seven fields to the common ones, among them the numbers
    // 3.5 and 0.75, which go through the seven-digit text of zahl.
    case 3:
        RL_FELD(s.gib_leitsystem());
        RL_FELD(s.gib_bemerkung2());
        RL_FELD(s.gib_droenmel_betriebsstelle());
        RL_FELD(zahl(s.gib_ausgef_zevav()));
        RL_FELD(zahl(s.gib_fortimpedanz()));
        RL_FELD(QString::number(s.gib_anzahl_awe_eingabe()));
        RL_FELD(QString::number(s.gib_anzahl_ausloesungen_eingabe()));
        break;
    case 5:
        RL_FELD(s.gib_bemerkung2());
        RL_FELD(s.gib_bemerkung3());
        RL_FELD(s.gib_morbrinleitung());
        RL_FELD(s.gib_morbrinkeyleitung());
        RL_FELD(zeit(s.gib_zeitpruefung()));
        RL_FELD(s.gib_userpruefung());
        break;
    // Most of these texts differ from one another, so two columns swapped between writing and
    // reading show up as two failures.
    case 24:
        RL_FELD(zeit(s.gib_te()));
        RL_FELD(s.gib_morbrinleitung());
        RL_FELD(s.gib_morbrinkeyleitung());
        RL_FELD(s.gib_suldrakuw());
        RL_FELD(s.gib_suldrakkeyuw());
        RL_FELD(QString::number(s.gib_vadroideinsatz()));
        RL_FELD(QString::number(s.gib_vadroidegebiet()));
        RL_FELD(s.gib_verantwortlicher_bez());
        RL_FELD(s.gib_murvask_meldestelle());
        RL_FELD(s.gib_verantwortlicher_tel());
        RL_FELD(s.gib_murvask_kuppel());
        RL_FELD(s.gib_murvask_ortung());
        RL_FELD(s.gib_murvask_erddauer());
        RL_FELD(s.gib_murvask_fehlbedienung_text());
        RL_FELD(s.gib_netzbereich());
        RL_FELD(s.gib_moart());
        RL_FELD(s.gib_motext());
        RL_FELD(s.gib_kokrs_nr());
        RL_FELD(s.gib_kokrs_bez());
        RL_FELD(s.gib_mostatus());
        RL_FELD(s.gib_vadromitarbeiter());
        RL_FELD(s.gib_vadrouebergriff());
        RL_FELD(s.gib_vadrofomess());
        RL_FELD(s.gib_droenmel_betriebsstelle());
        break;
    case 33:
        RL_FELD(s.gib_kokrs_nr());
        RL_FELD(QString::fromStdString(s.gib_anlass_edfs()));
        break;
    // Customer version 0 ends up here and is checked by the common fields alone.
    default:
        break;
    }
#undef RL_FELD
    return f;
}

// Everything the fault holds: its row, locations, stages (in time order)
// and, as asked, orders, protection records and dips.
void vergleiche_stoerung(const CStoerung& soll, CStoerung& ist, unsigned kunde, bool mit_auftraegen,
                         const std::string& was)
{
    vergleiche_felder(stoerungsfelder(soll, kunde), stoerungsfelder(ist, kunde), was);
    // Locations are paired by index, so the read has to deliver them in the order in which the
    // original holds them. The size check protects the index access.
    ASSERT_EQ(ist.gib_fehlerorte().size(), soll.gib_fehlerorte().size()) << was;
    for (size_t i = 0; i < soll.gib_fehlerorte().size(); ++i) {
        vergleiche_felder(fehlerortfelder(*soll.gib_fehlerorte()[i]), fehlerortfelder(*ist.gib_fehlerorte()[i]),
                          was + " Fehlerort " + std::to_string(i));
        // The class's own comparison is used in addition to the text fields, since it may look at
        // values that have no line in the field list.
        EXPECT_TRUE(ist.gib_fehlerorte()[i]->ist_gleich(*soll.gib_fehlerorte()[i])) << was << " " << i;
    }
    // Stages are sorted on both sides because the order in the database need not be the order in
    // memory. The begins in volle_stoerung are an hour apart, so the order is unique.
    const auto soll_vu = soll.gib_versorgungsstufen_sortiert();
    const auto ist_vu = ist.gib_versorgungsstufen_sortiert();
    ASSERT_EQ(ist_vu.size(), soll_vu.size()) << was;
    for (size_t i = 0; i < soll_vu.size(); ++i) {
        vergleiche_felder(stufenfelder(*soll_vu[i]), stufenfelder(*ist_vu[i]), was + " Stufe " + std::to_string(i));
        EXPECT_TRUE(ist_vu[i]->ist_gleich(*soll_vu[i])) << was << " " << i;

    }
    // The sorted getters are called through a non-const reference. The cast is legal because the
    // faults passed in here were created as non-const objects.
    CStoerung& s = const_cast<CStoerung&>(soll);
    // The comparison after the fault list passes false here, the single reads pass true.
    if (mit_auftraegen) {
        const auto a = s.gib_auftraege_sortiert();
        const auto b = ist.gib_auftraege_sortiert();
        ASSERT_EQ(b.size(), a.size()) << was;
        for (size_t i = 0; i < a.size(); ++i)
            vergleiche_felder(zeilenfelder(a[i]->gib_daten(), e_t_auftraege, true),
                              zeilenfelder(b[i]->gib_daten(), e_t_auftraege, true), was + " Auftrag");
    }
    // Protection records and dips are compared for any case; where the case creates none, both
    // lists must be empty.
    const auto sa = s.gib_schutz_sortiert();
    const auto sb = ist.gib_schutz_sortiert();
    ASSERT_EQ(sb.size(), sa.size()) << was;
    for (size_t i = 0; i < sa.size(); ++i)
        vergleiche_felder(zeilenfelder(sa[i]->gib_daten(), e_t_schutz, true),
                          zeilenfelder(sb[i]->gib_daten(), e_t_schutz, true), was + " Schutz");
    const auto ea = s.gib_spgeinbrueche_sortiert();
    const auto eb = ist.gib_spgeinbrueche_sortiert();
    ASSERT_EQ(eb.size(), ea.size()) << was;
    for (size_t i = 0; i < ea.size(); ++i)
        vergleiche_felder(zeilenfelder(ea[i]->gib_daten(), e_t_spannungseinbruch, true),
                          zeilenfelder(eb[i]->gib_daten(), e_t_spannungseinbruch, true), was + " Einbruch");
}

// One combination of customer version and entry mode. The name also serves as the network number
// and is part of the fault's own number, so it has to be unique among the cases.
struct SRundlaufFall {
    const char* name;
    unsigned kunde;
    int modus;
};

// Mode 4 is paired with customer version 0 so that the dip records are tested without the
// additional fields of a customer.
const SRundlaufFall kFaelle[] = {
    {"Kunde0", 0, 0}, {"Kunde1", 1, 0}, {"Kunde3", 3, 0},  {"Kunde5", 5, 0},
    {"Kunde24", 24, 0}, {"Kunde33", 33, 0}, {"Modus4", 0, 4},
};

// The sub-record tables of a fault with their owner column.
const struct {
    const char* tabelle;
    // Used as the WHERE column for the fault's id. It is stid except in ux_dokumente, where the id
    // is found under doevrid.
    const char* eigner;
} kUnterTabellen[] = {{"ux_fehlerorte", "stid"},    {"ux_versorgu", "stid"},
                      {"ux_auftraege", "stid"},     {"ux_schutzdaten", "stid"},
                      {"ux_spannungseinbrueche", "stid"}, {"ux_texthg", "stid"},
                      {"ux_dokumente", "doevrid"},  {"ux_historie", "stid"}};

// Fixture with the database kind as its parameter. SetUp can end early on a skip or a failure, and
// TearDown still runs then; fbereit tells it how far the set-up got.
class PersistenzRundlauf : public orvesta::test::ImTempVerzeichnis,
                           public ::testing::WithParamInterface<CZevavTestDatenbank::EArt> {
protected:
    void SetUp() override
    {
        // An unavailable MariaDB skips the test, any other problem fails it. Both macros return
        // from SetUp, so the cases do not fall through into the next one.
        switch (feinstellungen.richte_ein(GetParam(), "orv_rundlauf")) {
        case orvesta::test::CStromTesteinstellungen::EStand::ohne_mariadb:
            GTEST_SKIP() << "MariaDB-Test übersprungen: " << feinstellungen.gib_grund().toStdString();
        case orvesta::test::CStromTesteinstellungen::EStand::fehler:
            FAIL() << feinstellungen.gib_grund().toStdString();
        case orvesta::test::CStromTesteinstellungen::EStand::bereit:
            break;
        }
        // The program's first start: tables of the description created.
        orvesta::test::richte_zevav_datenbank_ein();
        // A fatal failure inside the helper returned only from the helper; without this check the
        // set-up would continue on a database without tables.
        if (HasFatalFailure())
            return;

        // Remembered so that TearDown can restore the session mode, which is shared by the whole
        // process.
        fmodus = CSessionVars::gib_instanz().gib_modus();
        CSessionVars::gib_instanz().setze_modus_wert(1);
        // The tests expect this name later as the last editor of the network and as the holder of
        // its lock.
        setze_anwender(CQString("anna"));
        // Replaces the source of the session rights for the duration of the test; TearDown takes
        // it out again by setting an empty function.
        setze_sitzungsrechte_quelle([] {
            SSitzungsrechte r;
            r.recht_stufe = 5;
            return r;
        });
        raeume_auf();
        // Set last, so that TearDown clears objects and restores the mode only if the mode was
        // really saved.
        fbereit = true;
    }

    void TearDown() override
    {
        if (fbereit) {
            raeume_auf();
            setze_sitzungsrechte_quelle({});
            CSessionVars::gib_instanz().setze_modus_wert(fmodus);
        }
        // These resets also run after a skipped or failed set-up. They are process-wide values
        // that the next test, possibly on the other database, must not inherit.
        setze_kundenversion(0);
        schliesse_zevav_datenbank();
        CIDataBase::setze_automatische_tabellenpruefung(false);
        // The remembered version belongs to the database just closed; -1 replaces it before
        // another one is opened.
        setze_gespeicherte_db_version(-1);
    }

    // Faults read from the database (the fault list owns them), registries
    // and loaded networks.
    static void raeume_auf()
    {
        // Iterates over a copy, so the loop stays valid even if the global list changes while the
        // faults are being deleted.
        const std::vector<CStoerung*> alle = gib_alle_stoerungen();
        for (CStoerung* s : alle)
            delete s;
        gib_alle_stoerungen().clear();
        // The register maps ids to pointers to these faults, so it must be emptied together with
        // them; otherwise a later lookup would return a deleted object.
        CImport::leere_stoerungsregister();
        // Networks go last, because the faults deleted above were attached to them.
        leere_netze();
    }

    // Keys differ only in the network number and, by schema, in the neutral-point value. The
    // network number is therefore what keeps the networks of different cases apart.
    static CSchluessel schluessel(const char* nr, uint32_t schema = 0)
    {
        CSchluessel k;
        k.jahr = 2024;
        k.evunummer = CQString("10042");
        k.netz_nr = CQString(nr);
        k.spgruppe = static_cast<ESpannungsgruppe>(2);
        k.netzart = static_cast<ENetzart>(2);
        // Schemas 0 and 2 carry no neutral-point treatment.
        k.sternpunkt = schema == 0 || schema == 2 ? E_STERNPUNKT_NICHT_GESETZT : static_cast<ESternpunkt>(2);
        k.erdschluss = static_cast<EErdschlusserfassung>(1);
        return k;
    }

    // A network with a value in every field the row carries.
    static std::shared_ptr<CGGDatensatz> volles_netz(const char* nr, uint32_t schema = 0)
    {
        auto netz = CGGDatensaetze::neuesNetz(schluessel(nr, schema));
        netz->fschema = schema;
        // The apostrophe here and the line break in the comment text check that the save quotes
        // free text correctly.
        netz->fbeschr = CQString("Netz O'Brien");
        netz->fbetriebsstuetzpunkt = CQString("Stützpunkt Süd");
        netz->fBNA_EVUNr = CQString("B1");
        netz->fBNA_NetzNr = CQString("B2");
        netz->fkommentar = CQString("Kommentar\nzweite Zeile");
        netz->fzeitersteaenderung = CZeitVDN("01.02.2023 10:11:12");
        // The counter runs on through the nine tables of 27 keys each, from 1.25 to 243.25, so no
        // value occurs twice. Key 3 of fnetz gets 4.25, key 17 of the sixth table gets 5 * 27 + 17
        // + 1.25 = 153.25, and a swapped column is noticed.
        double wert = 1.25;
        for (CVDNWerte* t : {&netz->fnetz, &netz->fschutz, &netz->fkabelisolierung, &netz->ffreileitung,
                             &netz->ftrennschalter, &netz->fstationstyp, &netz->fleistungsschalter,
                             &netz->ftransformator, &netz->fscheinleistung}) {
            for (int k = 0; k <= 26; ++k) {
                t->addiere(k, 0);
                t->setze(k, wert);
                wert += 1.0;
            }
        }
        // Runs from 100.5 to 126.5. The half keeps these values apart from those above, which end
        // in a quarter.
        for (int k = 0; k <= 26; ++k)
            netz->ffelder.addiere({1, k}, 100.5 + k);
        return netz;
    }

    // Every network row read into the store.
    static std::vector<CNetzZeiger> lies_netze()
    {
        std::vector<CNetzZeiger> netze;
        QSqlQuery abfrage(CIDataBase::gib_datenbank()->gib_qsqldatabase());
        // The fixed order makes the result list repeatable when several networks are stored.
        const QString sql = CImport::gib_netz_select() + QStringLiteral(" ORDER BY netzid");
        EXPECT_TRUE(abfrage.exec(sql)) << sql.toStdString();
        while (abfrage.next()) {
            // The flags and the pointer are declared inside the loop, so a row that is not read
            // cannot take over the result of the row before it.
            bool gelesen = false;
            bool gesperrt = false;
            CNetzZeiger netz;
            // An empty text means success; anything else is the error message and appears in the
            // failure.
            EXPECT_EQ(CImport::leseNetzPrivat(2, abfrage, gelesen, gesperrt, netz, false), CQString());
            if (gelesen)
                netze.push_back(netz);
        }
        return netze;
    }

    static std::vector<CZeile> netzzeilen()
    {
        return lies_zeilen(QStringLiteral("SELECT * FROM ux_netze ORDER BY netzid"));
    }

    // The fault of the case with 2 locations and 3 stages, on the network.
    static std::unique_ptr<CStoerung> volle_stoerung(const SRundlaufFall& fall, const CNetzZeiger& netz)
    {
        auto st = std::make_unique<CStoerung>(fall.modus, 2);
        // The fault takes the key of its network, so the two agree when the read looks for the
        // network again.
        st->setze_schluessel(netz->schluessel);
        st->setze_gg(netz);
        st->setze_o(CQString(QStringLiteral("R-%1").arg(QLatin1String(fall.name))));
        st->setze_ta(CZeitVDN(5, 3, 2024, 6, 7, 8, 0));
        st->setze_anlass_nr(3);
        st->setze_auswirkung_code("36", true);
        st->setze_hr_code("M", true);
        st->setze_hg_code("3", true);
        // Several texts contain apostrophes on purpose, as they would break SQL that is put
        // together without quoting.
        st->setze_naturkatastrophe(CQString("Sturm 'Kyrill'"));
        st->setze_vdnrelevant(true);
        st->setze_closed(true);
        st->setze_keine_plausi(CQString("P1"));
        st->setze_verursacher(CQString("Bagger 'B'"));
        st->setze_hr_NB(CQString("NB Nord"));
        // The remark holds the separator of the packed text blocks.
        st->setze_bemerkung(CQString("Bemerkung\n<Zel-EOB>\nnoch Bemerkung"));
        st->setze_bemerkung2(CQString("Zweite"));
        st->setze_bemerkung3(CQString("Dritte"));
        st->setze_leitsystem(CQString("Leitsystem LS-4"));
        st->setze_kommentar_ko(QStringLiteral("Kommentar"));
        st->setze_userersteaenderung(CQString("bert"));
        st->setze_zeitersteaenderung(CZeitVDN(1, 3, 2024, 9, 10, 11, 0));
        st->setze_te(CZeitVDN(5, 3, 2024, 9, 0, 0, 0));
        st->setze_mostatus(CQString("MS"));
        st->setze_vadroideinsatz(4);
        st->setze_vadroidegebiet(6);
        st->setze_vadroidgservice(5);
        st->setze_vadroausfall(2.5);
        // vadrol1 and vadrom are set while vadrol2 stays off, so a mix-up of these three flags
        // shows in the comparison.
        st->setze_vadrol1(true);
        st->setze_vadrom(true);
        st->setze_vadrousausl(true);
        st->setze_vadrossschutz(true);
        st->setze_aggregateinsatz(true);
        st->setze_droenmel_betriebsstelle(CQString("Betriebsstelle"));
        st->setze_vadromitarbeiter(CQString("Mitarbeiter"));
        st->setze_vadrofomess(CQString("Fomess"));
        st->setze_vadrouebergriff(CQString("Uebergriff"));
        st->setze_zeitpruefung(CZeitVDN(6, 3, 2024, 8, 0, 0, 0));
        st->setze_userpruefung(CQString("pruefer"));
        st->setze_ausgef_zevav(3.5);
        st->setze_fortimpedanz(0.75);
        st->setze_anzahl_awe(2);
        st->setze_anzahl_ausloesungen(3);
        st->setze_morbrinleitung(CQString("Leitung"));
        st->setze_morbrinkeyleitung(CQString("L-1"));
        st->setze_suldrakuw(CQString("UW"));
        st->setze_suldrakkeyuw(CQString("UW-1"));
        st->setze_verantwortlicher_bez(CQString("Verantwortlich"));
        st->setze_verantwortlicher_tel(CQString("0123"));
        st->setze_murvask_meldestelle(CQString("Meldestelle"));
        st->setze_murvask_kuppel(CQString("mail@a"));
        st->setze_murvask_ortung(CQString("mail@b"));
        st->setze_murvask_erddauer(CQString("mail@c"));
        st->setze_murvask_fehlbedienung_text(CQString("mail@d"));
        st->setze_netzbereich(CQString("Grund"));
        st->setze_moart(CQString("Typ"));
        st->setze_motext(CQString("4711"));
        st->setze_kokrs_nr(CQString("K1"));
        st->setze_kokrs_bez(CQString("Kostenstelle"));
        // Set only for the customer version whose case in stoerungsfelder compares it.
        if (fall.kunde == 33)
            st->setze_anlass_edfs("E1");
        if (fall.modus == 4)
            st->setze_spannungseinbruch_code("1", true);

        // The two locations differ in code, duration (1.25 and 2.25), identifier, damage count (2
        // and 3) and year of manufacture (1987 and 1988), so swapped or doubled rows are found.
        for (int n = 0; n < 2; ++n) {
            CVDNFehlerort* fe = st->neuer_fehlerort(true);
            fe->setze_vdn_code(n == 0 ? "940" : "930", true);
            fe->setze_ausfallart_code("4", true);
            fe->setze_ursache_code("44");
            fe->setze_ausdauer(1.25 + n, true);
            fe->setze_schadenkennung_code("1", true);
            fe->fbetriebsmittelkenn = CQString(QStringLiteral("K-%1").arg(n));
            fe->fbetriebsmittelname = CQString("Kabel ; Muffe 'alt'");
            fe->setze_schadenart_code(1, "101", true);
            fe->setze_anzschaden(1, 2 + n);
            fe->setze_baujahrschaden(1, 1987 + n);
        }
        for (int n = 0; n < 3; ++n) {
            CVersorgungsstufen* vu = st->neue_versorgungsstufe(true);
            // Begins are 06:10, 07:10 and 08:10, ends 08:30:15, 09:30:15 and 10:30:15. The stages
            // overlap, but their distinct begins give them a fixed order for the sorted
            // comparison.
            vu->setze_beginn(CZeitVDN(5, 3, 2024, 6 + n, 10, 0, 0), true, false);
            vu->setze_ende(CZeitVDN(5, 3, 2024, 8 + n, 30, 15, 0), true);
            vu->setze_unterbr_wirkleistung(2.5 + n, true);
            // Entered: the row carries the estimate otherwise, which reads
            // back as an entered value.
            vu->setze_unterbr_scheinleistung(3.25 + n, true);
            // Entered as 225, 226 and 227, values that need not match power times duration; a read
            // that recalculated them would be noticed.
            vu->setze_ausgef_mwmin(225.0 + n);
            vu->setze_anz_unterbr_kunden(120 + n, true);
            vu->setze_ausgef_kundenmin(10800.0 + n);
            vu->setze_anz_unterbr_stationen(3 + n, true);
            // Customer version 1 keeps three station parts, tab-separated.
            const bool teile = fall.kunde == 1;
            // For customer version 1 and n = 0 the text is ST-0, 17 and K joined by tabs;
            // otherwise it is just ST-0.
            vu->setze_stkennung(CQString(QStringLiteral("ST-%1").arg(n) + (teile ? QStringLiteral("\t17\tK") : QString())));
            vu->setze_sttext(CQString(teile ? "Trafo 'Ost'\tTyp A" : "Station 'Ost'"));
            vu->setze_vdnrelevant(true);
            vu->setze_vutyp(2);
        }
        // Orders, protection records and dips are created only for the version or mode given in
        // the condition. A case with version 24 and mode 4 therefore has both orders and dips.
        if (fall.kunde == 24)
            for (int n = 0; n < 2; ++n)
                fuelle_zeile(st->neuer_auftrag()->gib_daten(), e_t_auftraege, n);
        if (fall.kunde == 33)
            for (int n = 0; n < 2; ++n)
                fuelle_zeile(st->neuer_schutz()->gib_daten(), e_t_schutz, n);
        if (fall.modus == 4)
            for (int n = 0; n < 2; ++n)
                fuelle_zeile(st->neuer_spgeinbruch()->gib_daten(), e_t_spannungseinbruch, n);
        return st;
    }

    // The fault read alone, as the single-fault reads do.
    static CStoerung* lies_stoerung(int id)
    {
        QSqlQuery abfrage(CIDataBase::gib_datenbank()->gib_qsqldatabase());
        // The table name is put before stid in the condition, so the column stays unambiguous
        // whatever else the select statement joins.
        const QString sql = CImport::selectStoerung(CQString()) +
                            QStringLiteral(" WHERE ux_stoerungen.stid=%1").arg(id);
        EXPECT_TRUE(abfrage.exec(sql)) << sql.toStdString();
        // A missing row is recorded as a failure and gives a null pointer, so callers have to test
        // the result before they use it.
        if (!abfrage.next()) {
            ADD_FAILURE() << "keine Zeile " << id;
            return nullptr;
        }
        bool gelesen = false;
        bool gelockt = false;
        int a = 0;
        int b = 0;
        // Filled by the read. The object belongs to the fault list, so the caller must not delete
        // it, and it is gone after raeume_auf.
        CStoerung* st = nullptr;
        EXPECT_EQ(CImport::leseStoerungPrivat(abfrage, gelesen, gelockt, a, b, st, false), CQString());
        EXPECT_TRUE(gelesen);
        return st;
    }

    // The fault list with its passes; the fault of that id.
    static CStoerung* lies_liste(int id, orvesta::test::CLeseLog& log)
    {
        const CQString sql(CImport::selectStoerung(CQString()) + QStringLiteral(" ORDER BY ux_stoerungen.stid"));
        // Has to run first, since the passes below add sub-records to the faults that this loop
        // has loaded. A result of 0 or less means that nothing was read.
        EXPECT_GT(CImport::readStoerungloop(&log, sql, nullptr, -1), 0) << log.meldungen.join('\n').toStdString();
        CImport::readBLmain(&log);
        CImport::readHGmain(&log);
        CImport::readFEmain(&log);
        CImport::readVUmain(&log);
        CImport::readMeldungenmain(&log);
        CImport::readSchutzmain(&log);
        CImport::readSEmain(&log);
        // The passes return no fault themselves, so the result is fetched from the register by id.
        // An id that was not loaded gives a null pointer.
        const auto& reg = CImport::gib_stoerungsregister();
        const auto it = reg.find(id);
        return it == reg.end() ? nullptr : it->second;
    }

    // The rows of the fault in its tables; without the change time, which
    // every save sets anew.
    static std::vector<CZeile> stoerungszeilen(int id)
    {
        // Locations, stages and the force-majeure text are replaced by every
        // save: their rows get new ids where the database counts on.
        auto ohne = [](std::vector<CZeile> zeilen, std::initializer_list<const char*> spalten) {
            // Works on its own copy of the rows, because the parameter is taken by value; the
            // caller's rows keep their columns.
            for (CZeile& z : zeilen)
                for (const char* spalte : spalten)
                    z.erase(QLatin1String(spalte));
            return zeilen;
        };
        std::vector<CZeile> alle =
            ohne(lies_zeilen(QStringLiteral("SELECT * FROM ux_stoerungen WHERE stid=%1").arg(id)),
                 {"aenderung"});
        for (const auto& t : kUnterTabellen) {
            const QLatin1String name(t.tabelle);
            // Sorting by the first column gives the rows a fixed order, without which two
            // snapshots of the same data could differ.
            const auto z = lies_zeilen(QStringLiteral("SELECT * FROM %1 WHERE %2=%3 ORDER BY 1")
                                           .arg(name, QLatin1String(t.eigner))
                                           .arg(id));
            // Only the three replaced tables lose their id column. In the others the id stays in
            // the comparison, so a save that deleted and reinserted those rows instead of updating
            // them would be noticed.
            const auto ersetzt = name == QLatin1String("ux_fehlerorte")   ? ohne(z, {"feid"})
                                 : name == QLatin1String("ux_versorgu") ? ohne(z, {"vuid"})
                                 : name == QLatin1String("ux_texthg")   ? ohne(z, {"rid"})
                                                                        : z;
            // The rows of the different tables end up in one list, and the row number in a failure
            // counts across them: with two locations and three stages, 0 is the fault, 1 and 2 are
            // the locations and 3 to 5 the stages.
            alle.insert(alle.end(), ersetzt.begin(), ersetzt.end());
        }
        return alle;
    }

    // Counts the fault's own row together with the rows in the sub-record tables, so 0 means that
    // nothing of the fault is left.
    static size_t anzahl_zeilen(int id)
    {
        size_t n = lies_zeilen(QStringLiteral("SELECT stid FROM ux_stoerungen WHERE stid=%1").arg(id)).size();
        for (const auto& t : kUnterTabellen)
            n += lies_zeilen(QStringLiteral("SELECT %2 FROM %1 WHERE %2=%3")
                                 .arg(QLatin1String(t.tabelle), QLatin1String(t.eigner))
                                 .arg(id))
                     .size();
        return n;
    }

    // Returns the error text of the save, which is empty on success; callers compare it with an
    // empty text.
    CQString aktualisiere(CStoerung& st)
    {
        int bekannt = -1;
        return CImport::aktualisiereStoerungPrivat(st, true, bekannt, true);
    }

    orvesta::test::CBVTestMiscDaten fmisc;
    orvesta::test::CBoxSchliesser fboxen;
    orvesta::test::CStromTesteinstellungen feinstellungen;
    int fmodus = 0;
    // Stays false until SetUp has run to its end.
    bool fbereit = false;
};

TEST_P(PersistenzRundlauf, NetzKommtUnveraendertZurueck)
{
    const struct {
        unsigned kunde;
        uint32_t schema;
    } faelle[] = {{0, 0}, {0, 4}, {24, 2}, {11, 1}};
    int nr = 0;
    for (const auto& fall : faelle) {
        SCOPED_TRACE(testing::Message() << "Kunde " << fall.kunde << " Schema " << fall.schema);
        setze_kundenversion(fall.kunde);
        leere_netze();
        // Uses the row reader to run a DELETE. Emptying the table lets the rest of the loop rely
        // on exactly one network row.
        ASSERT_TRUE(lies_zeilen(QStringLiteral("DELETE FROM ux_netze")).empty());
        // The temporary byte array lives until the end of this statement, which is long enough
        // because the key is built within the call.
        auto netz = volles_netz(QString::number(++nr).toUtf8().constData(), fall.schema);
        ASSERT_EQ(CImport::schreibeNeuesNetz(netz, false), CQString());
        ASSERT_GT(netz->fiddatenbank, 0);
        const auto vorher = netzzeilen();
        ASSERT_EQ(vorher.size(), 1u);

        // Without this the network just saved would still be in the store, and the read could hand
        // back that object instead of one made from the row.
        leere_netze();
        const auto netze = lies_netze();
        ASSERT_EQ(netze.size(), 1u);
        // The store hands out the pointer type CNetzZeiger; the cast gives null if the object is
        // of another kind, which the next line catches.
        auto neu = std::dynamic_pointer_cast<CGGDatensatz>(netze[0]);
        ASSERT_TRUE(neu);
        EXPECT_NE(neu.get(), netz.get());
        EXPECT_EQ(neu->fiddatenbank, netz->fiddatenbank);
        EXPECT_TRUE(neu->schluessel == netz->schluessel);
        EXPECT_EQ(neu->fschema, netz->fschema);
        EXPECT_EQ(neu->fbeschr, netz->fbeschr);
        // The Austrian schemas have no network-agency numbers; the base
        // only in customer versions 11 and 24.
        if (fall.schema != 2 && fall.schema != 3) {
            EXPECT_EQ(neu->fBNA_EVUNr, netz->fBNA_EVUNr);
            EXPECT_EQ(neu->fBNA_NetzNr, netz->fBNA_NetzNr);
        }
        if (fall.kunde == 11 || fall.kunde == 24) {
            EXPECT_EQ(neu->fbetriebsstuetzpunkt, netz->fbetriebsstuetzpunkt);
        }
        EXPECT_EQ(neu->fkommentar, netz->fkommentar);
        EXPECT_EQ(zeit(neu->fzeitersteaenderung), zeit(netz->fzeitersteaenderung));
        // The original was never given an editor; the name comes from the user set in SetUp and
        // shows that the save recorded it.
        EXPECT_EQ(neu->fuserletzteaenderung, CQString("anna"));
        // Values of the counting tables (which column holds which value is
        // the writer's business; the row check below sees every one).
        EXPECT_DOUBLE_EQ(neu->fnetz.gib(3), netz->fnetz.gib(3));
        // The expected value is 153.25, which no other entry of the counting tables has.
        EXPECT_DOUBLE_EQ(neu->fstationstyp.gib(17), netz->fstationstyp.gib(17));

        // Saved again unchanged: the row stays as it was.
        ASSERT_EQ(CImport::schreibeNetz(neu, false, true), CQString());
        auto nachher = netzzeilen();
        ASSERT_EQ(nachher.size(), 1u);
        // Takes the change time out of the first row only, which is why exactly one row was
        // asserted for both snapshots.
        auto ohne_zeit = [](std::vector<CZeile> z) {
            z[0].erase(QStringLiteral("aenderung"));
            return z;
        };
        vergleiche_zeilen(ohne_zeit(vorher), ohne_zeit(nachher), "Netz");
    }
}

TEST_P(PersistenzRundlauf, NetzSperreSetzenUndLoesen)
{
    auto netz = volles_netz("N2");
    ASSERT_EQ(CImport::schreibeNeuesNetz(netz, false), CQString());
    // Reads the table anew on each call, so the state after each step is seen. It throws if there
    // is no row, which ends the test.
    auto sperre = [&] { return netzzeilen().at(0).at(QStringLiteral("sperre")); };
    EXPECT_EQ(sperre(), QStringLiteral("NULL"));
    ASSERT_EQ(CImport::lockNetzPrivat(netz), CQString());
    EXPECT_EQ(sperre(), QStringLiteral("X"));
    EXPECT_EQ(netzzeilen().at(0).at(QStringLiteral("namelock")), QStringLiteral("anna"));
    // No separate unlock is called: saving the network is what clears the lock mark, and the next
    // line checks just that.
    ASSERT_EQ(CImport::schreibeNetz(netz, false, true), CQString());
    EXPECT_EQ(sperre(), QStringLiteral("NULL"));
}

// Adds nothing to the fixture; the separate class gives the fault tests a suite name and an
// instantiation of their own.
class StoerungRundlauf : public PersistenzRundlauf {};

TEST_P(StoerungRundlauf, JederKundeKommtEinzelnUndUeberDieListeZurueck)
{
    for (const SRundlaufFall& fall : kFaelle) {
        SCOPED_TRACE(fall.name);
        // Clears memory only; the rows of earlier cases stay in the database. The cases do not
        // disturb one another because each has its own network number and the faults are looked up
        // by id.
        raeume_auf();
        setze_kundenversion(fall.kunde);
        // Makes sure that the version really took effect, as the comparison below chooses its
        // fields by it.
        ASSERT_EQ(gib_ovmisc_kundenversion(), fall.kunde);
        auto netz = volles_netz(fall.name);
        ASSERT_EQ(CImport::schreibeNeuesNetz(netz, false), CQString());
        auto original = volle_stoerung(fall, netz);
        // The read ends with the check; the original has its result too.
        original->pruefe_vdn(true);
        const bool behalten = true;
        ASSERT_EQ(CImport::speichereNeueStoerungPrivat(*original, false, behalten), CQString());
        const int id = original->gib_iddatenbank();
        ASSERT_GT(id, 0);
        // Snapshot of the rows as first written, against which the second save is measured further
        // down.
        const auto zeilen = stoerungszeilen(id);

        // (a) alone, on a network freshly read.
        CImport::leere_stoerungsregister();
        leere_netze();
        // The networks have to be back in the store before the fault is read, since the store was
        // emptied just above.
        ASSERT_FALSE(lies_netze().empty());
        CStoerung* einzeln = lies_stoerung(id);
        ASSERT_NE(einzeln, nullptr);
        // If the read returned the original object, the comparison would only hold the object
        // against itself.
        ASSERT_NE(einzeln, original.get());
        vergleiche_stoerung(*original, *einzeln, fall.kunde, true, "einzeln");
        // Read again into the loaded fault: nothing doubles.
        ASSERT_EQ(lies_stoerung(id), einzeln);
        vergleiche_stoerung(*original, *einzeln, fall.kunde, true, "nochmals");

        // Saved again unchanged: every row stays as it was.
        ASSERT_EQ(aktualisiere(*einzeln), CQString());
        // Catches what the getters cannot show, such as a column that is changed or cleared by
        // reading and saving again.
        vergleiche_zeilen(zeilen, stoerungszeilen(id), "erneut gespeichert");

        // (b) through the passes of the fault list.
        raeume_auf();
        // The clean-up above has deleted the fault read singly, so that pointer must not be used
        // from here on.
        ASSERT_FALSE(lies_netze().empty());
        orvesta::test::CLeseLog log;
        CStoerung* liste = lies_liste(id, log);
        ASSERT_NE(liste, nullptr);
        vergleiche_stoerung(*original, *liste, fall.kunde, false, "Liste");
        // The passes may succeed and still have logged something; each message counts as a
        // failure.
        for (const QString& m : log.meldungen)
            ADD_FAILURE() << m.toStdString();
    }
}

TEST_P(StoerungRundlauf, EntfernteUnterdatenVerschwindenLoeschenLaesstNichts)
{
    // Version 24 together with mode 4 gives the fault locations, stages, orders and dips at once,
    // so a removal can be tested for all four.
    const SRundlaufFall fall{"Entfernen", 24, 4};
    setze_kundenversion(fall.kunde);
    auto netz = volles_netz("N3");
    ASSERT_EQ(CImport::schreibeNeuesNetz(netz, false), CQString());
    auto st = volle_stoerung(fall, netz);
    const bool behalten = true;
    ASSERT_EQ(CImport::speichereNeueStoerungPrivat(*st, false, behalten), CQString());
    const int id = st->gib_iddatenbank();
    // A second fault whose rows stay.
    auto andere = volle_stoerung(fall, netz);
    // Same network and key as the first fault, only another number. Its rows would be hit by a
    // delete that selects by anything broader than the fault's id.
    andere->setze_o(CQString("andere"));
    ASSERT_EQ(CImport::speichereNeueStoerungPrivat(*andere, false, behalten), CQString());
    const auto andere_zeilen = stoerungszeilen(andere->gib_iddatenbank());

    // One sub-record of each kind goes, which leaves one location, two stages, one order and one
    // dip. The stage is taken from the middle of the list, so a save that only cut off the last
    // row would fail.
    st->entferne_fehlerort(st->gib_fehlerorte()[0], true);
    st->entferne_versorgungsstufe(st->gib_versorgungsstufen()[1], true);
    st->entferne_auftrag(st->gib_auftraege()[0]);
    st->entferne_spgeinbruch(st->gib_spgeinbrueche_sortiert()[0]);
    ASSERT_EQ(aktualisiere(*st), CQString());
    const auto zeilen = stoerungszeilen(id);

    // Forces the next read to build a new fault from the rows instead of finding the changed one
    // in the register.
    CImport::leere_stoerungsregister();
    leere_netze();
    ASSERT_EQ(lies_netze().size(), 1u);
    CStoerung* gelesen = lies_stoerung(id);
    ASSERT_NE(gelesen, nullptr);
    EXPECT_EQ(gelesen->gib_fehlerorte().size(), 1u);
    EXPECT_EQ(gelesen->gib_versorgungsstufen().size(), 2u);
    EXPECT_EQ(gelesen->gib_auftraege().size(), 1u);
    vergleiche_stoerung(*st, *gelesen, fall.kunde, true, "nach Entfernen");
    EXPECT_EQ(lies_zeilen(QStringLiteral("SELECT rid FROM ux_spannungseinbrueche WHERE stid=%1").arg(id)).size(),
              1u);
    // The reading in between must not have altered the rows.
    vergleiche_zeilen(zeilen, stoerungszeilen(id), "nach Entfernen");

    // Write protection is lifted before the fault is deleted.
    gelesen->setze_schreibschutz(false);
    ASSERT_EQ(CImport::loescheStoerungPrivat(*gelesen), CQString());
    EXPECT_EQ(anzahl_zeilen(id), 0u);
    // The second fault must still have the rows it had before the first one was changed and
    // deleted.
    vergleiche_zeilen(andere_zeilen, stoerungszeilen(andere->gib_iddatenbank()), "andere");
}

TEST_P(StoerungRundlauf, SperreSetzenUndLoesen)
{
    auto netz = volles_netz("N4");
    ASSERT_EQ(CImport::schreibeNeuesNetz(netz, false), CQString());
    auto st = volle_stoerung(kFaelle[0], netz);
    // Unlike in the tests above, the save is called here with false for this argument, and the row
    // is expected without a lock mark afterwards.
    const bool behalten = false;
    ASSERT_EQ(CImport::speichereNeueStoerungPrivat(*st, false, behalten), CQString());
    const int id = st->gib_iddatenbank();
    // Reads the row anew on each call and throws if it is gone, so a lost fault cannot pass as an
    // unlocked one.
    auto zeile = [&] { return lies_zeilen(QStringLiteral("SELECT * FROM ux_stoerungen WHERE stid=%1").arg(id)).at(0); };
    EXPECT_EQ(zeile().at(QStringLiteral("sperre")), QStringLiteral("NULL"));
    // A user other than the one who saved, so that the name in the lock column can only come from
    // the lock call.
    setze_anwender(CQString("bert"));
    ASSERT_EQ(CImport::lockStoerungPrivat(*st, true, false), CQString());
    EXPECT_EQ(zeile().at(QStringLiteral("sperre")), QStringLiteral("X"));
    EXPECT_EQ(zeile().at(QStringLiteral("namelock")), QStringLiteral("bert"));

    // The lock shows in the read.
    QSqlQuery abfrage(CIDataBase::gib_datenbank()->gib_qsqldatabase());
    ASSERT_TRUE(abfrage.exec(CImport::selectStoerung(CQString()) +
                             QStringLiteral(" WHERE ux_stoerungen.stid=%1").arg(id)) &&
                abfrage.next());
    bool gelesen = false;
    bool gelockt = false;
    int a = 0;
    int b = 0;
    CStoerung* lesen = nullptr;
    // The returned text is not looked at, because only the lock flag matters here. The last
    // argument is true, while lies_stoerung passes false.
    CImport::leseStoerungPrivat(abfrage, gelesen, gelockt, a, b, lesen, true);
    EXPECT_TRUE(gelockt);

    // The same function releases the lock when its second argument is false; the mark must then be
    // NULL again and not an empty text.
    ASSERT_EQ(CImport::lockStoerungPrivat(*st, false, false), CQString());
    EXPECT_EQ(zeile().at(QStringLiteral("sperre")), QStringLiteral("NULL"));
}

INSTANTIATE_TEST_SUITE_P(Datenbanken, PersistenzRundlauf,
                         ::testing::Values(CZevavTestDatenbank::SQLite, CZevavTestDatenbank::MariaDB),
                         orvesta::test::zevav_art_name);
// The derived suite needs its own instantiation, because the one above covers only tests
// registered under the base fixture's name.
INSTANTIATE_TEST_SUITE_P(Datenbanken, StoerungRundlauf,
                         ::testing::Values(CZevavTestDatenbank::SQLite, CZevavTestDatenbank::MariaDB),
                         orvesta::test::zevav_art_name);

}  // namespace
