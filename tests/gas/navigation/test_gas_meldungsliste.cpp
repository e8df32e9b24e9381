// The gas message list: which loaded faults the two tables show and in what
// order, the urgency, elapsed time and colour of a row against a fixed now,
// the column layouts, copying marked cells and the remembered cell of
// "&Maske".
#include "tests/gas/model/gas_testzugriff.h"
#include "tests/support/formpruefung.h"
#include "tests/support/testhilfen.h"

#include "gas/model/cgasinfobasis.h"
#include "gas/model/cgasschluessel.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/registrierung_gas.h"
#include "gas/gas_formular_dienste.h"
#include "gas/navigation/cgasmeldungsliste.h"
#include "gas/navigation/gas_meldungen_registrierung.h"

#include "foundation/core/sessionvars.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/cvariablesteuer.h"

#include <QApplication>
#include <QBrush>
#include <QClipboard>
#include <QDir>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

using namespace orvesta::test;

namespace {

// Faults are created in memory with report times counted back from this moment, and the list is
// told to use it as its now, so elapsed times and colours don't depend on the clock. The rule
// functions are tested alone with plain numbers; the other tests build the list in an MDI area and
// read its models, views and clipboard text. A test creates its faults first and then calls
// liste(), which builds and fills the list at its first call. Customer version, area setting,
// catalogue and loaded faults are shared state that SetUp and TearDown put into a known condition.
const CZeitVDN kJetzt(15, 3, 2024, 12, 0, 0, 0);

// Gives the report time that lies the given seconds before kJetzt: 1801 gives 11:29:59. A negative
// number gives a time in the future. The date and time written here must stay equal to kJetzt, or
// all elapsed times shift.
CZeitVDN vor_sekunden(int sekunden)
{
    return CZeitVDN(QDateTime(QDate(2024, 3, 15), QTime(12, 0, 0)).addSecs(-sekunden));
}

class GasMeldungsliste : public ImTempVerzeichnis {
protected:
    void SetUp() override
    {
        CSessionVars::gib_instanz().setze_modus_wert(2);
        fzugriff = std::make_unique<CGasTestZugriff>();
        // Switches the area column off, so the tests that address columns by index meet a fixed
        // layout.
        gib_sv_gas_meldungen().setze_wert(E_NEIN);
        fkatalog = std::make_unique<CGasInfoBasis>(CQString("Meldungsinhalt"));
        // Gives texts to the content codes 1 and 3 alone. Other codes used in the tests have no
        // catalogue entry.
        schreibe_datei(fverz.pfad("meldungsinhalt.inf"), "[Meldungsinhalt]\nGasgeruch;1;1100\nDruckstörung;3;1100\n");
        fkatalog->lese(CQString(fverz.qpfad(QStringLiteral("meldungsinhalt.inf"))));
        // The catalogue has to be found by its name, since the list is never handed this object.
        ASSERT_EQ(CGasInfoBasis::finde_katalog(CQString("Meldungsinhalt")), fkatalog.get());
    }
    void TearDown() override
    {
        // The list goes first because its tables keep plain pointers to the faults that the next
        // line deletes.
        fliste.reset();
        CGasStoerung::loesche_alle_stoerungen();
        fkatalog.reset();
        setze_kundenversion(0);
        gib_sv_gas_meldungen().setze_wert(E_JA);
        fzugriff.reset();
        CSessionVars::gib_instanz().setze_modus_wert(0);
    }

    // A loaded message (no net) with report time and content code.
    CGasStoerung* meldung(const char* nummer, const CZeitVDN& meldezeit, const char* inhalt)
    {
        // The key has the same form as for a message that belongs to no net yet; the number set
        // next is what the tests compare.
        auto* s = new CGasStoerung(CGasSchluessel(99, gib_text_meldung(), gib_text_meldung(), 2024));
        s->setze_nummer(CQString(nummer));
        s->setze_zeit(e_gs_v_meld_zeit, meldezeit);
        s->setze_string(e_gs_s_meld_inhalt, CQString(inhalt));
        // From here the fault belongs to the loaded ones, which TearDown deletes. The returned
        // pointer is for setting further fields, and this must happen before liste() fills the
        // tables.
        CGasStoerung::fuege_geladene_stoerung_hinzu(s);
        return s;
    }

