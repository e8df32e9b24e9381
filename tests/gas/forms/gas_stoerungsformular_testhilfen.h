// Test helpers of the gas fault form: a record page registered in a slot for
// one test, an answerer of the modal boxes the form opens, and a fixture with
// the settings, rights and page slots restored afterwards.
#pragma once

#include "gas/forms/cgasstoerungerfassungwidget.h"
#include "gas/forms/gas_seiten.h"
#include "gas/model/cgasmisc.h"
#include "gas/model/cgasnetze.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/gas_bezeichner.h"
#include "gas/model/gas_plausi_dienste.h"
#include "gas/model/registrierung_gas.h"

#include "foundation/core/sessionvars.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/registrierung_anwendung.h"
#include "foundation/steuer/einstellungswerte.h"
#include "sektor/sektor_dienste.h"
#include "tests/gas/model/gas_testzugriff.h"
#include "tests/support/formpruefung.h"
#include "users/anmeldung/cuserman.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QTabWidget>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace orvesta::test {

// A page with one field bound to a text column.
class CTestStoerungsseite : public QWidget, public CGasStoerungsseite {
public:
    // The layout and the field are children of the page, and the page is a child of eltern, so
    // deleting the form deletes the whole page. The two object names (name and name plus "_feld")
    // let a test find the page and its field inside the form.
    CTestStoerungsseite(QWidget* eltern, CGasStoerung* stoerung, const QString& name)
        : QWidget(eltern), fstoerung(stoerung)
    {
        setObjectName(name);
        auto* l = new QVBoxLayout(this);
        feld = new QLineEdit(this);
        feld->setObjectName(name + QStringLiteral("_feld"));
        l->addWidget(feld);
        // textEdited is emitted for typing but not for setText, so fuelle can put text into the
        // field without writing it back to a record. The lambda reads fstoerung at the moment of
        // typing, so after a change of record the input goes to the new one.
        QObject::connect(feld, &QLineEdit::textEdited, [this](const QString& t) {
            if (fstoerung) fstoerung->setze_string(e_gs_s_stoer_ort, CQString(t));
        });
    }
    QWidget* gib_widget() override { return this; }
    // The record must not be null here, since its text is read at once. gefuellt counts the calls,
    // which lets a test see whether the form filled the page again or left it alone.
    void fuelle(CGasStoerung* stoerung) override
    {
        fstoerung = stoerung;
        ++gefuellt;
        feld->setText(stoerung->gib_string(e_gs_s_stoer_ort));
    }
    void setze_bearbeitbar(bool b) override { bearbeitbar = b; }
    // The values are appended, not overwritten, so a test can check the order and number of calls
    // as well as the last state.
    void zeige_baujahrfelder(bool z) override { baujahr.push_back(z); }

    QLineEdit* feld = nullptr;
    CGasStoerung* fstoerung = nullptr;
    int gefuellt = 0;
    bool bearbeitbar = false;
    std::vector<bool> baujahr;
};

// Answers every modal box the form opens with the button of the role (or
// the default button) and keeps the texts.
class CBoxAntwort {
public:
    // A modal box blocks the code that opened it, but its own event loop still runs timers.
    // Polling every 10 ms from there lets the test answer a box that opens deep inside a call of
    // the form.
    explicit CBoxAntwort(QMessageBox::ButtonRole rolle = QMessageBox::AcceptRole) : frolle(rolle)
    {
        ftimer.setInterval(10);
        QObject::connect(&ftimer, &QTimer::timeout, [this] {
            // Other modal dialogs fail this cast and stay open; the test has to close them itself.
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            texte << box->text();
            // With the accept role a Yes button counts as well, because Qt gives it a role of its
            // own. A Yes/No box is therefore answered with Yes by default, and with No after
            // setze_rolle(QMessageBox::NoRole).
            for (QAbstractButton* b : box->buttons())
                if (box->buttonRole(b) == frolle || (frolle == QMessageBox::AcceptRole && box->buttonRole(b) == QMessageBox::YesRole)) {
                    b->click();
                    return;
                }
            // No button has the wanted role: the first one in the list is clicked, so that the box
            // closes and the test does not hang.
            if (!box->buttons().isEmpty()) box->buttons().front()->click();
        });
        ftimer.start();
    }
    void setze_rolle(QMessageBox::ButtonRole rolle) { frolle = rolle; }
    bool enthaelt(const QString& teil) const
    {
        for (const QString& t : texte)
            if (t.contains(teil)) return true;
        return false;
    }
    QStringList texte;

private:
    QMessageBox::ButtonRole frolle;
    QTimer ftimer;
};

