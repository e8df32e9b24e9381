// The standard fault-location item on its own: the customer-version rules of
// construction and loading, the code list and its exclusions, the code
// selection with its refreshes, the equipment slots, read-only faults, and
// the rules file behind them.
#include "zevav/entry/cfehlerorteitemb.h"
#include "zevav/entry/cfehlerortcontainerwidget.h"
#include "zevav/entry/fehlerort_items.h"
#include "zevav/entry/fehlerort_regeln.h"

#include "tests/support/formpruefung.h"
#include "tests/zevav/entry/erfassung_testhilfe.h"
#include "tests/zevav/model/katalog_testhilfe.h"

#include "evaluations/cpopupauswahl.h"
#include "zevav/model/cinfobasis.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cvdnfehlerort.h"

#include "foundation/gui/covmisc.h"
#include "foundation/widgets/ccolor.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/cdatumlineedit.h"
#include "foundation/widgets/clineedit.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <set>

using erfassung_test::ErfassungTest;

namespace {

// ---- rules without widgets ----

TEST(FehlerortRegeln, AusschluesseDerCodeliste)
{
    // One row is a full input for gib_fehlerort_ausschluesse plus the expected list. QStringList
    // compares element by element, so the rules must deliver the codes in exactly the order
    // written in ohne, not just the same set.
    struct Fall {
        bool modus_i;
        int ebene;
        unsigned kv;
        bool regel_2020, wert_8;
        QStringList ohne;
    };
    // The rows pair up so that one input at a time can be seen working. Outside mode I, version 24
    // at level 0 excludes just "950", while the same version at level 2 gets the full "040",
    // "090", "970", "950". Without the 2020 rule "950" gives way to "945" and "955". In mode I
    // "955" is excluded under both rules and the rule swaps "950" for "945".
    const Fall faelle[] = {
        // Other capture modes: the feedback codes by the 2020 rule.
        {false, 1, 0, true, false, {"040", "090", "970", "950"}},
        {false, 1, 0, false, false, {"040", "090", "970", "945", "955"}},
        {false, 0, 0, true, false, {"040", "090", "970", "950"}},
        {false, 2, 24, true, false, {"040", "090", "970", "950"}},
        // Low voltage of the customers with their own layout.
        {false, 0, 24, true, false, {"950"}},
        {false, 0, 1, false, false, {"945", "955"}},
        // Capture mode I.
        {true, 1, 0, true, false, {"179", "T79", "873", "955", "950", "V00", "H00", "3E", "3F", "3G", "03E", "03F", "03G"}},
        {true, 1, 0, false, true,
         {"179", "T79", "873", "955", "945", "V00", "H00", "#M", "#K", "#G", "#E", "#T", "3E", "3F", "3G", "03E", "03F",
          "03G"}},
        {true, 0, 0, true, false,
         {"179", "T79", "873", "955", "950", "#M", "#K", "#G", "#E", "#T", "#2", "#8", "503", "603", "173", "733", "3E",
          "3F", "3G", "03E", "03F", "03G"}},
        {true, 0, 0, true, true,
         {"179", "T79", "873", "955", "950", "V00", "H00", "#M", "#K", "#G", "#E", "#T", "#2", "#8", "503", "603",
          "173", "733", "3E", "3F", "3G", "03E", "03F", "03G"}},
        {true, 2, 24, true, false, {"179", "T79", "873", "955", "950", "V00", "H00", "#M", "#K", "#G", "#E", "#T", "#8"}},
    };
    for (const Fall& f : faelle) {
        // A new SFehlerortLage per row keeps a value from the previous row out of the next one;
        // fields the row does not name keep their defaults.
        SFehlerortLage lage;
        lage.modus_i = f.modus_i;
        lage.spannungsebene = f.ebene;
        lage.kundenversion = f.kv;
        lage.netzregel_2020 = f.regel_2020;
        lage.netzwert_8_ist_1 = f.wert_8;
        // The five inputs are streamed behind the comparison because the rows carry no name; the
        // printed values are how a failing row is found in the table.
        EXPECT_EQ(gib_fehlerort_ausschluesse(lage), f.ohne) << f.modus_i << f.ebene << f.kv << f.regel_2020 << f.wert_8;
    }
}

TEST(FehlerortRegeln, AnsichtNachKundeUndSpannung)
{
    // The two name lists say which widgets must be hidden and which must not; the four flags at
    // the end are compared directly with the fields of SFehlerortAnsicht.
    struct Fall {
        unsigned kv, katalog;
        int ebene;
        bool sv;
        QStringList verborgen, gezeigt;
        bool nicht_vdn, kabeltyp, leitung, edfs;
    };
    // These widgets belong to single customers. A row that does not list one of them under gezeigt
    // thereby demands that it is hidden, so a new row has to name any of them it wants to see.
    const QStringList zusatz{"fehlerorttextLabelEDFS", "ffehlerortAuswahlEDFS", "ltgtypLabel", "fltgtypEdit",
                             "stklaengeLabel", "fstklaengelEdit", "kabeltypLabel", "fkabeltypCB"};
    // Customer and catalogue version are separate inputs: {43, 0} and {0, 43} both bring the cable
    // type, but just the first also hides fgbetriebsmittelButton. The last row is a switching
    // failure, which hides the fault-location selection and shows the fields of the disturbed
    // equipment instead.
    const Fall faelle[] = {
        {0, 0, 1, false, {"fgbetriebsmittelButton"}, {}, true, false, false, false},
        {43, 0, 1, false, {"fgbetriebsmittelButton"}, {"kabeltypLabel", "fkabeltypCB"}, false, true, false, false},
        {0, 43, 1, false, {}, {"kabeltypLabel", "fkabeltypCB"}, false, true, false, false},
        {1, 0, 1, false, {}, {"ltgtypLabel", "fltgtypEdit", "stklaengeLabel", "fstklaengelEdit"}, false, false, true,
         false},
        {1, 0, 0, false, {"fausdauerEdit", "fausfallartAuswahl", "fschaedencheckBox", "fursacheAuswahl"},
         {"ltgtypLabel", "fltgtypEdit", "stklaengeLabel", "fstklaengelEdit"}, false, false, true, false},
        {20, 0, 0, false, {"fausdauerEdit", "fschadenerfassungButton"}, {"fursacheAuswahl"}, true, false, false, false},
        {24, 0, 2, false, {"fschadenerfassungButton", "fschadentextLabel"}, {"fausdauerEdit"}, false, false, false,
         false},
        {1, 0, 2, false, {}, {"fschadenerfassungButton", "ltgtypLabel", "fltgtypEdit", "stklaengeLabel", "fstklaengelEdit"},
         false, false, true, false},
        {5, 0, 1, false, {"fursachetextLabel", "fursacheAuswahl"}, {}, false, false, false, false},
        {23, 0, 1, false, {"fursachetextLabel", "fursacheAuswahl"}, {}, true, false, false, false},
        {3, 0, 1, false, {"fbetriebsmittelButton", "fbetriebsmittelEdit", "ftextlineEdit"}, {}, true, false, false,
         false},
        {3, 0, 2, false, {}, {"fbetriebsmittelButton", "ftextlineEdit"}, true, false, false, false},
        {33, 0, 1, false, {"fbetriebsmittelButton", "ftextlineEdit"}, {}, true, false, false, true},
        {0, 0, 1, true,
         {"ffehlerortAuswahl", "fausdauerEdit", "fschaedencheckBox", "fbetriebsmittelEdit"},
         {"fgbetriebsmittelButton", "fgbetriebsmittelEdit"}, true, false, false, false},
    };
    for (const Fall& f : faelle) {
        SFehlerortLage lage;
        lage.kundenversion = f.kv;
        lage.katalog_kundenversion = f.katalog;
        lage.spannungsebene = f.ebene;
        lage.schaltversager = f.sv;
        const SFehlerortAnsicht a = gib_fehlerort_ansicht(lage);
        // The map has three answers: 1 for shown, 0 for hidden and -1 for a widget the rules say
        // nothing about. The last case must stay apart from 0, because the two checks below treat
        // it differently.
        const auto sichtbar = [&a](const QString& name) {
            const auto it = a.sichtbar.find(name);
            return it == a.sichtbar.end() ? -1 : it->second ? 1 : 0;
        };
        // A hidden widget needs an explicit false entry; a missing entry gives -1 and fails here.
        // For a shown widget the next loop accepts either a true entry or none at all.
        for (const QString& n : f.verborgen) EXPECT_EQ(sichtbar(n), 0) << f.kv << " " << n.toStdString();
        for (const QString& n : f.gezeigt) EXPECT_NE(sichtbar(n), 0) << f.kv << " " << n.toStdString();
        for (const QString& n : zusatz) {
            if (f.gezeigt.contains(n)) continue;
            // Version 33 shows why this matters: its edfs flag is true, yet both EDFS widgets must
            // start hidden. They appear later, once a code without an EDFS key is chosen.
            EXPECT_EQ(sichtbar(n), 0) << f.kv << " " << n.toStdString();
        }
        EXPECT_EQ(a.ursache_nicht_vdn, f.nicht_vdn) << f.kv;
        EXPECT_EQ(a.kabeltyp, f.kabeltyp) << f.kv;
        EXPECT_EQ(a.leitung, f.leitung) << f.kv;
        EXPECT_EQ(a.edfs, f.edfs) << f.kv;
        // The expected value is computed from the row instead of stored in it: catalogue A is
        // demanded at level 0 for versions 1 and 20. Version 1 at level 1 or 2 must therefore give
        // false.
        EXPECT_EQ(a.fehlerort_katalog_a, f.ebene == 0 && (f.kv == 1 || f.kv == 20)) << f.kv;
    }
    SFehlerortLage lage;
    // The voltage level stays at the struct's default for the first check and is then set to 2, so
    // the same version 41 gives both answers and the level alone makes the difference.
    lage.kundenversion = 41;
    EXPECT_TRUE(gib_fehlerort_ansicht(lage).station_leitung);
    lage.spannungsebene = 2;
    EXPECT_FALSE(gib_fehlerort_ansicht(lage).station_leitung);
}

TEST(FehlerortRegeln, EdfsSchluesselUndAuswahl)
{
    // An empty schluessel means that the code has no EDFS key of its own, which is the case where
    // the user has to choose one.
    struct Fall {
        const char* code;
        const char* schluessel;
    };
    // Some entries match by their beginning, as "K3x" and "T7" show with EDFS_OT, but "K" alone is
    // too short to match. Neighbouring codes can differ: "171" has a key, "179" has none.
    const Fall faelle[] = {
        {"010", "EDFS_OL"}, {"03D", "EDFS_C"},  {"733", "EDFS_PT"}, {"17E", "EDFS_IT"}, {"60A", "EDFS_CB"},
        {"920", "EDFS_CE"}, {"171", "EDFS_BB"}, {"507", "EDFS_AE"}, {"73C", "EDFS_DE"}, {"955", "EDFS_OT"},
        {"K3x", "EDFS_OT"}, {"T7", "EDFS_OT"},  {"179", ""},        {"209", ""},        {"ZZZ", ""},
        // Whole codes only: a longer text is not "010".
        {"0101", ""},       {"01", ""},         {"K", ""},          {"", ""},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(CFe_base::gib_edfs_schluessel(f.code), f.schluessel) << f.code;
        CFe_base fe{std::string(f.code)};
        fe.setze_fe_st_direkt(f.code);
        // The second question is put just for codes of three characters. "K3x" has the key EDFS_OT
        // and so needs no EDFS code, "179" has none and needs one; "T7", "0101" and the empty code
        // are checked for their key alone.
        if (std::string(f.code).size() == 3) {
            EXPECT_EQ(fe.braucht_edfs_code(), std::string(f.schluessel).empty()) << f.code;
        }
    }
}

TEST(FehlerortRegeln, SchadenfreieCodesNachDenRegelnAb2020)
{
    struct Fall {
        const char* code;
        bool ab_2020, vorher;
    };
    // The two columns differ in three rows: "945" and "955" count as free of damage from 2020 on,
    // "950" counted before. The other codes answer the same under both rules, so a change to the
    // year rule must leave them alone.
    const Fall faelle[] = {
        {"940", true, true}, {"945", true, false}, {"950", false, true}, {"951", true, true}, {"952", true, true},
        {"955", true, false}, {"960", true, true}, {"970", true, true}, {"900", false, false}, {"010", false, false},
    };
    for (const Fall& f : faelle) {
        CFe_base fe{std::string(f.code)};
        EXPECT_EQ(fe.ist_schadenfrei_code(true), f.ab_2020) << f.code;
        EXPECT_EQ(fe.ist_schadenfrei_code(false), f.vorher) << f.code;
    }
}

TEST_F(ErfassungTest, SchadenfreiNachCodeUndBerichtsjahr)
{
    struct Fall {
        const char* code;
        unsigned jahr;
        bool frei;
    };
    // The year is turned into the rule here, with 2020 as the first year of the new one: "950" is
    // free in 2019 and no longer in 2020. "900" is free although ist_schadenfrei_code denies it in
    // the test above, so ist_schadenfrei accepts more than that code check.
    for (const Fall& f : {Fall{"000", 2019, true}, Fall{"900", 2024, true}, Fall{"945", 2024, true},
                          Fall{"945", 2019, false}, Fall{"950", 2019, true}, Fall{"950", 2020, false},
                          Fall{"940", 2020, true}, Fall{"010", 2024, false}, Fall{"910", 2024, false}}) {
        // The year belongs to the fault and the code to its record, so ist_schadenfrei needs both
        // objects. Each row gets a new fault and cannot see the record of the row before.
        CStoerung* s = stoerung(1, 2, true, f.jahr);
        CVDNFehlerort* fo = s->neuer_fehlerort(true);
        fo->setze_vdn_code(f.code, true);
        EXPECT_EQ(ist_schadenfrei(*fo, *s), f.frei) << f.code << " " << f.jahr;
    }
}

// ---- the item ----

// A customer item beside the standard item that counts the refresh calls.
struct CZaehlKunde : QWidget, CFehlerortKundenitem {
    // The item under test wants a widget from the customer item; being a QWidget itself, the
    // counter can hand out its own address and needs no second object.
    QWidget* gib_widget() override { return this; }
    void setze_fehlerort(CVDNFehlerort*) override {}
    void aktualisiere() override { ++aktualisiert; }
    void setze_strategie_vorgabe() override { ++vorgaben; }
    // Both counters start at 0 for a new object and are never reset, so a test reads the total of
    // calls since construction, including those made while loading.
    int aktualisiert = 0;
    int vorgaben = 0;
};

// An entry form that counts the refreshes the item asks for.
struct CZaehlForm : CErfassungsform {
    // There is no fault behind this form. The record reaches the item through setze_fehlerort
    // instead, and the form serves just as the receiver of refresh calls.
    CStoerung* gib_formstoerung() const override { return nullptr; }
    bool ist_ladend() const override { return false; }
    void blockiere_signale(bool) override {}
    void setze_vdnrelevant(bool&) override {}
    void setze_unterbrechung_vorhanden(bool&) override {}
    void uebernimm_stufenzeiten() override {}
    void aktualisiere_eintritt() override { ++eintritt; }
    void aktualisiere_hoehere_gewalt() override { ++hoehere_gewalt; }
    void zeige_bemerkung() override {}
    int eintritt = 0;
    int hoehere_gewalt = 0;
};

class FehlerortItem : public ErfassungTest {
protected:
    // The customer version and the item hooks are global, so they are saved in the initialiser
    // list, before the body overwrites them. The destructor puts these two values back.
    FehlerortItem() : fkv(gib_ovmisc_kundenversion()), fitems(gib_fehlerort_items())
    {
        version(0);
        // Empty hooks keep registrations made elsewhere from running; a test that needs one sets
        // it after this point.
        gib_fehlerort_items() = SFehlerortItems();
        // The list mixes exact codes with longer relatives, such as "040" beside "0401" and "3E1"
        // beside the exclusion "3E". With these a test can tell whether an exclusion also covers
        // codes that merely begin with it.
        const std::vector<const char*> codes{"010", "040", "0401", "090", "179", "203", "3KA", "501",
                                             "873", "940", "945", "950", "955", "970", "03F", "3E1",
                                             "V00", "H00", "#M1"};
        // The three fault-location catalogues get the same codes on purpose: when two items offer
        // different lists, the cause is then the exclusions and not the catalogue behind them.
        for (const char* k : {"Fehlerort_A", "Fehlerort_B", "Fehlerort_I"}) katalog(k, codes);
        katalog("Ausfallart", {"0", "1", "2"});
        katalog("Fehlerursache", {"11", "20"});
        katalog("Fehlerort EDFS", {"EDFS_C", "EDFS_OL", "EDFS_OT"});
    }
    ~FehlerortItem() override
    {
        // Closing comes first because an item leaves pointers to its input fields in the record
        // and gives them back on closing. After that the items and containers can be destroyed
        // while the faults are still there.
        for (auto& i : fliste) i->close();
        fliste.clear();
        fcontainer.clear();
        // Objects passed to deleteLater wait for an event loop, and none is running here. Sending
        // the events by hand deletes them now, before the hooks and the customer version change
        // back.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        gib_fehlerort_stationsauswahl() = FStationsauswahl();
        gib_fehlerort_items() = fitems;
        // Write protection is a global switch too. Clearing it here covers a test that ends early
        // and does not reach its own reset.
        setze_stoerung_schreibschutz_global(false);
        setze_kundenversion(fkv);
    }

