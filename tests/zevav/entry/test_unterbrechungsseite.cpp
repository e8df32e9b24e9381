// The supply-interruption tab: which list mode, row kind and head a fault
// gets, rows or stage list, new stages and their default times, the
// customer-transformer stage, numbering, removal, delete all, refresh,
// read-only faults, the page's commands, the heads and the single-stage
// dialog, and the tab inside the fault entry form.
#include "zevav/entry/cunterbr_einzel.h"
#include "zevav/entry/cunterbrechungmodus.h"
#include "zevav/entry/cvu_liste.h"
#include "zevav/entry/cvu_widget.h"
#include "zevav/entry/unterbrechung_koepfe.h"
#include "zevav/entry/vu_seitenwerte.h"

#include "tests/foundation/widgets/zeithilfen.h"
#include "tests/support/formpruefung.h"
#include "tests/zevav/entry/erfassung_testhilfe.h"
#include "tests/zevav/entry/unterbrechung_testhilfe.h"

#include "zevav/model/auftrag.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/netzxml_element.h"
#include "zevav/model/stromglobal.h"

#include "foundation/core/fangen.h"
#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/einstellungen/einstellungsoptionen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/widgets/clineedit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <memory>
#include <tuple>

namespace {

using erfassung_test::ErfassungTest;
using unterbrechung_test::CTestZeile;
using unterbrechung_test::CTestZeilen;

// Stands in for the shell's message service during a test: a warning is appended to gesehen and
// answered with KNOPF_OK at once, so no box opens that somebody would have to close. Tests read
// the list to see how many warnings a command raised.
class CMeldungen : public CShellDienste {
public:
    int melde_warnung(QWidget*, const CQString&, const CQString& text, int, int) override
    {
        gesehen << QString(text);
        return KNOPF_OK;
    }
    QStringList gesehen;
};

// Clicks the button with that text in the next modal message box.
void klicke_in_frage(const QString& knopf)
{
    // Has to be armed before the call that opens the box. A modal box runs its own event loop, and
    // the zero-delay timer fires inside it. The return after the click leaves both loops, since
    // the click closes the box whose buttons are being walked. If no visible box has a button with
    // this exact text, nothing is clicked and the box stays open.
    QTimer::singleShot(0, [knopf] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible())
                for (QAbstractButton* b : box->buttons())
                    if (b->text() == knopf) return b->click();
    });
}

// Surrounds each test with a known global state. The initialiser list reads the list setting and
// the services before the constructor body overwrites them, and the destructor writes those two
// back. Pages made by zeige stay alive until teardown, so one test can hold several.
class Unterbrechungsseite : public ErfassungTest {
protected:
    Unterbrechungsseite()
        : fanzahl(gib_uint_einstellung("/Privat/Anzahl VU in Liste")), fdienste(gib_unterbrechungsdienste()),
          fshell(&gib_shell_dienste())
    {
        kunde(0);
        setze_anzahl_vu_in_liste(5);
        // Starts with no service set: no stage list, generator or stage dialog. A test that needs
        // one fills the entry itself or calls registriere_unterbrechungsseite.
        gib_unterbrechungsdienste() = SUnterbrechungsDienste();
        setze_shell_dienste(&fmeldungen);
    }
    ~Unterbrechungsseite() override
    {
        // The pages go first, while the message service and the replaced services are still in
        // place.
        fseiten.clear();
        // Destroys widgets queued with deleteLater now. Otherwise they would live on into a later
        // event loop, after the state they were built with has been replaced.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // fmeldungen is a member and dies right after this body, so the global pointer to it has
        // to be dropped here.
        setze_shell_dienste(nullptr);
        gib_unterbrechungsdienste() = fdienste;
        setze_anzahl_vu_in_liste(fanzahl);
    }

    // A writable fault with its begin time.
    CStoerung* fall(int modus, int spgruppe, unsigned jahr = 2024)
    {
        // The begin is 07:00 on 2 February of the given year. Stages made with stufe start at 8 or
        // later in these tests, so a time taken from the fault can be told apart from one taken
        // from a stage.
        CStoerung* s = stoerung(modus, spgruppe, true, jahr);
        s->setze_schreibstatus(true);
        s->setze_ta(CZeitVDN(2, 2, static_cast<int>(jahr), 7, 0, 0, 0));
        return s;
    }
    static CVersorgungsstufen* stufe(CStoerung* s, int stunde, int dauer_min, int typ = 0)
    {
        // The stage goes straight into the fault, and the direct setters tell no page about it. A
        // page already shown has to be refreshed before it knows the stage. Hour and length give
        // the times on the fault's day: stufe(s, 8, 45) runs from 08:00 to 08:45.
        CVersorgungsstufen* v = s->neue_versorgungsstufe(true);
        const int jahr = static_cast<int>(s->gib_jahr());
        v->setze_beginn_direkt(CZeitVDN(2, 2, jahr, stunde, 0, 0, 0));
        CZeitVDN ende(2, 2, jahr, stunde, 0, 0, 0);
        ende.addiere_sekunden(dauer_min * 60);
        v->setze_ende_direkt(ende);
        v->setze_unterbr_scheinleistung_direkt(1.0);
        v->setze_vutyp(typ);
        return v;
    }

    // tab is the owner; container and modus are plain pointers for the tests and may be used only
    // while tab lives.
    struct SSeite {
        std::unique_ptr<QWidget> tab;
        CUnterbrechContainerWidget* container = nullptr;
        CUnterbrechungModus* modus = nullptr;
    };
    // The tab as the entry form builds it.
    SSeite& zeige(CStoerung* s)
    {
        auto seite = std::make_unique<SSeite>();
        seite->tab = std::make_unique<QWidget>();
        auto* grid = new QGridLayout(seite->tab.get());
        // The container comes first because the mode is built with it. The mode is then attached
        // to the container before it receives the fault, so head and rows have their place when
        // the fault's stages are shown.
        seite->container = new CUnterbrechContainerWidget(seite->tab.get(), CQString("CUnterbrechcontainerwidget"),
                                                          Qt::WindowFlags(), s, false);
        seite->modus = erzeuge_unterbrechungsmodus(gib_unterbrechungsart(*s), grid, seite->tab.get(), seite->container);
        seite->container->setze_modus(seite->modus, true);
        seite->modus->setze_stoerung(s, nullptr, nullptr);
        fseiten.push_back(std::move(seite));
        return *fseiten.back();
    }
    static std::vector<int> nummern(const CUnterbrechungModus& m)
    {
        // Numbers in the order of the rows on the page, not sorted. {2, 1} therefore means that
        // the upper row carries number 2. The cast relies on the rows being the test row kind.
        std::vector<int> n;
        for (int i = 0; i < m.anzahl_items(); ++i) n.push_back(static_cast<CTestZeile*>(m.gib_item(i)->gib_widget())->fnummer_wert);
        return n;
    }

