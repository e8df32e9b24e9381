/*
 * Shows the smart meter interruptions assigned to a fault and lets the user add, remove or clear
 * them. A fault with a positive database id has its assignments changed through CImport; any other
 * fault carries a list of numbers, and each change takes one way or the other by that id.
 * CSmartMeterVU is the page, CAuswahlSMVU the dialog that offers free stages, and both use the
 * same cells and headings. After a change aktualisiere reads everything again instead of patching
 * the table.
 */
#include "zevav/entry/smartmeter_vu.h"

#include "zevav/db/cidatabase.h"
#include "zevav/db/tabellenzeilen_db.h"
#include "zevav/model/cstoerung.h"

#include "foundation/core/fangen.h"
#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/caction.h"
#include "foundation/shell/cqmenu.h"
#include "foundation/shell/cqtableview.h"
#include "users/verwaltung/benannte_bilder.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QFont>
#include <QGridLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMetaObject>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QSpacerItem>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <set>

namespace {

QString tr_seite(const char* text) { return QCoreApplication::translate("CSmartMeterVU", text); }
QString tr_auswahl(const char* text) { return QCoreApplication::translate("CAuswahlSMVU", text); }

// The number of cells gib_smartmeter_zellen returns; the two have to change together.
constexpr int kSpalten = 16;
// A column with this heading is hidden. The comparison runs on the translated text, so the word
// must keep its form in both translation contexts.
const char* const kUnsichtbar = "invisible";

// Wait cursor for the lifetime of the object.
struct SWarten {
    // Qt stacks override cursors, so each one set needs one restore; the destructor gives it on an
    // early return or an exception as well.
    SWarten() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~SWarten() { QApplication::restoreOverrideCursor(); }
};

// A valid time stays a date value, so the view sorts by time and not by text. An invalid one
// becomes an empty cell.
QVariant zeitwert(const CZeitVDN& zeit)
{
    return zeit.ist_ungueltig() ? QVariant(QString()) : QVariant(zeit.gib_qdatetime());
}

QString zeittext(const CZeitVDN& zeit)
{
    return zeit.ist_ungueltig() ? QString() : zeit.gib_qdatetime().toString(QStringLiteral("d.M.yyyy hh:mm:ss"));
}

QLabel* fetter_text(QWidget* seite, const char* name)
{
    auto* l = new QLabel(seite);
    l->setObjectName(QLatin1String(name));
    QFont f = l->font();
    f.setBold(true);
    f.setWeight(75);
    l->setFont(f);
    l->setMinimumHeight(20);
    l->setMaximumHeight(20);
    l->setWordWrap(false);
    return l;
}

// The stages of the fault (stored) or of its list (new).
struct SAuswahl {
    // Stays -1 for a fault that is not stored; then only liste describes the selection.
    int id = -1;
    CQString liste;
};

SAuswahl gib_auswahl(const CStoerung& stoerung)
{
    SAuswahl a;
    // Only a positive id is a stored fault; 0 would select the free stages.
    a.id = stoerung.gib_iddatenbank() > 0 ? stoerung.gib_iddatenbank() : -1;
    a.liste = CImport::gib_smartmeter_liste_text(stoerung.gib_smartmeter_vu_liste());
    return a;
}

// The stage numbers of the rows with a selected cell, in the view's order.
std::vector<int> gewaehlte_proxyzeilen(const QTableView& ansicht)
{
    // Holds row positions in the view, not record numbers, so callers still have to look up the
    // record. selectedIndexes has one entry per cell; the set keeps each row once and in ascending
    // order, so cells in rows 4, 1 and 4 give 1, 4.
    std::vector<int> zeilen;
    const QItemSelectionModel* auswahl = ansicht.selectionModel();
    if (!auswahl) return zeilen;
    std::set<int> gesehen;
    for (const QModelIndex& i : auswahl->selectedIndexes()) gesehen.insert(i.row());
    zeilen.assign(gesehen.begin(), gesehen.end());
    return zeilen;
}

}  // namespace

