// The Murvask customer items: the medium-voltage item on its station
// table (showing, choices and what they write, menus and dialogs by list
// length, read-only faults, the strategy default, the station list), the
// low-voltage item on its place table, both lookups with bound values, the
// form's lookup objects, and both items in the fault-location container.
#include "tests/zevav/entry/fehlerortitem_testhilfe.h"

#include "zevav/entry/cfehlerortcontainerwidget.h"
#include "zevav/entry/cvu_generator.h"
#include "zevav/entry/cfehlerorteitem_murvask.h"
#include "zevav/entry/cfehlerorteitem_ns_murvask.h"
#include "zevav/master/lookups/murvask_fe_ms.h"
#include "zevav/master/lookups/murvask_fe_ns.h"

#include "tests/support/formpruefung.h"

#include "zevav/model/ca_stanlass.h"
#include "zevav/model/cversorgungsstufen.h"

#include "foundation/shell/camisc.h"
#include "foundation/shell/cqmenu.h"
#include "foundation/shell/cqtableview.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/clineedit.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QUrl>

using namespace fehlerortitem_test;

namespace {

// All columns are text, the power sr too, so a row can hold NULL or an empty string where a number
// would be expected. The lookups have to turn both into something the lists can show.
const char* const FE_MS_TABELLE =
    "CREATE TABLE murvask_fe_ms (netz VARCHAR(10), uw VARCHAR(40), stk_ab VARCHAR(20), stk_lang VARCHAR(60), "
    "stat VARCHAR(20), stat_nam VARCHAR(40), sr VARCHAR(12), netzgruppe VARCHAR(20))";
// Each row sets up a case that the tests rely on. ' UW Nord ' and ' Station Zwei ' carry blanks
// that must be trimmed, and K-1 stands there twice to tell distinct lists from complete ones. N-3
// has NULL as its power, the W-4 row has quotes in two names, and one row has an empty substation
// that no list may offer. Network 8 uses the code K-1 again under another name, so a lookup that
// forgets the network is noticed.
const char* const FE_MS_ZEILEN =
    "INSERT INTO murvask_fe_ms VALUES "
    "('7','UW Nord','A1','Kabel Eins','K-1','Station Eins','630','NG1'),"
    "('7',' UW Nord ','A1','Kabel Eins','K-2',' Station Zwei ','400','NG2'),"
    "('7','UW Nord','A1','Kabel Eins','K-1','Station Eins','630','NG1'),"
    "('7','UW Nord','B2','Kabel Zwei','N-3','Station Drei',NULL,'NG1'),"
    "('7','UW O''Brien','X','Freileitung','W-4','O''Hara','10',''),"
    "('7','','Y','Ohne UW','W-5','Leer','1',''),"
    "('8','UW Fremd','Z','Anderes Netz','K-1','Fremde Eins','1','NG9')";

// A substation with n circuits (groups G01 ...) and m stations, all of
// circuit S01.
QString viele(const char* uw, int kreise, int stationen)
{
    // The SQL needs at least one row, so a call with one circuit and no station would give an
    // incomplete statement. viele("UW Viel", 16, 21) gives 15 circuit rows and 21 station rows, 36
    // in all.
    QStringList werte;
    // Pads to two digits, 2 becoming "02", so that the order of the texts is also the order of the
    // numbers and S16 comes after S09.
    const auto nr = [](int i) { return QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')); };
    // Starts at 2 because circuit S01 and group G01 come from the station rows below. These rows
    // have an empty station code, so S02 and the later circuits have no stations to offer.
    for (int i = 2; i <= kreise; ++i)
        werte << QStringLiteral("('7','%1','S%2','Kreis S%2','','','1','G%2')").arg(QLatin1String(uw), nr(i));
    for (int j = 1; j <= stationen; ++j)
        werte << QStringLiteral("('7','%1','S01','Kreis S01','V-%2','Stat V-%2','1','G01')")
                     .arg(QLatin1String(uw), nr(j));
    return QStringLiteral("INSERT INTO murvask_fe_ms VALUES ") + werte.join(QLatin1Char(','));
}

// If this value were pasted into the SQL text, its quotes would end the literal and add a
// condition that is true for any row. An empty result therefore shows that it was compared as
// plain text.
const char* const INJEKTION = "x' OR '1'='1";

// Fixture for the medium-voltage item. It runs once per database kind named in the instantiation
// further down, and it gives each test fresh tables, one lookup for network 7 and a helper that
// builds items on that lookup.
class Murvask : public CItemTest {
protected:
    void SetUp() override
    {
        richte_ein(2, {FE_MS_TABELLE, FE_MS_ZEILEN});
        // A skip or a fatal failure inside richte_ein only leaves that function, not this one.
        // Without this line the setup would go on and use fdb although the database was not
        // prepared.
        if (IsSkipped() || HasFatalFailure()) return;
        // The two substations lie on either side of the limit between menu and dialog. UW Grenze
        // has 15 circuits and 20 stations and still gets menus, while UW Viel has one more of
        // each. If the limit in the item changes, these numbers must change with it.
        ASSERT_TRUE(fdb->sql(viele("UW Viel", 16, 21)));
        ASSERT_TRUE(fdb->sql(viele("UW Grenze", 15, 20)));
        ffe = std::make_unique<CMurvask_fe_ms>(CQString("7"));
    }
    void TearDown() override
    {
        // The lookup goes first, while the database that the base fixture set up is still there.
        ffe.reset();
        CItemTest::TearDown();
    }

    CFehlerorteItem_murvask* item(CVDNFehlerort* fo)
    {
        // The order matters: the lookup has to be in place before the fault location is set,
        // because setting the location fills the boxes and menus from it. An item without a lookup
        // shows empty lists.
        auto* i = behalte(new CFehlerorteItem_murvask(nullptr));
        i->setze_fe_ms(ffe.get());
        i->setze_fehlerort(fo);
        return i;
    }

    // A menu on the button is the sign that the item chose the short form. Without one, a click
    // opens the selection dialog, so the tests use this to tell the two apart.
    static bool hat_menue(QPushButton* b) { return b->menu() != nullptr; }

    // Owned by the fixture. The items only get the raw pointer, so the object must stay in place
    // as long as a test works with them.
    std::unique_ptr<CMurvask_fe_ms> ffe;
};

TEST_P(Murvask, LookupsDesNetzesMitGebundenenWerten)
{
    CMurvask_fe_ms& fe = *ffe;
    // UW Nord appears once although one of its rows has blanks around the name. The row with the
    // empty substation and the one from network 8 are left out, and the result is sorted.
    EXPECT_EQ(fe.gib_umspannwerke(), (QStringList{"UW Grenze", "UW Nord", "UW O'Brien", "UW Viel"}));
    EXPECT_EQ(fe.gib_netzgruppen_liste(CQString("UW Nord")), (QStringList{"NG1", "NG2"}));
    // A popup line is the code, a tab and the name. The plain list below holds the codes alone, in
    // the same order.
    EXPECT_EQ(fe.gib_stk_popliste(CQString("UW Nord")), (QStringList{"A1\tKabel Eins", "B2\tKabel Zwei"}));
    EXPECT_EQ(fe.gib_stk_liste(CQString("UW Nord")), (QStringList{"A1", "B2"}));
    // Groups asked for another substation after the circuits: its own list.
    EXPECT_EQ(fe.gib_netzgruppen_liste(CQString("UW O'Brien")), QStringList());
    EXPECT_EQ(fe.gib_netzgruppen_liste(CQString("UW Nord")), (QStringList{"NG1", "NG2"}));
    // K-1 has two equal rows but gives one line here, and the name of K-2 comes back without its
    // blanks. The generator's list in the next test keeps the duplicate.
    EXPECT_EQ(fe.gib_stat_popliste(CQString("UW Nord"), CQString("A1")),
              (QStringList{"K-1\tStation Eins", "K-2\tStation Zwei"}));
    EXPECT_EQ(fe.gib_sr_liste(CQString("UW Nord"), CQString("A1"), CQString("K-1")), QStringList{"630"});
    // The power of N-3 is NULL in the table and is reported as "0", not as an empty text or an
    // empty list.
    EXPECT_EQ(fe.gib_sr_liste(CQString("UW Nord"), CQString("B2"), CQString("N-3")), QStringList{"0"});
    // The reverse lookups need only the station, since they search the whole network: W-4 leads to
    // its substation, K-2 to its circuit and the name O'Hara back to W-4.
    EXPECT_EQ(fe.gib_uwnam(CQString("W-4")), CQString("UW O'Brien"));
    EXPECT_EQ(fe.gib_stkabk(CQString("K-2")), CQString("A1"));
    EXPECT_EQ(fe.gib_stat(CQString("O'Hara")), CQString("W-4"));
    EXPECT_TRUE(fe.exist_stat(CQString("N-3")));
    // This static lookup takes the network as an argument and does not use the one of the object.
    // K-1 is "Station Eins" in network 7 but "Fremde Eins" in network 8.
    EXPECT_EQ(CMurvask_fe_ms::gib_statnam(CQString("K-1"), CQString("8")), CQString("Fremde Eins"));
    EXPECT_EQ(CMurvask_fe_ms::gib_statnam(CQString("K-9"), CQString("7")), CQString());

    // Free text reaches every lookup: a quote is data, never SQL.
    const CQString boese(INJEKTION);
    EXPECT_TRUE(fe.gib_netzgruppen_liste(boese).isEmpty());
    EXPECT_TRUE(fe.gib_stk_popliste(boese).isEmpty());
    EXPECT_TRUE(fe.gib_stat_popliste(boese, boese).isEmpty());
    // Substation and circuit are real here, so only the station value can make the list empty.
    // This covers the third bound value separately.
    EXPECT_TRUE(fe.gib_sr_liste(CQString("UW Nord"), CQString("A1"), boese).isEmpty());
    EXPECT_EQ(fe.gib_uwnam(boese), CQString());
    EXPECT_EQ(fe.gib_stkabk(boese), CQString());
    EXPECT_EQ(fe.gib_stat(boese), CQString());
    EXPECT_FALSE(fe.exist_stat(boese));
    EXPECT_EQ(CMurvask_fe_ms::gib_statnam(boese, CQString("7")), CQString());
    // The network given to the constructor is bound as well. An unknown network gives an empty
    // list and no error.
    EXPECT_EQ(CMurvask_fe_ms(boese).gib_umspannwerke(), QStringList());
}

// The generator's station list: query order, duplicates kept, names and
// sr values in step; the circuit is bound like any value.
TEST_P(Murvask, StationslisteMitNamenUndLeistungInSchritt)
{
    CMurvask_fe_ms& fe = *ffe;
    EXPECT_EQ(fe.gib_stat_liste(CQString("UW Nord"), CQString("A1")), (QStringList{"K-1", "K-2", "K-1"}));
    // This list and the power list take no arguments: they belong to the last call of
    // gib_stat_liste and must be read before the next one. Index 1 in all three is the same row,
    // K-2 with "Station Zwei" and 400.
    EXPECT_EQ(fe.gib_statnam_liste(), (QStringList{"Station Eins", "Station Zwei", "Station Eins"}));
    EXPECT_EQ(fe.gib_stat_sr_liste(), (QStringList{"630", "400", "630"}));
    EXPECT_EQ(fe.gib_stat_liste(CQString("UW Nord"), CQString("B2")), (QStringList{"N-3"}));
    EXPECT_EQ(fe.gib_stat_sr_liste(), (QStringList{"0"}));
    EXPECT_EQ(fe.gib_stat_liste(CQString("UW O'Brien"), CQString("X")), (QStringList{"W-4"}));
    EXPECT_EQ(fe.gib_statnam_liste(), (QStringList{"O'Hara"}));
    // A query without rows also has to empty the name list, otherwise the names of the previous
    // circuit would stay behind and no longer match the codes.
    EXPECT_TRUE(fe.gib_stat_liste(CQString("UW Nord"), CQString(INJEKTION)).isEmpty());
    EXPECT_TRUE(fe.gib_statnam_liste().isEmpty());
    // The kind comes from the start of the code: K-1 gives 1, N-3 gives 0 and W-4 gives 2. A small
    // letter, a letter without the dash and an empty code all count as unknown and give 99999999.
    const struct {
        const char* stat;
        int art;
    } arten[] = {{"K-1", 1}, {"N-3", 0}, {"W-4", 2}, {"k-1", 99999999}, {"K", 99999999}, {"", 99999999}};
    for (const auto& a : arten) EXPECT_EQ(CMurvask_fe_ms::gib_stationsart(CQString(a.stat)), a.art) << a.stat;
}

TEST_P(Murvask, ZeigenFuelltOhneZuSchreiben)
{
    // The argument of fall is the voltage group of the new fault. The tests use 2 for medium
    // voltage, 0 for low voltage and 5 for high voltage.
    CStoerung* s = fall(2);
    CVDNFehlerort* fo = s->gib_erster_fehlerort();
    fo->setze_uwsw(CQString("UW Alt"));
    fo->setze_stkabk(CQString("A1"));
    fo->setze_stknam(CQString("Kabel Eins"));
    fo->setze_netzgrp(CQString("NG2"));
    fo->setze_zwischenstat(CQString("K-1"));
    fo->setze_undstat(CQString("K-2"));
    fo->setze_strasse(CQString("Eigener Name"));
    fo->setze_strategie(true);
    // The snapshot is taken before the item exists. Filling boxes and edits changes their texts,
    // and the item must not take these changes for input and write them back into the record.
    const QStringList vorher = inhalt(*fo);
    CFehlerorteItem_murvask* i = item(fo);
    EXPECT_EQ(inhalt(*fo), vorher);
    // A substation the table does not list is shown, last.
    EXPECT_EQ(eintraege(i->cuwswBox), (QStringList{"UW Grenze", "UW Nord", "UW O'Brien", "UW Viel", "UW Alt"}));
    // "UW Alt" is in the record but not in the table. It has to be added to the box, since the
    // stored value would otherwise not be visible to the user.
    EXPECT_EQ(i->cuwswBox->currentText(), QString("UW Alt"));
    EXPECT_EQ(i->fnetzgrpEdit->text(), QString("NG2"));
    EXPECT_EQ(i->fstkabkEdit->text(), QString("A1"));
    EXPECT_EQ(i->fstkbezeichnungEdit->text(), QString("Kabel Eins"));
    // Names are looked up where the record has none; the code is the tip.
    EXPECT_EQ(i->fzwischenstatEdit->text(), QString("Station Eins"));
    EXPECT_EQ(i->fzwischenstatEdit->toolTip(), QString("K-1"));
    // The record has its own street text, so it wins over "Station Zwei", the table's name for
    // K-2. The tip still shows the stored code.
    EXPECT_EQ(i->fundstatEdit->text(), QString("Eigener Name"));
    EXPECT_EQ(i->fundstatEdit->toolTip(), QString("K-2"));
    EXPECT_TRUE(i->fstrategieBox->isChecked());
    // isHidden tells whether a widget was hidden explicitly. isVisible would be false for all of
    // them, because the item itself is not shown in this test. The strategy box still follows the
    // record while it is hidden.
    EXPECT_TRUE(i->fstrategieBox->isHidden());
    EXPECT_TRUE(i->csrBox->isHidden());
    EXPECT_TRUE(i->fstationslistepB->isHidden());
    // No substation of the table: no groups, no circuits, no stations.
    EXPECT_FALSE(i->fnetzgrpButton->isEnabled());
    EXPECT_FALSE(i->fstkabkButton->isEnabled());
    EXPECT_FALSE(i->fzwischenstatButton->isEnabled());
    i->setze_nummer(3);
    EXPECT_EQ(i->fnrLabel->text(), QString("3"));
}

TEST_P(Murvask, AuswahlenSchreibenIhreFelder)
{
    CStoerung* s = fall(2);
    CVDNFehlerort* fo = s->gib_erster_fehlerort();
    CFehlerorteItem_murvask* i = item(fo);
    // An item on an empty record leaves it equal to a newly made one, so the values found below
    // come from the choices alone.
    EXPECT_EQ(inhalt(*fo), inhalt(CVDNFehlerort(nullptr)));

    // The index is looked up by text, so the test does not depend on the place of the substation
    // in the list. The change stores the substation and loads the groups and circuits for it.
    i->cuwswBox->setCurrentIndex(i->cuwswBox->findText(QStringLiteral("UW Nord")));
    EXPECT_EQ(fo->gib_uwsw(), CQString("UW Nord"));
    ASSERT_TRUE(hat_menue(i->fnetzgrpButton));
    ASSERT_TRUE(hat_menue(i->fstkabkButton));
    EXPECT_TRUE(i->fnetzgrpButton->isEnabled());

    // The actions stand in the order of the lookup's list. UW Nord has NG1 and NG2, so action 1 is
    // NG2. The action is triggered directly, because a click on a button with a menu would open
    // the menu.
    i->gib_netzgrp_menue()->actions().at(1)->trigger();
    EXPECT_EQ(fo->gib_netzgrp(), CQString("NG2"));
    EXPECT_EQ(i->fnetzgrpEdit->text(), QString("NG2"));

    // One choice writes two fields, the circuit's code and its name, and then loads the stations
    // of the circuit.
    i->gib_stkabk_menue()->actions().at(0)->trigger();
    EXPECT_EQ(fo->gib_stkabk(), CQString("A1"));
    EXPECT_EQ(fo->gib_stknam(), CQString("Kabel Eins"));
    // The circuit's stations: two, in a menu on each station button.
    EXPECT_EQ(i->gib_stat_popliste(), (QStringList{"K-1\tStation Eins", "K-2\tStation Zwei"}));
    ASSERT_TRUE(hat_menue(i->fzwischenstatButton));
    ASSERT_TRUE(hat_menue(i->fundstatButton));
    EXPECT_TRUE(i->fzwischenstatButton->isEnabled());

    // A station choice also writes two fields. The name of the first station goes into the
    // record's ort and its code into zwischenstat; for the second station below they are strasse
    // and undstat.
    i->gib_zwischenstat_menue()->actions().at(1)->trigger();
    EXPECT_EQ(fo->gib_ort(), CQString("Station Zwei"));
    EXPECT_EQ(fo->gib_zwischenstat(), CQString("K-2"));
    EXPECT_EQ(i->fzwischenstatEdit->toolTip(), QString("K-2"));
    i->gib_undstat_menue()->actions().at(0)->trigger();
    EXPECT_EQ(fo->gib_strasse(), CQString("Station Eins"));
    EXPECT_EQ(fo->gib_undstat(), CQString("K-1"));

    // Typed texts: a name the table does not know keeps no code.
    i->fzwischenstatEdit->setText(QStringLiteral("Irgendwo"));
    EXPECT_EQ(fo->gib_ort(), CQString("Irgendwo"));
    EXPECT_EQ(fo->gib_zwischenstat(), CQString());
    EXPECT_EQ(i->fzwischenstatEdit->toolTip(), QString());
    i->fundstatEdit->setText(QStringLiteral("O'Hara"));
    EXPECT_EQ(fo->gib_strasse(), CQString("O'Hara"));
    // W-4 belongs to UW O'Brien while UW Nord is chosen. A typed name is searched in the whole
    // network and not only in the stations of the current circuit.
    EXPECT_EQ(fo->gib_undstat(), CQString("W-4"));

    // Every field can be cleared.
    for (QLineEdit* e : {static_cast<QLineEdit*>(i->fnetzgrpEdit), static_cast<QLineEdit*>(i->fstkabkEdit),
                         static_cast<QLineEdit*>(i->fstkbezeichnungEdit), static_cast<QLineEdit*>(i->fzwischenstatEdit),
                         static_cast<QLineEdit*>(i->fundstatEdit)})
        e->clear();
    i->cuwswBox->setEditText(QString());
    // Equality with an empty record also covers what has no edit of its own: clearing the two
    // station names must take their codes away too.
    EXPECT_EQ(inhalt(*fo), inhalt(CVDNFehlerort(nullptr)));
}

TEST_P(Murvask, HandeingabeSchaltetStationsknoepfe)
{
    CStoerung* s = fall(2);
    CFehlerorteItem_murvask* i = item(s->gib_erster_fehlerort());
    i->cuwswBox->setCurrentIndex(i->cuwswBox->findText(QStringLiteral("UW Nord")));
    struct SFall {
        const char* abk;
        const char* lang;
        bool knoepfe;
    };
    // The buttons work only if code and name fit the same circuit. B2 with "Kabel Eins" mixes two
    // circuits, and "A" is just the beginning of A1, so both leave the buttons disabled.
    const SFall faelle[] = {{"B2", "Kabel Zwei", true}, {"B2", "Kabel Eins", false}, {"A1", "Kabel Eins", true},
                            {"A", "Kabel Eins", false}};
    for (const SFall& f : faelle) {
        SCOPED_TRACE(f.abk);
        // Code and name are set one after the other, so for a moment the new code stands beside
        // the old name. The buttons are therefore checked only after both texts are in.
        i->fstkabkEdit->setText(QLatin1String(f.abk));
        i->fstkbezeichnungEdit->setText(QString::fromUtf8(f.lang));
        EXPECT_EQ(i->fzwischenstatButton->isEnabled(), f.knoepfe);
        EXPECT_EQ(i->fundstatButton->isEnabled(), f.knoepfe);
    }
    // A new substation keeps the typed texts and reloads its lists.
    i->cuwswBox->setCurrentIndex(i->cuwswBox->findText(QStringLiteral("UW O'Brien")));
    EXPECT_EQ(i->fstkabkEdit->text(), QString("A"));
    // UW O'Brien has the single circuit X. Its only row has an empty group, which is why the group
    // button has nothing to offer and is disabled.
    EXPECT_EQ(i->gib_stkabk_menue()->actions().size(), 1);
    EXPECT_FALSE(i->fnetzgrpButton->isEnabled());
}

TEST_P(Murvask, MenueOderDialogNachListenlaenge)
{
    struct SFall {
        const char* uw;
        bool menue;
    };
    for (const SFall& f : {SFall{"UW Grenze", true}, SFall{"UW Viel", false}}) {
        SCOPED_TRACE(f.uw);
        CStoerung* s = fall(2);
        CVDNFehlerort* fo = s->gib_erster_fehlerort();
        fo->setze_uwsw(CQString(f.uw));
        // S01 is the circuit that carries all the stations of both substations. With any other
        // circuit the station list would be empty and its length could not be tested.
        fo->setze_stkabk(CQString("S01"));
        CFehlerorteItem_murvask* i = item(fo);
        // 15 groups and circuits or 20 stations: menus; one more: dialogs.
        EXPECT_EQ(hat_menue(i->fnetzgrpButton), f.menue);
        EXPECT_EQ(hat_menue(i->fstkabkButton), f.menue);
        EXPECT_EQ(hat_menue(i->fzwischenstatButton), f.menue);
        EXPECT_EQ(hat_menue(i->fundstatButton), f.menue);
        EXPECT_TRUE(i->fstkabkButton->isEnabled());
        // The rest of the loop deals with the dialogs, which only UW Viel opens.
        if (f.menue) continue;

        // Gives the answer for the next selection dialog and must exist before the click. It also
        // records how often it was asked, which rows were offered and which one was marked. Where
        // several of these objects exist, the newest one answers.
        CAuswahlAntwort kreis(QStringLiteral("S16"));
        i->fstkabkButton->click();
        ASSERT_EQ(kreis.gefragt, 1);
        EXPECT_EQ(kreis.zeilen.size(), 16);
        // The dialog opens with the stored circuit marked, so the user can see what is set at
        // present.
        EXPECT_EQ(kreis.markiert, QStringList{"S01"});
        EXPECT_EQ(fo->gib_stkabk(), CQString("S16"));
        EXPECT_EQ(fo->gib_stknam(), CQString("Kreis S16"));

        CAuswahlAntwort gruppe(QStringLiteral("G07"));
        i->fnetzgrpButton->click();
        ASSERT_EQ(gruppe.gefragt, 1);
        EXPECT_EQ(gruppe.titel, QString("Netzgruppenauswahl"));
        EXPECT_EQ(fo->gib_netzgrp(), CQString("G07"));
        EXPECT_EQ(i->fnetzgrpEdit->text(), QString("G07"));

        // Back to the circuit with 21 stations.
        i->fstkabkEdit->setText(QStringLiteral("S01"));
        i->fstkbezeichnungEdit->setText(QStringLiteral("Kreis S01"));
        ASSERT_EQ(i->gib_stat_popliste().size(), 21);
        CAuswahlAntwort station(QStringLiteral("V-21"));
        i->fzwischenstatButton->click();
        ASSERT_EQ(station.gefragt, 1);
        EXPECT_EQ(fo->gib_ort(), CQString("Stat V-21"));
        EXPECT_EQ(fo->gib_zwischenstat(), CQString("V-21"));
        // An empty answer stands for a cancelled dialog. The question is asked once, but the
        // record's station code stays empty as it was.
        CAuswahlAntwort abbruch{QString()};
        i->fundstatButton->click();
        ASSERT_EQ(abbruch.gefragt, 1);
        EXPECT_EQ(fo->gib_undstat(), CQString());
        CAuswahlAntwort zweite(QStringLiteral("V-03"));
        i->fundstatButton->click();
        EXPECT_EQ(fo->gib_undstat(), CQString("V-03"));
        EXPECT_EQ(fo->gib_strasse(), CQString("Stat V-03"));
        EXPECT_EQ(i->fundstatEdit->toolTip(), QString("V-03"));
    }
}

TEST_P(Murvask, SchreibgeschuetztNimmtNichtsAn)
{
    // Covers both ways to lock the item. Either the fault refuses writing before the item is
    // built, or the item is switched off after it was filled.
    for (bool per_fehler : {true, false}) {
        SCOPED_TRACE(per_fehler ? "Fehler schreibgeschützt" : "setze_bearbeitbar(false)");
        CStoerung* s = fall(2);
        CVDNFehlerort* fo = s->gib_erster_fehlerort();
        fo->setze_uwsw(CQString("UW Nord"));
        fo->setze_stkabk(CQString("A1"));
        // Cause 61 would set the strategy if the default were applied. This makes the call of
        // setze_strategie_vorgabe below a real check and not one that would change nothing anyway.
        fo->setze_ursache_code("61");
        if (per_fehler) s->setze_schreibstatus(false);
        CFehlerorteItem_murvask* i = item(fo);
        if (!per_fehler) i->setze_bearbeitbar(false);
        const QStringList vorher = inhalt(*fo);
        for (QWidget* w : std::initializer_list<QWidget*>{i->cuwswBox, i->fnetzgrpEdit, i->fstkabkEdit,
                                                          i->fstkbezeichnungEdit, i->fzwischenstatEdit,
                                                          i->fundstatEdit, i->fnetzgrpButton, i->fstkabkButton,
                                                          i->fzwischenstatButton, i->fundstatButton})
            EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
        // Disabling a widget keeps the user out, but texts set by the program still send their
        // signals. The calls from here on show that the item's slots refuse the change themselves.
        i->cuwswBox->setEditText(QStringLiteral("UW O'Brien"));
        i->fstkabkEdit->setText(QStringLiteral("B2"));
        i->fzwischenstatEdit->setText(QStringLiteral("Station Drei"));
        i->cstkbezeichnungSlot(1);
        i->czwischenstatSlot(0);
        i->cundstatSlot(1);
        i->cnetzgrpSlot(0);
        i->strategieSlot(true);
        i->setze_strategie_vorgabe();
        EXPECT_EQ(inhalt(*fo), vorher);
        // Only the item's own switch can be turned back here. After that, the button and the box
        // must be enabled again.
        if (!per_fehler) {
            i->setze_bearbeitbar(true);
            EXPECT_TRUE(i->fstkabkButton->isEnabled());
            EXPECT_TRUE(i->cuwswBox->isEnabled());
        }
    }
}

TEST_P(Murvask, StrategieFolgtDerUrsache)
{
    CStoerung* s = fall(2);
    CVDNFehlerort* fo = s->gib_erster_fehlerort();
    CFehlerorteItem_murvask* i = item(fo);
    struct SFall {
        const char* code;
        bool strategie;
    };
    // The expected values show that the first digit alone does not decide: 11 gives the strategy
    // and 13 does not. An empty code counts as no strategy.
    const SFall faelle[] = {{"61", true}, {"13", false}, {"11", true}, {"62", true}, {"00", false},
                            {"44", false}, {"90", false}, {"", false}};
    for (const SFall& f : faelle) {
        SCOPED_TRACE(f.code);
        // Starts from the opposite of the expected value, so a rule that does nothing fails in
        // every row.
        fo->setze_strategie(!f.strategie);
        fo->setze_ursache_code(f.code);
        i->ursache_geaendert();
        EXPECT_EQ(fo->ist_strategie(), f.strategie);
        EXPECT_EQ(i->fstrategieBox->isChecked(), f.strategie);
    }
    // The container's hook reaches the same rule.
    fo->setze_ursache_code("30");
    // The last row above left the strategy off, so the true value must come from this call. It
    // goes through the base class, which is how the container knows its items.
    static_cast<CFehlerortKundenitem*>(i)->setze_strategie_vorgabe();
    EXPECT_TRUE(fo->ist_strategie());
}

TEST_P(Murvask, HochspannungUndSchaltversager)
{
    CStoerung* hs = fall(5);
    hs->gib_erster_fehlerort()->setze_uwsw(CQString("UW Nord"));
    hs->gib_erster_fehlerort()->setze_stkabk(CQString("A1"));
    CFehlerorteItem_murvask* i = item(hs->gib_erster_fehlerort());
    EXPECT_EQ(i->fuwswLabel->text(), QString("UW / SW"));
    // At high voltage the item has no stations to enter, so both station buttons and both edits
    // are hidden.
    for (QWidget* w : std::initializer_list<QWidget*>{i->fzwischenstatButton, i->fzwischenstatEdit, i->fundstatButton,
                                                      i->fundstatEdit})
        EXPECT_TRUE(w->isHidden());
    // A1 has stations in the table, so the list is empty because of the voltage group and not for
    // lack of rows.
    EXPECT_TRUE(i->gib_stat_popliste().isEmpty());

    CStoerung* sv = fall(2);
    // With this flag set the item shows other words for the circuit fields and hides the first
    // station's edit, although the voltage group is still 2.
    sv->setze_schaltversager(true);
    CFehlerorteItem_murvask* j = item(sv->gib_erster_fehlerort());
    EXPECT_EQ(j->fstkabkButton->text(), QString("Schaltfeld-Nr."));
    EXPECT_EQ(j->fstkbezLabel->text(), QString("Schaltfeld-\nBezeichnung"));
    EXPECT_TRUE(j->fzwischenstatEdit->isHidden());
}

TEST_P(Murvask, UmspannwerkAusAnderemFehlerortWirdNurGezeigt)
{
    CStoerung* s = fall(2);
    CVDNFehlerort* erster = s->gib_erster_fehlerort();
    // The second location belongs to the same fault. Its substation and circuit are a proposal for
    // the first one, which has none of its own.
    CVDNFehlerort* zweiter = s->neuer_fehlerort(true);
    zweiter->setze_uwsw(CQString("UW O'Brien"));
    zweiter->setze_stkabk(CQString("X"));
    CFehlerorteItem_murvask* i = item(erster);
    EXPECT_EQ(i->cuwswBox->currentText(), QString("UW O'Brien"));
    EXPECT_EQ(i->fstkabkEdit->text(), QString("X"));
    // The proposal is only on the screen. A fault that is merely opened must not gain a substation
    // in its first location.
    EXPECT_EQ(erster->gib_uwsw(), CQString());
    EXPECT_EQ(erster->gib_stkabk(), CQString());
    // Taking it stores it.
    i->cuwswBox->activated(i->cuwswBox->currentIndex());
    EXPECT_EQ(erster->gib_uwsw(), CQString("UW O'Brien"));

    // Else a stage's known station gives its substation.
    CStoerung* v = fall(2);
    // K-9 is not in the table and has to be skipped, so that the second stage with W-4 can lead to
    // UW O'Brien.
    v->neue_versorgungsstufe(true)->setze_stkennung(CQString("K-9"));
    v->neue_versorgungsstufe(true)->setze_stkennung(CQString("W-4"));
    CFehlerorteItem_murvask* k = item(v->gib_erster_fehlerort());
    EXPECT_EQ(k->cuwswBox->currentText(), QString("UW O'Brien"));
    EXPECT_EQ(v->gib_erster_fehlerort()->gib_uwsw(), CQString());

    // A write-protected fault derives nothing.
    CStoerung* g = fall(2);
    g->neuer_fehlerort(true)->setze_uwsw(CQString("UW Nord"));
    g->setze_schreibstatus(false);
    CFehlerorteItem_murvask* j = item(g->gib_erster_fehlerort());
    EXPECT_EQ(j->cuwswBox->currentText(), QString());
    // The four substations of the table are still listed. Only the proposal is missing, although
    // the second location holds UW Nord.
    EXPECT_EQ(j->cuwswBox->count(), 4);
}

// Records what the desktop is asked to open.
class COeffner : public QObject {
    Q_OBJECT
public:
    // While this object lives, Qt passes file URLs to the slot named here and starts no program.
    // The slot is found by its name, so it must stay a slot of a class with Q_OBJECT, and the two
    // names must change together.
    COeffner() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "oeffne"); }
    // Removes the handler again. Otherwise Qt would keep a pointer to an object that is gone and
    // use it for the next file URL.
    ~COeffner() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    QList<QUrl> urls;
public slots:
    void oeffne(const QUrl& url) { urls << url; }
};

