// The evaluation object: result kinds, grouping kinds, column and row
// access, identity, registry and placeholders.
#include "evaluations/cbasisauswertungen.h"

#include "evaluations/auto/cbasisauswertkonf.h"
#include "evaluations/cbasisawinterface.h"
#include "foundation/widgets/cdatumvalidator.h"
#include "tests/evaluations/kundenversion_testhilfe.h"

#include <QPointer>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using Ergebnis = CBasisAuswertungen::Ergebnis;

// An evaluation as its constructor leaves it: kinds appended, one build.
class Auswertung : public CBasisAuswertungen {
public:
    // The name passed on is empty, so the object stays out of the registry, as the registry test
    // further down shows. Each kind starts with its active flag false. The build comes last
    // because it reads ergall and keeps the order found there as the initial order.
    explicit Auswertung(const std::vector<unsigned int>& nummern) : CBasisAuswertungen(nullptr, CQString())
    {
        for (unsigned int n : nummern) ergall.append(Ergebnis(n, false));
        // The kinds went into ergall directly, so the separate count has to be brought into step
        // by hand before the build.
        erg_all = ergall.size();
        baue_aktive_varianten();
    }
    // Records both the argument and the member flag as it stands during the call. Comparing the
    // two lists shows whether setze_summiere stores the new value before or after it calls the
    // hook.
    void summiere_geaendert(bool b) override
    {
        gemeldet.push_back(b);
        gesetzt_vorher.push_back(b_summiere);
    }
    std::vector<bool> gemeldet;
    std::vector<bool> gesetzt_vorher;  // b_summiere when the hook ran
};

// Collects the groupings through count and index access, the way a caller sees them, instead of
// reading var_typ. An error in either accessor therefore shows up in the comparison.
std::vector<int> gruppen(CBasisAuswertungen& a)
{
    std::vector<int> v;
    for (int i = 0; i < a.gib_anzahl_gruppierungen(); ++i) v.push_back(a.gib_gruppierung(i));
    return v;
}

TEST(BasisAuswertungen, ErgebnisartenJeIndex)
{
    // The highest number stands in the middle, so neither the first nor the last entry could pass
    // for the maximum.
    Auswertung a({3, 17, 5});
    a.setze_ergebnis_aktiv(1, true);
    a.setze_ergebnis_aktiv(3, true);  // outside: nothing
    a.setze_ergebnis_aktiv(-1, true);
    struct Fall {
        int i;
        bool aktiv;
        unsigned int nummer;
    };
    // Only index 1 was switched on. Index 3 is one past the end and -1 lies before the start; both
    // answer inactive and the placeholder number 99999999.
    const Fall faelle[] = {{0, false, 3}, {1, true, 17}, {2, false, 5}, {3, false, 99999999}, {-1, false, 99999999}};
    for (const Fall& f : faelle) {
        EXPECT_EQ(a.ist_ergebnis_aktiv(f.i), f.aktiv) << f.i;
        EXPECT_EQ(a.gib_ergebnisnummer(f.i), f.nummer) << f.i;
    }
    EXPECT_EQ(a.gib_anzahl_ergebnisse(), 3);
    EXPECT_EQ(a.gib_hoechste_ergebnisnummer(), 17u);
    // With no kinds the highest number is 0, not the placeholder 99999999.
    EXPECT_EQ(Auswertung({}).gib_hoechste_ergebnisnummer(), 0u);
    // 4000000000 does not fit a signed 32-bit integer. Compared as signed it would become
    // -294967296 and lose to 2, so this case holds the comparison to unsigned.
    EXPECT_EQ(Auswertung({4000000000u, 2}).gib_hoechste_ergebnisnummer(), 4000000000u);
}

