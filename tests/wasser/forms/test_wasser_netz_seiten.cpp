// The general-data, connection-line and component pages of the water
// network form: what they show of a network by year, what a typed entry
// stores, and that showing a network writes nothing back.
#include "wasser/forms/cwassernetz_allg_widget.h"
#include "wasser/forms/cwassernetz_anschlussleitungen_13_widget.h"
#include "wasser/forms/cwassernetz_anschlussleitungen_widget.h"
#include "wasser/forms/cwassernetz_bauteile_13_widget.h"
#include "wasser/forms/cwassernetz_sonst_alt_widget.h"

#include "wasser/model/cwassernetzdvgw.h"
#include "wasser/model/wasser_zugriffe.h"
#include "sektor/sektor_dienste.h"
#include "tests/support/formpruefung.h"
#include "tests/support/testhilfen.h"
#include "tests/wasser/model/wasser_testzugriff.h"

#include "foundation/core/sessionvars.h"
#include "foundation/widgets/clineedit.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QSpinBox>
#include <QtTest/QTest>

namespace {

using orvesta::test::pruefe_texte_passen;
using orvesta::test::wassermodell::CWasserTestZugriff;
using orvesta::test::wassermodell::SWasserNetzeLeeren;

// Marker for a number column without a value. It fits an int and is exact as a double, so the
// tests cast it to whatever type a getter is compared in.
constexpr unsigned int kUnset = 99999999;

// The fixture changes process-wide state: session mode, default locale, pressure-stage setting and
// global write protection. SetUp saves the first three before overwriting them, so that later
// tests find them as they were.
class WasserNetzSeiten : public orvesta::test::ImTempVerzeichnis {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fzugriff.ffehler.isEmpty()) << fzugriff.ffehler.toStdString();
        fmodus = CSessionVars::gib_instanz().gib_modus();
        CSessionVars::gib_instanz().setze_modus_wert(2);
        flocale = QLocale();
        // Must be in force before a page is built or filled, because the expected texts use the
        // decimal comma, such as "0,5" and "12,75".
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        fdruckstufe = ist_druckstufe_aktiv();
        setze_druckstufe_aktiv(true);
        setze_globalen_schreibschutz(false);
    }
    void TearDown() override
    {
        // Global write protection goes back on as a fixed value; the other three return to what
        // SetUp had saved.
        setze_globalen_schreibschutz(true);
        setze_druckstufe_aktiv(fdruckstufe);
        QLocale::setDefault(flocale);
        CSessionVars::gib_instanz().setze_modus_wert(fmodus);
    }

    // Creates the network through CWasserNetze, and tests never delete the returned pointer
    // themselves. From 2013 on it also gets a 13So part, because the 2013 pages keep their values
    // there. The 13FZ part is not added here, so a test that needs it attaches its own.
    static CWasserNetz* netz(unsigned int jahr, const char* nummer = "1", const char* evu = "1")
    {
        CWasserNetz* n = CWasserNetze::neuesNetz(CWasserSchluessel(99, CQString(evu), CQString(nummer), jahr));
        if (jahr >= 2013)
            n->setze_dvgw_13so(new CWasserNetzDVGW_13So(n));
        return n;
    }

    // Enters text as key presses, so the field's input checks see each character; setText would
    // bypass a validator. The old content is cleared first, and with an empty text that clearing
    // is the whole input, which is how the tests return a column to unset.
    static void tippe(QLineEdit* feld, const QString& text)
    {
        feld->clear();
        if (!text.isEmpty())
            QTest::keyClicks(feld, text);
    }

    // grab() renders a widget that was never shown, so the pictures need no open window. The
    // folder is created on demand, and a picture that cannot be saved fails the test.
    static void speichere_bild(QWidget* seite, const char* datei)
    {
        const QString ablage = QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/wasser");
        QDir().mkpath(ablage);
        EXPECT_TRUE(seite->grab().save(ablage + QLatin1Char('/') + QLatin1String(datei)));
    }

    // Declared ahead of fleeren, so it is constructed first and destroyed after it. Keep this
    // order when adding members.
    CWasserTestZugriff fzugriff;
    SWasserNetzeLeeren fleeren;
    int fmodus = 0;
    QLocale flocale;
    bool fdruckstufe = false;
};

