/*
 * Keeps the list of printers with their page layouts, lets the user edit it in a table and prints
 * test pages. The constructor reads the saved definitions into fliste, and the table is rebuilt
 * from that list after changes. Edits act on the printers at once and set fgeaendert; Ok then
 * writes the definitions to the settings, while Cancel or closing reads them again. The default,
 * current, PDF and test printers are plain pointers, mostly into the list, so they must be cleared
 * before a printer leaves it. A test page is either painted directly or shown in a window made by
 * a registered factory.
 */
#include "foundation/shell/cseiteeinrichtenwidget.h"

#include "foundation/core/fangen.h"
#include "foundation/core/io/cqiozeileexcel.h"
#include "foundation/shell/caction.h"
#include "foundation/shell/camisc.h"
#include "foundation/shell/cprinter.h"
#include "foundation/shell/cqmenu.h"
#include "foundation/shell/cqtableview.h"
#include "foundation/shell/dpagesetup.h"
#include "foundation/shell/einstellung.h"
#include "foundation/shell/widgethilfen.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/verzeichnisse.h"
#include "foundation/widgets/pixmaps.h"
#include "foundation/widgets/textplatz.h"

#include <QCloseEvent>
#include <QDebug>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QSortFilterProxyModel>
#include <QSpacerItem>
#include <QTemporaryFile>
#include <QTextStream>
#include <QTimer>

namespace {

constexpr double MM_PRO_ZOLL = 25.4;

// The static is created on the first call, so a factory can be registered at any point of the
// program start. It is empty until then.
TestdruckFensterFabrik& fensterfabrik()
{
    static TestdruckFensterFabrik fabrik;
    return fabrik;
}

void zeige_warnung(QWidget* eltern, const QString& titel, const QString& text)
{
    CQMessageBox::warning(eltern, CQString(titel), CQString(text), QMessageBox::Ok);
}

bool ist_systemstandarddrucker(const CPrinter* drucker)
{
    // An empty name means that the system has no default printer. Without that check a printer
    // with an empty name would count as the default.
    const QString standard = QPrinterInfo::defaultPrinterName();
    return drucker && !standard.isEmpty() && drucker->printerName() == standard;
}

// Target rectangle in device pixels as the PDF printing computes it.
QRectF gib_zielrechteck(CPrinter* drucker, QPainter& maler)
{
    // pageLayout() returns a copy, so changing its units leaves the printer's own layout as it is.
    QPageLayout layout = drucker->pageLayout();
    layout.setUnits(QPageLayout::Millimeter);
    const QMarginsF rand = layout.margins();
    const QMarginsF minimum = layout.minimumMargins();
    // The painter must already be active on the printer, because the resolution is taken from its
    // device.
    const double dpi_x = maler.device()->logicalDpiX();
    const double dpi_y = maler.device()->logicalDpiY();
    double off_x = 0;
    double off_y = 0;
    // The offset is needed when the left or top minimum is zero or less; otherwise it stays 0. It
    // is the margin less the minimum and the start of the page rectangle: 20 mm, 0 mm and 10 mm
    // leave 10 mm, about 38 pixels at 96 dpi.
    if (minimum.left() <= 0 || minimum.top() <= 0) {
        const QRectF seite_mm = drucker->pageRect(QPrinter::Millimeter);
        off_x = (rand.left() - minimum.left() - seite_mm.x()) / MM_PRO_ZOLL * dpi_x;
        off_y = (rand.top() - minimum.top() - seite_mm.y()) / MM_PRO_ZOLL * dpi_y;
    }
    const QRectF papier = drucker->paperRect(QPrinter::DevicePixel);
    // The size is the paper less both margins. For a width of 210 mm with margins of 20 and 10 mm,
    // 180 mm remain, about 680 pixels at 96 dpi.
    return QRectF(off_x, off_y,
                  papier.width() - (rand.left() + rand.right()) / MM_PRO_ZOLL * dpi_x,
                  papier.height() - (rand.top() + rand.bottom()) / MM_PRO_ZOLL * dpi_y);
}

}  // namespace

// Replaces an earlier factory. An empty one takes it away again, and the web test page then ends
// with a warning.
void setze_testdruck_fenster_fabrik(TestdruckFensterFabrik fabrik)
{
    fensterfabrik() = std::move(fabrik);
}

bool ist_testdruck_fenster_fabrik_gesetzt()
{
    return static_cast<bool>(fensterfabrik());
}

// ---------------------------------------------------------------------------
// Form