    unsigned fanzahl;
    SUnterbrechungsDienste fdienste;
    CShellDienste* fshell;
    CMeldungen fmeldungen;
    CTestZeilen fzeilen;
    // Holds pointers rather than values, so that the references handed out by zeige stay valid
    // when the vector grows.
    std::vector<std::unique_ptr<SSeite>> fseiten;
};

// Mode, row kind, head and the two flags per fault.
TEST_F(Unterbrechungsseite, ModusZeileUndKopfJeStoerung)
{
    // The first two fields choose the fault, the others are what the page must make of it. With
    // modus 1 the voltage group decides between NS, MS and HS; the cases with modus 2 and 3 end in
    // OE.
    struct Fall {
        int modus, spgruppe;
        EUnterbrechungsmodus art;
        const char* zeile;
        const char* kopf;
        bool leistungsbezogen, kundengenau;
    };
    // Switched on for the whole table, so a false in the last column comes from the list mode and
    // not from the setting: the NS and HS rows stay without the flag even now.
    setze_einstellung_wert("/Orvesta/Kundengenaueerfassung", true);
    const Fall faelle[] = {
        {1, 0, EUnterbrechungsmodus::NS, "UnterbrechungNS", "CUnterbrNSHead", true, false},
        {1, 2, EUnterbrechungsmodus::MS, "UnterbrechungMS", "CUnterbrMSHead", true, true},
        {1, 5, EUnterbrechungsmodus::HS, "UnterbrechungHS", "CUnterbrHSHead", true, false},
        {2, 2, EUnterbrechungsmodus::OE, "UnterbrechungOE", "CUnterbrOEHead", false, true},
        {3, 5, EUnterbrechungsmodus::OE, "UnterbrechungOE", "CUnterbrOEHead", true, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.zeile);
        CStoerung* s = fall(f.modus, f.spgruppe);
        stufe(s, 8, 30);
        EXPECT_EQ(gib_unterbrechungsart(*s), f.art);
        SSeite& p = zeige(s);
        ASSERT_NE(p.container->gib_kopf(), nullptr);
        EXPECT_EQ(p.container->gib_kopf()->objectName(), QString::fromLatin1(f.kopf));
        // The object name is just a string that was set, while className comes from the meta
        // object. Checking both also catches a head of the wrong class, or one without its own
        // Q_OBJECT.
        EXPECT_STREQ(p.container->gib_kopf()->metaObject()->className(), f.kopf);
        ASSERT_EQ(p.modus->anzahl_items(), 1);
        auto* z = static_cast<CTestZeile*>(p.modus->gib_item(0)->gib_widget());
        EXPECT_EQ(z->objectName(), QString::fromLatin1(f.zeile));
        EXPECT_EQ(z->parentWidget(), p.container->gib_zeilenbereich());
        EXPECT_EQ(z->fleistungsbezogen, f.leistungsbezogen);
        EXPECT_EQ(z->fkundengenau, f.kundengenau);
        // Rows made for stages the fault already had are not marked as new; the mark belongs to
        // stages added by a command on the page.
        EXPECT_FALSE(z->fneu);
    }
    setze_einstellung_wert("/Orvesta/Kundengenaueerfassung", false);
}

// Rows while the fault has fewer stages than the setting, else the list.
TEST_F(Unterbrechungsseite, ZeilenOderListeNachEinstellung)
{
    int listen = 0;
    // A plain label is enough as a list here, since the page takes any QWidget. The counter shows
    // that the list is built once in list layout and not at all in row layout.
    gib_unterbrechungsdienste().erzeuge_vu_liste = [&listen](QWidget* eltern, const CQString& name, CStoerung*,
                                                             QWidget*, QWidget*) {
        ++listen;
        auto* w = new QLabel(eltern);
        w->setObjectName(QString(name));
        return w;
    };
    struct Fall {
        unsigned einstellung;
        int stufen;
        bool liste;
    };
    // Pairs of setting and stage count around the limit. With setting 5, four stages still give
    // rows and the fifth gives the list. Setting 0 gives the list even for a fault without stages,
    // because 0 is not less than 0.
    for (const Fall f : {Fall{0, 0, true}, Fall{5, 4, false}, Fall{5, 5, true}, Fall{5, 0, false}}) {
        SCOPED_TRACE(testing::Message() << f.einstellung << "/" << f.stufen);
        setze_anzahl_vu_in_liste(f.einstellung);
        CStoerung* s = fall(1, 2);
        for (int i = 0; i < f.stufen; ++i) stufe(s, 8 + i, 10);
        // listen keeps counting over all cases, so each case compares the difference to the count
        // before its own page.
        const int vorher = listen;
        SSeite& p = zeige(s);
        EXPECT_EQ(p.container->ist_listenansicht(), f.liste);
        EXPECT_EQ(p.container->gib_kopf() != nullptr, !f.liste);
        EXPECT_EQ(p.modus->anzahl_items(), f.liste ? 0 : f.stufen);
        EXPECT_EQ(listen - vorher, f.liste ? 1 : 0);
        EXPECT_EQ(p.modus->gib_vu_liste() != nullptr, f.liste);
    }
    // Without a stage list the list area stays empty and the page works.
    gib_unterbrechungsdienste().erzeuge_vu_liste = nullptr;
    setze_anzahl_vu_in_liste(0);
    CStoerung* s = fall(1, 2);
    stufe(s, 8, 10);
    SSeite& p = zeige(s);
    EXPECT_EQ(p.modus->gib_vu_liste(), nullptr);
    // The totals do not depend on the list widget: the begin is still read from the fault and
    // shown.
    EXPECT_EQ(p.modus->gib_vu_widget()->form.ftvatextLabel->text(), vu_seite::zeit_text(s->gib_vu_beginn(0, 0)));
}

