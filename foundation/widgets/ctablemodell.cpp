/*
 * Keeps a typed table in memory. Each row object holds parallel arrays, one per kind of value and
 * indexed by column, and the column type decides which of them a cell uses. The cell setters check
 * position and type, then store the raw value together with a display text; sorting and sums work
 * on the raw values, gibText on the text. Set the numbers of rows and columns first, then types,
 * then cells, because a new size discards the contents. Most wrong positions are logged and thrown
 * as CQFehler. Sort column and direction are static and shared by all models.
 */
#include "foundation/widgets/ctablemodell.h"

#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cqfehler.h"
#include "foundation/widgets/czeitvdn.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <cmath>

ORV_KLASSE_DEF(CTableModell, CObjekt)
ORV_KLASSE_DEF_NAME(CTableModell::CReihe, CObjekt, "CReihe")

int CTableModell::fsortSpalte = -1;
// Static because the row comparison reads both. Each sort overwrites them for all models, so two
// models must not be sorted in different threads at the same time.
bool CTableModell::fsortAufsteigend = true;

namespace {

// Marks a number cell as empty. Such a cell has an empty text, is left out of sums and sorts like
// 0; a real value of exactly this size cannot be told apart from it.
const double kein_wert = 99999999.0;

CQCat& modell_kategorie()
{
    // A local static is created at first use, which makes it independent of the order in which
    // global objects are set up.
    static CQCat kategorie("Orvesta.CTableModell");
    return kategorie;
}

CQCat& reihe_kategorie()
{
    static CQCat kategorie("Orvesta.CTableModell.CReihe");
    return kategorie;
}

// Never returns, so callers can index their arrays right after the check without an else branch.
[[noreturn]] void melde_und_wirf(CQCat& kategorie, const char* methode, const QString& text)
{
    kategorie.error(CQString(text));
    throw CQFehler(E_PROGRAMMIERFEHLER, nullptr, CQString(methode), CQString(text));
}

QString tr_modell(const char* text)
{
    // Uses the model's translation context, so that the row class finds its messages among those
    // of the model.
    return QCoreApplication::translate("CTableModell", text);
}

double sortierwert(double wert)
{
    // Places empty cells among the numbers: ascending, -5 comes before an empty cell and 3 after
    // it.
    return wert == kein_wert ? 0.0 : wert;
}

}  // namespace

// ---------------------------------------------------------------------------
// CReihe

CTableModell::CReihe::CReihe(int zeile, int spalten)
    : fzeile(zeile),
      ffarben(static_cast<size_t>(std::max(spalten, 0)), -1),
      ftexte(static_cast<size_t>(std::max(spalten, 0))),
      fdatumZeiten(static_cast<size_t>(std::max(spalten, 0))),
      fdaten(static_cast<size_t>(std::max(spalten, 0))),
      fzeiten(static_cast<size_t>(std::max(spalten, 0))),
      fwerte(static_cast<size_t>(std::max(spalten, 0)), kein_wert)
{
}

CTableModell::CReihe::~CReihe() = default;

void CTableModell::CReihe::ausgabe(std::ostream&) const {}

// Changes the number alone. The display text is the business of CTableModell::setWert, which
// writes both.
void CTableModell::CReihe::setzeWert(int spalte, double wert)
{
    if (spalte < 0 || spalte >= static_cast<int>(fwerte.size()))
        melde_und_wirf(reihe_kategorie(), ":CReihe::setze_wert",
                       tr_modell("CTableModell::CReihe::setzeWert Spaltennumer %1 zu gross. line %2")
                           .arg(spalte)
                           .arg(__LINE__));
    fwerte[static_cast<size_t>(spalte)] = wert;
}

double CTableModell::CReihe::gibWert(int spalte) const
{
    // Checked against the row's own array, whose length was fixed when the row was built. A cell
    // never filled returns kein_wert.
    if (spalte < 0 || spalte >= static_cast<int>(fwerte.size()))
        melde_und_wirf(reihe_kategorie(), ":CReihe::gib_wert",
                       tr_modell("CTableModell::CReihe::gibWert Spaltennumer %1 zu gross. line %2")
                           .arg(spalte)
                           .arg(__LINE__));
    return fwerte[static_cast<size_t>(spalte)];
}

// ---------------------------------------------------------------------------
// Life and size

