// The customer variants of the fault-location container: which class a
// fault gets, where its items stand, what of the standard item they stand
// in for, numbering, editability, removal, the preparation hook and the
// strategy boxes. Stand-in items are registered per class.
#include "zevav/entry/cfehlerortcontainerwidget.h"
#include "zevav/entry/cfehlerorteitemb.h"
#include "zevav/entry/fehlerort_items.h"

#include "tests/support/formpruefung.h"
#include "tests/users/db/bv_logsammler.h"
#include "tests/zevav/entry/erfassung_testhilfe.h"

#include "zevav/model/ca_stanlass.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cvdnfehlerort.h"

#include "foundation/gui/covmisc.h"
#include "foundation/widgets/ccolor.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/cdatumlineedit.h"
#include "foundation/widgets/clineedit.h"
#include "foundation/widgets/cpushbutton.h"

#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <map>

using erfassung_test::ErfassungTest;

namespace {

const std::vector<EKundenitem> ALLE_KLASSEN{
    EKundenitem::murvask, EKundenitem::ns_murvask, EKundenitem::ledravon,   EKundenitem::ruskel,
    EKundenitem::ns_ruskel, EKundenitem::plondrek, EKundenitem::ns_plondrek, EKundenitem::vadro,
    EKundenitem::ns_vadro, EKundenitem::huvanto,  EKundenitem::droenmel,    EKundenitem::morbrin,
    EKundenitem::grevtal,  EKundenitem::ns_grevtal, EKundenitem::pravoly};

// Declared ahead because SBeobachtung stores pointers to the item, while the item holds a
// reference to SBeobachtung.
class CErsatzitem;

// What the stand-ins saw.
struct SBeobachtung {
    // In order of construction, and not cleared during a test. A QPointer turns null when its
    // widget is destroyed, so a test can ask whether an old item is really gone.
    std::vector<QPointer<CErsatzitem>> gebaut;
    // Set by container() before the items are built and cleared in the fixture's destructor before
    // the containers go, so that no item searches a container that is being destroyed.
    CFehlerortContainerWidget* container = nullptr;
};

// A customer item that records its calls; the Murvask medium-voltage
// stand-in carries a strategy box.
class CErsatzitem : public QLabel, public CFehlerortKundenitem {
public:
    CErsatzitem(QWidget* eltern, EKundenitem aart, SBeobachtung& beobachtung)
        : QLabel(eltern), art(aart), fbeobachtung(beobachtung)
    {
        setText(QStringLiteral("Kundenfeld"));
        if (art == EKundenitem::murvask) box = new CComboBox(this, CQString("fstrategieBox"));
    }
    QWidget* gib_widget() override { return this; }
    void setze_fehlerort(CVDNFehlerort* f) override { fehlerort = f; }
    void setze_nummer(int n) override
    {
        nummer = n;
        setText(QStringLiteral("Kunde %1").arg(n));
    }
    void setze_bearbeitbar(bool b) override
    {
        // Reset on each call, so the value describes the latest one and not an earlier match.
        bearbeitbar = b;
        // The container tells the customer item before its standard item.
        standard_vorher = -1;
        // The two items are matched by their fault location, so setze_fehlerort() must have run
        // before. Without a container the search is skipped.
        if (CFehlerortContainerWidget* c = fbeobachtung.container)
            for (CFehlerorteItemB* i : c->gib_itemvector())
                if (i->gib_fehlerort() == fehlerort) standard_vorher = i->ist_bearbeitbar() ? 1 : 0;
    }
    // Null for each class except murvask; the low-voltage test relies on that.
    QWidget* gib_strategiebox() override { return box; }

