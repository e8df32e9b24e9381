/*
 * Has one evaluation computed and turns its rows into the typed model fmodell, from which the
 * table, HTML, CSV and Excel outputs are made. fuelle_modell computes locally or through the
 * server, and both ways end in uebernimm_ergebnis, which also records the column count, the sum
 * row and the colour mode. Sorting and the copy into the table rely on these values, so filling
 * comes first. The outputs do not compute again; the header block, however, reads the settings
 * from fauswertung at the time of writing.
 */
#include "evaluations/cbasisauswertungabstraktion.h"

#include "evaluations/auto/cautoauswertlauf.h"
#include "evaluations/cbasisauswertungen.h"
#include "evaluations/cbasisawinterface.h"
#include "evaluations/cserverauswertungadapter.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/gui/ccbaselog.h"
#include "foundation/shell/camisc.h"
#include "foundation/shell/cqexcel.h"
#include "foundation/shell/widgethilfen.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cqiodatei.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/steuer/meldung.h"
#include "foundation/widgets/ctable.h"

#include "zevav/db/auswertung_fassade.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTableWidget>
#include <QTextStream>

#include <memory>

namespace {

const char* const KEIN_NAME = "?name BasisAuswertungAbstraktion?";

// Maps the evaluation's column type codes to the model's types, for example 6 to edouble. A code
// without a mapping gives -1: uebernimm_ergebnis then sets no type for the column and writes no
// values into its cells.
int modelltyp(int auswertungstyp)
{
    switch (auswertungstyp) {
    case 10:
        return estring;
    case 6:
        return edouble;
    case 2:
        return eint;
    case 16:
        return edatetime;
    default:
        return -1;
    }
}

// Tells for which kinds the entry counts as written only if it was chosen. Other kinds, such as 6
// and 10, are listed without that question.
bool mit_filterpruefung(int art)
{
    switch (art) {
    case 0: case 1: case 2: case 4: case 8: case 9: case 16: case 22:
        return true;
    default:
        return false;
    }
}

// Differs from the filters in kind 1 alone: a variation of kind 1 is listed without being chosen,
// a filter of kind 1 is not.
bool mit_variationspruefung(int art) { return art != 1 && mit_filterpruefung(art); }

bool mit_liste(int art) { return art == 6 || art == 8 || art == 9 || art == 10; }

// The written entries of one descriptor block.
QStringList filtereintraege(CBasisAuswertungen& a)
{
    QStringList eintraege;
    for (int i = 0; i < a.num_of_settings; ++i) {
        // An identifier of 0 leaves the setting out before its kind is even looked at; variations
        // have no such test.
        if (a.gib_filterkennung(i) == 0) continue;
        const int art = a.gib_filterart(i);
        if (mit_filterpruefung(art) && !a.ist_filter_gewaehlt(i)) continue;
        eintraege << a.gib_filtername(i, false);
        // For list kinds the first list element follows the name as an entry of its own, so one
        // setting can fill two cells. Its semicolons are removed: a first element "a;b" is written
        // as "ab". An empty list leaves the name alone.
        if (mit_liste(art)) {
            const QStringList liste = a.gib_filterliste(i);
            if (!liste.isEmpty()) eintraege << QString(liste.first()).remove(QLatin1Char(';'));
        }
    }
    return eintraege;
}

QStringList variationseintraege(CBasisAuswertungen& a)
{
    QStringList eintraege;
    for (int i = 0; i < a.num_of_variation; ++i) {
        const int art = a.gib_variationsart(i);
        if (mit_variationspruefung(art) && !a.ist_variation_gewaehlt(i)) continue;
        eintraege << a.gib_variationsname(i, false);
        if (mit_liste(art)) {
            const QStringList liste = a.gib_variationsliste(i);
            if (!liste.isEmpty()) eintraege << QString(liste.first()).remove(QLatin1Char(';'));
        }
    }
    return eintraege;
}

CQString spannungsname(int code)
{
    CBasisAWInterface* schnittstelle = gib_aw_interface();
    // Without an interface the code itself serves as the name, so a code of 3 appears as "3".
    return schnittstelle ? schnittstelle->gib_spannungsname(code) : CQString(QString::number(code));
}

}  // namespace

