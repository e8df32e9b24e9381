// The regional records of the DISQUAL evaluations read straight from the
// electricity database, as kora_server reads them: the years and the order
// of the desktop's list readers, and reads on two threads at once.
#include "tests/zevav/db/stoerungsliste_testdatenbank.h"

#include "foundation/db/ccdatabase.h"
#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqltexte.h"
#include "zevav/db/cidatabase.h"
#include "zevav/db/regional_spalten.h"
#include "zevav/evaluations/disqual_regional_datenbank.h"
#include "zevav/model/cstoerungen.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <QThread>

#include <atomic>
#include <memory>

namespace {

using namespace disqual_regional;

// Fills the three regional tables with records of 2024 and 2021 while the only fault lies in 2024.
// A list bound to the report years must drop the 2021 records, and a list of every year must keep
// them. The rows go in against the expected sort order, so that sorting by the reader shows.
class DisqualRegionalDatenbank : public orvesta::test::CListenDatenbank {
protected:
    void SetUp() override
    {
        CListenDatenbank::SetUp();
        // A skip or fatal failure in the base SetUp only leaves that function, so it has to be
        // asked for here before the database is used.
        if (IsSkipped() || HasFatalFailure()) return;
        // A fault of 2024 in memory: 2024 is the only report year.
        auto netz = gespeichertes_netz(QStringLiteral("M1"));
        auto* st = new CStoerung(0, 2);
        st->setze_schluessel(netz->schluessel);
        st->setze_gg(netz);
        st->setze_o(CQString("R1"));
        gib_alle_stoerungen().push_back(st);
        // The expectations on years below rest on this: with a second report year the 2021 records
        // would no longer be filtered out.
        ASSERT_EQ(CStoerungen::gib_jahre_mit_stoerungen(CQString()), (std::set<int>{2024}));

        // Column names are looked up through the program's own enumerations, so the inserts follow
        // the schema the reader uses.
        const auto gebiet = [](unsigned s) { return QString(CIDataBase::gib_spaltenname_vadro_egebiet(s)); };
        const QStringList gebietsspalten{gebiet(edbe_stid), gebiet(edbe_jahr), gebiet(edbe_nummer),
                                         gebiet(edbe_egebiet), gebiet(edbe_anzlv), gebiet(edbe_sron)};
        // A1 is stored before A0, and its customer count is a database null, which the value test
        // later expects to read as 0.
        fuege_ein(CIDataBase::gib_tabellenname(edbt_vadro_egebiet), gebietsspalten, {1, 2024, "A1", "Nord", QVariant(), 10.0});
        fuege_ein(CIDataBase::gib_tabellenname(edbt_vadro_egebiet), gebietsspalten, {2, 2024, "A0", "Sued", 7, 2.5});
        // Only the year keeps this area out of the lists: it is stored like the others, but 2021
        // has no fault in memory.
        fuege_ein(CIDataBase::gib_tabellenname(edbt_vadro_egebiet), gebietsspalten, {3, 2021, "A1", "Alt", 1, 1.0});

        const QStringList ncspalten{spalte(e_t_vadro_nc, e_vadronc_i_rid), spalte(e_t_vadro_nc, e_vadronc_s_nc),
                                    spalte(e_t_vadro_nc, e_vadronc_i_jahr), spalte(e_t_vadro_nc, e_vadronc_i_lv),
                                    spalte(e_t_vadro_nc, e_vadronc_d_sr_on), spalte(e_t_vadro_nc, e_vadronc_d_sr_lv)};
        // NC-B of 2024 comes before NC-A of 2021, an order that neither name nor year would give;
        // it shows that centres are returned as stored. The last value is a null power.
        fuege_ein(CIDataBase::gib_tabellenname(e_t_vadro_nc), ncspalten, {1, "NC-B", 2024, 50, 3.0, QVariant()});
        fuege_ein(CIDataBase::gib_tabellenname(e_t_vadro_nc), ncspalten, {2, "NC-A", 2021, 10, 1.0, 1.5});

        const unsigned g = e_t_vadro_gemeinden;
        const QStringList gemeindespalten{spalte(g, e_vadrogem_i_rid), spalte(g, e_vadrogem_s_gemeinde),
                                          spalte(g, e_vadrogem_s_sap_tp), spalte(g, e_vadrogem_i_jahr),
                                          spalte(g, e_vadrogem_i_lv), spalte(g, e_vadrogem_s_amt)};
        // Name and technical place are crossed with the order of storing: Bdorf (TP2) goes in
        // first, but Adorf (TP1) must be read first.
        fuege_ein(CIDataBase::gib_tabellenname(g), gemeindespalten, {1, "Bdorf", "TP2", 2024, 20, "Amt 1"});
        fuege_ein(CIDataBase::gib_tabellenname(g), gemeindespalten, {2, "Adorf", "TP1", 2024, 30, "Amt 1"});
        fuege_ein(CIDataBase::gib_tabellenname(g), gemeindespalten, {3, "Cdorf", "TP3", 2021, 40, "Amt 2"});
    }