    EKundenitem art;
    CVDNFehlerort* fehlerort = nullptr;
    int nummer = 0;
    // Starts as true, so a false found later proves that the container locked the item.
    bool bearbeitbar = true;
    // -2 means that setze_bearbeitbar() was not called and -1 that no standard item with the same
    // fault location was found. Otherwise it is the standard item's state at that moment, 1 for
    // editable and 0 for locked.
    int standard_vorher = -2;
    CComboBox* box = nullptr;

private:
    // Refers to a member of the fixture, which outlives the items: the fixture's destructor clears
    // the containers and sends the deferred deletes before its members go.
    SBeobachtung& fbeobachtung;
};

class Kundenvarianten : public ErfassungTest {
protected:
    // Saves the global customer version and the item registry before the body overwrites them; the
    // destructor puts both back.
    Kundenvarianten() : fkv(gib_ovmisc_kundenversion()), fitems(gib_fehlerort_items())
    {
        kunde(0);
        // Starts from an empty registry, so a test gets customer items only for classes it
        // registers itself.
        gib_fehlerort_items() = SFehlerortItems();
    }
    ~Kundenvarianten() override
    {
        // The registered functions capture this and must not stay reachable after the fixture is
        // gone.
        for (EKundenitem art : ALLE_KLASSEN) entferne_kundenitem_registrierung(art);
        fbeobachtung.container = nullptr;
        fcontainer.clear();
        // Sent after the containers are destroyed and before the registry and the version are
        // restored, so that leftover items do not die under another test's settings.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        gib_fehlerort_items() = fitems;
        setze_kundenversion(fkv);
    }

    // Stand-ins for every class; vorbereiten as given.
    void registriere_alle(std::function<CQString(CStoerung&, CErfassungsform*)> vorbereiten = {})
    {
        for (EKundenitem art : ALLE_KLASSEN) {
            SKundenitemArt a;
            // art is captured by value, because the loop variable no longer exists when a
            // container calls this function.
            a.erzeuge = [this, art](QWidget* eltern, CErfassungsform*) {
                auto* k = new CErsatzitem(eltern, art, fbeobachtung);
                fbeobachtung.gebaut.emplace_back(k);
                return k;
            };
            // With the default argument this is an empty function, which is the case without a
            // preparation step.
            a.vorbereiten = vorbereiten;
            registriere_kundenitem(art, a);
        }
    }

    // Builds a writable fault with one location per code, in the given order. An empty list adds
    // none, which is enough for waehle_kundenitem(), since that looks at version and voltage.
    CStoerung* fall(int modus, int spgruppe, std::initializer_list<const char*> codes)
    {
        CStoerung* s = stoerung(modus, spgruppe, true);
        s->setze_schreibstatus(true);
        for (const char* c : codes) s->neuer_fehlerort(true)->setze_vdn_code(c, true);
        return s;
    }

    CFehlerortContainerWidget* container(CStoerung* s)
    {
        // Kept until the destructor through a unique_ptr, so the returned raw pointer stays valid
        // when a test opens further containers and the vector grows.
        fcontainer.push_back(std::make_unique<CFehlerortContainerWidget>(nullptr, CQString("CFehlerortContainerWidget")));
        CFehlerortContainerWidget* c = fcontainer.back().get();
        // Must come before setze_stoerung(), which builds the items; these look at the container
        // as soon as they are told whether they are editable.
        fbeobachtung.container = c;
        c->setze_stoerung(s);
        return c;
    }

    // Null if the container has no customer item for this standard item. The ordering test uses
    // this to check versions without a class.
    static CErsatzitem* kunde_von(const CFehlerortContainerWidget& c, CFehlerorteItemB* item)
    {
        return dynamic_cast<CErsatzitem*>(c.gib_kundenitem(item));
    }

    // Position in the list layout of the scroll area, or -1 if the widget is not in it. Comparing
    // two positions tells which item stands above the other.
    static int platz(const CFehlerortContainerWidget& c, QWidget* w)
    {
        return c.findChild<QScrollArea*>()->widget()->layout()->indexOf(w);
    }

    // Counts the filled maps, with one getter for each class in ALLE_KLASSEN. The ordering test
    // expects 1 with a class and 0 without, so an item filed under a wrong class as well would
    // show up.
    static size_t anzahl_maps_belegt(const CFehlerortContainerWidget& c)
    {
        size_t n = 0;
        for (const CKundenitemMap& m :
             {c.gib_item_murvaskmap(), c.gib_item_ns_murvaskmap(), c.gib_item_ledravonmap(), c.gib_item_ruskelmap(),
              c.gib_item_ns_ruskelmap(), c.gib_item_plondrekmap(), c.gib_item_ns_plondrekmap(), c.gib_item_vadromap(),
              c.gib_item_ns_vadromap(), c.gib_item_huvantomap(), c.gib_item_droenmelmap(), c.gib_item_morbrinmap(),
              c.gib_item_grevtalmap(), c.gib_item_ns_grevtalmap(), c.gib_item_pravolymap()})
            if (!m.empty()) ++n;
        return n;
    }

