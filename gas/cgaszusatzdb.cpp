/*
 * Manages the settings and the connection of the additional GIS database of the gas sector. The
 * settings page copies its fields into the settings variables, and the connect function reads its
 * parameters from there and not from the widgets. The connection and the debug level sit in one
 * record for the whole process, so they do not depend on the page being open. The order is save,
 * connect, refresh: SlotDatabase connects only after a successful save and then brings the buttons
 * in line with the real state. The driver is an exception, as it is stored as soon as it is
 * chosen.
 */
#include "gas/cgaszusatzdb.h"

#include "gas/model/registrierung_gas.h"

#include "foundation/core/fangen.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/cqkrypt.h"
#include "foundation/db/datenbankauswahl.h"
#include "foundation/db/datenbanktyp.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/shell/camisc.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Form texts and messages use different translation contexts. "Datenbank verbinden" occurs in
// both, so a text moved from one to the other needs its translation there too.
QString tr_gis(const char* text) { return QCoreApplication::translate("CGasDBzusatzSetting", text); }
QString tr_form(const char* text) { return QCoreApplication::translate("ui_einstellungen_gasdbzusatz", text); }

// The debug level stays when the connection is dropped and is handed to the next one.
struct SZusatzVerbindung {
    CCDataBase* verbindung = nullptr;
    int sql_debug = 0;
};

SZusatzVerbindung& zusatz()
{
    // Created once and never deleted, so it remains usable while other static objects are being
    // destroyed at program end.
    static auto* z = new SZusatzVerbindung();
    return *z;
}

// The setting may be changed by the current user.
bool aenderbar(const CQStringSteuer& variable) { return variable.ist_aenderbar_oder(ist_orvesta_admin()); }
bool aenderbar(const CVariableSteuer<unsigned int>& variable) { return variable.ist_aenderbar() || ist_orvesta_admin(); }

// Works from the stored driver and not from the combo box, which is why a new choice has to be
// stored before anything that asks for the type.
int stored_typ() { return gib_datenbanktyp(gib_gaszusatz_treiber()); }

}  // namespace

