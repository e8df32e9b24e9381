/*
 * Holds the columns of one table in definition order and answers lookups by enumerator, position,
 * type or name. A column has to be appended before its type, names and size can be set, because
 * the setters look it up by enumerator and give up when it is missing. Setting a type also enters
 * the enumerator in the list of its kind and records its position there, which the position lookup
 * later uses as a shortcut. Failed lookups return a marker value, a "?...?" text, null or the
 * caller's default rather than throwing.
 */
#include "foundation/db/cdbtabelle.h"

#include "foundation/steuer/cqcat.h"

#include <QString>

namespace {

// The header writes the same number as the default of a column's enumerator and type, so both
// places have to change together.
constexpr unsigned int kNichtGesetzt = 99999999;
// Enumerators below this find their kind position by index.
constexpr unsigned int kFlacheEnumeratoren = 4096;

}  // namespace

unsigned int datentyp_aus_buchstabe(const QString& buchstabe)
{
    // Keeps at(0) off an empty text and also rejects longer ones such as "ss".
    if (buchstabe.size() != 1)
        return kNichtGesetzt;
    switch (buchstabe.at(0).unicode()) {
    case 'b': return 1;
    case 'd': return 4;
    case 'e': return 5;
    case 'g': return 6;
    case 'i': return 8;
    case 'l': return 11;
    case 'r': return 17;
    case 's': return 18;
    case 't': return 19;
    case 'u': return 20;
    case 'v': return 21;
    case 'x': return 22;
    default: return kNichtGesetzt;
    }
}

unsigned int pruefe_datentyp(unsigned int code)
{
    // These codes have to match the ones datentyp_aus_buchstabe returns; a new type needs an entry
    // in both.
    switch (code) {
    case 1: case 4: case 5: case 6: case 8: case 11:
    case 17: case 18: case 19: case 20: case 21: case 22:
        return code;
    default:
        return kNichtGesetzt;
    }
}

ORV_KLASSE_DEF(CDBTabelle, CObjekt)

CDBTabelle::CDBTabelle() = default;
CDBTabelle::~CDBTabelle() = default;

void CDBTabelle::ausgabe(std::ostream&) const {}

// The position indexes must go together with the lists: they are filled with emplace, which keeps
// an existing entry, so a leftover would point new columns at old positions.
void CDBTabelle::leeren()
{
    fspalten.clear();
    fpositionen.clear();
    fids_bool.clear();
    fids_double.clear();
    fids_stringlist.clear();
    fids_string.clear();
    fids_enum.clear();
    fids_int.clear();
    fids_zeit.clear();
    fart_positionen.clear();
    fart_positionen_flach.clear();
}

void CDBTabelle::neue_spalte(unsigned int enumerator, const CQString& tag)
{
    CSpalte spalte;
    spalte.fenumerator = enumerator;
    spalte.ftag = tag;
    // Done before push_back, while size() is still the index of the new column. emplace leaves an
    // existing entry alone: after enumerators 7, 9, 7 the map holds 7 at 0 and 9 at 1, and the
    // third column is reached only by walking fspalten.
    fpositionen.emplace(enumerator, static_cast<int>(fspalten.size()));
    fspalten.push_back(spalte);
}

int CDBTabelle::gib_index(unsigned int enumerator, bool protokoll) const
{
    const auto it = fpositionen.find(enumerator);
    if (it != fpositionen.end())
        return it->second;
    if (protokoll)
        CQCat::gib_instanz()->error(
            QStringLiteral("in CDBTabelle-gib_index Enumerator %1 nicht in Tagliste").arg(enumerator));
    return -1;
}

const CDBTabelle::CSpalte* CDBTabelle::finde(unsigned int enumerator, bool protokoll) const
{
    const int i = gib_index(enumerator, protokoll);
    // Points into fspalten, so it is valid only until a column is added or the table is emptied.
    return i < 0 ? nullptr : &fspalten[static_cast<size_t>(i)];
}

CDBTabelle::CSpalte* CDBTabelle::finde(unsigned int enumerator, bool protokoll)
{
    const int i = gib_index(enumerator, protokoll);
    return i < 0 ? nullptr : &fspalten[static_cast<size_t>(i)];
}

