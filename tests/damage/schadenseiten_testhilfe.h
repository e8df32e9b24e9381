// Pieces of the tests of the damage form's pages: a damage description with
// the columns the pages edit, the damage catalogues with a few keys (kept
// and restored), field updates and the signal tone restored, a counter of
// pruefe_daten_signal and the text check with screenshot of a page.
#pragma once

#include "tests/support/formpruefung.h"

#include "evaluations/cpopupauswahl.h"
#include "zevav/model/ceingabeinterface.h"
#include "zevav/model/cinfobasis.h"
#include "zevav/model/cschaden.h"

#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/widgets/guihilfen.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QWidget>

#include <map>
#include <string>
#include <vector>

namespace schadenseiten_test {

// Sets up what a damage page needs to run without a database: a column layout, small catalogues
// and a parent widget. The fixture's constructor saves the shared services and fills the
// catalogues through fuelle, which remembers the old entries; the destructor puts everything back.
// Tests build a page on a damage, reach its fields by object name with kind, choose keys with
// waehle and count the page's signals with SignalZaehler. NICHT is the value a number column reads
// as when it is not set.
constexpr unsigned int NICHT = 99999999u;

// Text check and screenshot of the page at its own size.
inline void pruefe_form(QWidget* w, const char* datei)
{
    // The page has to be shown and its events handled first, because the layout gives the fields
    // their final sizes only then.
    w->show();
    QApplication::processEvents();
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(w));
    QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE));
    EXPECT_TRUE(w->grab().save(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/") + QLatin1String(datei)));
}

class SeitenTest : public ::testing::Test {
protected:
    // The services are copied in the initialiser list, before the body replaces two of their
    // functions.
    SeitenTest()
        : fstruktur(CQString(), CQString(), nullptr), falt(gib_schadenssatz_dienste()),
          faktualisierung_aus(ist_feldaktualisierung_aus())
    {
        CDBTabelle* t = fstruktur.neue_tabelle(0, CQString("schaeden"));
        // The type letter repeats the one in the tag, as in e_d_d_dauer with d. Reading or writing
        // a column outside this table is not prepared here.
        const struct {
            unsigned int id;
            const char* tag;
            const char* typ;
        } spalten[] = {
            {2, "e_d_s_nr", "s"},           {6, "e_d_v_datum", "v"},           {14, "e_d_s_seort", "s"},
            {15, "e_d_s_anl_name", "s"},    {16, "e_d_s_anl_hersteller", "s"}, {17, "e_d_s_anl_konst", "s"},
            {18, "e_d_s_anl_funktion", "s"}, {19, "e_d_i_anl_baujahr", "i"},   {20, "e_d_s_anl_mastmat", "s"},
            {21, "e_d_s_anl_kabeltyp", "s"}, {22, "e_d_i_anl_anzss", "i"},     {23, "e_d_i_anl_anzltgfeld", "i"},
            {24, "e_d_i_anl_anzsonstfeld", "i"}, {55, "e_d_s_ist_stoerung", "s"}, {56, "e_d_s_betrieb", "s"},
            {57, "e_d_s_feststellbar", "s"}, {58, "e_d_d_dauer", "d"},         {59, "e_d_s_ausfallmodell", "s"},
            {68, "e_d_s_meldname", "s"},    {69, "e_d_v_melddatum", "v"},      {70, "e_d_d_kabellaenge", "d"},
            {71, "e_d_d_fehlerentfernung", "d"}, {72, "e_d_v_sanierdatum", "v"}, {73, "e_d_s_saniermethode", "s"},
            {74, "e_d_s_ist_fehlerort", "s"}, {76, "e_d_i_fo_nr", "i"},
        };
        for (const auto& s : spalten) {
            t->neue_spalte(s.id, CQString(s.tag));
            t->setze_datentyp(s.id, QString::fromLatin1(s.typ));
        }
        // Captures this, so the destructor has to restore the services before the layout goes.
        gib_schadenssatz_dienste().datenstruktur = [this] { return &fstruktur; };
        // The classic capture scheme.
        gib_schadenssatz_dienste().erfassungsschema_c = [] { return false; };
        fuelle("Mastmaterial", {"1", "2", "3"});
        fuelle("Typ_Kabelanlage", {"K1", "K2"});
        fuelle("Konstruktion_AnlageNS", {"01", "02", "03", "04", "05", "06", "07", "08", "09"});
        fuelle("Funktion_AnlageNS", {"F1", "F2"});
        fuelle("Konstruktion_AnlageUW", {"01", "02", "03", "04", "05", "06"});
        fuelle("Betriebsbedingungen", {"1", "2"});
        fuelle("feststellbare_Massnahme", {"1", "2"});
        fuelle("Ausfallmodell", {"1", "2", "3", "4", "5", "6"});
        feltern.resize(900, 600);
    }
    ~SeitenTest() override
    {
        // Widgets waiting for deleteLater are destroyed here, while the test catalogues and
        // services are still in place.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // fkataloge holds just the catalogues that fuelle touched, each with its entries from
        // before the test.
        for (const auto& [name, eintraege] : fkataloge) gib_eingebaute_infobasis(name.c_str()).setze_eintraege(eintraege);
        setze_feldaktualisierung_aus(faktualisierung_aus);
        // Switched on without looking at an earlier state.
        setze_signalton_an(true);
        gib_schadenssatz_dienste() = falt;
    }

    void fuelle(const char* name, std::initializer_list<const char*> codes)
    {
        CInfoBasis& k = gib_eingebaute_infobasis(name);
        // Only the first call for a name saves the entries. A test that fills the same catalogue
        // twice would otherwise save its own test data as the original.
        if (!fkataloge.count(name)) fkataloge[name] = k.gib_eintraege();
        CInfoEintraege eintraege;
        for (const char* code : codes) {
            CInfoEintrag e;
            e.fcode = CQString(code);
            // The code 02 gets the short text "Text 02" and the long text "Text 02  (02)"; tests
            // compare these texts.
            e.fkurztext = CQString("Text ") + CQString(code);
            e.flangtext = e.fkurztext + CQString("  (") + CQString(code) + CQString(")");
            eintraege.push_back(e);
        }
        k.setze_eintraege(eintraege);
    }

    // A damage of a medium-voltage network (voltage group 2, or the given).
    static CSchadenSchluessel schluessel(int spgruppe = 2, const char* nummer = "S-1")
    {
        CSchadenSchluessel k;
        k.schluessel.jahr = 2021;
        k.schluessel.evunummer = CQString("10042");
        k.schluessel.netz_nr = CQString("1");
        k.schluessel.spgruppe = static_cast<ESpannungsgruppe>(spgruppe);
        k.nummer = CQString(nummer);
        return k;
    }

    // The user picks a key in a pick list (typed at once; empty clears).
    static void waehle(CPopupAuswahl* feld, const char* schluessel)
    {
        // setText reports one change for the whole key, whereas typing would report one for each
        // character.
        feld->gib_edit()->setText(QString::fromLatin1(schluessel));
    }

    template <class W>
    static W* kind(QWidget* seite, const char* name)
    {
        // Both the widget type and the object name must match. A miss is reported with the name
        // and gives null.
        W* w = seite->findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    CDBDatenstruktur fstruktur;
    SSchadenssatzDienste falt;
    bool faktualisierung_aus;
    std::map<std::string, CInfoEintraege> fkataloge;
    // Parent of the pages under test. Pages that are local to a test are destroyed before it and
    // detach themselves, so nothing is deleted twice.
    QWidget feltern;
};

// Counts the emissions of a page's pruefe_daten_signal while it lives.
struct SignalZaehler {
    template <class W>
    explicit SignalZaehler(W* seite)
        : fverbindung(QObject::connect(seite, &W::pruefe_daten_signal, [this] { ++anzahl; }))
    {
    }
    // Needed because a page usually outlives its counter, for example when a loop makes a new
    // counter for each field.
    ~SignalZaehler() { QObject::disconnect(fverbindung); }
    SignalZaehler(const SignalZaehler&) = delete;
    SignalZaehler& operator=(const SignalZaehler&) = delete;
    // Public so that a test can reset it to 0 before the step it wants to count.
    int anzahl = 0;

private:
    QMetaObject::Connection fverbindung;
};

}  // namespace schadenseiten_test