// Cells and headings are matched by position only, so the order has to follow the columns of the
// table description. The stage number must stay first, because SlotAusTabelleUebernehmen reads it
// from column 0.
QList<QVariant> gib_smartmeter_zellen(const CSmartMeterVUSatz& s)
{
    return {s.smvuid,
            s.stid > 0 ? QVariant(s.stid) : QVariant(QString()),
            zeitwert(s.beginn),
            zeitwert(s.ende),
            QString(s.dauer),
            QString(s.serialnr),
            QString(s.gpart),
            QString(s.bezeichnung),
            QString(s.bezirk),
            QString(s.gemeinde),
            QString(s.uw_nr),
            QString(s.uwabz_nr),
            QString(s.ts_nr),
            QString(s.tsabz_nr),
            QString(s.equnr),
            QString(s.na_fid)};
}

// Reads the headings from the table description in the database structure, in its column order and
// at most 16. Without database, structure or table the list is empty, and the page then has no
// columns.
QStringList gib_smartmeter_ueberschriften(const char* kontext)
{
    QStringList ergebnis;
    CIDataBase* db = gib_zevav_datenbank();
    CDBDatenstruktur* struktur = db ? db->gib_datenstruktur() : nullptr;
    if (!struktur || !struktur->hat_tabelle(e_t_versorgu_sm)) return ergebnis;
    const CDBTabelle* t = struktur->gib_tabelle(e_t_versorgu_sm);
    if (!t) return ergebnis;
    for (unsigned int spalte : t->gib_enumeratoren()) {
        if (ergebnis.size() >= kSpalten) break;
        QString text = t->gib_gui_name(spalte);
        // The name holds a backslash and an n as two characters. They become a real line break
        // before the translation is looked up, so the catalogue entry has to contain the break.
        text.replace(QStringLiteral("\\n"), QStringLiteral("\n"));
        ergebnis << QCoreApplication::translate(kontext, text.toUtf8().constData());
    }
    return ergebnis;
}

void ui_SmartMeterVU::setupUi(QWidget* seite)
{
    if (seite->objectName().isEmpty()) seite->setObjectName(QStringLiteral("ui_SmartMeterVU"));
    seite->resize(988, 327);
    gridLayout = new QGridLayout(seite);
    gridLayout->setSpacing(6);
    gridLayout->setContentsMargins(11, 11, 11, 11);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));

    textLabel1 = fetter_text(seite, "textLabel1");
    gridLayout->addWidget(textLabel1, 0, 0);
    BeginnL = new QLabel(seite);
    BeginnL->setObjectName(QStringLiteral("BeginnL"));
    BeginnL->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    BeginnL->setMaximumHeight(20);
    gridLayout->addWidget(BeginnL, 0, 1);
    fvudauer_anz = new QLabel(seite);
    fvudauer_anz->setObjectName(QStringLiteral("fvudauer_anz"));
    fvudauer_anz->setMinimumWidth(60);
    fvudauer_anz->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    gridLayout->addWidget(fvudauer_anz, 0, 2);
    VersorgungSMButton = new QPushButton(seite);
    VersorgungSMButton->setObjectName(QStringLiteral("VersorgungSMButton"));
    VersorgungSMButton->setMaximumHeight(30);
    gridLayout->addWidget(VersorgungSMButton, 0, 3);

    textLabel = fetter_text(seite, "textLabel");
    gridLayout->addWidget(textLabel, 1, 0);
    EndeL = new QLabel(seite);
    EndeL->setObjectName(QStringLiteral("EndeL"));
    EndeL->setMaximumHeight(20);
    gridLayout->addWidget(EndeL, 1, 1);
    LoescheAlleSMButton = new QPushButton(seite);
    LoescheAlleSMButton->setObjectName(QStringLiteral("LoescheAlleSMButton"));
    LoescheAlleSMButton->setMaximumHeight(30);
    gridLayout->addWidget(LoescheAlleSMButton, 1, 3, 2, 1);

    textLabel3 = fetter_text(seite, "textLabel3");
    gridLayout->addWidget(textLabel3, 2, 0);
    AnzL = new QLabel(seite);
    AnzL->setObjectName(QStringLiteral("AnzL"));
    AnzL->setMaximumHeight(20);
    gridLayout->addWidget(AnzL, 2, 1);

    spacer = new QSpacerItem(20, 27, QSizePolicy::Minimum, QSizePolicy::Expanding);
    gridLayout->addItem(spacer, 4, 0);
    tableView = new QTableView(seite);
    tableView->setObjectName(QStringLiteral("tableView"));
    gridLayout->addWidget(tableView, 3, 0, 1, 4);
    retranslateUi(seite);
    QMetaObject::connectSlotsByName(seite);
}

