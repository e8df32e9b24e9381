// The sewage network form: read-only until the write permission, lock,
// save and release through the database, the lock conflicts, closing, the
// texts under the platform font and a screenshot.
#include "abwasser/forms/cawnetzerfassungwidget.h"
#include "tests/abwasser/forms/aw_formular_testhilfen.h"

#include "foundation/core/sessionvars.h"
#include "foundation/gui/cspeichern.h"
#include "foundation/widgets/ctextedit.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace orvesta::test {
namespace {

// Drives a real form against a stored network record and compares three places after each step:
// the widgets, the CAWNetz object in memory and the database row. The form works on a raw pointer
// to the network, so each test keeps its unique_ptr alive until schliesse has run. The message
// recorder must exist before oeffne, because filling the form can already raise a message.
class AWNetzFormular : public AWFormularTest {
protected:
    // Only fills the form and does not show it. Tests that check isVisible or take a screenshot
    // call show themselves, since a child of a hidden window never counts as visible.
    CAWNetzErfassungWidget* oeffne(CAWNetz* netz, bool neu = false)
    {
        auto* formular = new CAWNetzErfassungWidget(nullptr, CQString("CNetzfenster"));
        formular->zeige_netz(netz, neu);
        return formular;
    }
    static QCheckBox* box(CAWNetzErfassungWidget* f) { return f->gib_speichercheck()->fschreiberCheck; }
    static QPushButton* knopf(CAWNetzErfassungWidget* f) { return f->gib_speichercheck()->fstoreButton; }
    // No event loop runs between the test's statements, so a deletion the form schedules while
    // closing would stay queued. Delivering the deferred deletes by hand completes it here, before
    // the network object goes out of scope.
    void schliesse(CAWNetzErfassungWidget* f)
    {
        f->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

TEST_P(AWNetzFormular, BestehendesNetzIstSchreibgeschuetztBisZurBerechtigung)
{
    auto netz = gespeichertes_netz();
    netz->setze_gelesen(false);
    CBoxAntworten boxen;
    auto* f = oeffne(netz.get());
    // The natural size comes first so that the check for clipped texts and the screenshot both
    // measure the layout the form asks for itself.
    f->resize(f->sizeHint());
    f->show();
    EXPECT_TRUE(boxen.texte().isEmpty()) << boxen.texte().join('|').toStdString();
    // The title joins year, 4711 and number from the key, with two spaces before the number: 2024,
    // 4711 and N-1 give "Netz 2024 4711  N-1". The same text returns in the save error message.
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Netz 2024 4711  N-1"));
    EXPECT_FALSE(box(f)->isChecked());
    EXPECT_TRUE(box(f)->isEnabled());
    EXPECT_FALSE(knopf(f)->isEnabled());
    EXPECT_FALSE(f->fnameEdit->isEnabled());
    EXPECT_EQ(f->fnameEdit->text(), QStringLiteral("Kläranlage Nord"));
    EXPECT_EQ(f->fevunr->text(), QStringLiteral("4711"));
    EXPECT_EQ(f->fjahr->text(), QStringLiteral("2024"));
    EXPECT_EQ(f->fnummer->text(), QStringLiteral("N-1"));
    EXPECT_EQ(f->fid->text(), QString::number(netz->gib_id()));
    EXPECT_EQ(aw_tabtexte(f->ftabWidget), QStringList{QStringLiteral("Bemerkungen")});
    EXPECT_FALSE(f->fpruefButton->isVisible());
    pruefe_texte_passen(f);
    EXPECT_TRUE(f->grab().save(aw_artefakt(QStringLiteral("abwasser_netzformular.png"))));

    // Without the write right the check box is disabled.
    netz->setze_darf_schreiben(false);
    // Filling the open form a second time is allowed, and it is this call that carries the changed
    // right into the check box.
    f->zeige_netz(netz.get(), false);
    EXPECT_FALSE(box(f)->isEnabled());
    schliesse(f);
}

TEST_P(AWNetzFormular, BerechtigungSperrtUndZurueckgebenSichertUndGibtFrei)
{
    auto netz = gespeichertes_netz();
    CBoxAntworten boxen;
    auto* f = oeffne(netz.get());
    // Kept from before the lock is taken, to prove that taking it does not refresh the label. Only
    // the save further down changes it to "anna".
    const QString letzter_vorher = f->fletzterAnwender->text();
    box(f)->setChecked(true);
    EXPECT_TRUE(boxen.texte().isEmpty()) << boxen.texte().join('|').toStdString();
    EXPECT_FALSE(netz->ist_schreibgeschuetzt());
    EXPECT_EQ(netzwert(e_an_b_lock, netz->gib_id()), QStringLiteral("X"));
    EXPECT_TRUE(f->fnameEdit->isEnabled());
    EXPECT_TRUE(knopf(f)->isEnabled());
    // The labels keep their texts until the next save.
    EXPECT_EQ(f->fletzterAnwender->text(), letzter_vorher);

    f->fnameEdit->setText(QStringLiteral("Pumpwerk Ost"));
    f->gib_bemerkungseditor()->setPlainText(QStringLiteral("zwei\nZeilen"));
    // An edit reaches the object at once but not the table: the object already says "Pumpwerk Ost"
    // while the row still holds "Kläranlage Nord". Only a save brings the two together.
    EXPECT_EQ(QString(netz->gib_name()), QStringLiteral("Pumpwerk Ost"));
    EXPECT_EQ(netzwert(e_an_s_netzname, netz->gib_id()), QStringLiteral("Kläranlage Nord"));

    // The save button keeps the permission and the lock.
    knopf(f)->click();
    EXPECT_EQ(netzwert(e_an_s_netzname, netz->gib_id()), QStringLiteral("Pumpwerk Ost"));
    EXPECT_EQ(netzwert(e_an_b_lock, netz->gib_id()), QStringLiteral("X"));
    EXPECT_TRUE(box(f)->isChecked());
    EXPECT_EQ(f->fletzterAnwender->text(), QStringLiteral("anna"));

    box(f)->setChecked(false);
    EXPECT_TRUE(netz->ist_schreibgeschuetzt());
    // netzwert returns the text "<NULL>" for an SQL null, so a free lock is a null column and a
    // held one is "X".
    EXPECT_EQ(netzwert(e_an_b_lock, netz->gib_id()), QStringLiteral("<NULL>"));
    EXPECT_FALSE(f->fnameEdit->isEnabled());

    CAWNetz gelesen(netz->gib_schluessel());
    gelesen.setze_id(netz->gib_id());
    // The second session reads into a fresh object, so the remarks must have come from the
    // database and not from the form's copy. An empty string from read_from_db means success.
    ASSERT_EQ(QString(db(1).read_from_db(gelesen)), QString());
    EXPECT_EQ(QString(gelesen.gib_kommentar()), QStringLiteral("zwei\nZeilen"));
    EXPECT_TRUE(boxen.texte().isEmpty()) << boxen.texte().join('|').toStdString();
    schliesse(f);
}

TEST_P(AWNetzFormular, FremdeSperreLiestNeuUndNenntDenAnwender)
{
    auto netz = gespeichertes_netz();
    CBoxAntworten boxen;
    auto* f = oeffne(netz.get());
    // The lock is set after the form was filled, so the form still shows a free record. The
    // conflict can only come to light when the permission is requested.
    ASSERT_TRUE(sperre_netz_fuer(netz->gib_id(), "bert"));
    box(f)->setChecked(true);
    EXPECT_TRUE(netz->ist_schreibgeschuetzt());
    // The form itself takes the tick back after the refusal, so the check box again agrees with
    // the object's read-only state.
    EXPECT_FALSE(box(f)->isChecked());
    ASSERT_FALSE(boxen.texte().isEmpty());
    EXPECT_EQ(boxen.texte().first(), QStringLiteral("Dieses Netz ist gerade in Bearbeitung von 'bert' !"));
    EXPECT_EQ(f->fletzterAnwender->text(), QStringLiteral("bert"));
    // One remarks page after the new fill.
    EXPECT_EQ(aw_tabtexte(f->ftabWidget), QStringList{QStringLiteral("Bemerkungen")});
    // Closing a read-only form writes nothing.
    schliesse(f);
    // A write on closing would have put this session's user over "bert" and so disturbed the row
    // of the one holding the lock.
    EXPECT_EQ(netzwert(e_an_s_aktuellanwender, netz->gib_id()), QStringLiteral("bert"));
}

TEST_P(AWNetzFormular, GeaenderteZeileOhneSperreMeldetNurDieAenderung)
{
    auto netz = gespeichertes_netz();
    CBoxAntworten boxen;
    auto* f = oeffne(netz.get());
    // Another workstation saved the row in the meantime.
    ASSERT_TRUE(fs->sql(QStringLiteral("UPDATE %1 SET %2='2024-05-05 12:00:00', %3='carl' WHERE %4=%5")
                            .arg(fs->tabelle(e_t_AWnetze), fs->spalte(e_t_AWnetze, e_an_v_aktuelldatum),
                                 fs->spalte(e_t_AWnetze, e_an_s_aktuellanwender), fs->spalte(e_t_AWnetze, e_an_r_id))
                            .arg(netz->gib_id())));
    box(f)->setChecked(true);
    EXPECT_TRUE(netz->ist_schreibgeschuetzt());
    EXPECT_FALSE(box(f)->isChecked());
    // The update touched only the date and the user and left the lock column alone, so exactly one
    // message may appear: the one about the change, not the one about work in progress.
    ASSERT_EQ(boxen.texte().size(), 1) << boxen.texte().join('|').toStdString();
    EXPECT_EQ(boxen.texte()[0], QStringLiteral("Dieses Netz ist modifiziert worden von 'carl' !"));
    EXPECT_EQ(f->fletzterAnwender->text(), QStringLiteral("carl"));
    // The refused attempt must leave no lock behind, or the record would stay blocked for others
    // although this form is read-only.
    EXPECT_EQ(netzwert(e_an_b_lock, netz->gib_id()), QStringLiteral("<NULL>"));
    schliesse(f);
}

TEST_P(AWNetzFormular, NeuesNetzBehaeltDieBerechtigungSchliessenSichert)
{
    auto netz = std::make_unique<CAWNetz>(CAWSchluessel(CQString("4711"), CQString("N-9"), 2024));
    ASSERT_EQ(QString(db().create_in_db(*netz)), QString());
    netz->setze_darf_schreiben(true);
    netz->setze_schreibgeschuetzt(false);
    netz->setze_gelesen(true);
    CBoxAntworten boxen;
    // Passing true for a new record makes the form accept an object that is already writable. The
    // same state passed with false is treated as a conflict at the end of this test.
    auto* f = oeffne(netz.get(), true);
    EXPECT_TRUE(box(f)->isChecked());
    EXPECT_TRUE(boxen.texte().isEmpty()) << boxen.texte().join('|').toStdString();
    f->fnameEdit->setText(QStringLiteral("Neu"));
    const int id = netz->gib_id();
    // Closing with the permission still held does the work of giving it back: "Neu" is stored and
    // the lock is released, without a question to the user.
    schliesse(f);
    EXPECT_EQ(netzwert(e_an_s_netzname, id), QStringLiteral("Neu"));
    EXPECT_EQ(netzwert(e_an_b_lock, id), QStringLiteral("<NULL>"));
    EXPECT_TRUE(boxen.texte().isEmpty()) << boxen.texte().join('|').toStdString();

    // The same record shown as not new while writable: in-work message,
    // read-only in memory.
    netz->setze_schreibgeschuetzt(false);
    auto* zweit = oeffne(netz.get(), false);
    EXPECT_TRUE(netz->ist_schreibgeschuetzt());
    ASSERT_EQ(boxen.texte().size(), 1);
    EXPECT_TRUE(boxen.texte().first().startsWith(QStringLiteral("Dieses Netz ist gerade in Bearbeitung von ")));
    schliesse(zweit);
}

TEST_P(AWNetzFormular, MisslungenesSichernBeimSchliessenLaesstDasFormularOffen)
{
    auto netz = gespeichertes_netz();
    CBoxAntworten boxen;
    auto* f = oeffne(netz.get());
    f->show();
    box(f)->setChecked(true);
    ASSERT_FALSE(netz->ist_schreibgeschuetzt());
    // Dropping the table makes the next save fail in the database itself, after the permission was
    // granted normally.
    ASSERT_TRUE(fs->sql(QStringLiteral("DROP TABLE %1").arg(fs->tabelle(e_t_AWnetze))));
    f->fnameEdit->setText(QStringLiteral("nicht verlieren"));
    // close returns false when the form rejects the close event. Form, permission and typed name
    // then all survive, so the user's input is not lost.
    EXPECT_FALSE(f->close());
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(netz->ist_schreibgeschuetzt());
    EXPECT_TRUE(box(f)->isChecked());
    ASSERT_FALSE(boxen.texte().isEmpty());
    EXPECT_TRUE(boxen.texte().last().startsWith(QStringLiteral("Fehler beim Sichern von Netz 2024 4711  N-1")));
    // The table is still gone and another save would fail as well, so the form's signals are
    // blocked before the final close.
    f->blockiere_signale(true);
    schliesse(f);
}

TEST_P(AWNetzFormular, RechteseiteNurMitDemRechtZuVergebenUndNieDoppelt)
{
    auto netz = gespeichertes_netz();
    // The session's rights in the desktop program's mode.
    CSessionVars& sitzung = CSessionVars::gib_instanz();
    const int modus = sitzung.gib_modus();
    // The session is a singleton shared by all tests in the process, so the mode and the grant
    // right are remembered here and put back at the end. The right is read after the mode change
    // and restored before the mode is, so both accesses happen in mode 2.
    sitzung.setze_modus_wert(2);
    const bool vorher = sitzung.gib_bool(QStringLiteral("CUserMan/b_grant"));
    sitzung.setze_bool(QStringLiteral("CUserMan/b_grant"), true);
    CBoxAntworten boxen;
    auto* f = oeffne(netz.get());
    EXPECT_EQ(aw_tabtexte(f->ftabWidget), (QStringList{QStringLiteral("Bemerkungen"), QStringLiteral("Rechte")}));
    ASSERT_TRUE(sperre_netz_fuer(netz->gib_id(), "bert"));
    box(f)->setChecked(true);
    // The lock conflict fills the form again. The pages must be replaced and not appended, so the
    // list stays at two entries.
    EXPECT_EQ(aw_tabtexte(f->ftabWidget), (QStringList{QStringLiteral("Bemerkungen"), QStringLiteral("Rechte")}));
    schliesse(f);
    sitzung.setze_bool(QStringLiteral("CUserMan/b_grant"), vorher);
    sitzung.setze_modus_wert(modus);
}

// Runs each of the seven tests once per database, which makes fourteen runs, with the database
// kind as part of the test name.
INSTANTIATE_TEST_SUITE_P(Datenbanken, AWNetzFormular,
                         ::testing::Values(CAWZweiSitzungen::SQLite, CAWZweiSitzungen::MariaDB),
                         aw_sitzungen_art_name);

}  // namespace
}  // namespace orvesta::test
