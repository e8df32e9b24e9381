// Report layout of customer version 3: page 1 the fault locations and two
// key lines, page 2 the utility-internal data.
#include "zevav/entry/reports/stoerbericht.h"

#include "zevav/entry/reports/berichtsvorlagen.h"
#include "zevav/entry/reports/stoerbericht_intern.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/cvdnfehlerort.h"

#include "foundation/widgets/czeitvdn.h"
#include "foundation/widgets/zeittexte.h"
#include "users/rechte/caclgroup.h"

#include <QRegularExpression>
#include <QStringList>
#include <QTextStream>

#include <set>

using namespace stoerbericht;

namespace {

// Opens the bordered table shared by the fault locations and the stage tables; whoever writes it
// must also write the closing tag.
const char* const TABELLE_4 =
    "<table border=1  width=\"100%\" bordercolor=\"#111111\" cellpadding=4 cellspacing=0 >";

// One switch for the whole layout: clock times, durations and the unit text after "Aus-Dauer"
// follow it together, so a report does not mix formats with and without seconds.
bool mit_sekunden() { return !ist_zeitformat_standard(); }

QString uhrzeit(const CZeitVDN& zeit) { return zeit.gib_text_format(mit_sekunden(), false, false); }

// For differences of two times, which may be negative or unset; both give an empty cell. The check
// must precede the cast, because a negative value would become a huge unsigned duration.
QString dauer(int32_t sekunden)
{
    if (sekunden < 0 || sekunden == 99999999) return QString();
    return formatiere_dauer_hhmm(static_cast<unsigned>(sekunden), mit_sekunden());
}

// For totals, which are unsigned and therefore need no check for a negative value.
QString dauer(unsigned sekunden) { return formatiere_dauer_hhmm(sekunden, mit_sekunden()); }

// An unset total prints as zero, so the sum row has a figure in each value column.
QString summe(double wert) { return zahl(wert == NICHT_GESETZT ? 0.0 : wert); }

// VDN code text of the voltage level the fault acted back from.
QString rueckwirkung_code(int hr)
{
    // Values 0 to 7 are their own code, so 3 gives "3". Above that just four values have a letter;
    // an 8 or a 21, for example, gives an empty code.
    if (hr >= 0 && hr <= 7) return QString::number(hr);
    switch (hr) {
    case 20: return QStringLiteral("A");
    case 22: return QStringLiteral("M");
    case 23: return QStringLiteral("N");
    case 24: return QStringLiteral("K");
    default: return QString();
    }
}

// Writes one key line as a complete table of its own, nested in an outer table. The label arrives
// as a finished td cell including its width, while text and code are wrapped here; passing a bare
// label would break the row.
void schluesselzeile(QTextStream& s, const QString& beschriftung, const QString& text, const QString& code)
{
    zeile(s, QStringLiteral("<table border=0  width=\"100%\" bordercolor=\"#111111\" cellpadding=4 cellspacing=0 >"));
    zeile(s, QStringLiteral("<tr bgcolor=\"#ffffff\">"));
    zeile(s, QStringLiteral("<td colspan=4>"));
    zeile(s, QStringLiteral("<table border=0>"));
    zeile(s, QStringLiteral("<tr bgcolor=\"#ffffff\">"));
    zeile(s, beschriftung);
    zeile(s, QStringLiteral("<td width=\"1%\" align=\"right\">:</td>"));
    zeile(s, QStringLiteral("<td width=\"49%\">") + text + QStringLiteral("</td>"));
    zeile(s, QStringLiteral("<td width=\"5%\" align=\"right\">") + code + QStringLiteral("</td>"));
    // Closes in reverse order what was opened above: inner row and table, then the outer cell, row
    // and table.
    for (const char* ende : {"</tr>", "</table>", "</td>", "</tr>", "</table>"}) zeile(s, QString::fromLatin1(ende));
}

// Leaves the row open after the colon cell; codezeile and wertzeile add their own cells and close
// it.
void ortszeile_anfang(QTextStream& s, const QString& beschriftung)
{
    zeile(s, QStringLiteral("<tr bgcolor=\"#ffffff\">"));
    zeile(s, beschriftung);
    zeile(s, QStringLiteral("<td width=\"1%\" align=\"right\">:</td>"));
}

// Four cells of 25, 1, 64 and 10 percent, given a label cell of 25 percent as the callers pass it.
void codezeile(QTextStream& s, const QString& beschriftung, const QString& text, const QString& code)
{
    ortszeile_anfang(s, beschriftung);
    zeile(s, QStringLiteral("<td width=\"64%\">") + text + QStringLiteral("</td>"));
    zeile(s, QStringLiteral("<td width=\"10%\" align=\"right\">") + code + QStringLiteral("</td>"));
    zeile(s, QStringLiteral("</tr>"));
}

// The value spans the two columns that codezeile uses for text and code, so both kinds of row fit
// into one table.
void wertzeile(QTextStream& s, const QString& beschriftung, const QString& wert)
{
    ortszeile_anfang(s, beschriftung);
    zeile(s, QStringLiteral("<td colspan=2 width=\"79%\">") + wert + QStringLiteral("</td>"));
    zeile(s, QStringLiteral("</tr>"));
}

// Leaves the table open after its head; the caller adds the rows and the closing table tag.
void tabelle_mit_kopf(QTextStream& s, const QString& kopfzeile)
{
    zeile(s, QStringLiteral("<br>"));
    zeile(s, QStringLiteral("<table border=1  width=\"100%\" bordercolor=\"#111111\" cellpadding=2 cellspacing=0 >"));
    zeile(s, QStringLiteral("<thead>"));
    zeile(s, QStringLiteral("<tr bgcolor=\"#ffffff\">"));
    zeile(s, kopfzeile);
    zeile(s, QStringLiteral("</tr>"));
    zeile(s, QStringLiteral("</thead>"));
}

// The places of the fault's stages: the part of the station text before a
// ":" at position 4 or later less three characters, else its first 19
// characters; trimmed, distinct, ascending, joined by ", ".
QString ausgefallene_orte(const CStoerung& st)
{
    // The set removes duplicates and sorts by character code, which makes the result independent
    // of the order of the stages.
    std::set<QString> orte;
    for (const CVersorgungsstufen* vu : st.gib_versorgungsstufen()) {
        if (!vu) continue;
        const QString text = vu->gib_sttext();
        const int pos = text.indexOf(QLatin1Char(':'));
        // For "Altdorf 07:Nord" the colon is at 10, so left(7) keeps "Altdorf" and drops the blank
        // and the two digits. Without a colon indexOf gives -1, which falls to the 19-character
        // case just like a colon too near the start.
        const QString ort = (pos >= 4 ? text.left(pos - 3) : text.left(19)).trimmed();
        orte.insert(ort);
    }
    QStringList liste;
    for (const QString& o : orte) liste << o;
    return liste.join(QStringLiteral(", "));
}

// Lists the equipment names of the fault locations in pairs, two per row. The listing starts at
// the first location whose name is longer than four characters; without one, no table is written
// at all.
void schreibe_fehlerstelle(QTextStream& s, const CStoerung& st)
{
    const auto& orte = st.gib_fehlerorte();
    size_t i = 0;
    while (i < orte.size() && !(orte[i] && orte[i]->gib_betriebsmittelname().length() > 4)) ++i;
    if (i >= orte.size()) return;
    tabelle_mit_kopf(s, QStringLiteral("<th colspan=2 align=\"left\"><b>Fehlerstelle zwischen den Stationen</b></th>"));
    const auto seite = [&s](const QString& name, const QString& kenn) {
        zeile(s, QStringLiteral("<td>"));
        zeile(s, QStringLiteral("<table border=0>"));
        zeile(s, QStringLiteral("<tr bgcolor=\"#ffffff\">"));
        zeile(s, QStringLiteral("<td width=\"70%\" align=\"left\">") + name + QStringLiteral("</td>"));
        zeile(s, QStringLiteral("<td width=\"30%\" align=\"left\">") + kenn + QStringLiteral("</td>"));
        zeile(s, QStringLiteral("</tr>"));
        zeile(s, QStringLiteral("</table>"));
        zeile(s, QStringLiteral("</td>"));
    };
    // The search above tests the first listed entry alone, so later ones may be null and then give
    // empty cells.
    const auto name = [](const CVDNFehlerort* fe) { return fe ? QString(fe->gib_betriebsmittelname()) : QString(); };
    const auto kenn = [](const CVDNFehlerort* fe) { return fe ? QString(fe->gib_betriebsmittelkenn()) : QString(); };
    // Two locations per step: of three, counted from 0, the first row holds 0 and 1, the second
    // holds 2 and an empty cell that keeps both columns. Short names after the starting point are
    // listed too.
    for (; i < orte.size(); i += 2) {
        zeile(s, QStringLiteral("<tr bgcolor=\"#ffffff\">"));
        seite(name(orte[i]), kenn(orte[i]));
        if (i + 1 < orte.size())
            seite(name(orte[i + 1]), kenn(orte[i + 1]));
        else
            seite(QString(), QString());
        zeile(s, QStringLiteral("</tr>"));
    }
    zeile(s, QStringLiteral("</table>"));
}

// Breaks the list of places into table rows of about 80 characters. Low-voltage faults and faults
// without a place text get no table.
void schreibe_ausgefallene_orte(QTextStream& s, const CStoerung& st)
{
    const QString text = ausgefallene_orte(st).trimmed();
    if (text.isEmpty() || st.ist_niederspannung()) return;
    QStringList elemente;
    // The joined text is split again at each comma, so a place name with a comma of its own
    // becomes two elements and may be spread over two rows.
    for (const QString& e : text.split(QLatin1Char(','))) {
        QString element = e;
        while (element.startsWith(QLatin1Char(' '))) element.remove(0, 1);
        elemente << element;
    }
    tabelle_mit_kopf(s, QStringLiteral("<th align=\"left\"><b>Ausgefallene Orte</b></th>"));
    const auto schreibe_reihe = [&s](const QString& reihe) {
        zeile(s, QStringLiteral("<tr bgcolor=\"#ffffff\">"));
        zeile(s, QStringLiteral("<th align=\"left\">") + reihe + QStringLiteral("</th>"));
        zeile(s, QStringLiteral("</tr>"));
    };
    QString reihe;
    for (int i = 0; i < elemente.size(); ++i) {
        const QString& element = elemente[i];
        // The last element closes the list and joins the pending row without a length test, so
        // that row may run past 80 characters.
        if (i == elemente.size() - 1) {
            if (!reihe.isEmpty()) reihe += QStringLiteral(", ");
            reihe += element;
            schreibe_reihe(reihe);
        } else if (reihe.length() + element.length() > 80) {
            // A row of 78 characters followed by an element of 5 makes 83, so the row is written
            // and the element starts the next one. The test for an empty row avoids a blank line
            // when a single element is longer than 80. Separators are not counted in the limit.
            if (!reihe.isEmpty()) schreibe_reihe(reihe);
            reihe = element;
        } else {
            if (!reihe.isEmpty()) reihe += QStringLiteral(", ");
            reihe += element;
        }
    }
    zeile(s, QStringLiteral("</table>"));
}

// One side of a stage group: its place text and the counted values.
struct SGruppenseite {
    QString ort;
    // Once set, the place comes from a station text and is no longer extended with names of
    // further stages.
    bool aus_stationstext = false;
    int anzahl = 0;
    double summe1 = 0.0;
    double summe2 = 0.0;