    // The catalogue with these codes for the test; put back at the end.
    void katalog(const char* name, const std::vector<const char*>& codes) { fkataloge.setze(name, codes); }

    // Call this before building a fault and an item: the item takes its layout from the version in
    // force when it is loaded. The kv value is set last, after kunde() has had its turn with the
    // catalogue version.
    static void version(unsigned kv, unsigned katalog = 0)
    {
        kunde(katalog);
        setze_kundenversion(kv);
    }

    // A writable fault with one record of that code.
    CStoerung* fall(int modus, int spgruppe, const char* code = "")
    {
        CStoerung* s = stoerung(modus, spgruppe, true);
        // The write status has to be set explicitly; with it off, the item refuses changes, as
        // SchreibgeschuetztNimmtNichtsAn checks. The default empty code still creates a record, so
        // item() finds an element 0.
        s->setze_schreibstatus(true);
        s->neuer_fehlerort(true)->setze_vdn_code(code, true);
        return s;
    }

    CFehlerorteItemB* item(CStoerung* s, CFehlerortKundenitem* kunde = nullptr)
    {
        // The vector owns the items through unique_ptr, so growing it moves the pointers and not
        // the widgets. A raw pointer returned earlier stays valid when a test builds another item,
        // until the fixture clears the list.
        fliste.push_back(std::make_unique<CFehlerorteItemB>(nullptr));
        // The fault must have at least one record, since element 0 is read without a check. No
        // form is passed, so a test that counts form refreshes has to build its item itself.
        fliste.back()->setze_fehlerort(s->gib_fehlerorte()[0], nullptr, kunde);
        return fliste.back().get();
    }