TEST_P(Murvask, StationslisteGehtAnDenDesktop)
{
    CStoerung* s = fall(2);
    auto* i = behalte(new CFehlerorteItem_murvask(nullptr));
    i->setze_fe_ms(ffe.get());
    // Setting the whole fault and not one location puts the item into generator mode. The button
    // for the station list is shown there, while it is hidden for an item on a fault location.
    i->setze_stoerung(s);
    EXPECT_FALSE(i->fstationslistepB->isHidden());
    COeffner oeffner;
    QSettings konfiguration(QDir::current().absoluteFilePath(QStringLiteral("orvesta.ini")), QSettings::IniFormat);
    // Keeps the configuration that was active before, because the item reads the file name from
    // the global one, which the next line replaces.
    QSettings* alte_konfiguration = gib_konfiguration();
    setze_konfiguration(&konfiguration);
    const QString schluessel = QStringLiteral("Zevav/ExterneExceltabelle/Datei");
    // The blanks and the semicolon in the name check that the path arrives as one file URL and is
    // not split or read as a command.
    const QString datei = QDir::current().absoluteFilePath(QStringLiteral("stationen; rm -rf.xlsx"));
    {
        // Creates an empty file, since the item opens only what exists. The block closes it before
        // the first click.
        QFile f(datei);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    struct SFall {
        QString wert;
        int geoeffnet;
    };
    // No setting and a file that is missing both open nothing. Only the existing file is handed
    // over, and exactly once.
    const SFall faelle[] = {{QString(), 0}, {datei + QStringLiteral(".fehlt"), 0}, {datei, 1}};
    for (const SFall& f : faelle) {
        konfiguration.setValue(schluessel, f.wert);
        oeffner.urls.clear();
        i->fstationslistepB->click();
        ASSERT_EQ(oeffner.urls.size(), f.geoeffnet) << f.wert.toStdString();
        if (f.geoeffnet) EXPECT_EQ(oeffner.urls[0], QUrl::fromLocalFile(datei));
    }
    // The configuration set above is a local object and ends with this test, so the earlier one
    // has to be put back before that.
    setze_konfiguration(alte_konfiguration);
}

TEST_P(Murvask, GeneratorUndVersorgungsstufe)
{
    CStoerung* s = fall(2);
    CVersorgungsstufen* vu = s->neue_versorgungsstufe(true);
    vu->setze_stkennung(CQString("K-2"));
    vu->setze_unterbr_scheinleistung_direkt(99999999.0);

    auto* g = behalte(new CFehlerorteItem_murvask(nullptr));
    g->setze_fe_ms(ffe.get());
    int signale = 0;
    // Connected before the fault is set, so that signals sent while the item fills itself would be
    // counted too. The count must still be 0 after filling.
    QObject::connect(g, &CFehlerorteItem_murvask::wert_geandert_signal, [&signale] { ++signale; });
    g->setze_stoerung(s);
    EXPECT_TRUE(g->ist_generatormodus());
    // Nothing was entered here: the stage has station K-2, and the table leads from it to UW Nord,
    // then to circuit A1 and its name.
    EXPECT_EQ(g->cuwswBox->currentText(), QString("UW Nord"));
    EXPECT_EQ(g->fstkabkEdit->text(), QString("A1"));
    EXPECT_EQ(g->fstkbezeichnungEdit->text(), QString("Kabel Eins"));
    EXPECT_EQ(signale, 0);
    g->cuwswBox->activated(0);
    EXPECT_EQ(signale, 1);

    auto* v = behalte(new CFehlerorteItem_murvask(nullptr));
    v->setze_fe_ms(ffe.get());
    // The third way to use the item, on a single supply stage. It is not in fault location mode
    // then, and the second station's edit shows the station code in place of a name.
    v->setze_versorgungsstufe(vu);
    EXPECT_FALSE(v->ist_fehlerortmodus());
    EXPECT_EQ(v->fundstatEdit->text(), QString("K-2"));
    EXPECT_EQ(v->fstkabkEdit->text(), QString("A1"));
    // The missing power leaves the box empty.
    EXPECT_EQ(v->csrBox->currentText(), QString());
    int vsignale = 0;
    QObject::connect(v, &CFehlerorteItem_murvask::wert_geandert_signal, [&vsignale] { ++vsignale; });
    v->czwischenstatSlot(0);
    EXPECT_EQ(v->fzwischenstatEdit->text(), QString("Station Eins"));
    EXPECT_EQ(v->fundstatEdit->text(), QString("K-1"));
    EXPECT_EQ(eintraege(v->csrBox), QStringList{"630"});
    EXPECT_GE(vsignale, 1);
    // Nothing of the stage or the fault's records changed.
    EXPECT_EQ(vu->gib_stkennung(), CQString("K-2"));
    EXPECT_EQ(inhalt(*s->gib_erster_fehlerort()), inhalt(CVDNFehlerort(nullptr)));
}

// The stage generator of customer version 2 on the form's lookup: the
// filter combos from the item and the lookup, the circuit name, the
// stations of substation and circuit with their kinds, and begin and end
// of the first stage whose station the lookup knows.
TEST_P(Murvask, StationsgeneratorAufDemLookupDesFormulars)
{
    CStoerungserfassungWidgetImpl* f = form();
    // The form takes ownership of the lookup, which is why it is created with new and not held by
    // the test.
    f->setze_fe_ms(new CMurvask_fe_ms(CQString("7")));
    CStoerung* s = fall(2);
    s->setze_ta(CZeitVDN(5, 3, 2024, 8, 0, 0, 0));
    // X-1 is not in the table and lasts from 9:00 to 9:30, while K-2 is known and lasts from 10:00
    // to 10:30. The begin of 10:00 expected below therefore shows that the first stage was
    // skipped.
    for (const char* kennung : {"X-1", "K-2"}) {
        CVersorgungsstufen* vu = s->neue_versorgungsstufe(true);
        vu->setze_stkennung(CQString(kennung));
        const int stunde = kennung[0] == 'X' ? 9 : 10;
        vu->setze_beginn(CZeitVDN(5, 3, 2024, stunde, 0, 0, 0), true, false);
        vu->setze_ende(CZeitVDN(5, 3, 2024, stunde, 30, 0, 0), true);
    }
    CVU_generator d(nullptr, CQString("CVU_generator"), true, Qt::WindowFlags(), false, true);
    // The form has to be set before the fault, because the generator gets its lookup from the form
    // and needs it when it fills in the fault's data.
    d.setze_stoerungswidget(f);
    d.setze_stoerung(s);
    EXPECT_EQ(d.form.cuwswBox->currentText(), QStringLiteral("UW Nord"));
    EXPECT_EQ(d.form.cstkabkBox->currentText(), QStringLiteral("A1"));
    EXPECT_EQ(d.form.fstkbezeichnungEdit->text(), QStringLiteral("Kabel Eins"));
    EXPECT_EQ(d.gib_zeit_beginn(), CZeitVDN(5, 3, 2024, 10, 0, 0, 0));
    // Reads the table through its model, joins the cells of each row with a bar and sorts the
    // rows. The comparison then does not depend on the order in which the table shows them.
    const auto zeilen = [&d] {
        QStringList t;
        const QAbstractItemModel* m = d.gib_tabelle()->gib_datenmodell();
        for (int r = 0; r < m->rowCount(); ++r) {
            QStringList z;
            for (int c = 0; c < m->columnCount(); ++c) z << m->index(r, c).data().toString();
            t << z.join(QLatin1Char('|'));
        }
        t.sort();
        return t;
    };
    // K-1 is there twice because the generator works on the list that keeps duplicates. The last
    // column is the kind taken from the code, so a K code appears as LV-Trafo.
    EXPECT_EQ(zeilen(), (QStringList{"K-1|Station Eins|630|LV-Trafo", "K-1|Station Eins|630|LV-Trafo",
                                     "K-2|Station Zwei|400|LV-Trafo"}));
    // The substation's circuits, then the second circuit.
    d.cuwswSlot(0);
    EXPECT_EQ(eintraege(d.form.cstkabkBox), (QStringList{"A1", "B2"}));
    // The index is set first and the slot is then called with the same number, so that the box and
    // the argument agree as they would after a choice.
    d.form.cstkabkBox->setCurrentIndex(1);
    d.cstkabkSlot(1);
    EXPECT_EQ(d.form.fstkbezeichnungEdit->text(), QStringLiteral("Kabel Zwei"));
    // Shows two rules in one row: the NULL power arrives as 0, and the N code appears as
    // ONS-Trafo.
    EXPECT_EQ(zeilen(), (QStringList{"N-3|Station Drei|0|ONS-Trafo"}));
}

TEST_P(Murvask, FormPasstUndBild)
{
    CStoerung* s = fall(2);
    CVDNFehlerort* fo = s->gib_erster_fehlerort();
    fo->setze_uwsw(CQString("UW Nord"));
    fo->setze_stkabk(CQString("A1"));
    fo->setze_stknam(CQString("Kabel Eins"));
    fo->setze_zwischenstat(CQString("K-1"));
    fo->setze_undstat(CQString("K-2"));
    CFehlerorteItem_murvask* i = item(fo);
    i->setze_nummer(1);
    // The item is shown first so that its layout has real sizes. The check that the texts fit and
    // the picture both depend on them.
    i->show();
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(i));
    // Saving a picture does not create directories, so the target has to exist before. mkpath also
    // succeeds if it is already there.
    QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE));
    EXPECT_TRUE(i->grab().save(QStringLiteral(ORVESTA_TEST_ARTEFAKTE) + QStringLiteral("/fehlerortitem_murvask.png")));
}

