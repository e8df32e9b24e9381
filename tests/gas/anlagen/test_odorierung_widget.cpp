// The page "Odorierung": its layout, filling from a record without writing
// back, typed entries reaching their columns, the years before 2017, the
// odorant switches with their periods, the write permission, the page in
// the odorisation entry form, text fit and a screenshot.
#include "gas/anlagen/codorierung_widget.h"
#include "gas/anlagen/gas_odorierungsseiten_registrierung.h"
#include "gas/forms/codorierungerfassungwidget.h"
#include "gas/forms/gas_netzseiten.h"

#include "tests/gas/anlagen/odorierung_testhilfen.h"
#include "tests/gas/forms/gas_formular_testhilfen.h"
#include "tests/support/boxantworten.h"
#include "tests/support/formpruefung.h"

#include "foundation/widgets/clineedit.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>

using orvesta::test::odor_schluessel;
using orvesta::test::tag;
using orvesta::test::zeit_text;

namespace {

// Adds two helpers to the shared fixture: looking up a field by its object name, and typing into
// it as a user would.
class OdorierungWidget : public orvesta::test::OdorierungsseitenTest {
protected:
    // A missing field is reported here but does not end the test, so the caller has to check for
    // null before using the result.
    template <class T = QWidget>
    T* feld(const COdorierung_widget& w, const char* name)
    {
        T* f = w.findChild<T*>(QLatin1String(name));
        EXPECT_NE(f, nullptr) << name;
        return f;
    }
    // Replaces the content by key events, which pass the field's validator, whereas setText does
    // not. With an empty text only the deletion happens, and in a field that is already empty that
    // changes nothing and sends no signal.
    static void tippe(QLineEdit* edit, const char* text)
    {
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, QLatin1String(text));
    }
};

TEST_F(OdorierungWidget, AufbauNamenUndTabulatorfolge)
{
    // An empty name makes the page fall back to its own default; a given one is used.
    COdorierung_widget ohne(nullptr, CQString());
    EXPECT_EQ(ohne.objectName(), "odorierung");
    COdorierung_widget w(nullptr, CQString("fviewOdorierung"));
    EXPECT_EQ(w.objectName(), "fviewOdorierung");
    EXPECT_EQ(w.minimumSize(), QSize(380, 270));
    EXPECT_EQ(w.findChildren<QLabel*>().size(), 24);
    // One field for the whole page and twelve per odorant: eight measured values, the number of
    // points, and three more counts. That makes 1 + 7 * 12 = 85.
    EXPECT_EQ(w.findChildren<CLineEdit*>().size(), 85);
    EXPECT_EQ(w.findChildren<QDateEdit*>().size(), 14);
    EXPECT_EQ(w.findChildren<QCheckBox*>().size(), 7);
    EXPECT_EQ(w.fodocB[6]->text(), "     Tetrahydrothiophen");
    // Object names count from 1 and the arrays from 0: odorant 3, value 7 is fmess[2][6].
    EXPECT_EQ(w.fmess[2][6]->objectName(), "fmess37");
    // Without a record the page starts with everything open and visible.
    for (const QWidget* c : w.findChildren<QWidget*>())
        EXPECT_TRUE(c->isEnabled() && !c->isHidden()) << c->objectName().toStdString();

    // Far wider than needed, so that fields which stretch with the window would exceed the limits
    // below. The layout takes effect once the page is shown.
    w.resize(2000, 600);
    w.show();
    EXPECT_EQ(w.fha->width(), 60);
    for (int n = 0; n < kOdoranten; ++n)
        EXPECT_LE(w.fDienst[n]->width(), 40);
    // Focus runs row by row, the dosing after the maximum of its measurement.
    QStringList folge;
    // Walks the focus chain from the first field. The chain is a ring, so the loop ends when 18
    // names are collected, not when the chain runs out.
    QWidget* f = w.fha;
    while (folge.size() < 18) {
        // Takes direct children of the page alone; this leaves out inner parts such as the line
        // edit within a date field.
        if (f->parentWidget() == &w && f->focusPolicy() != Qt::NoFocus)
            folge << f->objectName();
        f = f->nextInFocusChain();
    }
    // The dosing fields are numbered 7 and 8 but come after 3 and 6, so the focus order differs
    // from the order of the numbers.
    EXPECT_EQ(folge, (QStringList{"fha", "fodo1cB", "fvon1", "fbis1", "fmess11", "fmess12", "fmess13", "fmess17",
                                  "fmess14", "fmess15", "fmess16", "fmess18", "fanzahl1", "fAnzM1", "fEigen1",
                                  "fDienst1", "fodo2cB", "fvon2"}));
}