CTableModell::CTableModell(QObject* parent, const CQString& name) : QObject(parent), fname(name) {}

CTableModell::~CTableModell()
{
    // The model owns its rows through plain pointers, so they have to be deleted here, in
    // baue_reihen and in leere.
    for (CReihe* reihe : freihen)
        delete reihe;
}

void CTableModell::ausgabe(std::ostream&) const {}

bool CTableModell::ist_reihe(int reihe) const
{
    // Both limits are needed: when the row number is set before the column number, the count is
    // already n while no row objects exist yet.
    return reihe >= 0 && reihe < fanzahlReihen && reihe < static_cast<int>(freihen.size());
}

bool CTableModell::ist_spalte(int spalte) const
{
    return spalte >= 0 && spalte < fanzahlSpalten;
}

void CTableModell::baue_reihen()
{
    // Old rows are discarded, never adapted. The new ones start with colour -1, empty texts and
    // kein_wert as numbers.
    for (CReihe* reihe : freihen)
        delete reihe;
    freihen.clear();
    const int spalten = std::max(fanzahlSpalten, 0);
    // Each row is given its position at creation; sortColumn moves only the pointers and does not
    // renumber.
    for (int i = 0; i < fanzahlReihen; ++i)
        freihen.push_back(new CReihe(i, spalten));
}

void CTableModell::setzeAnzahlSpalten(int n)
{
    fanzahlSpalten = std::max(n, 0);
    fsortSpalte = -1;
    fsortAufsteigend = true;
    const size_t anzahl = static_cast<size_t>(fanzahlSpalten);
    // Labels, tooltips and types are cleared, while units and remembered sort directions are only
    // resized. Going from 3 to 5 columns keeps the units of columns 0 to 2 but loses all labels.
    flabels.assign(anzahl, CQString());
    ftooltips.assign(anzahl, CQString());
    ftypen.assign(anzahl, 0);
    feinheiten.resize(anzahl);
    fsortierung.resize(anzahl, 0);
    // A row count of -1 means that it has not been set; the rows are then built by
    // setzeAnzahlReihen. Either call may thus come first.
    if (fanzahlReihen != -1)
        baue_reihen();
}

void CTableModell::setzeAnzahlReihen(int n)
{
    fanzahlReihen = n;
    // Setting the same number again also discards all cells. The value -1 skips the rebuild, and
    // any negative number ends as 0 rows.
    if (n != -1 && fanzahlSpalten != -1)
        baue_reihen();
    if (fanzahlReihen < 0)
        fanzahlReihen = 0;
}

void CTableModell::leere()
{
    for (CReihe* reihe : freihen)
        delete reihe;
    freihen.clear();
    // The counts become 0, not -1, so the next setzeAnzahlSpalten rebuilds an empty row list.
    // Labels, types and units stay in their arrays, but ist_spalte refuses every column until
    // then.
    fanzahlReihen = 0;
    fanzahlSpalten = 0;
}

// ---------------------------------------------------------------------------
// Columns

void CTableModell::setTyp(int spalte, int typ)
{
    if (!ist_spalte(spalte))
        melde_und_wirf(modell_kategorie(), "setTyp",
                       tr("CTableModell::setTyp Fehler beim Einfuegen eines Typs %1 %2. line %3")
                           .arg(spalte)
                           .arg(typ)
                           .arg(__LINE__));
    // Cells already filled are not converted: their values stay in the array of the former type.
    ftypen[static_cast<size_t>(spalte)] = typ;
}

void CTableModell::setTyp(int von, int bis, int typ)
{
    // Equal limits mean the single column von; otherwise bis is excluded. Limits 2 and 5 set
    // columns 2, 3 and 4, while 2 and 2 set column 2.
    if (von == bis)
        setTyp(von, typ);
    // Because bis is excluded, it may equal the number of columns. A bis below von passes the
    // check but changes nothing.
    if (!ist_spalte(von) || bis < 0 || bis > fanzahlSpalten)
        melde_und_wirf(modell_kategorie(), "setTyp",
                       tr("CTableModell::setTypFehler beim einfuegen eines Typs %1 %2 %3. line %4")
                           .arg(von)
                           .arg(bis)
                           .arg(typ)
                           .arg(__LINE__));
    for (int i = von; i < bis; ++i)
        ftypen[static_cast<size_t>(i)] = typ;
}

