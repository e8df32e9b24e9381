// Fault-location values of the exchange XML import: the character data of
// the elements inside "fehlerort" go into the current location.
#include "zevav/model/xmlparser.h"
#include "zevav/model/xmlparser_werte.h"

#include "zevav/model/cstoerung.h"
#include "zevav/model/cstoerungen.h"
#include "zevav/model/fortcodes.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/infobasis_einstellungen.h"

#include "foundation/core/cfehler.h"

#include <QCoreApplication>

#include <algorithm>
#include <string_view>
#include <utility>

using xmlparser_werte::CElementwert;

namespace {

// Damage numbers one location keeps; further ones are dropped.
constexpr int MAX_SCHADENNUMMERN = 10000;

struct STextfeld {
    std::string_view tag;
    CQString CVDNFehlerort::*feld;
};

// Elements stored as plain text (those with a rule of their own are
// handled before this table).
const STextfeld TEXTFELDER[] = {
    {"fehlerort_schluessel", &CVDNFehlerort::fbetriebsmittelkenn},
    {"fehlerort_klartext", &CVDNFehlerort::fbetriebsmittelname},
    {"fe_uwsw", &CVDNFehlerort::fuwsw},
    {"fe_zwischenstat", &CVDNFehlerort::fzwischenstat},
    {"fe_undstat", &CVDNFehlerort::fundstat},
    {"fe_ltglaenge", &CVDNFehlerort::fltglaenge},
    {"fe_ltgtyp", &CVDNFehlerort::fltgtyp},
    {"fe_gemeindeschluessel", &CVDNFehlerort::fgemeindeschluessel},
    {"fe_plz", &CVDNFehlerort::fplz},
    {"fe_netzgrp", &CVDNFehlerort::fnetzgrp},
    {"fe_meldnum", &CVDNFehlerort::fmeldnum},
    {"fe_ort", &CVDNFehlerort::fort},
    {"fe_strasse", &CVDNFehlerort::fstrasse},
    {"fe_gbetriebsmittel", &CVDNFehlerort::fbetriebsmittel},
    {"fe_ereignisursache", &CVDNFehlerort::fereignisursache},
    {"fe_betriebsstelle", &CVDNFehlerort::fbetriebsstelle},
    {"fe_feldnamen1", &CVDNFehlerort::fuwsw},
    {"fe_feldnamen12", &CVDNFehlerort::fstknam},
    {"fe_feldnamen2", &CVDNFehlerort::fnetzgrp},
    {"fe_feldnamen22", &CVDNFehlerort::fzwischenstat},
    {"fe_fehlerorter", &CVDNFehlerort::fschutz_fehlerorter},
    {"fe_uebergriff", &CVDNFehlerort::fschutz_uebergriff},
};

struct SJaNeinFeld {
    std::string_view tag;
    bool CVDNFehlerort::*feld;
};

const SJaNeinFeld JA_NEIN_FELDER[] = {
    {"fe_strategie", &CVDNFehlerort::fstrategie},
    {"fe_phase_l1", &CVDNFehlerort::fphase_l1},
    {"fe_phase_l2", &CVDNFehlerort::fphase_l2},
    {"fe_phase_l3", &CVDNFehlerort::fphase_l3},
    {"fe_phase_n", &CVDNFehlerort::fphase_n},
    {"fe_diffschutz", &CVDNFehlerort::fdiffschutz},
    {"fe_ssschutz", &CVDNFehlerort::fssschutz},
    {"fe_buchholz", &CVDNFehlerort::fbuchholzschutz},
    {"fe_ueberstr", &CVDNFehlerort::fueberstr},
    {"fe_generalanregung", &CVDNFehlerort::fgeneralanregung},
    {"fe_aus", &CVDNFehlerort::fschutz_aus},
    {"fe_t1", &CVDNFehlerort::fschutz_t1},
    {"fe_zwang", &CVDNFehlerort::fschutz_zwang},
    {"fe_ueber", &CVDNFehlerort::fschutz_ueber},
    {"fe_usausl", &CVDNFehlerort::fschutz_usausl},
    {"fe_erflprobesch", &CVDNFehlerort::fschutz_erflprobesch},
    {"fe_awe", &CVDNFehlerort::fschutz_awe},
};

// The customer integers fint0 to fint4.
const std::pair<std::string_view, size_t> GANZZAHLFELDER[] = {
    {"fe_mast", 0},   {"fe_mast1", 1},   {"fe_mast2", 2},           {"fe_kbaujahr", 3},
    {"fe_g3e_fid", 4}, {"fe_anz_awe", 0}, {"fe_anz_ausloesungen", 1},
};

// EDFS class of a fault-location code (customer version 33); empty when
// the code is in none of the classes.
const char* edfs_klasse(const std::string& code)
{
    static const struct {
        const char* klasse;
        const char* codes[10];
    } KLASSEN[] = {
        {"EDFS_OL", {"010"}},
        {"EDFS_C", {"03A", "03B", "03C", "03D", "03E", "03F", "03G", "03H"}},
        {"EDFS_PT", {"203", "503", "603", "733", "173"}},
        {"EDFS_IT", {"20D", "50D", "60D", "73D", "17D", "20E", "50E", "60E", "73E", "17E"}},
        {"EDFS_CB", {"20A", "50A", "60A", "73A", "17A"}},
        {"EDFS_CE", {"910", "920"}},
        {"EDFS_BB", {"201", "501", "601", "731", "171"}},
        {"EDFS_AE", {"207", "507", "607", "737", "177"}},
        {"EDFS_DE", {"20B", "50B", "60B", "73B", "17B", "20C", "50C", "60C", "73C", "17C"}},
        {"EDFS_OT", {"000", "900", "940", "945", "950", "955", "960"}},
    };
    for (const auto& k : KLASSEN)
        for (const char* c : k.codes)
            if (c != nullptr && code == c) return k.klasse;
    static const char* const OT_ANFAENGE[] = {"M0", "K0", "K3", "G0", "G3", "E0", "E3", "T7"};
    for (const char* anfang : OT_ANFAENGE)
        if (code.compare(0, 2, anfang) == 0) return "EDFS_OT";
    return "";
}

bool ist_niederspannung(const CStoerung* st) { return st != nullptr && st->ist_niederspannung(); }

}  // namespace

