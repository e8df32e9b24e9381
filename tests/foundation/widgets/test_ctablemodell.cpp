/*
 * Checks how CTableModell stores, formats, sorts and sums its cells, and how it reports misuse. A
 * test sizes a CPruefModell, gives its columns types, fills cells through the typed setters and
 * compares what the getters return. That order matters, because setting the column count resets
 * types, labels and cell contents. Error messages carry a line number, so the tests match only
 * their beginning. Sort column and direction are static members of CTableModell and thus shared by
 * all models in the process.
 */
#include "foundation/widgets/ctablemodell.h"

#include "tests/foundation/widgets/tabellenhilfen.h"
#include "tests/support/testhilfen.h"

#include <QLocale>

#include <stdexcept>

using orvesta::test::ImTempVerzeichnis;

namespace {

class TableModell : public ImTempVerzeichnis {};

// Model of one column of the given type with the given numbers.
void fuelle_zahlen(CPruefModell& modell, const std::vector<double>& werte)
{
    // The counts come before the types because a new column count sets the types back to 0. Column
    // 1 records each row's starting index as text.
    modell.setzeAnzahlSpalten(2);
    modell.setzeAnzahlReihen(static_cast<int>(werte.size()));
    modell.setTyp(0, edouble);
    modell.setTyp(1, estring);
    for (size_t i = 0; i < werte.size(); ++i) {
        modell.setWert(static_cast<int>(i), 0, werte[i], 'f', 1);
        modell.setText(static_cast<int>(i), 1, CQString(QString::number(i)));
    }
}

std::vector<std::string> spalte_texte(const CTableModell& modell, int spalte)
{
    std::vector<std::string> texte;
    for (int r = 0; r < modell.gibAnzahlReihen(); ++r)
        texte.push_back(modell.gibText(r, spalte).toStdString());
    return texte;
}

}  // namespace

// A model without a size has no cell 0 0, so the first write fails. The same text must appear both
// in the result of fehlertext and as the single message collected for the category.
TEST_F(TableModell, NeuesModellLehntZellenAbUndMeldetInSeinerKategorie)
{
    CKategorieSammler sammler("Orvesta.CTableModell");
    CPruefModell modell;
    const std::string text = fehlertext([&] { modell.setText(0, 0, CQString("x")); });
    EXPECT_TRUE(beginnt_mit(text, "Fehler bei CTableModell::setText 0 0. line ")) << text;
    ASSERT_EQ(sammler.zeilen().size(), 1u);
    EXPECT_EQ(sammler.zeilen()[0].first, 300);
    EXPECT_EQ(sammler.zeilen()[0].second, text);
}

TEST_F(TableModell, NeueZellenSindLeer)
{
    CPruefModell modell;
    modell.setzeAnzahlSpalten(3);
    modell.setzeAnzahlReihen(2);
    ASSERT_EQ(modell.reihenobjekte(), 2u);
    for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < 3; ++c) {
            EXPECT_EQ(modell.gibText(r, c).toStdString(), "");
            EXPECT_EQ(modell.gibFarbe(r, c), -1);
            EXPECT_EQ(modell.typ(c), 0);
        }
    }
    modell.setTyp(1, edouble);
    // Column 1 became edouble first because gibWert rejects type 0. A number that was never set
    // reads as 99999999.0, the model's mark for a missing value.
    EXPECT_EQ(modell.gibWert(1, 1), 99999999.0);
    EXPECT_EQ(modell.gibObjekt(0), nullptr);
}