CBasisAuswertungAbstraktion::CBasisAuswertungAbstraktion() : QObject(nullptr), fmodell(nullptr, CQString()) {}

CBasisAuswertungAbstraktion::~CBasisAuswertungAbstraktion() = default;

// Stores the pointer without taking ownership. The evaluation has to outlive its use here, because
// HTML output, header block and export read it again long after the filling.
void CBasisAuswertungAbstraktion::setze_auswertung(CBasisAuswertungen* auswertung) { fauswertung = auswertung; }

bool CBasisAuswertungAbstraktion::fuelle_modell(const int&)
{
    if (fauswertung == nullptr) return false;
    CBasisAuswertungen& a = *fauswertung;
    a.b_fehler = false;
    a.fehlertext = CQString();
    // The values of the last result are no input of the computation: they
    // do not travel back to the server.
    a.value_vector.clear();

    ffehlgeschlagen = false;
    // The two ways report failure differently: the local one by its return value with the reason
    // in a.fehlertext, the server one by a text that is not empty. On success the rows are read
    // from the evaluation itself in both cases.
    if (a.rechnet_lokal()) {
        if (!a.berechne_lokal()) return melde_fehlschlag(a.fehlertext);
        return uebernimm_ergebnis();
    }

    CServerAuswertungAdapter anfrage(a);
    const QString fehler = CAuswertungFassade::gib_instanz().erstelleAuswertung(anfrage);
    if (!fehler.isEmpty()) return melde_fehlschlag(CQString(fehler));
    return uebernimm_ergebnis();
}

// Returns false in every case, so that fuelle_modell can report and leave in one statement. It
// does not touch fmodell, so the previous result stays there.
bool CBasisAuswertungAbstraktion::melde_fehlschlag(const CQString& fehlertext)
{
    CQCat::gib_instanz()->crit(fehlertext.isEmpty() ? CQString(tr("Fehler bei der Auswertung.")) : fehlertext);
    ffehlgeschlagen = true;
    return false;
}