int CTableModell::typ(int spalte) const
{
    if (!ist_spalte(spalte))
        melde_und_wirf(modell_kategorie(), "typ",
                       tr("Fehler bei CTableModell::typ line %1. %2").arg(__LINE__).arg(spalte));
    return ftypen[static_cast<size_t>(spalte)];
}

void CTableModell::setHorizontalLabel(int spalte, const CQString& label, const CQString& tooltip)
{
    if (!ist_spalte(spalte))
        melde_und_wirf(modell_kategorie(), "setHorizontalLabel",
                       tr("Fehler bei CTableModell::setHorizontalLabel Spalte %1. line %2")
                           .arg(spalte)
                           .arg(__LINE__));
    flabels[static_cast<size_t>(spalte)] = label;
    // An empty tooltip leaves the present one in place, so a label can be changed alone.
    if (!tooltip.isEmpty())
        ftooltips[static_cast<size_t>(spalte)] = tooltip;
}

CQString CTableModell::gibHorizontalLabel(int spalte) const
{
    // Checked by at(), so a wrong column raises std::out_of_range instead of a logged CQFehler.
    return flabels.at(static_cast<size_t>(spalte));
}

CQString CTableModell::gibTooltip(int spalte) const
{
    // Unlike the setters, a wrong column is only logged here and gives an empty text, so callers
    // need no exception handling.
    if (!ist_spalte(spalte)) {
        modell_kategorie().error(
            CQString(tr("Fehler beim Abfragen eines Datensatzes. line %1").arg(__LINE__)));
        return CQString();
    }
    return ftooltips[static_cast<size_t>(spalte)];
}

void CTableModell::setzeEinheit(int spalte, const CQString& einheit)
{
    if (!ist_spalte(spalte))
        melde_und_wirf(modell_kategorie(), "setzeEinheit",
                       tr("Fehler bei CTableModell::setzeEinheit Spalte %1. line %2")
                           .arg(spalte)
                           .arg(__LINE__));
    feinheiten[static_cast<size_t>(spalte)] = einheit;
}

CQString CTableModell::gibEinheit(int spalte) const
{
    // Behaves like gibTooltip: logged and answered with an empty text, not thrown.
    if (!ist_spalte(spalte)) {
        modell_kategorie().error(
            CQString(tr("Fehler beim Abfragen eines Datensatzes. line %1").arg(__LINE__)));
        return CQString();
    }
    return feinheiten[static_cast<size_t>(spalte)];
}

int CTableModell::gibSpalte(const CQString& label) const
{
    for (size_t i = 0; i < flabels.size(); ++i) {
        // The casts select QString's own comparison, which is exact and case-sensitive. With
        // duplicate labels the leftmost column wins; no match gives -1.
        if (static_cast<const QString&>(flabels[i]) == static_cast<const QString&>(label))
            return static_cast<int>(i);
    }
    return -1;
}

// ---------------------------------------------------------------------------
// Cells

void CTableModell::setFarb(int reihe, int spalte, int code)
{
    // Colour codes do not depend on the column type, so only the position is checked.
    if (!ist_reihe(reihe) || !ist_spalte(spalte))
        melde_und_wirf(modell_kategorie(), "setFarb",
                       tr("Fehler bei CTableModell::setFarb %1 %2. line %3")
                           .arg(reihe)
                           .arg(spalte)
                           .arg(__LINE__));
    freihen[static_cast<size_t>(reihe)]->ffarben[static_cast<size_t>(spalte)] = code;
}

int CTableModell::gibFarbe(int reihe, int spalte) const
{
    if (!ist_reihe(reihe) || !ist_spalte(spalte))
        melde_und_wirf(modell_kategorie(), "gibFarbe",
                       tr("Fehler bei CTableModell::gibFarbe %1 %2. line %3")
                           .arg(reihe)
                           .arg(spalte)
                           .arg(__LINE__));
    // Gives -1 for a cell whose colour was never set.
    return freihen[static_cast<size_t>(reihe)]->ffarben[static_cast<size_t>(spalte)];
}

