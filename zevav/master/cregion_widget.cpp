/*
 * Builds a page with one line edit and ties its text to a record. Showing a record fills the edit
 * with signals blocked; later edits run from textChanged through name_slot to the subclass's
 * schreibe_name, which writes into the record's data. The subclasses hold plain pointers and do
 * not delete the record, so it must outlive the page or be replaced by null first.
 */
#include "zevav/master/cregion_widget.h"

#include "zevav/model/regionen.h"
#include "zevav/model/standorte.h"

#include "foundation/widgets/clineedit.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>

CNamensseite::CNamensseite(QWidget* eltern, const CQString& name, const char* kontext) : CWidget(eltern, name)
{
    // An empty name falls back to the context text, for example "region".
    if (objectName().isEmpty()) setObjectName(QString::fromLatin1(kontext));
    resize(692, 313);
    setMinimumSize(380, 270);
    gridLayout = new QGridLayout(this);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(6);
    gridLayout->setContentsMargins(11, 11, 11, 11);
    // This spacer in row 1 takes the spare height, so label and edit stay at the top.
    gridLayout->addItem(new QSpacerItem(20, 25, QSizePolicy::Minimum, QSizePolicy::Expanding), 1, 1);
    fNameE = new CLineEdit(this, CQString("fNameE"));
    fNameE->setObjectName(QStringLiteral("fNameE"));
    fNameE->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    fNameE->setMinimumSize(70, 20);
    gridLayout->addWidget(fNameE, 0, 1);
    LName = new QLabel(QCoreApplication::translate(kontext, "Name"), this);
    LName->setObjectName(QStringLiteral("LName"));
    LName->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    LName->setMinimumSize(0, 20);
    QFont schrift = LName->font();
    schrift.setWeight(75);
    LName->setFont(schrift);
    gridLayout->addWidget(LName, 0, 0);
    gridLayout->addItem(new QSpacerItem(38, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 2);
    connect(fNameE, &QLineEdit::textChanged, this, &CNamensseite::name_slot);
}

CNamensseite::~CNamensseite() = default;

// The edit is blocked as well because blocking the page does not stop a child's signals. Calls do
// not nest: the last one decides.
void CNamensseite::blockiere_signale(bool ablockSignals)
{
    fsignale_blockiert = ablockSignals;
    blockSignals(ablockSignals);
    fNameE->blockSignals(ablockSignals);
}

void CNamensseite::zeige_name(const CQString& name)
{
    // Without the block, setText would emit textChanged and write the shown name back into the
    // record.
    blockiere_signale(true);
    fNameE->setText(name);
    blockiere_signale(false);
}

void CNamensseite::name_slot()
{
    // An empty text is written too: the name can be cleared.
    schreibe_name(fNameE->gib_text());
}

CRegion_widget::CRegion_widget(QWidget* eltern, const CQString& name) : CNamensseite(eltern, name, "region")
{
    setWindowTitle(QCoreApplication::translate("region", "ui_region"));
}

void CRegion_widget::setze_region(CRegion* region)
{
    // With null the edit is emptied and schreibe_name drops later input.
    fregion = region;
    zeige_name(region ? region->gib_name() : CQString());
}

void CRegion_widget::schreibe_name(const CQString& name)
{
    if (fregion && fregion->gib_daten()) fregion->gib_daten()->setze_string(E_D_S_REGION_NAME, name);
}

CStandort_widget::CStandort_widget(QWidget* eltern, const CQString& name) : CNamensseite(eltern, name, "standort")
{
    setWindowTitle(QCoreApplication::translate("standort", "Standort"));
}

void CStandort_widget::setze_standort(CStandort* standort)
{
    fstandort = standort;
    zeige_name(standort ? standort->gib_name() : CQString());
}

void CStandort_widget::schreibe_name(const CQString& name)
{
    if (fstandort && fstandort->gib_daten()) fstandort->gib_daten()->setze_string(E_D_S_STANDORT_NAME, name);
}
