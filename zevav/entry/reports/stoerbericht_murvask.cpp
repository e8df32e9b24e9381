// Report layouts of customer version 2 for medium- and high-voltage faults.
#include "zevav/entry/reports/stoerbericht.h"

#include "zevav/master/lookups/murvask_fe_ms.h"
#include "zevav/entry/reports/berichtsvorlagen.h"
#include "zevav/entry/reports/stoerbericht_intern.h"
#include "zevav/model/ca_stanlass.h"
#include "zevav/model/cggdatensatzbasis.h"
#include "zevav/model/cinfobasis.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/vutyptexte.h"

#include <QTextStream>

using namespace stoerbericht;

namespace {

// The label has to bring the opening paragraph tag and its bold markup, since only the closing tag
// is added here. The value goes in as it stands, so a caller that needs escaping applies html
// first.
QString absatz(const char* beschriftung, const QString& wert)
{
    return QString::fromUtf8(beschriftung) + wert + QStringLiteral("</P>");
}

// Unlike absatz, this opens the paragraph itself, so the label is plain text. Only the label is
// set small and bold; the value follows outside the span in normal size.
QString leistungsabsatz(const char* beschriftung, const QString& wert)
{
    return QStringLiteral("<P><span style=\"font-size:80%\"><b><nobr>") + QString::fromUtf8(beschriftung) +
           QStringLiteral("</b></nobr></span>") + wert + QStringLiteral("</P>");
}

// Counterpart of zahl_lokal for unsigned counts: the unset mark 99999999 prints as 0.
// QString::number adds no group separators, so 1234 stays "1234".
QString ganzzahl(unsigned wert) { return QString::number(wert == 99999999u ? 0u : wert); }

// The catalogue comes from the fault itself instead of being found by name as in katalogtext.
// Without one the result is empty, and the report then shows the label with nothing after it.
QString anlasstext(const CStoerung& st)
{
    const CInfoBasis* katalog = st.gib_anlasskatalog();
    return katalog ? QString(katalog->gib_text_zu_schluessel(CQString(QString::fromStdString(st.gib_anlass_text()))))
                   : QString();
}

// A fault without a first cause counts as no operating error; the pointer test has to stay on the
// left because it guards the call after it.
bool ist_fehlbedienung(const CStoerung& st) { return st.gib_anlass1() && st.gib_anlass1()->ist_fehlbedienung(); }

QString fehlbedienung_wo(int wert)
{
    if (wert == 99999999) return QStringLiteral("???");
    return wert != 0 ? QStringLiteral("von der Leitstelle") : QStringLiteral("vor Ort");
}

// Same three states as fehlbedienung_wo, with 0 standing for the company's own staff and any other
// set value for the customer's.
QString fehlbedienung_wer(int wert)
{
    if (wert == 99999999) return QStringLiteral("???");
    return wert != 0 ? QStringLiteral("Kundenpersonal") : QStringLiteral("Murvask-Personal");
}

// Both results are nine characters wide: two spaces, the X and six spaces, or nine spaces. The
// next conductor label therefore stays at nearly the same place. The spaces are non-breaking
// because HTML would collapse ordinary ones.
QString leiter_marke(bool gesetzt)
{
    return gesetzt ? QStringLiteral("&#160;&#160;<b>X</b>&#160;&#160;&#160;&#160;&#160;&#160;")
                   : QStringLiteral("&#160;&#160;&#160;&#160;&#160;&#160;&#160;&#160;&#160;");
}

// Up to 2005 the undivided totals under second index 0 are printed. From 2006 on they are replaced
// by two sets, index 1 for network transformers and index 2 for LV transformers. Unset values
// appear as 0 through zahl_lokal.
void schreibe_leistung_hs(QTextStream& s, const CStoerung& st)
{
    if (st.gib_jahr() > 2005) {
        zeile(s, leistungsabsatz("Unterbrochene Wirkleistung in MW (Netztransf.): ", zahl_lokal(st.gib_vu_wirkleistung(0, 1))));
        zeile(s, leistungsabsatz("Unterbrochene MWmin (Netztransf.): ", zahl_lokal(st.gib_vu_mwmin(0, 1))));
        zeile(s, leistungsabsatz("Unterbrochene Wirkleistung in MW (LV-Transf.): ", zahl_lokal(st.gib_vu_wirkleistung(0, 2))));
        zeile(s, leistungsabsatz("Unterbrochene MWmin (LV-Transf.): ", zahl_lokal(st.gib_vu_mwmin(0, 2))));
    } else {
        zeile(s, leistungsabsatz("Unterbrochene Wirkleistung in MW: ", zahl_lokal(st.gib_vu_wirkleistung(0, 0))));
        zeile(s, leistungsabsatz("Unterbrochene MWmin: ", zahl_lokal(st.gib_vu_mwmin(0, 0))));
    }
}

// Same year split and index scheme as schreibe_leistung_hs, but with three figures per set:
// station count, MVA and MVAmin. The count is unsigned and so goes through ganzzahl, the other two
// through zahl_lokal.
void schreibe_leistung_ms(QTextStream& s, const CStoerung& st)
{
    if (st.gib_jahr() > 2005) {
        zeile(s, leistungsabsatz("Gesamtzahl der unterbrochenen Umspannstationen (Netztransf.): ", ganzzahl(st.gib_vu_stationen(0, 1))));
        zeile(s, leistungsabsatz("Unterbrochene Bemessungsscheinleistung in MVA (Netztransf.): ", zahl_lokal(st.gib_vu_summe(0, 1))));
        zeile(s, leistungsabsatz("Unterbrochene MVAmin (Netztransf.): ", zahl_lokal(st.gib_vu_wert(0, 1))));
        zeile(s, leistungsabsatz("Gesamtzahl der unterbrochenen Umspannstationen (LV-Transf.): ", ganzzahl(st.gib_vu_stationen(0, 2))));
        zeile(s, leistungsabsatz("Unterbrochene Bemessungsscheinleistung in MVA (LV-Transf.): ", zahl_lokal(st.gib_vu_summe(0, 2))));
        zeile(s, leistungsabsatz("Unterbrochene MVAmin (LV-Transf.): ", zahl_lokal(st.gib_vu_wert(0, 2))));
    } else {
        zeile(s, leistungsabsatz("Gesamtzahl der unterbrochenen Umspannstationen: ", ganzzahl(st.gib_vu_stationen(0, 0))));
        zeile(s, leistungsabsatz("Unterbrochene Bemessungsscheinleistung in MVA: ", zahl_lokal(st.gib_vu_summe(0, 0))));
        zeile(s, leistungsabsatz("Unterbrochene MVAmin: ", zahl_lokal(st.gib_vu_wert(0, 0))));
    }
}

// The customer table's name of the station, else the stored text, else a
// blank cell.
QString stationsname(const QString& station, const CStoerung& st)
{
    QString name;
    const auto netz = st.gib_gg();
    // The lookup needs the network number from gib_gg, so without that object, or with an empty
    // station, it is skipped. An empty lookup result falls through to the stored text in the next
    // line.
    if (netz && !station.isEmpty()) name = CMurvask_fe_ms::gib_statnam(CQString(station), netz->schluessel.netz_nr);
    if (name.isEmpty()) name = station;
    return name.isEmpty() ? QStringLiteral("&nbsp;") : name;
}

// Replaces only a text of length zero; a text made of blanks passes unchanged.
QString oder_nbsp(const QString& text) { return text.isEmpty() ? QStringLiteral("&nbsp;") : text; }

// Shared by both fault location tables. A missing catalogue gives an empty cell, because
// katalogtext returns an empty string then.
QString fehlerort_text(const CVDNFehlerort& fe)
{
    return katalogtext("Fehlerort_B", QString::fromStdString(fe.gib_fe_st()));
}

// The paragraphs of both layouts; hs selects the high-voltage variant.
void schreibe_murvask(QTextStream& s, CStoerung& st, bool hs)
{
    // Each part writes straight to the stream, so the order of the calls is the order on the page.
    schreibe_stoerberichtkopf(s, st);
    zeile(s, QStringLiteral("<br>"));
    const QString beginn = gib_zeittext(st.gib_ta());
    // The high-voltage label goes through tr and can change with the loaded translation, while the
    // medium-voltage label is fixed. The source text is the translation key, so editing it also
    // detaches its translation. The heading of the fault history further down is split the same
    // way.
    if (hs)
        zeile(s, QStringLiteral("<P><b>") + tr("Störungsbeginn:") + QStringLiteral(" </b>") + beginn + QStringLiteral("</P>"));
    else
        zeile(s, absatz("<P><b>Störungsbeginn: </b>", beginn));
    if (hs)
        schreibe_fehlerorte_hs(s, st);
    else
        schreibe_fehlerorte_ms(s, st);
    zeile(s, QStringLiteral("<br>"));
    zeile(s, absatz("<P><b>Störungsanlass: </b>", anlasstext(st)));
    // This paragraph hangs on cause code 63 alone, the next one on the flag of the first cause.
    // The two tests are independent, so a report can show both, either or neither. The entered
    // text is escaped, and an empty one leaves a non-breaking space.
    if (st.gib_anlass() == 63)
        zeile(s, absatz("<P><b>Angabe bei Sonstige Fehlbedienung: </b>", html(st.gib_murvask_fehlbedienung_text())));
    if (ist_fehlbedienung(st))
        zeile(s, QStringLiteral("<P><b> - Fehlbedienung </b>") + fehlbedienung_wo(st.gib_murvask_fehlbedienung_leitst()) +
                     QStringLiteral("<b> durch </b>") + fehlbedienung_wer(st.gib_murvask_fehlbedienung_kunde()) +
                     QStringLiteral("</P>"));
    zeile(s, absatz("<P><b>Störungsauswirkung: </b>",
                    katalogtext("Stoerungsauswirkung", QString::fromStdString(st.gib_auswirkung_code()))));
    zeile(s, absatz("<P><b>Fehlerart: </b>", katalogtext("Fehlerart", QString::fromStdString(st.gib_fehlerart_code()))));
    if (st.gib_jahr() > 2005) {
        zeile(s, absatz("<P><b>Höhere Gewalt: </b>", st.ist_hoehere_gewalt() ? tr("Ja") : tr("Nein")));
        // The remark depends only on its own text, so it also appears when the answer above is
        // "Nein"; an empty remark leaves out the whole paragraph.
        if (!st.gib_naturkatastrophe().isEmpty()) zeile(s, absatz("<P><b>Bemerkung: </b>", st.gib_naturkatastrophe()));
    }
    zeile(s, QStringLiteral("<br>"));
    // Kept in a variable because the code serves twice: for the catalogue text and, below, for
    // deciding on the power figures.
    const QString unterbrechung = QString::fromStdString(st.gib_unterbrechung_code());
    zeile(s, absatz("<P><b>Versorgungsunterbrechung: </b>", katalogtext("Versorgungsunterbrechung", unterbrechung)));
    // The table depends on the recorded supply stages and not on the interruption code, so it can
    // appear even where the power paragraphs are left out.
    schreibe_stationstabelle(s, st);
    // Only the exact code "1" brings the power figures; an empty code or any other leaves them
    // out.
    if (unterbrechung == QLatin1String("1")) {
        if (hs)
            schreibe_leistung_hs(s, st);
        else
            schreibe_leistung_ms(s, st);
    }
    // These paragraphs belong to the high-voltage layout only; the medium-voltage layout goes
    // straight on to the holding section.
    if (hs) {
        zeile(s, absatz("<P><b>Netzgruppen gekuppelt / in: </b>", st.gib_murvask_kuppel()));
        zeile(s, absatz("<P><b>Ortung von Erdschlüssen: </b>", st.gib_murvask_ortung()));
        zeile(s, QStringLiteral("<P><b>Betroffene Leiter: </b>L1") + leiter_marke(st.ist_vadrol1()) + QStringLiteral("L2") +
                     leiter_marke(st.ist_vadrol2()) + QStringLiteral("L3") + leiter_marke(st.ist_vadrol3()) +
                     QStringLiteral("</P>"));
        zeile(s, absatz("<P><b>Erdschlussdauer: </b>", st.gib_murvask_erddauer()));
    }
    zeile(s, QStringLiteral("<br>"));
    zeile(s, QStringLiteral("<br>"));
    zeile(s, QStringLiteral("<P><U><b>Meldung an Holding</U></b></P>"));
    // One criterion text runs over two paragraphs, and its answer stands after the second, so the
    // two lines have to stay together.
    zeile(s, QString::fromUtf8("<P><b> - Zutreffen von Meldungskriterien für schwerwiegende Störungen,</b></P>"));
    zeile(s, absatz("<P><b>   außergewöhnliche Ereignisse oder terroristische Zwangslagen: </b>",
                    ja_nein(st.gib_murvask_zwangslage())));
    zeile(s, absatz("<P><b> - Meldung an Holding erfolgt: </b>", ja_nein(st.gib_murvask_meldung())));
    zeile(s, QStringLiteral("<br>"));
    zeile(s, QStringLiteral("<br>"));
    if (hs)
        zeile(s, QStringLiteral("<P><b>") + tr("Störungsablauf:") + QStringLiteral(" </b></P>"));
    else
        zeile(s, QString::fromUtf8("<P><b>Störungsablauf: </b></P>"));
    // Line breaks typed in the remark become HTML breaks, so "a", line feed, "b" prints on two
    // lines. An empty remark still gives a paragraph holding a non-breaking space.
    zeile(s, QStringLiteral("<P>") + html_mit_umbruch(st.gib_bemerkung()) + QStringLiteral("</P>"));
}

}  // namespace

