// Output of the evaluation window: the chart as image, the data of the
// shown kind as CSV (the protocol as PDF), and the calculation info.
#include "asset/ergebnisse/cassauswertungen.h"

#include "ui_ergebnisauswertung.h"

#include "asset/asset_bezeichner.h"
#include "asset/asset_infobasen.h"
#include "asset/asset_kommastellen.h"
#include "asset/engine/csimulation.h"
#include "asset/engine/cszenario.h"
#include "asset/ergebnisse/cassauswertungen_hilfen.h"
#include "asset/ergebnisse/cqchartview.h"
#include "asset/ergebnisse/drilldownchart.h"
#include "asset/mengen_fensterhilfen.h"
#include "foundation/core/fangen.h"
#include "foundation/gui/allgemeinhilfen.h"
#include "foundation/gui/ccmessagebox.h"
#include "foundation/shell/cfiledialog.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cqfehler.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/steuer/cvariablebasis.h"
#include "foundation/steuer/gui/ctablewidget.h"
#include "foundation/widgets/ctable.h"
#include "foundation/widgets/ctablemodell.h"

#include <QLocale>
#include <QPixmap>
#include <QTextBrowser>
#include <QtCharts/QAbstractAxis>
#include <QtCharts/QChart>
#include <QtCharts/QPieSeries>
#include <QtCharts/QPieSlice>
#include <QtCharts/QXYSeries>

#include <algorithm>
#include <vector>

using namespace QtCharts;

namespace {

// Turns what the evaluation window currently holds into output: an image, a CSV or PDF file, or an
// HTML summary of the calculation. For CSV, a slot asks for the file name, then the visible table
// is saved as it is, or a table model is filled for the kind in fart and saved. Some kinds take
// their numbers from fergebnis, others read them back from the chart on show, so for those the
// chart must have been built before. Error texts are passed back as strings, where an empty string
// means success.
const char* const AUSGABEVERZEICHNIS = "/Privat/AssetSimulation/Ausgabeverzeichnis";
// Marks a cell for which the result holds no value, so that a gap can be told from a real 0 in the
// exported columns.
const double KEIN_WERT = 99999999.0;

// The folder setting; logged when it is not defined.
CQStringSteuer* ausgabeverzeichnis()
{
    // The cast gives null both for an unknown name and for a variable of another type, so both
    // cases are logged and returned as null. Callers must test the result before opening a file
    // dialog with it.
    auto* variable = dynamic_cast<CQStringSteuer*>(CVariableBasis::gib_steuervariable(AUSGABEVERZEICHNIS));
    if (!variable)
        CQCat::gib_instanz()->error(CQString(
            QStringLiteral("Interner Fehler: Steuervariable '%1' nicht definiert !!").arg(AUSGABEVERZEICHNIS)));
    return variable;
}

// Protects against lists shorter than the simulated period: with three stored values, index 3
// gives KEIN_WERT instead of reading past the end. A negative index is not caught, so callers
// count from 0.
double wert_an(const QList<double>& werte, int i) { return i < werte.size() ? werte.at(i) : KEIN_WERT; }

// The shortest text that reads back to the same value.
QString kurz(double wert) { return QString::number(wert, 'g', QLocale::FloatingPointShortest); }

// A null catalogue gives an empty text, which leaves the value cell of the info table blank.
QString katalogtext(CDynInfoBasis* katalog, int code)
{
    return katalog ? QString(katalog->gib_kurztext(CQString(QString::number(code)))) : QString();
}

// Sets type and heading together. The type matters beyond the heading, because fuelle_csv_torte
// asks for the type of column 0 to decide whether it writes a number or a text.
void spalte(CTableModell& modell, int nr, int typ, const QString& kopf)
{
    modell.setTyp(nr, typ);
    modell.setHorizontalLabel(nr, CQString(kopf), CQString());
}

}  // namespace