// The real stage list on the page: its changes reach the page of the
// matching list mode only, and the page's edit state reaches the list.
TEST_F(Unterbrechungsseite, StufenlisteMeldetAenderungenAnDieSeite)
{
    // The fixture does not save this link between list and page, so the test keeps a copy and puts
    // it back at its end.
    const SVuListeAnbindung anbindung = gib_vu_liste_anbindung();
    registriere_vu_liste();
    registriere_unterbrechungsseite();
    // With setting 0 the two stages below are already enough for the list layout.
    setze_anzahl_vu_in_liste(0);
    CStoerung* s = fall(1, 2);
    CVersorgungsstufen* v = stufe(s, 8, 10);
    stufe(s, 9, 10);
    SSeite& p = zeige(s);
    auto* liste = qobject_cast<CVU_liste*>(p.modus->gib_vu_liste());
    ASSERT_NE(liste, nullptr);
    QLabel* beginn = p.modus->gib_vu_widget()->form.ftvatextLabel;
    const QString vorher = beginn->text();
    // The stage now begins at 07:30 instead of 08:00, ahead of the other one at 09:00, so the
    // page's begin text has to change. The direct setter reports nothing, which leaves the old
    // text standing until a change is announced.
    v->setze_beginn_direkt(CZeitVDN(2, 2, 2024, 7, 30, 0, 0));
    // The fault is shown in mode MS, so a change announced for HS must be ignored. The same call
    // with MS then updates the text.
    gib_vu_liste_anbindung().melde_aenderung(p.container, nullptr, EUnterbrechungsmodus::HS);
    EXPECT_EQ(beginn->text(), vorher);
    gib_vu_liste_anbindung().melde_aenderung(p.container, nullptr, EUnterbrechungsmodus::MS);
    EXPECT_EQ(beginn->text(), vu_seite::zeit_text(s->gib_vu_beginn(0, 0)));
    EXPECT_NE(beginn->text(), vorher);
    EXPECT_TRUE(liste->ist_editierbar());
    // The switch is made at the container, and the list has to follow without being told
    // separately.
    p.container->setze_editierbar(false);
    EXPECT_FALSE(liste->ist_editierbar());
    gib_vu_liste_anbindung() = anbindung;
}

// A new stage starts and ends at the fault's begin, the next at the end
// of the last stage of the list; numbers follow begin order.
TEST_F(Unterbrechungsseite, NeueStufeVorgabezeitUndNummern)
{
    CStoerung* s = fall(1, 2);
    // Grouping decides which time of the last stage the next one takes over: its end when
    // ungrouped, as here, or its begin when grouped, as at the end of this test.
    s->setze_vu_gruppiert(false);
    SSeite& p = zeige(s);
    ASSERT_EQ(p.modus->anzahl_items(), 0);
    // The first stage is made through the button, the later ones by calling the slot, so the
    // button's connection is covered as well.
    p.modus->gib_vu_widget()->form.neuVersorgButton->click();
    ASSERT_EQ(s->gib_versorgungsstufen().size(), 1u);
    CVersorgungsstufen* erste = s->gib_versorgungsstufen()[0];
    // With no earlier stage both times are the fault's 07:00, which makes a stage of zero length
    // until somebody enters an end.
    EXPECT_EQ(erste->gib_beginn_direkt(), s->gib_ta());
    EXPECT_EQ(erste->gib_ende_direkt(), s->gib_ta());
    ASSERT_EQ(p.modus->anzahl_items(), 1);
    EXPECT_TRUE(static_cast<CTestZeile*>(p.modus->gib_item(0)->gib_widget())->fneu);
    // Moves the end away from the begin. The second stage must now start at 09:00; a 07:00 would
    // mean it had taken the fault's begin or the first stage's begin.
    erste->setze_ende_direkt(CZeitVDN(2, 2, 2024, 9, 0, 0, 0));
    p.modus->neue_unterbrechung_slot();
    CVersorgungsstufen* zweite = s->gib_versorgungsstufen()[1];
    EXPECT_EQ(zweite->gib_beginn_direkt(), erste->gib_ende_direkt());
    EXPECT_EQ(nummern(*p.modus), (std::vector<int>{1, 2}));
    // The stage added last but beginning first gets number 1.
    zweite->setze_beginn_direkt(CZeitVDN(2, 2, 2024, 6, 0, 0, 0));
    // The begin was changed behind the page's back, hence the refresh. The rows keep their places
    // and just the numbers change: the upper row begins at 07:00 and gets 2, the lower one at
    // 06:00 and gets 1.
    p.modus->refreshVersorgung_slot();
    EXPECT_EQ(nummern(*p.modus), (std::vector<int>{2, 1}));
    // Grouped by stations the next stage starts at the last one's begin.
    s->setze_vu_gruppiert(true);
    p.modus->neue_unterbrechung_slot();
    // The last stage in the list is zweite, so the third one begins at its 06:00. Last means last
    // in the fault's list, not latest in time.
    EXPECT_EQ(s->gib_versorgungsstufen()[2]->gib_beginn_direkt(), zweite->gib_beginn_direkt());
}

// The customer-transformer command works for the MS fault and does nothing for the NS and OE
// faults. The new stage has type 1. After a stage of type 0 it takes over both times, so 08:00 to
// 08:45 is repeated; after a stage of type 2 it is added with invalid times.
TEST_F(Unterbrechungsseite, KundentrafoStufe)
{
    struct Fall {
        int modus, spgruppe, letzter_typ;
        bool neu, zeiten;
    };
    for (const Fall f : {Fall{1, 0, 0, false, false}, Fall{2, 2, 0, false, false}, Fall{1, 2, 0, true, true},
                         Fall{1, 2, 2, true, false}}) {
        SCOPED_TRACE(testing::Message() << f.modus << "/" << f.spgruppe << "/" << f.letzter_typ);
        CStoerung* s = fall(f.modus, f.spgruppe);
        CVersorgungsstufen* letzte = stufe(s, 8, 45, f.letzter_typ);
        SSeite& p = zeige(s);
        p.modus->neue_unterbrechung_kunden_slot();
        ASSERT_EQ(s->gib_versorgungsstufen().size(), f.neu ? 2u : 1u);
        // For the faults where the command is refused, the unchanged stage count is the whole
        // result; there is no second stage to look at.
        if (!f.neu) continue;
        CVersorgungsstufen* v = s->gib_versorgungsstufen()[1];
        EXPECT_EQ(v->gib_vutyp(), 1);
        EXPECT_EQ(!v->gib_beginn_direkt().ist_ungueltig(), f.zeiten);
        if (f.zeiten) {
            EXPECT_EQ(v->gib_beginn_direkt(), letzte->gib_beginn_direkt());
            EXPECT_EQ(v->gib_ende_direkt(), letzte->gib_ende_direkt());
        }
        EXPECT_EQ(p.modus->anzahl_items(), 2);
    }
}

