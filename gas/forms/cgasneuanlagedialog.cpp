#include "gas/forms/cgasneuanlagedialog.h"

#include "gas/cgaseinstellungen.h"
#include "gas/model/cgasdatenbankzugriff.h"
#include "gas/model/cgasnetzbetreiberdata.h"
#include "gas/navigation/cgasdockauswahl.h"
#include "sektor/sektor_dienste.h"

#include "foundation/core/fangen.h"
#include "foundation/widgets/ccombobox.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMessageBox>

QString gib_gas_bearbeiter_tooltip()
{
    return QCoreApplication::translate("CGasNeuanlageDialog",
                                       "Name des Bearbeiters (Anwender)<BR>beziehungsweise (Windows-) Benutzerkennung");
}

CGasNeuanlageDialog::CGasNeuanlageDialog(QWidget* eltern, const CQString& name, Qt::WindowFlags flags)
    : CDialog(eltern, name, flags)
{
    setSizeGripEnabled(true);
}

CGasNeuanlageDialog::~CGasNeuanlageDialog() = default;

QLabel* CGasNeuanlageDialog::neue_beschriftung(const QString& text, const char* objektname)
{
    auto* label = new QLabel(text, this);
    label->setObjectName(QLatin1String(objektname));
    QFont schrift = label->font();
    schrift.setBold(true);
    label->setFont(schrift);
    return label;
}

CComboBox* CGasNeuanlageDialog::neuer_bearbeiter(const char* objektname)
{
    auto* box = new CComboBox(this, CQString(objektname));
    box->setObjectName(QLatin1String(objektname));
    box->setToolTip(gib_gas_bearbeiter_tooltip());
    box->setDuplicatesEnabled(false);
    CGasEinstellungen::lade_anwender_combo(true, box);
    box->setEditable(false);
    box->setEnabled(true);
    return box;
}

void CGasNeuanlageDialog::fuelle_betreiber(CComboBox* box)
{
    fbetreibernummern.clear();
    box->clear();
    const CQString zuletzt = gib_gas_evu_zuletzt_verwendet();
    int auswahl = 0;
    for (const auto& [nummer, name] : CGasNetzBetreiberData::gib_namen()) {
        if (QString(nummer) == QString(zuletzt)) auswahl = static_cast<int>(fbetreibernummern.size());
        box->addItem(nummer + QLatin1Char(' ') + name);
        fbetreibernummern.push_back(nummer);
    }
    if (!fbetreibernummern.empty()) box->setCurrentIndex(auswahl);
}

CQString CGasNeuanlageDialog::gib_betreibernummer(const CComboBox* box) const
{
    const int i = box->currentIndex();
    return i >= 0 && i < static_cast<int>(fbetreibernummern.size()) ? fbetreibernummern[static_cast<size_t>(i)]
                                                                     : CQString();
}

bool CGasNeuanlageDialog::pruefe_anlegen_erlaubt()
{
    CGasDatenbankZugriff* zugriff = gib_gas_datenbank_zugriff();
    if (!zugriff || !zugriff->ist_gas_datenbank_verbunden(true)) return false;
    if (!pruefe_recht_b_grant()) {
        QMessageBox::information(this, gib_programmname(),
                                 QCoreApplication::translate("QObject",
                                                             "Sie haben keine Berechtigung zum Anlegen von Netzen !"),
                                 QMessageBox::Ok);
        return false;
    }
    return true;
}

void CGasNeuanlageDialog::warnung(const QString& titel, const QString& text, bool kritisch)
{
    QMessageBox box(kritisch ? QMessageBox::Critical : QMessageBox::Warning, titel, text, QMessageBox::NoButton, this);
    box.addButton(QCoreApplication::translate("CGasNeuanlageDialog", "&Ok"), QMessageBox::AcceptRole);
    box.exec();
}

void CGasNeuanlageDialog::uebernimm_bearbeiter(CComboBox* box) { CGasEinstellungen::cb_anwender_combo(box); }