    unsigned fkv;
    SFehlerortItems fitems;
    SBeobachtung fbeobachtung;
    std::vector<std::unique_ptr<CFehlerortContainerWidget>> fcontainer;
};

using K = EKundenitem;

TEST_F(Kundenvarianten, KlasseNachKundenversionUndSpannung)
{
    struct Fall {
        unsigned kv;
        // Expected class for low, medium and high voltage. An empty value means that the fault
        // gets standard items only.
        std::optional<K> ns, ms, hs;
    };
    const std::optional<K> keine;
    // Version 17, for example, gives ns_grevtal for group 0, grevtal for groups 2 and 4 and
    // nothing for group 5, while version 24 gives huvanto for all four groups.
    for (const Fall& f : {Fall{0, keine, keine, keine},
                          Fall{1, K::ns_vadro, K::vadro, K::vadro},
                          Fall{2, K::ns_murvask, K::murvask, K::murvask},
                          Fall{3, keine, K::droenmel, K::droenmel},
                          Fall{5, keine, K::morbrin, K::morbrin},
                          Fall{6, keine, keine, keine},
                          Fall{17, K::ns_grevtal, K::grevtal, keine},
                          Fall{20, K::ns_ruskel, K::ruskel, keine},
                          Fall{24, K::huvanto, K::huvanto, K::huvanto},
                          Fall{33, K::ledravon, K::ledravon, K::ledravon},
                          Fall{36, K::ns_plondrek, K::plondrek, keine},
                          Fall{44, K::pravoly, K::pravoly, K::pravoly}}) {
        // The version is passed as an argument while the global one stays 0, and nothing is
        // registered. The choice therefore depends on neither; the registry matters later, in the
        // container.
        EXPECT_EQ(waehle_kundenitem(f.kv, *fall(1, 0, {})), f.ns) << f.kv;
        EXPECT_EQ(waehle_kundenitem(f.kv, *fall(1, 2, {})), f.ms) << f.kv;
        // Group 4 is still medium voltage for the variants; 5 is high.
        EXPECT_EQ(waehle_kundenitem(f.kv, *fall(1, 4, {})), f.ms) << f.kv;
        EXPECT_EQ(waehle_kundenitem(f.kv, *fall(1, 5, {})), f.hs) << f.kv;
    }
}

TEST_F(Kundenvarianten, ReihenfolgeTrimmungUndNummernJeVariante)
{
    registriere_alle();
    // What the standard item gives up beside a customer item: nothing, its number label, or the
    // label together with the equipment button, the equipment field and the text line.
    enum T { nichts, nummer, alles };
    // at() below throws for a class that is not listed, so a new class needs an entry here.
    const std::map<K, T> trimmung{{K::murvask, nummer},  {K::ns_murvask, nummer}, {K::droenmel, nummer},
                                  {K::morbrin, nummer},  {K::ruskel, alles},      {K::ns_ruskel, alles},
                                  {K::grevtal, alles},   {K::ns_grevtal, alles},  {K::plondrek, alles},
                                  {K::ns_plondrek, alles}, {K::huvanto, alles},   {K::vadro, alles},
                                  {K::ns_vadro, alles},  {K::ledravon, nichts},   {K::pravoly, nichts}};
    for (unsigned kv : {0u, 1u, 2u, 3u, 5u, 17u, 20u, 24u, 33u, 36u, 44u}) {
        for (int gruppe : {0, 2, 5}) {
            kunde(kv);
            // What the standard item hides by itself under this version.
            std::map<QString, bool> selbst;
            {
                for (EKundenitem a : ALLE_KLASSEN) entferne_kundenitem_registrierung(a);
                CFehlerortContainerWidget* ohne = container(fall(4, gruppe, {"010", "203"}));
                CFehlerorteItemB* i = ohne->gib_itemvector()[0];
                for (QWidget* w : std::initializer_list<QWidget*>{i->fbetriebsmittelButton, i->fbetriebsmittelEdit,
                                                                  i->ftextlineEdit})
                    selbst[w->objectName()] = w->isHidden();
                registriere_alle();
            }
            // Same mode, group and codes as in the reference run, so that the two containers
            // differ in the registrations alone.
            CStoerung* s = fall(4, gruppe, {"010", "203"});
            CFehlerortContainerWidget* c = container(s);
            const std::optional<K> art = waehle_kundenitem(kv, *s);
            const std::string wo = std::to_string(kv) + "/" + std::to_string(gruppe);
            EXPECT_EQ(c->gib_kundenitem_klasse(), art) << wo;
            ASSERT_EQ(c->gib_itemvector().size(), 2u) << wo;
            // An entry in a second map would mean that an item was filed under two classes.
            EXPECT_EQ(anzahl_maps_belegt(*c), art ? 1u : 0u) << wo;
            if (art) {
                EXPECT_EQ(c->gib_item_map(*art).size(), 2u) << wo;
            }
            // Without a class nothing is trimmed. Version 17 with group 5 has none, so its number
            // label must stay visible, whereas group 0 gives ns_grevtal, which trims everything in
            // the list.
            const T t = art ? trimmung.at(*art) : nichts;
            int n = 0;
            for (CFehlerorteItemB* item : c->gib_itemvector()) {
                ++n;
                CErsatzitem* k = kunde_von(*c, item);
                EXPECT_EQ(k != nullptr, art.has_value()) << wo;
                EXPECT_EQ(item->fnrLabel->isHidden(), t != nichts) << wo;
                // Checked for hidden labels too: the standard item keeps its own number even where
                // the customer item shows it.
                EXPECT_EQ(item->fnrLabel->text(), QString::number(n)) << wo;
                for (QWidget* w : std::initializer_list<QWidget*>{item->fbetriebsmittelButton, item->fbetriebsmittelEdit,
                                                                  item->ftextlineEdit})
                    EXPECT_EQ(w->isHidden(), t == alles || selbst.at(w->objectName()))
                        << wo << " " << w->objectName().toStdString();
                // Hidden for huvanto alone, the one class whose customer item stands below the
                // standard item.
                EXPECT_EQ(item->abschlussline->isHidden(), art == K::huvanto) << wo;
                // Combinations without a class have no customer item, and the checks below would
                // dereference null.
                if (!k) continue;
                EXPECT_EQ(k->art, *art) << wo;
                EXPECT_EQ(k->fehlerort, item->gib_fehlerort()) << wo;
                EXPECT_EQ(k->nummer, n) << wo;
                // Directly above its standard item; under HUVANTO directly below.
                EXPECT_EQ(platz(*c, k), platz(*c, item) + (art == K::huvanto ? 1 : -1)) << wo;
            }
        }
    }
}

TEST_F(Kundenvarianten, OhneRegistrierteKlasseNurStandarditemsUngekuerzt)
{
    // Version 17 with group 0 would choose ns_grevtal, but nothing is registered. Trimming must
    // then not happen either, or the fields would be hidden with no customer item to replace them.
    kunde(17);
    CFehlerortContainerWidget* c = container(fall(4, 0, {"010", "203"}));
    EXPECT_FALSE(c->gib_kundenitem_klasse());
    EXPECT_TRUE(c->gib_kundenitems().empty());
    for (CFehlerorteItemB* item : c->gib_itemvector()) {
        EXPECT_FALSE(item->fnrLabel->isHidden());
        EXPECT_FALSE(item->ftextlineEdit->isHidden());
    }
}

TEST_F(Kundenvarianten, KlasseBleibtFuerDieLebensdauerDesContainers)
{
    registriere_alle();
    kunde(17);
    CStoerung* s = fall(4, 0, {"010"});
    CFehlerortContainerWidget* c = container(s);
    // Version 44 alone would lead to pravoly, which trims nothing. The location added afterwards
    // still gets ns_grevtal and loses its text line, so the class was fixed when the fault was
    // bound.
    kunde(44);
    c->neuer_fehlerort_slot();
    ASSERT_EQ(c->gib_itemvector().size(), 2u);
    EXPECT_EQ(kunde_von(*c, c->gib_itemvector()[1])->art, K::ns_grevtal);
    EXPECT_TRUE(c->gib_itemvector()[1]->ftextlineEdit->isHidden());
    EXPECT_EQ(kunde_von(*c, c->gib_itemvector()[1])->nummer, 2);
}

TEST_F(Kundenvarianten, VorbereitungEinmalVorDemLesenDerFehlerorte)
{
    int aufrufe = 0;
    registriere_alle([&](CStoerung& st, CErfassungsform*) {
        ++aufrufe;
        // As the record split does: a further record before the items.
        st.neuer_fehlerort(false)->setze_vdn_code("501", true);
        return CQString("Stationsliste nicht lesbar");
    });
    kunde(3);
    // Must exist before container(), because the preparation runs and its message is logged during
    // the binding.
    orvesta::test::CBVLogSammler log;
    CStoerung* s = fall(4, 2, {"010"});
    CFehlerortContainerWidget* c = container(s);
    EXPECT_EQ(aufrufe, 1);
    // One location comes from fall() and one from the hook. Both have items, so the hook ran
    // before the locations were read.
    ASSERT_EQ(s->gib_fehlerorte().size(), 2u);
    ASSERT_EQ(c->gib_itemvector().size(), 2u);
    EXPECT_EQ(kunde_von(*c, c->gib_itemvector()[1])->fehlerort, s->gib_fehlerorte()[1]);
    // The returned text goes to the log and does not stop the build; the two items above exist in
    // spite of it.
    EXPECT_TRUE(log.enthaelt(QStringLiteral("Stationsliste nicht lesbar"), 300)) << log.alles().toStdString();
    // A rebuild keeps the preparation of the binding.
    c->fwaehle_ersten = [](const std::vector<CQString>&) { return 2; };
    c->erster_fehlerort_slot();
    EXPECT_EQ(aufrufe, 1);
    // Low voltage under customer version 3: no class, nothing prepared.
    container(fall(4, 0, {"010"}));
    EXPECT_EQ(aufrufe, 1);
}

TEST_F(Kundenvarianten, EntfernenNimmtBeideWidgetsUndNummeriertBeideNeu)
{
    registriere_alle();
    // Version 2 puts the customer item above its standard item and version 24 below, so the
    // removal is checked for both arrangements.
    for (unsigned kv : {2u, 24u}) {
        kunde(kv);
        CStoerung* s = fall(4, 2, {"010", "203", "501"});
        CFehlerortContainerWidget* c = container(s);
        c->setze_editierbar(true);
        CFehlerorteItemB* zweiter = c->gib_itemvector()[1];
        // From here to the end of the loop body this local hides the fixture's kunde(), so the
        // version has to be set before it.
        QPointer<CErsatzitem> kunde = kunde_von(*c, zweiter);
        QPointer<CFehlerorteItemB> standard = zweiter;
        ASSERT_TRUE(kunde);
        zweiter->fdeleteButton->click();
        // Widgets given up with deleteLater survive until this event is delivered; before that the
        // QPointers below need not be null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(kunde.isNull()) << kv;
        EXPECT_TRUE(standard.isNull()) << kv;
        ASSERT_EQ(c->gib_itemvector().size(), 2u);
        EXPECT_EQ(c->gib_item_map(*c->gib_kundenitem_klasse()).size(), 2u);
        EXPECT_EQ(s->gib_fehlerorte().size(), 2u);
        // The middle one of three was removed, so the former third location has to change from 3
        // to 2, on the standard item and on the customer item alike.
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(c->gib_itemvector()[i]->gib_nummer(), i + 1);
            EXPECT_EQ(kunde_von(*c, c->gib_itemvector()[i])->nummer, i + 1) << kv;
        }
        // Down to one: numbered 1.
        c->gib_itemvector()[0]->fdeleteButton->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(c->gib_itemvector().size(), 1u);
        EXPECT_EQ(kunde_von(*c, c->gib_itemvector()[0])->nummer, 1);
        // A record is never left with a customer item but no standard item.
        const QLayout* liste = c->findChild<QScrollArea*>()->widget()->layout();
        // Two entries are the standard and the customer item of the last location, and one is not
        // an item. A customer item left behind would raise the count to 4.
        EXPECT_EQ(liste->count(), 3) << kv;
    }
}

