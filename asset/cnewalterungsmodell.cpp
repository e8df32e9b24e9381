/*
 * Edits one ageing model: its key, its name and a curve of points with age, rate, lower and upper
 * limit. The points hang in the model as a chain; the table holds pointers to them and the chart
 * reads the table, so refresh carries a change of the chain into both. Code that replaces the
 * whole curve empties the table first, then changes the points and calls refresh. pruefe_eingaben
 * decides whether the model can be stored and sets status line and save buttons accordingly. The
 * dialog class wraps the same widget and passes calls and signal through.
 */
#include "asset/cnewalterungsmodell.h"

#include "ui_newalterungsmodell.h"

#include "asset/alterung_einstellungen.h"
#include "asset/alterungskurven_csv.h"
#include "asset/asset_kommastellen.h"
#include "asset/calterungskurventabelle.h"
#include "asset/calterungsmodell.h"
#include "asset/cfiltermodellwidget.h"
#include "asset/mengen_einstellungen.h"
#include "asset/mengen_fensterhilfen.h"
#include "damage/csettingschaden.h"
#include "evaluations/chilfesystem.h"
#include "foundation/core/fangen.h"
#include "foundation/einstellungen/anmeldung.h"
#include "foundation/gui/cqmdisubwindow.h"
#include "foundation/shell/caction.h"
#include "foundation/shell/camisc.h"
#include "foundation/shell/cfiledialog.h"
#include "foundation/shell/cqtableview.h"
#include "foundation/shell/widgethilfen.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/widgets/ccombobox.h"
#include "users/verwaltung/benannte_bilder.h"

#include <QApplication>
#include <QColor>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHeaderView>
#include <QIcon>
#include <QMenu>
#include <QMessageBox>
#include <QFontMetrics>
#include <QPen>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QVXYModelMapper>
#include <QtCharts/QValueAxis>

#include <algorithm>

using namespace QtCharts;

namespace {

// The colour of a setting when it names one, else the given one.
QString farbe(const CQStringSteuer& variable, const QString& vorgabe)
{
    // Just the leading # is tested: " #FF0000 " is trimmed and taken, "red" gives the default. The
    // test for empty comes first, because at(0) needs at least one character.
    const QString wert = QString(variable.gib_qwert()).trimmed();
    return !wert.isEmpty() && wert.at(0) == QLatin1Char('#') ? wert : vorgabe;
}

QString zeit_text(const CZeitVDN& zeit)
{
    // The format follows the language of the system, not that of the program.
    return QLocale::system().toString(zeit.gib_qdatetime(), QLocale::ShortFormat);
}

}  // namespace

