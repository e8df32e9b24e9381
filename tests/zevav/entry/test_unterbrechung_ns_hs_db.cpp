// The look-ups of the low- and high-voltage rows on a real electricity
// database: districts and municipalities of customer version 24, the
// substations and circuit designations of customer version 2, and texts
// that try to leave their value reaching them only as values.
#include "zevav/entry/chuvanto_fe.h"
#include "zevav/entry/cunterbrhsitem.h"
#include "zevav/entry/cunterbrnsitem.h"
#include "zevav/entry/murvask_fe_ms.h"
#include "zevav/entry/unterbrechung_item.h"

#include "tests/zevav/entry/fehlerortitem_testhilfe.h"

#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"

#include "foundation/widgets/ccombobox.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

namespace {

using orvesta::test::CZevavTestDatenbank;

const char* const INJEKTION = "x' OR '1'='1";

const char* const HUVANTO[] = {
    "CREATE TABLE ORVESTA_NETZBEZIRKE (DESCRIPTION VARCHAR(40))",
    "INSERT INTO ORVESTA_NETZBEZIRKE VALUES ('Nord'),('Süd'),('O''Brien')",
    "CREATE TABLE ORVESTA_NETZGEMEINDEN (VID INTEGER, REGION VARCHAR(40), DESCRIPTION VARCHAR(40))",
    "INSERT INTO ORVESTA_NETZGEMEINDEN VALUES (1,'Adorf','Nord'),(2,'Bdorf','Nord'),(3,'Cdorf','Süd'),"
    "(4,'Odorf','O''Brien')",
};

const char* const MURVASK[] = {
    "CREATE TABLE murvask_fe_ms (netz VARCHAR(10), uw VARCHAR(40), stk_ab VARCHAR(20), stk_lang VARCHAR(60), "
    "stat VARCHAR(20), stat_nam VARCHAR(40), sr VARCHAR(12), netzgruppe VARCHAR(20))",
    "INSERT INTO murvask_fe_ms VALUES ('7','UW Nord','A1','Kabel Eins','K-1','Station Eins','630','NG1'),"
    "('7','UW Nord','B2','Kabel Zwei','N-3','Station Drei','400','NG1'),"
    "('7','UW O''Brien','X','Freileitung','W-4','O''Hara','10','')",
};

class ZeilenDb : public fehlerortitem_test::CItemTest {
protected:
    CVersorgungsstufen* stufe(int spgruppe)
    {
        CStoerung* s = stoerung(1, spgruppe, true);
        s->setze_schreibstatus(true);
        return s->neue_versorgungsstufe(true);
    }

    int zeilen(const char* tabelle)
    {
        const std::vector<QStringList> z = fdb->zeilen(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(tabelle)));
        return z.empty() || z.front().isEmpty() ? -1 : z.front().front().toInt();
    }
};

class ZeilenHuvanto : public ZeilenDb {
protected:
    void SetUp() override
    {
        CHUVANTO_fe::vergiss_listen();
        richte_ein(24, {HUVANTO[0], HUVANTO[1], HUVANTO[2], HUVANTO[3]});
    }
    void TearDown() override
    {
        CHUVANTO_fe::vergiss_listen();
        ZeilenDb::TearDown();
    }
};

// The district list and the municipalities of the stage's own district;
// choosing a district reloads the municipalities and keeps the stored one
// until one is chosen.
TEST_P(ZeilenHuvanto, BezirkUndGemeinde)
{
    CVersorgungsstufen* v = stufe(0);
    v->setze_uw(CQString("Nord"));
    v->setze_gemeinde(CQString("Bdorf"));
    // Another district's list loaded last must not be shown for this stage.
    ASSERT_TRUE(CHUVANTO_fe::lese_gemeinden(CQString("Süd")));
    CUnterbrNSItem* zeile = behalte(new CUnterbrNSItem(nullptr, CQString("UnterbrechungNS")));
    zeile->setze_unterbrechung(v, false, nullptr);
    // No list mode owns the adapter here.
    const std::unique_ptr<CUnterbrechungItem> adapter_zeile(zeile->gib_item());
    QStringList bezirke, gemeinden;
    for (int i = 0; i < zeile->form.cBstat1->count(); ++i) bezirke << zeile->form.cBstat1->itemText(i);
    for (int i = 0; i < zeile->form.cBstat2->count(); ++i) gemeinden << zeile->form.cBstat2->itemText(i);
    EXPECT_TRUE(bezirke.contains(QStringLiteral("Nord")));
    EXPECT_TRUE(bezirke.contains(QStringLiteral("O'Brien")));
    EXPECT_TRUE(gemeinden.contains(QStringLiteral("Adorf")));
    EXPECT_FALSE(gemeinden.contains(QStringLiteral("Cdorf")));
    EXPECT_EQ(zeile->form.cBstat2->currentText(), QStringLiteral("Bdorf"));

    const int sued = zeile->form.cBstat1->findText(QStringLiteral("Süd"));
    ASSERT_GE(sued, 0);
    zeile->form.cBstat1->setCurrentIndex(sued);
    emit zeile->form.cBstat1->activated(sued);
    EXPECT_EQ(v->gib_uw(), CQString("Süd"));
    EXPECT_EQ(v->gib_gemeinde(), CQString("Bdorf"));
    EXPECT_GE(zeile->form.cBstat2->findText(QStringLiteral("Cdorf")), 0);
    EXPECT_TRUE(zeile->form.cBstat2->currentText().isEmpty());

    const int obrien = zeile->form.cBstat1->findText(QStringLiteral("O'Brien"));
    zeile->form.cBstat1->setCurrentIndex(obrien);
    emit zeile->form.cBstat1->activated(obrien);
    EXPECT_GE(zeile->form.cBstat2->findText(QStringLiteral("Odorf")), 0);
}