void SeitenEinrichtenForm::setupUi(QDialog* dialog)
{
    if (dialog->objectName().isEmpty()) dialog->setObjectName(QStringLiteral("SeitenEinrichten"));
    dialog->resize(610, 445);
    auto* gridLayout = new QGridLayout(dialog);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    // Holds the place in the grid until the constructor of CSeiteEinrichtenWidget puts its own
    // table there.
    printertableView = new QTableView(dialog);
    printertableView->setObjectName(QStringLiteral("printertableView"));
    QSizePolicy politik(QSizePolicy::Expanding, QSizePolicy::Expanding);
    politik.setVerticalStretch(1);
    printertableView->setSizePolicy(politik);
    printertableView->setMinimumWidth(592);
    gridLayout->addWidget(printertableView, 0, 0, 1, 2);
    error_text = new QLabel(dialog);
    error_text->setObjectName(QStringLiteral("error_text"));
    QPalette farben = error_text->palette();
    // Red is set for active and inactive windows alike, so the message does not change colour when
    // the dialog loses the focus.
    farben.setColor(QPalette::Active, QPalette::WindowText, QColor(255, 0, 0));
    farben.setColor(QPalette::Inactive, QPalette::WindowText, QColor(255, 0, 0));
    farben.setColor(QPalette::Disabled, QPalette::WindowText, QColor(120, 120, 120));
    error_text->setPalette(farben);
    error_text->setWordWrap(false);
    gridLayout->addWidget(error_text, 1, 0, 1, 2);
    gridLayout->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Expanding), 2, 0);
    addprinterButton = new QPushButton(dialog);
    addprinterButton->setObjectName(QStringLiteral("addprinterButton"));
    gridLayout->addWidget(addprinterButton, 3, 0);
    buttonBox = new QDialogButtonBox(dialog);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    buttonBox->setOrientation(Qt::Horizontal);
    buttonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    gridLayout->addWidget(buttonBox, 3, 1);
    // Must come after the widgets have been created, because it uses their pointers.
    retranslateUi(dialog);
    // These connections are made before those of the constructor, so accept() or reject() runs
    // before the handler that saves or rereads. The handler still finishes before a running exec()
    // returns.
    QObject::connect(buttonBox, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttonBox, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
}

void SeitenEinrichtenForm::retranslateUi(QDialog* dialog)
{
    // Hides any other tr() so that the texts are looked up in the context "SeitenEinrichten".
    auto tr = [](const char* text) { return QCoreApplication::translate("SeitenEinrichten", text); };
    dialog->setWindowTitle(tr("Drucker und Seiten einrichten"));
    // The text is not meant to be read: zeige_druckerliste() hides the label or gives it a real
    // message.
    error_text->setText(tr("TextLabel"));
    addprinterButton->setText(tr("Drucker hinzufügen"));
    buttonBox->setToolTip(tr("Änderungen übernehmen und speichern"));
}

// ---------------------------------------------------------------------------
// Construction

CSeiteEinrichtenWidget::CSeiteEinrichtenWidget(QWidget* eltern)
    : QDialog(eltern), fparent(eltern), fform(new SeitenEinrichtenForm), fliste(new CDruckerListe(this))
{
    // Its controls grow to their texts when it is shown.
    lass_texte_wachsen(this);
    fform->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowIcon(gib_icon(CQString("print"), false));

    // Takes over the size policy of the plain table before replacing it. The form's pointer is
    // changed as well, so that it refers to the table in use.
    ftabelle = new CQTableView(this, 0);
    ftabelle->setSizePolicy(fform->printertableView->sizePolicy());
    ersetze_widget(fform->printertableView, ftabelle);
    fform->printertableView = ftabelle;
    // The order is shared with the texts in zeige_druckerliste(), which fills twelve columns by
    // position and treats 4 to 7 as the margins. Column 0 must stay the printer name, because
    // gib_gewaehlten_drucker() searches by it.
    const char* const koepfe[] = {"Drucker",         "Default",          "Format",         "Ausrichtung",
                                  "Rand links",      "Rand rechts",      "Rand oben",      "Rand unten",
                                  "Min. Rand links", "Min. Rand rechts", "Min. Rand oben", "Min. Rand unten"};
    for (const char* kopf : koepfe) ftabelle->fuege_spalte_an(CQString(tr(kopf)), -1);
    ftabelle->setze_spaltenbreiten();
    // slot_tabrowSelected() handles both mouse buttons, so right clicks have to arrive there too.
    ftabelle->setze_rechtsklick_klickt(true);

    connect(fform->addprinterButton, &QPushButton::clicked, this,
            &CSeiteEinrichtenWidget::onChoosePrinterButtonClicked);
    connect(ftabelle, SIGNAL(clicked(const QModelIndex&)), this, SLOT(slot_tabrowSelected(const QModelIndex&)));
    connect(fform->buttonBox, &QDialogButtonBox::accepted, this, &CSeiteEinrichtenWidget::onChooseAcceptClicked);
    connect(fform->buttonBox, &QDialogButtonBox::rejected, this, &CSeiteEinrichtenWidget::onChooseRejectClicked);

    if (QPushButton* abbrechen = fform->buttonBox->button(QDialogButtonBox::Cancel))
        abbrechen->setToolTip(tr("Änderungen verwerfen, Druckerdefinitionen aus Steuerdaten neu lesen. "
                                 "Diese Aktion erfolgt auch beim Schließen des Fensters"));
    ftabelle->setze_tooltip(CQString(tr("Linke Maustaste: Druckereinstellungen ändern.") + QLatin1Char('\n') +
                                     tr("Rechte Maustaste: weitere Funktionen")));

    // Comes last because reading also fills the table, which needs its columns by then.
    lese_druckerdefinitionen(true);
}

