/*
 * Shows one simulation result in a window and lets the user choose how it is evaluated. richte_ein
 * builds the form, then fuelle_kopftabelle writes the head row and decides between a single object
 * and the overall result, which also settles the catalogue of kinds on offer. A choice reaches
 * auswertung_geandert_slot, which stores the kind in fart and calls its builder. fart is shared
 * state: the hover slots read it again to word their texts. Zoom and reset work on fchartview and
 * do nothing while there is none.
 */
#include "asset/ergebnisse/cassauswertungen.h"

#include "ui_ergebnisauswertung.h"

#include "asset/asset_bezeichner.h"
#include "asset/asset_infobasen.h"
#include "asset/engine/csimulation.h"
#include "asset/engine/cszenario.h"
#include "asset/ergebnisse/cassauswertungen_hilfen.h"
#include "asset/ergebnisse/cqchartview.h"
#include "asset/ergebnisse/drilldownchart.h"
#include "asset/ergebnisse/ergebnis_einstellungen.h"
#include "asset/mengen_fensterhilfen.h"
#include "evaluations/cpopupauswahl.h"
#include "foundation/core/fangen.h"
#include "foundation/core/cfehler.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqltexte.h"
#include "foundation/gui/covmisc.h"
#include "foundation/gui/cqmdisubwindow.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/gui/ctablewidget.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/steuer/meldung.h"
#include "foundation/widgets/clineedit.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QScrollBar>
#include <QIcon>
#include <QLocale>
#include <QTableWidgetItem>
#include <QTextBrowser>
#include <QtCharts/QAbstractAxis>
#include <QtCharts/QBarSet>
#include <QtCharts/QChart>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QXYLegendMarker>
#include <QtCharts/QXYSeries>

#include <algorithm>

using namespace QtCharts;

ORV_RECORD_FUNKTION(assauswertungen_klasse, "CAssAuswertungen")

namespace {

// richte_ein reads these settings after registriere_ergebnis_einstellungen has run and keeps the
// values in members.
const char* const FARBE_SCHADEN = "/Privat/AssetSimulation/Farbe_AnzahlSchaden";
const char* const FARBE_STOERUNG = "/Privat/AssetSimulation/Farbe_AnzahlStoerung";
const char* const FARBE_ERNEUERUNG = "/Privat/AssetSimulation/Farbe_Erneuerung";
const char* const ZEIGE_NULLWERTE = "/Privat/AssetSimulation/Zeige_Nullwerte_in_Balkendiagrammen";

// A colour setting replaces the default only when it begins with "#".
QString lies_farbe(const char* schluessel, const QString& vorgabe)
{
    // The test for an empty text must stay in front of at(0), which is out of range on an empty
    // string.
    const QString wert = gib_text_einstellung(schluessel);
    return !wert.isEmpty() && wert.at(0) == QLatin1Char('#') ? wert : vorgabe;
}

// The sum over the simulated years: a one-year series comes with its value
// twice (for a line of two points), which is no second year.
double summe(const QList<double>& werte, int jahre)
{
    // Example: one year with the values 5 and 5 gives n = 1 and the sum 5, not 10. If fewer values
    // than years exist, only those present are added. A duration of 0 or less means no limit, and
    // the whole series counts.
    const int n = jahre > 0 ? std::min(jahre, static_cast<int>(werte.size())) : werte.size();
    double s = 0.0;
    for (int i = 0; i < n; ++i) s += werte.at(i);
    return s;
}

}  // namespace

// The form object has to exist before richte_ein runs, since setupUi fills it.
CAssAuswertungen::CAssAuswertungen(QWidget* parent, const CQString& name, const CSimuErgebnis& ergebnis)
    : CWidget(parent, name), form(std::make_unique<Ui::ui_ErgebnisAuswertung>()), fparent(parent),
      fergebnis(ergebnis)
{
    richte_ein();
}

CAssAuswertungen::~CAssAuswertungen()
{
    // The member is cleared before the frame is closed. Closing can lead back into code that looks
    // at fmdi_fenster, and it then finds null instead of a frame about to go.
    if (fmdi_fenster) {
        CQMdiSubWindow* fenster = fmdi_fenster;
        fmdi_fenster = nullptr;
        fenster->close();
    }
    // A chart no view holds is the window's own.
    if (fchart && (!fchartview || fchartview->chart() != fchart)) delete fchart;
    fchart = nullptr;
    fdrilldown = nullptr;
}

