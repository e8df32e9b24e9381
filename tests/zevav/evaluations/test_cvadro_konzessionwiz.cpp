// The concession wizard: report years and operators from the networks in
// memory, the municipalities met by their faults, moving entries, the
// force-majeure reset and the Finish button, its texts and a picture of its
// pages.
#include "konzession_testhilfe.h"

#include "tests/support/boxantworten.h"
#include "tests/support/formpruefung.h"

#include "foundation/steuer/einstellungswerte.h"
#include "foundation/widgets/ccombobox.h"
#include "zevav/evaluations/cvadro_konzessionwiz.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>

using namespace konzession_test;

namespace {

// Returns the texts in row order, so comparing against a QStringList checks the order and the
// number of entries as well as their presence.
QStringList eintraege(const QListWidget* liste)
{
    QStringList t;
    for (int i = 0; i < liste->count(); ++i) t << liste->item(i)->text();
    return t;
}

QStringList eintraege(const QComboBox* box)
{
    QStringList t;
    for (int i = 0; i < box->count(); ++i) t << box->itemText(i);
    return t;
}

// Marks each entry whose text equals the given one. A text that is not in the list selects nothing
// and raises no failure here; it shows only in the expectations after the next button click.
void markiere(QListWidget* liste, const QString& text)
{
    for (int i = 0; i < liste->count(); ++i)
        if (liste->item(i)->text() == text) liste->item(i)->setSelected(true);
}

// Each test gets its own fixture object, so the setting for the last used operator is saved,
// emptied and put back around every single test.
class KonzessionWiz : public KonzessionTest {
protected:
    // The initializer reads the stored value before the body empties it; reading it in the body
    // after the write would lose the value to restore.
    KonzessionWiz() : falt_evu(gib_text_einstellung("/Orvesta/evu_zuletzt_verwendet"))
    {
        setze_einstellung_wert("/Orvesta/evu_zuletzt_verwendet", std::string());
    }
    // Runs even when an ASSERT has ended the test early, so the stored operator is put back in
    // that case too.
    ~KonzessionWiz() override
    {
        setze_einstellung_wert("/Orvesta/evu_zuletzt_verwendet", falt_evu.toStdString());
    }
    // A network of another operator, registered in the store.
    void fremdnetz(const char* evu, int jahr)
    {
        // A failing ASSERT leaves only this helper, not the calling test. The network is also kept
        // in fnetze, which the table test empties between its cases.
        auto n = CGGDatensaetze::neuesNetz(auswertung_test::netzschluessel(0, evu, "X1", static_cast<uint32_t>(jahr), 0, 3));
        ASSERT_TRUE(n);
        fnetze.push_back(n);
    }