TEST_F(OdorierungWidget, FuellenZeigtWerteUndSchreibtNichts)
{
    COdorierung o(odor_schluessel(2020));
    // Zero is a real count and must show as "0", unlike an unset column.
    o.setze_uint(e_gno_i_anzahl_ha, 0);
    o.setze_bool(e_gno_b_scent_e, true);
    // Start after end, to see that filling neither swaps nor corrects the dates.
    o.setze_zeit(e_gno_v_scent_e_v, tag(1, 3, 2020));
    o.setze_zeit(e_gno_v_scent_e_b, tag(29, 2, 2020));
    o.setze_zeit(e_gno_v_gasodor_v, CZeitVDN(0, 0, 3001, 0, 0, 0, 0));
    o.setze_double(e_gno_d_scent_e_min1, 12.5);
    o.setze_double(e_gno_d_scent_e_m1, 0);
    // Shown with six significant digits as 1.23457e+06; writing that text back would change the
    // stored number.
    o.setze_double(e_gno_d_scent_e_max1, 1234567);
    // The number for an unset value, which must give an empty field.
    o.setze_double(e_gno_d_scent_e_min2, 99999999);
    o.setze_uint(e_gno_i_scent_e_aeigenm, 0);
    o.setze_uint(e_gno_i_scent_e_afremdm, 17);
    // Taken after the last setter, so any later difference comes from the page.
    const QStringList vorher = orvesta::test::odor_abbild(o);
    COdorierung_widget w(nullptr, CQString());
    // Listens before the first filling, because filling must not ask for a check either.
    QSignalSpy pruefe(&w, &COdorierung_widget::pruefe_signal);
    w.setze_odorierung(&o);
    EXPECT_EQ(orvesta::test::odor_abbild(o), vorher);
    EXPECT_EQ(pruefe.count(), 0);
    EXPECT_EQ(w.fha->text(), "0");
    EXPECT_TRUE(w.fodocB[1]->isChecked());
    EXPECT_FALSE(w.fodocB[0]->isChecked());
    EXPECT_EQ(w.fvon[1]->date(), QDate(2020, 3, 1));
    EXPECT_EQ(w.fbis[1]->date(), QDate(2020, 2, 29));
    EXPECT_EQ(w.fvon[0]->date(), QDate(2000, 1, 1)) << "no period leaves the field as it was";
    EXPECT_EQ(w.fmess[1][0]->text(), "12.5");
    EXPECT_EQ(w.fmess[1][1]->text(), "0");
    EXPECT_EQ(w.fmess[1][2]->text(), "1.23457e+06");
    EXPECT_EQ(w.fmess[1][3]->text(), "");
    EXPECT_EQ(w.fEigen[1]->text(), "0");
    EXPECT_EQ(w.fDienst[1]->text(), "17");
    // Filling again with the same record changes nothing either.
    w.setze_odorierung(&o);
    EXPECT_EQ(orvesta::test::odor_abbild(o), vorher);
    EXPECT_EQ(pruefe.count(), 0);
}

