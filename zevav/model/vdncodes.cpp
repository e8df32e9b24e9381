/*
 * Translates between stored one-character codes, enumeration values and display texts. Reading and
 * writing of a code are paired functions, and the small helpers at the top serve the attributes
 * that share the codes "1" to "3". The attributes differ in how they treat a bad value: some
 * throw, some log and go on, others return a placeholder. Several voltage texts and one level
 * mapping ask for the customer version on each call, so the same group can give different results
 * under different versions.
 */
#include "zevav/model/vdncodes.h"

#include "zevav/model/infobasis_einstellungen.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/ci18n.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/meldung.h"

#include <QCoreApplication>

namespace {

constexpr int NICHT_GESETZT = 99999999;

CQString tr(const char* text) { return CQString(QCoreApplication::translate("QObject", text)); }

bool ist_variante_23() { return gib_kundenversion() == 23; }

// The core translation of a message of a free function.
std::string kerntext(const char* text)
{
    return uebersetze(CString(text), funktion_klasse()).als_std_string();
}

const char* const nicht_beruecksichtigt = "Aufzaehlungstyp nicht beruecksichigt";

// The code of 0, 1, 2 as "1", "2", "3".
const char* code_123(int wert)
{
    // Returns nullptr instead of a text of its own so that callers choose the fallback: the
    // network type turns it into "", earth-fault capture and earth wire into "?".
    switch (wert) {
    case 0: return "1";
    case 1: return "2";
    case 2: return "3";
    default: return nullptr;
    }
}

int wert_123(const std::string& code)
{
    if (code == "1") return 0;
    if (code == "2") return 1;
    if (code == "3") return 2;
    // An unknown code becomes the same value as an empty one, so callers cannot tell "4" or " 1"
    // from a missing code.
    return NICHT_GESETZT;
}

void pruefe_sternpunkt_code(int wert)
{
    // The evaluation groupings 5 to 7 are refused here too. Callers rely on this check before they
    // build a digit or index a table of five entries.
    if ((wert < 0 || wert > 4) && wert != NICHT_GESETZT)
        throw CFehler(E_PROGRAMMIERFEHLER, funktion_klasse(), "gib_vdn_sternpunkt",
                      kerntext(nicht_beruecksichtigt));
}

}  // namespace

// ---- voltage group ----

ESpannungsgruppe gib_vdn_spannungsgruppe(const std::string& code)
{
    // The length is tested first, so code[0] exists and longer texts such as "10" do not pass as
    // group 1. "5" gives '5' - '0' = 5, the 110 kV group.
    if (code.size() == 1 && code[0] >= '0' && code[0] <= '7')
        return static_cast<ESpannungsgruppe>(code[0] - '0');
    if (code == "A") return E_SPG_ALLE;
    if (code == "M") return E_SPG_MEHRERE;
    if (code == "N") return E_SPG_KEINE_AUSWIRKUNGEN;
    if (code == "K") return E_SPG_KRAFTWERK;
    // Exactly one blank counts as not set; two blanks go on to the exception.
    if (code.empty() || code == " ") return E_SPG_NICHT_GESETZT;
    CString text = uebersetze(CString("%1 ist unzulaessige Kennung bei Spannungsgruppe"), funktion_klasse());
    text.arg(CString(code));
    throw CFehler(E_FATALER_FEHLER, funktion_klasse(), "gib_vdn_spannungsgruppe", text.als_std_string());
}

std::string gib_vdn_spannungsgruppe_code(const ESpannungsgruppe& gruppe)
{
    const int g = gruppe;
    // Inverse of the digit case in the reader: group 5 gives '0' + 5, the character '5'.
    if (g >= 0 && g <= 7) return std::string(1, static_cast<char>('0' + g));
    switch (g) {
    case E_SPG_ALLE: return "A";
    case E_SPG_MEHRERE: return "M";
    case E_SPG_KEINE_AUSWIRKUNGEN: return "N";
    case E_SPG_KRAFTWERK: return "K";
    case E_SPG_NICHT_GESETZT: return std::string();
    // The levels 10 to 13 and the total 21 have a text but no code and end here. Writing continues
    // after the warning, and the empty result reads back as not set.
    default:
        protokolliere_meldung(E_WARNUNG, funktion_klasse(), CQString("gib_vdn_spannungsgruppe"),
                              tr(nicht_beruecksichtigt));
        return std::string();
    }
}