    // Takes the place of one stage into the group. A station text replaces whatever has been
    // collected, and a later one replaces an earlier one. Otherwise the names are strung together:
    // the station text field at medium voltage, the identifier at the other levels. With erweitern
    // false a stage can contribute its station text but no name.
    void nimm_ort(const CVersorgungsstufen& vu, bool mittelspannung, bool erweitern)
    {
        if (!vu.gib_droenmel_station_text().isEmpty()) {
            ort = vu.gib_droenmel_station_text();
            aus_stationstext = true;
            return;
        }
        if (aus_stationstext || !erweitern) return;
        const QString teil = mittelspannung ? QString(vu.gib_sttext()) : QString(vu.gib_stkennung());
        if (teil.isEmpty() || ort.length() >= 80) return;
        if (!ort.isEmpty()) ort += QStringLiteral(", ");
        ort += teil;
        // Runs of blanks are reduced to one before the length is measured, so padding in the names
        // does not use up the space.
        ort.replace(QRegularExpression(QStringLiteral(" {2,}")), QStringLiteral(" "));
        // Cuts to 75 characters plus "...", 78 in all. If another name follows, it is appended
        // behind the dots and cut off again by the same step, so the text stays as it is.
        if (ort.length() > 75) ort = ort.left(75) + QStringLiteral("...");
    }
    // Counts a stage even if one of its values is unset, which then adds 0: the pairs (2.5, unset)
    // and (1.5, 30) give a count of 2 and sums of 4 and 30. The callers leave out stages where
    // both are unset.
    void zaehle(double w1, double w2)
    {
        ++anzahl;
        summe1 += w1 == NICHT_GESETZT ? 0.0 : w1;
        summe2 += w2 == NICHT_GESETZT ? 0.0 : w2;
    }
};

// The two values of a stage in the table of the fault's voltage level.
std::pair<double, double> stufenwerte(const CStoerung& st, const CVersorgungsstufen& vu)
{
    // The order of the pair must match the column heads: power first, then power times minutes.
    // Faults of neither medium nor high voltage give customers and customer minutes.
    if (st.ist_mittelspannung()) return {vu.gib_unterbr_scheinleistung(), vu.gib_ausgef_mvamin()};
    if (st.ist_hochspannung()) return {vu.gib_unterbr_wirkleistung_direkt(), vu.gib_ausgef_mwmin()};
    const uint32_t kunden = vu.gib_anz_unterbr_kunden_geregelt();
    // The customer count is an integer with its own marker for unset; it is translated to
    // NICHT_GESETZT so that callers test both values in the same way.
    return {kunden == 99999999u ? NICHT_GESETZT : static_cast<double>(kunden), vu.gib_ausgef_kundenmin()};
}

// Writes one row for a group of stages with the same begin and end. The opening cell tag comes
// from the caller because its width differs between the two tables. An empty kundentrafo leaves
// out the last column, so it must be given exactly where the table head has that column.
void gruppenzeile(QTextStream& s, const char* ortszelle, const QString& ort, const CZeitVDN& beginn,
                  const CZeitVDN& ende, int anzahl, double summe1, double summe2, const QString& kundentrafo)
{
    zeile(s, QStringLiteral("<tr bgcolor=\"#ffffff\">"));
    zeile(s, QString::fromLatin1(ortszelle) + ort + QStringLiteral("</td>"));
    zeile(s, QStringLiteral("<td width=\"6%\"  align=\"center\">") + uhrzeit(beginn) + QStringLiteral("</td>"));
    zeile(s, QStringLiteral("<td width=\"6%\"  align=\"center\">") + uhrzeit(ende) + QStringLiteral("</td>"));
    zeile(s, QStringLiteral("<td width=\"8%\"  align=\"center\">") + dauer(CZeitVDN::gib_differenz_sekunden(ende, beginn)) +
                 QStringLiteral("</td>"));
    zeile(s, QStringLiteral("<td width=\"6%\"  align=\"right\">%1</td>").arg(anzahl));
    zeile(s, QStringLiteral("<td width=\"11%\" align=\"right\">") + zahl(summe1) + QStringLiteral("</td>"));
    zeile(s, QStringLiteral("<td width=\"11%\" align=\"right\">") + zahl(summe2) + QStringLiteral("</td>"));
    if (!kundentrafo.isEmpty())
        zeile(s, QStringLiteral("<td width=\"6%\"  align=\"center\">") + kundentrafo + QStringLiteral("</td>"));
    zeile(s, QStringLiteral("</tr>"));
}

// Writes a total row with the duration passed in, which the callers take from the fault and do not
// add up from the groups.
void summenzeile(QTextStream& s, unsigned sekunden, double summe1, double summe2, const QString& kundentrafo)
{
    zeile(s, QStringLiteral("<tr bgcolor=\"#ffffff\">"));
    // The empty cell covers place, begin and end, which puts the total duration under "Ausfall";
    // the count column stays blank.
    zeile(s, QStringLiteral("<td  colspan=3>&#160;</td>"));
    zeile(s, QStringLiteral("<td width=\"8%\" align=\"center\">") + dauer(sekunden) + QStringLiteral("</td>"));
    zeile(s, QStringLiteral("<td width=\"6%\">&#160;</td>"));
    zeile(s, QStringLiteral("<td width=\"11%\" align=\"right\">") + summe(summe1) + QStringLiteral("</td>"));
    zeile(s, QStringLiteral("<td width=\"11%\" align=\"right\">") + summe(summe2) + QStringLiteral("</td>"));
    if (!kundentrafo.isEmpty())
        zeile(s, QStringLiteral("<td width=\"6%\"  align=\"center\">") + kundentrafo + QStringLiteral("</td>"));
    zeile(s, QStringLiteral("</tr>"));
}

// Writes the head up to the closing thead tag and leaves the table open. The value columns arrive
// as finished th cells, and their number and order must match the cells of gruppenzeile and
// summenzeile.
void tabellenkopf(QTextStream& s, const char* ortsspalte, const QStringList& wertspalten)
{
    zeile(s, QString::fromLatin1(TABELLE_4));
    zeile(s, QStringLiteral("<thead>"));
    zeile(s, QStringLiteral("<tr bgcolor=\"#ffffff\">"));
    zeile(s, QString::fromLatin1(ortsspalte));
    zeile(s, QStringLiteral("<th width=\"6%\"  align=\"left\">von</th>"));
    zeile(s, QStringLiteral("<th width=\"6%\"  align=\"left\">bis</th>"));
    zeile(s, QStringLiteral("<th width=\"8%\"  align=\"left\">Ausfall</th>"));
    zeile(s, QString::fromUtf8("<th width=\"6%\"  align=\"left\">Stück</th>"));
    for (const QString& w : wertspalten) zeile(s, w);
    zeile(s, QStringLiteral("</tr>"));
    zeile(s, QStringLiteral("</thead>"));
}

QString wertkopf(const char* name) { return QStringLiteral("<th width=\"11%\" align=\"left\">%1</th>").arg(QLatin1String(name)); }

// Stages in groups of equal begin and end, in the order of the sorted stages.
template <class Beginn, class Stufe, class Ende>
void gruppiere(const std::vector<CVersorgungsstufen*>& stufen, Beginn beginne, Stufe nimm, Ende beende)
{
    // Each stage is compared with the last one taken, so a group forms only from neighbours and
    // the input must be sorted by time. For A 8-9, B 8-9 and C 8-10 the calls are: begin A, take
    // A, take B, end B, begin C, take C, end C. Null entries are skipped and do not split a group.
    const CVersorgungsstufen* vorige = nullptr;
    for (const CVersorgungsstufen* vu : stufen) {
        if (!vu) continue;
        if (!vorige) {
            beginne(*vu);
        } else if (!(vu->gib_beginn_direkt() == vorige->gib_beginn_direkt() &&
                     vu->gib_ende_direkt() == vorige->gib_ende_direkt())) {
            // The end call gets the last stage of the group; its begin and end are those of the
            // whole group, so the row can take its times from it.
            beende(*vorige);
            beginne(*vu);
        }
        nimm(*vu);
        vorige = vu;
    }
    // The last group has no successor to close it. Without any stage none of the callbacks runs.
    if (vorige) beende(*vorige);
}

}  // namespace