// blockSignals silences only the signals of this window itself; its child widgets go on sending.
// That is why fuelle_kopftabelle blocks the choice field separately. The flag keeps the same state
// for code that wants to ask for it.
void CAssAuswertungen::sperre_signale(bool an)
{
    blockSignals(an);
    fsignale_gesperrt = an;
}

void CAssAuswertungen::richte_ein()
{
    // setupUi comes first because the rest of the method works on the widgets it creates. Settings
    // are registered before they are read, and the colours given here hold if a setting has no
    // value beginning with "#".
    form->setupUi(this);
    registriere_ergebnis_einstellungen();
    ffarbe_schaden = lies_farbe(FARBE_SCHADEN, QStringLiteral("#6D5FD5"));
    ffarbe_stoerung = lies_farbe(FARBE_STOERUNG, QStringLiteral("#BF593E"));
    ffarbe_erneuerung = lies_farbe(FARBE_ERNEUERUNG, QStringLiteral("#F6A625"));
    fzeige_nullwerte = einstellung_ist_ja(ZEIGE_NULLWERTE);
    fim_mdi_bereich = true;
    sperre_signale(true);

    fsimulation = std::make_unique<CSimulation>();
    fszenario = std::make_unique<Cszenario>();
    // Decides whether the head table has one type column or two, so it must be set before
    // fuelle_kopftabelle is called at the end.
    fspannungsebene = gib_ovmisc_kundenversion() == 38;
    lade_asset_infobasen();

    const int abstand = gib_layout_abstand();
    form->gridLayout->setSpacing(abstand);
    form->gridLayout->setContentsMargins(gib_layout_rand(), abstand, abstand, abstand);

    // The form contains only a placeholder table; from here on fkopftabelle is the one in use. It
    // must be in place before the signal of the table is connected below.
    fkopftabelle = ersetze_platzhaltertabelle(this, form->tableWidget, form->gridLayout);
    fkopftabelle->setObjectName(QStringLiteral("kopftabelle"));
    flayout = nullptr;
    fchartview = nullptr;
    fchart = nullptr;

    form->scrollArea->setWidgetResizable(true);
    richte_zoomleiste_ein(form->zoomPButton, form->zoomMButton, form->posInfo);

    // These connections are made by name and checked only at run time. A renamed slot or signal
    // still compiles, but the button then does nothing apart from a warning on the console.
    connect(fkopftabelle, SIGNAL(mouseRelease_signal()), this, SLOT(SlotmouseReleaseEvent()));
    connect(form->cAuswertungAuswahl, SIGNAL(auswahl_geandert_signal(CPopupAuswahl*)), this,
            SLOT(auswertung_geandert_slot(CPopupAuswahl*)));
    connect(form->zoomPButton, SIGNAL(clicked()), this, SLOT(zoomin_slot()));
    connect(form->zoomMButton, SIGNAL(clicked()), this, SLOT(zoomout_slot()));
    connect(form->pushSpeichernCSV, SIGNAL(clicked()), this, SLOT(Slot_CSV()));
    connect(form->speichernButton, SIGNAL(clicked()), this, SLOT(KurveSpeichern()));
    connect(form->RechnungsinfoButton, SIGNAL(clicked()), this, SLOT(Slot_Rechnungsinfo()));
    connect(form->resetButton, SIGNAL(clicked()), this, SLOT(reset_slot()));
    // There is nothing to zoom, save or explain before a kind has been chosen.
    // auswertung_geandert_slot switches the buttons on.
    for (QWidget* knopf : {static_cast<QWidget*>(form->zoomPButton), static_cast<QWidget*>(form->zoomMButton),
                           static_cast<QWidget*>(form->speichernButton),
                           static_cast<QWidget*>(form->pushSpeichernCSV),
                           static_cast<QWidget*>(form->RechnungsinfoButton),
                           static_cast<QWidget*>(form->resetButton)})
        knopf->setEnabled(false);
    sperre_signale(false);

    // The window owns both aging models and fsimulation only points to them. They are attached
    // before fuelle_kopftabelle reads the object, and they must not be replaced without setting
    // the pointers again.
    fschadensratenmodell = std::make_unique<CAlterungsModell>();
    fstoerungsratenmodell = std::make_unique<CAlterungsModell>();
    fsimulation->falterungsmodell_schaden = fschadensratenmodell.get();
    fsimulation->falterungsmodell_stoerung = fstoerungsratenmodell.get();

    fuelle_kopftabelle();
    fkostenmodell.db_lese(fergebnis.fkostenmodell_id, true);
}

