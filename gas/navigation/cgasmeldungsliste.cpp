/*
 * Shows the loaded messages without a net in two tables, the active ones by urgency and the ones
 * with a recorded arrival by report time. aktualisiere filters and sorts the faults and hands
 * pointers to the two models, which read the records only when a cell is drawn. Because a reload
 * can drop those records, each access first checks that no load is running and that the record is
 * still loaded. The selection slots keep fTabelle and fIndex, from which maske opens the chosen
 * message. The window lives in an MDI frame, and each of the two may be closed first.
 */
#include "gas/navigation/cgasmeldungsliste.h"

#include "gas/cgaseinstellungen.h"
#include "gas/cgasthread.h"
#include "gas/cux_gas.h"
#include "gas/gas_registrierung.h"
#include "gas/model/cgasinfobasis.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/gas_bezeichner.h"

#include "foundation/core/fangen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/gui/cqmdisubwindow.h"
#include "foundation/gui/formularhilfen.h"
#include "foundation/shell/camisc.h"
#include "foundation/widgets/guihilfen.h"
#include "foundation/widgets/zeittexte.h"
#include "users/verwaltung/benannte_bilder.h"

#include <QApplication>
#include <QBrush>
#include <QCloseEvent>
#include <QFont>
#include <QGridLayout>
#include <QHeaderView>
#include <QIcon>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QPushButton>
#include <QSpacerItem>
#include <QStyle>
#include <QTableView>

#include <algorithm>
#include <map>
#include <set>

namespace {

// Age in seconds, half an hour, above which a critical message counts as overdue. Sorting and
// colouring both use it, so the red rows match the top of the list as of the last refresh.
constexpr int kGrenzeSekunden = 1800;

// The QPointer turns null by itself when the list is deleted. A list opened later takes the place
// of an earlier one.
QPointer<CGasMeldungsliste>& offene_liste()
{
    static QPointer<CGasMeldungsliste> liste;
    return liste;
}

// The header text is kept untranslated here; headerData translates it in the context of the model
// class.
struct SSpaltenangabe {
    const char* kopf;
    int breite;
};

SSpaltenangabe gib_angabe(CGasMeldungslisteModel::ESpalte spalte, bool krit)
{
    using S = CGasMeldungslisteModel;
    switch (spalte) {
    case S::ablauf: return {QT_TRANSLATE_NOOP("CGasMeldungslisteModel", "Ablauf"), 80};
    case S::meldezeit: return {QT_TRANSLATE_NOOP("CGasMeldungslisteModel", "Meldung um"), 80};
    case S::weiterleitung: return {QT_TRANSLATE_NOOP("CGasMeldungslisteModel", "Weiterl. um"), 80};
    case S::ankunft: return {QT_TRANSLATE_NOOP("CGasMeldungslisteModel", "Ankunft um"), 80};
    case S::art: return {QT_TRANSLATE_NOOP("CGasMeldungslisteModel", "Meldung"), 120};
    case S::nummer: return {QT_TRANSLATE_NOOP("CGasMeldungslisteModel", "St.nummer"), 80};
    case S::datum: return {QT_TRANSLATE_NOOP("CGasMeldungslisteModel", "Datum"), krit ? 50 : 80};
    case S::inhalt: return {QT_TRANSLATE_NOOP("CGasMeldungslisteModel", "Inhalt"), 200};
    case S::alarm: return {QT_TRANSLATE_NOOP("CGasMeldungslisteModel", "Alarm"), 40};
    case S::gebiet:
        return {gib_ovmisc_kundenversion() == 1 ? QT_TRANSLATE_NOOP("CGasMeldungslisteModel", "betrof. KC")
                                                : QT_TRANSLATE_NOOP("CGasMeldungslisteModel", "betrof. Gebiet"),
                120};
    case S::ort: return {QT_TRANSLATE_NOOP("CGasMeldungslisteModel", "Ort"), 120};
    }
    // Reached only by a value outside the enumeration; 100 is also what gib_spaltenbreite gives
    // for an unknown column.
    return {"", 100};
}

CZeitVDN jetzt_oder(const CZeitVDN& fest)
{
    // A valid fixed time takes the place of the clock, which makes ages and order repeatable in a
    // test.
    if (!fest.ist_ungueltig()) return fest;
    CZeitVDN jetzt;
    jetzt.setze_jetzt();
    return jetzt;
}

// The module's loading worker is replacing the loaded faults: their list
// may neither be read nor its records touched until it has finished.
bool ist_laden_aktiv()
{
    const CUX_Gas* modul = gib_gas_modul();
    const CGasThread* laden = modul ? modul->gib_ladedialog() : nullptr;
    return laden && laden->isVisible();
}

// A row's record that is still loaded; null while a load runs or once the
// module has dropped it (the row waits for the next refresh).
const CGasStoerung* noch_geladen(const CGasStoerung* s)
{
    // The order of the conditions matters: ist_geladen may be asked only when no load is running,
    // since the list of loaded faults must not be read before then.
    if (!s || ist_laden_aktiv() || !CGasStoerung::ist_geladen(s)) return nullptr;
    return s;
}

QString zeit_text(const CZeitVDN& zeit) { return zeit.gib_text_format(!ist_zeitformat_standard(), false, false); }

}  // namespace

