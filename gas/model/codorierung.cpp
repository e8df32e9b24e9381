/*
 * Implements one odorisation record: its key and state, the search for the odorant in use at a
 * date, the proposal of a network number and the XML output. A small table links each odorant to
 * its columns, and the odorant queries run over it against the record's own row. The number
 * helpers read the other records through COdorierungen, and a changed key makes that collection
 * rebuild its index. Both the single-file export and the export of the whole collection write
 * through the same method into the current writer.
 */
#include "gas/model/codorierung.h"

#include "gas/model/cgasnetze.h"
#include "gas/model/cgasxml.h"
#include "gas/model/codorierungen.h"
#include "gas/model/gas_bezeichner.h"
#include "sektor/csektorxml.h"

#include "foundation/db/cdbtabelle.h"
#include "foundation/widgets/cxmlschreiber.h"
#include "foundation/widgets/czeitvdn.h"

#include <QObject>

#include <map>

namespace {

struct SOdoriermittel {
    unsigned typ;
    int gewaehlt;
    int von;
    int bis;
};

// In the order in which the odorant at a date is looked for.
const SOdoriermittel kMittel[] = {
    {COdorierung::GASODOR, e_gno_b_gasodor, e_gno_v_gasodor_v, e_gno_v_gasodor_b},
    {COdorierung::SCENT_E, e_gno_b_scent_e, e_gno_v_scent_e_v, e_gno_v_scent_e_b},
    {COdorierung::SCENT_TB, e_gno_b_scent_tb, e_gno_v_scent_tb_v, e_gno_v_scent_tb_b},
    {COdorierung::SPOTL_05, e_gno_b_spotl_05, e_gno_v_spotl_05_v, e_gno_v_spotl_05_b},
    {COdorierung::SPOTL_09, e_gno_b_spotl_09, e_gno_v_spotl_09_v, e_gno_v_spotl_09_b},
    {COdorierung::SPOTL_Z, e_gno_b_spotl_z, e_gno_v_spotl_z_v, e_gno_v_spotl_z_b},
    {COdorierung::TETRAHYD, e_gno_b_tetrahyd, e_gno_v_tetrahyd_v, e_gno_v_tetrahyd_b},
};

// Returns a pointer into kMittel, valid for the whole run, or null for a type without a row there,
// such as 99999999.
const SOdoriermittel* finde_mittel(unsigned typ)
{
    for (const SOdoriermittel& m : kMittel)
        if (m.typ == typ) return &m;
    return nullptr;
}

}  // namespace

COdorierung::COdorierung() : CSektorDatensatz(gib_gas_tabelle(e_t_odorierung)) { fschluessel.setze_druckstufe(99); }

// The stage of the key passed in is replaced by 99; the caller's own key object is not touched.
COdorierung::COdorierung(const CBasisSchluessel& schluessel)
    : CSektorDatensatz(gib_gas_tabelle(e_t_odorierung)), fschluessel(schluessel)
{
    fschluessel.setze_druckstufe(99);
}

// Members not named here fall back to the defaults in the class: besides id, comment and check
// results these are fprotokollart (99999999) and fschreibgeschuetzt (true). A new member is copied
// only if it is added to this list.
COdorierung::COdorierung(const COdorierung& quelle)
    : CGasItemInterface(quelle),
      CSektorDatensatz(quelle),
      fgeaendert(true),
      fschreibrecht(quelle.fschreibrecht),
      fpstatus(quelle.fpstatus),
      fschluessel(quelle.fschluessel)
{
}

COdorierung::~COdorierung() = default;

CQString COdorierung::gib_nummer() const { return fschluessel.gib_netznummer(); }

// The id is kept twice, in fid and in the row. The XML output reads fid, so a write to the column
// alone would not show there.
void COdorierung::setze_id(int id)
{
    fid = id;
    setze_uint(e_gno_r_id, id);
}

// With uebernehmen false neither copy changes. gib_pstatus answers from the member while the XML
// output reads the column, so both have to be set together.
void COdorierung::setze_pstatus(int status, bool uebernehmen)
{
    if (!uebernehmen) return;
    fpstatus = status;
    setze_uint(e_gno_i_pstatus, status);
}

void COdorierung::setze_schluessel(const CBasisSchluessel& schluessel)
{
    fschluessel.setze_druckstufe(schluessel.gib_nummer());
    fschluessel.setze_evunummer(schluessel.gib_text());
    fschluessel.setze_netznummer(schluessel.gib_text2());
    fschluessel.setze_jahr(schluessel.gib_wert());
    // The index files records under a copy of their key, so without the rebuild this record would
    // stay filed under its old one.
    COdorierungen::indiziere();
}

void COdorierung::setze_gespeichert(bool gespeichert)
{
    fgeaendert = !gespeichert;
    fschluessel.benachrichtige_beobachter(gespeichert);
}