    // Looks a column name up in the data structure of the electricity database. An unknown table
    // gives an empty name, which makes the INSERT invalid and is then reported by fuege_ein.
    static QString spalte(unsigned tabelle, unsigned s)
    {
        const CDBTabelle* t = gib_zevav_datenbank()->gib_datenstruktur()->gib_tabelle(tabelle);
        return t ? QString(t->gib_spaltenname(s)) : QString();
    }
    // Inserts one row with a placeholder per value, bound in the order of the list. Columns and
    // values must match in number and order; an empty QVariant stores a null.
    static void fuege_ein(const QString& tabelle, const QStringList& spalten, const QVariantList& werte)
    {
        CSqlFelder felder;
        QStringList fragen;
        for (const QVariant& w : werte) {
            felder.binde(w);
            fragen << QStringLiteral("?");
        }
        const CQString sql(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                               .arg(tabelle, spalten.join(QLatin1Char(',')), fragen.join(QLatin1Char(','))));
        CCDataBase* db = CIDataBase::gib_datenbank();
        // The statement is run as the query object is built, so isActive tells whether the row was
        // stored. A failure is reported with its SQL text, but does not stop the SetUp.
        CSqlAbfrage abfrage(db->passe_sql_an(sql, felder), felder, db);
        EXPECT_TRUE(abfrage.isActive()) << sql.toStdString();
    }
    // "year/number" of each record, joined by "|".
    static QString kurz(const std::vector<SRegionalsatz>& saetze)
    {
        QStringList t;
        for (const SRegionalsatz& s : saetze) t << QStringLiteral("%1/%2").arg(s.jahr).arg(QString(s.nummer));
        return t.join(QLatin1Char('|'));
    }
};

// Areas and municipalities only of the report years of the faults in
// memory, customer centres and Oskil municipalities of every year; areas by
// year and number, municipalities by year and name, centres as stored.
TEST_P(DisqualRegionalDatenbank, JahreUndReihenfolgeWieDieListen)
{
    // Year 0 asks for every year the list knows. The two municipality lists read the same rows but
    // differ for 2021: one is empty as 2021 is no report year, the other gives TP3. With year 0
    // the Oskil list starts with 2021/TP3, since year sorts before name.
    const struct {
        EListe liste;
        int jahr;
        const char* erwartet;
    } faelle[] = {
        {EListe::erdschlussgebiete, 0, "2024/A0|2024/A1"},
        {EListe::erdschlussgebiete, 2024, "2024/A0|2024/A1"},
        {EListe::erdschlussgebiete, 2021, ""},
        {EListe::kundencenter, 0, "2024/NC-B|2021/NC-A"},
        {EListe::kundencenter, 2021, "2021/NC-A"},
        {EListe::gemeinden, 0, "2024/TP1|2024/TP2"},
        {EListe::gemeinden, 2021, ""},
        {EListe::oskil_gemeinden, 0, "2021/TP3|2024/TP1|2024/TP2"},
        {EListe::oskil_gemeinden, 2021, "2021/TP3"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(kurz(lies_saetze(f.liste, f.jahr)), QString::fromLatin1(f.erwartet))
            << static_cast<int>(f.liste) << " " << f.jahr;
}

// The values as the desktop's records give them: an area's null count reads
// 0, a centre's null power 0, a municipality's office and table columns.
TEST_P(DisqualRegionalDatenbank, WerteDerSaetze)
{
    // Index 0 is A0, \"Sued\", although it was inserted second; index 1 is A1 with the null
    // customer count.
    const std::vector<SRegionalsatz> gebiete = lies_saetze(EListe::erdschlussgebiete, 2024);
    ASSERT_EQ(gebiete.size(), 2u);
    EXPECT_EQ(QString(gebiete[0].bezeichnung), QStringLiteral("Sued"));
    EXPECT_EQ(gebiete[0].anz_lv, 7u);
    EXPECT_DOUBLE_EQ(gebiete[0].sr_on, 2.5);
    EXPECT_EQ(gebiete[1].anz_lv, 0u);
    EXPECT_DOUBLE_EQ(gebiete[1].sr_on, 10.0);

    const std::vector<SRegionalsatz> nc = lies_saetze(EListe::kundencenter, 2024);
    ASSERT_EQ(nc.size(), 1u);
    EXPECT_EQ(QString(nc[0].bezeichnung), QStringLiteral("NC-B"));
    EXPECT_EQ(nc[0].anz_lv, 50u);
    EXPECT_DOUBLE_EQ(nc[0].sr_on, 3.0);
    // The stored null has to arrive as 0 and not as the unset value 99999999 that a fresh record
    // carries.
    EXPECT_DOUBLE_EQ(nc[0].sr_lv, 0.0);
    // Besides the named fields a record keeps its table columns, reached by the column
    // enumeration.
    EXPECT_EQ(nc[0].spalten.at(e_vadronc_s_nc).toString(), QStringLiteral("NC-B"));

    // Read through the Oskil list because the plain municipality list drops 2021.
    const std::vector<SRegionalsatz> gemeinden = lies_saetze(EListe::oskil_gemeinden, 2021);
    ASSERT_EQ(gemeinden.size(), 1u);
    EXPECT_EQ(QString(gemeinden[0].bezeichnung), QStringLiteral("Cdorf"));
    EXPECT_EQ(QString(gemeinden[0].amt), QStringLiteral("Amt 2"));
    EXPECT_EQ(gemeinden[0].anz_lv, 40u);
    EXPECT_EQ(gemeinden[0].spalten.at(e_vadrogem_i_jahr).toUInt(), 2021u);
}

// The hook reads on the calling thread's connection: two threads at once
// get the records a single read gives.
TEST_P(DisqualRegionalDatenbank, ZweiThreadsLesenNebeneinander)
{
    // The hook is global. This copy is written back after the threads have ended, so other tests
    // keep the source they had.
    const SRegionallistenAnbindung alt = gib_regionallisten_anbindung();
    registriere_regionallisten_aus_datenbank();
    // The reference texts are read on the main thread before the others start; the threads compare
    // against them only.
    const QString gemeinden = kurz(gib_saetze(EListe::oskil_gemeinden, 0));
    const QString gebiete = kurz(gib_saetze(EListe::erdschlussgebiete, 0));
    // Both threads count mismatches here, hence the atomic; the assertions themselves stay on the
    // main thread.
    std::atomic<int> abweichungen{0};
    const auto lauf = [&](EListe liste, const QString& soll) {
        // List and expected text are captured by value because they are parameters of lauf and
        // gone when the thread runs. The counter is captured by reference and has to outlive both
        // threads.
        return QThread::create([&abweichungen, liste, soll] {
            for (int i = 0; i < 20; ++i)
                if (kurz(gib_saetze(liste, 0)) != soll) ++abweichungen;
            // A Qt database connection may be used only on the thread that made it, so each thread
            // removes its own before it ends.
            if (CIDataBase* db = gib_zevav_datenbank()) db->loesche_thread_verbindung();
        });
    };
    std::unique_ptr<QThread> t1(lauf(EListe::oskil_gemeinden, gemeinden));
    std::unique_ptr<QThread> t2(lauf(EListe::erdschlussgebiete, gebiete));
    t1->start();
    t2->start();
    // EXPECT and not ASSERT, so that a timeout does not leave the test before the hook is
    // restored.
    EXPECT_TRUE(t1->wait(60000));
    EXPECT_TRUE(t2->wait(60000));
    gib_regionallisten_anbindung() = alt;
    EXPECT_EQ(abweichungen.load(), 0);
    // The literal guards against a reference read that was itself wrong: two equally empty results
    // would otherwise pass as no mismatch.
    EXPECT_EQ(gemeinden, QStringLiteral("2021/TP3|2024/TP1|2024/TP2"));
}

INSTANTIATE_TEST_SUITE_P(SQLite, DisqualRegionalDatenbank,
                         ::testing::Values(orvesta::test::CZevavTestDatenbank::SQLite));

}  // namespace
