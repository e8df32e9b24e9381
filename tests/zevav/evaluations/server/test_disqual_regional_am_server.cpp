// The DISQUAL evaluations per earth-fault area and per municipality as a
// desktop client has kora_server compute them: the server reads the
// regional lists from its own database and gives the rows of the local
// computation over the same records.
#include "tests/O2_server_Zevav/prozess/kora_testserver.h"
#include "tests/zevav/entry/server/am_server_testhilfe.h"
#include "tests/zevav/evaluations/lokal_server_testhilfe.h"

#include "evaluations/cserverauswertungadapter.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqltexte.h"
#include "zevav/db/auswertung_fassade.h"
#include "zevav/db/cidatabase.h"
#include "zevav/db/regional_spalten.h"
#include "zevav/db/servicegruppen.h"
#include "zevav/evaluations/causwertdisqualegebiet.h"
#include "zevav/evaluations/causwertdisqualgemeinde.h"
#include "zevav/evaluations/causwertdisqualnc.h"
#include "zevav/evaluations/disqual_regional.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/netzliste.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <memory>
#include <vector>

namespace {

using namespace disqual_regional;
using entry_am_server::CDesktopKundenversion;
using orvesta::test::CKoraProzess;
using orvesta::test::warte_auf_bereitschaft;
using orvesta::test::zeilen_als_text;

// The server's control file, the storing of the records and the desktop's session all take this
// one value, so that they agree on which customer's fields are in use.
constexpr unsigned kKunde = 1;

// No columns are chosen here, unlike in the two functions below; the test relies on the default
// set, with Tu, Hu and Qu at the indices 4 to 6.
std::unique_ptr<CAuswertDisqualEGebiet> gebietsauswertung()
{
    auto a = std::make_unique<CAuswertDisqualEGebiet>();
    a->setze_jahr(2024);
    a->setze_auswertespg(11);
    a->setze_auswerteevu(CQString("10042"));
    return a;
}

// The evaluation per municipality, made anew for the local run and for the server run. The test
// reads its cells by index, so a change in the columns chosen here moves the indices checked
// there.
std::unique_ptr<CAuswertDisqualGemeinde> gemeindeauswertung()
{
    auto a = std::make_unique<CAuswertDisqualGemeinde>();
    a->setze_jahr(2024);
    a->setze_auswertespg(20);
    a->setze_auswerteevu(CQString("10042"));
    // The technical place and the computed columns.
    for (int i = 0; i < a->ergall.size(); ++i) {
        const int id = a->ergall[i].first;
        // Sets each flag to true or false, so columns selected by default do not stay on by
        // accident.
        a->ergall[i].second = id == 1142 || id < 500;
    }
    // Comes after the loop, so that it sees the final selection.
    a->baue_aktive_varianten();
    return a;
}

std::unique_ptr<CAuswertDisqualNC> zentrumsauswertung()
{
    auto a = std::make_unique<CAuswertDisqualNC>();
    a->setze_jahr(2024);
    a->setze_auswertespg(20);
    a->setze_auswerteevu(CQString("10042"));
    // The centre's name and the computed columns.
    for (int i = 0; i < a->ergall.size(); ++i) {
        const int id = a->ergall[i].first;
        // Columns taken from the centres' table carry identifiers from TABELLENBASIS upwards, the
        // table's column number being added to it; those below it are the computed ones.
        a->ergall[i].second = id == TABELLENBASIS + static_cast<int>(e_vadronc_s_nc) || id < TABELLENBASIS;
    }
    a->baue_aktive_varianten();
    return a;
}

// The records as the desktop's lists hold the rows stored below.
std::vector<SRegionalsatz> desktopsaetze(EListe liste, int jahr)
{
    std::vector<SRegionalsatz> r;
    // Year 0 asks for all years. For any year but 2024 the list is empty.
    if (jahr != 0 && jahr != 2024) return r;
    SRegionalsatz s;
    s.jahr = 2024;
    // The values in each branch have to match the rows that speichere_regionen() writes, because
    // the server reads those while the local run reads these. A number changed in one place only
    // makes the two results differ.
    if (liste == EListe::erdschlussgebiete) {
        s.nummer = CQString("A1");
        s.bezeichnung = CQString("Nord");
        s.netz_nr = CQString("P1");
        s.anz_lv = 0;
        s.anz_stat = 0;
        s.sr_on = 10;
        s.sr_lv = 4;
        s.sr_wv = 6;
        s.sr_lv_pl = s.sr_wv_pl = s.kabel = s.ltg = 0;
    } else if (liste == EListe::gemeinden) {
        s.nummer = CQString("TP1");
        s.bezeichnung = CQString("Adorf");
        s.anz_lv = 100;
        s.sr_on = 8;
        s.sr_lv = 2;
        // The name and the key are given twice, as plain fields and under their column numbers,
        // since the evaluation can show columns of the table itself.
        s.spalten[e_vadrogem_s_gemeinde] = QStringLiteral("Adorf");
        s.spalten[e_vadrogem_s_sap_tp] = QStringLiteral("TP1");
        s.spalten[e_vadrogem_i_jahr] = 2024u;
    } else if (liste == EListe::kundencenter) {
        s.nummer = CQString("NC-B");
        s.bezeichnung = s.nummer;
        s.sr_on = 10;
        s.sr_lv = 4;
        s.sr_wv = 6;
        s.spalten[e_vadronc_s_nc] = QStringLiteral("NC-B");
    } else {
        // Any other list has no records in this test.
        return r;
    }
    r.push_back(s);
    return r;
}

// One medium-voltage network of 2024 with one fault: 2 MVA for one hour in
// the area "Nord", the municipality "TP1" and through its service group 5
// the customer centre "NC-B"; the area A1 "Nord" (10 + 4 + 6 MVA), the
// municipality Adorf (TP1, 8 + 2 MVA, 100 consumers), the centre NC-B (10
// + 4 + 6 MVA) and the service group stored in their tables. The server
// runs as customer 1, which stores the stages' station texts and
// municipality keys and the fault's service group.
// Area and centre: Hu = 2 / 20 = 0.1, Qu = 120 / 20 = 6, Tu = 60 min.
// Municipality: Hu = 2 / 10 = 0.2, Qu = 120 / 10 = 12, Tu = 60 min.
class DisqualRegionalAmServer : public orvesta::test::KoraServer {
protected:
    void SetUp() override
    {
        KoraServer::SetUp();
        // A failed ASSERT in the base class only leaves its own SetUp(), so the failure has to be
        // asked for here before going on.
        if (HasFatalFailure()) return;
        // Written before the test body starts the server.
        schreibe_steuerdatei(fstrom_name, kKunde);
    }
    void TearDown() override
    {
        // The faults made in lege_netz_und_stoerung_an() stay in the list after it returns, so
        // they are freed here.
        for (CStoerung* st : gib_alle_stoerungen()) delete st;
        gib_alle_stoerungen().clear();
        gib_netzliste().clear();
        KoraServer::TearDown();
    }
    // Stores the network, the fault and the regional rows, then computes the three local results
    // from the same records. The database has to be switched on until all of them are written.
    void lege_netz_und_stoerung_an() override
    {
        const int32_t recht = 5;
        orvesta::test::CStromServermodus modus(recht);
        // Set before anything is saved, because the customer decides which of the fault's fields
        // reach the database.
        setze_infobasis_kundenversion(kKunde);
        setze_mit_datenbank(true);
        CSchluessel k;
        k.jahr = 2024;
        k.evunummer = CQString("10042");
        k.netz_nr = CQString("P1");
        k.spgruppe = static_cast<ESpannungsgruppe>(2);
        k.netzart = static_cast<ENetzart>(2);
        k.sternpunkt = E_STERNPUNKT_NICHT_GESETZT;
        k.erdschluss = static_cast<EErdschlusserfassung>(1);
        const auto netz = CGGDatensaetze::neuesNetz(k);
        ASSERT_NE(netz, nullptr);
        EXPECT_EQ(CImport::schreibeNeuesNetz(netz, false), CQString());
        auto* st = new CStoerung(0, 2);
        st->setze_schluessel(k);
        st->setze_gg(netz);
        st->setze_o(CQString("E1"));
        st->setze_ta(CZeitVDN(5, 3, 2024, 10, 0, 0, 0));
        st->setze_anlass_nr(3);
        // The link to the centre: service group 5 is tied to "NC-B", both in memory for the local
        // run and in the service table for the server.
        st->setze_vadroideinsatz(5);
        CVersorgungsstufen* vu = st->neue_versorgungsstufe(true);
        vu->setze_beginn(CZeitVDN(5, 3, 2024, 10, 0, 0, 0), true, false);
        // One hour at 2 MVA gives the 120 MVA minutes from which Qu is worked out.
        vu->setze_ende(CZeitVDN(5, 3, 2024, 11, 0, 0, 0), true);
        vu->setze_unterbr_scheinleistung(2.0, true);
        // The stage names its area by the designation "Nord", not by the number "A1"; the
        // evaluation then shows the number. The municipality is matched by its key "TP1" instead.
        vu->setze_droenmel_station_text_direkt(CQString("Nord"));
        vu->setze_gemeindeschluessel(CQString("TP1"));
        vu->setze_vdnrelevant(true);
        st->setze_vdnrelevant(true);
        st->setze_schreibschutz(false);
        gib_alle_stoerungen().push_back(st);
        bool behalten = false;
        EXPECT_EQ(CImport::speichereNeueStoerungPrivat(*st, false, behalten), CQString());
        // The ids are read only now because the database gives them when the records are saved.
        fnetz_id = netz->fiddatenbank;
        fstoerung_id = st->gib_iddatenbank();
        speichere_regionen();

        // The local computation over the same records, as the desktop
        // hands them in.
        const SRegionallistenAnbindung alt = gib_regionallisten_anbindung();
        // Lets the local run read desktopsaetze() instead of the lists bound before. The earlier
        // binding is kept in alt and put back below, as it is shared by the whole process.
        gib_regionallisten_anbindung().gib_saetze = &desktopsaetze;
        auto gebiet = gebietsauswertung();
        gebiet->werte_aus(false);
        flokal_gebiet = zeilen_als_text(*gebiet);
        auto gemeinde = gemeindeauswertung();
        gemeinde->werte_aus(false);
        flokal_gemeinde = zeilen_als_text(*gemeinde);
        // The same group as the row stored in the service table: 5, 7 and "NC-B". It is needed
        // only for the centre's evaluation and removed right after it.
        erzeuge_servicegruppe(5, 7, CQString(), CQString("NC-B"));
        auto zentrum = zentrumsauswertung();
        zentrum->werte_aus(false);
        flokal_zentrum = zeilen_als_text(*zentrum);
        loesche_servicegruppen();
        gib_regionallisten_anbindung() = alt;
        setze_mit_datenbank(false);
        // These checks stand last because a failed ASSERT returns at once; by now the binding is
        // restored and the database switched off.
        ASSERT_GT(fnetz_id, 0);
        ASSERT_GT(fstoerung_id, 0);
    }
    // Writes one row into each of the four regional tables, directly by SQL. A failed ASSERT
    // leaves only this function, so the caller goes on to the local computation.
    void speichere_regionen()
    {
        CCDataBase* db = CIDataBase::gib_datenbank();
        ASSERT_NE(db, nullptr);
        // Builds an INSERT with one placeholder per column, for three columns "VALUES (?,?,?)".
        // The values are bound by position, so they must come in the same order and number as the
        // column names.
        const auto fuehre_aus = [db](const QString& tabelle, const QStringList& spalten, const CSqlFelder& werte) {
            QStringList fragen;
            for (int i = 0; i < spalten.size(); ++i) fragen << QStringLiteral("?");
            const CQString sql(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                   .arg(tabelle, spalten.join(QLatin1Char(',')), fragen.join(QLatin1Char(','))));
            CSqlAbfrage abfrage(db->passe_sql_an(sql, werte), werte, db);
            // The query has already run when it is constructed; isActive() tells whether it
            // succeeded. EXPECT lets the other tables still be filled.
            EXPECT_TRUE(abfrage.isActive()) << sql.toStdString();
        };
        const auto gebiet = [](unsigned s) { return QString(CIDataBase::gib_spaltenname_vadro_egebiet(s)); };
        // In the order of the columns listed in the call below; the last three are the 10, 4 and 6
        // MVA that make up the divisor 20.
        CSqlFelder g;
        for (const QVariant& v : {QVariant(1), QVariant(2024), QVariant(QStringLiteral("A1")),
                                  QVariant(QStringLiteral("Nord")), QVariant(QStringLiteral("P1")), QVariant(10.0),
                                  QVariant(4.0), QVariant(6.0)})
            g.binde(v);
        fuehre_aus(CIDataBase::gib_tabellenname(edbt_vadro_egebiet),
                   {gebiet(edbe_stid), gebiet(edbe_jahr), gebiet(edbe_nummer), gebiet(edbe_egebiet),
                    gebiet(edbe_netz_nr), gebiet(edbe_sron), gebiet(edbe_srlv), gebiet(edbe_srwv)},
                   g);
        const CDBTabelle* t = gib_zevav_datenbank()->gib_datenstruktur()->gib_tabelle(e_t_vadro_gemeinden);
        ASSERT_NE(t, nullptr);
        const auto spalte = [t](unsigned s) { return QString(t->gib_spaltenname(s)); };
        // Bound here but inserted only at the end of the function. The two powers, 8 and 2 MVA,
        // give the divisor 10.
        CSqlFelder m;
        for (const QVariant& v : {QVariant(1), QVariant(2024), QVariant(QStringLiteral("Adorf")),
                                  QVariant(QStringLiteral("TP1")), QVariant(100), QVariant(8.0), QVariant(2.0)})
            m.binde(v);
        const auto service = [](unsigned s) { return QString(CIDataBase::gib_spaltenname_vadro_service(s)); };
        CSqlFelder sg;
        for (const QVariant& v : {QVariant(5), QVariant(7), QVariant(QStringLiteral("NC-B"))}) sg.binde(v);
        fuehre_aus(CIDataBase::gib_tabellenname(edbt_vadro_service), {service(426), service(427), service(428)}, sg);
        const CDBTabelle* nc = gib_zevav_datenbank()->gib_datenstruktur()->gib_tabelle(e_t_vadro_nc);
        ASSERT_NE(nc, nullptr);
        const auto ncspalte = [nc](unsigned s) { return QString(nc->gib_spaltenname(s)); };
        CSqlFelder z;
        for (const QVariant& v : {QVariant(1), QVariant(QStringLiteral("NC-B")), QVariant(2024), QVariant(10.0),
                                  QVariant(4.0), QVariant(6.0)})
            z.binde(v);
        fuehre_aus(CIDataBase::gib_tabellenname(e_t_vadro_nc),
                   {ncspalte(e_vadronc_i_rid), ncspalte(e_vadronc_s_nc), ncspalte(e_vadronc_i_jahr),
                    ncspalte(e_vadronc_d_sr_on), ncspalte(e_vadronc_d_sr_lv), ncspalte(e_vadronc_d_sr_wv)},
                   z);
        fuehre_aus(CIDataBase::gib_tabellenname(e_t_vadro_gemeinden),
                   {spalte(e_vadrogem_i_rid), spalte(e_vadrogem_i_jahr), spalte(e_vadrogem_s_gemeinde),
                    spalte(e_vadrogem_s_sap_tp), spalte(e_vadrogem_i_lv), spalte(e_vadrogem_d_sr_on),
                    spalte(e_vadrogem_d_sr_lv)},
                   m);
    }
    // The rows of the evaluation as the server computes it for the desktop.
    static std::vector<QStringList> am_server(CAuswertungen& a)
    {
        // The adapter works on the evaluation passed in, so the server's rows are read from that
        // same object afterwards.
        CServerAuswertungAdapter anfrage(a);
        // An empty text means success. EXPECT is used because ASSERT cannot stand in a function
        // that returns a value.
        EXPECT_EQ(CAuswertungFassade::gib_instanz().erstelleAuswertung(anfrage), QString());
        return zeilen_als_text(a);
    }
    std::vector<QStringList> flokal_gebiet;
    std::vector<QStringList> flokal_gemeinde;
    std::vector<QStringList> flokal_zentrum;
};

// Checks the local rows against hand-worked values first, then asks the server for the same three
// evaluations and compares whole rows.
TEST_F(DisqualRegionalAmServer, GebietGemeindeUndZentrumWieLokal)
{
    // Local: Jahr, Netzbetreiber, E-Gebiet, Netznummer, Tu, Hu, Qu.
    ASSERT_FALSE(flokal_gebiet.empty());
    // value() gives an empty text for an index outside the row, which would read as 0; the size
    // check reports a missing column as such.
    ASSERT_GE(flokal_gebiet.front().size(), 7);
    EXPECT_EQ(flokal_gebiet.front().value(2), QStringLiteral("A1"));
    EXPECT_NEAR(flokal_gebiet.front().value(4).toDouble(), 60.0, 1e-9);
    EXPECT_NEAR(flokal_gebiet.front().value(5).toDouble(), 0.1, 1e-9);
    EXPECT_NEAR(flokal_gebiet.front().value(6).toDouble(), 6.0, 1e-9);
    // Jahr, Netzbetreiber, technical place, Störungen, VU, Tu, Hu, Qu.
    ASSERT_FALSE(flokal_gemeinde.empty());
    ASSERT_GE(flokal_gemeinde.front().size(), 8);
    EXPECT_EQ(flokal_gemeinde.front().value(2), QStringLiteral("TP1"));
    EXPECT_NEAR(flokal_gemeinde.front().value(5).toDouble(), 60.0, 1e-9);
    EXPECT_NEAR(flokal_gemeinde.front().value(6).toDouble(), 0.2, 1e-9);
    EXPECT_NEAR(flokal_gemeinde.front().value(7).toDouble(), 12.0, 1e-9);
    // Jahr, Netzbetreiber, centre, then Störungen, VU, Tu, Hu, Qu among the
    // computed columns.
    ASSERT_FALSE(flokal_zentrum.empty());
    EXPECT_EQ(flokal_zentrum.front().value(2), QStringLiteral("NC-B"));
    // Looks for Hu = 2 / 20 anywhere in the row, so the check does not depend on where the column
    // stands.
    EXPECT_TRUE(flokal_zentrum.front().contains(QStringLiteral("0.1"))) << flokal_zentrum.front().join('|').toStdString();

    // Started only now, when the records and the control file are in place.
    CKoraProzess kora(fverz.qpfad(), {QStringLiteral("-console")});
    ASSERT_TRUE(kora.ist_gestartet());
    const QString ziel = warte_auf_bereitschaft(kora);
    ASSERT_FALSE(ziel.isEmpty()) << kora.ausgabe().toStdString() << kora.fehler().toStdString();
    {
        // Declared before the session, so it is destroyed after it and the customer stays set
        // until the desktop has logged out.
        CDesktopKundenversion desktop(kKunde);
        entry_am_server::CDesktopAnmeldung carla(ziel, "carla", "Kennwort-Carla", "pc-disqual");
        ASSERT_TRUE(carla.ist_angemeldet());
        // The desktop holds no regional records of its own here.
        const SRegionallistenAnbindung alt = gib_regionallisten_anbindung();
        // With no source on the desktop, rows that match can only rest on the regional tables the
        // server reads itself.
        gib_regionallisten_anbindung().gib_saetze = nullptr;
        auto gebiet = gebietsauswertung();
        EXPECT_EQ(am_server(*gebiet), flokal_gebiet) << kora.ausgabe().toStdString();
        auto gemeinde = gemeindeauswertung();
        EXPECT_EQ(am_server(*gemeinde), flokal_gemeinde) << kora.ausgabe().toStdString();
        auto zentrum = zentrumsauswertung();
        EXPECT_EQ(am_server(*zentrum), flokal_zentrum) << kora.ausgabe().toStdString();
        // Between the swap and this line there are only EXPECT checks, so a wrong row does not
        // skip the restoring.
        gib_regionallisten_anbindung() = alt;
    }
    // The block above has ended, so the session is closed before the server is told to stop. Exit
    // code 0 within 30 seconds counts as an orderly end.
    kora.signal(SIGTERM);
    EXPECT_EQ(kora.warte_auf_ende(30000), 0) << kora.fehler().toStdString();
}

}  // namespace