void CXmlParser::lese_fehlerortdaten(const CQString& text)
{
    static const char* const METHODE = "lese_fehlerortdaten";
    if (ffehlerort == nullptr || ftag.isEmpty()) return;
    CVDNFehlerort& fo = *ffehlerort;
    CElementwert wert(*this, text, [this](const CQString& zeile) { melde(E_EINGABEFEHLER, METHODE, zeile); });
    const unsigned kunde = gib_kundenversion();
    const bool ns = ist_niederspannung(fstoerung);
    try {
        if (ftag == "fehlerort_e") {
            fo.setze_vdn_code(wert.latin1(), true);
            if (kunde == 41 && fstoerung) fo.setze_betriebsmittelname(fstoerung->gib_bemerkung());
            if (kunde == 33) {
                const char* klasse = edfs_klasse(wert.latin1());
                if (*klasse != '\0') fo.setze_edfs_code(CQString(klasse));
            }
        } else if (ftag == "fehlerort_e_leitungsinformationen") {
            fo.setze_vdn_code(wert.latin1(), true);
        } else if (ftag == "fehlerort_edfs") {
            fo.setze_edfs_code(text);
        } else if (ftag == "ausfallart_rab") {
            // An unknown code throws and leaves the member.
            fo.setze_ausfallart_code(wert.latin1(), true);
        } else if (ftag == "aus_dauer_ed") {
            const double dauer = wert.zahl();
            if (dauer != fo.gib_ausdauer()) fo.setze_ausdauer(dauer, true);
        } else if (ftag == "schaeden_ei") {
            const int schaden = wert.ganz();
            if (schaden == 0 || schaden == 1) fo.setze_schaden(static_cast<uint32_t>(schaden));
        } else if (ftag == "name_fehlerort") {
            if (kunde == 41 || kunde == 3)
                fo.setze_betriebsmittelkenn(text);
            else
                fo.setze_zwischenstat(text);
        } else if (ftag == "fehlerursache") {
            const std::string code = wert.latin1();
            if (!code.empty() && gib_vdn_fort_ursache(code) == 100000000) {
                melde(E_WARNUNG, METHODE,
                      CQString(fuelle_platzhalter(
                          QCoreApplication::translate("CXmlParser", "%1 ist unzulaessige Kennung bei Fehlerursache"),
                          {text})));
                fo.setze_ursache(99999999);
            } else {
                fo.setze_ursache_code(code);
            }
        } else if (ftag == "fe_spg" || ftag == "fe_impedanz") {
            fo.setze_impedanz(wert.zahl());
        } else if (ftag == "fe_gemeinde") {
            fo.setze_gemeinde(text);
        } else if (ftag == "fe_stkabk") {
            if (kunde == 2 && ns)
                fo.setze_gemeinde(text);
            else
                fo.setze_stkabk(text);
        } else if (ftag == "fe_stknam") {
            if (kunde == 2 && ns)
                fo.setze_gemeindeschluessel(text);
            else
                fo.setze_stknam(text);
        } else if (ftag == "fehlerort_anzahl_erfasster_schaeden") {
            // Every index from 5 on selects slot 5.
            fschaden_index = std::min(fschaden_index + 1, 5);
            const int anzahl = wert.anzahl();
            fo.setze_anzschaden(fschaden_index, anzahl == 99999999 ? 0u : static_cast<uint32_t>(anzahl));
        } else if (ftag == "fehlerort_baujahr_elemente") {
            const int jahr = wert.anzahl();
            fo.setze_baujahrschaden(fschaden_index, jahr == 99999999 ? 0u : static_cast<uint32_t>(jahr));
        } else if (ftag == "fehlerort_schadenerfassung") {
            // An unknown code is reported by the conversion and stored as not set.
            fo.setze_schadenart_code(fschaden_index, wert.latin1(), true);
        } else if (ftag == "schadennr") {
            const int frei = MAX_SCHADENNUMMERN - static_cast<int>(fo.gib_schaedennr().size());
            if (frei <= 0) return;
            const QStringList teile = text.split(QLatin1Char(';'), Qt::KeepEmptyParts);
            if (teile.size() <= frei) {
                fo.setze_schaedennr_text(text);
                return;
            }
            fo.schaedennr().append(teile.mid(0, frei));
            melde(E_EINGABEFEHLER, METHODE,
                  CQString(fuelle_platzhalter(
                      QCoreApplication::translate("CXmlParser",
                                                  "Störung %1: mehr als %2 Schadensnummern, weitere werden überlesen"),
                      {gib_bezeichnung(), QString::number(MAX_SCHADENNUMMERN)})));
        } else {
            for (const auto& f : TEXTFELDER)
                if (ftag.gleich(f.tag.data(), f.tag.size())) {
                    fo.*f.feld = text;
                    return;
                }
            for (const auto& f : JA_NEIN_FELDER)
                if (ftag.gleich(f.tag.data(), f.tag.size())) {
                    fo.*f.feld = ist_ja(text);
                    return;
                }
            for (const auto& f : GANZZAHLFELDER)
                if (ftag.gleich(f.first.data(), f.first.size())) {
                    fo.fint[f.second] = wert.ganz();
                    return;
                }
        }
    } catch (CFehlerBasis& f) {
        // The member keeps its value; the other records still see the element.
        f.melde(true);
    }
}