// ---- components, earlier form

TEST_F(WasserNetzSeiten, SonstAltZeigtAnschlussleitungenNurVor2011)
{
    // 2010 and 2011 lie on both sides of the switch; 2012 confirms that the rows stay hidden
    // afterwards.
    for (const unsigned int jahr : {2010u, 2011u, 2012u}) {
        CWasserNetz* n = netz(jahr, jahr == 2010 ? "A" : jahr == 2011 ? "B" : "C");
        n->setze_uint(e_wn_i_anschl_pvc, 1234567);
        CWasserNetz_sonst_alt_widget seite;
        seite.fuelle(n);
        const bool vor_a = jahr < 2011;
        // Labels and edits have different types, so the casts give the list one element type. The
        // test asks isHidden() because isVisible() is false for any child of a page that is not on
        // screen.
        for (QWidget* w : {static_cast<QWidget*>(seite.Kopf1Label_2), static_cast<QWidget*>(seite.fPVCE),
                           static_cast<QWidget*>(seite.SonstigeL), static_cast<QWidget*>(seite.fPE_HDE)})
            EXPECT_EQ(!w->isHidden(), vor_a) << jahr << " " << w->objectName().toStdString();
        // The valve row and its heading do not depend on the year and must survive the hiding of
        // the rows above.
        EXPECT_FALSE(seite.fSchieberE->isHidden());
        EXPECT_FALSE(seite.Kopf1Label_3->isHidden());
        // Hidden fields carry the stored values as well.
        EXPECT_EQ(seite.fPVCE->text(), QStringLiteral("1234567"));
        // Filling sets texts, which could trigger the write path, so the stored value is checked
        // again.
        EXPECT_EQ(n->gib_uint(e_wn_i_anschl_pvc, true), 1234567u);
    }
}

TEST_F(WasserNetzSeiten, SonstAltSchreibtNurDieEigeneSpalte)
{
    // The page is not bound to this network until fuelle(), so the text set before it has no
    // target and the column keeps the unset marker.
    CWasserNetz* n = netz(2010);
    CWasserNetz_sonst_alt_widget seite;
    // Before the first fill nothing is written.
    seite.fSchieberE->setText(QStringLiteral("5"));
    EXPECT_EQ(n->gib_uint(e_wn_i_schieber, true), kUnset);

    n->setze_uint(e_wn_i_schieber, 1234);
    // A stored 0 has to stay distinct from unset: it shows as "0", whereas the untouched hydrant
    // column shows an empty field.
    n->setze_uint(e_wn_i_klappen, 0);
    seite.fuelle(n);
    EXPECT_EQ(seite.fSchieberE->text(), QStringLiteral("1234"));
    EXPECT_EQ(seite.fKlappenE->text(), QStringLiteral("0"));
    EXPECT_EQ(seite.fOberflurhydrantenE->text(), QString());
    // The second fill runs on a page already bound to the network, where a changed text would be
    // written if fuelle() did not hold writing back.
    seite.fuelle(n);
    EXPECT_EQ(n->gib_uint(e_wn_i_schieber, true), 1234u);
    EXPECT_EQ(n->gib_uint(e_wn_i_klappen, true), 0u);
    EXPECT_EQ(n->gib_uint(e_wn_i_oberflurhyd, true), kUnset);

    struct Fall {
        const char* text;
        unsigned int wert;
    };
    // The largest signed 32-bit value is still stored, and 0 is stored as a real value. Empty
    // input gives the unset marker. Typing 99999999 gives it too, because the number equals the
    // marker. The order matters little, as tippe() clears the field before each case.
    for (const Fall& f : {Fall{"2147483647", 2147483647u}, Fall{"0", 0}, Fall{"", kUnset}, Fall{"99999999", kUnset},
                          Fall{"1234567", 1234567}}) {
        tippe(seite.fOberflurhydrantenE, QString::fromLatin1(f.text));
        EXPECT_EQ(n->gib_uint(e_wn_i_oberflurhyd, true), f.wert) << f.text;
        // Neighbouring columns are checked after each input, so a field wired to the wrong column
        // shows up at once.
        EXPECT_EQ(n->gib_uint(e_wn_i_unterflurhyd, true), kUnset);
        EXPECT_EQ(n->gib_uint(e_wn_i_schieber, true), 1234u);
    }
    // Letters and a minus sign cannot be typed.
    tippe(seite.fASonstigeE, QStringLiteral("-x7"));
    EXPECT_EQ(seite.fASonstigeE->text(), QStringLiteral("7"));
    EXPECT_EQ(n->gib_uint(e_wn_i_sonstige, true), 7u);
}