// Builds the proposed name from the result name, the object (or the word for the overall result),
// the kind and the ageing curve. Kind 2 with curve 1 ends in " Art2 Kurve1", so exports of
// different kinds from the same result do not propose the same name.
QString CAssAuswertungen::gib_dateivorschlag() const
{
    QString name = tr("Ergebnis") + QLatin1Char(' ') + fergebnis.fname + QLatin1Char(' ');
    if (fgesamtergebnis) {
        name += tr("Gesamt");
    } else {
        QString objekt = fsimulation->fmengenobjekt.gib_text(false, true, true);
        // A slash in the object text would be read as a directory separator in the file name, so
        // it becomes an underscore.
        objekt.replace(QLatin1Char('/'), QLatin1Char('_'));
        name += objekt;
    }
    return name + QStringLiteral(" Art%1").arg(fart) + QStringLiteral(" Kurve%1").arg(fergebnis.falterungskurve);
}

// Renders the chart view as it looks on screen, in its current size. No format is passed, so
// QPixmap::save takes it from the file suffix. False means that there is no chart view or that the
// save failed.
bool CAssAuswertungen::schreibe_bild(const QString& datei)
{
    if (!fchartview) return false;
    return fchartview->grab().save(datei);
}

// Does nothing while a table or the protocol is shown, since there is no chart view then. An empty
// name from the dialog means that nothing was chosen, and nothing is written.
void CAssAuswertungen::KurveSpeichern()
{
    if (!fchartview) return;
    CQStringSteuer* verzeichnis = ausgabeverzeichnis();
    if (!verzeichnis) return;
    const QString datei =
        CFileDialog::waehle_datei(this, verzeichnis, tr("Bilddatei"), gib_dateivorschlag(), QStringLiteral(".jpg"),
                                  tr("Datei zum Speichern der Bilddatei vorgeben"), false, true);
    // As the menu's other image outputs: what the save gives is not shown.
    if (!datei.isEmpty()) schreibe_bild(datei);
}

// Handles the save button for all kinds. Kind 99 is the protocol and goes out as a PDF through
// speichere_text_als_datei, so no CSV name is asked for. The other kinds ask first and export
// afterwards. A negative fart means that no kind is selected.
void CAssAuswertungen::Slot_CSV()
{
    if (fart < 0) return;
    CQStringSteuer* verzeichnis = ausgabeverzeichnis();
    if (!verzeichnis) return;
    QString datei;
    if (fart != 99) {
        datei = CFileDialog::waehle_datei(this, verzeichnis, tr("CSV-Datei"), gib_dateivorschlag(),
                                          QStringLiteral(".csv"), tr("Datei zum Speichern der CSV-Datei vorgeben"),
                                          false, true);
        if (datei.isEmpty()) return;
    }
    form->posInfo->setText(tr("Exportieren - Bitte Warten!"));
    setze_wartecursor(true);
    if (fart == 99) {
        // The wait cursor is taken back before the protocol is handed over, as this path returns
        // early and does not reach the reset further down.
        setze_wartecursor(false);
        if (fprotokoll)
            speichere_text_als_datei(CQString(fprotokoll->toHtml()), CQString(tr("PDF-Datei (*.pdf)")),
                                     CQString("pdf"), 2);
        return;
    }
    const CQString fehler = schreibe_csv(datei);
    // Reset before a possible error message, so that the user does not face a dialog with a wait
    // cursor.
    setze_wartecursor(false);
    if (!fehler.isEmpty()) melde_csv_fehler(gib_hauptwidget(), datei, fehler);
    form->posInfo->setText(tr("CSV Export beendet"));
}

// Returns an empty string on success, otherwise the error text. Table kinds are saved from the
// widget on show, the others from a model filled for this export. A CQFehler thrown on the way is
// caught here and turned into the return value, so Slot_CSV handles it like a failed save.
CQString CAssAuswertungen::schreibe_csv(const QString& datei)
{
    CQString fehler;
    // These kinds are presented as a table. A new table kind has to be added here, otherwise it
    // ends in the default branch of fuelle_csv_modell and exports an empty model.
    const bool tabellenart = fart == 0 || fart == 19 || fart == 20 || fart == 22;
    // The column types describe the table of a table kind and are of no use to the others, which
    // set their types on the model itself.
    if (!tabellenart) fspaltentypen.clear();
    try {
        if (tabellenart) {
            const std::vector<int> typen(fspaltentypen.begin(), fspaltentypen.end());
            const int stellen = fart == 0 ? 3 : asset_kommastellen;
            if (ftabelle) return CTable::speichere_csv(ftabelle, CQString(datei), typen, stellen);
            // No table on show (a refused kind): the empty model.
            CTableModell leer(nullptr, CQString());
            return leer.speichereCsv(CQString(datei));
        }
        CTableModell modell(nullptr, CQString());
        fuelle_csv_modell(modell);
        fehler = modell.speichereCsv(CQString(datei));
    } catch (const CQFehler& f) {
        const CQString text(QStringLiteral("CAssAuswertungen::Slot_CSV - %1- Programmierfehler Zeile:%2")
                                .arg(f.gib_text())
                                .arg(__LINE__));
        CQCat::gib_instanz()->error(text);
        // The text from a failed save would take precedence; the exception text is used when there
        // is none yet.
        if (fehler.isEmpty()) fehler = f.gib_text();
    }
    return fehler;
}