// A row removes its stage from the fault; the others are numbered again;
// an adapter of another list changes nothing here.
TEST_F(Unterbrechungsseite, EntfernenUndFremdesItem)
{
    CStoerung* s = fall(1, 2);
    stufe(s, 8, 10);
    stufe(s, 9, 10);
    stufe(s, 10, 10);
    SSeite& p = zeige(s);
    auto* mitte = static_cast<CTestZeile*>(p.modus->gib_item(1)->gib_widget());
    // Fetched before the removal. Afterwards the stage is gone, and the pointer serves as an
    // address to compare with, not to read through.
    CVersorgungsstufen* weg = mitte->fstufe;
    mitte->entfernen();
    EXPECT_EQ(s->gib_versorgungsstufen().size(), 2u);
    EXPECT_EQ(std::count(s->gib_versorgungsstufen().begin(), s->gib_versorgungsstufen().end(), weg), 0);
    EXPECT_EQ(p.modus->anzahl_items(), 2);
    // The row is closed by hiding it and is not destroyed on the spot, which is why mitte can
    // still be asked here and used again below.
    EXPECT_TRUE(mitte->isHidden());
    // The rows of 08:00 and 10:00 are left and must read 1 and 2, not 1 and 3.
    EXPECT_EQ(nummern(*p.modus), (std::vector<int>{1, 2}));

    // An adapter that is not this list's and whose stage is gone already.
    unterbrechung_test::CTestItem fremd(mitte, weg);
    // fremd carries a row and a stage that once belonged to this list, yet is not one of its
    // adapters. The slot has to notice that without reading the stage, because weg no longer
    // points to one.
    p.modus->entferne_item_slot(&fremd);
    EXPECT_EQ(p.modus->anzahl_items(), 2);
    EXPECT_EQ(s->gib_versorgungsstufen().size(), 2u);
}

// Delete all asks first. Nein leaves both stages in the fault; Ja empties the fault, takes the
// rows off the page and clears the begin text.
TEST_F(Unterbrechungsseite, AlleLoeschenNurNachJa)
{
    CStoerung* s = fall(1, 2);
    stufe(s, 8, 10);
    stufe(s, 9, 10);
    SSeite& p = zeige(s);
    p.tab->show();
    klicke_in_frage(QStringLiteral("Nein"));
    p.modus->gib_vu_widget()->form.AlleVULoeschenButton->click();
    EXPECT_EQ(s->gib_versorgungsstufen().size(), 2u);
    std::vector<CTestZeile*> zeilen;
    // The row pointers are collected beforehand, because after the deletion the mode has no items
    // left through which they could be reached.
    for (int i = 0; i < p.modus->anzahl_items(); ++i)
        zeilen.push_back(static_cast<CTestZeile*>(p.modus->gib_item(i)->gib_widget()));
    klicke_in_frage(QStringLiteral("Ja"));
    p.modus->gib_vu_widget()->form.AlleVULoeschenButton->click();
    EXPECT_TRUE(s->gib_versorgungsstufen().empty());
    EXPECT_EQ(p.modus->anzahl_items(), 0);
    for (CTestZeile* z : zeilen) EXPECT_TRUE(z->isHidden());
    // With no stage left the begin is shown as empty text, not as some zero time.
    EXPECT_EQ(p.modus->gib_vu_widget()->form.ftvatextLabel->text(), QString());
}

// Refresh keeps the row of a stage removed elsewhere and adds a row for a
// stage that has none; an edit in a row reaches the page's totals.
TEST_F(Unterbrechungsseite, RefreshUndWertGeaendert)
{
    // With this setting an MS row has its customer-exact flag set; the customer count is edited
    // further down.
    setze_einstellung_wert("/Orvesta/Kundengenaueerfassung", true);
    CStoerung* s = fall(1, 2);
    CVersorgungsstufen* a = stufe(s, 8, 60);
    stufe(s, 9, 60);
    SSeite& p = zeige(s);
    auto* alt = static_cast<CTestZeile*>(p.modus->gib_item(0)->gib_widget());
    ASSERT_EQ(alt->fstufe, a);
    // One stage is added and another removed directly at the fault. The page learns of both in the
    // single refresh that follows.
    CVersorgungsstufen* c = stufe(s, 11, 30);
    s->entferne_versorgungsstufe(a, true);
    p.modus->refreshVersorgung_slot();
    // The row of the deleted stage is closed (its stage is gone); the new
    // stage's row comes last.
    ASSERT_EQ(p.modus->anzahl_items(), 2);
    EXPECT_TRUE(alt->isHidden());
    EXPECT_EQ(p.modus->gib_item(1)->gib_versorgungsstufe(), c);
    // The remaining stages begin at 09:00 and 11:00. The numbers close up although the row that
    // had number 1 is gone.
    EXPECT_EQ(nummern(*p.modus), (std::vector<int>{1, 2}));

    auto* z = static_cast<CTestZeile*>(p.modus->gib_item(1)->gib_widget());
    z->fkunden->setText(QString());
    // setText on a Qt line edit does not emit textEdited, so the signal is sent by hand to act as
    // typing. The 25 travels as the signal's argument.
    z->fkunden->textEdited(QStringLiteral("25"));
    EXPECT_EQ(c->gib_anz_unterbr_kunden_direkt(), 25u);
    // The labels are compared with what the fault now returns. They match only if the page read
    // its totals again after the edit.
    EXPECT_EQ(p.modus->gib_vu_widget()->form.frttextLabel->text(), vu_seite::zahl_text(s->gib_vu_anzahl(0, 1)));
    EXPECT_EQ(p.modus->gib_vu_widget()->form.fro3ctextLabel->text(),
              vu_seite::wert_text(s->gib_vu_wert_gefiltert(0, 1)));
    setze_einstellung_wert("/Orvesta/Kundengenaueerfassung", false);
}

