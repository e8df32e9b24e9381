// The gas fault form on a SQLite gas database through the real database
// layer: taking the write permission locks the row, giving it back stores
// a changed record and releases it, an unchanged record only releases it,
// a row locked elsewhere is refused, a user without the write right writes
// nothing, auto-save runs only in edit mode, and the completion lock and the
// conversion between message and fault.
#include "tests/gas/forms/gas_stoerungsformular_testhilfen.h"
#include "tests/gas/gas_db_testhilfen.h"

#include "gas/db/cgasdatabase.h"
#include "gas/model/cgasnetz.h"

#include "foundation/db/cdbtabelle.h"

#include "foundation/steuer/cqstringsteuer.h"

#include "foundation/gui/cspeichern.h"
#include "foundation/widgets/cled.h"
#include "foundation/widgets/ctextedit.h"

#include <QCheckBox>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTimer>

using orvesta::test::CBoxAntwort;
using orvesta::test::CGasSqliteDb;
using S = EGasStoerungsseite;

namespace {

class GasStoerungsformularDb : public orvesta::test::GasStoerungsformularTest {
protected:
    void SetUp() override
    {
        GasStoerungsformularTest::SetUp();
        fzugriff.reset();
        fanwender = gib_anwender();
        setze_anwender(CQString("anna"));
        fdb = std::make_unique<CGasSqliteDb>();
        ASSERT_TRUE(fdb->ist_verbunden());
    }
    void TearDown() override
    {
        CGasStoerung::loesche_alle_stoerungen();
        CGasNetze::loesche_alle();
        fdb.reset();
        setze_anwender(fanwender);
        GasStoerungsformularTest::TearDown();
    }
    CGasDataBase& db() { return *gib_gas_datenbank(); }

    // A stored net and a stored fault of it, released and read-only as
    // after loading.
    CGasStoerung* gespeicherte_stoerung()
    {
        CGasNetz* n = netz(2023);
        n->setze_aktuelldatum(CZeitVDN(2, 1, 2024, 9, 0, 0, 0));
        EXPECT_EQ(db().create_in_db(*n), CQString());
        EXPECT_EQ(db().save_in_db(*n, true), CQString());
        CGasStoerung* s = stoerung(n);
        s->setze_ersteller(CQString("anna"));
        s->setze_aktuellanwender(CQString("berta"));
        s->setze_aktuelldatum(CZeitVDN(3, 1, 2024, 8, 0, 0, 0));
        EXPECT_EQ(db().create_in_db(*s), CQString());
        s->setze_aktuellanwender(CQString("berta"));
        s->setze_aktuelldatum(CZeitVDN(3, 1, 2024, 8, 0, 0, 0));
        EXPECT_EQ(db().save_in_db(*s, true), CQString());
        s->setze_schreibschutz(true);
        return s;
    }

    CQString sperrinhaber(const CGasStoerung* s)
    {
        return db().ist_stoerung_gelockt(static_cast<unsigned>(s->gib_id()));
    }

    // The row as stored now.
    std::unique_ptr<CGasStoerung> gelesen(const CGasStoerung* s)
    {
        auto r = std::make_unique<CGasStoerung>(s->gib_schluessel());
        r->setze_id(s->gib_id());
        EXPECT_EQ(db().lese_stoerung_vollstaendig(*r), CQString());
        return r;
    }

    // The net id as the row holds it (the readers leave it to the loader).
    int netzid_der_zeile(const CGasStoerung* s)
    {
        const CDBTabelle* t = db().gib_tabelle(e_t_gasstoerungen);
        QSqlDatabase pruef = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("netzid_pruefung"));
        pruef.setDatabaseName(fdb->gib_pfad());
        int id = -2;
        if (pruef.open()) {
            QSqlQuery q(pruef);
            q.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE %3=?")
                          .arg(t->gib_spaltenname(e_gs_g_netzid), db().gib_tabellenname(e_t_gasstoerungen),
                               t->gib_spaltenname(e_gs_r_id)));
            q.addBindValue(s->gib_id());
            if (q.exec() && q.next()) id = q.value(0).toInt();
            pruef.close();
        }
        pruef = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("netzid_pruefung"));
        return id;
    }

    std::unique_ptr<CGasSqliteDb> fdb;
    CQString fanwender;
};

