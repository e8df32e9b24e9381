// The fault-location container and its standard items: building the items
// from the fault, adding, removing and moving records, the refresh of the
// duration and damage fields, read-only faults, and the container as the
// entry form shows it.
#include "zevav/entry/cfehlerortcontainerwidget.h"
#include "zevav/entry/cfehlerorteitemb.h"
#include "zevav/entry/fehlerort_items.h"

#include "tests/support/formpruefung.h"
#include "tests/zevav/entry/erfassung_testhilfe.h"
#include "tests/zevav/model/katalog_testhilfe.h"

#include "evaluations/cpopupauswahl.h"
#include "zevav/model/cinfobasis.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cvdnfehlerort.h"

#include "foundation/core/fangen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/camisc.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/cdatumlineedit.h"
#include "foundation/widgets/clineedit.h"
#include "foundation/widgets/cpushbutton.h"

#include <QDir>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>

#include <map>
#include <optional>

using erfassung_test::ErfassungTest;

namespace {

// Message boxes recorded instead of shown.
class CMeldungen : public CShellDienste {
public:
    // Answers at once with OK, so code that reports an error goes on without waiting for a user,
    // and the test can read the text afterwards.
    int melde_kritisch(QWidget*, const CQString&, const CQString& text, int, int) override
    {
        gesehen << QString(text);
        return KNOPF_OK;
    }
    QStringList gesehen;
};

// The customer version, the item hooks and the shell services are shared by the whole process. The
// constructor keeps the current ones and puts a known start state in their place; the destructor
// puts them back, so a test may change any of them freely.
class Fehlerorte : public ErfassungTest {
protected:
    Fehlerorte() : fkv(gib_ovmisc_kundenversion()), fitems(gib_fehlerort_items()), fshell(app_shell())
    {
        setze_shell_dienste(&fmeldungen);
        kunde(0);
        gib_fehlerort_items() = SFehlerortItems();
    }
    ~Fehlerorte() override
    {
        // The containers go first, while the hooks and the message recorder they may call are
        // still in place. Widgets marked with deleteLater() disappear only when their event is
        // delivered, and no event loop runs here, so it is sent by hand. The old shell services
        // must be back before fmeldungen, a member of this fixture, is destroyed.
        fcontainer.clear();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        gib_fehlerort_items() = fitems;
        setze_stoerung_schreibschutz_global(false);
        setze_kundenversion(fkv);
        setze_shell_dienste(fshell);
    }


    // A writable fault with one record per code.
    CStoerung* fall(int modus, int spgruppe, std::initializer_list<const char*> codes)
    {
        CStoerung* s = stoerung(modus, spgruppe, true);
        s->setze_schreibstatus(true);
        for (const char* c : codes) s->neuer_fehlerort(true)->setze_vdn_code(c, true);
        return s;
    }

    // Builds the container and loads the fault, after which its items exist. The fixture keeps
    // ownership; the returned pointer is valid until the test ends.
    CFehlerortContainerWidget* container(CStoerung* s)
    {
        fcontainer.push_back(std::make_unique<CFehlerortContainerWidget>(nullptr, CQString("CFehlerortContainerWidget")));
        CFehlerortContainerWidget* c = fcontainer.back().get();
        c->setze_stoerung(s);
        return c;
    }

    // The records in the order in which the items show them. Comparing this with the fault's own
    // list shows whether the display and the data still agree after an add, a move or a removal.
    static std::vector<CVDNFehlerort*> orte_der_items(const CFehlerortContainerWidget& c)
    {
        std::vector<CVDNFehlerort*> orte;
        for (CFehlerorteItemB* i : c.gib_itemvector()) orte.push_back(i->gib_fehlerort());
        return orte;
    }

    static QStringList nummern(const CFehlerortContainerWidget& c)
    {
        QStringList n;
        for (CFehlerorteItemB* i : c.gib_itemvector()) n << i->fnrLabel->text();
        return n;
    }

