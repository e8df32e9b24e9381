/*
 * Builds a modal choice of one entry from a drop-down list, with two explanatory lines above and
 * Ok and Cancel below. The dialog fills in neither explanation nor list and stores no result: the
 * caller sets them through the public pointers before running it and reads the list afterwards.
 */
#include "zevav/master/ciauswahljahr.h"

#include "foundation/widgets/ccombobox.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>

namespace {

QString tr_form(const char* text) { return QCoreApplication::translate("ui_IAuswahlJahr", text); }

}  // namespace

CIAuswahlJahr::CIAuswahlJahr(QWidget* eltern, const CQString&) : QDialog(eltern)
{
    setObjectName(QStringLiteral("ui_IAuswahlJahr"));
    setWindowTitle(tr_form("Auswahl Berichtsjahr"));
    resize(580, 122);
    auto* raster = new QGridLayout(this);

    // The text is a placeholder that stays visible until the caller replaces it; the same holds
    // for textLabel2.
    textLabel1 = new QLabel(tr_form("textLabel1"), this);
    textLabel1->setObjectName(QStringLiteral("textLabel1"));
    raster->addWidget(textLabel1, 0, 0, 1, 3);
    textLabel2 = new QLabel(tr_form("textLabel2"), this);
    textLabel2->setObjectName(QStringLiteral("textLabel2"));
    raster->addWidget(textLabel2, 1, 0, 1, 3);

    lNNjahr = new QLabel(tr_form("Berichtsjahr:"), this);
    lNNjahr->setObjectName(QStringLiteral("lNNjahr"));
    QFont schrift = lNNjahr->font();
    schrift.setBold(true);
    lNNjahr->setFont(schrift);
    lNNjahr->setMinimumSize(20, 20);
    raster->addWidget(lNNjahr, 2, 0);
    comboJahr = new CComboBox(false, this, CQString("comboJahr"));
    comboJahr->setObjectName(QStringLiteral("comboJahr"));
    // Qt applies this to entries typed by the user only; a caller that inserts items itself must
    // avoid duplicates.
    comboJahr->setDuplicatesEnabled(false);
    raster->addWidget(comboJahr, 2, 1);
    // Takes the spare width, so the list stays next to its caption.
    raster->addItem(new QSpacerItem(330, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 2, 2);
    raster->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Expanding), 3, 0);

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    bNNOk = new QPushButton(tr_form("&Ok"), this);
    bNNOk->setObjectName(QStringLiteral("bNNOk"));
    bNNOk->setMinimumSize(80, 25);
    // Enter triggers Ok unless another button has the focus.
    bNNOk->setDefault(true);
    bNNOk->setShortcut(QKeySequence(tr_form("Alt+O")));
    bNNCancel = new QPushButton(tr_form("&Abbrechen"), this);
    bNNCancel->setObjectName(QStringLiteral("bNNCancel"));
    bNNCancel->setMinimumSize(80, 25);
    bNNCancel->setShortcut(QKeySequence(tr_form("Alt+A")));
    knoepfe->addWidget(bNNOk);
    knoepfe->addWidget(bNNCancel);
    raster->addLayout(knoepfe, 4, 0, 1, 3);
    setTabOrder(bNNOk, bNNCancel);

    // The buttons only set the result of exec. The list keeps its current text after a cancel as
    // well, so the caller has to check that result before using the text.
    connect(bNNOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(bNNCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// The widgets are children of the dialog and are deleted by Qt; pointers taken from it are invalid
// afterwards.
CIAuswahlJahr::~CIAuswahlJahr() = default;