// ---- the form's lookup objects and the container ----

TEST_P(Murvask, FormHaeltDieLookupsDesFehlers)
{
    CStoerungserfassungWidgetImpl* f = form();
    EXPECT_EQ(f->gib_fe_ms(), nullptr);
    EXPECT_EQ(f->gib_fe_ns(), nullptr);
    registriere_fehlerortitems_murvask();
    const SKundenitemArt* ms = gib_kundenitem_art(EKundenitem::murvask);
    ASSERT_NE(ms, nullptr);
    CStoerung* s = fall(2);
    // Preparing creates the lookup for the fault's network and leaves it in the form. That is why
    // the form has none before this call and one for network 7 after it.
    EXPECT_EQ(ms->vorbereiten(*s, f), CQString());
    ASSERT_NE(f->gib_fe_ms(), nullptr);
    EXPECT_EQ(f->gib_fe_ms()->gib_netz(), CQString("7"));
    EXPECT_EQ(f->gib_fe_ms()->gib_umspannwerke().size(), 4);
    // A second fault's object replaces the first, which the form frees.
    EXPECT_EQ(ms->vorbereiten(*s, f), CQString());
    CFehlerortKundenitem* k = ms->erzeuge(nullptr, f);
    // The item was created without a parent, so nothing else deletes it. The pointer holds the
    // widget behind the interface, and deleting that removes the whole item.
    std::unique_ptr<QWidget> halter(k->gib_widget());
    auto* item = dynamic_cast<CFehlerorteItem_murvask*>(k);
    ASSERT_NE(item, nullptr);
    // The item uses the very object that the form holds and not a copy, so it depends on the
    // form's lookup staying in place.
    EXPECT_EQ(item->gib_fe_ms(), f->gib_fe_ms());
    // Without a form the item works without lists.
    CFehlerortKundenitem* ohne = ms->erzeuge(nullptr, nullptr);
    std::unique_ptr<QWidget> halter2(ohne->gib_widget());
    ohne->setze_fehlerort(s->gib_erster_fehlerort());
    // The box is empty but setting the fault location still works, so a missing lookup must be
    // accepted by all that fills the lists.
    EXPECT_EQ(dynamic_cast<CFehlerorteItem_murvask*>(ohne)->cuwswBox->count(), 0);

    const SKundenitemArt* ns = gib_kundenitem_art(EKundenitem::ns_murvask);
    ASSERT_NE(ns, nullptr);
    EXPECT_EQ(ns->vorbereiten(*s, f), CQString());
    ASSERT_NE(f->gib_fe_ns(), nullptr);
    EXPECT_EQ(f->gib_fe_ns()->gib_netz(), CQString("7"));
    // The registration is shared by the whole program. It is taken back so that later tests do not
    // find the items by accident.
    entferne_kundenitem_registrierung(EKundenitem::murvask);
    entferne_kundenitem_registrierung(EKundenitem::ns_murvask);
}