// A read-only fault, or a page switched to read-only: rows disabled (also
// rows made later), and no command adds, removes or deletes a stage.
TEST_F(Unterbrechungsseite, SchreibgeschuetztAendertNichts)
{
    // Two ways to lock the same page. In the first pass the fault is read-only before the page is
    // built; in the second the page is switched while its rows already exist.
    for (bool gesperrt : {true, false}) {
        SCOPED_TRACE(gesperrt);
        CStoerung* s = fall(1, 2);
        stufe(s, 8, 10);
        stufe(s, 9, 10);
        if (gesperrt) s->setze_schreibstatus(false);
        SSeite& p = zeige(s);
        if (!gesperrt) p.container->setze_editierbar(false);
        auto* z = static_cast<CTestZeile*>(p.modus->gib_item(0)->gib_widget());
        EXPECT_FALSE(z->feditierbar);
        p.modus->neue_unterbrechung_slot();
        p.modus->neue_unterbrechung_kunden_slot();
        p.modus->gib_vu_widget()->form.neuVersorgButton->click();
        // No click on a message box is prepared here. The command has to give up before asking its
        // question, or the test would wait in the box.
        p.modus->LoescheAlleVU_slot();
        z->entfernen();
        z->fkunden->textEdited(QStringLiteral("7"));
        EXPECT_EQ(s->gib_versorgungsstufen().size(), 2u);
        EXPECT_EQ(p.modus->anzahl_items(), 2);
        // stufe does not set the customer count, so the stage must still return this untouched
        // value and not the 7 that was just sent.
        EXPECT_EQ(s->gib_versorgungsstufen()[0]->gib_anz_unterbr_kunden_direkt(), 99999999u);
        // The lock on the page can be lifted again. The existing rows become editable and the next
        // command brings the stage count from 2 to 3.
        if (!gesperrt) {
            p.container->setze_editierbar(true);
            EXPECT_TRUE(z->feditierbar);
            p.modus->neue_unterbrechung_slot();
            EXPECT_EQ(s->gib_versorgungsstufen().size(), 3u);
        }
    }
}

// Without a registered row kind the list shows no row; the stage stays.
TEST_F(Unterbrechungsseite, OhneZeilenartKeineZeile)
{
    // An empty function takes the place of the MS row kind, so the list has nothing to build its
    // rows with.
    registriere_unterbrechungszeile(EUnterbrechungsmodus::MS, FUnterbrechungszeile());
    CStoerung* s = fall(1, 2);
    stufe(s, 8, 10);
    SSeite& p = zeige(s);
    EXPECT_EQ(p.modus->anzahl_items(), 0);
    p.modus->neue_unterbrechung_slot();
    // The command adds the stage to the fault whether or not a row can be made for it: the count
    // goes from 1 to 2 while the page still shows no row.
    EXPECT_EQ(s->gib_versorgungsstufen().size(), 2u);
    EXPECT_EQ(p.modus->anzahl_items(), 0);
}

// Generators: absent gives a message; created stages get rows and the
// totals; nothing created changes nothing.
TEST_F(Unterbrechungsseite, GeneratorUndGrafik)
{
    CStoerung* s = fall(1, 2);
    SSeite& p = zeige(s);
    CVU_Widget* seite = p.modus->gib_vu_widget();
    // The fixture has emptied the services, so both commands find nothing to call and report one
    // warning each.
    seite->autoVersorg_slot();
    seite->visualisiere_slot();
    EXPECT_EQ(fmeldungen.gesehen.size(), 2);
    int aufrufe = 0;
    int neu = 2;
    bool gis = false;
    gib_unterbrechungsdienste().zeige_generator = [&](QWidget*, CStoerung* st, CVersorgungsstufen* einzel, QWidget*,
                                                      bool erstes, bool zweites) {
        ++aufrufe;
        EXPECT_EQ(einzel, nullptr);
        EXPECT_FALSE(erstes);
        gis = zweites;
        for (int i = 0; i < neu; ++i) stufe(st, 8 + i, 10);
        return neu;
    };
    seite->autoVersorg_slot();
    EXPECT_EQ(p.modus->anzahl_items(), 2);
    EXPECT_FALSE(gis);
    EXPECT_EQ(seite->form.ftvatextLabel->text(), vu_seite::zeit_text(s->gib_vu_beginn(0, 0)));
    // The generator is still called, as the count of 2 calls below shows, but with nothing created
    // the two rows stay as they are.
    neu = 0;
    seite->autoNIS_slot();
    EXPECT_TRUE(gis);
    EXPECT_EQ(p.modus->anzahl_items(), 2);
    EXPECT_EQ(aufrufe, 2);
}

