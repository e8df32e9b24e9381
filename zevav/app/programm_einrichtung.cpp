// The main window's set-up after login, the data load of the current sector
// and the delayed start.
#include "zevav/app/orvestaqtmainwindow.h"

#include "foundation/core/fangen.h"
#include "foundation/db/cqkrypt.h"
#include "foundation/einstellungen/anmeldung.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/camisc.h"
#include "foundation/shell/cqmenu.h"
#include "foundation/shell/cseiteeinrichtenwidget.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/steuer/umgebung.h"
#include "users/anmeldung/cacluser.h"
#include "users/anmeldung/cuserman.h"
#include "users/verwaltung/cbenutzerverwaltung.h"
#include "zevav/app/cux_zevav.h"
#include "zevav/app/programm_einrichtung.h"
#include "zevav/app/programm_hilfe.h"
#include "zevav/app/programm_kennwoerter.h"
#include "zevav/db/client_verbindung.h"
#include "zevav/db/zevav_fassade.h"
#include "zevav/model/infobasis_einstellungen.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenuBar>
#include <QTimer>

#include <map>
#include <utility>

// The texts are also the keys of the table in einrichten_nach_anmeldung(), where an unknown one
// makes at() throw, so both places must change together. Versions 91 and 92 get only "Manual" and
// "Info". With oesterreich set, "OE Anleitung" replaces "FNN Anleitung", except for version 25,
// which gets both.
QStringList gib_hilfemenue_eintraege(unsigned kundenversion, bool oesterreich)
{
    QStringList eintraege{QStringLiteral("Manual")};
    if (kundenversion != 91 && kundenversion != 92) {
        if (!oesterreich || kundenversion == 25) eintraege << QStringLiteral("FNN Anleitung");
        eintraege << QStringLiteral("Kennziffernverzeichnis");
        if (oesterreich) eintraege << QStringLiteral("OE Anleitung");
        eintraege << QStringLiteral("%1 im Web") << QStringLiteral("%1 Bugreport");
    }
    eintraege << QStringLiteral("Info");
    return eintraege;
}

namespace {

QString tr_e(const char* text) { return QCoreApplication::translate("OrvestaQtMainWindow", text); }

}  // namespace

void uebernimm_datenbankverbindung()
{
    // An existing database name means the user database has its own settings, and then none of
    // them is touched.
    if (!gib_text_einstellung("/BV-DB/DB-Name").isEmpty()) return;
    for (const char* feld : {"DB-Name", "DB-Host", "DB-User", "DB-Treiber"})
        setze_einstellung_wert(std::string("/BV-DB/") + feld, gib_text_einstellung(std::string("/Database/") + feld));
    // The password is read and stored through the secret functions instead of being copied as
    // plain setting text like the fields above.
    setze_einstellung_wert("/BV-DB/DB-Passwort", speichere_geheimnis(lies_geheimnis_einstellung("/Database/DB-Passwort")));
    setze_einstellung_wert("/BV-DB/DB-Port", gib_uint_einstellung("/Database/DB-Port"));
}

namespace {

// Nobody is logged in: no rights, no module.
void verwirf_rechte()
{
    CUserMan::setze_my_right(KEIN_RECHT);
    // The cast gives the largest unsigned value, which stands here for no group.
    CUserMan::setze_meine_gruppenid(static_cast<unsigned>(-1));
    CUserMan::setze_b_admin(false);
    leere_modulrechte();
}

}  // namespace