CNewAlterungsModell::CNewAlterungsModell(QWidget* parent, const CQString& name, const bool& neu)
    : CWidget(parent, name), form(std::make_unique<Ui::ui_NewAlterungsModell>()), feltern(parent), fneu(neu)
{
    // Closing the widget deletes it. The dialog at the end switches this off for its editor.
    setAttribute(Qt::WA_DeleteOnClose);
    form->setupUi(this);
    fgeklickte_zeile = -1;

    ffarbe_rate = QColor(Qt::red).name(QColor::HexRgb).toUpper();
    ffarbe_unten = QStringLiteral("#99CA53");
    ffarbe_oben = QStringLiteral("#F6A625");
    // The fixed colours set just above are passed in as the fallback, so a missing setting leaves
    // them as they are.
    ffarbe_rate = farbe(gib_sv_privat_alterungsmodelle_farbe_rate(), ffarbe_rate);
    ffarbe_unten = farbe(gib_sv_privat_alterungsmodelle_farbe_unten(), ffarbe_unten);
    ffarbe_oben = farbe(gib_sv_privat_alterungsmodelle_farbe_oben(), ffarbe_oben);

    fmodell = new CAlterungsModell();
    // A new model starts from the one stored last, without its curve.
    if (fneu) fmodell->db_lese_letztes();

    // While locked, the slots for filter and name take over their values but skip the check, which
    // would otherwise run on a half-built form.
    setze_signale_gesperrt(true);
    form->pushSpeichernXML->hide();

    ffilter = new CFilterAlterungsModellWidget(this, CQString("filter"), *fmodell, false);
    form->gridLayout->addWidget(ffilter, 0, 0, 2, 1);
    // The filter takes the place of this label in the grid. The pointer in the form is cleared, so
    // that nothing reaches the deleted label through it.
    delete form->Platzhalterlabel;
    form->Platzhalterlabel = nullptr;

    ftabellenmodell = new CAlterTableModel();
    ftabellenmodell->ffarbe_rate = ffarbe_rate;
    ftabellenmodell->ffarbe_unten = ffarbe_unten;
    ftabellenmodell->ffarbe_oben = ffarbe_oben;
    // A Qt view does not take over its delegate or its model. Both are created without a parent
    // here, so the destructor deletes them.
    fdelegate = new CAlterSpinBoxDelegate();
    ftabelle = new CQTableView(form->splitter, 4);
    ftabelle->setSortingEnabled(false);
    ftabelle->setSelectionMode(QAbstractItemView::SingleSelection);
    ftabelle->setSelectionBehavior(QAbstractItemView::SelectItems);
    ftabelle->setEditTriggers(QAbstractItemView::DoubleClicked);
    ftabelle->setToolTip(tr("Rechte Maustaste: Einfügen neue Zeile / Löschen Zeile"));
    ftabelle->setze_rechtsklick_klickt(true);
    ftabelle->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    // Sorting stays off: the proxy shows the rows as the chain has them.
    fproxy = new QSortFilterProxyModel(this);
    fproxy->setSourceModel(ftabellenmodell);
    ftabelle->setze_modelle(ftabellenmodell, fproxy);
    ftabelle->setItemDelegate(fdelegate);
    ftabelle->horizontalHeader()->setSortIndicatorShown(false);
    ftabelle->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    ftabelle->setMinimumWidth(300);
    form->splitter->addWidget(ftabelle);

    fchart = new QChart();
    fchart->setAnimationOptions(QChart::NoAnimation);
    fchart->setTitle(tr("Modellfunktion für das Alterungsverhalten"));
    fchart->setBackgroundRoundness(0);
    // Column 0, the age, is the x value of the three curves; column i + 1 is the y value: 1 the
    // rate, 2 the lower and 3 the upper limit. The series are attached later, in refresh.
    for (int i = 0; i < 3; ++i) {
        fmapper[i] = new QVXYModelMapper(this);
        fmapper[i]->setXColumn(0);
        fmapper[i]->setYColumn(i + 1);
    }
    // The view takes over the chart, which is why the destructor deletes fchartview and has no
    // delete for fchart.
    fchartview = new QChartView(fchart, form->splitter);
    fchartview->setRenderHint(QPainter::Antialiasing);
    fchartview->setMinimumSize(640, 480);
    form->splitter->addWidget(fchartview);
    // Extra width goes to the chart; the table keeps its own.
    form->splitter->setStretchFactor(0, 0);
    form->splitter->setStretchFactor(1, 1);

    connect(ffilter, SIGNAL(auswahl_geandert_signal(int)), this, SLOT(filter_slot(int)));
    connect(ffilter, SIGNAL(zeige_anzahl_signal(int, bool, QString)), this,
            SLOT(filter_zeige_slot(int, bool, QString)));

    CSettingSchaden::fuelle_anwender_combobox(1, form->eAnwender);
    // Without user management the name is free text and can be empty, which is why pruefe_eingaben
    // tests it in that case. With user management it can only be picked from the list.
    form->eAnwender->setEditable(!mit_benutzerverwaltung());
    if (mit_benutzerverwaltung()) form->eAnwender->setEnabled(true);
    fanwender = CQString(form->eAnwender->currentText().trimmed());

    form->bNNWeiter->setIcon(QIcon(QStringLiteral(":/Orvesta_common/images/plus.png")));
    form->bNNWeiter->setText(QString());
    form->bNNWeiter->setToolTip(tr("Neues Objekt in die Datenbank schreiben, anschließend weiteres Objekt bearbeiten"));
    form->bNNOk->setToolTip(fneu ? tr("Neues Objekt in die Datenbank schreiben")
                                 : tr("Modifiziertes Objekt in die Datenbank schreiben"));

    pruefe_eingaben();
    setze_signale_gesperrt(false);

    connect(form->pushSpeichernCSV, SIGNAL(clicked()), this, SLOT(Slot_CSV()));
    connect(form->speichernButton, SIGNAL(clicked()), this, SLOT(KurveSpeichern()));
    connect(form->refreshButton, SIGNAL(clicked()), this, SLOT(refresh()));
    connect(form->pushHilfe, SIGNAL(clicked()), this, SLOT(Slot_Hilfe()));
    connect(form->bNNOk, SIGNAL(clicked()), this, SLOT(create_object()));
    connect(form->bNNWeiter, SIGNAL(clicked()), this, SLOT(create_objects()));
    connect(form->bNNCancel, SIGNAL(clicked()), this, SLOT(reject_slot()));
    connect(form->ButtonImport, SIGNAL(clicked()), this, SLOT(import_slot()));
    connect(ftabelle, SIGNAL(rightButtonPressed(CQTableView*, const QModelIndex&)), this,
            SLOT(RechteMaustaste(CQTableView*, QModelIndex)));
    connect(form->nameBezeichnung, SIGNAL(textChanged(QString)), this, SLOT(bezeichnung_slot()));

    // Brings table and chart into a defined state even though a new model has no points yet.
    refresh();
}