void ui_SmartMeterVU::retranslateUi(QWidget* seite)
{
    auto tr = [](const char* text) { return QCoreApplication::translate("ui_SmartMeterVU", text); };
    seite->setWindowTitle(tr("Smart Meter VU"));
    textLabel1->setText(tr("Beginn der Versorgungsunterbr."));
    // This text, like those of EndeL and AnzL, lasts only until aktualisiere writes the value.
    BeginnL->setText(tr("TVA"));
    VersorgungSMButton->setText(tr("Versorgungsstufe SM"));
    textLabel->setText(tr("Ende der Versorgungsunterbr."));
    EndeL->setText(tr("TVE"));
    LoescheAlleSMButton->setText(tr("Alle SM Versorgungsstufen entfernen"));
    textLabel3->setText(tr("Unterbrochene Netzbenutzer"));
    AnzL->setText(tr("RT"));
}

CSmartMeterVU::CSmartMeterVU(QWidget* parent, const CQString& name) : CWidget(parent, name), feltern(parent)
{
    fform.setupUi(this);
    // The help system is installed on the page once the program has one.
    setWindowTitle(tr_seite("Smart Meter VU"));
    fform.gridLayout->setSpacing(gib_layout_abstand());
    fform.gridLayout->setContentsMargins(gib_layout_rand(), gib_layout_rand(), gib_layout_rand(), gib_layout_rand());
    // The plain table view of the form leaves the layout, and fansicht takes its place with the
    // right-click handling the page needs.
    fform.tableView->hide();
    fform.gridLayout->removeWidget(fform.tableView);

    fansicht = new CQTableView(this, fspaltenzahl);
    fansicht->setze_rechtsklick_klickt(true);
    fansicht->setToolTip(tr_seite("Rechte Maustaste: SM VU aus Liste entfernen"));
    fkopfzeile = fansicht->horizontalHeader();
    fzeilenkopf = fansicht->verticalHeader();
    fkopfzeile->setStretchLastSection(false);
    fansicht->setMaximumSize(16777215, 16777215);
    fform.gridLayout->addWidget(fansicht, 4, 0, 1, 6);
    fansicht->setze_spaltenbreiten();
    fansicht->setEditTriggers(QAbstractItemView::NoEditTriggers);
    fansicht->setSelectionBehavior(QAbstractItemView::SelectRows);
    fkopfzeile->setSectionResizeMode(QHeaderView::ResizeToContents);
    fzeilenkopf->setSectionResizeMode(QHeaderView::Fixed);

    // The source model keeps the rows in the order they were read; the proxy sorts for the view.
    // fsaetze is keyed by source row, so a click on a heading does not break the link between row
    // and record.
    fdatenmodell = new QStandardItemModel(0, fspaltenzahl, this);
    fsortiermodell = new QSortFilterProxyModel(this);
    fsortiermodell->setSourceModel(fdatenmodell);
    // Rows are not sorted while they are inserted; aktualisiere sorts once after the last one.
    fsortiermodell->setDynamicSortFilter(false);
    fansicht->setze_modelle(fdatenmodell, fsortiermodell);
    fansicht->setSortingEnabled(true);
    fansicht->setShowGrid(true);
    connect(fansicht, &QTableView::clicked, this, &CSmartMeterVU::itemSelected);

    {
        SWarten warten;
        const QStringList koepfe = gib_smartmeter_ueberschriften("CSmartMeterVU");
        // Set before the loop, because setze_spaltenueberschrift checks its column against it.
        // With fewer than 16 headings there are fewer columns, and fuege_zeile_an drops the
        // surplus cells.
        fspaltenzahl = std::min<int>(koepfe.size(), kSpalten);
        for (int spalte = 0; spalte < fspaltenzahl; ++spalte)
            setze_spaltenueberschrift(spalte, CQString(koepfe.at(spalte)), -1);
        fdatenmodell->setColumnCount(fspaltenzahl);
        // Hiding follows setColumnCount, since a column has to exist before it can be hidden.
        for (int spalte = 0; spalte < fspaltenzahl; ++spalte)
            fansicht->setColumnHidden(spalte, koepfe.at(spalte) == QLatin1String(kUnsichtbar));
    }
    connect(fform.VersorgungSMButton, &QPushButton::clicked, this, &CSmartMeterVU::SlotSmartMeter);
    connect(fform.LoescheAlleSMButton, &QPushButton::clicked, this, &CSmartMeterVU::SlotLoescheAlleSmartMeterVU);
}