TEST(BasisAuswertungen, AktiveListeUndAnfangsreihenfolge)
{
    Auswertung a({3, 17, 5});
    // The chooser reorders and activates, then rebuilds - repeatedly.
    a.ergall = {Ergebnis(5, true), Ergebnis(3, false), Ergebnis(17, true)};
    // The build walks ergall in its present order and takes the active kinds: 5 is taken, 3 is
    // skipped, 17 is taken, which gives {5, 17}. The second call must give the same list, not
    // append to it.
    a.baue_aktive_varianten();
    a.baue_aktive_varianten();
    EXPECT_EQ(a.erg_typ, (QVector<int>{5, 17}));
    EXPECT_EQ(a.gib_anzahl_aktive_ergebnisse(), 2);
    // The initial order stays, and the list does not grow with every call.
    EXPECT_EQ(a.ergall_base, (QVector<Ergebnis>{Ergebnis(3, false), Ergebnis(17, false), Ergebnis(5, false)}));
    for (int i = 0; i < 100; ++i) a.baue_aktive_varianten();
    EXPECT_EQ(a.ergall_base.size(), 3);

    struct Fall {
        int a;
        int index;
    };
    // Translates a position in the active list into an index in ergall. Position 1 holds kind 17,
    // which stands at index 2 of {5, 3, 17}. Positions outside the active list answer 0, which is
    // also a valid index, so a caller cannot tell the two apart by the result.
    const Fall faelle[] = {{0, 0}, {1, 2}, {2, 0}, {-1, 0}};
    for (const Fall& f : faelle) EXPECT_EQ(a.gib_ergebnisindex(f.a), f.index) << f.a;
    // Position 1 is still valid, but ergall has no kind 99, so the search finds nothing and falls
    // back to 0.
    a.erg_typ[1] = 99;  // a number missing from the list
    EXPECT_EQ(a.gib_ergebnisindex(1), 0);
}

TEST(BasisAuswertungen, GruppierungenEinfuegen)
{
    // One call of fuege_gruppierung_ein: the grouping kind and the place where it should go.
    struct Schritt {
        int art;
        int position;
    };
    struct Fall {
        std::vector<Schritt> schritte;
        std::vector<int> erwartet;
    };
    // Position -1 appends, and leaves a kind that is already present where it is. Other positions
    // count from 1: inserting 5 at 2 into {1, 2, 3} gives {1, 5, 2, 3}. A kind already in the list
    // is moved, not doubled, so 3 at position 1 then gives {3, 1, 5, 2}. Position 0 means the
    // front, and a position past the end, such as 9, means the end.
    const Fall faelle[] = {
        {{{4, -1}, {2, -1}, {4, -1}}, {4, 2}},
        {{{1, -1}, {2, -1}, {3, -1}, {5, 2}}, {1, 5, 2, 3}},
        {{{1, -1}, {2, -1}, {3, -1}, {5, 2}, {3, 1}}, {3, 1, 5, 2}},
        {{{1, -1}, {2, -1}, {3, -1}, {2, 2}}, {1, 2, 3}},
        {{{1, -1}, {2, -1}, {3, -1}, {1, 3}}, {2, 3, 1}},
        {{{1, -1}, {2, -1}, {7, 0}}, {7, 1, 2}},
        {{{1, -1}, {2, -1}, {7, 9}}, {1, 2, 7}},
        {{{1, -1}, {1, 5}}, {1}},
    };
    for (const Fall& f : faelle) {
        // A fresh object for each case, since groupings would otherwise carry over from the case
        // before.
        Auswertung a({});
        for (const Schritt& s : f.schritte) a.fuege_gruppierung_ein(s.art, s.position);
        EXPECT_EQ(gruppen(a), f.erwartet);
        // var_col is a separate count and has to agree with the list after inserts, moves and
        // ignored duplicates alike.
        EXPECT_EQ(a.var_col, a.var_typ.size());
    }
    Auswertung a({});
    a.fuege_gruppierung_ein(1, -1);
    // Clearing must reset list and count together. Index 0 then answers the placeholder, and the
    // following insert has to start again at the front with 8 as the only entry.
    a.loesche_zaehler();
    EXPECT_EQ(a.gib_anzahl_gruppierungen(), 0);
    EXPECT_EQ(a.gib_gruppierung(0), 99999999);
    a.fuege_gruppierung_ein(8, -1);
    EXPECT_EQ(gruppen(a), std::vector<int>{8});
}