namespace {

// Texts of the named values shared by both voltage texts.
bool sondertext(int g, CQString* text)
{
    const char* t = nullptr;
    switch (g) {
    case E_SPG_EBENE_NS: t = "NS"; break;
    case E_SPG_EBENE_MS: t = "MS"; break;
    case E_SPG_EBENE_HS: t = "HS"; break;
    case E_SPG_EBENE_HOES: t = "HöS"; break;
    case E_SPG_ALLE: t = "Alle"; break;
    case E_SPG_GESAMT: t = "Gesamt"; break;
    case E_SPG_MEHRERE: t = "Mehrere Spg.-Gruppen"; break;
    case E_SPG_KEINE_AUSWIRKUNGEN: t = "keine Auswirkungen"; break;
    case E_SPG_KRAFTWERK: t = "Kraftwerk"; break;
    case E_SPG_NICHT_GESETZT: t = "keine Angabe"; break;
    // The target text is left unchanged in this case; callers must use it only after true.
    default: return false;
    }
    *text = tr(t);
    return true;
}

// Number part of the voltage text ("0.4" aside), by the customer version.
const char* spannungszahl(int g)
{
    // The group test stands before the version query, so the version is not asked for where it
    // makes no difference, such as groups 3 and 7.
    const bool v23 = (g == 1 || g == 2 || g == 4 || g == 5 || g == 6) && ist_variante_23();
    switch (g) {
    case 1: return v23 ? "12" : "10";
    case 2: return v23 ? "24" : "20";
    case 3: return "30";
    case 4: return v23 ? "69" : "60";
    case 5: return v23 ? "115" : "110";
    case 6: return v23 ? "230" : "220";
    case 7: return "380";
    default: return nullptr;
    }
}

}  // namespace

CQString gib_spannung_text(const ESpannungsgruppe& gruppe)
{
    const int g = gruppe;
    if (g == 0) return CQString(ist_schema_i() ? " < 1" : " .4");
    // The field width 3 pads on the left, so two-digit and three-digit numbers line up: "20"
    // becomes " 20", "380" stays as it is.
    if (const char* zahl = spannungszahl(g))
        return CQString(QStringLiteral("%1").arg(QLatin1String(zahl), 3));
    CQString text;
    if (sondertext(g, &text)) return text;
    return CQString("??");
}

std::string gib_spannung_text_string(const ESpannungsgruppe& gruppe)
{
    return gib_spannung_text(gruppe).toStdString();
}

CQString gib_spannung_text_kv(const ESpannungsgruppe& gruppe)
{
    const int g = gruppe;
    if (g == 0) return CQString(ist_schema_i() ? " < 1 kV" : " .4 kV");
    // Unlike the text without unit, the number is not padded here.
    if (const char* zahl = spannungszahl(g)) return CQString(QString::fromLatin1(zahl) + QStringLiteral(" kV"));
    CQString text;
    if (sondertext(g, &text)) return text;
    return CQString("??");
}

CQString gib_bemessungsspannung_text(const ESpannungsgruppe& gruppe)
{
    const int g = gruppe;
    // Groups 1 and 2 are missing from the test because their rated voltages, 12 and 24 kV, are the
    // same for every customer version.
    const bool v23 = (g == 4 || g == 5 || g == 6) && ist_variante_23();
    switch (g) {
    case 0: return CQString("1 kV");
    case 1: return CQString("12 kV");
    case 2: return CQString("24 kV");
    case 3: return CQString("36 kV");
    case 4: return CQString(v23 ? "69 kV" : "72,5 kV");
    case 5: return CQString(v23 ? "115 kV" : "125 kV");
    case 6: return CQString(v23 ? "230 kV" : "250 kV");
    case 7: return CQString("420 kV");
    default: return CQString("??");
    }
}

double gib_nennspannung_kv(const ESpannungsgruppe& gruppe)
{
    // The numbers do not follow the customer version: group 5 is 110.0 here even where the text
    // says "115". Callers must test for the negative result before calculating with it.
    switch (static_cast<int>(gruppe)) {
    case 0: return 0.4;
    case 1: return 10.0;
    case 2: return 20.0;
    case 3: return 30.0;
    case 4: return 60.0;
    case 5: return 110.0;
    case 6: return 220.0;
    case 7: return 380.0;
    default: return -1.0;
    }
}