    CQString falt_evu;
};

TEST_F(KonzessionWiz, OhneBerichtsjahrWarnungUndKeinLauf)
{
    // The box recorder has to exist before initialisiere(), since the warning is raised inside
    // that call. Comparing whole lists also shows that exactly one box appeared.
    CVADRO_KonzessionWiz wiz;
    orvesta::test::CBoxAntworten boxen;
    EXPECT_FALSE(wiz.initialisiere());
    EXPECT_EQ(boxen.texte(), QStringList{QStringLiteral("Es sind keine Berichtjahre bekannt")});
    EXPECT_EQ(boxen.titel(), QStringList{QStringLiteral("Warnung")});
}

TEST_F(KonzessionWiz, JahreUndBetreiber)
{
    // The years stand in ascending order, so back() is the newest and the expected default for
    // both boxes. One year locks the from-year box, two years release it; the last case adds a
    // remembered operator, which is then chosen instead of 0100.
    const struct {
        std::vector<int> jahre;
        const char* zuletzt;
        bool von_aktiv;
        const char* evu;
        int evu_anzahl;
    } faelle[] = {
        {{2023}, "", false, "0100", 1},
        {{2021, 2023}, "", true, "0100", 2},
        {{2021, 2023}, "0999", true, "0999", 2},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.zuletzt);
        // Networks of the previous case must go first, otherwise their years and operators would
        // be counted again. The setting is written before the wizard is built and initialised,
        // because the preselected operator depends on it.
        leere();
        fnetze.clear();
        for (int j : f.jahre) netz(0, j, "NS1");
        // The second operator exists only in the cases with two years, and only in the newest one,
        // 2023. That gives the expected operator counts of 1, 2 and 2.
        if (f.jahre.size() > 1) fremdnetz("0999", f.jahre.back());
        setze_einstellung_wert("/Orvesta/evu_zuletzt_verwendet", std::string(f.zuletzt));
        CVADRO_KonzessionWiz wiz;
        ASSERT_TRUE(wiz.initialisiere());
        auto& form = wiz.gib_form();
        EXPECT_EQ(form.fvonjahrCombo->currentText(), QString::number(f.jahre.back()));
        EXPECT_EQ(form.fbisjahrCombo->currentText(), QString::number(f.jahre.back()));
        EXPECT_EQ(form.fvonjahrCombo->isEnabled(), f.von_aktiv);
        EXPECT_FALSE(form.fbisjahrCombo->isEnabled());
        EXPECT_EQ(form.fEVUCombo->count(), f.evu_anzahl);
        EXPECT_EQ(form.fEVUCombo->isEnabled(), f.evu_anzahl != 1);
        EXPECT_EQ(QString(wiz.gib_gewaehlte_evu()), QString::fromLatin1(f.evu));
        EXPECT_EQ(QString(wiz.fevu), QString::fromLatin1(f.evu));
        EXPECT_EQ(wiz.fvonjahr, f.jahre.back());
        EXPECT_EQ(wiz.fbisjahr, f.jahre.back());
    }
    // Entries: number and operator name.
    CVADRO_KonzessionWiz wiz;
    ASSERT_TRUE(wiz.initialisiere());
    // The networks of the last table case are still loaded. Operator 0999 has no name here, so its
    // entry ends with the separating blank.
    EXPECT_EQ(eintraege(wiz.gib_form().fEVUCombo),
              (QStringList{QStringLiteral("0100 Betreiber 0100"), QStringLiteral("0999 ")}));
}

// The to-year reads at least fvonjahr, and the box then shows it; the
// time range only switches the to-year box.
TEST_F(KonzessionWiz, BisjahrNichtVorVonjahr)
{
    netz(0, 2021, "A");
    netz(0, 2022, "B");
    netz(0, 2023, "C");
    CVADRO_KonzessionWiz wiz;
    ASSERT_TRUE(wiz.initialisiere());
    auto& form = wiz.gib_form();
    form.fZeitbereichcheckBox->setChecked(true);
    EXPECT_TRUE(wiz.fzeitbereich);
    EXPECT_TRUE(form.fbisjahrCombo->isEnabled());
    // The slot is called directly after the text is set, so the test does not depend on whether a
    // change made by code emits a signal.
    form.fvonjahrCombo->setze_aktuellen_text(CQString("2022"));
    wiz.vonjahrgewaehlt_slot();
    EXPECT_EQ(wiz.fvonjahr, 2022);
    form.fbisjahrCombo->setze_aktuellen_text(CQString("2021"));
    // The argument false asks for the to-year. The box was set to 2021 while fvonjahr is 2022, so
    // 2022 is returned, and this read is also what corrects the box.
    EXPECT_EQ(wiz.gib_gewaehltes_jahr(false), 2022);
    EXPECT_EQ(form.fbisjahrCombo->currentText(), QStringLiteral("2022"));
    form.fZeitbereichcheckBox->setChecked(false);
    EXPECT_FALSE(wiz.fzeitbereich);
    EXPECT_FALSE(form.fbisjahrCombo->isEnabled());
}

