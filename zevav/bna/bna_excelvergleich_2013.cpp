/*
 * Writes the deviation sheet of one report year into the open workbook. vergleiche_bna_excel_2013
 * has the comparison run first, then looks up and selects the sheet, and schreibe_zeilen puts one
 * row per pair. Which pointer of a pair is null decides whether schreibe_geaendert,
 * schreibe_eliminiert or schreibe_neu fills the row, each through a CZeile2013 that turns unset
 * values into empty cells. The sheet has to be selected before the first cell is written, because
 * the row code passes no sheet name. The two equality flags go back to the caller even when the
 * sheet is missing or the user cancels the output.
 */
#include "zevav/bna/bna_excel.h"

#include "foundation/core/fangen.h"
#include "foundation/gui/allgemeinhilfen.h"
#include "foundation/shell/cqexcel.h"
#include "zevav/bna/bna_abweichungen.h"
#include "zevav/bna/bna_excel_gemeinsam.h"
#include "zevav/bna/bna_excelvergleich.h"
#include "zevav/bna/bna_schluessel.h"
#include "zevav/bna/bna_vergleich.h"
#include "zevav/bna/cbnastoe.h"

#include <QApplication>
#include <QDateTime>
#include <QDebug>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>

namespace {

// Rows 7 to 105 take 99 pairs as they are; pair 100 lands in row 106 and is the first that needs
// an inserted row.
constexpr int ERSTE_ZEILE = 7;
constexpr int LETZTE_VORBEREITETE = 105;
// Pairs written when the user limits a long output.
constexpr std::size_t GRENZE = 500;
// Marks an amount without a value. A double holds this number exactly, so the tests with == below
// are reliable.
constexpr double NICHT_GESETZT = 99999999.0;

// BEGRENZT writes the first GRENZE pairs and a note on the rest, ABBRUCH a note alone.
enum class Ausgabe { ALLE, BEGRENZT, ABBRUCH };


// Asks on the GUI thread whether a long output is to be limited; without a
// widget application it is.
Ausgabe frage_begrenzung(const CQString& blatt, std::size_t anzahl)
{
    // Stays in force for "Ja", for Escape and without a QApplication; just "Nein" and "Abbrechen"
    // change it.
    Ausgabe antwort = Ausgabe::BEGRENZT;
    // The lambda writes antwort by reference, so it must have finished before the function
    // returns.
    fuehre_im_gui_thread_aus([&] {
        if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;
        // No wait cursor over the question.
        const bool wartend = QGuiApplication::overrideCursor() != nullptr;
        // Takes one cursor off Qt's override stack; the matching set call after the dialog puts
        // one back, so the depth stays balanced for whoever set it.
        if (wartend) QGuiApplication::restoreOverrideCursor();
        QMessageBox box(QMessageBox::Question, gib_programmname(),
                        QStringLiteral("Die Ausgabe in Tabellenblatt '%1' umfasst %2 Zeilen.\nDas kann sehr lange "
                                       "dauern.\n")
                                .arg(blatt)
                                .arg(anzahl) +
                            QStringLiteral("Soll die Ausgabe auf 500 Zeilen begrenzt werden ?"),
                        QMessageBox::NoButton, gib_hauptwidget());
        QPushButton* ja = box.addButton(QStringLiteral("Ja"), QMessageBox::YesRole);
        QPushButton* nein = box.addButton(QStringLiteral("Nein"), QMessageBox::NoRole);
        QPushButton* abbrechen = box.addButton(QStringLiteral("Abbrechen"), QMessageBox::RejectRole);
        box.setDefaultButton(ja);
        // Closing the dialog with Escape counts as "Ja", so it gives the limited output and not an
        // abort.
        box.setEscapeButton(ja);
        box.exec();
        if (box.clickedButton() == nein)
            antwort = Ausgabe::ALLE;
        else if (box.clickedButton() == abbrechen)
            antwort = Ausgabe::ABBRUCH;
        if (wartend) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    });
    return antwort;
}

// Cells of one row of the 2013 deviation sheet; unset values stay empty.
class CZeile2013 {
public:
    CZeile2013(CQExcel& mappe, int zeile, unsigned kommastellen)
        : fmappe(mappe), fzeile(zeile), fkommastellen(kommastellen)
    {
    }