CSeiteEinrichtenWidget::~CSeiteEinrichtenWidget()
{
    // The form is deleted by hand, while the list object was given this dialog as its parent.
    delete fform;
    fliste->loesche_alle(true);
    // data() is null if no test window is set, and deleting null does nothing.
    delete ftestfenster.data();
}

// ---------------------------------------------------------------------------
// Reading, showing, saving

void CSeiteEinrichtenWidget::vergiss_drucker(const CPrinter* drucker)
{
    // Call this before a printer of the list is deleted, so that none of the four pointers is left
    // pointing to it. Pointers to other printers keep their value.
    if (!drucker) return;
    if (faktueller_drucker == drucker) faktueller_drucker = nullptr;
    if (fstandarddrucker == drucker) fstandarddrucker = nullptr;
    if (fpdfdrucker == drucker) fpdfdrucker = nullptr;
    if (ftestdrucker == drucker) ftestdrucker = nullptr;
}

void CSeiteEinrichtenWidget::lese_druckerdefinitionen(bool erzwingen)
{
    // The old flag has to be read before it is cleared. Without changes and without force the
    // method ends here, so Cancel on an unedited list costs nothing.
    const bool lesen = erzwingen || fgeaendert;
    fgeaendert = false;
    if (!lesen) return;

    setze_wartecursor(true, false);
    // The separator is set for the class and not for one object, so it must be in place before the
    // lines below are parsed.
    CQIOZeileExcel::setze_trennzeichen(';');
    const QList<QPrinterInfo> installiert = QPrinterInfo::availablePrinters();

    // The pointers are cleared while the printers still exist. This also catches a test printer
    // from the list, whereas one outside the list stays set.
    for (CPrinter* drucker : fliste->gib_liste()) vergiss_drucker(drucker);
    fliste->loesche_alle(true);
    fpdfdrucker = fstandarddrucker = faktueller_drucker = nullptr;

    // A printer refused as a duplicate is deleted; the first one stays.
    auto aufnehmen = [this](CPrinter* drucker, const CQIOZeileExcel& zeile) -> CPrinter* {
        // A non-null result is the entry already in the list; null means that the new printer was
        // added.
        if (fliste->fuege_drucker_hinzu(drucker)) {
            delete drucker;
            return nullptr;
        }
        // A definition that cannot be applied leads to a warning, but the printer stays in the
        // list. If several saved lines carry the default flag, the last one read sets
        // fstandarddrucker.
        if (drucker->setze_definition(zeile)) {
            if (drucker->ist_default()) fstandarddrucker = drucker;
        } else {
            CQCat::gib_instanz()->warn(drucker->gib_fehlertext());
        }
        return drucker;
    };

    for (const QString& text : lese_druckerzeilen()) {
        CQIOZeileExcel zeile;
        zeile.lese_zeile(CQString(text), true);
        // Lines with fewer than eight fields are skipped without a message.
        if (zeile.gib_anzahl() < 8) continue;
        const CQString name = zeile.gib_element(0);
        if (name == CPrinter::gib_pdf_name()) {
            auto* drucker = new CPrinter(QPrinter::ScreenResolution);
            drucker->setze_pdf_ausgabe();
            // A second PDF line gives null here and leaves the first PDF printer in place.
            if (CPrinter* aufgenommen = aufnehmen(drucker, zeile)) fpdfdrucker = aufgenommen;
            continue;
        }
        // A saved printer is taken over only if it is installed now. Otherwise it is missing from
        // the list, and the next save of a changed list removes its definition from the settings
        // too.
        for (const QPrinterInfo& info : installiert)
            if (info.printerName() == name) aufnehmen(new CPrinter(info, QPrinter::ScreenResolution), zeile);
    }

    // The list is given a PDF printer even if the settings hold none. If the list finds an equal
    // entry, that one is used and the new object deleted.
    if (!fpdfdrucker) {
        auto* drucker = new CPrinter(QPrinter::ScreenResolution);
        drucker->setze_pdf_ausgabe();
        if (CPrinter* vorhanden = fliste->fuege_drucker_hinzu(drucker)) {
            delete drucker;
            fpdfdrucker = vorhanden;
        } else {
            fpdfdrucker = drucker;
        }
        // The added printer is not in the settings yet. The flag makes Ok save it.
        fgeaendert = true;
    }

    zeige_druckerliste();
    setze_wartecursor(false, false);
    if (erzwingen) CQCat::gib_instanz()->info(CQString(tr("Druckerdefinitionen eingelesen.")));
}

