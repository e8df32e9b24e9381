/*
 * Keeps a record's documents in a two-column table of description and prefixed file name, and
 * carries out what the user does with them. The holder sets the folder and fills the list, and
 * reads it back with gib_dokumente when saving; in between, DokumenteGeaendert reports changes
 * made by the user. Each action starts from the selected display row, and file access goes through
 * gib_dokumentpfad, which refuses names leading out of the folder. Files themselves are changed at
 * once: deleting removes the file and dropping copies one in, while the list reaches the record
 * only through the holder.
 */
#include "evaluations/documents/cdocument.h"

#include "evaluations/documents/cdocupload.h"

#include "foundation/core/fangen.h"
#include "foundation/gui/allgemeinhilfen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/caction.h"
#include "foundation/shell/camisc.h"
#include "foundation/shell/cqmenu.h"
#include "foundation/shell/cqtableview.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/einstellungswerte.h"
#include "users/verwaltung/benannte_bilder.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGridLayout>
#include <QHeaderView>
#include <QProcess>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QSpacerItem>
#include <QStandardItemModel>
#include <QTableView>
#include <QUrl>

#include <ostream>

ORV_KLASSE_DEF(CDocument, CObjekt)

namespace {

QString tr_form(const char* text) { return QCoreApplication::translate("document", text); }

// Opens a document: a PDF file with the configured reader (the path its
// only argument), else through the desktop's handler. Never a shell.
void oeffne(const QString& pfad)
{
    // The setting is read at each opening, so a changed reader applies without a restart.
    const QString leser = gib_text_einstellung("/Privat/pdfReader");
    const QString absolut = QFileInfo(pfad).absoluteFilePath();
    // The start is the last condition, so a reader that cannot be started falls through to the
    // desktop handler. "Plan.PDF" counts as a PDF because the last four characters are compared in
    // lower case.
    if (pfad.right(4).toLower() == QLatin1String(".pdf") && !leser.isEmpty() &&
        QProcess::startDetached(leser, QStringList{absolut}))
        return;
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(absolut)))
        CQCat::gib_instanz()->error(
            CQString(QCoreApplication::translate("CDocument", "Fehler (%1) bei").arg(31) + QStringLiteral(" 'ShellExecute'")));
}

}  // namespace

