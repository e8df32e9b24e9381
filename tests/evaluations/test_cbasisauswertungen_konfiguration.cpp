// Applying a stored configuration to an evaluation and its default year.
#include "evaluations/cbasisauswertungen.h"

#include "evaluations/auto/cbasisauswertkonf.h"
#include "tests/evaluations/kundenversion_testhilfe.h"

#include <gtest/gtest.h>

namespace {

using Ergebnis = CBasisAuswertungen::Ergebnis;

// Hands the two reads that would need a data source, the stored line and the years, back from
// plain fields. A test must set fgespeichert or fjahre before it calls the method that reads them.
class Auswertung : public CBasisAuswertungen {
public:
    Auswertung() : CBasisAuswertungen(nullptr, CQString())
    {
        // Result 2 is the one active result at the start. GespeicherteKonfiguration relies on
        // this: after a rejected line erg_typ must still be {2}. erg_all is set by hand and has to
        // agree with the length of ergall.
        ergall = {Ergebnis(1, false), Ergebnis(2, true), Ergebnis(3, false)};
        erg_all = 3;
        baue_aktive_varianten();
    }
    CQString lese_konfiguration() override { return fgespeichert; }
    std::set<int> gib_jahre() override { return fjahre; }
    CQString fgespeichert;
    std::set<int> fjahre;
};

// Builds a configuration with fixed number, name, sheet, evu and spg, so a test passes just the
// block it is about. The values E1 and 20 are checked again in
// ErgebnisspaltenInKonfigurierterFolge.
CBasisAuswertKonf konf(const QList<int>& spalten, const QStringList& filter = {}, const QStringList& variationen = {})
{
    CBasisAuswertKonf k(7, CQString("Name"), CQString("Blatt"));
    k.setze_spalten(spalten);
    k.setze_evu(CQString("E1"));
    k.setze_spg(20);
    k.setze_filter(filter);
    k.setze_variationen(variationen);
    return k;
}

// Chosen numbers move to the front in the configured order and become active; the others follow,
// inactive, in their old order. Spalten {3, 1} on the start list 1, 2, 3 therefore gives 3, 1, 2
// and erg_typ {3, 1}.
TEST(BasisAuswertungenKonfiguration, ErgebnisspaltenInKonfigurierterFolge)
{
    struct Fall {
        QList<int> spalten;
        QVector<Ergebnis> ergall;
        QVector<int> erg_typ;
    };
    // The row with no columns also checks that result 2, active from the constructor, is switched
    // off.
    const Fall faelle[] = {
        {{3, 1}, {Ergebnis(3, true), Ergebnis(1, true), Ergebnis(2, false)}, {3, 1}},
        {{}, {Ergebnis(1, false), Ergebnis(2, false), Ergebnis(3, false)}, {}},
        // Numbers the evaluation does not offer (or a second mention) are not taken.
        {{9, 3}, {Ergebnis(3, true), Ergebnis(1, false), Ergebnis(2, false)}, {3}},
        {{2, 2, 4000}, {Ergebnis(2, true), Ergebnis(1, false), Ergebnis(3, false)}, {2}},
    };
    for (const Fall& f : faelle) {
        Auswertung a;
        CBasisAuswertKonf k = konf(f.spalten);
        EXPECT_TRUE(a.uebernehme_konfiguration(&k));
        EXPECT_EQ(a.ergall, f.ergall);
        EXPECT_EQ(a.erg_typ, f.erg_typ);
        // erg_col has to follow the active results, while erg_all stays 3 because a choice
        // reorders the list and drops nothing from it.
        EXPECT_EQ(a.erg_col, f.erg_typ.size());
        EXPECT_EQ(a.erg_all, 3);
        EXPECT_EQ(a.auswerteevu, QStringLiteral("E1"));
        EXPECT_EQ(a.auswertespg, 20);
    }
}

// An entry is the setting's number, a colon and the value, split at the first colon: "5:12:30"
// gives setting 5 the value "12:30".
TEST(BasisAuswertungenKonfiguration, FiltereintraegeJeArt)
{
    struct Fall {
        const char* was;
        // The kind decides where the value goes. Kind 4 picks an element of the list and keeps the
        // old choice if the value is not in it; kinds 6, 8, 9 and 16 put the text in list place 0;
        // kind 10 does both.
        int art;
        QStringList liste;  // value list before
        bool knopf;
        QStringList eintraege;
        bool gewaehlt;
        QStringList liste_danach;
        QString wert_danach;
        bool zeigt_danach;
    };
    // For kind 10, "5:txt:B" puts txt in place 0 and chooses B. "5:A" has no middle part, so the
    // old x in place 0 is emptied and A is chosen.
    const Fall faelle[] = {
        {"nur Kennung", 4, {"A", "B"}, false, {"5"}, true, {"A", "B"}, "A", true},
        {"nicht genannt", 4, {"A", "B"}, false, {"6:A"}, false, {"A", "B"}, "A", true},
        {"Liste waehlt", 4, {"A", "B"}, false, {"5:B"}, true, {"A", "B"}, "B", true},
        {"unbekannter Wert", 4, {"A", "B"}, false, {"5:Z"}, true, {"A", "B"}, "A", true},
        {"Knopf zeigt Wert", 0, {}, true, {"5:B"}, true, {}, "", true},
        {"Art 10 mit Extra", 10, {"", "A", "B"}, false, {"5:txt:B"}, true, {"txt", "A", "B"}, "B", true},
        {"Art 10 ohne Extra", 10, {"x", "A", "B"}, false, {"5:A"}, true, {"", "A", "B"}, "A", true},
        {"Art 9 Uhrzeit", 9, {}, false, {"5:12:30"}, true, {"12:30"}, "", false},
        {"Art 8 vier Teile", 8, {}, false, {"5:1:2:3"}, true, {"1:2:3"}, "", false},
        {"Art 6 Text", 6, {"alt"}, false, {"5:neu"}, true, {"neu"}, "", false},
        {"Art 16 Text", 16, {"", "N"}, false, {"5:t"}, true, {"t", "N"}, "", true},
        {"erster Treffer", 4, {"A", "B"}, false, {"x:B", "5:B", "5:A"}, true, {"A", "B"}, "B", true},
        {"Gepl. Ausschaltung", 4, {"A", "Gepl. Ausschaltung,E"}, false, {"5:Gepl. Ausschaltung", "E"}, true,
         {"A", "Gepl. Ausschaltung,E"}, "Gepl. Ausschaltung,E", true},
    };
    for (const Fall& f : faelle) {
        Auswertung a;
        // The filter starts in the opposite state to the expected one, so a row cannot pass if the
        // configuration changes nothing. value(0) gives an empty text for the rows without a list.
        a.setze_auswahl_zwei(CQString(f.liste.value(0)), !f.gewaehlt, 5, f.art, CQString(), CQString());
        // Overwrites the list directly, so the start is exactly the row's list, even where that is
        // empty.
        a.combo_settings_vector[0] = f.liste;
        if (f.knopf) a.setze_filterwert(CQString(), false, 5);
        CBasisAuswertKonf k = konf({}, f.eintraege);
        EXPECT_TRUE(a.uebernehme_konfiguration(&k)) << f.was;
        EXPECT_EQ(a.ist_filter_gewaehlt(0), f.gewaehlt) << f.was;
        EXPECT_EQ(a.gib_filterliste(0), f.liste_danach) << f.was;
        EXPECT_EQ(a.gib_filterwert(0), f.wert_danach) << f.was;
        EXPECT_EQ(a.zeigt_filter_wert(0), f.zeigt_danach) << f.was;
    }
}

TEST(BasisAuswertungenKonfiguration, FortsetzungWirdNichtAlsEigenerEintragGelesen)
{
    Auswertung a;
    a.setze_auswahl_zwei(CQString("A"), false, 5, 4, CQString(), CQString());
    // Starts unselected with the number 7, so that reading the tail "7" as an entry of its own
    // would show up as a selected filter 1.
    a.setze_auswahl_zwei(CQString("x"), false, 7, 6, CQString(), CQString());
    // "7" continues the value of setting 5 and must not switch setting 7 on.
    CBasisAuswertKonf k = konf({}, {"5:Gepl. Ausschaltung", "7"});
    EXPECT_TRUE(a.uebernehme_konfiguration(&k));
    EXPECT_TRUE(a.ist_filter_gewaehlt(0));
    EXPECT_FALSE(a.ist_filter_gewaehlt(1));
}

// "1" carries no value and so turns the value button off, "2:Mai" picks from the list, and "x" and
// "99:q" match no variation. Variation 4 starts selected and is switched off because it is not
// named.
TEST(BasisAuswertungenKonfiguration, VariationenUndGruppierungen)
{
    Auswertung a;
    a.setze_auswahl(CQString("Netz"), false, 1, 0, CQString(), CQString());
    a.setze_variationswert(CQString("N"), true, 1);  // with a value button
    a.setze_auswahl(CQString("Monat"), true, 2, 4, CQString(), CQString());
    a.fuege_variationseintrag_an(CQString("Mai"), 2);
    a.setze_auswahl(CQString("Text"), false, 3, 9, CQString(), CQString());
    a.setze_auswahl(CQString("Weg"), true, 4, 0, CQString(), CQString());
    // Gives the object one grouping, so that the later count of 0 shows that applying a
    // configuration removes groupings.
    a.fuege_gruppierung_ein(1, -1);
    CBasisAuswertKonf k = konf({}, {}, {"1", "2:Mai", "3:12:30", "x", "99:q"});
    EXPECT_TRUE(a.uebernehme_konfiguration(&k));
    EXPECT_EQ(a.gib_anzahl_gruppierungen(), 0);
    EXPECT_TRUE(a.ist_variation_gewaehlt(0));
    EXPECT_FALSE(a.zeigt_variation_wert(0));
    EXPECT_TRUE(a.ist_variation_gewaehlt(1));
    EXPECT_EQ(a.gib_variationswert(1), QStringLiteral("Mai"));
    EXPECT_TRUE(a.ist_variation_gewaehlt(2));
    // A variation of kind 9 keeps the part up to the next colon, "12", whereas a filter of kind 9
    // keeps the whole "12:30".
    EXPECT_EQ(a.gib_variationswert(2), QStringLiteral("12"));
    EXPECT_FALSE(a.ist_variation_gewaehlt(3));
}

// With a null pointer the object falls back on its stored line. An empty or unreadable line
// returns false and leaves columns and evu as they were.
TEST(BasisAuswertungenKonfiguration, GespeicherteKonfiguration)
{
    Auswertung a;
    EXPECT_FALSE(a.uebernehme_konfiguration(nullptr));
    a.fgespeichert = CQString("kaputt");
    EXPECT_FALSE(a.uebernehme_konfiguration(nullptr));
    EXPECT_EQ(a.erg_typ, (QVector<int>{2}));
    EXPECT_TRUE(a.auswerteevu.isEmpty());
    a.fgespeichert = CQString("w;2023;7;Name;Blatt;E9;20;3,1;;;");
    EXPECT_TRUE(a.uebernehme_konfiguration(nullptr));
    EXPECT_EQ(a.erg_typ, (QVector<int>{3, 1}));
    EXPECT_EQ(a.auswerteevu, QStringLiteral("E9"));
    EXPECT_EQ(a.auswertejahr, 0);  // the year is not taken
}

// The highest offered year wins. With no years, versions 91 and 92 give 0 while version 5 keeps
// the 2015 set beforehand; a highest year below zero, as in {-3}, gives 0.
TEST(BasisAuswertungenKonfiguration, Standardjahr)
{
    struct Fall {
        std::set<int> jahre;
        unsigned version;
        int erwartet;
    };
    const Fall faelle[] = {{{2019, 2021, 2020}, 5, 2021}, {{2019, 2021, 2020}, 91, 2021}, {{}, 91, 0},
                           {{}, 92, 0},                   {{}, 5, 2015},                   {{-3}, 5, 0}};
    for (const Fall& f : faelle) {
        KundenversionFuerTest version(f.version);
        Auswertung a;
        a.auswertejahr = 2015;
        a.fjahre = f.jahre;
        a.setze_standardjahr();
        EXPECT_EQ(a.auswertejahr, f.erwartet) << f.version;
    }
}

}  // namespace