int gib_spannungsebene(const ESpannungsgruppe& gruppe, bool hs_ab_60kv)
{
    const int g = gruppe;
    switch (g) {
    // A level maps to itself, so applying the function to its own result changes nothing.
    case 0: case 10: return 10;
    case 1: case 2: case 3: case 11: return 11;
    case 4: return hs_ab_60kv ? 12 : 11;
    case 5: case 12: return 12;
    case 6: case 7: case 13: return 13;
    default: return g;
    }
}

unsigned gib_spannungsebene_zu_gruppe(unsigned gruppe, int jahr)
{
    const unsigned kunde = gib_kundenversion();
    switch (gruppe) {
    case 0: case 10: return 10;
    case 1: case 2: case 3: case 11: return 11;
    // The whole && chain is the condition of the ?: operator. With customer version 5 outside the
    // Austrian variant, 2006 gives level 11 and 2005 gives 12; versions 19 and 23 give 12 for any
    // year.
    case 4: return kunde != 19 && kunde != 23 && !ist_oesterreich_variante() && jahr > 2005 ? 11 : 12;
    case 5: case 12: return 12;
    // Here the customer version moves group 6 down to high voltage; gib_spannungsebene gives 13
    // for it regardless.
    case 6: return kunde == 23 ? 12 : 13;
    case 7: case 13: return 13;
    // Differs from gib_spannungsebene, which would hand back a value such as 20 unchanged.
    default: return 99999999;
    }
}

bool ist_spannungsgruppe_bis_30kv(const ESpannungsgruppe& gruppe)
{
    const int g = gruppe;
    // The level values 10 and 11 give false although they stand for low and medium voltage; pass
    // groups, not levels.
    return g >= 0 && g <= 3;
}

// ---- network type ----

ENetzart gib_vdn_netzart(const std::string& code) { return static_cast<ENetzart>(wert_123(code)); }

std::string gib_vdn_netzart_code(const ENetzart& netzart)
{
    const char* code = code_123(netzart);
    return code ? std::string(code) : std::string();
}

CQString gib_netzart_bezeichnung(const ENetzart& netzart)
{
    switch (static_cast<int>(netzart)) {
    case 0: return tr("Freileitungsnetz");
    case 1: return tr("Gemischtes Netz");
    case 2: return tr("Kabelnetz");
    case 4: return tr("Gesamt");
    case NICHT_GESETZT: return CQString("");
    default: return CQString("??");
    }
}

CQString gib_netzart_beschreibung(const ENetzart& netzart)
{
    switch (static_cast<int>(netzart)) {
    case 0: return tr("Freileitungsnetz (über 90% der Stromkreil. Freileitung)");
    case 1: return tr("Gemischtes Netz  (zwischen 10% und  90% der Stromkreil. Freileitung o. Kabel)");
    case 2: return tr("Kabelnetz (über 90% der Stromkreil. Kabel)");
    case NICHT_GESETZT: return CQString("");
    default: return CQString("??");
    }
}

// ---- earth-fault capture ----

EErdschlusserfassung gib_vdn_erdschluss(const std::string& code)
{
    return static_cast<EErdschlusserfassung>(wert_123(code));
}

std::string gib_vdn_erdschluss_code(const EErdschlusserfassung& erdschluss)
{
    // Must come before code_123, which has no code for this value either and would turn it into
    // "?".
    if (erdschluss == E_ERDSCHLUSS_NICHT_GESETZT) return std::string();
    const char* code = code_123(erdschluss);
    // Values 3 and 4 are written as "?", which the reader turns into not set, so they do not
    // survive a round trip.
    return code ? std::string(code) : std::string("?");
}

CQString gib_erdschluss_bezeichnung(const EErdschlusserfassung& erdschluss)
{
    switch (static_cast<int>(erdschluss)) {
    case 0: return tr("keine");
    case 1: return tr("teilweise");
    case 2: return tr("vollständige");
    case NICHT_GESETZT: return CQString("");
    default: return CQString("??");
    }
}

CQString gib_erdschluss_auswertungstext(const EErdschlusserfassung& erdschluss)
{
    switch (static_cast<int>(erdschluss)) {
    case 0: return tr("keine Erfassung");
    case 1: return tr("teilweise Erfassung");
    case 2: return tr("vollständige Erfassung");
    case 3: return tr("k.A.");
    case 4: return tr("Gesamt");
    case NICHT_GESETZT: return CQString("");
    default: return CQString("??");
    }
}

