/*
 * Gives sector records typed access to one value store and adds the text and number helpers their
 * faults need. Reads and writes pass through the store, whose table decides which kind a column
 * has; the checks and sums read raw values, so that unset stays recognisable as 99999999. Fault
 * records reach their common columns through the numbers in fspalten and pass changes on to
 * observers. The free functions work on strings alone: they split and rebuild the packed long
 * text, mask marks inside it and count up numbers.
 */
#include "sektor/csektordatensatz.h"

#include "sektor/sektor_dienste.h"

#include "foundation/db/cdbtabelle.h"

#include <QRegularExpression>

CSektorBeobachter::~CSektorBeobachter() = default;
void CSektorBeobachter::pstatus_geaendert(int) {}
void CSektorBeobachter::plausi_ergebnisse_geaendert(const std::map<int, bool>&) {}
void CSektorBeobachter::schreibschutz_geaendert(bool) {}
void CSektorBeobachter::gespeichert_geaendert(bool) {}

namespace {

unsigned spalte_u(int spalte) { return static_cast<unsigned>(spalte); }

}  // namespace

CSektorDatensatz::CSektorDatensatz(const CDBTabelle* tabelle) : fdaten(tabelle) {}
CSektorDatensatz::CSektorDatensatz(const CSektorDatensatz& quelle) = default;
CSektorDatensatz& CSektorDatensatz::operator=(const CSektorDatensatz& quelle) = default;
CSektorDatensatz::~CSektorDatensatz() = default;

bool CSektorDatensatz::gib_bool(int spalte) const { return fdaten.gib_bool(spalte_u(spalte)); }
CQString CSektorDatensatz::gib_string(int spalte) const { return fdaten.gib_string(spalte_u(spalte)); }
CZeitVDN CSektorDatensatz::gib_zeit(int spalte) const { return fdaten.gib_zeit(spalte_u(spalte)); }
QStringList CSektorDatensatz::gib_stringlist(int spalte) const { return fdaten.gib_stringlist(spalte_u(spalte)); }
double CSektorDatensatz::gib_double(int spalte, bool roh) const { return fdaten.gib_double(spalte_u(spalte), roh); }
int CSektorDatensatz::gib_uint(int spalte, bool roh) const { return fdaten.gib_int(spalte_u(spalte), roh); }

void CSektorDatensatz::setze_bool(int spalte, bool wert) { fdaten.setze_bool(spalte_u(spalte), wert); }
void CSektorDatensatz::setze_string(int spalte, const CQString& wert) { fdaten.setze_string(spalte_u(spalte), wert); }
void CSektorDatensatz::setze_zeit(int spalte, const CZeitVDN& wert) { fdaten.setze_zeit(spalte_u(spalte), wert); }
void CSektorDatensatz::setze_stringlist(int spalte, const QStringList& wert)
{
    fdaten.setze_stringlist(spalte_u(spalte), wert);
}
void CSektorDatensatz::setze_double(int spalte, double wert) { fdaten.setze_double(spalte_u(spalte), wert); }
void CSektorDatensatz::setze_uint(int spalte, int wert) { fdaten.setze_int(spalte_u(spalte), wert); }

// Looks the column up in the table's list of doubles, then in that of integers, and lets
// everything else pass. Unset needs no test of its own, because its raw value 99999999 fails the
// upper bound. A double of 0.5 passes, while an integer passes only from 1 on.
bool CSektorDatensatz::ist_wert_positiv(int spalte) const
{
    const CDBTabelle* tabelle = fdaten.gib_tabelle();
    if (!tabelle)
        return true;
    if (CDBTabelle::position_in(tabelle->gib_ids_double(), spalte_u(spalte)) >= 0) {
        const double wert = gib_double(spalte, true);
        return wert > 0.0 && wert < kNichtGesetzt;
    }
    if (CDBTabelle::position_in(tabelle->gib_ids_uint(), spalte_u(spalte)) >= 0) {
        const int wert = gib_uint(spalte, true);
        return wert >= 1 && wert <= kNichtGesetzt - 1;
    }
    return true;
}

