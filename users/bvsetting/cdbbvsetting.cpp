#include "users/bvsetting/cdbbvsetting.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/datenbankauswahl.h"
#include "foundation/db/datenbanktyp.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cvariablebasis.h"
#include "foundation/steuer/cvariablesteuer.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/widgets/ccombobox.h"
#include "users/anmeldung/cacluser.h"
#include "users/anmeldung/cuserman.h"
#include "users/bvsetting/bvsetting_intern.h"
#include "users/db/cbvdatabase.h"
#include "users/db/cbvsqlthread.h"
#include "users/db/einstellungstabellen.h"

#include "foundation/core/sessionvars.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDebug>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpacerItem>
#include <QSpinBox>

ORV_RECORD_FUNKTION(dbbvsetting_klasse, "CDbBVsetting")

namespace {

QString tr_form(const char* text) { return QCoreApplication::translate("bv_database", text); }

// A connection input may be changed when its setting is not fixed by the
// central settings table, or by the Orvesta administrator.
bool darf_aendern(const char* schluessel)
{
    const bool admin = ist_orvesta_admin();
    auto* variable =
        dynamic_cast<CVariableSteuer<std::string>*>(CVariableBasis::gib_steuervariable(schluessel));
    if (!variable) return admin;
    return variable->ist_aenderbar() || admin;
}

QLabel* neues_label(QWidget* eltern, const char* name, const char* text)
{
    auto* label = new QLabel(eltern);
    label->setObjectName(QString::fromLatin1(name));
    label->setText(tr_form(text));
    return label;
}

QLineEdit* neues_feld(QWidget* eltern, const char* name, int laenge)
{
    auto* feld = new QLineEdit(eltern);
    feld->setObjectName(QString::fromLatin1(name));
    feld->setMaxLength(laenge);
    return feld;
}

QPushButton* neuer_knopf(QWidget* eltern, const char* name, const char* text)
{
    auto* knopf = new QPushButton(eltern);
    knopf->setObjectName(QString::fromLatin1(name));
    knopf->setText(tr_form(text));
    return knopf;
}

QFrame* neue_linie(QWidget* eltern, const char* name)
{
    auto* linie = new QFrame(eltern);
    linie->setObjectName(QString::fromLatin1(name));
    linie->setFrameShape(QFrame::HLine);
    linie->setFrameShadow(QFrame::Sunken);
    return linie;
}

}  // namespace

CDbBVsetting::CDbBVsetting(QWidget* eltern, const CQString& name, Qt::WindowFlags flags)
    : CWidget(eltern, name, flags)
{
    baue_formular();
    verbinde_signale();
    lade_einstellungen();
    aktualisiere_zustand();
    setze_skriptknopf();
}

CDbBVsetting::~CDbBVsetting() = default;