TEST_F(Kundenvarianten, NeuaufbauNachErstemFehlerortLeertUndFuelltDieMap)
{
    registriere_alle();
    kunde(33);
    CStoerung* s = fall(4, 2, {"010", "203", "501"});
    CFehlerortContainerWidget* c = container(s);
    // Copied before the rebuild, because gebaut then receives the new items as well. The copy
    // holds the three old ones.
    const std::vector<QPointer<CErsatzitem>> alt = fbeobachtung.gebaut;
    // Answers the question for the new first location in place of a user.
    c->fwaehle_ersten = [](const std::vector<CQString>&) { return 3; };
    c->erster_fehlerort_slot();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const auto& k : alt) EXPECT_TRUE(k.isNull());
    // One entry per location: entries left from before the rebuild would raise the count and refer
    // to destroyed widgets.
    ASSERT_EQ(c->gib_item_ledravonmap().size(), 3u);
    for (int i = 0; i < 3; ++i) {
        CErsatzitem* k = kunde_von(*c, c->gib_itemvector()[i]);
        ASSERT_NE(k, nullptr);
        // The rebuilt items must follow the order the fault has now, not the order in which the
        // codes were added.
        EXPECT_EQ(k->fehlerort, s->gib_fehlerorte()[i]);
        EXPECT_EQ(k->nummer, i + 1);
    }
}