TEST_F(KonzessionWiz, GemeindenWaehlenUndFertigstellen)
{
    beispiel();
    CVADRO_KonzessionWiz wiz;
    ASSERT_TRUE(wiz.initialisiere());
    auto& form = wiz.gib_form();
    // A QWizard has no current page until it is shown; without this, next() would not arrive at
    // page 2.
    wiz.show();
    wiz.next();
    ASSERT_EQ(wiz.currentId(), 2);
    EXPECT_EQ(eintraege(form.falleGemeindeListBox), (QStringList{"Adorf (TP1)", "Bdorf (TP2)"}));
    EXPECT_TRUE(eintraege(form.fauswahlGemeindeListBox).isEmpty());

    markiere(form.falleGemeindeListBox, QStringLiteral("Bdorf (TP2)"));
    form.fplusButton->click();
    EXPECT_EQ(eintraege(form.fauswahlGemeindeListBox), QStringList{"Bdorf (TP2)"});
    // Takes over all remaining entries without a selection. Adorf is expected first although Bdorf
    // was moved earlier, so the order of moving does not decide the order in the list.
    form.falleButton->click();
    EXPECT_EQ(eintraege(form.fauswahlGemeindeListBox), (QStringList{"Adorf (TP1)", "Bdorf (TP2)"}));
    EXPECT_TRUE(eintraege(form.falleGemeindeListBox).isEmpty());
    markiere(form.fauswahlGemeindeListBox, QStringLiteral("Adorf (TP1)"));
    form.fminusButton->click();
    EXPECT_EQ(eintraege(form.falleGemeindeListBox), QStringList{"Adorf (TP1)"});
    // The list texts are turned back into records here: "Bdorf (TP2)" yields the number TP2 and
    // the year 2023. The size is asserted first because the next lines index the result.
    const auto gewaehlt = wiz.gib_gewaehlte_gemeinden();
    ASSERT_EQ(gewaehlt.size(), 1u);
    EXPECT_EQ(QString(gewaehlt[0].nummer), QStringLiteral("TP2"));
    EXPECT_EQ(gewaehlt[0].jahr, 2023);

    wiz.next();
    ASSERT_EQ(wiz.currentId(), 3);
    EXPECT_TRUE(form.fkatastropheBox->isChecked());
    EXPECT_TRUE(wiz.feingaben_ok);
    EXPECT_TRUE(wiz.button(QWizard::FinishButton)->isEnabled());
    // Both boxes are set so that the second visit to page 3 tells them apart: fkatastropheBox
    // comes back checked, while the pseudo load choice is kept.
    form.fkatastropheBox->setChecked(false);
    form.fPseudolastBox->setChecked(true);

    // Back to page 2: lists rebuilt, nothing chosen; page 3 again: Finish
    // disabled and force majeure checked again.
    wiz.back();
    EXPECT_TRUE(eintraege(form.fauswahlGemeindeListBox).isEmpty());
    EXPECT_EQ(eintraege(form.falleGemeindeListBox).size(), 2);
    wiz.next();
    EXPECT_TRUE(form.fkatastropheBox->isChecked());
    // The flag and the Finish button go together: both were true with one municipality chosen,
    // both are false now that going back has emptied the choice.
    EXPECT_FALSE(wiz.feingaben_ok);
    EXPECT_FALSE(wiz.button(QWizard::FinishButton)->isEnabled());
    EXPECT_TRUE(wiz.gib_pseudolasten());
    EXPECT_TRUE(wiz.gib_auto_ablage());

    // The slot is called directly because a disabled button ignores clicks. The result stays 0,
    // which is QDialog::Rejected, so the wizard was not accepted.
    wiz.finishButton_clicked_slot();
    EXPECT_EQ(wiz.result(), 0);
}