TEST_F(TableModell, SpaltenanzahlLeertAllesAusserEinheiten)
{
    CPruefModell modell;
    modell.setzeAnzahlSpalten(3);
    modell.setzeAnzahlReihen(2);
    modell.setTyp(0, estring);
    modell.setHorizontalLabel(0, CQString("A"), CQString("Tipp"));
    modell.setzeEinheit(0, CQString("km"));
    modell.setzeEinheit(2, CQString("h"));
    modell.setText(1, 0, CQString("Text"));
    modell.sortColumn(0, true);
    EXPECT_EQ(CTableModell::fsortSpalte, 0);

    // The row count survives this change, so cell 1 0 can still be read but is empty. Units are
    // the exception: column 0 keeps km, and the h of the former column 2 does not move up to
    // column 1.
    modell.setzeAnzahlSpalten(2);
    EXPECT_EQ(CTableModell::fsortSpalte, -1);
    EXPECT_TRUE(CTableModell::fsortAufsteigend);
    EXPECT_EQ(modell.gibHorizontalLabel(0).toStdString(), "");
    EXPECT_EQ(modell.gibTooltip(0).toStdString(), "");
    EXPECT_EQ(modell.typ(0), 0);
    EXPECT_EQ(modell.gibText(1, 0).toStdString(), "");
    EXPECT_EQ(modell.gibEinheit(0).toStdString(), "km");
    EXPECT_EQ(modell.gibEinheit(1).toStdString(), "");
    EXPECT_EQ(modell.sortierung(), std::vector<int>({1, 0}));
}

// Both -5 and -1 give a row count of 0, but -5 removes the row objects while -1 leaves the three
// existing ones in place. Reading cell 0 0 fails even then, so a row object alone does not make
// its cells readable.
TEST_F(TableModell, NegativeReihenanzahl)
{
    CPruefModell modell;
    modell.setzeAnzahlSpalten(2);
    modell.setzeAnzahlReihen(3);
    modell.setzeAnzahlReihen(-5);
    EXPECT_EQ(modell.gibAnzahlReihen(), 0);
    EXPECT_EQ(modell.reihenobjekte(), 0u);

    modell.setzeAnzahlReihen(3);
    modell.setzeAnzahlReihen(-1);
    EXPECT_EQ(modell.gibAnzahlReihen(), 0);
    EXPECT_EQ(modell.reihenobjekte(), 3u);
    EXPECT_TRUE(beginnt_mit(fehlertext([&] { modell.gibText(0, 0); }),
                            "CTableModell::gibText Fehler beim Auslesen Element 0 0. line "));
}

TEST_F(TableModell, ReihenOhneSpaltenHabenKeineObjekte)
{
    // A row count without a column count builds no rows: row access fails
    // instead of reaching into nothing.
    CPruefModell modell;
    modell.setzeAnzahlReihen(3);
    EXPECT_EQ(modell.reihenobjekte(), 0u);
    int objekt = 0;
    EXPECT_TRUE(beginnt_mit(fehlertext([&] { modell.setObjekt(0, &objekt); }),
                            "Fehler bei CTableModell::setObjekt 0. line "));
    // The row count of 3 was remembered, so adding a column builds the rows afterwards and index 2
    // becomes usable.
    modell.setzeAnzahlSpalten(1);
    modell.setObjekt(2, &objekt);
    EXPECT_EQ(modell.gibObjekt(2), &objekt);
}

