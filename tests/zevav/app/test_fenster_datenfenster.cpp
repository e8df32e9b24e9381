// The module's data windows: counting, finding by record identity, opening
// with re-use, closing by kind, the active records and the remembered list
// windows.
#include "tests/foundation/widgets/logsammler.h"
#include "tests/zevav/app/fenster_testformen.h"
#include "tests/zevav/app/fenster_testhilfen.h"
#include "tests/zevav/app/modul_testhilfen.h"

#include "zevav/app/cux_zevav.h"
#include "zevav/app/fenster_hilfen.h"

#include "zevav/db/client_komponentenbaum.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cggdatensatzvirtuell.h"

#include "foundation/gui/covmisc.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <algorithm>

using orvesta::test::CMeldungsFaenger;
using orvesta::test::CTestformen;
using orvesta::test::CTestHauptfenster;

namespace {

// Fixture with a real main window, its MDI area and the module under test. Member order matters:
// fmodul is handed pointers to fhaupt, so fhaupt is declared before it and is destroyed after it.
// fformen collects the steps of the forms as text in fschritte, so a test can check which form was
// built, with which number and in which order. fboxen collects the message boxes.
class Datenfenster : public ::testing::Test {
protected:
    Datenfenster() : fmodul(&fhaupt, &fhaupt, false) { fmodul.fmdi = fhaupt.fmdi; }
    // The windows go while fhaupt, the module and the records of the forms' helpers still exist,
    // as members are destroyed only after this body. subWindowList() returns a list of its own, so
    // deleting inside the loop does not disturb the iteration. The customer version is global and
    // would otherwise leak into the next test.
    ~Datenfenster() override
    {
        for (QMdiSubWindow* f : fhaupt.fmdi->subWindowList()) delete f;
        setze_kundenversion(falte_version);
    }
    QMdiArea* mdi() { return fhaupt.fmdi; }
    // Puts a form of class T into the MDI area as the widget of a subwindow and returns it
    // unowned; the form dies with its subwindow.
    template <class T>
    T* form()
    {
        return CTestformen::neue_form<T>(mdi());
    }
    // Compares through the Qt meta-object, so forms of a derived class count as well. Subwindows
    // without a widget are passed over.
    int anzahl(const char* klasse)
    {
        int n = 0;
        for (QMdiSubWindow* f : mdi()->subWindowList())
            if (f->widget() && f->widget()->inherits(klasse)) ++n;
        return n;
    }
    // The flag is turned round on its way in: netz(true) is a record without write protection,
    // netz(false) a protected one.
    static std::shared_ptr<CGGDatensatz> netz(bool schreibbar)
    {
        auto n = std::make_shared<CGGDatensatz>();
        n->setze_schreibschutz(!schreibbar);
        return n;
    }
    // The returned pointer is the only owner. Forms are given the bare address, so the local that
    // holds the result has to outlive each use of the form's record.
    static std::unique_ptr<CStoerung> stoerung(bool in_bearbeitung)
    {
        auto s = std::make_unique<CStoerung>();
        s->setze_schreibstatus(in_bearbeitung);
        return s;
    }

