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
#include <utility>

using xmlparser_werte::CElementwert;

namespace {

// Damage numbers one location keeps; further ones are dropped.
constexpr int MAX_SCHADENNUMMERN = 10000;

// Ties an element's tag number to the member that takes its text, so a further plain text element
// needs just one more row. Rows may share a member: fe_uwsw and fe_feldnamen1 both write fuwsw,
// and whichever comes later in the file wins.
struct STextfeld {
    int tag;
    CQString CVDNFehlerort::*feld;
};

// Elements stored as plain text (those with a rule of their own are
// handled before this table).
constexpr STextfeld TEXTFELDER[] = {
    {kXml<xn("fehlerort_schluessel")>, &CVDNFehlerort::fbetriebsmittelkenn},
    {kXml<xn("fehlerort_klartext")>, &CVDNFehlerort::fbetriebsmittelname},
    {kXml<xn("fe_uwsw")>, &CVDNFehlerort::fuwsw},
    {kXml<xn("fe_zwischenstat")>, &CVDNFehlerort::fzwischenstat},
    {kXml<xn("fe_undstat")>, &CVDNFehlerort::fundstat},
    {kXml<xn("fe_ltglaenge")>, &CVDNFehlerort::fltglaenge},
    {kXml<xn("fe_ltgtyp")>, &CVDNFehlerort::fltgtyp},
    {kXml<xn("fe_gemeindeschluessel")>, &CVDNFehlerort::fgemeindeschluessel},
    {kXml<xn("fe_plz")>, &CVDNFehlerort::fplz},
    {kXml<xn("fe_netzgrp")>, &CVDNFehlerort::fnetzgrp},
    {kXml<xn("fe_meldnum")>, &CVDNFehlerort::fmeldnum},
    {kXml<xn("fe_ort")>, &CVDNFehlerort::fort},
    {kXml<xn("fe_strasse")>, &CVDNFehlerort::fstrasse},
    {kXml<xn("fe_gbetriebsmittel")>, &CVDNFehlerort::fbetriebsmittel},
    {kXml<xn("fe_ereignisursache")>, &CVDNFehlerort::fereignisursache},
    {kXml<xn("fe_betriebsstelle")>, &CVDNFehlerort::fbetriebsstelle},
    {kXml<xn("fe_feldnamen1")>, &CVDNFehlerort::fuwsw},
    {kXml<xn("fe_feldnamen12")>, &CVDNFehlerort::fstknam},
    {kXml<xn("fe_feldnamen2")>, &CVDNFehlerort::fnetzgrp},
    {kXml<xn("fe_feldnamen22")>, &CVDNFehlerort::fzwischenstat},
    {kXml<xn("fe_fehlerorter")>, &CVDNFehlerort::fschutz_fehlerorter},
    {kXml<xn("fe_uebergriff")>, &CVDNFehlerort::fschutz_uebergriff},
};

// Same scheme for yes/no members; the text goes through ist_ja before it is stored.
struct SJaNeinFeld {
    int tag;
    bool CVDNFehlerort::*feld;
};

constexpr SJaNeinFeld JA_NEIN_FELDER[] = {
    {kXml<xn("fe_strategie")>, &CVDNFehlerort::fstrategie},
    {kXml<xn("fe_phase_l1")>, &CVDNFehlerort::fphase_l1},
    {kXml<xn("fe_phase_l2")>, &CVDNFehlerort::fphase_l2},
    {kXml<xn("fe_phase_l3")>, &CVDNFehlerort::fphase_l3},
    {kXml<xn("fe_phase_n")>, &CVDNFehlerort::fphase_n},
    {kXml<xn("fe_diffschutz")>, &CVDNFehlerort::fdiffschutz},
    {kXml<xn("fe_ssschutz")>, &CVDNFehlerort::fssschutz},
    {kXml<xn("fe_buchholz")>, &CVDNFehlerort::fbuchholzschutz},
    {kXml<xn("fe_ueberstr")>, &CVDNFehlerort::fueberstr},
    {kXml<xn("fe_generalanregung")>, &CVDNFehlerort::fgeneralanregung},
    {kXml<xn("fe_aus")>, &CVDNFehlerort::fschutz_aus},
    {kXml<xn("fe_t1")>, &CVDNFehlerort::fschutz_t1},
    {kXml<xn("fe_zwang")>, &CVDNFehlerort::fschutz_zwang},
    {kXml<xn("fe_ueber")>, &CVDNFehlerort::fschutz_ueber},
    {kXml<xn("fe_usausl")>, &CVDNFehlerort::fschutz_usausl},
    {kXml<xn("fe_erflprobesch")>, &CVDNFehlerort::fschutz_erflprobesch},
    {kXml<xn("fe_awe")>, &CVDNFehlerort::fschutz_awe},
};

// The customer integers fint0 to fint4.
constexpr std::pair<int, size_t> GANZZAHLFELDER[] = {
    {kXml<xn("fe_mast")>, 0},
    {kXml<xn("fe_mast1")>, 1},
    {kXml<xn("fe_mast2")>, 2},
    {kXml<xn("fe_kbaujahr")>, 3},
    {kXml<xn("fe_g3e_fid")>, 4},
    {kXml<xn("fe_anz_awe")>, 0},
    {kXml<xn("fe_anz_ausloesungen")>, 1},
};

// Without a fault the answer is no, so the values then go to the station members.
bool ist_niederspannung(const CStoerung* st) { return st != nullptr && st->ist_niederspannung(); }

}  // namespace