TEST_F(TableModell, WerteUndIhreTexte)
{
    CPruefModell modell;
    modell.setzeAnzahlSpalten(3);
    modell.setzeAnzahlReihen(1);
    modell.setTyp(1, edouble);
    modell.setTyp(2, eint);

    modell.setWert(0, 1, 99999999.0, 'f', 2);
    EXPECT_EQ(modell.gibText(0, 1).toStdString(), "");
    EXPECT_EQ(modell.gibWert(0, 1), 99999999.0);

    // Format and precision shape only the text; the stored double keeps its full value. For
    // example, 1234.5 with 'e' and 1 shows as 1.2e+03 but is read back as 1234.5.
    struct Fall {
        double wert;
        char format;
        int genauigkeit;
        const char* text;
    } faelle[] = {{12.5, 'f', 2, "12.50"}, {-3.0, 'f', 0, "-3"}, {1234.5, 'e', 1, "1.2e+03"},
                  {0.5, 'g', 3, "0.5"}};
    for (const Fall& fall : faelle) {
        modell.setWert(0, 1, fall.wert, fall.format, fall.genauigkeit);
        EXPECT_EQ(modell.gibText(0, 1).toStdString(), fall.text);
        EXPECT_EQ(modell.gibWert(0, 1), fall.wert);
    }
    modell.setWert(0, 2, 7.0, 'f', 0);
    EXPECT_EQ(modell.gibText(0, 2).toStdString(), "7");

    const std::string text = fehlertext([&] { modell.setText(0, 1, CQString("x")); });
    EXPECT_TRUE(beginnt_mit(text, "setText: Falscher Typ. line ")) << text;
    EXPECT_TRUE(beginnt_mit(fehlertext([&] { modell.gibWert(0, 0); }),
                            "gibWert: CTableModell::gibWert Falscher Typ 0. line "));
    EXPECT_TRUE(beginnt_mit(fehlertext([&] { modell.setWert(0, 0, 1.0, 'f', 0); }),
                            "setWert: Falscher Typ. line "));
}

// With 'f' and no decimals the text must equal Qt's own result, including its rounding of halves
// such as 2.5. The list also covers negative zero, 4503599627370497, which is 2 to the power of 52
// plus one, and 1e300, which no 64-bit integer can hold.
TEST_F(TableModell, ZahlenOhneStellenWieDieGleitkommaform)
{
    CPruefModell modell;
    modell.setzeAnzahlSpalten(1);
    modell.setzeAnzahlReihen(1);
    modell.setTyp(0, eint);
    const double faelle[] = {0.0, -0.0, 1.0, -3.0, 2.5, -2.5, 0.4, 123456789012.0, -123456789012.0,
                             1e15, -1e15, 1e16, 4503599627370497.0, 1e300};
    for (const double wert : faelle) {
        modell.setWert(0, 0, wert, 'f', 0);
        EXPECT_EQ(QString(modell.gibText(0, 0)), QString::number(wert, 'f', 0)) << wert;
        // An eint column does not round what it stores: 2.5 comes back as 2.5. As 0.0 equals -0.0,
        // only the text check can tell them apart.
        EXPECT_EQ(modell.gibWert(0, 0), wert);
    }
}

TEST_F(TableModell, DatumUndZeitTexte)
{
    CPruefModell modell;
    modell.setzeAnzahlSpalten(3);
    modell.setzeAnzahlReihen(1);
    modell.setTyp(0, edatetime);
    modell.setTyp(1, edate);
    modell.setTyp(2, etime);

    // The half second is missing from the text but kept in the value that gibDateTime returns.
    const QDateTime zeit(QDate(2024, 3, 5), QTime(7, 8, 9, 500));
    modell.setDateTime(0, 0, zeit);
    EXPECT_EQ(modell.gibText(0, 0).toStdString(), "05.03.2024 07:08:09");
    EXPECT_EQ(modell.gibDateTime(0, 0), zeit);
    modell.setDateTime(0, 0, QDateTime());
    EXPECT_EQ(modell.gibText(0, 0).toStdString(), "");

    modell.setDate(0, 1, QDate(2024, 3, 5));
    // Date and time columns follow the short format of the system locale, unlike the fixed form of
    // edatetime, so the expected text is computed at run time.
    EXPECT_EQ(modell.gibText(0, 1), QLocale::system().toString(QDate(2024, 3, 5), QLocale::ShortFormat));
    modell.setDate(0, 1, QDate());
    EXPECT_EQ(modell.gibText(0, 1).toStdString(), "");
    modell.setTime(0, 2, QTime(13, 45));
    EXPECT_EQ(modell.gibText(0, 2), QLocale::system().toString(QTime(13, 45), QLocale::ShortFormat));
    EXPECT_EQ(modell.gibTime(0, 2), QTime(13, 45));

    EXPECT_TRUE(beginnt_mit(fehlertext([&] { modell.setDate(0, 0, QDate(2024, 1, 1)); }),
                            "setDate: CTableModell::setDate Falscher Typ 0. line "));
    EXPECT_TRUE(beginnt_mit(fehlertext([&] { modell.gibDateTime(3, 0); }),
                            "gibDateTime: Fehler beim Auslesen eines Datensatzes. line "));
}