double CSektorDatensatz::gib_zahl_roh(int spalte) const
{
    const CDBTabelle* tabelle = fdaten.gib_tabelle();
    // Only a column listed as an integer takes the integer read; all others, and a store without a
    // table, fall through to the double read, which yields 99999999 when it finds no column.
    if (tabelle && CDBTabelle::position_in(tabelle->gib_ids_uint(), spalte_u(spalte)) >= 0)
        return gib_uint(spalte, true);
    return gib_double(spalte, true);
}

double CSektorDatensatz::summe_roh(std::initializer_list<int> spalten) const
{
    double summe = 0.0;
    for (const int spalte : spalten) {
        const double wert = gib_zahl_roh(spalte);
        // The exact comparison is sound because a double holds 99999999 without rounding. Raw
        // values 3, 99999999 and 4.5 add up to 7.5; if all are unset the sum is 0, which cannot be
        // told from real zeros.
        if (wert != kNichtGesetzt)
            summe += wert;
    }
    return summe;
}

// Both ends are included, and bis below von gives 0. Each column goes through summe_roh, so unset
// ones are skipped here too and decimal and integer columns may be mixed.
double CSektorDatensatz::summe_roh_bereich(int von, int bis) const
{
    double summe = 0.0;
    for (int spalte = von; spalte <= bis; ++spalte)
        summe += summe_roh({spalte});
    return summe;
}

CSektorStoerungsDatensatz::CSektorStoerungsDatensatz(const CDBTabelle* tabelle,
                                                     const SSektorStoerungsspalten& spalten)
    : CSektorDatensatz(tabelle), fspalten(spalten)
{
}

CSektorStoerungsDatensatz::~CSektorStoerungsDatensatz() = default;

void CSektorStoerungsDatensatz::setze_ersteller(const CQString& anwender) { setze_string(fspalten.ersteller, anwender); }
void CSektorStoerungsDatensatz::setze_aktuellanwender(const CQString& anwender)
{
    setze_string(fspalten.aktuellanwender, anwender);
}
void CSektorStoerungsDatensatz::setze_erstelldatum(const CZeitVDN& zeit) { setze_zeit(fspalten.erstelldatum, zeit); }
void CSektorStoerungsDatensatz::setze_aktuelldatum(const CZeitVDN& zeit) { setze_zeit(fspalten.aktuelldatum, zeit); }
CQString CSektorStoerungsDatensatz::gib_ersteller() const { return gib_string(fspalten.ersteller); }
CQString CSektorStoerungsDatensatz::gib_aktuellanwender() const { return gib_string(fspalten.aktuellanwender); }
CZeitVDN CSektorStoerungsDatensatz::gib_erstelldatum() const { return gib_zeit(fspalten.erstelldatum); }
CZeitVDN CSektorStoerungsDatensatz::gib_aktuelldatum() const { return gib_zeit(fspalten.aktuelldatum); }

// Only stores the status; telling the observers is a separate call to melde_pstatus, so a caller
// can use the result to decide whether there is anything to report.
bool CSektorStoerungsDatensatz::speichere_pstatus(int status, bool erzwingen)
{
    if (gib_globalen_schreibschutz() && !erzwingen)
        return false;
    setze_uint(fspalten.pstatus, status);
    return true;
}

void CSektorStoerungsDatensatz::melde_pstatus(int status, std::initializer_list<CSektorBeobachter*> beobachter)
{
    for (CSektorBeobachter* b : beobachter)
        if (b)
            b->pstatus_geaendert(status);
}

void CSektorStoerungsDatensatz::melde_plausi_ergebnisse(const std::map<int, bool>& ergebnisse,
                                                        std::initializer_list<CSektorBeobachter*> beobachter)
{
    for (CSektorBeobachter* b : beobachter)
        if (b)
            b->plausi_ergebnisse_geaendert(ergebnisse);
}

CQString gib_textblock(const CQString& text, const CQString& trenner, int block)
{
    if (text.isEmpty())
        return CQString();
    return CQString(text.section(trenner, block, block));
}