// Reported times of the job orders (a job-order table of the four columns
// read); any order of kind 4 cancels all, the first order of a number wins.
TEST_F(Unterbrechungsseite, RueckgemeldeteZeiten)
{
    // A small table description in memory, so that the job orders can store and return the columns
    // used here. Columns 819 and 823 take the reported begin and end.
    CDBDatenstruktur struktur(CQString(), CQString(), nullptr);
    CDBTabelle* t = struktur.neue_tabelle(CAuftrag::TABELLE, CQString("ux_auftraege"));
    for (const auto& [spalte, name, typ] : {std::tuple<unsigned, const char*, const char*>{802, "art", "s"},
                                            {804, "anum", "i"}, {819, "beginn3", "v"}, {823, "ende3", "v"}}) {
        t->neue_spalte(spalte, CQString(name));
        t->setze_datentyp(spalte, QString::fromLatin1(typ));
    }
    // The fixture does not save these services. The test changes one entry in a copy and restores
    // the old set at the end, which matters because the lambda refers to the local struktur.
    const SNetzXmlDienste vorher = gib_netzxml_dienste();
    SNetzXmlDienste d = vorher;
    d.datenstruktur = [&struktur] { return &struktur; };
    setze_netzxml_dienste(d);
    for (bool mit_art_4 : {false, true}) {
        SCOPED_TRACE(mit_art_4);
        CStoerung* s = fall(1, 2);
        CVersorgungsstufen* v = stufe(s, 8, 10);
        // Both orders below get the same number 1, so both are candidates for this stage.
        v->setze_int1(1);
        const CZeitVDN alt_beginn = v->gib_beginn_direkt(), alt_ende = v->gib_ende_direkt();
        const CZeitVDN beginn(2, 2, 2024, 12, 0, 0, 0), ende(2, 2, 2024, 13, 0, 0, 0);
        // Two orders compete: the first reports 12:00 to 13:00, the second 13:00 to 13:00. A begin
        // of 12:00 in the stage therefore proves that the first one was used.
        for (int i = 0; i < 2; ++i) {
            CAuftrag* a = s->neuer_auftrag();
            a->setze_int(CAuftrag::SPALTE_NUMMER, 1);
            a->setze_zeit(819, i == 0 ? beginn : ende);
            a->setze_zeit(823, ende);
            // Kind 4 is put on the second order. The first alone would be usable, so the stage
            // keeping its 08:00 to 08:10 shows that one such order stops the whole transfer.
            a->setze_string(CAuftrag::SPALTE_ART, CQString(mit_art_4 && i == 1 ? "4" : "1"));
        }
        // Checks the setup itself: if the column description did not work, the comparison further
        // down would say nothing about the page.
        ASSERT_EQ(s->gib_auftraege()[0]->gib_zeit(819), beginn);
        SSeite& p = zeige(s);
        p.modus->gib_vu_widget()->rueckmeldung_slot();
        EXPECT_EQ(v->gib_beginn_direkt(), mit_art_4 ? alt_beginn : beginn);
        EXPECT_EQ(v->gib_ende_direkt(), mit_art_4 ? alt_ende : ende);
    }
    setze_netzxml_dienste(vorher);
}

// Lays the page out with three rows, the middle one of type 1, checks that no text is cut off and
// stores a picture of it.
TEST_F(Unterbrechungsseite, SeiteTexteUndBild)
{
    CStoerung* s = fall(1, 2);
    stufe(s, 8, 45);
    stufe(s, 9, 30, 1);
    stufe(s, 10, 15);
    SSeite& p = zeige(s);
    EXPECT_EQ(p.modus->anzahl_items(), 3);
    // A fixed size keeps the text check and the picture independent of the size the layout would
    // choose by itself.
    p.tab->resize(1200, 700);
    p.tab->show();
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(p.tab.get()));
    const QString ablage = QStringLiteral(ORVESTA_TEST_ARTEFAKTE);
    // save does not create missing folders, so the path is made first.
    QDir().mkpath(ablage);
    EXPECT_TRUE(p.tab->grab().save(ablage + QStringLiteral("/unterbrechungsseite.png")));
}

// Titles of the heads by fault and customer version.
TEST_F(Unterbrechungsseite, KoepfeNachStoerung)
{
    // Returns the texts of the labels a user would see. The head has to be shown first, because
    // isVisible is false for a child as long as its window is hidden.
    const auto sichtbar = [](QWidget* kopf) {
        QStringList t;
        kopf->show();
        for (QLabel* l : kopf->findChildren<QLabel*>())
            if (l->isVisible()) t << l->text();
        return t;
    };
    CStoerung* ms = fall(1, 2);
    {
        CUnterbrMSHead kopf(nullptr, CQString("CUnterbrMSHead"));
        kopf.setze_unterbrechung(nullptr, true, false);
        EXPECT_EQ(sichtbar(&kopf), (QStringList{"Nr.", "FNN-\nrelev.", "Beginn", "Ende", "Unterbr.\nSr [MVA]",
                                                "Unterbr.\nMVAmin.", "Unterbr.\nTyp"}));
        EXPECT_TRUE(orvesta::test::pruefe_texte_passen(&kopf));
    }
    {
        CUnterbrMSHead kopf(nullptr, CQString("CUnterbrMSHead"));
        kopf.setze_unterbrechung(nullptr, false, true);
        kopf.show();
        // indexOf returns -1 for a widget the layout does not hold. The unused power column is
        // thus taken out of the grid and leaves no gap, which is more than hiding it.
        EXPECT_EQ(kopf.gridLayout->indexOf(kopf.untrsrtextLabel), -1);
        EXPECT_TRUE(kopf.untrstattextLabel->isVisible());
        EXPECT_TRUE(kopf.untnktextLabel->isVisible());
    }
    {
        // Has to exist before the head is filled, since the expected tool tip depends on the time
        // format in force.
        CZeitformat format(7);
        CUnterbrNSHead kopf(nullptr, CQString("CUnterbrNSHead"));
        kopf.setze_stoerung(fall(1, 0));
        EXPECT_EQ(kopf.vudauertextLabel->toolTip(), QStringLiteral("Format [h:mm]"));
        EXPECT_TRUE(orvesta::test::pruefe_texte_passen(&kopf));
    }
    {
        // Customer version 1 shows the number title and takes the state title out of the grid. The
        // version is set back at the end of the block so that the following heads are built as
        // before.
        kunde(1);
        CUnterbrNSHead kopf(nullptr, CQString("CUnterbrNSHead"));
        kopf.setze_stoerung(fall(1, 0));
        kopf.show();
        EXPECT_TRUE(kopf.fthnumtextLabel->isVisible());
        EXPECT_EQ(kopf.gridLayout->indexOf(kopf.fstattextLabel), -1);
        kunde(0);
    }
    {
        // This head receives its fault in the constructor, unlike the other heads here, and picks
        // the title of its load column from it.
        CUnterbrHSHead kopf(fall(4, 5), nullptr, CQString("CUnterbrHSHead"));
        EXPECT_EQ(kopf.untrkmintextLabe->text(), QStringLiteral("Werkslast [MW]\nvor der Störung"));
        EXPECT_TRUE(orvesta::test::pruefe_texte_passen(&kopf));
    }
    {
        // An older fault, of 2014, with modus 2: the power title speaks of active power in MW, and
        // the transformer title is not shown.
        CStoerung* oe = fall(2, 5, 2014);
        CUnterbrOEHead kopf(nullptr, CQString("CUnterbrOEHead"));
        kopf.setze_unterbrechung(nullptr, oe);
        kopf.show();
        EXPECT_EQ(kopf.funtrSrMWtextLabel->text(), QStringLiteral("Unterbr.\nWirkleistung\n[MW]"));
        EXPECT_FALSE(kopf.mmstrafotextLabel->isVisible());
        EXPECT_TRUE(kopf.untrstattextLabel->isVisible());
        EXPECT_TRUE(kopf.funtrNKEingLabel->isVisible());
        stufe(oe, 8, 10)->setze_anz_unterbr_kunden_berechnet(false);
        // The head does not follow the fault by itself. It has to be given the fault again before
        // the stage with customers marked as not calculated can hide the label.
        kopf.setze_unterbrechung(nullptr, oe);
        EXPECT_FALSE(kopf.funtrNKEingLabel->isVisible());
        EXPECT_TRUE(orvesta::test::pruefe_texte_passen(&kopf));
    }
    // High voltage, capture mode 0: the relevance title of the list mode.
    CStoerung* hs = fall(0, 5);
    // Goes through the full page rather than a head on its own, so that the title is the one set
    // by the list mode.
    SSeite& p = zeige(hs);
    auto* kopf = qobject_cast<CUnterbrHSHead*>(p.container->gib_kopf());
    ASSERT_NE(kopf, nullptr);
    EXPECT_EQ(kopf->vdnreltextLabel->text(), QStringLiteral("BNA-\nrelev."));
    (void)ms;
}