    // Creates the list at the first call and hands out the same one afterwards without a refresh.
    // Faults added later show up after an explicit aktualisiere().
    CGasMeldungsliste& liste()
    {
        if (!fliste) {
            fbereich = std::make_unique<QMdiArea>();
            fbereich->resize(1100, 700);
            fbereich->show();
            fliste.reset(new CGasMeldungsliste(fbereich.get(), "Gasmeldungen"));
            // fliste owns the object, so closing must not delete it as well. It also lets a test
            // question the list after it has been closed.
            fliste->setAttribute(Qt::WA_DeleteOnClose, false);
            fliste->setze_jetzt_fuer_test(kJetzt);
            // Has to follow the fixed now, because the rows are sorted and coloured by their age
            // at the refresh.
            fliste->aktualisiere();
        }
        return *fliste;
    }

    static QStringList nummern(const std::vector<CGasStoerung*>& stoerungen)
    {
        QStringList n;
        for (CGasStoerung* s : stoerungen) n << QString(s->gib_nummer());
        return n;
    }

    std::unique_ptr<CGasTestZugriff> fzugriff;
    std::unique_ptr<CGasInfoBasis> fkatalog;
    // Declared before fliste and therefore destroyed after it, so the list never outlives the area
    // that holds its frame.
    std::unique_ptr<QMdiArea> fbereich;
    std::unique_ptr<CGasMeldungsliste> fliste;
};

// A critical message has urgency -1 up to and including 30 minutes and -2 from 1801 seconds on;
// one that is not critical has 0. The more urgent row thus has the smaller number.
TEST(GasMeldungslisteRegeln, DringlichkeitUndAblauf)
{
    struct SFall {
        CZeitVDN meldezeit;
        bool kritisch;
        int sekunden;
        int dringlichkeit;
        const char* text;
    };
    // The minutes are rounded to the nearest, not cut: 1829 seconds are 30.48 minutes and give
    // 0:30, while 1830 are 30.5 and give 0:31. The urgency works on the exact seconds, so 1801 is
    // over the limit although its text still reads 0:30. An empty report time counts as 0 seconds
    // elapsed.
    const SFall faelle[] = {
        {vor_sekunden(1801), true, 1801, -2, "0:30"},
        {vor_sekunden(1800), true, 1800, -1, "0:30"},
        {vor_sekunden(1829), false, 1829, 0, "0:30"},
        {vor_sekunden(1830), true, 1830, -2, "0:31"},
        {vor_sekunden(3 * 3600 + 5 * 60), true, 11100, -2, "3:05"},
        {CZeitVDN(), true, 0, -1, "0:00"},
        // A report time in the future: negative, still within the limit.
        {vor_sekunden(-600), true, -600, -1, "-0:10"},
    };
    for (const SFall& f : faelle) {
        const int sekunden = gib_meldung_ablauf_sekunden(f.meldezeit, kJetzt);
        EXPECT_EQ(sekunden, f.sekunden);
        EXPECT_EQ(gib_meldung_dringlichkeit(f.kritisch, sekunden), f.dringlichkeit) << f.sekunden;
        EXPECT_EQ(gib_meldung_ablauf_text(sekunden, false), QString::fromUtf8(f.text)) << f.sekunden;
    }
    // With seconds there is no rounding: 3725 is 3600 + 120 + 5.
    EXPECT_EQ(gib_meldung_ablauf_text(3725, true), QStringLiteral("1:02:05"));
}

// The colour follows the urgency: red for -2, orange for -1, none for 0. An empty or unreadable
// content code counts as critical, while 4 and 10 stay uncoloured even after 4000 seconds.
TEST_F(GasMeldungsliste, ZeilenfarbeUndAblaufJeInhalt)
{
    struct SFall {
        const char* inhalt;
        int sekunden;
        QVariant farbe;
    };
    const SFall faelle[] = {{"3", 1801, QColor(Qt::red)}, {"3", 1800, QColor(255, 170, 127)},
                            {"", 10, QColor(255, 170, 127)}, {"x", 4000, QColor(Qt::red)},
                            {"4", 4000, QVariant()},          {"10", 4000, QVariant()}};
    // Builds a number such as "3/1801" from the case. The list sorts its rows, so this number is
    // the way back from a row to its case.
    const auto name = [](const SFall& f) { return QStringLiteral("%1/%2").arg(f.inhalt).arg(f.sekunden); };
    for (const SFall& f : faelle) meldung(name(f).toUtf8().constData(), vor_sekunden(f.sekunden), f.inhalt);
    CGasMeldungsliste& l = liste();
    ASSERT_EQ(l.gib_krit_stoerungen().size(), 6u);
    const QAbstractItemModel& m = *l.gib_krit_model();
    for (int z = 0; z < m.rowCount(); ++z) {
        const QString nummer = l.gib_krit_stoerungen()[static_cast<size_t>(z)]->gib_nummer();
        const SFall* fall = nullptr;
        for (const SFall& f : faelle)
            if (nummer == name(f)) fall = &f;
        ASSERT_TRUE(fall);
        // The colour belongs to the row, so each column has to answer with the same one.
        for (int sp = 0; sp < m.columnCount(); ++sp) {
            const QVariant farbe = m.index(z, sp).data(Qt::ForegroundRole);
            if (fall->farbe.isValid())
                EXPECT_EQ(farbe.value<QBrush>().color(), fall->farbe.value<QColor>()) << fall->inhalt;
            else
                EXPECT_FALSE(farbe.isValid()) << fall->inhalt;
        }
    }
    // Sorted by urgency first and by report time within it: x/4000 and 3/1801 are over the limit,
    // 3/1800 and /10 are within it. The last two tie in both and keep the order in which they were
    // created.
    EXPECT_EQ(nummern(l.gib_krit_stoerungen()),
              (QStringList{"x/4000", "3/1801", "3/1800", "/10", "4/4000", "10/4000"}));
    // 4000 seconds are 66.7 minutes, rounded to 67, hence 1:07.
    EXPECT_EQ(m.index(0, 0).data().toString(), QStringLiteral("1:07"));
    EXPECT_EQ(m.index(0, 0).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignHCenter | Qt::AlignVCenter));
    EXPECT_FALSE(m.index(0, 4).data(Qt::TextAlignmentRole).isValid());
    // Six rows end at index 5; a row or column past the end gives an invalid index or empty data.
    EXPECT_FALSE(m.index(6, 0).isValid());
    EXPECT_FALSE(m.index(0, m.columnCount()).data().isValid());
}

