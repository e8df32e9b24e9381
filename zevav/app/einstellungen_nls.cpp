#include "zevav/app/einstellungen_nls.h"

#include "zevav/app/cnlsdatabase.h"

#include "foundation/core/fangen.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/cqkrypt.h"
#include "foundation/db/datenbankauswahl.h"
#include "foundation/db/datenbanktyp.h"
#include "foundation/gui/allgemeinhilfen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/widgets/ccombobox.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QSpinBox>

#include <memory>

namespace {

std::unique_ptr<CCDataBase> gverbindung;
int gsql_debug = 0;

// The connection goes first, then the object that marks it.
void verwirf_verbindung()
{
    CNLSDataBase* objekt = gib_nls_datenbankobjekt();
    gverbindung.reset();
    if (!objekt) return;
    objekt->loese_verbindung();
    setze_nls_datenbankobjekt(nullptr);
    delete objekt;
}

QString tr_nls(const char* text) { return QCoreApplication::translate("ui_nlsdatabase", text); }
QString tr_seite(const char* text) { return QCoreApplication::translate("CDbNLSsetting", text); }

// Editable when the user may change the setting, or by the administrator.
bool darf_aendern(const char* schluessel) { return ist_einstellung_aenderbar(schluessel, ist_orvesta_admin()); }

QLabel* neues_label(QWidget* eltern, const char* name)
{
    auto* label = new QLabel(eltern);
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(true);
    return label;
}

QLineEdit* neues_feld(QWidget* eltern, const char* name, int laenge)
{
    auto* feld = new QLineEdit(eltern);
    feld->setObjectName(QString::fromLatin1(name));
    feld->setMaxLength(laenge);
    return feld;
}

CQString gespeichertes_passwort()
{
    return lies_geheimnis_einstellung("/NLS_Database/DB-Passwort");
}

// Restores the cursor on every way out.
struct CWartecursor {
    CWartecursor() { setze_wartecursor(true); }
    ~CWartecursor() { setze_wartecursor(false); }
};

}  // namespace

void Ui_nlsdatabase::setupUi(QWidget* seite)
{
    if (seite->objectName().isEmpty()) seite->setObjectName(QStringLiteral("ui_nlsdatabase"));
    seite->resize(601, 275);
    auto* g = new QGridLayout(seite);
    g->setSpacing(6);
    g->setContentsMargins(11, 11, 11, 11);
    lHost = neues_label(seite, "lHost");
    eHost = neues_feld(seite, "eHost", 256);
    lDB = neues_label(seite, "lDB");
    eDB = neues_feld(seite, "eDB", 256);
    filpushButton = new QPushButton(seite);
    filpushButton->setObjectName(QStringLiteral("filpushButton"));
    filpushButton->setMaximumWidth(30);
    filpushButton->setEnabled(false);
    lUser = neues_label(seite, "lUser");
    eUser = neues_feld(seite, "eUser", 256);
    lPass = neues_label(seite, "lPass");
    ePass = neues_feld(seite, "ePass", 100);
    ePass->setEchoMode(QLineEdit::Password);
    ldriver = neues_label(seite, "ldriver");
    cDriver = new CComboBox(false, seite, CQString("cDriver"));
    lschemaname = neues_label(seite, "lschemaname");
    eschemaname = neues_feld(seite, "eschemaname", 256);
    bConnect = new QPushButton(seite);
    bConnect->setObjectName(QStringLiteral("bConnect"));
    textLabel1 = neues_label(seite, "textLabel1");
    sSQLdebug = new QSpinBox(seite);
    sSQLdebug->setObjectName(QStringLiteral("sSQLdebug"));
    sSQLdebug->setRange(0, 4);
    for (QLabel* l : {lHost, lDB, lUser, lPass, ldriver, lschemaname}) l->setMinimumWidth(70);

    g->addWidget(lHost, 0, 0);
    g->addWidget(eHost, 0, 1, 1, 4);
    g->addWidget(lDB, 1, 0);
    g->addWidget(eDB, 1, 1, 1, 3);
    g->addWidget(filpushButton, 1, 4);
    g->addWidget(lUser, 2, 0);
    g->addWidget(eUser, 2, 1, 1, 4);
    g->addWidget(lPass, 3, 0);
    g->addWidget(ePass, 3, 1, 1, 4);
    g->addWidget(ldriver, 4, 0);
    g->addWidget(cDriver, 4, 1, 1, 4);
    g->addWidget(lschemaname, 5, 0);
    g->addWidget(eschemaname, 5, 1, 1, 4);
    g->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 6, 0, 1, 2);
    g->addWidget(bConnect, 6, 2, 1, 3);
    g->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 7, 0, 1, 2);
    g->addWidget(textLabel1, 7, 2);
    g->addWidget(sSQLdebug, 7, 3, 1, 2);
    g->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 8, 0);
    retranslateUi(seite);
}