void CTableModell::setText(int reihe, int spalte, const CQString& text)
{
    if (!ist_reihe(reihe) || !ist_spalte(spalte))
        melde_und_wirf(modell_kategorie(), "setText",
                       tr("Fehler bei CTableModell::setText %1 %2. line %3")
                           .arg(reihe)
                           .arg(spalte)
                           .arg(__LINE__));
    // In the other column types the text is derived from the value; setting it directly would let
    // the two drift apart.
    if (ftypen[static_cast<size_t>(spalte)] != estring)
        melde_und_wirf(modell_kategorie(), "setText",
                       QString("setText: ") + tr("Falscher Typ. line %1").arg(__LINE__));
    freihen[static_cast<size_t>(reihe)]->ftexte[static_cast<size_t>(spalte)] = text;
}

CQString CTableModell::gibText(int reihe, int spalte) const
{
    if (!ist_reihe(reihe) || !ist_spalte(spalte))
        melde_und_wirf(modell_kategorie(), "gibText",
                       tr("CTableModell::gibText Fehler beim Auslesen Element %1 %2. line %3")
                           .arg(reihe)
                           .arg(spalte)
                           .arg(__LINE__));
    // There is no type check on reading, because every typed setter also leaves a text here.
    // Unfilled cells give an empty one.
    return freihen[static_cast<size_t>(reihe)]->ftexte[static_cast<size_t>(spalte)];
}

void CTableModell::setWert(int reihe, int spalte, double wert, char format, int genauigkeit)
{
    if (!ist_reihe(reihe) || !ist_spalte(spalte))
        melde_und_wirf(modell_kategorie(), "setWert",
                       tr("Fehler bei CTableModell::setWert %1 %2. line %3")
                           .arg(reihe)
                           .arg(spalte)
                           .arg(__LINE__));
    const int t = ftypen[static_cast<size_t>(spalte)];
    // Both number types share the double array, so an eint column does not cut off decimals by
    // itself; only the format shapes its text.
    if (t != edouble && t != eint)
        melde_und_wirf(modell_kategorie(), "setWert",
                       QString("setWert: ") + tr("Falscher Typ. line %1").arg(__LINE__));
    CReihe* zeile = freihen[static_cast<size_t>(reihe)];
    // Whole numbers without decimals take the faster integer form (same text).
    const bool ganz = format == 'f' && genauigkeit == 0 && wert != 0.0 && std::fabs(wert) < 1e15 &&
                      std::trunc(wert) == wert;
    // With format f, 2.5 and two decimals give 2.50, and 1234 without decimals gives 1234. The
    // limit of 1e15 keeps the value well inside the integer range, as casting a larger double
    // could be undefined.
    zeile->ftexte[static_cast<size_t>(spalte)] =
        wert == kein_wert ? CQString()
        : ganz            ? CQString(QString::number(static_cast<qlonglong>(wert)))
                          : CQString(QString::number(wert, format, genauigkeit));
    // The number is stored unrounded: 2.34 with one decimal reads 2.3, but sorts and adds up as
    // 2.34.
    zeile->setzeWert(spalte, wert);
}

double CTableModell::gibWert(int reihe, int spalte) const
{
    if (!ist_reihe(reihe) || !ist_spalte(spalte))
        melde_und_wirf(modell_kategorie(), "gibWert",
                       tr("Fehler bei CTableModell::gibWert %1 %2. line %3")
                           .arg(reihe)
                           .arg(spalte)
                           .arg(__LINE__));
    const int t = ftypen[static_cast<size_t>(spalte)];
    if (t != edouble && t != eint)
        melde_und_wirf(modell_kategorie(), "gibWert",
                       QString("gibWert: ") +
                           tr("CTableModell::gibWert Falscher Typ %1. line %2").arg(spalte).arg(__LINE__));
    // An empty cell returns kein_wert, which callers have to tell from a real number themselves.
    return freihen[static_cast<size_t>(reihe)]->gibWert(spalte);
}

void CTableModell::setDateTime(int reihe, int spalte, const QDateTime& zeit)
{
    if (!ist_reihe(reihe) || !ist_spalte(spalte))
        melde_und_wirf(modell_kategorie(), "setDateTime",
                       tr("Fehler bei CTableModell::setDateTime %1 %2. line %3")
                           .arg(reihe)
                           .arg(spalte)
                           .arg(__LINE__));
    if (ftypen[static_cast<size_t>(spalte)] != edatetime)
        melde_und_wirf(modell_kategorie(), "setDateTime",
                       QString("setDateTime: ") +
                           tr("CTableModell::setDateTime Falscher Typ %1. line %2")
                               .arg(spalte)
                               .arg(__LINE__));
    CReihe* zeile = freihen[static_cast<size_t>(reihe)];
    // The time is kept even when CZeitVDN finds it invalid; only the text is then empty.
    zeile->fdatumZeiten[static_cast<size_t>(spalte)] = zeit;
    const CZeitVDN wert(zeit);
    zeile->ftexte[static_cast<size_t>(spalte)] =
        wert.ist_ungueltig() ? CQString() : CQString(wert.gib_datum_zeit_text(true, true, false));
}