void COdorierung::setze_schreibschutz(bool schreibgeschuetzt)
{
    fschreibgeschuetzt = schreibgeschuetzt;
    if (flistitem)
        flistitem->schreibschutz_geaendert(schreibgeschuetzt);
}

bool COdorierung::ist_odoriermittel_gewaehlt(unsigned typ) const
{
    const SOdoriermittel* m = finde_mittel(typ);
    // A type without a row in the table counts as not chosen; the null test has to come before the
    // column is read.
    return m && gib_bool(m->gewaehlt);
}

namespace {

// On the last day of use: an end at midnight is a date.
bool am_letzten_tag(const CZeitVDN& datum, const CZeitVDN& bis)
{
    // An end of 30 June 00:00:00 covers 30 June 14:30, while an end of 30 June 12:00:00 is a time
    // of day and gives false here, as does an invalid end.
    const bool nur_datum = !bis.ist_ungueltig() && bis.gib_stunde() == 0 && bis.gib_minute() == 0 && bis.gib_sekunde() == 0;
    return nur_datum && datum.gib_jahr() == bis.gib_jahr() && datum.gib_monat() == bis.gib_monat() &&
           datum.gib_tag() == bis.gib_tag();
}

}  // namespace

// Runs over the table twice; where periods overlap, the first hit in table order wins. If Gasodor
// ends on 30 June at midnight and Scentinel E starts the day before, 10:00 on 30 June gives
// SCENT_E in the first pass; with Gasodor alone the second pass gives GASODOR. A date equal to the
// start matches in neither pass, as both compare strictly.
unsigned COdorierung::gib_odoriermittel_zu_datum(const CZeitVDN& datum) const
{
    for (const SOdoriermittel& m : kMittel)
        if (gib_bool(m.gewaehlt) && datum > gib_zeit(m.von) && datum < gib_zeit(m.bis)) return m.typ;
    // The end entered as a date covers its whole day unless another
    // odorant's period holds the date.
    for (const SOdoriermittel& m : kMittel)
        if (gib_bool(m.gewaehlt) && datum > gib_zeit(m.von) && am_letzten_tag(datum, gib_zeit(m.bis))) return m.typ;
    return 99999999u;
}

CQString COdorierung::gib_schluessel_text() const { return gib_anzeigename(fschluessel, CQString()); }

CQString COdorierung::gib_odoriermittel_name(unsigned typ)
{
    switch (typ) {
    case GASODOR: return CQString("Gasodor S-Free");
    case TETRAHYD: return CQString("Tetrahydrothiophen");
    case SCENT_E: return CQString("Scentinel E");
    case SCENT_TB: return CQString("Scentinel TB");
    case SPOTL_Z: return CQString("Spotleak Z");
    case SPOTL_09: return CQString("Spotleak 1009");
    case SPOTL_05: return CQString("Spotleak 1005");
    default: return CQString("?Mittel?");
    }
}

// Year 2020, operator 17 and network 00001 give "2020 17  00001"; an empty extra adds no trailing
// blank.
CQString COdorierung::gib_anzeigename(CGasSchluessel schluessel, const CQString& zusatz)
{
    QString text = QString::number(schluessel.gib_jahr()) + QLatin1Char(' ') + schluessel.gib_evunummer() +
                   QStringLiteral("  ") + schluessel.gib_netznummer();
    if (!zusatz.isEmpty()) text += QLatin1Char(' ') + zusatz;
    return CQString(text);
}

// Last means most recently updated, not highest: with 00007 updated in March and 00003 in May the
// answer is 00003. On equal times the later one in key order wins. Without a record of that year
// and operator the text is empty.
CQString COdorierung::gib_letzte_netznummer(CGasSchluessel schluessel)
{
    const COdorierung* letzte = nullptr;
    for (const COdorierung* o : COdorierungen::gib_odorierungen_sortiert()) {
        const CGasSchluessel& k = o->gib_schluessel();
        if (k.gib_jahr() != schluessel.gib_jahr() || k.gib_evunummer() != schluessel.gib_evunummer()) continue;
        // A later record of equal time replaces an earlier one.
        if (!letzte || !(o->gib_zeit(e_gno_v_aktuelldatum) < letzte->gib_zeit(e_gno_v_aktuelldatum))) letzte = o;
    }
    return letzte ? letzte->gib_schluessel().gib_netznummer() : CQString();
}

// Steps on from the last updated number until one is free for that year and operator. An empty
// text from erhoehe_endnummer also ends the loop and reaches the caller, who has to expect it.
CQString COdorierung::schlage_netznummer_vor(CGasSchluessel schluessel)
{
    CQString kandidat = gib_letzte_netznummer(schluessel);
    if (kandidat.isEmpty()) return CQString("00001");
    for (;;) {
        kandidat = erhoehe_endnummer(kandidat);
        if (kandidat.isEmpty() || ist_netznummer_frei(kandidat, schluessel, nullptr)) return kandidat;
    }
}