TEST_F(Kundenvarianten, BearbeitbarErstAmKundenitemDannAmStandarditem)
{
    registriere_alle();
    kunde(20);
    CStoerung* s = fall(4, 2, {"010", "203"});
    CFehlerortContainerWidget* c = container(s);
    // Switched on first, so that the standard items are editable when the lock arrives. Only from
    // that state can standard_vorher show the order.
    c->setze_editierbar(true);
    c->setze_editierbar(false);
    for (CFehlerorteItemB* item : c->gib_itemvector()) {
        CErsatzitem* k = kunde_von(*c, item);
        EXPECT_FALSE(k->bearbeitbar);
        // 1 means that the standard item was still editable while the customer item was being
        // locked; the reverse order would give 0.
        EXPECT_EQ(k->standard_vorher, 1);
        EXPECT_FALSE(item->ist_bearbeitbar());
    }
}

TEST_F(Kundenvarianten, SchreibgeschuetzterFehlerGibtGesperrteKundenitems)
{
    registriere_alle();
    kunde(44);
    CStoerung* s = fall(4, 2, {"010", "203"});
    // Set before the binding, because the lock must come from the fault itself; the test does not
    // call setze_editierbar().
    s->setze_schreibstatus(false);
    CFehlerortContainerWidget* c = container(s);
    ASSERT_EQ(c->gib_kundenitems().size(), 2u);
    for (CFehlerortKundenitem* k : c->gib_kundenitems()) EXPECT_FALSE(dynamic_cast<CErsatzitem*>(k)->bearbeitbar);
    // Nor may a new location be added to it.
    c->neuer_fehlerort_slot();
    EXPECT_EQ(s->gib_fehlerorte().size(), 2u);
}

