/*
 * Builds the column set for the list of a fault's stages and supplies the texts and ordering of
 * its cells. Columns follow from the fault's voltage level, capture mode and year and from the
 * customer version; each carries a function that turns one stage into a QVariant, with an invalid
 * QVariant for a missing value. Times and durations become text under the same time-format
 * setting. Sorting works on the finished cells, not on the stages: each cell is reduced to a key,
 * duration texts are parsed back into numbers, and the result is an order of indices.
 */
#include "zevav/entry/vu_liste_regeln.h"

#include "zevav/db/bolvnek_stationen.h"
#include "zevav/db/datenbank_oeffnen.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/stromglobal.h"
#include "zevav/model/vutyptexte.h"

#include "foundation/gui/covmisc.h"
#include "foundation/shell/registrierung_anwendung.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/widgets/czeitvdn.h"
#include "foundation/widgets/zeittexte.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QTime>

#include <algorithm>
#include <numeric>

namespace {

// Marks a missing number in the model. It is tested for equality before a value reaches a cell, so
// the figure itself is not displayed by the helpers below.
constexpr int NG = 99999999;
// The same marker for floating-point values. A double holds this integer exactly, so the plain
// equality test in reell is reliable.
constexpr double NGD = 99999999.0;

// The context string is part of the translation key. Column headings and the search in
// gib_vu_beginn_index both go through here, so they get the same wording.
QString tr_liste(const char* text) { return QCoreApplication::translate("CVU_liste", text); }

using Zelle = std::function<QVariant(const CVersorgungsstufen&, int)>;

// Takes 64 bits so that differently sized counts can be passed, but stores an int: art_von knows
// int as a number, while a 64-bit variant would be compared as text. Values must fit an int.
QVariant ganz(int64_t wert)
{
    if (wert == NG) return QVariant();
    return QVariant(static_cast<int>(wert));
}

QVariant reell(double wert)
{
    if (wert == NGD) return QVariant();
    return QVariant(wert);
}

QVariant text(const CQString& t) { return QVariant(QString(t)); }

// The cell holds a translated letter, not a bool, so such a column is sorted by text.
QVariant ja_nein(bool ja) { return QVariant(ja ? tr_liste("J") : tr_liste("N")); }

// A positive width is given as is; the tables below also pass -1 and -2 as special values. Of
// these, -2 marks the two time columns and is what gib_vu_beginn_index looks for, so it must not
// be reused carelessly.
SVuSpalte spalte(const QString& kopf, int breite, EVuAusrichtung ausrichtung, Zelle zelle)
{
    SVuSpalte s;
    s.kopf = kopf;
    s.breite = breite;
    s.ausrichtung = ausrichtung;
    s.zelle = std::move(zelle);
    return s;
}

constexpr auto R = EVuAusrichtung::Rechts;
constexpr auto M = EVuAusrichtung::Mitte;
constexpr auto L = EVuAusrichtung::Links;
constexpr auto K = EVuAusrichtung::Keine;

// A stage type 1 of a fault outside capture modes 2 and 3.
bool ist_lv_trafo(const CVersorgungsstufen& v)
{
    // A stage without a fault passes this test and is then judged by its type alone.
    const CStoerung* st = v.gib_stoerung();
    if (st && st->ist_erfassungsmodus_2_oder_3()) return false;
    return v.gib_vutyp() == 1;
}

QVariant typtext(const CVersorgungsstufen& v)
{
    // Without a fault, voltage level and capture mode are passed as 0, so a name can still be
    // looked up from the type.
    const CStoerung* st = v.gib_stoerung();
    if (!st) return QVariant(QString(gib_vutyp_name(v.gib_vutyp(), 0, 0)));
    return QVariant(QString(gib_vutyp_name(v.gib_vutyp(), st->gib_spannungsebene(), st->gib_erfassungsmodus())));
}

// These functions share the signature of Zelle so that they can be put into a column directly. The
// int is the running row number, which they ignore.
QVariant netzbenutzer(const CVersorgungsstufen& v, int) { return ganz(v.gib_anz_unterbr_kunden_geregelt()); }
QVariant energie(const CVersorgungsstufen& v, int) { return reell(v.gib_energie()); }
QVariant stationen(const CVersorgungsstufen& v, int) { return ganz(v.gib_anz_unterbr_stationen_direkt()); }
QVariant scheinleistung(const CVersorgungsstufen& v, int) { return reell(v.gib_unterbr_scheinleistung()); }
QVariant wirkleistung(const CVersorgungsstufen& v, int) { return reell(v.gib_unterbr_wirkleistung_direkt()); }
QVariant sttext(const CVersorgungsstufen& v, int) { return text(v.gib_sttext()); }
QVariant stkennung(const CVersorgungsstufen& v, int) { return text(v.gib_stkennung()); }
QVariant droenmel(const CVersorgungsstufen& v, int) { return text(v.gib_droenmel_station_text()); }
QVariant uw(const CVersorgungsstufen& v, int) { return text(v.gib_uw()); }
QVariant abgang(const CVersorgungsstufen& v, int) { return text(v.gib_abgang()); }
QVariant gemeinde(const CVersorgungsstufen& v, int) { return text(v.gib_gemeinde()); }
QVariant kennung_teil3(const CVersorgungsstufen& v, int)
{
    // The split delivers two further parts through these variables; they are dropped and the
    // returned part alone becomes the cell.
    CQString uwt, abg;
    return text(CBolvnek_stationen::zerlege_stationskennung(v.gib_stkennung(), uwt, abg));
}

// A heading setting counts when it is neither empty nor begins with "<".
QString kopf_einstellung(const char* stamm, int ebene)
{
    registriere_anwendung_einstellungen();
    // Level 0 is low voltage, 1 medium, and every other value counts as high. For example, stem
    // "statid" with level 1 reads the setting whose name ends in "statid_ms".
    const char* endung = ebene == 0 ? "_ns" : ebene == 1 ? "_ms" : "_hs";
    const QString t = gib_text_einstellung(std::string("/Orvesta/Zevav/VU/") + stamm + endung);
    if (t.isEmpty() || t.startsWith(QLatin1Char('<'))) return QString();
    return t;
}

// The settings decide whether these columns exist at all. With both headings set, each column gets
// breite_beide, for example 120 and 120 from spalten_ns; with one set, it gets 300; with none,
// nothing is added.
void stationsspalten(std::vector<SVuSpalte>& s, int ebene, int breite_beide)
{
    const QString id = kopf_einstellung("statid", ebene);
    const QString nam = kopf_einstellung("statnam", ebene);
    const int breite = !id.isEmpty() && !nam.isEmpty() ? breite_beide : 300;
    if (!id.isEmpty()) s.push_back(spalte(id, breite, L, stkennung));
    if (!nam.isEmpty()) s.push_back(spalte(nam, breite, L, sttext));
}

// Lays out the low-voltage part: first the figures that depend on the capture mode, then the
// columns naming the place, which depend on the customer version kv.
void spalten_ns(std::vector<SVuSpalte>& s, const CStoerung& st, unsigned kv)
{
    const bool m23 = st.ist_erfassungsmodus_2_oder_3();
    if (m23) {
        s.push_back(spalte(tr_liste("Unterbr.\nNetz-\nbenutzer"), 80, R, netzbenutzer));
        s.push_back(spalte(tr_liste("Nicht gel.\nEnergie\n[MWh]"), 80, R, energie));
    } else {
        // The heading changes with the year of the fault, NK up to 2005 and LV from 2006, while
        // the cell function stays the same.
        s.push_back(spalte(st.gib_jahr() <= 2005 ? tr_liste("Unterbr.\nNK") : tr_liste("Unterbr.\nLV"), 60, R,
                           netzbenutzer));
        if (st.gilt_modusregel(false) || st.gib_erfassungsmodus() == 4)
            s.push_back(spalte(tr_liste("Unterbr.\nTyp"), 90, M, [](const CVersorgungsstufen& v, int) {
                return typtext(v);
            }));
    }
    // Customer versions use the same stage fields for different things, so the heading tells the
    // meaning and not the getter. Version 1 shows gib_abgang as Ortsteil, version 24 shows gib_uw
    // as Netzbezirk. Check the version before reusing a field.
    switch (kv) {
    case 1:
        s.push_back(spalte(tr_liste("TS-Name"), -1, M, [](const CVersorgungsstufen& v, int) {
            return text(v.gib_ts_name());
        }));
        s.push_back(spalte(tr_liste("TS-Nummer"), -1, M, [](const CVersorgungsstufen& v, int) {
            return text(v.gib_ts_nummer());
        }));
        s.push_back(spalte(tr_liste("Ortsteil"), -1, M, abgang));
        s.push_back(spalte(tr_liste("Gemeinde"), -1, M, gemeinde));
        break;
    case 5: s.push_back(spalte(tr_liste("Abzweig"), -1, K, sttext)); break;
    case 24:
        s.push_back(spalte(tr_liste("Kennung"), 70, M, stkennung));
        s.push_back(spalte(tr_liste("Bezeichung"), 200, M, sttext));
        s.push_back(spalte(tr_liste("Netzbezirk"), 90, M, uw));
        s.push_back(spalte(tr_liste("Netzgemeinde"), 90, M, gemeinde));
        break;
    case 28:
        s.push_back(spalte(tr_liste("TP"), -1, M, sttext));
        s.push_back(spalte(tr_liste("Station"), -1, M, stkennung));
        break;
    case 36: s.push_back(spalte(tr_liste("Station"), -1, K, sttext)); break;
    case 41: s.push_back(spalte(tr_liste("Station"), 300, K, stkennung)); break;
    case 43: s.push_back(spalte(tr_liste("Gemeinde"), 300, K, gemeinde)); break;
    // Versions without a case of their own take their headings from the settings and may therefore
    // end up with no station column.
    default: stationsspalten(s, 0, 120); break;
    }
}

// Medium voltage in capture modes 2 and 3: five fixed columns for every version, then the
// version's own.
void spalten_ms_23(std::vector<SVuSpalte>& s, unsigned kv)
{
    s.push_back(spalte(tr_liste("Unterbr.\nNetz-\nbenutzer"), 80, R, netzbenutzer));
    s.push_back(spalte(tr_liste("Unterbr.\nSr [MVA]"), 80, R, scheinleistung));
    s.push_back(spalte(tr_liste("Nicht gel.\nEnergie\n[MWh]"), 80, R, energie));
    s.push_back(spalte(tr_liste("Unterbr.\nUmspannst."), 80, R, stationen));
    s.push_back(spalte(tr_liste("MS-MS\nTrafo"), 55, M, [](const CVersorgungsstufen& v, int) {
        return ja_nein(v.ist_vutyp_ms_hs());
    }));
    switch (kv) {
    case 5: s.push_back(spalte(tr_liste("Stations-\nname"), 200, K, sttext)); break;
    case 16:
    case 22:
        // Versions 16 and 22 show one part of the station identifier, the one kennung_teil3
        // extracts, instead of the whole text.
        s.push_back(spalte(tr_liste("Stations-\nkennung"), -1, M, kennung_teil3));
        s.push_back(spalte(tr_liste("Stations-\nname"), -1, M, sttext));
        break;
    case 24:
        s.push_back(spalte(tr_liste("Kennung"), 70, M, stkennung));
        s.push_back(spalte(tr_liste("Bezeichung"), 70, M, sttext));
        // Power and customer count come from text fields here, so unlike the figures built with
        // ganz or reell these two columns are sorted as text.
        s.push_back(spalte(tr_liste("Inst.\nLeistung"), 70, M, abgang));
        s.push_back(spalte(tr_liste("Angeschl.-\nKunden"), 70, M, droenmel));
        s.push_back(spalte(tr_liste("Netzbezirk"), 90, M, uw));
        s.push_back(spalte(tr_liste("Netzgemeinde"), 90, M, gemeinde));
        break;
    case 25:
        s.push_back(spalte(tr_liste("Kennung"), -1, M, stkennung));
        s.push_back(spalte(tr_liste("Bezeichnung"), -1, M, sttext));
        break;
    // The empty case is needed: without it version 41 would reach the default and could gain
    // station columns from the settings.
    case 41: break;
    default: stationsspalten(s, 1, 120); break;
    }
}

// Type text or LV-transformer flag of the other modes of medium and high
// voltage; lv_breite is the width of the flag column.
void typspalten(std::vector<SVuSpalte>& s, const CStoerung& st, unsigned kv, int lv_breite)
{
    // The type text takes precedence over the flag, so a list has one of the two columns or none.
    // A fault of 2005 or earlier that meets none of these conditions gets neither.
    if (st.gilt_modusregel(false) || st.gib_erfassungsmodus() == 4 || kv == 33) {
        s.push_back(spalte(tr_liste("Unterbr.\nTyp"), 90, M, [](const CVersorgungsstufen& v, int) {
            return typtext(v);
        }));
    } else if (st.gib_jahr() >= 2006) {
        s.push_back(spalte(tr_liste("LV-\nTransf."), lv_breite, M, [](const CVersorgungsstufen& v, int) {
            return ja_nein(ist_lv_trafo(v));
        }));
    }
}

void spalten_ms(std::vector<SVuSpalte>& s, const CStoerung& st, unsigned kv, int mit_trafodaten)
{
    // The fault is captured either by interrupted apparent power or by number of stations, so
    // exactly one of these columns leads the list.
    if (st.ist_mva_erfassung())
        s.push_back(spalte(tr_liste("Unterbr.\nSr [MVA]"), 65, R, scheinleistung));
    else
        s.push_back(spalte(tr_liste("Unterbr.\nStat."), 60, R, stationen));
    // Depends on a global setting and not on the fault, so the same fault can show or lack this
    // column.
    if (ist_kundengenaue_erfassung()) s.push_back(spalte(tr_liste("Unterbr.\nNK"), 70, R, netzbenutzer));
    typspalten(s, st, kv, 50);
    switch (kv) {
    case 1:
        s.push_back(spalte(tr_liste("Trafoname"), -1, M, [](const CVersorgungsstufen& v, int) {
            return text(v.gib_trafoname());
        }));
        s.push_back(spalte(tr_liste("Trafo-Typ"), -1, M, [](const CVersorgungsstufen& v, int) {
            return text(v.gib_trafotyp());
        }));
        s.push_back(spalte(tr_liste("TS-Name"), -1, M, [](const CVersorgungsstufen& v, int) {
            return text(v.gib_ts_name());
        }));
        s.push_back(spalte(tr_liste("TS-Nummer"), -1, M, [](const CVersorgungsstufen& v, int) {
            return text(v.gib_ts_nummer());
        }));
        s.push_back(spalte(tr_liste("TS-FNN-Fkt."), -1, M, [](const CVersorgungsstufen& v, int) {
            return text(v.gib_ts_typ());
        }));
        s.push_back(spalte(tr_liste("Gemeinde"), -1, M, gemeinde));
        s.push_back(spalte(tr_liste("Skr./Feld"), -1, M, abgang));
        s.push_back(spalte(tr_liste("E-Gebiet"), -1, M, droenmel));
        s.push_back(spalte(tr_liste("UW/SW/SST"), -1, M, uw));
        s.push_back(spalte(tr_liste("LV"), -1, M, [](const CVersorgungsstufen& v, int) {
            return text(v.gib_lv_name());
        }));
        s.push_back(spalte(tr_liste("LV-Nr."), -1, M, [](const CVersorgungsstufen& v, int) {
            return text(v.gib_lv_nummer());
        }));
        s.push_back(spalte(tr_liste("Art"), -1, M, [](const CVersorgungsstufen& v, int) {
            return text(v.gib_branche());
        }));
        break;
    case 2:
        // For version 2 the value 0 adds a station count and 1 adds the four transformer and
        // operator columns; any other value adds neither.
        if (mit_trafodaten == 0)
            s.push_back(spalte(tr_liste("Anzahl\nunterbr.\nUmsp.-Stat."), -1, R, stationen));
        s.push_back(spalte(tr_liste("Stationsname"), 250, M, sttext));
        s.push_back(spalte(tr_liste("Stations-\nkennung"), 170, M, stkennung));
        if (mit_trafodaten == 1) {
            s.push_back(spalte(tr_liste("Trafo-\nkennung"), 170, M, [](const CVersorgungsstufen& v, int) {
                // For version 2 the transformer data sit in fields named for other things: the
                // identifier in gib_gemeindeschluessel, the class in gib_kundenname, and the
                // operator's name and number in gib_droenmel_station_text and gib_abgang.
                return text(v.gib_gemeindeschluessel());
            }));
            s.push_back(spalte(tr_liste("Trafo-\nklasse"), 170, M, [](const CVersorgungsstufen& v, int) {
                return text(v.gib_kundenname());
            }));
            s.push_back(spalte(tr_liste("Netzbetreiber-\nname"), 170, M, droenmel));
            s.push_back(spalte(tr_liste("Netzbetreiber-\nnummer"), 170, M, abgang));
        }
        break;
    case 3:
        s.push_back(spalte(tr_liste("Stationskennung"), 120, M, stkennung));
        s.push_back(spalte(tr_liste("Stationsname"), 200, M, sttext));
        break;
    case 10:
        s.push_back(spalte(tr_liste("Umspann-\nanlage"), -1, M, stkennung));
        s.push_back(spalte(tr_liste("Bezeichung"), -1, M, sttext));
        break;
    case 20:
        s.push_back(spalte(tr_liste("Kennung"), -1, M, stkennung));
        s.push_back(spalte(tr_liste("Stationsname"), -1, M, sttext));
        break;
    case 28:
        s.push_back(spalte(tr_liste("TP"), -1, L, sttext));
        s.push_back(spalte(tr_liste("Station"), -1, L, stkennung));
        break;
    case 36:
        s.push_back(spalte(tr_liste("Stationsname"), -1, M, sttext));
        s.push_back(spalte(tr_liste("UW/SSt"), -1, M, uw));
        s.push_back(spalte(tr_liste("Abgang"), -1, M, abgang));
        s.push_back(spalte(tr_liste("Ortsteil"), -1, M, droenmel));
        break;
    case 41: s.push_back(spalte(tr_liste("Station"), 300, L, stkennung)); break;
    case 43: s.push_back(spalte(tr_liste("Gemeinde"), 300, K, gemeinde)); break;
    default:
        // Versions 17 and 23 share the configurable station columns with the rest and append one
        // column of their own, which is why they are tested here and have no case above.
        stationsspalten(s, 1, 130);
        if (kv == 17) s.push_back(spalte(QStringLiteral("TP SAP-PM"), 300, L, droenmel));
        if (kv == 23)
            s.push_back(spalte(tr_liste("Service"), -1, L, [](const CVersorgungsstufen& v, int) {
                return text(CVersorgungsstufen::gib_area_code(v.gib_area()));
            }));
        break;
    }
}

// High voltage in capture modes 2 and 3. It differs from the medium-voltage counterpart in showing
// interrupted active power instead of apparent power and in having no MS-MS column.
void spalten_hs_23(std::vector<SVuSpalte>& s, unsigned kv)
{
    s.push_back(spalte(tr_liste("Unterbr.\nNetz-\nbenutzer"), 80, R, netzbenutzer));
    s.push_back(spalte(tr_liste("Unterbr.\nWirkleistung\n[MW]"), 80, R, wirkleistung));
    s.push_back(spalte(tr_liste("Nicht gel.\nEnergie\n[MWh]"), 80, R, energie));
    s.push_back(spalte(tr_liste("Unterbr.\nUmspannst."), 80, R, stationen));
    switch (kv) {
    case 5: s.push_back(spalte(tr_liste("Stations-\nname"), 300, M, sttext)); break;
    case 16:
    case 22:
        s.push_back(spalte(tr_liste("Stations-\nkennung"), -1, M, kennung_teil3));
        s.push_back(spalte(tr_liste("Stations-\nname"), -1, M, sttext));
        break;
    // These three versions stop at the four common columns; the settings are not consulted for
    // them.
    case 24:
    case 25:
    case 41: break;
    default: stationsspalten(s, 2, 135); break;
    }
}

void spalten_hs(std::vector<SVuSpalte>& s, const CStoerung& st, unsigned kv)
{
    s.push_back(spalte(tr_liste("Unterbr.\nWirkl. [MW]"), 70, R, wirkleistung));
    // The load before the fault is shown in capture mode 4 alone. The same mode also makes
    // typspalten choose the type text over the flag.
    if (st.gib_erfassungsmodus() == 4)
        s.push_back(spalte(tr_liste("Werkslast [MW]\nvor der Störung"), 70, R,
                           [](const CVersorgungsstufen& v, int) { return reell(v.gib_werkslast()); }));
    typspalten(s, st, kv, 60);
    switch (kv) {
    case 1:
        s.push_back(spalte(tr_liste("Tr.Name"), -1, M, [](const CVersorgungsstufen& v, int) {
            return text(v.gib_trafoname());
        }));
        s.push_back(spalte(tr_liste("Tr.Typ"), -1, M, [](const CVersorgungsstufen& v, int) {
            return text(v.gib_trafotyp());
        }));
        // Version 1 keeps the installed power in the municipality field at this level, so the cell
        // is text although the heading names a unit.
        s.push_back(spalte(tr_liste("Installierte\nLeistung [MVA]"), -1, M, gemeinde));
        s.push_back(spalte(tr_liste("UW/SH"), -1, M, uw));
        s.push_back(spalte(tr_liste("Skr.Feld"), -1, M, abgang));
        break;
    case 2:
        s.push_back(spalte(tr_liste("UW/SW"), 150, M, stkennung));
        s.push_back(spalte(tr_liste("Trafo-\nbezeichung"), 200, M, sttext));
        break;
    case 28:
        s.push_back(spalte(tr_liste("TP"), 150, M, sttext));
        s.push_back(spalte(tr_liste("Station"), 200, M, stkennung));
        break;
    case 41: s.push_back(spalte(tr_liste("Station"), 300, M, stkennung)); break;
    default: stationsspalten(s, 2, 135); break;
    }
}

// The kind of a cell as the comparison tells them apart.
enum EArt : unsigned char { GANZ, VORZEICHENLOS, REELL, DATUM, ZEIT, DATUMZEIT, SONST };

EArt art_von(const QVariant& v)
{
    // Whatever has no case here, including strings and invalid cells, becomes SONST and is
    // compared by its text.
    switch (v.userType()) {
    case QMetaType::Int: return GANZ;
    case QMetaType::UInt: return VORZEICHENLOS;
    case QMetaType::Double:
    case QMetaType::Float: return REELL;
    case QMetaType::QDate: return DATUM;
    case QMetaType::QTime: return ZEIT;
    case QMetaType::QDateTime: return DATUMZEIT;
    default: return SONST;
    }
}

// Leading decimal digits from position i; false when there are none or
// they overflow an int.
bool lies_ziffern(const QString& t, int& i, int& wert)
{
    // Remembers the start so that a position without any digit can be told from a number 0.
    const int anfang = i;
    int64_t summe = 0;
    while (i < t.size() && t[i] >= QLatin1Char('0') && t[i] <= QLatin1Char('9')) {
        summe = summe * 10 + (t[i].unicode() - '0');
        // Checked after every digit, so the 64-bit sum cannot overflow itself. 2147483647 is
        // accepted, 2147483648 fails at its last digit; wert is then left unchanged, though i has
        // already moved.
        if (summe > 2147483647) return false;
        ++i;
    }
    if (i == anfang) return false;
    wert = static_cast<int>(summe);
    return true;
}

// Two digits 00 to 59 at position i.
bool lies_sechziger(const QString& t, int& i, int& wert)
{
    // Ensures both characters exist before they are read. On failure i and wert stay as they were.
    if (i + 2 > t.size()) return false;
    const QChar a = t[i], b = t[i + 1];
    // Limiting the first digit to 5 enforces the range: "59" passes, "60" does not, and neither
    // does a single digit such as "5:".
    if (a < QLatin1Char('0') || a > QLatin1Char('5') || b < QLatin1Char('0') || b > QLatin1Char('9')) return false;
    wert = (a.unicode() - '0') * 10 + (b.unicode() - '0');
    i += 2;
    return true;
}

// What the comparison reads of one cell, read once. The conversions to
// numbers are made only when a numeric cell is compared with it.
struct SSchluessel {
    EArt art = SONST;
    // True for a QString cell only. The other kinds also fill als_text, but are not examined for a
    // duration.
    bool text = false;
    // Tells whether the text was read as a duration; h, m and s carry a meaning only if it is set.
    bool dauer = false;
    int h = 0, m = 0, s = 0;
    // This and the next two fields stay 0 until mit_zahlen is called, so a numeric comparison must
    // not happen before that.
    int als_int = 0;
    unsigned als_uint = 0;
    double als_double = 0;
    QString als_text;
};

SSchluessel schluessel(const QVariant& v, bool mit_sekunden)
{
    SSchluessel k;
    k.art = art_von(v);
    k.text = v.userType() == QMetaType::QString;
    if (k.text) {
        k.als_text = v.toString();
        k.dauer = lies_vu_dauer(k.als_text, mit_sekunden, k.h, k.m, k.s);
    } else {
        k.als_text = v.toString();
    }
    return k;
}

void mit_zahlen(SSchluessel& k, const QVariant& v)
{
    // A cell that cannot be converted yields 0, so an empty cell to the right of a number counts
    // as 0.
    k.als_int = v.toInt();
    k.als_uint = v.toUInt();
    k.als_double = v.toDouble();
}

// Locale-aware; an empty text sorts before every other.
bool text_kleiner(const QString& l, const QString& r)
{
    // Two empty texts must give false in both directions, since the sort needs an ordering in
    // which equal items are not less than each other.
    if (l.isEmpty() || r.isEmpty()) return l.isEmpty() && !r.isEmpty();
    return QString::localeAwareCompare(l, r) < 0;
}

// The kind of the left cell decides, the right one is converted to it.
bool kleiner_mit(const QVariant& l, const QVariant& r, const SSchluessel& kl, const SSchluessel& kr)
{
    // With the int 3 on the left and the text "12" on the right, the right key's als_int is 12 and
    // the result is true.
    switch (kl.art) {
    case GANZ: return kl.als_int < kr.als_int;
    case VORZEICHENLOS: return kl.als_uint < kr.als_uint;
    case REELL: return kr.als_double > kl.als_double;
    case DATUM: return l.toDate() < r.toDate();
    case ZEIT: return l.toTime() < r.toTime();
    case DATUMZEIT: return l.toDateTime() < r.toDateTime();
    case SONST: break;
    }
    // Both sides must be durations, otherwise the plain text decides. As text "10:05" would come
    // before "9:30"; by hours, 9 is less than 10 and the order is right.
    if (kl.text && kr.text && kl.dauer && kr.dauer) {
        if (kl.h != kr.h) return kl.h < kr.h;
        if (kl.m != kr.m) return kl.m < kr.m;
        return kl.s < kr.s;
    }
    return text_kleiner(kl.als_text, kr.als_text);
}

}  // namespace