TEST(BasisAuswertungen, SpaltenUndWerteAusserhalb)
{
    Auswertung a({1});
    // The columns are described by parallel vectors that share the index j, with the column count
    // held separately. The test fills them directly, so it has to keep count and lengths in step
    // itself.
    a.num_of_colums = 2;
    a.name_vector = {"Netz", "Anzahl"};
    a.info_vector = {"i0", "i1"};
    a.type_vector = {10, 2};
    a.precision_vector = {0, 3};
    a.bsumme_vector = {false, true};
    a.value_vector = {QVariant("N1"), QVariant(4)};
    struct Fall {
        int j;
        const char* name;
        const char* info;
        int typ, genau;
        bool summe;
        QVariant wert;
    };
    // The two valid columns differ in each field, so an accessor that read the wrong index or the
    // wrong vector would be noticed. Index 2 is one past the end and -1 lies before the start.
    const Fall faelle[] = {{0, "Netz", "i0", 10, 0, false, QVariant("N1")},
                           {1, "Anzahl", "i1", 2, 3, true, QVariant(4)},
                           {2, "?aw", "?ai", 0, 0, false, QVariant()},
                           {-1, "?aw", "?ai", 0, 0, false, QVariant()}};
    for (const Fall& f : faelle) {
        EXPECT_EQ(a.gib_spaltenname(f.j), QString::fromUtf8(f.name)) << f.j;
        EXPECT_EQ(a.gib_spalteninfo(f.j), QString::fromUtf8(f.info)) << f.j;
        EXPECT_EQ(a.gib_spaltentyp(f.j), f.typ) << f.j;
        EXPECT_EQ(a.gib_genauigkeit(f.j), f.genau) << f.j;
        EXPECT_EQ(a.ist_summenspalte(f.j), f.summe) << f.j;
        EXPECT_EQ(a.gib_wert(f.j), f.wert) << f.j;
    }
    // A descriptor vector shorter than the column count answers the defaults.
    a.num_of_colums = 3;
    // Index 2 is now below the column count of 3 but beyond the two entries in the vectors.
    // Checking the index against the count alone would read past their end.
    EXPECT_EQ(a.gib_spaltenname(2), QStringLiteral("?aw"));
    EXPECT_FALSE(a.gib_wert(2).isValid());

    EXPECT_EQ(a.gib_farbe(0), -1);
    EXPECT_FALSE(a.erste_zeile());
    a.setze_summiere(true);
    a.setze_summiere(false);
    EXPECT_FALSE(a.b_summiere);
    EXPECT_EQ(a.gemeldet, (std::vector<bool>{true, false}));
    // The flag already had its new value when the hook ran, in both directions. An override may
    // therefore rely on b_summiere as well as on its argument.
    EXPECT_EQ(a.gesetzt_vorher, (std::vector<bool>{true, false}));
    // Kind index 0 exists here, yet the base object still answers a placeholder. No kind is active
    // and no grouping was inserted, so the two following headings have nothing to name either.
    EXPECT_EQ(a.gib_ergebnisueberschrift(0), QStringLiteral("?c?"));
    EXPECT_EQ(a.gib_aktive_ueberschrift(0), QStringLiteral("???"));
    EXPECT_EQ(a.gib_gruppierungsueberschrift(0), QStringLiteral("?col?"));
}

}  // namespace

// Identity, registry and the base answers of the evaluation object.

