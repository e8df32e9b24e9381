// The stage table of a gas fault: its column layouts by customer variant and
// pressure stage, the cell contents, the sort rules and the sort kept over
// refreshes, the context menu of a viewed fault, deleting a stage with the
// head page's totals following, the clipboard copy, and the table hosted on
// the supply-interruption tab through the registered slot.
#include "gas/kunden/cgasvu_liste.h"
#include "gas/kunden/gas_vu_registrierung.h"
#include "gas/seiten/unterbrechung/cgasunterbr_einzel.h"
#include "gas/seiten/unterbrechung/gas_unterbrechung_dienste.h"

#include "foundation/shell/cqtableview.h"
#include "tests/gas/seiten/unterbrechung/unterbrechung_testhilfen.h"
#include "tests/support/formpruefung.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QMenu>
#include <QStandardItemModel>
#include <QTimer>

using namespace orvesta::test;

namespace {

// Keeps at most one stage table alive at a time, inside a host widget of its own. Customer version
// and time format are program-wide settings that shape the table, so tests set them before calling
// liste() and TearDown puts both back to 0.
class VuListeTest : public UnterbrechungTest {
protected:
    void TearDown() override
    {
        // The table goes before its host. The host is its Qt parent and would delete it as a
        // child, after which fliste would delete it a second time.
        fliste.reset();
        fhost.reset();
        setze_kundenversion(0);
        setze_einstellung_wert("/Orvesta/Zeitformat", 0u);
        registriere_gas_vu_liste(FGasVUListe());
        UnterbrechungTest::TearDown();
    }

    // Each call a net of its own.
    CGasStoerung* stoerung_der_druckstufe(int druckstufe)
    {
        // Counting up gives N-1, N-2 and so on, so nets created within one test do not share a
        // key.
        const CQString nummer(QStringLiteral("N-%1").arg(++fnetze));
        CGasNetz* n = CGasNetze::neuesNetz(CGasSchluessel(druckstufe, CQString("9870001"), nummer, 2023));
        CGasStoerung* s = stoerung(n);
        s->setze_schreibschutz(false);
        return s;
    }

    // Builds a fresh table for the fault and destroys the previous one, so a reference from an
    // earlier call is dangling afterwards. The old table is released first, for the same ownership
    // reason as in TearDown.
    CGasVU_liste& liste(CGasStoerung* s)
    {
        fliste.reset();
        fhost = std::make_unique<QWidget>();
        fliste.reset(new CGasVU_liste(fhost.get(), QString(), Qt::WindowFlags(), s, nullptr, nullptr));
        fhost->resize(900, 300);
        return *fliste;
    }

    static QString kopf(const CGasVU_liste& l, int c)
    {
        return l.gib_modell()->headerData(c, Qt::Horizontal).toString();
    }
    // Display text of a displayed row.
    static QString zelle(const CGasVU_liste& l, int zeile, int spalte)
    {
        return l.gib_proxy()->index(zeile, spalte).data().toString();
    }

