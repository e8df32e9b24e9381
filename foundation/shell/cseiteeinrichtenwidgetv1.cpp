/*
 * Leads the user from the system print dialog to the page setup dialog and turns the result into
 * label and description text. The printer is held in fprinter, which is null until the first pick
 * and is replaced whenever the print dialog is opened. Ok and Cancel merely close the window, so a
 * caller reads the printer or its description from this object while it still exists.
 */
#include "foundation/shell/cseiteeinrichtenwidgetv1.h"

#include "foundation/shell/cprinter.h"
#include "foundation/widgets/textplatz.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QSpacerItem>
#include <QToolButton>

namespace {

// The 'g' format drops trailing zeros: a margin of 10.0 is shown as "10", while 12.7 stays "12.7".
QString zahl(double wert)
{
    return QString::number(wert, 'g', -1);
}

}  // namespace

void SeiteEinrichtenDialogForm::setupUi(QDialog* dialog)
{
    if (dialog->objectName().isEmpty()) dialog->setObjectName(QStringLiteral("SeiteEinrichtenDialog"));
    dialog->resize(437, 117);
    // With the dialog as parent this layout is installed at once; the inner grid has no parent and
    // is taken over by addLayout() below.
    auto* gridLayout_2 = new QGridLayout(dialog);
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    auto* gridLayout = new QGridLayout();
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    filePathLabel = new QLabel(dialog);
    filePathLabel->setObjectName(QStringLiteral("filePathLabel"));
    gridLayout->addWidget(filePathLabel, 0, 0);
    printerLabel = new QLabel(dialog);
    printerLabel->setObjectName(QStringLiteral("printerLabel"));
    gridLayout->addWidget(printerLabel, 0, 2);
    choosePrinterButton = new QToolButton(dialog);
    choosePrinterButton->setObjectName(QStringLiteral("choosePrinterButton"));
    gridLayout->addWidget(choosePrinterButton, 0, 3);
    layoutLabel = new QLabel(dialog);
    layoutLabel->setObjectName(QStringLiteral("layoutLabel"));
    gridLayout->addWidget(layoutLabel, 1, 0);
    pageLayoutLabel = new QLabel(dialog);
    pageLayoutLabel->setObjectName(QStringLiteral("pageLayoutLabel"));
    gridLayout->addWidget(pageLayoutLabel, 1, 2);
    choosePageLayoutButton = new QToolButton(dialog);
    choosePageLayoutButton->setObjectName(QStringLiteral("choosePageLayoutButton"));
    gridLayout->addWidget(choosePageLayoutButton, 1, 3);
    gridLayout_2->addLayout(gridLayout, 0, 0, 1, 2);
    // The expanding spacer takes up extra height, which keeps the two rows at the top and the
    // buttons at the bottom.
    gridLayout_2->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 1, 0);
    buttonBox = new QDialogButtonBox(dialog);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    buttonBox->setOrientation(Qt::Horizontal);
    buttonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    gridLayout_2->addWidget(buttonBox, 2, 0);
    // Has to follow the creation of the controls, because it uses their pointers unchecked.
    retranslateUi(dialog);
    QObject::connect(buttonBox, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttonBox, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
}

void SeiteEinrichtenDialogForm::retranslateUi(QDialog* dialog)
{
    auto tr = [](const char* text) { return QCoreApplication::translate("SeiteEinrichtenDialog", text); };
    dialog->setWindowTitle(tr("Dialog"));
    filePathLabel->setText(tr("Drucker:"));
    choosePrinterButton->setText(tr("..."));
    layoutLabel->setText(tr("Seiten Layout:"));
    pageLayoutLabel->setText(QString());
    choosePageLayoutButton->setText(tr("..."));
}

CSeiteEinrichtenWidgetV1::CSeiteEinrichtenWidgetV1(QWidget* eltern)
    : QDialog(eltern), fparent(eltern), fform(new SeiteEinrichtenDialogForm)
{
    // Its controls grow to their texts when it is shown.
    lass_texte_wachsen(this);
    fform->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    connect(fform->choosePrinterButton, &QToolButton::clicked, this,
            &CSeiteEinrichtenWidgetV1::onChoosePrinterButtonClicked);
    connect(fform->choosePageLayoutButton, &QToolButton::clicked, this,
            &CSeiteEinrichtenWidgetV1::onChoosePageLayoutButtonClicked);
}