QDateTime CTableModell::gibDateTime(int reihe, int spalte) const
{
    if (!ist_reihe(reihe) || !ist_spalte(spalte))
        melde_und_wirf(modell_kategorie(), "gibDateTime",
                       QString("gibDateTime: ") +
                           tr("Fehler beim Auslesen eines Datensatzes. line %1").arg(__LINE__));
    if (ftypen[static_cast<size_t>(spalte)] != edatetime)
        melde_und_wirf(modell_kategorie(), "gibDateTime",
                       QString("gibDateTime: ") +
                           tr("Falscher Typ %1. line %2").arg(spalte).arg(__LINE__));
    // A cell never filled gives a null QDateTime.
    return freihen[static_cast<size_t>(reihe)]->fdatumZeiten[static_cast<size_t>(spalte)];
}

void CTableModell::setDate(int reihe, int spalte, const QDate& datum)
{
    if (!ist_reihe(reihe) || !ist_spalte(spalte))
        melde_und_wirf(modell_kategorie(), "setDate",
                       tr("Fehler bei CTableModell::setDate %1 %2. line %3")
                           .arg(reihe)
                           .arg(spalte)
                           .arg(__LINE__));
    // Date, time and combined columns are distinct types, each with its own array, so a date is
    // refused in an edatetime column.
    if (ftypen[static_cast<size_t>(spalte)] != edate)
        melde_und_wirf(modell_kategorie(), "setDate",
                       QString("setDate: ") +
                           tr("CTableModell::setDate Falscher Typ %1. line %2").arg(spalte).arg(__LINE__));
    CReihe* zeile = freihen[static_cast<size_t>(reihe)];
    zeile->fdaten[static_cast<size_t>(spalte)] = datum;
    // The text follows the short format of the system locale and so differs between machines. Use
    // gibDate, not the text, for calculations.
    zeile->ftexte[static_cast<size_t>(spalte)] =
        datum.isNull() ? CQString() : CQString(QLocale::system().toString(datum, QLocale::ShortFormat));
}

QDate CTableModell::gibDate(int reihe, int spalte) const
{
    if (!ist_reihe(reihe) || !ist_spalte(spalte))
        melde_und_wirf(modell_kategorie(), "gibDate",
                       QString("gibDate: ") + tr("Fehler beim Auslesen Element %1 %2. line %3")
                                                  .arg(reihe)
                                                  .arg(spalte)
                                                  .arg(__LINE__));
    if (ftypen[static_cast<size_t>(spalte)] != edate)
        melde_und_wirf(modell_kategorie(), "gibDate",
                       QString("gibDate: ") + tr("Falscher Typ %1. line %2").arg(spalte).arg(__LINE__));
    // A cell never filled gives a null date.
    return freihen[static_cast<size_t>(reihe)]->fdaten[static_cast<size_t>(spalte)];
}

void CTableModell::setTime(int reihe, int spalte, const QTime& zeit)
{
    if (!ist_reihe(reihe) || !ist_spalte(spalte))
        melde_und_wirf(modell_kategorie(), "setTime",
                       tr("Fehler bei CTableModell::setTime %1 %2. line %3")
                           .arg(reihe)
                           .arg(spalte)
                           .arg(__LINE__));
    if (ftypen[static_cast<size_t>(spalte)] != etime)
        melde_und_wirf(modell_kategorie(), "setTime",
                       QString("setTime: ") +
                           tr("CTableModell::setTime Falscher Typ %1. line %2").arg(spalte).arg(__LINE__));
    CReihe* zeile = freihen[static_cast<size_t>(reihe)];
    zeile->fzeiten[static_cast<size_t>(spalte)] = zeit;
    // Midnight is a valid time and gets a text; only a QTime without any value gives an empty one.
    zeile->ftexte[static_cast<size_t>(spalte)] =
        zeit.isNull() ? CQString() : CQString(QLocale::system().toString(zeit, QLocale::ShortFormat));
}