TEST_F(GasStoerungsformularDb, TakingLocksTheRowAndGivingBackStoresTheChangeAndReleasesIt)
{
    CGasStoerung* s = gespeicherte_stoerung();
    CGasStoerungErfassungWidget f(nullptr, CQString("CStoerungsfenster"));
    f.setze_stoerung(s, false);
    ASSERT_TRUE(s->ist_schreibgeschuetzt());
    EXPECT_EQ(sperrinhaber(s), CQString());

    f.gib_speichercheck()->fschreiberCheck->click();
    EXPECT_FALSE(s->ist_schreibgeschuetzt());
    EXPECT_FALSE(sperrinhaber(s).isEmpty()) << "the row is locked while the form edits";
    EXPECT_TRUE(f.gib_speichercheck()->fschreiberCheck->isChecked());

    f.gib_bemerkungseditor()->setPlainText(QStringLiteral("Leck gefunden"));
    EXPECT_EQ(s->gib_bemerkung(), CQString("Leck gefunden"));

    f.gib_speichercheck()->fschreiberCheck->click();
    EXPECT_TRUE(s->ist_schreibgeschuetzt());
    EXPECT_EQ(sperrinhaber(s), CQString()) << "released by the store";
    EXPECT_EQ(gelesen(s)->gib_bemerkung(), CQString("Leck gefunden"));
    EXPECT_EQ(f.gib_vergleichskopie()->gib_bemerkung(), CQString("Leck gefunden"));
}

TEST_F(GasStoerungsformularDb, GivingBackUnchangedOnlyReleasesAndKeepsTheLastChange)
{
    CGasStoerung* s = gespeicherte_stoerung();
    CGasStoerungErfassungWidget f(nullptr, CQString("CStoerungsfenster"));
    f.setze_stoerung(s, false);
    f.schreibberechtigung_toggled(true);
    ASSERT_FALSE(sperrinhaber(s).isEmpty());
    f.schreibberechtigung_toggled(false);
    EXPECT_EQ(sperrinhaber(s), CQString());
    EXPECT_TRUE(s->ist_schreibgeschuetzt());
    EXPECT_EQ(s->gib_aktuellanwender(), CQString("berta")) << "the last real change keeps its user";
}

TEST_F(GasStoerungsformularDb, ARowLockedElsewhereIsRefusedAndTheRecordStaysReadOnly)
{
    CBoxAntwort antwort;
    CGasStoerung* s = gespeicherte_stoerung();
    // Another session holds the row.
    CGasStoerung andere(s->gib_schluessel());
    andere.setze_id(s->gib_id());
    andere.setze_aktuelldatum(s->gib_aktuelldatum());
    bool gelockt = false, geaendert = false;
    ASSERT_EQ(db().lock_in_db(andere, gelockt, geaendert), CQString());
    ASSERT_FALSE(gelockt || geaendert);

    CGasStoerungErfassungWidget f(nullptr, CQString("CStoerungsfenster"));
    f.setze_stoerung(s, false);
    f.schreibberechtigung_toggled(true);
    EXPECT_TRUE(s->ist_schreibgeschuetzt());
    EXPECT_TRUE(antwort.enthaelt(QStringLiteral("Diese Störung wird gerade bearbeitet von"))) << antwort.texte.join("|").toStdString();
    EXPECT_FALSE(f.gib_speichercheck()->fschreiberCheck->isChecked());
}

TEST_F(GasStoerungsformularDb, WithoutTheWriteRightNothingIsLockedOrStored)
{
    CBoxAntwort antwort;
    CGasStoerung* s = gespeicherte_stoerung();
    CGasStoerungErfassungWidget f(nullptr, CQString("CStoerungsfenster"));
    f.setze_stoerung(s, false);
    CUserMan::setze_b_wstoe(false);
    f.schreibberechtigung_toggled(true);
    EXPECT_TRUE(s->ist_schreibgeschuetzt());
    EXPECT_EQ(sperrinhaber(s), CQString());
    EXPECT_FALSE(antwort.texte.isEmpty());

    // The right taken away while editing: neither the save button nor the
    // release writes the change.
    CUserMan::setze_b_wstoe(true);
    f.schreibberechtigung_toggled(true);
    ASSERT_FALSE(s->ist_schreibgeschuetzt());
    f.gib_bemerkungseditor()->setPlainText(QStringLiteral("ohne Recht"));
    CUserMan::setze_b_wstoe(false);
    EXPECT_FALSE(f.sichere_stoerung());
    f.schreibberechtigung_toggled(false);
    EXPECT_NE(gelesen(s)->gib_bemerkung(), CQString("ohne Recht"));
}