// The whole layout goes to the first page stream. The second is left unnamed and untouched here
// and in the medium-voltage function, which differs only in the flag it passes.
void schreibe_stoerbericht_murvask_hs(QTextStream& seite1, QTextStream&, CStoerung& stoerung)
{
    schreibe_murvask(seite1, stoerung, true);
}

void schreibe_stoerbericht_murvask_ms(QTextStream& seite1, QTextStream&, CStoerung& stoerung)
{
    schreibe_murvask(seite1, stoerung, false);
}

// Writes one table with a row per fault location. An empty list returns before the first tag, so
// no table with only a heading appears.
void schreibe_fehlerorte_hs(QTextStream& s, CStoerung& st)
{
    if (st.gib_fehlerorte().empty()) return;
    zeile(s, QStringLiteral("<font style=\"font-size:80%\">"));
    zeile(s, QStringLiteral("<table border=\"1\" bordercolor=\"#000000\" width=\"100%\" cellpadding=\"4\" cellspacing=\"0\" >"));
    zeile(s, QStringLiteral("   <tr bgcolor=\"#ffffff\">"));
    zeile(s, QStringLiteral("     <td width=\" 3%\" align=\"left\">&#160;</td>"));
    zeile(s, QStringLiteral("     <td width=\"15%\" align=\"left\"><b>UW / SW</b></td>"));
    zeile(s, QStringLiteral("     <td width=\"14%\" align=\"left\"><b>Netzgruppe</b></td>"));
    zeile(s, QStringLiteral("     <td width=\"11%\" align=\"left\"><b>STK- / Feld-Nr.</b></td>"));
    zeile(s, QStringLiteral("     <td width=\"29%\" align=\"left\"><b>STK- / Feld-Bezeichnung</b></td>"));
    zeile(s, QStringLiteral("     <td width=\"28%\" align=\"left\"><b>Fehlerort</b></td>"));
    zeile(s, QStringLiteral("   </tr>"));
    int n = 0;
    for (const CVDNFehlerort* fe : st.gib_fehlerorte()) {
        // Counted before the null test, so the number is the position in the list: with a null
        // second entry the rows read 1 and 3. The medium-voltage table numbers its entries the
        // same way.
        ++n;
        if (!fe) continue;
        zeile(s, QStringLiteral("   <tr bgcolor=\"#ffffff\">"));
        zeile(s, QStringLiteral("     <td align=\"center\"><b>%1</b></td>").arg(n));
        // The five values must keep the order of the headings above, after the number column. A
        // new column needs a heading, a value here and new widths, which now add up to 100%.
        for (const QString& wert : {QString(fe->gib_uwsw()), QString(fe->gib_netzgrp()), QString(fe->gib_stkabk()),
                                    QString(fe->gib_stknam()), fehlerort_text(*fe)})
            zeile(s, QStringLiteral("     <td align=\"left\">") + wert + QStringLiteral("</td>"));
        zeile(s, QStringLiteral("   </tr>"));
    }
    zeile(s, QStringLiteral("</table></font>"));
}