// The page's delete-all box and the page on its own through the text check.
TEST_F(Unterbrechungsseite, SeiteAllein)
{
    CStoerung* s = fall(4, 2);
    stufe(s, 8, 10);
    CVU_Widget seite(nullptr, CQString("CVU_Widget"));
    // A null fault is answered with std::bad_alloc. The page stays usable afterwards: the next
    // call gives it a real fault.
    EXPECT_THROW(seite.setze_stoerung(nullptr), std::bad_alloc);
    seite.setze_stoerung(s);
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(&seite));
    // Just the end of this text and the start of the next are compared, so the test does not
    // depend on the parts that vary.
    EXPECT_TRUE(seite.form.textdLabel->text().endsWith(QStringLiteral("[h:mm]")));
    EXPECT_TRUE(seite.form.neuVersorgButton->text().startsWith(QStringLiteral("Neue Versorgungsstufe (")));
}

// Customer version 3: the lost current shown from the fault is not written
// back rounded; a typed value is stored and gives the non-delivered power.
TEST_F(Unterbrechungsseite, AusgefallenerStrom)
{
    kunde(3);
    CStoerung* s = fall(1, 1);
    s->neuer_fehlerort(true)->setze_uwsw(CQString("UW Nord"));
    s->setze_ausgef_zevav(123.456789);
    CVU_Widget seite(nullptr, CQString("CVU_Widget"));
    seite.setze_stoerung(s);
    EXPECT_FALSE(seite.form.fausgefstromLineEdit->isHidden());
    // The field shows six significant digits: 123.456789 becomes 123.457.
    EXPECT_EQ(seite.form.fausgefstromLineEdit->text(), QStringLiteral("123.457"));
    // Filling the field must not count as input. If it did, merely opening the page would replace
    // the stored value by the rounded 123.457.
    EXPECT_DOUBLE_EQ(s->gib_ausgef_zevav(), 123.456789);
    // setText alone has to store the value here, so the field reacts to changes made by the
    // program too, not just to typing. That is why the display above needs its own check.
    seite.form.fausgefstromLineEdit->setText(QStringLiteral("100"));
    EXPECT_DOUBLE_EQ(s->gib_ausgef_zevav(), 100.0);
    EXPECT_EQ(seite.form.fNGLtextLabel->text(), QStringLiteral("1.78401"));
    // Read-only: typing stores nothing.
    s->setze_schreibstatus(false);
    // The field accepts the new text, but the fault keeps the 100 stored before it was locked.
    seite.form.fausgefstromLineEdit->setText(QStringLiteral("50"));
    EXPECT_DOUBLE_EQ(s->gib_ausgef_zevav(), 100.0);
    kunde(0);
}

// The dialog of one stage: the row only, the end box, its closing, and
// removing its only row.
TEST_F(Unterbrechungsseite, EinzeldialogBearbeitenUndEntfernen)
{
    CStoerung* s = fall(1, 2);
    CVersorgungsstufen* v = stufe(s, 8, 10);
    {
        CUnterbr_Einzel d(nullptr, CQString("Versorgungsstufe modifizieren"), true, Qt::WindowFlags(), s, v, nullptr,
                          nullptr, false);
        // The dialog lives on the stack. Deleting itself on close would destroy it a second time
        // at the end of the block.
        d.setAttribute(Qt::WA_DeleteOnClose, false);
        d.resize(CUnterbr_Einzel::gib_vorgabegroesse(*s, d.size()));
        d.show();
        EXPECT_TRUE(d.endzeitBox->isVisible());
        // The button for taking over the begin is meant for template stages; v is a stage of the
        // fault, so it stays hidden.
        EXPECT_FALSE(d.beginnButton->isVisible());
        EXPECT_EQ(d.endzeitBox->isChecked(), ist_auto_vu_ende());
        ASSERT_NE(d.gib_modus(), nullptr);
        EXPECT_EQ(d.gib_modus()->anzahl_items(), 1);
        // The mode still has its totals page, but the dialog hides it and shows the head and the
        // single row.
        EXPECT_TRUE(d.gib_modus()->gib_vu_widget()->isHidden());
        EXPECT_NE(d.gib_container()->gib_kopf(), nullptr);
        EXPECT_TRUE(orvesta::test::pruefe_texte_passen(&d));
        const QString ablage = QStringLiteral(ORVESTA_TEST_ARTEFAKTE);
        QDir().mkpath(ablage);
        EXPECT_TRUE(d.grab().save(ablage + QStringLiteral("/unterbrechung_einzel.png")));
        // The box writes to a process-wide switch as soon as it is toggled, without waiting for
        // the dialog to close. The test therefore leaves it switched on again.
        d.endzeitBox->setChecked(false);
        EXPECT_FALSE(ist_auto_vu_ende());
        d.endzeitBox->setChecked(true);
    }
    // Removing the only row removes the stage and closes the dialog.
    registriere_unterbrechungsseite();
    // Starts as true, so the false expected below can only come from the dialog call.
    bool angenommen = true;
    // The dialog call below does not return until the dialog closes, so the removal is scheduled
    // to run while it is open and is looked up as the active modal window.
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<CUnterbr_Einzel*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        static_cast<CTestZeile*>(d->gib_modus()->gib_item(0)->gib_widget())->entfernen();
    });
    angenommen = gib_unterbrechungsdienste().zeige_stufendialog(nullptr, QStringLiteral("x"), s, v, nullptr, nullptr, false);
    EXPECT_FALSE(angenommen);
    EXPECT_TRUE(s->gib_versorgungsstufen().empty());
}