int gib_meldung_ablauf_sekunden(const CZeitVDN& meldezeit, const CZeitVDN& jetzt)
{
    // A message without a valid time gets age 0, so it never counts as overdue; a critical one
    // still ranks before the non-critical ones.
    if (meldezeit.ist_ungueltig() || jetzt.ist_ungueltig()) return 0;
    return CZeitVDN::gib_differenz_sekunden(jetzt, meldezeit);
}

// The smaller value sorts first. A critical message of 2100 seconds gives -2, one of exactly 1800
// seconds still -1, and a non-critical one gives 0 at any age.
int gib_meldung_dringlichkeit(bool kritisch, int ablauf_sekunden)
{
    if (!kritisch) return 0;
    return ablauf_sekunden > kGrenzeSekunden ? -2 : -1;
}

// Before the sign is changed the value is widened to long long, since the smallest int has no
// positive counterpart in int. -300 becomes a minus followed by the text for 300 seconds.
QString gib_meldung_ablauf_text(int ablauf_sekunden, bool mit_sekunden)
{
    // The duration format knows no sign: a report time in the future shows
    // its distance with a leading minus.
    if (ablauf_sekunden < 0)
        return QStringLiteral("-") +
               QString(formatiere_dauer_hhmm(static_cast<unsigned int>(-static_cast<long long>(ablauf_sekunden)),
                                             mit_sekunden));
    return QString(formatiere_dauer_hhmm(static_cast<unsigned int>(ablauf_sekunden), mit_sekunden));
}

// Urgency first, then the older report time. The record itself is not compared, so two messages of
// the same minute can be equal keys, and only a multi-container keeps them both.
bool CGasMeldungKritSchluessel::operator<(const CGasMeldungKritSchluessel& andere) const
{
    if (fDringlichkeit != andere.fDringlichkeit) return fDringlichkeit < andere.fDringlichkeit;
    return fMeldezeit < andere.fMeldezeit;
}

// ---- models

CGasMeldungslisteModel::CGasMeldungslisteModel(bool krit, QObject* eltern)
    : QAbstractItemModel(eltern),
      fKrit(krit),
      fKundenversion1(gib_ovmisc_kundenversion() == 1),
      fGebietsspalte(CGasEinstellungen::ist_versorgungsgebiet_aktiv())
{
    // The columns are fixed when the model is made, so changed settings show only in a new list.
    // The critical table has 7 columns in the plain case and 11 for customer version 1 with the
    // area column. Both tables begin with four date or time columns, which data relies on for
    // centring.
    if (fKrit) {
        fSpaltenliste = {ablauf, meldezeit, weiterleitung, ankunft, art};
        if (fKundenversion1) fSpaltenliste.insert(fSpaltenliste.end(), {nummer, datum});
    } else {
        fSpaltenliste = {datum, meldezeit, weiterleitung, ankunft};
        if (fKundenversion1) fSpaltenliste.push_back(art);
    }
    fSpaltenliste.push_back(inhalt);
    if (fKundenversion1) fSpaltenliste.push_back(alarm);
    if (fGebietsspalte) fSpaltenliste.push_back(gebiet);
    fSpaltenliste.push_back(ort);
    fSpalten = static_cast<int>(fSpaltenliste.size());
}

