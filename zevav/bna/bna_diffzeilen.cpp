/*
 * Writes one row of an interruption comparison into a template sheet, reported values on one side
 * and current ones on the other. A column table describes each template generation and CDiffzeile
 * turns record fields into cells, so one routine fills all three layouts. Which of the two records
 * is present decides between a matched, an eliminated and a new row. Rows below the formatted area
 * start as a copy of the row above, so rows must be written in ascending order and the cells of an
 * absent record cleared. New rows draw on the shared number counter, so the order of calls also
 * fixes the numbers given.
 */
#include "zevav/bna/bna_excel.h"

#include "foundation/core/cfehler.h"
#include "foundation/shell/cqexcel.h"
#include "foundation/steuer/meldung.h"
#include "zevav/bna/bna_schluessel.h"
#include "zevav/bna/bna_vergleich.h"
#include "zevav/bna/cbnastoe.h"

#include <QDateTime>
#include <QString>

#include <algorithm>

namespace {

// Compared with ==, so it is recognised only when the value was stored unchanged, not after
// arithmetic.
constexpr double NICHT_GESETZT = 99999999.0;

// Columns of one layout; [0] the reported, [1] the current side; 0: none.
struct Layout {
    // Given as the method name in the error log.
    const char* name;
    int nummer_gemeldet;
    int nummer_aktuell;
    int datum[2];
    int zeit[2];
    int dauer[2];
    int art[2];
    int anlass[2];
    int hg_text[2];
    int ebene[2];
    // Four cells per side whose meaning depends on the network level, see blockzelle.
    int block[4][2];
    int status;
    // Copied from the row above beyond the formatted rows: {from, to}.
    int kopie[2][2];
};

// Each side is one closed run of columns, 3 to 14 and 16 to 27. Column 15 between them is left out
// of the copy, hence two ranges.
const Layout LAYOUT_2021 = {"diffausgabe_excel_2021",
                            3,
                            16,
                            {4, 17},
                            {5, 18},
                            {6, 19},
                            {7, 20},
                            {8, 21},
                            {9, 22},
                            {10, 23},
                            {{11, 24}, {12, 25}, {13, 26}, {14, 27}},
                            28,
                            {{2, 14}, {16, 28}}};

// Reported and current value of the same field stand next to each other, so a single copy range
// covers the row.
const Layout LAYOUT_2018 = {"diffausgabe_excel_2018",
                            3,
                            4,
                            {5, 6},
                            {7, 8},
                            {9, 10},
                            {11, 12},
                            {13, 14},
                            {15, 16},
                            {17, 18},
                            {{19, 20}, {21, 22}, {23, 24}, {25, 26}},
                            27,
                            {{2, 27}, {0, 0}}};

// Uses every second column from 4 to 46. The zeros mark cells this layout lacks: no current
// number, no separate text for HG, no copying.
const Layout LAYOUT_2013 = {"diffausgabe_excel_2013",
                            4,
                            0,
                            {6, 8},
                            {10, 12},
                            {14, 16},
                            {18, 20},
                            {22, 24},
                            {0, 0},
                            {26, 28},
                            {{30, 32}, {34, 36}, {38, 40}, {42, 44}},
                            46,
                            {{0, 0}, {0, 0}}};

bool ist_hg(const CBNAStoe& s) { return s.fanlass == QLatin1String("HG"); }

QString ganz_text(long long wert) { return wert == CBNAStoe::KEINE_NUMMER ? QString() : QString::number(wert); }

class CDiffzeile {
public:
    // A negative setting is raised to 0 first, since the cast to unsigned would turn -1 into a
    // huge number of decimals.
    CDiffzeile(const Layout& layout, CQExcel& mappe, int zeile)
        : fl(layout), fmappe(mappe), fzeile(zeile),
          fkommastellen(static_cast<unsigned>(std::max(0, gib_bna_kommastellen())))
    {
    }

    bool text(int spalte, const QString& t)
    {
        // A column the layout lacks counts as written, so callers need not test for it and no
        // error is logged.
        if (spalte <= 0) return true;
        return fmappe.setze_wert(fzeile, spalte, CQString(t));
    }
    void zahl(int spalte, double w)
    {
        // Unset is no figure.
        if (w == NICHT_GESETZT)
            text(spalte, QString());
        else
            fmappe.setze_wert(fzeile, spalte, w, fkommastellen);
    }
    // The first failure of a checked cell is logged, later ones of the row not.
    void pruefe(bool ok)
    {
        // The flag belongs to the row object, so the next row can log again. Only the running
        // number and the reported number go through this check; failures at other cells pass
        // without a log line.
        if (ok || !fmelden) return;
        fmelden = false;
        protokolliere_meldung(E_PROGRAMMIERFEHLER, nullptr, CQString(fl.name),
                              CQString(QStringLiteral("Fehler bei Excelausgabe: ist die Zelle schreibgeschützt? %1")
                                           .arg(QString(fmappe.gib_fehlertext()))));
    }