TEST_P(ZeilenHuvanto, InjektionstextBleibtWert)
{
    CVersorgungsstufen* v = stufe(0);
    v->setze_uw(CQString(INJEKTION));
    CUnterbrNSItem* zeile = behalte(new CUnterbrNSItem(nullptr, CQString("UnterbrechungNS")));
    zeile->setze_unterbrechung(v, false, nullptr);
    // No list mode owns the adapter here.
    const std::unique_ptr<CUnterbrechungItem> adapter_zeile(zeile->gib_item());
    EXPECT_EQ(zeile->form.cBstat1->currentText(), QString::fromLatin1(INJEKTION));
    // No municipality matches the text; only the empty entry is offered.
    EXPECT_LE(zeile->form.cBstat2->count(), 1);
    EXPECT_EQ(v->gib_uw(), CQString(INJEKTION));
    EXPECT_EQ(zeilen("ORVESTA_NETZGEMEINDEN"), 4);
    EXPECT_EQ(zeilen("ORVESTA_NETZBEZIRKE"), 3);
}

INSTANTIATE_TEST_SUITE_P(Datenbanken, ZeilenHuvanto,
                         ::testing::Values(CZevavTestDatenbank::SQLite, CZevavTestDatenbank::MariaDB),
                         orvesta::test::zevav_art_name);

class ZeilenMurvask : public ZeilenDb {
protected:
    void SetUp() override { richte_ein(2, {MURVASK[0], MURVASK[1]}); }
};

// The substations of the network, the designations of the chosen one in
// the button's menu; a chosen designation is stored.
TEST_P(ZeilenMurvask, UmspannwerkUndTrafobezeichnung)
{
    CStoerungserfassungWidgetImpl* f = form();
    f->setze_fe_ms(new CMurvask_fe_ms(CQString("7")));
    CVersorgungsstufen* v = stufe(5);
    v->setze_stkennung(CQString("UW Nord"));
    CUnterbrHSItem* zeile = behalte(new CUnterbrHSItem(nullptr, CQString("UnterbrechungHS")));
    zeile->setze_unterbrechung(v, false, f);
    // No list mode owns the adapter here.
    const std::unique_ptr<CUnterbrechungItem> adapter_zeile(zeile->gib_item());
    EXPECT_GE(zeile->form.fstkennungBox->findText(QStringLiteral("UW O'Brien")), 0);
    EXPECT_EQ(zeile->form.fstkennungBox->currentText(), QStringLiteral("UW Nord"));
    EXPECT_EQ(zeile->form.fsttextButton->menu(), zeile->gib_trafomenue());
    ASSERT_EQ(zeile->gib_trafomenue()->actions().size(), 2);
    EXPECT_EQ(zeile->gib_anzahl_trafos(), 2);
    zeile->gib_trafomenue()->actions().at(1)->trigger();
    EXPECT_EQ(v->gib_sttext(), CQString("Kabel Zwei"));
    EXPECT_EQ(zeile->form.fsttextEdit->text(), QStringLiteral("Kabel Zwei"));
    EXPECT_EQ(v->gib_stkennung(), CQString("UW Nord"));

    const int obrien = zeile->form.fstkennungBox->findText(QStringLiteral("UW O'Brien"));
    zeile->form.fstkennungBox->setCurrentIndex(obrien);
    emit zeile->form.fstkennungBox->activated(obrien);
    EXPECT_EQ(v->gib_stkennung(), CQString("UW O'Brien"));
    ASSERT_EQ(zeile->gib_trafomenue()->actions().size(), 1);
    EXPECT_EQ(zeile->gib_trafomenue()->actions().at(0)->text(), QStringLiteral("Freileitung"));
}

