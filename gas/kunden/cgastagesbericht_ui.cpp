/*
 * Builds the gas report window's widgets and sets their German texts. setupUi creates each widget,
 * names it, places it in a two-row grid and ends by calling retranslateUi and then connecting
 * slots by object name. The two date fields come from one helper that gives them a common lower
 * limit, while setupUi sets their upper limits. retranslateUi uses the widget pointers unchecked,
 * so setupUi must have run first.
 */
#include "gas/kunden/cgastagesbericht_ui.h"

#include "foundation/shell/cqtableview.h"
#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/ccombobox.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QMetaObject>
#include <QPushButton>
#include <QSpacerItem>

namespace {

// Translations are looked up by exact context and source text, so changing either loses an
// existing translation.
QString tr_f(const char* text) { return QCoreApplication::translate("GasTagesBericht", text); }

// The caller still has to set the upper limit. The range is enforced by the minimum set here and
// that maximum; minValue and maxValue are not QDateEdit properties, so Qt only stores them as
// dynamic ones.
QDateEdit* datumsfeld(QWidget* fenster, const char* name)
{
    auto* d = new QDateEdit(fenster);
    d->setObjectName(QString::fromLatin1(name));
    d->setMinimumDateTime(QDateTime(QDate(1980, 1, 1), QTime(0, 0, 0)));
    d->setProperty("maxValue", QDate(2100, 12, 31));
    d->setProperty("minValue", QDate(1980, 1, 1));
    return d;
}

}  // namespace

void Ui_GasTagesBericht::setupUi(QWidget* fenster)
{
    // A name the caller has already given to the window is kept.
    if (fenster->objectName().isEmpty()) fenster->setObjectName(QStringLiteral("GasTagesBericht"));
    fenster->resize(870, 525);
    gridLayout = new QGridLayout(fenster);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(6);
    gridLayout->setContentsMargins(11, 11, 11, 11);
    QFont fett;
    fett.setBold(true);
    fett.setWeight(75);

    fZeitbereich = new QCheckBox(fenster);
    fZeitbereich->setObjectName(QStringLiteral("fZeitbereich"));
    fZeitbereich->setFont(fett);
    gridLayout->addWidget(fZeitbereich, 0, 0);
    JahrcB = new CComboBox(fenster, CQString());
    JahrcB->setObjectName(QStringLiteral("JahrcB"));
    // The platform font may need more than the original 50 pixels for a year.
    JahrcB->setMinimumContentsLength(4);
    // With this policy the width follows the minimum contents length, not the entries, so filling
    // the box later does not shift the row.
    JahrcB->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    JahrcB->setEditable(false);
    gridLayout->addWidget(JahrcB, 0, 1);
    MonatcB = new CComboBox(fenster, CQString());
    MonatcB->setObjectName(QStringLiteral("MonatcB"));
    MonatcB->setEditable(false);
    gridLayout->addWidget(MonatcB, 0, 2);
    // The expanding spacer in column 3 takes spare width and so separates the year and month boxes
    // from the date fields and buttons.
    gridLayout->addItem(new QSpacerItem(21, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 3);
    fvonLabel = new QLabel(fenster);
    fvonLabel->setObjectName(QStringLiteral("fvonLabel"));
    fvonLabel->setFont(fett);
    fvonLabel->setWordWrap(false);
    gridLayout->addWidget(fvonLabel, 0, 4);
    fvondatum = datumsfeld(fenster, "fvondatum");
    // The last start day is one day before the last end day, 30 against 31 December 2100, so even
    // the latest start leaves a later end to choose.
    fvondatum->setMaximumDate(QDate(2100, 12, 30));
    gridLayout->addWidget(fvondatum, 0, 5);
    fbisLabel = new QLabel(fenster);
    fbisLabel->setObjectName(QStringLiteral("fbisLabel"));
    fbisLabel->setFont(fett);
    fbisLabel->setWordWrap(false);
    gridLayout->addWidget(fbisLabel, 0, 6);
    fbisdatum = datumsfeld(fenster, "fbisdatum");
    fbisdatum->setMaximumDateTime(QDateTime(QDate(2100, 12, 31), QTime(23, 59, 59)));
    gridLayout->addWidget(fbisdatum, 0, 7);
    pushRefresh = new QPushButton(fenster);
    pushRefresh->setObjectName(QStringLiteral("pushRefresh"));
    gridLayout->addWidget(pushRefresh, 0, 8);
    pushExport = new QPushButton(fenster);
    pushExport->setObjectName(QStringLiteral("pushExport"));
    gridLayout->addWidget(pushExport, 0, 9);
    listView = new CQTableView(fenster, 0);
    listView->setObjectName(QStringLiteral("listView"));
    // The table spans all ten columns, 0 to 9, of the row above; another column there needs a
    // larger span here.
    gridLayout->addWidget(listView, 1, 0, 1, 10);

    QWidget::setTabOrder(fZeitbereich, fvondatum);
    QWidget::setTabOrder(fvondatum, fbisdatum);
    QWidget::setTabOrder(fbisdatum, pushExport);
    QWidget::setTabOrder(pushExport, listView);
    retranslateUi(fenster);
    // Matches slots named on_object_signal to child widgets by object name, so it must follow the
    // creation and naming of the widgets.
    QMetaObject::connectSlotsByName(fenster);
}

void Ui_GasTagesBericht::retranslateUi(QWidget* fenster)
{
    fenster->setWindowTitle(tr_f("V.ADRO Tagesbericht Gas"));
    fZeitbereich->setText(tr_f("Zeitbereich"));
    fvonLabel->setText(tr_f("Bericht von"));
    fvondatum->setToolTip(tr_f("Datum des Berichtstages (Störungsbeginn)"));
    fbisLabel->setText(tr_f("bis"));
    fbisdatum->setToolTip(tr_f("Datum des Berichtstages (Störungsbeginn)"));
    pushRefresh->setText(tr_f("Aktualisieren"));
    pushExport->setText(tr_f("Export"));
    pushExport->setToolTip(tr_f("Export im Excel- (CSV-) Format"));
}