    // Declared before fliste, so that it is destroyed after it even if TearDown does not get to
    // release them.
    std::unique_ptr<QWidget> fhost;
    std::unique_ptr<CGasVU_liste> fliste;
    int fnetze = 0;
};

// Each case sets the version first and then builds a new table, whose columns are compared with
// the expected layout.
TEST_F(VuListeTest, TheColumnsFollowTheCustomerVariantAndThePressureStage)
{
    // spalte6 is null where the layout has just six columns, since index 6 does not exist there.
    struct SFall {
        unsigned kundenversion;
        int druckstufe;
        int spalten;
        const char* spalte6;
        const char* letzte;
    };
    const SFall faelle[] = {
        {24, 2, 8, "Netz-\nebene", "Kommentar"},
        {4, 2, 9, "Netz-\nebene", "Kommentar"},
        {0, 2, 13, "Vertragl.\nkWh/h von LV", "Kommentar"},
        {0, 0, 6, nullptr, "Unterbr.\nLVMin"},
        {0, 1, 6, nullptr, "Unterbr.\nLVMin"},
    };
    for (const SFall& f : faelle) {
        setze_kundenversion(f.kundenversion);
        CGasVU_liste& l = liste(stoerung_der_druckstufe(f.druckstufe));
        // Version and pressure stage packed into one number: 242 stands for version 24 with stage
        // 2, and 42 for version 4 with stage 2.
        SCOPED_TRACE(f.kundenversion * 10 + static_cast<unsigned>(f.druckstufe));
        EXPECT_EQ(l.gib_spaltenanzahl(), f.spalten);
        EXPECT_EQ(l.gib_modell()->columnCount(), f.spalten);
        EXPECT_EQ(l.gib_modell()->rowCount(), 0);
        EXPECT_EQ(kopf(l, 3), QStringLiteral("Dauer\n[h:mm]"));
        if (f.spalte6) EXPECT_EQ(kopf(l, 6), QString::fromUtf8(f.spalte6));
        EXPECT_EQ(kopf(l, f.spalten - 1), QString::fromUtf8(f.letzte));
        // The 13-column layout demands a wider table than all the shorter ones, which share one
        // minimum.
        EXPECT_EQ(l.gib_tabelle()->minimumWidth(), f.spalten == 13 ? 844 : 473);
    }
    // The loop ended on version 0, so version 4 has to be set again. Column 7 is checked because
    // it is here that the nine-column layout differs from the eight-column one, where the comment
    // already stands at this index.
    setze_kundenversion(4);
    EXPECT_EQ(kopf(liste(stoerung_der_druckstufe(2)), 7), QStringLiteral("Fremd-\nverursacht"));
}

// Three stages cover a zero, a positive and a negative span. Their begins are in ascending order,
// so display rows 0, 1 and 2 are gleich, neunzig and verkehrt.
TEST_F(VuListeTest, CellsShowDurationsMinutesGroupsAndRedRowsOfImplausibleStages)
{
    CGasStoerung* s = stoerung_der_druckstufe(2);
    CGasVersorgungsstufen* gleich = stufe(s, zeit(5, 10, 0), zeit(5, 10, 0), 2, 4);
    CGasVersorgungsstufen* neunzig = stufe(s, zeit(5, 11, 0), zeit(5, 12, 30), 2, 3);
    neunzig->setze_uint(e_gv_i_leistung_lv, 7);
    CGasVersorgungsstufen* verkehrt = stufe(s, zeit(5, 14, 0), zeit(5, 13, 0), 1, 2);
    // The flag is set by hand and is what the red colour is tested with; the stage of zero length
    // keeps its default and stays uncoloured.
    verkehrt->setze_plausibel(false);
    verkehrt->setze_string(e_gv_s_kommentar, CQString("Hausanschluss 12"));
    CGasVU_liste& l = liste(s);
    ASSERT_EQ(l.gib_modell()->rowCount(), 3);
    // Sorted by begin.
    EXPECT_EQ(zelle(l, 0, 3), QStringLiteral("0:00"));
    EXPECT_EQ(zelle(l, 1, 3), QStringLiteral("1:30"));
    // An end before the begin gives an empty cell, in contrast to the "0:00" of equal times.
    EXPECT_EQ(zelle(l, 2, 3), QString());
    // Row 1 lasts 90 minutes: times 3 this makes 270, and times the 7 set above it makes 630 in
    // column 7.
    EXPECT_EQ(l.gib_proxy()->index(1, 5).data().toDouble(), 270.0);
    EXPECT_EQ(l.gib_proxy()->index(1, 6).data().toUInt(), 7u);
    EXPECT_EQ(l.gib_proxy()->index(1, 7).data().toDouble(), 630.0);
    EXPECT_EQ(zelle(l, 1, 10), QStringLiteral("2"));
    EXPECT_EQ(zelle(l, 2, 10), QStringLiteral("1"));
    // These cells hold no value at all, which is different from showing a 0.
    for (int c = 6; c <= 9; ++c) EXPECT_FALSE(l.gib_proxy()->index(2, c).data().isValid()) << c;
    EXPECT_EQ(zelle(l, 2, 12), QStringLiteral("Hausanschluss 12"));
    EXPECT_EQ(zelle(l, 0, 0), QStringLiteral("J"));
    EXPECT_FALSE(l.gib_proxy()->index(2, 3).data(Qt::TextAlignmentRole).isValid());
    for (int c = 0; c < 13; ++c) {
        EXPECT_EQ(l.gib_proxy()->index(2, c).data(Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::red)) << c;
        // An ordinary row supplies no brush, so the view uses its own text colour.
        EXPECT_FALSE(l.gib_proxy()->index(0, c).data(Qt::ForegroundRole).isValid()) << c;
    }
    (void)gleich;

    setze_einstellung_wert("/Orvesta/Zeitformat", 1u);
    // A new table is built after the setting changes. This call destroys the table behind l, so l
    // must not be used from here on.
    CGasVU_liste& mit_sekunden = liste(s);
    EXPECT_EQ(kopf(mit_sekunden, 3), QStringLiteral("Dauer\n[h:mm:ss]"));
    EXPECT_EQ(zelle(mit_sekunden, 0, 3), QStringLiteral("0:00:00"));
}

// The stages are added out of order, with days 5, 6 and 4, and last 9:30, 10:05 and 1:00. Before
// any other sort the shortest comes first because it begins first.
TEST_F(VuListeTest, DurationsSortAsTextsAndARelevanceSortFallsBackToBeginOnRefresh)
{
    CGasStoerung* s = stoerung_der_druckstufe(0);
    stufe(s, zeit(5, 0, 0), zeit(5, 9, 30), 1, 1);
    stufe(s, zeit(6, 0, 0), zeit(6, 10, 5), 1, 1)->setze_bool(e_gv_b_relevant, false);
    stufe(s, zeit(4, 0, 0), zeit(4, 1, 0), 1, 1);
    CGasVU_liste& l = liste(s);
    EXPECT_EQ(zelle(l, 0, 3), QStringLiteral("1:00"));
    l.gib_tabelle()->sortByColumn(3, Qt::AscendingOrder);
    QStringList dauern;
    for (int r = 0; r < 3; ++r) dauern << zelle(l, r, 3);
    // As texts, "10:05" comes before "9:30" because '1' sorts before '9'; sorted as durations it
    // would be the other way round.
    EXPECT_LT(dauern.indexOf(QStringLiteral("10:05")), dauern.indexOf(QStringLiteral("9:30")));
    // Another column's sort survives a refresh.
    l.gib_tabelle()->sortByColumn(2, Qt::DescendingOrder);
    l.aktualisiere_liste();
    EXPECT_EQ(l.gib_proxy()->sortColumn(), 2);
    // Descending by end puts the stage of day 6 on top, and it is still there after the refresh.
    EXPECT_EQ(zelle(l, 0, 3), QStringLiteral("10:05"));
    // "relev." does not.
    l.gib_tabelle()->sortByColumn(0, Qt::DescendingOrder);
    // "N" sorts after "J", so descending order brings up the single stage that is not relevant.
    EXPECT_EQ(zelle(l, 0, 0), QStringLiteral("N"));
    l.aktualisiere_liste();
    EXPECT_EQ(l.gib_proxy()->sortColumn(), 1);
    EXPECT_EQ(l.gib_proxy()->sortOrder(), Qt::AscendingOrder);
    // Back to ascending begin, so the stage of day 4 leads again.
    EXPECT_EQ(zelle(l, 0, 3), QStringLiteral("1:00"));
}

TEST_F(VuListeTest, AViewedFaultOffersNoDeleteAndADeleteIsRefused)
{
    CGasStoerung* s = stoerung_der_druckstufe(2);
    stufe(s, zeit(5, 10, 0), zeit(5, 11, 0));
    s->setze_schreibschutz(true);
    CGasVU_liste& l = liste(s);
    const QModelIndex i = l.gib_proxy()->index(0, 1);
    // The caller owns the returned menu. It is built for the cell at the moment of the call, so
    // the same table can answer differently once the protection changes.
    std::unique_ptr<QMenu> menue(l.erzeuge_kontextmenue(i));
    QStringList texte;
    for (QAction* a : menue->actions()) texte << a->text();
    EXPECT_EQ(texte, (QStringList{QStringLiteral("Maske"), QStringLiteral("Beenden")}));
    // The slot is called directly, past the menu that does not offer it, and the stage remains.
    l.LoescheVUStufe();
    EXPECT_EQ(s->gib_versorgungsstufen().size(), 1u);

    s->setze_schreibschutz(false);
    // Same table, protection lifted: the new menu has a third entry, placed in front of the two
    // others.
    menue.reset(l.erzeuge_kontextmenue(i));
    ASSERT_EQ(menue->actions().size(), 3);
    EXPECT_EQ(menue->actions().front()->text(), QStringLiteral("Löschen"));
    EXPECT_EQ(menue->actions().front()->statusTip(), QStringLiteral("Lösche Versorgungsstufe"));
}

// Checks the chain from the registered slot to the tab: deleting in the table must change the
// fault, the table's rows and the head page's end time together.
TEST_F(VuListeTest, DeletingAStageOnTheTabRemovesItsRowAndTheTotalsFollow)
{
    // Has to come before the tab is built, because the tab takes its table from the registered
    // slot.
    registriere_gas_vu_generator_und_liste();
    CGasFormularUmgebung umgebung;
    CGasStoerung* s = stoerung(netz(2023));
    s->setze_schreibschutz(false);
    stufe(s, zeit(5, 10, 0), zeit(5, 11, 0), 1, 10);
    CGasVersorgungsstufen* zweite = stufe(s, zeit(5, 12, 0), zeit(5, 13, 30), 1, 5);
    STab& tab = baue_tab(s);
    ASSERT_TRUE(tab.container->ist_tabellenmodus());
    auto* l = dynamic_cast<CGasVU_liste*>(tab.modus->gib_vu_liste());
    ASSERT_NE(l, nullptr);
    ASSERT_EQ(l->gib_modell()->rowCount(), 2);
    CUnterbr_widget* kopf = tab.modus->gib_kopfseite();
    ASSERT_NE(kopf, nullptr);
    const QString ende_vorher = kopf->ftvetextLabel->text();
    // Secures the starting point: if the label already read 11:00, the comparison after the
    // deletion would pass without any update.
    EXPECT_NE(ende_vorher, QStringLiteral("5.3.2023 11:00:00"));

    tab.seite->resize(1000, 500);
    // isVisible is true only when all parents are shown as well, so the page is shown before the
    // table is asked.
    tab.seite->show();
    EXPECT_TRUE(l->gib_tabelle()->isVisible());
    EXPECT_TRUE(pruefe_texte_passen(tab.seite.get()));
    EXPECT_TRUE(tab.seite->grab().save(artefakt("gas_vu_liste.png")));

    // The target is the cell given to setze_menueindex, not the selection. Row 1 is the stage
    // beginning at 12:00.
    l->setze_menueindex(l->gib_proxy()->index(1, 2));
    l->LoescheVUStufe();
    EXPECT_EQ(s->gib_versorgungsstufen().size(), 1u);
    // The pointer is merely compared, not followed, because the stage may no longer exist.
    EXPECT_EQ(std::count(s->gib_versorgungsstufen().begin(), s->gib_versorgungsstufen().end(), zweite), 0);
    EXPECT_EQ(l->gib_modell()->rowCount(), 1);
    EXPECT_EQ(zelle(*l, 0, 2), l->gib_proxy()->index(0, 2).data().toString());
    EXPECT_FALSE(l->gib_tabelle()->selectionModel()->hasSelection());
    // With the second stage gone, the remaining one sets the latest end, 11:00.
    EXPECT_EQ(kopf->ftvetextLabel->text(), QStringLiteral("5.3.2023 11:00:00"));
    // Without a target cell nothing is removed.
    l->setze_menueindex(QModelIndex());
    l->LoescheVUStufe();
    EXPECT_EQ(s->gib_versorgungsstufen().size(), 1u);
}

// The later stage is added first, so display row and storage position differ; opening by the wrong
// one would yield the wrong stage.
TEST_F(VuListeTest, MaskeOpensTheStageOfTheCellAndWithoutACellNothing)
{
    CGasStoerung* s = stoerung_der_druckstufe(2);
    stufe(s, zeit(5, 12, 0), zeit(5, 13, 0));
    CGasVersorgungsstufen* frueh = stufe(s, zeit(5, 8, 0), zeit(5, 9, 0));
    CGasVU_liste& l = liste(s);
    std::vector<CGasVersorgungsstufen*> geoeffnet;
    QTimer schliesser;
    schliesser.setInterval(20);
    // MaskeVUStufe blocks while its modal dialog is open, so the timer looks for that dialog from
    // inside the nested event loop, notes its stage and closes it. Without the timer the call
    // would not return.
    QObject::connect(&schliesser, &QTimer::timeout, [&] {
        if (auto* d = qobject_cast<CGasUnterbr_Einzel*>(QApplication::activeModalWidget())) {
            geoeffnet.push_back(d->gib_stufe());
            d->close();
        }
    });
    schliesser.start();
    l.setze_menueindex(QModelIndex());
    l.MaskeVUStufe();
    // An opened dialog would have been recorded by the timer, so an empty vector shows that none
    // appeared.
    EXPECT_TRUE(geoeffnet.empty());
    // Displayed by begin: the early stage is row 0.
    l.setze_menueindex(l.gib_proxy()->index(0, 4));
    l.MaskeVUStufe();
    ASSERT_EQ(geoeffnet.size(), 1u);
    EXPECT_EQ(geoeffnet.front(), frueh);
    // Carries out pending deleteLater requests now, while the fault and its stages still exist,
    // instead of leaving them to a later event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Pressure stage 0 is used for its short six-column layout, which lets the whole title line be
// compared.
TEST_F(VuListeTest, CopyingOneSelectedRowGivesTheTitlesAndItsTexts)
{
    CGasStoerung* s = stoerung_der_druckstufe(0);
    CGasVersorgungsstufen* v = stufe(s, zeit(5, 10, 0), zeit(5, 11, 0), 1, 4);
    v->setze_double(e_gv_d_lvmin, 240.0);
    CGasVU_liste& l = liste(s);
    l.gib_tabelle()->selectRow(0);
    l.Slot_fcopy();
    const QStringList zeilen = QApplication::clipboard()->text().split(QLatin1Char('\n'));
    // Two lines, each ended by a line break, split into three parts, the last of them empty.
    ASSERT_EQ(zeilen.size(), 3);
    // The line breaks inside the column titles become spaces; otherwise they would tear the title
    // line apart.
    EXPECT_EQ(zeilen[0], QStringLiteral("relev.\tBeginn\tEnde\tDauer [h:mm]\tUnterbr. LV\tUnterbr. LVMin"));
    // Just the start and the end of the row are compared, which leaves the format of the two time
    // columns open.
    EXPECT_TRUE(zeilen[1].startsWith(QStringLiteral("J\t"))) << zeilen[1].toStdString();
    EXPECT_TRUE(zeilen[1].endsWith(QStringLiteral("\t1:00\t4\t240"))) << zeilen[1].toStdString();
    EXPECT_EQ(zeilen[2], QString());
    // Copying also clears the selection.
    EXPECT_FALSE(l.gib_tabelle()->selectionModel()->hasSelection());
}

}  // namespace