TEST_F(TableModell, TypBereiche)
{
    CPruefModell modell;
    modell.setzeAnzahlSpalten(5);
    // The arguments are first column, end column and type. The end is exclusive, so 1 and 4 set
    // columns 1 to 3, yet equal bounds as here set that one column. An end beyond the column count
    // is an error.
    modell.setTyp(2, 2, 3);
    EXPECT_EQ(modell.typ(1), 0);
    EXPECT_EQ(modell.typ(2), 3);
    EXPECT_EQ(modell.typ(3), 0);
    modell.setTyp(1, 4, 2);
    EXPECT_EQ(modell.typ(1), 2);
    EXPECT_EQ(modell.typ(3), 2);
    EXPECT_EQ(modell.typ(4), 0);
    EXPECT_TRUE(beginnt_mit(fehlertext([&] { modell.setTyp(1, 7, 2); }),
                            "CTableModell::setTypFehler beim einfuegen eines Typs 1 7 2. line "));
    EXPECT_TRUE(beginnt_mit(fehlertext([&] { modell.setTyp(5, 9); }),
                            "CTableModell::setTyp Fehler beim Einfuegen eines Typs 5 9. line "));
    EXPECT_TRUE(beginnt_mit(fehlertext([&] { modell.typ(-1); }), "Fehler bei CTableModell::typ line "));
}

// A missing number is sorted as 0, so it lands between -3.0 and 0.5. Its text stays empty.
TEST_F(TableModell, ZahlenSortierungZaehltFehlendeAlsNull)
{
    CPruefModell modell;
    fuelle_zahlen(modell, {2.0, 99999999.0, -3.0, 0.5});
    modell.sortColumn(0, true);
    EXPECT_EQ(spalte_texte(modell, 0), std::vector<std::string>({"-3.0", "", "0.5", "2.0"}));
    EXPECT_EQ(modell.urzeile(0), 2);
    modell.sortColumn(0, false);
    EXPECT_EQ(spalte_texte(modell, 0), std::vector<std::string>({"2.0", "0.5", "", "-3.0"}));
    EXPECT_EQ(CTableModell::fsortSpalte, 0);
    EXPECT_FALSE(CTableModell::fsortAufsteigend);
}

// Texts are compared by code unit, so capital Z comes before small a. Column 1 holds the starting
// index and shows that the two equal entries keep their order 0, 2 in both directions. Descending
// is therefore not the reversed ascending result, which would read 2, 0, 1, 3.
TEST_F(TableModell, TextsortierungNachCodeeinheitenUndStabil)
{
    CPruefModell modell;
    modell.setzeAnzahlSpalten(2);
    modell.setzeAnzahlReihen(4);
    modell.setTyp(0, estring);
    modell.setTyp(1, eint);
    const char* texte[] = {"apfel", "Zebra", "apfel", "Birne"};
    for (int i = 0; i < 4; ++i) {
        modell.setText(i, 0, CQString(texte[i]));
        modell.setWert(i, 1, i, 'f', 0);
    }
    modell.sortColumn(0, true);
    EXPECT_EQ(spalte_texte(modell, 0), std::vector<std::string>({"Birne", "Zebra", "apfel", "apfel"}));
    EXPECT_EQ(spalte_texte(modell, 1), std::vector<std::string>({"3", "1", "0", "2"}));
    modell.sortColumn(0, false);
    EXPECT_EQ(spalte_texte(modell, 1), std::vector<std::string>({"0", "2", "1", "3"}));
}