CDocument::CDocument(QWidget* parent, const CQString& name) : CMWidget(parent, name)
{
    resize(661, 309);
    setWindowTitle(tr_form("Dokumente"));
    gridLayout = new QGridLayout(this);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    adddocButton = new QPushButton(this);
    adddocButton->setObjectName(QStringLiteral("adddocButton"));
    adddocButton->setText(tr_form("+ Dokument"));
    adddocButton->setToolTip(tr_form("Dokument zur Liste hinzufügen. Drücken Sie die rechte Maustaste in der Liste "
                                     "um das gewählte Dokument zu entfernen."));
    gridLayout->addWidget(adddocButton, 0, 0);
    spacer = new QSpacerItem(479, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    gridLayout->addItem(spacer, 0, 1);
    tableView = new QTableView(this);
    tableView->setObjectName(QStringLiteral("tableView"));
    // This view stays hidden and gets neither a model nor a place in the layout; the list the user
    // sees is ftabelle.
    tableView->hide();
    const int rand = gib_layout_rand();
    gridLayout->setSpacing(gib_layout_abstand());
    gridLayout->setContentsMargins(rand, rand, rand, rand);

    fmodell = new QStandardItemModel(0, 2, this);
    fproxy = new QSortFilterProxyModel(this);
    fproxy->setSourceModel(fmodell);
    // Rows keep their display position when a description changes, so a display row held across a
    // setData call still means the same document.
    fproxy->setDynamicSortFilter(false);
    ftabelle = new CQTableView(this, 2);
    ftabelle->setObjectName(QStringLiteral("dokumenttabelle"));
    ftabelle->setze_modelle(fmodell, fproxy);
    // The context menu hangs on the clicked signal, see itemSelected, so the right button has to
    // raise it as well.
    ftabelle->setze_rechtsklick_klickt(true);
    ftabelle->setSortingEnabled(true);
    ftabelle->setSelectionBehavior(QAbstractItemView::SelectRows);
    // With a single selectable row, gewaehlte_zeile can return the first hit as the whole
    // selection.
    ftabelle->setSelectionMode(QAbstractItemView::SingleSelection);
    // A double click opens the document, so it must not start the cell editor; descriptions are
    // changed through EditDoc only.
    ftabelle->setEditTriggers(QAbstractItemView::NoEditTriggers);
    gridLayout->addWidget(ftabelle, 2, 0, 1, 2);
    fmodell->setHeaderData(0, Qt::Horizontal, tr("Beschreibung"));
    fmodell->setHeaderData(fspalte_dokument, Qt::Horizontal, tr("Dokument"));

    connect(adddocButton, &QPushButton::clicked, this, &CDocument::add_doc);
    connect(ftabelle, &QAbstractItemView::clicked, this, &CDocument::itemSelected);
    connect(ftabelle, &QAbstractItemView::doubleClicked, this, &CDocument::activatedSelected);
    erlaube_datei_drop(true);
    connect(this, &CMWidget::dropFile, this, &CDocument::slotDropFile);
}

CDocument::~CDocument()
{
    // The table goes first, while the models it shows still exist; they are children of this
    // widget and are deleted later by its base class. Deleting a child also removes it from its
    // parent, so it is not deleted twice.
    delete ftabelle;
    ftabelle = nullptr;
}

void CDocument::ausgabe(std::ostream& os) const { os << "CDocument"; }

void CDocument::setze_dokumente(const CQString& prefix, const QStringList& dateien, const QStringList& beschreibungen)
{
    // The call replaces the whole list and emits no DokumenteGeaendert, so loading a record does
    // not look like a change by the user.
    fmodell->removeRows(0, fmodell->rowCount());
    fprefix = prefix;
    // The file list sets the number of rows: value(i) gives an empty description where the second
    // list is shorter, and surplus descriptions are dropped. Prefix "A7_" and file "D001.pdf" are
    // shown as "A7_D001.pdf".
    for (int i = 0; i < dateien.size(); ++i)
        fuege_zeile_an(beschreibungen.value(i), QString(prefix) + dateien.at(i));
    ftabelle->resizeColumnsToContents();
    ftabelle->horizontalHeader()->setSortIndicatorShown(true);
}

void CDocument::setze_dokumente(const CQString& prefix, const QPair<QStringList, QStringList>& liste)
{
    setze_dokumente(prefix, liste.first, liste.second);
}

void CDocument::zeige_dokumente(const CQString& prefix, const QPair<QStringList, QStringList>& liste)
{
    setze_dokumente(prefix, liste.first, liste.second);
}

QPair<QStringList, QStringList> CDocument::gib_dokumente() const
{
    QPair<QStringList, QStringList> liste;
    for (int zeile = 0; zeile < fproxy->rowCount(); ++zeile) {
        liste.second << fproxy->index(zeile, 0).data().toString();
        // The prefix is cut off by length, so "A7_D001.pdf" with prefix "A7_" becomes "D001.pdf"
        // again. This relies on each row having been added with the current fprefix.
        liste.first << fproxy->index(zeile, fspalte_dokument).data().toString().mid(fprefix.length());
    }
    return liste;
}

CQString CDocument::kopiere_dokumentdateien(const CQString& ordner, const CQString& quell_prefix,
                                            const CQString& ziel_prefix, const CQString& ziel_ordner)
{
    return kopiere_dokumente(ordner, quell_prefix, ziel_prefix, ziel_ordner);
}

// The add button's state doubles as the permission to edit. A disabled parent disables the button
// too, so locking the whole form also locks the list.
bool CDocument::ist_editierbar() const { return adddocButton->isEnabled(); }

void CDocument::fuege_zeile_an(const QString& beschreibung, const QString& dokument)
{
    const int zeile = fmodell->rowCount();
    fmodell->insertRow(zeile);
    fmodell->setData(fmodell->index(zeile, 0), beschreibung);
    fmodell->setData(fmodell->index(zeile, fspalte_dokument), dokument);
}

int CDocument::gewaehlte_zeile() const
{
    const QItemSelectionModel* auswahl = ftabelle->selectionModel();
    if (!auswahl) return -1;
    // The row found is a display row: read it through fproxy, and map it before touching fmodell.
    for (int zeile = 0; zeile < fproxy->rowCount(); ++zeile)
        if (auswahl->isRowSelected(zeile, QModelIndex())) return zeile;
    return -1;
}

CQString CDocument::gib_gewaehlten_pfad() const
{
    const int zeile = gewaehlte_zeile();
    if (zeile < 0) return CQString();
    // An existing file is not required for a path to be returned; ShowDoc and DeleteDoc check for
    // that themselves.
    return gib_dokumentpfad(fordner, CQString(fproxy->index(zeile, fspalte_dokument).data().toString()));
}

void CDocument::ShowDoc()
{
    const int zeile = gewaehlte_zeile();
    if (zeile < 0) return;
    const QString dokument = fproxy->index(zeile, fspalte_dokument).data().toString();
    const QString pfad = gib_dokumentpfad(fordner, CQString(dokument));
    // A refused name and a missing file end in the same message. For a refused name pfad is empty,
    // so the text shown is put together from folder and name.
    if (pfad.isEmpty() || !QFileInfo(pfad).isFile()) {
        const QString gezeigt = pfad.isEmpty() ? QString(fordner) + QLatin1Char('/') + dokument : pfad;
        qDebug() << gezeigt;
        CQMessageBox::critical(gib_hauptwidget(), gib_programmname(),
                               CQString(tr("Dokument Fehler!") + QStringLiteral("<BR>") +
                                        tr("Datei '%1' nicht vorhanden !").arg(gezeigt)));
        return;
    }
    CQCat::gib_instanz()->info(CQString(tr("Zeige Dokument") + QStringLiteral(" '") + pfad + QLatin1Char('\'')));
    oeffne(pfad);
}

void CDocument::DeleteDoc()
{
    // Checked here as well as in the menu, because the slot is public and can be reached without
    // the menu.
    if (!ist_editierbar()) return;
    const int zeile = gewaehlte_zeile();
    if (zeile < 0) return;
    const QString beschreibung = fproxy->index(zeile, 0).data().toString();
    // The file goes at once, whether the record is saved or not: ask first.
    QMessageBox frage(QMessageBox::Question, gib_programmname(),
                      tr("Soll das Dokument '%1' gelöscht werden?").arg(beschreibung), QMessageBox::NoButton,
                      gib_hauptwidget());
    QPushButton* ja = frage.addButton(tr("Ja"), QMessageBox::YesRole);
    QPushButton* nein = frage.addButton(tr("Nein"), QMessageBox::NoRole);
    // "Nein" answers both Enter and Escape, so a hasty key press keeps the file.
    frage.setDefaultButton(nein);
    frage.setEscapeButton(nein);
    frage.exec();
    // Anything but an explicit "Ja" ends here, closing the window included.
    if (frage.clickedButton() != ja) return;
    const QString dokument = fproxy->index(zeile, fspalte_dokument).data().toString();
    const QString pfad = gib_dokumentpfad(fordner, CQString(dokument));
    const QString gezeigt = pfad.isEmpty() ? QString(fordner) + QLatin1Char('/') + dokument : pfad;
    // A link that gib_dokumentpfad accepted is removed as a link; the file it points to stays.
    if (!pfad.isEmpty() && (QFileInfo(pfad).isFile() || QFileInfo(pfad).isSymLink())) {
        if (!QFile::remove(pfad))
            CQMessageBox::critical(gib_hauptwidget(), gib_programmname(),
                                   CQString(tr("Dokument Fehler") + QStringLiteral("<BR>") +
                                            tr("Fehler beim Löschen der Datei '%1' !").arg(pfad)));
    } else {
        CQMessageBox::critical(gib_hauptwidget(), gib_programmname(),
                               CQString(tr("Dokument Fehler") + QStringLiteral("<BR>") +
                                        tr("Datei '%1' nicht vorhanden !").arg(gezeigt)));
    }
    // The row goes even when the file was missing or could not be deleted, so an entry without a
    // file can be taken off the list. The model needs the source row, which differs from zeile
    // once the table is sorted.
    fmodell->removeRow(fproxy->mapToSource(fproxy->index(zeile, 0)).row());
    emit DokumenteGeaendert();
}

void CDocument::EditDoc()
{
    if (!ist_editierbar()) return;
    const int zeile = gewaehlte_zeile();
    if (zeile < 0) return;
    const QString beschreibung = fproxy->index(zeile, 0).data().toString();
    const QString dokument = fproxy->index(zeile, fspalte_dokument).data().toString();
    CDocUpload dialog(ftabelle, this);
    CDocUpload::setze_dokumentenordner(fordner);
    dialog.setze_prefix(fprefix);
    dialog.setze_beschreibung(CQString(beschreibung));
    dialog.setze_datei(CQString(dokument));
    // The file field is locked, so only the description can change; speichere_dokument is not
    // called here and nothing is copied.
    dialog.setze_modus(true);
    if (dialog.exec() == QDialog::Accepted) {
        // Writing through the proxy reaches the right source row by itself.
        fproxy->setData(fproxy->index(zeile, 0), QString(dialog.gib_beschreibung()));
        emit DokumenteGeaendert();
    }
}

void CDocument::itemSelected(const QModelIndex& index)
{
    // Left clicks only select; the menu opens for the right button alone.
    if (!index.isValid() || !ftabelle->ist_rechte_maustaste()) return;
    RechteMaustaste(index, ftabelle->gib_kontextposition());
}

void CDocument::activatedSelected(const QModelIndex& index)
{
    if (index.isValid()) ShowDoc();
}

// The index is not used: the menu's slots look up the selected row themselves when they are
// triggered.
void CDocument::RechteMaustaste(const QModelIndex& index, const QPoint& point)
{
    (void)index;
    auto* menue = new CQMenu(this);
    // popup returns at once, so the menu has to outlive this method on the heap and delete itself
    // when closed.
    menue->setAttribute(Qt::WA_DeleteOnClose);
    const auto eintrag = [this, menue](const QString& text, const QString& status, const QString& tipp) {
        auto* aktion = new CAction(text, this);
        aktion->setStatusTip(status);
        aktion->setToolTip(tipp);
        menue->addAction(aktion);
        return aktion;
    };
    // On a locked list the menu is reduced to "Anzeigen" and "Beenden".
    if (ist_editierbar()) {
        CAction* loeschen = eintrag(tr("Löschen"), tr("Dokument entfernen"), tr("Dokument entfernen"));
        loeschen->setIcon(gib_icon_minicross());
        connect(loeschen, &QAction::triggered, this, &CDocument::DeleteDoc);
        CAction* aendern = eintrag(tr("Ändern"), tr("Beschreibung ändern"), tr("Beschreibung ändern"));
        connect(aendern, &QAction::triggered, this, &CDocument::EditDoc);
    }
    CAction* anzeigen = eintrag(tr("Anzeigen"), tr("Dokument anzeigen"), tr("Dokument anzeigen"));
    connect(anzeigen, &QAction::triggered, this, &CDocument::ShowDoc);
    // No slot is connected: choosing an entry closes the menu anyway.
    eintrag(tr("Beenden"), tr("Popup Menü schliessen"), QString());
    menue->popup(point);
}

void CDocument::slotDropFile(QStringList afilenames, bool abis_tmp)
{
    qDebug() << "- CDocument::slotDrop - ";
    if (!ist_editierbar()) return;
    int i = 0;
    // Each dropped file gets its own dialog; cancelling or failing skips that file and goes on
    // with the next.
    for (const QString& datei : afilenames) {
        ++i;
        qDebug() << QStringLiteral("Datei %1 (%2): '%3'").arg(i).arg(abis_tmp ? 1 : 0).arg(datei);
        const QFileInfo info(datei);
        const QString name = info.fileName();
        const int punkt = name.lastIndexOf(QLatin1Char('.'));
        // The proposed description is the name without its last extension: "Bericht.2.pdf" gives
        // "Bericht.2". For ".txt" it is empty, and the dialog's button stays disabled until
        // something is entered.
        const QString vorschlag = punkt < 0 ? name : name.left(punkt);
        CDocUpload dialog(ftabelle, this);
        // The folder is shared by all upload dialogs, so it is set anew before each one; another
        // list may have left its own there.
        CDocUpload::setze_dokumentenordner(fordner);
        dialog.setze_prefix(fprefix);
        dialog.setze_datei(CQString(datei));
        dialog.setze_beschreibung(CQString(vorschlag));
        dialog.setze_modus(true);
        if (dialog.exec() != QDialog::Accepted) continue;
        // With abis_tmp true the dropped source is deleted after a successful copy. On failure no
        // row is added.
        if (!dialog.speichere_dokument(&abis_tmp)) continue;
        // Only after speichere_dokument does the dialog hold the generated name such as "D002.pdf"
        // in place of the dropped path, so the row must not be built earlier.
        fuege_zeile_an(dialog.gib_beschreibung(), QString(fprefix) + QString(dialog.gib_datei()));
        ftabelle->resizeColumnsToContents();
        emit DokumenteGeaendert();
    }
}

void CDocument::add_doc() { meldung_nicht_implementiert(QStringLiteral("Dokumente anhängen")); }