TEST_F(OdorierungWidget, EingabenLandenInIhrenSpalten)
{
    // One entry: the field by name, the text typed, and the column and value it must lead to.
    struct SFall {
        const char* feld;
        const char* text;
        int spalte;
        double wert;  // read raw
        // Whether the entry must ask the form for a check; in this table the page-wide field fha
        // does not, and the fields of the odorants do.
        bool pruefen;
    };
    // The digits in a name give the odorant and the value: fmess37 is odorant 3, value 7, its
    // first dosing. For the counts there is one digit, so fEigen2 is odorant 2. An emptied field
    // stores 99999999, while "0" stores 0.
    const SFall faelle[] = {
        {"fha", "42", e_gno_i_anzahl_ha, 42, false},
        {"fha", "", e_gno_i_anzahl_ha, 99999999, false},
        {"fmess11", "3.25", e_gno_d_gasodor_min1, 3.25, true},
        {"fmess12", "7", e_gno_d_gasodor_m1, 7, true},
        {"fmess13", "", e_gno_d_gasodor_max1, 99999999, true},
        {"fmess26", "0", e_gno_d_scent_e_max2, 0, true},
        {"fmess37", "1.5", e_gno_d_scent_tb_dos1, 1.5, true},
        {"fmess78", "2", e_gno_d_tetrahyd_dos2, 2, true},
        {"fmess54", "4", e_gno_d_spotl_09_min2, 4, true},
        {"fanzahl2", "7", e_gno_i_scent_e_mpunkte, 7, true},
        {"fAnzM4", "3", e_gno_i_spotl_05_amess, 3, true},
        {"fEigen2", "11", e_gno_i_scent_e_aeigenm, 11, true},
        {"fDienst2", "12", e_gno_i_scent_e_afremdm, 12, true},
        {"fEigen3", "5", e_gno_i_scent_tb_aeigenm, 5, true},
        {"fDienst7", "0", e_gno_i_tetrahyd_afremdm, 0, true},
        {"fanzahl6", "", e_gno_i_spotl_z_mpunkte, 99999999, true},
    };
    COdorierung o(odor_schluessel(2021));
    COdorierung_widget w(nullptr, CQString());
    w.setze_odorierung(&o);
    for (const SFall& f : faelle) {
        SCOPED_TRACE(std::string(f.feld) + " <- \"" + f.text + "\"");
        auto* edit = feld<QLineEdit>(w, f.feld);
        ASSERT_NE(edit, nullptr);
        // A value that no case expects, so an entry that never reaches its column fails. Both
        // setters run because the table mixes measured values and counts.
        o.setze_double(f.spalte, 55);
        o.setze_uint(f.spalte, 55);
        // Gives the field some content first; otherwise the cases with an empty text would change
        // nothing and could neither store nor signal. The spy is made afterwards and so misses
        // this change.
        edit->setText(QStringLiteral("9"));
        QSignalSpy pruefe(&w, &COdorierung_widget::pruefe_signal);
        tippe(edit, f.text);
        // Confirms that the keys arrived as meant, so a wrong stored value is not blamed on a
        // refused key.
        EXPECT_EQ(edit->text(), QLatin1String(f.text));
        // Columns behind fields named "fmess" are doubles, and the others in the table are counts.
        const bool ganzzahl = f.spalte == e_gno_i_anzahl_ha || QByteArray(f.feld).startsWith("fmess") == false;
        if (ganzzahl)
            EXPECT_EQ(o.gib_uint(f.spalte, true), static_cast<int>(f.wert));
        else
            EXPECT_DOUBLE_EQ(o.gib_double(f.spalte, true), f.wert);
        // More than one signal is allowed, since each key changes the text.
        EXPECT_EQ(pruefe.count() > 0, f.pruefen);
    }
}

TEST_F(OdorierungWidget, GrenzenDerUmwandlung)
{
    COdorierung o(odor_schluessel(2021));
    COdorierung_widget w(nullptr, CQString());
    w.setze_odorierung(&o);
    // Beyond the signed 32-bit range and not a number: not set.
    w.fanzahl[0]->setText(QStringLiteral("2147483648"));
    EXPECT_EQ(o.gib_uint(e_gno_i_gasodor_mpunkte, true), 99999999);
    w.fanzahl[0]->setText(QStringLiteral("2147483647"));
    EXPECT_EQ(o.gib_uint(e_gno_i_gasodor_mpunkte, true), 2147483647);
    // Text that is no number leaves the column unset and not at 0.
    w.fmess[0][0]->setText(QStringLiteral("abc"));
    EXPECT_EQ(o.gib_double(e_gno_d_gasodor_min1, true), 99999999.0);
    // A stored 0 shows as 0 after emptying and filling again.
    w.fmess[0][1]->setText(QStringLiteral("0"));
    w.fmess[0][2]->setText(QString());
    w.setze_odorierung(&o);
    EXPECT_EQ(w.fmess[0][1]->text(), "0");
    EXPECT_EQ(w.fmess[0][2]->text(), "");
}

TEST_F(OdorierungWidget, SpaltenAb2017)
{
    // The last year without the additional columns and the first year with them.
    for (int jahr : {2016, 2017}) {
        SCOPED_TRACE(jahr);
        const bool sichtbar = jahr >= 2017;
        COdorierung o(odor_schluessel(jahr));
        // Both a dosing and a count are stored in either year, although the page for 2016 has no
        // place for them.
        o.setze_double(e_gno_d_spotl_z_dos1, 8);
        o.setze_uint(e_gno_i_spotl_z_amess, 6);
        // The second maximum belongs to the columns of either year and serves as the counterpart.
        o.setze_double(e_gno_d_spotl_z_max2, 9);
        COdorierung_widget w(nullptr, CQString());
        w.setze_odorierung(&o);
        // A sample over headings, notes and each kind of field, spread over different odorants.
        for (QWidget* x : std::initializer_list<QWidget*>{w.LMess3, w.LDos1, w.LDos2, w.LAnzahl, w.LMessungen,
                                                           w.LEigen, w.LDienstleister, w.LHinweis[0], w.LHinweis[4],
                                                           w.fmess[5][6], w.fmess[0][7], w.fanzahl[3], w.fAnzM[5],
                                                           w.fEigen[6], w.fDienst[0]})
            EXPECT_EQ(x->isHidden(), !sichtbar) << x->objectName().toStdString();
        EXPECT_FALSE(w.fmess[5][5]->isHidden());
        EXPECT_EQ(w.fmess[5][5]->text(), "9");
        // In 2016 the hidden field is not filled, although the record holds 8.
        EXPECT_EQ(w.fmess[5][6]->text(), sichtbar ? "8" : "");
        EXPECT_EQ(w.fAnzM[5]->text(), sichtbar ? "6" : "");
    }
}

