/*
 * Converts two-character codes into type numbers and type numbers into display texts, from fixed
 * tables or from the catalogue. The code parsers are plain table lookups through nach_zeichen and
 * do not depend on the variant; the list and text functions choose their source on each call. When
 * they read the catalogue, they run its entries through the same parsers with exakt true, so the
 * order of the catalogue becomes the order of the lists.
 */
#include "zevav/model/stationsarten.h"

#include "zevav/model/cinfobasis.h"
#include "zevav/model/infobasis_einstellungen.h"

#include "foundation/db/enetzwerte.h"

#include <QCoreApplication>

namespace {

// Callers tell a miss from a hit by this value alone, so it has to lie outside the tables; 0 would
// not do, being a valid switchgear number.
constexpr int NICHT_GESETZT = 99999999;

CQString tr(const char* text) { return CQString(QCoreApplication::translate("QObject", text)); }

// What this unit reads of an entry of "Fehlerort_B".
struct SKatalogeintrag {
    CQString gruppe;
    CQString schluessel;
    CQString text;
    CQString code;
};

std::vector<SKatalogeintrag> katalog_b()
{
    std::vector<SKatalogeintrag> eintraege;
    for (const CInfoEintrag& e : gib_eingebaute_infobasis("Fehlerort_B").eintraege())
        eintraege.push_back({e.fvater, e.fcode, e.fkurztext, e.fkennung});
    return eintraege;
}

// Number of the second character in the list, or NICHT_GESETZT.
int nach_zeichen(const CQString& code, char erstes, const char* zweite, const int* nummern, bool exakt)
{
    // The length test comes first because at(0) and at(1) need both characters. "361" is refused
    // with exakt and read as "36" without it.
    if (exakt ? code.size() != 2 : code.size() < 2) return NICHT_GESETZT;
    if (code.at(0) != QLatin1Char(erstes)) return NICHT_GESETZT;
    for (int i = 0; zweite[i]; ++i)
        if (code.at(1) == QLatin1Char(zweite[i])) return nummern[i];
    return NICHT_GESETZT;
}

// Null for a number without a fixed text, such as 6, 9 or 12, lets gib_stationsart_text go on to
// the catalogue. The texts are translation keys that still have to pass through tr.
const char* fester_stationstext(int nummer)
{
    switch (nummer) {
    case 0: return "Sonstige";
    case 1: return "Freiluft luftisoliert";
    case 2: return "Innenraum luftisoliert offen";
    case 3: return "Innenraum luftisoliert metallgekapselt";
    case 4: return "Gasisoliert";
    case 5: return "Ringkabel/Anlage";
    case 7: return "Einbau luftisoliert";
    case 8: return "Einbau gasisoliert";
    case 10: return "Gebäude luftisoliert";
    case 11: return "Gebäude gasisoliert";
    case 13: return "Kompakt luftisoliert";
    case 14: return "Kompakt gasisoliert";
    case 15: return "Mast";
    case 16: return "Ortsnetz sonstige";
    case 17: return "Summe Stationen";
    case 20: return "Kundenstationen";
    case 26: return "Ortsnetzstationen fernsteuerbar";
    default: return nullptr;
    }
}

bool ist_variante_23() { return !ist_nicht_variante_23(); }

}  // namespace

int gib_stationsart_zu_code(const CQString& code, bool schaltanlage, bool exakt)
{
    // The position in the character string picks the number: "36" is the fourth of "125678" and
    // gives 3, "4K" is the third of "EGKMT" and gives 13, "33" gives none.
    static const int schaltanlagen[] = {0, 1, 2, 3, 4, 5};
    static const int stationen[] = {7, 10, 13, 15, 16};
    return schaltanlage ? nach_zeichen(code, '3', "125678", schaltanlagen, exakt)
                        : nach_zeichen(code, '4', "EGKMT", stationen, exakt);
}

int gib_leitungsart_zu_code(const CQString& code, bool exakt)
{
    static const int leitungen[] = {15, 12, 13, 11, 14, 16, 17, 18};
    return nach_zeichen(code, '2', "ABCDEFGH", leitungen, exakt);
}

