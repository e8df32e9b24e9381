/*
 * Represents one damage of a water fault by its location code and cause code. The stored location
 * is kept as entered, while reading it for 2011 and 2012 may swap its first digit according to the
 * main network's breakdown options. Classification and the inventory test use the stored code;
 * comparison on setting and the XML export use the code as read. A change goes into the value
 * store and then, unless suppressed, triggers the owning fault's check over its damages. Results
 * that depend on the report year or the network come through the fault pointer, which may be null.
 */
#include "wasser/model/cwasserschaden.h"

#include "wasser/model/cwasserdatenbankzugriff.h"
#include "wasser/model/cwasserinfobasis.h"
#include "wasser/model/cwassernetz.h"
#include "wasser/model/cwassernetzdvgw.h"
#include "wasser/model/cwasserstoerung.h"
#include "wasser/model/registrierung_wasser.h"
#include "wasser/model/wasser_bezeichner.h"
#include "wasser/model/wasser_codetabellen.h"

#include "foundation/db/cdbtabelle.h"
#include "foundation/widgets/cxmlschreiber.h"
#include "zevav/model/ceingabeinterface.h"

#include <utility>

ORV_KLASSE_DEF(CWasserSchaden, CObjekt)

namespace {

// One material group of the report years 2011 and 2012: the plain codes
// 1t0 .. 1t3 (t the group's tens digit) and their subdivided families. With
// the breakdown option a plain code reads as the one of the option's family,
// without it every subdivided code reads as the plain one.
struct SAufteilung {
    int optionsspalte;
    QChar zehner;
    QChar optionsfamilie;
    const char* familien;
};

// The second digit of a code picks the row. Steel has one subdivided family more than the others,
// and its option leads to 7 instead of 6.
const SAufteilung kAufteilungen[] = {
    {e_wn_b_optgrauguss, QLatin1Char('0'), QLatin1Char('6'), "456"},
    {e_wn_b_optguss, QLatin1Char('1'), QLatin1Char('6'), "456"},
    {e_wn_b_optstahl, QLatin1Char('2'), QLatin1Char('7'), "4567"},
    {e_wn_b_optpe, QLatin1Char('3'), QLatin1Char('6'), "456"},
};

bool erstes_zeichen(const CQString& code, std::initializer_list<char> zeichen)
{
    if (code.isEmpty())
        return false;
    const QChar c = code.at(0);
    for (char z : zeichen)
        if (c == QLatin1Char(z))
            return true;
    return false;
}

// The network column a code up to 2012 names; 0 for none.
unsigned int netzspalte_zum_code(const CQString& code)
{
    if (code.isEmpty())
        return 0;
    for (unsigned int spalte : gib_wasser_spalten(e_t_wassernetze))
        if (passt_zur_netzspalte(code, spalte))
            return spalte;
    return 0;
}

CQString spaltenname(const CDBTabelle* tabelle, unsigned int spalte)
{
    return tabelle ? tabelle->gib_spaltenname(spalte) : CQString();
}

}  // namespace

CWasserSchaden::CWasserSchaden(CWasserStoerung* stoerung) : CSektorDatensatz(nullptr), fstoerung(stoerung)
{
    // The base is built without a table description; this call supplies the value store and has to
    // come before any access by column.
    erzeuge_werte(nullptr);
}

CWasserSchaden::CWasserSchaden(CWasserStoerung* stoerung, const CWasserSchaden& quelle)
    : CObjekt(), CSektorDatensatz(nullptr), fstoerung(stoerung)
{
    erzeuge_werte(&quelle.gib_daten());
}

CWasserSchaden::~CWasserSchaden() = default;

void CWasserSchaden::ausgabe(std::ostream&) const {}

// Serves both constructors and can also reset an existing damage. The field links are dropped
// because they belong to the display of the former content. The id is set last, since copied
// values bring the source's id column with them.
void CWasserSchaden::erzeuge_werte(const CDBDaten* quelle)
{
    fortsfeld = nullptr;
    fursachenfeld = nullptr;
    if (quelle)
        setze_daten(*quelle);
    else
        fdaten = CDBDaten(gib_wasser_tabelle(e_t_wasserschadensort));
    // A record never stored carries -1 in its id column too.
    setze_id(-1);
}