TEST_P(Murvask, ImContainerBeiKundenversion2)
{
    registriere_fehlerortitems_murvask();
    for (int spgruppe : {2, 0}) {
        SCOPED_TRACE(spgruppe);
        CStoerung* s = fall(spgruppe);
        // The second location is added before the container gets the fault, so the container
        // builds two items at once. Items count from 0 and labels from 1, so items[1] shows "2".
        s->neuer_fehlerort(true);
        auto* c = behalte(new CFehlerortContainerWidget(nullptr, CQString("CFehlerortContainerWidget")));
        c->setze_stoerung(s);
        const std::vector<CFehlerortKundenitem*> items = c->gib_kundenitems();
        ASSERT_EQ(items.size(), 2u);
        // The voltage group decides which kind of item the container creates: the low-voltage one
        // for 0 and the medium-voltage one for 2.
        if (spgruppe == 0) {
            auto* ns = dynamic_cast<CFehlerorteItem_ns_murvask*>(items[1]);
            ASSERT_NE(ns, nullptr);
            EXPECT_EQ(ns->fnrLabel->text(), QString("2"));
        } else {
            auto* ms = dynamic_cast<CFehlerorteItem_murvask*>(items[1]);
            ASSERT_NE(ms, nullptr);
            EXPECT_EQ(ms->fnrLabel->text(), QString("2"));
            EXPECT_TRUE(ms->ist_fehlerortmodus());
        }
        // The lock is set on the container and must reach the items inside, which is checked on a
        // box of the first item.
        c->setze_bearbeitbar(false);
        if (spgruppe == 0)
            EXPECT_FALSE(dynamic_cast<CFehlerorteItem_ns_murvask*>(items[0])->cortBox->isEnabled());
        else
            EXPECT_FALSE(dynamic_cast<CFehlerorteItem_murvask*>(items[0])->cuwswBox->isEnabled());
    }
    entferne_kundenitem_registrierung(EKundenitem::murvask);
    entferne_kundenitem_registrierung(EKundenitem::ns_murvask);
}