CNewAlterungsModell::~CNewAlterungsModell()
{
    // The views first: they point at the table model and the points.
    delete fchartview;
    fchartview = nullptr;
    delete ftabelle;
    ftabelle = nullptr;
    // The mappers are children of this widget, but Qt would delete them after this body has run,
    // when the table model they read is already gone. The same holds for the proxy.
    for (QVXYModelMapper*& m : fmapper) {
        delete m;
        m = nullptr;
    }
    delete fproxy;
    delete ftabellenmodell;
    delete fdelegate;
    delete fmodell;
    if (fmdi) {
        // The member is cleared before close, so that nothing running during the close finds the
        // frame through it.
        CQMdiSubWindow* rahmen = fmdi;
        fmdi = nullptr;
        rahmen->close();
    }
}

void CNewAlterungsModell::setze_titel(const QString& titel)
{
    // Inside a dialog the title bar belongs to the parent, so the text has to go there.
    if (fim_dialog && feltern)
        feltern->setWindowTitle(titel);
    else
        setWindowTitle(titel);
}

bool CNewAlterungsModell::lade_modell(int id, const bool& neu)
{
    fneu = neu;
    fgeladene_id = id;
    // The read replaces the points the table shows.
    ftabellenmodell->loesche_zeilen();
    // The rows are already empty at this point. If the read fails, refresh fills them again from
    // what the model holds, so table and model agree in either case.
    if (!fmodell->db_lese(id, true)) {
        refresh();
        return false;
    }
    // Editing a stored model leaves no use for storing and going on with another, so that button
    // goes. With neu set, the loaded model is the starting point for a new one and the button
    // stays.
    if (!fneu) {
        form->bNNWeiter->hide();
        setze_titel(tr("Bearbeiten Alterungsmodell"));
    }
    ffilter->setze_modell(*fmodell, fneu);

    // Setting the name fires bezeichnung_slot, which would check the input while the form is half
    // filled. Under the lock, the one check further down covers the whole form.
    setze_signale_gesperrt(true);
    form->lErstellername->setText(fmodell->fersteller);
    form->lErstellerzeit->setText(zeit_text(fmodell->ferstelldatum));
    form->lAnwenderzeit->setText(zeit_text(fmodell->faktuelldatum));
    fanwender = fmodell->faktuellanwender;
    if (!fanwender.isEmpty() && QString(fanwender) != form->eAnwender->currentText().trimmed())
        form->eAnwender->setze_aktuellen_text(fanwender);
    form->nameBezeichnung->setText(fmodell->fname);
    refresh();
    pruefe_eingaben();
    setze_signale_gesperrt(false);
    return true;
}

void CNewAlterungsModell::setze_anzeigemodus()
{
    form->eAnwender->setEnabled(false);
    form->ButtonImport->setEnabled(false);
    form->nameBezeichnung->setEnabled(false);
    form->refreshButton->setEnabled(false);
    form->bNNOk->setEnabled(false);
    form->bNNWeiter->setEnabled(false);
    // Disabling the buttons is not enough: setze_status switches them on again as soon as the
    // input is complete. It asks this flag first, so in display mode they stay off.
    fanzeigemodus = true;
    ftabelle->setEditTriggers(QAbstractItemView::NoEditTriggers);
    setze_titel(tr("Anzeigen Alterungsmodell"));
}