void CAssAuswertungen::fuelle_kopftabelle()
{
    // The flag is worked out anew on each call and becomes true only for a result without an
    // object. The choice of the catalogue further down depends on it.
    fgesamtergebnis = false;
    const int strategie = fergebnis.fstrategie;
    fkopfspalten.clear();
    fkopfspalten << tr("Name") << tr("Netzbetreiber") << (fspannungsebene ? tr("Spg.ebene") : tr("Spg.gruppe"))
                 << tr("Objekttyp") << tr("Komponente");
    if (fspannungsebene)
        fkopfspalten << tr("Typ");
    else
        fkopfspalten << tr("Typ1") << tr("Typ2");
    fkopfspalten << tr("Startzeit") << tr("User") << tr("Variante") << tr("Startjahr") << tr("Sim. Jahre")
                 << tr("Kurve Alter");
    // The columns so far number 12 with a single type column and 13 with two. The strategy adds
    // its own: strategy 40 and strategies 31 and 32 add two, 20 and 30 add one, so strategy 40
    // with two type columns has 15.
    if (strategie == 40) fkopfspalten << tr("1:1 Ersatz") << tr("Abbau Rückstau [Jahre]");
    if (strategie == 31 || strategie == 32) fkopfspalten << tr("nur Nutz.dauer übersch.");
    if (strategie == 20 || strategie == 30) fkopfspalten << tr("Gesamtbudget [t€]");
    if (strategie == 31 || strategie == 32) fkopfspalten << tr("Budget [t€]");

    fkopftabelle->clear();
    fkopftabelle->setColumnCount(fkopfspalten.size());
    fkopftabelle->setRowCount(0);
    richte_mengentabelle_ein(fkopftabelle);
    fkopftabelle->setHorizontalHeaderLabels(fkopfspalten);
    // clear also removes the heading items but keeps the number of columns, so the labels have to
    // be set a second time.
    fkopftabelle->clear();
    fkopftabelle->setHorizontalHeaderLabels(fkopfspalten);
    fkopftabelle->insertRow(0);

    // Index of the first column behind the object's description: name, operator, voltage, object
    // type and component fill 0 to 4, followed by one or two type columns. setze_simulationsinfo
    // gets it as its starting column, so a column added in front has to be counted here as well.
    const int erste_freie = fspannungsebene ? 6 : 7;
    fkopftabelle->setItem(0, 0, asset_auswertung::neues_feld(QString(fergebnis.fname)));
    // A negative object id marks the result of the whole scenario. There is no object to read
    // then, and of the description only the name and column 3 are filled.
    if (fergebnis.fsimulation_id < 0) {
        fgesamtergebnis = true;
        fkopftabelle->setItem(0, 3, asset_auswertung::neues_feld(tr("Gesamtergebnis")));
    } else {
        fsimulation->db_lese(fergebnis.fsimulation_id);
        CMengeObject& menge = fsimulation->fmengenobjekt;
        menge.setze_beschriftungen();
        const CSchluessel& s = menge.fschluessel.fnetzschluessel;
        QStringList texte;
        // The texts must follow the order of the headings from column 1 on. There are 5 or 6 of
        // them, so the last one ends just before erste_freie.
        texte << s.evunummer << gib_spannungsgruppe_text(s.spgruppe) << menge.gib_klassentext()
              << menge.gib_unterklassentext() << menge.gib_typ1text();
        if (!fspannungsebene) texte << menge.gib_typ2text();
        for (int i = 0; i < texte.size(); ++i) fkopftabelle->setItem(0, 1 + i, asset_auswertung::neues_feld(texte.at(i)));
    }
    setze_simulationsinfo(erste_freie, 0);
    // The widths are fitted only after the last text is in, since they are measured from the
    // contents.
    fkopftabelle->resizeColumnsToContents();
    // The 60 pixels of the form are a minimum: heading, row and scroll bar
    // stay visible under the platform font.
    const int hoehe = fkopftabelle->horizontalHeader()->sizeHint().height() + fkopftabelle->rowHeight(0) +
                      fkopftabelle->horizontalScrollBar()->sizeHint().height() + 2 * fkopftabelle->frameWidth();
    // Example: a computed height of 48 gives a minimum of 48 and a maximum of 60. With 75 both
    // limits are 75, and the table has a fixed height.
    fkopftabelle->setMinimumHeight(std::max(hoehe, 0));
    fkopftabelle->setMaximumHeight(std::max(hoehe, 60));

    CPopupAuswahl* wahl = form->cAuswertungAuswahl;
    // Filling the choice must not look like a choice by the user, which would start an evaluation
    // in the middle of the setup. The previous blocking state is restored at the end instead of
    // simply being switched off.
    const bool vorher = wahl->blockSignals(true);
    wahl->leere_menue();
    // The overall result offers other kinds than a single object. If the catalogue is missing, the
    // field shows only its prompt.
    CDynInfoBasis* katalog = fgesamtergebnis ? info_simu_auswertungen_2 : info_simu_auswertungen_1;
    if (katalog) wahl->setze_infobasis(katalog);
    wahl->setze_eingabemodus(true);
    if (wahl->gib_edit()) wahl->gib_edit()->hide();
    if (fart < 0 || !katalog)
        wahl->setze_beschreibung(CQString(tr("Auswahl Art der Auswertung")));
    else
        wahl->setze_text(CQString(QString::number(fart)));
    wahl->blockSignals(vorher);
}

