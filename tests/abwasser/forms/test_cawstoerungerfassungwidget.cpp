// The sewage fault form: a fault recorded through the form and its pages,
// saved through the database and reopened; the lock conflicts, closing the
// fault with "Bearbeitung abgeschlossen", the auto-save timer, the check
// display, a failed save on close, texts and a screenshot.
#include "abwasser/forms/cawereignis_widget.h"
#include "abwasser/forms/cawstoerungerfassungwidget.h"
#include "abwasser/forms/cawweiterleitung_widget.h"
#include "abwasser/model/cawdokument.h"
#include "tests/abwasser/forms/aw_formular_testhilfen.h"

#include "foundation/gui/cspeichern.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/cled.h"
#include "foundation/widgets/clineedit.h"
#include "foundation/widgets/ctextedit.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace orvesta::test {
namespace {

// Follows a fault from the form and its pages through the object into the database row and back.
// Ticking the permission box takes the lock, clearing it saves and releases, and the box for
// closing the fault does both in one step. Each test holds the fault and its network longer than
// the form, which works on raw pointers to them. Messages are recorded from before the form opens,
// so an empty list proves a silent run.
class AWStoerungsFormular : public AWFormularTest {
protected:
    CAWStoerungErfassungWidget* oeffne(CAWStoerung* s, bool neu = false)
    {
        auto* f = new CAWStoerungErfassungWidget(nullptr, CQString("CStoerungsfenster"));
        f->zeige_stoerung(s, neu);
        return f;
    }
    static QCheckBox* box(CAWStoerungErfassungWidget* f) { return f->gib_speichercheck()->fschreiberCheck; }
    static QPushButton* knopf(CAWStoerungErfassungWidget* f) { return f->gib_speichercheck()->fstoreButton; }
    // The explicit delete also removes a form that refused to close, so a test that provoked a
    // failed save leaves nothing behind. The pointer is invalid afterwards.
    static void schliesse(CAWStoerungErfassungWidget* f)
    {
        f->close();
        delete f;
    }
};

TEST_P(AWStoerungsFormular, StoerungUeberDasFormularErfasstGespeichertUndWiederGeoeffnet)
{
    auto netz = gespeichertes_netz();
    auto s = gespeicherte_stoerung(netz.get(), true);
    s->setze_schreibgeschuetzt(false);
    CBoxAntworten boxen;
    // The fault was made writable beforehand and is passed as new, so the form starts with the
    // permission already given and the tick is never set by the test.
    auto* f = oeffne(s.get(), true);
    f->resize(f->sizeHint());
    f->show();
    EXPECT_TRUE(box(f)->isChecked());
    EXPECT_TRUE(knopf(f)->isEnabled());
    EXPECT_EQ(aw_tabtexte(f->ftabWidget),
              (QStringList{QStringLiteral("Ereignis"), QStringLiteral("Weiterleitung"),
                           QStringLiteral("Erste Feststellungen/Maßnahmen"), QStringLiteral("Dokumente")}));
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Störung ") + QString(s->gib_logtext()));
    EXPECT_EQ(f->fnetznameLabel->text(), QStringLiteral("Kläranlage Nord"));
    EXPECT_EQ(f->fnr->text(), QStringLiteral("00001"));

    CAWEreignis_widget* ereignis = f->gib_ereignisseite();
    ereignis->form.fMName->setText(QStringLiteral("Frau Müller"));
    ereignis->form.fSStrasse->setText(QStringLiteral("Hauptstraße"));
    ereignis->form.fMeldungstext->setText(QStringLiteral("Kanal verstopft"));
    CAWWeiterleitung_widget* weiter = f->gib_weiterleitungsseite();
    // The recipient fields count from zero and the columns from one: fan[4] is the fifth field and
    // is stored in e_as_s_wl_an5, as the check after saving shows.
    weiter->form.fan[4]->setText(QStringLiteral("Revier 3"));
    f->gib_bemerkungseditor()->setPlainText(QStringLiteral("Spülwagen bestellt"));
    pruefe_texte_passen(f);
    EXPECT_TRUE(f->grab().save(aw_artefakt(QStringLiteral("abwasser_stoerungsformular.png"))));

    // Giving the permission back saves and releases.
    box(f)->setChecked(false);
    EXPECT_TRUE(boxen.texte().isEmpty()) << boxen.texte().join('|').toStdString();
    // Clearing the box collected the input of the pages before saving: name and street come from
    // the event page, the recipient from the forwarding page. The lock is then null again.
    EXPECT_EQ(wert(e_as_b_lock, s->gib_id()), QStringLiteral("<NULL>"));
    EXPECT_EQ(wert(e_as_s_meld_name, s->gib_id()), QStringLiteral("Frau Müller"));
    EXPECT_EQ(wert(e_as_s_stoer_strasse, s->gib_id()), QStringLiteral("Hauptstraße"));
    EXPECT_EQ(wert(e_as_s_wl_an5, s->gib_id()), QStringLiteral("Revier 3"));
    schliesse(f);

    // Read again by the other session, and shown.
    CAWStoerung gelesen(netz->gib_schluessel());
    // This object knows only the network's key, so the id has to be set before the read. The
    // network pointer and the write right are then set by hand before the form is opened.
    gelesen.setze_id(s->gib_id());
    ASSERT_EQ(QString(db(1).read_from_db(gelesen)), QString());
    gelesen.setze_netz(netz.get());
    gelesen.setze_darf_schreiben(true);
    EXPECT_EQ(QString(gelesen.gib_bemerkung()), QStringLiteral("Spülwagen bestellt"));
    EXPECT_EQ(QString(gelesen.gib_meldungstext()), QStringLiteral("Kanal verstopft"));
    auto* wieder = oeffne(&gelesen);
    // Opened as not new and still read-only, the fault is shown without the permission, although
    // the right to ask for it exists.
    EXPECT_FALSE(box(wieder)->isChecked());
    EXPECT_EQ(wieder->gib_ereignisseite()->form.fMName->text(), QStringLiteral("Frau Müller"));
    EXPECT_EQ(wieder->gib_weiterleitungsseite()->form.fan[4]->text(), QStringLiteral("Revier 3"));
    EXPECT_EQ(wieder->gib_bemerkungseditor()->toPlainText(), QStringLiteral("Spülwagen bestellt"));
    EXPECT_TRUE(boxen.texte().isEmpty()) << boxen.texte().join('|').toStdString();
    schliesse(wieder);
    // The fault outlives its form, so it must drop its pointer to the form when that goes away. A
    // pointer left behind would refer to a deleted widget.
    EXPECT_EQ(gelesen.gib_formular(), nullptr);
}

TEST_P(AWStoerungsFormular, FremdeSperreLiestNeuUndNenntDenAnwender)
{
    auto netz = gespeichertes_netz();
    auto s = gespeicherte_stoerung(netz.get());
    CBoxAntworten boxen;
    auto* f = oeffne(s.get());
    ASSERT_TRUE(sperre_stoerung_fuer(s->gib_id(), "bert"));
    // Sets the change time in memory back to 2020, so it no longer matches the row either. With a
    // foreign lock and a differing time together, the message about the lock has to come first.
    s->setze_zeit(e_as_v_aktuelldatum, CZeitVDN(1, 1, 2020, 0, 0, 0, 0));
    box(f)->setChecked(true);
    EXPECT_TRUE(s->ist_schreibgeschuetzt());
    EXPECT_FALSE(box(f)->isChecked());
    ASSERT_FALSE(boxen.texte().isEmpty());
    EXPECT_EQ(boxen.texte()[0], QStringLiteral("Diese Störung ist gerade in Bearbeitung von 'bert' !"));
    // The conflict reads the fault and fills the form again. Four pages, not eight, show that the
    // old ones were removed first.
    EXPECT_EQ(f->ftabWidget->count(), 4);
    EXPECT_EQ(f->fletzterAnwenderLabel->text(), QStringLiteral("bert"));
    schliesse(f);
}

TEST_P(AWStoerungsFormular, SchreibbarImSpeicherAberNichtNeuMeldetDieBearbeitung)
{
    auto netz = gespeichertes_netz();
    auto s = gespeicherte_stoerung(netz.get());
    s->setze_schreibgeschuetzt(false);
    CBoxAntworten boxen;
    auto* f = oeffne(s.get(), false);
    // A writable object that is not new contradicts the rule that permission is obtained through
    // the box. The form makes it read-only and reports work in progress instead of trusting the
    // flag.
    EXPECT_TRUE(s->ist_schreibgeschuetzt());
    EXPECT_FALSE(box(f)->isChecked());
    ASSERT_EQ(boxen.texte().size(), 1);
    EXPECT_TRUE(boxen.texte()[0].startsWith(QStringLiteral("Diese Störung ist gerade in Bearbeitung von ")));
    // Without the fault's write right the permission box is off.
    s->setze_darf_schreiben(false);
    f->zeige_stoerung(s.get(), false);
    EXPECT_FALSE(box(f)->isEnabled());
    EXPECT_EQ(f->ftabWidget->count(), 4);
    schliesse(f);
}

TEST_P(AWStoerungsFormular, AbschliessenSichertGibtFreiUndSperrtDieBerechtigung)
{
    auto netz = gespeichertes_netz();
    auto s = gespeicherte_stoerung(netz.get());
    CBoxAntworten boxen;
    auto* f = oeffne(s.get());
    box(f)->setChecked(true);
    ASSERT_FALSE(s->ist_schreibgeschuetzt());
    EXPECT_TRUE(f->fsperrecheck->isEnabled());
    // One tick stores the closed state, releases the lock and makes the object read-only. The
    // permission box is then disabled, while this box stays enabled because it is the only way to
    // open the fault again.
    f->fsperrecheck->setChecked(true);
    EXPECT_TRUE(s->ist_schreibgeschuetzt());
    EXPECT_EQ(wert(e_as_b_lock, s->gib_id()), QStringLiteral("<NULL>"));
    EXPECT_NE(wert(e_as_b_abgeschlossen, s->gib_id()), QStringLiteral("<NULL>"));
    EXPECT_FALSE(box(f)->isEnabled());
    EXPECT_TRUE(f->fsperrecheck->isEnabled());
    // Opening it again asks for the lock.
    f->fsperrecheck->setChecked(false);
    // Reopening hands the permission straight back: the object is writable and the row carries the
    // lock again, without a tick in the permission box by the test.
    EXPECT_FALSE(s->ist_schreibgeschuetzt());
    EXPECT_EQ(wert(e_as_b_lock, s->gib_id()), QStringLiteral("X"));
    EXPECT_TRUE(boxen.texte().isEmpty()) << boxen.texte().join('|').toStdString();
    schliesse(f);
}

TEST_P(AWStoerungsFormular, AbschliessenOhneNetzrechtNurMitEinstellung)
{
    auto netz = gespeichertes_netz();
    // Takes the write right from the network but not from the fault, so the permission is still
    // granted below and only the closing depends on the setting.
    netz->setze_darf_schreiben(false);
    auto s = gespeicherte_stoerung(netz.get());
    CBoxAntworten boxen;
    auto* f = oeffne(s.get());
    box(f)->setChecked(true);
    ASSERT_FALSE(s->ist_schreibgeschuetzt());
    {
        // The inner block limits this setting to the refused attempt. The second attempt then runs
        // on the same form with the setting switched on.
        CAWEinstellungFuerTest aus("/Privat/darf_stoerung_abschliessen", false);
        f->fsperrecheck->setChecked(true);
        EXPECT_FALSE(f->fsperrecheck->isChecked());
        EXPECT_FALSE(s->ist_abgeschlossen());
        ASSERT_EQ(boxen.texte().size(), 1);
        EXPECT_TRUE(boxen.texte()[0].startsWith(QStringLiteral("Sie haben keine Berechtigung zum Toggeln")));
        // The refusal puts the tick back, and signals must be on again afterwards. If they stayed
        // blocked, the next tick would not reach the form and the fault would remain open.
        EXPECT_FALSE(f->sind_signale_blockiert());
    }
    CAWEinstellungFuerTest an("/Privat/darf_stoerung_abschliessen", true);
    f->fsperrecheck->setChecked(true);
    EXPECT_TRUE(s->ist_abgeschlossen());
    // Still the one message from the refused attempt, so the permitted closing added none.
    EXPECT_EQ(boxen.texte().size(), 1);
    schliesse(f);
}

TEST_P(AWStoerungsFormular, AutomatischeSicherungNurMitEinstellungUndBerechtigung)
{
    auto netz = gespeichertes_netz();
    auto s = gespeicherte_stoerung(netz.get());
    CBoxAntworten boxen;
    {
        CAWEinstellungFuerTest aus("/Orvesta/Auto_Sichern", false);
        auto* f = oeffne(s.get());
        box(f)->setChecked(true);
        // The permission alone creates no timer while the setting is off. The second half shows
        // the reverse: with the setting on, the timer appears only once the permission is given.
        EXPECT_EQ(f->gib_sicherungstimer(), nullptr);
        schliesse(f);
    }
    CAWEinstellungFuerTest an("/Orvesta/Auto_Sichern", true);
    auto* f = oeffne(s.get());
    EXPECT_EQ(f->gib_sicherungstimer(), nullptr);
    box(f)->setChecked(true);
    ASSERT_NE(f->gib_sicherungstimer(), nullptr);
    EXPECT_TRUE(f->gib_sicherungstimer()->isActive());
    // The interval is in milliseconds: 3 * 60000 = 180000, which is three minutes.
    EXPECT_EQ(f->gib_sicherungstimer()->interval(), 3 * 60000);
    // Remarks are not stored by the timer's save.
    f->gib_bemerkungseditor()->setPlainText(QStringLiteral("noch nicht"));
    // Calls the timer's slot directly instead of waiting. It must keep the lock, since the user is
    // still editing, and must leave the remarks in the editor only.
    f->SlotAutoSave();
    EXPECT_EQ(wert(e_as_b_lock, s->gib_id()), QStringLiteral("X"));
    EXPECT_EQ(s->gib_bemerkung(), CQString());
    box(f)->setChecked(false);
    // Giving the permission back stops the timer but keeps the object, so the pointer can still be
    // queried. This save, unlike the automatic one, also takes over the remarks.
    EXPECT_FALSE(f->gib_sicherungstimer()->isActive());
    EXPECT_EQ(QString(s->gib_bemerkung()), QStringLiteral("noch nicht"));
    EXPECT_TRUE(boxen.texte().isEmpty()) << boxen.texte().join('|').toStdString();
    schliesse(f);
}

TEST_P(AWStoerungsFormular, MisslungenesSichernBeimSchliessenLaesstDasFormularOffen)
{
    auto netz = gespeichertes_netz();
    auto s = gespeicherte_stoerung(netz.get());
    CBoxAntworten boxen;
    auto* f = oeffne(s.get());
    f->show();
    box(f)->setChecked(true);
    ASSERT_TRUE(fs->sql(QStringLiteral("DROP TABLE %1").arg(fs->tabelle(e_t_AWstoerungen))));
    // Nothing was edited here, so the refusal shows that closing with the permission held attempts
    // a save even without changes.
    EXPECT_FALSE(f->close());
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(s->ist_schreibgeschuetzt());
    EXPECT_TRUE(box(f)->isChecked());
    ASSERT_FALSE(boxen.texte().isEmpty());
    EXPECT_TRUE(boxen.texte().last().startsWith(QStringLiteral("Fehler beim Sichern von Störung")));
    f->blockiere_signale(true);
    schliesse(f);
}

TEST_P(AWStoerungsFormular, PruefstatusZeigtLedUndListe)
{
    auto netz = gespeichertes_netz();
    auto s = gespeicherte_stoerung(netz.get());
    CBoxAntworten boxen;
    auto* f = oeffne(s.get());
    // The form has to be on screen, because isVisible is false for each child of a hidden window
    // and the checks for hidden widgets would then pass for the wrong reason.
    f->show();
    s->setze_pruefergebnisse({{0, true}, {1, true}, {3, false}}, true);
    struct SFall {
        int status;
        bool abgeschlossen;
        bool sichtbar;
        QColor farbe;
    };
    // Status 1 depends on the fault as well: green when it is closed, yellow while it is open.
    // Status 2 is red here for an open fault, and status 0, tested after the loop, hides the lamp.
    const SFall faelle[] = {{1, true, true, Qt::green}, {1, false, true, Qt::yellow}, {2, false, true, Qt::red}};
    for (const SFall& fall : faelle) {
        // Has to come before zeige_pruefstatus, which picks the colour from the closed flag at the
        // moment of the call.
        s->setze_abgeschlossen(fall.abgeschlossen);
        f->zeige_pruefstatus(fall.status);
        EXPECT_EQ(f->fpruefLed->isVisible(), fall.sichtbar) << fall.status;
        EXPECT_EQ(f->fpruefLed->gib_farbe(), fall.farbe) << fall.status << fall.abgeschlossen;
    }
    f->zeige_pruefstatus(0);
    EXPECT_FALSE(f->fpruefLed->isVisible());
    // Failed checks first, then passed ones.
    ASSERT_EQ(f->exstatusBox->count(), 2);
    EXPECT_EQ(f->exstatusBox->itemText(0), QStringLiteral("Statistik"));
    EXPECT_EQ(f->exstatusBox->itemText(1), QStringLiteral("Meldung"));
    EXPECT_EQ(f->gib_pruefergebnisse(), (std::vector<bool>{true, false}));
    // With a result for number 0 alone the list stays hidden. This fits the count above, where
    // three results, number 0 among them, gave two entries.
    s->setze_pruefergebnisse({{0, true}}, true);
    f->zeige_pruefstatus(99999999);
    EXPECT_FALSE(f->exstatusBox->isVisible());
    schliesse(f);
}

// Runs the eight tests on both databases, sixteen runs in total, so locking and null handling are
// checked on each of them.
INSTANTIATE_TEST_SUITE_P(Datenbanken, AWStoerungsFormular,
                         ::testing::Values(CAWZweiSitzungen::SQLite, CAWZweiSitzungen::MariaDB),
                         aw_sitzungen_art_name);

}  // namespace
}  // namespace orvesta::test