TEST_F(GasStoerungsformularDb, TheSaveButtonStoresAndKeepsThePermission)
{
    CGasStoerung* s = gespeicherte_stoerung();
    CGasStoerungErfassungWidget f(nullptr, CQString("CStoerungsfenster"));
    f.setze_stoerung(s, false);
    f.schreibberechtigung_toggled(true);
    s->setze_string(e_gs_s_stoer_ort, CQString("Südheim"));
    f.gib_speichercheck()->fstoreButton->click();
    EXPECT_FALSE(s->ist_schreibgeschuetzt());
    EXPECT_FALSE(sperrinhaber(s).isEmpty()) << "the save keeps the lock";
    EXPECT_EQ(gelesen(s)->gib_string(e_gs_s_stoer_ort), CQString("Südheim"));
    // The copy is renewed only on release, so the release still stores.
    s->setze_string(e_gs_s_stoer_ort, CQString("Westheim"));
    f.schreibberechtigung_toggled(false);
    EXPECT_EQ(gelesen(s)->gib_string(e_gs_s_stoer_ort), CQString("Westheim"));
    EXPECT_EQ(sperrinhaber(s), CQString());
}

TEST_F(GasStoerungsformularDb, AutoSaveRunsOnlyInEditModeWithAnIntervalOfAtLeastAMinute)
{
    CGasStoerung* s = gespeicherte_stoerung();
    setze_einstellung_wert("/Orvesta/Auto_Sichern", true);
    setze_einstellung_wert("/Orvesta/Auto_Sichern_Intervall", 0u);
    CGasStoerungErfassungWidget f(nullptr, CQString("CStoerungsfenster"));
    f.setze_stoerung(s, false);
    EXPECT_EQ(f.gib_autosave_timer(), nullptr) << "no timer while read-only";
    f.schreibberechtigung_toggled(true);
    ASSERT_NE(f.gib_autosave_timer(), nullptr);
    EXPECT_TRUE(f.gib_autosave_timer()->isActive());
    EXPECT_EQ(f.gib_autosave_timer()->interval(), 60000);
    s->setze_string(e_gs_s_stoer_ort, CQString("Osterholz"));
    QMetaObject::invokeMethod(f.gib_autosave_timer(), "timeout", Qt::DirectConnection);
    EXPECT_EQ(gelesen(s)->gib_string(e_gs_s_stoer_ort), CQString("Osterholz"));
    f.schreibberechtigung_toggled(false);
    EXPECT_FALSE(f.gib_autosave_timer()->isActive()) << "no store without the permission";
    setze_einstellung_wert("/Orvesta/Auto_Sichern", false);
}

TEST_F(GasStoerungsformularDb, CompletingARedFaultIsRefusedAndCompletingAGreenOneReleasesIt)
{
    CBoxAntwort antwort;
    CGasStoerung* s = gespeicherte_stoerung();
    CGasStoerungErfassungWidget f(nullptr, CQString("CStoerungsfenster"));
    f.setze_stoerung(s, false);
    f.schreibberechtigung_toggled(true);
    ASSERT_TRUE(f.fsperrecheck->isEnabled());

    f.fpruefLed->setze_farbe(Qt::red);
    f.fsperrecheck->click();
    EXPECT_FALSE(s->ist_abgeschlossen());
    EXPECT_FALSE(f.fsperrecheck->isChecked());
    EXPECT_TRUE(antwort.enthaelt(QStringLiteral("fehlerhaft und kann daher nicht abgeschlossen")));

    f.fpruefLed->setze_farbe(Qt::yellow);
    f.fsperrecheck->click();
    EXPECT_TRUE(s->ist_abgeschlossen());
    EXPECT_TRUE(s->ist_schreibgeschuetzt());
    EXPECT_EQ(sperrinhaber(s), CQString());
    EXPECT_TRUE(gelesen(s)->gib_bool(e_gs_b_abgeschlossen));
    EXPECT_FALSE(f.gib_speichercheck()->fschreiberCheck->isEnabled()) << "a completed fault cannot be taken";
    EXPECT_TRUE(f.fsperrecheck->isEnabled()) << "but can be reopened";

    // Reopening takes the permission at once.
    f.fsperrecheck->click();
    EXPECT_FALSE(s->ist_abgeschlossen());
    EXPECT_FALSE(s->ist_schreibgeschuetzt());
    EXPECT_FALSE(sperrinhaber(s).isEmpty());
}