void CDbBVsetting::baue_formular()
{
    if (objectName().isEmpty()) setObjectName(QStringLiteral("bv_database"));
    setWindowTitle(tr_form("BV-Datenbank"));

    auto* haupt = new QGridLayout(this);
    haupt->setObjectName(QStringLiteral("gridLayout_5"));
    haupt->setSpacing(6);
    haupt->setContentsMargins(11, 11, 11, 11);

    // Connection fields
    auto* felder = new QGridLayout();
    flHost = neues_label(this, "lHost", "Host");
    feHost = neues_feld(this, "eHost", 256);
    flDB = neues_label(this, "lDB", "Datenbank");
    feDB = neues_feld(this, "eDB", 256);
    ffilpushButton = neuer_knopf(this, "filpushButton", "...");
    ffilpushButton->setToolTip(tr_form("Auswahl einer MS Access Datenbank"));
    ffilpushButton->setEnabled(false);
    ffilpushButton->setMaximumWidth(30);
    flUser = neues_label(this, "lUser", "Benutzer");
    feUser = neues_feld(this, "eUser", 256);
    feUser->setToolTip(tr_form("Benutzerkennung für Zugriff auf Datenbank"));
    flPass = neues_label(this, "lPass", "Passwort");
    fePass = neues_feld(this, "ePass", 100);
    fePass->setToolTip(tr_form("Kennwort des Datenbank Benutzers"));
    fePass->setEchoMode(QLineEdit::Password);
    fldriver = neues_label(this, "ldriver", "Treiber");
    fcDriver = new CComboBox(false, this, CQString("cDriver"));
    for (QLabel* label : {flHost, flDB, flUser, flPass, fldriver}) label->setMinimumWidth(50);
    felder->addWidget(flHost, 0, 0);
    felder->addWidget(feHost, 0, 1);
    felder->addWidget(flDB, 1, 0);
    felder->addWidget(feDB, 1, 1);
    felder->addWidget(ffilpushButton, 1, 2);
    felder->addWidget(flUser, 2, 0);
    felder->addWidget(feUser, 2, 1);
    felder->addWidget(flPass, 3, 0);
    felder->addWidget(fePass, 3, 1);
    felder->addWidget(fldriver, 4, 0);
    felder->addWidget(fcDriver, 4, 1);
    haupt->addLayout(felder, 0, 0);

    fbConnect = neuer_knopf(this, "bConnect", "Datenbank verbinden");
    fbConnect->setMinimumWidth(340);
    auto* knopfzeile = new QGridLayout();
    knopfzeile->addWidget(fbConnect, 0, 1);
    haupt->addLayout(knopfzeile, 1, 0);

    // Table check, debug level, automatic connection
    auto* optionen = new QGridLayout();
    fxAutoTest = new QCheckBox(this);
    fxAutoTest->setObjectName(QStringLiteral("xAutoTest"));
    fxAutoTest->setText(tr_form("automatische Tabellenprüfung"));
    fxAutoTest->setToolTip(tr_form("Existenz der für Orvesta erforderlichen Tabellen wird gerüft. "
                                   "Erfordert ausreichende Datenbankberechtigungen"));
    ftextLabel1 = neues_label(this, "textLabel1", "SQL-Debug Level");
    fsSQLdebug = new QSpinBox(this);
    fsSQLdebug->setObjectName(QStringLiteral("sSQLdebug"));
    fsSQLdebug->setRange(0, 4);
    fsSQLdebug->setToolTip(tr_form("Show in protcol window:<BR>1: SQL commands<BR>2: Answers of database server"));
    fxAutocon = new QCheckBox(this);
    fxAutocon->setObjectName(QStringLiteral("xAutocon"));
    fxAutocon->setText(tr_form("automatische Verbindung bei Start"));
    optionen->addWidget(fxAutoTest, 0, 0);
    optionen->addItem(new QSpacerItem(20, 10, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 1);
    optionen->addItem(new QSpacerItem(20, 10, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 2);
    optionen->addWidget(ftextLabel1, 0, 3);
    optionen->addWidget(fsSQLdebug, 0, 4);
    optionen->addWidget(fxAutocon, 1, 0);
    haupt->addLayout(optionen, 2, 0);

    fline1_3 = neue_linie(this, "line1_3");
    haupt->addWidget(fline1_3, 3, 0);

    // Maintenance tools
    auto* werkzeuge = new QHBoxLayout();
    fvorlageEinstellungenButton =
        neuer_knopf(this, "vorlageEinstellungenButton", "Erzeugung Vorlagetabelle für Einstellungen");
    fAusfuehrenSQLButton = neuer_knopf(this, "AusfuehrenSQLButton", "Ausführen SQL-Script");
    fzeige_sql = neuer_knopf(this, "zeige_sql", "SQL-Kommandos zum Erzeugen der Tabellen");
    fzeige_sql->setToolTip(tr_form("SQL Befehle zum Anlegen der Tabellen ausgeben"));
    werkzeuge->addWidget(fvorlageEinstellungenButton);
    werkzeuge->addItem(new QSpacerItem(20, 10, QSizePolicy::Expanding, QSizePolicy::Minimum));
    werkzeuge->addWidget(fAusfuehrenSQLButton);
    werkzeuge->addWidget(fzeige_sql);
    haupt->addLayout(werkzeuge, 4, 0);

    // Action protocol
    auto* protokoll = new QHBoxLayout();
    fcBProtokoll = new QCheckBox(this);
    fcBProtokoll->setObjectName(QStringLiteral("cBProtokoll"));
    fcBProtokoll->setText(tr_form("Protokollierung "));
    fcBProtokoll->setToolTip(tr_form("Protokollierung von Aktionen wie Import, Löschen und Änderung "
                                     "einer Störung bzw. Netzes"));
    fpBLoeschenProtokoll = neuer_knopf(this, "pBLoeschenProtokoll", "Löschen Protokolltabelle");
    protokoll->addWidget(fcBProtokoll);
    protokoll->addWidget(fpBLoeschenProtokoll);
    protokoll->addItem(new QSpacerItem(20, 10, QSizePolicy::Expanding, QSizePolicy::Minimum));
    haupt->addLayout(protokoll, 5, 0);

    fline1_4 = neue_linie(this, "line1_4");
    fline1_4->setToolTip(tr_form("Protokollierung von Aktionen wie Import, Löschen und Aenderung "
                                 "einer Störung bzw. Netzes"));
    haupt->addWidget(fline1_4, 6, 0);
    haupt->addItem(new QSpacerItem(10, 20, QSizePolicy::Minimum, QSizePolicy::Expanding), 7, 0);

    setTabOrder(feHost, feDB);
    setTabOrder(feDB, ffilpushButton);
    setTabOrder(ffilpushButton, feUser);
    setTabOrder(feUser, fePass);
    setTabOrder(fePass, fcDriver);
    setTabOrder(fcDriver, fxAutoTest);
    setTabOrder(fxAutoTest, fbConnect);
    setTabOrder(fbConnect, fsSQLdebug);
    setTabOrder(fsSQLdebug, fAusfuehrenSQLButton);
    setTabOrder(fAusfuehrenSQLButton, fzeige_sql);
}

void CDbBVsetting::verbinde_signale()
{
    connect(fbConnect, &QPushButton::clicked, this, [this]() { SlotDatabase(); });
    connect(fxAutoTest, &QCheckBox::toggled, this, [this](bool an) { SlotAutoTest(an); });
    connect(ffilpushButton, &QPushButton::released, this, [this]() { dbauswahl_slot(); });
    connect(fcDriver, QOverload<int>::of(&QComboBox::activated), this,
            [this](int position) { dbdriverauswahl_slot(position); });
    connect(fzeige_sql, &QPushButton::released, this, [this]() { slotShow_SQL(); });
    connect(fsSQLdebug, QOverload<int>::of(&QSpinBox::valueChanged), this,
            [this](int wert) { sqldebug_slot(wert); });
    connect(fAusfuehrenSQLButton, &QPushButton::released, this, [this]() { AusfuehrenSQL_slot(); });
    connect(fxAutocon, &QCheckBox::clicked, this, &CDbBVsetting::xAutocon_slot);
    connect(fvorlageEinstellungenButton, &QPushButton::released, this,
            &CDbBVsetting::erzeuge_vorlageEinstellungen_slot);
    connect(fcBProtokoll, &QCheckBox::clicked, this, &CDbBVsetting::protokoll_slot);
    connect(fpBLoeschenProtokoll, &QPushButton::released, this,
            &CDbBVsetting::loesche_protokoll_slot);
}

void CDbBVsetting::setze_skriptknopf()
{
    if (gib_ovmisc_kundenversion() == 2) {
        fAusfuehrenSQLButton->setEnabled(ist_orvesta_admin());
        fAusfuehrenSQLButton->setToolTip(tr("Ausführen nur als Orvesta-Administrator !"));
    } else {
        fAusfuehrenSQLButton->setEnabled(ist_service_modus(false));
        fAusfuehrenSQLButton->setToolTip(tr("Ausführen nur im Service-Mode !"));
    }
}

void CDbBVsetting::lade_einstellungen()
{
    feHost->setText(gib_text_einstellung("/BV-DB/DB-Host"));
    feDB->setText(gib_text_einstellung("/BV-DB/DB-Name"));
    feUser->setText(gib_text_einstellung("/BV-DB/DB-User"));
    fePass->setText(gib_bv_passwort());

    fsSQLdebug->setValue(CBVDataBase::gib_sql_debuglevel());
    fxAutocon->setChecked(einstellung_ist_ja("/Privat/BVDB-Verbindung"));
    fcBProtokoll->setChecked(einstellung_ist_ja("/BV-DB/Protokollierung"));

    qDebug() << "Lade Treiberauswahl";
    const CQString treiber =
        fuelle_treiberauswahl(ftreiber, fcDriver, gib_text_einstellung("/BV-DB/DB-Treiber"), 2);
    setze_einstellung_wert("/BV-DB/DB-Treiber", treiber);

    fxAutoTest->setChecked(CBVDataBase::ist_automatische_tabellenpruefung());
    setze_aktionen_aktiv(true);
}

void CDbBVsetting::aktualisiere_zustand()
{
    const int typ = gib_datenbanktyp(gib_text_einstellung("/BV-DB/DB-Treiber"));
    const bool offen = ist_bv_datenbank_offen();
    setze_verbindungsfelder_aktiv(!offen);
    setze_verbindungsknoepfe(offen, typ, feDB, fbConnect, ffilpushButton);
}

void CDbBVsetting::setze_verbindungsfelder_aktiv(bool aktiv)
{
    feHost->setEnabled(aktiv && darf_aendern("/BV-DB/DB-Host"));
    feDB->setEnabled(aktiv && darf_aendern("/BV-DB/DB-Name"));
    feUser->setEnabled(aktiv && darf_aendern("/BV-DB/DB-User"));
    fePass->setEnabled(aktiv && darf_aendern("/BV-DB/DB-Passwort"));
    fcDriver->setEnabled(aktiv && darf_aendern("/BV-DB/DB-Treiber"));
}

void CDbBVsetting::setze_aktionen_aktiv(bool aktiv)
{
    fbConnect->setEnabled(aktiv);
    fzeige_sql->setEnabled(aktiv);
    fxAutoTest->setEnabled(aktiv);
    fsSQLdebug->setEnabled(aktiv);
}

bool CDbBVsetting::uebernehme_einstellungen()
{
    const int typ = gib_typ_zur_auswahl(ftreiber, fcDriver->currentIndex());
    setze_einstellung_wert("/BV-DB/DB-Treiber", gib_treibername(typ));

    const CQString host(feHost->text().trimmed());
    const CQString name(feDB->text().trimmed());
    const CQString benutzer(feUser->text().trimmed());
    const CQString passwort(fePass->text());

    if (typ != eOhneDatenbank) {
        CQString fehlt;
        if (braucht_host(typ) && host.isEmpty())
            fehlt = CQString(tr("Angabe für Host fehlt !"));
        else if (name.isEmpty())
            fehlt = CQString(tr("Angabe für Datenbank fehlt !"));
        else if (braucht_benutzer(typ) && benutzer.isEmpty())
            fehlt = CQString(tr("Angabe für Benutzer fehlt !"));
        if (!fehlt.isEmpty()) {
            melde_kritisch(this, gib_programmname(), fehlt);
            return false;
        }
    }

    setze_einstellung_wert("/BV-DB/DB-Host", host);
    setze_einstellung_wert("/BV-DB/DB-Name", name);
    setze_einstellung_wert("/BV-DB/DB-User", benutzer);
    setze_bv_passwort(passwort);

    const int stufe = fsSQLdebug->value();
    CBVDataBase::setze_sql_debuglevel(stufe);
    if (ist_bv_datenbank_offen()) gib_bv_datenbank()->gib_ccdb()->setze_sql_debug(stufe);
    return true;
}

void CDbBVsetting::SlotDatabase()
{
    if (ist_bv_datenbank_offen()) {
        if (CSessionVars::gib_instanz().ist_client_modus()) logout();
        trenne_bv_datenbank();
        CQCat::gib_instanz()->info(tr("Verbindung zur Datenbank abgebaut (Benutzerverwaltung)"));
    } else if (uebernehme_einstellungen()) {
        bool verbunden = false;
        try {
            verbunden = verbinde_bv_datenbank(true);
        } catch (CFehlerBasis& fehler) {
            // A central setting that could not be applied.
            fang_protokolliere(fehler, tr("Fehler beim Verbinden der Datenbank"));
            verbunden = ist_bv_datenbank_offen();
        }
        if (verbunden) {
            CBVHauptfensterDienste& fenster = gib_bv_hauptfensterdienste();
            if (fenster.hat_hauptfenster() && fenster.ist_programmende_angefordert()) {
                close();
                fenster.schliesse_alle_formulare();
                QApplication::closeAllWindows();
                return;
            }
            const CQString text = CUserMan::basis_zugang(true);
            if (!text.isEmpty()) {
                trenne_bv_datenbank();
                melde_kritisch(gib_hauptwidget(), gib_programmname(), text);
            }
        } else {
            melde_kritisch(gib_hauptwidget(), tr_allgemein("Benutzerverwaltung"),
                           tr_allgemein("Verbindung zur Datenbank fehlgeschlagen!") +
                               CQString("<BR><BR>") + gib_bv_verbindungsfehler());
        }
    }
    aktualisiere_zustand();
}

void CDbBVsetting::SlotAutoTest(bool an) { CBVDataBase::setze_automatische_tabellenpruefung(an); }

void CDbBVsetting::dbauswahl_slot()
{
    const int typ = gib_datenbanktyp(gib_text_einstellung("/BV-DB/DB-Treiber"));
    const CQString datei = waehle_datenbankdatei(this, typ, CQString(feDB->text()));
    if (datei.isEmpty()) return;
    feDB->setText(datei);
    if (!braucht_host(typ)) feHost->clear();
}

void CDbBVsetting::dbdriverauswahl_slot(int position)
{
    const int typ = gib_typ_zur_auswahl(ftreiber, position);
    setze_einstellung_wert("/BV-DB/DB-Treiber", gib_treibername(typ));
    ffilpushButton->setToolTip(gib_dateiauswahl_text(typ));
    setze_aktionen_aktiv(typ != eOhneDatenbank);
    aktualisiere_zustand();
}

void CDbBVsetting::xAutocon_slot()
{
    setze_einstellung_wert("/Privat/BVDB-Verbindung", fxAutocon->isChecked());
}

void CDbBVsetting::sqldebug_slot(int avalue)
{
    CBVDataBase* db = gib_bv_datenbank();
    if (!db) {
        melde_nicht_verbunden();
        return;
    }
    CBVDataBase::setze_sql_debuglevel(avalue);
    if (ist_bv_datenbank_offen()) db->gib_ccdb()->setze_sql_debug(avalue);
}

void CDbBVsetting::slotShow_SQL()
{
    if (!gib_bv_datenbank()) {
        melde_nicht_verbunden();
        return;
    }
    QPointer<CBVSQLThread> dialog = new CBVSQLThread(this);
    dialog->starte_sql_auflistung(0);
    dialog->exec();
    delete dialog.data();
}

void CDbBVsetting::erzeuge_vorlageEinstellungen_slot() { erzeuge_vorlage_einstellungen(this); }