void CSeiteEinrichtenWidget::zeige_druckerliste()
{
    ftabelle->loesche_alle_zeilen();
    // The rows receive a pointer to this list, so it is filled before the first row is created.
    fspaltentypen.clear();
    for (int spalte = 4; spalte <= 7; ++spalte) fspaltentypen.append(qMakePair(spalte, 6));
    for (CPrinter* drucker : fliste->gib_liste()) {
        // Works on a copy in millimetres; the units of the printer itself do not change.
        QPageLayout layout = drucker->pageLayout();
        layout.setUnits(QPageLayout::Millimeter);
        const QMarginsF r = layout.margins();
        const QMarginsF m = layout.minimumMargins();
        auto* zeile = new CTabellenZeile;
        zeile->tabellenzeile_anlegen(ftabelle, &fspaltentypen, false);
        // Same order as the column headings in the constructor. A new column needs an entry in
        // both places and a higher limit in the loop below.
        const QString texte[] = {drucker->gib_anzeigename(),
                                 drucker->ist_default() ? tr("Default") : QString(),
                                 layout.pageSize().name(),
                                 layout.orientation() == QPageLayout::Portrait ? tr("Hochformat") : tr("Querformat"),
                                 gib_mm_text(r.left()),
                                 gib_mm_text(r.right()),
                                 gib_mm_text(r.top()),
                                 gib_mm_text(r.bottom()),
                                 gib_mm_text(m.left()),
                                 gib_mm_text(m.right()),
                                 gib_mm_text(m.top()),
                                 gib_mm_text(m.bottom())};
        for (int spalte = 0; spalte < 12; ++spalte)
            zeile->tabellenzeile_setze_text(spalte, CQString(texte[spalte]));
    }
    ftabelle->passe_spaltenbreiten_an(false);
    ftabelle->setze_sortierindikator(0);
    // Nothing is selected after a rebuild, so gib_gewaehlten_drucker() returns null until the user
    // picks a row again.
    ftabelle->clearSelection();
    fform->error_text->hide();
    CQString meldung;
    // The line in red appears only while there is no default printer. The short form of the
    // message is used, without the hint to the menu that leads here.
    if (!gib_standarddrucker(meldung, true)) {
        fform->error_text->setText(meldung);
        fform->error_text->show();
    }
}

void CSeiteEinrichtenWidget::onChooseAcceptClicked()
{
    if (fgeaendert) {
        // Each slot is emptied first so that a shorter list leaves no old entries behind: after
        // deleting one of three printers, slots 1 and 2 are written and slot 3 stays empty.
        for (int slot = 1; slot <= MAX_DRUCKER; ++slot) setze_einstellung(gib_druckerschluessel(slot), CQString());
        int slot = 1;
        for (CPrinter* drucker : fliste->gib_liste()) {
            // Printers beyond the last slot are not saved.
            if (slot > MAX_DRUCKER) break;
            setze_einstellung(gib_druckerschluessel(slot++), drucker->gib_definitionszeile());
        }
    }
    // With the flag cleared, a later Cancel or close finds nothing to discard.
    fgeaendert = false;
}

void CSeiteEinrichtenWidget::onChooseRejectClicked()
{
    // Not forced, so the settings are read again only if something was changed.
    lese_druckerdefinitionen(false);
}

void CSeiteEinrichtenWidget::closeEvent(QCloseEvent* ereignis)
{
    // Closing the window discards changes in the same way as Cancel.
    lese_druckerdefinitionen(false);
    QWidget::closeEvent(ereignis);
}