// ---- components, 2013 form

TEST_F(WasserNetzSeiten, Bauteile13SchreibtIn2013Teil)
{
    CWasserNetz* n = netz(2013);
    CWasserNetz_bauteile_13_widget seite(nullptr, QStringLiteral("egal"));
    // The page sets its own object name, whatever name the caller passes.
    EXPECT_EQ(seite.objectName(), QStringLiteral("ui_wassernetz_bauteile_13"));
    seite.fHydrantenE->setText(QStringLiteral("3"));
    CWasserNetzDVGW_13So* teil = n->gib_dvgw_13so();
    // The 13So part's values are compared as signed int, unlike those of the network itself, hence
    // the cast of the marker. The 3 set before the first fill must not have arrived.
    EXPECT_EQ(teil->gib_uint(e_wn13_i_hydranten, true), static_cast<int>(kUnset));

    seite.fuelle(n);
    EXPECT_EQ(seite.fHydrantenE->text(), QString());
    teil->setze_uint(e_wn13_i_absperra, 1234567);
    // The value was put straight into the part, past the page; filling again brings it into the
    // field.
    seite.fuelle(n);
    EXPECT_EQ(seite.fAbsperrAE->text(), QStringLiteral("1234567"));
    EXPECT_EQ(teil->gib_uint(e_wn13_i_absperra, true), 1234567);

    tippe(seite.fHydrantenE, QStringLiteral("0"));
    EXPECT_EQ(teil->gib_uint(e_wn13_i_hydranten, true), 0);
    // Typing 0 in one field leaves the neighbours alone: one stays unset, the other keeps 1234567.
    EXPECT_EQ(teil->gib_uint(e_wn13_i_untera, true), static_cast<int>(kUnset));
    EXPECT_EQ(teil->gib_uint(e_wn13_i_absperra, true), 1234567);
    tippe(seite.fAbsperrAE, QString());
    EXPECT_EQ(teil->gib_uint(e_wn13_i_absperra, true), static_cast<int>(kUnset));
}

// ---- connection lines, 2013 form

