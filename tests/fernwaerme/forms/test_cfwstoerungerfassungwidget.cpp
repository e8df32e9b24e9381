// The district-heating fault form: a fault entered through the form and its
// pages, saved and reopened; the lock conflicts, "Bearbeitung
// abgeschlossen", the auto-save timer, the check display, a failed save on
// close, texts and a screenshot.
#include "fernwaerme/forms/cfwereignis_widget.h"
#include "fernwaerme/forms/cfwstoerungerfassungwidget.h"
#include "fernwaerme/forms/cfwweiterleitung_widget.h"
#include "fernwaerme/model/cfwdokument.h"
#include "sektor/sektor_dienste.h"
#include "sektor/sektor_formularhilfen.h"
#include "tests/fernwaerme/forms/fw_formular_testhilfen.h"

#include "evaluations/documents/cdocument.h"
#include "foundation/gui/cspeichern.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/cled.h"
#include "foundation/widgets/clineedit.h"
#include "foundation/widgets/ctextedit.h"

#include <QCheckBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTimer>

namespace orvesta::test {
namespace {

class FWStoerungsFormular : public FWFormularTest {
protected:
    CFWStoerungErfassungWidget* oeffne(CFWStoerung* s, bool neu = false)
    {
        auto* f = new CFWStoerungErfassungWidget(nullptr, "CStoerungsfenster");
        f->setze_stoerung(s, neu);
        return f;
    }
    static QCheckBox* box(CFWStoerungErfassungWidget* f) { return f->gib_speichercheck()->fschreiberCheck; }
    static QPushButton* knopf(CFWStoerungErfassungWidget* f) { return f->gib_speichercheck()->fstoreButton; }
    static void schliesse(CFWStoerungErfassungWidget* f)
    {
        f->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

TEST_P(FWStoerungsFormular, StoerungUeberDasFormularErfasstGespeichertUndWiederGeoeffnet)
{
    const QLocale vorher;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    auto netz = gespeichertes_netz();
    auto s = gespeicherte_stoerung(netz.get(), true, "1234567");
    s->setze_schreibschutz(false);
    CBoxAntworten boxen;
    auto* f = oeffne(s.get(), true);
    f->resize(f->sizeHint());
    f->show();
    EXPECT_TRUE(box(f)->isChecked());
    EXPECT_TRUE(knopf(f)->isEnabled());
    EXPECT_EQ(fw_tabtexte(f->ftabWidget),
              (QStringList{QStringLiteral("Ereignis"), QStringLiteral("Weiterleitung"),
                           QStringLiteral("Erste Feststellungen/Maßnahmen"), QStringLiteral("Dokumente")}));
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Störung ") + QString(s->gib_bezeichnung()));
    EXPECT_EQ(f->fnetznameLabel->text(), QStringLiteral("Heizwerk Süd"));
    EXPECT_EQ(f->fnr->text(), QStringLiteral("1234567"));
    EXPECT_EQ(f->fjahr->text(), QStringLiteral("2024"));
    EXPECT_EQ(f->ferstDatumLabel->text(), QString(gib_sektor_zeittext(CZeitVDN(2, 2, 2024, 8, 0, 0, 0))));

    CFWEreignis_widget* ereignis = f->gib_ereignisseite();
    ereignis->form.fMName->setText(QStringLiteral("Frau Müller"));
    ereignis->form.fSStrasse->setText(QStringLiteral("Hauptstraße"));
    ereignis->form.fMeldungstext->setPlainText(QStringLiteral("Leitung undicht"));
    CFWWeiterleitung_widget* weiter = f->gib_weiterleitungsseite();
    weiter->form.fan[4]->setText(QStringLiteral("Revier 3"));
    f->gib_texteditor()->setPlainText(QStringLiteral("Schieber geschlossen"));
    pruefe_texte_passen(f);
    EXPECT_TRUE(f->grab().save(fw_artefakt(QStringLiteral("fernwaerme_stoerungsformular.png"))));

    // Giving the permission back saves and releases.
    box(f)->setChecked(false);
    EXPECT_TRUE(boxen.texte().isEmpty()) << boxen.texte().join('|').toStdString();
    EXPECT_TRUE(s->ist_schreibgeschuetzt());
    EXPECT_NE(wert(e_fs_b_lock, s->gib_id()), QStringLiteral("X"));
    EXPECT_EQ(wert(e_fs_s_meld_name, s->gib_id()), QStringLiteral("Frau Müller"));
    EXPECT_EQ(wert(e_fs_s_stoer_strasse, s->gib_id()), QStringLiteral("Hauptstraße"));
    EXPECT_EQ(wert(e_fs_s_wl_an5, s->gib_id()), QStringLiteral("Revier 3"));
    EXPECT_EQ(wert(e_fs_s_aktuellanwender, s->gib_id()), QStringLiteral("anna"));
    schliesse(f);

    // Read by the other session and shown again.
    CFWStoerung gelesen(netz->gib_schluessel());
    gelesen.setze_id(s->gib_id());
    gelesen.setze_netz(netz.get());
    ASSERT_EQ(QString(db(1).gib_dbstoerungen(gelesen)), QString());
    EXPECT_EQ(QString(gelesen.gib_kommentar()), QStringLiteral("Schieber geschlossen"));
    EXPECT_EQ(QString(gelesen.gib_meldungstext()), QStringLiteral("Leitung undicht"));
    gelesen.setze_schreibrecht(true);
    auto* wieder = oeffne(&gelesen);
    EXPECT_FALSE(box(wieder)->isChecked());
    EXPECT_EQ(wieder->gib_ereignisseite()->form.fMName->text(), QStringLiteral("Frau Müller"));
    EXPECT_EQ(wieder->gib_texteditor()->toPlainText(), QStringLiteral("Schieber geschlossen"));
    EXPECT_EQ(wieder->gib_weiterleitungsseite()->form.fan[4]->text(), QStringLiteral("Revier 3"));
    EXPECT_TRUE(boxen.texte().isEmpty()) << boxen.texte().join('|').toStdString();
    schliesse(wieder);
    QLocale::setDefault(vorher);
}

TEST_P(FWStoerungsFormular, FremdeSperreOderAenderungLiestNeuUndBleibtSchreibgeschuetzt)
{
    auto netz = gespeichertes_netz();
    auto s = gespeicherte_stoerung(netz.get());
    CBoxAntworten boxen;
    auto* f = oeffne(s.get());
    EXPECT_FALSE(box(f)->isChecked());
    ASSERT_TRUE(sperre_stoerung_fuer(s->gib_id(), "bert"));
    box(f)->setChecked(true);
    EXPECT_TRUE(s->ist_schreibgeschuetzt());
    EXPECT_FALSE(box(f)->isChecked());
    ASSERT_EQ(boxen.texte().size(), 1) << boxen.texte().join('|').toStdString();
    EXPECT_EQ(boxen.texte()[0], QStringLiteral("Diese Störung ist gerade in Bearbeitung von 'bert' !"));
    EXPECT_EQ(f->fletzterAnwenderLabel->text(), QStringLiteral("bert"));
    EXPECT_EQ(fw_tabtexte(f->ftabWidget).size(), 4);
    EXPECT_EQ(wert(e_fs_b_lock, s->gib_id()), QStringLiteral("X"));

    // Released by bert after a change of his own: the modified message.
    ASSERT_TRUE(fs->sql(QStringLiteral("UPDATE %1 SET %2=NULL, %3='2024-05-05 12:00:00', %4='carl' WHERE %5=%6")
                            .arg(fs->tabelle(e_t_FWstoerungen), fs->spalte(e_t_FWstoerungen, e_fs_b_lock),
                                 fs->spalte(e_t_FWstoerungen, e_fs_v_aktuelldatum),
                                 fs->spalte(e_t_FWstoerungen, e_fs_s_aktuellanwender),
                                 fs->spalte(e_t_FWstoerungen, e_fs_r_id))
                            .arg(s->gib_id())));
    s->setze_aktuelldatum(CZeitVDN(2, 2, 2024, 8, 0, 0, 0));
    box(f)->setChecked(true);
    EXPECT_TRUE(s->ist_schreibgeschuetzt());
    ASSERT_EQ(boxen.texte().size(), 2) << boxen.texte().join('|').toStdString();
    EXPECT_EQ(boxen.texte()[1], QStringLiteral("Diese Störung wurde modifiziert von 'carl' !"));
    schliesse(f);
    EXPECT_EQ(wert(e_fs_s_aktuellanwender, s->gib_id()), QStringLiteral("carl"));
}

TEST_P(FWStoerungsFormular, AbschliessenSichertGibtFreiUndBleibtZumWiederoeffnen)
{
    auto netz = gespeichertes_netz();
    auto s = gespeicherte_stoerung(netz.get());
    CBoxAntworten boxen;
    auto* f = oeffne(s.get());
    box(f)->setChecked(true);
    ASSERT_FALSE(s->ist_schreibgeschuetzt());
    EXPECT_TRUE(f->fsperrecheck->isEnabled());
    f->fsperrecheck->setChecked(true);
    EXPECT_TRUE(s->ist_abgeschlossen());
    EXPECT_TRUE(s->ist_schreibgeschuetzt());
    EXPECT_NE(wert(e_fs_b_lock, s->gib_id()), QStringLiteral("X"));
    EXPECT_FALSE(box(f)->isEnabled());
    EXPECT_TRUE(f->fsperrecheck->isEnabled());
    // Reopening takes the lock again.
    f->fsperrecheck->setChecked(false);
    EXPECT_FALSE(s->ist_abgeschlossen());
    EXPECT_FALSE(s->ist_schreibgeschuetzt());
    EXPECT_EQ(wert(e_fs_b_lock, s->gib_id()), QStringLiteral("X"));
    EXPECT_TRUE(boxen.texte().isEmpty()) << boxen.texte().join('|').toStdString();
    schliesse(f);

    // Without the write right the check box returns to the stored state.
    s->setze_schreibrecht(false);
    auto* ohne = oeffne(s.get());
    ohne->fsperrecheck->setEnabled(true);
    ohne->fsperrecheck->setChecked(true);
    EXPECT_FALSE(ohne->fsperrecheck->isChecked());
    EXPECT_FALSE(s->ist_abgeschlossen());
    schliesse(ohne);
}

TEST_P(FWStoerungsFormular, AutomatischeSicherungNurMitEinstellungUndSolangeDieSperreGilt)
{
    auto netz = gespeichertes_netz();
    auto s = gespeicherte_stoerung(netz.get());
    {
        CFWEinstellungFuerTest aus("/Orvesta/Auto_Sichern", false);
        auto* f = oeffne(s.get());
        box(f)->setChecked(true);
        EXPECT_EQ(f->gib_sicherungstimer(), nullptr);
        schliesse(f);
    }
    CFWEinstellungFuerTest an("/Orvesta/Auto_Sichern", true);
    auto* f = oeffne(s.get());
    box(f)->setChecked(true);
    ASSERT_NE(f->gib_sicherungstimer(), nullptr);
    EXPECT_TRUE(f->gib_sicherungstimer()->isActive());
    EXPECT_EQ(f->gib_sicherungstimer()->interval(), static_cast<int>(gib_auto_sichern_intervall()) * 60000);
    box(f)->setChecked(false);
    EXPECT_FALSE(f->gib_sicherungstimer()->isActive());
    schliesse(f);
}

TEST_P(FWStoerungsFormular, MisslungenesSichernBeimSchliessenLaesstDasFormularOffen)
{
    auto netz = gespeichertes_netz();
    auto s = gespeicherte_stoerung(netz.get());
    CBoxAntworten boxen;
    auto* f = oeffne(s.get());
    f->show();
    box(f)->setChecked(true);
    ASSERT_FALSE(s->ist_schreibgeschuetzt());
    ASSERT_TRUE(fs->sql(QStringLiteral("DROP TABLE %1").arg(fs->tabelle(e_t_FWstoerungen))));
    f->gib_texteditor()->setPlainText(QStringLiteral("nicht verlieren"));
    EXPECT_FALSE(f->close());
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(s->ist_schreibgeschuetzt());
    EXPECT_TRUE(box(f)->isChecked());
    EXPECT_EQ(f->gib_texteditor()->toPlainText(), QStringLiteral("nicht verlieren"));
    ASSERT_FALSE(boxen.texte().isEmpty());
    EXPECT_TRUE(boxen.texte().last().startsWith(QStringLiteral("Fehler beim Sichern von Störung ")))
        << boxen.texte().join('|').toStdString();
    delete f;
}

TEST_P(FWStoerungsFormular, PruefanzeigeNachStatus)
{
    auto netz = gespeichertes_netz();
    auto s = gespeicherte_stoerung(netz.get());
    auto* f = oeffne(s.get());
    f->show();
    struct SFall {
        int status;
        bool abgeschlossen;
        bool sichtbar;
        QColor farbe;
    };
    const SFall faelle[] = {{0, false, false, QColor()},
                            {1, false, true, QColor(Qt::yellow)},
                            {1, true, true, QColor(Qt::green)},
                            {2, false, true, QColor(Qt::red)}};
    for (const SFall& fall : faelle) {
        s->setze_abgeschlossen(fall.abgeschlossen);
        f->zeige_pruefstatus(fall.status);
        EXPECT_EQ(f->fpruefLed->isVisible(), fall.sichtbar) << fall.status;
        if (fall.sichtbar)
            EXPECT_EQ(f->fpruefLed->gib_farbe(), fall.farbe) << fall.status << fall.abgeschlossen;
    }
    s->setze_abgeschlossen(false);
    schliesse(f);
}

FW_DB_TESTS(FWStoerungsFormular);

}  // namespace
}  // namespace orvesta::test