// Each fault location gets its own table of four rows: two heading rows, each followed by its
// values. An empty list needs no early return, since all markup is written inside the loop.
void schreibe_fehlerorte_ms(QTextStream& s, CStoerung& st)
{
    int n = 0;
    for (const CVDNFehlerort* fe : st.gib_fehlerorte()) {
        ++n;
        if (!fe) continue;
        zeile(s, QStringLiteral("<font style=\"font-size:80%\">"));
        zeile(s, QStringLiteral("<table border=\"1\" width=\"100%\" bordercolor=\"#000000\" cellpadding=\"4\" cellspacing=\"0\" >"));
        zeile(s, QStringLiteral("   <tr>"));
        // The number cell spans all four rows, so the rowspan must change with the row count. arg
        // replaces only the %1 marker; the percent sign of the width is followed by a quote and is
        // left alone.
        zeile(s, QStringLiteral("     <td align=\"center\" valign=\"middle\" width=\"3%\" rowspan=\"4\"><b>%1</b></td>").arg(n));
        zeile(s, QStringLiteral("     <td width=\"11%\"><b>UW / SW bzw. BZ</b></td>"));
        zeile(s, QStringLiteral("     <td width=\"22%\"><b>Netzgruppe</b></td>"));
        zeile(s, QStringLiteral("     <td width=\"32%\"><b>STK- / Feld-Nr. bzw. Ort</b></td>"));
        zeile(s, QStringLiteral("     <td width=\"32%\"><b>STK- / Feld-Bezeichnung</b></td>"));
        zeile(s, QStringLiteral("   </tr>"));
        zeile(s, QStringLiteral("   <tr>"));
        for (const QString& wert :
             {QString(fe->gib_uwsw()), QString(fe->gib_netzgrp()), QString(fe->gib_stkabk()), QString(fe->gib_stknam())})
            zeile(s, QStringLiteral("     <td>") + oder_nbsp(wert) + QStringLiteral("</td>"));
        zeile(s, QStringLiteral("   </tr>"));
        zeile(s, QStringLiteral("   <tr>"));
        // The first station takes two of the four columns beside the number, so three cells fill
        // the row. Its value cell below needs the same colspan.
        zeile(s, QStringLiteral("     <td colspan=\"2\"><b>Teilstrecke Station 1</b></td>"));
        zeile(s, QStringLiteral("     <td><b>Teilstrecke Station 2</b></td>"));
        zeile(s, QStringLiteral("     <td><b>Fehlerort</b></td>"));
        zeile(s, QStringLiteral("   </tr>"));
        zeile(s, QStringLiteral("   <tr>"));
        zeile(s, QStringLiteral("     <td colspan=\"2\">") + stationsname(fe->gib_zwischenstat(), st) + QStringLiteral("</td>"));
        zeile(s, QStringLiteral("     <td>") + stationsname(fe->gib_undstat(), st) + QStringLiteral("</td>"));
        zeile(s, QStringLiteral("     <td>") + fehlerort_text(*fe) + QStringLiteral("</td>"));
        zeile(s, QStringLiteral("   </tr>"));
        zeile(s, QStringLiteral("</table></font>"));
        zeile(s, QStringLiteral("<br>"));
        zeile(s, QStringLiteral("<br>"));
    }
}