void schreibe_fehlerort_droenmel(QTextStream& s, const CVDNFehlerort& fe, int position)
{
    // Reads the current report fault instead of taking it as a parameter, so the head section must
    // have been written before. Without a current fault the full set of rows is written, as above
    // low voltage.
    const CStoerung* st = gib_aktuelle_stoerung();
    const bool ns = st && st->ist_niederspannung();
    zeile(s, QStringLiteral("<tr bgcolor=\"#ffffff\">"));
    zeile(s, QStringLiteral("<td colspan=4>"));
    zeile(s, QStringLiteral("<table border=0 width=\"100%\">"));
    const QString ort = QString::fromStdString(fe.gib_fe_st());
    codezeile(s, QStringLiteral("<td width=\"25%\">%1. Fehlerort</td>").arg(position), katalogtext("Fehlerort_B", ort), ort);
    // A low-voltage location shows just its fault location code; cause, damage and switch-off
    // duration are left out.
    if (!ns) {
        const QString ausfallart = QString::fromStdString(fe.gib_ausfallart_code());
        codezeile(s, QStringLiteral("<td width=\"25%\">Ausfallart</td>"), katalogtext("Ausfallart", ausfallart), ausfallart);
        const QString ursache = QString::fromStdString(fe.gib_ursache_code());
        codezeile(s, QStringLiteral("<td width=\"25%\">Fehlerursache</td>"), katalogtext("Fehlerursache", ursache), ursache);
        wertzeile(s, QStringLiteral("<td width=\"25%\">Schaden</td>"),
                  fe.gib_schadenkennung_code() == "1" ? QStringLiteral("Ja") : QStringLiteral("Nein"));
        wertzeile(s, QStringLiteral("<td width=\"25%\">Aus-Dauer</td>"),
                  QString(fe.gib_ausdauer_text()) + (mit_sekunden() ? QStringLiteral(" h:min:ss") : QStringLiteral(" h:min")));
    }
    zeile(s, QStringLiteral("</table>"));
    zeile(s, QStringLiteral("</td>"));
    zeile(s, QStringLiteral("</tr>"));
}

