/*
 * Writes single values of the fault element in forms where "not given", zero and a real value stay
 * distinguishable. The number 99999999 stands for not given, and the writers treat it differently:
 * the integer form writes an empty element, the decimal form leaves it to the write-all switch,
 * the damage element writes "-". The remaining helpers supply the yes/no text, the element names
 * of the customer groups and the voltage test.
 */
#include "zevav/model/stoerung_xmlwerte.h"

#include "zevav/model/cggdatensatzbasis.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/stoerung_xmlelement.h"

#include <QCoreApplication>

namespace {
constexpr int32_t KEIN_INT = 99999999;
// Exactly representable as a double, so the comparison with == works for a value that was set to
// it and not computed.
constexpr double KEIN_DOUBLE = 99999999.0;
}  // namespace

void schreibe_zahl_immer(CXmlSchreiber& w, const CQString& name, int32_t wert, const CXmlAttribute& attribute)
{
    // 0 is written as "0"; the attributes go out with the empty element as well.
    w.schreibe_element(name, wert == KEIN_INT ? CQString() : CQString(QString::number(wert)), attribute);
}

void schreibe_kommazahl(CXmlSchreiber& w, const CQString& name, double wert, const CXmlAttribute& attribute)
{
    if (wert == KEIN_DOUBLE) {
        // Empty under the write-all switch, else nothing.
        w.schreibe_element_double(name, KEIN_DOUBLE, attribute);
        return;
    }
    w.schreibe_element_double_null(name, wert, attribute);
}

CQString gib_xml_ja_nein_text(bool wert)
{
    return CQString(QCoreApplication::translate("QObject", wert ? "Ja" : "Nein"));
}

void schreibe_ja_nein_mit_text(CXmlSchreiber& w, const CQString& name, bool wert)
{
    w.schreibe_element_ja_nein(name, wert, CXmlAttribute{{CQString("text"), gib_xml_ja_nein_text(wert)}});
}

const char* gib_kundengruppe_element(int gruppe)
{
    // The position is the group number, so the order must stay. A group outside 0 to 7 gives an
    // empty text, not null.
    static const char* const NAMEN[8] = {
        "unterbrochene_kunden_staedtisch", "unterbrochene_kunden_intermediaer", "unterbrochene_kunden_laendlich",
        "unterbrochene_kunden_lastgang",   "unterbrochene_kunden_haushalt",     "unterbrochene_kunden_gewerbe",
        "unterbrochene_kunden_landwirtschaft", "unterbrochene_kunden_sonstige"};
    return gruppe >= 0 && gruppe < 8 ? NAMEN[gruppe] : "";
}

bool ist_netz_hoechstspannung(const CStoerung& stoerung)
{
    // The record wins even when it says no; the fault's own group is not asked as well.
    if (const auto netz = stoerung.gib_gg()) return netz->ist_hoechstspannung();
    const int g = stoerung.schluessel().spgruppe;
    return g == 6 || g == 7;
}

void schreibe_schaeden_ei(SStoerungXml& x, const CVDNFehlerort& fehlerort)
{
    if (x.stoerung.pruefe_anlass_kategorie() && fehlerort.gib_vdn_code().empty()) return;
    const uint32_t schaden = fehlerort.gib_schaden();
    // The damage is unsigned, hence the cast of the marker before comparing. A damage of 0 is a
    // value and is written as "0".
    x.schreiber.schreibe_element(
        CQString("Schaeden_EI"),
        schaden == static_cast<uint32_t>(KEIN_INT) ? CQString("-") : CQString(QString::number(schaden)),
        CXmlAttribute{{CQString("text"), fehlerort.gib_schadenkennung_text()}});
}