TEST_F(OdorierungWidget, OdorantSchaltetZeitraum)
{
    COdorierung o(odor_schluessel(2020));
    COdorierung_widget w(nullptr, CQString());
    w.setze_odorierung(&o);
    // Needed first, because the dates of a used odorant open only with permission.
    w.setze_schreibberechtigung(true);
    // Entered while the odorant is off; it is checked again at the end to show that switching
    // leaves the measured values alone.
    w.fmess[2][0]->setText(QStringLiteral("4"));
    QSignalSpy pruefe(&w, &COdorierung_widget::pruefe_signal);
    // Switching on stores the flag, opens the two dates and enters the whole year of the record,
    // here 1 January to 31 December 2020.
    w.fodocB[2]->setChecked(true);
    EXPECT_TRUE(o.gib_bool(e_gno_b_scent_tb));
    EXPECT_TRUE(w.fvon[2]->isEnabled() && w.fbis[2]->isEnabled());
    EXPECT_FALSE(w.fvon[1]->isEnabled());
    EXPECT_EQ(w.fvon[2]->date(), QDate(2020, 1, 1));
    EXPECT_EQ(w.fbis[2]->date(), QDate(2020, 12, 31));
    EXPECT_EQ(zeit_text(o.gib_zeit(e_gno_v_scent_tb_v)), "1.1.2020 0:0:0.0");
    // The end is stored as midnight at the start of 31 December, not at the end of that day.
    EXPECT_EQ(zeit_text(o.gib_zeit(e_gno_v_scent_tb_b)), "31.12.2020 0:0:0.0");
    // Several signals are fine, since the dates change along with the switch.
    EXPECT_GE(pruefe.count(), 1);

    pruefe.clear();
    w.fodocB[2]->setChecked(false);
    EXPECT_FALSE(o.gib_bool(e_gno_b_scent_tb));
    EXPECT_FALSE(w.fvon[2]->isEnabled() || w.fbis[2]->isEnabled());
    EXPECT_EQ(w.fvon[2]->date(), QDate(2000, 1, 1));
    EXPECT_EQ(w.fbis[2]->date(), QDate(2000, 1, 1));
    // Switching off stores "no period" as day 0, month 0, year 3001, while the date field goes
    // back to 1 January 2000. What the field shows is therefore not what the record holds.
    EXPECT_EQ(zeit_text(o.gib_zeit(e_gno_v_scent_tb_v)), "0.0.3001 0:0:0.0");
    EXPECT_EQ(zeit_text(o.gib_zeit(e_gno_v_scent_tb_b)), "0.0.3001 0:0:0.0");
    EXPECT_GE(pruefe.count(), 1);
    EXPECT_TRUE(w.fmess[2][0]->isEnabled());
    EXPECT_EQ(o.gib_double(e_gno_d_scent_tb_min1, true), 4.0);

    // A period edited by the user.
    w.fodocB[0]->setChecked(true);
    // Switching on has sent signals of its own; without clearing them the exact count below would
    // not hold.
    pruefe.clear();
    w.fbis[0]->setDate(QDate(2020, 2, 29));
    EXPECT_EQ(zeit_text(o.gib_zeit(e_gno_v_gasodor_b)), "29.2.2020 0:0:0.0");
    // One changed date leads to exactly one check.
    EXPECT_EQ(pruefe.count(), 1);
}

