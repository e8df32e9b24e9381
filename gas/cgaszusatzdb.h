// The second database of the gas module, the GIS database, from which the
// customer functions take fault data: its settings under "/Gas-DB_Zusatz/",
// the page "GIS Db" on which they are edited, and opening, testing and
// closing the connection "GIS". The password is kept encrypted.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QWidget>

#include <vector>

class CCDataBase;
class CComboBox;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

// The form "GIS Db".
struct Ui_einstellungen_gasdbzusatz {
    QLabel* lHost = nullptr;
    QLineEdit* eHost = nullptr;
    QLabel* portlabel = nullptr;
    QSpinBox* PortspinBox = nullptr;
    QLabel* lDB = nullptr;
    QLineEdit* eDB = nullptr;
    QPushButton* filpushButton = nullptr;
    QLabel* lUser = nullptr;
    QLineEdit* eUser = nullptr;
    QLabel* lPass = nullptr;
    QLineEdit* ePass = nullptr;
    QLabel* ldriver = nullptr;
    CComboBox* cDriver = nullptr;
    QLabel* lschemaname = nullptr;
    QLineEdit* eschemaname = nullptr;
    QPushButton* bConnect = nullptr;
    QLabel* textLabel1 = nullptr;
    QSpinBox* sSQLdebug = nullptr;
    QGroupBox* groupImport = nullptr;
    QCheckBox* xGISImportAnzeige = nullptr;

    void setupUi(QWidget* seite);
};

class CGasDBzusatzSetting : public QWidget {
    Q_OBJECT
public:
    explicit CGasDBzusatzSetting(QWidget* eltern = nullptr, const CQString& name = CQString(),
                                 Qt::WindowFlags flags = Qt::WindowFlags());
    ~CGasDBzusatzSetting() override;

    virtual void aktualisiere_schalter();
    virtual void lade_einstellungen();
    // Checks and stores the inputs; false after the message naming what is
    // missing.
    bool speichere_einstellungen();

    Ui_einstellungen_gasdbzusatz& gib_form() { return fui; }
    const std::vector<int>& gib_datenbankarten() const { return fdatenbankarten; }

public slots:
    virtual void SlotDatabase();
    virtual void dbauswahl_slot();
    virtual void dbdriverauswahl_slot(int index);
    virtual void sqldebug_slot(int wert);

private:
    Ui_einstellungen_gasdbzusatz fui;
    std::vector<int> fdatenbankarten;
};

// Opens the connection "GIS" from the stored settings; false when a needed
// host is missing or opening failed.
bool verbinde_gaszusatz_db();
void trenne_gaszusatz_db();
bool ist_gaszusatz_db_verbunden();
// The connection, null while none exists.
CCDataBase* gib_gaszusatz_verbindung();
// SQL debug level of the connection (0 at program start, not stored).
int gib_gaszusatz_sql_debug();
void setze_gaszusatz_sql_debug(int stufe);

// The settings of the connection.
CQString gib_gaszusatz_treiber();
void setze_gaszusatz_treiber(const CQString& treiber);
CQString gib_gaszusatz_host();
void setze_gaszusatz_host(const CQString& host);
// -1 for not set.
int gib_gaszusatz_port();
void setze_gaszusatz_port(int port);
CQString gib_gaszusatz_dbname();
void setze_gaszusatz_dbname(const CQString& name);
CQString gib_gaszusatz_benutzer();
void setze_gaszusatz_benutzer(const CQString& benutzer);
// The clear text; stored only encrypted.
CQString gib_gaszusatz_passwort();
void setze_gaszusatz_passwort(const CQString& klartext);
CQString gib_gaszusatz_schemaname();
void setze_gaszusatz_schemaname(const CQString& schema);
CQString gib_gaszusatz_datumsformat();