// The new value must not contain trenner, or later reads would split it into further blocks;
// maskiere_textblock prepares it for that. With "|" as trenner, setting block 1 of "A|B" to X
// gives "A|X|".
CQString setze_textblock(const CQString& text, const CQString& trenner, int block, const CQString& wert)
{
    if (block == 0) {
        // Block 0 keeps the separators the text already has: with X, "A|B|C" becomes "X|B|C" and
        // "A|B" becomes "X|B", but an empty text becomes "X||" and a lone "A" becomes "X|".
        if (text.isEmpty())
            return CQString(wert + trenner + trenner);
        const QString rest = text.section(trenner, 1, 2);
        return CQString(rest.isEmpty() ? wert + trenner : wert + trenner + rest);
    }
    const QString p0 = gib_textblock(text, trenner, 0);
    const QString p1 = block == 1 ? QString(wert) : QString(gib_textblock(text, trenner, 1));
    const QString p2 = block == 2 ? QString(wert) : QString(gib_textblock(text, trenner, 2));
    return CQString(p0 + trenner + p1 + trenner + p2);
}

// Counts the trailing digits 0 to 9, then adds one from the right with carry, touching only those
// digits. "A099" becomes "A100"; "A99" would need a third digit and gives an empty text, as does
// "12a".
CQString erhoehe_endnummer(const CQString& nummer)
{
    QString n = nummer;
    int ziffern = 0;
    for (int i = n.size() - 1; i >= 0 && n.at(i) >= QLatin1Char('0') && n.at(i) <= QLatin1Char('9'); --i)
        ++ziffern;
    if (ziffern == 0)
        return CQString();
    for (int i = n.size() - 1; i >= n.size() - ziffern; --i) {
        // The first digit below 9 absorbs the carry and ends the work; a 9 turns to 0 and hands
        // the carry one place to the left.
        if (n.at(i) != QLatin1Char('9')) {
            n[i] = QChar(n.at(i).unicode() + 1);
            return CQString(n);
        }
        n[i] = QLatin1Char('0');
    }
    return CQString();
}

namespace {

// Rewrites the backslashes of every mark of the text; plus: one more, else
// one fewer (marks without any stay).
CQString schreibe_marken_um(const CQString& text, const QString& marke, bool plus)
{
    if (!text.contains(QLatin1Char('<') + marke, Qt::CaseInsensitive))
        return text;
    static const QString muster = QStringLiteral("<(%1)(\\\\*)>");
    // The mark is escaped so that its characters are matched literally and the group numbers stay
    // fixed: 1 is the mark as written in the text, 2 its backslashes.
    const QRegularExpression ausdruck(muster.arg(QRegularExpression::escape(marke)),
                                      QRegularExpression::CaseInsensitiveOption);
    QString ergebnis;
    int ab = 0;
    for (auto it = ausdruck.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch treffer = it.next();
        const QString striche = treffer.captured(2);
        // ab stays where it is, so the skipped mark is copied unchanged with the next piece or the
        // tail.
        if (!plus && striche.isEmpty())
            continue;
        ergebnis += text.mid(ab, treffer.capturedStart() - ab);
        ergebnis += QLatin1Char('<') + treffer.captured(1) +
                    (plus ? striche + QLatin1Char('\\') : striche.mid(1)) + QLatin1Char('>');
        ab = treffer.capturedEnd();
    }
    ergebnis += text.mid(ab);
    return CQString(ergebnis);
}

}  // namespace

// With the mark br, "<br>" becomes "<br\>" and "<br\>" becomes "<br\\>". Because marks that
// already carry backslashes gain one too, demaskiere_textblock restores the exact original.
CQString maskiere_textblock(const CQString& text, const QString& marke)
{
    return schreibe_marken_um(text, marke, true);
}

CQString demaskiere_textblock(const CQString& text, const QString& marke)
{
    return schreibe_marken_um(text, marke, false);
}

// The start itself is never offered to frei, and "00001" is returned without asking it. If frei
// refuses 00008, a start of "00007" gives "00009". The loop ends because the number keeps its
// length and rises each time until only nines remain.
CQString gib_naechste_freie_nummer(const CQString& start, const std::function<bool(const CQString&)>& frei)
{
    if (start.isEmpty())
        return CQString("00001");
    CQString nummer = start;
    do {
        nummer = erhoehe_endnummer(nummer);
    } while (!nummer.isEmpty() && !frei(nummer));
    return nummer;
}