// Builds the page by hand as a grid with rows 0 to 8. The widgets are children of the page or of
// its group box, so Qt deletes them along with it.
void Ui_einstellungen_gasdbzusatz::setupUi(QWidget* seite)
{
    seite->setWindowTitle(tr_form("GIS Db"));
    auto* gitter = new QGridLayout(seite);
    auto neues_label = [seite](const char* name, const char* text) {
        auto* l = new QLabel(tr_form(text), seite);
        l->setObjectName(QString::fromLatin1(name));
        return l;
    };
    auto neues_feld = [seite](const char* name, const char* tip) {
        auto* e = new QLineEdit(seite);
        e->setObjectName(QString::fromLatin1(name));
        if (tip) e->setToolTip(tr_form(tip));
        return e;
    };
    lHost = neues_label("lHost", "Host");
    eHost = neues_feld("eHost", nullptr);
    auto* portzeile = new QHBoxLayout();
    portlabel = neues_label("portlabel", "Port");
    PortspinBox = new QSpinBox(seite);
    PortspinBox->setObjectName(QStringLiteral("PortspinBox"));
    // A spin box shows its special text at the minimum, so -1 has to remain the lower bound for
    // "Default" to appear. gib_gaszusatz_port returns the same -1 when no port is set.
    PortspinBox->setRange(-1, 65535);
    PortspinBox->setValue(-1);
    PortspinBox->setSpecialValueText(tr_form("Default"));
    portzeile->addWidget(portlabel);
    portzeile->addWidget(PortspinBox);
    gitter->addWidget(lHost, 0, 0);
    gitter->addWidget(eHost, 0, 1);
    gitter->addLayout(portzeile, 0, 2);

    lDB = neues_label("lDB", "Datenbank");
    eDB = neues_feld("eDB", nullptr);
    filpushButton = new QPushButton(QStringLiteral("..."), seite);
    filpushButton->setObjectName(QStringLiteral("filpushButton"));
    filpushButton->setToolTip(tr_form("Auswahl einer MS Access Datenbank"));
    gitter->addWidget(lDB, 1, 0);
    gitter->addWidget(eDB, 1, 1);
    gitter->addWidget(filpushButton, 1, 2);

    lUser = neues_label("lUser", "Benutzer");
    eUser = neues_feld("eUser", "Benutzerkennung für Zugriff auf Datenbank");
    gitter->addWidget(lUser, 2, 0);
    gitter->addWidget(eUser, 2, 1);

    lPass = neues_label("lPass", "Passwort");
    ePass = neues_feld("ePass", "Kennwort des Datenbank Benutzers");
    ePass->setEchoMode(QLineEdit::Password);
    gitter->addWidget(lPass, 3, 0);
    gitter->addWidget(ePass, 3, 1);

    ldriver = neues_label("ldriver", "Treiber");
    cDriver = new CComboBox(seite, CQString("cDriver"));
    gitter->addWidget(ldriver, 4, 0);
    gitter->addWidget(cDriver, 4, 1);

    lschemaname = neues_label("lschemaname", "Tabelle");
    lschemaname->setToolTip(tr_form("Schemaname mit '.' am Ende"));
    eschemaname = neues_feld("eschemaname", "Schemaname mit '.' am Ende");
    gitter->addWidget(lschemaname, 5, 0);
    gitter->addWidget(eschemaname, 5, 1);

    bConnect = new QPushButton(tr_form("Datenbank verbinden"), seite);
    bConnect->setObjectName(QStringLiteral("bConnect"));
    gitter->addWidget(bConnect, 6, 0, 1, 3);

    textLabel1 = neues_label("textLabel1", "SQL-Debug Level");
    sSQLdebug = new QSpinBox(seite);
    sSQLdebug->setObjectName(QStringLiteral("sSQLdebug"));
    sSQLdebug->setRange(0, 4);
    sSQLdebug->setToolTip(tr_form("Show in protcol window:<BR>1: SQL commands<BR>2: Answers of database server"));
    gitter->addWidget(textLabel1, 7, 0);
    gitter->addWidget(sSQLdebug, 7, 1);

    groupImport = new QGroupBox(tr_form("Datenimport GIS"), seite);
    groupImport->setObjectName(QStringLiteral("groupImport"));
    auto* gruppe = new QVBoxLayout(groupImport);
    xGISImportAnzeige = new QCheckBox(tr_form("Aufschalten importierter Störungsmasken (wenn Ja, dann bei  "
                                              "Datenselektion max. 10 Störungen anwählbar)"),
                                      groupImport);
    xGISImportAnzeige->setObjectName(QStringLiteral("xGISImportAnzeige"));
    gruppe->addWidget(xGISImportAnzeige);
    gitter->addWidget(groupImport, 8, 0, 1, 3);
}

CGasDBzusatzSetting::CGasDBzusatzSetting(QWidget* eltern, const CQString& name, Qt::WindowFlags flags)
    : QWidget(eltern, flags)
{
    setObjectName(name);
    fui.setupUi(this);
    connect(fui.bConnect, &QPushButton::clicked, this, &CGasDBzusatzSetting::SlotDatabase);
    connect(fui.filpushButton, &QPushButton::released, this, &CGasDBzusatzSetting::dbauswahl_slot);
    connect(fui.cDriver, QOverload<int>::of(&QComboBox::activated), this, &CGasDBzusatzSetting::dbdriverauswahl_slot);
    connect(fui.sSQLdebug, QOverload<int>::of(&QSpinBox::valueChanged), this, &CGasDBzusatzSetting::sqldebug_slot);
    // Loading comes first because it may rewrite the stored driver, from which
    // aktualisiere_schalter takes the type. The driver slot stays silent meanwhile, since
    // activated is emitted only for a choice by the user.
    lade_einstellungen();
    aktualisiere_schalter();
}

CGasDBzusatzSetting::~CGasDBzusatzSetting() = default;