TEST_F(GasStoerungsformularDb, CompletingNeedsTheNetsRights)
{
    CBoxAntwort antwort;
    CGasStoerung* s = gespeicherte_stoerung();
    s->gib_netz()->setze_netz_schreibrecht(false);
    CGasStoerungErfassungWidget f(nullptr, CQString("CStoerungsfenster"));
    f.setze_stoerung(s, false);
    f.schreibberechtigung_toggled(true);
    f.fpruefLed->setze_farbe(Qt::yellow);
    f.fsperrecheck->click();
    EXPECT_FALSE(s->ist_abgeschlossen());
    EXPECT_FALSE(f.fsperrecheck->isChecked());
    EXPECT_TRUE(antwort.enthaelt(QStringLiteral("keine Berechtigung zum Toggeln")));
    // The setting stands in for the net right, not for the fault right.
    setze_einstellung_wert("/Privat/darf_stoerung_abschliessen", true);
    f.fsperrecheck->click();
    EXPECT_TRUE(s->ist_abgeschlossen());
    setze_einstellung_wert("/Privat/darf_stoerung_abschliessen", false);
}

TEST_F(GasStoerungsformularDb, AMessageBecomesAFaultOfTheChosenNetAndTheRowGetsItsId)
{
    CGasNetz* n = netz(2023);
    ASSERT_EQ(db().create_in_db(*n), CQString());
    CGasStoerung* m = meldung(2023);
    ASSERT_EQ(db().create_in_db(*m), CQString());
    int gerufen = 0;
    registriere_gas_neue_stoerung_dialog([&](QWidget*, int modus, CGasSchluessel& k, CGasStoerung* vorlage) {
        ++gerufen;
        EXPECT_EQ(modus, 2);
        EXPECT_EQ(vorlage, m);
        k = n->gib_schluessel();
        SGasNeueStoerungErgebnis e;
        e.angenommen = true;
        return e;
    });
    // As the module makes a new record: writable.
    m->setze_schreibschutz(false);
    CGasStoerungErfassungWidget f(nullptr, CQString("CStoerungsfenster"));
    f.setze_stoerung(m, true);
    ASSERT_FALSE(m->ist_schreibgeschuetzt());
    f.ferzStoeButton->click();
    EXPECT_EQ(gerufen, 1);
    EXPECT_EQ(m->gib_netz(), n);
    EXPECT_EQ(m->gib_schluessel().gib_netznummer(), CQString("N-17"));
    EXPECT_EQ(m->gib_string(e_gs_s_evunummer), CQString("9870001"));
    EXPECT_EQ(netzid_der_zeile(m), n->gib_id());
    EXPECT_EQ(f.ferzStoeButton->isHidden(), true) << "only administrators roll back";
    EXPECT_FALSE(m->ist_schreibgeschuetzt()) << "the form stays in edit mode";
    EXPECT_EQ(gib_sv_gas_netz_zuletzt_verwendet().gib_qwert(), CQString("N-17"));
}

