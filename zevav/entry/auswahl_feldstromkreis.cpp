#include "zevav/entry/auswahl_feldstromkreis.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QKeySequence>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

QString tr_dialog(const char* text)
{
    return QCoreApplication::translate("ui_Auswahl_FeldStromkreis", text, nullptr);
}

}  // namespace

void ui_Auswahl_FeldStromkreis::setupUi(QDialog* dialog)
{
    dialog->setObjectName(QStringLiteral("ui_Auswahl_FeldStromkreis"));
    dialog->resize(183, 120);
    dialog->setMinimumSize(100, 120);
    dialog->setSizeGripEnabled(true);
    auto* layout = new QVBoxLayout(dialog);
    Auswahl = new QGroupBox(dialog);
    Auswahl->setObjectName(QStringLiteral("Auswahl"));
    auto* innen = new QVBoxLayout(Auswahl);
    rFeld = new QRadioButton(Auswahl);
    rFeld->setObjectName(QStringLiteral("rFeld"));
    rFeld->setChecked(true);
    rStromkreis = new QRadioButton(Auswahl);
    rStromkreis->setObjectName(QStringLiteral("rStromkreis"));
    innen->addWidget(rFeld);
    innen->addWidget(rStromkreis);
    layout->addWidget(Auswahl);
    bNNOk = new QPushButton(dialog);
    bNNOk->setObjectName(QStringLiteral("bNNOk"));
    bNNOk->setDefault(true);
    layout->addWidget(bNNOk);
    retranslateUi(dialog);
}

void ui_Auswahl_FeldStromkreis::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(tr_dialog("Auswahl Feld Stromkreis"));
    Auswahl->setTitle(tr_dialog("Auswahl Feld oder Stromkreis"));
    rFeld->setText(tr_dialog("Feld"));
    rStromkreis->setText(tr_dialog("Stromkreis"));
    bNNOk->setText(tr_dialog("Übernehmen"));
    bNNOk->setShortcut(QKeySequence(tr_dialog("Alt+O")));
}

CAuswahl_FeldStromkreis::CAuswahl_FeldStromkreis(QWidget* eltern, const CQString& name)
    : CDialog(eltern, name, true, Qt::WindowFlags())
{
    form.setupUi(this);
    connect(form.bNNOk, &QPushButton::clicked, this, &CAuswahl_FeldStromkreis::OkSlot);
}

void CAuswahl_FeldStromkreis::OkSlot()
{
    ffeld = form.rFeld->isChecked();
    accept();
}

CAuswahl_FeldStromkreis::~CAuswahl_FeldStromkreis() = default;