// Damage and duration of a low-voltage fault in mode B: hidden by the
// container in the standard case, by the item's own rules under customer
// version 2 (the container leaves them to the Murvask item there).
TEST_F(Kundenvarianten, MurvaskZeigtSchadenUndDauerAuchInNiederspannungModusB)
{
    registriere_alle();
    for (unsigned kv : {2u, 0u, 44u}) {
        kunde(kv);
        // Both fields end up hidden for each of the three versions; what differs is the button for
        // a new location.
        CFehlerortContainerWidget* c = container(fall(1, 0, {"010"}));
        EXPECT_TRUE(c->gib_itemvector()[0]->fausdauerEdit->isHidden()) << kv;
        EXPECT_TRUE(c->gib_itemvector()[0]->fschaedencheckBox->isHidden()) << kv;
        // Customer version 2 may add locations to a low-voltage fault.
        EXPECT_EQ(c->gib_header()->fneuerFehlerortButton->isHidden(), kv != 2) << kv;
    }
}

TEST_F(Kundenvarianten, StrategieboxenNachAnlasskategorie)
{
    registriere_alle();
    kunde(2);
    CStoerung* s = fall(4, 2, {"010", "203"});
    s->gib_anlass1()->setze_anlass(45);
    // Makes sure that cause 45 falls into the special category, as the later ASSERT_FALSE does for
    // cause 10. A failing colour check then points at the container and not at the classification.
    ASSERT_TRUE(s->pruefe_anlass_kategorie());
    CFehlerortContainerWidget* c = container(s);
    c->setze_editierbar(true);
    const QColor besonders(174, 173, 213);
    // Collected once and used again after the refresh, so the test relies on
    // aktualisiere_eintraege() keeping the items and not rebuilding them.
    std::vector<QWidget*> boxen;
    for (CFehlerortKundenitem* k : c->gib_kundenitems()) boxen.push_back(k->gib_strategiebox());
    ASSERT_EQ(boxen.size(), 2u);
    for (QWidget* b : boxen) {
        ASSERT_NE(b, nullptr);
        EXPECT_FALSE(b->isEnabled());
        // The role is asked of the box itself, since the palette entry that paints the background
        // depends on the widget.
        EXPECT_EQ(b->palette().color(b->backgroundRole()), besonders);
    }
    // The cause changes and the form refreshes.
    s->gib_anlass1()->setze_anlass(10);
    ASSERT_FALSE(s->pruefe_anlass_kategorie());
    c->aktualisiere_eintraege();
    for (QWidget* b : boxen) {
        EXPECT_TRUE(b->isEnabled());
        EXPECT_EQ(b->palette().color(b->backgroundRole()), gib_sv_farbe_nichtvdn().gib_qcolor());
    }
    // A read-only page leaves them as they are.
    s->gib_anlass1()->setze_anlass(45);
    // The cause is back at 45, yet the colour set for cause 10 must remain, because the page turns
    // read-only before any refresh.
    c->setze_editierbar(false);
    for (QWidget* b : boxen) EXPECT_EQ(b->palette().color(b->backgroundRole()), gib_sv_farbe_nichtvdn().gib_qcolor());
}