// Writes one row per supply stage, with columns chosen by year, voltage level and mode rule.
// Without stages nothing is written.
void schreibe_stationstabelle(QTextStream& s, CStoerung& st)
{
    if (st.gib_versorgungsstufen().empty()) return;
    // These three flags are read once and steer both heading and rows. A condition changed in one
    // place must change in the other, or the cells slip under the wrong headings.
    const bool neu = st.gib_jahr() > 2005;
    const bool ms = st.ist_mittelspannung();
    const bool modusregel = st.gilt_modusregel(false);
    zeile(s, QStringLiteral("<font style=\"font-size:80%\">"));
    zeile(s, QStringLiteral("<table border=\"1\" bordercolor=\"#000000\" width=\"100%\" cellpadding=\"4\" cellspacing=\"0\" >"));
    zeile(s, QStringLiteral("<thead>"));
    zeile(s, QStringLiteral("<tr bgcolor=\"#ffffff\">"));
    // Old years have no transformer column, so the first three columns are wider:
    // 17+17+10+20+26+10 gives 100%. From 2006 on, 15+15+8+20+26+10+6 gives the same.
    const QString breite = neu ? QStringLiteral("15%") : QStringLiteral("17%");
    zeile(s, QStringLiteral("<td width=\"%1\" align=\"left\"><b>Beginn VU</b></td>").arg(breite));
    zeile(s, QStringLiteral("<td width=\"%1\" align=\"left\"><b>Ende VU</b></td>").arg(breite));
    zeile(s, QStringLiteral("<td width=\"%1\" align=\"left\"><b>Dauer<P>der VU<P>in min</b></td>")
                 .arg(neu ? QStringLiteral("8%") : QStringLiteral("10%")));
    if (ms) {
        zeile(s, QStringLiteral("<td width=\"20%\" align=\"left\"><b>Stationskennung</b></td>"));
        zeile(s, QStringLiteral("<td width=\"26%\" align=\"left\"><b>Stationsname bzw.<p>betroffene Ortsteile</b></td>"));
        zeile(s, QStringLiteral("<td width=\"10%\" align=\"left\"><b>S_r<p>in kVA</b></td>"));
    } else {
        zeile(s, QStringLiteral("<td width=\"20%\" align=\"left\"><b>UW / SW</b></td>"));
        zeile(s, QStringLiteral("<td width=\"26%\" align=\"left\"><b>Trafo-Bezeichnung</b></td>"));
        zeile(s, QStringLiteral("<td width=\"10%\" align=\"left\"><b>P in<p>MW</b></td>"));
    }
    // The mode rule wins over the year: when it applies, the seventh column shows the interruption
    // type even from 2006 on. When neither holds, there is no seventh column.
    if (modusregel)
        zeile(s, QStringLiteral("<td width=\"6%\" align=\"left\"><b>Unterbr.<br>Typ</b></td>"));
    else if (neu)
        zeile(s, QStringLiteral("<td width=\"6%\" align=\"left\"><b>Kunden-<br>transf.</b></td>"));
    zeile(s, QStringLiteral("</tr>"));
    zeile(s, QStringLiteral("</thead>"));
    const auto zelle = [&s](const QString& wert) { zeile(s, QStringLiteral("<td align=\"left\">") + wert + QStringLiteral("</td>")); };
    for (const CVersorgungsstufen* vu : st.gib_versorgungsstufen_sortiert()) {
        if (!vu) continue;
        zeile(s, QStringLiteral("<tr bgcolor=\"#ffffff\">"));
        zelle(QString::fromStdString(vu->gib_beginn_direkt().gib_datum_zeit_text(false, false, false)));
        zelle(QString::fromStdString(vu->gib_ende_direkt().gib_datum_zeit_text(false, false, false)));
        const int32_t sekunden = CZeitVDN::gib_differenz_sekunden(vu->gib_ende_direkt(), vu->gib_beginn_direkt());
        // Integer division cuts to whole minutes, so 119 seconds show as 1 and 59 as 0. An unset
        // difference leaves the cell blank rather than printing a duration.
        zelle(sekunden == 99999999 ? QString() : QString::number(sekunden / 60));
        zelle(vu->gib_stkennung());
        zelle(vu->gib_sttext());
        const double leistung = ms ? vu->gib_unterbr_scheinleistung() : vu->gib_unterbr_wirkleistung_direkt();
        // The medium-voltage value is scaled by 1000 for the kVA heading, so 0.63 prints as 630;
        // the high-voltage value stays in MW. The unset test uses the unscaled value, as the mark
        // would no longer match after scaling. Unlike zahl_lokal, an unset value gives a blank
        // cell, not 0.
        zelle(leistung == NICHT_GESETZT ? QString() : QStringLiteral("%L1").arg(ms ? leistung * 1000.0 : leistung));
        // Must mirror the order of tests used for the heading, so that each row has as many cells
        // as the heading.
        if (modusregel)
            zelle(gib_vutyp_name(vu->gib_vutyp(), st.gib_spannungsebene(), st.gib_erfassungsmodus()));
        else if (neu)
            zelle(vu->ist_letztverbraucher_trafo() ? QStringLiteral("Ja") : QStringLiteral("Nein"));
        zeile(s, QStringLiteral("</tr>"));
    }
    zeile(s, QStringLiteral("</table></font>"));
}