    void datum(int seite, const CBNAStoe& s)
    {
        text(fl.datum[seite], s.fbeginn.gib_qdatetime().date().toString(QStringLiteral("dd.MM.yyyy")));
    }
    // An invalid start still gives "00:00:00" here, whereas datum leaves its cell empty for an
    // invalid date.
    void zeit(int seite, const CBNAStoe& s)
    {
        const QDateTime dt = s.fbeginn.gib_qdatetime();
        text(fl.zeit[seite], dt.isValid() ? dt.time().toString(QStringLiteral("hh:mm:ss")) : QStringLiteral("00:00:00"));
    }
    void dauer(int seite, const CBNAStoe& s) { text(fl.dauer[seite], ganz_text(s.fdauer)); }
    void art(int seite, const CBNAStoe& s) { text(fl.art[seite], gib_unterbrechungsart_text(s.funterbrechungsart)); }
    void anlass(int seite, const CBNAStoe& s) { text(fl.anlass[seite], gib_bna_anlass_text(s.fanlass)); }
    // The text is shown only while the cause is HG; a text left in a record with another cause is
    // not written.
    void hg_text(int seite, const CBNAStoe& s) { text(fl.hg_text[seite], ist_hg(s) ? QString(s.fhoehere_gewalt) : QString()); }
    void ebene(int seite, const CBNAStoe& s) { text(fl.ebene[seite], s.fnetzebene); }

    // Cell i (0..3) of a level block in the layout of the level ns.
    void blockzelle(int seite, int i, const CBNAStoe& s, bool ns)
    {
        // With ns set only the last two cells carry values, the customers and fktrafo_produkt; the
        // first two are emptied. Otherwise all four figures are written with the configured
        // decimals.
        const int spalte = fl.block[i][seite];
        if (ns) {
            switch (i) {
            case 2: text(spalte, ganz_text(s.fkunden)); break;
            case 3:
                // Six significant digits, whatever decimals are configured: 12.3456789 becomes
                // "12.3457".
                text(spalte, s.fktrafo_produkt == NICHT_GESETZT ? QString()
                                                                : QString::number(s.fktrafo_produkt, 'g', 6));
                break;
            default: text(spalte, QString()); break;
            }
            return;
        }
        const double werte[] = {s.fntrafo, s.fntrafo_produkt, s.fktrafo, s.fktrafo_produkt};
        zahl(spalte, werte[i]);
    }
    void block(int seite, const CBNAStoe& s)
    {
        // Judges by the record's own level, which suits rows with one record. Matched pairs call
        // blockzelle directly so that both sides share one layout.
        for (int i = 0; i < 4; ++i) blockzelle(seite, i, s, ist_bna_ns(s));
    }
    // Every cell of one side, for a copied row whose record is absent.
    void leere_seite(int seite)
    {
        // The two number columns and the status are not cleared here; schreibe_zeile and
        // schreibe_seiten write them for each copied row.
        for (const int* spalte : {fl.datum, fl.zeit, fl.dauer, fl.art, fl.anlass, fl.hg_text, fl.ebene})
            text(spalte[seite], QString());
        for (const auto& b : fl.block) text(b[seite], QString());
    }