    void text(int spalte, const QString& t) { fmappe.setze_wert(fzeile, spalte, CQString(t)); }
    // 99999999 is the unset mark of the unsigned counts and gives an empty text; a duration of 45
    // becomes the text "45".
    void ganz(int spalte, unsigned w) { text(spalte, w == 99999999u ? QString() : QString::number(w)); }
    // Set amounts go in as numbers with the configured decimals, unlike produkt_g, which writes
    // text.
    void zahl(int spalte, double w)
    {
        if (w == NICHT_GESETZT)
            text(spalte, QString());
        else
            fmappe.setze_wert(fzeile, spalte, w, fkommastellen);
    }
    void null_zahl(int spalte) { fmappe.setze_wert(fzeile, spalte, 0.0, 0u); }
    // Six significant digits as text: 12.5 gives "12.5", while 1234567 gives "1.23457e+06".
    void produkt_g(int spalte, double w)
    {
        text(spalte, w == NICHT_GESETZT ? QString() : QString::number(w, 'g', 6));
    }
    void datum(int spalte, const CBNAStoe& s)
    {
        text(spalte, s.fbeginn.gib_qdatetime().date().toString(QStringLiteral("dd.MM.yyyy")));
    }
    void zeit(int spalte, const CBNAStoe& s)
    {
        text(spalte, s.fbeginn.gib_qdatetime().time().toString(QStringLiteral("hh:mm:ss")));
    }

private:
    // Held by reference: the workbook must outlive the row object, which schreibe_zeilen creates
    // anew for each pair.
    CQExcel& fmappe;
    int fzeile;
    unsigned fkommastellen;
};

// Columns come in groups of three: reported value, stored value, and a third column that is not
// written here (4, 7, 10 and so on). r is the reported record and c the stored one; swapping them
// swaps the two sides of the sheet.
void schreibe_geaendert(CZeile2013& z, const CBNAStoe& r, const CBNAStoe& c)
{
    z.datum(2, r);
    z.datum(3, c);
    z.zeit(5, r);
    z.zeit(6, c);
    z.ganz(8, r.fdauer);
    z.ganz(9, c.fdauer);
    z.text(11, gib_unterbrechungsart_text(r.funterbrechungsart));
    z.text(12, gib_unterbrechungsart_text(c.funterbrechungsart));
    z.text(14, gib_bna_anlass_text(r.fanlass));
    z.text(15, gib_bna_anlass_text(c.fanlass));
    z.text(17, r.fhoehere_gewalt);
    // The stored text appears just for cause "HG", whereas the reported text is written whatever
    // its cause.
    if (c.fanlass == QLatin1String("HG")) z.text(18, c.fhoehere_gewalt);
    z.text(20, r.fnetzebene);
    z.text(21, c.fnetzebene);
    // The level of the reported record picks the columns for both sides: NS fills 23 to 27 and
    // returns, other levels fill 29 to 39.
    if (ist_bna_ns(r)) {
        z.ganz(23, r.fkunden);
        z.ganz(24, c.fkunden);
        z.produkt_g(26, r.fktrafo_produkt);
        z.produkt_g(27, c.fktrafo_produkt);
        return;
    }
    const double paare[][2] = {{r.fntrafo, c.fntrafo},
                               {r.fntrafo_produkt, c.fntrafo_produkt},
                               {r.fktrafo, c.fktrafo},
                               {r.fktrafo_produkt, c.fktrafo_produkt}};
    // i = 0 fills columns 29 and 30, i = 3 fills 38 and 39. The order of the array is therefore
    // the column order of the sheet.
    for (int i = 0; i < 4; ++i) {
        z.zahl(29 + 3 * i, paare[i][0]);
        z.zahl(30 + 3 * i, paare[i][1]);
    }
}

// For a record that exists in the report alone. Columns 4 and 7 carry the word "eliminiert"; on
// the stored side duration and amounts become 0, while type, cause and level are emptied.
void schreibe_eliminiert(CZeile2013& z, const CBNAStoe& r)
{
    const QString null = QStringLiteral("0");
    z.datum(2, r);
    z.text(4, QStringLiteral("eliminiert"));
    z.zeit(5, r);
    z.text(7, QStringLiteral("eliminiert"));
    z.ganz(8, r.fdauer);
    z.text(9, null);
    z.text(11, gib_unterbrechungsart_text(r.funterbrechungsart));
    z.text(12, QString());
    z.text(14, gib_bna_anlass_text(r.fanlass));
    z.text(15, QString());
    z.text(17, r.fhoehere_gewalt);
    z.text(20, r.fnetzebene);
    z.text(21, QString());
    if (ist_bna_ns(r)) {
        z.ganz(23, r.fkunden);
        z.text(24, null);
        z.produkt_g(26, r.fktrafo_produkt);
        z.text(27, null);
        return;
    }
    const double werte[] = {r.fntrafo, r.fntrafo_produkt, r.fktrafo, r.fktrafo_produkt};
    for (int i = 0; i < 4; ++i) {
        z.zahl(29 + 3 * i, werte[i]);
        z.null_zahl(30 + 3 * i);
    }
}

// Mirror of schreibe_eliminiert for a record that is stored but was not reported: here the
// reported side gets the zeros and empty texts.
void schreibe_neu(CZeile2013& z, const CBNAStoe& c)
{
    const QString null = QStringLiteral("0");
    z.datum(3, c);
    z.text(4, QStringLiteral("NEU"));
    z.zeit(6, c);
    z.text(7, QStringLiteral("NEU"));
    z.text(8, null);
    z.ganz(9, c.fdauer);
    z.text(11, QString());
    z.text(12, gib_unterbrechungsart_text(c.funterbrechungsart));
    z.text(14, QString());
    z.text(15, gib_bna_anlass_text(c.fanlass));
    z.text(18, c.fhoehere_gewalt);
    z.text(20, QString());
    z.text(21, c.fnetzebene);
    if (ist_bna_ns(c)) {
        z.text(23, null);
        z.ganz(24, c.fkunden);
        z.text(26, null);
        z.produkt_g(27, c.fktrafo_produkt);
        return;
    }
    const double werte[] = {c.fntrafo, c.fntrafo_produkt, c.fktrafo, c.fktrafo_produkt};
    for (int i = 0; i < 4; ++i) {
        z.null_zahl(29 + 3 * i);
        z.zahl(30 + 3 * i, werte[i]);
    }
}

// The sorted pairs from row 7 on; rows beyond 105 are inserted.
void schreibe_zeilen(CQExcel& mappe, const CQString& blatt, const std::vector<BNA_ABWEICHUNG>& paare)
{
    const std::size_t anzahl = paare.size();
    Ausgabe ausgabe = Ausgabe::ALLE;
    // Exactly 500 pairs are still written without a question.
    if (anzahl > GRENZE) ausgabe = frage_begrenzung(blatt, anzahl);
    if (ausgabe == Ausgabe::ABBRUCH) {
        mappe.setze_wert(ERSTE_ZEILE, 2,
                         CQString(QStringLiteral("ACHTUNG Ausgabe abgebrochen - %1 Differenzen").arg(anzahl)));
        return;
    }
    // A negative setting is raised to 0 first, since the cast would turn -1 into a huge count.
    // Reading it once gives all rows the same decimals.
    const unsigned kommastellen = static_cast<unsigned>(std::max(0, gib_bna_kommastellen()));
    int zeile = ERSTE_ZEILE;
    unsigned nummer = 1;
    bool eingefuegt = false;
    for (std::size_t i = 0; i < anzahl; ++i, ++zeile, ++nummer) {
        // With 620 pairs, rows 7 to 506 are filled and row 507 says that 120 more follow.
        if (ausgabe == Ausgabe::BEGRENZT && i == GRENZE) {
            mappe.setze_wert(zeile, 2,
                             CQString(QStringLiteral("ACHTUNG Ausgabe abgebrochen - Weitere %1 Differenzen")
                                          .arg(anzahl - GRENZE)));
            return;
        }
        if (zeile > LETZTE_VORBEREITETE) {
            // Clears column 1 of row 106 once, before the first insertion there.
            if (!eingefuegt) mappe.setze_wert(LETZTE_VORBEREITETE + 1, 1, CQString());
            eingefuegt = true;
            // Inserted before the cells are written, so that the pair goes into the new row.
            mappe.zeile_einfuegen(zeile);
        }
        const CBNAStoe* gemeldet = paare[i].first;
        const CBNAStoe* aktuell = paare[i].second;
        CZeile2013 z(mappe, zeile, kommastellen);
        z.text(1, QString::number(nummer));
        // A pair with two null pointers would leave a row with its number alone.
        if (gemeldet && aktuell)
            schreibe_geaendert(z, *gemeldet, *aktuell);
        else if (gemeldet)
            schreibe_eliminiert(z, *gemeldet);
        else if (aktuell)
            schreibe_neu(z, *aktuell);
    }
}

}  // namespace

