// Fault-location page A: binding without writing, the code catalogue and its
// left-out keys, the equipment fields by customer version, clearing values,
// the damage summary and flag, read-only faults and the page inside the
// entry form.
#include "zevav/entry/fehlerortseite_a.h"
#include "zevav/entry/cfehlerorteitemb.h"
#include "zevav/entry/cfoschadensliste.h"
#include "zevav/entry/fehlerort_codeauswahl.h"

#include "tests/support/formpruefung.h"
#include "tests/zevav/entry/erfassung_testhilfe.h"
#include "tests/zevav/entry/schadens_testhilfe.h"

#include "evaluations/cpopupauswahl.h"
#include "zevav/model/cinfobasis.h"
#include "zevav/model/cinfobasisinterface.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cvdnfehlerort.h"

#include "foundation/gui/covmisc.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/clineedit.h"

#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include <memory>

using erfassung_test::ErfassungTest;
using schaden_test::CMeldungen;
using schaden_test::CTestSchadensmodul;
using schaden_test::schaden;

namespace {

// The form's face: counts the force-majeure refreshes.
class CTestForm : public CErfassungsform {
public:
    // With no fault of its own and loading reported as off, this form supplies nothing to display;
    // the record under test reaches the page through setze_fehlerort.
    CStoerung* gib_formstoerung() const override { return nullptr; }
    bool ist_ladend() const override { return false; }
    void blockiere_signale(bool) override {}
    void setze_vdnrelevant(bool&) override {}
    void setze_unterbrechung_vorhanden(bool&) override {}
    void uebernimm_stufenzeiten() override {}
    void aktualisiere_eintritt() override { ++feintritt; }
    void aktualisiere_hoehere_gewalt() override { ++fhoehere_gewalt; }
    void zeige_bemerkung() override {}
    int feintritt = 0;
    // The form lives as long as the fixture, so the count adds up over a test's pages and loop
    // rounds. The zero expected in BindenZeigtUndSchreibtNichts therefore covers all customer
    // versions run so far.
    int fhoehere_gewalt = 0;
};

// Fixture for page A: it saves the customer version and the shell services, puts its own in place
// and undoes this in the destructor, because both outlive the single test.
class SeiteA : public ErfassungTest {
protected:
    // The initialisers run before the body, so fkv and fshell still catch the values that the body
    // is about to replace.
    SeiteA() : fkv(gib_ovmisc_kundenversion()), fshell(app_shell())
    {
        setze_shell_dienste(&fmeldungen);
        kunde(0);
    }
    ~SeiteA() override
    {
        // The pages go first, while the form, the message catcher and the test's global settings
        // they were bound under are still in place.
        fseiten.clear();
        // Objects given to deleteLater die only when their event is delivered. Sending those
        // events here keeps them from outliving the members they may use.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // StationsauswahlBeiKunde5 leaves a function here that refers to a local variable of that
        // test. An empty one must replace it before another test calls it.
        gib_fehlerort_stationsauswahl() = FStationsauswahl();
        setze_stoerung_schreibschutz_global(false);
        setze_kundenversion(fkv);
        // The shell services still point at fmeldungen, which is destroyed right after this body,
        // so the saved pointer has to go back now.
        setze_shell_dienste(fshell);
    }


    // A writable medium-voltage fault of capture mode A with one record.
    CVDNFehlerort* fehlerort(const char* code = "203", unsigned jahr = 2024)
    {
        CStoerung* s = stoerung(0, 2, true, jahr);
        // The write status is one of the conditions for page edits to reach the record;
        // SchreibgeschuetztSchreibtNichts takes it away again for its case 1.
        s->setze_schreibstatus(true);
        CVDNFehlerort* fo = s->neuer_fehlerort(true);
        fo->setze_vdn_code(code, true);
        return fo;
    }

    // Builds a page without a parent and binds it to the record. The fixture owns it until
    // teardown, so the returned pointer stays valid when later calls enlarge the vector, and a
    // test may bind several pages to one record.
    CFehlerorteA* seite(CVDNFehlerort* fo)
    {
        fseiten.push_back(std::make_unique<CFehlerorteA>(nullptr, CQString("CFehlerorteA")));
        CFehlerorteA* s = fseiten.back().get();
        s->setze_fehlerort(fo, &fform);
        return s;
    }

