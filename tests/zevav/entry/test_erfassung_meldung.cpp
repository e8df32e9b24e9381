// Turning a report into a fault from the entry form: the refusals leave
// the report as it was (key, network, capture mode, last used operator and
// network), also after Cancel and after a failed write.
#include "tests/zevav/db/strom_datenbanktest.h"

#include "zevav/entry/cneuemeldung.h"
#include "zevav/entry/cstoerungserfassungwidgetimpl.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cggdatensatz.h"

#include "foundation/shell/registrierung_anwendung.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/widgets/clineedit.h"
#include "users/anmeldung/cuserman.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <memory>

using namespace orvesta::test;

namespace {

// Drives the conversion of a report into a fault through the real form and its CNeueMeldung
// dialog. SetUp provides one network and two settings with marker values, meldung() shows a report
// in a new form, and wandle_um() queues the dialog's answer before it calls the slot. The test
// then compares key, network, capture mode and both settings with the values set beforehand, so a
// write that comes too early shows up. meldung() has to run before wandle_um(), which uses the
// form without a check.
class Umwandlung : public CStromDatenbankTest {
protected:
    Umwandlung() : CStromDatenbankTest("orv_umwandlung") {}

    void SetUp() override
    {
        CStromDatenbankTest::SetUp();
        // Without a ready database the network and the settings are not set up. TearDown still
        // copes, because both smart pointers are then empty.
        if (!fbereit) return;
        CUserMan::setze_b_grant(true);
        registriere_anwendung_einstellungen();
        // 20001 differs from the report's operator 10042 and X from the network N1, so a refused
        // conversion that had already stored its choice would change what the test reads back.
        setze_einstellung_wert("/Orvesta/evu_zuletzt_verwendet", "20001");
        setze_einstellung_wert("/Orvesta/netz_zuletzt_verwendet", "X");
        CSchluessel k = schluessel("N1");
        fnetz = CGGDatensaetze::neuesNetz(k);
        fnetz->fschema = 1;
    }
    void TearDown() override
    {
        fform.reset();
        // Objects marked with deleteLater are destroyed here, while the network and the database
        // fixture still exist, and not during a later test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        fnetz.reset();
        CUserMan::setze_b_grant(false);
        CStromDatenbankTest::TearDown();
    }

    // A report of 2024 for operator 10042, shown in a form.
    CStoerung* meldung()
    {
        auto* s = new CStoerung(-1, 20);
        CSchluessel k;
        k.jahr = 2024;
        k.evunummer = CQString("10042");
        k.netz_nr = CQString("Meldung");
        k.spgruppe = static_cast<ESpannungsgruppe>(20);
        s->setze_schluessel(k);
        s->setze_o(CQString("M-7"));
        gib_alle_stoerungen().push_back(s);
        fform = std::make_unique<CStoerungserfassungWidgetImpl>(nullptr, CQString("CStoerungsfenster"));
        const bool ohne = true;
        fform->zeige_stoerung(s, &ohne);
        return s;
    }

    // Runs the conversion; im_dialog acts on the open dialog.
    void wandle_um(const std::function<void(CNeueMeldung&)>& im_dialog)
    {
        bool gesehen = false;
        // The timer is armed before the slot runs, because the slot does not return until the
        // dialog is closed. It fires after 20 ms from the dialog's own event loop, so the captured
        // locals are still alive.
        QTimer::singleShot(20, [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<CNeueMeldung*>(w); d && d->isVisible()) {
                    // Without this flag a dialog that never opened would go unnoticed, since the
                    // checks in this branch would simply not run.
                    gesehen = true;
                    EXPECT_EQ(d->objectName(), QString("ErzeugeStoerung"));
                    EXPECT_EQ(d->gib_modus(), 2);
                    im_dialog(*d);
                }
        });
        fboxen.leere();
        fform->erzeugeStoer_slot();
        QCoreApplication::processEvents();
        EXPECT_TRUE(gesehen);
    }

    std::shared_ptr<CGGDatensatz> fnetz;
    std::unique_ptr<CStoerungserfassungWidgetImpl> fform;
};

TEST_P(Umwandlung, AbweisungenLassenDieMeldungUnveraendert)
{
    struct Fall {
        const char* name;
        std::function<void(CNeueMeldung&)> im_dialog;
        QStringList meldungen;
    };
    auto ok = [](CNeueMeldung& d) { d.bNNOk->click(); };
    const std::vector<Fall> faelle = {
        {"Abbruch", [](CNeueMeldung& d) { d.bNNCancel->click(); }, {}},
        {"Netz nicht zu finden",
         [](CNeueMeldung& d) {
             // Emptied while the dialog is already open, so that the dialog starts with a network
             // and the lookup after OK misses it.
             leere_netze();
             d.bNNOk->click();
         },
         {"Die ID des Netzes konnte nicht ermittelt werden !"}},
        {"ohne Schreibrecht",
         [this](CNeueMeldung& d) {
             fnetz->setze_sschreibrechte(false);
             d.bNNOk->click();
         },
         {"Sie haben keine Berechtigung zum Anlegen von Störungen in diesem Netz"}},
        // Writing goes through the server; here there is none.
        {"Schreiben scheitert", ok, {"Fehler beim Speichern der Störung "}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // After the case that empties the networks, N1 is built again here; the other cases reuse
        // the existing one.
        if (!hat_netze()) {
            fnetz = CGGDatensaetze::neuesNetz(schluessel("N1"));
            fnetz->fschema = 1;
        }
        fnetz->setze_sschreibrechte(true);
        CStoerung* s = meldung();
        wandle_um(f.im_dialog);
        ASSERT_EQ(fboxen.texte().size(), f.meldungen.size()) << fboxen.texte().join(QLatin1Char('|')).toStdString();
        for (int i = 0; i < f.meldungen.size(); ++i)
            EXPECT_TRUE(fboxen.texte()[i].startsWith(f.meldungen[i])) << fboxen.texte()[i].toStdString();
        if (!f.meldungen.isEmpty() && f.meldungen[0].startsWith(QStringLiteral("Die ID")))
            EXPECT_EQ(fboxen.titel()[0], QString("in Störung umwandeln"));
        EXPECT_EQ(s->schluessel().netz_nr, CQString("Meldung"));
        EXPECT_EQ(s->schluessel().evunummer, CQString("10042"));
        EXPECT_EQ(static_cast<int>(s->schluessel().spgruppe), 20);
        EXPECT_FALSE(s->gib_netz());
        EXPECT_EQ(s->gib_erfassungsmodus(), -1);
        EXPECT_EQ(gib_text_einstellung("/Orvesta/evu_zuletzt_verwendet"), CQString("20001"));
        EXPECT_EQ(gib_text_einstellung("/Orvesta/netz_zuletzt_verwendet"), CQString("X"));
        // Destroyed here so that no old form is alive when the next one is built; the assignment
        // in meldung() alone would construct the new form first.
        fform.reset();
    }
}

INSTANTIATE_TEST_SUITE_P(Datenbanken, Umwandlung, ::testing::Values(CZevavTestDatenbank::SQLite), zevav_art_name);

}  // namespace