// The container disables and colours the item's strategy box while the
// fault's cause is of the special category.
TEST_P(Murvask, ContainerSperrtDieStrategieboxNachAnlasskategorie)
{
    registriere_fehlerortitems_murvask();
    CStoerung* s = fall(2);
    // Cause 45 belongs to the special category, and the next line makes sure of it. If the
    // category rule changed, the test would stop there and not fail later for an unclear reason.
    s->gib_anlass1()->setze_anlass(45);
    ASSERT_TRUE(s->pruefe_anlass_kategorie());
    auto* c = behalte(new CFehlerortContainerWidget(nullptr, CQString("CFehlerortContainerWidget")));
    c->setze_stoerung(s);
    // The container is made editable on purpose, so the disabled box can only come from the
    // cause's category.
    c->setze_editierbar(true);
    const std::vector<CFehlerortKundenitem*> items = c->gib_kundenitems();
    ASSERT_EQ(items.size(), 1u);
    auto* ms = dynamic_cast<CFehlerorteItem_murvask*>(items[0]);
    ASSERT_NE(ms, nullptr);
    // The container reaches the box through the hook gib_strategiebox. It must be the same widget
    // that the item itself uses, or the wrong one would be disabled.
    EXPECT_EQ(ms->gib_strategiebox(), ms->gib_strategie_checkbox());
    EXPECT_FALSE(ms->gib_strategie_checkbox()->isEnabled());
    s->gib_anlass1()->setze_anlass(10);
    // Changing the cause in the fault does not reach the box by itself in this test. The container
    // has to be told to refresh before the box is enabled again.
    c->aktualisiere_eintraege();
    EXPECT_TRUE(ms->gib_strategie_checkbox()->isEnabled());
    entferne_kundenitem_registrierung(EKundenitem::murvask);
    entferne_kundenitem_registrierung(EKundenitem::ns_murvask);
}