void CGasDBzusatzSetting::lade_einstellungen()
{
    fui.xGISImportAnzeige->setChecked(gib_sv_gas_gis_import_anzeige().gib_wert() == E_JA);
    fui.eHost->setText(gib_gaszusatz_host());
    fui.PortspinBox->setValue(gib_gaszusatz_port());
    fui.eDB->setText(gib_gaszusatz_dbname());
    fui.eUser->setText(gib_gaszusatz_benutzer());
    fui.ePass->setText(gib_gaszusatz_passwort());
    fui.eschemaname->setText(gib_gaszusatz_schemaname());
    {
        // The slot is already connected at this point; without the blocker, showing the stored
        // level would count as a change and be written back.
        const QSignalBlocker sperre(fui.sSQLdebug);
        fui.sSQLdebug->setValue(zusatz().sql_debug);
    }
    // The driver returned by the helper is stored right away, so merely opening the page can
    // change this setting.
    setze_gaszusatz_treiber(fuelle_treiberauswahl(fdatenbankarten, fui.cDriver, gib_gaszusatz_treiber(), 0));
    fui.bConnect->setEnabled(true);
    fui.sSQLdebug->setEnabled(true);
}

// Called after each event that can change the connection or the driver. The connection parameters
// can be edited only while disconnected and only with the right to change the setting concerned.
void CGasDBzusatzSetting::aktualisiere_schalter()
{
    const int typ = stored_typ();
    const bool verbunden = ist_gaszusatz_db_verbunden();
    const auto freigabe = [verbunden](QWidget* w, bool recht) { w->setEnabled(!verbunden && recht); };
    freigabe(fui.eHost, aenderbar(gib_sv_gas_db_zusatz_db_host()));
    freigabe(fui.PortspinBox, aenderbar(gib_sv_gas_db_zusatz_db_port()));
    freigabe(fui.eDB, aenderbar(gib_sv_gas_db_zusatz_db_name()));
    freigabe(fui.eUser, aenderbar(gib_sv_gas_db_zusatz_db_user()));
    freigabe(fui.ePass, aenderbar(gib_sv_gas_db_zusatz_db_passwort()));
    freigabe(fui.cDriver, aenderbar(gib_sv_gas_db_zusatz_db_treiber()));
    fui.filpushButton->setToolTip(gib_dateiauswahl_text(typ));
    setze_verbindungsknoepfe(verbunden, typ, fui.eDB, fui.bConnect, fui.filpushButton);
    fui.bConnect->setText(verbunden ? tr_gis("Datenbankverbindung trennen") : tr_gis("Datenbank verbinden"));
    // Has to follow setze_verbindungsknoepfe, which also receives this button, and the release of
    // eDB, whose state is used here: choosing a file makes sense only if its name may be entered.
    if (!verbunden) fui.filpushButton->setEnabled(hat_dateiauswahl(typ) && fui.eDB->isEnabled());
    // The schema name is not tied to the connection state and can be changed while connected.
    fui.eschemaname->setEnabled(aenderbar(gib_sv_gas_db_zusatz_db_schemaname()));
}

// Returns false when a required entry is missing. The GIS display option and the driver are stored
// before the check and stay stored; the other values are written only if the check passes.
bool CGasDBzusatzSetting::speichere_einstellungen()
{
    gib_sv_gas_gis_import_anzeige().setze_wert(fui.xGISImportAnzeige->isChecked() ? E_JA : E_NEIN);
    const int typ = gib_typ_zur_auswahl(fdatenbankarten, fui.cDriver->currentIndex());
    setze_gaszusatz_treiber(gib_treibername(typ));
    const CQString host(fui.eHost->text().trimmed());
    const CQString name(fui.eDB->text().trimmed());
    const CQString benutzer(fui.eUser->text().trimmed());
    // Unlike host, name and user, the password is not trimmed, since blanks may belong to it.
    const CQString passwort(fui.ePass->text());
    const int port = fui.PortspinBox->value();
    // Without a database driver nothing is required, and empty fields are stored as they are.
    if (gib_treibername(typ) != CQString("NODB")) {
        // Only the first gap is reported, in the order host, database, user: if host and database
        // are both empty, the message names the host alone.
        const char* fehlt = nullptr;
        if (braucht_host(typ) && host.isEmpty())
            fehlt = "GIS Datenbank:Angabe für Host fehlt !";
        else if (name.isEmpty())
            fehlt = "GIS Datenbank:Angabe für Datenbank fehlt !";
        else if (braucht_benutzer(typ) && benutzer.isEmpty())
            fehlt = "GIS Datenbank:Angabe für Benutzer fehlt !";
        if (fehlt) {
            CQMessageBox::critical(this, gib_programmname(), CQString(tr_gis(fehlt)));
            return false;
        }
    }
    setze_gaszusatz_host(host);
    setze_gaszusatz_port(port);
    setze_gaszusatz_dbname(name);
    setze_gaszusatz_benutzer(benutzer);
    setze_gaszusatz_passwort(passwort);
    setze_gaszusatz_schemaname(CQString(fui.eschemaname->text()));
    setze_gaszusatz_sql_debug(fui.sSQLdebug->value());
    return true;
}