void CNewAlterungsModell::zeige_im_mdi_fenster()
{
    fmdi = zeige_mengen_mdi_fenster(this, true);
    // The frame may go before this widget does. Then fmdi is cleared, and the destructor does not
    // close a frame that no longer exists.
    connect(fmdi, &CQMdiSubWindow::rahmen_geht_signal, this, [this] { fmdi = nullptr; });
}

void CNewAlterungsModell::setze_signale_gesperrt(bool gesperrt)
{
    // blockSignals holds back the signals this widget emits itself, not those of its child
    // widgets. For these the flag is needed, which the slots test on their own.
    blockSignals(gesperrt);
    fsignale_gesperrt = gesperrt;
}

void CNewAlterungsModell::setze_status(const CQString& text)
{
    fstatus = text;
    // An empty text means that the input is in order: the line is hidden and saving is allowed,
    // except in display mode. Every other text also locks both save buttons, so showing a message
    // and forbidding to save go together.
    if (text.isEmpty()) {
        form->statuslabel->hide();
        form->bNNOk->setEnabled(!fanzeigemodus);
        form->bNNWeiter->setEnabled(!fanzeigemodus);
        return;
    }
    // Escaped, because the label reads the text as HTML: a "<" in a database message would
    // otherwise be taken for a tag.
    form->statuslabel->setText(QStringLiteral("<html><head/><body><p><span style=\"color:#ff0000;\">") +
                               QString(text).toHtmlEscaped() + QStringLiteral("</span></p></body></html>"));
    form->statuslabel->show();
    form->bNNOk->setEnabled(false);
    form->bNNWeiter->setEnabled(false);
}

// The first failing test sets the message and ends the check, so one problem is shown at a time.
// The database is asked after the key has proved complete. Call this after each change to key,
// name or points; otherwise message and buttons belong to the former state.
void CNewAlterungsModell::pruefe_eingaben()
{
    if (!mit_benutzerverwaltung()) {
        fanwender = CQString(form->eAnwender->currentText().trimmed());
        if (fanwender.isEmpty()) {
            setze_status(CQString(tr("Angabe für Anwender/Bearbeiter fehlt !")));
            return;
        }
    }
    if (!fmodell->fschluessel.ist_vollstaendig()) {
        setze_status(CQString(tr("Objektschlüssel unvollständig !")));
        return;
    }
    // Asked for new models alone: a model being edited is stored already and would find itself.
    if (fneu) {
        // Asked on a copy: a hit fills the asking record with the stored
        // model's id, name and creator.
        CAlterungsModell probe(*fmodell);
        if (probe.db_lese()) {
            setze_status(CQString(tr("Objekt ist in der Datenbank bereits vorhanden !")));
            return;
        }
    }
    // The points that are stored: those of the chain.
    if (fmodell->gib_kette().size() < 3) {
        setze_status(CQString(tr("Keine Daten für Alterungskurve vorhanden")));
        return;
    }
    setze_status(CQString());
}

bool CNewAlterungsModell::schreibe_modell(bool weiter)
{
    if (!fmodell) return false;
    // An edited model keeps its creator and its creation date; just the name of the last user
    // changes.
    if (fneu || weiter) fmodell->fersteller = fanwender;
    if (fneu && !weiter) fmodell->ferstelldatum.setze_jetzt();
    fmodell->faktuellanwender = fanwender;
    if (!fmodell->db_create(fneu)) {
        // The message also locks the save buttons. They open again when a later check finds the
        // input in order, for instance after the key has been changed.
        setze_status(CQString(tr("Das Objekt konnte in der Datenbank nicht angelegt werden!\n%1")
                                  .arg(QString(fmodell->ffehlertext))));
        return false;
    }
    return true;
}

void CNewAlterungsModell::create_object()
{
    // After a failed write the method ends here: no signal goes out, and the dialog stays open
    // with the message.
    if (!fmodell || !schreibe_modell(false)) return;
    // Sent before accept, while the dialog and its connection to this signal still stand.
    if (fneu) emit update_signal(CBasisMengeKey(fmodell->fschluessel));
    if (fim_dialog)
        if (auto* dialog = qobject_cast<QDialog*>(feltern)) dialog->accept();
}