// Runs every test of this fixture once on SQLite and once on MariaDB, since both have to give the
// same lists for blanks, NULL and quotes.
INSTANTIATE_TEST_SUITE_P(Datenbanken, Murvask,
                         ::testing::Values(CZevavTestDatenbank::SQLite, CZevavTestDatenbank::MariaDB),
                         orvesta::test::zevav_art_name);

// ---- low voltage ----

const char* const FE_NS_TABELLE =
    "CREATE TABLE murvask_fe_ns (ID INTEGER, netz VARCHAR(10), ort VARCHAR(40), teilort VARCHAR(40), "
    "strasse VARCHAR(40), kzort VARCHAR(10), sta_ab VARCHAR(20), sta_lang VARCHAR(40), abgang VARCHAR(20), "
    "kvs VARCHAR(20))";
// Rows 1 and 2 are the same place and district, but only the second has a short code, and it has
// blanks around the place. Row 4 has NULL as its district, row 6 a short code of blanks only, and
// row 7 belongs to another network and must not appear.
const char* const FE_NS_ZEILEN =
    "INSERT INTO murvask_fe_ns (ID,netz,ort,teilort,strasse,kzort) VALUES "
    "(1,'7','Altdorf','Mitte','Hauptstraße',''),(2,'7',' Altdorf ','Mitte','Bahnweg','AM'),"
    "(3,'7','Altdorf','Nord','Feldweg','AN'),(4,'7','Altdorf',NULL,'Ohne Teil',NULL),"
    "(5,'7','O''Berg','Tal','Grund','OT'),(6,'7','Bergen','Ost','','  '),(7,'8','Fremd','X','Y','FX')";