CSeiteEinrichtenWidgetV1::~CSeiteEinrichtenWidgetV1()
{
    delete fprinter;
    // Frees just the struct of pointers; the controls are children of the dialog and are deleted
    // by Qt.
    delete fform;
}

void CSeiteEinrichtenWidgetV1::onChoosePrinterButtonClicked()
{
    // The old printer goes before the dialog opens, so a pointer obtained earlier from
    // gib_drucker() is invalid from here on, even if the user then cancels.
    delete fprinter;
    fprinter = new CPrinter(QPrinter::ScreenResolution);
    QPrintDialog dialog(fprinter, fparent);
    if (dialog.exec() == QDialog::Accepted) {
        updatePrinterLabel();
        // The page setup run by updatePrinterLabel() refreshes the layout text just when accepted;
        // this call shows the new printer's layout after a cancel too.
        updatePageLayoutLabel();
    }
}

// More than a label refresh: it also opens the modal page setup, so a call blocks until the user
// has closed that dialog.
void CSeiteEinrichtenWidgetV1::updatePrinterLabel()
{
    fform->printerLabel->setText(QStringLiteral("%1").arg(fprinter ? fprinter->printerName() : QString()));
    onChoosePageLayoutButtonClicked();
}

void CSeiteEinrichtenWidgetV1::onChoosePageLayoutButtonClicked()
{
    // Without a printer the dialog works on a printer of its own.
    QPageSetupDialog dialog(fprinter, fparent);
    if (dialog.exec() == QDialog::Accepted) updatePageLayoutLabel();
}

void CSeiteEinrichtenWidgetV1::updatePageLayoutLabel()
{
    if (!fprinter) return;
    const QPageLayout layout = fprinter->pageLayout();
    const QMarginsF r = layout.margins();
    const QMarginsF m = layout.minimumMargins();
    const QString ausrichtung =
        layout.orientation() == QPageLayout::Landscape ? tr("Querformat") : tr("Hochformat");
    // Each half numbers its placeholders from %1 and is filled before the two are joined; for
    // example "A4, Hochformat, (Links: 10 ..." on the first line and the minimum margins on the
    // second.
    fform->pageLayoutLabel->setText(
        QStringLiteral("%1, %2, (Links: %3 Rechts: %4 Oben: %5 Unten: %6)\n")
            .arg(layout.pageSize().name(), ausrichtung, zahl(r.left()), zahl(r.right()), zahl(r.top()),
                 zahl(r.bottom())) +
        QStringLiteral("Minimum Marg. Links: %1 Rechts: %2 Oben: %3 Unten: %4")
            .arg(zahl(m.left()), zahl(m.right()), zahl(m.top()), zahl(m.bottom())));
}

QString CSeiteEinrichtenWidgetV1::printerDescription() const
{
    if (!fprinter) return QStringLiteral("? kein Drucker zugeordnet ?");
    const QPageLayout layout = fprinter->pageLayout();
    const QMarginsF r = layout.margins();
    const QMarginsF m = layout.minimumMargins();
    const QString ausrichtung =
        layout.orientation() == QPageLayout::Landscape ? tr("Querformat") : tr("Hochformat");
    // The printer name is filled into a piece of its own, so a "%1" inside the name cannot be
    // mistaken for a placeholder of the later pieces.
    return QStringLiteral("Drucker: '%1'").arg(fprinter->printerName()) +
           QStringLiteral(" %1, %2, Margins (Links: %3 Rechts: %4 Oben: %5 Unten: %6)")
               .arg(layout.pageSize().name(), ausrichtung, zahl(r.left()), zahl(r.right()), zahl(r.top()),
                    zahl(r.bottom())) +
           QStringLiteral(" Minimum Margins (Links: %1 Rechts: %2 Oben: %3 Unten: %4)")
               .arg(zahl(m.left()), zahl(m.right()), zahl(m.top()), zahl(m.bottom()));
}