// The first table takes open messages without a net, the second those whose arrival is complete.
// The faults are created out of order on purpose, so that the expected lists prove the sorting
// too.
TEST_F(GasMeldungsliste, AuswahlDerTabellenUndReihenfolge)
{
    CGasStoerung* ohne_zeit = meldung("OHNEZEIT", CZeitVDN(), "1");
    (void)ohne_zeit;
    meldung("KRIT_JUNG", vor_sekunden(100), "1");
    meldung("KRIT_ALT", vor_sekunden(900), "2");
    meldung("UEBER", vor_sekunden(5000), "8");
    meldung("NORMAL_A", vor_sekunden(50), "4");
    meldung("NORMAL_B", vor_sekunden(50), "5");
    CGasStoerung* ankunft_ohne_person = meldung("ANKUNFT", vor_sekunden(60), "4");
    // An arrival time without a person does not complete the arrival, so this message stays in the
    // first table.
    ankunft_ohne_person->setze_zeit(e_gs_v_wl_um2, vor_sekunden(30));
    CGasStoerung* angekommen_spaet = meldung("ERL_SPAET", vor_sekunden(60), "1");
    angekommen_spaet->setze_zeit(e_gs_v_wl_um2, vor_sekunden(30));
    angekommen_spaet->setze_string(e_gs_s_wl_an2, CQString("Meier"));
    CGasStoerung* angekommen_frueh = meldung("ERL_FRUEH", vor_sekunden(600), "4");
    angekommen_frueh->setze_zeit(e_gs_v_wl_um2, vor_sekunden(30));
    // Time and person together move a message to the second table, here with content 4 and above
    // with content 1, so the content plays no part in the move.
    angekommen_frueh->setze_string(e_gs_s_wl_an2, CQString("Schulz"));
    // This fault and the next two appear in neither table: one has the time e_gs_v_wl_um10 set,
    // one the flag e_gs_b_wl_keineDaten, and one belongs to a net.
    meldung("BEHOBEN", vor_sekunden(60), "1")->setze_zeit(e_gs_v_wl_um10, vor_sekunden(5));
    meldung("KEINEDATEN", vor_sekunden(60), "1")->setze_bool(e_gs_b_wl_keineDaten, true);
    CGasNetz netz;
    meldung("MITNETZ", vor_sekunden(60), "1")->setze_netz(&netz);
    CGasMeldungsliste& l = liste();
    // UEBER leads as the one message over 30 minutes. OHNEZEIT comes before KRIT_ALT because an
    // empty time sorts ahead of any real one, though its elapsed time is 0. The uncritical rows
    // follow, oldest first.
    EXPECT_EQ(nummern(l.gib_krit_stoerungen()),
              (QStringList{"UEBER", "OHNEZEIT", "KRIT_ALT", "KRIT_JUNG", "ANKUNFT", "NORMAL_A", "NORMAL_B"}));
    EXPECT_EQ(nummern(l.gib_erl_stoerungen()), (QStringList{"ERL_FRUEH", "ERL_SPAET"}));
    EXPECT_EQ(l.gib_erl_model()->index(0, 0).data().toString(), QStringLiteral("15.3."));
    // Row 1 is ERL_SPAET with the critical content 1; the second table still gives it no colour.
    EXPECT_FALSE(l.gib_erl_model()->index(1, 0).data(Qt::ForegroundRole).isValid());
    EXPECT_EQ(l.gib_krit_model()->headerData(2, Qt::Vertical).toString(), QStringLiteral("3"));
    // netz lives on the stack of this test, while the faults live until TearDown, so the link has
    // to be cut before netz goes.
    for (CGasStoerung* s : CGasStoerung::geladene_stoerungen()) s->setze_netz(nullptr);
}