QModelIndex CGasMeldungslisteModel::index(int zeile, int spalte, const QModelIndex&) const
{
    // An invalid index is the normal answer for a cell that no longer exists; aktualisiere uses it
    // to skip scrolling when the list has become shorter.
    if (zeile < 0 || zeile >= fZeilen || spalte < 0 || spalte >= fSpalten) return QModelIndex();
    return createIndex(zeile, spalte);
}

// The model is a flat table: no cell has a parent, and rowCount and columnCount give 0 below a
// valid index.
QModelIndex CGasMeldungslisteModel::parent(const QModelIndex&) const { return QModelIndex(); }

int CGasMeldungslisteModel::rowCount(const QModelIndex& eltern) const { return eltern.isValid() ? 0 : fZeilen; }

int CGasMeldungslisteModel::columnCount(const QModelIndex& eltern) const { return eltern.isValid() ? 0 : fSpalten; }

bool CGasMeldungslisteModel::hasChildren(const QModelIndex& eltern) const
{
    return !eltern.isValid() && fZeilen > 0 && fSpalten > 0;
}

CZeitVDN CGasMeldungslisteModel::gib_jetzt() const { return jetzt_oder(fJetzt); }

QString CGasMeldungslisteModel::gib_text(const CGasStoerung& s, ESpalte spalte) const
{
    switch (spalte) {
    case ablauf:
        // Worked out each time the cell is drawn, so the age moves on with every repaint, while
        // the order of the rows changes only with aktualisiere.
        return gib_meldung_ablauf_text(gib_meldung_ablauf_sekunden(s.gib_zeit(e_gs_v_meld_zeit), gib_jetzt()),
                                       !ist_zeitformat_standard());
    case meldezeit: return zeit_text(s.gib_zeit(e_gs_v_meld_zeit));
    case weiterleitung: return zeit_text(s.gib_zeit(e_gs_v_wl_um1));
    case ankunft: return zeit_text(s.gib_zeit(e_gs_v_wl_um2));
    case art: return s.gib_string(e_gs_s_meld_art);
    case nummer: return s.gib_nummer();
    case datum: return s.gib_zeit(e_gs_v_meld_zeit).gib_datum_text(true, false);
    case inhalt: {
        // The record holds the short form of the content and the catalogue gives the text for it;
        // without the catalogue the cell stays empty.
        const CGasInfoBasis* katalog = CGasInfoBasis::finde_katalog(CQString("Meldungsinhalt"));
        return katalog ? QString(katalog->gib_text2_zu_text1(s.gib_meldungsinhalt_kritisch().second)) : QString();
    }
    case alarm: return s.gib_string(e_gs_s_meld_alarmstufe);
    case gebiet: return s.gib_string(e_gs_s_KC);
    case ort: return s.gib_string(e_gs_s_stoer_ort);
    }
    return QString();
}

QVariant CGasMeldungslisteModel::data(const QModelIndex& index, int rolle) const
{
    if (!index.isValid() || index.row() >= fZeilen || index.column() >= fSpalten) return QVariant();
    if (index.row() >= static_cast<int>(fStoerungen.size())) return QVariant();
    // The stored pointer may outlive its record, so it is checked here for every role. A row whose
    // record is gone stays blank until the next refresh.
    const CGasStoerung* s = noch_geladen(fStoerungen[static_cast<size_t>(index.row())]);
    if (!s) return QVariant();
    switch (rolle) {
    case Qt::DisplayRole: return gib_text(*s, fSpaltenliste[static_cast<size_t>(index.column())]);
    case Qt::TextAlignmentRole:
        // The first four columns hold dates, times or the age in both tables; the rest keep the
        // default alignment.
        if (index.column() < 4) return QVariant(Qt::AlignHCenter | Qt::AlignVCenter);
        return QVariant();
    case Qt::ForegroundRole: {
        // Only critical messages in the active table are coloured: red above half an hour, a light
        // orange up to and including it.
        if (!fKrit || !s->gib_meldungsinhalt_kritisch().first) return QVariant();
        const int ablauf = gib_meldung_ablauf_sekunden(s->gib_zeit(e_gs_v_meld_zeit), gib_jetzt());
        return QBrush(ablauf > kGrenzeSekunden ? QColor(Qt::red) : QColor(255, 170, 127));
    }
    default: return QVariant();
    }
}