void CAssAuswertungen::zeige_fenster()
{
    // The frame can go before this window does. The connection then clears the pointer, so the
    // destructor does not close a frame that no longer exists. With this as context the lambda is
    // dropped together with the window.
    fmdi_fenster = zeige_mengen_mdi_fenster(this, true);
    connect(fmdi_fenster, &CQMdiSubWindow::rahmen_geht_signal, this, [this] { fmdi_fenster = nullptr; });
    if (!fim_mdi_bereich) display1();
}

void CAssAuswertungen::display1()
{
    hide();
    positioniere_fenster(this, !fim_mdi_bereich);
}

// ---------------------------------------------------------------------------
// Zoom, hover texts, legend markers

void CAssAuswertungen::zoomin_slot()
{
    // The step starts from the width the view has now, not from the last minimum: a view of 800
    // pixels asks for 900, even if it grew with the window in the meantime.
    if (fchartview) setze_mindestbreite(fchartview, fchartview->width() + 100);
}

void CAssAuswertungen::zoomout_slot()
{
    if (fchartview) setze_mindestbreite(fchartview, fchartview->width() - 100);
}

void CAssAuswertungen::reset_slot()
{
    if (!fchartview) return;
    // There are two kinds of zoom to undo: the one inside the chart and the minimum width set by
    // the buttons. With a minimum of 0 the view is free to shrink again.
    if (fchart) fchart->zoomReset();
    setze_mindestbreite(fchartview, 0);
}

// Hover text for bars. The text is cleared first, so leaving a bar, or hovering in a kind other
// than 1 and 14, leaves the field empty. An index without a category gives an empty year rather
// than an error, and the shortest exact notation shows 0.1 as 0.1.
void CAssAuswertungen::info_slot(bool status, int index, QBarSet* barset)
{
    form->posInfo->setText(QString());
    if (!status || !barset) return;
    QString text;
    if (fart == 1 || fart == 14)
        text = tr("%1: Jahr %2 Wert %3")
                   .arg(barset->label(), fkategorien.value(index),
                        QString::number(barset->at(index), 'g', QLocale::FloatingPointShortest));
    form->posInfo->setText(text);
}