// One row per time interval and a total row, without a split by customer transformers. Place,
// count and sums gather in one SGruppenseite, which is reset at each group start, while the totals
// run on over all groups.
void schreibe_vu_tabelle_droenmel(QTextStream& s, CStoerung& st)
{
    QStringList koepfe;
    if (st.ist_mittelspannung())
        koepfe << wertkopf("MVA") << wertkopf("MVAmin");
    else if (st.ist_hochspannung())
        koepfe << wertkopf("MW") << wertkopf("MWmin");
    else if (st.gib_jahr() > 2005)
        koepfe << wertkopf("LV") << wertkopf("LV.min");
    else
        koepfe << wertkopf("NK") << wertkopf("K.min");
    tabellenkopf(s, "<th width=\"49%\" align=\"left\">Ausfall der Versorgung im Netzbereich</th>", koepfe);

    const bool ms = st.ist_mittelspannung();
    SGruppenseite gruppe;
    double gesamt1 = 0.0, gesamt2 = 0.0;
    const auto stufen = st.gib_versorgungsstufen_sortiert();
    gruppiere(
        stufen, [&](const CVersorgungsstufen&) { gruppe = SGruppenseite(); },
        [&](const CVersorgungsstufen& vu) {
            // The place is taken before the values are checked, so a stage without values still
            // names its place but raises neither count nor sums.
            gruppe.nimm_ort(vu, ms, true);
            const auto werte = stufenwerte(st, vu);
            if (werte.first == NICHT_GESETZT && werte.second == NICHT_GESETZT) return;
            gruppe.zaehle(werte.first, werte.second);
            gesamt1 += werte.first == NICHT_GESETZT ? 0.0 : werte.first;
            gesamt2 += werte.second == NICHT_GESETZT ? 0.0 : werte.second;
        },
        [&](const CVersorgungsstufen& vu) {
            gruppenzeile(s, "<td width=\"49%\" align=\"left\">", gruppe.ort, vu.gib_beginn_direkt(), vu.gib_ende_direkt(),
                         gruppe.anzahl, gruppe.summe1, gruppe.summe2, QString());
        });
    // A fault without stages still gets one row with count 0, so the table has a body above its
    // total row.
    if (stufen.empty())
        gruppenzeile(s, "<td width=\"49%\" align=\"left\">", QString(), CZeitVDN(), CZeitVDN(), 0, 0.0, 0.0, QString());
    summenzeile(s, st.gib_vu_gesamtdauer(0, 0), gesamt1, gesamt2, QString());
    zeile(s, QStringLiteral("</table>"));
}

