// The customer header fields of the fault entry form write into the shown
// fault by the customer version's rules, and a change of the current tab
// tells the customer pages that they are entered or left.
#include "tests/zevav/entry/erfassung_testhilfe.h"

#include "evaluations/cpopupauswahl.h"
#include "foundation/core/fangen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/widgets/ccombobox.h"
#include "zevav/entry/reiterseiten.h"
#include "zevav/model/cinfobasis.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

using erfassung_test::CTestSeite;
using erfassung_test::ErfassungTest;

namespace {

// Message boxes recorded instead of shown.
class CMeldungen : public CShellDienste {
public:
    // Stores title and text joined by a bar, so a test can check the text by its ending, and
    // answers OK at once so that no dialog blocks the run.
    int melde_kritisch(QWidget*, const CQString& titel, const CQString& text, int, int) override
    {
        gesehen << QString(titel) + "|" + QString(text);
        return KNOPF_OK;
    }
    QStringList gesehen;
};

// A customer page recording what the tab changes tell it.
class CTestReiterseite : public CTestSeite<CErfassungsseite>, public CReiterseite {
public:
    CTestReiterseite(QWidget* eltern, std::string art, bool schreibt_zurueck)
        : CTestSeite(eltern, std::move(art)), fschreibt_zurueck(schreibt_zurueck)
    {
    }
    // The return value tells the form whether the page wrote its contents back. That can happen on
    // leaving only, so entering returns false even for a page that writes back.
    bool seite_aktiv(bool aaktiv) override
    {
        aufrufe << (aaktiv ? "aktiv" : "verlassen");
        return !aaktiv && fschreibt_zurueck;
    }
    void aktualisiere_liste() override { aufrufe << "liste"; }
    void aktualisiere_zustand() override { aufrufe << "zustand"; }
    void aktualisiere() override { aufrufe << "aktualisiere"; }
    QStringList aufrufe;
    bool fschreibt_zurueck;
};

// An occurrence page that also takes part in tab changes. It counts its refreshes, as the test
// needs their number and not their order.
class CTestReiterEintritt : public erfassung_test::CTestEintritt, public CReiterseite {
public:
    using CTestEintritt::CTestEintritt;
    void aktualisiere() override { ++aktualisiert; }
    int aktualisiert = 0;
};

// Tests the slots of the header fields and the tab change against the fault behind the form.
// Message boxes go to fmeldungen while a test runs; the previous service is put back at the end
// because fmeldungen dies with the fixture.
class Kopffelder : public ErfassungTest {
protected:
    // Version and shell service are both saved before the body replaces them.
    Kopffelder() : fversion(gib_ovmisc_kundenversion()), fvorher(&gib_shell_dienste())
    {
        kunde(0);
        setze_shell_dienste(&fmeldungen);
    }
    ~Kopffelder() override
    {
        setze_shell_dienste(fvorher);
        setze_kundenversion(fversion);
    }
    // Sets the version before the form is created, so that building the form and showing the fault
    // both follow the rules of that version.
    CStoerungserfassungWidgetImpl* zeige(unsigned kv, CStoerung* s)
    {
        setze_kundenversion(kv);
        CStoerungserfassungWidgetImpl* f = form();
        const bool ohne = true;
        f->zeige_stoerung(s, &ohne);
        return f;
    }
    // Appends the text and selects it, which works whatever entries the form has loaded. The tests
    // then call the slot themselves.
    static void waehle(CComboBox* box, const QString& text)
    {
        box->addItem(text);
        box->setCurrentIndex(box->count() - 1);
    }
    unsigned fversion;
    CShellDienste* fvorher;
    CMeldungen fmeldungen;
};

// The same entry, "Nord", goes to different members by version. Version 3 writes the operating
// site, as "UA Nord" with spgruppe 2 and plain "Nord" with 0. Version 33 writes two members and
// extends the shown number to "S-0815_Nord". Version 20 writes the reporting office alone.
TEST_F(Kopffelder, MeldestelleJeKundenversion)
{
    const struct {
        unsigned kv;
        unsigned katalog;
        int spgruppe;
        const char* betriebsstelle;
        const char* kokrs;
        const char* meldestelle;
        const char* nummer;
    } faelle[] = {
        {3, 0, 2, "UA Nord", "", "", "S-0815"},  {3, 0, 0, "Nord", "", "", "S-0815"},
        // The typed text also reaches the reporting office of version 33.
        {33, 33, 2, "", "Nord", "Nord", "S-0815_Nord"},
        {20, 20, 2, "", "", "Nord", "S-0815"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(std::to_string(fall.kv) + "/" + std::to_string(fall.spgruppe));
        // Has to come before zeige, which sets the version of the row: the cases for version 3 run
        // with customer 0 chosen here.
        kunde(fall.katalog);
        CStoerung* s = stoerung(0, fall.spgruppe, true);
        CStoerungserfassungWidgetImpl* f = zeige(fall.kv, s);
        waehle(f->fmeldestelleCombo, "Nord");
        f->Slotmeldestelleact(f->fmeldestelleCombo->currentIndex());
        EXPECT_EQ(QString(s->gib_droenmel_betriebsstelle()), fall.betriebsstelle);
        EXPECT_EQ(QString(s->gib_kokrs_nr()), fall.kokrs);
        EXPECT_EQ(QString(s->gib_murvask_meldestelle()), fall.meldestelle);
        EXPECT_EQ(f->fstoernmrtLabel->text(), fall.nummer);
    }
}

TEST_F(Kopffelder, GetippteMeldestelleErreichtDieStoerungNichtBeimLaden)
{
    CStoerungserfassungWidgetImpl* beim_laden = nullptr;
    // The page factory runs while the form is still loading the fault, which lets the test call
    // the text slot at exactly that moment.
    gib_erfassungsseiten().erzeuge_mailseite = [&beim_laden](QWidget* eltern, CErfassungsform* form) {
        auto* f = dynamic_cast<CStoerungserfassungWidgetImpl*>(form);
        f->fmeldestelleCombo->setEditText("beim Laden");
        f->Slotmeldestelletext();
        beim_laden = f;
        return new CTestSeite<CErfassungsseite>(eltern, "mail");
    };
    CStoerung* s = stoerung(0, 2, true);
    CStoerungserfassungWidgetImpl* f = zeige(24, s);
    // Proves that the factory ran for this very form; otherwise the empty reporting office checked
    // next would say nothing.
    ASSERT_EQ(beim_laden, f);
    // Text changes during loading come from the program and not from the user, so they must not be
    // written into the fault.
    EXPECT_TRUE(s->gib_murvask_meldestelle().isEmpty());
    f->fmeldestelleCombo->setEditable(true);
    f->fmeldestelleCombo->setEditText("Leitstelle");
    // The same slot as in the factory, now after loading, and this time the text reaches the
    // fault.
    f->Slotmeldestelletext();
    EXPECT_EQ(QString(s->gib_murvask_meldestelle()), "Leitstelle");
}

TEST_F(Kopffelder, BearbeiterLeerWirdAbgewiesen)
{
    CStoerung* s = stoerung(0, 2, true);
    s->setze_userersteaenderung(CQString("alt"));
    CStoerungserfassungWidgetImpl* f = zeige(1, s);
    f->feAnwender->setEditable(true);
    // Blanks count as empty: the text is rejected with a message and the fault keeps "alt".
    f->feAnwender->setEditText("   ");
    f->bearbeiter_slot();
    EXPECT_EQ(QString(s->gib_userersteaenderung()), "alt");
    ASSERT_EQ(fmeldungen.gesehen.size(), 1);
    EXPECT_TRUE(fmeldungen.gesehen.first().endsWith("|Angabe für Anwender fehlt !"));
    // Surrounding blanks are cut off before storing, so "  neu  " arrives as "neu", and no second
    // message appears.
    f->feAnwender->setEditText("  neu  ");
    f->bearbeiter_slot();
    EXPECT_EQ(QString(s->gib_userersteaenderung()), "neu");
    EXPECT_EQ(fmeldungen.gesehen.size(), 1);
}

// Choosing street lighting clears the check box and the fault's own flag and sets the check status
// to 1. Choosing another area afterwards turns the relevance back on, so the exclusion is not
// permanent.
TEST_F(Kopffelder, StrassenbeleuchtungIstNichtVdnRelevant)
{
    CStoerung* s = stoerung(0, 2, true);
    CStoerungserfassungWidgetImpl* f = zeige(20, s);
    waehle(f->fnetzbereichCombo, "Straßenbeleuchtung");
    f->Slotnetzbereichact(0);
    EXPECT_EQ(QString(s->gib_netzbereich()), "Straßenbeleuchtung");
    EXPECT_FALSE(f->fvdnrelevantCheck->isChecked());
    EXPECT_FALSE(s->ist_vdnrelevant(true));
    EXPECT_EQ(s->gib_pruefstatus_vdn(), 1);
    waehle(f->fnetzbereichCombo, "Allgemein");
    f->Slotnetzbereichact(1);
    EXPECT_EQ(QString(s->gib_netzbereich()), "Allgemein");
    EXPECT_TRUE(f->fvdnrelevantCheck->isChecked());
    EXPECT_TRUE(s->ist_vdnrelevant(true));
}

TEST_F(Kopffelder, ReduzierteAuswahllisteDesSternpunkts)
{
    CInfoBasis* katalog = finde_infobasis(CQString("Sternpunktbehandlung"));
    if (!katalog) GTEST_SKIP() << "ohne Kataloge";
    // Gives the reduced list a known entry, so the restriction compared below is not an empty set.
    katalog->fuege_red_code_hinzu(CQString("3"));
    CStoerung* s = stoerung(1, 2, true);
    CStoerungserfassungWidgetImpl* f = zeige(10, s);
    // A function and not a stored value, because the restriction has to be read afresh after each
    // change of the check box.
    const auto beschraenkung = [f] {
        return f->fsternpktAuswahl->gib_eingabeinterface()->gib_auswahlbeschraenkungen().at(65556);
    };
    f->fredauswahllisteCheck->setChecked(true);
    EXPECT_TRUE(s->ist_reduzierte_auswahlliste());
    EXPECT_EQ(beschraenkung(), katalog->gib_red_codes());
    f->fredauswahllisteCheck->setChecked(false);
    EXPECT_FALSE(s->ist_reduzierte_auswahlliste());
    // Unchecking does not remove the restriction but puts the full set of codes 1 to 4 in its
    // place.
    EXPECT_EQ(beschraenkung(), CEingabeAuswahl({CQString("1"), CQString("2"), CQString("3"), CQString("4")}));
}

// Follows three pages through a series of tab changes. The mail page reports on leaving that it
// wrote back, the auftraege page does not, and the occurrence page counts refreshes and displays.
TEST_F(Kopffelder, ReiterwechselMeldetKundenseitenEinUndAus)
{
    CTestReiterseite* mail = nullptr;
    CTestReiterseite* auftraege = nullptr;
    gib_erfassungsseiten().erzeuge_mailseite = [&mail](QWidget* eltern, CErfassungsform*) {
        return mail = new CTestReiterseite(eltern, "mail", true);
    };
    gib_erfassungsseiten().erzeuge_auftraege = [&auftraege](QWidget* eltern, CErfassungsform*) {
        return auftraege = new CTestReiterseite(eltern, "auftraege", false);
    };
    std::vector<CTestReiterEintritt*> eintritte;
    gib_erfassungsseiten().erzeuge_eintrittsseite = [&eintritte](QWidget* eltern, EEintrittsseite, CErfassungsform*) {
        eintritte.push_back(new CTestReiterEintritt(eltern, "eintritt"));
        return eintritte.back();
    };
    CStoerung* s = stoerung(0, 2, true);
    // The fault must be writable at first, as the occurrence page is refreshed on entry only in
    // that state; the last part of the test turns this round.
    s->setze_schreibschutz(false);
    CStoerungserfassungWidgetImpl* f = zeige(24, s);
    ASSERT_TRUE(mail && auftraege);
    ASSERT_FALSE(eintritte.empty());
    QTabWidget* tabs = f->ftabWidget;
    const int i_mail = tabs->indexOf(mail->gib_widget());
    const int i_auftraege = tabs->indexOf(auftraege->gib_widget());
    const int i_eintritt = tabs->indexOf(eintritte.back()->gib_widget());
    ASSERT_GE(i_eintritt, 0);
    // Showing the fault may already have called the pages, so the records are emptied and the
    // display count is noted as a starting point.
    mail->aufrufe.clear();
    auftraege->aufrufe.clear();
    const int gezeigt = eintritte.back()->fanzeigen;

    tabs->setCurrentIndex(i_mail);
    EXPECT_EQ(mail->aufrufe, QStringList({"aktiv"}));
    // The auftraege page is told that it is left although the test has not entered it: being told
    // so does not require having been the current tab.
    EXPECT_EQ(auftraege->aufrufe, QStringList({"verlassen"}));
    f->tabbarselected_slot();  // the same page again: nothing
    EXPECT_EQ(mail->aufrufe.size(), 1);

    tabs->setCurrentIndex(i_auftraege);
    EXPECT_EQ(mail->aufrufe, QStringList({"aktiv", "verlassen"}));
    // The order matters: the page is first made active, then its list is refreshed, then its
    // state.
    EXPECT_EQ(auftraege->aufrufe, QStringList({"verlassen", "aktiv", "liste", "zustand"}));
    // The mail page wrote its contents back: the occurrence page shows the fault again.
    EXPECT_EQ(eintritte.back()->fanzeigen, gezeigt + 1);

    tabs->setCurrentIndex(i_eintritt);
    // Entering the page refreshes it once, while the fault can still be written.
    EXPECT_EQ(eintritte.back()->aktualisiert, 1);

    s->setze_schreibschutz(true);
    tabs->setCurrentIndex(i_mail);
    tabs->setCurrentIndex(i_eintritt);
    EXPECT_EQ(eintritte.back()->aktualisiert, 1);  // read-only: not refreshed
    // Write protection stops the refresh but not the notices about entering and leaving. mid(3)
    // skips the two calls checked above and one more recorded before this last round trip.
    EXPECT_EQ(mail->aufrufe.mid(3), QStringList({"aktiv", "verlassen"}));
}

}  // namespace