void CNewAlterungsModell::create_objects()
{
    if (!fmodell || !schreibe_modell(true)) return;
    emit update_signal(CBasisMengeKey(fmodell->fschluessel));
    QMessageBox::information(gib_hauptwidget(), gib_programmname(), tr("Objekt in Datenbank ergänzt"),
                             QMessageBox::Ok);
    // The model just stored is now found in the database. For a new one the check therefore
    // reports it as present and locks the buttons until the user changes the key, so that it is
    // not stored twice.
    pruefe_eingaben();
}

void CNewAlterungsModell::reject_slot()
{
    if (fim_dialog) {
        if (auto* dialog = qobject_cast<QDialog*>(feltern)) {
            dialog->reject();
            // Without this return the editor would be closed as well, inside a dialog that is
            // already ending.
            return;
        }
    }
    close();
}

void CNewAlterungsModell::filter_slot(int ajmode)
{
    // Calls with a mode other than 0 leave the key as it is.
    if (ajmode != 0) return;
    // The key is taken over even while the signals are locked; the lock holds back the check
    // alone.
    fmodell->fschluessel = ffilter->gib_schluessel();
    fmodell->setze_beschriftungen();
    if (!fsignale_gesperrt) pruefe_eingaben();
}

// The constructor connects this slot by its name as a string. Qt looks it up at run time, so
// removing it gives a warning on the console and no error from the compiler.
void CNewAlterungsModell::filter_zeige_slot(int, bool, QString) {}

void CNewAlterungsModell::itemTabelleSelected(QModelIndex) {}

void CNewAlterungsModell::bezeichnung_slot()
{
    fmodell->fname = CQString(form->nameBezeichnung->text());
    if (!fsignale_gesperrt) pruefe_eingaben();
}

void CNewAlterungsModell::Slot_Hilfe()
{
    if (CHilfeSystem* hilfe = CHilfeSystem::gib_hilfesystem()) hilfe->hilfe_slot(CQString("alterungsmodell"));
}

void CNewAlterungsModell::display1()
{
    hide();
    positioniere_fenster(this);
}

void CNewAlterungsModell::RechteMaustaste(CQTableView* atable, QModelIndex aindex)
{
    // A click beside the rows leaves -1, which NeueDatenzeile takes as the wish for a point at the
    // start of the curve.
    fgeklickte_zeile = -1;
    QMenu menue(this);
    auto* neu = new CAction(QIcon(QStringLiteral(":/Orvesta_common/images/plus.png")), tr("Hinzufügen"), &menue);
    neu->setToolTip(tr("Neue Datenzeile unterhalb einfügen"));
    connect(neu, &QAction::triggered, this, &CNewAlterungsModell::NeueDatenzeile);
    menue.addAction(neu);
    if (aindex.isValid()) {
        // The row of the view is also the row of the table model, because sorting is off. With
        // sorting on, the number would have to be mapped through the proxy first.
        fgeklickte_zeile = aindex.row();
        // Deleting as the table's tool tip announces it: for a clicked row.
        auto* loeschen = new CAction(gib_icon_minicross(), tr("Lösche"), &menue);
        loeschen->setToolTip(tr("Lösche Datenzeile"));
        connect(loeschen, &QAction::triggered, this, &CNewAlterungsModell::LoescheDatenzeile);
        menue.addAction(loeschen);
    }
    // No slot is connected: choosing this entry just closes the menu.
    auto* ende = new CAction(tr("Beenden"), &menue);
    ende->setToolTip(tr("Auswahl beenden"));
    menue.addAction(ende);
    // exec returns after the choice, so fgeklickte_zeile still holds the clicked row when one of
    // the slots runs. Menu and actions are destroyed at the end of the method.
    menue.exec(atable ? atable->gib_kontextposition() : QCursor::pos());
}

