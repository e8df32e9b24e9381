// The page "Auswertung": the figures per odorant as a table of cases
// (periods, leap days, overlapping periods, unset times, unclassified
// reports), the view before and after "Berechnen ", its fill and write
// permission, text fit and a screenshot in the odorisation entry form.
#include "gas/anlagen/codorierung_statistik_widget.h"
#include "gas/anlagen/gas_odorierungsseiten_registrierung.h"
#include "gas/anlagen/odorierung_statistik.h"
#include "gas/forms/codorierungerfassungwidget.h"
#include "gas/forms/gas_netzseiten.h"

#include "tests/gas/anlagen/odorierung_testhilfen.h"
#include "tests/gas/forms/gas_formular_testhilfen.h"
#include "tests/support/boxantworten.h"
#include "tests/support/formpruefung.h"

#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include <map>

using orvesta::test::odor_schluessel;
using orvesta::test::tag;

namespace {

// Default-built time, used in the reports where a repair or report time is not set.
const CZeitVDN kLeer;
// Year 3001 with day and month 0 stands for a period that is not set; an odorant may be marked as
// used and still carry it.
const CZeitVDN kKeinZeitraum(0, 0, 3001, 0, 0, 0, 0);

// The period of one odorant. Used as an index into the odorant columns and not checked there, so
// zeile must stay within the given range.
struct SZeitraum {
    int zeile;  // 0 to 6
    CZeitVDN von, bis;
};

// One gas fault as the statistics read it. The texts go into the columns unchanged, and the
// figures depend on them: the kind, "ja" or "nein" for a leak, and the place as a number in text
// form.
struct SMeldung {
    CZeitVDN ta;
    CZeitVDN meldezeit;
    const char* art;
    const char* undicht;
    const char* ort;
    // The year under which the fault is filed, separate from the year in its times.
    int jahr;
};

using SZahlen = std::array<const char*, 7>;

// Builds records and reports and brings computed and expected figures into the same table type, so
// that a case can be compared as a whole and printed on failure.
class OdorierungStatistik : public orvesta::test::OdorierungsseitenTest {
protected:
    // The record is created in the collection COdorierungen and not owned by the caller; the
    // pointer must not be used after loesche_alle.
    COdorierung* odorierung(int jahr, const std::vector<SZeitraum>& zeitraeume, const char* teilnetz = "T1")
    {
        COdorierung* o = COdorierungen::neueOdorierung(odor_schluessel(jahr, teilnetz));
        setze_zeitraeume(*o, zeitraeume);
        return o;
    }
    // Marks the listed odorants as used and sets their periods. Odorants not listed keep what they
    // had, so a copied record must have its old ones switched off separately.
    static void setze_zeitraeume(COdorierung& o, const std::vector<SZeitraum>& zeitraeume)
    {
        for (const SZeitraum& z : zeitraeume) {
            const SOdorantSpalten& s = gib_odorant_spalten()[z.zeile];
            o.setze_bool(s.benutzt, true);
            o.setze_zeit(s.von, z.von);
            o.setze_zeit(s.bis, z.bis);
        }
    }
    // Without a second argument the report has an empty subnet, while the records here are made
    // for "T1"; the expected figures show that such a report still counts for them.
    void melde(const SMeldung& m, const char* teilnetz = "")
    {
        CGasStoerung& st = stoerung(m.jahr, teilnetz);
        st.setze_string(e_gs_s_meld_art, CQString(m.art));
        st.setze_string(e_gs_s_undichtigkeit, CQString(m.undicht));
        st.setze_string(e_gs_s_stoerort, CQString(m.ort));
        st.setze_zeit(e_gs_v_ta, m.ta);
        st.setze_zeit(e_gs_v_meld_zeit, m.meldezeit);
    }
    using STabelle = std::map<int, std::vector<std::string>>;
    // A row without figures is left out and not filled with zeros, so "nothing attributed" and
    // "attributed, but nothing counted" remain different results.
    static STabelle als_tabelle(const SOdorierungStatistik& s)
    {
        STabelle t;
        for (int n = 0; n < kOdoranten; ++n)
            if (s[n])
                for (const QString& z : *s[n])
                    t[n].push_back(z.toStdString());
        return t;
    }
    // Gives the expected figures the same form, again with an entry for listed rows alone.
    static STabelle als_tabelle(const std::map<int, SZahlen>& s)
    {
        STabelle t;
        for (const auto& [n, zahlen] : s)
            t[n].assign(zahlen.begin(), zahlen.end());
        return t;
    }
};

// Text for the failure message, one line per odorant, such as "row 0: 1 0 1 1 0 0 0".
std::string zeige(const std::map<int, std::vector<std::string>>& t)
{
    std::string s;
    for (const auto& [zeile, zahlen] : t) {
        s += "row " + std::to_string(zeile) + ":";
        for (const std::string& z : zahlen)
            s += " " + z;
        s += "\n";
    }
    return s;
}

TEST_F(OdorierungStatistik, ZahlenJeOdorant)
{
    // One case: a record with its periods, the reports, and the figures expected from them.
    struct SFall {
        const char* name;
        int jahr;
        std::vector<SZeitraum> zeitraeume;
        std::vector<SMeldung> meldungen;
        // Row of the odorant to its seven figures: the total, those without a leak, those with
        // one, and the latter split over four groups of places. A row missing here must be missing
        // in the result too.
        std::map<int, SZahlen> erwartet;
    };
    // Periods compare by time, with the start excluded. A period ending on 29 February 2020 does
    // not take a report of that day at 12:00, so it goes to row 6. A report without times counts
    // as 1 January 01:00, which lies after a start on 1 January. With overlapping periods one
    // odorant gets the report: 15 April falls into four periods and goes to row 0, 15 August goes
    // to row 1. An unknown kind or place number, such as 77, leaves even the total at 0.
    const std::vector<SFall> faelle = {
        {"inside the period, leak at a house connection inside",
         2022,
         {{0, tag(1, 1, 2022), tag(31, 12, 2022)}},
         {{tag(10, 5, 2022, 12), kLeer, "Gasgeruch", "ja", "16", 2022}},
         {{0, {"1", "0", "1", "1", "0", "0", "0"}}}},
        {"leap day inside a whole-year period",
         2020,
         {{0, tag(1, 1, 2020), tag(31, 12, 2020)}},
         {{tag(29, 2, 2020, 12), kLeer, "Gasgeruch", "ja", "4", 2020},
          {tag(29, 2, 2020, 13), kLeer, "Gasgeruch", "ja", "31", 2020}},
         {{0, {"2", "0", "2", "0", "1", "1", "0"}}}},
        {"leap day as the boundary between two odorants",
         2020,
         {{0, tag(1, 1, 2020), tag(29, 2, 2020)}, {6, tag(29, 2, 2020), tag(31, 12, 2020)}},
         {{tag(28, 2, 2020, 12), kLeer, "Gasgeruch", "nein", "", 2020},
          {tag(29, 2, 2020, 12), kLeer, "Gasgeruch", "ja", "9", 2020}},
         {{0, {"1", "1", "0", "0", "0", "0", "0"}}, {6, {"1", "0", "1", "0", "0", "0", "1"}}}},
        {"overlapping periods: the first odorant in the order 1, 3, 4, 7, 6, 5, 2",
         2022,
         {{0, tag(1, 1, 2022), tag(30, 6, 2022)},
          {1, tag(1, 3, 2022), tag(31, 12, 2022)},
          {5, tag(1, 1, 2022), tag(31, 12, 2022)},
          {6, tag(1, 1, 2022), tag(31, 12, 2022)}},
         {{tag(15, 4, 2022), kLeer, "Gasgeruch", "nein", "", 2022},
          {tag(15, 8, 2022), kLeer, "Gasgeruch", "nein", "", 2022}},
         {{0, {"1", "1", "0", "0", "0", "0", "0"}}, {1, {"1", "1", "0", "0", "0", "0", "0"}}}},
        {"Spotleak Z before Tetrahydrothiophen although its code is higher",
         2022,
         {{5, tag(1, 1, 2022), tag(31, 12, 2022)}, {6, tag(1, 1, 2022), tag(31, 12, 2022)}},
         {{tag(15, 4, 2022), kLeer, "Gasgeruch", "ja", "8", 2022}},
         {{5, {"1", "0", "1", "0", "1", "0", "0"}}}},
        {"no times: 1 January 01:00 of the report year",
         2022,
         {{2, tag(1, 1, 2022), tag(2, 1, 2022)}},
         {{kLeer, kLeer, "Gasgeruch", "ja", "2", 2022}},
         {{2, {"1", "0", "1", "0", "0", "0", "1"}}}},
        {"no repair time: the report time",
         2022,
         {{0, tag(1, 1, 2022), tag(30, 6, 2022)}, {3, tag(1, 7, 2022), tag(31, 12, 2022)}},
         {{kLeer, tag(10, 8, 2022, 9), "Gasgeruch", "ja", "1", 2022}},
         {{3, {"1", "0", "1", "1", "0", "0", "0"}}}},
        {"a used odorant without a period gets nothing",
         2022,
         {{0, kKeinZeitraum, kKeinZeitraum}},
         {{tag(10, 5, 2022), kLeer, "Gasgeruch", "ja", "16", 2022}},
         {}},
        {"a report exactly at the period start is outside",
         2022,
         {{4, tag(1, 3, 2022), tag(31, 12, 2022)}},
         {{tag(1, 3, 2022), kLeer, "Gasgeruch", "ja", "16", 2022}},
         {}},
        {"attributed but unclassified: zeros",
         2022,
         {{4, tag(1, 1, 2022), tag(31, 12, 2022)}},
         {{tag(10, 5, 2022), kLeer, "Rohrbruch", "ja", "16", 2022},
          {tag(11, 5, 2022), kLeer, "Gasgeruch", "ja", "77", 2022}},
         {{4, {"0", "0", "0", "0", "0", "0", "0"}}}},
        {"a fault of another year",
         2022,
         {{0, tag(1, 1, 2022), tag(31, 12, 2022)}},
         {{tag(10, 5, 2021), kLeer, "Gasgeruch", "ja", "16", 2021}},
         {}},
    };
    for (const SFall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Has to exist before the computation; the reports may be added in any order after it.
        COdorierung* o = odorierung(f.jahr, f.zeitraeume);
        for (const SMeldung& m : f.meldungen)
            melde(m);
        const STabelle ist = als_tabelle(berechne_odorierung_statistik(*o));
        const STabelle soll = als_tabelle(f.erwartet);
        EXPECT_EQ(ist, soll) << "got\n" << zeige(ist) << "expected\n" << zeige(soll);
        // The loaded reports and the records outlive a pass of the loop, so without these three
        // steps the next case would count this one's data as well.
        CGasStoerung::geladene_stoerungen().clear();
        fstoerungen.clear();
        COdorierungen::loesche_alle();
    }
}

TEST_F(OdorierungStatistik, VorDemErstenBerechnenNichtsSichtbar)
{
    COdorierung_statistik_widget ohne;
    EXPECT_EQ(ohne.objectName(), "odorierung_statistik");
    // At least the design sizes; the texts may need more.
    EXPECT_GE(ohne.width(), 774);
    // A lower bound and not an exact size, since fonts differ between machines.
    EXPECT_GE(ohne.height(), 301);
    EXPECT_GE(ohne.minimumWidth(), 380);
    EXPECT_GE(ohne.minimumHeight(), 270);
    EXPECT_EQ(ohne.pBBerechnen->text(), "Berechnen ");
    EXPECT_EQ(ohne.Lodo[0]->text(), "Gasodor S-Free");
    EXPECT_EQ(ohne.Lodo[6]->text(), "Tetrahydrothiophen");
    // A start and an end for each of the seven odorants.
    EXPECT_EQ(ohne.findChildren<QDateEdit*>().size(), 14);
    // The dates are for display here, hence disabled and without step buttons until write
    // permission is given.
    for (const QDateEdit* d : ohne.findChildren<QDateEdit*>()) {
        EXPECT_FALSE(d->isEnabled());
        EXPECT_EQ(d->buttonSymbols(), QAbstractSpinBox::NoButtons);
    }
    // The names count the odorants from 1, and their last character is not the column index: the
    // last label of row 6 ends in 4, the first of row 0 in g.
    EXPECT_EQ(ohne.findChild<QLabel*>("Lodo74"), ohne.Lergebnis[6][6]);
    EXPECT_EQ(ohne.Lergebnis[0][0]->objectName(), "Lodo1g");
    // Hidden, not merely empty, until figures exist.
    for (const auto& zeile : ohne.Lergebnis)
        for (const QLabel* l : zeile)
            EXPECT_TRUE(l->isHidden()) << l->objectName().toStdString();
    ohne.berechnen_slot();  // no record: nothing
    EXPECT_TRUE(ohne.Lergebnis[0][0]->isHidden());
    QWidget eltern;
    eltern.setObjectName(QStringLiteral("x"));
    // Whatever is passed to the constructor, a name set afterwards must stay.
    COdorierung_statistik_widget benannt(&eltern, "unbenutzt", false);
    benannt.setObjectName(QStringLiteral("fviewOdorierungStatistik"));
    EXPECT_EQ(benannt.objectName(), "fviewOdorierungStatistik");
}

TEST_F(OdorierungStatistik, FuellenUndSchreibberechtigung)
{
    // The start lies after the end on purpose: the view has to show both dates as stored, without
    // swapping or correcting them.
    COdorierung* o = odorierung(2020, {{1, tag(1, 3, 2020), tag(29, 2, 2020)}});
    // Row 0 has no period, so its field must keep its initial date of 1 January 2000.
    o->setze_zeit(e_gno_v_gasodor_v, kKeinZeitraum);
    // Taken before the view sees the record and compared at the end, after filling, switching and
    // a changed date.
    const QStringList vorher = orvesta::test::odor_abbild(*o);
    COdorierung_statistik_widget w;
    w.setze_odorierung(o);
    EXPECT_EQ(w.fvon[1]->date(), QDate(2020, 3, 1));
    EXPECT_EQ(w.fbis[1]->date(), QDate(2020, 2, 29));
    EXPECT_EQ(w.fvon[0]->date(), QDate(2000, 1, 1));
    // Permission opens the dates of used odorants alone; here that is row 1.
    w.setze_schreibberechtigung(true);
    for (int n = 0; n < kOdoranten; ++n)
        EXPECT_EQ(w.fvon[n]->isEnabled(), n == 1) << n;
    // Disabled by hand first, so the check below proves that withdrawing the permission turns the
    // button on again. Computing writes nothing and stays possible for readers.
    w.pBBerechnen->setEnabled(false);
    w.setze_schreibberechtigung(false);
    EXPECT_FALSE(w.fvon[1]->isEnabled() || w.fbis[1]->isEnabled());
    EXPECT_TRUE(w.pBBerechnen->isEnabled());
    // A date changed in the view is not stored.
    w.setze_schreibberechtigung(true);
    w.fvon[1]->setDate(QDate(2020, 4, 4));
    EXPECT_EQ(orvesta::test::odor_abbild(*o), vorher);
}

TEST_F(OdorierungStatistik, ZeilenNachDemBerechnen)
{
    // The collection's record uses Gasodor; the shown copy does not.
    COdorierung* im_modul = odorierung(2022, {{0, tag(1, 1, 2022), tag(31, 12, 2022)}});
    // A separate copy that disagrees with the record in the collection: it uses row 6 instead of
    // row 0.
    COdorierung gezeigt(*im_modul);
    gezeigt.setze_bool(e_gno_b_gasodor, false);
    setze_zeitraeume(gezeigt, {{6, tag(1, 1, 2022), tag(31, 12, 2022)}});
    melde({tag(3, 3, 2022), kLeer, "Gasgeruch", "ja", "16", 2022});
    COdorierung_statistik_widget w;
    w.setze_odorierung(&gezeigt);
    // The report is attributed through the collection's record to row 0, which the shown copy does
    // not use, and row 6 gets no figures. So no row appears; had the copy's own period counted,
    // row 6 would.
    w.pBBerechnen->click();
    for (const auto& zeile : w.Lergebnis)
        for (const QLabel* l : zeile)
            EXPECT_TRUE(l->isHidden()) << l->objectName().toStdString();

    // Shown with its own record: 1234 false and 5 confirmed, twice the same.
    for (int i = 0; i < 1234; ++i)
        melde({tag(4, 4, 2022), kLeer, "Gasgeruch", "nein", "", 2022});
    // Together with the report of 3 March these make five confirmed ones: one at place 16 and four
    // at place 5.
    for (int i = 0; i < 4; ++i)
        melde({tag(5, 5, 2022), kLeer, "Gasgeruch", "ja", "5", 2022});
    w.setze_odorierung(im_modul);
    // The second run must replace the figures; adding them up would give 2478 instead of 1239.
    for (int lauf = 0; lauf < 2; ++lauf) {
        SCOPED_TRACE(lauf);
        w.pBBerechnen->click();
        QStringList texte;
        for (const QLabel* l : w.Lergebnis[0]) {
            EXPECT_FALSE(l->isHidden());
            texte << l->text();
        }
        // 1 + 1234 + 4 reports give 1239, written without a thousands separator. The five
        // confirmed ones split into 1, 0, 4 and 0.
        EXPECT_EQ(texte, (QStringList{"1239", "1234", "5", "1", "0", "4", "0"}));
        EXPECT_TRUE(w.Lergebnis[6][0]->isHidden()) << "not used in this record";
    }
    // The figures stay until the next computation, also when the data go.
    CGasStoerung::geladene_stoerungen().clear();
    // Neither showing the record again, nor withdrawing the permission, nor a computation without
    // any reports clears the labels.
    w.setze_odorierung(im_modul);
    w.setze_schreibberechtigung(false);
    w.pBBerechnen->click();
    EXPECT_EQ(w.Lergebnis[0][0]->text(), "1239");
    EXPECT_FALSE(w.Lergebnis[0][0]->isHidden());
}

TEST_F(OdorierungStatistik, ImOdorierungsformular)
{
    orvesta::test::CBoxAntworten boxen;
    registriere_gas_odorierungsseiten();
    // The two periods meet between 31 March and 1 April, so the report of 3 March belongs to row 5
    // and that of 3 June to row 0.
    COdorierung* o = odorierung(2022, {{0, tag(1, 4, 2022), tag(31, 12, 2022)}, {5, tag(1, 1, 2022), tag(31, 3, 2022)}});
    melde({tag(3, 3, 2022), kLeer, "Gasgeruch", "ja", "16", 2022});
    melde({tag(3, 6, 2022), kLeer, "Gasgeruch", "nein", "", 2022});
    {
        COdorierungErfassungWidget form(nullptr, CQString());
        form.setze_odorierung(o, true);
        QTabWidget* tabs = form.kopf.ftabWidget;
        const int index = orvesta::test::gas_tabtexte(tabs).indexOf(QStringLiteral("Auswertung"));
        // If the tab is missing, the index is -1, widget returns null and the check below ends the
        // test.
        auto* seite = qobject_cast<COdorierung_statistik_widget*>(tabs->widget(index));
        ASSERT_NE(seite, nullptr);
        EXPECT_EQ(seite->objectName(), "odorierung_statistik") << "the name given is not used";
        EXPECT_TRUE(seite->fvon[5]->isEnabled());
        EXPECT_FALSE(seite->fvon[1]->isEnabled());
        EXPECT_EQ(seite->fbis[5]->date(), QDate(2022, 3, 31));
        seite->pBBerechnen->click();
        // The report of 3 June without a leak, in the second column.
        EXPECT_EQ(seite->Lergebnis[0][1]->text(), "1");
        // The report of 3 March with place 16, in the first of the four place columns.
        EXPECT_EQ(seite->Lergebnis[5][3]->text(), "1");
        EXPECT_TRUE(seite->Lergebnis[1][0]->isHidden());
        tabs->setCurrentIndex(index);
        // A fixed size with this tab in front keeps the text check and the picture independent of
        // the form's own starting size.
        form.resize(1100, 500);
        EXPECT_TRUE(orvesta::test::pruefe_texte_passen(&form));
        orvesta::test::speichere_gas_bild(&form, "odorierung_statistik_widget.png");
    }
    // The registration outlasts the test, so both slots are emptied once the form is gone; other
    // tests then start without these pages.
    registriere_odorierungseite(EOdorierungSeite::odorierung, {});
    registriere_odorierungseite(EOdorierungSeite::statistik, {});
}

}  // namespace