CSmartMeterVU::~CSmartMeterVU() = default;

void CSmartMeterVU::closeEvent(QCloseEvent* ereignis) { QWidget::closeEvent(ereignis); }

// The changing slots ask this again at the click, so the state at that moment counts and not the
// look of a button.
bool CSmartMeterVU::ist_editierbar() const
{
    return feditierbar && fstoerung && !fstoerung->ist_schreibgeschuetzt();
}

void CSmartMeterVU::setze_editierbar(bool aeditierbar)
{
    feditierbar = aeditierbar;
    // Follows ist_editierbar and not the raw flag: without a fault the buttons stay off even for
    // true, until aktualisiere sets them again.
    fform.VersorgungSMButton->setEnabled(ist_editierbar());
    fform.LoescheAlleSMButton->setEnabled(ist_editierbar());
}

void CSmartMeterVU::setze_spaltenueberschrift(int spalte, const CQString& text, int breite)
{
    if (spalte < 0 || spalte >= fspaltenzahl) return;
    fdatenmodell->setHeaderData(spalte, Qt::Horizontal, QString(text), Qt::EditRole);
    fspaltenbreiten.append(breite);
}

void CSmartMeterVU::fuege_zeile_an(const QList<QVariant>& werte)
{
    // New rows go to the end, so the position equals the row count before the insert, the same
    // count aktualisiere uses as key in fsaetze.
    const int zeile = fdatenmodell->rowCount();
    fdatenmodell->insertRow(zeile);
    for (int spalte = 0; spalte < fspaltenzahl && spalte < werte.size(); ++spalte)
        fdatenmodell->setData(fdatenmodell->index(zeile, spalte), werte.at(spalte), Qt::EditRole);
}

// Removes rows only; the columns and headings set in the constructor stay.
void CSmartMeterVU::loesche_zeilen() { fdatenmodell->removeRows(0, fdatenmodell->rowCount()); }

// Records and rows are cleared together, so no key in fsaetze is left without its row. Without a
// fault the times are emptied, the count shows 0 and the table stays empty. Otherwise labels and
// rows are read with the same selection from gib_auswahl.
void CSmartMeterVU::aktualisiere()
{
    fform.VersorgungSMButton->setEnabled(ist_editierbar());
    fform.LoescheAlleSMButton->setEnabled(ist_editierbar());
    fsaetze.clear();
    loesche_zeilen();
    for (QWidget* w : std::initializer_list<QWidget*>{fform.textLabel1, fform.textLabel, fform.textLabel3,
                                                      fform.BeginnL, fform.EndeL, fform.AnzL})
        w->show();
    if (!fstoerung) {
        fform.BeginnL->clear();
        fform.EndeL->clear();
        fform.AnzL->setText(QStringLiteral("0"));
        return;
    }
    const SAuswahl a = gib_auswahl(*fstoerung);
    fform.BeginnL->setText(zeittext(CImport::gib_smartmeter_vu_beginn(a.id, a.liste)));
    fform.EndeL->setText(zeittext(CImport::gib_smartmeter_vu_ende(a.id, a.liste)));
    fform.AnzL->setText(QString::number(CImport::gib_SmartMeterVUSumLV(a.id, a.liste)));

    // Remembered so that the sorting chosen by the user survives the refill. The column is -1
    // while nothing is sorted, and the rows then stay in the order they were read.
    const int sortierspalte = fsortiermodell->sortColumn();
    const Qt::SortOrder reihenfolge = fsortiermodell->sortOrder();
    std::vector<CSmartMeterVUSatz> saetze;
    {
        SWarten warten;
        saetze = CImport::lese_smartmeter_vu(a.id, static_cast<int>(fstoerung->gib_jahr()), CZeitVDN(), CZeitVDN(),
                                             a.liste);
    }
    for (const CSmartMeterVUSatz& s : saetze) {
        // The size before the insert is the next key: the first record gets 0, the second 1, just
        // like the source rows.
        fsaetze.insert(fsaetze.size(), s);
        fuege_zeile_an(gib_smartmeter_zellen(s));
    }
    fansicht->setze_spaltenbreiten();
    for (int zeile = 0; zeile < fsortiermodell->rowCount(); ++zeile) fansicht->setRowHeight(zeile, 20);
    if (sortierspalte >= 0) fansicht->sortByColumn(sortierspalte, reihenfolge);
}