TEST_F(TableModell, UmschaltendeSortierungUndUnsortierbarerTyp)
{
    CPruefModell modell;
    modell.setzeAnzahlSpalten(3);
    modell.setzeAnzahlReihen(3);
    modell.setTyp(2, edouble);
    modell.setWert(0, 2, 1.0, 'f', 0);
    modell.setWert(1, 2, 3.0, 'f', 0);
    modell.setWert(2, 2, 2.0, 'f', 0);
    // Without a direction the first call sorts ascending and a repeat on the same column switches
    // to descending. sortierung then holds 1 or -1 for the sorted column and 0 for the others.
    modell.sortColumn(2);
    EXPECT_EQ(spalte_texte(modell, 2), std::vector<std::string>({"1", "2", "3"}));
    modell.sortColumn(2);
    EXPECT_EQ(spalte_texte(modell, 2), std::vector<std::string>({"3", "2", "1"}));
    EXPECT_EQ(modell.sortierung(), std::vector<int>({0, 0, -1}));

    // Column 0 has type 0: no reordering, but the sort state is set.
    modell.sortColumn(0, true);
    EXPECT_EQ(spalte_texte(modell, 2), std::vector<std::string>({"3", "2", "1"}));
    EXPECT_EQ(modell.sortierung(), std::vector<int>({1, 0, 0}));

    EXPECT_TRUE(beginnt_mit(fehlertext([&] { modell.sortColumn(3); }),
                            "Spaltennummer 3 unbekannt. CTableModell::sortColumn Zeile "));
}

TEST_F(TableModell, UnzulaessigerSortierbereichWirdIgnoriert)
{
    CPruefModell modell;
    fuelle_zahlen(modell, {3.0, 1.0, 2.0});
    // This must follow the filling, because setzeAnzahlSpalten inside fuelle_zahlen resets it to
    // -1. The value 1 shows whether an ignored call touches the sort state.
    CTableModell::fsortSpalte = 1;
    struct Bereich {
        int von, bis;
    } falsch[] = {{-1, 3}, {2, 3}, {1, 0}, {0, 4}};
    // These are dropped without an error: a start below 0, a range of one row, an end before the
    // start and an end beyond the three rows.
    for (const Bereich& b : falsch) {
        modell.sortColumn(0, b.von, b.bis, true);
        EXPECT_EQ(spalte_texte(modell, 0), std::vector<std::string>({"3.0", "1.0", "2.0"}));
        EXPECT_EQ(CTableModell::fsortSpalte, 1);
    }
    // The end is exclusive. Rows 1 and 2 hold 1.0 and 2.0 and are already in order, so nothing
    // moves. The range 0 to 2 then swaps 3.0 and 1.0 but leaves row 2 alone.
    modell.sortColumn(0, 1, 3, true);
    EXPECT_EQ(spalte_texte(modell, 0), std::vector<std::string>({"3.0", "1.0", "2.0"}));
    modell.sortColumn(0, 0, 2, true);
    EXPECT_EQ(spalte_texte(modell, 0), std::vector<std::string>({"1.0", "3.0", "2.0"}));
}