TEST_F(WasserNetzSeiten, Anschlussleitungen13SummiertJeSpalte)
{
    CWasserNetz* n = netz(2013);
    CWasserNetz_anschlussleitungen_13_widget seite(nullptr, QStringLiteral("egal"));
    seite.fuelle(n);
    // The page is a grid of seven rows and two columns, addressed as gib_feld(row, column) and
    // counted from 1.
    for (int z = 1; z <= 7; ++z)
        for (int s = 1; s <= 2; ++s)
            EXPECT_TRUE(seite.gib_feld(z, s)->text().isEmpty()) << z << s;
    // Totals show "0" even when no row has a value, while the rows themselves stay empty.
    EXPECT_EQ(seite.fg1->text(), QStringLiteral("0"));
    EXPECT_EQ(seite.fg2->text(), QStringLiteral("0"));
    EXPECT_TRUE(seite.fg1->isReadOnly());
    EXPECT_TRUE(seite.fg2->isReadOnly());

    CWasserNetzDVGW_13So* teil = n->gib_dvgw_13so();
    tippe(seite.gib_feld(1, 1), QStringLiteral("1234567"));
    // Row 6 is now set to 0, so it is stored as a value yet adds nothing to the total.
    tippe(seite.gib_feld(6, 1), QStringLiteral("0"));
    EXPECT_EQ(teil->gib_uint(e_wn13_i_gg, true), 1234567);
    EXPECT_EQ(teil->gib_uint(e_wn13_i_pvc, true), 0);
    EXPECT_EQ(seite.fg1->text(), QStringLiteral("1234567"));
    tippe(seite.gib_feld(7, 1), QStringLiteral("99999999"));
    // 99999999 means unset, so it does not count towards the total, although the field keeps
    // showing what was typed.
    EXPECT_EQ(seite.fg1->text(), QStringLiteral("1234567"));
    EXPECT_EQ(seite.gib_feld(7, 1)->text(), QStringLiteral("99999999"));

    // f32: the steel rehabilitations and their total only.
    tippe(seite.gib_feld(3, 2), QStringLiteral("12"));
    // Column 2 of the same row goes to a column of its own; the steel value of column 1 stays
    // unset and only the second total moves.
    EXPECT_EQ(teil->gib_uint(e_wn13_i_stahl_r, true), 12);
    EXPECT_EQ(teil->gib_uint(e_wn13_i_stahl, true), static_cast<int>(kUnset));
    EXPECT_EQ(seite.fg2->text(), QStringLiteral("12"));
    seite.fuelle(n);
    // Filling again reads the stored state, in which row 7 is unset, so the typed nines disappear.
    EXPECT_TRUE(seite.gib_feld(7, 1)->text().isEmpty());
    EXPECT_EQ(teil->gib_uint(e_wn13_i_gg, true), 1234567);
    tippe(seite.gib_feld(1, 1), QString());
    EXPECT_EQ(teil->gib_uint(e_wn13_i_gg, true), static_cast<int>(kUnset));
    // Back to 0: row 1 is unset again, row 6 holds 0 and row 7 counts as unset.
    EXPECT_EQ(seite.fg1->text(), QStringLiteral("0"));

    // Another network replaces everything.
    CWasserNetz* zweites = netz(2014, "2");
    zweites->gib_dvgw_13so()->setze_uint(e_wn13_i_sonst_r, 4);
    // Switching networks empties the fields of the first one. If that clearing were written back,
    // the first network would lose its 12, which the last check of this test rules out.
    seite.fuelle(zweites);
    EXPECT_TRUE(seite.gib_feld(3, 2)->text().isEmpty());
    EXPECT_EQ(seite.gib_feld(7, 2)->text(), QStringLiteral("4"));
    EXPECT_EQ(seite.fg2->text(), QStringLiteral("4"));
    EXPECT_EQ(teil->gib_uint(e_wn13_i_stahl_r, true), 12);
}

// ---- connection lines, earlier form