// Acts as a switch: an open connection is closed, otherwise the settings are saved and the
// connection is tried. The result of the attempt is not needed here, because the refresh at the
// end asks for the state itself.
void CGasDBzusatzSetting::SlotDatabase()
{
    if (ist_gaszusatz_db_verbunden()) {
        trenne_gaszusatz_db();
        CQCat::gib_instanz()->info(CQString(tr_gis("Verbindung zur GIS-Datenbank abgebaut")));
    } else if (speichere_einstellungen()) {
        verbinde_gaszusatz_db();
    }
    aktualisiere_schalter();
}

void CGasDBzusatzSetting::dbauswahl_slot()
{
    const int typ = stored_typ();
    const CQString datei = waehle_datenbankdatei(this, typ, CQString(fui.eDB->text()));
    // An empty name means that no file was chosen, and the field keeps its text. A chosen file
    // goes only into the field and is stored with the next save.
    if (datei.isEmpty()) return;
    fui.eDB->setText(datei);
    // Keeps a host left over from another driver out of the settings of a type that has none.
    if (!braucht_host(typ)) fui.eHost->clear();
}

void CGasDBzusatzSetting::dbdriverauswahl_slot(int index)
{
    const int typ = gib_typ_zur_auswahl(fdatenbankarten, index);
    // Stored before the refresh at the end, which reads the type back from the settings.
    setze_gaszusatz_treiber(gib_treibername(typ));
    fui.filpushButton->setToolTip(gib_dateiauswahl_text(typ));
    const bool mit_db = gib_treibername(typ) != CQString("NODB");
    fui.bConnect->setEnabled(mit_db);
    fui.sSQLdebug->setEnabled(mit_db);
    aktualisiere_schalter();
}

void CGasDBzusatzSetting::sqldebug_slot(int wert) { setze_gaszusatz_sql_debug(wert); }

// Takes the parameters from the settings, so values typed on the page have to be saved first.
// Every failure drops the connection object, so the next attempt starts with a new one.
bool verbinde_gaszusatz_db()
{
    const int typ = stored_typ();
    if (braucht_host(typ) && gib_gaszusatz_host().isEmpty()) {
        trenne_gaszusatz_db();
        return false;
    }
    // An existing object is used again. The driver is passed only on creation, so a different
    // driver takes effect only after trenne_gaszusatz_db.
    if (!zusatz().verbindung)
        zusatz().verbindung =
            new CCDataBase(gib_gaszusatz_treiber(), CQString("Gas-DB_Zusatz"), CQString("GIS"), true);
    CCDataBase* v = zusatz().verbindung;
    v->setze_sql_debug(zusatz().sql_debug);
    v->setze_datumsformat(gib_gaszusatz_datumsformat());
    v->setze_datenbankname(gib_gaszusatz_dbname());
    v->setze_benutzer(gib_gaszusatz_benutzer());
    v->setze_passwort(gib_gaszusatz_passwort());
    v->setze_host(gib_gaszusatz_host());
    // With -1 no port is set at all, since -1 only marks the default and is no port number.
    if (gib_gaszusatz_port() != -1) v->setze_port(gib_gaszusatz_port());
    // A connection that is already open counts as success: there is a warning, but the function
    // still returns true.
    if (v->ist_offen()) {
        CQCat::gib_instanz()->warn(CQString(tr_gis("Datenbank ist bereits geöffnet.")));
    } else {
        QString fehler;
        if (!v->oeffne_datenbank(fehler, 400, false)) {
            trenne_gaszusatz_db();
            return false;
        }
    }
    CQCat::gib_instanz()->info(CQString(tr_gis("Verbindung zur GIS-Datenbank aufgebaut")));
    return true;
}