// From 16 designations on the button has no menu and offers them in a
// table; 15 still come as a menu.
TEST_P(ZeilenMurvask, VieleTrafobezeichnungenInDerTabelle)
{
    QStringList werte;
    for (int i = 1; i <= 16; ++i)
        werte << QStringLiteral("('7','UW Viel','S%1','Kreis %1','K','K','1',''),('7','UW Grenze','S%1','Kreis %1','K','K','1','')")
                     .arg(i, 2, 10, QLatin1Char('0'));
    ASSERT_TRUE(fdb->sql(QStringLiteral("INSERT INTO murvask_fe_ms VALUES ") + werte.join(QLatin1Char(','))));
    ASSERT_TRUE(fdb->sql(QStringLiteral("DELETE FROM murvask_fe_ms WHERE uw = 'UW Grenze' AND stk_ab = 'S16'")));
    CStoerungserfassungWidgetImpl* f = form();
    f->setze_fe_ms(new CMurvask_fe_ms(CQString("7")));

    CVersorgungsstufen* grenze = stufe(5);
    grenze->setze_stkennung(CQString("UW Grenze"));
    CUnterbrHSItem* g = behalte(new CUnterbrHSItem(nullptr, CQString("UnterbrechungHS")));
    g->setze_unterbrechung(grenze, false, f);
    // No list mode owns the adapter here.
    const std::unique_ptr<CUnterbrechungItem> adapter_g(g->gib_item());
    EXPECT_EQ(g->gib_anzahl_trafos(), 15);
    EXPECT_EQ(g->form.fsttextButton->menu(), g->gib_trafomenue());
    EXPECT_EQ(g->gib_trafomenue()->actions().size(), 15);

    CVersorgungsstufen* v = stufe(5);
    v->setze_stkennung(CQString("UW Viel"));
    v->setze_sttext(CQString("Kreis 03"));
    CUnterbrHSItem* zeile = behalte(new CUnterbrHSItem(nullptr, CQString("UnterbrechungHS")));
    zeile->setze_unterbrechung(v, false, f);
    // No list mode owns the adapter here.
    const std::unique_ptr<CUnterbrechungItem> adapter_zeile(zeile->gib_item());
    EXPECT_EQ(zeile->gib_anzahl_trafos(), 16);
    EXPECT_EQ(zeile->form.fsttextButton->menu(), nullptr);
    fehlerortitem_test::CAuswahlAntwort antwort(QStringLiteral("Kreis 12"));
    zeile->form.fsttextButton->click();
    EXPECT_EQ(antwort.gefragt, 1);
    EXPECT_EQ(antwort.titel, QStringLiteral("Trafoauswahl"));
    EXPECT_EQ(antwort.zeilen.size(), 16);
    EXPECT_EQ(antwort.markiert, QStringList{QStringLiteral("Kreis 03")});
    EXPECT_EQ(v->gib_sttext(), CQString("Kreis 12"));
    EXPECT_EQ(zeile->form.fsttextEdit->text(), QStringLiteral("Kreis 12"));
}

TEST_P(ZeilenMurvask, InjektionstextImUmspannwerk)
{
    CStoerungserfassungWidgetImpl* f = form();
    f->setze_fe_ms(new CMurvask_fe_ms(CQString("7")));
    CVersorgungsstufen* v = stufe(5);
    CUnterbrHSItem* zeile = behalte(new CUnterbrHSItem(nullptr, CQString("UnterbrechungHS")));
    zeile->setze_unterbrechung(v, false, f);
    // No list mode owns the adapter here.
    const std::unique_ptr<CUnterbrechungItem> adapter_zeile(zeile->gib_item());
    zeile->form.fstkennungBox->setEditText(QString::fromLatin1(INJEKTION));
    EXPECT_EQ(v->gib_stkennung(), CQString(INJEKTION));
    EXPECT_TRUE(zeile->gib_trafomenue()->actions().isEmpty());
    EXPECT_EQ(zeilen("murvask_fe_ms"), 3);
}

INSTANTIATE_TEST_SUITE_P(Datenbanken, ZeilenMurvask,
                         ::testing::Values(CZevavTestDatenbank::SQLite, CZevavTestDatenbank::MariaDB),
                         orvesta::test::zevav_art_name);

}  // namespace
