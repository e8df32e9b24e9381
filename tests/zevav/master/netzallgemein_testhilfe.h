// Pieces of the tests of the general-data pages, the header and the panel
// of the network data form: server mode with a network list of the test's
// own, the customer version and the settings the pages read kept and
// restored, networks of a capture mode, voltage group and year, the
// catalogues with a few codes, the text check and screenshot of a widget.
#pragma once

#include "tests/support/formpruefung.h"

#include "zevav/master/cnetzwerte.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cggdatensatzvirtuell.h"
#include "zevav/model/cinfobasis.h"
#include "zevav/model/erfassungsmodus.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/netzliste.h"
#include "zevav/model/registrierung_strom.h"
#include "zevav/model/stromglobal.h"

#include "foundation/core/sessionvars.h"
#include "foundation/steuer/ebool.h"
#include "foundation/steuer/einstellungswerte.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include <map>
#include <memory>
#include <string>

namespace netzallgemein_test {

// Test support for widgets that read their settings, catalogues and networks from global state.
// The fixture's constructor saves that state and puts fixed values in its place, and the
// destructor writes the saved values back. In between, a test adds networks with netz, creates its
// widgets and hands them to pruefe_form for the text check and the picture. schliesse_naechste_box
// has to be called before the action that opens the box, because it only queues a handler for the
// event loop.
constexpr int NICHT = 99999999;

class NetzseitenTest : public ::testing::Test {
protected:
    // The initialisers run before the body, so the saved copies hold the values from before the
    // overrides below. The fixture has a QWidget member, so a QApplication must exist before a
    // test is constructed.
    NetzseitenTest()
        : fmodus(CSessionVars::gib_instanz().gib_modus()), fversion(gib_kundenversion()),
          fstandort(gib_sv_orvesta_zevav_verwendung_standort_region().gib_wert()),
          ferfassungsmodus(gib_erfassungsmodus()),
          funterbrochen(ist_unterbrochene_energie()), fkundengenau(ist_kundengenaue_erfassung())
    {
        CSessionVars::gib_instanz().setze_modus_wert(1);
        setze_infobasis_kundenversion(1);
        gib_sv_orvesta_zevav_verwendung_standort_region().setze_wert(0);
        setze_erfassungsmodus(1);
        ja_nein("/Orvesta/Unterbrocheneenergie", true);
        ja_nein("/Orvesta/Kundengenaueerfassung", false);
        // Each catalogue is copied before fuelle replaces it. The destructor restores only the
        // names in this loop, so a test that fills a further catalogue has to be listed here as
        // well.
        for (const char* name : {"Netzart", "Sternpunktbehandlung", "Erfassung selbsterloeschender Erdschluesse",
                                 "Spannungsgruppe", "Spannungsgruppe_DE"})
            fkataloge[name] = gib_eingebaute_infobasis(name).gib_eintraege();
        fuelle("Netzart", {"1", "2", "3"});
        fuelle("Sternpunktbehandlung", {"0", "1", "2", "3", "4"});
        fuelle("Erfassung selbsterloeschender Erdschluesse", {"1", "2", "3"});
        fuelle("Spannungsgruppe", {"0", "1", "2", "3", "4", "5", "6", "7"});
        // Three codes against the eight of "Spannungsgruppe", so a test can tell from the entries
        // which of the two catalogues a page has read.
        fuelle("Spannungsgruppe_DE", {"0", "2", "5"});
        feltern.resize(900, 700);
    }
    ~NetzseitenTest() override
    {
        // Widgets given to deleteLater go now, while the test's settings and networks are still in
        // place. The event type is named because processEvents does not handle deferred deletes.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        leere_netze();
        for (const auto& [name, eintraege] : fkataloge) gib_eingebaute_infobasis(name.c_str()).setze_eintraege(eintraege);
        ja_nein("/Orvesta/Unterbrocheneenergie", funterbrochen);
        ja_nein("/Orvesta/Kundengenaueerfassung", fkundengenau);
        setze_erfassungsmodus(ferfassungsmodus);
        gib_sv_orvesta_zevav_verwendung_standort_region().setze_wert(fstandort);
        setze_infobasis_kundenversion(fversion);
        CSessionVars::gib_instanz().setze_modus_wert(fmodus);
    }

    // Uses EXPECT, so a refused write marks the test as failed and names the key, but setup and
    // restoring carry on with the next setting.
    static void ja_nein(const char* schluessel, bool an)
    {
        EXPECT_TRUE(setze_einstellung_wert(schluessel, an ? E_JA : E_NEIN)) << schluessel;
    }

    // Builds a complete new list and sets it in one go. Code "2" becomes an entry with the code
    // "2" and the short text "Text 2".
    static void fuelle(const char* name, std::initializer_list<const char*> codes)
    {
        CInfoEintraege eintraege;
        for (const char* code : codes) {
            CInfoEintrag e;
            e.fcode = CQString(code);
            e.fkurztext = CQString("Text ") + CQString(code);
            eintraege.push_back(e);
        }
        gib_eingebaute_infobasis(name).setze_eintraege(eintraege);
    }

    // A network of the list, open for editing.
    std::shared_ptr<CGGDatensatz> netz(uint32_t schema, int spgruppe, uint32_t jahr = 2020)
    {
        auto n = std::make_shared<CGGDatensatz>();
        n->schluessel.jahr = jahr;
        n->schluessel.evunummer = CQString("1234");
        n->schluessel.netz_nr = CQString("12");
        // The number is cast without a range check, so the caller has to pass a value that the
        // enumeration knows.
        n->schluessel.spgruppe = static_cast<ESpannungsgruppe>(spgruppe);
        n->schluessel.netzart = E_NETZART_GEMISCHT;
        n->schluessel.sternpunkt = E_STERNPUNKT_KOMPENSIERT;
        n->schluessel.erdschluss = E_ERDSCHLUSS_TEILWEISE;
        n->fschema = schema;
        n->fschreibstatus = true;
        n->fiddatenbank = 77;
        n->fbeschr = CQString("Stadtnetz");
        // List and caller share one object, so changes a test makes afterwards show in the list
        // too. Two calls with the same year and group add two entries with equal keys.
        gib_netzliste().push_back(n);
        return n;
    }

    // Closes the next modal box and keeps its text.
    void schliesse_naechste_box()
    {
        // A zero timer fires once an event loop runs, which is the nested loop of the modal box.
        // If no message box is the active modal widget by then, nothing is closed and both texts
        // keep their old values.
        QTimer::singleShot(0, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                fboxtext = box->text();
                fboxtitel = box->windowTitle();
                box->done(0);
            }
        });
    }

    // Text check and screenshot of the widget at its own size.
    static void pruefe_form(QWidget* w, const char* datei)
    {
        // The widget must be shown and its events processed first, so that the layout is settled
        // before the texts are measured and the picture is taken.
        w->show();
        QApplication::processEvents();
        EXPECT_TRUE(orvesta::test::pruefe_texte_passen(w));
        // Saving a picture does not create missing directories.
        QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE));
        EXPECT_TRUE(w->grab().save(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/") + QLatin1String(datei)));
    }

    // Parent for the widgets under test. It is destroyed after the destructor body, so children
    // still attached to it then are deleted when the old settings are already back.
    QWidget feltern;
    QString fboxtext;
    QString fboxtitel;

private:
    int fmodus;
    unsigned fversion;
    int fstandort;
    unsigned ferfassungsmodus;
    bool funterbrochen;
    bool fkundengenau;
    std::map<std::string, CInfoEintraege> fkataloge;
};

}  // namespace netzallgemein_test