    // setText changes the text but does not emit editingFinished, which Qt sends when a user
    // leaves the field. The signal is therefore emitted by hand; without it the item would see a
    // half-finished entry, such as "ZZ" in the cause test.
    static void waehle(CPopupAuswahl* p, const char* code)
    {
        p->gib_edit()->setText(QString::fromLatin1(code));
        emit p->gib_edit()->editingFinished();
    }

    // These are the keys the selection offers after its exclusions, not the whole catalogue.
    // Converting them to QString lets the tests use contains and startsWith.
    static QStringList angebot(const CPopupAuswahl* p)
    {
        QStringList codes;
        for (const CQString& code : p->gib_schluesselliste()) codes << code;
        return codes;
    }

    // What a record holds that the item shows or edits.
    static QStringList abbild(const CVDNFehlerort& fo)
    {
        return {QString::fromStdString(fo.gib_fe_st()), QString::fromStdString(fo.gib_edfs_code()),
                QString::number(fo.gib_ausfallart()), QString::number(fo.gib_ursache()),
                QString::number(fo.gib_ausdauer()), QString::number(fo.gib_schaden()), fo.gib_netzgrp(),
                fo.gib_betriebsmittelkenn(), fo.gib_betriebsmittelname(), fo.gib_betriebsmittel(),
                fo.gib_ereignisursache(), fo.gib_betriebsstelle(), fo.gib_ltgtyp(), fo.gib_ltglaenge()};
    }

