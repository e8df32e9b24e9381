// The water network's exchange XML: its elements in the document of the
// current writer, and a file with one network.
#include "wasser/model/cwassernetz.h"

#include "wasser/model/cwasserdatenbankzugriff.h"
#include "wasser/model/cwasserinfobasis.h"
#include "wasser/model/cwassernetzdvgw.h"
#include "wasser/model/cwassernetze.h"
#include "wasser/model/cwassernetzopt.h"
#include "wasser/model/registrierung_wasser.h"
#include "wasser/model/wasser_bezeichner.h"
#include "wasser/model/wasser_codetabellen.h"
#include "wasser/model/wasser_dvgwtags.h"

#include "sektor/csektorxml.h"

#include "foundation/db/cdbtabelle.h"
#include "foundation/gui/covmisc.h"
#include "foundation/widgets/cxmlschreiber.h"

#include <cmath>
#include <vector>

namespace {

// The network's own data may carry no table yet; the registered e_t_wassernetze then stands in.
// That lookup is not checked here, so callers have to reckon with null.
const CDBTabelle* netztabelle(const CWasserNetz& netz)
{
    const CDBTabelle* t = netz.gib_daten().gib_tabelle();
    return t != nullptr ? t : gib_wasser_tabelle(e_t_wassernetze);
}

// Takes null so that callers can hand on the result of netztabelle unchecked; the placeholder text
// then stands where the column name would.
CQString spaltenname(const CDBTabelle* t, unsigned int spalte)
{
    return t != nullptr ? t->gib_spaltenname(spalte) : CQString("?col index?");
}

// Names the elements of the result blocks, while the general details at the head of a network use
// spaltenname.
CQString tag(unsigned int tabelle, unsigned int spalte)
{
    return gib_dvgw_tag_oder_spalte(tabelle, spalte);
}

// Swaps the unsigned "not set" marker for the signed one that the writer's whole-number methods
// work with. A plain cast would carry over the marker of the wrong type.
int als_int(unsigned int wert)
{
    return wert == WASSER_NICHT_GESETZT ? CSektorDatensatz::kNichtGesetzt : static_cast<int>(wert);
}

// Water files carry decimal commas: a measured number leaves out 0 and
// 99999999, a number writes 99999999 as 0.
void schreibe_messzahl(CXmlSchreiber& x, const CQString& name, double wert, const CXmlAttribute& attribut = {})
{
    schreibe_sektor_zahl(x, name, wert, attribut, QLatin1Char(','));
}

void schreibe_zahl(CXmlSchreiber& x, const CQString& name, double wert)
{
    // Has to come before the formatting, otherwise the marker itself would be turned into text.
    // The comparison is exact because the marker is stored as this very value.
    if (wert == 99999999.0) wert = 0.0;
    // Six significant digits, with trailing zeros dropped: 1234.567 becomes 1234.57 and then
    // "1234,57", and 12.50 becomes "12,5".
    QString text = QString::number(wert, 'g', 6);
    text.replace(QLatin1Char('.'), QLatin1Char(','));
    x.schreibe_element(name, CQString(text));
}

// The columns of one option in the order of its breakdown.
struct SOption {
    // The yes/no column that switches the breakdown on.
    unsigned int spalte;
    // First of 60 consecutive columns, three rows of 20. Base 701 therefore covers 701 to 760, and
    // the next option starts at 761.
    unsigned int basis;
};

}  // namespace