    unsigned fkv;
    SFehlerortItems fitems;
    CShellDienste* fshell;
    CMeldungen fmeldungen;
    std::vector<std::unique_ptr<CFehlerortContainerWidget>> fcontainer;
};

TEST_F(Fehlerorte, EinFehlerOhneFehlerortBekommtGenauEinen)
{
    // The fault is writable but has no location, so loading has to create one in the fault itself
    // and not just an empty item on screen.
    CStoerung* s = fall(1, 2, {});
    CFehlerortContainerWidget* c = container(s);
    ASSERT_EQ(s->gib_fehlerorte().size(), 1u);
    ASSERT_EQ(c->gib_itemvector().size(), 1u);
    EXPECT_EQ(c->gib_itemvector()[0]->gib_fehlerort(), s->gib_fehlerorte()[0]);
    EXPECT_EQ(nummern(*c), QStringList{"1"});
}

TEST_F(Fehlerorte, EinSchreibgeschuetzterFehlerBleibtBeimLadenUnveraendert)
{
    CStoerung* s = fall(1, 2, {});
    // The write status is taken away before loading. Otherwise the container would add a first
    // location, as in the test before, and change a fault that is only being looked at.
    s->setze_schreibstatus(false);
    CFehlerortContainerWidget* c = container(s);
    EXPECT_TRUE(s->gib_fehlerorte().empty());
    EXPECT_TRUE(c->gib_itemvector().empty());
}

TEST_F(Fehlerorte, DreiFehlerorteInListenfolgeUndFreiraumZuletzt)
{
    CStoerung* s = fall(1, 2, {"010", "203", "501"});
    CFehlerortContainerWidget* c = container(s);
    EXPECT_EQ(orte_der_items(*c), s->gib_fehlerorte());
    EXPECT_EQ(nummern(*c), (QStringList{"1", "2", "3"}));
    auto* scroll = c->findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    QLayout* liste = scroll->widget()->layout();
    // Three items plus the spacer that must stay last. An item placed behind the spacer would be
    // cut off from the others by the free room.
    ASSERT_EQ(liste->count(), 4);
    EXPECT_NE(liste->itemAt(3)->spacerItem(), nullptr);
    EXPECT_EQ(c->gib_itemvector()[1]->ffehlerortAuswahl->gib_text(), QStringLiteral("203"));
}

TEST_F(Fehlerorte, AlsErstenSetzenTauschtNurBeiGueltigerWahl)
{
    struct Fall {
        int wahl;
        std::vector<int> folge;
    };
    // The choice counts from one, and the chosen location changes places with the first. Choosing
    // 3 gives the order 2, 1, 0: the middle one stays and nothing moves up. 0, -1 and 4 lie
    // outside the list and 1 is already first, so all of these change nothing.
    for (const Fall& f : {Fall{0, {0, 1, 2}}, Fall{1, {0, 1, 2}}, Fall{3, {2, 1, 0}}, Fall{2, {1, 0, 2}},
                          Fall{4, {0, 1, 2}}, Fall{-1, {0, 1, 2}}}) {
        CStoerung* s = fall(1, 2, {"010", "203", "501"});
        // A copy taken beforehand, because the slot reorders the fault's own list and the expected
        // order is built from the old positions.
        const std::vector<CVDNFehlerort*> vorher = s->gib_fehlerorte();
        CFehlerortContainerWidget* c = container(s);
        std::vector<CQString> angeboten;
        // The hook stands in for the selection dialog. It receives the codes in list order and
        // returns the choice under test.
        c->fwaehle_ersten = [&](const std::vector<CQString>& codes) {
            angeboten = codes;
            return f.wahl;
        };
        c->erster_fehlerort_slot();
        ASSERT_EQ(angeboten.size(), 3u);
        EXPECT_EQ(angeboten[2], CQString("501"));
        std::vector<CVDNFehlerort*> erwartet;
        for (int i : f.folge) erwartet.push_back(vorher[i]);
        EXPECT_EQ(s->gib_fehlerorte(), erwartet) << f.wahl;
        EXPECT_EQ(orte_der_items(*c), erwartet) << f.wahl;
        EXPECT_EQ(nummern(*c), (QStringList{"1", "2", "3"}));
    }
}

TEST_F(Fehlerorte, AlsErstenSetzenMitEinemFehlerortFragtNicht)
{
    CStoerung* s = fall(1, 2, {"010"});
    CFehlerortContainerWidget* c = container(s);
    bool gefragt = false;
    // The answer 1 would be a valid choice, but with a single location there is nothing to swap,
    // so the question must not be asked at all.
    c->fwaehle_ersten = [&](const std::vector<CQString>&) {
        gefragt = true;
        return 1;
    };
    c->erster_fehlerort_slot();
    EXPECT_FALSE(gefragt);
}

TEST_F(Fehlerorte, NeuerFehlerortKommtAnsEndeUndWirdNummeriert)
{
    CStoerung* s = fall(1, 2, {"010"});
    CFehlerortContainerWidget* c = container(s);
    c->setze_editierbar(true);
    // Choosing another first location makes sense only from two locations on, so the button stays
    // disabled although the container is editable. Adding the second one enables it.
    EXPECT_FALSE(c->gib_header()->fersterFehlerortButton->isEnabled());
    c->gib_header()->fneuerFehlerortButton->click();
    ASSERT_EQ(s->gib_fehlerorte().size(), 2u);
    EXPECT_EQ(orte_der_items(*c), s->gib_fehlerorte());
    EXPECT_EQ(nummern(*c), (QStringList{"1", "2"}));
    EXPECT_TRUE(c->gib_header()->fersterFehlerortButton->isEnabled());
    QLayout* liste = c->findChild<QScrollArea*>()->widget()->layout();
    // The new item has to be inserted before the spacer and not appended to the layout, or the
    // free room would end up between the items.
    EXPECT_NE(liste->itemAt(liste->count() - 1)->spacerItem(), nullptr);
}

TEST_F(Fehlerorte, EntfernenLoestSchadenUndNummeriertNeu)
{
    CStoerung* s = fall(1, 2, {"010", "203", "501"});
    s->gib_fehlerorte()[1]->fuege_schadennr_hinzu(CQString("S7"));
    s->gib_fehlerorte()[1]->fuege_schadennr_hinzu(CQString("S8"));
    QStringList geloest;
    // Releasing a damage answers with an error text, or with an empty one on success. S7 fails and
    // its text is reported, yet S8 is still released and the location is removed all the same.
    gib_fehlerort_items().loese_schaden = [&](const CStoerung& st, const CQString& nr) {
        EXPECT_EQ(&st, s);
        geloest << nr;
        return nr == CQString("S7") ? CQString("Schaden gesperrt") : CQString();
    };
    CFehlerortContainerWidget* c = container(s);
    CVDNFehlerort* erster = s->gib_fehlerorte()[0];
    CVDNFehlerort* dritter = s->gib_fehlerorte()[2];

    c->gib_itemvector()[1]->fdeleteButton->click();
    // The item is deleted later and not at once, since its own button is still handling the click.
    // Delivering the event here makes the removal complete before the checks.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(geloest, (QStringList{"S7", "S8"}));
    EXPECT_EQ(fmeldungen.gesehen, QStringList{"Schaden gesperrt"});
    EXPECT_EQ(s->gib_fehlerorte(), (std::vector<CVDNFehlerort*>{erster, dritter}));
    EXPECT_EQ(orte_der_items(*c), s->gib_fehlerorte());
    EXPECT_EQ(nummern(*c), (QStringList{"1", "2"}));
    EXPECT_TRUE(c->gib_header()->fersterFehlerortButton->isEnabled());

    c->gib_itemvector()[0]->fdeleteButton->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(c->gib_header()->fersterFehlerortButton->isEnabled());
    // The last location can be removed too. Unlike loading, removing does not put a fresh one in
    // its place, so the fault ends up with none.
    c->gib_itemvector()[0]->fdeleteButton->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(s->gib_fehlerorte().empty());
    EXPECT_TRUE(c->gib_itemvector().empty());
}

TEST_F(Fehlerorte, KopfleisteNachSpannungModusUndKunde)
{
    struct Fall {
        int modus, spgruppe;
        unsigned kv;
        bool knoepfe;
    };
    // With voltage group 0 the buttons are hidden in modes 0 and 1. Mode 4 or customer version 2
    // brings them back, and so does voltage group 2 even in mode 1.
    for (const Fall& f : {Fall{0, 0, 0, false}, Fall{1, 0, 0, false}, Fall{4, 0, 0, true}, Fall{0, 0, 2, true},
                          Fall{1, 2, 0, true}}) {
        kunde(f.kv);
        CFehlerortContainerWidget* c = container(fall(f.modus, f.spgruppe, {"010"}));
        CFehlerortHeader* h = c->gib_header();
        EXPECT_EQ(!h->fneuerFehlerortButton->isHidden(), f.knoepfe) << f.modus << f.spgruppe << f.kv;
        EXPECT_EQ(!h->fersterFehlerortButton->isHidden(), f.knoepfe);
        EXPECT_EQ(!h->line5->isHidden(), f.knoepfe);
        if (!f.knoepfe) {
            // Switching to editable must not enable a button that the case has hidden.
            c->setze_editierbar(true);
            EXPECT_FALSE(h->fneuerFehlerortButton->isEnabled());
        }
    }
}

TEST_F(Fehlerorte, NiederspannungImModusBVerbirgtSchadenUndDauer)
{
    CFehlerortContainerWidget* c = container(fall(1, 0, {"010"}));
    CFehlerorteItemB* i = c->gib_itemvector()[0];
    EXPECT_TRUE(i->fausdauerEdit->isHidden());
    EXPECT_TRUE(i->fschaedencheckBox->isHidden());
    EXPECT_TRUE(i->buttonEDBerechnen->isHidden());
    // The counter-check in the same mode: voltage group 2 keeps the duration field, so it is the
    // combination that hides it and not the mode alone.
    CFehlerortContainerWidget* m = container(fall(1, 2, {"010"}));
    EXPECT_FALSE(m->gib_itemvector()[0]->fausdauerEdit->isHidden());
}

TEST_F(Fehlerorte, Code000SchliesstDauerUndSetztSchadenNein)
{
    CStoerung* s = fall(1, 2, {"000", "010"});
    // Hours are stored on purpose: with code 000 the duration field must still come up empty and
    // disabled.
    s->gib_fehlerorte()[0]->setze_ausdauer_direkt(2.0);
    CFehlerortContainerWidget* c = container(s);
    CFehlerorteItemB* null = c->gib_itemvector()[0];
    EXPECT_FALSE(null->fausdauerEdit->isEnabled());
    EXPECT_TRUE(null->fausdauerEdit->text().isEmpty());
    EXPECT_FALSE(null->buttonEDBerechnen->isEnabled());
    // Entry 1 of the box is the answer no, stored as 0. Loading writes it for code 000 only; the
    // second location keeps 2, the value of a question not yet answered.
    EXPECT_EQ(null->fschaedencheckBox->currentIndex(), 1);
    EXPECT_EQ(s->gib_fehlerorte()[0]->gib_schaden(), 0u);
    EXPECT_EQ(s->gib_fehlerorte()[1]->gib_schaden(), 2u);
}

TEST_F(Fehlerorte, GlobalerSchreibschutzErzwingtKeineSchadenantwort)
{
    // Has to be set before the container loads, because loading is what would force the damage
    // answer. The fault's own write status is on, so this shows that the global protection wins:
    // the fields are closed, but the stored value stays 2 and does not become 0.
    setze_stoerung_schreibschutz_global(true);
    CStoerung* s = fall(1, 2, {"000"});
    CFehlerortContainerWidget* c = container(s);
    EXPECT_FALSE(c->gib_itemvector()[0]->fausdauerEdit->isEnabled());
    EXPECT_FALSE(c->gib_itemvector()[0]->buttonEDBerechnen->isEnabled());
    EXPECT_EQ(s->gib_fehlerorte()[0]->gib_schaden(), 2u);
}

TEST_F(Fehlerorte, NichtEditierbarSchreibtNichts)
{
    CStoerung* s = fall(1, 2, {"010", "203"});
    CFehlerortContainerWidget* c = container(s);
    c->setze_editierbar(false);
    CFehlerorteItemB* i = c->gib_itemvector()[0];
    CVDNFehlerort* fo = i->gib_fehlerort();

    EXPECT_FALSE(i->ftextlineEdit->isEnabled());
    EXPECT_FALSE(i->fdeleteButton->isEnabled());
    EXPECT_FALSE(c->gib_header()->fneuerFehlerortButton->isEnabled());
    // setText() sends its change signal even when the field is disabled. So being greyed out does
    // not protect the record; the handlers behind the fields have to refuse the write themselves.
    i->ftextlineEdit->setText(QStringLiteral("Trafo 3"));
    i->fbetriebsmittelEdit->setText(QStringLiteral("4711"));
    i->fschaedencheckBox->setCurrentIndex(2);
    i->schadenChangedSlot();
    i->fausdauerEdit->setText(QStringLiteral("1:30"));
    i->ffehlerortAuswahl->gib_edit()->setText(QStringLiteral("203"));
    // Setting the text does not send editingFinished, which normally comes with Return or on
    // leaving the field, so the test sends it itself.
    emit i->ffehlerortAuswahl->gib_edit()->editingFinished();
    // The slots are called directly because a click on a disabled button does nothing and would
    // never reach them. Each has to check the read-only state on its own.
    i->entferne_item();
    c->neuer_fehlerort_slot();
    c->fwaehle_ersten = [](const std::vector<CQString>&) { return 2; };
    c->erster_fehlerort_slot();

    EXPECT_TRUE(fo->gib_betriebsmittelname().isEmpty());
    EXPECT_TRUE(fo->gib_betriebsmittelkenn().isEmpty());
    // 2 for the damage and the large number for the duration are what an untouched location holds,
    // so neither the box nor the text 1:30 got through.
    EXPECT_EQ(fo->gib_schaden(), 2u);
    EXPECT_EQ(fo->gib_ausdauer(), 99999999.0);
    EXPECT_EQ(fo->gib_vdn_code(), "010");
    EXPECT_EQ(s->gib_fehlerorte().size(), 2u);
    EXPECT_EQ(s->gib_fehlerorte()[0], fo);
}

TEST_F(Fehlerorte, ItemLaedtUndSchreibtSeineFelder)
{
    CStoerung* s = fall(1, 2, {"010"});
    CVDNFehlerort* fo = s->gib_fehlerorte()[0];
    // The location codes the test chooses, in the record's catalogue.
    katalog_test::KatalogCodes kataloge;
    kataloge.setze(fo->gib_fehlerort_katalog(), {"010", "203"});
    fo->setze_betriebsmittelname(CQString("Kabel 12"));
    fo->setze_betriebsmittelkenn(CQString("K12"));
    CFehlerortContainerWidget* c = container(s);
    CFehlerorteItemB* i = c->gib_itemvector()[0];
    EXPECT_EQ(i->ftextlineEdit->text(), QStringLiteral("Kabel 12"));
    EXPECT_EQ(i->fbetriebsmittelEdit->toolTip(), QStringLiteral("Betriebsmittel-ID: K12"));
    EXPECT_TRUE(i->fausdauerEdit->text().isEmpty());
    // Filling the fields while loading must not run back through the change handlers and alter the
    // stored key.
    EXPECT_EQ(fo->gib_betriebsmittelkenn(), CQString("K12"));

    struct Schaden {
        unsigned gespeichert;
        int index;
    };
    // The position in the box and the stored value differ: entry 0 is stored as 2, entry 1 as 0
    // and entry 2 as 1. The order of the cases ends on the unanswered state.
    for (const Schaden& f : {Schaden{0, 1}, Schaden{1, 2}, Schaden{2, 0}}) {
        i->fschaedencheckBox->setCurrentIndex(f.index);
        i->schadenChangedSlot();
        EXPECT_EQ(fo->gib_schaden(), f.gespeichert) << f.index;
    }

    i->fbetriebsmittelEdit->setText(QStringLiteral("X9"));
    EXPECT_EQ(fo->gib_betriebsmittelkenn(), CQString("X9"));
    EXPECT_EQ(i->fbetriebsmittelEdit->toolTip(), QStringLiteral("Betriebsmittel-ID: X9"));
    i->ftextlineEdit->setText(QStringLiteral("Muffe"));
    EXPECT_EQ(fo->gib_betriebsmittelname(), CQString("Muffe"));

    // Hours and minutes become decimal hours: 1:30 is stored as 1.5. A text that cannot be read,
    // or an empty one, resets the duration to not set; the 1.5 from before must not survive
    // unnoticed behind a field that shows something else.
    i->fausdauerEdit->setText(QStringLiteral("1:30"));
    EXPECT_DOUBLE_EQ(fo->gib_ausdauer(), 1.5);
    i->fausdauerEdit->setText(QStringLiteral("1:x"));
    EXPECT_EQ(fo->gib_ausdauer(), 99999999.0);
    i->fausdauerEdit->setText(QString());
    EXPECT_EQ(fo->gib_ausdauer(), 99999999.0);

    i->ffehlerortAuswahl->gib_edit()->setText(QStringLiteral("203"));
    emit i->ffehlerortAuswahl->gib_edit()->editingFinished();
    EXPECT_EQ(fo->gib_vdn_code(), "203");
}

TEST_F(Fehlerorte, KundeEinsNimmtNurGanzeZahlenAlsKennung)
{
    kunde(1);
    CStoerung* s = fall(1, 2, {"010"});
    CVDNFehlerort* fo = s->gib_fehlerorte()[0];
    fo->setze_betriebsmittelkenn(CQString("12"));
    CFehlerorteItemB* i = container(s)->gib_itemvector()[0];
    // Customer version 1 accepts whole numbers only. The rejected text puts the field back to 12,
    // so screen and record stay the same. Clearing the field is allowed and empties the key.
    i->fbetriebsmittelEdit->setText(QStringLiteral("12a"));
    EXPECT_EQ(fo->gib_betriebsmittelkenn(), CQString("12"));
    EXPECT_EQ(i->fbetriebsmittelEdit->text(), QStringLiteral("12"));
    i->fbetriebsmittelEdit->setText(QStringLiteral("345"));
    EXPECT_EQ(fo->gib_betriebsmittelkenn(), CQString("345"));
    i->fbetriebsmittelEdit->setText(QString());
    EXPECT_TRUE(fo->gib_betriebsmittelkenn().isEmpty());
}

TEST_F(Fehlerorte, SchaltversagerZeigtEreignisfelderOhneLoeschen)
{
    CStoerung* s = fall(1, 2, {});
    s->setze_schaltversager(true);
    s->neuer_fehlerort(true)->setze_betriebsmittel(CQString("GB-4"));
    CFehlerortContainerWidget* c = container(s);
    CFehlerorteItemB* i = c->gib_itemvector()[0];
    EXPECT_TRUE(c->gib_header()->fneuerFehlerortButton->isHidden());
    EXPECT_EQ(i->fausfallarttextLabel->text(), QStringLiteral("Ereignisursache"));
    EXPECT_EQ(i->fursachetextLabel->text(), QStringLiteral("Zuständige Betriebsstelle"));
    EXPECT_EQ(i->fgbetriebsmittelEdit->text(), QStringLiteral("GB-4"));
    EXPECT_TRUE(i->ffehlerortAuswahl->isHidden());
    EXPECT_TRUE(i->fausdauerEdit->isHidden());
    EXPECT_FALSE(i->fdeleteButton->isEnabled());
    // Lifting the delete lock must not enable the button here: a switching failure keeps its one
    // location whatever the lock says. The direct call to entferne_item() below has to respect
    // that as well.
    i->setze_loeschen_gesperrt(false);
    EXPECT_FALSE(i->fdeleteButton->isEnabled());
    i->entferne_item();
    EXPECT_EQ(s->gib_fehlerorte().size(), 1u);
}

TEST_F(Fehlerorte, SchadenstextAusDemSchadensmodul)
{
    CStoerung* s = fall(1, 2, {"010"});
    s->gib_fehlerorte()[0]->fuege_schadennr_hinzu(CQString("11"));
    s->gib_fehlerorte()[0]->fuege_schadennr_hinzu(CQString("12"));
    // The hook reports by its return value whether the damage exists. For 12 it returns false, and
    // the item writes a note with the number in its place instead of dropping it; the parts are
    // joined with a semicolon.
    gib_fehlerort_items().gib_schadenort_text = [](const CStoerung&, const CQString& nr, CQString& text) {
        if (nr != CQString("11")) return false;
        text = CQString("Muffe Nord");
        return true;
    };
    CFehlerorteItemB* i = container(s)->gib_itemvector()[0];
    EXPECT_EQ(i->fschadentextLabel->text(), QStringLiteral("Muffe Nord; Schaden '12' nicht vorhanden"));
}

// Under capture scheme C a damage that names another fault location is
// marked; in order, the second location's damage naming place 2 is not.
TEST_F(Fehlerorte, SchadenDesSchemasCMitFalscherFehlerortnummer)
{
    CStoerung* s = fall(1, 2, {"010", "203"});
    s->gib_fehlerorte()[0]->fuege_schadennr_hinzu(CQString("11"));
    s->gib_fehlerorte()[1]->fuege_schadennr_hinzu(CQString("12"));
    s->gib_fehlerorte()[1]->fuege_schadennr_hinzu(CQString("13"));
    SFehlerortItems& hooks = gib_fehlerort_items();
    // The place each damage claims to belong to, counted from one. 11 sits on the first location
    // but names 2, and 13 sits on the second but names 1, so both are marked; 12 matches its
    // place.
    const std::map<QString, unsigned> platz{{"11", 2}, {"12", 2}, {"13", 1}};
    hooks.gib_schadenort_text = [](const CStoerung&, const CQString& nr, CQString& text) {
        text = CQString(QStringLiteral("Ort ") + nr);
        return true;
    };
    hooks.finde_schaden = [&platz](const CStoerung&, const CQString& nr) {
        SFehlerortItems::SSchaden d;
        d.nummer = nr;
        d.fo_nummer = platz.at(nr);
        return std::optional<SFehlerortItems::SSchaden>(d);
    };
    bool schema_c = true;
    hooks.ist_erfassungsschema_c = [&schema_c] { return schema_c; };
    CFehlerortContainerWidget* c = container(s);
    EXPECT_EQ(c->gib_itemvector()[0]->gib_schadenstext(), CQString("Ort 11(Achtung:FO Nr. falsch)"));
    EXPECT_EQ(c->gib_itemvector()[1]->gib_schadenstext(), CQString("Ort 12; Ort 13(Achtung:FO Nr. falsch)"));
    // The hook reads this flag by reference, so the change takes effect without rebuilding the
    // container. The text is put together anew on each call, and outside scheme C the wrong place
    // goes unmarked.
    schema_c = false;
    EXPECT_EQ(c->gib_itemvector()[0]->gib_schadenstext(), CQString("Ort 11"));
}

TEST_F(Fehlerorte, KundenitemNebenJedemStandarditem)
{
    // A customer item is its own widget, owned through it.
    struct Kunde : QLabel, CFehlerortKundenitem {
        explicit Kunde(QWidget* eltern) : QLabel(eltern), w(this) {}
        QWidget* gib_widget() override { return this; }
        void setze_fehlerort(CVDNFehlerort* f) override { fehlerort = f; }
        void setze_nummer(int n) override { setText(QString::number(n)); }
        void setze_bearbeitbar(bool b) override { bearbeitbar = b; }
        QLabel* w;
        bool bearbeitbar = true;
        CVDNFehlerort* fehlerort = nullptr;
    };
    std::vector<Kunde*> gebaut;
    SKundenitemArt art;
    // Called once for each standard item while the container builds its list. The test only keeps
    // pointers, in the order of creation; the widgets belong to the parent passed in.
    art.erzeuge = [&](QWidget* eltern, CErfassungsform*) {
        gebaut.push_back(new Kunde(eltern));
        return gebaut.back();
    };
    // The registration and the customer version must both be in place before the container loads,
    // since the customer items are created along with the standard ones.
    registriere_kundenitem(EKundenitem::ledravon, art);
    kunde(33);
    CStoerung* s = fall(1, 2, {"010", "203"});
    CFehlerortContainerWidget* c = container(s);
    // Removed at once so that no later test inherits the factory; the items already built are not
    // affected, as the checks below show.
    entferne_kundenitem_registrierung(EKundenitem::ledravon);
    ASSERT_EQ(gebaut.size(), 2u);
    EXPECT_EQ(c->gib_kundenitem(c->gib_itemvector()[1]), gebaut[1]);
    EXPECT_EQ(gebaut[1]->fehlerort, s->gib_fehlerorte()[1]);
    EXPECT_EQ(gebaut[1]->w->text(), QStringLiteral("2"));
    c->setze_editierbar(false);
    EXPECT_FALSE(gebaut[0]->bearbeitbar);
}

TEST_F(Fehlerorte, ContainerMitDreiFehlerortenPasst)
{
    CFehlerortContainerWidget* c = container(fall(1, 2, {"010", "203", "501"}));
    c->resize(900, 700);
    c->show();
    // The container is given a size and shown first, because the layout has to be worked out
    // before the check can tell whether texts fit.
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(c));
    const QString ablage = QStringLiteral(ORVESTA_TEST_ARTEFAKTE);
    QDir().mkpath(ablage);
    EXPECT_TRUE(c->grab().save(ablage + QStringLiteral("/fehlerortcontainer.png")));
}