TEST_F(OdorierungWidget, SchreibberechtigungNachGenutztenOdoranten)
{
    COdorierung_widget leer(nullptr, CQString());
    leer.setze_schreibberechtigung(true);
    EXPECT_FALSE(leer.fvon[0]->isEnabled()) << "no record: no odorant counts as used";
    COdorierung o(odor_schluessel(2020));
    o.setze_bool(e_gno_b_gasodor, true);
    COdorierung_widget w(nullptr, CQString());
    w.setze_odorierung(&o);
    // With its signals blocked the checkbox changes on screen alone. The dates of row 4 must then
    // stay closed, which proves that the permission goes by the record and not by the checkbox.
    w.fodocB[4]->blockSignals(true);
    w.fodocB[4]->setChecked(true);  // shown, not stored
    w.setze_schreibberechtigung(true);
    for (int n = 0; n < kOdoranten; ++n) {
        EXPECT_EQ(w.fvon[n]->isEnabled(), n == 0) << n;
        EXPECT_EQ(w.fbis[n]->isEnabled(), n == 0) << n;
    }
    // Withdrawing the permission closes the dates of used odorants too.
    w.setze_schreibberechtigung(false);
    for (int n = 0; n < kOdoranten; ++n)
        EXPECT_FALSE(w.fvon[n]->isEnabled() || w.fbis[n]->isEnabled()) << n;
    EXPECT_TRUE(w.fmess[0][0]->isEnabled()) << "the host switches the other inputs";
}

// Each kind of input is changed once while no record is set; the page must neither fail nor ask
// for a check.
TEST_F(OdorierungWidget, OhneDatensatzGeschiehtNichts)
{
    COdorierung_widget w(nullptr, CQString());
    QSignalSpy pruefe(&w, &COdorierung_widget::pruefe_signal);
    w.fha->setText(QStringLiteral("3"));
    w.fmess[0][0]->setText(QStringLiteral("3"));
    w.fanzahl[0]->setText(QStringLiteral("3"));
    w.fvon[0]->setDate(QDate(2020, 5, 5));
    w.fodocB[0]->setChecked(true);
    EXPECT_EQ(pruefe.count(), 0);
    EXPECT_EQ(w.gib_odorierung(), nullptr);
}

// The page registered in its slot, hosted in the odorisation entry form.
TEST_F(OdorierungWidget, ImOdorierungsformular)
{
    orvesta::test::CBoxAntworten boxen;
    registriere_gas_odorierungsseiten();
    // Declared outside the block below, so the record outlives the form that points to it.
    COdorierung o(odor_schluessel(2020));
    o.setze_bool(e_gno_b_tetrahyd, true);
    o.setze_zeit(e_gno_v_tetrahyd_v, tag(1, 1, 2020));
    o.setze_zeit(e_gno_v_tetrahyd_b, tag(31, 12, 2020));
    o.setze_uint(e_gno_i_anzahl_ha, 120);
    {
        COdorierungErfassungWidget form(nullptr, CQString());
        form.setze_odorierung(&o, true);
        QTabWidget* tabs = form.kopf.ftabWidget;
        // Both registered pages appear, in front of the remarks the form brings along.
        EXPECT_EQ(orvesta::test::gas_tabtexte(tabs), (QStringList{"Odorierung", "Auswertung", "Bemerkungen"}));
        const int index = orvesta::test::gas_tabtexte(tabs).indexOf(QStringLiteral("Odorierung"));
        // A missing tab gives index -1 and a null page, which the check below catches.
        auto* seite = qobject_cast<COdorierung_widget*>(tabs->widget(index));
        ASSERT_NE(seite, nullptr);
        EXPECT_EQ(seite->objectName(), "fviewOdorierung");
        EXPECT_EQ(seite->gib_odorierung(), &o);
        EXPECT_EQ(seite->fha->text(), "120");
        // A writable new record: the used odorant's period is open.
        EXPECT_TRUE(seite->fvon[6]->isEnabled());
        EXPECT_FALSE(seite->fvon[0]->isEnabled());
        // An entry runs the form's check.
        o.gib_plausi_ergebnisse().clear();
        seite->fmess[6][0]->setText(QStringLiteral("5"));
        EXPECT_EQ(o.gib_double(e_gno_d_tetrahyd_min1, true), 5.0);
        EXPECT_FALSE(o.gib_plausi_ergebnisse().empty());

        // The page has to be in front for the text check and the picture.
        tabs->setCurrentIndex(index);
        form.resize(1300, 650);
        EXPECT_TRUE(orvesta::test::pruefe_texte_passen(&form));
        orvesta::test::speichere_gas_bild(&form, "odorierung_widget.png");
    }
    // The registration would otherwise last beyond this test. It is taken back after the block has
    // destroyed the form.
    registriere_odorierungseite(EOdorierungSeite::odorierung, {});
    registriere_odorierungseite(EOdorierungSeite::statistik, {});
}

}  // namespace