// SetUp puts user rights and settings into a known state and creates the table description the
// records need. The helpers below then add nets and faults to the program-wide collections, which
// TearDown empties again, so a test does not delete these records itself.
class GasStoerungsformularTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        registriere_anwendung_einstellungen();
        registriere_gas_einstellungen();
    }
    void SetUp() override
    {
        // SetUp leaves the global write protection as it is and just remembers it, so a test may
        // switch it and TearDown puts the old value back.
        fschreibschutz = gib_globalen_schreibschutz();
        CSessionVars::gib_instanz().setze_modus(false);
        CUserMan::setze_b_wstoe(true);
        CUserMan::setze_b_admin(false);
        setze_einstellung_wert("/Orvesta/Abfrage_beim_Schliessen", false);
        setze_einstellung_wert("/Orvesta/Auto_Sichern", false);
        setze_einstellung_wert("/Privat/Meldungen", true);
        fzugriff = std::make_unique<CGasTestZugriff>();
    }
    void TearDown() override
    {
        // An empty factory clears the slot. The factories from registriere_seite capture this
        // fixture, so one left behind would write into a destroyed object when a later test opens
        // the form.
        for (int i = 0; i < static_cast<int>(EGasStoerungsseite::anzahl); ++i)
            registriere_gas_stoerungsseite(static_cast<EGasStoerungsseite>(i), FGasStoerungsseite());
        gib_gas_stoerungsformular_dienste() = SGasStoerungsformularDienste();
        registriere_gas_plausi_dienste({});
        registriere_gas_neue_stoerung_dialog(FGasNeueStoerungDialog());
        // Faults go before nets because a fault made by stoerung() refers to its net. Both go
        // before fzugriff, which supplies their table description.
        CGasStoerung::loesche_alle_stoerungen();
        CGasNetze::loesche_alle();
        fzugriff.reset();
        CUserMan::setze_b_wstoe(false);
        CUserMan::setze_b_admin(false);
        // SetUp does not set this interval; writing 3 here removes whatever value a test has put
        // in.
        setze_einstellung_wert("/Orvesta/Auto_Sichern_Intervall", 3u);
        setze_einstellung_wert("/Orvesta/Abfrage_beim_Schliessen", true);
        setze_globalen_schreibschutz(fschreibschutz);
        // Forms that were closed may still wait for their deferred deletion. Outside an event loop
        // nothing would carry it out, and the widgets would live on into the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Registers a test page in the slot; the pages made are kept.
    void registriere_seite(EGasStoerungsseite art, const QString& name)
    {
        // The name is captured by copy because the form calls the factory later, when the argument
        // of this call is gone.
        registriere_gas_stoerungsseite(art, [this, name](QWidget* eltern, CGasStoerungErfassungWidget*,
                                                         CGasStoerung* s) -> CGasStoerungsseite* {
            auto* seite = new CTestStoerungsseite(eltern, s, name);
            seiten.push_back(seite);
            return seite;
        });
    }

    // A loaded net of the year (DVGW G 410 (A) from 2011).
    CGasNetz* netz(int jahr = 2023)
    {
        CGasNetz* n = CGasNetze::neuesNetz(CGasSchluessel(2, CQString("9870001"), CQString("N-17"), jahr));
        n->setze_netzname(CQString("Ortsnetz Nord"));
        return n;
    }

    // A fault of the net, loaded, not stored.
    CGasStoerung* stoerung(CGasNetz* n)
    {
        auto* s = new CGasStoerung(n->gib_schluessel());
        s->setze_netz(n);
        s->setze_nummer(CQString("00042"));
        s->setze_komplett_eingelesen(true);
        // Number and loaded flag are set before the record enters the collection of loaded faults,
        // so it can be found there in its finished state.
        CGasStoerung::fuege_geladene_stoerung_hinzu(s);
        return s;
    }

    // A report that belongs to no net: the key has stage 99 and " Meldung", with its leading
    // blank, as operator and net number, and setze_netz is not called.
    CGasStoerung* meldung(int jahr = 2023)
    {
        auto* s = new CGasStoerung(CGasSchluessel(99, CQString(" Meldung"), CQString(" Meldung"), jahr));
        s->setze_nummer(CQString("M-7"));
        s->setze_komplett_eingelesen(true);
        CGasStoerung::fuege_geladene_stoerung_hinzu(s);
        return s;
    }

    static QStringList tabs(const CGasStoerungErfassungWidget& f)
    {
        QStringList t;
        for (int i = 0; i < f.ftabWidget->count(); ++i) t << f.ftabWidget->tabText(i);
        return t;
    }

    static QString artefakt(const char* name)
    {
        const QString ordner = QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/gas");
        QDir().mkpath(ordner);
        return ordner + QLatin1Char('/') + QLatin1String(name);
    }

    // In order of creation and not owned: the pages belong to their parent widgets, so the
    // pointers must not be used after the form is gone.
    std::vector<CTestStoerungsseite*> seiten;
    bool fschreibschutz = true;
    // The records' table description without database.
    std::unique_ptr<CGasTestZugriff> fzugriff;
};

}  // namespace orvesta::test