// The customer version decides which columns exist and what the area column is called; the area
// setting decides whether that column is there. It adds 120 to the total width in both versions:
// 760 to 880 and 930 to 1050.
TEST_F(GasMeldungsliste, SpaltenJeKundenversionUndGebiet)
{
    struct SFall {
        unsigned kundenversion;
        bool gebiet;
        QStringList krit;
        QStringList erl;
        int breite;
    };
    const QStringList k = {"Ablauf", "Meldung um", "Weiterl. um", "Ankunft um", "Meldung"};
    const QStringList e = {"Datum", "Meldung um", "Weiterl. um", "Ankunft um"};
    const SFall faelle[] = {
        {0, false, k + QStringList{"Inhalt", "Ort"}, e + QStringList{"Inhalt", "Ort"}, 760},
        {0, true, k + QStringList{"Inhalt", "betrof. Gebiet", "Ort"}, e + QStringList{"Inhalt", "betrof. Gebiet", "Ort"},
         880},
        {1, false, k + QStringList{"St.nummer", "Datum", "Inhalt", "Alarm", "Ort"},
         e + QStringList{"Meldung", "Inhalt", "Alarm", "Ort"}, 930},
        {1, true, k + QStringList{"St.nummer", "Datum", "Inhalt", "Alarm", "betrof. KC", "Ort"},
         e + QStringList{"Meldung", "Inhalt", "Alarm", "betrof. KC", "Ort"}, 1050},
    };
    for (const SFall& f : faelle) {
        setze_kundenversion(f.kundenversion);
        gib_sv_gas_meldungen().setze_wert(f.gebiet ? E_JA : E_NEIN);
        gib_sv_gasversorgungsgebiet().setze_wert(E_JA);
        // New models for each case, built after the settings, so no layout is carried over from
        // the case before.
        CGasMeldungslisteKritModel krit(nullptr);
        CGasMeldungslisteErlModel erl(nullptr);
        QStringList kopf_krit;
        QStringList kopf_erl;
        for (int sp = 0; sp < krit.columnCount(); ++sp) kopf_krit << krit.headerData(sp, Qt::Horizontal).toString();
        for (int sp = 0; sp < erl.columnCount(); ++sp) kopf_erl << erl.headerData(sp, Qt::Horizontal).toString();
        EXPECT_EQ(kopf_krit, f.krit) << f.kundenversion << f.gebiet;
        EXPECT_EQ(kopf_erl, f.erl) << f.kundenversion << f.gebiet;
        EXPECT_EQ(krit.gib_gesamtbreite(), f.breite) << f.kundenversion << f.gebiet;
        // An unknown column answers with its own index as title and a width of 100. Qt's default
        // header would say 41 here.
        EXPECT_EQ(krit.headerData(40, Qt::Horizontal).toString(), QStringLiteral("40"));
        EXPECT_EQ(krit.gib_spaltenbreite(40), 100);
        EXPECT_EQ(krit.headerData(0, Qt::Horizontal, Qt::SizeHintRole).toSize(), QSize(80, 20));
    }
}

