// The header's key pick lists writing into the fault, and the callbacks of
// the pages for the force-majeure inputs.
#include "tests/zevav/entry/erfassung_testhilfe.h"

#include "tests/zevav/app/fenster_testhilfen.h"

#include "evaluations/cpopupauswahl.h"
#include "zevav/model/cversorgungsstufen.h"

#include "foundation/gui/allgemeinhilfen.h"

#include <QLineEdit>

using erfassung_test::ErfassungTest;

namespace {

// Drives the entry form as a user would and checks where the input ends up: codes typed into the
// header's lists must reach the key of the shown fault, and force-majeure state and stage times
// must reach the entry page. The tests build a form and a fault with the base fixture, show the
// fault, then read the fault itself or the calls recorded by the test pages in feintritte. The
// page hooks set in the constructor must be in place before a fault is shown. Write protection is
// global state, so the destructor switches it off again for the next test.
class Auswahl : public ErfassungTest {
protected:
    Auswahl()
    {
        kunde(0);
        setze_seitenhooks();
    }
    ~Auswahl() override { setze_stoerung_schreibschutz_global(false); }
    void zeige(CStoerungserfassungWidgetImpl* f, CStoerung* s)
    {
        const bool ohne = false;
        f->zeige_stoerung(s, &ohne);
    }
    // Setting the text of a QLineEdit from code does not emit editingFinished, so the signal is
    // emitted by hand to run the handler a user would trigger by leaving the field.
    static void waehle(CPopupAuswahl* a, const char* code)
    {
        a->gib_edit()->setText(QString::fromLatin1(code));
        emit a->gib_edit()->editingFinished();
    }
};

// The expected values come from converting the same codes, so the test pins down which key member
// each list writes, not the numeric enum values.
TEST_F(Auswahl, AuswahllistenSchreibenInDenSchluessel)
{
    auto* f = form();
    CStoerung* s = stoerung(1, 2, true);
    zeige(f, s);
    waehle(f->netzartAuswahl, "2");
    waehle(f->fsternpktAuswahl, "3");
    waehle(f->feserfAuswahl, "1");
    EXPECT_EQ(s->schluessel().netzart, gib_vdn_netzart("2"));
    EXPECT_EQ(s->schluessel().sternpunkt, gib_vdn_sternpunkt("3"));
    EXPECT_EQ(s->schluessel().erdschluss, gib_vdn_erdschluss("1"));
}

TEST_F(Auswahl, UngueltigeKennzifferWirdAbgewiesen)
{
    auto* f = form();
    CStoerung* s = stoerung(1, 2, true);
    zeige(f, s);
    waehle(f->netzartAuswahl, "2");
    // Read after the valid "2" was accepted, so the later comparison shows that a rejected code
    // keeps the last accepted value.
    const ENetzart vorher = s->schluessel().netzart;
    // Created after the valid choice, so the single expected message must come from the "9".
    orvesta::test::CMeldungsFaenger boxen;
    waehle(f->netzartAuswahl, "9");
    ASSERT_EQ(boxen.fmeldungen.size(), 1u);
    EXPECT_EQ(boxen.fmeldungen[0].text, QStringLiteral("9 ist keine gültige Kennziffer!"));
    EXPECT_EQ(s->schluessel().netzart, vorher);
    // After a rejection the field is emptied while the key still holds the old value, so the two
    // differ on purpose here.
    EXPECT_TRUE(f->netzartAuswahl->gib_text().isEmpty());
}

TEST_F(Auswahl, HoehereGewaltAufDerSeiteDerErfassungsregel)
{
    kunde(1);
    struct Fall {
        unsigned jahr;
        char seite;
    };
    // The year of the fault selects the page: 2020 gives "eintrittA" and 2021 gives "eintrittB".
    for (const Fall& fall : std::vector<Fall>{{2020, 'A'}, {2021, 'B'}}) {
        // Drops the page recorded in the previous pass, so index 0 is the page of this form.
        feintritte.clear();
        auto* f = form();
        zeige(f, stoerung(0, 2, true, fall.jahr));
        ASSERT_EQ(feintritte.size(), 1u) << fall.jahr;
        EXPECT_EQ(feintritte[0]->fart, std::string("eintritt") + fall.seite) << fall.jahr;
        // Shown read-only, the record layer is read-only: the page is left
        // alone until it becomes writable.
        const size_t aufrufe = feintritte[0]->fhoehere_gewalt.size();
        setze_stoerung_schreibschutz_global(true);
        f->aktualisiere_hoehere_gewalt();
        EXPECT_EQ(feintritte[0]->fhoehere_gewalt.size(), aufrufe) << "read-only " << fall.jahr;
        setze_stoerung_schreibschutz_global(false);
        f->aktualisiere_hoehere_gewalt();
        ASSERT_EQ(feintritte[0]->fhoehere_gewalt.size(), aufrufe + 1) << fall.jahr;
        // Always applicable for this customer: the box is enabled.
        EXPECT_TRUE(feintritte[0]->fhoehere_gewalt.back().box_aktiv) << fall.jahr;
    }
}

// With customer 11 the form takes start and end of the fault from its stage; with customer 0 the
// same stage leaves the start at the default date and the page's end text empty.
TEST_F(Auswahl, StufenzeitenNurBeiKunde11)
{
    const CZeitVDN beginn(1, 3, 2024, 10, 0, 0, 0);
    const CZeitVDN ende(1, 3, 2024, 12, 30, 0, 0);
    for (unsigned kv : {11u, 0u}) {
        kunde(kv);
        feintritte.clear();
        auto* f = form();
        CStoerung* s = stoerung(0, 2, true);
        // A known start that differs from the stage's 10:00, so that both taking it over and
        // leaving it alone can be seen.
        const CZeitVDN vorgabe = gib_vorgabedatum(2024);
        s->setze_ta(vorgabe);
        s->setze_schreibstatus(true);
        // A fault shown in write state without a lock of this form gets the
        // "already being edited" message.
        orvesta::test::CMeldungsFaenger boxen;
        zeige(f, s);
        setze_stoerung_schreibschutz_global(false);
        CVersorgungsstufen* stufe = s->neue_versorgungsstufe(true);
        stufe->setze_beginn_direkt(beginn);
        stufe->setze_ende_direkt(ende);
        stufe->setze_vdnrelevant(true);
        f->uebernimm_stufenzeiten();
        ASSERT_EQ(feintritte.size(), 1u);
        if (kv == 11) {
            EXPECT_EQ(s->gib_ta(), beginn);
            EXPECT_EQ(feintritte[0]->fbeginn, beginn);
            EXPECT_EQ(s->gib_te(), ende);
            EXPECT_EQ(feintritte[0]->fende_text, CQString(ende.gib_datum_zeit_text(true, false, false)));
        } else {
            EXPECT_EQ(s->gib_ta(), vorgabe);
            EXPECT_TRUE(feintritte[0]->fende_text.isEmpty());
        }
    }
}

}  // namespace
