/*
 * Turns a fault's customer version, voltage level and a few flags into plain data that says what
 * the fault-location item shows. gib_fehlerort_lage reads the fault and the global settings once;
 * gib_fehlerort_ansicht and gib_fehlerort_ausschluesse then work from that snapshot alone, while
 * gib_fehlerort_aufbau needs just the customer version. Widgets appear here as object names, so
 * renaming one in a form means renaming it in these lists too. The view rules run one after
 * another, and a later entry for a name replaces an earlier one.
 */
#include "zevav/entry/fehlerort_regeln.h"

#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/infobasis_einstellungen.h"

#include "foundation/gui/covmisc.h"

#include <QtGlobal>

#include <initializer_list>

namespace {

// The customer versions with their own low-voltage layout.
bool mit_ns_layout(unsigned kv)
{
    for (unsigned v : {1u, 2u, 17u, 20u, 24u, 36u})
        if (kv == v) return true;
    return false;
}

// A name already in the map is overwritten, so the order of the calls decides. A name that is
// never passed stays absent, which is not the same as visible.
void setze(std::map<QString, bool>& sichtbar, std::initializer_list<const char*> namen, bool an)
{
    for (const char* n : namen) sichtbar[QString::fromLatin1(n)] = an;
}

}  // namespace

SFehlerortLage gib_fehlerort_lage(const CStoerung& stoerung)
{
    SFehlerortLage lage;
    lage.kundenversion = gib_ovmisc_kundenversion();
    lage.katalog_kundenversion = gib_kundenversion();
    // Low voltage is asked first, then medium; a fault that is neither counts as high voltage (2).
    lage.spannungsebene = stoerung.ist_niederspannung() ? 0 : stoerung.ist_mittelspannung() ? 1 : 2;
    lage.schaltversager = stoerung.ist_schaltversager();
    lage.modus_i = stoerung.ist_schema_i();
    lage.netzregel_2020 = stoerung.ist_schema_2020();
    const std::shared_ptr<CGGDatensatz> netz = stoerung.gib_ggdatensatz();
    // Without a network record the flag is false, just as for a value other than 1.
    lage.netzwert_8_ist_1 = netz && netz->gib_vdn_netzwert(8) == 1.0;
    return lage;
}

SFehlerortAufbau gib_fehlerort_aufbau(unsigned kv)
{
    SFehlerortAufbau a;
    // Version 5 is left out because its case below sets a tooltip for a button that does have a
    // function.
    if (kv != 5) a.knopftooltip = QT_TRANSLATE_NOOP("CFehlerorteItemB", "Button ohne Funktion");
    switch (kv) {
    case 1: a.knopftext = QT_TRANSLATE_NOOP("CFehlerorteItemB", "Skr./Feld-Nr. / Name"); break;
    case 2:
        a.knopftext = QT_TRANSLATE_NOOP("CFehlerorteItemB", "Schadens-Nr. in SAP");
        a.verborgen << "ftextlineEdit";
        break;
    case 5:
        a.knopftext = QT_TRANSLATE_NOOP("CFehlerorteItemB", "Fehlerortauswahl");
        a.knopftooltip = QT_TRANSLATE_NOOP("CFehlerorteItemB", "Auswahl des Fehlerortes");
        a.verborgen << "fbetriebsmittelEdit";
        a.stationsauswahl = true;
        break;
    case 6:
        a.verborgen << "fursachetextLabel" << "fursacheAuswahl" << "fbetriebsmittelButton" << "fbetriebsmittelEdit"
                    << "ftextlineEdit";
        break;
    case 24: a.farbige_abschlusslinie = true; break;
    case 29: a.knopftext = QT_TRANSLATE_NOOP("CFehlerorteItemB", "Betriebsmittel"); break;
    default: break;
    }
    return a;
}