TEST_F(Fehlerorte, FormZeigtDenContainerAufSeinemReiter)
{
    // Has to come before the form is built, which then takes the container in as one of its pages.
    registriere_fehlerortcontainer();
    CStoerung* s = fall(1, 2, {"010", "203", "501"});
    // Shown read-only, so that the form asks nothing about another editor.
    s->setze_schreibstatus(false);
    auto* f = form();
    const bool ohne = false;
    f->zeige_stoerung(s, &ohne);
    auto* c = f->findChild<CFehlerortContainerWidget*>(QStringLiteral("CFehlerortContainerWidget"));
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(orte_der_items(*c), s->gib_fehlerorte());
    auto* reiter = f->findChild<QTabWidget*>(QStringLiteral("ftabWidget"));
    ASSERT_NE(reiter, nullptr);
    // The container is itself the page of the tab widget and not a child of one, so indexOf()
    // finds it directly; -1 would mean that it sits elsewhere in the form.
    const int index = reiter->indexOf(c);
    ASSERT_GE(index, 0);
    EXPECT_EQ(reiter->tabText(index), QStringLiteral("Fehlerorte und Störungsverlauf"));
    // The page has to be the current one: a page in the background stays hidden, so neither the
    // text check nor the saved picture would cover the container as a user sees it.
    reiter->setCurrentIndex(index);
    f->resize(1100, 800);
    f->show();
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(c));
    const QString ablage = QStringLiteral(ORVESTA_TEST_ARTEFAKTE);
    QDir().mkpath(ablage);
    EXPECT_TRUE(f->grab().save(ablage + QStringLiteral("/stoerungserfassung_fehlerorte.png")));
}

}  // namespace