// The common columns come first, from the number to the duration, then those of the voltage level.
// A fault with none of the three levels keeps just the common ones. mit_trafodaten matters for
// medium voltage outside capture modes 2 and 3 only.
std::vector<SVuSpalte> gib_vu_spalten(const CStoerung& st, int mit_trafodaten)
{
    const unsigned kv = gib_ovmisc_kundenversion();
    const bool m23 = st.ist_erfassungsmodus_2_oder_3();
    std::vector<SVuSpalte> s;
    // kv is captured by value because the function lives on in the returned column after this call
    // has ended. Version 1 shows the stage's stored number, the others the row number handed in by
    // the caller.
    SVuSpalte nr = spalte(tr_liste("Nr."), 25, M, [kv](const CVersorgungsstufen& v, int laufnummer) {
        return kv == 1 ? ganz(v.gib_nr()) : QVariant(laufnummer);
    });
    nr.tooltip = tr_liste("Reihenfolge sortiert nach VU-Beginn und -Ende");
    s.push_back(nr);
    auto relevanz = [](const CVersorgungsstufen& v, int) { return ja_nein(v.ist_vdnrelevant()); };
    // Version 23 gets no relevance column outside capture modes 2 and 3, since neither branch
    // applies to it.
    if (m23) {
        s.push_back(spalte(tr_liste("OE-\nrelev."), 40, M, relevanz));
    } else if (kv != 23) {
        // BNA relevance for a high-voltage fault of capture mode 0.
        const bool fnn = st.gib_erfassungsmodus() != 0 || !st.ist_hochspannung();
        s.push_back(spalte(fnn ? tr_liste("FNN-\nrelev.") : tr_liste("BNA-\nrelev."), 40, M, relevanz));
    }
    if (kv == 24 && st.pruefe_anlass_kategorie())
        s.push_back(spalte(QStringLiteral("S"), 20, K, [](const CVersorgungsstufen& v, int) {
            // The number is turned into text, so this column is sorted by text and not by value.
            return v.gib_int1() == NG ? QVariant() : QVariant(QString::number(v.gib_int1()));
        }));
    s.push_back(spalte(tr_liste("Beginn"), -2, K, [](const CVersorgungsstufen& v, int) {
        // An empty time text becomes an invalid QVariant, so a missing time looks the same to the
        // sort as a missing number.
        const QString t = gib_vu_zeittext(v.gib_beginn_direkt());
        return t.isEmpty() ? QVariant() : QVariant(t);
    }));
    s.push_back(spalte(tr_liste("Ende  "), -2, K, [](const CVersorgungsstufen& v, int) {
        const QString t = gib_vu_zeittext(v.gib_ende_direkt());
        return t.isEmpty() ? QVariant() : QVariant(t);
    }));
    // The second heading line names the format in use. The cells are formatted texts, which the
    // comparison reads back through lies_vu_dauer.
    s.push_back(spalte(tr_liste("Dauer") + QLatin1Char('\n') + gib_dauer_format_text(), 75, R,
                       [](const CVersorgungsstufen& v, int) {
                           const QString t = gib_vu_dauertext(v.gib_beginn_direkt(), v.gib_ende_direkt());
                           return t.isEmpty() ? QVariant() : QVariant(t);
                       }));
    if (st.ist_niederspannung())
        spalten_ns(s, st, kv);
    else if (st.ist_mittelspannung())
        m23 ? spalten_ms_23(s, kv) : spalten_ms(s, st, kv, mit_trafodaten);
    else if (st.ist_hochspannung())
        m23 ? spalten_hs_23(s, kv) : spalten_hs(s, st, kv);
    return s;
}

