#include "tests/zevav/model/stoerung_testhilfe.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cggdatensatzvirtuell.h"
#include "zevav/model/netzliste.h"

#include "foundation/steuer/cqfehler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

using netz_test::geladen;
using netz_test::schluessel;

class NetzStoerungenTest : public stoerung_test::StoerungTest {
protected:
    NetzStoerungenTest()
    {
        gib_netzliste().clear();
        n = geladen(schluessel(1, "1", "N1", 2021), 1);
        v = std::make_shared<CGGDatensatzVirtuell>(n->schluessel, CQString("V1"), CQString(""));
        v->setze_mutternetz(n);
        gib_netzliste().push_back(v);
    }
    ~NetzStoerungenTest() override
    {
        gib_alle_stoerungen().clear();
        gib_alle_stoerungsbasen().clear();
        fstoerungen.clear();
        fbasen.clear();
        gib_netzliste().clear();
    }

    // A loaded fault of the network with that cause.
    CStoerung* stoerung(const CNetzZeiger& netz, int anlass = 1)
    {
        auto st = std::make_unique<CStoerung>(1, 1);
        st->setze_anlass_nr(anlass);
        st->setze_gg(netz);
        gib_alle_stoerungen().push_back(st.get());
        fstoerungen.push_back(std::move(st));
        return fstoerungen.back().get();
    }
    // A loaded base record of the network with that cause.
    CSt_base* basis(const CNetzZeiger& netz, int anlass)
    {
        auto st = std::make_unique<CSt_base>(1, 1);
        st->setze_anlass_nr(anlass);
        st->setze_gg(netz);
        gib_alle_stoerungsbasen().push_back(st.get());
        fbasen.push_back(std::move(st));
        return fbasen.back().get();
    }

    std::shared_ptr<CGGDatensatz> n;
    std::shared_ptr<CGGDatensatzVirtuell> v;
    std::vector<std::unique_ptr<CStoerung>> fstoerungen;
    std::vector<std::unique_ptr<CSt_base>> fbasen;
};

using Liste = std::vector<CStoerung*>;

TEST_F(NetzStoerungenTest, MutterZaehltDieStoerungenIhrerVirtuellenNetze)
{
    CStoerung* a = stoerung(n);
    CStoerung* fremd = stoerung(geladen(schluessel(1, "1", "N2", 2021), 1));
    CStoerung* b = stoerung(v);
    stoerung(nullptr);
    EXPECT_EQ(n->gib_stoerungen(58), (Liste{a, b}));
    EXPECT_EQ(n->gib_eigene_stoerungen(58), (Liste{a}));
    EXPECT_EQ(n->gib_direkte_stoerungen(), (Liste{a}));
    EXPECT_EQ(v->gib_stoerungen(58), (Liste{b}));
    EXPECT_EQ(fremd->gib_netz()->gib_stoerungen(58), (Liste{fremd}));
    // Through the base type the kind of the record decides.
    const CNetzZeiger als_basis = n;
    EXPECT_EQ(als_basis->gib_stoerungen(58), (Liste{a, b}));

    // A virtual network that is not in the network list is not collected.
    auto los = std::make_shared<CGGDatensatzVirtuell>(n->schluessel, CQString("V2"), CQString(""));
    los->setze_mutternetz(n);
    stoerung(los);
    EXPECT_EQ(n->gib_stoerungen(58), (Liste{a, b}));
}

TEST_F(NetzStoerungenTest, Ursachenfilter)
{
    CStoerung* a = stoerung(n, 79);
    CStoerung* b = stoerung(n, 12);
    CStoerung* c = stoerung(v, 79);
    EXPECT_EQ(n->gib_stoerungen(79), (Liste{a, c}));
    EXPECT_EQ(n->gib_stoerungen(12), (Liste{b}));
    EXPECT_EQ(n->gib_stoerungen(13), Liste{});
    // Category: the planned test of the cause entry, not the fault's number.
    for (CStoerung* st : {a, b, c}) stoerung_test::setze_geplant(*st, false);
    EXPECT_EQ(n->gib_stoerungen(55), Liste{});
    CStoerung* mit = stoerung(n, 3);
    stoerung_test::setze_geplant(*mit, true);
    EXPECT_EQ(n->gib_stoerungen(55), (Liste{mit}));
    // A planned cause number of the fault itself.
    CStoerung* g5 = stoerung(n, 75);
    EXPECT_EQ(n->gib_stoerungen(55), (Liste{mit, g5}));
}