QTime CTableModell::gibTime(int reihe, int spalte) const
{
    if (!ist_reihe(reihe) || !ist_spalte(spalte))
        melde_und_wirf(modell_kategorie(), "gibTime",
                       QString("gibTime: ") + tr("Fehler beim Auslesen Element %1 %2. line %3")
                                                  .arg(reihe)
                                                  .arg(spalte)
                                                  .arg(__LINE__));
    // The check keeps a wrong column type from looking like an empty time.
    if (ftypen[static_cast<size_t>(spalte)] != etime)
        melde_und_wirf(modell_kategorie(), "gibTime",
                       QString("gibTime: ") + tr("Falscher Typ %1. line %2").arg(spalte).arg(__LINE__));
    return freihen[static_cast<size_t>(reihe)]->fzeiten[static_cast<size_t>(spalte)];
}

void CTableModell::setObjekt(int reihe, void* objekt)
{
    if (!ist_reihe(reihe))
        melde_und_wirf(modell_kategorie(), "setObjekt",
                       tr("Fehler bei CTableModell::setObjekt %1. line %2").arg(reihe).arg(__LINE__));
    // Only the pointer is kept. The row never deletes the object, so the caller must keep it alive
    // as long as it is used, and a rebuild of the rows drops the pointer.
    freihen[static_cast<size_t>(reihe)]->fobjekt = objekt;
}

void* CTableModell::gibObjekt(int reihe) const
{
    if (!ist_reihe(reihe))
        melde_und_wirf(modell_kategorie(), "gibObjekt",
                       tr("CTableModell::gibObjekt Fehler beim Auslesen Zeile %1. line %2")
                           .arg(reihe)
                           .arg(__LINE__));
    // The pointer sits in the row object and moves with it, so after a sort it still belongs to
    // the cells of the same row.
    return freihen[static_cast<size_t>(reihe)]->fobjekt;
}

// ---------------------------------------------------------------------------
// Sorting and sums

namespace {

// Ordering of two rows by the class-wide sort column and direction.
struct CReihenVergleich {
    // Type of the sort column, looked up once before sorting.
    int typ;

    bool operator()(const CTableModell::CReihe* a, const CTableModell::CReihe* b) const
    {
        // Valid only because sortColumn has checked the column and stored it before the sort
        // begins.
        const size_t s = static_cast<size_t>(CTableModell::fsortSpalte);
        const bool auf = CTableModell::fsortAufsteigend;
        switch (typ) {
        case eint:
        case edouble: {
            const double x = sortierwert(a->fwerte[s]);
            const double y = sortierwert(b->fwerte[s]);
            // The comparison must be strict in both directions. Answering true for equal values
            // would break the ordering that std::stable_sort requires.
            return auf ? x < y : x > y;
        }
        // Texts are compared by character code, so 10 comes before 9 and Z before a.
        case estring: {
            const QString& x = a->ftexte[s];
            const QString& y = b->ftexte[s];
            return auf ? x < y : x > y;
        }
        case edatetime:
            return auf ? a->fdatumZeiten[s] < b->fdatumZeiten[s]
                       : a->fdatumZeiten[s] > b->fdatumZeiten[s];
        case edate:
            return auf ? a->fdaten[s] < b->fdaten[s] : a->fdaten[s] > b->fdaten[s];
        case etime:
            return auf ? a->fzeiten[s] < b->fzeiten[s] : a->fzeiten[s] > b->fzeiten[s];
        default:
            // An unknown type makes all rows equal, and the stable sort then leaves their order
            // untouched.
            return false;
        }
    }
};

}  // namespace