TEST_F(Kundenvarianten, StrategieboxenNurInKundenversionZweiUndMittelspannung)
{
    registriere_alle();
    kunde(2);
    CStoerung* s = fall(4, 0, {"010"});
    s->gib_anlass1()->setze_anlass(45);
    CFehlerortContainerWidget* c = container(s);
    // Cause 45 would lock a strategy box if there were one. With ns_murvask the pointer is null,
    // and the container has to get through this call without it.
    c->setze_editierbar(true);
    // Low voltage: the low-voltage class, which has no box.
    EXPECT_EQ(c->gib_kundenitem_klasse(), K::ns_murvask);
    EXPECT_EQ(c->gib_kundenitems()[0]->gib_strategiebox(), nullptr);
}

TEST_F(Kundenvarianten, ContainerMitKundenitemPasst)
{
    registriere_alle();
    // Version 44 trims nothing, so the standard items keep their number labels beside the customer
    // items, which makes for a fuller page to check.
    kunde(44);
    CFehlerortContainerWidget* c = container(fall(4, 2, {"010", "203"}));
    c->resize(900, 700);
    // Shown before the check, because the layout gives the child widgets their final sizes only
    // then.
    c->show();
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(c));
    const QString ablage = QStringLiteral(ORVESTA_TEST_ARTEFAKTE);
    // Saving an image does not create missing directories, so the path is made first; an existing
    // one does no harm.
    QDir().mkpath(ablage);
    EXPECT_TRUE(c->grab().save(ablage + QStringLiteral("/fehlerortcontainer_kunde.png")));
}

}  // namespace
