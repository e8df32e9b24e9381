/*
 * Computes the quality figures of a network from its interruption records and writes the pieces of
 * the two XML transaction files. A network file needs head, totals and closing in that order on
 * one CXmlSchreiber: the totals and the closing name no parent and rely on the element the head
 * leaves open. An interruption file takes the root once, then one block per record. CBNADisqual
 * gathers its sums record by record; its quotients divide them by figures of the same
 * CBNANetzsummen that go into the network file.
 */
#include "zevav/bna/bna_transaktionsdateien.h"

#include "foundation/widgets/cxmlschreiber.h"
#include "zevav/bna/cbnastoe.h"
#include "zevav/model/cstoerung.h"

#include <QCoreApplication>

const char* const BNA_NAMESPACE_ZEVAV = "https://www.bundesnetzagentur.de/WsVersorgUnterbrZevav";

namespace {

// Marks an unset figure. A double holds this number exactly, so == finds it; a figure that was
// scaled or summed beforehand is no longer recognised.
constexpr double kein_wert = 99999999.0;

// The context must match the one in the translation files; without a translation Qt returns the
// German source text.
QString tr_bna(const char* text) { return QCoreApplication::translate("CBThread", text); }

// Only a value that is set and above 0 is written as an optional figure.
bool ist_positiv(double wert) { return wert > 0.0 && wert != kein_wert; }

void zahl(CXmlSchreiber& xml, const char* name, double wert, int kommastellen)
{
    // The writer is called for an unset value too, with empty text. A caller that wants the
    // element left out has to test first, as schreibe_bna_unterbrechung does.
    xml.schreibe_element(CQString(name), bna_zahl_text(wert, kommastellen));
}

void ganzzahl(CXmlSchreiber& xml, const char* name, long long wert)
{
    xml.schreibe_element(CQString(name), bna_ganzzahl_text(wert));
}

// A fault attached to the record overrides the record's own flag; ist_ms and ist_hoehere_gewalt
// follow the same precedence.
bool ist_ns(const CBNAStoe& satz) { return satz.fstoerung ? satz.fstoerung->ist_niederspannung() : satz.fns; }

bool ist_ms(const CBNAStoe& satz) { return satz.fstoerung ? satz.fstoerung->ist_mittelspannung() : satz.fms; }

bool ist_hoehere_gewalt(const CBNAStoe& satz)
{
    return satz.fstoerung ? satz.fstoerung->ist_hoehere_gewalt() : satz.fanlass == QLatin1String("HG");
}

}  // namespace

