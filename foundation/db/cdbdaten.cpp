/*
 * Keeps the typed values of one record in a list per kind, laid out by a table description that
 * the record only points to. Each access first asks the description for the column's position
 * within its kind and then uses that position in the matching list. Setters drop a column the
 * description does not know, and getters answer with the kind's default for it. The lists start
 * empty and grow on writing, so a position that was not reached yet also reads as the default.
 */
#include "foundation/db/cdbdaten.h"

#include "foundation/db/cdbtabelle.h"

#include <type_traits>

namespace {

// gib_int and gib_double in the header compare with the same number written out, so a change here
// has to be made there too.
constexpr unsigned int kNichtGesetzt = 99999999;
constexpr double kNichtGesetztDouble = 99999999.0;

}  // namespace

namespace {

// pos is signed because an unknown column arrives as -1, which has to be refused before the cast
// to size_t would make it huge.
template <class T>
bool im_bereich(const std::vector<T>& werte, int pos)
{
    return pos >= 0 && pos < static_cast<int>(werte.size());
}

// Sets the value at pos of a kind with `anzahl` columns; the list grows up
// to pos (plain numbers at once to all columns: one allocation), the new
// positions taking the kind's default.
template <class T, class W>
void setze_an(std::vector<T>& werte, int pos, size_t anzahl, const W& wert, const T& vorgabe)
{
    if (pos < 0 || static_cast<size_t>(pos) >= anzahl)
        return;
    const size_t p = static_cast<size_t>(pos);
    // With 40 columns and position 5, a list of doubles grows to all 40 entries at once, a list of
    // string lists only to 6. Shrinking cannot happen, as this runs only when p lies behind the
    // end.
    if (p >= werte.size())
        werte.resize(std::is_trivially_copyable<T>::value ? anzahl : p + 1, vorgabe);
    werte[p] = wert;
}

}  // namespace

ORV_KLASSE_DEF(CDBDaten, CObjekt)

CDBDaten::CDBDaten(const CDBTabelle* tabelle) : ftabelle(tabelle) { initialisiere(); }

// The values are copied but the description is shared, so it has to outlive the copy as well.
CDBDaten::CDBDaten(const CDBDaten& andere)
    : CObjekt(andere),
      ftabelle(andere.ftabelle),
      fbools(andere.fbools),
      fdoubles(andere.fdoubles),
      fstringlisten(andere.fstringlisten),
      fstrings(andere.fstrings),
      fenums(andere.fenums),
      fints(andere.fints),
      fzeiten(andere.fzeiten)
{
}

// A value list added to the class must be named here and in the copy constructor; otherwise copies
// would silently lose its values.
CDBDaten& CDBDaten::operator=(const CDBDaten& andere)
{
    if (this != &andere) {
        ftabelle = andere.ftabelle;
        fbools = andere.fbools;
        fdoubles = andere.fdoubles;
        fstringlisten = andere.fstringlisten;
        fstrings = andere.fstrings;
        fenums = andere.fenums;
        fints = andere.fints;
        fzeiten = andere.fzeiten;
    }
    return *this;
}

CDBDaten::~CDBDaten() = default;

void CDBDaten::ausgabe(std::ostream&) const {}

// Drops the values but keeps ftabelle, so the record can be filled again for the same table.
void CDBDaten::initialisiere()
{
    // Nothing is held until a value is set: records are made by the hundred
    // thousand, and most columns keep their default.
    fbools.clear();
    fdoubles.clear();
    fstringlisten.clear();
    fstrings.leere();
    fenums.clear();
    fints.clear();
    fzeiten.leere();
}

void CDBDaten::setze_bool(unsigned int spalte, bool wert)
{
    if (!ftabelle)
        return;
    setze_an(fbools, position(ftabelle, &CDBTabelle::fids_bool, spalte), ftabelle->fids_bool.size(), wert,
             false);
}

// The comparison is exact: "ja" or " 1" sets false rather than leaving the old value.
void CDBDaten::setze_bool_text(unsigned int spalte, const QString& text)
{
    setze_bool(spalte, text == QLatin1String("Ja") || text == QLatin1String("1"));
}

void CDBDaten::setze_double(unsigned int spalte, double wert)
{
    if (!ftabelle)
        return;
    setze_an(fdoubles, position(ftabelle, &CDBTabelle::fids_double, spalte), ftabelle->fids_double.size(), wert,
             kNichtGesetztDouble);
}

void CDBDaten::setze_stringlist(unsigned int spalte, const QStringList& liste)
{
    if (!ftabelle)
        return;
    static const QStringList leer;
    setze_an(fstringlisten, position(ftabelle, &CDBTabelle::fids_stringlist, spalte), ftabelle->fids_stringlist.size(), liste,
             leer);
}

void CDBDaten::setze_string(unsigned int spalte, const CQString& text)
{
    if (!ftabelle)
        return;
    fstrings.setze(position(ftabelle, &CDBTabelle::fids_string, spalte), ftabelle->fids_string.size(),
                   static_cast<const QString&>(text), QString());
}

void CDBDaten::setze_enum(unsigned int spalte, unsigned int wert)
{
    if (!ftabelle)
        return;
    setze_an(fenums, position(ftabelle, &CDBTabelle::fids_enum, spalte), ftabelle->fids_enum.size(), wert,
             kNichtGesetzt);
}

void CDBDaten::setze_int(unsigned int spalte, int wert)
{
    if (!ftabelle)
        return;
    setze_an(fints, position(ftabelle, &CDBTabelle::fids_int, spalte), ftabelle->fids_int.size(), wert,
             static_cast<int32_t>(kNichtGesetzt));
}

void CDBDaten::setze_zeit(unsigned int spalte, const CZeitVDN& zeit)
{
    if (!ftabelle)
        return;
    static const CZeitVDN leer;
    fzeiten.setze(position(ftabelle, &CDBTabelle::fids_zeit, spalte), ftabelle->fids_zeit.size(), zeit, leer);
}

// An empty list may mean a column never set, one set to an empty list, or one unknown to the
// table.
QStringList CDBDaten::gib_stringlist(unsigned int spalte) const
{
    const int p = position(ftabelle, &CDBTabelle::fids_stringlist, spalte);
    return im_bereich(fstringlisten, p) ? fstringlisten[static_cast<size_t>(p)] : QStringList();
}

// A missing value comes back as 99999999; there is no mapping to 0 as in gib_int, so callers must
// test for it.
unsigned int CDBDaten::gib_enum(unsigned int spalte) const
{
    const int p = position(ftabelle, &CDBTabelle::fids_enum, spalte);
    return im_bereich(fenums, p) ? fenums[static_cast<size_t>(p)] : kNichtGesetzt;
}

CZeitVDN CDBDaten::gib_zeit(unsigned int spalte) const
{
    // finde also takes the -1 of an unknown column and returns null for it. The value is copied at
    // once, since a later setze may move the storage it points to.
    const CZeitVDN* wert = fzeiten.finde(position(ftabelle, &CDBTabelle::fids_zeit, spalte));
    return wert ? *wert : CZeitVDN();
}
