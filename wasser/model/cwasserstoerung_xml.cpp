// The text block of a water fault and its exchange XML: the fault element
// written into the document being written, and a fault as a file of its own.
#include "wasser/model/cwasserstoerung.h"

#include "wasser/model/cwasserdatenbankzugriff.h"
#include "wasser/model/cwasserdokument.h"
#include "wasser/model/cwasserinfobasis.h"
#include "wasser/model/cwassernetz.h"
#include "wasser/model/cwassernetze.h"
#include "wasser/model/cwasserschaden.h"
#include "wasser/model/cwasserversorgungsstufen.h"
#include "wasser/model/registrierung_wasser.h"
#include "wasser/model/wasser_bezeichner.h"
#include "wasser/model/wasser_netzbetreiber.h"

#include "sektor/csektorxml.h"

#include "foundation/db/cdbtabelle.h"
#include "foundation/gui/covmisc.h"
#include "foundation/widgets/cxmlschreiber.h"
#include "foundation/widgets/zeittexte.h"

namespace {

// The mark of the text block's separator.
const QString kMarke = QStringLiteral("Zel-EOB");

// A null table gives an empty column name instead of a crash.
CQString spaltenname(const CDBTabelle* tabelle, unsigned int spalte)
{
    return tabelle ? tabelle->gib_spaltenname(spalte) : CQString();
}

// An integer column that is not set becomes an empty element, so the number standing for "not set"
// does not reach the reader. The unnamed parameter is there to fit the callback schreibe_int of
// the column rules.
void schreibe_ganzzahl(CXmlSchreiber& x, const CQString& name, unsigned, int wert)
{
    x.schreibe_element(name, wert == CSektorDatensatz::kNichtGesetzt ? CQString() : CQString(QString::number(wert)));
}

}  // namespace

// ---- text block

const CQString& CWasserStoerung::gib_textblock_trenner()
{
    // The word between the angle brackets has to stay the same as kMarke: the setters mask the
    // texts against kMarke, while the block is split at this string. It is static because the
    // method returns a reference.
    static const CQString trenner(QStringLiteral("\n<Zel-EOB>\n"));
    return trenner;
}

// The report text is part 0 of ftextblock and the remark is part 1. The part is cut out while
// still masked and unmasked afterwards; the other way round, a mark inside the text could be taken
// for the separator.
CQString CWasserStoerung::gib_meldetext() const
{
    return demaskiere_textblock(::gib_textblock(ftextblock, gib_textblock_trenner(), 0), kMarke);
}

CQString CWasserStoerung::gib_bemerkung() const
{
    return demaskiere_textblock(::gib_textblock(ftextblock, gib_textblock_trenner(), 1), kMarke);
}

// Masks the text before it goes into the block, the counterpart of gib_meldetext. setze_textblock
// returns the whole new block, which replaces the old one.
void CWasserStoerung::setze_meldetext(const CQString& text)
{
    ftextblock = ::setze_textblock(ftextblock, gib_textblock_trenner(), 0, maskiere_textblock(text, kMarke));
}

void CWasserStoerung::setze_bemerkung(const CQString& text)
{
    ftextblock = ::setze_textblock(ftextblock, gib_textblock_trenner(), 1, maskiere_textblock(text, kMarke));
}

// ---- exchange XML