// Fills the model for the kind in fart. Each branch sets the column and row counts before it
// writes cells. Kinds 1 to 4, 10, 11 and 14 are computed from fergebnis, while the remaining ones
// are read from the chart, and an unknown kind leaves the model empty.
void CAssAuswertungen::fuelle_csv_modell(CTableModell& modell)
{
    const int start = fergebnis.fstartjahr;
    // A negative duration counts as 0, so the row count cannot become negative and the yearly
    // kinds export just their headings.
    const int jahre = std::max(fergebnis.fdauer, 0);
    // Lays out one row per simulation year with the year in column 0. With start 2020 and 3 years
    // the rows are 2020, 2021 and 2022. It must run before reihe, which relies on these rows.
    auto jahreszeilen = [&](int spalten) {
        modell.setzeAnzahlSpalten(spalten);
        modell.setzeAnzahlReihen(jahre);
        spalte(modell, 0, eint, tr("Simulationsjahr"));
        for (int i = 0; i < jahre; ++i) modell.setWert(i, 0, start + i, 'f', 0);
    };
    // Writes one yearly list into column nr. The loop runs over the years and not over the list,
    // so years without a stored value get KEIN_WERT and surplus values are ignored.
    auto reihe = [&](int nr, const QList<double>& werte, int stellen) {
        for (int i = 0; i < jahre; ++i) modell.setWert(i, nr, wert_an(werte, i), 'f', stellen);
    };

    switch (fart) {
    case 1:
    case 14: {
        jahreszeilen(4);
        spalte(modell, 1, eint, tr("Anzahl Schäden"));
        spalte(modell, 2, eint, tr("Anzahl Störungen"));
        spalte(modell, 3, edouble, tr("Menge Erneuerung"));
        reihe(1, fergebnis.gib_werte_jahre(e_serg_i_anzschad), 0);
        reihe(2, fergebnis.gib_werte_jahre(e_serg_i_anzstoe), 0);
        reihe(3, fergebnis.gib_werte_jahre(e_serg_d_anzerneuerung), 0);
        break;
    }
    case 2:
    case 3:
    case 4: {
        // One column for the year plus one per cost type: kind 2 has all three types and needs 4
        // columns, kind 3 has damage and disturbance costs and needs 3, kind 4 has renewal costs
        // and needs 2.
        jahreszeilen(fart == 2 ? 4 : fart == 3 ? 3 : 2);
        // The next free column. Renewal costs land in column 3 for kind 2, after the two other
        // types, but in column 1 for kind 4.
        int nr = 1;
        if (fart != 4) {
            spalte(modell, nr, edouble, tr("Kosten Schäden"));
            reihe(nr++, fergebnis.gib_werte_jahre(e_serg_d_kostschad), 3);
            spalte(modell, nr, edouble, tr("Kosten Störungen"));
            reihe(nr++, fergebnis.gib_werte_jahre(e_serg_d_koststoe), 3);
        }
        if (fart != 3) {
            spalte(modell, nr, edouble, tr("Kosten Erneuerung"));
            reihe(nr, fergebnis.gib_werte_jahre(e_serg_d_kosterneuerung), 3);
        }
        break;
    }
    case 5:
    case 6:
    case 7:
    case 8:
    case 21:
    case 27: fuelle_csv_kurven(modell); break;
    case 10: {
        CMengeObject& menge = fsimulation->fmengenobjekt;
        menge.setze_beschriftungen();
        // The presence of a caption for the measured quantity decides the whole layout: with it
        // the cells are decimals with 3 places, without it they are whole counts. The captions are
        // therefore set up first.
        const bool mit_mass = !QString(menge.ftext_dwert).isEmpty();
        const QString bezeichnung = mit_mass ? QString(menge.ftext_dwert) : QString(menge.ftext_anzahl);
        const int erstes = fergebnis.gib_erstes_baujahr();
        const int letztes = fergebnis.gib_letztes_baujahr();
        // A negative first construction year means that there is no quantity at all. Otherwise
        // both ends count: 1960 to 1963 gives 4 rows.
        const int zeilen = erstes < 0 || letztes < erstes ? 0 : letztes - erstes + 1;
        // One column for the construction year and one for each simulation year, including the
        // year after the last simulated one. With start 2020 and 10 years these are 12 columns,
        // the last one headed 2030.
        modell.setzeAnzahlSpalten(jahre + 2);
        modell.setzeAnzahlReihen(zeilen);
        spalte(modell, 0, eint, bezeichnung + QLatin1Char(' ') + tr("Simulationsjahr/Baujahr"));
        for (int z = 0; z < zeilen; ++z) modell.setWert(z, 0, erstes + z, 'f', 0);
        for (int s = 1; s <= jahre + 1; ++s) {
            const int jahr = start + s - 1;
            spalte(modell, s, mit_mass ? edouble : eint, QStringLiteral("%1").arg(jahr));
            // The headings are still written for an empty result, but there is no range of
            // construction years to ask for.
            if (zeilen == 0) continue;
            const QList<double> mengen = fergebnis.gib_mengen_baujahre(jahr, erstes, letztes);
            for (int z = 0; z < zeilen; ++z) modell.setWert(z, s, wert_an(mengen, z), 'f', mit_mass ? 3 : 0);
        }
        break;
    }
    case 11: {
        const std::map<int, int> baujahre = fergebnis.gib_baujahre();
        // The quantities come in the order of the map, that is by ascending construction year, so
        // the running index i below must advance once per map entry to stay in step.
        const QList<double> mengen = fergebnis.gib_werte_baujahre(start, baujahre, e_sim_d_menge);
        modell.setzeAnzahlSpalten(3);
        modell.setzeAnzahlReihen(static_cast<int>(baujahre.size()));
        spalte(modell, 0, eint, tr("Baujahr"));
        spalte(modell, 1, edouble, tr("Anzahl Schäden"));
        spalte(modell, 2, edouble, tr("Anzahl Störungen"));
        int i = 0;
        for (const auto& eintrag : baujahre) {
            // Events are computed from the age in the start year: a construction year of 1980 with
            // start 2020 gives age 40. The quantity of that year and the selected ageing curve go
            // into both the damage and the disturbance curve.
            const int alter = start - eintrag.first;
            const double menge = i < mengen.size() ? mengen.at(i) : 0.0;
            modell.setWert(i, 0, eintrag.first, 'f', 0);
            modell.setWert(i, 1, fschadenskurve.berechne_ereignisse(alter, menge, fergebnis.falterungskurve), 'f', 0);
            modell.setWert(i, 2, fstoerungskurve.berechne_ereignisse(alter, menge, fergebnis.falterungskurve), 'f',
                           0);
            ++i;
        }
        break;
    }
    case 12:
    case 13: fuelle_csv_torte(modell); break;
    case 17:
    case 18: {
        if (!fchart || !fdrilldown) break;
        const QList<CBalkenDaten*> daten = fdrilldown->gib_balkendaten();
        // The window's own categories take precedence, and those of the chart are the fallback
        // when the window has none.
        const QStringList kategorien = fkategorien.isEmpty() ? fdrilldown->gib_kategorien() : fkategorien;
        int zeilen = 0;
        // The rows are counted over all objects first, because the export is a flat list with one
        // row per object and construction year. Two objects with 3 values each give 6 rows.
        for (const CBalkenDaten* d : daten) zeilen += d->gib_anzahl();
        modell.setzeAnzahlSpalten(3);
        modell.setzeAnzahlReihen(zeilen);
        spalte(modell, 0, estring, tr("Betriebsmittel"));
        spalte(modell, 1, eint, QStringLiteral("Baujahr"));
        spalte(modell, 2, edouble,
               fart == 17 ? QStringLiteral("Reparaturkosten [T€]") : QStringLiteral("Erneuerungskosten [T€]"));
        int z = 0;
        for (const CBalkenDaten* d : daten) {
            const QList<double> werte = d->gib_werte();
            // z runs on across the objects while k starts again for each one, as k selects the
            // category that belongs to the value. A missing category gives an empty text and thus
            // the year 0.
            for (int k = 0; k < werte.size(); ++k, ++z) {
                modell.setText(z, 0, CQString(d->gib_name()));
                modell.setWert(z, 1, kategorien.value(k).toInt(), 'f', 0);
                modell.setWert(z, 2, werte.at(k), 'f', 3);
            }
        }
        break;
    }
    case 23:
    case 24:
    case 25:
    case 26: {
        if (!fchart || !fdrilldown) break;
        const QList<CBalkenDaten*> daten = fdrilldown->gib_balkendaten();
        const QStringList kategorien = fdrilldown->gib_kategorien();
        modell.setzeAnzahlSpalten(kategorien.size() + 1);
        modell.setzeAnzahlReihen(daten.size() + 1);
        spalte(modell, 0, estring,
               fchart->title() + QStringLiteral(" -- ") + QStringLiteral("Betriebsmittel  ") +
                   fdrilldown->gib_y_titel());
        // Here each category is a column and each object a row, unlike kinds 17 and 18. Column 0
        // holds the object name, hence the shift by one.
        for (int s = 0; s < kategorien.size(); ++s) spalte(modell, s + 1, edouble, kategorien.at(s));
        for (int z = 0; z < daten.size(); ++z) {
            modell.setText(z, 0, CQString(daten.at(z)->gib_name()));
            const QList<double> werte = daten.at(z)->gib_werte();
            for (int s = 0; s < std::min(werte.size(), kategorien.size()); ++s)
                modell.setWert(z, s + 1, werte.at(s), 'f', 3);
        }
        break;
    }
    default: break;
    }
}

