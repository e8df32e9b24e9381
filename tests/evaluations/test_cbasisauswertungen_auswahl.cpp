// The variation and filter-setting blocks of the evaluation object, the
// matching helpers and the search terms.
#include "evaluations/cbasisauswertungen.h"

#include "foundation/db/cdbtabelle.h"
#include "tests/support/logmitschnitt.h"


#include <gtest/gtest.h>

namespace {



// The name is written straight into the member instead of going through the constructor. It is
// needed because the warnings checked below quote it.
class Auswertung : public CBasisAuswertungen {
public:
    Auswertung() : CBasisAuswertungen(nullptr, CQString()) { sauswertungsname = QStringLiteral("Liste"); }
    // Without a table set this answers null, which is how the search term test gets an evaluation
    // that has no catalogue.
    CDBTabelle* gib_suchkatalog(int*) override { return fkatalog; }
    CDBTabelle* fkatalog = nullptr;
};

TEST(BasisAuswertungenAuswahl, AnfangswerteJeArt)
{
    // One kind put into both blocks, because the same kind can start differently as a variation
    // and as a filter.
    struct Fall {
        int art;
        QStringList variationsliste;  // kind as variation
        bool variation_zeigt;
        QStringList filterliste;  // kind as filter setting
        bool filter_zeigt;
    };
    const QStringList n{"N"};
    const QStringList leer_n{"", "N"};
    // Kind 10 starts with {"N"} as a variation but with a blank first entry as a filter. Kinds
    // such as 12 and 15 get a list only as a filter, and kinds such as 0 or 17 get none at all. A
    // block shows its value exactly where it has a list.
    const Fall faelle[] = {
        {0, {}, false, {}, false},      {3, {}, false, {}, false},      {4, n, true, n, true},
        {5, n, true, n, true},          {6, {}, false, {}, false},      {9, {}, false, {}, false},
        {10, n, true, leer_n, true},    {12, {}, false, n, true},       {15, {}, false, n, true},
        {16, {}, false, leer_n, true},  {17, {}, false, {}, false},     {19, {}, false, n, true},
        {20, {}, false, n, true},       {21, {}, false, {}, false},     {22, n, true, n, true},
        {23, {}, false, {}, false},     {24, {}, false, {}, false},     {25, {}, false, n, true},
        {28, {}, false, n, true},       {29, {}, false, {}, false},
    };
    for (const Fall& f : faelle) {
        Auswertung a;
        // The chosen flag and the identifier differ between the two calls, so values that ended up
        // in the wrong block would be noticed.
        a.setze_auswahl(CQString("N"), true, 3, f.art, CQString("L"), CQString("T"));
        a.setze_auswahl_zwei(CQString("N"), false, 4, f.art, CQString("L"), CQString("T"));
        EXPECT_EQ(a.gib_variationsliste(0), f.variationsliste) << f.art;
        EXPECT_EQ(a.zeigt_variation_wert(0), f.variation_zeigt) << f.art;
        EXPECT_EQ(a.gib_variationswert(0), f.variation_zeigt ? QStringLiteral("N") : QString()) << f.art;
        EXPECT_EQ(a.gib_filterliste(0), f.filterliste) << f.art;
        EXPECT_EQ(a.zeigt_filter_wert(0), f.filter_zeigt) << f.art;
        // The starting value is the name, not the first list entry: for kind 10 the list begins
        // with a blank, yet the value is "N".
        EXPECT_EQ(a.gib_filterwert(0), f.filter_zeigt ? QStringLiteral("N") : QString()) << f.art;
        EXPECT_FALSE(a.hat_variation_knopf(0));
        EXPECT_FALSE(a.hat_filter_knopf(0));
        EXPECT_FALSE(a.ist_variation_gesperrt(0));
        EXPECT_TRUE(a.ist_variation_gewaehlt(0));
        EXPECT_FALSE(a.ist_filter_gewaehlt(0));
        EXPECT_EQ(a.gib_variationsart(0), static_cast<unsigned>(f.art));
        EXPECT_EQ(a.gib_filterkennung(0), 4u);
        EXPECT_EQ(a.gib_variationslabel(0), QStringLiteral("L"));
        EXPECT_EQ(a.gib_filtertipp(0), QStringLiteral("T"));
        EXPECT_EQ(a.num_of_variation, 1);
        EXPECT_EQ(a.num_of_settings, 1);
    }
}

TEST(BasisAuswertungenAuswahl, MonatswahlHatZwoelfMonate)
{
    Auswertung a;
    // Kind 11 is turned into an ordinary kind 4 whose list holds the months. The label comes from
    // the name, and the label passed in is dropped.
    a.setze_auswahl_zwei(CQString("Monat"), true, 8, 11, CQString("ignoriert"), CQString());
    EXPECT_EQ(a.gib_filterart(0), 4u);
    EXPECT_EQ(a.gib_filterlabel(0), QStringLiteral("Monat"));
    // For a variation, true asks for the entry's own name. Here even that is the first month,
    // since "Monat" lives on only as the label.
    EXPECT_EQ(a.gib_filtername(0, true), QStringLiteral("Januar"));
    EXPECT_EQ(a.gib_filterwert(0), QStringLiteral("Januar"));
    const QStringList monate = a.gib_filterliste(0);
    // ASSERT, because the lines below index into the list.
    ASSERT_EQ(monate.size(), 12);
    EXPECT_EQ(monate.first(), QStringLiteral("Januar"));
    EXPECT_EQ(monate[1], QStringLiteral("Februar"));
    EXPECT_EQ(monate.last(), QStringLiteral("Dezember"));
}

TEST(BasisAuswertungenAuswahl, NameOderWertUndWerteNachKennung)
{
    Auswertung a;
    a.setze_auswahl(CQString("Netz"), false, 7, 0, CQString(), CQString());
    a.setze_auswahl(CQString("Zweite"), false, 7, 0, CQString(), CQString());  // same identifier
    EXPECT_EQ(a.gib_variationsname(0, false), QStringLiteral("Netz"));
    // Values are set by identifier, not by index. The call also turns on the button and the
    // showing of the value, which kind 0 starts without.
    a.setze_variationswert(CQString("N1"), true, 7);
    EXPECT_TRUE(a.hat_variation_knopf(0));
    EXPECT_FALSE(a.hat_variation_knopf(1));  // the first with the identifier only
    // With false the name gives way to the value while the entry shows its value; with true it
    // stays the name. Once showing is switched off, false answers the name again.
    EXPECT_EQ(a.gib_variationsname(0, false), QStringLiteral("N1"));
    EXPECT_EQ(a.gib_variationsname(0, true), QStringLiteral("Netz"));
    a.setze_variation_zeigt_wert(0, false);
    EXPECT_EQ(a.gib_variationsname(0, false), QStringLiteral("Netz"));
    a.setze_variationswert(CQString("X"), true, 99);  // nobody has it
    EXPECT_EQ(a.gib_variationswert(1), QString());

    // Locks the entry with identifier 7, which is index 0.
    a.markiere_variante(7);
    EXPECT_TRUE(a.ist_variation_gesperrt(0));
    // Clearing has to drop the lock too. The next entry gets the same index and the same
    // identifier 7, and would otherwise start out locked.
    a.loesche_auswahl();
    EXPECT_EQ(a.num_of_variation, 0);
    a.setze_auswahl(CQString("a"), false, 7, 0, CQString(), CQString());
    a.setze_auswahl(CQString("b"), false, 8, 0, CQString(), CQString());
    EXPECT_FALSE(a.ist_variation_gesperrt(0));
    EXPECT_FALSE(a.ist_variation_gesperrt(1));

    a.setze_auswahl_zwei(CQString("F"), true, 5, 0, CQString(), CQString());
    a.setze_auswahl_zwei(CQString("G"), false, 6, 0, CQString(), CQString());
    EXPECT_TRUE(a.ist_filter_kennung_gewaehlt(5));
    EXPECT_FALSE(a.ist_filter_kennung_gewaehlt(6));
    // An unknown identifier counts as not chosen, whereas ist_filter_gewaehlt answers true for an
    // index outside the list.
    EXPECT_FALSE(a.ist_filter_kennung_gewaehlt(99));
    a.sperre_filter(6);
    EXPECT_TRUE(a.ist_filter_gesperrt(1));
    EXPECT_FALSE(a.ist_filter_gesperrt(0));
    a.loesche_auswahl_zwei();
    EXPECT_FALSE(a.ist_filter_kennung_gewaehlt(5));
}

TEST(BasisAuswertungenAuswahl, FiltertextErsetztErstenEintrag)
{
    struct Fall {
        QStringList vorher, nachher;
    };
    // Only the first entry is replaced and the rest keep their places. An empty list has no first
    // entry, so the text becomes its only one.
    const Fall faelle[] = {{{"A", "B", "C"}, {"X", "B", "C"}}, {{"A"}, {"X"}}, {{}, {"X"}}, {{"", "N"}, {"X", "N"}}};
    for (const Fall& f : faelle) {
        Auswertung a;
        a.setze_auswahl_zwei(CQString("F"), true, 1, 0, CQString(), CQString());
        // Sets the list directly, because setze_auswahl_zwei would give kind 0 an empty one.
        a.combo_settings_vector[0] = f.vorher;
        a.setze_filtertext(0, CQString("X"));
        EXPECT_EQ(a.gib_filterliste(0), f.nachher) << f.vorher.join('|').toStdString();
    }
}

TEST(BasisAuswertungenAuswahl, WertWaehlenUndWarnung)
{
    Auswertung a;
    a.setze_auswahl(CQString("Netz"), false, 1, 4, CQString(), CQString());
    a.fuege_variationseintrag_an(CQString("Gepl.\nAusschaltung"), 1);
    a.setze_auswahl_zwei(CQString("Netz"), false, 2, 4, CQString(), CQString());
    a.fuege_filtereintrag_an(CQString("Gepl.\nAusschaltung"), 2);
    a.fuege_filtereintrag_an(CQString("abc"), 2);
    // Recording starts before the first choice, so the comparison further down covers each message
    // the choices cause.
    orvesta::test::CLogMitschnitt log;
    // A filter entry matches with its line feeds read as blanks; a variation does not.
    a.waehle_filterwert(0, CQString("Gepl. Ausschaltung"));
    // The value kept is the text passed in, with its blank, and not the list entry with the line
    // feed.
    EXPECT_EQ(a.gib_filterwert(0), QStringLiteral("Gepl. Ausschaltung"));
    EXPECT_TRUE(log.zeilen.isEmpty());
    a.waehle_variationswert(0, CQString("Gepl. Ausschaltung"));
    // An unknown entry leaves the previous value standing and logs a warning. The same holds for
    // the filter below.
    EXPECT_EQ(a.gib_variationswert(0), QStringLiteral("Netz"));
    a.waehle_filterwert(0, CQString("ABC"));  // case counts
    EXPECT_EQ(a.gib_filterwert(0), QStringLiteral("Gepl. Ausschaltung"));
    EXPECT_EQ(log.zeilen,
              (QStringList{"ERROR|ACHTUNG: Auswertung Liste: Variationseinstellung 'Gepl. Ausschaltung' unbekannt!",
                           "ERROR|ACHTUNG: Auswertung Liste: Filtereinstellung 'ABC' unbekannt!"}));
    a.waehle_variationswert(0, CQString("Gepl.\nAusschaltung"));
    EXPECT_EQ(a.gib_variationswert(0), QStringLiteral("Gepl.\nAusschaltung"));
}

TEST(BasisAuswertungenAuswahl, MusterUndJaNein)
{
    Auswertung a;
    struct Muster {
        const char* muster;
        const char* text;
        bool passt;
    };
    // The pattern has to cover the whole text and ignores case: "b" does not match "abc", while
    // "ab*" matches "ABC". A star also accepts nothing at all, a question mark stands for exactly
    // one character, and brackets for one of those listed.
    const Muster muster[] = {{"ab*", "ABC", true}, {"ab*", "xab", false}, {"*", "", false},
                             {"a?c", "abc", true}, {"a?c", "abbc", false}, {"[xy]z", "Yz", true},
                             {"[xy]z", "zz", false}, {"abc", "ab", false}, {"b", "abc", false}};
    for (const Muster& m : muster)
        EXPECT_EQ(a.passt_muster(CQString(m.muster), CQString(m.text)), m.passt) << m.muster << " " << m.text;

    struct JaNein {
        const char* text;
        bool ja, ergebnis;
    };
    // Empty text fits both yes and no. "1", "j" and "Ja" fit yes, "0" and "nein" fit no, and "x"
    // fits neither, so a false for yes does not imply a true for no.
    const JaNein faelle[] = {{"", true, true},     {"", false, true},      {"1", true, true},   {"1", false, false},
                             {"0", false, true},   {"0", true, false},     {"Ja", true, true},  {"j", true, true},
                             {"nein", false, true}, {"Nein", true, false}, {"x", true, false},  {"x", false, false}};
    for (const JaNein& f : faelle) EXPECT_EQ(a.ist_ja_nein(CQString(f.text), f.ja), f.ergebnis) << f.text << f.ja;
}

TEST(BasisAuswertungenAuswahl, Suchbegriffe)
{
    // Declared before the evaluation that points to it, so it is destroyed after it. The keys 3
    // and 5 leave a gap, so a key mistaken for a position would be noticed.
    CDBTabelle tabelle;
    tabelle.neue_spalte(3, CQString("ort"));
    tabelle.setze_gui_name(3, CQString("Ort"));
    tabelle.neue_spalte(5, CQString("str"));
    tabelle.setze_gui_name(5, CQString("Straße"));
    Auswertung a;
    a.fkatalog = &tabelle;
    // A leftover key from an earlier search, which the first term has to remove.
    a.combo_such_vector = {9};
    int s1 = 3, s2 = 5;
    // The flag true starts a new search: old keys are dropped and one filter setting is created.
    // The call with false adds its column to that same setting, which is why the count stays 1.
    a.fuege_suchbegriff_an(&s1, true);
    a.fuege_suchbegriff_an(&s2, false);
    ASSERT_EQ(a.num_of_settings, 1);
    EXPECT_EQ(a.gib_filterkennung(0), 47u);
    EXPECT_EQ(a.gib_filterart(0), 10u);
    EXPECT_TRUE(a.ist_filter_gewaehlt(0));
    // The list starts with the blank entry of kind 10 and shows the display names, not the column
    // names "ort" and "str".
    EXPECT_EQ(a.gib_filterliste(0), (QStringList{"", "Ort", "Straße"}));
    // The keys have no counterpart to the blank, so list entry 1 belongs to key 0.
    EXPECT_EQ(a.combo_such_vector, (QVector<int>{3, 5}));

    // Without a catalogue only the key is recorded.
    Auswertung b;
    b.fuege_suchbegriff_an(&s1, true);
    EXPECT_EQ(b.num_of_settings, 0);
    EXPECT_EQ(b.combo_such_vector, (QVector<int>{3}));
}

}  // namespace