int gib_vu_beginn_index(const std::vector<SVuSpalte>& spalten)
{
    // Compares the translated heading, so the columns must have been built under the language
    // still active now. The width -2 is required as well, which keeps an ordinary column with an
    // equal heading from matching.
    const QString beginn = tr_liste("Beginn");
    for (size_t i = 0; i < spalten.size(); ++i)
        if (spalten[i].breite == -2 && spalten[i].kopf == beginn) return static_cast<int>(i);
    return -1;
}

QString gib_vu_zeittext(const CZeitVDN& zeit)
{
    if (zeit.ist_ungueltig()) return QString();
    const unsigned zf = gib_zeitformat();
    // A format of 0 leaves the first flag off. The last flag needs both format 2 and an Oracle
    // database, the same condition under which gib_vu_dauertext includes milliseconds.
    return QString::fromStdString(zeit.gib_datum_zeit_text(zf != 0, true, zf == 2 && ist_oracle()));
}

QString gib_vu_dauertext(const CZeitVDN& beginn, const CZeitVDN& ende)
{
    // An end before the beginning gives no text, while equal times pass and give a duration of
    // zero.
    if (beginn.ist_ungueltig() || ende.ist_ungueltig() || ende < beginn) return QString();
    const int32_t diff = CZeitVDN::gib_differenz_sekunden(ende, beginn);
    // Filters the missing-value marker and negative results; the conversion to unsigned further
    // down relies on this.
    if (diff == NG || diff < 0) return QString();
    const unsigned zf = gib_zeitformat();
    if (zf == 2 && ist_oracle()) {
        // The difference is in whole seconds, so the fractions are added separately: 90 seconds
        // with an end at 250 ms and a beginning at 750 ms give 90 + 0.25 - 0.75 = 89.5.
        const double sek = diff + ende.gib_millisek() / 1000.0 - beginn.gib_millisek() / 1000.0;
        return formatiere_dauer_sekunden(sek, true, true);
    }
    return formatiere_dauer_hhmm(static_cast<unsigned>(diff), zf != 0);
}