void trenne_gaszusatz_db()
{
    CCDataBase* v = zusatz().verbindung;
    // Taken out of the record first, so a query during the closing already sees no connection, and
    // a second call finds nothing to do.
    zusatz().verbindung = nullptr;
    if (!v) return;
    // Only the owner closes the database. A pointer fetched earlier through
    // gib_gaszusatz_verbindung must not be used after this call.
    if (v->ist_offen() && v->ist_eigentuemer()) v->schliesse_datenbank();
    loesche_verbindung(v);
}

bool ist_gaszusatz_db_verbunden() { return zusatz().verbindung && zusatz().verbindung->ist_offen(); }

// May be null, and does not check whether the database is open; ist_gaszusatz_db_verbunden answers
// that.
CCDataBase* gib_gaszusatz_verbindung() { return zusatz().verbindung; }

int gib_gaszusatz_sql_debug() { return zusatz().sql_debug; }

void setze_gaszusatz_sql_debug(int stufe)
{
    // Stored even without a connection, so that verbinde_gaszusatz_db can apply it later; an open
    // connection gets the level at once.
    zusatz().sql_debug = stufe;
    if (ist_gaszusatz_db_verbunden()) zusatz().verbindung->setze_sql_debug(stufe);
}

CQString gib_gaszusatz_treiber() { return gib_sv_gas_db_zusatz_db_treiber().gib_qwert(); }
void setze_gaszusatz_treiber(const CQString& treiber) { gib_sv_gas_db_zusatz_db_treiber().setze_qwert(treiber); }
CQString gib_gaszusatz_host() { return gib_sv_gas_db_zusatz_db_host().gib_qwert(); }
void setze_gaszusatz_host(const CQString& host) { gib_sv_gas_db_zusatz_db_host().setze_qwert(host); }

int gib_gaszusatz_port()
{
    const unsigned port = gib_sv_gas_db_zusatz_db_port().gib_wert();
    // The setting is unsigned and cannot hold -1, so 99999999 stands for "no port": the default is
    // stored as 99999999 and read back as -1, while 1433 passes unchanged both ways.
    return port == 99999999u ? -1 : static_cast<int>(port);
}

void setze_gaszusatz_port(int port)
{
    // Any negative value becomes the marker, not just -1; 0 is stored as 0.
    gib_sv_gas_db_zusatz_db_port().setze_wert(port < 0 ? 99999999u : static_cast<unsigned>(port));
}

CQString gib_gaszusatz_dbname() { return gib_sv_gas_db_zusatz_db_name().gib_qwert(); }
void setze_gaszusatz_dbname(const CQString& name) { gib_sv_gas_db_zusatz_db_name().setze_qwert(name); }
CQString gib_gaszusatz_benutzer() { return gib_sv_gas_db_zusatz_db_user().gib_qwert(); }
void setze_gaszusatz_benutzer(const CQString& benutzer) { gib_sv_gas_db_zusatz_db_user().setze_qwert(benutzer); }
// Read by its settings path, while the setter goes through the variable; both have to address the
// same entry. The setter expects plain text and leaves the storing to setze_kennwort.
CQString gib_gaszusatz_passwort() { return lies_geheimnis_einstellung("/Gas-DB_Zusatz/DB-Passwort"); }
void setze_gaszusatz_passwort(const CQString& klartext) { setze_kennwort(gib_sv_gas_db_zusatz_db_passwort(), klartext); }
CQString gib_gaszusatz_schemaname() { return gib_sv_gas_db_zusatz_db_schemaname().gib_qwert(); }
void setze_gaszusatz_schemaname(const CQString& schema) { gib_sv_gas_db_zusatz_db_schemaname().setze_qwert(schema); }
CQString gib_gaszusatz_datumsformat() { return gib_sv_gas_db_zusatz_mssql_format_zeit().gib_qwert(); }
