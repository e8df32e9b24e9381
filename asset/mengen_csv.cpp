/*
 * Interprets the split lines of a quantity CSV. The header line yields the years from field index
 * 4 on, a data line yields its object number and description, and single fields yield amounts. The
 * object number then selects the equipment kind from a fixed table. The functions share no state,
 * so the caller pairs years with amounts by column.
 */
#include "asset/mengen_csv.h"

namespace {

// Empty fields, text and decimals such as "3,5" fail. The wide type lets callers check the range
// before they narrow the value.
bool als_ganzzahl(const CQString& feld, long long& zahl)
{
    bool ok = false;
    zahl = feld.trimmed().toLongLong(&ok);
    return ok;
}

}  // namespace

std::vector<uint32_t> lies_mengen_jahreskopf(const CQIOZeileExcel& zeile)
{
    std::vector<uint32_t> jahre;
    const int anzahl = zeile.gib_anzahl();
    if (anzahl < 5) return jahre;
    for (int i = 4; i < anzahl; ++i) {
        long long jahr = 0;
        // The first unusable field ends the list: 2001, 2002, empty, 2004 gives only 2001 and
        // 2002.
        if (!als_ganzzahl(zeile.gib_element(static_cast<unsigned>(i)), jahr) || jahr <= 0 || jahr > 0xFFFFFFFFLL)
            break;
        jahre.push_back(static_cast<uint32_t>(jahr));
    }
    return jahre;
}

EMengenZeile lies_mengen_datenzeile(const CQIOZeileExcel& zeile, SMengenDatenzeile& daten)
{
    if (zeile.gib_anzahl() < 5) return EMengenZeile::zu_kurz;
    long long nummer = 0;
    // The upper limit also keeps the cast to int lossless. A rejected number leaves daten
    // untouched, whereas an empty description is noticed only after both members are written.
    if (!als_ganzzahl(zeile.gib_element(0), nummer) || nummer < 1 || nummer > 1000000) return EMengenZeile::ende;
    daten.objektnummer = static_cast<int>(nummer);
    daten.beschreibung = CQString(zeile.gib_element(1).trimmed());
    if (daten.beschreibung.isEmpty()) return EMengenZeile::ende;
    return EMengenZeile::ok;
}

std::optional<double> lies_mengen_wert(const CQString& feld)
{
    QString text = feld.trimmed();
    // "12,5" gives 12.5, but "1.234,5" becomes "1.234.5" and yields no value.
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double wert = text.toDouble(&ok);
    if (!ok) return std::nullopt;
    return wert;
}

SMengenZuordnung gib_mengen_zuordnung(int objektnummer, const CQString& evunr)
{
    struct SEintrag {
        int nummer;
        int spgruppe;
        uint32_t klasse;
        uint32_t unterklasse;
        uint32_t typ1;
    };
    static const SEintrag tabelle[] = {
        {1, 12, 4, 0, 0},   {2, 12, 3, 0, 0},   {3, 11, 4, 0, 3},   {4, 11, 4, 0, 1},   {5, 11, 4, 0, 2},
        {6, 11, 4, 0, 5},   {7, 11, 3, 0, 1},   {8, 11, 3, 0, 2},   {9, 11, 3, 0, 3},   {12, 10, 4, 0, 0},
        {13, 10, 3, 0, 0},  {15, 12, 1, 5, 0},  {16, 12, 1, 6, 0},  {17, 12, 1, 18, 0}, {18, 12, 1, 2, 0},
        {22, 12, 1, 16, 0}, {23, 11, 5, 1, 0},  {24, 11, 5, 7, 0},  {25, 11, 5, 2, 0},  {26, 11, 2, 0, 0},
        {30, 11, 3, 0, 5},
    };
    SMengenZuordnung z;
    switch (objektnummer) {
    case 10:
    case 11:
    case 14:
    case 19:
    case 20:
    case 21: z.art = SMengenZuordnung::ueberlesen; return z;
    case 30:
        // For "QZT" object 30 stays nicht_zugeordnet; for others the table gives group 11, class
        // 3, typ1 5.
        if (evunr == QLatin1String("QZT")) return z;
        break;
    default: break;
    }
    for (const SEintrag& e : tabelle)
        if (e.nummer == objektnummer) {
            z.art = SMengenZuordnung::zugeordnet;
            z.spgruppe = e.spgruppe;
            z.klasse = e.klasse;
            z.unterklasse = e.unterklasse;
            z.typ1 = e.typ1;
            return z;
        }
    // A number in neither list, such as 27, keeps the defaults with class 99999999.
    return z;
}
