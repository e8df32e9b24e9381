// The program settings dialog: base of the sector settings dialogs. Shows
// the settings in the form's controls, stores them (text fields and check
// boxes at once, choices and spin boxes on closing) and keeps the
// process-wide import options in step.
#pragma once

#include "foundation/shell/cdialog.h"
#include "foundation/steuer/cqstring.h"

#include <functional>
#include <memory>

class QButtonGroup;
class QCloseEvent;
class QWidget;
class Ui_einstellungen;

class CEinstellungen : public CDialog {
    Q_OBJECT
public:
    CEinstellungen(QWidget* eltern = nullptr, const CQString& name = CQString(),
                   Qt::WindowFlags flags = Qt::WindowFlags());
    ~CEinstellungen() override;

    // Sector dialogs call these again after building their pages.
    void lade_einstellungen();
    void setze_aenderbarkeit();
    void setze_zeitformat_auswahl(bool mit_ms);
    // Stores the choices and spin boxes; always true.
    bool speichere_einstellungen();

    Ui_einstellungen& gib_form() { return *fform; }
    // Help identifier of the current tab ("" without one).
    CQString gib_hilfe_kennung() const;

protected:
    void closeEvent(QCloseEvent* event) override;

public:
    // Asks, changes the working directory and closes the application.
    virtual void wechsle_arbeitsverzeichnis();

public slots:
    void surfpane_slot();
    void pdfreader_slot();
    void text_surfpane_slot();
    void text_pdfreader_slot();
    void text_maincaption_slot();
    void hand_methode_slot(int index);
    void combobox_slot(int id);
    void hilfe_slot();
    void SlotExcelkonf(bool an);
    void SlotSEQ_Space(bool an);
    void SlotStoerungsbericht(bool an);
    void SlotUrlResolveXML(bool an);
    void SlotFenster_mit_Versionsnr(bool an);
    void SlotFenster_mit_Modus(bool an);
    void KonfigZevav_slot();
    void KonfigGas_slot();
    void KonfigWasser_slot();
    void KonfigFW_slot();
    void KonfigAW_slot();
    void text_KonfigZevav_slot();
    void text_KonfigGas_slot();
    void text_KonfigWasser_slot();
    void text_KonfigFW_slot();
    void text_KonfigAW_slot();
    void KonfigZevav_N_slot();
    void text_KonfigZevav_N_slot();
    void proxihost_slot();
    void proxyuser_slot();
    void proxypass_slot();
    void proxyport_slot(int avalue);
    void StNrSQL_slot();

private:
    void verbinde();
    void waehle_konfiguration(const char* feld, const char* titel);
    void speichere_text(const char* feld, const char* schluessel);
    void entferne_seite(const char* tabwidget, const char* seite);

    std::unique_ptr<Ui_einstellungen> fform;
    QButtonGroup* fmausrad_gruppe = nullptr;
    // What the loading step showed: only a change by the user is stored.
    bool fauto_login_gezeigt = false;
    CQString fmapi_gezeigt;
};

// The help system's display of a help identifier; registered by the help
// system. Without one the help button shows nothing.
void setze_einstellungs_hilfe(std::function<void(const CQString&)> anzeige);

// Language code made current and stored in "/Privat/Sprache" (the core's
// setze_sprache only switches the code).
void setze_sprache_einstellung(const CQString& code);

// Process-wide import switches, written by the dialog's apply step.
// Network import mode 0..2: one copy for the electricity XML import, one
// for the other imports; setze_netz_importmodus sets both.
void setze_netz_importmodus(int modus);
void setze_netz_importmodus_programm(const int& modus);
void setze_netz_importmodus_xml(const int& modus);
int gib_netz_importmodus_xml();
int gib_netz_importmodus();
// Fault import mode 0..5, also into the session value
// "CInfoBasis/mode_stoerungs_import".
void setze_stoerungs_importmodus_session(int modus);
// Copies of "/Orvesta/VUGrenzeImport" and "/Orvesta/VUGrenzwertImport".
void setze_vu_grenze_import(bool an, unsigned grenzwert);
// Skip switch and limit in seconds of the electricity XML import, each alone.
void setze_vu_grenze_xml(const bool& an);
void setze_vu_grenzwert_xml(const unsigned& grenzwert);
bool ist_vu_grenze_import();
unsigned gib_vu_grenzwert_import();