// Splits each time interval into network stations, marked "Nein", and customer transformers,
// marked "Ja". The two value columns are MVA at medium voltage and MW otherwise.
void schreibe_vu_tabelle_kundentrafo_droenmel(QTextStream& s, CStoerung& st)
{
    const bool ms = st.ist_mittelspannung();
    QStringList koepfe;
    if (ms)
        koepfe << wertkopf("MVA") << wertkopf("MVAmin");
    else
        koepfe << wertkopf("MW") << wertkopf("MWmin");
    koepfe << QStringLiteral("<th width=\"6%\"  align=\"left\">Kundentr.</th>");
    tabellenkopf(s, "<th width=\"43%\" align=\"left\">Ausfall der Versorgung im Netzbereich</th>", koepfe);

    SGruppenseite netz, kunde;
    // Six percent narrower than the 49 of the plain table, which makes room for the extra column
    // of 6 percent.
    const char* zelle = "<td width=\"43%\" align=\"left\">";
    gruppiere(
        st.gib_versorgungsstufen_sortiert(),
        [&](const CVersorgungsstufen&) {
            netz = SGruppenseite();
            kunde = SGruppenseite();
        },
        [&](const CVersorgungsstufen& vu) {
            // Whatever is not a network transformer stage counts on the customer side. Its name
            // extends the place text only for a final consumer's transformer; other stages there
            // still count and can supply a station text.
            const bool netzstation = vu.ist_netztrafo_stufe();
            if (netzstation)
                netz.nimm_ort(vu, ms, true);
            else
                kunde.nimm_ort(vu, ms, vu.ist_letztverbraucher_trafo());
            const auto werte = stufenwerte(st, vu);
            if (werte.first == NICHT_GESETZT && werte.second == NICHT_GESETZT) return;
            (netzstation ? netz : kunde).zaehle(werte.first, werte.second);
        },
        [&](const CVersorgungsstufen& vu) {
            // A side without counted stages gets no row, so an interval yields none, one or two
            // rows with the same times.
            if (netz.anzahl != 0)
                gruppenzeile(s, zelle, netz.ort, vu.gib_beginn_direkt(), vu.gib_ende_direkt(), netz.anzahl, netz.summe1,
                             netz.summe2, QStringLiteral("Nein"));
            if (kunde.anzahl != 0)
                gruppenzeile(s, zelle, kunde.ort, vu.gib_beginn_direkt(), vu.gib_ende_direkt(), kunde.anzahl,
                             kunde.summe1, kunde.summe2, QStringLiteral("Ja"));
        });
    // Selector 1 stands for the network stations and 2 for the customer transformers, in the same
    // order as the rows above. The totals come from the fault's own sums and are not added up from
    // the groups, and both rows are written even if a side is empty.
    for (int auswahl = 1; auswahl <= 2; ++auswahl) {
        const double w1 = ms ? st.gib_vu_summe(0, auswahl) : st.gib_vu_wirkleistung(0, auswahl);
        const double w2 = ms ? st.gib_vu_wert(0, auswahl) : st.gib_vu_mwmin(0, auswahl);
        summenzeile(s, st.gib_vu_gesamtdauer(0, auswahl), w1, w2,
                    auswahl == 1 ? QStringLiteral("Nein") : QStringLiteral("Ja"));
    }
    zeile(s, QStringLiteral("</table>"));
}