void CNewAlterungsModell::NeueDatenzeile()
{
    auto warne = [this](uint32_t alter) {
        QMessageBox::warning(this, tr("Fehler bei Einfügen neue Zeile"),
                             tr("Neue Zeile kann nicht eingefügt werden, da neues Alter %1 bereits vorhanden ist!")
                                 .arg(alter),
                             QMessageBox::Ok);
    };
    // Three cases follow: no row and no curve gives a first point, no row but a curve gives a
    // point in front of it, and a clicked row gives a point right behind it.
    CKurvenPunkt* p = fgeklickte_zeile >= 0 ? ftabellenmodell->gib_punkt(fgeklickte_zeile) : nullptr;
    if (!p) {
        const std::vector<CKurvenPunkt*> kette = fmodell->gib_kette();
        if (kette.empty()) {
            // The values are age 0, rate 0.1, lower limit 0.0 and upper limit 0.2.
            auto* erster = new CKurvenPunkt(0, 0.1, 0.0, 0.2);
            erster->zeile = 0;
            fmodell->fuege_punkt_ein(erster, nullptr, nullptr);
        } else {
            // Without a row: the default point goes in front of the curve,
            // where age 0 belongs, so that it is shown and stored.
            CKurvenPunkt* kopf = kette.front();
            // The chain is ordered by age, so looking at its head is enough to see whether age 0
            // is taken.
            if (kopf->alter == 0) {
                warne(0);
                return;
            }
            fmodell->fuege_punkt_ein(new CKurvenPunkt(0, 0.1, 0.0, 0.2), nullptr, kopf);
        }
    } else {
        CKurvenPunkt* q = p->nachfolger;
        const uint32_t a = p->alter + 1;
        // The new age must lie below that of the successor. With ages 3 and 5, a click on 3
        // inserts 4; with 3 and 4 the test 4 <= 4 holds and the warning appears. Behind the last
        // point there is no successor, so the new one is appended.
        if (q && q->alter <= a) {
            warne(a);
            return;
        }
        // The limits are copied from the clicked point, while the rate starts at 0.0 and is left
        // for the user to fill in.
        fmodell->fuege_punkt_ein(new CKurvenPunkt(a, 0.0, p->lim_unten, p->lim_oben), p, q);
    }
    refresh();
    pruefe_eingaben();
}

void CNewAlterungsModell::LoescheDatenzeile()
{
    CKurvenPunkt* p = fgeklickte_zeile >= 0 ? ftabellenmodell->gib_punkt(fgeklickte_zeile) : nullptr;
    if (!p) return;
    fmodell->entferne_punkt(p);
    // The row numbers shift after a removal, so the old number must not be used again. The refresh
    // that follows is needed at once, because the table still lists the removed point.
    fgeklickte_zeile = -1;
    refresh();
    pruefe_eingaben();
}