QVariant CGasMeldungslisteModel::headerData(int abschnitt, Qt::Orientation richtung, int rolle) const
{
    if (richtung == Qt::Horizontal) {
        if (rolle == Qt::DisplayRole) {
            if (abschnitt < 0 || abschnitt >= fSpalten) return QString::number(abschnitt);
            // A column outside the table shows its plain number instead of a text.
            return tr(gib_angabe(fSpaltenliste[static_cast<size_t>(abschnitt)], fKrit).kopf);
        }
        // gib_anzeigebreite asks back for the display text of the header. This does not run in
        // circles, because the display branch needs no width.
        if (rolle == Qt::SizeHintRole) return QSize(gib_anzeigebreite(abschnitt), fZeilenhoehe);
    } else if (rolle == Qt::DisplayRole) {
        return QString::number(abschnitt + 1);
    }
    return QAbstractItemModel::headerData(abschnitt, richtung, rolle);
}

Qt::ItemFlags CGasMeldungslisteModel::flags(const QModelIndex& index) const
{
    if (!index.isValid()) return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsEnabled;
}

// The rows must stand in the same order as the window's own list, because the window opens a
// message by its row number.
void CGasMeldungslisteModel::setze_stoerungen(const std::vector<CGasStoerung*>& stoerungen)
{
    fStoerungen = stoerungen;
    beginResetModel();
    fZeilen = static_cast<int>(fStoerungen.size());
    if (fTabelleView) {
        for (int z = 0; z < fZeilen; ++z) fTabelleView->verticalHeader()->resizeSection(z, fZeilenhoehe);
        for (int sp = 0; sp < fSpalten; ++sp) fTabelleView->horizontalHeader()->resizeSection(sp, gib_anzeigebreite(sp));
    }
    endResetModel();
}

int CGasMeldungslisteModel::gib_spaltenbreite(int spalte) const
{
    if (spalte < 0 || spalte >= fSpalten) return 100;
    return gib_angabe(fSpaltenliste[static_cast<size_t>(spalte)], fKrit).breite;
}

// Gives the width really used: the fixed width, or more if the translated header needs it. With a
// header margin of 4 the allowance is 2 * 4 + 8 = 16, so a text of 90 pixels widens a column of 80
// to 106.
int CGasMeldungslisteModel::gib_anzeigebreite(int spalte) const
{
    const int breite = gib_spaltenbreite(spalte);
    // Before a table is set there is no font to measure with, so the fixed width stands.
    if (!fTabelleView || spalte < 0 || spalte >= fSpalten) return breite;
    // The widths are minimums: a header text wider under this font widens
    // its column.
    const QHeaderView* kopf = fTabelleView->horizontalHeader();
    const int rand = 2 * kopf->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, kopf) + 8;
    const QString text = headerData(spalte, Qt::Horizontal, Qt::DisplayRole).toString();
    return std::max(breite, kopf->fontMetrics().horizontalAdvance(text) + rand);
}

int CGasMeldungslisteModel::gib_gesamtbreite_angezeigt() const
{
    int summe = 0;
    for (int sp = 0; sp < fSpalten; ++sp) summe += gib_anzeigebreite(sp);
    return summe;
}

// Sums the fixed widths only, independent of font and language; the minimum size of the tables
// uses the displayed widths instead.
int CGasMeldungslisteModel::gib_gesamtbreite() const
{
    int summe = 0;
    for (int sp = 0; sp < fSpalten; ++sp) summe += gib_spaltenbreite(sp);
    return summe;
}

// ---- form