int CSeiteEinrichtenWidget::exec()
{
    // Printers handed out by this class can have been altered since the last call, so the table is
    // built anew before the dialog opens.
    zeige_druckerliste();
    return QDialog::exec();
}

// ---------------------------------------------------------------------------
// Services for the report viewer

CPrinter* CSeiteEinrichtenWidget::gib_standarddrucker(CQString& meldung, bool ohne_hinweis)
{
    // meldung is left untouched when a printer is found. The printer belongs to the list, so do
    // not keep the pointer beyond the next reading of the definitions, which rebuilds that list.
    if (fstandarddrucker) return fstandarddrucker;
    const QString programm = gib_programmname();
    QString text = fliste->gib_anzahl() == 0 ? tr("Es sind keine %1-Drucker zugeordnet.").arg(programm)
                                             : tr("Es ist kein %1-Drucker als Standarddrucker zugeordnet.").arg(programm);
    if (!ohne_hinweis) text += QLatin1Char('\n') + tr("Siehe %1 Datei->Seite einrichten").arg(programm);
    meldung = CQString(text);
    return nullptr;
}

CQString CSeiteEinrichtenWidget::beschreibe_drucker(CPrinter* drucker, bool ohne_minimum)
{
    // Null stands for the default printer; if there is none either, a fixed text is returned.
    if (!drucker) drucker = fstandarddrucker;
    if (!drucker) return CQString(QStringLiteral("? kein Drucker zugeordnet ?"));
    QPageLayout layout = drucker->pageLayout();
    layout.setUnits(QPageLayout::Millimeter);
    const QMarginsF r = layout.margins();
    const QMarginsF m = layout.minimumMargins();
    QString text = QStringLiteral("Drucker: '%1'").arg(drucker->gib_anzeigename());
    // The values go in with one arg() call, so a percent sign with a digit in a page name is not
    // taken for a place marker. The printer name was inserted in a string of its own for the same
    // effect.
    text += QStringLiteral(" %1, %2, Margins (Links: %3 Rechts: %4 Oben: %5 Unten: %6)")
                .arg(layout.pageSize().name(),
                     layout.orientation() == QPageLayout::Portrait ? tr("Hochformat") : tr("Querformat"),
                     gib_mm_text(r.left()), gib_mm_text(r.right()), gib_mm_text(r.top()), gib_mm_text(r.bottom()));
    if (!ohne_minimum)
        text += QStringLiteral(" Minimum Margins (Links: %1 Rechts: %2 Oben: %3 Unten: %4)")
                    .arg(gib_mm_text(m.left()), gib_mm_text(m.right()), gib_mm_text(m.top()),
                         gib_mm_text(m.bottom()));
    if (drucker->ist_dateidrucker()) text += QStringLiteral(" Ausgabedatei: %1").arg(drucker->gib_ausgabedatei());
    return CQString(text);
}

void CSeiteEinrichtenWidget::gib_testdrucker_frei()
{
    // ftestdrucker is cleared only if it points to the printer owned here; one from the list stays
    // set. release() then gives up ownership, so the delayed deletion cannot meet a second one.
    if (feigener_testdrucker && ftestdrucker == feigener_testdrucker.get()) ftestdrucker = nullptr;
    // The viewer may still be inside its print notification: release later.
    if (CPrinter* alt = feigener_testdrucker.release())
        QTimer::singleShot(0, [alt]() { delete alt; });
}

CPrinter* CSeiteEinrichtenWidget::gib_testdrucker(CQString& meldung)
{
    // A test printer is valid only as long as its window exists. Once that is gone the printer is
    // dropped, and the caller gets null and a message.
    if (!ftestfenster) {
        gib_testdrucker_frei();
        ftestdrucker = nullptr;
    }
    if (!ftestdrucker) meldung = CQString(tr("Testdrucker nicht zugeordnet zugeordnet."));
    return ftestdrucker;
}

void CSeiteEinrichtenWidget::setze_testdrucker(CPrinter* drucker)
{
    // Needed for the printer owned here: without this return it would be marked for deletion and
    // then taken over again, leaving a pointer to a deleted object.
    if (drucker == ftestdrucker) return;
    gib_testdrucker_frei();
    ftestdrucker = drucker;
    // A printer outside the list becomes the property of this dialog. One from the list does not,
    // or it would be deleted twice.
    if (drucker && !fliste->gib_liste().contains(drucker)) feigener_testdrucker.reset(drucker);
}