// Hover text for lines. It finds the series through sender(), so it works only when called by a
// signal of the series; a direct call ends after clearing the field. The year is x without its
// fraction, so 2031.7 shows as 2031.
void CAssAuswertungen::line_slot(QPointF point, bool status)
{
    form->posInfo->setText(QString());
    if (!status) return;
    auto* serie = qobject_cast<QXYSeries*>(sender());
    if (!serie) return;
    const QString x = QString::number(static_cast<int>(point.x()));
    const QString y = QString::number(point.y(), 'g', QLocale::FloatingPointShortest);
    QString einheit;
    // The unit is not stored with the series, so it is read from the title of the first vertical
    // axis. A series without a chart falls back on fchart.
    if (QChart* chart = serie->chart() ? serie->chart() : fchart) {
        const QList<QAbstractAxis*> achsen = chart->axes(Qt::Vertical);
        if (!achsen.isEmpty()) einheit = achsen.first()->titleText();
    }
    QString text;
    // In kinds 8 and 11 the x axis stands for construction years, in the others for calendar
    // years.
    if (fart == 8)
        text = tr("%1: Baujahr %2 %3 %4").arg(serie->name(), x, einheit, y);
    else if (fart == 11)
        text = tr("%1: Baujahr %2 Anzahl %3").arg(serie->name(), x, y);
    else
        text = tr("%1: Jahr %2 %3 %4").arg(serie->name(), x, einheit, y);
    form->posInfo->setText(text);
}

void CAssAuswertungen::handleMarkerClicked_slot()
{
    // The clicked marker is known only as the sender. Markers of bars and other series are
    // ignored, and of the lines only an FQLineSeries can switch its highlighting.
    auto* marker = qobject_cast<QLegendMarker*>(sender());
    if (!marker || marker->type() != QLegendMarker::LegendMarkerTypeXY) return;
    if (auto* linie = qobject_cast<FQLineSeries*>(marker->series())) linie->umschalten_hervorhebung(marker);
}

// ---------------------------------------------------------------------------
// Kind choice

void CAssAuswertungen::auswertung_geandert_slot(CPopupAuswahl* aw)
{
    // Runs on each change of the kind. The four buttons that need a chart go off first, so none of
    // them stays active if the new kind has no chart; saving as CSV and the calculation info are
    // available at once.
    QWidget* const alle[] = {form->zoomPButton, form->zoomMButton, form->speichernButton,
                             form->pushSpeichernCSV, form->RechnungsinfoButton, form->resetButton};
    for (QWidget* knopf : {form->zoomPButton, form->zoomMButton, form->speichernButton, form->resetButton})
        knopf->setEnabled(false);
    form->pushSpeichernCSV->setEnabled(true);
    form->RechnungsinfoButton->setEnabled(true);

    CPopupAuswahl* wahl = aw ? aw : form->cAuswertungAuswahl;
    const QString schluessel = wahl->gib_text();
    // An empty key becomes -1 and ends in the default branch with its prompt. fart is set before
    // the builder is called, because texts and buttons depend on it afterwards.
    fart = schluessel.isEmpty() ? -1 : schluessel.toInt(nullptr, 10);
    QString arttext;
    if (CInfoBasisInterface* katalog = wahl->gib_infobasis()) arttext = katalog->gib_kurztext(CQString(schluessel));
    setWindowTitle(tr("Auswertung") + QStringLiteral(" - ") + arttext);

    switch (fart) {
    case 0: auswertung0(); break;
    case 1:
    case 14: auswertung1(); break;
    case 2:
    case 3:
    case 4: auswertung2(); break;
    case 5:
    case 6: auswertung5(); break;
    case 7: auswertung7(); break;
    case 8: break;
    case 9:
    case 11:
    case 15:
    case 16: auswertung9(); break;
    case 10: auswertung10(); break;
    case 12:
    case 13: auswertung12(); break;
    case 17:
    case 18: auswertung17(); break;
    case 19:
    case 20: auswertung19(); break;
    case 21: auswertung21(); break;
    case 22: auswertung22(); break;
    case 23:
    case 24:
    case 25: auswertung23(); break;
    case 26:
    case 27: auswertung26(); break;
    case 99: auswertung99(); break;
    default:
        // No known kind was chosen: an empty display is set up so that its title can carry the
        // prompt.
        init_darstellung(true);
        setze_darstellung(true);
        if (fchart) fchart->setTitle(tr("Bitte Auswertungsart auswählen."));
        break;
    }
    // The chart is tested only after the switch, since the branch just taken may have created or
    // removed it. Kind 0 is left out and keeps its four buttons disabled.
    if (fart != 0 && fchart)
        for (QWidget* knopf : alle) knopf->setEnabled(true);
}