void CWasserSchaden::setze_id(int id)
{
    fid = id;
    CSektorDatensatz::setze_uint(e_wo_r_id, id);
}

// An unset column comes back as the raw marker, not as 0, and the id -1 of a new record reads as
// 4294967295.
unsigned int CWasserSchaden::gib_uint(int spalte) const
{
    return static_cast<unsigned int>(CSektorDatensatz::gib_uint(spalte, true));
}

void CWasserSchaden::setze_uint(int spalte, unsigned int wert)
{
    CSektorDatensatz::setze_uint(spalte, static_cast<int>(wert));
}

CQString CWasserSchaden::gib_schadensort_gespeichert() const { return gib_string(e_wo_s_so); }

CQString CWasserSchaden::gib_schadensort() const
{
    const CQString code = gib_schadensort_gespeichert();
    // Only faults from schema a up to, but not including, schema b are translated; all others, and
    // damages without a fault, return the stored code.
    if (!fstoerung || !fstoerung->ist_ab_schema_a() || fstoerung->ist_ab_schema_b())
        return code;
    CWasserNetz* netz = fstoerung->gib_netz();
    if (!netz)
        return code;
    // The operator summary (built on first use) names the main network; a
    // network that is the main network finds itself there.
    netz = gib_hauptnetz(netz->gib_oder_baue_dvgw_summe());
    if (!netz)
        return code;
    // Only three-character codes ending in 0 to 3 have both a plain and a subdivided form.
    if (code.size() != 3 || code.at(2) < QLatin1Char('0') || code.at(2) > QLatin1Char('3'))
        return code;
    for (const SAufteilung& gruppe : kAufteilungen) {
        if (code.at(1) != gruppe.zehner)
            continue;
        const QChar familie = code.at(0);
        // With the grey cast iron option set, 102 reads as 602 while 502 stays as it is; without
        // it, 402, 502 and 602 all read as 102. For steel with its option, 121 reads as 721.
        if (netz->gib_bool(gruppe.optionsspalte)) {
            if (familie == QLatin1Char('1'))
                return CQString(gruppe.optionsfamilie + code.mid(1));
        } else if (QLatin1String(gruppe.familien).contains(familie)) {
            return CQString(QLatin1Char('1') + code.mid(1));
        }
        return code;
    }
    return code;
}

void CWasserSchaden::setze_schadensort(const CQString& code, bool still)
{
    // The comparison uses the translated code: if 102 is stored and reads as 602, setting 602
    // changes nothing and starts no check.
    if (code == gib_schadensort())
        return;
    setze_string(e_wo_s_so, code);
    if (!still && fstoerung) {
        // The check needs a string to fill; its content is not used here.
        CQString verworfen;
        fstoerung->pruefe_schaeden(verworfen);
    }
}

CQString CWasserSchaden::gib_schadensursache() const { return gib_string(e_wo_s_su); }

void CWasserSchaden::setze_schadensursache(const CQString& code, bool still)
{
    if (code == gib_schadensursache())
        return;
    setze_string(e_wo_s_su, code);
    if (!still && fstoerung) {
        CQString verworfen;
        fstoerung->pruefe_schaeden(verworfen);
    }
}

CQString CWasserSchaden::gib_ursachenkuerzel() const
{
    static const std::pair<const char*, const char*> kuerzel[] = {
        {"10", "_FR"}, {"20", "_BB"}, {"30", "_KO"}, {"40", "_DR"},
        {"50", "_ML"}, {"60", "_UN"}, {"70", "_FU"}, {"80", "_SO"},
    };
    const CQString ursache = gib_schadensursache();
    for (const auto& k : kuerzel)
        if (ursache == QLatin1String(k.first))
            return CQString(k.second);
    return CQString("??");
}

