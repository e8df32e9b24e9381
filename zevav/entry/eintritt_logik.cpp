/*
 * Decides, from plain values, how the force-majeure inputs, the operator field, the comment and
 * the end time of an occurrence behave. The functions hand back enums, flags, texts or times, and
 * applying them is left to the caller. Most rules depend on capture mode, report year or customer
 * version. The postcode prefix is built in steps: one function reads postcode and place from the
 * fault, one forms the prefix, one puts it before the text.
 */
#include "zevav/entry/eintritt_logik.h"

#include "zevav/master/imports/vadro_stationen.h"

#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cvdnfehlerort.h"

#include "users/db/cbvdatabase.h"

namespace eintritt_logik {

EHgAnzeige bestimme_hg_anzeige(bool modus_2_oder_3, unsigned jahr, bool modusregel)
{
    // The mode is tested before the year, so modes 2 and 3 get Rae even for a year before 2006.
    if (modus_2_oder_3) return EHgAnzeige::Rae;
    if (jahr >= 2006) return modusregel ? EHgAnzeige::Auswahl : EHgAnzeige::TextPflicht;
    return EHgAnzeige::Keine;
}

SHgEintrag bestimme_hg_eintrag(bool erstes, bool zweites, bool modus_2_oder_3, bool beim_laden)
{
    // Every flag starts as false and the branches only switch some on. With the second flag set
    // and the first not, neither branch runs, which leaves the box alone and the texts disabled.
    SHgEintrag e;
    if (!zweites) {
        e.box_abwaehlen = true;
    } else if (erstes) {
        e.texte_aktiv = true;
        e.text_zeigen = true;
        e.zeile_pflicht = !modus_2_oder_3;
    }
    e.stoerung_text_leeren = !e.text_zeigen && !beim_laden;
    return e;
}

bool gilt_plz_praefix(unsigned kundenversion, unsigned jahr, bool hat_fehlerort)
{
    return kundenversion == 1 && jahr >= 2016 && hat_fehlerort;
}

// The blank and the colon stay even if one part is missing: "01234" with an empty place gives
// "01234 :".
CQString bilde_plz_praefix(const CQString& plz, const CQString& ort)
{
    const QString p = plz.trimmed();
    const QString o = ort.trimmed();
    if (p.isEmpty() && o.isEmpty()) return CQString();
    return CQString(p + QLatin1Char(' ') + o + QLatin1Char(':'));
}

CQString setze_plz_praefix(const CQString& text, const CQString& plz, const CQString& ort)
{
    const CQString praefix = bilde_plz_praefix(plz, ort);
    if (text.isEmpty() || praefix.isEmpty()) return text;
    // Two tests keep a second call from adding the prefix again: the digit test catches a
    // five-digit postcode, startsWith a prefix without one. A text holding an older five-digit
    // postcode also keeps it when the address changes.
    if (text.enthaelt_fuenf_ziffern() || text.startsWith(praefix)) return text;
    return CQString(praefix + text);
}

void gib_plz_und_ort(const CStoerung& stoerung, CQString& plz, CQString& ort)
{
    // Cleared first, so a fault without a location leaves no old values in the caller's variables
    // and leads to an empty prefix.
    plz = CQString();
    ort = CQString();
    const CVDNFehlerort* fe = stoerung.gib_erster_fehlerort();
    if (!fe) return;
    plz = fe->gib_plz();
    ort = fe->gib_teilort();
}

QString begrenze_kommentar(const QString& text)
{
    return text.length() > MAX_KOMMENTARLAENGE ? text.left(MAX_KOMMENTARLAENGE) : text;
}

QString gib_kommentarzaehler(int laenge)
{
    return QStringLiteral("%1/%2").arg(laenge).arg(MAX_KOMMENTARLAENGE);
}

bool ist_kommentar_sichtbar(unsigned jahr) { return jahr >= 2024; }

bool ist_hr_nb_pflicht(int modus, unsigned jahr)
{
    if (modus == 4) return true;
    if (modus == 2 || modus == 3) return jahr >= 2015;
    return false;
}

QString gib_hr_knopftext_a(int fltg, bool modus_2_oder_3)
{
    // Kinds 25 and 28 have a button in every mode, 26 and 27 only in modes 2 and 3, 57 and 58 only
    // outside them.
    switch (fltg) {
    case 25:
        return QStringLiteral("Netzbetreiber HR");
    case 26:
        return modus_2_oder_3 ? QStringLiteral("Netzbetreiber HR") : QString();
    case 27:
        return modus_2_oder_3 ? QStringLiteral("Netzbetreiber/Kunde HR") : QString();
    case 28:
        return QStringLiteral("Kraftwerk HR");
    case 57:
        return modus_2_oder_3 ? QString() : QStringLiteral("Netzbetreiber HR");
    case 58:
        return modus_2_oder_3 ? QString() : QStringLiteral("LV-Anlage HR");
    default:
        return QString();
    }
}

bool ist_hr_nb_editierbar_a(bool schreibgeschuetzt, int modus, bool hat_fehlerort, int fltg)
{
    // The order matters: write protection beats every mode, and mode 4 needs no fault location.
    // The kind is read only once a location is known to exist.
    if (schreibgeschuetzt) return false;
    if (modus == 4) return true;
    if (!hat_fehlerort) return false;
    if (modus == 2 || modus == 3) return fltg == 27 || fltg == 28;
    return fltg == 58 || fltg == 28;
}

SNetzbetreiberAuswahl gib_netzbetreiber_auswahl(const QString& gespeichert, const QString& eigener,
                                                const std::map<CQString, CQString>& namen)
{
    SNetzbetreiberAuswahl a;
    QStringList nummern;
    for (const QString& teil : gespeichert.split(QLatin1Char(';'))) nummern << teil.trimmed();
    const CQString wert(gespeichert.trimmed());
    // The test takes the whole trimmed value, not its single numbers.
    if (!wert.isEmpty() && gib_vdnmisc_text(wert, true).isEmpty()) {
        a.eintraege[wert] = wert;
        a.vorauswahl[wert] = wert;
    }
    for (const auto& [nummer, name] : namen) {
        // The fault's own operator is left out even if its number is stored. For any other number
        // an entry made above under the same key is overwritten with the listed name.
        if (nummer == eigener) continue;
        a.eintraege[nummer] = name;
        if (nummern.contains(nummer, Qt::CaseInsensitive)) a.vorauswahl[nummer] = name;
    }
    return a;
}

std::string gib_edfs_klasse(const std::string& anlass)
{
    static const struct {
        const char* klasse;
        std::initializer_list<const char*> codes;
    } tabelle[] = {
        {"EDFS_A", {"11"}},
        {"EDFS_B", {"13", "14", "15", "16", "17", "18", "19"}},
        {"EDFS_C", {"23", "24", "27", "29"}},
        {"EDFS_D", {"30", "40", "50"}},
        {"EDFS_E", {"60", "70", "72"}},
        {"EDFS_F", {"81", "82", "89"}},
    };
    // Whole keys are compared, not prefixes: "13" gives EDFS_B, while "1" and "130" fall through
    // to EDFS_G.
    for (const auto& zeile : tabelle)
        for (const char* code : zeile.codes)
            if (anlass == code) return zeile.klasse;
    return "EDFS_G";
}

bool ist_edfs_anlass(const std::string& anlass) { return gib_edfs_klasse(anlass) != "EDFS_G"; }

CZeitVDN passe_ende_an(const CZeitVDN& beginn, const CZeitVDN& ende)
{
    // An unset begin is handed back as it is, so the end becomes unset too. With both set, begin
    // 10:00 turns an end of 09:30 into 10:00 and leaves 10:30 alone.
    if (ende.ist_ungueltig() || beginn.ist_ungueltig()) return beginn;
    return ende < beginn ? beginn : ende;
}

bool ist_ende_gewuenscht(const std::string& unterbrechung_code, int auswirkung)
{
    return unterbrechung_code == "0" && auswirkung != 1 && auswirkung != 3;
}

bool schaltet_vdn_relevanz_ab(unsigned kundenversion, bool anlass_90) { return kundenversion == 24 && anlass_90; }

bool darf_hg_verwendet_aendern() { return ist_administrator(); }

QStringList& gib_taetigkeitsliste_ns() { return CVadro_stationen::ftaetigkeiten_ns(); }

QStringList& gib_taetigkeitsliste_ms() { return CVadro_stationen::ftaetigkeiten_ms(); }

}  // namespace eintritt_logik