// Fixture for the low-voltage item, built like the one above but on the place table and with its
// own lookup object.
class MurvaskNS : public CItemTest {
protected:
    void SetUp() override
    {
        richte_ein(2, {FE_NS_TABELLE, FE_NS_ZEILEN});
        if (IsSkipped() || HasFatalFailure()) return;
        // Created with an empty network on purpose. This lookup gets the network with each call,
        // so the object has to work without one at the start.
        ffe = std::make_unique<CMurvask_fe_ns>(CQString());
    }
    void TearDown() override
    {
        ffe.reset();
        CItemTest::TearDown();
    }
    CFehlerorteItem_ns_murvask* item(CVDNFehlerort* fo)
    {
        // As with the medium-voltage item, the lookup has to be set before the location, because
        // setting the location fills the three boxes.
        auto* i = behalte(new CFehlerorteItem_ns_murvask(nullptr));
        i->setze_fe_ns(ffe.get());
        i->setze_fehlerort(fo);
        return i;
    }
    std::unique_ptr<CMurvask_fe_ns> ffe;
};

TEST_P(MurvaskNS, LookupsMitGebundenenWerten)
{
    CMurvask_fe_ns& fe = *ffe;
    const CQString netz("7");
    // Unlike the substation list, the lists of this lookup begin with an empty entry, so a box can
    // also be set to no value. The call also makes the object remember the network, which the next
    // line checks.
    EXPECT_EQ(fe.gib_ortliste(netz), (QStringList{"", "Altdorf", "Bergen", "O'Berg"}));
    EXPECT_EQ(fe.gib_netz(), netz);
    EXPECT_EQ(fe.gib_teilortliste(netz, CQString("Altdorf")), (QStringList{"", "Mitte", "Nord"}));
    EXPECT_EQ(fe.gib_strassenliste(netz, CQString("Altdorf"), CQString("Mitte")),
              (QStringList{"", "Bahnweg", "Hauptstraße"}));
    // A place without district finds the rows whose district is empty.
    EXPECT_EQ(fe.gib_strassenliste(netz, CQString("Altdorf"), CQString()), (QStringList{"", "Ohne Teil"}));
    // The first row for Altdorf and Mitte has an empty short code and the second has AM. Empty
    // codes must be passed over, otherwise the answer would depend on the order of the rows.
    EXPECT_EQ(fe.gib_ortskuerzel(netz, CQString("Altdorf"), CQString("Mitte")), CQString("AM"));
    // The stored code consists of blanks only and counts as no code.
    EXPECT_EQ(fe.gib_ortskuerzel(netz, CQString("Bergen"), CQString("Ost")), CQString());
    // An unknown network still gives the empty entry, so "nothing found" is a list of one and not
    // of none.
    EXPECT_EQ(fe.gib_ortliste(CQString("9")), QStringList{""});
    const CQString boese(INJEKTION);
    EXPECT_EQ(fe.gib_ortliste(boese), QStringList{""});
    EXPECT_EQ(fe.gib_teilortliste(netz, boese), QStringList{""});
    EXPECT_EQ(fe.gib_strassenliste(netz, boese, boese), QStringList{""});
    EXPECT_EQ(fe.gib_ortskuerzel(netz, boese, boese), CQString());
}