TEST_F(WasserNetzSeiten, AnschlussleitungenAltSchreibtNetzUndDvgw)
{
    CWasserNetz* n = netz(2012);
    CWasserNetz_anschlussleitungen_widget seite(nullptr, QStringLiteral("fviewAnschlussLTG"), false);
    EXPECT_EQ(seite.objectName(), QStringLiteral("ui_wassernetz_anschlussleitungen"));
    // gib_spalte(row, column) maps a grid cell to its stored column. In the cells tested here,
    // column 1 leads to the network record and columns 2 and up lead to its DVGW part, so one page
    // writes to two objects.
    EXPECT_EQ(CWasserNetz_anschlussleitungen_widget::gib_spalte(3, 2), static_cast<int>(e_wn1_i_a_stahls));
    EXPECT_EQ(CWasserNetz_anschlussleitungen_widget::gib_spalte(9, 6), 610);
    EXPECT_EQ(CWasserNetz_anschlussleitungen_widget::gib_spalte(5, 1), static_cast<int>(e_wn_i_anschl_pe_hd));

    n->setze_uint(e_wn_i_anschl_gg, 1234567);
    n->gib_dvgw()->setze_uint(e_wn1_i_a_graugusss, 7);
    // This page is filled from the DVGW part, not from the network, and finds the network through
    // it; column 1 could not be read otherwise.
    seite.fuelle(n->gib_dvgw());
    EXPECT_EQ(seite.gib_netz(), n);
    EXPECT_EQ(seite.gib_feld(1, 1)->text(), QStringLiteral("1234567"));
    EXPECT_EQ(seite.gib_feld(1, 2)->text(), QStringLiteral("7"));
    EXPECT_TRUE(seite.gib_feld(9, 6)->text().isEmpty());
    EXPECT_EQ(seite.gib_summenfeld(1)->text(), QStringLiteral("1234567"));
    EXPECT_EQ(seite.gib_summenfeld(2)->text(), QStringLiteral("7"));
    // Columns without a value still show a total of "0".
    for (int s = 3; s <= 6; ++s)
        EXPECT_EQ(seite.gib_summenfeld(s)->text(), QStringLiteral("0"));
    // Filling a second time must leave both objects alone: set values stay, and the unset PE-HD
    // column does not turn into 0.
    seite.fuelle(n->gib_dvgw());
    EXPECT_EQ(n->gib_uint(e_wn_i_anschl_gg, true), 1234567u);
    EXPECT_EQ(n->gib_dvgw()->gib_uint(e_wn1_i_a_graugusss, true), 7);
    EXPECT_EQ(n->gib_uint(e_wn_i_anschl_pe_hd, true), kUnset);

    tippe(seite.gib_feld(3, 2), QStringLiteral("5"));
    EXPECT_EQ(n->gib_dvgw()->gib_uint(e_wn1_i_a_stahls, true), 5);
    // 7 from row 1 plus the new 5 gives 12. Further down, 1234567 + 3 gives 1234570 in the first
    // total, and clearing row 1 takes the second back to 5.
    EXPECT_EQ(seite.gib_summenfeld(2)->text(), QStringLiteral("12"));
    tippe(seite.gib_feld(5, 1), QStringLiteral("3"));
    EXPECT_EQ(n->gib_uint(e_wn_i_anschl_pe_hd, true), 3u);
    EXPECT_EQ(seite.gib_summenfeld(1)->text(), QStringLiteral("1234570"));
    tippe(seite.gib_feld(1, 2), QString());
    // An emptied field stores the unset marker in the DVGW part, not 0.
    EXPECT_EQ(n->gib_dvgw()->gib_uint(e_wn1_i_a_graugusss, true), static_cast<int>(kUnset));
    EXPECT_EQ(seite.gib_summenfeld(2)->text(), QStringLiteral("5"));
    for (int s = 1; s <= 6; ++s)
        EXPECT_TRUE(seite.gib_summenfeld(s)->isReadOnly());
}

// ---- general data

