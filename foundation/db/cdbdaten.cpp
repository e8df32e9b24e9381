#include "foundation/db/cdbdaten.h"

#include "foundation/db/cdbtabelle.h"

namespace {

constexpr unsigned int kNichtGesetzt = 99999999;
constexpr double kNichtGesetztDouble = 99999999.0;

using CListe = std::vector<unsigned int>;

}  // namespace

// Position of the column in the kind's list of the table, -1 without table.
int CDBDaten::position(const CDBTabelle* tabelle, const CListe CDBTabelle::*liste,
                       unsigned int spalte)
{
    if (!tabelle)
        return -1;
    return tabelle->gib_position_in(tabelle->*liste, spalte);
}

namespace {

template <class T>
bool im_bereich(const std::vector<T>& werte, int pos)
{
    return pos >= 0 && pos < static_cast<int>(werte.size());
}

}  // namespace

ORV_KLASSE_DEF(CDBDaten, CObjekt)

CDBDaten::CDBDaten(const CDBTabelle* tabelle) : ftabelle(tabelle) { initialisiere(); }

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

void CDBDaten::initialisiere()
{
    fbools.clear();
    fdoubles.clear();
    fstringlisten.clear();
    fstrings.clear();
    fenums.clear();
    fints.clear();
    fzeiten.clear();
    if (!ftabelle)
        return;
    // The sizes straight from the description: its getters hand out copies
    // of the id lists, and records are made by the hundred thousand.
    fbools.assign(ftabelle->fids_bool.size(), false);
    fdoubles.assign(ftabelle->fids_double.size(), kNichtGesetztDouble);
    fstringlisten.assign(ftabelle->fids_stringlist.size(), QStringList());
    fstrings.assign(ftabelle->fids_string.size(), CQString());
    fenums.assign(ftabelle->fids_enum.size(), kNichtGesetzt);
    fints.assign(ftabelle->fids_int.size(), static_cast<int32_t>(kNichtGesetzt));
    fzeiten.assign(ftabelle->fids_zeit.size(), CZeitVDN());
}

void CDBDaten::setze_bool(unsigned int spalte, bool wert)
{
    const int p = position(ftabelle, &CDBTabelle::fids_bool, spalte);
    if (im_bereich(fbools, p))
        fbools[static_cast<size_t>(p)] = wert;
}

void CDBDaten::setze_bool_text(unsigned int spalte, const QString& text)
{
    setze_bool(spalte, text == QLatin1String("Ja") || text == QLatin1String("1"));
}

void CDBDaten::setze_double(unsigned int spalte, double wert)
{
    const int p = position(ftabelle, &CDBTabelle::fids_double, spalte);
    if (im_bereich(fdoubles, p))
        fdoubles[static_cast<size_t>(p)] = wert;
}

void CDBDaten::setze_stringlist(unsigned int spalte, const QStringList& liste)
{
    const int p = position(ftabelle, &CDBTabelle::fids_stringlist, spalte);
    if (im_bereich(fstringlisten, p))
        fstringlisten[static_cast<size_t>(p)] = liste;
}

void CDBDaten::setze_string(unsigned int spalte, const CQString& text)
{
    const int p = position(ftabelle, &CDBTabelle::fids_string, spalte);
    if (im_bereich(fstrings, p))
        fstrings[static_cast<size_t>(p)] = text;
}

void CDBDaten::setze_enum(unsigned int spalte, unsigned int wert)
{
    const int p = position(ftabelle, &CDBTabelle::fids_enum, spalte);
    if (im_bereich(fenums, p))
        fenums[static_cast<size_t>(p)] = wert;
}

void CDBDaten::setze_int(unsigned int spalte, int wert)
{
    const int p = position(ftabelle, &CDBTabelle::fids_int, spalte);
    if (im_bereich(fints, p))
        fints[static_cast<size_t>(p)] = wert;
}

void CDBDaten::setze_zeit(unsigned int spalte, const CZeitVDN& zeit)
{
    const int p = position(ftabelle, &CDBTabelle::fids_zeit, spalte);
    if (im_bereich(fzeiten, p))
        fzeiten[static_cast<size_t>(p)] = zeit;
}

bool CDBDaten::gib_bool(unsigned int spalte) const
{
    const int p = position(ftabelle, &CDBTabelle::fids_bool, spalte);
    return im_bereich(fbools, p) ? fbools[static_cast<size_t>(p)] : false;
}

double CDBDaten::gib_double(unsigned int spalte, bool roh) const
{
    const int p = position(ftabelle, &CDBTabelle::fids_double, spalte);
    const double wert = im_bereich(fdoubles, p) ? fdoubles[static_cast<size_t>(p)]
                                                : kNichtGesetztDouble;
    if (!roh && wert == kNichtGesetztDouble)
        return 0.0;
    return wert;
}

QStringList CDBDaten::gib_stringlist(unsigned int spalte) const
{
    const int p = position(ftabelle, &CDBTabelle::fids_stringlist, spalte);
    return im_bereich(fstringlisten, p) ? fstringlisten[static_cast<size_t>(p)] : QStringList();
}

CQString CDBDaten::gib_string(unsigned int spalte) const
{
    const int p = position(ftabelle, &CDBTabelle::fids_string, spalte);
    return im_bereich(fstrings, p) ? fstrings[static_cast<size_t>(p)] : CQString();
}

unsigned int CDBDaten::gib_enum(unsigned int spalte) const
{
    const int p = position(ftabelle, &CDBTabelle::fids_enum, spalte);
    return im_bereich(fenums, p) ? fenums[static_cast<size_t>(p)] : kNichtGesetzt;
}

int CDBDaten::gib_int(unsigned int spalte, bool roh) const
{
    const int p = position(ftabelle, &CDBTabelle::fids_int, spalte);
    const int wert = im_bereich(fints, p) ? fints[static_cast<size_t>(p)]
                                          : static_cast<int>(kNichtGesetzt);
    if (!roh && wert == static_cast<int>(kNichtGesetzt))
        return 0;
    return wert;
}

CZeitVDN CDBDaten::gib_zeit(unsigned int spalte) const
{
    const int p = position(ftabelle, &CDBTabelle::fids_zeit, spalte);
    return im_bereich(fzeiten, p) ? fzeiten[static_cast<size_t>(p)] : CZeitVDN();
}