    const Layout& fl;

private:
    CQExcel& fmappe;
    int fzeile;
    unsigned fkommastellen;
    bool fmelden = true;
};

// Cells of both sides and the status of the 2021 and 2018 layouts; also
// the 2013 layout (is2013), which differs in its status and empty cells.
void schreibe_seiten(CDiffzeile& z, const CBNAStoe* aktuell, const CBNAStoe* gemeldet, bool kopiert, bool is2013)
{
    const Layout& l = z.fl;
    constexpr int R = 0;
    constexpr int C = 1;
    if (aktuell && gemeldet) {
        const CBNAStoe& r = *gemeldet;
        const CBNAStoe& c = *aktuell;
        // A matched interruption keeps its reported number, so the shared counter does not move.
        if (l.nummer_aktuell) z.text(l.nummer_aktuell, ganz_text(r.flfdnr));
        z.datum(R, r);
        z.zeit(R, r);
        z.datum(C, c);
        z.zeit(C, c);
        z.dauer(R, r);
        z.dauer(C, c);
        z.art(R, r);
        z.art(C, c);
        z.anlass(R, r);
        z.anlass(C, c);
        if (l.hg_text[R]) {
            z.hg_text(R, r);
            z.hg_text(C, c);
        }
        z.ebene(R, r);
        z.ebene(C, c);
        // The reported level decides the layout of both blocks.
        const bool ns = ist_bna_ns(r);
        // For a reported NS record the 2013 layout starts at cell 2 and leaves the first two cells
        // as the template has them; the later layouts empty them.
        for (int i = is2013 && ns ? 2 : 0; i < 4; ++i) {
            z.blockzelle(R, i, r, ns);
            z.blockzelle(C, i, c, ns);
        }
        // In the 2013 layout the status reports changes of HG alone. If neither the cause HG nor
        // its text changed, no branch applies and the cell stays untouched.
        if (!is2013) {
            z.text(l.status, QString());
        } else if (ist_hg(c) && !ist_hg(r)) {
            z.text(l.status, QStringLiteral("Jetzt Höhere Gewalt:") + c.fhoehere_gewalt);
        } else if (!ist_hg(c) && ist_hg(r)) {
            z.text(l.status, QStringLiteral("Keine Höhere Gewalt mehr"));
        } else if (ist_hg(c) && ist_hg(r) && r.fhoehere_gewalt != c.fhoehere_gewalt) {
            z.text(l.status, QStringLiteral("Text HG neu: ") + c.fhoehere_gewalt);
        }
        return;
    }
    if (gemeldet) {
        const CBNAStoe& r = *gemeldet;
        // The copied row still holds the current values of the row above; without clearing, they
        // would seem to belong to this eliminated interruption.
        if (kopiert) z.leere_seite(C);
        if (l.nummer_aktuell) z.text(l.nummer_aktuell, QString());
        z.datum(R, r);
        z.zeit(R, r);
        z.dauer(R, r);
        z.art(R, r);
        z.anlass(R, r);
        z.hg_text(R, r);
        z.ebene(R, r);
        z.block(R, r);
        if (is2013)
            for (int spalte : {l.art[C], l.anlass[C], l.ebene[C]}) z.text(spalte, QString());
        z.text(l.status, QStringLiteral("eliminiert"));
        return;
    }
    const CBNAStoe& c = *aktuell;
    if (kopiert) z.leere_seite(R);
    // Increments before use: with 120 as the highest reported number the first new row gets 121.
    // The 2013 layout has no such column, so its new rows leave the counter alone.
    if (l.nummer_aktuell) z.text(l.nummer_aktuell, QString::number(++g_letzte_vergebene_nummer));
    z.datum(C, c);
    z.zeit(C, c);
    z.dauer(C, c);
    z.art(C, c);
    z.anlass(C, c);
    z.hg_text(C, c);
    z.ebene(C, c);
    z.block(C, c);
    if (is2013) {
        for (int spalte : {l.dauer[R], l.art[R], l.anlass[R], l.ebene[R]}) z.text(spalte, QString());
        z.text(l.status, QStringLiteral("NEU"));
    } else {
        z.text(l.status, QStringLiteral("neu"));
    }
}

// One row of the 2021 or 2018 layout; jahresbasis: the year of running
// number 0.
void schreibe_zeile(const Layout& l, unsigned index, int jahr, int jahresbasis, CQExcel& mappe,
                    const CBNAStoe* aktuell, const CBNAStoe* gemeldet, int zeilenversatz)
{
    if (!aktuell && !gemeldet) return;
    const int zeile = static_cast<int>(index) + zeilenversatz;
    CDiffzeile z(l, mappe, zeile);
    // The sign carries meaning. With 51, row 52 is copied and numbered; with -51 it is numbered
    // but not copied; with 0 each row is numbered and none copied.
    const int k = g_letzte_vorlagenzeile_abweichung;
    const bool kopiert = zeile > k && k > 0;
    // Must come before any cell is written, since the copy would replace this row's own values
    // with those of the row above.
    if (kopiert)
        for (const auto& bereich : l.kopie)
            if (bereich[0]) mappe.copy_paste(zeile - 1, bereich[0], bereich[1], zeile, false);
    if (zeile > std::abs(k))
        z.pruefe(z.text(2, QStringLiteral("%1.%2").arg(jahr - jahresbasis).arg(index)));
    if (gemeldet)
        z.pruefe(z.text(l.nummer_gemeldet, ganz_text(gemeldet->flfdnr)));
    else
        z.text(l.nummer_gemeldet, QString());
    schreibe_seiten(z, aktuell, gemeldet, kopiert, false);
}

}  // namespace

void diffausgabe_excel_2021(unsigned index, int jahr, CQExcel& mappe, const CBNAStoe* aktuell,
                            const CBNAStoe* gemeldet, int zeilenversatz)
{
    schreibe_zeile(LAYOUT_2021, index, jahr, 2013, mappe, aktuell, gemeldet, zeilenversatz);
}

void diffausgabe_excel_2018(unsigned index, int jahr, CQExcel& mappe, const CBNAStoe* aktuell,
                            const CBNAStoe* gemeldet, int zeilenversatz)
{
    // "Änderungen_VU_<jahr>" (from row 11) counts from 2010, "VU_<jahr>" from 2008.
    schreibe_zeile(LAYOUT_2018, index, jahr, zeilenversatz == 10 ? 2010 : 2008, mappe, aktuell, gemeldet,
                   zeilenversatz);
}

void diffausgabe_excel_2013(unsigned index, CQExcel& mappe, const CBNAStoe* aktuell, const CBNAStoe* gemeldet)
{
    if (!aktuell && !gemeldet) return;
    const int zeile = static_cast<int>(index) + 9;
    CDiffzeile z(LAYOUT_2013, mappe, zeile);
    // The template numbers its rows up to 59.
    if (zeile > 59) z.pruefe(z.text(2, QStringLiteral("8.%1").arg(index)));
    if (gemeldet) z.pruefe(z.text(LAYOUT_2013.nummer_gemeldet, ganz_text(gemeldet->flfdnr)));
    schreibe_seiten(z, aktuell, gemeldet, false, true);
}