TEST_F(WasserNetzSeiten, AllgemeinZeigtZeilenNachJahr)
{
    struct Fall {
        unsigned int jahr;
        bool alter, zubringer, have;
    };
    // Three groups of rows switch at different years: age and losses appear in 2011 and 2012 only,
    // feeder length, meters and nominal pressure up to 2012, and the separate length field from
    // 2013.
    for (const Fall& f : {Fall{2010, false, true, false}, Fall{2011, true, true, false}, Fall{2012, true, true, false},
                          Fall{2013, false, false, true}}) {
        CWasserNetz* n = netz(f.jahr, "N");
        CWasserNetz_allg_widget seite(nullptr, CQString("fviewAllg"));
        EXPECT_EQ(seite.objectName(), QStringLiteral("ui_wassernetz_allg"));
        seite.fuelle(n);
        // The contact fields stay hidden in all four years.
        EXPECT_TRUE(seite.fbearbeiterEdit->isHidden());
        EXPECT_TRUE(seite.fTelefonEdit->isHidden());
        EXPECT_EQ(!seite.falterEdit->isHidden(), f.alter) << f.jahr;
        EXPECT_EQ(!seite.fVerlusteEdit->isHidden(), f.alter) << f.jahr;
        EXPECT_EQ(!seite.fLZubringerEdit->isHidden(), f.zubringer) << f.jahr;
        EXPECT_EQ(!seite.fAnzahlZaehlerEdit->isHidden(), f.zubringer) << f.jahr;
        EXPECT_EQ(!seite.fNenndruckEdit->isHidden(), f.zubringer) << f.jahr;
        EXPECT_EQ(!seite.fLhaveEdit->isHidden(), f.have) << f.jahr;
        // The group title follows the same switch as fLhaveEdit: from 2013 it no longer mentions
        // long-distance and feeder lines.
        EXPECT_EQ(seite.groupBox->title(), f.have ? QStringLiteral("Leitungsnetz [km]")
                                                  : QStringLiteral("Leitungsnetz mit Fern- und Zubringerleitungen [km]"));
        CWasserNetze::loesche_alle();
    }
    // The nominal pressure row needs the pressure-stage setting as well as a year before 2013.
    // With the setting off it stays hidden even in 2010. TearDown restores the setting.
    setze_druckstufe_aktiv(false);
    CWasserNetz_allg_widget ohne;
    ohne.fuelle(netz(2010));
    EXPECT_TRUE(ohne.fNenndruckEdit->isHidden());
}

TEST_F(WasserNetzSeiten, AllgemeinZubringerUndNetzlaengeUnterDeDE)
{
    CWasserNetz* n = netz(2010);
    // The only pipe length given, so the total network length is 100 and the sums below can be
    // followed by hand.
    n->setze_double(e_wn_d_grauguss1, 100.0);
    n->setze_double(e_wn_d_abgabelv, 1234567.0);
    n->setze_double(e_wn_d_abgabewv, 0.5);
    CWasserNetz_allg_widget seite;
    seite.fuelle(n);
    EXPECT_EQ(seite.fLNetzGesamt->text(), QStringLiteral("100"));
    // An unset feeder length shows as "0", whereas the unset losses show as an empty field. The
    // shown "0" must not be stored, which is checked after aktualisiere().
    EXPECT_EQ(seite.fLZubringerEdit->text(), QStringLiteral("0"));
    // A seven-digit value shows whole, not as 1.23457e+06.
    EXPECT_EQ(seite.fAbgabeLVEdit->text(), QStringLiteral("1234567"));
    // The field shows the decimal comma of the program's number format.
    EXPECT_EQ(seite.fAbgabeWVEdit->text(), QStringLiteral("0,5"));
    EXPECT_TRUE(seite.fVerlusteEdit->text().isEmpty());
    // Showing writes nothing back, not even the rounded text.
    seite.aktualisiere();
    EXPECT_EQ(n->gib_double(e_wn_d_abgabelv, true), 1234567.0);
    EXPECT_EQ(n->gib_double(e_wn_d_lzubringer, true), static_cast<double>(kUnset));

    seite.fLZubringerEdit->setText(QStringLiteral("12,7"));
    // The text is parsed with the decimal comma and stored at once. The network length follows as
    // 100 - 12.7 = 87.3 and is stored in full, while its field shows it rounded to 87. The double
    // comparison allows for the rounding of that subtraction.
    EXPECT_DOUBLE_EQ(n->gib_double(e_wn_d_lzubringer, true), 12.7);
    EXPECT_DOUBLE_EQ(n->gib_double(e_wn_d_lnetz, true), 87.3);
    EXPECT_EQ(seite.fLNetzEdit->text(), QStringLiteral("87"));

    seite.fLZubringerEdit->setText(QString());
    // Clearing the feeder length also sets the derived network length back to unset. Its field
    // keeps the old 87 until aktualisiere() reads the record again and shows "0".
    EXPECT_EQ(n->gib_double(e_wn_d_lzubringer, true), static_cast<double>(kUnset));
    EXPECT_EQ(n->gib_double(e_wn_d_lnetz, true), static_cast<double>(kUnset));
    EXPECT_EQ(seite.fLNetzEdit->text(), QStringLiteral("87"));
    seite.aktualisiere();
    EXPECT_EQ(seite.fLNetzEdit->text(), QStringLiteral("0"));

    // Typed key by key, so the field has to accept both the comma and the decimals.
    tippe(seite.fAbgabeWVEdit, QStringLiteral("1234567,25"));
    EXPECT_DOUBLE_EQ(n->gib_double(e_wn_d_abgabewv, true), 1234567.25);
    tippe(seite.fAbgabeWVEdit, QString());
    EXPECT_EQ(n->gib_double(e_wn_d_abgabewv, true), static_cast<double>(kUnset));

    // A spin box has no empty state, so an unset count shows as 0. Going to 1234567 and back makes
    // the value really change, and the final 0 is then stored as a value instead of the marker.
    EXPECT_EQ(seite.fAnzahlZaehlerEdit->value(), 0);
    seite.fAnzahlZaehlerEdit->setValue(1234567);
    EXPECT_EQ(n->gib_uint(e_wn_i_zaehler, true), 1234567u);
    seite.fAnzahlZaehlerEdit->setValue(0);
    EXPECT_EQ(n->gib_uint(e_wn_i_zaehler, true), 0u);
}