unsigned int CDBTabelle::setze_datentyp(unsigned int enumerator, const QString& buchstabe)
{
    CSpalte* spalte = finde(enumerator, true);
    if (!spalte)
        return kNichtGesetzt;
    const unsigned int code = datentyp_aus_buchstabe(buchstabe);
    // Returns before anything is changed, so an unknown letter leaves the column's type as it was.
    if (code == kNichtGesetzt)
        return kNichtGesetzt;
    spalte->fdatentyp = code;
    std::vector<unsigned int>* liste = nullptr;
    switch (code) {
    case 1: liste = &fids_bool; break;
    case 4: liste = &fids_double; break;
    case 5: liste = &fids_enum; break;
    // The three int kinds share one list and therefore one numbering: an r column followed by an i
    // column get positions 0 and 1.
    case 6: case 8: case 17: liste = &fids_int; break;
    case 11: liste = &fids_stringlist; break;
    case 18: liste = &fids_string; break;
    case 19: case 20: case 21: liste = &fids_zeit; break;
    default: break;  // long text: no value kind
    }
    if (liste != nullptr) {
        liste->push_back(enumerator);
        // A column typed twice keeps the position of its first kind list.
        if (position_in(*liste, enumerator) == static_cast<int>(liste->size()) - 1) {
            // Reached only when the enumerator was not yet in this list. Typing a column s twice
            // gives two entries, position_in finds the first at 0 and not 1, and the indexes stay
            // untouched.
            const int position = static_cast<int>(liste->size()) - 1;
            // second is true only for the enumerator's first entry, which keeps the flat index in
            // step with the map.
            if (fart_positionen.emplace(enumerator, position).second && enumerator < kFlacheEnumeratoren) {
                // Gaps are filled with -1: enumerator 5 on an empty index makes six slots, of
                // which 0 to 4 stay -1.
                if (fart_positionen_flach.size() <= enumerator) fart_positionen_flach.resize(enumerator + 1, -1);
                fart_positionen_flach[enumerator] = position;
            }
        }
    }
    return code;
}

void CDBTabelle::setze_gui_name(unsigned int enumerator, const CQString& name)
{
    CSpalte* spalte = finde(enumerator, true);
    if (!spalte)
        return;
    spalte->fhat_gui_name = true;
    // The flag is set for an empty name too, so gib_gui_name then gives "undef." and not "?gui?".
    spalte->fgui_name = name.isEmpty() ? CQString("undef.") : name;
}

void CDBTabelle::setze_spaltendaten(unsigned int enumerator, const CQString& spaltenname,
                                    const CQString& datenbanktyp, const CQString& groesse)
{
    CSpalte* spalte = finde(enumerator, true);
    if (!spalte)
        return;
    spalte->fhat_spaltenname = true;
    spalte->fspaltenname = spaltenname;
    // An empty type or size keeps the value set earlier, whereas the column name is overwritten
    // even by an empty one.
    if (!datenbanktyp.isEmpty())
        spalte->fdatenbanktyp = datenbanktyp;
    if (!groesse.isEmpty()) {
        bool ok = false;
        const int wert = groesse.toInt(&ok, 10);
        if (ok)
            spalte->fgroesse = wert;
    }
}

void CDBTabelle::setze_spaltenname(unsigned int enumerator, const CQString& name)
{
    CSpalte* spalte = finde(enumerator, true);
    if (!spalte)
        return;
    spalte->fhat_spaltenname = true;
    spalte->fspaltenname = name;
}

std::vector<unsigned int> CDBTabelle::gib_enumeratoren() const
{
    std::vector<unsigned int> liste;
    liste.reserve(fspalten.size());
    for (const CSpalte& s : fspalten)
        liste.push_back(s.fenumerator);
    return liste;
}

unsigned int CDBTabelle::gib_enum_an(int position) const
{
    if (position < 0 || position >= static_cast<int>(fspalten.size()))
        return kNichtGesetzt;
    return fspalten[static_cast<size_t>(position)].fenumerator;
}

unsigned int CDBTabelle::gib_datentyp(unsigned int enumerator) const
{
    const CSpalte* spalte = finde(enumerator, false);
    return spalte ? spalte->fdatentyp : kNichtGesetzt;
}

CQString CDBTabelle::gib_tag(unsigned int enumerator) const
{
    const CSpalte* spalte = finde(enumerator, false);
    return spalte ? spalte->ftag : CQString("?tag?");
}