// Reads the curves back from the chart: one row per line series, one column per entry in
// fkategorien. The heading of column 0 is the title of the first vertical axis. Series of other
// types are left out, and without a chart the model stays untouched.
void CAssAuswertungen::fuelle_csv_kurven(CTableModell& modell)
{
    if (!fchart) return;
    std::vector<QXYSeries*> serien;
    for (QAbstractSeries* s : fchart->series())
        if (auto* xy = qobject_cast<QXYSeries*>(s)) serien.push_back(xy);
    QString achsentitel;
    const QList<QAbstractAxis*> achsen = fchart->axes(Qt::Vertical);
    if (!achsen.isEmpty()) achsentitel = achsen.first()->titleText();
    modell.setzeAnzahlSpalten(fkategorien.size() + 1);
    modell.setzeAnzahlReihen(static_cast<int>(serien.size()));
    spalte(modell, 0, estring, achsentitel);
    for (int s = 0; s < fkategorien.size(); ++s) spalte(modell, s + 1, edouble, fkategorien.at(s));
    for (int z = 0; z < static_cast<int>(serien.size()); ++z) {
        QXYSeries* serie = serien[static_cast<size_t>(z)];
        modell.setText(z, 0, CQString(serie->name()));
        const QVector<QPointF> punkte = serie->pointsVector();
        // The smaller of the two counts is the limit, so neither the point list nor the columns
        // are overrun.
        const int n = std::min(punkte.size(), fkategorien.size());
        for (int p = 0; p < n; ++p) modell.setWert(z, p + 1, punkte.at(p).y(), 'f', asset_kommastellen);
    }
}