TEST_F(WasserNetzSeiten, Allgemein2013LaengenAusDemBestand)
{
    CWasserNetz* n = netz(2013);
    // netz() attaches only the 13So part, so the 13FZ part is added here; the lengths of this page
    // come from both.
    n->setze_dvgw_13fz(new CWasserNetzDVGW_13FZ(n));
    n->gib_dvgw_13fz()->setze_double(1118, 2.5);
    n->gib_dvgw_13so()->setze_double(1018, 10.25);
    CWasserNetz_allg_widget seite;
    seite.fuelle(n);
    seite.setze_schreibberechtigung(true);
    // The total is the sum of the two parts: 2.5 + 10.25 = 12.75. Each part also appears in a
    // field of its own.
    EXPECT_EQ(seite.fLNetzGesamt->text(), QStringLiteral("12,75"));
    EXPECT_EQ(seite.fLNetzEdit->text(), QStringLiteral("2,5"));
    EXPECT_EQ(seite.fLhaveEdit->text(), QStringLiteral("10,25"));
    // From 2013 the same field holds the long-distance and feeder lines, so its label changes with
    // it.
    EXPECT_EQ(seite.fLNetzLabel->text(), QStringLiteral("Länge Fern-/Zubringerleitungen:"));
    // Write permission was granted above, yet the three length fields stay disabled because they
    // are calculated.
    for (CLineEdit* feld : {seite.fLNetzGesamt, seite.fLNetzEdit, seite.fLhaveEdit})
        EXPECT_FALSE(feld->isEnabled());
    // No input changes the lengths.
    seite.fLZubringerEdit->setText(QStringLiteral("5"));
    // The feeder field is hidden in this year but still exists; a text set in it must not reach
    // the record.
    EXPECT_EQ(n->gib_double(e_wn_d_lzubringer, true), static_cast<double>(kUnset));
}

