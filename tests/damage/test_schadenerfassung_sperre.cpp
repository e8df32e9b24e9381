// The write permission of the damage entry form on SQLite and on the
// MariaDB test server: two users with a form each, the second is refused
// while the first holds the row and gets it once the first gave it back.
#include "tests/damage/schaden_db_testhilfen.h"

#include "damage/cschadenerfassungwidget.h"

#include "users/rechte/caclright.h"

#include "foundation/gui/cspeichern.h"

#include <QCheckBox>

namespace {

using schaden_test::SchadenDatenbank;

class SchadenFormSperre : public SchadenDatenbank {
protected:
    void SetUp() override
    {
        SchadenDatenbank::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        setze_sitzungsrechte_quelle([] { return SSitzungsrechte{1, 1}; });
    }
    void TearDown() override
    {
        setze_sitzungsrechte_quelle(FSitzungsrechte());
        SchadenDatenbank::TearDown();
    }
    QStringList sperre() const
    {
        const auto z = zeilen(QStringLiteral("SELECT %1, %2 FROM %3")
                                  .arg(spalte(0, e_d_b_lock), spalte(0, e_d_s_aktuellanwender), tabelle(0)));
        return z.empty() ? QStringList() : z.front();
    }
};

TEST_P(SchadenFormSperre, ZweiterAnwenderWirdAbgewiesen)
{
    CSchaden* s = neuer_schaden(fnetz5, "S-1");
    s->setze_geladen(false);
    CSchadenErfassungWidget annas(nullptr, CQString("CEventwindow"));
    annas.setAttribute(Qt::WA_DeleteOnClose, false);
    annas.lade_schaden(s, false);
    annas.gib_speichercheck()->fschreiberCheck->setChecked(true);
    ASSERT_FALSE(s->ist_gesperrt());
    EXPECT_EQ(sperre(), (QStringList{"X", "anna"}));

    setze_anwender(CQString("bert"));
    CSchaden berts(s->gib_schluessel());
    berts.setze_id(s->gib_id());
    berts.setze_netz(fnetz5);
    CSchadenErfassungWidget form(nullptr, CQString("CEventwindow"));
    form.setAttribute(Qt::WA_DeleteOnClose, false);
    form.lade_schaden(&berts, false);
    fboxen.leere();
    form.gib_speichercheck()->fschreiberCheck->setChecked(true);
    QApplication::processEvents();
    EXPECT_TRUE(berts.ist_gesperrt());
    ASSERT_FALSE(fboxen.texte().isEmpty());
    EXPECT_EQ(fboxen.texte().front().toStdString(), "Dieser Schaden ist gerade in Bearbeitung von 'anna' !");
    EXPECT_EQ(sperre(), (QStringList{"X", "anna"}));

    // Anna gives it back; now Bert gets it.
    setze_anwender(CQString("anna"));
    annas.gib_speichercheck()->fschreiberCheck->setChecked(false);
    EXPECT_EQ(sperre().value(0), QStringLiteral("NULL"));
    setze_anwender(CQString("bert"));
    fboxen.leere();
    form.gib_speichercheck()->fschreiberCheck->setChecked(true);
    QApplication::processEvents();
    // When her save stamped another second than the row Bert read last, he
    // is told it was modified and the form reads it again; then the next
    // try takes the lock.
    if (berts.ist_gesperrt()) {
        ASSERT_FALSE(fboxen.texte().isEmpty());
        EXPECT_EQ(fboxen.texte().front().toStdString(), "Dieser Schaden ist modifiziert worden von 'anna' !");
        form.gib_speichercheck()->fschreiberCheck->setChecked(true);
    }
    EXPECT_FALSE(berts.ist_gesperrt());
    EXPECT_EQ(sperre(), (QStringList{"X", "bert"}));
    form.blockiere_signale(true);
    annas.blockiere_signale(true);
}

INSTANTIATE_TEST_SUITE_P(Datenbanken, SchadenFormSperre,
                         ::testing::Values(orvesta::test::CZevavTestDatenbank::SQLite,
                                           orvesta::test::CZevavTestDatenbank::MariaDB),
                         orvesta::test::zevav_art_name);

}  // namespace