    orvesta::test::CZugriffsmodus fmodus;
    // Read while the fixture is being built, before a test body can set another version.
    unsigned falte_version = gib_ovmisc_kundenversion();
    CTestHauptfenster fhaupt;
    CUX_Zevav fmodul;
    CTestformen fformen;
    CMeldungsFaenger fboxen;
};

TEST_F(Datenfenster, ZaehltOffeneFormenNachArtUndBearbeitung)
{
    // The sevens show that each result is really written: with no form open, all six have to come
    // back as 0, not untouched.
    int w[6] = {7, 7, 7, 7, 7, 7};
    zaehle_offene_fenster(w[0], w[1], w[2], w[3], w[4], w[5]);
    EXPECT_EQ(std::vector<int>(w, w + 6), std::vector<int>(6, 0));

    form<CNetzDat>()->fnetz = netz(true);
    form<CNetzDat>()->fnetz = netz(false);
    auto s1 = stoerung(true);
    auto s2 = stoerung(false);
    form<CStoerungserfassungWidgetImpl>()->fstoerung = s1.get();
    form<CStoerungserfassungWidgetImpl>()->fstoerung = s2.get();
    form<CStoerungserfassungWidgetImpl>();
    form<CSchadenErfassungWidget>()->fbearbeitet = true;
    form<CRegionErfassungWidget>()->fbearbeitet = true;
    // The first four results are 2 network forms, 1 of them writable, and 3 fault forms, 1 of them
    // being edited. The third fault form has no record: it counts as open but not as edited.
    zaehle_offene_fenster(w[0], w[1], w[2], w[3], w[4], w[5]);
    EXPECT_EQ(std::vector<int>(w, w + 6), (std::vector<int>{2, 1, 3, 1, 1, 1}));
}

TEST_F(Datenfenster, FokussiertNurDasFensterDesselbenObjekts)
{
    auto s = stoerung(false);
    // The copy has the same content at another address. It is used below to show that windows are
    // found by the identity of the record, not by equal values.
    CStoerung kopie(*s);
    auto n = netz(false);
    auto* fs = form<CStoerungserfassungWidgetImpl>();
    fs->fstoerung = s.get();
    auto* fn = form<CNetzDat>();
    fn->fnetz = n;
    form<CStoerungserfassungWidgetImpl>();

    EXPECT_FALSE(fmodul.fokussiere_fenster(&kopie));
    EXPECT_FALSE(fmodul.fokussiere_fenster(std::make_shared<CGGDatensatz>().get()));
    // Null finds nothing here although a fault form without a record is open.
    // finde_stoerungsfenster(nullptr) further down does return that form, so the two searches must
    // not be swapped for null.
    EXPECT_FALSE(fmodul.fokussiere_fenster(nullptr));
    EXPECT_TRUE(fmodul.fokussiere_fenster(s.get()));
    EXPECT_EQ(mdi()->currentSubWindow()->widget(), fs);
    EXPECT_TRUE(fmodul.fokussiere_fenster(n.get()));
    EXPECT_EQ(mdi()->currentSubWindow()->widget(), fn);
    // The active record follows the current subwindow: with the network form in front there is an
    // active network, and the fault query gives null although a fault form is still open.
    EXPECT_EQ(fmodul.gib_aktives_netz(), n);
    EXPECT_EQ(fmodul.gib_aktive_stoerung(), nullptr);

    // Without a record the first fault form showing none matches.
    EXPECT_NE(fmodul.finde_stoerungsfenster(nullptr), nullptr);
    EXPECT_EQ(fmodul.finde_stoerungsfenster(&kopie), nullptr);
    EXPECT_EQ(fmodul.suche_stoerungsfenster(s.get(), false), fs);
}

TEST_F(Datenfenster, AktiveStoerungUebernimmtZuerstDieFormwerte)
{
    auto s = stoerung(false);
    CTestformen::stoerungsform(mdi(), s.get());
    EXPECT_EQ(fmodul.gib_aktive_stoerung(), s.get());
    // The query is more than a getter: it has the form hand over its values first, recorded as the
    // step "werte". Without that step the caller would get the record without the latest input.
    EXPECT_EQ(fformen.fschritte, std::vector<std::string>{"werte"});
    EXPECT_EQ(fmodul.gib_aktives_netz(), nullptr);
}

TEST_F(Datenfenster, OffeneStoerungWirdNurFokussiert)
{
    CLogSammler log("fenster_maximo");
    // Set before the first opening, because that call writes the log line checked below.
    setze_kundenversion(10);
    auto s = stoerung(false);
    fmodul.oeffne_stoerungsfenster(s.get(), 0, false);
    ASSERT_EQ(anzahl("CStoerungserfassungWidgetImpl"), 1);
    EXPECT_EQ(mdi()->subWindowList().front()->widget()->objectName(), "CStoerungsfenster");
    // Kept for comparison after the second call: re-using a window must not log the database
    // message again.
    const auto zeilen_nach_dem_oeffnen = log.zeilen().size();
    ASSERT_EQ(zeilen_nach_dem_oeffnen, 1u);
    EXPECT_EQ(log.zeilen().back().second, "MAXIMO-Datenbank NICHT verbunden !");

    // A second form comes to the front, so the later check of the current subwindow proves that
    // the fault window was brought back and had not simply stayed active.
    form<CNetzDat>();
    fmodul.oeffne_stoerungsfenster(s.get(), 0, true);
    EXPECT_EQ(anzahl("CStoerungserfassungWidgetImpl"), 1);
    EXPECT_EQ(mdi()->currentSubWindow()->widget()->objectName(), "CStoerungsfenster");
    EXPECT_EQ(log.zeilen().size(), zeilen_nach_dem_oeffnen);
    // The second call asked for editing, yet there is neither a second form nor a "bearbeite"
    // step. An open window is only focused, whatever the edit flag says.
    EXPECT_EQ(fformen.fschritte, std::vector<std::string>{"stoerungsform 0"});
}

TEST_F(Datenfenster, BearbeitenSperrtNurEineSchreibgeschuetzteStoerung)
{
    auto gesch = stoerung(false);
    auto offen = stoerung(true);
    fmodul.oeffne_stoerungsfenster(gesch.get(), 3, true);
    fmodul.oeffne_stoerungsfenster(offen.get(), 3, true);
    // Both forms are built with mode 3, but only the protected fault gets "bearbeite 3"
    // afterwards. The second fault is already being edited, so starting again is left out and its
    // form step stands alone.
    EXPECT_EQ(fformen.fschritte, (std::vector<std::string>{"stoerungsform 3", "bearbeite 3", "stoerungsform 3"}));
    EXPECT_EQ(anzahl("CStoerungserfassungWidgetImpl"), 2);
}

TEST_F(Datenfenster, BearbeitenMitModusNullBeginntDieBearbeitung)
{
    auto gesch = stoerung(false);
    fmodul.oeffne_stoerungsfenster(gesch.get(), 0, true);
    // Mode 0 reaches the form unchanged, but editing starts with 1: a zero is replaced when the
    // edit flag is set, while 3 in the test above is passed on as it is.
    EXPECT_EQ(fformen.fschritte, (std::vector<std::string>{"stoerungsform 0", "bearbeite 1"}));
    EXPECT_FALSE(gesch->ist_schreibgeschuetzt());
}

TEST_F(Datenfenster, NetzformNachArtDesDatensatzes)
{
    // Derives from the common base only, so it is neither a real nor a virtual network record.
    // Such a record ends in one message box and no window.
    struct Fremdnetz : CGGDatensatzBasis {};
    fmodul.o2_client_netzmaske(std::make_shared<Fremdnetz>());
    EXPECT_EQ(anzahl("CNetzDat"), 0);
    ASSERT_EQ(fboxen.fmeldungen.size(), 1u);
    EXPECT_EQ(fboxen.fmeldungen[0].titel, "Fehler");
    EXPECT_EQ(fboxen.fmeldungen[0].text, "Falscher Typ der übergebenen Daten (Netz existiert nicht mehr)");

    auto real = netz(false);
    fmodul.o2_client_netzmaske(real);
    fmodul.o2_client_netzmaske(std::make_shared<CGGDatensatzVirtuell>());
    // The same record a second time focuses its window and builds nothing. Four calls with usable
    // records therefore give three form steps and three windows.
    fmodul.o2_client_netzmaske(real);
    fmodul.zeige_neues_virtuelles_netz(std::make_shared<CGGDatensatzVirtuell>());
    EXPECT_EQ(fformen.fschritte,
              (std::vector<std::string>{"netzform", "netzform virtuell", "netzform virtuell"}));
    EXPECT_EQ(anzahl("CNetzDat"), 3);
    EXPECT_EQ(fboxen.fmeldungen.size(), 1u);
}

TEST_F(Datenfenster, OhneFormularebeneOeffnetSichNichts)
{
    // With both factories unset, opening has to give up before it touches the MDI area; otherwise
    // an empty subwindow would be left behind.
    gib_zevav_anbindung().erzeuge_stoerungsform = nullptr;
    gib_zevav_anbindung().erzeuge_netzform = nullptr;
    auto s = stoerung(false);
    fmodul.oeffne_stoerungsfenster(s.get(), 0, false);
    fmodul.o2_client_netzmaske(netz(false));
    EXPECT_TRUE(mdi()->subWindowList().isEmpty());
}

TEST_F(Datenfenster, RegionUndStandortMitNamenUndOption)
{
    fmodul.zeige_region(nullptr, 4);
    fmodul.zeige_standort(nullptr, 5);
    std::vector<QString> namen;
    // subWindowList() lists in order of creation by default, so the expected names follow the
    // order of the two calls. Both calls accept a null record and still build a form.
    for (QMdiSubWindow* f : mdi()->subWindowList()) namen.push_back(f->widget()->objectName());
    EXPECT_EQ(namen, (std::vector<QString>{"CRegionfenster", "CStandortfenster"}));
    EXPECT_EQ(fformen.fschritte, (std::vector<std::string>{"regionsform 4", "standortform 5"}));
}

// Which forms survive a closing call: every kind twice, edited and not.
TEST_F(Datenfenster, SchliessenNachArtUndModus)
{
    // bleiben holds the object names of the surviving forms in order of creation; the comparison
    // is exact in order as well as in content.
    struct Fall {
        bool erzwingen;
        int art;
        std::vector<std::string> bleiben;
    };
    const std::vector<std::string> alle = {"netz+",   "netz-",   "stoerung+", "stoerung-", "schaden+",
                                           "schaden-", "region+", "region-",   "region0",   "standort",
                                           "auswertung", "leer"};
    // The flag makes a difference for kind 0 only. Without it, kind 0 closes the edited forms,
    // those with "+"; with it, every network, fault, damage and region form goes. Kinds 1 and 5
    // close all forms of their kind even with false, so "netz-" goes in the third row. Kind 4
    // closes nothing.
    const std::vector<Fall> faelle = {
        {false, 0, {"netz-", "stoerung-", "schaden-", "region-", "region0", "standort", "auswertung", "leer"}},
        {true, 0, {"standort", "auswertung", "leer"}},
        {false, 1, {"stoerung+", "stoerung-", "schaden+", "schaden-", "region+", "region-", "region0", "standort",
                    "auswertung", "leer"}},
        {true, 2, {"netz+", "netz-", "schaden+", "schaden-", "region+", "region-", "region0", "standort",
                   "auswertung", "leer"}},
        {true, 3, {"netz+", "netz-", "stoerung+", "stoerung-", "region+", "region-", "region0", "standort",
                   "auswertung", "leer"}},
        {true, 4, alle},
        {false, 5, {"netz+", "netz-", "stoerung+", "stoerung-", "schaden+", "schaden-", "standort", "auswertung",
                    "leer"}},
    };
    auto n1 = netz(true);
    auto n2 = netz(false);
    auto s1 = stoerung(true);
    auto s2 = stoerung(false);
    for (const Fall& fall : faelle) {
        // Each case starts again from the same twelve forms, as the case before may have closed
        // some. The four records are made once and outlive the windows.
        for (QMdiSubWindow* f : mdi()->subWindowList()) delete f;
        auto benenne = [](QWidget* w, const char* name) { w->setObjectName(QString::fromUtf8(name)); };
        auto* a = form<CNetzDat>();
        a->fnetz = n1;
        benenne(a, "netz+");
        auto* b = form<CNetzDat>();
        b->fnetz = n2;
        benenne(b, "netz-");
        auto* c = form<CStoerungserfassungWidgetImpl>();
        c->fstoerung = s1.get();
        benenne(c, "stoerung+");
        auto* d = form<CStoerungserfassungWidgetImpl>();
        d->fstoerung = s2.get();
        benenne(d, "stoerung-");
        auto* e = form<CSchadenErfassungWidget>();
        e->fbearbeitet = true;
        benenne(e, "schaden+");
        benenne(form<CSchadenErfassungWidget>(), "schaden-");
        auto* g = form<CRegionErfassungWidget>();
        g->fbearbeitet = true;
        benenne(g, "region+");
        benenne(form<CRegionErfassungWidget>(), "region-");
        auto* h = form<CRegionErfassungWidget>();
        // Marked as edited but without a record: this form survives the unforced call with kind 0,
        // so the mark alone does not make it count as edited. Forcing, or kind 5, closes it.
        h->fmit_datensatz = false;
        h->fbearbeitet = true;
        benenne(h, "region0");
        benenne(form<CStandortErfassungWidget>(), "standort");
        benenne(form<CAndereTestform>(), "auswertung");
        benenne(form<QWidget>(), "leer");

        fmodul.schliesse_datenfenster(fall.erzwingen, fall.art);
        std::vector<std::string> bleiben;
        // Read directly after the call, so a closed window must already have left the MDI area and
        // not merely be due for deletion.
        for (QMdiSubWindow* f : mdi()->subWindowList()) bleiben.push_back(f->widget()->objectName().toStdString());
        EXPECT_EQ(bleiben, fall.bleiben) << "erzwingen " << fall.erzwingen << " art " << fall.art;
    }
}

TEST_F(Datenfenster, SelektivesSchliessenMeldetJedeGesicherteStoerung)
{
    CLogSammler log("fenster_sichern");
    auto s1 = stoerung(true);
    // Gives the edited fault a key of its own, so the key text in the log line can be told from
    // that of the other fault.
    s1->gib_item_schluessel()->setze_netz_nr(CQString("N7"));
    auto s2 = stoerung(false);
    form<CStoerungserfassungWidgetImpl>()->fstoerung = s1.get();
    form<CStoerungserfassungWidgetImpl>()->fstoerung = s2.get();
    // The window created last, that of the fault not being edited. QPointer turns null by itself
    // if the widget is deleted, so the later check never reads a dangling pointer.
    QPointer<QWidget> offen = mdi()->subWindowList().back()->widget();
    fmodul.schliesse_datenfenster(false, 0);
    int gesichert = 0;
    for (const auto& z : log.zeilen()) {
        // rfind with start position 0 matches at the beginning only, which makes it a prefix test;
        // other lines in the same log do not count.
        if (z.second.rfind("Sichern Störung ", 0) == 0) {
            ++gesichert;
            EXPECT_EQ(z.second, "Sichern Störung " + s1->gib_schluessel_text().toStdString());
        }
    }
    EXPECT_EQ(gesichert, 1);
    EXPECT_TRUE(offen);
    EXPECT_EQ(anzahl("CStoerungserfassungWidgetImpl"), 1);
    // The record stays loaded.
    EXPECT_FALSE(s1->ist_schreibgeschuetzt());
}

TEST_F(Datenfenster, ExcelImportSchliesstDieStoerungsfensterVorher)
{
    // The import replaces loaded faults: no window may show one then.
    auto s1 = stoerung(false);
    form<CStoerungserfassungWidgetImpl>()->fstoerung = s1.get();
    // Minus one means the import was never called, which keeps that apart from an import that
    // found 0 windows.
    int offen_beim_import = -1;
    gib_zevav_anbindung().importiere_vu_excel = [&] {
        offen_beim_import = anzahl("CStoerungserfassungWidgetImpl");
    };
    fmodul.SlotExcelImport();
    // The function holds references to locals of this test and must not stay in the global hooks
    // after it.
    gib_zevav_anbindung().importiere_vu_excel = nullptr;
    EXPECT_EQ(offen_beim_import, 0);
}

TEST_F(Datenfenster, SchliessenVerarbeitetAnstehendeEreignisse)
{
    // Kind 4 closes nothing, and for kind 2 no window is open here. The zero timer fires only if
    // the call itself processes events, so it does that even with nothing to close. Callers must
    // expect other slots to run during the call.
    for (int art : {4, 2}) {
        bool gelaufen = false;
        QTimer::singleShot(0, [&gelaufen] { gelaufen = true; });
        fmodul.schliesse_datenfenster(true, art);
        EXPECT_TRUE(gelaufen) << art;
    }
}

TEST_F(Datenfenster, SchliessenAllerArtenVergisstDieListenfenster)
{
    // These widgets live on the stack, so closing may only drop the remembered pointers; deleting
    // them would be invalid.
    QWidget listen[3];
    const int arten[3] = {0, 1, 3};
    for (int i = 0; i < 3; ++i) gib_listenfenster(arten[i]) = &listen[i];
    fmodul.schliesse_datenfenster(true, 1);
    // Closing a single kind, here 1, keeps the list window remembered under 3. Only kind 0 empties
    // all three places.
    EXPECT_EQ(gib_listenfenster(3), &listen[2]);
    fmodul.schliesse_datenfenster(true, 0);
    for (int art : arten) EXPECT_EQ(gib_listenfenster(art), nullptr) << art;
}

TEST_F(Datenfenster, ListenfensterVergessenUndNurSichtbareNeuBauen)
{
    std::vector<QWidget*> neu_gebaut;
    gib_zevav_anbindung().baue_stoerungsliste_neu = [&neu_gebaut](QWidget* w) { neu_gebaut.push_back(w); };
    auto* sichtbar = form<QWidget>();
    auto* versteckt = form<QWidget>();
    // Hides the subwindow, not the form. A widget is visible only while its ancestors are, so the
    // form counts as hidden too.
    versteckt->parentWidget()->hide();
    gib_listenfenster(0) = sichtbar;
    gib_listenfenster(1) = versteckt;
    gib_listenfenster(3) = nullptr;
    // Until the main window is shown, none of its children is visible and the sichtbar form would
    // be skipped as well.
    fhaupt.show();
    aktualisiere_listenfenster();
    EXPECT_EQ(neu_gebaut, std::vector<QWidget*>{sichtbar});

    // Kind 2 leaves both remembered windows alone, while 1 and 0 each clear just their own place.
    vergiss_listenfenster(2);
    EXPECT_EQ(gib_listenfenster(0), sichtbar);
    EXPECT_EQ(gib_listenfenster(1), versteckt);
    vergiss_listenfenster(1);
    EXPECT_EQ(gib_listenfenster(1), nullptr);
    EXPECT_EQ(gib_listenfenster(0), sichtbar);
    vergiss_listenfenster(0);
    EXPECT_EQ(gib_listenfenster(0), nullptr);
}

TEST_F(Datenfenster, DatenbaumOhneDatensatzUnveraendert)
{
    CClientKomponentenBaum netze(nullptr, CQString(), CClientKomponentenBaum::NETZBAUM);
    CClientKomponentenBaum stoerungen(nullptr, CQString(), CClientKomponentenBaum::STOERUNGSBAUM);
    SKomponentenbaumDienste dienste;
    // Mode 0 is answered with the network tree and every other mode with the fault tree, so an
    // entry in the wrong tree shows up in the counts.
    dienste.gib_dockbaum = [&](int modus) { return modus == 0 ? &netze : &stoerungen; };
    setze_komponentenbaum_dienste(dienste);
    zeige_netz_im_datenbaum(nullptr);
    fmodul.zeige_im_datenbaum(nullptr);
    EXPECT_EQ(netze.topLevelItemCount(), 0);
    EXPECT_EQ(stoerungen.topLevelItemCount(), 0);

    auto n = netz(false);
    // The record gets a year, a network number and a database id before it is shown; it then
    // appears as one top-level entry, in the network tree only.
    n->gib_schluessel()->jahr = 2024;
    n->gib_schluessel()->setze_netz_nr(CQString("N1"));
    n->setze_iddatenbank(5);
    zeige_netz_im_datenbaum(n);
    EXPECT_EQ(netze.topLevelItemCount(), 1);
    EXPECT_EQ(stoerungen.topLevelItemCount(), 0);
    // The service returns addresses of the two local trees, so it has to be withdrawn before they
    // go out of scope.
    setze_komponentenbaum_dienste({});
}

TEST_F(Datenfenster, KurzmeldungsformenNachKundenart)
{
    std::vector<std::pair<int, QVariant>> aufrufe;
    // Notes the number and data of each call and returns a form with the wanted parent and name,
    // which the module then shows as a subwindow.
    gib_zevav_anbindung().erzeuge_kurzmeldungsform = [&aufrufe](QWidget* eltern, const CQString& name, int art,
                                                               CStoerung*, const QVariant& daten) {
        aufrufe.emplace_back(art, daten);
        auto* form = new QWidget(eltern);
        form->setObjectName(name);
        return form;
    };
    auto s = stoerung(false);
    fmodul.oeffne_tickerfenster(s.get());
    fmodul.oeffne_kurzmeldungsfenster(s.get(), QVariant(7));
    fmodul.oeffne_wartenfenster(s.get(), QVariant(QStringLiteral("w")));
    ASSERT_EQ(aufrufe.size(), 3u);
    // The three openings differ in the number they pass, 3, 2 and 25, and in their data, which
    // arrives unchanged. The object name checked below is the same for all, so it cannot tell the
    // forms apart.
    EXPECT_EQ(aufrufe[0].first, 3);
    EXPECT_EQ(aufrufe[1], std::make_pair(2, QVariant(7)));
    EXPECT_EQ(aufrufe[2], std::make_pair(25, QVariant(QStringLiteral("w"))));
    for (QMdiSubWindow* f : mdi()->subWindowList()) EXPECT_EQ(f->widget()->objectName(), "CKurzmeldungsfenster");
    EXPECT_EQ(mdi()->subWindowList().size(), 3);
    // They survive every closing call.
    fmodul.schliesse_datenfenster(true, 0);
    EXPECT_EQ(mdi()->subWindowList().size(), 3);
}

TEST_F(Datenfenster, SchadensfensterSchliessenIstNieGebaut)
{
    form<CSchadenErfassungWidget>();
    fmodul.SchliesseAlleSchadFenster();
    EXPECT_EQ(anzahl("CSchadenErfassungWidget"), 1);
}

}  // namespace

#include "moc_fenster_testformen.cpp"