SFehlerortAnsicht gib_fehlerort_ansicht(const SFehlerortLage& lage)
{
    SFehlerortAnsicht a;
    std::map<QString, bool>& s = a.sichtbar;
    const unsigned kv = lage.kundenversion;
    const bool ns = lage.spannungsebene == 0;
    const bool ms = lage.spannungsebene == 1;
    const bool hs = lage.spannungsebene == 2;
    // Hidden as the starting point; the branches below turn the cable type or the line fields back
    // on where they apply.
    setze(s, {"fehlerorttextLabelEDFS", "ffehlerortAuswahlEDFS", "ltgtypLabel", "fltgtypEdit", "stklaengeLabel",
              "fstklaengelEdit", "kabeltypLabel", "fkabeltypCB"},
          false);
    // Version 20 as an example: at low voltage it marks the cause list, hides the duration, outage
    // and damage fields, asks for catalogue A and hides the damage button; at high voltage it
    // hides the damage button and its label; at medium voltage it only marks the cause list.
    if (mit_ns_layout(kv)) {
        if (kv == 20 || kv == 36) a.ursache_nicht_vdn = true;
        if (ns) {
            setze(s, {"fausdauertextLabel", "fausdauerEdit", "buttonEDBerechnen", "fhtextLabel", "fausfallarttextLabel",
                      "fausfallartAuswahl", "fschaedencheckBox", "fschaedentextLabel"},
                  false);
            a.fehlerort_katalog_a = true;
            if (kv == 20 || kv == 36) setze(s, {"fschadenerfassungButton"}, false);
            if (kv == 1) setze(s, {"fursachetextLabel", "fursacheAuswahl"}, false);
        } else if (hs && kv != 1) {
            setze(s, {"fschadenerfassungButton", "fschadentextLabel"}, false);
        }
    } else if (kv == 5) {
        setze(s, {"fursachetextLabel", "fursacheAuswahl"}, false);
    } else if (kv != 43 && lage.katalog_kundenversion != 43) {
        a.ursache_nicht_vdn = true;
    } else {
        // Reached when either customer version is 43, unless the item's own version took a branch
        // above: version 20 with catalogue 43 gets no cable type.
        a.kabeltyp = true;
        setze(s, {"kabeltypLabel", "fkabeltypCB"}, true);
    }
    if (kv == 23) {
        // Version 23 has also passed through the chain above, so with a catalogue other than 43
        // its cause list is both marked and hidden.
        setze(s, {"fursachetextLabel", "fursacheAuswahl"}, false);
    } else if (kv == 1) {
        a.leitung = true;
        setze(s, {"ltgtypLabel", "fltgtypEdit", "stklaengeLabel", "fstklaengelEdit"}, true);
    }
    a.station_leitung = kv == 41 && ms;
    if (kv == 3 && ms) setze(s, {"fbetriebsmittelButton", "fbetriebsmittelEdit", "ftextlineEdit"}, false);
    if (kv == 33) {
        setze(s, {"fbetriebsmittelButton", "fbetriebsmittelEdit", "ftextlineEdit"}, false);
        a.edfs = true;
    }
    if (lage.schaltversager) {
        setze(s, {"fehlerorttextLabel", "ffehlerortAuswahl", "fbetriebsmittelButton", "fbetriebsmittelEdit",
                  "fausdauertextLabel", "fausdauerEdit", "fhtextLabel", "buttonEDBerechnen", "fschaedentextLabel",
                  "fschaedencheckBox"},
              false);
    } else {
        // For a switching failure these two get no entry, so the map says nothing about them.
        setze(s, {"fgbetriebsmittelButton", "fgbetriebsmittelEdit"}, false);
    }
    return a;
}

QStringList gib_fehlerort_ausschluesse(const SFehlerortLage& lage)
{
    const bool ns = lage.spannungsebene == 0;
    const bool ms = lage.spannungsebene == 1;
    const bool hs = lage.spannungsebene == 2;
    QStringList ohne;
    const auto rueckwirkung = [&] {
        if (lage.netzregel_2020)
            ohne << "950";
        else
            ohne << "945" << "955";
    };
    // Example: medium voltage, rules from 2020, network value not 1. The list gets 179, T79, 873,
    // 955 and 950, then V00 and H00, no "#" codes, and last the 3E to 03G group. At low voltage
    // with the same value V00 and H00 stay selectable, but the "#" codes go.
    if (lage.modus_i) {
        ohne << "179" << "T79" << "873" << "955";
        ohne << (lage.netzregel_2020 ? "950" : "945");
        if (!(ns && !lage.netzwert_8_ist_1)) ohne << "V00" << "H00";
        if (lage.netzwert_8_ist_1 || !ms) ohne << "#M" << "#K" << "#G" << "#E" << "#T";
        if (ns)
            ohne << "#2" << "#8" << "503" << "603" << "173" << "733";
        else if (hs)
            ohne << "#8";
        if (!hs) ohne << "3E" << "3F" << "3G" << "03E" << "03F" << "03G";
    } else if (!mit_ns_layout(lage.kundenversion) || !ns) {
        // Low voltage in a version with its own layout keeps these three; the codes that depend on
        // the 2020 rules are left out either way.
        ohne << "040" << "090" << "970";
        rueckwirkung();
    } else {
        rueckwirkung();
    }
    return ohne;
}

bool ist_schadenfrei(const CFe_base& fehlerort, const CStoerung& stoerung)
{
    // The report year decides here, not the ist_schema_2020 flag of the snapshot: 2019 passes
    // false, 2020 passes true.
    return fehlerort.ist_fehlerort_000() || fehlerort.ist_fehlerort_900() ||
           fehlerort.ist_schadenfrei_code(stoerung.gib_jahr() >= 2020);
}
