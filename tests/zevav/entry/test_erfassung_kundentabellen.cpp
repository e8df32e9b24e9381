// The fault entry form on the customer tables: customer version 2 records
// the low-voltage fault locations of a fault only once it has saved it;
// customer version 36 fills its unit and reporting-office boxes from its
// pick lists.
#include "stationen_testhilfen.h"

#include "tests/zevav/app/fenster_testhilfen.h"
#include "tests/zevav/db/zevav_testdatenbank.h"
#include "zevav/entry/cstoerungserfassungwidgetimpl.h"
#include "zevav/entry/erfassung_registrierung.h"
#include "zevav/master/lookups/murvask_fe_ns.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cvdnfehlerort.h"

namespace {

using orvesta::test::CZevavTestDatenbank;

class ErfassungKundentabellen : public orvesta::test::StationenTest {
protected:
    void TearDown() override
    {
        fform.reset();
        fstoerungen.clear();
        StationenTest::TearDown();
    }
    // A shown fault in write state with one fault location at station S1.
    CStoerungserfassungWidgetImpl& zeige(unsigned kundenversion, int spgruppe)
    {
        setze_kundenversion(kundenversion);
        fform = std::make_unique<CStoerungserfassungWidgetImpl>(nullptr, CQString("Stoerung"));
        auto* st = new CStoerung(0, spgruppe);
        st->setze_schreibschutz(false);
        CVDNFehlerort* fo = st->neuer_fehlerort(true);
        fo->setze_stkabk(CQString("S1"));
        fo->setze_uwsw(CQString("F1"));
        fo->setze_ort(CQString("Adorf"));
        fstoerungen.emplace_back(st);
        const bool ohne_meldung = true;
        fform->zeige_stoerung(st, &ohne_meldung);
        fform->setze_fe_ns(new CMurvask_fe_ns(CQString("7")));
        return *fform;
    }
    CStoerung& st() { return *fform->gib_eigene_stoerung(); }
    std::vector<std::unique_ptr<CStoerung>> fstoerungen;
    std::unique_ptr<CStoerungserfassungWidgetImpl> fform;
};

// The save goes to a server that is not there: it fails, and the form
// records nothing of the fault's locations.
TEST_F(ErfassungKundentabellen, GescheitertesSichernErgaenztNichts)
{
    CZevavTestDatenbank db(CZevavTestDatenbank::SQLite, QString(), false);
    ASSERT_TRUE(db.ist_bereit()) << db.gib_fehler().toStdString();
    ASSERT_TRUE(db.sql("CREATE TABLE murvask_fe_ns (ID INTEGER NOT NULL PRIMARY KEY, netz VARCHAR(10), ort "
                       "VARCHAR(40), teilort VARCHAR(40), strasse VARCHAR(40), kzort VARCHAR(10), sta_ab VARCHAR(20), "
                       "sta_lang VARCHAR(40), abgang VARCHAR(20), kvs VARCHAR(20))"));
    registriere_zevav_erfassung();
    CStoerungserfassungWidgetImpl& form = zeige(2, 0);
    orvesta::test::CMeldungsFaenger boxen({"OK"});
    form.sichere_stoerung();
    ASSERT_EQ(boxen.titel().size(), 1u);
    EXPECT_TRUE(db.zeilen("SELECT ID FROM murvask_fe_ns").empty());
    // The object itself records the same fault.
    EXPECT_EQ(form.gib_fe_ns()->ergaenze_fehlerorte(st()), CQString());
    EXPECT_EQ(db.zeilen("SELECT netz, sta_ab, abgang, ort FROM murvask_fe_ns"),
              std::vector<QStringList>({{"7", "S1", "F1", "Adorf"}}));
}

TEST_F(ErfassungKundentabellen, PlondrekKopfboxenAusDenAuswahllisten)
{
    CZevavTestDatenbank db(CZevavTestDatenbank::SQLite, QString(), false);
    ASSERT_TRUE(db.ist_bereit()) << db.gib_fehler().toStdString();
    for (const char* t : {"ORGANISATIONSEINHEIT", "MELDENDE_STELLE"})
        ASSERT_TRUE(db.sql(QStringLiteral("CREATE TABLE %1 (%1 VARCHAR(40), LFD_NR INTEGER)").arg(QLatin1String(t))));
    ASSERT_TRUE(db.sql("INSERT INTO ORGANISATIONSEINHEIT VALUES ('Netz Süd',2),(' Netz Nord ',1)"));
    ASSERT_TRUE(db.sql("INSERT INTO MELDENDE_STELLE VALUES ('Leitwarte',1)"));
    registriere_zevav_erfassung();
    setze_kundenversion(36);
    fform = std::make_unique<CStoerungserfassungWidgetImpl>(nullptr, CQString("Stoerung"));
    auto* s = new CStoerung(0, 2);
    s->setze_netzbereich(CQString("Netz Süd"));
    s->setze_murvask_meldestelle(CQString("Presse"));
    fstoerungen.emplace_back(s);
    const bool ohne_meldung = true;
    fform->zeige_stoerung(s, &ohne_meldung);
    const auto eintraege = [](const QComboBox* b) {
        QStringList t;
        for (int i = 0; i < b->count(); ++i) t << b->itemText(i);
        return t;
    };
    EXPECT_EQ(eintraege(fform->fnetzbereichCombo), (QStringList{"", "Netz Nord", "Netz Süd"}));
    EXPECT_EQ(fform->fnetzbereichCombo->currentText(), QStringLiteral("Netz Süd"));
    // The stored office that the list lacks is added and shown.
    EXPECT_EQ(eintraege(fform->fmeldestelleCombo), (QStringList{"", "Leitwarte", "Presse"}));
    EXPECT_EQ(fform->fmeldestelleCombo->currentText(), QStringLiteral("Presse"));
}

}  // namespace
