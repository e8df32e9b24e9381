// The damage-location pages of the damage form (overhead line, cable, low
// voltage, substation): the rows each location number shows, the groups
// their pick lists offer, every field written back into its column, the
// restrictions taken from the damage's fault location, and the forms'
// texts.
#include "damage/cortflwidget.h"
#include "damage/cortkawidget.h"
#include "damage/cortnswidget.h"
#include "damage/cortuwwidget.h"

#include "tests/damage/ortseiten_testhilfe.h"
#include "tests/support/formpruefung.h"
#include "tests/support/modalantwort.h"
#include "tests/damage/schaden_testdatenbank.h"
#include "tests/support/boxantworten.h"

#include "damage/cnewhersteller.h"
#include "foundation/einstellungen/anmeldung.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/clineedit.h"
#include "zevav/model/cvdnfehlerort.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <functional>

using namespace ortseiten_test;

namespace {

// Owns one page and remembers how to hand it a damage. The closure keeps a raw pointer to the same
// widget, so setze may only be called while widget still holds the page; after widget.reset() it
// would dangle. The unique_ptr makes the struct movable but not copyable.
struct SSeite {
    std::unique_ptr<QWidget> widget;
    std::function<void(CSchaden*)> setze;
};

template <class T>
SSeite baue(const char* name)
{
    // The typed pointer is kept for the closure because setze_schaden is called on the concrete
    // page class, while the unique_ptr only knows a QWidget. The page has no parent, so the
    // unique_ptr is its sole owner.
    auto* w = new T(nullptr, name, Qt::WindowFlags());
    return {std::unique_ptr<QWidget>(w), [w](CSchaden* s) { w->setze_schaden(s); }};
}

// Maps the two-letter code of a test case to its page. Whatever is not FL, KA or NS ends up as the
// substation page, so a mistyped code does not fail here but shows up as missing child widgets or
// wrong rows later.
SSeite baue_seite(const QString& art)
{
    if (art == "FL") return baue<COrtFLWidget>("OrtFL");
    if (art == "KA") return baue<COrtKAWidget>("OrtKA");
    if (art == "NS") return baue<COrtNSWidget>("OrtNS");
    return baue<COrtUWWidget>("OrtUW");
}

// The rows that depend on the location number, per page.
QStringList abhaengige(const QString& art)
{
    // The expected lists of the cases are compared as whole lists and are written in the order
    // used here, so a new row has to be inserted at the same place in both. Only this page lists
    // the year and manufacturer rows as dependent; for the other three they are tested separately
    // as permanent.
    if (art == "FL")
        return {"Ljahr", "fbaujahrlineEdit", "Lfunktionstyp", "ffunktionstypAuswahl", "Lantriebstyp",
                "fantriebstypAuswahl", "Lhersteller", "fherstellercomboBox", "faddherstellerpushButton",
                "Lschadensort", "fschadensortAuswahl", "Lmasttyp", "fmasttypAuswahl", "Laufhaengart",
                "faufhaengartAuswahl", "Lisolationstyp", "fisolationstypAuswahl"};
    if (art == "KA")
        return {"Leinbauorttyp", "feinbauorttypAuswahl", "Lfunktionstyp", "ffunktionstypAuswahl",
                "Lkonstruktionstyp", "fkonstruktionstypAuswahl", "Lverbindertyp", "fverbindertypAuswahl",
                "Lbezeichnung", "fbezeichnunglineEdit", "Lkabeltyp", "fkabeltypAuswahl", "Lkabelkenn",
                "fkabelkennlineEdit"};
    // Object names are case-sensitive and not uniform between the pages: the drive label is
    // "Lantriebstyp" here but "LAntriebstyp" on the substation page below. Copying names from one
    // list to the other therefore breaks the lookup.
    if (art == "NS")
        return {"Lsanierungsjahr", "fsanierungsjahrlineEdit", "Lfunktionstyp", "ffunktionstypAuswahl",
                "Lantriebstyp", "fantriebstypAuswahl", "Lls_sicherung_komb", "fls_sicherung_kombAuswahl",
                "Lkonstruktionstyp", "fkonstruktionstypAuswahl", "Lnennleistung", "fnennleistunglineEdit",
                "textLabel12", "Ltaglast", "ftaglastAuswahl", "Lherstellerbez", "fherstellerbezlineEdit",
                "Lschadensort", "fschadensortAuswahl"};
    return {"Lkonstruktionstyp", "fkonstruktionstypAuswahl", "LAntriebstyp", "fantriebstypAuswahl", "LFahrwagen",
            "ffahrwagenAuswahl", "Lfunktionstyp", "ffunktionstypAuswahl", "Lnennleistung",
            "fnennleistunglineEdit", "textLabel12", "Ltaglast", "ftaglastAuswahl", "Ldauer", "fdauerlineEdit",
            "textLabel13", "Lherstellerbez", "fherstellerbezlineEdit", "Lschadensort", "fschadensortAuswahl"};
}

// One page and location number with the rows that must remain visible. sichtbar names the visible
// part of abhaengige(art); every other name of that list must be hidden, so an empty list demands
// that all dependent rows are gone.
struct SZeilen {
    const char* art;
    int nummer;
    QStringList sichtbar;
    const char* jahrtext;  // null: not looked at
};

// SchadenSeiten itself carries no parameter because it also serves the TEST_F cases; the parameter
// interface is added here. The other parameterised suites below are built the same way.
class OrtZeilen : public SchadenSeiten, public ::testing::WithParamInterface<SZeilen> {};

// Builds a fresh page for each case and fills it once, so the result shows what one hand-over does
// to the initial form. NeueNummerZeigtAndereZeilenUndBehaeltDieWerte covers the change of number
// on a page already filled.
TEST_P(OrtZeilen, ZeigtDieZeilenDerNummer)
{
    const SZeilen& f = GetParam();
    SSeite seite = baue_seite(f.art);
    auto s = schaden(f.nummer);
    seite.setze(s.get());
    QStringList erwartet = f.sichtbar;
    EXPECT_EQ(sichtbar(seite.widget.get(), abhaengige(f.art)), erwartet) << f.art << " " << f.nummer;
    // The label is read only when the case names a text. With a null pointer fromUtf8 would yield
    // an empty string, and the comparison would wrongly demand an empty label.
    if (f.jahrtext) EXPECT_EQ(kind<QLabel>(seite.widget.get(), "Ljahr")->text(), QString::fromUtf8(f.jahrtext));
    if (QString(f.art) != "FL") {
        // Year and manufacturer rows are never hidden.
        EXPECT_FALSE(kind(seite.widget.get(), "fbaujahrlineEdit")->isHidden());
        EXPECT_FALSE(kind(seite.widget.get(), "fherstellercomboBox")->isHidden());
    }
}

// Number 16 is the overhead-line case that shows year and manufacturer. The cases 15 and 13 show
// only their own pick lists, and 14 and 99999999 show none of the dependent rows.
const QStringList FL16 = {"Ljahr", "fbaujahrlineEdit", "Lfunktionstyp", "ffunktionstypAuswahl", "Lantriebstyp",
                          "fantriebstypAuswahl", "Lhersteller", "fherstellercomboBox", "faddherstellerpushButton",
                          "Lschadensort", "fschadensortAuswahl"};
// Shared by the numbers 2 and 3 of the substation page, which must show the same rows.
const QStringList UW23 = {"Lnennleistung", "fnennleistunglineEdit", "textLabel12", "Ltaglast", "ftaglastAuswahl",
                          "Ldauer", "fdauerlineEdit", "textLabel13", "Lherstellerbez", "fherstellerbezlineEdit",
                          "Lschadensort", "fschadensortAuswahl"};

// Cases with an empty list, such as KA 54, NS 24 or UW 30, check that a number without rows of its
// own hides everything dependent. The year label changes with the number too: on the cable page 11
// gives "Verlegejahr", while 10, 12 and 54 give "Einbaujahr".
INSTANTIATE_TEST_SUITE_P(
    Nummern, OrtZeilen,
    ::testing::Values(
        SZeilen{"FL", 16, FL16, nullptr}, SZeilen{"FL", 15, {"Lmasttyp", "fmasttypAuswahl"}, nullptr},
        SZeilen{"FL", 13, {"Laufhaengart", "faufhaengartAuswahl", "Lisolationstyp", "fisolationstypAuswahl"}, nullptr},
        SZeilen{"FL", 14, {}, nullptr}, SZeilen{"FL", 99999999, {}, nullptr},
        SZeilen{"KA", 11, {"Lkabeltyp", "fkabeltypAuswahl", "Lkabelkenn", "fkabelkennlineEdit"}, "Verlegejahr"},
        SZeilen{"KA", 10, {"Leinbauorttyp", "feinbauorttypAuswahl", "Lkonstruktionstyp", "fkonstruktionstypAuswahl"},
                "Einbaujahr"},
        SZeilen{"KA", 12,
                {"Lfunktionstyp", "ffunktionstypAuswahl", "Lkonstruktionstyp", "fkonstruktionstypAuswahl",
                 "Lverbindertyp", "fverbindertypAuswahl", "Lbezeichnung", "fbezeichnunglineEdit"},
                "Einbaujahr"},
        SZeilen{"KA", 54, {}, "Einbaujahr"},
        SZeilen{"NS", 6, {"Lsanierungsjahr", "fsanierungsjahrlineEdit", "Lkonstruktionstyp", "fkonstruktionstypAuswahl"},
                "Errichtungsjahr"},
        SZeilen{"NS", 7,
                {"Lfunktionstyp", "ffunktionstypAuswahl", "Lantriebstyp", "fantriebstypAuswahl", "Lls_sicherung_komb",
                 "fls_sicherung_kombAuswahl", "Lherstellerbez", "fherstellerbezlineEdit", "Lschadensort",
                 "fschadensortAuswahl"},
                "Baujahr"},
        SZeilen{"NS", 8,
                {"Lkonstruktionstyp", "fkonstruktionstypAuswahl", "Lnennleistung", "fnennleistunglineEdit",
                 "textLabel12", "Ltaglast", "ftaglastAuswahl", "Lherstellerbez", "fherstellerbezlineEdit",
                 "Lschadensort", "fschadensortAuswahl"},
                "Baujahr"},
        SZeilen{"NS", 9, {"Lkonstruktionstyp", "fkonstruktionstypAuswahl", "Lschadensort", "fschadensortAuswahl"},
                "Baujahr"},
        SZeilen{"NS", 24, {}, "Baujahr"}, SZeilen{"NS", 50, {}, "Baujahr"},
        SZeilen{"UW", 1,
                {"Lkonstruktionstyp", "fkonstruktionstypAuswahl", "LAntriebstyp", "fantriebstypAuswahl", "LFahrwagen",
                 "ffahrwagenAuswahl", "Lherstellerbez", "fherstellerbezlineEdit", "Lschadensort",
                 "fschadensortAuswahl"},
                "Baujahr"},
        SZeilen{"UW", 2, UW23, nullptr}, SZeilen{"UW", 3, UW23, nullptr},
        SZeilen{"UW", 4, {"Lkonstruktionstyp", "fkonstruktionstypAuswahl", "Lschadensort", "fschadensortAuswahl"},
                nullptr},
        SZeilen{"UW", 5,
                {"LAntriebstyp", "fantriebstypAuswahl", "Lfunktionstyp", "ffunktionstypAuswahl", "Lherstellerbez",
                 "fherstellerbezlineEdit", "Lschadensort", "fschadensortAuswahl"},
                nullptr},
        SZeilen{"UW", 23, {}, nullptr}, SZeilen{"UW", 30, {}, nullptr}),
    [](const ::testing::TestParamInfo<SZeilen>& i) {
        // GoogleTest accepts only letters, digits and underscores in these names and requires them
        // to be unique within the suite. The name is built as in "FL_16", so each pair of page and
        // number can be listed once only.
        return std::string(i.param.art) + "_" + std::to_string(i.param.nummer);
    });

// Hands the same damage to the same page twice with a different number in between. The second fill
// has to relabel the year row from "Errichtungsjahr" to "Baujahr" and hide the renovation year,
// but hiding a row must not erase its column: 1990 is still in the damage afterwards.
TEST_F(SchadenSeiten, NeueNummerZeigtAndereZeilenUndBehaeltDieWerte)
{
    SSeite seite = baue_seite("NS");
    auto s = schaden(6);
    s->setze_uint(e_d_i_so_sanierung, 1990);
    seite.setze(s.get());
    EXPECT_EQ(kind<QLineEdit>(seite.widget.get(), "fsanierungsjahrlineEdit")->text(), "1990");
    // Changing the number on the damage is followed by a new hand-over; the test expects the rows
    // to change after that second fill and makes no claim about the moment between the two calls.
    s->setze_anlagennummer(7);
    seite.setze(s.get());
    EXPECT_EQ(kind<QLabel>(seite.widget.get(), "Ljahr")->text(), "Baujahr");
    EXPECT_TRUE(kind(seite.widget.get(), "fsanierungsjahrlineEdit")->isHidden());
    EXPECT_EQ(s->gib_uint(e_d_i_so_sanierung), 1990u);
}

// Which group a pick list offers after a fill ("" = the top-level keys).
struct SGruppe {
    const char* art;
    int nummer;
    const char* feld;
    // Prefix of the expected keys: "MS" stands for a list that offers exactly "MS-1" and "MS-2",
    // the two keys the test expects in a group.
    const char* gruppe;
};

class OrtGruppen : public SchadenSeiten, public ::testing::WithParamInterface<SGruppe> {};

TEST_P(OrtGruppen, ListeBietetDieGruppeAn)
{
    const SGruppe& g = GetParam();
    SSeite seite = baue_seite(g.art);
    auto s = schaden(g.nummer);
    seite.setze(s.get());
    // An empty group cannot be turned into keys by adding a suffix, as that would give "-1" and
    // "-2"; it is therefore replaced by the top-level keys of the catalogue. Example: UW 5 with
    // "UTS" expects "UTS-1" and "UTS-2".
    const QStringList erwartet = QString(g.gruppe).isEmpty() ? oberste_schluessel()
                                                             : QStringList{QString(g.gruppe) + "-1", QString(g.gruppe) + "-2"};
    EXPECT_EQ(angeboten(kind<CPopupAuswahl>(seite.widget.get(), g.feld)), erwartet)
        << g.art << " " << g.nummer << " " << g.feld;
}

// Lists on one page may use different groups for the same number: NS 7 takes "LS" for the function
// but "NLS" for drive and damage location. Two cases, KA 11 and UW 1 with an empty group, look at
// lists whose rows are hidden for that number and check that these fall back to the top-level
// keys.
INSTANTIATE_TEST_SUITE_P(
    Gruppen, OrtGruppen,
    ::testing::Values(SGruppe{"FL", 16, "ffunktionstypAuswahl", "MS"}, SGruppe{"FL", 16, "fantriebstypAuswahl", "MS"},
                      SGruppe{"FL", 16, "fschadensortAuswahl", "MS"}, SGruppe{"FL", 15, "fmasttypAuswahl", ""},
                      SGruppe{"KA", 10, "fkonstruktionstypAuswahl", "EV"}, SGruppe{"KA", 12, "fkonstruktionstypAuswahl", "MU"},
                      SGruppe{"KA", 12, "ffunktionstypAuswahl", "MU"}, SGruppe{"KA", 11, "fkonstruktionstypAuswahl", ""},
                      SGruppe{"NS", 6, "fkonstruktionstypAuswahl", "GG"}, SGruppe{"NS", 7, "ffunktionstypAuswahl", "LS"},
                      SGruppe{"NS", 7, "fantriebstypAuswahl", "NLS"}, SGruppe{"NS", 7, "fschadensortAuswahl", "NLS"},
                      SGruppe{"NS", 8, "fkonstruktionstypAuswahl", "TR"}, SGruppe{"NS", 8, "fschadensortAuswahl", "NTR"},
                      SGruppe{"NS", 9, "fkonstruktionstypAuswahl", "NSS"}, SGruppe{"NS", 9, "fschadensortAuswahl", "NSS"},
                      SGruppe{"UW", 1, "fkonstruktionstypAuswahl", "LS"}, SGruppe{"UW", 1, "fantriebstypAuswahl", "LS"},
                      SGruppe{"UW", 1, "fschadensortAuswahl", "ULS"}, SGruppe{"UW", 2, "fschadensortAuswahl", "UTR"},
                      SGruppe{"UW", 3, "fschadensortAuswahl", "UTR"}, SGruppe{"UW", 4, "fkonstruktionstypAuswahl", "SS"},
                      SGruppe{"UW", 4, "fschadensortAuswahl", "USS"}, SGruppe{"UW", 5, "ffunktionstypAuswahl", "TS"},
                      SGruppe{"UW", 5, "fantriebstypAuswahl", "TS"}, SGruppe{"UW", 5, "fschadensortAuswahl", "UTS"},
                      SGruppe{"UW", 1, "ffunktionstypAuswahl", ""}),
    [](const ::testing::TestParamInfo<SGruppe>& i) {
        // The field belongs in the name because several cases share page and number, for example
        // the three lists of FL 16.
        return std::string(i.param.art) + "_" + std::to_string(i.param.nummer) + "_" + i.param.feld;
    });

// One field edited by the user and the column it writes.
struct SRueckschrieb {
    const char* art;
    int nummer;
    const char* feld;
    const char* eingabe;  // a key for a pick list, a text for a line edit
    // Column index in the damage. It is read back as text through gib_spaltentext, so one test
    // body can compare year, number and key columns alike.
    unsigned spalte;
    // Differs from the input where the page rejects it: "viel" as rated power must leave an empty
    // column, not a zero.
    const char* gespeichert;
};

class OrtRueckschrieb : public SchadenSeiten, public ::testing::WithParamInterface<SRueckschrieb> {};

// Plays one user edit per case and checks both effects of it: the column holds the new value and
// the page asks for a data check exactly once. The field may be a pick list or a line edit; which
// one it is follows from the casts, not from the case.
TEST_P(OrtRueckschrieb, FeldSchreibtSeineSpalte)
{
    const SRueckschrieb& r = GetParam();
    SSeite seite = baue_seite(r.art);
    auto s = schaden(r.nummer);
    seite.setze(s.get());
    QWidget* w = kind(seite.widget.get(), r.feld);
    auto* zeile = qobject_cast<QLineEdit*>(w);
    // Clearing starts from a typed value.
    if (zeile && !*r.eingabe) zeile->setText("7");
    // Created after the fill and after the preparatory "7", so only the edit under test is
    // counted. Placed earlier, it would also count the signal of that first text and the expected
    // 1 would become 2.
    QSignalSpy pruefe(seite.widget.get(), SIGNAL(pruefe_daten_signal()));
    if (auto* a = qobject_cast<CPopupAuswahl*>(w))
        waehle(a, r.eingabe);
    else
        zeile->setText(QString::fromUtf8(r.eingabe));
    EXPECT_EQ(QString(s->gib_spaltentext(r.spalte)), QString::fromUtf8(r.gespeichert)) << r.art << " " << r.feld;
    EXPECT_EQ(pruefe.count(), 1);
}

// Each field is tested under a number for which its row is visible, and grouped lists use a key of
// the group that OrtGruppen expects there, such as "EV-2" for KA 10. Line edits with a numeric
// column are also cleared, which must empty the column. setText bypasses a validator, so "viel"
// really reaches the page.
INSTANTIATE_TEST_SUITE_P(
    Felder, OrtRueckschrieb,
    ::testing::Values(
        SRueckschrieb{"FL", 16, "fbaujahrlineEdit", "1995", e_d_i_so_baujahr, "1995"},
        SRueckschrieb{"FL", 16, "fbaujahrlineEdit", "", e_d_i_so_baujahr, ""},
        SRueckschrieb{"FL", 16, "ffunktionstypAuswahl", "MS-1", e_d_s_so_funktion, "MS-1"},
        SRueckschrieb{"FL", 16, "fantriebstypAuswahl", "MS-2", e_d_s_so_antrieb, "MS-2"},
        SRueckschrieb{"FL", 16, "fschadensortAuswahl", "MS-1", e_d_s_so_ort, "MS-1"},
        SRueckschrieb{"FL", 15, "fmasttypAuswahl", "T1", e_d_s_so_flmast, "T1"},
        SRueckschrieb{"FL", 13, "faufhaengartAuswahl", "2", e_d_s_so_flaufh, "2"},
        SRueckschrieb{"FL", 13, "fisolationstypAuswahl", "3", e_d_s_so_fliso, "3"},
        SRueckschrieb{"KA", 10, "fbaujahrlineEdit", "1980", e_d_i_so_baujahr, "1980"},
        SRueckschrieb{"KA", 10, "feinbauorttypAuswahl", "T1", e_d_s_so_einbauort, "T1"},
        SRueckschrieb{"KA", 10, "fkonstruktionstypAuswahl", "EV-2", e_d_s_so_konst, "EV-2"},
        SRueckschrieb{"KA", 12, "ffunktionstypAuswahl", "MU-1", e_d_s_so_funktion, "MU-1"},
        SRueckschrieb{"KA", 12, "fverbindertypAuswahl", "4", e_d_s_so_verbinder, "4"},
        SRueckschrieb{"KA", 12, "fbezeichnunglineEdit", "NKBA 3x", e_d_s_so_herstellerbez, "NKBA 3x"},
        SRueckschrieb{"KA", 11, "fkabeltypAuswahl", "6", e_d_s_so_kabel, "6"},
        SRueckschrieb{"KA", 11, "fkabelkennlineEdit", "NA2XS2Y", e_d_s_so_kabelbez, "NA2XS2Y"},
        SRueckschrieb{"NS", 6, "fsanierungsjahrlineEdit", "2001", e_d_i_so_sanierung, "2001"},
        SRueckschrieb{"NS", 6, "fsanierungsjahrlineEdit", "", e_d_i_so_sanierung, ""},
        SRueckschrieb{"NS", 6, "fkonstruktionstypAuswahl", "GG-1", e_d_s_so_konst, "GG-1"},
        SRueckschrieb{"NS", 7, "ffunktionstypAuswahl", "LS-2", e_d_s_so_funktion, "LS-2"},
        SRueckschrieb{"NS", 7, "fantriebstypAuswahl", "NLS-1", e_d_s_so_antrieb, "NLS-1"},
        SRueckschrieb{"NS", 7, "fls_sicherung_kombAuswahl", "T1", e_d_s_so_lssicherkomb, "T1"},
        SRueckschrieb{"NS", 7, "fherstellerbezlineEdit", "Typ 4", e_d_s_so_herstellerbez, "Typ 4"},
        SRueckschrieb{"NS", 8, "ftaglastAuswahl", "2", e_d_s_so_taglast, "2"},
        SRueckschrieb{"NS", 8, "fschadensortAuswahl", "NTR-1", e_d_s_so_ort, "NTR-1"},
        SRueckschrieb{"NS", 8, "fnennleistunglineEdit", "630", e_d_d_so_sr, "630"},
        SRueckschrieb{"NS", 8, "fnennleistunglineEdit", "0.63", e_d_d_so_sr, "0.63"},
        SRueckschrieb{"NS", 8, "fnennleistunglineEdit", "viel", e_d_d_so_sr, ""},
        SRueckschrieb{"NS", 8, "fnennleistunglineEdit", "", e_d_d_so_sr, ""},
        SRueckschrieb{"UW", 1, "fkonstruktionstypAuswahl", "LS-1", e_d_s_so_konst, "LS-1"},
        SRueckschrieb{"UW", 1, "fantriebstypAuswahl", "LS-2", e_d_s_so_antrieb, "LS-2"},
        SRueckschrieb{"UW", 1, "ffahrwagenAuswahl", "7", e_d_s_so_fahrwagen, "7"},
        SRueckschrieb{"UW", 1, "fschadensortAuswahl", "ULS-2", e_d_s_so_ort, "ULS-2"},
        SRueckschrieb{"UW", 5, "ffunktionstypAuswahl", "TS-1", e_d_s_so_funktion, "TS-1"},
        SRueckschrieb{"UW", 2, "ftaglastAuswahl", "1", e_d_s_so_taglast, "1"},
        SRueckschrieb{"UW", 2, "fdauerlineEdit", "8760", e_d_i_so_jahrdauer, "8760"},
        SRueckschrieb{"UW", 2, "fdauerlineEdit", "", e_d_i_so_jahrdauer, ""},
        SRueckschrieb{"UW", 2, "fnennleistunglineEdit", "40", e_d_d_so_sr, "40"},
        SRueckschrieb{"UW", 2, "fherstellerbezlineEdit", "TU 40", e_d_s_so_herstellerbez, "TU 40"}),
    [](const ::testing::TestParamInfo<SRueckschrieb>& i) {
        // The index keeps the names unique: the rated power of the low-voltage page occurs four
        // times, and the name does not contain the location number.
        return std::string(i.param.art) + "_" + i.param.feld + "_" + std::to_string(i.index);
    });

// Filling goes one way only, from the damage into the fields. If the change signals of the fields
// were handled during the fill, the page would ask for checks and could write converted or missing
// values back into the damage.
TEST_F(SchadenSeiten, FuellenZeigtDieWerteUndMeldetNichts)
{
    SSeite seite = baue_seite("UW");
    auto s = schaden(2);
    s->setze_uint(e_d_i_so_baujahr, 1975);
    s->setze_uint(e_d_i_so_jahrdauer, 4000);
    s->setze_double(e_d_d_so_sr, 31.5);
    s->setze_string(e_d_s_so_ort, "UTR-2");
    // A key the catalogue does not know. The list cannot show it, and the empty list must not
    // overwrite it, otherwise merely opening the form would lose stored data.
    s->setze_string(e_d_s_so_taglast, "unbekannt");
    s->setze_string(e_d_s_so_herstellerbez, "TU");
    // Has to exist before the fill, since the expected count of 0 is about the signals during the
    // fill itself.
    QSignalSpy pruefe(seite.widget.get(), SIGNAL(pruefe_daten_signal()));
    seite.setze(s.get());
    QWidget* w = seite.widget.get();
    EXPECT_EQ(kind<QLineEdit>(w, "fbaujahrlineEdit")->text(), "1975");
    EXPECT_EQ(kind<QLineEdit>(w, "fdauerlineEdit")->text(), "4000");
    // Compared as a number, so the test does not depend on how many decimals the field shows.
    EXPECT_EQ(kind<QLineEdit>(w, "fnennleistunglineEdit")->text().toDouble(), 31.5);
    EXPECT_EQ(QString(kind<CPopupAuswahl>(w, "fschadensortAuswahl")->gib_schluessel()), "UTR-2");
    EXPECT_TRUE(kind<CPopupAuswahl>(w, "ftaglastAuswahl")->gib_schluessel().isEmpty()) << "unknown keys are not shown";
    EXPECT_EQ(QString(s->gib_string(e_d_s_so_taglast)), "unbekannt") << "and stay in the damage";
    EXPECT_EQ(kind<QLineEdit>(w, "fherstellerbezlineEdit")->text(), "TU");
    EXPECT_EQ(pruefe.count(), 0);
    EXPECT_EQ(s->gib_double(e_d_d_so_sr), 31.5);
}

// Types a year key by key. The damage must follow every accepted digit, so it also holds the
// incomplete years 1, 19 and 199 on the way to 1995; code that reads the column during typing has
// to cope with those.
TEST_F(SchadenSeiten, JahrWirdBeiJedemZeichenGeschrieben)
{
    SSeite seite = baue_seite("FL");
    auto s = schaden(16);
    seite.setze(s.get());
    auto* jahr = kind<QLineEdit>(seite.widget.get(), "fbaujahrlineEdit");
    std::vector<unsigned> werte;
    QSignalSpy pruefe(seite.widget.get(), SIGNAL(pruefe_daten_signal()));
    // Qt calls direct slots in the order in which they were connected. This one is connected after
    // the page has been built and filled, so it reads the column after the page has written the
    // new text.
    QObject::connect(jahr, &QLineEdit::textChanged, [&] { werte.push_back(s->gib_uint(e_d_i_so_baujahr)); });
    // Real key events are used because setText would bypass a validator. Five keys are sent but
    // only four change the text, hence four recorded values and four check signals.
    QTest::keyClicks(jahr, "19951");
    EXPECT_EQ(werte, (std::vector<unsigned>{1, 19, 199, 1995})) << "the fifth digit is refused";
    EXPECT_EQ(pruefe.count(), 4);
}

// Emptying the text of a pick list behaves differently from emptying a line edit: the stored key
// "T1" stays in the damage, while a cleared year empties its column. The page still asks for a
// data check once.
TEST_F(SchadenSeiten, LeereAuswahlBehaeltDenSchluesselUndMeldet)
{
    SSeite seite = baue_seite("FL");
    auto s = schaden(15);
    s->setze_string(e_d_s_so_flmast, "T1");
    seite.setze(s.get());
    auto* mast = kind<CPopupAuswahl>(seite.widget.get(), "fmasttypAuswahl");
    QSignalSpy pruefe(seite.widget.get(), SIGNAL(pruefe_daten_signal()));
    mast->gib_edit()->setText(QString());
    EXPECT_EQ(QString(s->gib_string(e_d_s_so_flmast)), "T1");
    EXPECT_EQ(pruefe.count(), 1);
}

// A page may receive field changes before it was given a damage. It then has no target to write
// to, and it must neither fail nor ask for a data check.
TEST_F(SchadenSeiten, OhneSchadenSchreibtKeineSeiteEtwas)
{
    for (const char* art : {"FL", "KA", "NS", "UW"}) {
        SSeite seite = baue_seite(art);
        QSignalSpy pruefe(seite.widget.get(), SIGNAL(pruefe_daten_signal()));
        kind<QLineEdit>(seite.widget.get(), "fbaujahrlineEdit")->setText("1990");
        auto* funktion = kind<CPopupAuswahl>(seite.widget.get(), "ffunktionstypAuswahl");
        // The selection signal is emitted by hand so that the handler runs although no key was
        // chosen from the list.
        emit funktion->auswahl_geandert_signal(funktion);
        EXPECT_EQ(pruefe.count(), 0) << art;
    }
}

// Both damages have number 15, so the rows and the offered keys do not change between the fills
// and only the content differs. While the second damage is handed over the list still holds "T1"
// from the first; a write triggered at that moment would put it into the wrong damage.
TEST_F(SchadenSeiten, ZweiteFuellungSchreibtAlteSchluesselNichtInDenNeuenSchaden)
{
    SSeite seite = baue_seite("FL");
    auto erster = schaden(15);
    erster->setze_string(e_d_s_so_flmast, "T1");
    seite.setze(erster.get());
    auto zweiter = schaden(15);
    seite.setze(zweiter.get());
    EXPECT_TRUE(zweiter->gib_string(e_d_s_so_flmast).isEmpty());
    EXPECT_TRUE(kind<CPopupAuswahl>(seite.widget.get(), "fmasttypAuswahl")->gib_schluessel().isEmpty())
        << "a list whose damage holds no known key stays empty";
}

TEST_F(SchadenSeiten, HerstellerAusDerListe)
{
    SSeite seite = baue_seite("FL");
    auto s = schaden(16);
    seite.setze(s.get());
    auto* box = kind<CComboBox>(seite.widget.get(), "fherstellercomboBox");
    ASSERT_EQ(box->count(), 1) << "without a damage database only the empty entry";
    box->addItem("Siemens");
    QSignalSpy pruefe(seite.widget.get(), SIGNAL(pruefe_daten_signal()));
    box->setCurrentIndex(1);
    // setCurrentIndex does not emit activated, which Qt reserves for a choice by the user, so the
    // signal is sent by hand. The index has to be set first, so that the box already shows the
    // entry the signal announces.
    emit box->activated(1);
    EXPECT_EQ(QString(s->gib_string(e_d_s_so_hersteller)), "Siemens");
    // Choosing the empty entry is a valid choice that clears the manufacturer. It counts as a
    // change like any other, which gives the second check signal.
    box->setCurrentIndex(0);
    emit box->activated(0);
    EXPECT_TRUE(s->gib_string(e_d_s_so_hersteller).isEmpty());
    EXPECT_EQ(pruefe.count(), 2);
}

// Several pages can be open on one damage, and each hands over the input interfaces of its fields.
// A closing page has to withdraw its own, or the damage would keep pointers to destroyed fields;
// it must leave alone those another page still provides.
TEST_F(SchadenSeiten, GeschlosseneSeitenLassenKeineSchnittstellenZurueck)
{
    // Held by a plain pointer because the test deletes the damage while the substation page is
    // still open, to check the reverse order of destruction as well.
    auto* s = new CSchaden();
    s->setze_anlagennummer(1);
    CSchaeden::fuege_schaden_hinzu(s);
    SSeite uw = baue_seite("UW");
    uw.setze(s);
    {
        // The inner block closes the two later pages in reverse order, first FL and then NS, while
        // the damage and the substation page live on. The function role they took over ends up
        // empty; it is not given back to the substation page.
        SSeite ns = baue_seite("NS");
        ns.setze(s);
        CEingabeInterface* ns_funktion = s->gib_eingabeschnittstelle(e_d_s_so_funktion);
        ASSERT_TRUE(ns_funktion);
        SSeite fl = baue_seite("FL");
        fl.setze(s);
        EXPECT_NE(s->gib_eingabeschnittstelle(e_d_s_so_funktion), ns_funktion) << "the last hand-over wins";
    }
    // The pages that handed over last are gone: their roles are empty, the
    // substation page's own roles stay.
    EXPECT_FALSE(s->gib_eingabeschnittstelle(e_d_s_so_funktion));
    EXPECT_FALSE(s->gib_eingabeschnittstelle(e_d_s_so_flmast));
    EXPECT_EQ(s->gib_eingabeschnittstelle(e_d_s_so_fahrwagen),
              kind<CPopupAuswahl>(uw.widget.get(), "ffahrwagenAuswahl")->gib_eingabeinterface());
    delete s;
    uw.widget.reset();  // its damage went first: nothing to take back
}

// Cancelling the dialog keeps the manufacturer "Alt", yet the page still sends its check signal
// once. Code listening to that signal must not conclude that a value has changed.
TEST_F(SchadenSeiten, AbgebrochenerHerstellerdialogAendertNichtsUndMeldet)
{
    for (const char* art : {"FL", "KA", "NS", "UW"}) {
        SSeite seite = baue_seite(art);
        // The overhead-line page shows its manufacturer row and the button beside it for number
        // 16, so that page gets this number; the other pages do not hide the manufacturer row.
        auto s = schaden(QString(art) == "FL" ? 16 : 1);
        s->setze_string(e_d_s_so_hersteller, "Alt");
        seite.setze(s.get());
        QSignalSpy pruefe(seite.widget.get(), SIGNAL(pruefe_daten_signal()));
        QString name;
        QWidget* eltern = nullptr;
        // Has to be armed before the click that opens the dialog. The callback only copies name
        // and parent into locals, as the dialog may be gone by the time the checks run.
        orvesta::test::beim_zeigen<CNewHersteller>(
            [&](CNewHersteller& d) {
                name = d.objectName();
                eltern = d.parentWidget();
            },
            true);
        kind<QPushButton>(seite.widget.get(), "faddherstellerpushButton")->click();
        EXPECT_EQ(name, "NewHersteller") << art;
        EXPECT_EQ(eltern, seite.widget.get()) << art;
        EXPECT_EQ(QString(s->gib_string(e_d_s_so_hersteller)), "Alt") << art;
        EXPECT_EQ(pruefe.count(), 1) << art;
    }
}

// The interfaces are handed over whether or not the rows are visible: number 10 shows the lists
// for installation place and construction, but the cable, function and connector lists must be
// registered with the damage as well.
TEST_F(SchadenSeiten, SeitenGebenIhreSchnittstellenAnDenSchaden)
{
    SSeite seite = baue_seite("KA");
    auto s = schaden(10);
    seite.setze(s.get());
    const struct {
        const char* feld;
        unsigned rolle;
    } zuordnung[] = {{"fkonstruktionstypAuswahl", e_d_s_so_konst}, {"fkabeltypAuswahl", e_d_s_so_kabel},
                     {"ffunktionstypAuswahl", e_d_s_so_funktion}, {"fverbindertypAuswahl", e_d_s_so_verbinder},
                     {"feinbauorttypAuswahl", e_d_s_so_einbauort}};
    for (const auto& z : zuordnung)
        EXPECT_EQ(s->gib_eingabeschnittstelle(z.rolle),
                  kind<CPopupAuswahl>(seite.widget.get(), z.feld)->gib_eingabeinterface())
            << z.feld;
}

// ---- restrictions from the fault location ----

struct SKabelFall {
    // Passed to the fault location through setze_ltg. Together with the location number it decides
    // which keys remain allowed.
    int code;
    int nummer;
    QStringList kabeltypen;
    const char* kabeltyp;  // written, "" none
    QStringList konstruktionen;
};

class KabelFehlerort : public SchadenSeiten, public ::testing::WithParamInterface<SKabelFall> {};

// The code alone fixes the cable types, and a single allowed type is also written into the damage:
// code 4 allows only "1" and stores it, code 5 allows "2" and "3" and stores nothing. The
// construction keys depend on the location number too: code 4 gives 64 and 65 for number 10, but
// 74 and 75 for number 11.
TEST_P(KabelFehlerort, BeschraenktKabelUndKonstruktion)
{
    const SKabelFall& k = GetParam();
    SSeite seite = baue_seite("KA");
    auto s = schaden(k.nummer);
    CVDNFehlerort fehlerort(static_cast<CSt_base*>(nullptr));
    fehlerort.setze_ltg(k.code);
    s->setze_fehlerort(&fehlerort);
    // Both global switches get a known state before the fill, so the checks at the end can tell
    // that the fill left them as it found them.
    setze_signalton_an(true);
    setze_feldaktualisierung_aus(false);
    seite.setze(s.get());
    EXPECT_EQ(beschraenkung(s->gib_eingabeschnittstelle(e_d_s_so_kabel), 11000), k.kabeltypen);
    EXPECT_EQ(QString(s->gib_string(e_d_s_so_kabel)), QString(k.kabeltyp));
    EXPECT_EQ(beschraenkung(s->gib_eingabeschnittstelle(e_d_s_so_konst), 11100), k.konstruktionen);
    // The field is compared only when a key was written; the cases with several allowed types
    // expect an empty column.
    if (*k.kabeltyp)
        EXPECT_EQ(QString(kind<CPopupAuswahl>(seite.widget.get(), "fkabeltypAuswahl")->gib_schluessel()),
                  QString(k.kabeltyp));
    EXPECT_TRUE(ist_signalton_an());
    EXPECT_FALSE(ist_feldaktualisierung_aus());
}

INSTANTIATE_TEST_SUITE_P(
    Codes, KabelFehlerort,
    ::testing::Values(SKabelFall{4, 10, {"1"}, "1", {"64", "65"}}, SKabelFall{4, 11, {"1"}, "1", {"74", "75"}},
                      SKabelFall{5, 10, {"2", "3"}, "", {"61", "62", "63"}},
                      SKabelFall{6, 12, {"5", "6", "7", "8"}, "", {"71", "72", "73"}},
                      SKabelFall{7, 11, {"4", "5"}, "", {"71", "72", "73"}}, SKabelFall{9, 10, {"5"}, "5", {}},
                      SKabelFall{99999999, 54, {"5"}, "5", {}}),
    [](const ::testing::TestParamInfo<SKabelFall>& i) {
        return "Code" + std::to_string(i.param.code) + "_Nummer" + std::to_string(i.param.nummer);
    });

// Code 4 with number 11 normally limits the cable to "1" and writes it, as the cases above show.
// Here the fault location also lists a second damage, S-1, which is present in CSchaeden, and then
// neither the restriction nor the write may happen.
TEST_F(SchadenSeiten, FehlerortMitAnderemSchadenBeschraenktNichts)
{
    CSchadenSchluessel k;
    k.schluessel.jahr = 2021;
    k.schluessel.evunummer = CQString("10042");
    k.schluessel.netz_nr = CQString("1");
    k.nummer = CQString("S-1");
    auto* anderer = new CSchaden(k);
    CSchaeden::fuege_schaden_hinzu(anderer);
    // The two damages share year, company number and network and differ only in their own number,
    // so the fault location can refer to both by number.
    k.nummer = CQString("S-2");
    CSchaden s(k);
    s.setze_anlagennummer(11);
    CVDNFehlerort fehlerort(static_cast<CSt_base*>(nullptr));
    fehlerort.setze_ltg(4);
    fehlerort.fuege_schadennr_hinzu(CQString("S-1"));
    fehlerort.fuege_schadennr_hinzu(CQString("S-2"));
    s.setze_fehlerort(&fehlerort);
    SSeite seite = baue_seite("KA");
    seite.setze(&s);
    EXPECT_TRUE(beschraenkung(s.gib_eingabeschnittstelle(e_d_s_so_kabel), 11000).isEmpty());
    EXPECT_TRUE(s.gib_string(e_d_s_so_kabel).isEmpty());
    delete anderer;
}

// A fault code and its effect on the function list. angeboten holds the keys the restriction
// leaves; an empty list means that no restriction was set.
struct SFunktionFall {
    const char* art;
    int nummer;
    const char* code;
    QStringList angeboten;
    const char* geschrieben;  // "" nothing written
};

class FunktionFehlerort : public SchadenSeiten, public ::testing::WithParamInterface<SFunktionFall> {};

// The third character decides, and its meaning depends on the page: "01B" leaves only "21" on the
// low-voltage page but "11" and "12" on the substation page. "0B" has no third character and must
// restrict nothing. A write does not need a single remaining key: UW with "01C" leaves "13" and
// "14" and stores "13".
TEST_P(FunktionFehlerort, DrittesZeichenBeschraenktDenFunktionstyp)
{
    const SFunktionFall& f = GetParam();
    SSeite seite = baue_seite(f.art);
    auto s = schaden(f.nummer);
    // A value is stored beforehand so that a case without a write can be told apart from one that
    // clears the column: "T1" has to survive there.
    s->setze_string(e_d_s_so_funktion, "T1");
    CVDNFehlerort fehlerort(std::string(f.code));
    s->setze_fehlerort(&fehlerort);
    seite.setze(s.get());
    EXPECT_EQ(beschraenkung(s->gib_eingabeschnittstelle(e_d_s_so_funktion), 11000), f.angeboten)
        << f.art << " " << f.code;
    EXPECT_EQ(QString(s->gib_string(e_d_s_so_funktion)), QString(*f.geschrieben ? f.geschrieben : "T1"));
}

INSTANTIATE_TEST_SUITE_P(
    Codes, FunktionFehlerort,
    ::testing::Values(SFunktionFall{"NS", 7, "01B", {"21"}, "21"}, SFunktionFall{"NS", 8, "01B", {"21"}, "21"},
                      SFunktionFall{"NS", 7, "01C", {"21", "22"}, ""}, SFunktionFall{"NS", 7, "01A", {}, ""},
                      SFunktionFall{"NS", 7, "0B", {}, ""}, SFunktionFall{"UW", 5, "01B", {"11", "12"}, ""},
                      SFunktionFall{"UW", 2, "01C", {"13", "14"}, "13"}, SFunktionFall{"UW", 5, "01D", {}, ""}),
    [](const ::testing::TestParamInfo<SFunktionFall>& i) {
        return std::string(i.param.art) + "_" + std::to_string(i.param.nummer) + "_" + i.param.code;
    });

// The fill changes two global switches for a while and has to put back the values it found, not
// fixed ones, which is why both states are tried.
TEST_F(SchadenSeiten, FuellungStelltSignaltonUndHaltWiederHer)
{
    SSeite seite = baue_seite("UW");
    auto s = schaden(5);
    CVDNFehlerort fehlerort(std::string("01C"));
    s->setze_fehlerort(&fehlerort);
    // The order matters for the last check: the hold on field updates is active in the first pass,
    // when the field has no restriction yet. In the second pass the restriction could still be
    // there from the first.
    for (bool an : {true, false}) {
        setze_signalton_an(an);
        setze_feldaktualisierung_aus(an);
        seite.setze(s.get());
        EXPECT_EQ(ist_signalton_an(), an);
        EXPECT_EQ(ist_feldaktualisierung_aus(), an);
        // The restriction reached the field: the hold was lifted for it.
        EXPECT_TRUE(kind<CPopupAuswahl>(seite.widget.get(), "ffunktionstypAuswahl")->ist_eingeschraenkt());
    }
}

// ---- forms ----

TEST_F(SchadenSeiten, FormenZeigenIhreTexteGanz)
{
    const struct {
        const char* art;
        std::vector<int> nummern;  // the first one is photographed
        const char* titel;
    } faelle[] = {{"FL", {16, 13, 15}, "Schadensort Freileitung Mastschalter"},
                  {"KA", {12, 10, 11}, "Schadensort Kabelanlage"},
                  {"NS", {7, 6, 8, 9}, "Schadensort NS"},
                  {"UW", {2, 1, 4, 5}, "Schadensort UW"}};
    // Saving the picture fails when the directory is missing, and that would be reported as a
    // failed form.
    QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE));
    for (const auto& f : faelle) {
        SSeite seite = baue_seite(f.art);
        EXPECT_EQ(seite.widget->windowTitle(), QString(f.titel));
        seite.widget->show();
        for (int nummer : f.nummern) {
            auto s = schaden(nummer);
            seite.setze(s.get());
            // Lets Qt carry out the pending layout and paint events after the rows have changed;
            // measured earlier, the texts would be checked against the old geometry.
            QApplication::processEvents();
            EXPECT_TRUE(orvesta::test::pruefe_texte_passen(seite.widget.get())) << f.art << " " << nummer;
            // The file name contains only the page code, as in schadenort_FL.png, so a picture for
            // each number would overwrite the one before.
            if (nummer == f.nummern.front())
                EXPECT_TRUE(
                    seite.widget->grab().save(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/schadenort_%1.png").arg(f.art)));
        }
    }
}

// Number 16 offers the "MS" group for the function, but the damage holds "LS-1", a valid key of
// another group. Such a key must stay visible, unlike a key the catalogue does not know, which
// leaves the list empty.
TEST_F(SchadenSeiten, GespeicherterSchluesselAusAndererGruppeWirdGezeigt)
{
    SSeite seite = baue_seite("FL");
    auto s = schaden(16);
    s->setze_string(e_d_s_so_funktion, "LS-1");
    seite.setze(s.get());
    auto* funktion = kind<CPopupAuswahl>(seite.widget.get(), "ffunktionstypAuswahl");
    EXPECT_EQ(QString(funktion->gib_schluessel()), "LS-1") << "the key test asks the whole catalogue";
    EXPECT_FALSE(angeboten(funktion).contains("LS-1")) << "although the list does not offer it";
}

// ---- manufacturers from the damage database ----

class OrtHersteller : public SchadenSeiten {
protected:
    // Gives the pages a damage database in which each manufacturer column has exactly one entry,
    // named after its index, so a list loaded from the wrong column is noticed. The current user
    // management switch is saved first, because it is global and is turned off below.
    OrtHersteller() : fbv(mit_benutzerverwaltung())
    {
        // EXPECT is used since the ASSERT macros return from the function and cannot be used in a
        // constructor; a failure is therefore reported, but the set-up goes on.
        EXPECT_TRUE(fdb.ist_bereit()) << fdb.gib_fehler().toStdString();
        setze_mit_benutzerverwaltung(false);
        // Relies on the column constants being consecutive between these two ends. A manufacturer
        // column added outside this range would get no entry.
        for (int spalte = e_d_herst_b_uw_ls; spalte <= e_d_herst_b_fl_ms; ++spalte)
            fdb.db()->schreibe_hersteller(CQString(QStringLiteral("H%1").arg(spalte)), spalte);
    }
    // Restores the global switch so that tests running later in the same process find it
    // unchanged.
    ~OrtHersteller() override { setze_mit_benutzerverwaltung(fbv); }

    schadenseiten_test::CSchadenTestDatenbank fdb;
    orvesta::test::CBoxAntworten fboxen;
    bool fbv;
};

struct SHerstellerFall {
    const char* art;
    int nummer;
    int spalte;
    bool liste;  // the fill loads the column's manufacturers
};

class OrtHerstellerFaelle : public OrtHersteller, public ::testing::WithParamInterface<SHerstellerFall> {};

// Checks first which manufacturers the fill offers, then creates a new one through the dialog.
// Both steps must use the same column; otherwise a manufacturer entered on a page would not be
// offered there the next time.
TEST_P(OrtHerstellerFaelle, ListeUndDialogNachSpalte)
{
    const SHerstellerFall& f = GetParam();
    SSeite seite = baue_seite(f.art);
    auto s = schaden(f.nummer);
    seite.setze(s.get());
    auto* box = kind<CComboBox>(seite.widget.get(), "fherstellercomboBox");
    QStringList eintraege;
    for (int i = 0; i < box->count(); ++i) eintraege << box->itemText(i);
    // With a list the box holds the blank entry and the one manufacturer of the column. Without
    // one it is completely empty, lacking even the blank entry.
    EXPECT_EQ(eintraege, f.liste ? QStringList({"", QStringLiteral("H%1").arg(f.spalte)}) : QStringList())
        << f.art << " " << f.nummer;

    // A manufacturer created in the dialog is flagged for the page's column
    // and goes into the combo and the damage.
    const QString name = QStringLiteral("Neu %1 %2").arg(f.art).arg(f.nummer);
    // The answer and the dialog callback are both prepared before the click below, because the
    // dialog is filled in and confirmed while that click is being handled.
    fboxen.antworte(QStringLiteral("Ja"));
    orvesta::test::beim_zeigen<CNewHersteller>([name](CNewHersteller& d) {
        d.findChild<CLineEdit*>(QStringLiteral("iHersteller"))->setText(name);
        d.findChild<QPushButton*>(QStringLiteral("bNeuOk"))->click();
    });
    QSignalSpy pruefe(seite.widget.get(), SIGNAL(pruefe_daten_signal()));
    kind<QPushButton>(seite.widget.get(), "faddherstellerpushButton")->click();
    EXPECT_TRUE(fdb.db()->ist_hersteller(CQString(name), f.spalte)) << f.art << " " << f.nummer;
    EXPECT_EQ(QString(s->gib_string(e_d_s_so_hersteller)), name);
    // The box is compared only where the fill loaded a list; for the other numbers the test
    // requires just the entry in the database and in the damage.
    if (f.liste) EXPECT_EQ(box->currentText(), name);
    EXPECT_EQ(pruefe.count(), 1);
}

// The numbers without a list still have a column for the dialog: KA 54 flags the new manufacturer
// like number 12, NS 24 like number 6 and UW 23 like number 5. The substation numbers 2 and 3
// share one column.
INSTANTIATE_TEST_SUITE_P(
    Spalten, OrtHerstellerFaelle,
    ::testing::Values(SHerstellerFall{"FL", 16, e_d_herst_b_fl_ms, true},
                      SHerstellerFall{"KA", 10, e_d_herst_b_ka_ev, true},
                      SHerstellerFall{"KA", 11, e_d_herst_b_ka_ka, true},
                      SHerstellerFall{"KA", 12, e_d_herst_b_ka_mu, true},
                      SHerstellerFall{"KA", 54, e_d_herst_b_ka_mu, false},
                      SHerstellerFall{"NS", 6, e_d_herst_b_ns_gb, true},
                      SHerstellerFall{"NS", 7, e_d_herst_b_ns_ls, true},
                      SHerstellerFall{"NS", 8, e_d_herst_b_ns_tr, true},
                      SHerstellerFall{"NS", 9, e_d_herst_b_ns_ss, true},
                      SHerstellerFall{"NS", 24, e_d_herst_b_ns_gb, false},
                      SHerstellerFall{"UW", 1, e_d_herst_b_uw_ls, true},
                      SHerstellerFall{"UW", 2, e_d_herst_b_uw_tr, true},
                      SHerstellerFall{"UW", 3, e_d_herst_b_uw_tr, true},
                      SHerstellerFall{"UW", 4, e_d_herst_b_uw_ss, true},
                      SHerstellerFall{"UW", 5, e_d_herst_b_uw_ts, true},
                      SHerstellerFall{"UW", 23, e_d_herst_b_uw_ts, false}),
    [](const ::testing::TestParamInfo<SHerstellerFall>& i) {
        return std::string(i.param.art) + "_" + std::to_string(i.param.nummer);
    });

}  // namespace