// The list layout: a new stage opens the dialog; the stage stays in the
// fault when the dialog is closed through its frame.
TEST_F(Unterbrechungsseite, ListeNeueStufeImDialog)
{
    // Registered first, so that the two list entries set below replace whatever the registration
    // put there, while the real stage dialog stays in use.
    registriere_unterbrechungsseite();
    setze_anzahl_vu_in_liste(0);
    QWidget* liste = nullptr;
    std::vector<CVersorgungsstufen*> gewaehlt;
    gib_unterbrechungsdienste().erzeuge_vu_liste = [&liste](QWidget* eltern, const CQString&, CStoerung*, QWidget*,
                                                            QWidget*) { return liste = new QLabel(eltern); };
    // Notes each selection the page asks of the list, so the test can check both how often and for
    // which stage it happened.
    gib_unterbrechungsdienste().aktualisiere_vu_liste = [&](QWidget* l, CVersorgungsstufen* auswahl) {
        EXPECT_EQ(l, liste);
        gewaehlt.push_back(auswahl);
    };
    CStoerung* s = fall(1, 2);
    SSeite& p = zeige(s);
    bool gezeigt = false;
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<CUnterbr_Einzel*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        gezeigt = true;
        EXPECT_GE(d->width(), 920);
        // Closes the way the window frame does, not through the dialog's own slot. The stage was
        // added before the dialog opened and must survive this.
        d->close();
    });
    p.modus->neue_unterbrechung_slot();
    EXPECT_TRUE(gezeigt);
    ASSERT_EQ(s->gib_versorgungsstufen().size(), 1u);
    // In list layout the new stage gets no row; it is reached through the list widget.
    EXPECT_EQ(p.modus->anzahl_items(), 0);
    // The dialog's closing selected the new stage in the list.
    EXPECT_EQ(gewaehlt, (std::vector<CVersorgungsstufen*>{s->gib_versorgungsstufen()[0]}));
}

// A read-only fault's dialog shows only the close button and its row is
// disabled; a template stage shows all extra controls, unchecked.
TEST_F(Unterbrechungsseite, EinzeldialogSchreibgeschuetztUndVorlage)
{
    CStoerung* s = fall(1, 2);
    CVersorgungsstufen* v = stufe(s, 8, 10);
    // Locked before the dialog is built, because this first dialog checks what is shown for a
    // fault that is already read-only.
    s->setze_schreibstatus(false);
    {
        CUnterbr_Einzel d(nullptr, CQString("x"), true, Qt::WindowFlags(), s, v, nullptr, nullptr, false);
        d.setAttribute(Qt::WA_DeleteOnClose, false);
        d.show();
        EXPECT_FALSE(d.endzeitBox->isVisible());
        EXPECT_TRUE(d.buttonCancel->isVisible());
        EXPECT_FALSE(static_cast<CTestZeile*>(d.gib_modus()->gib_item(0)->gib_widget())->feditierbar);
    }
    s->setze_schreibstatus(true);
    // Copied from v and not made through neue_versorgungsstufe, so it stands for a template. It is
    // declared before the dialog and therefore outlives it.
    CVersorgungsstufen vorlage(s, *v);
    CUnterbr_Einzel d(nullptr, CQString("x"), true, Qt::WindowFlags(), s, &vorlage, nullptr, nullptr, false);
    d.setAttribute(Qt::WA_DeleteOnClose, false);
    d.show();
    for (QWidget* w : std::initializer_list<QWidget*>{d.beginnButton, d.ohneEndzeitBox, d.mitZeitenBox, d.endzeitBox})
        EXPECT_TRUE(w->isVisible()) << qPrintable(w->objectName());
    // These two choices are read through static methods, so a caller can ask for them without
    // holding the dialog.
    EXPECT_FALSE(CUnterbr_Einzel::ist_ohne_endzeit());
    d.mitZeitenBox->setChecked(true);
    EXPECT_TRUE(CUnterbr_Einzel::ist_mit_zeiten());
    d.beginnButton->click();
    EXPECT_EQ(vorlage.gib_beginn_direkt(), s->gib_vu_beginn(0, 0));
    // Ending through the dialog's own slot gives Accepted.
    d.SchliessenSlot();
    EXPECT_EQ(d.result(), QDialog::Accepted);
}

// The page on the entry form's interruption tab.
TEST_F(Unterbrechungsseite, InDerErfassungsform)
{
    registriere_unterbrechungsseite();
    CStoerung* s = fall(1, 2);
    stufe(s, 8, 10);
    stufe(s, 9, 10);
    // Set before the form receives the fault, so the rows are created in the locked state.
    s->setze_schreibstatus(false);
    auto* f = form();
    // Passed by address, so it has to be a named variable that lives through the call.
    const bool ohne = false;
    f->zeige_stoerung(s, &ohne);
    // Looked up by object name, because the form builds the container itself and the test holds no
    // pointer to it. It is the same name that zeige uses.
    auto* c = f->findChild<CUnterbrechContainerWidget*>(QStringLiteral("CUnterbrechcontainerwidget"));
    ASSERT_NE(c, nullptr);
    ASSERT_NE(c->gib_modus(), nullptr);
    EXPECT_EQ(c->gib_modus()->gib_stoerung(), s);
    EXPECT_EQ(c->gib_modus()->anzahl_items(), 2);
    auto* seite = f->findChild<CVU_Widget*>(QStringLiteral("CVU_Widget"));
    ASSERT_NE(seite, nullptr);
    EXPECT_EQ(seite->form.ftvatextLabel->text(), vu_seite::zeit_text(s->gib_vu_beginn(0, 0)));
    // Read-only: the rows are disabled and commands change nothing.
    EXPECT_FALSE(static_cast<CTestZeile*>(c->gib_modus()->gib_item(0)->gib_widget())->feditierbar);
    seite->form.neuVersorgButton->click();
    EXPECT_EQ(s->gib_versorgungsstufen().size(), 2u);
}

}  // namespace