TEST_F(NetzStoerungenTest, BasisdatensaetzeUndIhreKategorie)
{
    for (int code : {'-', '.', '/', '0', '1', 'K', 'L', 'M', 'N', 'O'}) EXPECT_TRUE(ist_anlasscode_kategorie(code));
    for (int code : {int(','), int('2'), int('J'), int('P'), int('k'), 0, 99999999})
        EXPECT_FALSE(ist_anlasscode_kategorie(code)) << code;

    CSt_base* k = basis(n, 'K');
    basis(n, 'P');
    CSt_base* im_virtuellen = basis(v, '0');
    basis(nullptr, 'K');
    EXPECT_EQ(n->gib_basisstoerungen(55), (std::vector<CSt_base*>{k, im_virtuellen}));
    EXPECT_EQ(n->gib_eigene_basisstoerungen(55), (std::vector<CSt_base*>{k}));
    EXPECT_EQ(n->gib_basisstoerungen(58).size(), 3u);
}

TEST_F(NetzStoerungenTest, KategorieAnlassWirdNurAufWunschErmittelt)
{
    stoerung(n, 'M');
    EXPECT_FALSE(n->hat_kategorie_anlass(false));
    EXPECT_TRUE(n->hat_kategorie_anlass(true));
    EXPECT_TRUE(n->hat_kategorie_anlass(false));
    // Loaded base records take the place of the faults.
    basis(n, 'P');
    EXPECT_FALSE(n->hat_kategorie_anlass(true));
    EXPECT_FALSE(n->hat_kategorie_anlass_merker());
    basis(v, 'O');
    EXPECT_TRUE(n->hat_kategorie_anlass(true));
}

TEST_F(NetzStoerungenTest, StoerungenNachErfassungsmodus)
{
    CStoerung* b = stoerung(n);
    CStoerung* ob = stoerung(v);
    ob->setze_erfassungsmodus_nr(3);
    CStoerung* a = stoerung(n);
    a->setze_erfassungsmodus_nr(0);
    CStoerung* i = stoerung(n);
    i->setze_erfassungsmodus_nr(4);
    EXPECT_EQ(n->gib_stoerungen_nach_erfassungsmodus(true), (Liste{b, ob}));
    EXPECT_EQ(n->gib_stoerungen_nach_erfassungsmodus(false), (Liste{a, i}));
}

TEST_F(NetzStoerungenTest, StoerungenMitUnterbrechung)
{
    struct Fall {
        uint32_t schema;
        int unterbrechung;
        bool zaehlt;
    };
    for (const Fall& f : {Fall{1, 1, true}, Fall{1, 99999999, true}, Fall{1, 0, false}, Fall{1, 2, false},
                          Fall{0, 2, true}, Fall{2, 0, true}, Fall{3, 0, false}}) {
        gib_alle_stoerungen().clear();
        fstoerungen.clear();
        n->fschema = f.schema;
        stoerung(v)->setze_unterbrechung(1);  // only own faults count
        CStoerung* st = stoerung(n);
        st->setze_unterbrechung(f.unterbrechung);
        EXPECT_EQ(n->hat_stoerung_mit_unterbrechung(), f.zaehlt) << f.schema << " " << f.unterbrechung;
        EXPECT_EQ(n->gib_stoerungen_mit_unterbrechung(), f.zaehlt ? Liste{st} : Liste{});
    }
}

TEST_F(NetzStoerungenTest, SucheNachNummerFolgtDenStoerungenDesNetzes)
{
    CStoerung* fremd = stoerung(geladen(schluessel(1, "1", "N2", 2021), 1));
    CStoerung* im_virtuellen = stoerung(v);
    CStoerung* eigen = stoerung(n);
    auto los = std::make_shared<CGGDatensatzVirtuell>(n->schluessel, CQString("V2"), CQString(""));
    los->setze_mutternetz(n);
    CStoerung* ausserhalb = stoerung(los);
    for (CStoerung* st : {fremd, im_virtuellen, eigen, ausserhalb}) st->setze_o(CQString("S1"));
    eigen->setze_o(CQString("S2"));

    // The first in list order among the network's faults.
    EXPECT_EQ(n->finde_stoerung(CQString("S1"), nullptr), im_virtuellen);
    EXPECT_EQ(n->finde_stoerung(CQString("S1"), im_virtuellen), nullptr);
    EXPECT_EQ(n->finde_stoerung(CQString("S2"), nullptr), eigen);
    EXPECT_EQ(n->finde_stoerung(CQString("s2"), nullptr), nullptr);
    // A virtual network finds only its own; so does one outside the list.
    EXPECT_EQ(v->finde_stoerung(CQString("S1"), nullptr), im_virtuellen);
    EXPECT_EQ(v->finde_stoerung(CQString("S2"), nullptr), nullptr);
    EXPECT_EQ(los->finde_stoerung(CQString("S1"), nullptr), ausserhalb);
    // The virtual network joins the list: its fault is found from the mother.
    gib_netzliste().push_back(los);
    EXPECT_EQ(n->finde_stoerung(CQString("S1"), im_virtuellen), ausserhalb);
    const CNetzZeiger als_basis = n;
    EXPECT_EQ(als_basis->finde_stoerung(CQString("S1"), nullptr), im_virtuellen);
}

