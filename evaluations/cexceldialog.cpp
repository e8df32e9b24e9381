#include "evaluations/cexceldialog.h"

#include "foundation/core/fangen.h"
#include "foundation/steuer/einstellungswerte.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

CQString gib_sektor_praefix(const CQString& sektor)
{
    if (sektor == QLatin1String("zevav"))
        return CQString("/Privat/Auswertung/");
    if (sektor == QLatin1String("gas"))
        return CQString("/Privat/Auswertung_Gas/");
    if (sektor == QLatin1String("wasser"))
        return CQString("/Privat/Auswertung_Wasser/");
    if (sektor == QLatin1String("abwasser"))
        return CQString("/Privat/Auswertung_Abwasser/");
    if (sektor == QLatin1String("fernwaerme"))
        return CQString("/Privat/Auswertung_Fernwaerme/");
    return CQString();
}

CQString gib_sektor_einstellung(const CQString& sektor, const char* name)
{
    const CQString praefix = gib_sektor_praefix(sektor);
    if (praefix.isEmpty())
        return CQString();
    return gib_text_einstellung((praefix + QLatin1String(name)).toStdString());
}

bool setze_sektor_einstellung(const CQString& sektor, const char* name, const CQString& wert)
{
    const CQString praefix = gib_sektor_praefix(sektor);
    if (praefix.isEmpty())
        return false;
    return setze_einstellung_wert((praefix + QLatin1String(name)).toStdString(), wert);
}

CExcelDialog::CExcelDialog(QWidget* parent, const CQString& name, bool, Qt::WindowFlags fl, const CQString& sektor)
    : QDialog(parent, fl), fsektor(sektor)
{
    setObjectName(name);
    setModal(true);
    auto* layout = new QGridLayout(this);
    fdateiLabel = new QLabel(this);
    fdateiEdit = new QLineEdit(this);
    fdateiEdit->setObjectName(QStringLiteral("fdateiEdit"));
    fnameLabel = new QLabel(tr("Auswertung:"), this);
    fnameEdit = new QLineEdit(this);
    fnameEdit->setObjectName(QStringLiteral("fnameEdit"));
    fblattLabel = new QLabel(tr("Blatt:"), this);
    fblattEdit = new QLineEdit(this);
    fblattEdit->setObjectName(QStringLiteral("fblattEdit"));
    fokButton = new QPushButton(tr("OK"), this);
    fabbruchButton = new QPushButton(tr("Abbrechen"), this);
    layout->addWidget(fdateiLabel, 0, 0);
    layout->addWidget(fdateiEdit, 0, 1);
    layout->addWidget(fnameLabel, 1, 0);
    layout->addWidget(fnameEdit, 1, 1);
    layout->addWidget(fblattLabel, 2, 0);
    layout->addWidget(fblattEdit, 2, 1);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(fokButton);
    knoepfe->addWidget(fabbruchButton);
    layout->addLayout(knoepfe, 3, 0, 1, 2);
    fdateiEdit->setMinimumWidth(300);
    connect(fokButton, &QPushButton::clicked, this, &CExcelDialog::pushButtonOK_slot);
    connect(fabbruchButton, &QPushButton::clicked, this, &QDialog::reject);

    fmappe = gib_sektor_einstellung(fsektor, "ExcelBook");
    fjob = gib_sektor_einstellung(fsektor, "AuswJob");
    fblattEdit->setText(gib_sektor_einstellung(fsektor, "ExcelSheet"));
    fnameEdit->setText(gib_sektor_einstellung(fsektor, "AuswName"));
    bereite_vor(false);
}

CExcelDialog::~CExcelDialog() = default;

void CExcelDialog::setze_mappe(const CQString& datei)
{
    fmappe = datei;
    if (!fjobmodus)
        fdateiEdit->setText(datei);
}

void CExcelDialog::setze_blatt(const CQString& blatt) { fblattEdit->setText(blatt); }

void CExcelDialog::setze_jobdatei(const CQString& datei)
{
    fjob = datei;
    if (fjobmodus)
        fdateiEdit->setText(datei);
}

void CExcelDialog::setze_auswertungsname(const CQString& name) { fnameEdit->setText(name); }

bool CExcelDialog::bereite_vor(const bool& jobmodus)
{
    fjobmodus = jobmodus;
    if (jobmodus) {
        setWindowTitle(tr("Beschreibung der Auswertung"));
        fdateiLabel->setText(tr("Auswertejob:"));
        fdateiLabel->setToolTip(tr("Name der Auswertejobdatei"));
        fdateiEdit->setToolTip(tr("Name der Auswertejobdatei"));
        fdateiEdit->setText(fjob);
    } else {
        setWindowTitle(tr("Excel-Ausgabe"));
        fdateiLabel->setText(tr("Excel-Datei:"));
        fdateiLabel->setToolTip(QString());
        fdateiEdit->setToolTip(QString());
        fdateiEdit->setText(fmappe);
    }
    fnameLabel->setVisible(jobmodus);
    fnameEdit->setVisible(jobmodus);
    return true;
}

void CExcelDialog::pushButtonOK_slot()
{
    const CQString datei(fdateiEdit->text().trimmed());
    if (datei.isEmpty()) {
        melde_warnung(this, gib_programmname(), CQString(tr("Datei angeben !")));
        return;
    }
    if (fjobmodus) {
        setze_sektor_einstellung(fsektor, "AuswJob", datei);
        setze_sektor_einstellung(fsektor, "AuswName", CQString(fnameEdit->text().trimmed()));
    } else {
        setze_sektor_einstellung(fsektor, "ExcelBook", datei);
    }
    setze_sektor_einstellung(fsektor, "ExcelSheet", CQString(fblattEdit->text().trimmed()));
    accept();
}