// Writes into whatever writer is current, so it serves both the single file and the collection
// export. The general details come first, then the result blocks of one of two schemes chosen by
// ist_schema_b, and the comment text last. Each block is opened by naming its parent, and the
// order of the calls is the order of the elements in the file.
void CWasserNetz::schreibe_netz_xml()
{
    CXmlSchreiber* x = CXmlSchreiber::gib_aktuellen();
    // Without a current writer the call does nothing and reports nothing, so a caller must have
    // set up the document beforehand.
    if (x == nullptr) return;
    const CDBTabelle* t = netztabelle(*this);
    const CWasserSchluessel& s = fschluessel;
    const CQString netz("Netz");

    x->oeffne_element(CQString("Netzdaten"), netz);
    x->oeffne_element(netz, CQString("Allgemeine_Angaben"));
    x->schreibe_element_int_wenn_wert(spaltenname(t, e_wn_i_jahr), als_int(gib_uint(e_wn_i_jahr, true)));
    // Operator and network number are taken from the key, not from their string columns. The loop
    // over the string columns below skips those columns for this reason.
    x->schreibe_element_wenn_text(CQString("Netzbetreibernummer"), s.gib_evunr());
    x->schreibe_element_wenn_text(CQString("Netzbetreibername"), CWasserNetze::gib_netzbetreibername(s.gib_evunr()));
    x->schreibe_element_wenn_text(CQString("Netznummer"), s.gib_netz_nr());
    x->schreibe_element_wenn_text(spaltenname(t, e_wn_s_netzname), gib_string(e_wn_s_netzname));
    // Stage 99 stands for no pressure stage: nominal pressure and stage are then both left out.
    // For other stages the number is turned into its short code, and the catalogue text for that
    // code goes along as an attribute.
    if (s.gib_druckstufe() != 99) {
        schreibe_messzahl(*x, CQString("Nenndruck"), gib_double(e_wn_d_nenndruck, true));
        const CQString kz = gib_wasser_kz_druckstufe(s.gib_druckstufe());
        CXmlAttribute attribut;
        attribut[CQString("text")] = gib_wasserkatalog_druckstufe().gib_text2_zu_text1(kz);
        x->schreibe_element_wenn_text(CQString("Druckstufe"), kz, attribut);
    }
    x->schreibe_element_int_wenn_wert(spaltenname(t, e_wn_r_id), gib_id());
    // The columns are picked by type from the table description, so a new date, flag or string
    // column there is exported without a change here. Without a table these parts are skipped.
    if (t != nullptr) {
        for (unsigned int spalte : t->gib_ids_zeit())
            x->schreibe_element_zeit(spaltenname(t, spalte), gib_zeit(static_cast<int>(spalte)));
        for (unsigned int spalte : t->gib_ids_bool())
            x->schreibe_element_01(spaltenname(t, spalte), gib_bool(static_cast<int>(spalte)));
    }
    // Tells a reader of the file which of the two sets of result blocks follows.
    x->schreibe_element_01(CQString("netz_ab2013"), ist_schema_b());
    if (t != nullptr)
        for (unsigned int spalte : t->gib_ids_string()) {
            // Key parts and network name are written above already. The two DVGW contact columns
            // belong to the block LeseAWSTResult, so under the newer scheme they do not appear in
            // the file.
            if (spalte == e_wn_s_evunr || spalte == e_wn_s_netz_nr || spalte == e_wn_s_netzname ||
                spalte == e_wn_s_dvgw_melder || spalte == e_wn_s_dvgw_melder_tel)
                continue;
            x->schreibe_element_wenn_text(spaltenname(t, spalte), gib_string(static_cast<int>(spalte)));
        }

    // Writes a column under its DVGW tag. A value not set still gives an element, with 0 as its
    // content.
    const auto zahl = [&](unsigned int tabelle, unsigned int spalte, double wert) {
        schreibe_zahl(*x, tag(tabelle, spalte), wert);
    };
    // The whole-number counterpart of zahl. It does not turn a missing value into 0 but passes on
    // the signed marker.
    const auto ganzzahl = [&](unsigned int tabelle, unsigned int spalte, unsigned int wert) {
        x->schreibe_element_int_immer(tag(tabelle, spalte), als_int(wert));
    };

    // Here the newer scheme needs just the two delivery figures, under fixed names. The older one
    // writes the same two columns under their tags in LeseAWResult, together with the lengths,
    // connections and meters.
    if (ist_schema_b()) {
        x->oeffne_element(netz, CQString("LeseStrukturResult"));
        schreibe_zahl(*x, CQString("STRUK_WASSER_ENDK"), gib_double(e_wn_d_abgabelv, false));
        schreibe_zahl(*x, CQString("STRUK_WASSER_WEITER"), gib_double(e_wn_d_abgabewv, false));
    } else {
        x->oeffne_element(netz, CQString("LeseAWSTResult"));
        const CQString awst("AWST_");
        // With an operator summary, contact and age describe the operator: the contact of its main
        // network and the greatest age among its networks. Without one the network's own values
        // are written, and these three elements go without the prefix.
        if (const CWasserDVGWBetrieb* summe = gib_dvgw_summe()) {
            x->schreibe_element_wenn_text(CQString(awst + tag(e_t_wassernetze, e_wn_s_dvgw_melder)), summe->gib_melder());
            x->schreibe_element_wenn_text(CQString(awst + tag(e_t_wassernetze, e_wn_s_dvgw_melder_tel)),
                                          summe->gib_melder_tel());
            x->schreibe_element_int_immer(CQString(awst + tag(e_t_wassernetze, e_wn_i_alter)),
                                          static_cast<int>(std::trunc(summe->gib_max_alter())));
        } else {
            x->schreibe_element_wenn_text(tag(e_t_wassernetze, e_wn_s_dvgw_melder), gib_string(e_wn_s_dvgw_melder));
            x->schreibe_element_wenn_text(tag(e_t_wassernetze, e_wn_s_dvgw_melder_tel),
                                          gib_string(e_wn_s_dvgw_melder_tel));
            ganzzahl(e_t_wassernetze, e_wn_i_alter, gib_uint(e_wn_i_alter, false));
        }
        // The losses are this network's own with or without a summary, and the prefix is used in
        // both cases.
        schreibe_zahl(*x, CQString(awst + tag(e_t_wassernetze, e_wn_d_verluste)), gib_double(e_wn_d_verluste, false));
        x->oeffne_element(netz, CQString("LeseAWResult"));
        // Passing false reads a value not given as 0, while the detail blocks below pass true and
        // deal with the marker themselves.
        for (unsigned int spalte : {e_wn_d_lzubringer, e_wn_d_lnetz, e_wn_d_abgabelv, e_wn_d_abgabewv})
            zahl(e_t_wassernetze, spalte, gib_double(static_cast<int>(spalte), false));
        for (unsigned int spalte : {e_wn_i_hausanschluesse, e_wn_i_zaehler})
            ganzzahl(e_t_wassernetze, spalte, gib_uint(static_cast<int>(spalte), false));
    }

    // Both parts of the newer scheme are optional. If the network has no such part, its blocks are
    // missing altogether rather than filled with zeros.
    if (ist_schema_b()) {
        if (const CWasserNetzDVGW_13FZ* fz = gib_dvgw_13fz()) {
            x->oeffne_element(netz, CQString("LeseBefezuResult"));
            for (unsigned int spalte = 1118; spalte <= 1257; ++spalte)
                zahl(e_t_wassernetzedvgw_13fz, spalte, fz->gib_double(static_cast<int>(spalte), true));
        }
        // One table feeds three blocks, from the highest column range down to the lowest: 1018 to
        // 1117 as decimals, then 1004 to 1017 and 1001 to 1003 as whole numbers.
        if (const CWasserNetzDVGW_13So* so = gib_dvgw_13so()) {
            x->oeffne_element(netz, CQString("LeseBehaveResult"));
            for (unsigned int spalte = 1018; spalte <= 1117; ++spalte)
                zahl(e_t_wassernetzedvgw_13, spalte, so->gib_double(static_cast<int>(spalte), true));
            x->oeffne_element(netz, CQString("LeseBeanleResult"));
            for (unsigned int spalte = 1004; spalte <= 1017; ++spalte)
                ganzzahl(e_t_wassernetzedvgw_13, spalte, so->gib_uint(static_cast<int>(spalte), true));
            x->oeffne_element(netz, CQString("LeseBebauResult"));
            for (unsigned int spalte = 1001; spalte <= 1003; ++spalte)
                ganzzahl(e_t_wassernetzedvgw_13, spalte, so->gib_uint(static_cast<int>(spalte), true));
        }
    } else {
        x->oeffne_element(netz, CQString("LeseAWST1Result"));
        // The sequence in this vector is the sequence of the elements, which does not follow the
        // column numbers. Columns from 201 on are slotted in behind the group of four they follow,
        // so 41, 42, 43, 82 are followed by 201 to 212, and 44 comes only after that. Sorting the
        // list would change the file.
        std::vector<unsigned int> laengen = {41, 42, 43, 82};
        for (unsigned int i = 201; i <= 212; ++i) laengen.push_back(i);
        for (unsigned int i : {44u, 45u, 46u, 83u}) laengen.push_back(i);
        for (unsigned int i = 213; i <= 224; ++i) laengen.push_back(i);
        for (unsigned int i : {47u, 48u, 49u, 84u}) laengen.push_back(i);
        for (unsigned int i = 225; i <= 240; ++i) laengen.push_back(i);
        for (unsigned int i : {50u, 51u, 52u, 85u}) laengen.push_back(i);
        for (unsigned int i = 241; i <= 248; ++i) laengen.push_back(i);
        for (unsigned int i = 261; i <= 264; ++i) laengen.push_back(i);
        for (unsigned int i : {53u, 54u, 55u, 86u, 56u, 57u, 58u, 87u, 88u, 89u, 90u, 91u, 59u, 60u, 61u})
            laengen.push_back(i);
        for (unsigned int spalte : laengen) zahl(e_t_wassernetze, spalte, gib_double(static_cast<int>(spalte), true));

        const CWasserNetzDVGW* dvgw = gib_dvgw();
        // A network without the DVGW part yields "not set" for each column, so the damage elements
        // are still written and the structure of the block stays the same.
        const auto dvgw_wert = [&](unsigned int spalte) {
            return dvgw != nullptr ? dvgw->gib_uint(static_cast<int>(spalte), true) : WASSER_NICHT_GESETZT;
        };
        // The ranges have deliberate gaps: 482 to 485 and 549 are not written.
        std::vector<unsigned int> schaeden;
        for (unsigned int i = 402; i <= 481; ++i) schaeden.push_back(i);
        for (unsigned int i = 486; i <= 548; ++i) schaeden.push_back(i);
        // Takes three columns out of each four: 550 to 552, then 554 to 556, up to 562 to 564.
        // Columns 553, 557 and 561 are passed over.
        for (unsigned int start : {550u, 554u, 558u, 562u})
            for (unsigned int i = start; i <= start + 2; ++i) schaeden.push_back(i);
        for (unsigned int spalte : schaeden) ganzzahl(e_t_wassernetzedvgw, spalte, dvgw_wert(spalte));

        // The breakdown options are those of the main network. Their breakdown
        // lengths are in the lengths above already and are not repeated.
        CWasserNetz* optionsnetz = ist_hauptnetz() ? this : gib_hauptnetz(gib_dvgw_summe());
        // Without a main network each option counts as off. Only the switches come from the main
        // network; the values written below are those of this network's own gib_opt1 and gib_opt2.
        const auto option = [&](unsigned int spalte) {
            return optionsnetz != nullptr && optionsnetz->gib_bool(static_cast<int>(spalte));
        };
        if (const CWasserNetzOpt1* opt1 = gib_opt1())
            for (const SOption o : {SOption{e_wn_b_optgrauguss, 701}, SOption{e_wn_b_optguss, 761},
                                    SOption{e_wn_b_optpe, 821}}) {
                if (!option(o.spalte)) continue;
                for (unsigned int i = 0; i < 20; ++i)
                    for (unsigned int reihe = 0; reihe < 3; ++reihe) {
                        // The inner loop runs over the rows, so the three values of one position
                        // stand together. With base 701 the order is 701, 721, 741, then 702, 722,
                        // 742, and so on up to 760.
                        const unsigned int spalte = o.basis + 20 * reihe + i;
                        ganzzahl(e_t_wassernetzeopt1, spalte, opt1->gib_uint(static_cast<int>(spalte), true));
                    }
            }
        if (const CWasserNetzOpt2* opt2 = gib_opt2(); opt2 != nullptr && option(e_wn_b_optstahl))
            for (unsigned int i = 0; i < 20; ++i)
                for (unsigned int reihe = 0; reihe < 4; ++reihe) {
                    // As above but with four rows: 901, 921, 941, 961, then 902, up to 980.
                    const unsigned int spalte = 901 + 20 * reihe + i;
                    ganzzahl(e_t_wassernetzeopt2, spalte, opt2->gib_uint(static_cast<int>(spalte), true));
                }

        x->oeffne_element(netz, CQString("LeseAWST2Result"));
        // Values not set count 0 in the totals; adding the marker itself would swamp the real
        // figures.
        const auto summe_von = [](unsigned int wert) { return wert == WASSER_NICHT_GESETZT ? 0 : static_cast<int>(wert); };
        int summe = 0;
        for (unsigned int spalte = 62; spalte <= 70; ++spalte) {
            const unsigned int wert = gib_uint(static_cast<int>(spalte), true);
            ganzzahl(e_t_wassernetze, spalte, wert);
            // The total is built from the same values that were just written, so the elements and
            // GS_LE_AWST2 agree.
            summe += summe_von(wert);
        }
        x->schreibe_element_int_immer(CQString("GS_LE_AWST2"), summe);
        const char* const summen[] = {"GS_SL_AWST2", "GS_EN_AWST2", "GS_EW_AWST2", "GS_OF_AWST2", "GS_GL_AWST2"};
        for (unsigned int versatz = 0; versatz < 5; ++versatz) {
            int gruppe = 0;
            // The columns form a grid of nine rows by five, stored row by row but written by
            // column. Offset 1 reads 567, 572, and so on up to 607, followed by its total
            // GS_EN_AWST2; the last offset ends at 610.
            for (unsigned int basis = 566; basis <= 606; basis += 5) {
                const unsigned int wert = dvgw_wert(basis + versatz);
                ganzzahl(e_t_wassernetzedvgw, basis + versatz, wert);
                gruppe += summe_von(wert);
            }
            x->schreibe_element_int_immer(CQString(summen[versatz]), gruppe);
        }

        x->oeffne_element(netz, CQString("LeseW3Result"));
        // Again a fixed element order that differs from the column order: 76 comes before 73, for
        // example.
        for (unsigned int spalte : {71u, 72u, 76u, 73u, 77u, 78u, 74u, 75u, 79u, 80u, 81u}) {
            QString name = tag(e_t_wassernetze, spalte);
            // This block uses its own suffix in place of the one in the tag table. A tag without
            // "_AWST3" passes unchanged.
            name.replace(QStringLiteral("_AWST3"), QStringLiteral("_W3"));
            x->schreibe_element_int_immer(CQString(name), als_int(gib_uint(static_cast<int>(spalte), true)));
        }
    }

    if (!fkommentar.isEmpty()) schreibe_sektor_zeilen(*x, netz, spaltenname(t, e_wn_x_kommentar), fkommentar);
}

// Supplies the document frame around schreibe_netz_xml. The file object must be created before
// that call, since the network finds its writer through gib_aktuellen and is not handed one.
bool CWasserNetz::exportiere_netz_xml(const CQString& datei, const CQString& stylesheet, bool erweiterter_kopf)
{
    SSektorXmlRahmen rahmen;
    // Format and section have to match those in CWasserNetze::exportiere_xml, so that single and
    // collected exports share one form. The report year differs: here it is the network's own,
    // there the caller's.
    rahmen.formatart = erweiterter_kopf ? 10 : 1;
    rahmen.berichtsjahr = gib_jahr();
    rahmen.stylesheet = stylesheet;
    rahmen.abschnitt = CQString("Netzdaten");
    rahmen.sparte = 2;
    rahmen.kundenversion = static_cast<int>(gib_ovmisc_kundenversion());
    rahmen.nur_lf = false;
    CSektorXmlDatei datei_xml(datei, rahmen, CQString("exportiere_netz_xml"));
    schreibe_netz_xml();
    datei_xml.beende();
    return true;
}