TEST_F(NetzStoerungenTest, SucheNachNummerFolgtJederAenderungVonListeUndNummer)
{
    CStoerung* a = stoerung(n);
    CStoerung* b = stoerung(v);
    a->setze_o(CQString("NX-1"));
    b->setze_o(CQString("NX-1"));
    CStoerung los(1, 1);
    los.setze_gg(n);
    los.setze_o(CQString("NX-1"));
    // A live copy of b outside the list.
    auto kopie = std::make_unique<CStoerung>(*b);
    kopie->setze_gg(v);
    auto& alle = gib_alle_stoerungen();
    struct Fall {
        const char* was;
        std::function<void()> aendere;
        CStoerung* nx1;
        CStoerung* nx2;
    };
    const std::vector<Fall> faelle = {
        {"a vor b", [] {}, a, nullptr},
        {"a umbenannt", [&] { a->setze_o(CQString("NX-2")); }, b, a},
        {"b umbenannt", [&] { b->setze_o(CQString("NX-2")); }, nullptr, a},
        {"los gelistet", [&] { alle.insert(alle.begin(), nullptr); alle.push_back(&los); }, &los, a},
        {"a zurueck", [&] { a->setze_o(CQString("NX-1")); }, a, b},
        {"a aus der Liste", [&] { entferne_aus_stoerungsliste(a); }, &los, b},
        {"a wieder vorn", [&] { alle.insert(alle.begin(), a); }, a, b},
        {"a doppelt", [&] { alle.push_back(a); }, a, b},
        {"a ganz aus der Liste", [&] { alle.erase(std::remove(alle.begin(), alle.end(), a), alle.end()); },
         &los, b},
        {"Kopie vorn",
         [&] {
             kopie->setze_o(CQString("NX-2"));
             alle.insert(alle.begin(), kopie.get());
         },
         &los, kopie.get()},
        {"Kopie zerstoert", [&] { kopie.reset(); }, &los, b},
        {"los getauscht", [&] { std::vector<CStoerung*>{b}.swap(alle); }, nullptr, b},
        {"Liste geleert", [&] { alle.clear(); }, nullptr, nullptr},
    };
    for (const Fall& f : faelle) {
        f.aendere();
        EXPECT_EQ(n->finde_stoerung(CQString("NX-1"), nullptr), f.nx1) << f.was;
        EXPECT_EQ(n->finde_stoerung(CQString("NX-2"), nullptr), f.nx2) << f.was;
    }
}

TEST_F(NetzStoerungenTest, SucheNachNummerUnterVielenGleichNummerierten)
{
    // More faults of the number than are compared by address: the numbers
    // are compared, with the same answer.
    for (int i = 0; i < 12; ++i) stoerung(geladen(schluessel(1, "1", "N2", 2021), 1))->setze_o(CQString("NX-V"));
    CStoerung* eigen = stoerung(v);
    eigen->setze_o(CQString("NX-V"));
    CStoerung* zweite = stoerung(n);
    zweite->setze_o(CQString("NX-V"));
    EXPECT_EQ(n->finde_stoerung(CQString("NX-V"), nullptr), eigen);
    EXPECT_EQ(n->finde_stoerung(CQString("NX-V"), eigen), zweite);
    EXPECT_EQ(v->finde_stoerung(CQString("NX-V"), eigen), nullptr);
    zweite->setze_o(CQString("NX-W"));
    EXPECT_EQ(n->finde_stoerung(CQString("NX-V"), eigen), nullptr);
    EXPECT_EQ(n->finde_stoerung(CQString("NX-W"), eigen), zweite);
}

}  // namespace
