// The damage data controller and the commands on the active damage form over
// a real SQLite damage database: opening from the tree (once per damage),
// following the active window, deleting after the question (and not after
// "Nein"), a failed deletion that still takes the damage out of memory, and
// copying refused while the damage is being edited.
#include "damage/cschadendatum.h"

#include "damage/cdailyschaden.h"
#include "damage/cschadenerfassungwidget.h"
#include "damage/csedatabase.h"
#include "damage/csekomponentenbaum.h"
#include "damage/schaden_aktiv.h"
#include "damage/schaden_db_registrierung.h"
#include "damage/schaden_registrierung.h"
#include "tests/support/boxantworten.h"

#include "foundation/core/fangen.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/umgebung.h"
#include "foundation/einstellungen/anmeldung.h"
#include "users/db/cbvdatabase.h"
#include "zevav/db/cidatabase.h"
#include "zevav/entry/cfoschadensliste.h"

#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using orvesta::test::CBoxAntworten;

class SchadenDatenbank : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString inf = QStringLiteral("schaden_data.inf");
        QFile::remove(inf);
        ASSERT_TRUE(QFile::copy(QStringLiteral(ORVESTA_SUPPORT_QUELLE "/schaden_data.inf"), inf));
        fmdi = new QMdiArea(&ffenster);
        ffenster.setCentralWidget(fmdi);
        ffenster.resize(1000, 700);
        falt_mdi = gib_mdi_bereich();
        falt_haupt = gib_hauptwidget();
        setze_mdi_bereich(fmdi);
        setze_hauptwidget(&ffenster);
        registriere_schadensdatenbank_dienste();
        registriere_schadensmodul_dienste();
        fstrom = std::make_unique<CIDataBase>(CQString("QSQLITE"),
                                              CQString(QDir::current().absoluteFilePath("strom.sqlite")), 0u,
                                              CQString("Zevav_Schadentest"));
        QString fehler;
        ASSERT_TRUE(fstrom->gib_verbindung()->oeffne_datenbank(fehler, 400, false)) << fehler.toStdString();
        fmodul = std::make_unique<CDailySchaden>(COVmisc::gib_instanz(), nullptr, &ffenster, nullptr, nullptr,
                                                 fstrom.get(), CQString());
        ASSERT_TRUE(fmodul->oeffne_schadensdb(fstrom.get()));
        setze_schadensbaum(&fbaum);
        ffenster.show();
    }
    void TearDown() override
    {
        for (QMdiSubWindow* w : fmdi->subWindowList()) delete w;
        setze_schadensbaum(nullptr);
        fbaum.leere_baum();
        CSchaeden::loesche_alle_schaeden();
        schliesse_schadensdatenbank();
        setze_mdi_bereich(falt_mdi);
        setze_hauptwidget(falt_haupt);
        setze_mit_benutzerverwaltung(false);
    }

    // A stored damage in the list and the tree, not being edited here.
    CSchaden* gespeicherter_schaden(const char* nummer)
    {
        CSchadenSchluessel k;
        k.schluessel.jahr = 2021;
        k.schluessel.evunummer = CQString("10042");
        k.schluessel.netz_nr = CQString("7");
        k.schluessel.spgruppe = static_cast<ESpannungsgruppe>(2);
        k.schluessel.sternpunkt = static_cast<ESternpunkt>(2);
        k.nummer = CQString(nummer);
        auto* s = new CSchaden(k);
        s->setze_string(e_d_s_nr, CQString(nummer));
        CSchaeden::fuege_schaden_hinzu(s);
        EXPECT_EQ(QString(gib_schadensdatenbank()->create_in_db(*s)), QString());
        s->setze_gesperrt(true);
        fbaum.fuege_schaden_ein(s, true);
        return s;
    }
    int zeilen()
    {
        CSEDataBase* db = gib_schadensdatenbank();
        return db->gib_verbindung()->gib_anzahl_records(db->gib_datenstruktur()->gib_tabellenname(0), true,
                                                         CQString());
    }
    void oeffne(CSchaden* s)
    {
        CSchadenDatum datum(&fbaum, CSchadenDatum::e_halten, s, nullptr);
        datum.zeige_schaden(s, false);
        QApplication::processEvents();
    }

    QMainWindow ffenster;
    QMdiArea* fmdi = nullptr;
    QMdiArea* falt_mdi = nullptr;
    QWidget* falt_haupt = nullptr;
    std::unique_ptr<CIDataBase> fstrom;
    std::unique_ptr<CDailySchaden> fmodul;
    CSeKomponentenbaum fbaum{nullptr, 1};
};

TEST_F(SchadenDatenbank, OeffnenAusDemBaumNurEinmal)
{
    CSchaden* s = gespeicherter_schaden("S1");
    ASSERT_EQ(zeilen(), 1);
    auto* item = dynamic_cast<QTreeWidgetItem*>(s->fansicht);
    ASSERT_NE(item, nullptr);
    fbaum.slot_tabelle_gewaehlt(item);
    fbaum.slot_tabelle_gewaehlt(item);
    ASSERT_EQ(fmdi->subWindowList().size(), 1) << "the open form is focused, no second one";
    auto* form = qobject_cast<CSchadenErfassungWidget*>(fmdi->subWindowList().first()->widget());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->gib_schaden(), s);
    EXPECT_TRUE(item->isSelected());
    CSchadenDatum datum(nullptr, CSchadenDatum::e_halten, s, nullptr);
    EXPECT_TRUE(datum.aktiviere_offenes_fenster(s));
    EXPECT_EQ(datum.gib_schaden(), s);
}