TEST_F(GasStoerungsformularDb, AConversionToANetWithoutTheCreateRightChangesNothing)
{
    CBoxAntwort antwort;
    CGasNetz* n = netz(2023);
    n->setze_stoerung_schreibrecht(false);
    CGasStoerung* m = meldung(2023);
    m->setze_schreibschutz(false);
    gib_sv_gas_netz_zuletzt_verwendet().setze_qwert(CQString("alt"));
    registriere_gas_neue_stoerung_dialog([&](QWidget*, int, CGasSchluessel& k, CGasStoerung*) {
        k = n->gib_schluessel();
        SGasNeueStoerungErgebnis e;
        e.angenommen = true;
        return e;
    });
    CGasStoerungErfassungWidget f(nullptr, CQString("CStoerungsfenster"));
    f.setze_stoerung(m, true);
    f.ferzStoeButton->click();
    EXPECT_EQ(m->gib_netz(), nullptr);
    EXPECT_TRUE(antwort.enthaelt(QStringLiteral("keine Berechtigung zum Anlegen von Störungen")))
        << antwort.texte.join("|").toStdString();
    EXPECT_EQ(gib_sv_gas_netz_zuletzt_verwendet().gib_qwert(), CQString("alt"));
}

TEST_F(GasStoerungsformularDb, AnAdministratorRollsAFaultBackIntoAMessage)
{
    CBoxAntwort antwort(QMessageBox::YesRole);
    CUserMan::setze_b_admin(true);
    CGasStoerung* s = gespeicherte_stoerung();
    s->setze_bool(e_gs_b_BNArelevant, true);
    s->neue_versorgungsstufe(true);
    CGasStoerungErfassungWidget f(nullptr, CQString("CStoerungsfenster"));
    f.setze_stoerung(s, false);
    f.schreibberechtigung_toggled(true);
    ASSERT_FALSE(f.ferzStoeButton->isHidden());
    EXPECT_EQ(f.ferzStoeButton->text(), QStringLiteral("Störung rückabwickeln"));
    f.ferzStoeButton->click();
    EXPECT_TRUE(antwort.enthaelt(QStringLiteral("Rückabwickeln der Störung zu einer Meldung?")));
    EXPECT_EQ(s->gib_netz(), nullptr);
    EXPECT_EQ(s->gib_schluessel().gib_netznummer(), CQString(" Meldung"));
    EXPECT_EQ(s->gib_schluessel().gib_jahr(), 2023);
    EXPECT_EQ(s->gib_nummer(), CQString("00042"));
    EXPECT_TRUE(s->gib_versorgungsstufen().empty());
    EXPECT_FALSE(s->gib_bool(e_gs_b_BNArelevant));
    EXPECT_EQ(gib_sv_gas_netz_zuletzt_verwendet().gib_qwert(), CQString(" Meldung"));
    EXPECT_EQ(f.ferzStoeButton->text(), QStringLiteral("Störung erzeugen"));
    // Stored with its new kind on release.
    f.schreibberechtigung_toggled(false);
    EXPECT_EQ(sperrinhaber(s), CQString());
}