// Rebuilds table and chart from the chain. It has to run after points were added, removed or
// replaced, since neither view looks at the chain itself.
void CNewAlterungsModell::refresh()
{
    ftabellenmodell->loesche_zeilen();
    // Qt deletes the series along with removing them, which is why three new ones are created
    // below on each call.
    fchart->removeAllSeries();
    // The model walks its chain and hands each point to the table, which keeps the pointer and
    // makes no copy of the values.
    fmodell->fuelle_tabellenzeilen([this](CKurvenPunkt* p) { ftabellenmodell->haenge_zeile_an(p); });
    // A single point left of a chain is row 0 of the table.
    if (ftabellenmodell->rowCount() == 1) {
        const std::vector<CKurvenPunkt*> kette = fmodell->gib_kette();
        if (kette.size() == 1) kette.front()->zeile = 0;
    }
    emit ftabellenmodell->layoutChanged();

    QHeaderView* kopf = ftabelle->horizontalHeader();
    kopf->setToolTip(tr("Anzahl Ausfälle pro Jahr und Stück bzw. Kilometer") + QLatin1Char('\n') +
                     tr("Rate: Schadensrate") + QLatin1Char('\n') +
                     tr("unt. Grenze: untere Grenze Konfidenzintervall") + QLatin1Char('\n') +
                     tr("ob. Grenze: obere Grenze Konfidenzintervall"));
    // The first column is exempt from the stretching set in the constructor and stays 50 pixels
    // wide, the same 50 that the sum below starts with.
    kopf->setSectionResizeMode(0, QHeaderView::Fixed);
    kopf->resizeSection(0, 50);
    // The three decimal columns as wide as their values and titles: the
    // table grows instead of cutting them.
    int breite = 50 + ftabelle->verticalHeader()->sizeHint().width() + 2 * ftabelle->frameWidth() +
                 ftabelle->verticalScrollBar()->sizeHint().width();
    const QFontMetrics masse(ftabelle->font());
    for (int spalte = 1; spalte < 4; ++spalte) {
        int inhalt = 0;
        // The text is measured as the delegate shows it, since its formatting decides the width
        // and not the raw value.
        for (int zeile = 0; zeile < ftabellenmodell->rowCount(); ++zeile)
            inhalt = std::max(inhalt, masse.horizontalAdvance(fdelegate->displayText(
                                          ftabellenmodell->data(ftabellenmodell->index(zeile, spalte), Qt::DisplayRole),
                                          ftabelle->locale())));
        breite += std::max(inhalt + 12, kopf->sectionSizeHint(spalte));
    }
    // If the fixed parts come to 110 and the three columns to 80, 80 and 90, the minimum becomes
    // 360. A sum of 250 is raised to 300.
    ftabelle->setMinimumWidth(std::max(300, breite));

    const QString namen[3] = {tr("Schadensrate"), tr("untere Grenze Konfidenzintervall"),
                              tr("obere Grenze Konfidenzintervall")};
    const QString farben[3] = {ffarbe_rate, ffarbe_unten, ffarbe_oben};
    for (int i = 0; i < 3; ++i) {
        auto* reihe = new QLineSeries();
        reihe->setName(namen[i]);
        QPen stift(QColor(farben[i]));
        // The rate is drawn as a solid line, the two limits are dashed.
        if (i > 0) stift.setStyle(Qt::DashLine);
        reihe->setPen(stift);
        // The mapper still has its columns from the constructor, so the series with index 0 gets
        // column 1, the rate. The order of names, colours and mappers must therefore stay the
        // same.
        fmapper[i]->setSeries(reihe);
        fmapper[i]->setModel(ftabellenmodell);
        fchart->addSeries(reihe);
    }
    // Qt builds the axes from the series present at this moment, so it comes after the loop. The
    // titles follow, because new axes carry none.
    fchart->createDefaultAxes();
    fchart->legend()->setAlignment(Qt::AlignBottom);
    const auto x = fchart->axes(Qt::Horizontal);
    if (!x.isEmpty()) {
        // Ages are whole numbers, so the labels are shown without decimals.
        if (auto* achse = qobject_cast<QValueAxis*>(x.first())) achse->setLabelFormat(QStringLiteral("%i"));
        x.first()->setTitleText(tr("Bau-/Betriebsjahr"));
    }
    // Per kilometre where the kind is counted in lengths (unit km).
    const auto y = fchart->axes(Qt::Vertical);
    // An empty unit means that the kind is counted in pieces.
    if (!y.isEmpty())
        y.first()->setTitleText(QString(fmodell->ftext_einheit).isEmpty() ? tr("Anzahl Ausfälle pro Jahr und Stück")
                                                                        : tr("Anzahl Ausfälle pro Jahr und Kilometer"));
}

void CNewAlterungsModell::import_slot()
{
    // The question is asked when the model holds points. Abort is the default button, so pressing
    // Enter keeps the data.
    if (!fmodell->gib_kurve().isEmpty()) {
        const QString frage = tr("ACHTUNG! Die Modellfunktion enthält bereits Daten.") + QLatin1Char('\n') +
                              tr("Diese Daten werden beim Import gelöscht.") + QStringLiteral("\n\n") +
                              tr("Weiter mit Datenimport?");
        if (QMessageBox::question(this, tr("Import - bereits vorhandene Daten werden gelöscht"), frage,
                                  QMessageBox::Yes | QMessageBox::Abort, QMessageBox::Abort) != QMessageBox::Yes)
            return;
    }
    const QString datei = CFileDialog::waehle_datei_lesen(
        this, &gib_sv_privat_alterungsmodelle_importverzeichnis(), tr("Modellfunktion (*.csv)"),
        tr("Datei mit Kurvendaten für Modellfunktion auswählen"), false);
    // Up to here nothing has been deleted: choosing no file leaves the curve as it was.
    if (datei.isEmpty()) return;
    importiere_datei(datei);
}