bool CWasserSchaden::ist_fremdeinwirkung() const { return gib_schadensursache() == QLatin1String("10"); }

bool CWasserSchaden::ist_leer() const
{
    return gib_schadensort_gespeichert().isEmpty() && gib_schadensursache().isEmpty();
}

// Supply mains with first digit 4 count as pipes too, so this and ist_fern_zubringerleitung can
// both be true for one code.
bool CWasserSchaden::ist_rohrleitung() const
{
    return erstes_zeichen(gib_schadensort_gespeichert(), {'1', '4', '5', '6', '7'});
}

bool CWasserSchaden::ist_anschlussleitung() const { return erstes_zeichen(gib_schadensort_gespeichert(), {'2'}); }
bool CWasserSchaden::ist_bauteil() const { return erstes_zeichen(gib_schadensort_gespeichert(), {'3'}); }
bool CWasserSchaden::ist_fern_zubringerleitung() const
{
    return erstes_zeichen(gib_schadensort_gespeichert(), {'4'});
}

bool CWasserSchaden::ist_im_netzbestand() const
{
    CWasserNetz* netz = fstoerung ? fstoerung->gib_netz() : nullptr;
    if (!netz)
        return false;
    const CQString code = gib_schadensort_gespeichert();
    // From schema b on, the DVGW part for the code's kind answers directly, with first digit 4
    // going to one part and all other codes to the second. Before that, the code is mapped to a
    // column of the network table and that column's value is tested. A missing part or an
    // unmatched code means not in the inventory.
    if (fstoerung->ist_ab_schema_b()) {
        const CWasserNetzDVGW_13* bestand = ist_fern_zubringerleitung()
                                                ? static_cast<const CWasserNetzDVGW_13*>(netz->gib_dvgw_13fz())
                                                : static_cast<const CWasserNetzDVGW_13*>(netz->gib_dvgw_13so());
        return bestand && bestand->hat_bestand(code);
    }
    const unsigned int spalte = netzspalte_zum_code(code);
    if (spalte == 0)
        return false;
    return netz->hat_positiven_wert(static_cast<int>(spalte), !ist_rohrleitung());
}

void CWasserSchaden::setze_bearbeitbar(bool bearbeitbar)
{
    if (fortsfeld)
        fortsfeld->setze_schreibschutz(!bearbeitbar);
    if (fursachenfeld)
        fursachenfeld->setze_schreibschutz(!bearbeitbar);
}

bool CWasserSchaden::exportiere_schaden_xml(bool) const
{
    CXmlSchreiber* x = CXmlSchreiber::gib_aktuellen();
    if (!x)
        return true;
    const CDBTabelle* tabelle = gib_daten().gib_tabelle();
    x->oeffne_element(x->gib_aktuelles_element(), CQString("Schaden"));
    // The file receives the code as read, so a stored 102 may be written as 602, with the
    // catalogue text belonging to 602.
    const CQString ort = gib_schadensort();
    if (!ort.isEmpty()) {
        // The catalogue has to fit the fault's schema; a damage without a fault uses the older
        // one.
        const CWasserInfoBasis& katalog = fstoerung && fstoerung->ist_ab_schema_b()
                                              ? gib_wasserkatalog_schadensort_13()
                                              : gib_wasserkatalog_schadensort();
        x->schreibe_element(spaltenname(tabelle, e_wo_s_so), ort,
                            CXmlAttribute{{CQString("text"), katalog.gib_text2_zu_text1(ort)}});
    }
    const CQString ursache = gib_schadensursache();
    if (!ursache.isEmpty())
        x->schreibe_element(
            spaltenname(tabelle, e_wo_s_su), ursache,
            CXmlAttribute{{CQString("text"), gib_wasserkatalog_schadensursache().gib_text2_zu_text1(ursache)}});
    // Going back to the enclosing element makes the next damage a sibling of this one instead of
    // its child.
    x->oeffne_element(CQString("Schaeden"), CQString());
    return true;
}