void CSmartMeterVU::SlotSmartMeter()
{
    if (!ist_editierbar()) return;
    {
        // The dialog stores the choice itself and ends with the same result for both buttons, so
        // the page reads again in either case. The inner block destroys the dialog before that.
        CAuswahlSMVU auswahl(gib_hauptwidget(), fstoerung, CQString("AuswahlSMVU"));
        auswahl.exec();
    }
    aktualisiere();
}

void CSmartMeterVU::mcopy() { fansicht->kopiere_auswahl(false); }

void CSmartMeterVU::mclose() { close(); }

void CSmartMeterVU::SlotLoescheAlleSmartMeterVU()
{
    if (!ist_editierbar()) return;
    // For a stored fault 0 is passed where entferne_smartmeter_vu gives the number of one stage; a
    // fault not stored yet has only its own list to empty.
    if (fstoerung->gib_iddatenbank() > 0)
        CImport::entferne_SmartMeterVUId(0, fstoerung->gib_iddatenbank());
    else
        fstoerung->loesche_smartmeter_vu_liste();
    aktualisiere();
}

void CSmartMeterVU::itemSelected(const QModelIndex& index)
{
    (void)index;
    // A click with another button arrives here too, but only the right one opens the menu.
    if (!fansicht->ist_rechte_maustaste() || !ist_editierbar()) return;
    auto* menue = new CQMenu(this);
    // popup returns at once, so the menu has to outlive this method. It deletes itself when closed
    // and takes the action, its child, along.
    menue->setAttribute(Qt::WA_DeleteOnClose);
    auto* entfernen = new CAction(tr_seite("Entfernen"), menue);
    entfernen->setStatusTip(tr_seite("Entfernen SM VU"));
    entfernen->setToolTip(tr_seite("Smart Meter VU aus der Liste entfernen"));
    entfernen->setIcon(gib_icon_minicross());
    menue->addAction(entfernen);
    connect(entfernen, &QAction::triggered, this, &CSmartMeterVU::deleteObjectItem);
    menue->popup(fansicht->gib_kontextposition());
}

// The menu does not block, so editability is checked again. Of several selected rows the topmost
// is taken. Its view row is mapped to the source row: after sorting, view row 0 may be source row
// 7, and fsaetze is then asked for 7. A row without a record is left alone.
void CSmartMeterVU::deleteObjectItem()
{
    if (!ist_editierbar()) return;
    const std::vector<int> zeilen = gewaehlte_proxyzeilen(*fansicht);
    if (zeilen.empty()) return;
    const int quellzeile = fsortiermodell->mapToSource(fsortiermodell->index(zeilen.front(), 0)).row();
    if (!fsaetze.contains(quellzeile)) return;
    entferne_smartmeter_vu(fsaetze.value(quellzeile).smvuid);
}

void CSmartMeterVU::entferne_smartmeter_vu(int smvuid)
{
    if (!ist_editierbar()) return;
    if (fstoerung->gib_iddatenbank() > 0) {
        CImport::entferne_SmartMeterVUId(smvuid, fstoerung->gib_iddatenbank());
    } else {
        // The list is changed as a copy and then set back. All occurrences go: taking 4 out of 4,
        // 7, 4 leaves 7. A number that is not in the list changes nothing.
        std::vector<int> liste = fstoerung->gib_smartmeter_vu_liste();
        liste.erase(std::remove(liste.begin(), liste.end(), smvuid), liste.end());
        fstoerung->setze_smartmeter_vu_liste(liste);
    }
    aktualisiere();
}