void CSeiteEinrichtenWidget::setze_testfenster(QObject* fenster)
{
    // An earlier test window is replaced, but setting the same one again must not remove it.
    if (ftestfenster && ftestfenster != fenster) ftestfenster->deleteLater();
    ftestfenster = fenster;
}

void CSeiteEinrichtenWidget::testdruck_beendet()
{
    // Without a window there is no test to finish, so a repeated call does nothing.
    if (!ftestfenster) return;
    CQCat::gib_instanz()->info(CQString(
        tr("Testdruck auf Drucker '%1' erfolgt").arg(ftestdrucker ? ftestdrucker->gib_anzeigename() : QString())));
    // The call may come from the window itself, so it is deleted later from the event loop. The
    // message above has to come first, because it needs ftestdrucker.
    ftestfenster->deleteLater();
    ftestfenster = nullptr;
    gib_testdrucker_frei();
    // Also clears a printer of the list, which the call above leaves set.
    ftestdrucker = nullptr;
}

// ---------------------------------------------------------------------------
// Adding, page layout, table

void CSeiteEinrichtenWidget::onChoosePrinterButtonClicked()
{
    // The limit equals the number of slots in the settings, so a printer added here does not go
    // beyond what Ok can save.
    if (fliste->gib_anzahl() >= MAX_DRUCKER) {
        zeige_warnung(this, tr("Drucker zuordnen"), tr("Es sind maximal %1 Drucker zulässig!").arg(MAX_DRUCKER));
        return;
    }
    // Serves just to pick a name. Other choices made in the print dialog are not carried over to
    // the new printer.
    QPrinter auswahl;
    QPrintDialog dialog(&auswahl, fparent);
    if (dialog.exec() != QDialog::Accepted) return;

    fgeaendert = true;
    auto* neu = new CPrinter(QPrinterInfo::printerInfo(auswahl.printerName()), QPrinter::ScreenResolution);
    // If the printer is already listed, its entry is used and goes on to the page setup instead of
    // the new object.
    if (CPrinter* vorhanden = fliste->fuege_drucker_hinzu(neu)) {
        delete neu;
        faktueller_drucker = vorhanden;
    } else {
        faktueller_drucker = neu;
    }
    // A default already chosen is kept. Otherwise the picked printer becomes the default only if
    // the system uses it as its default as well.
    if (!fstandarddrucker && ist_systemstandarddrucker(faktueller_drucker)) {
        faktueller_drucker->setze_default(true);
        fstandarddrucker = faktueller_drucker;
    }
    onChoosePageLayoutButtonClicked();
}

void CSeiteEinrichtenWidget::onChoosePageLayoutButtonClicked()
{
    if (!faktueller_drucker) return;
    const QString titel = tr("Seite einrichten - Drucker %1").arg(faktueller_drucker->gib_anzeigename());
    int ergebnis = QDialog::Rejected;
    // Printers that write to a file get the dialog of this program, the others that of Qt. Both
    // receive the printer itself and not a copy.
    if (faktueller_drucker->ist_dateidrucker()) {
        DPageSetupDialog dialog(faktueller_drucker, this);
        dialog.setWindowTitle(titel);
        ergebnis = dialog.exec();
    } else {
        QPageSetupDialog dialog(faktueller_drucker, fparent);
        dialog.setWindowTitle(titel);
        ergebnis = dialog.exec();
    }
    // A cancelled dialog does not set the flag, but it does not clear one set earlier either.
    if (ergebnis == QDialog::Accepted) {
        fgeaendert = true;
        zeige_druckerliste();
    }
}

CPrinter* CSeiteEinrichtenWidget::gib_gewaehlten_drucker() const
{
    // Goes through the rows from the top and takes the first with a selected cell: with cells in
    // rows 2 and 4 it is row 2. The printer is found by the text in column 0, which must therefore
    // be its display name.
    QItemSelectionModel* auswahl = ftabelle->selectionModel();
    if (!auswahl || !ftabelle->model()) return nullptr;
    const int zeilen = ftabelle->model()->rowCount();
    for (int zeile = 0; zeile < zeilen; ++zeile) {
        bool getroffen = false;
        for (const QModelIndex& index : auswahl->selectedIndexes())
            if (index.row() == zeile) getroffen = true;
        if (getroffen) return fliste->suche_drucker(CQString(ftabelle->gib_zellwert(zeile, 0).toString()));
    }
    return nullptr;
}