void schreibe_stoerbericht_droenmel(QTextStream& seite1, QTextStream& seite2, CStoerung& st)
{
    QTextStream& s = seite1;
    // Must come first: it makes the fault the current one, which the location rows below read.
    schreibe_stoerberichtkopf(s, st);
    zeile(s, QStringLiteral("<br>"));
    zeile(s, QStringLiteral("<br>"));
    zeile(s, QString::fromLatin1(TABELLE_4));
    // Null locations are counted as well, so "3. Fehlerort" remains the third entry of the fault's
    // list even when the second is missing.
    int n = 0;
    for (const CVDNFehlerort* fe : st.gib_fehlerorte()) {
        ++n;
        if (fe) schreibe_fehlerort_droenmel(s, *fe, n);
    }
    zeile(s, QStringLiteral("</table>"));
    zeile(s, QStringLiteral("<br>"));
    zeile(s, QStringLiteral("<br>"));
    // The code serves twice, as the key for the catalogue text and as the last cell; an unknown
    // value leaves the code cell empty.
    const QString rw = rueckwirkung_code(st.gib_hr());
    schluesselzeile(s, QString::fromUtf8("<td width=\"45%\">Rückwirkung aus nicht betr. Netz</td>"),
                    katalogtext("Rueckwirkung aus nicht betrachtetem Netz", rw), rw);
    if (st.gib_jahr() > 2005)
        schluesselzeile(s, QString::fromUtf8("<td width=\"45%\">Höhere Gewalt</td>"), st.gib_naturkatastrophe(),
                        st.ist_hoehere_gewalt() ? QStringLiteral("Ja") : QStringLiteral("Nein"));

    QTextStream& t = seite2;
    zeile(t, QStringLiteral("<br>"));
    const CZeitVDN& beginn = st.gib_ta();
    zeile(t, QStringLiteral("<P width=\"100%\">EVU-Interne Angaben zur St&ouml;rungsmeldung Nr.:<b>") + st.gib_o() +
                 QStringLiteral("</b> vom <b>") + gib_wochentag(beginn) + QLatin1Char(' ') +
                 QString::fromStdString(beginn.gib_datum_zeit_text(false, false, false)) + QLatin1Char(' ') + tr("Uhr") +
                 QStringLiteral("</b></P>"));
    zeile(t, QStringLiteral("<hr noshade width=\"100%\" size=\"4\" align=\"left\">"));
    zeile(t, QStringLiteral("<table border=0  width=\"100%\" bordercolor=\"#111111\" cellpadding=2 cellspacing=0 >"));
    zeile(t, QStringLiteral("<tr bgcolor=\"#ffffff\">"));
    QString leitstelle = gib_gruppe(st.gib_userersteaenderung());
    // The group name is shown with a capital first letter; the test is needed because an empty
    // text has no first character to change.
    if (!leitstelle.isEmpty()) leitstelle[0] = leitstelle[0].toUpper();
    zeile(t, QStringLiteral("<td width=\"33%\" align=\"left\">Netzleitstelle:  ") + leitstelle + QStringLiteral("</td>"));
    zeile(t, QStringLiteral("<td width=\"33%\" align=\"left\">Bearbeiter:  ") + st.gib_userersteaenderung() +
                 QStringLiteral("</td>"));
    zeile(t, QStringLiteral("<td width=\"33%\" align=\"left\">Bezirksstelle:  ") + st.gib_droenmel_betriebsstelle() +
                 QStringLiteral("</td>"));
    zeile(t, QStringLiteral("</tr>"));
    zeile(t, QStringLiteral("</table>"));
    zeile(t, QStringLiteral("<hr noshade width=\"100%\" size=\"1\" align=\"left\">"));
    zeile(t, QStringLiteral("<br>"));
    zeile(t, QStringLiteral("<br>"));
    if (!st.ist_niederspannung()) schreibe_fehlerstelle(t, st);
    zeile(t, QStringLiteral("<br>"));
    zeile(t, QStringLiteral("<br>"));
    schreibe_ausgefallene_orte(t, st);
    zeile(t, QStringLiteral("<br>"));
    zeile(t, QStringLiteral("<br>"));
    // The table with the customer transformer column knows just MVA and MW, so low-voltage faults
    // take the plain table with its customer columns. Faults up to 2005 take it at each voltage
    // level; 2006 is the first year with the split.
    if (st.ist_niederspannung() || st.gib_jahr() < 2006)
        schreibe_vu_tabelle_droenmel(t, st);
    else
        schreibe_vu_tabelle_kundentrafo_droenmel(t, st);
    zeile(t, QStringLiteral("<br>"));
    zeile(t, QStringLiteral("<br>"));
    zeile(t, QStringLiteral("<hr noshade width=\"100%\" size=\"1\" align=\"left\">"));
    zeile(t, QStringLiteral("<P width=\"100%\"><u>Beschreibung des St&ouml;rungsverlaufs:</u></P>"));
    // The remark is free text with line breaks, so it goes through html_mit_umbruch instead of
    // being inserted as it is. The closing body and html tags are added later by
    // schreibe_stoerbericht.
    zeile(t, QStringLiteral("<P width=\"100%\">") + html_mit_umbruch(st.gib_bemerkung()) + QStringLiteral("</P>"));
}