// The marked columns 1 and 4 are not neighbours; the copied text must put them side by side and
// leave out what lies between.
TEST_F(GasMeldungsliste, StrgCKopiertMarkierteZellenMitKopfzeile)
{
    meldung("A", vor_sekunden(4000), "1")->setze_string(e_gs_s_meld_art, CQString("Anruf"));
    meldung("B", vor_sekunden(100), "3")->setze_string(e_gs_s_meld_art, CQString("Funk"));
    CGasMeldungsliste& l = liste();
    QTableView* t = l.ui.tableView1;
    QItemSelectionModel* auswahl = t->selectionModel();
    for (int z = 0; z < 2; ++z)
        for (int sp : {1, 4}) auswahl->select(t->model()->index(z, sp), QItemSelectionModel::Select);
    // The press of Ctrl alone arrives first, as from a keyboard, and must leave the marks as they
    // are for the C that follows.
    QKeyEvent strg(QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier);
    QApplication::sendEvent(&l, &strg);
    QKeyEvent c(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier);
    QApplication::sendEvent(&l, &c);
    const QString m1 = vor_sekunden(4000).gib_text_format(false, false, false);
    const QString m2 = vor_sekunden(100).gib_text_format(false, false, false);
    // One header line with the titles of the marked columns, then one line per row, cells parted
    // by tabs and the last line ended as well. A comes first because it is over the limit.
    EXPECT_EQ(QApplication::clipboard()->text(),
              QStringLiteral("Meldung um\tMeldung\n%1\tAnruf\n%2\tFunk\n").arg(m1, m2));
    EXPECT_FALSE(auswahl->hasSelection());
    // The content column shows the catalogue text for the stored code: 3 in row 1, 1 in row 0.
    EXPECT_EQ(l.gib_krit_model()->index(1, 5).data().toString(), QStringLiteral("Druckstörung"));
    EXPECT_EQ(l.gib_krit_model()->index(0, 5).data().toString(), QStringLiteral("Gasgeruch"));
}

// The list remembers the table in which a cell was last marked, 1 or 2, and 0 when there is none.
// B gets arrival time and person so that the second table has a row.
TEST_F(GasMeldungsliste, AuswahlMerktTabelleBisZurAktualisierung)
{
    meldung("A", vor_sekunden(100), "1");
    CGasStoerung* b = meldung("B", vor_sekunden(100), "4");
    b->setze_zeit(e_gs_v_wl_um2, vor_sekunden(30));
    b->setze_string(e_gs_s_wl_an2, CQString("X"));
    CGasMeldungsliste& l = liste();
    l.ui.tableView2->selectionModel()->select(l.gib_erl_model()->index(0, 2), QItemSelectionModel::Select);
    EXPECT_EQ(l.gib_tabelle(), 2);
    l.ui.tableView1->selectionModel()->select(l.gib_krit_model()->index(0, 1), QItemSelectionModel::Select);
    EXPECT_EQ(l.gib_tabelle(), 1);
    // Marking in one table clears the other, so the remembered table is always the one with
    // visible marks.
    EXPECT_FALSE(l.ui.tableView2->selectionModel()->hasSelection());
    l.aktualisiere();
    // A refresh builds the rows anew, so the remembered cell would no longer be certain to mean
    // the same fault.
    EXPECT_EQ(l.gib_tabelle(), 0);
    // A record no longer loaded is not opened (no module: nothing happens).
    CGasStoerung::entferne_geladene_stoerung(b);
    // Nor is its row read: it waits empty for the next refresh.
    EXPECT_FALSE(l.gib_erl_model()->index(0, 0).data().isValid());
    EXPECT_FALSE(l.gib_erl_model()->index(0, 0).data(Qt::ForegroundRole).isValid());
    l.SlotMaske2(l.gib_erl_model()->index(0, 0));
    // Back among the loaded faults, so that TearDown's clean-up reaches it; removing it did not
    // delete it.
    CGasStoerung::fuege_geladene_stoerung_hinzu(b);
}