TEST_F(GasStoerungsformularDb, ClosingAnEditedFormReleasesTheRowAndClosingAReadOnlyOneWritesNothing)
{
    CGasStoerung* s = gespeicherte_stoerung();
    {
        auto* f = new CGasStoerungErfassungWidget(nullptr, CQString("CStoerungsfenster"));
        f->setze_stoerung(s, false);
        f->schreibberechtigung_toggled(true);
        s->setze_string(e_gs_s_stoer_ort, CQString("Zu"));
        ASSERT_FALSE(sperrinhaber(s).isEmpty());
        f->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_EQ(sperrinhaber(s), CQString());
    EXPECT_EQ(gelesen(s)->gib_string(e_gs_s_stoer_ort), CQString("Zu"));
    EXPECT_EQ(s->gib_formular_beobachter(), nullptr) << "the record holds no link to the closed form";
    const CZeitVDN vorher = gelesen(s)->gib_aktuelldatum();
    {
        auto* f = new CGasStoerungErfassungWidget(nullptr, CQString("CStoerungsfenster"));
        f->setze_stoerung(s, false);
        f->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_FALSE(gelesen(s)->gib_aktuelldatum() != vorher);
}

// A closed form is deleted later; the module may delete its record first
// (deleting the fault closes its window and then deletes the record).
TEST_F(GasStoerungsformularDb, AClosedFormOutlivesItsRecordWithoutTouchingIt)
{
    CGasStoerung* s = gespeicherte_stoerung();
    auto* f = new CGasStoerungErfassungWidget(nullptr, CQString("CStoerungsfenster"));
    f->setAttribute(Qt::WA_DeleteOnClose);
    f->setze_stoerung(s, false);
    ASSERT_EQ(s->gib_formular_beobachter(), f);
    ASSERT_TRUE(f->close());
    EXPECT_EQ(f->gib_stoerung(), nullptr);
    EXPECT_EQ(s->gib_formular_beobachter(), nullptr);
    delete s;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(GasStoerungsformularDb, TheOneArgumentSlotTakesThePermissionThroughTheMetaObject)
{
    CGasStoerung* s = gespeicherte_stoerung();
    CGasStoerungErfassungWidget f(nullptr, CQString("CStoerungsfenster"));
    f.setze_stoerung(s, false);
    ASSERT_TRUE(QMetaObject::invokeMethod(&f, "schreibberechtigung_toggled", Q_ARG(bool, true)));
    EXPECT_FALSE(s->ist_schreibgeschuetzt());
    EXPECT_EQ(sperrinhaber(s), CQString("anna"));
    ASSERT_TRUE(QMetaObject::invokeMethod(&f, "schreibberechtigung_toggled", Q_ARG(bool, false), Q_ARG(bool, false)));
    EXPECT_EQ(sperrinhaber(s), CQString());
}

TEST_F(GasStoerungsformularDb, AStoredRecordNotYetLoadedIsReadAtDisplayAfterItsCopyIsTaken)
{
    CGasStoerung* s = gespeicherte_stoerung();
    s->setze_string(e_gs_s_stoer_ort, CQString("gespeichert"));
    ASSERT_EQ(db().save_in_db(*s, true), CQString());
    s->setze_string(e_gs_s_stoer_ort, CQString("nur im Speicher"));
    s->setze_komplett_eingelesen(false);
    CGasStoerungErfassungWidget f(nullptr, CQString("CStoerungsfenster"));
    f.setze_stoerung(s, false);
    EXPECT_EQ(f.gib_vergleichskopie()->gib_string(e_gs_s_stoer_ort), CQString("nur im Speicher"));
    EXPECT_EQ(s->gib_string(e_gs_s_stoer_ort), CQString("gespeichert"));
}

TEST_F(GasStoerungsformularDb, ASecondFormOnARecordInEditModeIsRefused)
{
    CBoxAntwort antwort;
    CGasStoerung* s = gespeicherte_stoerung();
    CGasStoerungErfassungWidget erste(nullptr, CQString("CStoerungsfenster"));
    erste.setze_stoerung(s, false);
    erste.schreibberechtigung_toggled(true);
    ASSERT_FALSE(s->ist_schreibgeschuetzt());
    CGasStoerungErfassungWidget zweite(nullptr, CQString("CStoerungsfenster"));
    zweite.setze_stoerung(s, false);
    EXPECT_TRUE(antwort.enthaelt(QStringLiteral("Diese Störung ist gerade in Bearbeitung von 'anna' !")))
        << antwort.texte.join("|").toStdString();
    EXPECT_TRUE(s->ist_schreibgeschuetzt());
}

TEST_F(GasStoerungsformularDb, ClosingWithDiscardReleasesWithoutStoringAndReadsTheRecordAgain)
{
    CBoxAntwort antwort(QMessageBox::DestructiveRole);
    setze_einstellung_wert("/Orvesta/Abfrage_beim_Schliessen", true);
    CGasStoerung* s = gespeicherte_stoerung();
    auto* f = new CGasStoerungErfassungWidget(nullptr, CQString("CStoerungsfenster"));
    f->setze_stoerung(s, false);
    f->schreibberechtigung_toggled(true);
    s->setze_string(e_gs_s_stoer_ort, CQString("verworfen"));
    f->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(antwort.enthaelt(QStringLiteral("Das Bearbeitungsfenster wird geschlossen.")));
    EXPECT_EQ(sperrinhaber(s), CQString());
    EXPECT_NE(gelesen(s)->gib_string(e_gs_s_stoer_ort), CQString("verworfen"));
    EXPECT_NE(s->gib_string(e_gs_s_stoer_ort), CQString("verworfen")) << "read again";
    EXPECT_TRUE(s->ist_schreibgeschuetzt());
}

}  // namespace