CQString CDBTabelle::gib_gui_name(unsigned int enumerator) const
{
    const CSpalte* spalte = finde(enumerator, false);
    if (!spalte || !spalte->fhat_gui_name)
        return CQString("?gui?");
    return spalte->fgui_name;
}

CQString CDBTabelle::gib_spaltenname(unsigned int enumerator) const
{
    const CSpalte* spalte = finde(enumerator, true);
    if (!spalte)
        return CQString("?col index?");
    if (!spalte->fhat_spaltenname)
        return CQString("?col dbcol?");
    return spalte->fspaltenname;
}

CQString CDBTabelle::gib_datenbanktyp(unsigned int enumerator, const CQString& vorgabe) const
{
    const CSpalte* spalte = finde(enumerator, true);
    if (!spalte || spalte->fdatenbanktyp.isEmpty())
        return vorgabe;
    return spalte->fdatenbanktyp;
}

int CDBTabelle::gib_groesse(unsigned int enumerator, int vorgabe) const
{
    const CSpalte* spalte = finde(enumerator, true);
    // 0 is also the default of fgroesse, so a size given as "0" counts as not given.
    if (!spalte || spalte->fgroesse == 0)
        return vorgabe;
    return spalte->fgroesse;
}

bool CDBTabelle::gib_spaltenangaben(unsigned int enumerator, CQString& spaltenname,
                                    unsigned int& datentyp, int& groesse) const
{
    const CSpalte* spalte = finde(enumerator, false);
    if (!spalte)
        return false;
    // Unlike gib_spaltenname and gib_groesse, a missing column leaves the caller's variables
    // alone, and a size of 0 is passed on without a default.
    spaltenname = spalte->fhat_spaltenname ? spalte->fspaltenname : CQString("?col dbcol?");
    datentyp = spalte->fdatentyp;
    groesse = spalte->fgroesse;
    return true;
}

unsigned int CDBTabelle::erste_vom_typ(unsigned int code) const
{
    for (const CSpalte& s : fspalten)
        if (s.fdatentyp == code)
            return s.fenumerator;
    return kNichtGesetzt;
}

// 17 is the code of letter r, 6 that of letter g.
unsigned int CDBTabelle::gib_id_spalte() const { return erste_vom_typ(17); }
unsigned int CDBTabelle::gib_zeilen_spalte() const { return erste_vom_typ(6); }

unsigned int CDBTabelle::suche_spaltenname(const QString& name) const
{
    // The flag keeps a search for an empty name from matching columns that never got one.
    for (const CSpalte& s : fspalten)
        if (s.fhat_spaltenname && s.fspaltenname == name)
            return s.fenumerator;
    return kNichtGesetzt;
}

unsigned int CDBTabelle::suche_gui_name(const QString& name) const
{
    for (const CSpalte& s : fspalten) {
        // Each column is looked up anew, so the first entry of a duplicated
        // enumerator decides.
        const CSpalte* erste = finde(s.fenumerator, true);
        if (erste && erste->fhat_gui_name && erste->fgui_name == name)
            return s.fenumerator;
    }
    return kNichtGesetzt;
}

// Takes the recorded position as a hint, checks it against the list and otherwise searches from
// the start.
int CDBTabelle::suche_position_in(const std::vector<unsigned int>& liste, unsigned int enumerator) const
{
    int position = -1;
    if (enumerator < fart_positionen_flach.size()) {
        position = fart_positionen_flach[enumerator];
    } else if (enumerator >= kFlacheEnumeratoren) {
        // Only for large enumerators; a small one beyond the flat index has no entry in the map
        // either.
        const auto it = fart_positionen.find(enumerator);
        if (it != fart_positionen.end()) position = it->second;
    }
    // The hint belongs to the enumerator's first kind list, while the caller may pass another. For
    // a column typed s and then i, the recorded position is the one in the string list; if the int
    // list holds something else there, the search below finds the right place.
    if (position >= 0 && position < static_cast<int>(liste.size()) &&
        liste[static_cast<size_t>(position)] == enumerator)
        return position;
    return position_in(liste, enumerator);
}

int CDBTabelle::position_in(const std::vector<unsigned int>& liste, unsigned int enumerator)
{
    for (size_t i = 0; i < liste.size(); ++i)
        if (liste[i] == enumerator)
            return static_cast<int>(i);
    return -1;
}