bool lies_vu_dauer(const QString& t, bool mit_sekunden, int& stunden, int& minuten, int& sekunden)
{
    int i = 0;
    int h = 0;
    // Hours may be left out, so ":05" means 0 hours and 5 minutes. They have no upper limit of 23,
    // so "100:05" is valid too.
    if (!t.startsWith(QLatin1Char(':')) && !lies_ziffern(t, i, h)) return false;
    // The hours may be followed by blanks before the colon.
    while (i < t.size() && t[i].isSpace()) ++i;
    if (i >= t.size() || t[i] != QLatin1Char(':')) return false;
    ++i;
    int m = 0, s = 0;
    if (!lies_sechziger(t, i, m)) return false;
    if (mit_sekunden) {
        if (i >= t.size() || t[i] != QLatin1Char(':')) return false;
        ++i;
        if (!lies_sechziger(t, i, s)) return false;
    }
    // The whole text must be used up. "12:30:00" is therefore no duration when mit_sekunden is
    // false, and "12:30" is none when it is true.
    if (i != t.size()) return false;
    // The results are written after all checks have passed, so a failed call leaves the caller's
    // variables untouched.
    stunden = h;
    minuten = m;
    sekunden = s;
    return true;
}

bool vu_zelle_kleiner(const QVariant& l, const QVariant& r, bool mit_sekunden)
{
    SSchluessel kl = schluessel(l, mit_sekunden);
    SSchluessel kr = schluessel(r, mit_sekunden);
    // Relies on the order of EArt, where the three numeric kinds come first. The left cell alone
    // is tested because its kind selects the comparison, but both sides need their numbers.
    if (kl.art <= REELL) {
        mit_zahlen(kl, l);
        mit_zahlen(kr, r);
    }
    return kleiner_mit(l, r, kl, kr);
}