// Prepares the window, settles the login and only then builds the sector's module and the last
// menus. When the program end is requested, it returns before that second half.
void OrvestaQtMainWindow::einrichten_nach_anmeldung()
{
    richte_fenster_ein();

    const unsigned kundenversion = gib_ovmisc_kundenversion();
    setze_versionstext(gib_versionstext() + " " + gib_kundenname(kundenversion));

    // The login name of the system only fills an empty user setting; a name already entered is
    // kept.
    if (gib_text_einstellung("/Privat/Anwender").isEmpty()) setze_anwender(CQString(gib_benutzername()));
    setze_infobasis_anwender(gib_text_einstellung("/Privat/Anwender"));

    setze_hauptfenster(this);

    uebernimm_datenbankverbindung();
    CClientVerbindung::gib_instanz();
    // The server always checks the login; so does the desktop.
    setze_mit_benutzerverwaltung(true);
    auto* verwaltung = new CBenutzerVerwaltung(true, this, CQString("usermanager"));
    verwaltung->setModal(true);
    fanwenderverwaltung = verwaltung;
    // The login result is read right after construction; this method never runs the dialog itself.
    const bool angemeldet = verwaltung->ist_verbunden();
    if (angemeldet) {
        if (einstellung_ist_ja("/Privat/Netzfilter/Netzfilter aktiv")) {
            // The filter is requested only for a logged-in user, and its activation is logged only
            // when the call confirms it.
            if (CZevavFassade::gib_instanz().netzfilter_aktiv(true))
                CQCat::gib_instanz()->info(CQString("Netzfilter auf Server aktiviert"));
        } else {
            CQCat::gib_instanz()->info(CQString("Netzfilter aus"));
        }
    }
    // Runs before the exit below and is told the login result, so it is also reached after a
    // failed login.
    konvertiere_gespeicherte_kennwoerter(fstartflags, angemeldet);
    if (!angemeldet) {
        // A failed or cancelled login ends the program; nothing stays open
        // for a user nobody checked.
        verwirf_rechte();
        CQCat::gib_instanz()->error(CQString(tr_e("Anmeldung nicht erfolgreich: Programmende")));
        fordere_programmende_an();
        setze_benutzeraktionen(true);
    }
    // Also covers an end requested elsewhere. The menus and the page set-up are then not created,
    // so their members cannot be relied on after this call.
    if (ist_programmende_angefordert()) return;

    if (!fseite_einrichten) {
        fseite_einrichten = new CSeiteEinrichtenWidget(this);
        // The window's own fmisc has priority; the shared instance is used only without one.
        if (fmisc) fmisc->setze_seiteneinrichtung(fseite_einrichten);
        else if (COVmisc::gib_instanz()) COVmisc::gib_instanz()->setze_seiteneinrichtung(fseite_einrichten);
    }

    // The first mode that is set wins: the application's, then the stored one from gib_ux_modus(),
    // then 0 for electricity.
    unsigned sektor = gib_app_modus();
    if (sektor == OVMISC_NICHT_GESETZT) sektor = gib_ux_modus();
    if (sektor == OVMISC_NICHT_GESETZT) sektor = 0;
    wechsle_modus(static_cast<int>(sektor), true);

    ffenstermenue = new CQMenu(this);
    // The window menu is empty at first; the slot is called each time it is about to open.
    connect(ffenstermenue, &QMenu::aboutToShow, this, &OrvestaQtMainWindow::SlotwindowsMenuAboutToShow);
    ffenstermenue_eintrag = menuBar()->addMenu(ffenstermenue);
    ffenstermenue_eintrag->setText(tr_e("&Fenster"));
    menuBar()->addSeparator();

    fhilfemenue = new CQMenu(this);
    fhilfemenue_eintrag = menuBar()->addMenu(fhilfemenue);
    fhilfemenue_eintrag->setText(tr_e("&Hilfe"));
    using Slot = void (OrvestaQtMainWindow::*)();
    // Each entry holds the address of the action member, not its value, so an action made in the
    // loop below is stored in the window and found there later.
    const std::map<QString, std::pair<QAction**, Slot>> ziele = {
        {QStringLiteral("Manual"), {&fakt_manual, &OrvestaQtMainWindow::SlotManual}},
        {QStringLiteral("FNN Anleitung"), {&fakt_fnn_anleitung, &OrvestaQtMainWindow::SlotFNNAnleitung}},
        {QStringLiteral("Kennziffernverzeichnis"), {&fakt_kennziffern, &OrvestaQtMainWindow::SlotKennziffernverzeichnis}},
        {QStringLiteral("OE Anleitung"), {&fakt_oe_anleitung, &OrvestaQtMainWindow::SlotXUEVAnleitung}},
        {QStringLiteral("%1 im Web"), {&fakt_web, &OrvestaQtMainWindow::SlotInternet}},
        {QStringLiteral("%1 Bugreport"), {&fakt_bugreport, &OrvestaQtMainWindow::SlotBugreport}},
        {QStringLiteral("Info"), {&fakt_info, &OrvestaQtMainWindow::SlotShowAbout}}};
    const QString name = gib_programmname();
    for (const QString& eintrag : gib_hilfemenue_eintraege(kundenversion, ist_oesterreich_variante())) {
        const auto& [aktion, slot] = ziele.at(eintrag);
        // The actions made with the window (icons, tips, F1) are placed;
        // one that is missing is made here.
        if (!*aktion) {
            *aktion = new QAction(tr_e(eintrag.toUtf8().constData()).arg(name), this);
            // Only an action made here is connected here; doing so for an existing one could run
            // its slot twice per click.
            connect(*aktion, &QAction::triggered, this, slot);
        }
        fhilfemenue->addAction(*aktion);
    }
}

void OrvestaQtMainWindow::starte_zeitverzoegerung()
{
    // The window is the timer's context, so the call is dropped if the window is destroyed within
    // this second.
    QTimer::singleShot(1000, this, &OrvestaQtMainWindow::slot_zeitverzoegerung);
}

// The leading :: is needed to reach the free function, as the member of the same name would hide
// it.
void OrvestaQtMainWindow::zeige_anleitung(int nummer) { ::zeige_anleitung(this, nummer); }
void OrvestaQtMainWindow::SlotFNNAnleitung() { zeige_anleitung(0); }
void OrvestaQtMainWindow::SlotXUEVAnleitung() { zeige_anleitung(1); }

void OrvestaQtMainWindow::SlotInternet()
{
    oeffne_adresse(gib_versionsverlauf_adresse(gib_settings_wert(CQString("Weblinks/Versionsverlauf")).toString()));
}

void OrvestaQtMainWindow::SlotBugreport()
{
    // The page address is built from the stored link, the program name and the name of the current
    // sector's module.
    oeffne_adresse(gib_bugreport_adresse(gib_settings_wert(CQString("Weblinks/Bugreport")).toString(), gib_programmname(),
                                         gib_modulname(gib_app_modus())));
    // The log file can then be dragged into the page's form.
    QTimer::singleShot(2000, this, &OrvestaQtMainWindow::SlotZeigeExplorer);
}

void OrvestaQtMainWindow::SlotZeigeExplorer() { zeige_logdatei_dialog(gib_hauptwidget()); }

void OrvestaQtMainWindow::SlotKennziffernverzeichnis() { zeige_kennziffernverzeichnis(gib_hauptwidget(), gib_app_modus()); }