TEST_P(MurvaskNS, ZeigenFuelltOhneZuSchreiben)
{
    struct SFall {
        const char* ort;
        const char* teilort;
        const char* strasse;
        QStringList orte, teilorte, strassen;
    };
    // The first case is wholly in the table. In the second the place is unknown, so it is added at
    // the end of the places, and the other two boxes hold only the empty entry and the record's
    // own value. The third is an empty record.
    const SFall faelle[] = {
        {"Altdorf", "Mitte", "Bahnweg", {"", "Altdorf", "Bergen", "O'Berg"}, {"", "Mitte", "Nord"},
         {"", "Bahnweg", "Hauptstraße"}},
        {"Neustadt", "Süd", "Gasse", {"", "Altdorf", "Bergen", "O'Berg", "Neustadt"}, {"", "Süd"}, {"", "Gasse"}},
        {"", "", "", {"", "Altdorf", "Bergen", "O'Berg"}, {""}, {""}},
    };
    for (const SFall& f : faelle) {
        SCOPED_TRACE(f.ort);
        CStoerung* s = fall(0);
        CVDNFehlerort* fo = s->gib_erster_fehlerort();
        fo->setze_ort(CQString(f.ort));
        fo->setze_gemeinde(CQString(f.teilort));
        fo->setze_strasse(CQString(f.strasse));
        // K1 is not a code of the table. The item must show it as stored and not replace it with
        // AM, the code the table has for the first case.
        fo->setze_gemeindeschluessel(CQString("K1"));
        const QStringList vorher = inhalt(*fo);
        CFehlerorteItem_ns_murvask* i = item(fo);
        EXPECT_EQ(inhalt(*fo), vorher);
        EXPECT_EQ(eintraege(i->cortBox), f.orte);
        EXPECT_EQ(eintraege(i->cteilortBox), f.teilorte);
        EXPECT_EQ(eintraege(i->cstrasseBox), f.strassen);
        EXPECT_EQ(i->cortBox->currentText(), QString(f.ort));
        EXPECT_EQ(i->cstrasseBox->currentText(), QString(f.strasse));
        EXPECT_EQ(i->fortskuerzel->text(), QString("K1"));
    }
    // Another voltage level: empty boxes.
    CStoerung* ms = fall(2);
    ms->gib_erster_fehlerort()->setze_ort(CQString("Altdorf"));
    // The place is in the table and in the record, yet the box has no entries at all, not even the
    // empty one.
    EXPECT_EQ(item(ms->gib_erster_fehlerort())->cortBox->count(), 0);
}

TEST_P(MurvaskNS, AuswahlenSchreibenOrtTeilortKuerzelUndStrasse)
{
    CStoerung* s = fall(0);
    CVDNFehlerort* fo = s->gib_erster_fehlerort();
    // The street is stored before any place is chosen. It tests that the record's street survives
    // while the lists for place and district are loaded.
    fo->setze_strasse(CQString("Bahnweg"));
    CFehlerorteItem_ns_murvask* i = item(fo);
    i->cortBox->setCurrentIndex(1);
    // setCurrentIndex does not send activated, which Qt keeps for choices by the user. The test
    // sends it by hand to act like a real pick.
    i->cortBox->activated(1);
    EXPECT_EQ(fo->gib_ort(), CQString("Altdorf"));
    EXPECT_EQ(eintraege(i->cteilortBox), (QStringList{"", "Mitte", "Nord"}));
    i->cteilortBox->setCurrentIndex(1);
    i->cteilortBox->activated(1);
    EXPECT_EQ(fo->gib_gemeinde(), CQString("Mitte"));
    // The short code was not chosen by anyone: it comes with the district from the table and is
    // written to the record together with it.
    EXPECT_EQ(fo->gib_gemeindeschluessel(), CQString("AM"));
    EXPECT_EQ(i->fortskuerzel->text(), QString("AM"));
    // The record's street is appended again and the first of the two taken.
    EXPECT_EQ(eintraege(i->cstrasseBox), (QStringList{"", "Bahnweg", "Hauptstraße", "Bahnweg"}));
    EXPECT_EQ(i->cstrasseBox->currentIndex(), 1);
    EXPECT_EQ(fo->gib_strasse(), CQString("Bahnweg"));
    i->cstrasseBox->setCurrentIndex(2);
    i->cstrasseBox->activated(2);
    EXPECT_EQ(fo->gib_strasse(), CQString("Hauptstraße"));
    // Typed over, then replaced by the next district's lookup.
    i->fortskuerzel->setText(QStringLiteral("XY"));
    EXPECT_EQ(fo->gib_gemeindeschluessel(), CQString("XY"));
    i->cteilortBox->setCurrentIndex(2);
    i->cteilortBox->activated(2);
    // Nord has the code AN. The code typed by hand holds only until the next district is chosen.
    EXPECT_EQ(fo->gib_gemeindeschluessel(), CQString("AN"));
    // Typed text counts like a pick; every value can be cleared.
    i->cstrasseBox->setEditText(QStringLiteral("Neue Straße"));
    EXPECT_EQ(fo->gib_strasse(), CQString("Neue Straße"));
    i->cstrasseBox->setEditText(QString());
    i->fortskuerzel->clear();
    i->cortBox->setEditText(QString());
    EXPECT_EQ(fo->gib_ort(), CQString());
    // The test did not clear the district itself. It goes away with the place, since a district
    // without its place would have no meaning in the lists.
    EXPECT_EQ(fo->gib_gemeinde(), CQString());
    EXPECT_EQ(fo->gib_strasse(), CQString());
}

TEST_P(MurvaskNS, SchreibgeschuetztNimmtNichtsAn)
{
    for (bool per_fehler : {true, false}) {
        CStoerung* s = fall(0);
        CVDNFehlerort* fo = s->gib_erster_fehlerort();
        fo->setze_ort(CQString("Altdorf"));
        if (per_fehler) s->setze_schreibstatus(false);
        CFehlerorteItem_ns_murvask* i = item(fo);
        if (!per_fehler) i->setze_bearbeitbar(false);
        // Taken after the lock is set, so the comparison covers only the attempts to write that
        // follow.
        const QStringList vorher = inhalt(*fo);
        EXPECT_FALSE(i->cortBox->isEnabled());
        EXPECT_FALSE(i->fortskuerzel->isEnabled());
        i->cortBox->setEditText(QStringLiteral("Bergen"));
        // Calls the slot directly, past the disabled box, so the refusal has to come from the item
        // and not from the widget.
        i->cteilortSlot(0);
        i->fortskuerzel->setText(QStringLiteral("ZZ"));
        i->cstrasseSlot(0);
        EXPECT_EQ(inhalt(*fo), vorher);
    }
}

TEST_P(MurvaskNS, FormPasstUndBild)
{
    CStoerung* s = fall(0);
    CVDNFehlerort* fo = s->gib_erster_fehlerort();
    fo->setze_ort(CQString("Altdorf"));
    fo->setze_gemeinde(CQString("Mitte"));
    fo->setze_strasse(CQString("Hauptstraße"));
    // All four fields are filled so that the check for fitting texts and the picture work on real
    // contents and not on empty fields.
    fo->setze_gemeindeschluessel(CQString("AM"));
    CFehlerorteItem_ns_murvask* i = item(fo);
    i->setze_nummer(1);
    i->show();
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(i));
    QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE));
    EXPECT_TRUE(
        i->grab().save(QStringLiteral(ORVESTA_TEST_ARTEFAKTE) + QStringLiteral("/fehlerortitem_ns_murvask.png")));
}

// The low-voltage tests run on the same two databases, and the name function gives each run a
// readable name in the test output.
INSTANTIATE_TEST_SUITE_P(Datenbanken, MurvaskNS,
                         ::testing::Values(CZevavTestDatenbank::SQLite, CZevavTestDatenbank::MariaDB),
                         orvesta::test::zevav_art_name);

}  // namespace

#include "test_fehlerortitem_murvask.moc"