std::vector<int> gib_stationsarten(bool schaltanlage, bool mit_summe)
{
    if (!ist_variante_23()) {
        if (schaltanlage) return {1, 2, 3, 4, 5, 0};
        std::vector<int> arten = {15, 13, 14, 10, 11, 7, 8, 16};
        // The total 17 appears only in this fixed list; the catalogue branch does not look at
        // mit_summe.
        if (mit_summe) arten.push_back(17);
        arten.push_back(26);
        arten.push_back(20);
        return arten;
    }
    std::vector<int> arten;
    for (const SKatalogeintrag& e : katalog_b()) {
        const int nummer = gib_stationsart_zu_code(e.code, schaltanlage, true);
        if (nummer != NICHT_GESETZT) arten.push_back(nummer);
    }
    // No code maps to 20, so the catalogue loop cannot deliver it.
    if (!schaltanlage) arten.push_back(20);
    return arten;
}

std::vector<int> gib_leitungsarten()
{
    if (!ist_variante_23()) return {15, 12, 13, 11, 14, 16, 17, 18};
    std::vector<int> arten;
    for (const SKatalogeintrag& e : katalog_b()) {
        const int nummer = gib_leitungsart_zu_code(e.code, true);
        if (nummer != NICHT_GESETZT) arten.push_back(nummer);
    }
    return arten;
}

CQString gib_stationsart_text(int nummer)
{
    if (nummer == 20) return tr("Kundenstationen");
    if (!ist_variante_23())
        if (const char* text = fester_stationstext(nummer)) return tr(text);
    for (const SKatalogeintrag& e : katalog_b()) {
        int n = gib_stationsart_zu_code(e.code, true, true);
        if (n == NICHT_GESETZT) n = gib_stationsart_zu_code(e.code, false, true);
        if (n == nummer) return e.text;
    }
    return CQString("?");
}

CQString gib_leitungsart_text(int nummer)
{
    // The line parser yields 11 to 18 only, so these two numbers get their texts before the source
    // is chosen.
    if (nummer == 9) return tr("Stromkreislänge Freileitungen");
    if (nummer == 10) return tr("Trassenlänge Mehrfachleitung");
    if (!ist_variante_23()) return gib_netzwert_name(static_cast<unsigned>(nummer));
    for (const SKatalogeintrag& e : katalog_b())
        if (gib_leitungsart_zu_code(e.code, true) == nummer) return e.text;
    return CQString("?");
}

CQString gib_stationsgruppe_text(bool schaltanlage)
{
    if (!ist_variante_23()) return tr(schaltanlage ? "Schaltanlagen" : "Stationen");
    // The first entry of the wanted kind decides the heading: its gruppe is looked up among the
    // same entries, and without a parent the text is empty.
    const std::vector<SKatalogeintrag> eintraege = katalog_b();
    for (const SKatalogeintrag& e : eintraege) {
        if (gib_stationsart_zu_code(e.code, schaltanlage, true) == NICHT_GESETZT) continue;
        for (const SKatalogeintrag& gruppe : eintraege)
            if (gruppe.schluessel == e.gruppe) return gruppe.text;
        return CQString("");
    }
    return CQString("");
}

int gib_kabelklasse(const ESpannungsgruppe& spannungsgruppe, const CQString& kabeltyp)
{
    const int g = spannungsgruppe;
    // The voltage group settles these cases before the cable type is looked at. Below, whole texts
    // are compared: "N2XSY" gives 5, "N2XS2Y" gives 6, an unlisted or empty text gives 7.
    if (g >= 5 && g <= 7) return 6;
    static const char* const vpe[] = {"N2XS(F)2Y", "N2XS2Y", "NA2XS(F)2Y", "NA2XS2Y"};
    static const char* const pe[] = {"N2XSEY", "N2XSY", "NA2YSY", "A2YHSY"};
    for (const char* typ : vpe)
        if (kabeltyp == QLatin1String(typ)) return 6;
    for (const char* typ : pe)
        if (kabeltyp == QLatin1String(typ)) return 5;
    return 7;
}