void Ui_nlsdatabase::retranslateUi(QWidget* seite)
{
    seite->setWindowTitle(tr_nls("NLS Database"));
    lHost->setText(tr_nls("Host"));
    lDB->setText(tr_nls("Datenbank"));
    filpushButton->setText(tr_nls("..."));
    lUser->setText(tr_nls("Benutzer"));
    eUser->setToolTip(tr_nls("Benutzerkennung für Zugriff auf Datenbank"));
    lPass->setText(tr_nls("Passwort"));
    ePass->setToolTip(tr_nls("Kennwort des Datenbank Benutzers"));
    ldriver->setText(tr_nls("Treiber"));
    lschemaname->setText(tr_nls("Schemaname"));
    lschemaname->setToolTip(tr_nls("Schemaname mit '.' am Ende"));
    eschemaname->setToolTip(tr_nls("Schemaname mit '.' am Ende"));
    bConnect->setText(tr_nls("Datenbank verbinden"));
    textLabel1->setText(tr_nls("SQL-Debug Level"));
    sSQLdebug->setToolTip(tr_nls("Show in protcol window:<BR>1: SQL commands<BR>2: Answers of database server"));
}

CDbNLSsetting::CDbNLSsetting(QWidget* eltern, const CQString& name, Qt::WindowFlags flags)
    : CWidget(eltern, name, flags)
{
    ui_nlsdatabase.setupUi(this);
    Ui_nlsdatabase& ui = ui_nlsdatabase;
    connect(ui.bConnect, &QPushButton::clicked, this, [this]() { SlotDatabase(); });
    connect(ui.filpushButton, &QPushButton::released, this, [this]() { dbauswahl_slot(); });
    connect(ui.cDriver, QOverload<int>::of(&QComboBox::activated), this,
            [this](int index) { dbdriverauswahl_slot(index); });
    connect(ui.sSQLdebug, QOverload<int>::of(&QSpinBox::valueChanged), this,
            [this](int wert) { sqldebug_slot(wert); });
    zeige_einstellungen();
    aktualisiere_zustand();
}

CDbNLSsetting::~CDbNLSsetting() = default;

void CDbNLSsetting::zeige_einstellungen()
{
    Ui_nlsdatabase& ui = ui_nlsdatabase;
    ui.eHost->setText(gib_text_einstellung("/NLS_Database/DB-Host"));
    ui.eDB->setText(gib_text_einstellung("/NLS_Database/DB-Name"));
    ui.eUser->setText(gib_text_einstellung("/NLS_Database/DB-User"));
    ui.eschemaname->setText(gib_text_einstellung("/NLS_Database/DB-Schemaname"));
    ui.ePass->setText(gespeichertes_passwort());
    {
        const QSignalBlocker sperre(ui.sSQLdebug);
        ui.sSQLdebug->setValue(gsql_debug);
    }
    const CQString treiber =
        fuelle_treiberauswahl(ftypen, ui.cDriver, gib_text_einstellung("/NLS_Database/DB-Treiber"), 0);
    setze_einstellung_wert("/NLS_Database/DB-Treiber", treiber);
    ui.bConnect->setEnabled(true);
    ui.sSQLdebug->setEnabled(true);
}

void CDbNLSsetting::aktualisiere_zustand()
{
    Ui_nlsdatabase& ui = ui_nlsdatabase;
    const int typ = gib_datenbanktyp(gib_text_einstellung("/NLS_Database/DB-Treiber"));
    const bool offen = ist_nls_datenbank_offen();
    ui.eHost->setEnabled(!offen && darf_aendern("/NLS_Database/DB-Host"));
    ui.eDB->setEnabled(!offen && darf_aendern("/NLS_Database/DB-Name"));
    ui.eUser->setEnabled(!offen && darf_aendern("/NLS_Database/DB-User"));
    ui.ePass->setEnabled(!offen && darf_aendern("/NLS_Database/DB-Passwort"));
    ui.cDriver->setEnabled(!offen && darf_aendern("/NLS_Database/DB-Treiber"));
    ui.eschemaname->setEnabled(darf_aendern("/NLS_Database/DB-Schemaname"));
    setze_verbindungsknoepfe(offen, typ, ui.eDB, ui.bConnect, ui.filpushButton);
}

void CDbNLSsetting::dbdriverauswahl_slot(int index)
{
    const int typ = gib_typ_zur_auswahl(ftypen, index);
    setze_einstellung_wert("/NLS_Database/DB-Treiber", gib_treibername(typ));
    ui_nlsdatabase.filpushButton->setToolTip(gib_dateiauswahl_text(typ));
    ui_nlsdatabase.bConnect->setEnabled(typ != eOhneDatenbank);
    ui_nlsdatabase.sSQLdebug->setEnabled(typ != eOhneDatenbank);
    aktualisiere_zustand();
}