    // The keys the pick list offers, which can be fewer than the catalogue behind it knows.
    static QStringList menue_codes(const CFehlerorteA& s)
    {
        QStringList codes;
        for (const CQString& code : s.fform.fehlerortAuswahl->gib_schluesselliste()) codes << code;
        return codes;
    }

    // Compares beginnings, so a left-out key takes its longer codes with it: with "950" as prefix,
    // a list holding just "9501" still gives true.
    static bool hat_praefix(const QStringList& codes, const QString& praefix)
    {
        for (const QString& c : codes)
            if (c.startsWith(praefix)) return true;
        return false;
    }

    unsigned fkv;
    CShellDienste* fshell;
    CMeldungen fmeldungen;
    CTestSchadensmodul fmodul;
    CTestForm fform;
    // Declared last, so even without the explicit clear the pages would be destroyed before the
    // form they point to.
    std::vector<std::unique_ptr<CFehlerorteA>> fseiten;
};

TEST_F(SeiteA, BindenZeigtUndSchreibtNichts)
{
    for (unsigned kv : {0u, 29u, 5u, 43u}) {
        SCOPED_TRACE(testing::Message() << "kv " << kv);
        kunde(kv);
        CVDNFehlerort* fo = fehlerort("501");
        fo->setze_betriebsmittelkenn(CQString("BM-1"));
        fo->setze_betriebsmittelname(CQString("Trafo Nord"));
        fo->setze_netzgrp(CQString("NA2XS2Y"));
        // Taken before the page exists, so the later comparison shows whether binding alone
        // changes the damage code.
        const std::string schaden = fo->gib_schadenkennung_code();
        CFehlerorteA* s = seite(fo);
        EXPECT_EQ(s->fform.fehlerortAuswahl->gib_text(), QStringLiteral("501"));
        EXPECT_EQ(fo->gib_vdn_code(), "501");
        EXPECT_EQ(fo->gib_betriebsmittelkenn(), CQString("BM-1"));
        EXPECT_EQ(fo->gib_betriebsmittelname(), CQString("Trafo Nord"));
        EXPECT_EQ(fo->gib_netzgrp(), CQString("NA2XS2Y"));
        EXPECT_EQ(fo->gib_schadenkennung_code(), schaden);
        // This pointer is the one thing binding does set on the record; the stored values around
        // it stay as they were.
        EXPECT_EQ(fo->feingabe_fehlerort, s->fform.fehlerortAuswahl->gib_eingabeinterface());
        // Closed, the page's pick list is no longer the record's.
        s->show();
        s->close();
        EXPECT_EQ(fo->feingabe_fehlerort, nullptr);
        // Filling the pick list while binding must not count as a choice by the user, which would
        // refresh the force-majeure display.
        EXPECT_EQ(fform.fhoehere_gewalt, 0);
        const bool kennung = kv == 29;
        // isVisibleTo tells whether the widget would show if the page did, so it still works on
        // the closed page. Version 29 has identifier and name, version 5 name and button, versions
        // 0 and 43 none of the three.
        EXPECT_EQ(s->fform.fbetriebsmittelEdit->isVisibleTo(s), kennung);
        EXPECT_EQ(s->fform.ftextlineEdit->isVisibleTo(s), kv == 29 || kv == 5);
        EXPECT_EQ(s->fform.fbetriebsmittelButton->isVisibleTo(s), kv == 5);
        if (kennung) {
            EXPECT_EQ(s->fform.fbetriebsmittelEdit->text(), QStringLiteral("BM-1"));
            EXPECT_EQ(s->fform.fbetriebsmittelEdit->toolTip(), QStringLiteral("Betriebsmittel-ID: BM-1"));
        }
        if (kv == 29 || kv == 5) EXPECT_EQ(s->fform.ftextlineEdit->text(), QStringLiteral("Trafo Nord"));
        if (kv == 5) {
            EXPECT_EQ(s->fform.fbetriebsmittelButton->text(), QStringLiteral("Fehlerortauswahl"));
            // For version 5 the name comes from the station selection behind the button, so it
            // can't be typed.
            EXPECT_TRUE(s->fform.ftextlineEdit->isReadOnly());
        }
    }
}

TEST_F(SeiteA, MenueLaesstDieCodesDerNetzregelAus)
{
    // A reference to the built-in catalogue shared by the whole process: what is set here is what
    // the pages created below read.
    CInfoBasis& k = gib_eingebaute_infobasis("Fehlerort_A");
    const CInfoEintraege vorher = k.gib_eintraege();
    CInfoEintraege liste;
    // "9501" is there to show that leaving out "950" also drops the longer code below it.
    for (const char* code : {"203", "501", "945", "950", "9501", "955"}) {
        CInfoEintrag e;
        e.fcode = CQString(code);
        e.fkurztext = CQString(code);
        e.flangtext = CQString(code);
        liste.push_back(e);
    }
    k.setze_eintraege(liste);
    // Puts the old entries back from a destructor, because a failing ASSERT returns from the test
    // early and would skip a plain statement at the end.
    struct SZuruecksetzen {
        CInfoBasis& k;
        CInfoEintraege e;
        ~SZuruecksetzen() { k.setze_eintraege(e); }
    } zurueck{k, vorher};
    struct SFall {
        unsigned jahr;
        QStringList ohne;
        QStringList mit;
    };
    // The year of the fault decides: 2024 drops "950" and "9501" and keeps "945" and "955", while
    // 2018 does the reverse.
    for (const SFall& f : {SFall{2024, {"950"}, {"945", "955"}}, SFall{2018, {"945", "955"}, {"950"}}}) {
        SCOPED_TRACE(testing::Message() << "jahr " << f.jahr);
        CFehlerorteA* s = seite(fehlerort("203", f.jahr));
        const QStringList codes = menue_codes(*s);
        // An empty list would satisfy all the checks for left-out keys, so it has to be ruled out
        // first.
        ASSERT_FALSE(codes.isEmpty());
        for (const QString& p : f.ohne) EXPECT_FALSE(hat_praefix(codes, p)) << p.toStdString();
        for (const QString& p : f.mit) EXPECT_TRUE(hat_praefix(codes, p)) << p.toStdString();
        EXPECT_TRUE(codes.contains(QStringLiteral("203")));
        // A stored code of a left-out key is still known and shown.
        for (const QString& p : f.ohne)
            EXPECT_TRUE(s->fform.fehlerortAuswahl->gib_infobasis()->existiert_code(CQString(p), false));
    }
}

TEST_F(SeiteA, CodewahlSchreibtUndLeerenLoescht)
{
    CVDNFehlerort* fo = fehlerort("203");
    CFehlerorteA* s = seite(fo);
    s->fform.fehlerortAuswahl->setze_text(CQString("501"));
    // The slot is called by hand after the text is set. The count of exactly 1 below also shows
    // that setze_text triggers no refresh of its own.
    s->auswahl_geandert(s->fform.fehlerortAuswahl);
    EXPECT_EQ(fo->gib_vdn_code(), "501");
    EXPECT_EQ(fform.fhoehere_gewalt, 1);
    s->fform.fehlerortAuswahl->leere_auswahl();
    s->auswahl_geandert(s->fform.fehlerortAuswahl);
    EXPECT_EQ(fo->gib_vdn_code(), "");
    EXPECT_EQ(fo->gib_t1(), 99999999);
    // Another pick list than the page's own changes nothing.
    CPopupAuswahl fremd(nullptr, CQString());
    s->auswahl_geandert(&fremd);
    // One refresh for "501" and one for clearing; the foreign pick list must not add a third.
    EXPECT_EQ(fform.fhoehere_gewalt, 2);
}

TEST_F(SeiteA, KennungUndNameBeiKunde29)
{
    kunde(29);
    CVDNFehlerort* fo = fehlerort();
    CFehlerorteA* s = seite(fo);
    s->fform.fbetriebsmittelEdit->setText(QStringLiteral("4711"));
    s->fform.ftextlineEdit->setText(QStringLiteral("Feld 3"));
    // No slot is called here: changing the text in the field is enough to write it to the record.
    EXPECT_EQ(fo->gib_betriebsmittelkenn(), CQString("4711"));
    EXPECT_EQ(fo->gib_betriebsmittelname(), CQString("Feld 3"));
    EXPECT_EQ(s->fform.fbetriebsmittelEdit->toolTip(), QStringLiteral("Betriebsmittel-ID: 4711"));
    // An emptied field has to clear the stored value, not leave "4711" standing.
    s->fform.fbetriebsmittelEdit->setText(QString());
    s->fform.ftextlineEdit->setText(QString());
    EXPECT_TRUE(fo->gib_betriebsmittelkenn().isEmpty());
    EXPECT_TRUE(fo->gib_betriebsmittelname().isEmpty());
}

TEST_F(SeiteA, SchreibgeschuetztSchreibtNichts)
{
    kunde(29);
    // Three independent locks, one per round: 0 makes the page not editable, 1 takes the write
    // status from the fault, 2 sets the global write protection. Each must hold without the other
    // two.
    for (int art = 0; art < 3; ++art) {
        SCOPED_TRACE(testing::Message() << "art " << art);
        CVDNFehlerort* fo = fehlerort("203");
        // The record gets its values before a lock is set, so there is something that a stray
        // write could overwrite.
        fo->setze_betriebsmittelkenn(CQString("BM-1"));
        fo->fuege_schadennr_hinzu(CQString("A-1"));
        CFehlerorteA* s = seite(fo);
        if (art == 0) s->setze_editierbar(false);
        if (art == 1) fo->gib_stoerung()->setze_schreibstatus(false);
        setze_stoerung_schreibschutz_global(art == 2);
        if (art == 0) {
            for (QWidget* w : std::initializer_list<QWidget*>{s->fform.fehlerortAuswahl, s->fform.fbetriebsmittelEdit,
                                                              s->fform.ftextlineEdit, s->fform.fschadenerfassungButton})
                EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
        }
        s->fform.fehlerortAuswahl->setze_text(CQString("501"));
        s->auswahl_geandert(s->fform.fehlerortAuswahl);
        // Enabled again by hand, so that in round 0 the refusal has to come from the page's write
        // check and not from the greyed-out field.
        s->fform.fbetriebsmittelEdit->setEnabled(true);
        s->fform.fbetriebsmittelEdit->setText(QStringLiteral("X"));
        s->betriebsmittel_id_slot();
        s->fform.fkabeltypCB->addItem(QStringLiteral("NYY"));
        s->kabeltyp_slot();
        // No answer for a modal dialog is prepared here, so the slot has to return before it opens
        // one.
        s->schadenerfassung_slot();
        s->morbrinbetriebsmittel_slot();
        EXPECT_EQ(fo->gib_vdn_code(), "203");
        EXPECT_EQ(fo->gib_betriebsmittelkenn(), CQString("BM-1"));
        EXPECT_TRUE(fo->gib_netzgrp().isEmpty());
        // With "A-1" linked, a completed damage dialog would have set "1" for this fault, as the
        // table in NachDemSchadendialogKennungUndRahmen shows; "2" means the update did not run.
        EXPECT_EQ(fo->gib_schadenkennung_code(), "2");
        // The refusal is silent: no warning appears for any of the locked slots.
        EXPECT_TRUE(fmeldungen.warnungen.isEmpty());
        setze_stoerung_schreibschutz_global(false);
    }
}

TEST_F(SeiteA, SchadenstextAusDenVerknuepftenSchaeden)
{
    // The module knows "A-1" but not "B-9", so the text below has to mix a found damage with a
    // missing one, in the order the numbers were added.
    fmodul.schaeden = {schaden(1, "A-1", "S-0815")};
    CVDNFehlerort* fo = fehlerort();
    CFehlerorteA* leer = seite(fo);
    EXPECT_TRUE(leer->fform.fschadentextLabel->text().isEmpty());
    EXPECT_EQ(leer->fform.fschadentextLabel->frameShape(), QFrame::NoFrame);
    fo->fuege_schadennr_hinzu(CQString("A-1"));
    fo->fuege_schadennr_hinzu(CQString("B-9"));
    // A second page on the same record, because the summary is checked as it stands right after
    // binding.
    CFehlerorteA* s = seite(fo);
    EXPECT_EQ(s->fform.fschadentextLabel->text(), QStringLiteral("Ort A-1; Schaden 'B-9' nicht vorhanden"));
    EXPECT_EQ(s->fform.fschadentextLabel->frameShape(), QFrame::Panel);
}

TEST_F(SeiteA, NachDemSchadendialogKennungUndRahmen)
{
    struct SFall {
        bool verknuepfen;
        bool kategorie;
        const char* kennung;
        QFrame::Shape rahmen;
    };
    // For an ordinary cause the dialog leaves "1" with a linked damage and "0" without, framed
    // both times. If the cause falls in the category, the code is "2" without a frame, linked or
    // not.
    for (const SFall& f : {SFall{true, false, "1", QFrame::Panel}, SFall{false, false, "0", QFrame::Panel},
                           SFall{true, true, "2", QFrame::NoFrame}, SFall{false, true, "2", QFrame::NoFrame}}) {
        SCOPED_TRACE(testing::Message() << "verknuepfen " << f.verknuepfen << " kategorie " << f.kategorie);
        fmodul.schaeden = {schaden(1, "A-1")};
        CVDNFehlerort* fo = fehlerort();
        if (f.kategorie) fo->gib_stoerung()->setze_anlass_nr(45);
        // Guards the table itself: if cause 45 stopped belonging to the category, the expectations
        // below would test the wrong branch.
        ASSERT_EQ(fo->gib_stoerung()->pruefe_anlass_kategorie(), f.kategorie);
        CFehlerorteA* s = seite(fo);
        const bool verknuepfen = f.verknuepfen;
        // Both dialog answers must be in place before schadenerfassung_slot, which returns only
        // when its dialogs are closed. Row 0 is "A-1", the one damage in the module.
        schaden_test::bei_modalem_dialog<CSchadensliste>([](CSchadensliste* l) {
            l->gib_tabelle()->selectRow(0);
            l->verknuepf_slot();
        });
        schaden_test::bei_modalem_dialog<CFOSchadensliste>([verknuepfen](CFOSchadensliste* a) {
            if (verknuepfen) a->verknuef_slot();
            // The dialog is left through abbruch_slot in both cases; a link made before that
            // stays, as the size of 1 below shows.
            a->abbruch_slot();
        });
        s->schadenerfassung_slot();
        EXPECT_EQ(fo->gib_schaedennr().size(), f.verknuepfen ? 1 : 0);
        EXPECT_EQ(fo->gib_schadenkennung_code(), f.kennung);
        EXPECT_EQ(s->fform.fschadentextLabel->frameShape(), f.rahmen);
        EXPECT_EQ(s->fform.fschadentextLabel->text(), f.verknuepfen ? QStringLiteral("Ort A-1") : QString());
    }
}

TEST_F(SeiteA, StationsauswahlBeiKunde5)
{
    kunde(5);
    CVDNFehlerort* fo = fehlerort();
    fo->setze_betriebsmittelname(CQString("alt"));
    CFehlerorteA* s = seite(fo);
    // Without the generator the button says so and nothing changes.
    s->fform.fbetriebsmittelButton->click();
    EXPECT_EQ(fmeldungen.warnungen.size(), 1);
    EXPECT_EQ(fo->gib_betriebsmittelname(), CQString("alt"));
    bool nehmen = false;
    // Captures nehmen by reference, so one installed function can first refuse and later accept.
    // False stands for a selection that was left without a choice.
    gib_fehlerort_stationsauswahl() = [&nehmen](CVDNFehlerort* f, QWidget*) {
        if (!nehmen) return false;
        // The selection writes to the record itself; on true the page has to read identifier and
        // name from there again.
        f->setze_betriebsmittelkenn(CQString("ST-12"));
        f->setze_betriebsmittelname(CQString("Station Mitte"));
        return true;
    };
    s->fform.fbetriebsmittelButton->click();
    EXPECT_EQ(s->fform.ftextlineEdit->text(), QStringLiteral("alt"));
    nehmen = true;
    s->fform.fbetriebsmittelButton->click();
    EXPECT_EQ(s->fform.ftextlineEdit->text(), QStringLiteral("Station Mitte"));
    EXPECT_EQ(s->fform.ftextlineEdit->toolTip(), QStringLiteral("ST-12"));
    // The identifier field is kept in step although version 5 does not show it.
    EXPECT_EQ(s->fform.fbetriebsmittelEdit->text(), QStringLiteral("ST-12"));
}

TEST_F(SeiteA, OhneFehlerortSchreibenDieSlotsNichts)
{
    for (unsigned kv : {29u, 5u, 43u}) {
        kunde(kv);
        // Never bound to a record, so each slot has to cope with a missing fault location.
        CFehlerorteA s(nullptr, CQString("CFehlerorteA"));
        s.fform.fbetriebsmittelEdit->setText(QStringLiteral("X"));
        s.fform.ftextlineEdit->setText(QStringLiteral("Y"));
        // Passes the page's own pick list, so the call is not already turned away as coming from a
        // foreign one.
        s.auswahl_geandert(s.fform.fehlerortAuswahl);
        s.betriebsmittel_id_slot();
        s.betriebsmittel_slot();
        s.morbrinbetriebsmittel_slot();
        s.kabeltyp_slot();
        s.schadenerfassung_slot();
        EXPECT_TRUE(s.gib_schadenstext().isEmpty());
        s.zeige_stoerung(nullptr);
        EXPECT_EQ(s.gib_fehlerort(), nullptr);
    }
    // Checked after the loop for all three versions: without a record even version 5 stays silent,
    // whereas its button warns on a bound page when no station selection is installed.
    EXPECT_TRUE(fmeldungen.warnungen.isEmpty());
}

TEST_F(SeiteA, SeitePasstUndBild)
{
    // Version 29 shows both text fields, which makes the row fuller than with the other versions
    // tested here.
    kunde(29);
    fmodul.schaeden = {schaden(1, "2024-0001", "S-0815")};
    CVDNFehlerort* fo = fehlerort("501");
    fo->setze_betriebsmittelkenn(CQString("T-0815"));
    fo->setze_betriebsmittelname(CQString("Ortsnetzstation Lindenweg"));
    fo->fuege_schadennr_hinzu(CQString("2024-0001"));
    CFehlerorteA* s = seite(fo);
    s->resize(700, 160);
    s->show();
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(s));
    const QString ablage = QStringLiteral(ORVESTA_TEST_ARTEFAKTE);
    // Saving does not create folders, so a missing one would fail the image check; mkpath also
    // succeeds if the folder exists.
    QDir().mkpath(ablage);
    EXPECT_TRUE(s->grab().save(ablage + QStringLiteral("/fehlerortseite_a.png")));
}