void CSeiteEinrichtenWidget::slot_tabrowSelected(const QModelIndex&)
{
    // The index is not used. The slots called from here find the printer through the selection,
    // and the menu entries do so when they are chosen.
    if (!ftabelle->ist_rechte_maustaste()) {
        slot_configPrinter();
        return;
    }
    // Menu and entries go with the menu when it closes.
    auto* menu = new CQMenu(ftabelle);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    auto eintrag = [&](const QString& icon, const QString& text, const QString& status, const QString& tipp,
                       void (CSeiteEinrichtenWidget::*slot)()) {
        CAction* aktion = icon.isEmpty() ? new CAction(text, menu)
                                         : new CAction(gib_icon(CQString(icon), false), text, menu);
        aktion->setStatusTip(status);
        aktion->setToolTip(tipp);
        connect(aktion, &QAction::triggered, this, slot);
        menu->addAction(aktion);
    };
    eintrag(QStringLiteral("configure"), tr("Seite einrichten"), tr("Druckereinstellungen ändern"),
            tr("Einstellungen dieses Drucker bearbeiten"), &CSeiteEinrichtenWidget::slot_configPrinter);
    eintrag(QString(), tr("Setzen Default-Drucker"), tr("Diesen Drucker als Default setzen"),
            tr("Diesen Drucker als Default für %1 setzen").arg(gib_programmname()),
            &CSeiteEinrichtenWidget::slot_setzeDefault);
    eintrag(QStringLiteral("print"), tr("Testseite drucken (WE)"), tr("Testseite drucken (WE)"),
            tr("HTML Testseite drucken (QWebengine)"), &CSeiteEinrichtenWidget::slot_druckeTestseiteWE);
    eintrag(QStringLiteral("print"), tr("Testseite drucken (QD)"), tr("Testseite drucken (QD)"),
            tr("Testseite drucken (QTextDocument)"), &CSeiteEinrichtenWidget::slot_druckeTestseite);
    eintrag(QStringLiteral("minicross"), tr("Drucker löschen"), tr("Entfernen der Druckerkonfiguration"),
            tr("Entfernen der Konfiguration dieses Druckers"), &CSeiteEinrichtenWidget::slot_deletePrinter);
    // popup() returns at once, so the menu must outlive this method and cannot be a local object.
    menu->popup(ftabelle->gib_kontextposition());
}

void CSeiteEinrichtenWidget::slot_configPrinter()
{
    CPrinter* drucker = gib_gewaehlten_drucker();
    if (!drucker) return;
    faktueller_drucker = drucker;
    onChoosePageLayoutButtonClicked();
}

void CSeiteEinrichtenWidget::slot_setzeDefault()
{
    CPrinter* drucker = gib_gewaehlten_drucker();
    if (!drucker) return;
    // The flag is changed through the list by display name, and the pointer follows what the list
    // returns. The rebuilt table then shows the new default.
    fstandarddrucker = fliste->setze_default_drucker(drucker->gib_anzeigename());
    fgeaendert = true;
    zeige_druckerliste();
}

void CSeiteEinrichtenWidget::slot_deletePrinter()
{
    CPrinter* drucker = gib_gewaehlten_drucker();
    if (!drucker) return;
    // The file printer has to stay; reading the definitions would create a PDF printer again
    // anyway.
    if (drucker->ist_dateidrucker()) {
        zeige_warnung(this, tr("Drucker löschen"), tr("Der Dateidrucker kann nicht entfernt werden!"));
        return;
    }
    // The name is copied because the printer may no longer exist when the list has finished
    // removing it.
    const CQString name(drucker->printerName());
    // Removal goes by name, so the pointers to each printer with that name are cleared first, file
    // printers excepted. If the default was among them, the line in red appears.
    for (CPrinter* p : fliste->gib_liste())
        if (!p->ist_dateidrucker() && p->printerName() == name) vergiss_drucker(p);
    fliste->entferne_drucker(name);
    fgeaendert = true;
    zeige_druckerliste();
}

// ---------------------------------------------------------------------------
// Test pages

QString CSeiteEinrichtenWidget::ersetze_platzhalter(const QString& zeile, const QString& schluessel,
                                                    const QString& wert)
{
    // One pass from left to right, so that a word that starts another one
    // (or the inserted value) is never touched.
    static const QRegularExpression muster(QStringLiteral("(\\$\\w*)"));
    // Text between the matches is copied. A match equal to the key is replaced, and other words
    // beginning with $ are left out: with the key $DRUCKER and the value P, "[$DRUCKER][$X]"
    // becomes "[P][]". $DRUCKER2 is a longer word and does not match the key.
    QString ergebnis;
    int pos = 0;
    auto treffer = muster.globalMatch(zeile);
    while (treffer.hasNext()) {
        const QRegularExpressionMatch m = treffer.next();
        ergebnis += zeile.midRef(pos, m.capturedStart() - pos);
        if (m.captured(1) == schluessel) ergebnis += wert;
        pos = m.capturedEnd();
    }
    ergebnis += zeile.midRef(pos);
    return ergebnis;
}