TEST_F(SchadenDatenbank, AktivesFensterWaehltImBaum)
{
    CSchaden* a = gespeicherter_schaden("S1");
    CSchaden* b = gespeicherter_schaden("S2");
    oeffne(a);
    oeffne(b);
    ASSERT_EQ(fmdi->subWindowList().size(), 2);
    CSchadenDatum folgen(nullptr, CSchadenDatum::e_halten, nullptr, nullptr);
    fmdi->setActiveSubWindow(fmdi->subWindowList().first());
    EXPECT_TRUE(dynamic_cast<QTreeWidgetItem*>(a->fansicht)->isSelected());
    EXPECT_FALSE(dynamic_cast<QTreeWidgetItem*>(b->fansicht)->isSelected());
    EXPECT_TRUE(fmodul->neues_aktives_fenster(fmdi->subWindowList().first()->widget()));
    EXPECT_TRUE(fmodul->gib_aktion_kopieren()->isEnabled());
    EXPECT_TRUE(fmodul->gib_aktion_loeschen()->isEnabled());
    // Another sub-window changes nothing in the tree.
    fmdi->addSubWindow(new QWidget)->show();
    fmdi->setActiveSubWindow(fmdi->subWindowList().last());
    EXPECT_TRUE(dynamic_cast<QTreeWidgetItem*>(a->fansicht)->isSelected());
}

TEST_F(SchadenDatenbank, LoeschenNurNachJa)
{
    CSchaden* s = gespeicherter_schaden("S1");
    oeffne(s);
    fmdi->setActiveSubWindow(fmdi->subWindowList().first());
    ASSERT_EQ(gib_aktiven_schaden(), s);
    QSignalSpy entfernt(fmodul.get(), &CDailySchaden::entferne_schadennr_signal);
    {
        CBoxAntworten boxen;
        boxen.antworte(QStringLiteral("Nein"));
        fmodul->SlotSchadendatenLoeschen();
        ASSERT_EQ(boxen.texte().size(), 1);
        EXPECT_TRUE(boxen.texte().first().startsWith(QStringLiteral("Schaden entgültig löschen '")));
    }
    EXPECT_EQ(zeilen(), 1);
    EXPECT_EQ(CSchaeden::gib_liste().size(), 1u);
    EXPECT_EQ(fmdi->subWindowList().size(), 1);
    {
        CBoxAntworten boxen;
        boxen.antworte(QStringLiteral("Ja"));
        fmodul->SlotSchadendatenLoeschen();
        EXPECT_EQ(boxen.texte().size(), 1);
    }
    QApplication::processEvents();
    EXPECT_EQ(zeilen(), 0);
    EXPECT_TRUE(CSchaeden::gib_liste().empty());
    EXPECT_TRUE(fmdi->subWindowList().isEmpty());
    EXPECT_EQ(fbaum.topLevelItemCount(), 0);
    EXPECT_EQ(entfernt.count(), 0) << "a damage without fault unlinks nothing";
}

TEST_F(SchadenDatenbank, FehlgeschlagenesLoeschenNimmtDenSchadenTrotzdemAusDemSpeicher)
{
    CSchaden* s = gespeicherter_schaden("S1");
    oeffne(s);
    fmdi->setActiveSubWindow(fmdi->subWindowList().first());
    setze_mit_benutzerverwaltung(true);
    CBoxAntworten boxen;
    boxen.antworte(QStringLiteral("Ja"));
    loesche_aktiven_schaden();
    ASSERT_EQ(boxen.texte().size(), 2);
    EXPECT_TRUE(boxen.texte().last().startsWith(QStringLiteral("Fehler beim Löschen von Schaden "))) << boxen.texte().last().toStdString();
    EXPECT_EQ(zeilen(), 1);
    EXPECT_TRUE(CSchaeden::gib_liste().empty());
    EXPECT_EQ(fbaum.topLevelItemCount(), 0);
}

TEST_F(SchadenDatenbank, InBearbeitungWederLoeschenNochKopieren)
{
    CSchaden* s = gespeicherter_schaden("S1");
    oeffne(s);
    fmdi->setActiveSubWindow(fmdi->subWindowList().first());
    s->setze_gesperrt(false);
    CBoxAntworten boxen;
    fmodul->SlotSchadendatenLoeschen();
    fmodul->SlotKopiereSchadenDaten();
    EXPECT_EQ(boxen.texte(), QStringList({"Schaden wird gerade bearbeitet und kann daher nicht gelöscht werden",
                                          "Schaden wird gerade bearbeitet und kann daher nicht kopiert werden"}));
    EXPECT_EQ(zeilen(), 1);
    EXPECT_EQ(CSchaeden::gib_liste().size(), 1u);
}

}  // namespace