bool CNewAlterungsModell::importiere_datei(const QString& datei)
{
    QFile eingabe(datei);
    // The file is opened before the old curve is dropped, so an unreadable file costs no data.
    if (!eingabe.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QMessageBox::warning(this, tr("Import"), tr("Kann Datei '%1' nicht zum Lesen oeffnen!").arg(datei),
                             QMessageBox::Ok);
        return false;
    }
    // The name of the file becomes that of the model, without its last extension: "kabel.neu.csv"
    // gives "kabel.neu".
    form->nameBezeichnung->setText(QFileInfo(datei).completeBaseName());
    fmodell->fname = CQString(form->nameBezeichnung->text());
    // The table points at the points that go now.
    ftabellenmodell->loesche_zeilen();
    fmodell->setze_kurve_zurueck();
    const CKurvenImport ergebnis = lese_alterungskurve(eingabe);
    for (const CKurvenZeile& z : ergebnis.zeilen)
        fmodell->haenge_punkt_an(new CKurvenPunkt(z.alter, z.rate, z.lim_unten, z.lim_oben));
    // An error does not bring the old curve back. The rows that came with the result are in the
    // model by now, and the return value tells the caller that the import was faulty.
    if (ergebnis.fehler) {
        if (!ergebnis.fehlertext.isEmpty()) CQCat::gib_instanz()->warn(ergebnis.fehlertext);
        QMessageBox::warning(this, tr("Import"), tr("Fehler beim Import"), QMessageBox::Ok);
    }
    // Until this call the points are appended but not linked. The check counts the chain and
    // refresh shows it, so both have to come afterwards.
    fmodell->verkette_punkte();
    pruefe_eingaben();
    refresh();
    return !ergebnis.fehler;
}

CQString CNewAlterungsModell::schreibe_tabelle(const QString& datei)
{
    setze_wartecursor(true, false);
    // The result is an error text; an empty one means success.
    const CQString fehler = ftabelle->exportiere_csv(CQString(datei), {1, 2, 2, 2}, asset_kommastellen);
    setze_wartecursor(false, false);
    return fehler;
}

void CNewAlterungsModell::Slot_CSV()
{
    QString name = fmodell->fname;
    // The model's name is proposed as the file name. A slash in it would be read as a folder, so
    // "10/20" becomes "10_20".
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    const QString datei = CFileDialog::waehle_datei(this, &gib_sv_privat_assetsimulation_ausgabeverzeichnis(),
                                                    tr("CSV-Datei"), name, QStringLiteral(".csv"),
                                                    tr("Datei zum Speichern der CSV->Datei vorgeben"), false, true);
    if (datei.isEmpty()) return;
    const CQString fehler = schreibe_tabelle(datei);
    if (!fehler.isEmpty()) melde_csv_fehler(this, datei, fehler);
}

void CNewAlterungsModell::KurveSpeichern()
{
    if (!fchartview) return;
    const QString datei = CFileDialog::waehle_datei(this, &gib_sv_privat_assetsimulation_ausgabeverzeichnis(),
                                                    tr("Bilddatei"), QStringLiteral("alterungskurve"),
                                                    QStringLiteral(".jpg"),
                                                    tr("Datei zum Speichern der Bilddatei vorgeben"), false, true);
    // The picture is taken from the widget as it is shown, so its size in pixels follows that of
    // the window.
    if (!datei.isEmpty()) fchartview->grab().save(datei);
}

CNewAlterungsModellDlg::CNewAlterungsModellDlg(QWidget* parent, const CQString& name, const bool& neu)
    : CDialog(parent, name)
{
    auto* raster = new QGridLayout(this);
    raster->setSpacing(0);
    raster->setContentsMargins(0, 0, 0, 0);
    // The dialog passes itself as the parent. The editor keeps that pointer and later uses it to
    // set the title and to accept or reject.
    feditor = new CNewAlterungsModell(this, name, neu);
    // Deleted with the dialog, not on its own close.
    feditor->setAttribute(Qt::WA_DeleteOnClose, false);
    raster->addWidget(feditor, 0, 0);
    setWindowTitle(feditor->windowTitle());
    // Set after the title has been copied. From here on setze_titel of the editor writes to the
    // dialog, and its buttons end the dialog.
    feditor->setze_im_dialog(true);
    connect(feditor, &CNewAlterungsModell::update_signal, this, &CNewAlterungsModellDlg::Slot_signal);
}

bool CNewAlterungsModellDlg::lade_modell(int id, const bool& neu) { return feditor->lade_modell(id, neu); }

void CNewAlterungsModellDlg::setze_anzeigemodus() { feditor->setze_anzeigemodus(); }

// Sent on under the same name, so that the opener can connect to the dialog without knowing the
// editor inside.
void CNewAlterungsModellDlg::Slot_signal(CBasisMengeKey akey) { emit update_signal(akey); }