void CSeiteEinrichtenWidget::slot_druckeTestseiteWE()
{
    CPrinter* drucker = gib_gewaehlten_drucker();
    if (!drucker) return;
    // The printer comes from the list, so it is only noted and not owned. The report window can
    // ask for it later through gib_testdrucker().
    setze_testdrucker(drucker);
    // A file printer needs its output file first; if none is chosen, the test ends here.
    if (drucker->ist_dateidrucker() && !drucker->waehle_pdf_ausgabedatei(this)) return;

    const QString pfad = suche_support_datei(QStringLiteral("HTML_Testseite.html"), true, true);
    QFile vorlage(pfad);
    if (pfad.isEmpty() || !vorlage.open(QIODevice::ReadOnly | QIODevice::Text)) {
        CQCat::gib_instanz()->error(CQString(QObject::tr("Konnte Support Datei '%1' nicht oeffnen.").arg(pfad)));
        return;
    }
    const QString beschreibung = beschreibe_drucker(drucker, true);
    QString inhalt;
    QTextStream lesen(&vorlage);
    while (!lesen.atEnd())
        inhalt += ersetze_platzhalter(lesen.readLine(), QStringLiteral("$DRUCKER"), beschreibung) + QLatin1Char('\n');

    // If no temporary file can be created, the template itself is shown with its placeholders
    // unfilled.
    QString datei = pfad;
    QTemporaryFile temp(QDir::tempPath() + QStringLiteral("/HTML_Testseite_XXXXXX.html"));
    // The window reads the file after this method has returned, so it must not vanish with the
    // local object.
    temp.setAutoRemove(false);
    if (temp.open()) {
        temp.write(inhalt.toUtf8());
        // Closing writes out what is still buffered before the window opens the file.
        temp.close();
        datei = temp.fileName();
    }

    if (!fensterfabrik()) {
        CQCat::gib_instanz()->warn(CQString(tr("Kein Berichtsfenster für den Testdruck vorhanden.")));
        return;
    }
    // The window is noted only after the factory has returned. A window that called
    // gib_testdrucker() during its creation could find none noted and lose the printer set above,
    // so it has to ask later.
    setze_testfenster(fensterfabrik()(gib_hauptwidget(), tr("Testdruck"), datei));
}

void CSeiteEinrichtenWidget::slot_druckeTestseite()
{
    CPrinter* drucker = gib_gewaehlten_drucker();
    if (!drucker) return;
    setze_testdrucker(drucker);
    if (drucker->ist_dateidrucker() && !drucker->waehle_pdf_ausgabedatei(this)) return;

    QPainter maler;
    // Starting the painter opens the output. This can fail if another program still holds the
    // output file, which is why the message asks about it.
    if (!maler.begin(drucker)) {
        CQCat::gib_instanz()->error(
            CQString(tr("Verbindung zu Drucker '%1' fehlgeschlagen. Ist Ausgabedatei noch geöffnet?")
                         .arg(drucker->gib_anzeigename())));
        return;
    }
    qDebug().noquote() << QStringLiteral("Testdruck auf Drucker '%1' %2")
                              .arg(drucker->gib_anzeigename(), beschreibe_drucker(drucker, false));
    // Needs the painter begun above, since the resolution comes from it.
    const QRectF ziel = gib_zielrechteck(drucker, maler);
    // The pattern fills the target area, so its edges show on paper where the margins lie.
    maler.setBrush(QBrush(Qt::DiagCrossPattern));
    maler.drawRect(ziel);
    // A white box covers the pattern to keep the text readable. It lies 10 pixels inside the area:
    // a start of 38 and a width of 680 give a box from 48 with a width of 660.
    maler.setBrush(QBrush(Qt::white, Qt::SolidPattern));
    const QRectF kasten(ziel.x() + 10, ziel.y() + 10, ziel.width() - 20, 60);
    maler.drawRect(kasten);
    maler.drawText(QPointF(kasten.x() + 10, kasten.y() + 20),
                   tr("Drucker-Testseite %1").arg(beschreibe_drucker(drucker, true)));
    // Ending the painter completes the print job, so it comes before the message that reports
    // success.
    maler.end();
    CQCat::gib_instanz()->info(
        CQString(tr("Testdruck auf Drucker '%1' erfolgt").arg(drucker->gib_anzeigename())));
}
