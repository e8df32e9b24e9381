#include "zevav/app/cdbstromsetting.h"

#include "zevav/app/czevaveinstellungen.h"

#include "foundation/widgets/ccombobox.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

SDbStromDienste& gib_dbstrom_dienste()
{
    static SDbStromDienste dienste;
    return dienste;
}

CDbStromsetting::CDbStromsetting(QWidget* eltern, CZevavEinstellungen* einstellungen, const CQString& name)
    : QWidget(eltern)
{
    if (!name.isEmpty()) setObjectName(name);
    ui_stromdatabase.setupUi(this);
    feinstellungen = einstellungen;
    fautotest = false;
    fsqldebug = 0;
    lese_einstellungen();
    setze_freigaben();

    Ui_stromdatabase& ui = ui_stromdatabase;
    connect(ui.bConnect, &QPushButton::clicked, this, &CDbStromsetting::SlotDatabase);
    connect(ui.push_unlock, &QPushButton::clicked, this, &CDbStromsetting::SlotUnlock);
    connect(ui.push_globallock, &QPushButton::clicked, this, &CDbStromsetting::SlotGlobalUnlock);
    connect(ui.xAutoTest, &QCheckBox::toggled, this, &CDbStromsetting::SlotAutoTest);
    connect(ui.filpushButton, &QPushButton::released, this, &CDbStromsetting::dbauswahl_slot);
    connect(ui.cDriver, QOverload<int>::of(&QComboBox::activated), this, &CDbStromsetting::dbdriverauswahl_slot);
    connect(ui.push_delete, &QPushButton::released, this, &CDbStromsetting::slotCreateTables);
    connect(ui.zeige_sql, &QPushButton::released, this, &CDbStromsetting::slotShow_SQL);
    connect(ui.clearButton, &QPushButton::released, this, &CDbStromsetting::clearaktion_slot);
    connect(ui.sSQLdebug, QOverload<int>::of(&QSpinBox::valueChanged), this, &CDbStromsetting::sqldebug_slot);
    connect(ui.folderButton, &QPushButton::released, this, &CDbStromsetting::docfolder_slot);
    connect(ui.importherstellerButton, &QPushButton::released, this, &CDbStromsetting::importhersteller_slot);
    connect(ui.AusfuehrenSQLButton, &QPushButton::released, this, &CDbStromsetting::AusfuehrenSQL_slot);
    connect(ui.xAutocon, &QCheckBox::clicked, this, [this]() { xAutocon_slot(); });
    connect(ui.xTempTable, QOverload<int>::of(&QSpinBox::valueChanged), this, &CDbStromsetting::xTempTable_slot);
    connect(ui.pruefButton, &QPushButton::released, this, &CDbStromsetting::pruefaktion_slot);
    connect(ui.clearTempButton, &QPushButton::released, this, &CDbStromsetting::cleartempaktion_slot);
    connect(ui.copyButton, &QPushButton::released, this, &CDbStromsetting::copydbaktion_slot);
    connect(ui.xEinlesenVU, &QCheckBox::toggled, this, &CDbStromsetting::xEinlesenVU_slot);
    connect(ui.xVirtuell_in_Real, &QCheckBox::toggled, this, &CDbStromsetting::xVirtuell_in_Real_slot);
    aktualisiere();
}

CDbStromsetting::~CDbStromsetting() = default;

void CDbStromsetting::aktualisiere() {}
void CDbStromsetting::lese_einstellungen() {}
bool CDbStromsetting::uebernehme_einstellungen() { return false; }
void CDbStromsetting::aktualisiere_status(bool) {}
void CDbStromsetting::setze_freigaben() {}
bool CDbStromsetting::verbinde_datenbank() { return false; }
void CDbStromsetting::setze_autotest(bool an) { fautotest = an; }
void CDbStromsetting::setze_db_verbindung(bool) {}
void CDbStromsetting::setze_einlesen_vu(bool) {}
void CDbStromsetting::setze_netze_virtuell_in_real(bool) {}
void CDbStromsetting::setze_temptable(unsigned) {}
void CDbStromsetting::setze_wartungsknoepfe(bool) {}
void CDbStromsetting::setze_verbindungsfelder(bool) {}
void CDbStromsetting::SlotDatabase() {}
void CDbStromsetting::SlotAutoTest(bool) {}
void CDbStromsetting::xAutoTest_slot() {}
void CDbStromsetting::dbauswahl_slot() {}
void CDbStromsetting::dbdriverauswahl_slot(int) {}
void CDbStromsetting::copydbaktion_slot() {}
void CDbStromsetting::sqldebug_slot(int) {}
void CDbStromsetting::docfolder_slot() {}
void CDbStromsetting::xAutocon_slot() {}
void CDbStromsetting::xTempTable_slot(int) {}
void CDbStromsetting::xEinlesenVU_slot(bool) {}
void CDbStromsetting::xVirtuell_in_Real_slot(bool) {}

void registriere_datenbankseite() {}