// Over a range a municipality comes once per year with a record, all with
// one text standing for the last year's record.
TEST_F(KonzessionWiz, ZeitbereichGemeindeJeJahr)
{
    gemeinden();
    auto alt = netz(0, 2022, "NS0");
    auto neu = netz(0, 2023, "NS1");
    // One fault in each year meets the same municipality TP2, so the range 2022 to 2023 has to
    // produce two entries with equal text.
    fall(*alt, "03.03.2022 10:00", {{3600, NICHT_GESETZT_D, 10, "", "TP2"}});
    fall(*neu, "03.03.2023 10:00", {{3600, NICHT_GESETZT_D, 10, "", "TP2"}});
    CVADRO_KonzessionWiz wiz;
    ASSERT_TRUE(wiz.initialisiere());
    auto& form = wiz.gib_form();
    form.fZeitbereichcheckBox->setChecked(true);
    form.fvonjahrCombo->setze_aktuellen_text(CQString("2022"));
    wiz.vonjahrgewaehlt_slot();
    form.fbisjahrCombo->setze_aktuellen_text(CQString("2023"));
    wiz.bisjahrgewaehlt_slot();
    wiz.show();
    wiz.next();
    EXPECT_EQ(eintraege(form.falleGemeindeListBox), (QStringList{"Bdorf (TP2)", "Bdorf (TP2)"}));
    form.falleButton->click();
    const auto gewaehlt = wiz.gib_gewaehlte_gemeinden();
    ASSERT_EQ(gewaehlt.size(), 2u);
    EXPECT_EQ(gewaehlt[0].jahr, 2023);
    EXPECT_EQ(gewaehlt[1].jahr, 2023);

    // Without the range only the from-year counts.
    wiz.back();
    // Switching the range off leaves only 2022, so one of the two entries disappears. fbisjahr
    // follows fvonjahr although 2023 had been chosen as the to-year.
    form.fZeitbereichcheckBox->setChecked(false);
    wiz.next();
    EXPECT_EQ(eintraege(form.falleGemeindeListBox), QStringList{"Bdorf (TP2)"});
    EXPECT_EQ(wiz.fbisjahr, wiz.fvonjahr);
}

TEST_F(KonzessionWiz, TextePassenUndBildDerSeiten)
{
    beispiel();
    CVADRO_KonzessionWiz wiz;
    ASSERT_TRUE(wiz.initialisiere());
    EXPECT_EQ(wiz.windowTitle(), QStringLiteral("Auswertung Gemeinde"));
    EXPECT_FALSE(wiz.button(QWizard::HelpButton)->isVisible());
    wiz.show();
    std::vector<QPixmap> bilder;
    for (int seite = 1; seite <= 3; ++seite) {
        if (seite > 1) wiz.next();
        ASSERT_EQ(wiz.currentId(), seite);
        // One of the two municipalities is moved, so both lists on page 2 have content when the
        // texts are checked and the picture is taken.
        if (seite == 2) {
            markiere(wiz.gib_form().falleGemeindeListBox, QStringLiteral("Adorf (TP1)"));
            wiz.gib_form().fplusButton->click();
        }
        // Only the current page is visible, so the text check and the grab are repeated after each
        // page change.
        EXPECT_TRUE(orvesta::test::pruefe_texte_passen(&wiz)) << "page " << seite;
        bilder.push_back(wiz.grab());
    }
    // The three pictures are placed side by side, page i starting at i times the width of the
    // first; with a width of 600 that is 0, 600 and 1200. This relies on the wizard keeping its
    // size from page to page.
    QPixmap gesamt(bilder[0].width() * 3, bilder[0].height());
    gesamt.fill(Qt::white);
    QPainter maler(&gesamt);
    for (int i = 0; i < 3; ++i) maler.drawPixmap(i * bilder[0].width(), 0, bilder[static_cast<size_t>(i)]);
    // Ends the painting before the pixmap is saved; otherwise the painter would stay active on it
    // until the end of the test.
    maler.end();
    // QPixmap::save does not create directories, so the target folder is made first; mkpath also
    // succeeds when it already exists.
    QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE));
    EXPECT_TRUE(gesamt.save(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/konzession_wizard.png")));
}

}  // namespace