void CTableModell::sortColumn(int spalte, int von, int bis, bool aufsteigend)
{
    if (spalte < 0 || spalte >= static_cast<int>(ftypen.size()))
        melde_und_wirf(modell_kategorie(), "sortColumn",
                       tr("Spaltennummer %1 unbekannt. CTableModell::sortColumn Zeile %2")
                           .arg(spalte)
                           .arg(__LINE__));
    const int anzahl = static_cast<int>(freihen.size());
    // The range includes von and excludes bis. With 5 rows, von may be 0 to 3 and bis anything
    // from von to 5; an empty model passes with 0 and 0.
    const bool bereich_ok =
        von >= 0 && (anzahl < 2 || von <= anzahl - 2) && bis >= von && bis >= 0 && bis <= anzahl;
    // A wrong range only leaves a debug message and changes nothing, whereas a wrong column
    // throws.
    if (!bereich_ok) {
        modell_kategorie().debug(CQString(
            tr("Unzulaessiger Sortierbereich. CTableModell::sortColumn Zeile %1").arg(__LINE__)));
        return;
    }

    // Both have to be set before the sort, because CReihenVergleich reads them in each comparison.
    fsortSpalte = spalte;
    fsortAufsteigend = aufsteigend;
    const size_t s = static_cast<size_t>(spalte);
    // Moves row pointers, not cells, so colours and objects go along. Rows with equal values keep
    // their order, which lets successive sorts build on each other. With 10 rows, limits 0 and 9
    // keep a sum row at position 9 in place.
    std::stable_sort(freihen.begin() + von, freihen.begin() + bis, CReihenVergleich{ftypen[s]});

    // Only the latest sort column keeps a direction; all others fall back to 0 and start ascending
    // when sorted next.
    fsortierung.assign(ftypen.size(), 0);
    fsortierung[s] = aufsteigend ? 1 : -1;
}

void CTableModell::sortColumn(int spalte, int von, int bis)
{
    // Needed although the called overload checks too, because fsortierung is indexed before that
    // call.
    if (spalte < 0 || spalte >= static_cast<int>(ftypen.size()))
        melde_und_wirf(modell_kategorie(), "sortColumn",
                       tr("Spaltennummer %1 unbekannt. CTableModell::sortColumn Zeile %2")
                           .arg(spalte)
                           .arg(__LINE__));
    // Toggles the direction: 0 or -1 leads to ascending, 1 to descending. The first call on a
    // column therefore sorts ascending, the second descending.
    sortColumn(spalte, von, bis, fsortierung[static_cast<size_t>(spalte)] <= 0);
}

void CTableModell::sortColumn(int spalte)
{
    // Covers every row, the last one too; a table with a sum row needs the overload with limits.
    sortColumn(spalte, 0, fanzahlReihen);
}

void CTableModell::sortColumn(int spalte, bool aufsteigend)
{
    sortColumn(spalte, 0, fanzahlReihen, aufsteigend);
}

void CTableModell::bildeSumme(int scol, int aarow, int abrow, int asumrow, char format,
                              int genauigkeit)
{
    // At least two rows must be added, and the target must lie below them so that an old sum is
    // not counted again. Whether asumrow exists is checked by setWert, which throws before writing
    // anything.
    if (!(aarow >= 0 && aarow < fanzahlReihen && ist_spalte(scol) && aarow < abrow &&
          abrow < asumrow && abrow < fanzahlReihen))
        melde_und_wirf(modell_kategorie(), "bildeSumme",
                       tr("TableModell::bildeSumme: Fehler beim Summieren scol:%1 aarow:%2 "
                          "abrow:%3 asumrow:%4. line %5")
                           .arg(scol)
                           .arg(aarow)
                           .arg(abrow)
                           .arg(asumrow)
                           .arg(__LINE__));
    const int t = ftypen[static_cast<size_t>(scol)];
    if (t != edouble && t != eint)
        melde_und_wirf(modell_kategorie(), "bildeSumme",
                       QString("bildeSumme: ") + tr("Falscher Typ. line %1").arg(__LINE__));
    double summe = 0.0;
    // Here abrow is included, unlike the upper limit of sortColumn.
    for (int i = aarow; i <= abrow; ++i) {
        const double wert = freihen[static_cast<size_t>(i)]->gibWert(scol);
        // Without this test each empty cell would add 99999999. If all cells are empty, the sum is
        // 0 and not an empty cell.
        if (wert != kein_wert)
            summe += wert;
    }
    setWert(asumrow, scol, summe, format, genauigkeit);
}

void CTableModell::bildeSumme(int scol, char format, int genauigkeit)
{
    // Adds all rows but the last into the last: with 5 rows, 0 to 3 go into 4. At least three rows
    // are needed, since two would give the limits 0 and 0, which the check rejects with an
    // exception.
    bildeSumme(scol, 0, fanzahlReihen - 2, fanzahlReihen - 1, format, genauigkeit);
}
