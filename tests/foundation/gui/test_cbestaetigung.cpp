#include "foundation/gui/cbestaetigung.h"
#include "foundation/widgets/cdatumlineedit2.h"

#include "tests/support/testhilfen.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDateTime>
#include <QPushButton>
#include <QTextBrowser>
#include <QTimer>

using orvesta::test::ImTempVerzeichnis;

namespace {
int fuehre_aus(CBestaetigung& dialog, QPushButton* knopf)
{
    QTimer::singleShot(0, knopf, [knopf] { knopf->click(); });
    return dialog.exec();
}
}  // namespace

class BestaetigungTest : public ImTempVerzeichnis {};

TEST_F(BestaetigungTest, OkOhneHakenGibtTrotzdemEins)
{
    CBestaetigung dialog;
    EXPECT_EQ(fuehre_aus(dialog, dialog.OkButton), 1);
    EXPECT_FALSE(dialog.ist_quittiert());
    CBestaetigung mit_haken;
    mit_haken.setze_quittiert();
    EXPECT_EQ(fuehre_aus(mit_haken, mit_haken.OkButton), 1);
    EXPECT_TRUE(mit_haken.ist_quittiert());
    CBestaetigung abbruch;
    EXPECT_EQ(fuehre_aus(abbruch, abbruch.AbbruchButton), 0);
}

TEST_F(BestaetigungTest, ZeitLoeschenGibtKeineZeit)
{
    CBestaetigung dialog;
    dialog.setze_zeit(CZeitVDN(1, 2, 2024, 10, 30, 0, 0));
    dialog.fumC->click();
    const CZeitVDN zeit = dialog.gib_zeit();
    EXPECT_EQ(zeit.gib_jahr(), 3001);
    EXPECT_TRUE(zeit.ist_ungueltig());
}

TEST_F(BestaetigungTest, AktuelleZeitUebernehmen)
{
    CBestaetigung dialog;
    const QDateTime vorher = QDateTime::currentDateTime().addSecs(-61);
    dialog.fumpB->click();
    const QDateTime zeit = dialog.gib_zeit().gib_qdatetime();
    EXPECT_GE(zeit, vorher);
    EXPECT_LE(zeit, QDateTime::currentDateTime().addSecs(1));
    EXPECT_EQ(dialog.gib_zeit(), dialog.fum->gib_zeit());
}

TEST_F(BestaetigungTest, BearbeitenImFeldWirdUebernommen)
{
    CBestaetigung dialog;
    const int jahr = QDate::currentDate().year();
    dialog.setze_zeit(CZeitVDN(1, 2, jahr, 10, 30, 0, 0));
    dialog.fum->setDateTime(QDateTime(QDate(jahr, 3, 5), QTime(8, 15)));
    EXPECT_EQ(dialog.gib_zeit(), dialog.fum->gib_zeit());
    EXPECT_EQ(dialog.gib_zeit().gib_tag(), 5);
}

TEST_F(BestaetigungTest, VersteckteZeitBehaeltGesetztenWert)
{
    CBestaetigung leer;
    leer.verstecke_zeit();
    EXPECT_EQ(leer.gib_zeit(), CZeitVDN());
    CBestaetigung dialog;
    const CZeitVDN gesetzt(7, 8, QDate::currentDate().year(), 9, 0, 0, 0);
    dialog.setze_zeit(gesetzt);
    dialog.verstecke_zeit();
    EXPECT_TRUE(dialog.fum->isHidden());
    EXPECT_EQ(dialog.gib_zeit(), gesetzt);
}

TEST_F(BestaetigungTest, TextdateiLesen)
{
    EXPECT_TRUE(CBestaetigung::lese_textdatei(fverz.qpfad("fehlt.html")).isEmpty());
    orvesta::test::schreibe_datei(fverz.pfad("hinweis.html"), "<b>Maßnahme</b>");
    CBestaetigung dialog;
    dialog.setze_text(CBestaetigung::lese_textdatei(fverz.qpfad("hinweis.html")));
    EXPECT_EQ(dialog.ftextbroser->toPlainText(), QStringLiteral("Maßnahme"));
}