void Ui_gasmeldungsliste::setupUi(QWidget* fenster)
{
    // Lays out one column from top to bottom: caption and table of the active messages, caption
    // and table of the finished ones, then the button row.
    if (fenster->objectName().isEmpty()) fenster->setObjectName(QStringLiteral("gasmeldungsliste"));
    fenster->resize(569, 372);
    fenster->setFocusPolicy(Qt::StrongFocus);
    gridLayout = new QGridLayout(fenster);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(6);
    gridLayout->setContentsMargins(11, 11, 11, 11);
    QFont fett;
    fett.setWeight(75);
    fett.setBold(true);
    textLabel3_2 = new QLabel(fenster);
    textLabel3_2->setObjectName(QStringLiteral("textLabel3_2"));
    textLabel3_2->setFont(fett);
    textLabel3_2->setWordWrap(false);
    gridLayout->addWidget(textLabel3_2, 0, 0);
    tableView1 = new QTableView(fenster);
    tableView1->setObjectName(QStringLiteral("tableView1"));
    gridLayout->addWidget(tableView1, 1, 0);
    textLabel3 = new QLabel(fenster);
    textLabel3->setObjectName(QStringLiteral("textLabel3"));
    textLabel3->setFont(fett);
    textLabel3->setWordWrap(false);
    gridLayout->addWidget(textLabel3, 2, 0);
    tableView2 = new QTableView(fenster);
    tableView2->setObjectName(QStringLiteral("tableView2"));
    gridLayout->addWidget(tableView2, 3, 0);
    // Made without a parent, because addLayout below puts it into the outer layout, which then
    // owns it.
    gridLayout1 = new QGridLayout();
    gridLayout1->setObjectName(QStringLiteral("gridLayout1"));
    gridLayout1->setSpacing(6);
    buttonHelp = new QPushButton(fenster);
    buttonHelp->setObjectName(QStringLiteral("buttonHelp"));
    buttonHelp->setAutoDefault(true);
    gridLayout1->addWidget(buttonHelp, 0, 0);
    // The expanding spacer takes up the free width and so pushes the two right-hand buttons to the
    // edge.
    gridLayout1->addItem(new QSpacerItem(162, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 1);
    buttonOk = new QPushButton(fenster);
    buttonOk->setObjectName(QStringLiteral("buttonOk"));
    buttonOk->setAutoDefault(true);
    gridLayout1->addWidget(buttonOk, 0, 4);
    buttonCancel = new QPushButton(fenster);
    buttonCancel->setObjectName(QStringLiteral("buttonCancel"));
    buttonCancel->setAutoDefault(true);
    gridLayout1->addWidget(buttonCancel, 0, 5);
    gridLayout->addLayout(gridLayout1, 4, 0);
    QWidget::setTabOrder(buttonHelp, buttonOk);
    QWidget::setTabOrder(buttonOk, buttonCancel);
    // All widgets must exist by now, since retranslateUi sets their texts without checking for
    // null.
    retranslateUi(fenster);
    buttonOk->setDefault(true);
}

void Ui_gasmeldungsliste::retranslateUi(QWidget* fenster)
{
    // Translates in the context of the form, which differs from the window class and from the
    // model class.
    const auto tr = [](const char* text) { return QApplication::translate("gasmeldungsliste", text); };
    fenster->setWindowTitle(tr("Meldungsliste"));
    textLabel3_2->setText(tr("Aktive Meldungen"));
    textLabel3->setText(tr("Abgeschlossene Meldungen bei Ankunft vor Ort"));
    buttonHelp->setText(tr("Hilfe"));
    buttonHelp->setToolTip(QString());
    buttonOk->setText(tr("&Maske"));
    buttonOk->setToolTip(tr("markierte Störung aufrufen"));
    buttonCancel->setText(tr("Schließen"));
    buttonCancel->setToolTip(tr("Störungsliste schliessen"));
}

// ---- window

CGasMeldungsliste::CGasMeldungsliste(QMdiArea* eltern, const char*) : QWidget(eltern)
{
    // The list deletes itself on closing, so it has to be created with new and the caller must not
    // delete it after a close.
    setAttribute(Qt::WA_DeleteOnClose, true);
    ui.setupUi(this);
    fSubWindow = new CQMdiSubWindow(0, nullptr);
    // A frame that goes first takes the list with it.
    connect(fSubWindow, &CQMdiSubWindow::rahmen_geht_signal, this, [this] { fSubWindow = nullptr; });
    // Models and columns are ready before the frame takes the widget, so its minimum size is
    // already known then.
    init_tabellen();
    fSubWindow->setWidget(this);
    fSubWindow->setAttribute(Qt::WA_DeleteOnClose, true);
    // Without a given area the program's own one is used; if that is missing as well, the frame is
    // shown outside any area.
    if (QMdiArea* bereich = eltern ? eltern : gib_mdi_bereich()) bereich->addSubWindow(fSubWindow);
    const QPixmap& symbol = gib_pixmap(CQString("math_matrix"), 0, 0);
    if (!symbol.isNull()) fSubWindow->setWindowIcon(QIcon(symbol));
    // From here on gib_offene_liste returns this window.
    offene_liste() = this;
    fSubWindow->show();
    show();
    aktualisiere();
}

CGasMeldungsliste::~CGasMeldungsliste()
{
    vergiss();
    if (fSubWindow) {
        CQMdiSubWindow* fenster = fSubWindow;
        // Cleared before the frame is touched, so that nothing called from there finds it again.
        // Taking the widget out first keeps the frame from handling a list that is already being
        // destroyed.
        fSubWindow = nullptr;
        fenster->setWidget(nullptr);
        fenster->close();
    }
    // The models were made without a parent, so nothing else frees them. Their selection models
    // are their children and go with them.
    delete fKritModel;
    delete fErlModel;
}

CGasMeldungsliste* CGasMeldungsliste::gib_offene_liste() { return offene_liste(); }

void CGasMeldungsliste::vergiss()
{
    // A list opened later may already hold the entry and must keep it when an older one goes.
    if (offene_liste() == this) offene_liste() = nullptr;
}

// The models exist only after init_tabellen. Ages and colours use the new time at the next
// drawing, the order of the rows only after the next aktualisiere.
void CGasMeldungsliste::setze_jetzt_fuer_test(const CZeitVDN& jetzt)
{
    fJetzt = jetzt;
    fKritModel->setze_jetzt_fuer_test(jetzt);
    fErlModel->setze_jetzt_fuer_test(jetzt);
}

void CGasMeldungsliste::init_tabellen()
{
    const QString tipp = tr("Strg+C: markierten Bereich in Pastebuffer kopieren") + QLatin1Char('\n') +
                         tr("Doppelklick auf Zelle: Meldung in Maske anzeigen");
    fKritModel = new CGasMeldungslisteKritModel(nullptr);
    fErlModel = new CGasMeldungslisteErlModel(nullptr);
    const auto richte_ein = [&](QTableView* tabelle, CGasMeldungslisteModel* model) {
        tabelle->setModel(model);
        // With the model as parent, the selection model lives exactly as long as the data it
        // refers to.
        tabelle->setSelectionModel(new QItemSelectionModel(model, model));
        tabelle->horizontalHeader()->setSectionsMovable(true);
        tabelle->verticalHeader()->setSectionsMovable(true);
        tabelle->viewport()->setAttribute(Qt::WA_StaticContents, true);
        tabelle->setToolTip(tipp);
        tabelle->setEditTriggers(QAbstractItemView::NoEditTriggers);
        // From here on the model can measure the headers of its table, which the minimum widths
        // below need.
        model->setze_tabelle(tabelle);
    };
    richte_ein(ui.tableView1, fKritModel);
    richte_ein(ui.tableView2, fErlModel);
    ui.buttonHelp->hide();
    aktualisiere();
    // Wide enough for all columns at their displayed width; only the height may shrink, down to
    // 50.
    ui.tableView1->setMinimumSize(fKritModel->gib_gesamtbreite_angezeigt(), 50);
    ui.tableView2->setMinimumSize(fErlModel->gib_gesamtbreite_angezeigt(), 50);
    connect(ui.buttonOk, &QPushButton::clicked, this, &CGasMeldungsliste::maske);
    connect(ui.buttonCancel, &QPushButton::clicked, this, &QWidget::close);
    connect(ui.tableView1, &QTableView::doubleClicked, this, &CGasMeldungsliste::SlotMaske1);
    connect(ui.tableView2, &QTableView::doubleClicked, this, &CGasMeldungsliste::SlotMaske2);
    // Must follow setSelectionModel, because a connection made before would hang on the selection
    // model that was replaced.
    connect(ui.tableView1->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CGasMeldungsliste::SlotSelect1);
    connect(ui.tableView2->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CGasMeldungsliste::SlotSelect2);
}

// Rebuilds both lists from the loaded faults and passes them to the models. Every way out has to
// switch the wait cursor off again.
void CGasMeldungsliste::aktualisiere()
{
    setze_wartecursor(true);
    fKritStoerungen.clear();
    fErlStoerungen.clear();
    if (ist_laden_aktiv()) {
        // Empty until the load has finished and the module refreshes again.
        fKritModel->setze_stoerungen(fKritStoerungen);
        fErlModel->setze_stoerungen(fErlStoerungen);
        // The tables are empty now, so maske must not use the old index.
        fTabelle = 0;
        setze_wartecursor(false);
        return;
    }
    std::multiset<CGasMeldungKritSchluessel> krit;
    std::multimap<CZeitVDN, CGasStoerung*> erl;
    // One time for the whole run, so that all messages are ranked against the same moment and none
    // crosses the half hour while sorting.
    const CZeitVDN jetzt = jetzt_oder(fJetzt);
    const std::vector<CGasStoerung*> stoerungen = CGasStoerung::geladene_stoerungen();
    for (CGasStoerung* s : stoerungen) {
        // Only faults without a net are messages for this list; two marks on the record,
        // wl_keineDaten and wl_um10, take a message out of both tables.
        if (!s || !s->hat_kein_netz() || s->gib_bool(e_gs_b_wl_keineDaten) || s->ist_wl_um10_gesetzt()) continue;
        const CZeitVDN meldezeit = s->gib_zeit(e_gs_v_meld_zeit);
        // A message counts as finished only when the arrival has both a valid time and a text in
        // wl_an2. With a time but an empty text it stays in the active table.
        const bool aktiv = s->gib_zeit(e_gs_v_wl_um2).ist_ungueltig() || s->gib_string(e_gs_s_wl_an2).isEmpty();
        if (aktiv) {
            CGasMeldungKritSchluessel schluessel;
            schluessel.fStoerung = s;
            schluessel.fMeldezeit = meldezeit;
            schluessel.fDringlichkeit = gib_meldung_dringlichkeit(s->gib_meldungsinhalt_kritisch().first,
                                                                  gib_meldung_ablauf_sekunden(meldezeit, jetzt));
            // The upper bound as hint puts a message behind those with an equal key, so ties keep
            // the order of the loaded faults.
            krit.insert(krit.upper_bound(schluessel), schluessel);
        } else {
            erl.emplace_hint(erl.upper_bound(meldezeit), meldezeit, s);
        }
    }
    for (const CGasMeldungKritSchluessel& k : krit) fKritStoerungen.push_back(k.fStoerung);
    for (const auto& paar : erl) fErlStoerungen.push_back(paar.second);
    fKritModel->setze_stoerungen(fKritStoerungen);
    fErlModel->setze_stoerungen(fErlStoerungen);
    // Brings the last selected position back into view; -1 means that there is none. It goes by
    // row number, so after a refresh another message may stand there.
    if (fSpalte1 >= 0) {
        const QModelIndex i = fKritModel->index(fZeile1, fSpalte1);
        if (i.isValid()) ui.tableView1->scrollTo(i, QAbstractItemView::EnsureVisible);
    }
    if (fSpalte2 >= 0) {
        const QModelIndex i = fErlModel->index(fZeile2, fSpalte2);
        if (i.isValid()) ui.tableView2->scrollTo(i, QAbstractItemView::EnsureVisible);
    }
    // The index chosen before belongs to the old rows. With 0, maske only gives a signal tone
    // until something is selected again.
    fTabelle = 0;
    setze_wartecursor(false);
}

void CGasMeldungsliste::maske()
{
    // fIndex alone does not say which table it came from, so fTabelle has to be asked as well.
    if (fIndex.isValid() && fTabelle == 1)
        SlotMaske1(fIndex);
    else if (fIndex.isValid() && fTabelle == 2)
        SlotMaske2(fIndex);
    else
        signalton();
}

void CGasMeldungsliste::oeffne(const std::vector<CGasStoerung*>& stoerungen, const QModelIndex& index)
{
    // The row is checked against the current list, which may have become shorter since the index
    // was made.
    if (!index.isValid() || index.row() < 0 || index.row() >= static_cast<int>(stoerungen.size())) return;
    CGasStoerung* s = stoerungen[static_cast<size_t>(index.row())];
    // The list may still hold a record that has since been unloaded, and that one must not be
    // passed to the module.
    if (!noch_geladen(s)) return;
    if (CUX_Gas* modul = gib_gas_modul()) modul->zeige_stoerung(s, false, false);
}

void CGasMeldungsliste::SlotMaske1(const QModelIndex& aindex) { oeffne(fKritStoerungen, aindex); }

void CGasMeldungsliste::SlotMaske2(const QModelIndex& aindex) { oeffne(fErlStoerungen, aindex); }

void CGasMeldungsliste::SlotSelected1(const QModelIndex& aindex)
{
    // Set to 0 first, so that an invalid index leaves no table chosen instead of the previous one.
    fTabelle = 0;
    ui.tableView2->clearSelection();
    if (aindex.isValid()) {
        fTabelle = 1;
        fIndex = aindex;
    }
}

void CGasMeldungsliste::SlotSelected2(const QModelIndex& aindex)
{
    fTabelle = 0;
    ui.tableView1->clearSelection();
    if (aindex.isValid()) {
        fTabelle = 2;
        fIndex = aindex;
    }
}

void CGasMeldungsliste::SlotVPress1(int logicalIndex)
{
    ui.tableView2->clearSelection();
    fTabelle = 1;
    // A whole row is represented by its first column, which is enough because oeffne looks only at
    // the row.
    fIndex = fKritModel->index(logicalIndex, 0);
}

void CGasMeldungsliste::SlotVPress2(int logicalIndex)
{
    ui.tableView1->clearSelection();
    fTabelle = 2;
    fIndex = fErlModel->index(logicalIndex, 0);
}

void CGasMeldungsliste::SlotHPress(int)
{
    // A click on a column header chooses no message, so selection, table and the positions to
    // scroll to are all dropped.
    fTabelle = 0;
    ui.tableView1->clearSelection();
    ui.tableView2->clearSelection();
    fSpalte1 = -1;
    fSpalte2 = -1;
}

void CGasMeldungsliste::SlotCopy()
{
    // At most one table should hold a selection, because the selection slots clear the other one;
    // if both had one, the upper table would win.
    if (ui.tableView1->selectionModel()->hasSelection())
        kopiere_auswahl_in_zwischenablage(ui.tableView1, fKritModel, nullptr, false);
    else if (ui.tableView2->selectionModel()->hasSelection())
        kopiere_auswahl_in_zwischenablage(ui.tableView2, fErlModel, nullptr, false);
    else
        signalton();
}

void CGasMeldungsliste::SlotSelect1(const QItemSelection& selected, const QItemSelection&)
{
    // Clearing one table from the slot of the other triggers this signal with nothing newly
    // selected. Returning before fTabelle is touched keeps the choice just made there.
    if (selected.indexes().isEmpty()) return;
    fTabelle = 0;
    const QModelIndex i = selected.indexes().first();
    if (!i.isValid()) return;
    fTabelle = 1;
    fIndex = i;
    // Remembered apart from fIndex, so that aktualisiere can find the position again after the
    // model has been reset.
    fSpalte1 = i.column();
    fZeile1 = i.row();
    ui.tableView2->clearSelection();
}

void CGasMeldungsliste::SlotSelect2(const QItemSelection& selected, const QItemSelection&)
{
    if (selected.indexes().isEmpty()) return;
    fTabelle = 0;
    const QModelIndex i = selected.indexes().first();
    if (!i.isValid()) return;
    // Here the lower table becomes the source for maske; the upper one keeps its own remembered
    // position, so both can be scrolled back after a refresh.
    fTabelle = 2;
    fIndex = i;
    fSpalte2 = i.column();
    fZeile2 = i.row();
    ui.tableView1->clearSelection();
}

void CGasMeldungsliste::keyPressEvent(QKeyEvent* ereignis)
{
    if (ereignis->modifiers() == Qt::ControlModifier) fStrgGedrueckt = true;
    if (ereignis->key() == Qt::Key_C && fStrgGedrueckt) {
        fStrgGedrueckt = false;
        SlotCopy();
    }
    // Accepted in every case, so key presses that reach the list do not travel on to its parent
    // widget.
    ereignis->accept();
}

void CGasMeldungsliste::closeEvent(QCloseEvent* ereignis)
{
    // Done first, so that gib_offene_liste no longer returns a list that is closing.
    vergiss();
    if (fSubWindow) {
        CQMdiSubWindow* fenster = fSubWindow;
        // Emptied before the frame is closed, so that neither a repeated close event nor the
        // destructor closes it a second time.
        fSubWindow = nullptr;
        fenster->close();
        // The frame can still be used after close, because Qt carries out the deletion on closing
        // only later, from the event loop.
        if (QMdiArea* bereich = fenster->mdiArea()) bereich->removeSubWindow(fenster);
    }
    QWidget::closeEvent(ereignis);
}