TEST_F(WasserNetzSeiten, AllgemeinBetreiberfelderNurImFuehrendenNetz)
{
    // Both networks share operator and year; "A" acts as the leading one, whose contact data and
    // age apply to the operator. "B" starts with different values so that a takeover can be seen.
    CWasserNetz* haupt = netz(2012, "A");
    haupt->setze_string(e_wn_s_dvgw_melder, CQString("Meier"));
    haupt->setze_string(e_wn_s_dvgw_melder_tel, CQString("0123"));
    haupt->setze_uint(e_wn_i_alter, 40);
    CWasserNetz* zweites = netz(2012, "B");
    zweites->setze_string(e_wn_s_dvgw_melder, CQString("Schulze"));
    zweites->setze_uint(e_wn_i_alter, 35);

    CWasserNetz_allg_widget h;
    h.fuelle(haupt);
    h.setze_schreibberechtigung(true);
    // In the leading network the age field simply follows the write permission.
    EXPECT_TRUE(h.falterEdit->isEnabled());
    h.setze_schreibberechtigung(false);
    EXPECT_FALSE(h.falterEdit->isEnabled());

    // Without write permission the own age stays.
    CWasserNetz_allg_widget lesen;
    // This has to run before the page with write permission below, because that one overwrites the
    // age of 35 in the second network.
    lesen.fuelle(zweites);
    lesen.setze_schreibberechtigung(false);
    EXPECT_EQ(lesen.falterEdit->text(), QStringLiteral("35"));
    EXPECT_FALSE(lesen.falterEdit->isEnabled());

    CWasserNetz_allg_widget z;
    z.fuelle(zweites);
    // Granting write permission triggers the takeover: the page above ran the same fuelle()
    // without it and kept 35. The second network's own contact is emptied and its age set to 0,
    // and the page shows the leading network's values in disabled fields.
    z.setze_schreibberechtigung(true);
    EXPECT_FALSE(z.falterEdit->isEnabled());
    EXPECT_FALSE(z.fbearbeiterEdit->isEnabled());
    EXPECT_TRUE(zweites->gib_string(e_wn_s_dvgw_melder).isEmpty());
    // The age is reset to 0, not to the unset marker.
    EXPECT_EQ(zweites->gib_uint(e_wn_i_alter, true), 0u);
    EXPECT_EQ(z.fbearbeiterEdit->text(), QStringLiteral("Meier"));
    EXPECT_EQ(z.fTelefonEdit->text(), QStringLiteral("0123"));
    EXPECT_EQ(z.falterEdit->text(), QStringLiteral("40"));
    // The takeover only reads from the leading network.
    EXPECT_EQ(haupt->gib_uint(e_wn_i_alter, true), 40u);
}

// ---- texts and pictures

TEST_F(WasserNetzSeiten, TextePassenUndBilder)
{
    // Each page gets a year of its form: 2010 for the earlier components page, since its
    // connection-line rows are hidden from 2011, 2012 for the earlier connection lines, and 2013
    // for the two 2013 pages. Seven-digit values test the width of the fields.
    CWasserNetz* alt = netz(2010, "A");
    CWasserNetz* a = netz(2012, "B");
    CWasserNetz* b = netz(2013, "C");
    alt->setze_uint(e_wn_i_schieber, 1234567);
    a->setze_uint(e_wn_i_anschl_gg, 1234567);
    b->gib_dvgw_13so()->setze_uint(e_wn13_i_gg, 1234567);

    CWasserNetz_allg_widget allg;
    allg.fuelle(a);
    EXPECT_TRUE(pruefe_texte_passen(&allg));
    speichere_bild(&allg, "wasser_netz_allg.png");
    CWasserNetz_sonst_alt_widget sonst;
    sonst.fuelle(alt);
    EXPECT_TRUE(pruefe_texte_passen(&sonst));
    speichere_bild(&sonst, "wasser_netz_sonst.png");
    CWasserNetz_anschlussleitungen_widget anschluss;
    // The page for the earlier form takes the DVGW part, whereas the 2013 pages take the network.
    anschluss.fuelle(a->gib_dvgw());
    EXPECT_TRUE(pruefe_texte_passen(&anschluss));
    speichere_bild(&anschluss, "wasser_netz_anschlussleitungen.png");
    CWasserNetz_anschlussleitungen_13_widget anschluss13;
    anschluss13.fuelle(b);
    EXPECT_TRUE(pruefe_texte_passen(&anschluss13));
    speichere_bild(&anschluss13, "wasser_netz_anschlussleitungen_13.png");
    CWasserNetz_bauteile_13_widget bauteile13;
    bauteile13.fuelle(b);
    EXPECT_TRUE(pruefe_texte_passen(&bauteile13));
    speichere_bild(&bauteile13, "wasser_netz_bauteile_13.png");
}

}  // namespace