bool CBasisAuswertungAbstraktion::uebernimm_ergebnis()
{
    if (fauswertung == nullptr) return false;
    CBasisAuswertungen& a = *fauswertung;
    // A pending cancel request counts as zero rows, and a negative count is raised to 0 before the
    // model is sized.
    const int zeilen = a.fabbruch.load() ? 0 : qMax(0, a.gib_anzahl_zeilen());
    const int spalten = qMax(0, a.gib_anzahl_spalten());
    // Emptied first: each count change rebuilds every row.
    fmodell.leere();
    fmodell.setzeAnzahlSpalten(spalten);
    // From two rows on, one more is reserved at the end for the sums: five result rows give six
    // model rows, a single one stays single. The row count alone decides this; whether sums are
    // written is settled after the loop.
    fmodell.setzeAnzahlReihen(zeilen > 1 ? zeilen + 1 : zeilen);
    fspalten = spalten;
    fsummenzeile = zeilen > 1;

    const bool farbig = a.mit_farben();
    fwechselfarben = !farbig;

    // Type and decimals are fetched once per column here, so that the cell loop and the sums need
    // not ask the evaluation again for each cell.
    std::vector<int> typen(static_cast<size_t>(spalten), -1);
    std::vector<int> genauigkeit(static_cast<size_t>(spalten), 0);
    for (int i = 0; i < spalten; ++i) {
        fmodell.setHorizontalLabel(i, CQString(a.gib_spaltenname(i)), CQString(a.gib_spalteninfo(i)));
        typen[static_cast<size_t>(i)] = modelltyp(static_cast<int>(a.gib_spaltentyp(i)));
        if (typen[static_cast<size_t>(i)] >= 0) fmodell.setTyp(i, typen[static_cast<size_t>(i)]);
        genauigkeit[static_cast<size_t>(i)] = a.gib_genauigkeit(i);
    }
    // An empty result is a success: the headings are set and the model has no rows.
    if (zeilen == 0) return true;
    // The evaluation hands out its rows through a current position. erste_zeile has to come before
    // the first gib_wert, and naechste_zeile moves on once all columns of a row are read.
    if (!a.erste_zeile() || a.fabbruch.load()) return false;

    // The cancel flag is asked once per row, so a request takes effect after the current row is
    // complete.
    for (int r = 0; r < zeilen && !a.fabbruch.load(); ++r) {
        for (int j = 0; j < spalten; ++j) {
            const QVariant wert = a.gib_wert(j);
            if (farbig) {
                const int farbe = a.gib_farbe(j);
                // A negative colour means that the cell has none of its own.
                if (farbe >= 0) fmodell.setFarb(r, j, farbe);
            }
            switch (typen[static_cast<size_t>(j)]) {
            case estring:
                fmodell.setText(r, j, CQString(wert.toString()));
                break;
            case edouble:
                fmodell.setWert(r, j, wert.toDouble(), 'f', genauigkeit[static_cast<size_t>(j)]);
                break;
            case eint:
                fmodell.setWert(r, j, static_cast<double>(wert.toInt()), 'f', 0);
                break;
            case edatetime:
                fmodell.setDateTime(r, j, wert.toDateTime());
                break;
            default:
                break;
            }
        }
        // If the evaluation ends before the announced count, the loop stops without an error and
        // the remaining model rows get no values.
        if (!a.naechste_zeile()) break;
    }
    // After a cancel during the loop the model holds the rows read so far; false tells the caller
    // that the result is not complete, and no sums are formed over it.
    if (a.fabbruch.load()) return false;

    const int start = a.gib_start_summenspalte();
    // A negative start means there is no column to sum. With start 2 and five columns, columns 2,
    // 3 and 4 are looked at.
    if (zeilen > 1 && a.bilde_summen() && start >= 0) {
        for (int j = start; j < spalten; ++j) {
            if (!a.ist_summenspalte(j)) continue;
            const int typ = static_cast<int>(a.gib_spaltentyp(j));
            // Sums are formed for the numeric codes 6 and 2 only; a column of another type is
            // passed over even if the evaluation marks it as a sum column.
            if (typ != 6 && typ != 2) continue;
            fmodell.bildeSumme(j, 'f', genauigkeit[static_cast<size_t>(j)]);
        }
    }

    // Into the running automatic job's log only, when one runs.
    CQLogBase* auftragslog = gib_autoauswertlauf().faktives_log.load();
    for (const auto& meldung : a.fehlermeldungen)
        protokolliere_meldung(E_EINGABEFEHLER, funktion_klasse(), CQString(meldung.first), CQString(meldung.second),
                              auftragslog, auftragslog != nullptr);
    return true;
}

void CBasisAuswertungAbstraktion::uebertrage_in_tabelle(QTableWidget* tabelle)
{
    if (tabelle == nullptr) return;
    tabelle->setAlternatingRowColors(fwechselfarben);
    // The contents go into a CTable only; another table widget gets no more than the row colour
    // setting above.
    if (CTable* t = dynamic_cast<CTable*>(tabelle)) {
        t->setze_wechselfarben(fwechselfarben);
        fmodell.zeigeInTabelle(*t);
    }
}

int CBasisAuswertungAbstraktion::gib_sortierbare_zeilen() const
{
    // The sum row stays last.
    const int zeilen = qMax(0, fmodell.gibAnzahlReihen());
    // With five result rows and their sum row the model has six rows, and five of them take part
    // in sorting.
    return fsummenzeile ? zeilen - 1 : zeilen;
}

void CBasisAuswertungAbstraktion::sortiere(int spalte)
{
    // The limit is the column count of the last filling. It starts at 0, so sorting before the
    // first filling does nothing.
    if (spalte < 0 || spalte >= fspalten) return;
    fmodell.sortColumn(spalte, 0, gib_sortierbare_zeilen());
}

void CBasisAuswertungAbstraktion::sortiere(int spalte, bool aufsteigend)
{
    if (spalte < 0 || spalte >= fspalten) return;
    fmodell.sortColumn(spalte, 0, gib_sortierbare_zeilen(), aufsteigend);
}