// auslassen lets a record keep its own number during a check; null leaves none out. The list is
// searched and not the index, so records that share a key are seen too.
bool COdorierung::ist_netznummer_frei(const CQString& nummer, CGasSchluessel schluessel, const COdorierung* auslassen)
{
    for (const COdorierung* o : COdorierungen::gib_liste_jahr_evu(static_cast<unsigned>(schluessel.gib_jahr()),
                                                                  schluessel.gib_evunummer()))
        if (o != auslassen && o->gib_schluessel().gib_netznummer() == nummer) return false;
    return true;
}

bool COdorierung::schreibe_odorierung_xml() const
{
    CXmlSchreiber* x = CXmlSchreiber::gib_aktuellen();
    if (x == nullptr) return false;
    const CDBTabelle* t = gib_daten().gib_tabelle();
    const auto name = [t](unsigned spalte) {
        return t != nullptr ? t->gib_spaltenname(spalte) : CQString("?col index?");
    };
    // Number elements: always, empty when unset.
    const auto zahl = [x](const CQString& element, int wert) {
        x->schreibe_element(element, wert == 99999999 ? CQString() : CQString(QString::number(wert)));
    };
    const CQString element("Odorierung");
    x->oeffne_element(CQString("Odorierungsdaten"), element);
    x->oeffne_element(element, CQString("Allgemeine_Angaben"));
    x->schreibe_element_int_wenn_wert(name(e_gno_i_jahr), fschluessel.gib_jahr());
    x->schreibe_element_wenn_text(name(e_gno_s_evunr), fschluessel.gib_evunummer());
    x->schreibe_element_wenn_text(CQString("Netzbetreibername"),
                                  CGasNetze::gib_netzbetreibername(fschluessel.gib_evunummer()));
    x->schreibe_element_wenn_text(name(e_gno_s_netz_nr), fschluessel.gib_netznummer());
    x->schreibe_element_wenn_text(name(e_gno_s_netzname), gib_string(e_gno_s_netzname));
    zahl(name(e_gno_r_id), fid);
    zahl(name(e_gno_i_pstatus), gib_uint_roh(e_gno_i_pstatus));
    zahl(name(e_gno_g_anwenderid), gib_uint_roh(e_gno_g_anwenderid));
    x->schreibe_element_zeit(name(e_gno_v_erstelldatum), gib_zeit(e_gno_v_erstelldatum));
    x->schreibe_element_zeit(name(e_gno_v_aktuelldatum), gib_zeit(e_gno_v_aktuelldatum));
    x->schreibe_element_01(name(e_gno_b_lock), gib_bool(e_gno_b_lock));
    x->schreibe_element_wenn_text(name(e_gno_s_ersteller), gib_string(e_gno_s_ersteller));
    x->schreibe_element_wenn_text(name(e_gno_s_aktuellanwender), gib_string(e_gno_s_aktuellanwender));

    x->oeffne_element(element, CQString("Daten"));
    SSektorXmlSpaltenregeln regeln;
    // These columns already stand under Allgemeine_Angaben; a column added above and not here
    // could be written twice.
    regeln.ausser = {e_gno_v_erstelldatum, e_gno_v_aktuelldatum, e_gno_b_lock,   e_gno_i_jahr,
                     e_gno_r_id,           e_gno_i_pstatus,      e_gno_g_anwenderid, e_gno_s_evunr,
                     e_gno_s_netz_nr,      e_gno_s_netzname,     e_gno_s_ersteller, e_gno_s_aktuellanwender};
    regeln.schreibe_int = [zahl](CXmlSchreiber&, const CQString& n, unsigned, int wert) { zahl(n, wert); };
    // Decimals with the exchange files' separator, as the nets and faults.
    regeln.dezimalzeichen = QLatin1Char(GAS_XML_DEZIMALZEICHEN);
    schreibe_sektor_spalten(*x, gib_daten(), regeln);

    if (!fkommentar.isEmpty()) schreibe_sektor_zeilen(*x, element, name(e_gno_x_kommentar), fkommentar);
    return true;
}

bool COdorierung::exportiere_odorierung_xml(const CQString& pfad, const CQString& stylesheet, bool tauschformat) const
{
    // Has to exist before the record is written, since schreibe_odorierung_xml takes the current
    // writer and writes nothing without one.
    CGasXml datei(pfad, gib_gas_xml_formatart(tauschformat), static_cast<unsigned>(fschluessel.gib_jahr()), stylesheet,
                  CQString("Odorierungsdaten"), CQString("exportiere_odorierung_xml"));
    schreibe_odorierung_xml();
    datei.beende();
    return true;
}