    // The declaration order counts: fkv and fitems are filled from the globals before the
    // constructor body runs, and members are destroyed in reverse, so fkataloge outlives the items
    // and containers that use its catalogues.
    unsigned fkv;
    SFehlerortItems fitems;
    katalog_test::KatalogCodes fkataloge;
    std::vector<std::unique_ptr<CFehlerorteItemB>> fliste;
    std::vector<std::unique_ptr<CFehlerortContainerWidget>> fcontainer;
};

TEST_F(FehlerortItem, LadenSchreibtNichtsInDenFehlerort)
{
    struct Fall {
        unsigned kv;
        int spgruppe;
        bool sv;
        const char* code;
    };
    // The rows cover versions with different layouts, and the last one is a switching failure
    // without a code. "1AX" and "3KX" are not among the fixture's catalogue codes, so a stored
    // code must survive loading even when the list does not offer it.
    for (const Fall& f : {Fall{0, 2, false, "203"}, Fall{1, 0, false, "501"}, Fall{2, 2, false, "010"},
                          Fall{5, 2, false, "010"}, Fall{24, 2, false, "203"}, Fall{33, 2, false, "179"},
                          Fall{43, 2, false, "1AX"}, Fall{43, 2, false, "3KX"}, Fall{0, 2, true, ""}}) {
        version(f.kv);
        CStoerung* s = fall(1, f.spgruppe, f.code);
        // The switch has to be set before item() is called, because loading decides which
        // catalogues and fields the item uses.
        s->setze_schaltversager(f.sv);
        CVDNFehlerort* fo = s->gib_fehlerorte()[0];
        // The fields get recognisable, non-default values so that a write during loading cannot
        // hide behind an equal value. Some of them are not shown by each version and must survive
        // all the same.
        fo->setze_netzgrp(CQString("NA2XS"));
        fo->setze_betriebsmittelkenn(CQString("K-7"));
        fo->setze_betriebsmittelname(CQString("Trafo"));
        fo->setze_betriebsmittel(CQString("GB"));
        fo->setze_ltgtyp(CQString("Freileitung"));
        fo->setze_ltglaenge(CQString("1,5"));
        fo->setze_ausdauer_direkt(2.25);
        fo->setze_schaden(1);
        fo->setze_ausfallart_code("1", true);
        fo->setze_ursache_code("20");
        // "EDFS_X" is missing from the EDFS catalogue of the fixture. Loading must not replace or
        // clear it just because the selection does not know it.
        fo->setze_fe_st_edfs("EDFS_X");
        // The snapshot is taken after the last setter and before the item exists, so any
        // difference found below comes from building and loading the item.
        const QStringList vorher = abbild(*fo);
        CFehlerorteItemB* i = item(s);
        EXPECT_EQ(abbild(*fo), vorher) << f.kv << f.code;
        // A switching failure hides the fault-location selection, so its text is compared in the
        // other rows alone.
        if (!f.sv) {
            EXPECT_EQ(i->ffehlerortAuswahl->gib_text(), QString::fromLatin1(f.code));
        }
        // The stored answer 1 appears at index 2, so list index and stored value are shifted by
        // one. Code that passes one for the other would change the answer.
        EXPECT_EQ(i->fschaedencheckBox->currentIndex(), 2) << f.kv;
    }
}

TEST_F(FehlerortItem, AufbauNachKundenversion)
{
    struct Fall {
        unsigned kv;
        QString text, tooltip;
        bool edit_da, name_da, ursache_da;
    };
    // Version 5 is the one row whose button has a function, the choice of the fault location; the
    // others carry the tooltip for a button without one. Version 6 hides the identifier, the name
    // and the cause together.
    const Fall faelle[] = {
        {0, "Schlüssel/Klartext", "Button ohne Funktion", true, true, true},
        {1, "Skr./Feld-Nr. / Name", "Button ohne Funktion", true, true, true},
        {2, "Schadens-Nr. in SAP", "Button ohne Funktion", true, false, true},
        {5, "Fehlerortauswahl", "Auswahl des Fehlerortes", false, true, false},
        {6, "Schlüssel/Klartext", "Button ohne Funktion", false, false, false},
        {29, "Betriebsmittel", "Button ohne Funktion", true, true, true},
    };
    for (const Fall& f : faelle) {
        version(f.kv);
        CFehlerorteItemB* i = item(fall(1, 2, "010"));
        EXPECT_EQ(i->fbetriebsmittelButton->text(), f.text) << f.kv;
        EXPECT_EQ(i->fbetriebsmittelButton->toolTip(), f.tooltip) << f.kv;
        // isHidden reports the widget's own hide state, which is set even though the item is never
        // shown here. isVisible would be false for each of these fields and prove nothing.
        EXPECT_EQ(!i->fbetriebsmittelEdit->isHidden(), f.edit_da) << f.kv;
        EXPECT_EQ(!i->ftextlineEdit->isHidden(), f.name_da) << f.kv;
        EXPECT_EQ(!i->fursacheAuswahl->isHidden(), f.ursache_da) << f.kv;
        EXPECT_EQ(i->fhtextLabel->text(), QStringLiteral("[h:mm]"));
    }
    version(24);
    CFehlerorteItemB* linie = item(fall(1, 2, "010"));
    // The closing line is compared with the item's own background, so the check holds under any
    // palette as long as the two colours differ.
    EXPECT_NE(linie->abschlussline->palette().color(linie->abschlussline->backgroundRole()),
              linie->palette().color(linie->backgroundRole()));
    version(41);
    CFehlerorteItemB* station = item(fall(1, 2, "010"));
    EXPECT_EQ(station->fbetriebsmittelButton->text(), QStringLiteral("Station/Leitung"));
    // Group 2 gives the station text here, while level 2 in the rules test denies it. The voltage
    // group passed to fall() and the level in SFehlerortLage are different numbers and must not be
    // exchanged.
    EXPECT_EQ(station->fbetriebsmittelEdit->size(), QSize(220, 28));
    EXPECT_EQ(item(fall(1, 5, "010"))->fbetriebsmittelButton->text(), QStringLiteral("Schlüssel/Klartext"));
}

TEST_F(FehlerortItem, NiederspannungDerKundenMitEigenerAnsicht)
{
    // Outside capture mode I: duration, outage type and damage answer go;
    // the code list is the record's catalogue without the feedback codes.
    for (unsigned kv : {1u, 2u, 17u, 20u, 24u, 36u}) {
        version(kv);
        CStoerung* s = fall(1, 0, "501");
        CFehlerorteItemB* i = item(s);
        EXPECT_TRUE(i->fausdauerEdit->isHidden()) << kv;
        EXPECT_TRUE(i->fausfallartAuswahl->isHidden()) << kv;
        EXPECT_TRUE(i->fschaedencheckBox->isHidden()) << kv;
        // Version 1 alone of these six also loses the cause field, which is why the expected value
        // depends on kv.
        EXPECT_EQ(i->fursacheAuswahl->isHidden(), kv == 1) << kv;
        EXPECT_EQ(i->fschadenerfassungButton->isHidden(), kv == 20 || kv == 36) << kv;
        // The selection must use the catalogue that the record itself names; a code offered from
        // another catalogue might not be one the record can resolve.
        EXPECT_EQ(i->ffehlerortAuswahl->gib_infobasis(), s->gib_fehlerorte()[0]->gib_fehlerort_katalog()) << kv;
        const QStringList codes = angebot(i->ffehlerortAuswahl);
        // This is the short exclusion list of the rules table, the one holding just "950". "970"
        // staying on offer sets these customers apart from version 0 further down.
        EXPECT_FALSE(codes.contains("950")) << kv;
        EXPECT_TRUE(codes.contains("970")) << kv;
        EXPECT_TRUE(codes.contains("501")) << kv;
    }
    // Any other customer: "040", "090" and "970" go as well.
    version(0);
    CFehlerorteItemB* i = item(fall(1, 0, "501"));
    EXPECT_FALSE(i->fausdauerEdit->isHidden());
    const QStringList codes = angebot(i->ffehlerortAuswahl);
    EXPECT_FALSE(codes.contains("970"));
    EXPECT_FALSE(codes.contains("950"));
    // "945" stays while "950" goes, which is the 2020 variant of the rule; the faults built by
    // fall() are thus judged by the newer rule.
    EXPECT_TRUE(codes.contains("945"));
}

TEST_F(FehlerortItem, UrsacheAusserhalbDesFnnFormats)
{
    version(0);
    CFehlerorteItemB* i = item(fall(1, 2, "010"));
    const QColor nicht_vdn = gib_sv_farbe_nichtvdn().gib_qcolor();
    QLineEdit* e = i->fursacheAuswahl->gib_edit();
    // The colour is already there after loading, with no cause chosen, so it marks an empty field
    // of a customer outside the format and not a wrong entry.
    EXPECT_EQ(e->palette().color(QPalette::Base), nicht_vdn);
    // A typed text that is no code shows the mandatory colour; leaving the
    // field throws it away.
    e->setText(QStringLiteral("ZZ"));
    EXPECT_EQ(e->palette().color(QPalette::Base), gib_sv_farbe_pflichteintrag().gib_qcolor());
    emit e->editingFinished();
    EXPECT_TRUE(e->text().isEmpty());
    waehle(i->fursacheAuswahl, "");
    EXPECT_EQ(e->palette().color(QPalette::Base), nicht_vdn);
    version(43);
    // Version 43 is the counterpart: its row in the view table has nicht_vdn false, so the empty
    // cause field must not take this colour.
    EXPECT_NE(item(fall(1, 2, "010"))->fursacheAuswahl->gib_edit()->palette().color(QPalette::Base), nicht_vdn);
}

TEST_F(FehlerortItem, CodewahlSchreibtUndLeerenSetztZurueck)
{
    CStoerung* s = fall(1, 2, "010");
    CFehlerorteItemB* i = item(s);
    CVDNFehlerort* fo = s->gib_fehlerorte()[0];
    waehle(i->ffehlerortAuswahl, "203");
    EXPECT_EQ(fo->gib_vdn_code(), "203");
    waehle(i->fausfallartAuswahl, "1");
    EXPECT_EQ(fo->gib_ausfallart_code(), "1");
    waehle(i->fursacheAuswahl, "20");
    EXPECT_EQ(fo->gib_ursache_code(), "20");

    waehle(i->ffehlerortAuswahl, "");
    EXPECT_EQ(fo->gib_vdn_code(), "");
    // Clearing the code also resets values derived from it. Each must end at 99999999, not at 0,
    // which would read as an ordinary number.
    EXPECT_EQ(fo->gib_ltg(), 99999999);
    EXPECT_EQ(fo->gib_t1(), 99999999);
    waehle(i->fausfallartAuswahl, "");
    EXPECT_EQ(fo->gib_ausfallart(), 99999999);
    waehle(i->fursacheAuswahl, "");
    EXPECT_EQ(fo->gib_ursache(), 99999999);
}

TEST_F(FehlerortItem, UnbekannteAusfallartZeigtDenGespeichertenWert)
{
    CStoerung* s = fall(1, 2, "010");
    CFehlerorteItemB* i = item(s);
    CVDNFehlerort* fo = s->gib_fehlerorte()[0];
    // A valid value is stored first, so that the refused "X" has something to fall back to. With
    // an empty record, "shows the stored value" and "clears the field" would look the same.
    waehle(i->fausfallartAuswahl, "1");
    // The record refuses the text; the field shows what is stored.
    waehle(i->fausfallartAuswahl, "X");
    EXPECT_EQ(fo->gib_ausfallart_code(), "1");
    EXPECT_EQ(i->fausfallartAuswahl->gib_text(), QStringLiteral("1"));
}

TEST_F(FehlerortItem, SchaltversagerSchreibtEreignisursacheUndBetriebsstelle)
{
    katalog("Ereignisursache", {"E1"});
    katalog("Betriebsstelle", {"B2"});
    CStoerung* s = fall(1, 2, "");
    // The flag is set before the item is built because it changes the meaning of two fields: the
    // outage selection then serves the event cause and the cause selection the operating site.
    s->setze_schaltversager(true);
    CFehlerorteItemB* i = item(s);
    CVDNFehlerort* fo = s->gib_fehlerorte()[0];
    EXPECT_EQ(i->fausfallartAuswahl->gib_infobasis(), finde_infobasis(CQString("Ereignisursache")));
    // The record keeps a pointer to the input field of each value it checks. In this case the
    // pointers go to the event cause and the operating site, and the one for the outage type stays
    // null, although the same widget is used.
    EXPECT_EQ(fo->feingabe_ereignisursache, i->fausfallartAuswahl->gib_eingabeinterface());
    EXPECT_EQ(fo->feingabe_betriebsstelle, i->fursacheAuswahl->gib_eingabeinterface());
    EXPECT_EQ(fo->feingabe_ausfallart, nullptr);
    waehle(i->fausfallartAuswahl, "E1");
    waehle(i->fursacheAuswahl, "B2");
    EXPECT_EQ(fo->gib_ereignisursache(), CQString("E1"));
    EXPECT_EQ(fo->gib_betriebsstelle(), CQString("B2"));
    // The outage type must remain unset although its selection received "E1"; otherwise one entry
    // would land in two fields of the record.
    EXPECT_EQ(fo->gib_ausfallart(), 99999999);
}

TEST_F(FehlerortItem, GestoertesBetriebsmittelWaehlen)
{
    CStoerung* s = fall(1, 2, "");
    s->setze_schaltversager(true);
    s->gib_fehlerorte()[0]->setze_betriebsmittel(CQString("alt"));
    CFehlerorteItemB* i = item(s);
    CVDNFehlerort* fo = s->gib_fehlerorte()[0];
    struct Fall {
        bool angenommen;
        const char* wahl;
        const char* erwartet;
    };
    // The rows build on each other. A refused "X" leaves "alt", an accepted "GB-1" replaces it,
    // and an accepted empty text clears the field, so empty is a valid choice and not a
    // cancellation.
    for (const Fall& f : {Fall{false, "X", "alt"}, Fall{true, "GB-1", "GB-1"}, Fall{true, "", ""}}) {
        CQString gefragt;
        // The function stands in for the dialog and runs inside click(). It refers to gefragt and
        // f of the current round, so it must be replaced before the next click, as the loop does.
        i->fwaehle_betriebsmittel = [&](const CFehlerorteItemB::Betriebsmittelzeilen&, const CQString& aktuell,
                                        CQString& gewaehlt) {
            gefragt = aktuell;
            // The choice is filled in even when the dialog is refused, so the item has to look at
            // the return value and not at whether a text came back.
            gewaehlt = CQString(f.wahl);
            return f.angenommen;
        };
        const CQString vorher = fo->gib_betriebsmittel();
        i->fgbetriebsmittelButton->click();
        EXPECT_EQ(gefragt, vorher);
        EXPECT_EQ(fo->gib_betriebsmittel(), CQString(f.erwartet)) << f.wahl;
        EXPECT_EQ(i->fgbetriebsmittelEdit->text(), QString::fromLatin1(f.erwartet));
    }
}

TEST_F(FehlerortItem, KundenitemErfaehrtCodeUndUrsache)
{
    struct Fall {
        unsigned kv;
        int aktualisiert, vorgaben;
    };
    // A code and a cause are chosen in each row. Version 24 counts one refresh, which comes from
    // the code, and version 2 counts one default, which comes from the cause. Versions 0 and 33
    // call neither.
    for (const Fall& f : {Fall{24, 1, 0}, Fall{2, 0, 1}, Fall{0, 0, 0}, Fall{33, 0, 0}}) {
        version(f.kv);
        CZaehlKunde kunde;
        CFehlerorteItemB* i = item(fall(1, 2, "010"), &kunde);
        waehle(i->ffehlerortAuswahl, "203");
        waehle(i->fursacheAuswahl, "20");
        EXPECT_EQ(kunde.aktualisiert, f.aktualisiert) << f.kv;
        EXPECT_EQ(kunde.vorgaben, f.vorgaben) << f.kv;
        i->close();
    }
    // A switching failure's cause list is the operating site: no default.
    version(2);
    CZaehlKunde kunde;
    CStoerung* s = fall(1, 2, "");
    s->setze_schaltversager(true);
    waehle(item(s, &kunde)->fursacheAuswahl, "B1");
    EXPECT_EQ(kunde.vorgaben, 0);
}

TEST_F(FehlerortItem, CodewahlFrischtDieFormAuf)
{
    CStoerung* s = fall(1, 2, "010");
    CZaehlForm form;
    fliste.push_back(std::make_unique<CFehlerorteItemB>(nullptr));
    CFehlerorteItemB* i = fliste.back().get();
    // item() passes no form, so the item is built by hand here to connect the counter.
    i->setze_fehlerort(s->gib_fehlerorte()[0], &form, nullptr);
    waehle(i->fausfallartAuswahl, "1");
    waehle(i->fursacheAuswahl, "20");
    // Outage type and cause must not refresh the form, and neither must loading. The later count
    // of 1 therefore belongs to the code choice alone.
    EXPECT_EQ(form.eintritt, 0);
    waehle(i->ffehlerortAuswahl, "203");
    EXPECT_EQ(form.eintritt, 1);
    EXPECT_EQ(form.hoehere_gewalt, 1);
}

TEST_F(FehlerortItem, KundenitemImContainerErfaehrtDenCode)
{
    std::vector<CZaehlKunde*> gebaut;
    SKundenitemArt art;
    art.erzeuge = [&gebaut](QWidget* eltern, CErfassungsform*) {
        gebaut.push_back(new CZaehlKunde);
        // The container hands in the parent, and Qt deletes the child together with it. The
        // pointers in gebaut own nothing and are valid as long as the container is.
        gebaut.back()->setParent(eltern);
        return gebaut.back();
    };
    registriere_kundenitem(EKundenitem::huvanto, art);
    version(24);
    CStoerung* s = fall(1, 2, "010");
    fcontainer.push_back(std::make_unique<CFehlerortContainerWidget>(nullptr, CQString("CFehlerortContainerWidget")));
    fcontainer.back()->setze_stoerung(s);
    // The registration is global and its factory refers to the local vector. It is removed as soon
    // as the container has built its item, and before the ASSERT lines, which leave the function
    // when they fail.
    entferne_kundenitem_registrierung(EKundenitem::huvanto);
    ASSERT_EQ(gebaut.size(), 1u);
    ASSERT_EQ(fcontainer.back()->gib_kundenitems().size(), 1u);
    waehle(fcontainer.back()->gib_itemvector()[0]->ffehlerortAuswahl, "203");
    EXPECT_EQ(gebaut[0]->aktualisiert, 1);
}

TEST_F(FehlerortItem, EdfsInKundenversion33)
{
    version(33);
    struct Fall {
        const char* code;
        bool zeile;
        const char* edfs;
    };
    // "010" brings its own key, so the record gets EDFS_OL and the extra row stays hidden. "179"
    // has none, so the row appears and the EDFS code stays empty. "K3A" and "20B" are not in the
    // fixture's catalogue and are still given their key.
    for (const Fall& f : {Fall{"010", false, "EDFS_OL"}, Fall{"K3A", false, "EDFS_OT"}, Fall{"179", true, ""},
                          Fall{"20B", false, "EDFS_DE"}}) {
        CStoerung* s = fall(1, 2, "");
        CFehlerorteItemB* i = item(s);
        CVDNFehlerort* fo = s->gib_fehlerorte()[0];
        EXPECT_TRUE(i->ffehlerortAuswahlEDFS->isHidden());
        waehle(i->ffehlerortAuswahl, f.code);
        EXPECT_EQ(!i->ffehlerortAuswahlEDFS->isHidden(), f.zeile) << f.code;
        EXPECT_EQ(!i->fehlerorttextLabelEDFS->isHidden(), f.zeile) << f.code;
        EXPECT_EQ(fo->gib_edfs_code(), f.edfs) << f.code;
    }
    // The user's EDFS choice for a code without key.
    CStoerung* s = fall(1, 2, "179");
    CFehlerorteItemB* i = item(s);
    // Here the row is visible straight after loading, because the stored "179" has no key; no
    // selection has to happen first.
    EXPECT_FALSE(i->ffehlerortAuswahlEDFS->isHidden());
    waehle(i->ffehlerortAuswahlEDFS, "EDFS_C");
    EXPECT_EQ(s->gib_fehlerorte()[0]->gib_edfs_code(), "EDFS_C");
    waehle(i->ffehlerortAuswahl, "209");
    // "209" has no key either, so the change of code must keep the EDFS choice already made
    // instead of clearing it.
    EXPECT_EQ(s->gib_fehlerorte()[0]->gib_edfs_code(), "EDFS_C");
    EXPECT_EQ(item(fall(1, 2, "010"))->ffehlerortAuswahlEDFS->isHidden(), true);
}

TEST_F(FehlerortItem, SchreibgeschuetztNimmtNichtsAn)
{
    // Writing can be blocked in three independent places: on the fault, on this item and globally
    // for faults. Any one of them must be enough, so each round uses a single one.
    enum class EWeg { gesperrt, bearbeitbar_aus, global };
    for (EWeg weg : {EWeg::gesperrt, EWeg::bearbeitbar_aus, EWeg::global}) {
        version(1);
        CStoerung* s = fall(1, 2, "010");
        CFehlerorteItemB* i = item(s);
        CVDNFehlerort* fo = s->gib_fehlerorte()[0];
        i->fwaehle_betriebsmittel = [](const CFehlerorteItemB::Betriebsmittelzeilen&, const CQString&,
                                       CQString& gewaehlt) {
            gewaehlt = CQString("neu");
            return true;
        };
        bool gefragt = false;
        // The assignment is also the return value: the hook notes that it was asked and reports an
        // accepted choice, so the item would go on to show a result if it got this far.
        gib_fehlerort_stationsauswahl() = [&gefragt](CVDNFehlerort*, QWidget*) { return gefragt = true; };
        gib_fehlerort_items().zeige_schadensliste = [&gefragt](CVDNFehlerort*, QWidget*) { gefragt = true; };
        // The lock is set after the item has been loaded as writable. Disabling fields during
        // loading would not be enough; the slots have to ask again at the moment of writing.
        if (weg == EWeg::gesperrt) s->setze_schreibstatus(false);
        if (weg == EWeg::bearbeitbar_aus) i->setze_bearbeitbar(false);
        if (weg == EWeg::global) setze_stoerung_schreibschutz_global(true);
        const QStringList vorher = abbild(*fo);
        waehle(i->ffehlerortAuswahl, "203");
        waehle(i->fausfallartAuswahl, "1");
        waehle(i->fursacheAuswahl, "20");
        i->fbetriebsmittelEdit->setText(QStringLiteral("77"));
        i->ftextlineEdit->setText(QStringLiteral("Name"));
        i->fltgtypEdit->setText(QStringLiteral("Kabel"));
        i->fstklaengelEdit->setText(QStringLiteral("2"));
        i->fausdauerEdit->setText(QStringLiteral("1:30"));
        i->fschaedencheckBox->setCurrentIndex(2);
        // Calling the slots directly bypasses the buttons, since click() does nothing on a
        // disabled one. This way the check inside each slot is tried, not just the disabled state
        // of the widget.
        i->schadenChangedSlot();
        i->gBetriebsmittelButtonSlot();
        i->gBetriebsmittelTextSlot();
        i->morbrinbetriebsmittel_slot();
        i->schadenerfassung_slot();
        i->kabeltyp_slot();
        EXPECT_EQ(abbild(*fo), vorher) << static_cast<int>(weg);
        // A blocked item must not even open the station choice or the damage list, because these
        // get the record itself and could write to it.
        EXPECT_FALSE(gefragt);
        // The global switch is released within the round, so the lock of one way cannot make
        // another pass.
        setze_stoerung_schreibschutz_global(false);
        i->close();
    }
}

TEST_F(FehlerortItem, KennungUndNameNachKundenversion)
{
    struct Fall {
        unsigned kv;
        bool name_leert_kennung;
    };
    // In versions 2 and 5 typing a name clears the identifier, in 0 and 24 both remain. Order
    // matters: the identifier "A7" is entered first and the name afterwards, or there would be
    // nothing to clear.
    for (const Fall& f : {Fall{0, false}, Fall{2, true}, Fall{5, true}, Fall{24, false}}) {
        version(f.kv);
        CStoerung* s = fall(1, 2, "010");
        CFehlerorteItemB* i = item(s);
        CVDNFehlerort* fo = s->gib_fehlerorte()[0];
        // Customer version 5 hides the identifier edit, still a real edit.
        i->fbetriebsmittelEdit->setText(QStringLiteral("A7"));
        EXPECT_EQ(fo->gib_betriebsmittelkenn(), CQString("A7")) << f.kv;
        EXPECT_EQ(i->fbetriebsmittelEdit->toolTip(), QStringLiteral("Betriebsmittel-ID: A7"));
        i->ftextlineEdit->setText(QStringLiteral("Umspannwerk"));
        EXPECT_EQ(fo->gib_betriebsmittelname(), CQString("Umspannwerk"));
        EXPECT_EQ(fo->gib_betriebsmittelkenn().isEmpty(), f.name_leert_kennung) << f.kv;
        // Record and edit have to be cleared together; a leftover text in the edit would show an
        // identifier that the record no longer holds.
        EXPECT_EQ(i->fbetriebsmittelEdit->text().isEmpty(), f.name_leert_kennung) << f.kv;
        // A disabled edit writes nothing.
        i->ftextlineEdit->setEnabled(false);
        // A QLineEdit emits textChanged after setText even when it is disabled, so the slot is
        // reached and has to check the enabled state itself.
        i->ftextlineEdit->setText(QStringLiteral("anders"));
        EXPECT_EQ(fo->gib_betriebsmittelname(), CQString("Umspannwerk"));
        i->close();
    }
}

TEST_F(FehlerortItem, StationsauswahlDerKundenversion5)
{
    version(5);
    CStoerung* s = fall(1, 2, "010");
    CFehlerorteItemB* i = item(s);
    CVDNFehlerort* fo = s->gib_fehlerorte()[0];
    struct Fall {
        bool angenommen;
        const char* kenn;
    };
    for (const Fall& f : {Fall{false, "S-9"}, Fall{true, "S-1"}}) {
        // The chooser writes into the record before it answers, in the refused round as well. The
        // item's part is just to decide by the return value whether to show the new texts.
        gib_fehlerort_stationsauswahl() = [&f](CVDNFehlerort* ort, QWidget*) {
            ort->setze_betriebsmittelkenn(CQString(f.kenn));
            ort->setze_betriebsmittelname(CQString("Station"));
            return f.angenommen;
        };
        i->fbetriebsmittelButton->click();
    }
    // Both times the chooser wrote; only the accepted one is shown.
    EXPECT_EQ(fo->gib_betriebsmittelkenn(), CQString("S-1"));
    // Typing a name clears the identifier in version 5. "S-1" is still in the record and the edit
    // although "Station" was put into the name edit, so showing a choice must not run through the
    // path for typed input.
    EXPECT_EQ(i->fbetriebsmittelEdit->text(), QStringLiteral("S-1"));
    EXPECT_EQ(i->ftextlineEdit->text(), QStringLiteral("Station"));
    EXPECT_EQ(i->ftextlineEdit->toolTip(), QStringLiteral("S-1"));
    // Showing the chosen texts wrote nothing back.
    EXPECT_EQ(fo->gib_betriebsmittelname(), CQString("Station"));
}

TEST_F(FehlerortItem, GeschlossenesItemGibtSeineAuswahllistenZurueck)
{
    CStoerung* s = fall(1, 2, "010");
    CVDNFehlerort* fo = s->gib_fehlerorte()[0];
    {
        // The inner block ends the item's life before the pointers are examined, so they are
        // checked after both close() and the destructor have run.
        CFehlerorteItemB i(nullptr);
        i.setze_fehlerort(fo, nullptr, nullptr);
        EXPECT_EQ(fo->feingabe_fehlerort, i.ffehlerortAuswahl->gib_eingabeinterface());
        EXPECT_EQ(fo->feingabe_ausfallart, i.fausfallartAuswahl->gib_eingabeinterface());
        EXPECT_EQ(fo->feingabe_fehlerursache, i.fursacheAuswahl->gib_eingabeinterface());
        i.close();
    }
    EXPECT_EQ(fo->feingabe_fehlerort, nullptr);
    EXPECT_EQ(fo->feingabe_ausfallart, nullptr);
    EXPECT_EQ(fo->feingabe_fehlerursache, nullptr);
    // The checks of the fault still run, with nothing to call.
    CQString meldungen;
    // The plausibility check calls the registered inputs. A pointer left behind by the destroyed
    // item would be used here, so it has to be null by now.
    s->pruefe_plausibilitaet(meldungen, false);

    // Through the container: a removed item leaves no input behind.
    CStoerung* zwei = stoerung(1, 2, true);
    zwei->setze_schreibstatus(true);
    zwei->neuer_fehlerort(true)->setze_vdn_code("010", true);
    zwei->neuer_fehlerort(true)->setze_vdn_code("203", true);
    fcontainer.push_back(std::make_unique<CFehlerortContainerWidget>(nullptr, CQString("CFehlerortContainerWidget")));
    CFehlerortContainerWidget* c = fcontainer.back().get();
    c->setze_stoerung(zwei);
    // The second record is remembered by address, because it moves from index 1 to 0 when the
    // first one is removed.
    CVDNFehlerort* bleibt = zwei->gib_fehlerorte()[1];
    EXPECT_NE(bleibt->feingabe_fehlerort, nullptr);
    c->gib_itemvector()[0]->fdeleteButton->click();
    // The removed item may still be waiting for its deferred deletion. Carrying that out now makes
    // sure that the following check runs without it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(zwei->gib_fehlerorte().size(), 1u);
    zwei->pruefe_plausibilitaet(meldungen, false);
    // The remaining record must point to the input of the item that now shows it, so removal may
    // neither leave the old pointer nor clear it without setting a new one.
    EXPECT_EQ(bleibt->feingabe_fehlerort, c->gib_itemvector()[0]->ffehlerortAuswahl->gib_eingabeinterface());
}

TEST_F(FehlerortItem, OhneFehlerortSchreibtKeinSlot)
{
    CFehlerorteItemB i(nullptr);
    // The item has no record yet, and each of these calls must return without touching one.
    // Signals can arrive in this state, before setze_fehlerort has been called.
    i.auswahl_geaendert(i.ffehlerortAuswahl);
    i.pruefe_betriebsmittelEdit();
    i.betriebsmittelkennung_slot();
    i.ausdauerChanged_slot(true);
    i.schadenChangedSlot();
    i.kabeltyp_slot();
    i.gBetriebsmittelButtonSlot();
    i.AusdauerBerechnenSlot();
    EXPECT_EQ(i.gib_fehlerort(), nullptr);
    EXPECT_TRUE(i.gib_schadenstext().isEmpty());
}

TEST_F(FehlerortItem, ImContainerMitAusschluessen)
{
    version(0);
    // Mode 4 is what leads to the catalogue "Fehlerort_I" and to the exclusions of capture mode I;
    // the other tests pass 1 for the ordinary case.
    CStoerung* s = stoerung(4, 2, true);
    s->setze_schreibstatus(true);
    s->neuer_fehlerort(true)->setze_vdn_code("010", true);
    fcontainer.push_back(std::make_unique<CFehlerortContainerWidget>(nullptr, CQString("CFehlerortContainerWidget")));
    fcontainer.back()->setze_stoerung(s);
    CFehlerorteItemB* i = fcontainer.back()->gib_itemvector()[0];
    EXPECT_EQ(i->ffehlerortAuswahl->gib_infobasis(), finde_infobasis(CQString("Fehlerort_I")));
    const QStringList codes = angebot(i->ffehlerortAuswahl);
    // An empty offer would satisfy the loop below without checking a single code, so the list is
    // required to hold something first.
    EXPECT_FALSE(codes.isEmpty());
    // The comparison is by beginning: the catalogue holds "3E1", which must go because of the
    // exclusion "3E", although the code itself is not in the exclusion list.
    for (const QString& c : codes)
        for (const char* weg : {"179", "873", "950", "3E", "03F"})
            EXPECT_FALSE(c.startsWith(QLatin1String(weg))) << c.toStdString();
}

TEST_F(FehlerortItem, ModusINiederspannungNachNetzwert8)
{
    // Group codes only in group mode: the list is asked without groups.
    struct Fall {
        double wert_8;
        bool v00;
    };
    for (const Fall& f : {Fall{99999999.0, true}, Fall{1.0, false}, Fall{2.0, true}}) {
        CStoerung* s = stoerung(4, 0, true);
        s->setze_schreibstatus(true);
        s->neuer_fehlerort(true);
        // The first row adds no value 8 to the fault, so the missing entry is tested and not a
        // stored 99999999.
        if (f.wert_8 != 99999999.0) s->gib_ggdatensatz()->addiere_vdn_netzwert(8, f.wert_8);
        const QStringList codes = angebot(item(s)->ffehlerortAuswahl);
        EXPECT_EQ(codes.contains("V00"), f.v00) << f.wert_8;
        EXPECT_EQ(codes.contains("H00"), f.v00) << f.wert_8;
        EXPECT_FALSE(codes.contains("503"));
        EXPECT_TRUE(codes.contains("501"));
    }
}

TEST_F(FehlerortItem, FormPasstUnterKundenversionen)
{
    for (unsigned kv : {43u, 24u, 1u}) {
        version(kv);
        CStoerung* s = fall(1, 2, "3KA");
        // The long name is there to fill the field, so that the fit check works with realistic
        // text and not with an empty edit.
        s->gib_fehlerorte()[0]->setze_betriebsmittelname(CQString("Kabelstrecke Nord"));
        CFehlerorteItemB* i = item(s);
        i->setze_nummer(1);
        i->resize(900, 300);
        // The widget has to be shown at its final size before measuring, because Qt settles the
        // layout of the children only then. The same order is kept in the screenshot test.
        i->show();
        EXPECT_TRUE(orvesta::test::pruefe_texte_passen(i)) << kv;
        i->close();
    }
}

TEST_F(FehlerortItem, Bildschirmfoto)
{
    version(0);
    CStoerung* s = fall(1, 2, "203");
    CVDNFehlerort* fo = s->gib_fehlerorte()[0];
    fo->setze_ausfallart_code("1", true);
    fo->setze_ursache_code("20");
    fo->setze_ausdauer_direkt(1.5);
    fo->setze_schaden(0);
    fo->setze_betriebsmittelkenn(CQString("T-204"));
    fo->setze_betriebsmittelname(CQString("Ortsnetzstation Lindenweg"));
    CFehlerorteItemB* i = item(s);
    i->setze_nummer(1);
    i->resize(900, 280);
    i->show();
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(i));
    const QString ablage = QStringLiteral(ORVESTA_TEST_ARTEFAKTE);
    // mkpath creates missing parent directories and succeeds when the path already exists, so
    // repeated runs need no cleaning up.
    QDir().mkpath(ablage);
    // save returns false when the file cannot be written, so a missing right on the output folder
    // fails the test instead of silently leaving no picture.
    EXPECT_TRUE(i->grab().save(ablage + QStringLiteral("/fehlerortitem_standard.png")));
}

}  // namespace