CQString& CBasisAuswertungAbstraktion::gib_html(CQString& out, const bool& mit_klassen)
{
    // Colours and sums are asked of the evaluation as it is now, not taken from the last filling.
    // Without an evaluation the rows are written as uncoloured and without sums.
    const bool farbig = fauswertung != nullptr && fauswertung->mit_farben();
    const bool summen = fauswertung != nullptr && fauswertung->bilde_summen();
    out = fmodell.gibHtmlZeilen(!farbig, summen, mit_klassen);
    return out;
}

QString CBasisAuswertungAbstraktion::gib_csv_text(const CQString& kopf)
{
    QString text;
    QTextStream stream(&text, QIODevice::WriteOnly);
    stream.setCodec("UTF-8");
    if (!kopf.isEmpty()) schreibe_kopfblock(kopf, nullptr, &stream);
    fmodell.schreibeCsv(stream);
    stream.flush();
    return text;
}

CQString CBasisAuswertungAbstraktion::gib_auswertungsname(int typ)
{
    CBasisAWInterface* schnittstelle = gib_aw_interface();
    return schnittstelle ? schnittstelle->gib_auswertungsname(typ) : CQString(KEIN_NAME);
}

void CBasisAuswertungAbstraktion::schreibe_kopfblock(const CQString& kopf, CQExcel* excel, QTextStream* stream)
{
    // Without an evaluation nothing is written, although exportiere still starts the Excel table
    // below the space kept for the block.
    if (fauswertung == nullptr || (excel == nullptr && stream == nullptr)) return;
    CBasisAuswertungen& a = *fauswertung;
    const QDateTime jetzt = QDateTime::currentDateTime();
    const QString trenner = gib_sv_csv_separator().gib_qwert();
    const bool semikolon = trenner.startsWith(QLatin1Char(';'));
    const CQString name = gib_auswertungsname(a.gib_aktuelle_auswertung());
    const QString jahr = QString::number(a.gib_jahr());
    const CQString spannung = spannungsname(a.auswertespg);
    const QStringList filter = a.num_of_settings > 0 ? filtereintraege(a) : QStringList();
    const QStringList variationen = a.num_of_variation > 0 ? variationseintraege(a) : QStringList();

    if (excel != nullptr) {
        excel->setze_wert(1, 1, CQString("Class"));
        excel->setze_wert(1, 2, name);
        excel->setze_wert(1, 5, CQString(jetzt.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"))));
        excel->setze_wert(2, 1, kopf);
        excel->setze_wert(3, 1, CQString(tr("EVU")));
        excel->setze_wert(3, 2, a.auswerteevu);
        excel->setze_wert(4, 1, CQString(tr("Jahr")));
        excel->setze_wert(4, 2, CQString(jahr));
        excel->setze_wert(5, 1, CQString(tr("Spannung")));
        excel->setze_wert(5, 2, spannung);
        int zeile = 6;
        // Writes the title into column 1 and the entries from column 2 on, then moves zeile down.
        // With both blocks present they take rows 6 and 7; variations alone take row 6. exportiere
        // starts the table at row 10, so an added line has to stay above that.
        auto block = [&](const QString& titel, const QStringList& eintraege) {
            excel->setze_wert(zeile, 1, CQString(titel));
            for (int k = 0; k < eintraege.size(); ++k) excel->setze_wert(zeile, k + 2, CQString(eintraege[k]));
            ++zeile;
        };
        // The number of settings decides, not the number of entries: if none was chosen, the title
        // still stands on its own line.
        if (a.num_of_settings > 0) block(tr("Settings"), filter);
        if (a.num_of_variation > 0) block(tr("Variationen"), variationen);
        return;
    }

    QTextStream& s = *stream;
    auto feld = [&](const QString& text) { return csv_feld(text, trenner); };
    // The three separators in a row leave two fields empty, so the time stands in column 5 as it
    // does in the Excel sheet.
    s << "Class" << trenner << feld(name) << trenner << trenner << trenner
      << jetzt.toString(QStringLiteral("yyyyMMdd_hhmmss")) << '\n';
    QString zeile = kopf;
    // The heading is not passed through csv_feld. Where the semicolon separates the fields it is
    // replaced, so "a;b" becomes "a_b" and stays one field.
    if (semikolon) zeile.replace(QLatin1Char(';'), QLatin1Char('_'));
    s << zeile << '\n';
    s << tr("EVU") << trenner << feld(a.auswerteevu) << '\n';
    s << tr("Jahr") << trenner << jahr << '\n';
    s << tr("Spannung") << trenner << feld(spannung) << '\n';
    auto block = [&](const QString& titel, const QStringList& eintraege) {
        s << titel;
        for (QString eintrag : eintraege) {
            // A line break inside an entry becomes a space, so that the whole block stays on one
            // line of the file.
            eintrag.replace(QLatin1Char('\n'), QLatin1Char(' '));
            s << trenner << feld(eintrag);
        }
        s << '\n';
    };
    if (a.num_of_settings > 0) block(tr("Settings"), filter);
    if (a.num_of_variation > 0) block(tr("Variationen"), variationen);
}

CQString& CBasisAuswertungAbstraktion::exportiere(CQString& fehlertext, const bool& transponiert,
                                                  const CQString& kopf, const CQString& format,
                                                  const CQString& datei, const CQString& blatt,
                                                  const bool& interaktiv)
{
    fehlertext = CQString();
    // The sheet name comes from the argument, else from the evaluation, else it stays empty.
    CQString blattname = !blatt.isEmpty() ? blatt : fauswertung ? fauswertung->gib_blattname() : CQString();
    const bool mit_kopf = !kopf.isEmpty();

    if (format == QLatin1String("xlsx") || format == QLatin1String("xls")) {
        std::unique_ptr<CQExcel> excel = std::make_unique<CQExcel>(false, false, false);
        // A failure before the workbook is written is shown to the user of an
        // interactive export, not only returned.
        auto melde_fehlschlag = [&]() {
            // Reads fehlertext by reference, so each caller sets the reason before calling. Inside
            // exportiere this lambda hides the member function of the same name.
            CQCat::gib_instanz()->error(
                CQString(tr("Excel-Ausgabe fehlgeschlagen. Datei %1: %2").arg(datei, fehlertext)));
            if (interaktiv)
                CQMessageBox::critical(gib_hauptwidget(), gib_programmname(),
                                       CQString(tr("Fehler bei Excelverarbeitung. Datei %1: %2").arg(datei, fehlertext)));
        };
        if (excel->hat_fehler()) {
            fehlertext = excel->gib_fehlertext();
            if (fehlertext.isEmpty()) fehlertext = CQString(tr("Keine Excel-Schnittstelle verfügbar."));
            melde_fehlschlag();
            return fehlertext;
        }
        bool ok;
        // Taken before anything is created, because the file exists afterwards either way. The
        // value chooses between opening and creating here, and decides on a write failure whether
        // the file is removed again.
        const bool neue_mappe = !QFileInfo::exists(datei);
        if (!neue_mappe) {
            ok = excel->oeffne_mappe(datei, CQString());
            // A sheet of the same name is deleted and created anew, not overwritten, so no cells
            // of a larger earlier result remain. For a workbook holding just that sheet the steps
            // are: add "dummy", delete the sheet, create it again, delete "dummy".
            if (ok && excel->exist_blatt(blattname)) {
                // The last sheet of a workbook cannot go: a placeholder first.
                if (excel->gib_blattname(2).isEmpty() && !excel->exist_blatt(CQString("dummy")))
                    ok = excel->neues_blatt(CQString("dummy"));
                ok = ok && excel->loesche_blatt(blattname);
            }
            ok = ok && excel->abspeichen();
        } else {
            ok = excel->erzeuge_exceltabelle(datei, CQString());
        }
        if (ok) {
            // The target sheet is created before the placeholders go, since the last sheet cannot
            // be deleted. A placeholder whose name was itself asked for as the target is kept.
            if (!excel->exist_blatt(blattname)) ok = excel->neues_blatt(blattname);
            for (const char* platzhalter : {"LEER", "dummy"}) {
                const CQString name(platzhalter);
                if (ok && name != blattname && excel->exist_blatt(name)) ok = excel->loesche_blatt(name);
            }
        }
        if (!ok) {
            fehlertext = CQString(tr("Excel konnte nicht geöffnet werden!"));
            melde_fehlschlag();
            return fehlertext;
        }
        excel->setze_blatt(blattname);
        // From here on an interactive export shows the wait cursor, so each way out below has to
        // reset it before it opens a message box.
        if (interaktiv) {
            setze_wartecursor(true, false);
            zeige_statusmeldung(CQString(tr("Datenausgabe nach Excel ...")), 99999999);
        }
        int startzeile = 1;
        if (mit_kopf) {
            schreibe_kopfblock(kopf, excel.get(), nullptr);
            // The table starts in row 10 below the header block, or in row 1 without one.
            startzeile = 10;
        }
        if (!fmodell.schreibeExcel(*excel, transponiert, startzeile)) {
            // No cell writer or a write error: the workbook is not saved, so
            // no empty or partial sheet is left as if it were the result.
            if (interaktiv) setze_wartecursor(false, false);
            fehlertext = CQString(tr("Die Tabelle konnte nicht in das Blatt %1 geschrieben werden.").arg(blattname));
            melde_fehlschlag();
            excel->schliessen(true, true);
            // A workbook this export started holds nothing of the result.
            if (neue_mappe) QFile::remove(datei);
            return fehlertext;
        }
        CQCat::gib_instanz()->info(CQString(tr("Auswertung in Excel %1").arg(datei)));

        const bool gespeichert = excel->abspeichen();
        // A failed save does not end the export: the workbook still has to be closed. The reason
        // stays in fehlertext unless closing fails too and puts its own there.
        if (!gespeichert) {
            fehlertext = excel->gib_fehlertext();
            CQCat::gib_instanz()->error(fehlertext);
        }
        if (!interaktiv) {
            if (!excel->schliessen(true, true)) {
                fehlertext = excel->gib_fehlertext();
                CQCat::gib_instanz()->error(fehlertext);
            }
        } else {
            setze_wartecursor(false, false);
            zeige_statusmeldung(CQString(tr("Excelausgabe beendet")), 5000);
            excel->zeige_excel();
            const bool freigegeben = excel->schliessen(true, false);
            if (!freigegeben) {
                fehlertext = excel->gib_fehlertext();
                CQCat::gib_instanz()->error(fehlertext);
            }
            // Save and close failures share this one message box; the single reasons are in the
            // log, and the last of them is returned.
            if (!gespeichert || !freigegeben)
                CQMessageBox::critical(gib_hauptwidget(), gib_programmname(),
                                       CQString(tr("Fehler bei Excelverarbeitung. Datei %1").arg(datei)));
            else
                CQCat::gib_instanz()->info(CQString(tr("Tabelle exportiert in Blatt %1").arg(blattname)));
        }
        return fehlertext;
    }

    // Formats other than "xlsx" and "xls" are written as CSV. Sheet name, transposing and the
    // interactive mode have no effect here, and a failure to open the file is returned without a
    // log entry or message box from this function.
    CQIODatei ausgabe(datei);
    if (!ausgabe.oeffne(false, true, true, false, true)) {
        // The text contains HTML line breaks, so the file name is escaped: "a&b" goes in as
        // "a&amp;b" and is shown unchanged.
        fehlertext = CQString(QStringLiteral("Die Datei<br />'%1'<br />kann nicht angelegt werden!")
                                  .arg(QString(datei).toHtmlEscaped()));
        return fehlertext;
    }
    // The encoding is set before the first text goes into the stream, so header block and table
    // are written alike.
    ausgabe.setze_utf8(true);
    QTextStream* stream = ausgabe.gib_stream();
    if (mit_kopf) schreibe_kopfblock(kopf, nullptr, stream);
    fmodell.schreibeCsv(*stream);
    ausgabe.schliesse();
    return fehlertext;
}