// Exports the slices of a pie with group, object, cost and share. With an overall series each of
// its slices leads to a sub-series, and these are written one after another. Without it the series
// on show is the single group.
void CAssAuswertungen::fuelle_csv_torte(CTableModell& modell)
{
    modell.setzeAnzahlSpalten(4);
    // The pie is readable just while the drill-down chart is the chart on show and has a current
    // series. Otherwise the export has 4 columns and no rows.
    if (!fdrilldown || fchart != fdrilldown || !fdrilldown->faktuelle_serie) {
        modell.setzeAnzahlReihen(0);
        return;
    }
    struct SGruppe {
        QString label;
        QPieSeries* serie;
    };
    std::vector<SGruppe> gruppen;
    if (fgesamtserie) {
        for (QPieSlice* s : fgesamtserie->slices()) {
            auto* d = qobject_cast<DrilldownSlice*>(s);
            auto* serie = d ? qobject_cast<QPieSeries*>(d->gib_serie()) : nullptr;
            // Slices that lead to no pie series are skipped, so each group is known to have a
            // valid series when the rows are counted.
            if (serie) gruppen.push_back({d->fpraefix, serie});
        }
    } else if (auto* serie = qobject_cast<QPieSeries*>(fdrilldown->faktuelle_serie)) {
        gruppen.push_back({QString(), serie});
    }
    int zeilen = 0;
    for (const SGruppe& g : gruppen) zeilen += g.serie->count();
    modell.setzeAnzahlReihen(zeilen);
    int gruppennummer = -1;
    int z = 0;
    for (const SGruppe& g : gruppen) {
        bool ok = false;
        const int nr = g.label.toInt(&ok);
        // A label that is a positive number becomes the group number, and other labels leave the
        // last number in place. The value -1 thus means that no numeric label has come up so far.
        if (ok && nr > 0) gruppennummer = nr;
        for (QPieSlice* s : g.serie->slices()) {
            auto* d = qobject_cast<DrilldownSlice*>(s);
            // The headings are set with the first row, because the unit in the cost heading is the
            // suffix of the first slice. The type of column 0 is also fixed here for the whole
            // table, from the label of the first group.
            if (z == 0) {
                spalte(modell, 0, gruppennummer >= 0 ? eint : estring, QStringLiteral("header"));
                spalte(modell, 1, estring, tr("Betriebsmittel"));
                QString kopf = fart == 12 ? tr("Reparaturkosten") : tr("Erneuerungskosten");
                if (d && !d->fsuffix.isEmpty()) kopf += QLatin1Char(' ') + d->fsuffix;
                spalte(modell, 2, edouble, kopf);
                spalte(modell, 3, edouble, tr("Anteil"));
            }
            // Follows the type chosen with the first row, so numbers and texts are not mixed
            // within column 0.
            if (modell.typ(0) == eint)
                modell.setWert(z, 0, gruppennummer, 'f', 0);
            else
                modell.setText(z, 0, CQString(gruppennummer >= 0 ? QString::number(gruppennummer) : g.label));
            modell.setText(z, 1, CQString(d ? d->fpraefix : s->label()));
            modell.setWert(z, 2, s->value(), 'f', 3);
            // The share is a fraction of the series, 0.25 for a quarter. Slices without the
            // percent flag leave the cell unset.
            if (d && d->fprozent) modell.setWert(z, 3, s->percentage(), 'f', 3);
            ++z;
        }
    }
}

