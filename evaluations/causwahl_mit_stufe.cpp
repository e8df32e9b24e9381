/*
 * Builds a dialog with three combo boxes and narrows each later one to the entries that fit the
 * earlier choices. The constructor takes the entries, fills stage 1 and stage 2, and then connects
 * the slots. Each slot copies the chosen text into its fwahl member, and the first two also reset
 * the later stages. The getters therefore return the state of the last choice, and accepting only
 * closes the dialog, while cancelling empties the choices.
 */
#include "evaluations/causwahl_mit_stufe.h"

#include "foundation/widgets/ccombobox.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>

namespace {

CComboBox* neue_box(QGroupBox* eltern, const char* name)
{
    auto* box = new CComboBox(eltern, CQString(name));
    box->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return box;
}

QLabel* neues_label(QGroupBox* eltern, const char* name)
{
    auto* label = new QLabel(eltern);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

}  // namespace

// Lays out the group box across all three columns of row 0, with the two buttons in row 1 pushed
// apart by a stretching spacer. Widgets and layouts get Qt parents, which delete them, so the
// pointers here own nothing.
void ui_auswahl_mit_stufe::setupUi(QDialog* dialog)
{
    // A name already given to the dialog is kept.
    if (dialog->objectName().isEmpty()) dialog->setObjectName(QStringLiteral("ui_auswahl_mit_stufe"));
    dialog->resize(735, 178);
    gridLayout_2 = new QGridLayout(dialog);
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    gridLayout_2->setSpacing(6);
    gridLayout_2->setContentsMargins(11, 11, 11, 11);

    gBoxFilter = new QGroupBox(dialog);
    gBoxFilter->setObjectName(QStringLiteral("gBoxFilter"));
    gridLayout = new QGridLayout(gBoxFilter);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(6);
    gridLayout->setContentsMargins(11, 11, 11, 11);
    Lstufe1 = neues_label(gBoxFilter, "Lstufe1");
    gridLayout->addWidget(Lstufe1, 0, 0);
    cBoxStufe1 = neue_box(gBoxFilter, "cBoxStufe1");
    gridLayout->addWidget(cBoxStufe1, 0, 1);
    spacerItem = new QSpacerItem(220, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    gridLayout->addItem(spacerItem, 0, 2);
    Lstufe2 = neues_label(gBoxFilter, "Lstufe2");
    gridLayout->addWidget(Lstufe2, 1, 0);
    cBoxStufe2 = neue_box(gBoxFilter, "cBoxStufe2");
    gridLayout->addWidget(cBoxStufe2, 1, 1);
    Lstufe3 = neues_label(gBoxFilter, "Lstufe3");
    gridLayout->addWidget(Lstufe3, 2, 0);
    cBoxStufe3 = neue_box(gBoxFilter, "cBoxStufe3");
    gridLayout->addWidget(cBoxStufe3, 2, 1);
    gridLayout_2->addWidget(gBoxFilter, 0, 0, 1, 3);

    AbbruchButton = new QPushButton(dialog);
    AbbruchButton->setObjectName(QStringLiteral("AbbruchButton"));
    gridLayout_2->addWidget(AbbruchButton, 1, 0);
    spacerItem1 = new QSpacerItem(510, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    gridLayout_2->addItem(spacerItem1, 1, 1);
    OkButton = new QPushButton(dialog);
    OkButton->setObjectName(QStringLiteral("OkButton"));
    // Push buttons in a dialog are auto-default unless told otherwise; switched off here, so that
    // Enter in another field does not accept the choice.
    OkButton->setAutoDefault(false);
    OkButton->setDefault(false);
    gridLayout_2->addWidget(OkButton, 1, 2);

    // Must come after all widgets exist, because it writes to each label, button and title.
    retranslateUi(dialog);
}

// Puts the standard texts back, so a call after setze_bezeichnung would overwrite the stage labels
// set there.
void ui_auswahl_mit_stufe::retranslateUi(QDialog* dialog)
{
    const auto tr = [](const char* text) { return QCoreApplication::translate("ui_auswahl_mit_stufe", text); };
    dialog->setWindowTitle(tr("Auswahl"));
    dialog->setToolTip(QString());
    gBoxFilter->setTitle(tr("Auswahl"));
    Lstufe1->setText(tr("Stufe1"));
    Lstufe2->setText(tr("Stufe2"));
    Lstufe3->setText(tr("Stufe3"));
    AbbruchButton->setText(tr("Abbruch"));
    OkButton->setText(tr("Übernehmen"));
}

// The bool parameter has no effect.
CAuswahl_mit_Stufe::CAuswahl_mit_Stufe(QWidget* parent, const CQString& name, bool, Qt::WindowFlags f,
                                       QList<CStufenEintrag> eintraege)
    : CDialog(parent, name, f)
{
    form.setupUi(this);
    connect(form.OkButton, &QPushButton::clicked, this, &CAuswahl_mit_Stufe::SlotUebernehmen);
    connect(form.AbbruchButton, &QPushButton::clicked, this, &CAuswahl_mit_Stufe::SlotAbbruch);
    // Must precede fuelle_erstmals, which reads the entries from the member.
    feintraege = std::move(eintraege);
    fuelle_erstmals();
    // activated is emitted for a user's choice only, so clearing and filling the boxes in code
    // does not run these slots.
    connect(form.cBoxStufe1, QOverload<int>::of(&QComboBox::activated), this, &CAuswahl_mit_Stufe::SlotStufe1);
    connect(form.cBoxStufe2, QOverload<int>::of(&QComboBox::activated), this, &CAuswahl_mit_Stufe::SlotStufe2);
    connect(form.cBoxStufe3, QOverload<int>::of(&QComboBox::activated), this, &CAuswahl_mit_Stufe::SlotStufe3);
}

CAuswahl_mit_Stufe::~CAuswahl_mit_Stufe() = default;

void CAuswahl_mit_Stufe::setze_bezeichnung(CQString text, int stufe)
{
    QLabel* label = stufe == 1 ? form.Lstufe1 : stufe == 2 ? form.Lstufe2 : stufe == 3 ? form.Lstufe3 : nullptr;
    if (label) label->setText(text);
}

// The set removes duplicates and sorts the texts; empty stage-1 texts are left out. For the
// entries (B,x,1), (A,y,2) and (A,y,3), box 1 offers A and B, A becomes current and thus fwahl1,
// and box 2 offers a blank line and y. Box 3 stays empty until a choice is made above it.
void CAuswahl_mit_Stufe::fuelle_erstmals()
{
    fwahl1.clear();
    fwahl2.clear();
    fwahl3.clear();
    fmenge1.clear();
    fmenge2.clear();
    fmenge3.clear();
    form.cBoxStufe1->clear();
    form.cBoxStufe2->clear();
    form.cBoxStufe3->clear();
    for (const CStufenEintrag& e : feintraege) fmenge1.insert(e.fstufe1);
    for (const CQString& text : fmenge1)
        if (!text.isEmpty()) form.cBoxStufe1->addItem(text);
    fwahl1 = CQString(form.cBoxStufe1->currentText());
    fuelle_stufe2();
}

// Depends on fwahl1 being set beforehand. The leading blank line stands for no choice and is
// current after filling, which matches the empty fwahl2 that the callers leave.
void CAuswahl_mit_Stufe::fuelle_stufe2()
{
    form.cBoxStufe2->clear();
    form.cBoxStufe2->addItem(QString());
    fmenge2.clear();
    for (const CStufenEintrag& e : feintraege)
        if (e.fstufe1 == fwahl1) fmenge2.insert(e.fstufe2);
    for (const CQString& text : fmenge2) form.cBoxStufe2->addItem(text);
}

// A new stage-1 text makes the later choices meaningless, so both are dropped, and box 3 keeps
// only its blank line until stage 2 is chosen.
void CAuswahl_mit_Stufe::SlotStufe1()
{
    fwahl1 = CQString(form.cBoxStufe1->currentText());
    fwahl2.clear();
    fwahl3.clear();
    fuelle_stufe2();
    form.cBoxStufe3->clear();
    form.cBoxStufe3->addItem(QString());
}

// Collects the stage-3 texts of entries matching both earlier choices. With A and y from the
// example in fuelle_erstmals, box 3 offers a blank line, 2 and 3.
void CAuswahl_mit_Stufe::SlotStufe2()
{
    fwahl2 = CQString(form.cBoxStufe2->currentText());
    fwahl3.clear();
    form.cBoxStufe3->clear();
    form.cBoxStufe3->addItem(QString());
    fmenge3.clear();
    for (const CStufenEintrag& e : feintraege)
        if (e.fstufe1 == fwahl1 && e.fstufe2 == fwahl2) fmenge3.insert(e.fstufe3);
    for (const CQString& text : fmenge3) form.cBoxStufe3->addItem(text);
}

void CAuswahl_mit_Stufe::SlotStufe3()
{
    fwahl3 = CQString(form.cBoxStufe3->currentText());
}

// The choices were stored when they were made, so nothing is read here. Stages 2 and 3 may still
// be empty.
void CAuswahl_mit_Stufe::SlotUebernehmen()
{
    done(1);
}

// Empties the choices so that the getters return nothing after a cancel, in addition to the result
// 0.
void CAuswahl_mit_Stufe::SlotAbbruch()
{
    fwahl1.clear();
    fwahl2.clear();
    fwahl3.clear();
    done(0);
}