bool CWasserStoerung::schreibe_xml(bool extra)
{
    // The fault has no writer of its own and joins the document being written. Without one nothing
    // is written, and that counts as success.
    CXmlSchreiber* x = CXmlSchreiber::gib_aktuellen();
    if (!x)
        return true;
    const CDBTabelle* t = gib_daten().gib_tabelle();
    const CQString element("WasserStoerung");
    // In these calls the enclosing element comes first and the new child second. An empty child
    // leads back to the fault element before its next section begins.
    x->oeffne_element(CQString("Stoerungsdaten"), element);
    x->oeffne_element(element, CQString("Allgemeine_Angaben"));

    x->schreibe_element_int_wenn_wert(spaltenname(t, e_ws_i_jahr), gib_int(e_ws_i_jahr));
    x->schreibe_element_wenn_text(CQString("Netzbetreibernummer"), fschluessel.gib_evunr());
    x->schreibe_element_wenn_text(CQString("Netzbetreibername"),
                                  CWasserNetze::gib_netzbetreibername(fschluessel.gib_evunr()));
    x->schreibe_element_wenn_text(CQString("Netznummer"), fschluessel.gib_netz_nr());
    // A fault without a network object still exports its network number above; just the name is
    // left out.
    if (fnetz)
        x->schreibe_element_wenn_text(spaltenname(gib_wasser_tabelle(e_t_wassernetze), e_wn_s_netzname),
                                      fnetz->gib_netzname());
    // The pressure stage is written as its short code, with the catalogue's text for that code as
    // an attribute.
    if (fschluessel.gib_druckstufe() != CWasserSchluessel::kKeineDruckstufe) {
        const CQString kz = fschluessel.gib_druckstufen_kz();
        x->schreibe_element_wenn_text(
            CQString("Druckstufe"), kz,
            CXmlAttribute{{CQString("text"), gib_wasserkatalog_druckstufe().gib_text2_zu_text1(kz)}});
    }
    x->schreibe_element_wenn_text(spaltenname(t, e_ws_s_nummer), fnummer);

    x->oeffne_element(element, CQString("Daten"));
    SSektorXmlSpaltenregeln regeln;
    // Year, operator number and fault number already stand under Allgemeine_Angaben, so the
    // general column loop has to leave them out or they would appear twice.
    regeln.ausser = {e_ws_i_jahr, e_ws_s_evunummer, e_ws_s_nummer};
    regeln.ja_nein = true;
    regeln.dezimalzeichen = QLatin1Char(',');
    regeln.schreibe_int = schreibe_ganzzahl;
    schreibe_sektor_spalten(*x, gib_daten(), regeln);
    x->oeffne_element(element, CQString());

    // Remark and report text come from the shared text block, and an empty one gets no element.
    // After either one the position goes back to the fault element, as the next section is opened
    // from there.
    const CQString bemerkung = gib_bemerkung();
    if (!bemerkung.isEmpty()) {
        x->schreibe_mehrzeilig(CQString("Bemerkung"), bemerkung);
        x->oeffne_element(element, CQString());
    }
    const CQString meldetext = gib_meldetext();
    if (!meldetext.isEmpty()) {
        schreibe_sektor_zeilen(*x, element, CQString("Meldetext"), meldetext);
        x->oeffne_element(element, CQString());
    }

    // The element is opened even when the fault has no damages.
    x->oeffne_element(element, CQString("Schaeden"));
    for (const CWasserSchaden* schaden : fschaeden)
        schaden->exportiere_schaden_xml(extra);

    // CWasserVersorgungsstufen::exportiere_xml opens its element below the current one and then
    // returns to "Versorgungsstufen" by that name. The name here must therefore match the one used
    // there.
    const CQString stufen("Versorgungsstufen");
    x->oeffne_element(element, stufen);
    // Class 0 takes the stages without a duration limit. The end written here already has the
    // pauses taken off, so it can lie before the last stage's real end.
    x->schreibe_element_zeit(CQString("vu_ausfallzeitbeginn"), gib_vu_beginn(0));
    x->schreibe_element_zeit(CQString("vu_ausfallzeitende"), gib_vu_ende(0));
    const int dauer = gib_sdauer(0);
    if (dauer != kNichtGesetzt)
        schreibe_sektor_zahl(*x, CQString("sdauer"), dauer,
                             CXmlAttribute{{CQString("text"),
                                            formatiere_dauer_hhmm(static_cast<unsigned int>(std::max(dauer, 0)),
                                                                  gib_zeitformat() != 0)}},
                             QLatin1Char(','));
    else
        schreibe_sektor_zahl(*x, CQString("sdauer"), dauer, CXmlAttribute(), QLatin1Char(','));
    x->schreibe_element_int_wenn_wert(CQString("vu_sum_lv_kg1"), gib_summe_lv(0));
    schreibe_sektor_zahl(*x, CQString("vu_sum_lvmin_kg1"), gib_summe_lvmin(0), CXmlAttribute(), QLatin1Char(','));
    // The stages go out in list order, incomplete and irrelevant ones included, although the sums
    // above leave some of them out.
    for (const CWasserVersorgungsstufen* stufe : fstufen)
        stufe->exportiere_xml(extra);

    x->oeffne_element(element, CQString());
    fdokumente->schreibe_xml(extra);
    return true;
}

// Builds the frame, writes the two fax numbers into it and lets schreibe_xml add the fault.
// schreibe_xml looks up the current writer itself, so dokument has to exist before that call.
bool CWasserStoerung::exportiere_stoerung_xml(const CQString& datei, const CQString& stylesheet, bool mit_kopfdaten)
{
    SSektorXmlRahmen rahmen;
    rahmen.formatart = mit_kopfdaten ? 10u : 1u;
    rahmen.berichtsjahr = gib_jahr();
    rahmen.stylesheet = stylesheet;
    rahmen.abschnitt = CQString("Stoerungsdaten");
    rahmen.sparte = 2;
    rahmen.kundenversion = static_cast<int>(gib_ovmisc_kundenversion());
    CSektorXmlDatei dokument(datei, rahmen, CQString("exportiere_stoerung_xml"));
    CXmlSchreiber& x = dokument.gib_schreiber();
    x.schreibe_element_wenn_text(CQString("Fax_Energieaufsicht"), gib_wasser_fax_energieaufsicht(fschluessel.gib_evunr()));
    x.schreibe_element_wenn_text(CQString("Fax_DVGW"), gib_wasser_fax_dvgw(fschluessel.gib_evunr()));
    // The flag goes on as extra to the damages, stages and documents. The result is not needed
    // because schreibe_xml returns true on each path; success is decided by beende.
    schreibe_xml(mit_kopfdaten);
    return dokument.beende();
}