namespace {

// A configuration that reports its destruction.
class Konf : public CBasisAuswertKonf {
public:
    // Keeps a pointer to the caller's flag and writes through it in the destructor, so the flag
    // has to outlive the configuration.
    explicit Konf(bool* geloescht) : CBasisAuswertKonf(1, CQString("k"), CQString("b")), fgeloescht(geloescht) {}
    ~Konf() override { *fgeloescht = true; }
    bool* fgeloescht;
};

// Answers fixed, recognisable values, so a test can tell that a result came from the interface and
// not from a default.
class Sektor : public CBasisAWInterface {
public:
    int gib_code_alle_spannungen() override { return 77; }
    CQString gib_auswertungsname(int typ) override { return CQString(QStringLiteral("Typ %1").arg(typ)); }
};

TEST(BasisAuswertungenObjekt, GrundantwortenEinesNacktenObjekts)
{
    CBasisAuswertungen a(nullptr, CQString());
    // The title is the word with a blank, followed by the name. With an empty name the trailing
    // blank remains; once the name is set further down, the same call gives "Auswertung SAIDI".
    EXPECT_EQ(a.gib_titel(), QStringLiteral("Auswertung "));
    EXPECT_EQ(a.gib_blattname(), QStringLiteral("?awsheetname?"));
    EXPECT_EQ(a.gib_aktuelle_auswertung(), 99999999);
    EXPECT_EQ(a.gib_farbe(0), -1);
    EXPECT_EQ(a.fsja, QStringLiteral("J"));
    EXPECT_EQ(a.fsnein, QStringLiteral("N"));
    EXPECT_EQ(a.fspace, QStringLiteral(" "));
    EXPECT_TRUE(a.bildesummen);
    EXPECT_TRUE(a.b_summiere);
    EXPECT_FALSE(a.fabbruch);
    EXPECT_FALSE(a.werte_aus(false));
    EXPECT_FALSE(a.erste_zeile());
    EXPECT_FALSE(a.starte_steuerung());
    // ASSERT instead of EXPECT, because the next lines dereference the pointer.
    ASSERT_NE(a.fdatumvalidator, nullptr);
    // Being a Qt child of the evaluation, the validator is deleted along with it.
    EXPECT_EQ(a.fdatumvalidator->parent(), &a);
    EXPECT_EQ(a.fdatumvalidator->objectName(), QStringLiteral("CDatumValidator"));
    // The type test accepts the object's own class and also its base CObjekt, while gib_klassen_id
    // names the most derived class.
    EXPECT_TRUE(a.ist_typ(CBasisAuswertungen::klassen_id()));
    EXPECT_TRUE(a.ist_typ(CObjekt::klassen_id()));
    EXPECT_EQ(gib_klassenname(a.gib_klassen_id()), "CBasisAuswertungen");
    a.setze_auswertungsname(CQString("SAIDI"));
    EXPECT_EQ(a.gib_titel(), QStringLiteral("Auswertung SAIDI"));
    EXPECT_EQ(a.gib_text_loeschen(), QStringLiteral("Löschen"));
    EXPECT_EQ(a.gib_text_bearbeitung_abgeschlossen(),
              QStringLiteral("Setzen des Flags „Bearbeitung abgeschlossen für ausgewählte Störungen"));
    EXPECT_FALSE(a.mit_hoeherer_gewalt());
    EXPECT_TRUE(a.zeige_konfiguration());
}

TEST(BasisAuswertungenObjekt, SpannungsgruppeUndNameVomSektor)
{
    // The interface is global to the process. It is remembered here and put back at the end, so
    // other tests find it as it was.
    CBasisAWInterface* alt = gib_aw_interface();
    setze_aw_interface(nullptr);
    {
        // The inner block destroys the evaluation before the interface is changed again.
        CBasisAuswertungen a(nullptr, CQString());
        EXPECT_EQ(a.auswertespg, 99999999);
        EXPECT_EQ(gib_sektor_auswertungsname(4), QStringLiteral("?saw_name?"));
    }
    Sektor sektor;
    setze_aw_interface(&sektor);
    {
        // A new object is built after the switch, because auswertespg is a plain member expected
        // to hold the interface's 77 straight after construction.
        CBasisAuswertungen a(nullptr, CQString());
        EXPECT_EQ(a.auswertespg, 77);
        EXPECT_EQ(gib_sektor_auswertungsname(4), QStringLiteral("Typ 4"));
    }
    // Sektor lives on this function's stack. Leaving it installed would leave the global pointer
    // dangling after the test returns.
    setze_aw_interface(alt);
}

TEST(BasisAuswertungenObjekt, RegistrierteAuswertungBesitztSteuerungUndKonfiguration)
{
    struct Fall {
        const char* name;
        bool spaeter_registrieren;
        bool besitzt;
    };
    // Ownership hangs on registration, not on the name as such. A named evaluation is registered
    // by its constructor, an unnamed one only by calling registriere, and the third case never is.
    // Only the first two delete their configuration and control.
    const Fall faelle[] = {{"benannt", false, true}, {"", true, true}, {"", false, false}};
    for (const Fall& f : faelle) {
        bool konf_geloescht = false;
        auto* konf = new Konf(&konf_geloescht);
        // QPointer turns null when its QObject is destroyed, so the deletion can be checked
        // without touching freed memory.
        QPointer<QObject> steuerung = new QObject;
        auto* a = new CBasisAuswertungen(nullptr, CQString(f.name));
        // Checks the state left by the constructor alone, before any later registration; an empty
        // name has the terminating zero as its first character.
        EXPECT_EQ(a->ist_registriert(), *f.name != 0) << f.name;
        a->fkonfiguration = konf;
        a->setze_steuerung(steuerung);
        if (f.spaeter_registrieren) {
            a->registriere();
            a->registriere();  // twice is once
        }
        EXPECT_EQ(a->ist_registriert(), f.besitzt);
        delete a;
        EXPECT_EQ(konf_geloescht, f.besitzt) << f.name;
        EXPECT_EQ(steuerung.isNull(), f.besitzt) << f.name;
        // An unregistered evaluation leaves both objects alive, so the test still owns them and
        // has to delete them. In the other cases this would be a second delete.
        if (!f.besitzt) {
            delete konf;
            delete steuerung;
        }
    }
    // A deleted evaluation leaves the registry: a new one at the same place is not in it.
    auto* b = new CBasisAuswertungen(nullptr, CQString("x"));
    delete b;
    CBasisAuswertungen c(nullptr, CQString());
    EXPECT_FALSE(c.ist_registriert());
}

TEST(BasisAuswertungenObjekt, SteuerungAlsKindWirdEinmalGeloescht)
{
    // The control belongs to the evaluation twice: through setze_steuerung on a registered object,
    // and as its Qt child. Deleting a QObject takes it off its parent's child list, so once the
    // evaluation's own destructor has deleted it, the child cleanup of QObject no longer finds it.
    auto* a = new CBasisAuswertungen(nullptr, CQString("mit Kind"));
    QPointer<QObject> steuerung = new QObject(a);
    a->setze_steuerung(steuerung);
    delete a;
    EXPECT_TRUE(steuerung.isNull());
}

// An evaluation with two of everything that indexes count.
class Zweier : public CBasisAuswertungen {
public:
    // With two entries in each list, -1 and 2 are the nearest invalid indexes for all of them, so
    // one pair of indexes serves the whole placeholder table. The entries are set after each block
    // has been cleared. The arguments are name, chosen flag, identifier, kind, label and tip.
    Zweier() : CBasisAuswertungen(nullptr, CQString())
    {
        ergall = {Ergebnis(1, true), Ergebnis(2, false)};
        erg_all = 2;
        baue_aktive_varianten();
        fuege_gruppierung_ein(5, -1);
        fuege_gruppierung_ein(6, -1);
        num_of_colums = 2;
        name_vector = {"a", "b"};
        info_vector = {"ia", "ib"};
        type_vector = {2, 10};
        precision_vector = {1, 2};
        bsumme_vector = {true, true};
        value_vector = {QVariant(1), QVariant(2)};
        loesche_auswahl();
        setze_auswahl(CQString("v0"), false, 10, 4, CQString("l0"), CQString("t0"));
        setze_auswahl(CQString("v1"), false, 11, 0, CQString("l1"), CQString("t1"));
        loesche_auswahl_zwei();
        setze_auswahl_zwei(CQString("f0"), false, 20, 4, CQString("l0"), CQString("t0"));
        setze_auswahl_zwei(CQString("f1"), false, 21, 1, CQString("l1"), CQString("t1"));
    }
};

TEST(BasisAuswertungenObjekt, PlatzhalterAusserhalbDerListen)
{
    using Lesen = std::function<QVariant(CBasisAuswertungen&, int)>;
    // One accessor under test: its name for the failure message, a call that wraps the result in a
    // QVariant, and the answer expected outside the list.
    struct Fall {
        const char* was;
        Lesen lesen;
        QVariant platzhalter;
    };
    // Outside the list does not always mean false: the chosen, button and shows-value flags answer
    // true, while the locked and invisible flags answer false. gib_wert is reduced to its
    // validity, because an invalid QVariant would read as an empty string just like a valid empty
    // one.
    const Fall faelle[] = {
        {"ist_ergebnis_aktiv", [](CBasisAuswertungen& a, int i) { return QVariant(a.ist_ergebnis_aktiv(i)); }, false},
        {"gib_ergebnisnummer", [](CBasisAuswertungen& a, int i) { return QVariant(a.gib_ergebnisnummer(i)); }, 99999999u},
        {"gib_gruppierung", [](CBasisAuswertungen& a, int i) { return QVariant(a.gib_gruppierung(i)); }, 99999999u},
        {"gib_spaltenname", [](CBasisAuswertungen& a, int i) { return QVariant(a.gib_spaltenname(i)); }, "?aw"},
        {"gib_spalteninfo", [](CBasisAuswertungen& a, int i) { return QVariant(a.gib_spalteninfo(i)); }, "?ai"},
        {"gib_spaltentyp", [](CBasisAuswertungen& a, int i) { return QVariant(a.gib_spaltentyp(i)); }, 0u},
        {"gib_genauigkeit", [](CBasisAuswertungen& a, int i) { return QVariant(a.gib_genauigkeit(i)); }, 0},
        {"ist_summenspalte", [](CBasisAuswertungen& a, int i) { return QVariant(a.ist_summenspalte(i)); }, false},
        {"gib_wert", [](CBasisAuswertungen& a, int i) { return QVariant(a.gib_wert(i).isValid()); }, false},
        {"gib_variationsname", [](CBasisAuswertungen& a, int i) { return QVariant(a.gib_variationsname(i, false)); }, "?vind"},
        {"gib_variationslabel", [](CBasisAuswertungen& a, int i) { return QVariant(a.gib_variationslabel(i)); }, "?sind"},
        {"gib_variationstipp", [](CBasisAuswertungen& a, int i) { return QVariant(a.gib_variationstipp(i)); }, "?sind"},
        {"gib_variationsart", [](CBasisAuswertungen& a, int i) { return QVariant(a.gib_variationsart(i)); }, 99999999u},
        {"gib_variationskennung", [](CBasisAuswertungen& a, int i) { return QVariant(a.gib_variationskennung(i)); }, 99999999u},
        {"ist_variation_gewaehlt", [](CBasisAuswertungen& a, int i) { return QVariant(a.ist_variation_gewaehlt(i)); }, true},
        {"hat_variation_knopf", [](CBasisAuswertungen& a, int i) { return QVariant(a.hat_variation_knopf(i)); }, true},
        {"zeigt_variation_wert", [](CBasisAuswertungen& a, int i) { return QVariant(a.zeigt_variation_wert(i)); }, true},
        {"ist_variation_gesperrt", [](CBasisAuswertungen& a, int i) { return QVariant(a.ist_variation_gesperrt(i)); }, false},
        {"gib_variationsliste", [](CBasisAuswertungen& a, int i) { return QVariant(a.gib_variationsliste(i)); }, QStringList{"??"}},
        {"gib_variationswert", [](CBasisAuswertungen& a, int i) { return QVariant(a.gib_variationswert(i)); }, ""},
        {"gib_filtername", [](CBasisAuswertungen& a, int i) { return QVariant(a.gib_filtername(i, false)); }, "?sind"},
        {"gib_filterlabel", [](CBasisAuswertungen& a, int i) { return QVariant(a.gib_filterlabel(i)); }, "?sind"},
        {"gib_filtertipp", [](CBasisAuswertungen& a, int i) { return QVariant(a.gib_filtertipp(i)); }, "?sind"},
        {"gib_filterart", [](CBasisAuswertungen& a, int i) { return QVariant(a.gib_filterart(i)); }, 99999999u},
        {"gib_filterkennung", [](CBasisAuswertungen& a, int i) { return QVariant(a.gib_filterkennung(i)); }, 99999999u},
        {"ist_filter_gewaehlt", [](CBasisAuswertungen& a, int i) { return QVariant(a.ist_filter_gewaehlt(i)); }, true},
        {"hat_filter_knopf", [](CBasisAuswertungen& a, int i) { return QVariant(a.hat_filter_knopf(i)); }, true},
        {"zeigt_filter_wert", [](CBasisAuswertungen& a, int i) { return QVariant(a.zeigt_filter_wert(i)); }, true},
        {"ist_filter_gesperrt", [](CBasisAuswertungen& a, int i) { return QVariant(a.ist_filter_gesperrt(i)); }, false},
        {"ist_filter_unsichtbar", [](CBasisAuswertungen& a, int i) { return QVariant(a.ist_filter_unsichtbar(i)); }, false},
        {"gib_filterliste", [](CBasisAuswertungen& a, int i) { return QVariant(a.gib_filterliste(i)); }, QStringList{"??"}},
        {"gib_filterwert", [](CBasisAuswertungen& a, int i) { return QVariant(a.gib_filterwert(i)); }, ""},
    };
    Zweier a;
    for (const Fall& f : faelle)
        for (int i : {-1, 2}) {
            const QVariant v = f.lesen(a, i);
            // Lists are compared as lists, since toString gives text only for a list with exactly
            // one entry. The other results are compared as text, so a signed and an unsigned
            // 99999999 count as equal.
            if (f.platzhalter.userType() == QMetaType::QStringList)
                EXPECT_EQ(v.toStringList(), f.platzhalter.toStringList()) << f.was << " " << i;
            else
                EXPECT_EQ(v.toString(), f.platzhalter.toString()) << f.was << " " << i;
        }
    EXPECT_EQ(a.gib_aktive_ueberschrift(-1), QStringLiteral("???"));
    EXPECT_EQ(a.gib_ergebnisueberschrift(2), QStringLiteral("?c?"));
    // The second filter has kind 1 and is invisible, so the false in the table above is the
    // placeholder and not a constant answer.
    EXPECT_TRUE(a.ist_filter_unsichtbar(1));

    // Writes out of range change nothing and the flag setters say so.
    const auto variationen = a.checked_variation_vector;
    // These are copies, so the writes below cannot reach them. They are the only check for the
    // setters that return nothing.
    const auto werte = a.buttname_variation_vector;
    const auto filterlisten = a.combo_settings_vector;
    const auto ergebnisse = a.ergall;
    for (int i : {-1, 2}) {
        EXPECT_FALSE(a.setze_variation_gewaehlt(i, true));
        EXPECT_FALSE(a.setze_variation_zeigt_wert(i, true));
        EXPECT_FALSE(a.setze_filter_gewaehlt(i, true));
        EXPECT_FALSE(a.setze_filter_zeigt_wert(i, true));
        a.setze_variationswert_an(i, CQString("x"));
        // "v0" is a valid entry of the first variation, and "f0" below one of the first filter.
        // Only the index can be the reason why nothing is changed.
        a.waehle_variationswert(i, CQString("v0"));
        a.setze_filtertext(i, CQString("x"));
        a.waehle_filterwert(i, CQString("f0"));
        a.setze_ergebnis_aktiv(i, true);
    }
    EXPECT_EQ(a.checked_variation_vector, variationen);
    EXPECT_EQ(a.buttname_variation_vector, werte);
    EXPECT_EQ(a.combo_settings_vector, filterlisten);
    EXPECT_EQ(a.ergall, ergebnisse);
    // The counterpart with valid indexes: the result says that the index was accepted, not what
    // was stored, so writing false returns true as well.
    EXPECT_TRUE(a.setze_variation_gewaehlt(1, true));
    EXPECT_TRUE(a.setze_filter_zeigt_wert(0, false));
}

TEST(BasisAuswertungenObjekt, AuswertungsversionNurFuer91Und92)
{
    // 90 and 93 are the direct neighbours of the accepted pair. 191 ends in the same digits as 91
    // and must still be refused.
    for (unsigned v : {0u, 1u, 90u, 91u, 92u, 93u, 191u}) {
        // ist_auswertungsversion takes no argument, so the version has to be in place before it is
        // called.
        KundenversionFuerTest version(v);
        EXPECT_EQ(ist_auswertungsversion(), v == 91 || v == 92) << v;
    }
}

}  // namespace