// Returns original indices in sorted order and leaves the cells in place: for 30, 10, 20 the
// ascending result is 1, 2, 0. Keys are built once per cell, which spares parsing texts again in
// every comparison.
std::vector<int> gib_vu_sortierfolge(const std::vector<QVariant>& zellen, bool absteigend, bool mit_sekunden)
{
    std::vector<SSchluessel> k;
    k.reserve(zellen.size());
    bool zahlen = false;
    for (const QVariant& v : zellen) {
        k.push_back(schluessel(v, mit_sekunden));
        // One numeric cell is enough to require numbers for all keys, since during the sort it can
        // meet any other cell as its left-hand partner.
        zahlen = zahlen || k.back().art <= REELL;
    }
    if (zahlen)
        for (size_t i = 0; i < zellen.size(); ++i) mit_zahlen(k[i], zellen[i]);
    std::vector<int> folge(zellen.size());
    std::iota(folge.begin(), folge.end(), 0);
    const auto kleiner = [&](int a, int b) {
        const size_t x = static_cast<size_t>(a), y = static_cast<size_t>(b);
        return kleiner_mit(zellen[x], zellen[y], k[x], k[y]);
    };
    // Descending swaps the arguments instead of reversing the result, so equal cells keep their
    // original order. For 5, 7, 5 this gives 1, 0, 2; a reversed ascending order would give 1, 2,
    // 0.
    if (absteigend)
        std::stable_sort(folge.begin(), folge.end(), [&](int a, int b) { return kleiner(b, a); });
    else
        std::stable_sort(folge.begin(), folge.end(), kleiner);
    return folge;
}

EUnterbrechungsmodus gib_vu_erwarteter_modus(const CStoerung& st)
{
    // Low voltage yields NS in every capture mode; modes 2 and 3 merge the other levels into OE.
    if (st.ist_erfassungsmodus_2_oder_3())
        return st.ist_niederspannung() ? EUnterbrechungsmodus::NS : EUnterbrechungsmodus::OE;
    if (st.ist_niederspannung()) return EUnterbrechungsmodus::NS;
    if (st.ist_mittelspannung()) return EUnterbrechungsmodus::MS;
    // Also the result for a fault that reports neither low nor medium voltage, as high voltage is
    // not tested explicitly.
    return EUnterbrechungsmodus::HS;
}