TEST_F(GasMeldungsliste, SchliessenVergisstListeUndFenster)
{
    meldung("A", vor_sekunden(100), "1");
    CGasMeldungsliste& l = liste();
    EXPECT_EQ(CGasMeldungsliste::gib_offene_liste(), &l);
    ASSERT_TRUE(l.gib_unterfenster());
    EXPECT_EQ(l.gib_unterfenster()->mdiArea(), fbereich.get());
    EXPECT_EQ(l.windowTitle(), QStringLiteral("Meldungsliste"));
    // 760 is the sum of the column widths in the default layout, so the table needs no horizontal
    // scrolling.
    EXPECT_GE(l.ui.tableView1->minimumWidth(), 760);
    // No header text is cut: each column is at least as wide as its text.
    const QHeaderView* kopf = l.ui.tableView1->horizontalHeader();
    for (int sp = 0; sp < l.gib_krit_model()->columnCount(); ++sp) {
        const QString text = l.gib_krit_model()->headerData(sp, Qt::Horizontal).toString();
        EXPECT_GE(kopf->sectionSize(sp), kopf->fontMetrics().horizontalAdvance(text)) << text.toStdString();
        EXPECT_GE(kopf->sectionSize(sp), l.gib_krit_model()->gib_spaltenbreite(sp));
    }
    l.gib_unterfenster()->resize(1000, 500);
    EXPECT_TRUE(pruefe_texte_passen(l.gib_unterfenster()));
    QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/gas"));
    EXPECT_TRUE(l.gib_unterfenster()->grab().save(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/gas/gas_meldungsliste.png")));
    l.ui.buttonCancel->click();
    EXPECT_EQ(CGasMeldungsliste::gib_offene_liste(), nullptr);
    // The frame is forgotten as well as the open list. l can still be asked because liste() has
    // switched off deletion on close.
    EXPECT_EQ(l.gib_unterfenster(), nullptr);
}

}  // namespace

namespace {

TEST_F(GasMeldungsliste, BefehleUndAktualisierungRegistriert)
{
    registriere_gas_meldungen_und_filter();
    EXPECT_TRUE(gib_gas_befehl(EGasBefehl::meldungsliste_aktiv));
    EXPECT_TRUE(gib_gas_befehl(EGasBefehl::stoerungsfilter));
    EXPECT_TRUE(gib_gas_befehl(EGasBefehl::netzfilter));
    // The closed-message list is an evaluation of a later subsystem.
    EXPECT_FALSE(gib_gas_befehl(EGasBefehl::meldungsliste_abgeschlossen));
    // The commands find the MDI area through a global pointer, so the test keeps the old one and
    // restores it at the end.
    QMdiArea* vorher = gib_mdi_bereich();
    setze_mdi_bereich(nullptr);
    // Without an MDI area there is nowhere to open the list, and the command answers false.
    EXPECT_FALSE(gib_gas_befehl(EGasBefehl::meldungsliste_aktiv)(nullptr, 0));
    QMdiArea bereich;
    setze_mdi_bereich(&bereich);
    ASSERT_TRUE(gib_gas_befehl(EGasBefehl::meldungsliste_aktiv)(nullptr, 0));
    CGasMeldungsliste* offen = CGasMeldungsliste::gib_offene_liste();
    ASSERT_TRUE(offen);
    EXPECT_EQ(offen->gib_unterfenster()->mdiArea(), &bereich);
    EXPECT_TRUE(offen->gib_krit_stoerungen().empty());
    meldung("NEU", vor_sekunden(10), "1");
    aktualisiere_gas_meldungsliste();
    EXPECT_EQ(nummern(offen->gib_krit_stoerungen()), QStringList{"NEU"});
    offen->close();
    // This list was opened by the command and not by liste(), so it deletes itself on close, and
    // the event for that has to be delivered here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(CGasMeldungsliste::gib_offene_liste(), nullptr);
    aktualisiere_gas_meldungsliste();
    // bereich is destroyed when the test ends, so the global pointer must not keep pointing to it.
    setze_mdi_bereich(vorher);
}

}  // namespace