TEST_F(TableModell, Summen)
{
    CPruefModell modell;
    modell.setzeAnzahlSpalten(2);
    modell.setzeAnzahlReihen(4);
    modell.setTyp(1, edouble);
    modell.setWert(0, 1, 1.5, 'f', 2);
    modell.setWert(2, 1, 2.0, 'f', 2);
    // The short form adds all rows except the last and writes the sum there: 1.5 and 2.0 give 3.5
    // in row 3, and the missing number in row 1 adds nothing.
    modell.bildeSumme(1, 'f', 2);
    EXPECT_EQ(modell.gibWert(3, 1), 3.5);
    EXPECT_EQ(modell.gibText(3, 1).toStdString(), "3.50");

    modell.bildeSumme(1, 0, 1, 2, 'f', 1);
    EXPECT_EQ(modell.gibText(2, 1).toStdString(), "1.5");

    EXPECT_TRUE(beginnt_mit(fehlertext([&] { modell.bildeSumme(0, 'f', 2); }), "bildeSumme: Falscher Typ. line "));
    EXPECT_TRUE(beginnt_mit(fehlertext([&] { modell.bildeSumme(1, 0, 1, 4, 'f', 2); }),
                            "Fehler bei CTableModell::setWert 4 1. line "));

    // With two rows the short form is left with the range 0 to 0 and target row 1, as the message
    // shows, and the call fails.
    modell.setzeAnzahlReihen(2);
    EXPECT_TRUE(beginnt_mit(
        fehlertext([&] { modell.bildeSumme(1, 'f', 2); }),
        "TableModell::bildeSumme: Fehler beim Summieren scol:1 aarow:0 abrow:0 asumrow:1. line "));
}

TEST_F(TableModell, LabelsTooltipsUndSpaltensuche)
{
    CKategorieSammler sammler("Orvesta.CTableModell");
    CPruefModell modell;
    modell.setzeAnzahlSpalten(3);
    modell.setHorizontalLabel(0, CQString("Netz"), CQString("erster Tipp"));
    modell.setHorizontalLabel(0, CQString("Netz"), CQString());
    modell.setHorizontalLabel(2, CQString("Netz"), CQString());
    EXPECT_EQ(modell.gibTooltip(0).toStdString(), "erster Tipp");
    // Columns 0 and 2 share this label; the search returns the lower index and respects case.
    EXPECT_EQ(modell.gibSpalte(CQString("Netz")), 0);
    EXPECT_EQ(modell.gibSpalte(CQString("netz")), -1);

    // Tooltip and unit answer a bad index with an empty text and one message each, without
    // throwing. gibHorizontalLabel throws std::out_of_range instead, so its callers must be sure
    // of the index.
    EXPECT_EQ(modell.gibTooltip(99).toStdString(), "");
    EXPECT_EQ(modell.gibEinheit(-1).toStdString(), "");
    ASSERT_EQ(sammler.zeilen().size(), 2u);
    EXPECT_TRUE(beginnt_mit(sammler.zeilen()[0].second, "Fehler beim Abfragen eines Datensatzes. line "));
    EXPECT_THROW(modell.gibHorizontalLabel(99), std::out_of_range);
}

TEST_F(TableModell, LeereUndReihenwerte)
{
    CKategorieSammler sammler("Orvesta.CTableModell.CReihe");
    // Two columns make 0 and 1 the valid indexes, so writing to 2 fails. A row reports in its own
    // category, not in that of the model.
    CTableModell::CReihe reihe(4, 2);
    EXPECT_EQ(reihe.fzeile, 4);
    reihe.setzeWert(1, 8.0);
    EXPECT_EQ(reihe.gibWert(1), 8.0);
    EXPECT_TRUE(beginnt_mit(fehlertext([&] { reihe.setzeWert(2, 1.0); }),
                            "CTableModell::CReihe::setzeWert Spaltennumer 2 zu gross. line "));
    EXPECT_EQ(sammler.zeilen().size(), 1u);
    EXPECT_TRUE(reihe.ist_typ(CTableModell::CReihe::klassen_id()));
    EXPECT_EQ(gib_klassenname(reihe.gib_klassen_id()), "CReihe");

    CPruefModell modell;
    modell.setzeAnzahlSpalten(2);
    modell.setzeAnzahlReihen(2);
    modell.leere();
    EXPECT_EQ(modell.gibAnzahlReihen(), 0);
    EXPECT_EQ(modell.spalten(), 0);
    EXPECT_EQ(modell.reihenobjekte(), 0u);
    EXPECT_EQ(gib_klassenname(modell.gib_klassen_id()), "CTableModell");
}