// ---------------------------------------------------------------------------
// Data helpers of the kind builders

QList<int> CAssAuswertungen::gib_simidliste() { return lies_simulationsids("gib_simidliste"); }

// Reads the ids of the scenario's objects, ascending, so that the order is the same on each call.
// methode is the caller's name and appears only in error messages. An error gives an empty list
// after its message, which a caller cannot tell from a scenario without objects.
QList<int> CAssAuswertungen::lies_simulationsids(const char* methode)
{
    QList<int> ids;
    if (!fsimulation->db_pruefe()) {
        asset_auswertung::melde_fehler(methode, fsimulation->gib_fehler());
        return ids;
    }
    const CDBTabelle* tabelle = fsimulation->gib_tabelle();
    const CQString tabellenname = fsimulation->gib_tabellenname();
    if (!tabelle || tabellenname.isEmpty()) {
        asset_auswertung::melde_fehler(methode, CQString(tr("Fehler beim Zugriff auf Simulationsobjekte !")));
        return ids;
    }
    const CQString id = tabelle->gib_spaltenname(e_si_r_id);
    CSqlFelder werte;
    // The scenario id is bound as a value and not written into the text; only table and column
    // names are inserted there, and these come from the table description.
    werte.binde(QVariant(fergebnis.fszenario_id), CQString(QString::number(fergebnis.fszenario_id)));
    const CQString sql(QStringLiteral("SELECT %1").arg(id) + QStringLiteral(" FROM %1").arg(tabellenname) +
                       QStringLiteral(" WHERE (%1=?)").arg(tabelle->gib_spaltenname(e_si_g_sid)) +
                       QStringLiteral(" ORDER BY %1 ASC;").arg(id));
    CCDataBase* verbindung = fsimulation->gib_verbindung();
    CSqlAbfrage abfrage(sql, werte, verbindung, true);
    if (!abfrage.isActive()) {
        zeige_sql_fehler(abfrage, sql, werte, assauswertungen_klasse(), CQString(methode), tabellenname);
        asset_auswertung::melde_fehler(methode, CQString(tr("Fehler beim Zugriff auf Simulationsobjekte !")));
        return ids;
    }
    while (abfrage.next()) {
        verbindung->protokolliere_sql_zeile(abfrage, 1, false);
        bool ok = false;
        // A value that does not convert to a number is left out, so the list can be shorter than
        // the number of rows.
        const int wert = abfrage.value(0).toInt(&ok);
        if (ok) ids << wert;
    }
    return ids;
}

// Adds one row with the costs summed over the simulated years. The values come from the result
// passed in, but the duration from fergebnis and the name from fsimulation. The caller must
// therefore have loaded the matching object into fsimulation, or the costs would stand under
// another object's name. Rows from zeile on move down by one; without a table nothing is inserted.
void CAssAuswertungen::fuege_kostenzeile_ein(int zeile, CSimuErgebnis& ergebnis)
{
    const double schaeden = summe(ergebnis.gib_werte_jahre(e_serg_d_kostschad), fergebnis.fdauer);
    const double stoerungen = summe(ergebnis.gib_werte_jahre(e_serg_d_koststoe), fergebnis.fdauer);
    const double erneuerung = summe(ergebnis.gib_werte_jahre(e_serg_d_kosterneuerung), fergebnis.fdauer);
    if (!ftabelle) return;
    ftabelle->insertRow(zeile);
    ftabelle->setItem(zeile, 0, asset_auswertung::neues_feld(QString(asset_auswertung::gib_anzeigetext(fsimulation->fmengenobjekt, true))));
    ftabelle->setItem(zeile, 1, asset_auswertung::neues_feld(schaeden));
    ftabelle->setItem(zeile, 2, asset_auswertung::neues_feld(stoerungen));
    ftabelle->setItem(zeile, 3, asset_auswertung::neues_feld(erneuerung));
}