// Stores the text of the current element in the open fault location. Elements that need a
// conversion, a check or a customer rule are handled in the chain of branches; the rest are looked
// up in the three tables by tag number. A failed conversion throws and is caught at the end, so
// one bad value does not stop the import.
void CXmlParser::lese_fehlerortdaten(const CQString& text)
{
    const int tagnr = ftag.nummer();
    static const char* const METHODE = "lese_fehlerortdaten";
    // Outside an open location the text is ignored; ende_stoerungsdaten clears ffehlerort at the
    // closing element.
    if (ffehlerort == nullptr || ftag.isEmpty()) return;
    CVDNFehlerort& fo = *ffehlerort;
    // Converts only when a branch asks for a type, and reports through the lambda, so that
    // messages carry this method's name.
    CElementwert wert(*this, text, [this](const CQString& zeile) { melde(E_EINGABEFEHLER, METHODE, zeile); });
    const auto kunde = [] { return gib_kundenversion(); };
    const auto ns = [this] { return ist_niederspannung(fstoerung); };
    try {
        if (tagnr == kXml<xn("fehlerort_e")>) {
            fo.setze_vdn_code(wert.latin1(), true);
            // Takes the remark as read up to this point; a remark that follows later in the file
            // does not reach the equipment name.
            if (kunde() == 41 && fstoerung) fo.setze_betriebsmittelname(fstoerung->gib_bemerkung());
            if (kunde() == 33) {
                const std::string klasse = CFe_base::gib_edfs_schluessel(wert.latin1());
                // A code without an EDFS counterpart gives an empty string, and the member then
                // keeps its value.
                if (!klasse.empty()) fo.setze_edfs_code(CQString(QString::fromLatin1(klasse.c_str())));
            }
        } else if (tagnr == kXml<xn("fehlerort_e_leitungsinformationen")>) {
            fo.setze_vdn_code(wert.latin1(), true);
        } else if (tagnr == kXml<xn("fehlerort_edfs")>) {
            fo.setze_edfs_code(text);
        } else if (tagnr == kXml<xn("ausfallart_rab")>) {
            // An unknown code throws and leaves the member.
            fo.setze_ausfallart_code(wert.latin1(), true);
        } else if (tagnr == kXml<xn("aus_dauer_ed")>) {
            const double dauer = wert.zahl();
            // The setter is called only for a real change, so repeating the stored duration has no
            // effect.
            if (dauer != fo.gib_ausdauer()) fo.setze_ausdauer(dauer, true);
        } else if (tagnr == kXml<xn("schaeden_ei")>) {
            const int schaden = wert.ganz();
            // Other numbers, such as 2 or -1, are dropped without a message; the test also makes
            // the cast to unsigned harmless.
            if (schaden == 0 || schaden == 1) fo.setze_schaden(static_cast<uint32_t>(schaden));
        } else if (tagnr == kXml<xn("name_fehlerort")>) {
            // The same element means the equipment id for customer versions 41 and 3, and the
            // intermediate station for the others.
            if (kunde() == 41 || kunde() == 3)
                fo.setze_betriebsmittelkenn(text);
            else
                fo.setze_zwischenstat(text);
        } else if (tagnr == kXml<xn("fehlerursache")>) {
            const std::string code = wert.latin1();
            // 100000000 is the answer for an unknown code. It is reported with the original text
            // and the cause becomes 99999999, not set. An empty code skips this test and goes to
            // the setter.
            if (!code.empty() && gib_vdn_fort_ursache(code) == 100000000) {
                melde(E_WARNUNG, METHODE,
                      CQString(fuelle_platzhalter(
                          QCoreApplication::translate("CXmlParser", "%1 ist unzulaessige Kennung bei Fehlerursache"),
                          {text})));
                fo.setze_ursache(99999999);
            } else {
                fo.setze_ursache_code(code);
            }
        } else if (tagnr == kXml<xn("fe_spg")> || tagnr == kXml<xn("fe_impedanz")>) {
            // Both elements write the same member, so the later one in the file wins.
            fo.setze_impedanz(wert.zahl());
        } else if (tagnr == kXml<xn("fe_gemeinde")>) {
            fo.setze_gemeinde(text);
        } else if (tagnr == kXml<xn("fe_stkabk")>) {
            // For low voltage faults of customer version 2 this element and fe_stknam carry the
            // municipality and its key instead of a station.
            if (kunde() == 2 && ns())
                fo.setze_gemeinde(text);
            else
                fo.setze_stkabk(text);
        } else if (tagnr == kXml<xn("fe_stknam")>) {
            if (kunde() == 2 && ns())
                fo.setze_gemeindeschluessel(text);
            else
                fo.setze_stknam(text);
        } else if (tagnr == kXml<xn("fehlerort_anzahl_erfasster_schaeden")>) {
            // Every index from 5 on selects slot 5.
            fschaden_index = std::min(fschaden_index + 1, 5);
            const int anzahl = wert.anzahl();
            // The "not set" value 99999999 is stored as 0, so a missing count cannot look like a
            // huge one.
            fo.setze_anzschaden(fschaden_index, anzahl == 99999999 ? 0u : static_cast<uint32_t>(anzahl));
        } else if (tagnr == kXml<xn("fehlerort_baujahr_elemente")>) {
            const int jahr = wert.anzahl();
            fo.setze_baujahrschaden(fschaden_index, jahr == 99999999 ? 0u : static_cast<uint32_t>(jahr));
        } else if (tagnr == kXml<xn("fehlerort_schadenerfassung")>) {
            // An unknown code is reported by the conversion and stored as not set.
            fo.setze_schadenart_code(fschaden_index, wert.latin1(), true);
        } else if (tagnr == kXml<xn("schadennr")>) {
            // Room left below the limit. Once it is used up, further elements are dropped without
            // another message.
            const int frei = MAX_SCHADENNUMMERN - static_cast<int>(fo.gib_schaedennr().size());
            if (frei <= 0) return;
            // Empty parts count as well: 1;;3 takes three places.
            const QStringList teile = text.split(QLatin1Char(';'), Qt::KeepEmptyParts);
            if (teile.size() <= frei) {
                fo.setze_schaedennr_text(text);
                return;
            }
            // Fills up to the limit exactly: with 9998 numbers stored and 5 arriving, the first 2
            // are kept and 3 are dropped with one message.
            fo.schaedennr().append(teile.mid(0, frei));
            melde(E_EINGABEFEHLER, METHODE,
                  CQString(fuelle_platzhalter(
                      QCoreApplication::translate("CXmlParser",
                                                  "Störung %1: mehr als %2 Schadensnummern, weitere werden überlesen"),
                      {gib_bezeichnung(), QString::number(MAX_SCHADENNUMMERN)})));
        } else {
            // Reached only by tags without a branch above. A tag found in none of the tables
            // changes nothing and gives no message.
            for (const auto& f : TEXTFELDER)
                if (tagnr == f.tag) {
                    fo.*f.feld = text;
                    return;
                }
            for (const auto& f : JA_NEIN_FELDER)
                if (tagnr == f.tag) {
                    fo.*f.feld = ist_ja(text);
                    return;
                }
            for (const auto& f : GANZZAHLFELDER)
                if (tagnr == f.first) {
                    // Slots are shared between elements: fe_mast and fe_anz_awe both use fint[0],
                    // fe_mast1 and fe_anz_ausloesungen both fint[1]. A file that holds both keeps
                    // the later value.
                    fo.fint[f.second] = wert.ganz();
                    return;
                }
        }
    } catch (CFehlerBasis& f) {
        // The member keeps its value; the other records still see the element.
        f.melde(true);
    }
}