// ---------------------------------------------------------------------------
// Calculation info

QString CAssAuswertungen::gib_objektzeile(int simid)
{
    // A negative id stands for the simulation that is already loaded. Any other id loads that
    // simulation into the shared fsimulation, and the caller has to restore it afterwards.
    if (simid >= 0) fsimulation->db_lese(simid);
    return QStringLiteral("<tr><td>%1</td><td>&nbsp;</td></tr>\n")
        .arg(QString(asset_auswertung::gib_anzeigetext(fsimulation->fmengenobjekt, true)).toHtmlEscaped());
}

// Builds the HTML table from the result, its scenario and the cost model. Which option and budget
// rows appear depends on the renewal strategy. The scenario is loaded first, since it supplies the
// id of the cost model.
QString CAssAuswertungen::gib_rechnungsinfo()
{
    const QString betreiber = fsimulation->fmengenobjekt.fschluessel.fnetzschluessel.evunummer;
    fszenario->db_lese_objekt(fergebnis.fszenario_id);
    // Stays in place when the scenario names no cost model or when loading it fails; an empty
    // return from db_lese means success.
    QString kostenmodell = QStringLiteral("???");
    if (fszenario->fkostenmodell_id >= 0) {
        CKostenModell km;
        if (km.db_lese(fszenario->fkostenmodell_id, false).isEmpty())
            kostenmodell = QString(km.fschluessel.fnetzschluessel.evunummer) + QLatin1Char(' ') +
                           km.fschluessel.fnetzschluessel.netz_nr + QLatin1Char(' ') + km.fname;
    }
    const int strategie = fergebnis.fstrategie;
    const bool mit_option = strategie == 31 || strategie == 32 || strategie == 40;
    const QString option = !mit_option ? QStringLiteral("--") : fergebnis.foption1 ? QStringLiteral("ja")
                                                                                    : QStringLiteral("nein");
    // Inserts the value escaped, so a name such as "A<B" cannot break the table. The pattern
    // itself holds markup and is not escaped; it is decoded as UTF-8 because of the umlauts and
    // the euro sign.
    auto zeile = [](const char* muster, const QString& wert) {
        return QString::fromUtf8(muster).arg(wert.toHtmlEscaped());
    };
    QString text = QStringLiteral("<html><table>");
    text += zeile("<tr><td>Simulation</td><td>%1</td></tr>\n", fergebnis.fname);
    text += zeile("<tr><td>Netzbetreiber</td><td>%1</td></tr>\n", betreiber);
    text += zeile("<tr><td>Startzeit</td><td>%1</td></tr>\n",
                  QLocale::system().toString(fergebnis.ferstelldatum.gib_qdatetime(), QLocale::ShortFormat));
    text += zeile("<tr><td>User</td><td>%1</td></tr>\n", fergebnis.fersteller);
    text += zeile("<tr><td>Kostenmodell</td><td>%1</td></tr>\n", kostenmodell);
    text += zeile("<tr><td>Variante</td><td>%1</td></tr>\n", katalogtext(info_simu_erneuerungsstrategie, strategie));
    text += zeile("<tr><td>Startjahr</td><td>%1</td></tr>\n", QString::number(fergebnis.fstartjahr));
    text += zeile("<tr><td>Simulierte Jahre</td><td>%1</td></tr>\n", QString::number(fergebnis.fdauer));
    text += zeile("<tr><td>Kurve Alter</td><td>%1</td></tr>\n",
                  katalogtext(info_alterungskurve, fergebnis.falterungskurve));
    if (strategie == 40) {
        text += zeile("<tr><td>1:1 Ersatz</td><td>%1</td></tr>\n", option);
        text += zeile("<tr><td>Abbau Rückstau[Jahre]</td><td>%1</td></tr>\n", QString::number(fergebnis.fzeitfenster));
    }
    if (strategie == 31 || strategie == 32)
        text += zeile("<tr><td>nur Nutzungsdauer überschitten</td><td>%1</td></tr>\n", option);
    if (strategie == 20 || strategie == 30)
        text += zeile("<tr><td>Gesamtbudget [t€]</td><td>%1</td></tr>\n", kurz(fergebnis.fbudget));
    if (strategie == 31 || strategie == 32)
        text += zeile("<tr><td>Budget [t€]</td><td>%1</td></tr>\n", kurz(fergebnis.fbudget));
    if (fgesamtergebnis) {
        text += tr("<tr><td>Gesamtergebnis</td></tr>\n");
        for (int id : gib_simuIDliste()) text += gib_objektzeile(id);
        text += zeile("<tr><td>Ergebnis-Art</td><td>%1</td></tr>\n", katalogtext(info_simu_auswertungen_2, fart));
        // The loop above leaves fsimulation on the last object listed. Loading the simulation of
        // the result again is needed, as other methods of the window read fsimulation.
        fsimulation->db_lese(fergebnis.fsimulation_id);
    } else {
        text += gib_objektzeile(-1);
        text += zeile("<tr><td>Ergebnis-Art</td><td>%1</td></tr>\n", katalogtext(info_simu_auswertungen_1, fart));
    }
    text += QStringLiteral("</table></html>");
    return text;
}

void CAssAuswertungen::Slot_Rechnungsinfo()
{
    const QString text = gib_rechnungsinfo();
    auto* box = new CCMessageBox(gib_hauptwidget(), CQString(gib_programmname()));
    box->setze_text(CQString(text));
    box->setze_richtext(2);
    box->setze_dateityp(CQString(tr("HTML-Datei (*.html)")), CQString("html"));
    box->setze_icon(1);
    box->schreibe_titelzeile(CQString(tr("Info zum Ergebnis einer Simualtionsrechnung")));
    // Shows the text from its beginning, with the name of the simulation in view.
    box->bewege_cursor(QTextCursor::Start, false);
    box->resize(900, 300);
    box->exec();
}