CAuswahlSMVU::CAuswahlSMVU(QWidget* parent, CStoerung* astoerung, const CQString& name, Qt::WindowFlags flags)
    : CDialog(parent, name, true, flags), fstoerung(astoerung)
{
    setWindowTitle(tr_auswahl("Auswahl Smart Meter VU zur Zuordnung zur Störung"));
    auto* layout = new QVBoxLayout(this);
    ftabelle = new CQTableView(this, kSpalten);
    ftabelle->setObjectName(QStringLiteral("tabelle"));
    ftabelle->setMinimumSize(950, 300);
    ftabelle->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ftabelle->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Each click adds or removes a row without a modifier key, so several stages can be taken over
    // at once.
    ftabelle->setSelectionMode(QAbstractItemView::MultiSelection);
    layout->addWidget(ftabelle);
    fknoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    fknoepfe->setObjectName(QStringLiteral("knoepfe"));
    layout->addWidget(fknoepfe);
    {
        SWarten warten;
        const QStringList koepfe = gib_smartmeter_ueberschriften("CAuswahlSMVU");
        for (int spalte = 0; spalte < kSpalten && spalte < koepfe.size(); ++spalte) {
            ftabelle->setze_spalte(spalte, CQString(koepfe.at(spalte)), -1);
            if (koepfe.at(spalte) == QLatin1String(kUnsichtbar)) ftabelle->verberge_spalte(spalte);
        }
    }
    ftabelle->setToolTip(tr_auswahl("SM VU durch Anklicken der Störung zuordnen"));
    connect(fknoepfe, &QDialogButtonBox::accepted, this, &CAuswahlSMVU::SlotAusTabelleUebernehmen);
    connect(fknoepfe, &QDialogButtonBox::rejected, this, &CAuswahlSMVU::SlotAusTabelleAbbruch);
    // Filled here already, so the table is complete when exec shows the dialog.
    zeige_freie_smartmeter_vu();
}

CAuswahlSMVU::~CAuswahlSMVU() = default;

// Offers the free stages, which id 0 selects, from the report year of the fault and near it in
// time. The window is 3600 seconds wider on each side: a fault from 10:00 to 11:30 asks for 09:00
// to 12:30. Without a fault the table stays empty.
void CAuswahlSMVU::zeige_freie_smartmeter_vu()
{
    if (!fstoerung) return;
    SWarten warten;
    CZeitVDN von = fstoerung->gib_ta();
    CZeitVDN bis = fstoerung->gib_te();
    // An unset time stays unset: no window, only the report year.
    if (!von.ist_ungueltig()) von.addiere_sekunden(-3600);
    if (!bis.ist_ungueltig()) bis.addiere_sekunden(3600);
    const CQString liste = CImport::gib_smartmeter_liste_text(fstoerung->gib_smartmeter_vu_liste());
    for (const CSmartMeterVUSatz& s :
         CImport::lese_smartmeter_vu(0, static_cast<int>(fstoerung->gib_jahr()), von, bis, liste))
        ftabelle->fuege_zeile_an(gib_smartmeter_zellen(s), false, false);
    for (int zeile = 0; zeile < ftabelle->model()->rowCount(); ++zeile) ftabelle->setRowHeight(zeile, 20);
}

void CAuswahlSMVU::SlotAusTabelleUebernehmen()
{
    // The write protection is asked again at this point, since it may have been set while the
    // dialog was open; nothing is stored then.
    if (!fstoerung || fstoerung->ist_schreibgeschuetzt()) {
        done(1);
        return;
    }
    std::vector<int> gesammelt;
    for (int zeile : gewaehlte_proxyzeilen(*ftabelle)) {
        bool ok = false;
        const int nummer = ftabelle->gib_zellwert(zeile, 0).toString().toInt(&ok);
        // A row whose first cell holds no number is passed over, and the others are still taken.
        if (!ok) continue;
        // A stored fault gets each assignment written at once, so gesammelt stays empty and the
        // block below is skipped. Otherwise the numbers are collected and set in one go.
        if (fstoerung->gib_iddatenbank() > 0)
            CImport::schreibe_SmartMeterVUId(nummer, fstoerung->gib_iddatenbank());
        else
            gesammelt.push_back(nummer);
    }
    if (!gesammelt.empty()) {
        std::vector<int> liste = fstoerung->gib_smartmeter_vu_liste();
        // Keeps numbers already listed from being added twice: 3, 5 with the selection 5, 8
        // becomes 3, 5, 8.
        for (int n : gesammelt)
            if (std::find(liste.begin(), liste.end(), n) == liste.end()) liste.push_back(n);
        fstoerung->setze_smartmeter_vu_liste(liste);
    }
    done(1);
}

// Ends with 1 like the accepting slot, so the result of exec does not tell whether anything was
// taken over.
void CAuswahlSMVU::SlotAusTabelleAbbruch() { done(1); }

void registriere_smartmeterseite()
{
    // Comes first, so the assignment is registered in CImport before the form can build the page.
    CImport::registriere_smartmeter_zuordnung();
    gib_erfassungsseiten().erzeuge_smartmeterseite = [](QWidget* eltern, CErfassungsform*) -> CErfassungsseite* {
        return new CSmartMeterVU(eltern, CQString("SmartMeterVU"));
    };
}