// ---- earth wire ----

EErdseil gib_vdn_erdseil(const std::string& code) { return static_cast<EErdseil>(wert_123(code)); }

std::string gib_vdn_erdseil_code(const EErdseil& erdseil)
{
    if (erdseil == E_ERDSEIL_NICHT_GESETZT) return std::string();
    const char* code = code_123(erdseil);
    return code ? std::string(code) : std::string("?");
}

// ---- star-point treatment ----

ESternpunkt gib_vdn_sternpunkt(const std::string& code)
{
    // "0" is a value of its own, "no statement", and stays distinct from the empty code for not
    // set.
    if (code.size() == 1 && code[0] >= '0' && code[0] <= '4') return static_cast<ESternpunkt>(code[0] - '0');
    if (code.empty()) return E_STERNPUNKT_NICHT_GESETZT;
    protokolliere_meldung(E_WARNUNG, funktion_klasse(), CQString("gib_vdn_sternpunkt"),
                          CQString(tr("%1 ist unzulassige Kennung bei Sternpunkt")
                                       .arg(QString::fromStdString(code))));
    // A bad code such as "7" is replaced for good: written back, it becomes "0".
    return E_STERNPUNKT_KEINE_ANGABE;
}

std::string gib_vdn_sternpunkt_code(const ESternpunkt& sternpunkt)
{
    const int s = sternpunkt;
    // Without this check a grouping such as 5 would be written as "5", a code the reader does not
    // accept.
    pruefe_sternpunkt_code(s);
    if (s == NICHT_GESETZT) return std::string();
    return std::string(1, static_cast<char>('0' + s));
}

std::string gib_sternpunkt_kuerzel(const ESternpunkt& sternpunkt)
{
    const int s = sternpunkt;
    pruefe_sternpunkt_code(s);
    static const char* const kuerzel[] = {"KA", "IS", "KO", "NO", "KE"};
    // The table order follows the enumeration values. The not-set value passes the check above, so
    // it must be caught before it is used as an index.
    return s == NICHT_GESETZT ? std::string() : std::string(kuerzel[s]);
}

namespace {

// Text of 0..4 from the table; "" for not set, "??" otherwise.
CQString sternpunkttext(int s, const char* const (&texte)[5])
{
    if (s == NICHT_GESETZT) return CQString("");
    if (s < 0 || s > 4) return CQString("??");
    // An empty entry skips the translation and gives an empty text.
    return texte[s][0] ? tr(texte[s]) : CQString("");
}

}  // namespace

CQString gib_sternpunkt_bezeichnung(const ESternpunkt& sternpunkt)
{
    static const char* const texte[5] = {"keine Angabe", "isoliert", "kompensiert", "niederohmige Erdung",
                                         "kompensiert mit kurzzeitiger Erdung"};
    return sternpunkttext(sternpunkt, texte);
}

CQString gib_sternpunkt_beschreibung(const ESternpunkt& sternpunkt)
{
    static const char* const texte[5] = {"keine Angabe", "isolierter Sternpunkt", "Erdschlusskompensation",
                                         "niederohmige Sternpunkterdung", "vorübergehend niederohmige Erdung"};
    return sternpunkttext(sternpunkt, texte);
}

CQString gib_sternpunkt_kurztext(const ESternpunkt& sternpunkt)
{
    // Value 0 is blank in this table, while the two longer texts spell it out.
    static const char* const texte[5] = {"", "isoliert", "kompensiert", "geerdet", "temp. geerdet"};
    return sternpunkttext(sternpunkt, texte);
}

CQString gib_sternpunkt_auswertungstext(const ESternpunkt& sternpunkt)
{
    // A switch instead of the shared table, since the groupings 5 to 7 have texts here as well.
    switch (static_cast<int>(sternpunkt)) {
    case 0: return tr("k.A.");
    case 1: return tr("isoliert");
    case 2: return tr("kompensiert");
    case 3: return tr("niederohmig");
    case 4: return tr("knospe");
    case 5: return tr("komp./iso.");
    case 6: return tr("1,2 oder 4");
    case 7: return tr("Gesamt");
    case NICHT_GESETZT: return CQString("");
    default: return CQString("??");
    }
}

// ---- category match ----

bool passt_kabelisolierung(const int& a, const int& b) { return a == b || a == 9 || b == 9; }