TEST_F(SeiteA, FormZeigtSeiteAFuerDenErstenFehlerort)
{
    // Registered before the form is created, so that the form can find page A when it builds its
    // tabs.
    registriere_fehlerortseite_a();
    CStoerung* st = stoerung(0, 2, true);
    st->setze_schreibstatus(false);
    st->neuer_fehlerort(true)->setze_vdn_code("203", true);
    // The second record has another code, so "203" in the pick list proves that the page took the
    // first one.
    st->neuer_fehlerort(true)->setze_vdn_code("501", true);
    auto* f = form();
    const bool ohne = false;
    f->zeige_stoerung(st, &ohne);
    // The form names its page "CFehlerortea", with a small a at the end, unlike the pages created
    // directly above; findChild compares names exactly.
    auto* s = f->findChild<CFehlerorteA*>(QStringLiteral("CFehlerortea"));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->gib_fehlerort(), st->gib_erster_fehlerort());
    EXPECT_EQ(s->fform.fehlerortAuswahl->gib_text(), QStringLiteral("203"));
    // The fault has no write status, and the form has to pass that on to the page.
    EXPECT_FALSE(s->ist_editierbar());
    auto* reiter = f->findChild<QTabWidget*>(QStringLiteral("ftabWidget"));
    ASSERT_NE(reiter, nullptr);
    const int index = reiter->indexOf(s);
    // indexOf gives -1 unless the page itself is the tab, so this also rules out a page nested
    // deeper.
    ASSERT_GE(index, 0);
    EXPECT_EQ(reiter->tabText(index), QStringLiteral("Fehlerorte und Störungsverlauf"));
    // The tab must be in front before the text check, because a hidden tab page may not have its
    // final layout yet.
    reiter->setCurrentIndex(index);
    f->resize(1100, 800);
    f->show();
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(s));
}

}  // namespace