void CDbNLSsetting::dbauswahl_slot()
{
    const int typ = gib_datenbanktyp(gib_text_einstellung("/NLS_Database/DB-Treiber"));
    const CQString datei = waehle_datenbankdatei(this, typ, CQString(ui_nlsdatabase.eDB->text()));
    if (datei.isEmpty()) return;
    ui_nlsdatabase.eDB->setText(datei);
    ui_nlsdatabase.eHost->clear();
}

void CDbNLSsetting::SlotDatabase()
{
    if (ist_nls_datenbank_offen()) {
        schliesse_nls_datenbank();
        CQCat::gib_instanz()->info(CQString(tr_seite("Verbindung zur NLS-Datenbank abgebaut")));
    } else if (pruefe_und_uebernimm()) {
        oeffne_nls_datenbank();
    }
    aktualisiere_zustand();
}

bool CDbNLSsetting::pruefe_und_uebernimm()
{
    Ui_nlsdatabase& ui = ui_nlsdatabase;
    const int typ = gib_typ_zur_auswahl(ftypen, ui.cDriver->currentIndex());
    setze_einstellung_wert("/NLS_Database/DB-Treiber", gib_treibername(typ));

    const CQString host(ui.eHost->text().trimmed());
    const CQString name(ui.eDB->text().trimmed());
    const CQString benutzer(ui.eUser->text().trimmed());
    const CQString schema(ui.eschemaname->text().trimmed());
    const CQString passwort(ui.ePass->text());

    if (typ != eOhneDatenbank) {
        QString fehlt;
        if (braucht_host(typ) && host.isEmpty())
            fehlt = tr_seite("NSL Datenbank:Angabe für Host fehlt !");
        else if (name.isEmpty())
            fehlt = tr_seite("NSL Datenbank:Angabe für Datenbank fehlt !");
        else if (braucht_benutzer(typ) && benutzer.isEmpty())
            fehlt = tr_seite("NSL Datenbank:Angabe für Benutzer fehlt !");
        if (!fehlt.isEmpty()) {
            melde_kritisch(this, gib_programmname(), CQString(fehlt));
            return false;
        }
    }

    setze_einstellung_wert("/NLS_Database/DB-Host", host);
    setze_einstellung_wert("/NLS_Database/DB-Name", name);
    setze_einstellung_wert("/NLS_Database/DB-User", benutzer);
    setze_einstellung_wert("/NLS_Database/DB-Passwort", speichere_geheimnis(passwort));
    setze_einstellung_wert("/NLS_Database/DB-Schemaname", schema);
    setze_nls_sql_debug(ui.sSQLdebug->value());
    return true;
}

void CDbNLSsetting::sqldebug_slot(int) { setze_nls_sql_debug(ui_nlsdatabase.sSQLdebug->value()); }

bool oeffne_nls_datenbank()
{
    CWartecursor cursor;
    verwirf_verbindung();

    const CQString treiber = gib_text_einstellung("/NLS_Database/DB-Treiber");
    const int typ = gib_datenbanktyp(treiber);
    const CQString host = gib_text_einstellung("/NLS_Database/DB-Host");
    if (braucht_host(typ) && host.isEmpty()) return false;

    auto verbindung = std::make_unique<CCDataBase>(treiber, CQString("NLS_Database"), CQString("NLS"), true);
    verbindung->setze_sql_debug(gsql_debug);
    verbindung->setze_datumsformat(gib_text_einstellung("/NLS_Database/MSSQL-Format_Zeit"));
    verbindung->setze_datenbankname(gib_text_einstellung("/NLS_Database/DB-Name"));
    verbindung->setze_benutzer(gib_text_einstellung("/NLS_Database/DB-User"));
    verbindung->setze_passwort(gespeichertes_passwort());
    verbindung->setze_host(host);
    verbindung->setze_port(static_cast<int>(gib_uint_einstellung("/NLS_Database/DB-Port")));

    if (verbindung->ist_offen()) {
        CQCat::gib_instanz()->warn(CQString(tr_seite("NSL-Datenbank ist bereits geöffnet.")));
    } else {
        QString fehler;
        if (!verbindung->oeffne_datenbank(fehler, 400, false)) return false;
    }
    gverbindung = std::move(verbindung);
    CQCat::gib_instanz()->info(CQString(tr_seite("Verbindung zur NSL-Datenbank aufgebaut")));
    setze_nls_datenbankobjekt(new CNLSDataBase(gverbindung.get()));
    return true;
}

void schliesse_nls_datenbank()
{
    if (!gverbindung) return;
    gverbindung->schliesse_datenbank();
    verwirf_verbindung();
}

bool ist_nls_datenbank_offen() { return gverbindung && gverbindung->ist_offen(); }

CCDataBase* gib_nls_datenbank() { return ist_nls_datenbank_offen() ? gverbindung.get() : nullptr; }

int gib_nls_sql_debug() { return gsql_debug; }

void setze_nls_sql_debug(int stufe)
{
    gsql_debug = stufe;
    if (ist_nls_datenbank_offen()) gverbindung->setze_sql_debug(stufe);
}