bool ist_bna_namensteil(const CQString& text)
{
    if (text.isEmpty()) return false;
    for (const QChar c : text) {
        // Plain ASCII ranges: umlauts fail, and so do '/', '.' and '_'. With no '_' inside a part,
        // the underscores between the parts of the file name stay unambiguous.
        const ushort u = c.unicode();
        const bool erlaubt = (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || u == '-';
        if (!erlaubt) return false;
    }
    return true;
}

CQString gib_bna_kombinationsdatei(const CQString& ordner, const CQString& jahr, const CQString& betriebsnummer,
                                   const CQString& netzbereich, const CQString& endung, CQString* fehler)
{
    // fehler may be null; the empty path alone then tells the caller of the refusal.
    const auto abgelehnt = [fehler](const QString& grund) {
        if (fehler) *fehler = CQString(grund);
        return CQString();
    };
    if (ordner.trimmed().isEmpty()) return abgelehnt(tr_bna("Es ist kein BNA-Ausgabeordner eingestellt"));
    const struct {
        const CQString& wert;
        const char* name;
    } teile[] = {{jahr, "Jahr"}, {betriebsnummer, "Betriebsnummer"}, {netzbereich, "Netzbereich"}};
    // The first bad part in the order year, operator number, net area is the one reported. Both
    // texts go into a single arg call, so a "%1" inside the value is not replaced in turn.
    for (const auto& teil : teile)
        if (!ist_bna_namensteil(teil.wert))
            return abgelehnt(tr_bna("%1 '%2' ist als Teil eines Dateinamens nicht zulässig (nur Buchstaben, "
                                    "Ziffern und '-')")
                                 .arg(tr_bna(teil.name), teil.wert));
    if (fehler) fehler->clear();
    QString pfad = ordner;
    // Either kind of slash at the end is accepted. endung brings its own underscore: "out",
    // "2023", "100", "1" and "_netz.xml" give "out/2023_100_1_netz.xml".
    if (!pfad.endsWith(QLatin1Char('/')) && !pfad.endsWith(QLatin1Char('\\'))) pfad += QLatin1Char('/');
    return CQString(pfad + jahr + QLatin1Char('_') + betriebsnummer + QLatin1Char('_') + netzbereich + endung);
}

CQString bna_zahl_text(double wert, int kommastellen)
{
    if (wert == kein_wert) return CQString();
    // Negative and unset decimals count as 0 and lead to the general form, where 1234567 becomes
    // "1.23457e+06".
    const int n = kommastellen > 0 && kommastellen != 99999999 ? kommastellen : 0;
    // QString::number formats in the C locale: "." whatever the settings.
    const QString allgemein = QString::number(wert, 'g', 6);
    if (n == 0) return CQString(allgemein);
    // With two decimals, 250000000 leaves here as "2.5e+08", while 12.3456 goes on to "12.35" and
    // 99999998 to "99999998.00".
    if (wert >= 100000000.0 && allgemein.contains(QLatin1Char('e'))) return CQString(allgemein);
    return CQString(QString::number(wert, 'f', n));
}

CQString bna_ganzzahl_text(long long wert)
{
    if (wert == 99999999LL) return CQString();
    return CQString(QString::number(wert));
}

void CBNADisqual::addiere(const CBNAStoe& satz)
{
    if (ist_ns(satz)) {
        // The customer count is just the gate; what is added is the product. A record with 0 or
        // unset customers adds nothing even if its product is set.
        if (satz.fkunden > 0 && satz.fkunden != 99999999u && satz.fktrafo_produkt != kein_wert)
            s_ns += satz.fktrafo_produkt;
    } else if (ist_ms(satz)) {
        // The two parts are judged separately: with fktrafo 0.4, product 24 and fntrafo unset,
        // S_MS grows by 24.
        if (ist_positiv(satz.fktrafo) && satz.fktrafo_produkt != kein_wert) s_ms += satz.fktrafo_produkt;
        if (ist_positiv(satz.fntrafo) && satz.fntrafo_produkt != kein_wert) s_ms += satz.fntrafo_produkt;
    }
}

double CBNADisqual::qu_ns(const CBNANetzsummen& summen) const
{
    const long long kunden = summen.anzahl_letztverbraucher;
    // Keeps the division from a zero or unset count. 1200 customer minutes over 400 customers give
    // 3.0.
    if (kunden <= 0 || kunden == 99999999LL) return 0.0;
    return s_ns / static_cast<double>(kunden);
}

double CBNADisqual::qu_ms(const CBNANetzsummen& summen) const
{
    // An unset power counts as 0 by itself, so the other one still serves as divisor: ONT 30 with
    // LVT unset gives 30, and S_MS 60 then yields 2.0.
    const double ont = summen.leistung_ont == kein_wert ? 0.0 : summen.leistung_ont;
    const double lvt = summen.leistung_lvt == kein_wert ? 0.0 : summen.leistung_lvt;
    const double leistung = ont + lvt;
    // Written as a negation so that a NaN sum also ends in 0 instead of passing into the quotient.
    if (!(leistung > 0.0)) return 0.0;
    return s_ms / leistung;
}

void schreibe_bna_netzkopf(CXmlSchreiber& xml)
{
    const CQString envelope("soap:Envelope");
    const CQString body("soap:Body");
    const CQString trans("TransEinmalig");
    xml.oeffne_element(CQString(), envelope,
                       {{CQString("xmlns:soap"), CQString("http://schemas.xmlsoap.org/soap/envelope/")},
                        {CQString("xmlns:xsd"), CQString("http://www.w3.org/2001/XMLSchema")},
                        {CQString("xmlns:xsi"), CQString("http://www.w3.org/2001/XMLSchema-instance")}});
    xml.oeffne_element(envelope, body);
    // A default namespace covers this element and its descendants; the soap elements around it
    // keep their prefix.
    xml.oeffne_element(body, trans, {{CQString("xmlns"), CQString(BNA_NAMESPACE_ZEVAV)}});
    xml.schreibe_element(CQString("transaktionsNummerTE"), CQString("#transaktionsNummerTE#"));
    xml.oeffne_element(trans, CQString("einmaligTE"));
}

void schreibe_bna_netzsummen(CXmlSchreiber& xml, const CBNANetzsummen& summen, int kommastellen)
{
    // Unlike the optional figures of an interruption, the totals are not filtered: a 0 is written
    // as a number.
    ganzzahl(xml, "VSU_1_2", summen.anzahl_letztverbraucher);
    zahl(xml, "VSU_1_3", summen.leistung_ont, kommastellen);
    zahl(xml, "VSU_1_4", summen.leistung_lvt, kommastellen);
    zahl(xml, "VSU_1_5", summen.leistung_ont_hs, kommastellen);
    zahl(xml, "VSU_1_6", summen.leistung_lvt_hs, kommastellen);
    zahl(xml, "VSU_1_7", summen.leistung_ont_hoes, kommastellen);
    zahl(xml, "VSU_1_8", summen.leistung_lvt_hoes, kommastellen);
}

void schreibe_bna_netzabschluss(CXmlSchreiber& xml, const CQString& kommentar, const CQString& massnahmen,
                                double qu_gesamt, int kommastellen)
{
    xml.schreibe_element(CQString("VSU_1_9"), kommentar);
    xml.schreibe_element(CQString("VSU_1_11_1"), massnahmen);
    zahl(xml, "VSU_1_11_2", qu_gesamt, kommastellen);
}

void schreibe_bna_unterbrechungskopf(CXmlSchreiber& xml)
{
    xml.oeffne_element(CQString(), CQString("Unterbrechungen"));
}

void schreibe_bna_unterbrechung(CXmlSchreiber& xml, const CBNAStoe& satz, int lfdnr, int kommastellen)
{
    const CQString wurzel("Unterbrechungen");
    const CQString block("Unterbrechung");
    const CQString details("Details");
    const CQString detail("UnterbrechungDetail");
    xml.oeffne_element(wurzel, block);
    ganzzahl(xml, "LfdNr", lfdnr);
    xml.oeffne_element(block, details);
    xml.oeffne_element(details, detail);
    ganzzahl(xml, "VSU_1_13", lfdnr);
    xml.schreibe_element(CQString("NetzebeneID"), satz.fnetzebene);
    // Value and product go out together. The value decides, so a product without a positive value
    // is not written.
    if (ist_positiv(satz.fktrafo)) {
        zahl(xml, "KTrafo", satz.fktrafo, kommastellen);
        zahl(xml, "KTrafo_Produkt", satz.fktrafo_produkt, kommastellen);
    }
    if (ist_positiv(satz.fntrafo)) {
        zahl(xml, "NTrafo", satz.fntrafo, kommastellen);
        zahl(xml, "NTrafo_Produkt", satz.fntrafo_produkt, kommastellen);
    }
    // Names the block as parent with no new child, so the following fields belong to
    // "Unterbrechung" and not to the detail element.
    xml.oeffne_element(block, CQString());
    xml.schreibe_element_bool(CQString("VSU_1_14"), satz.fhoes);
    xml.schreibe_element_bool(CQString("VSU_1_15"), satz.fhs);
    xml.schreibe_element_bool(CQString("VSU_1_16"), satz.fms);
    xml.schreibe_element_bool(CQString("VSU_1_17"), satz.fns);
    xml.schreibe_element_iso_zeit(CQString("VSU_1_18"), satz.fbeginn);
    ganzzahl(xml, "VSU_1_19", satz.fdauer);
    xml.schreibe_element(CQString("Unterbrechungsart"), satz.funterbrechungsart);
    xml.schreibe_element(CQString("StoerungsAnlass"), satz.fanlass);
    // The text is tied to the force majeure test, which asks the fault before the record's cause
    // "HG".
    if (ist_hoehere_gewalt(satz)) xml.schreibe_element(CQString("VSU_1_36"), satz.fhoehere_gewalt);
    // Goes back to the root, so that the block of the next record becomes a sibling of this one.
    xml.oeffne_element(wurzel, CQString());
}