std::pair<bool, bool> vergleiche_bna_excel_2013(int startjahr, int jahr, const CQString& betriebsnummer,
                                                const CQString& netznummer, CQExcel& mappe, bool& ignoriere,
                                                bool alle)
{
    BNA_VERGLEICHSART art;
    art.behalte_text = false;
    art.setze_nummer = false;
    art.protokolliere_abweichungen = false;
    art.alle = alle;
    // Has to stay alive until the rows are written, because the pairs point into records it owns.
    const BNA_EXCELVERGLEICH vergleich = vergleiche_bna_jahr(jahr, betriebsnummer, netznummer, ignoriere, art);
    const std::pair<bool, bool> ergebnis{vergleich.fns_gleich, vergleich.fms_gleich};
    // Without any difference the sheet stays untouched, even when alle asks for the matching pairs
    // too.
    if (!vergleich.fdaten || (ergebnis.first && ergebnis.second)) return ergebnis;

    CQString blatt = gib_abweichungsblatt_2013(startjahr, jahr);
    qDebug().noquote() << blatt;
    blatt = gib_bna_blatt_mit_blank(mappe, blatt);
    if (!mappe.setze_blatt(blatt)) {
        melde_bna_blatt_fehlt(blatt, true);
        return ergebnis;
    }
    schreibe_zeilen(mappe, blatt, vergleich.fpaare);
    return ergebnis;
}
