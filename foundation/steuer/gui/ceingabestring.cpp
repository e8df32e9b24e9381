/*
 * Builds a small input dialog in code: two message labels, a caption beside a line edit, a group
 * box for options and a row with two buttons. The constructor does all the work; afterwards
 * callers change the widgets directly through the public pointers. The buttons lead to accept()
 * and reject(), so the result of exec() tells which one was used. The widgets belong to the
 * dialog, so the entered text has to be read before the dialog is deleted.
 */
#include "foundation/steuer/gui/ceingabestring.h"

#include "foundation/widgets/clineedit.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>

namespace {
// Looks the text up under the fixed context "EingabeString", so translations must be filed under
// that name. Without a translation the text comes back unchanged.
QString uebersetze(const char* text)
{
    return QCoreApplication::translate("EingabeString", text);
}
}  // namespace

CEingabeString::CEingabeString(QWidget* eltern, const CQString& name, bool, Qt::WindowFlags flags)
    : CDialog(eltern, name, flags)
{
    if (objectName().isEmpty()) setObjectName(QStringLiteral("EingabeString"));
    setWindowTitle(uebersetze("Eingabe"));
    resize(588, 189);
    setSizeGripEnabled(true);

    gridLayout_2 = new QGridLayout(this);
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    gridLayout_2->setSpacing(6);
    gridLayout_2->setContentsMargins(11, 11, 11, 11);

    textLabel1 = new QLabel(uebersetze("textLabel1"), this);
    textLabel1->setObjectName(QStringLiteral("textLabel1"));
    textLabel1->setWordWrap(false);
    gridLayout_2->addWidget(textLabel1, 0, 0, 1, 2);

    textLabel2 = new QLabel(uebersetze("textLabel2"), this);
    textLabel2->setObjectName(QStringLiteral("textLabel2"));
    textLabel2->setWordWrap(false);
    gridLayout_2->addWidget(textLabel2, 1, 0, 1, 2);

    EingabeLabel = new QLabel(uebersetze("Eingabe"), this);
    EingabeLabel->setObjectName(QStringLiteral("EingabeLabel"));
    QFont fett = EingabeLabel->font();
    // 75 equals QFont::Bold on the weight scale from 0 to 99.
    fett.setWeight(75);
    EingabeLabel->setFont(fett);
    EingabeLabel->setMinimumSize(20, 20);
    gridLayout_2->addWidget(EingabeLabel, 2, 0);

    lineEdit = new CLineEdit(this, CQString());
    lineEdit->setObjectName(QStringLiteral("lineEdit"));
    gridLayout_2->addWidget(lineEdit, 2, 1);

    groupBox = new QGroupBox(uebersetze("Suchoptionen"), this);
    groupBox->setObjectName(QStringLiteral("groupBox"));
    gridLayout = new QGridLayout(groupBox);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(6);
    gridLayout->setContentsMargins(11, 11, 11, 11);
    checkBox = new QCheckBox(uebersetze("CheckBox"), groupBox);
    checkBox->setObjectName(QStringLiteral("checkBox"));
    gridLayout->addWidget(checkBox, 0, 0);
    gridLayout_2->addWidget(groupBox, 3, 0, 1, 2);

    // Row 4 takes up spare height, so the fields stay at the top and the buttons at the bottom.
    gridLayout_2->addItem(new QSpacerItem(20, 160, QSizePolicy::Minimum, QSizePolicy::Expanding), 4,
                          0, 1, 2);

    auto* knoepfe = new QHBoxLayout();
    knoepfe->setObjectName(QStringLiteral("hboxLayout"));
    knoepfe->setSpacing(6);
    // Pushes both buttons to the right edge.
    knoepfe->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    bNNOk = new QPushButton(uebersetze("&Ok"), this);
    bNNOk->setObjectName(QStringLiteral("bNNOk"));
    bNNOk->setFixedSize(80, 25);
    bNNOk->setAutoDefault(true);
    bNNOk->setDefault(true);
    bNNOk->setShortcut(QKeySequence(uebersetze("Alt+O")));
    knoepfe->addWidget(bNNOk);
    bNNCancel = new QPushButton(uebersetze("&Abbrechen"), this);
    bNNCancel->setObjectName(QStringLiteral("bNNCancel"));
    bNNCancel->setFixedSize(80, 25);
    bNNCancel->setAutoDefault(true);
    bNNCancel->setShortcut(QKeySequence(uebersetze("Alt+A")));
    knoepfe->addWidget(bNNCancel);
    gridLayout_2->addLayout(knoepfe, 5, 0, 1, 2);

    setTabOrder(bNNOk, bNNCancel);
    connect(bNNOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(bNNCancel, &QPushButton::clicked, this, &QDialog::reject);
    // A caller that wants options has to call show() on the group. Row 0 of its layout is taken by
    // checkBox, so further boxes start at row 1.
    groupBox->hide();
}

CEingabeString::~CEingabeString() = default;
