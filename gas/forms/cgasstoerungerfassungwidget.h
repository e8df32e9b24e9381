// The entry form of one gas fault or message: header, check lamp, traffic
// light, relevance boxes, completion lock and the record pages of the
// registered page kinds (gas/forms/gas_seiten.h). The record belongs to the
// gas module; the form holds it under the editing lock of the save control.
#pragma once

#include "gas/forms/gas_seiten.h"
#include "gas/gas_formular_dienste.h"
#include "sektor/csektordatensatz.h"

#include "foundation/gui/cqmdisubwindow.h"
#include "foundation/widgets/ctextedit.h"
#include "foundation/widgets/cwidget.h"

#include <QPointer>

#include <array>
#include <map>
#include <memory>
#include <vector>

class CDatumLineEdit2;
class CGasStoerung;
class CLed;
class CSpeicherCheck;
class QCheckBox;
class QCloseEvent;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTimer;
class QToolButton;

class CGasStoerungErfassungWidget : public CWidget, public CSektorBeobachter, public CGasFormular {
    Q_OBJECT
public:
    CGasStoerungErfassungWidget(QWidget* eltern, const CQString& name);
    ~CGasStoerungErfassungWidget() override;

    QSize minimumSizeHint() const override;

    // ---- CGasFormular
    EGasFormularArt gib_formularart() const override { return EGasFormularArt::stoerung; }
    QWidget* gib_widget() override { return this; }
    CGasStoerung* gib_stoerung() const override { return fstoerung; }
    bool ist_in_bearbeitung() const override;
    void uebernehme_eingaben() override;
    void zeige_im_fenster() override { zeige_fenster(); }

    // ---- CSektorBeobachter (the record's check state)
    void pstatus_geaendert(int status) override;
    void plausi_ergebnisse_geaendert(const std::map<int, bool>& ergebnisse) override;

    // ---- display
    // Shows the record; neu: just created or copied; seiten_einfuegen: tabs
    // are (re)inserted; berechtigung_behalten: the write permission is not
    // touched.
    void setze_stoerung(CGasStoerung* stoerung, bool neu, bool seiten_einfuegen = true,
                        bool berechtigung_behalten = false);
    void zeige_fenster();
    void zeige_bearbeitungsinfo();
    void aktualisiere_seiten();
    virtual void zeige_pruefstatus(int modus);
    void aktualisiere_pruefanzeige() { zeige_pruefstatus(99999999); }
    void aktualisiere_pruefknopf();

    // ---- header indicators and page callbacks
    void aktualisiere_meldungshinweis();
    void aktualisiere_dvgw_knoepfe();
    void aktualisiere_seiten_bei_bearbeitung();
    void aktualisiere_relevanzfelder();
    void setze_dvgw_relevant(bool wert);
    void setze_bna_relevant(bool wert);
    void setze_statistik_relevant(bool wert);
    void zeige_seite(int nummer);
    void aktualisiere_schadensseite_oe();
    void setze_hinweis_geoeffnet(bool geoeffnet) { fhinweis_geoeffnet = geoeffnet; }

    // ---- storing
    // Stores the record keeping the permission; true when stored.
    bool sichere_stoerung();
    // The auto-save interval in milliseconds (at least one minute).
    static int gib_auto_sichern_millisekunden();
    static bool gib_abfrage_beim_schliessen();

    // ---- read by the pages and the tests
    bool ist_ladend() const { return fladen; }
    bool sind_signale_blockiert() const { return fsignale_blockiert; }
    CQMdiSubWindow* gib_mdifenster() const { return fmdifenster; }
    CGasStoerungsseite* gib_seite(EGasStoerungsseite art) const;
    QTimer* gib_ampeltimer() const { return fampeltimer; }
    QTimer* gib_autosave_timer() const { return fautosave_timer; }
    CSpeicherCheck* gib_speichercheck() const { return fspeichercheck; }
    const CGasStoerung* gib_vergleichskopie() const { return fvergleichskopie.get(); }
    CTextEdit* gib_bemerkungseditor() const { return fbemerkungseditor; }
    QWidget* gib_bemerkungsseite() const { return fbemerkungsseite; }

    // ---- the layout's widgets
    QGridLayout* fgrid = nullptr;
    QLabel* fnetzbetrtxtLabel = nullptr;
    QLabel* fnetzbetrnrLabel = nullptr;
    QLabel* fnetztxtLabel = nullptr;
    QLabel* fnetznmrLabel = nullptr;
    QLabel* fnetznameLabel = nullptr;
    QLabel* fjahrtxtLabel = nullptr;
    QLabel* fjahr = nullptr;
    QLabel* fdrucktxtLabel = nullptr;
    QLabel* fstufe = nullptr;
    QLabel* fstoernmrLabel = nullptr;
    QLabel* fnr = nullptr;
    QLabel* fidtxtLabel = nullptr;
    QLabel* fid = nullptr;
    QLabel* feAnwendertxt = nullptr;
    QLabel* feAnwender = nullptr;
    QLabel* ferstDatumLabel = nullptr;
    QLabel* fletzterAnwendertxt = nullptr;
    QLabel* fletzterAnwenderLabel = nullptr;
    QLabel* fmodDatumLabel = nullptr;
    QLabel* fpruefstatustxtLabel = nullptr;
    CLed* fpruefLed = nullptr;
    QLabel* fAblauflCDNumber = nullptr;
    QLabel* fkritMeldungshinweis = nullptr;
    QLabel* LHinweis = nullptr;
    QLabel* fMeldedatum = nullptr;
    QLabel* Lalarmstufe = nullptr;
    QLabel* fgeprueftLabel = nullptr;
    CDatumLineEdit2* fgeprueftDatumEdit = nullptr;
    QToolButton* fgeprueftDatumC = nullptr;
    QToolButton* fgeprueftDatumpB = nullptr;
    QLabel* fgeprueft1Label = nullptr;
    QLineEdit* lineEditpruefer = nullptr;
    QPushButton* fplausizusatzpruef = nullptr;
    QComboBox* exstatusBox = nullptr;
    QCheckBox* fschreibberCheck = nullptr;
    QCheckBox* fDVGWrelevantCheck = nullptr;
    QCheckBox* fBNArelevantCheck = nullptr;
    QCheckBox* fStatistikCheck = nullptr;
    QCheckBox* fOEVGWrelevantCheck = nullptr;
    QCheckBox* fGasgeruchCheck = nullptr;
    QCheckBox* fsperrecheck = nullptr;
    QTabWidget* ftabWidget = nullptr;
    QWidget* remarkpage = nullptr;
    QPushButton* fberichtButton = nullptr;
    QPushButton* fschnellinfoButton = nullptr;
    QPushButton* fzeigeDVGW = nullptr;
    QPushButton* fstatistikButton = nullptr;
    QPushButton* fpruefButton = nullptr;
    QPushButton* ferzStoeButton = nullptr;
    QPushButton* farbeitsnachweisButton = nullptr;
    QPushButton* farbeitsnachweisButton_2 = nullptr;
    QPushButton* farbeitsnachweisButton_3 = nullptr;
    QPushButton* pBHinweis = nullptr;

public slots:
    void AktualisiereAmpel_slot();
    void aktualisiere_hinweisknopf();
    void hinweis_slot();
    // aneu: the record is new; aclose: the form closes (no refresh).
    void schreibberechtigung_toggled(bool atoggle, bool aneu, bool aclose);
    void schreibberechtigung_toggled(bool atoggle, bool aneu) { schreibberechtigung_toggled(atoggle, aneu, false); }
    void schreibberechtigung_toggled(bool atoggle) override { schreibberechtigung_toggled(atoggle, false, false); }
    void erzeugeStoer_slot();

private slots:
    void tabbarselected_slot();
    void blockiere_signale(bool ablockSignals);
    void SlotNichtImplementiert();
    void pruefen_slot();
    void bericht_slot();
    void schnellinfo_slot();
    void zeigedvgw_slot();
    void arbeitsnachweis_slot();
    void arbeitsnachweis2_slot();
    void arbeitsnachweis3_slot();
    void statistikmeldung_slot();
    void BNArelevant_slot(bool wert);
    void Statistikrelevant_slot(bool wert);
    void DVGWrelevant_slot(bool wert);
    void sperre_slot(bool atoggle);
    void displaySlot();
    void pruefer_slot();
    void uebernahmepruefdatum_slot();
    void clearpruefdatum_slot();
    void pruefdatum_slot(bool gueltig);
    void bemerkungSlot();
    void SlotAutoSave();
    void togglePlausi_slot();
    void stoerung_meldung_slot(bool mit_meldung);
    void SlotSpeichern();

protected:
    void closeEvent(QCloseEvent* ereignis) override;

private:
    void baue_layout();
    void verbinde_signale();
    // Creates the page of the kind once (null while its slot is empty).
    CGasStoerungsseite* erzeuge_seite(EGasStoerungsseite art, QWidget* eltern);
    // Inserts (or moves) the tab behind every tab of a lower position.
    void fuege_seite_ein(CGasStoerungsseite* seite, int position, const QString& titel);
    void fuege_widget_ein(QWidget* seite, int position, const QString& titel);
    QString gib_bemerkungstitel() const;
    void nimm_seite_heraus(CGasStoerungsseite* seite);
    void nimm_seite_heraus(QWidget* seite);
    bool ist_tab(const QWidget* seite) const;
    void aktualisiere_nach_berechtigung();
    void starte_autosave();
    void stoppe_autosave();
    void loese_vom_datensatz();
    // Runs the registered checks, storing the results; the report text
    // into bericht when given.
    void fuehre_pruefung_aus(QString* bericht = nullptr);
    // The lock part of closing; false keeps the window open.
    bool behandle_sperre_beim_schliessen();
    bool darf_abschliessen() const;
    // Sets a relevance mark, the DVGW work-record button and runs the checks.
    void setze_relevanz(int spalte, bool wert);
    void biete_rueckabwicklung_an();
    // The record report through the registered report view.
    void zeige_bericht(const QString& xsl, const QString& titel);
    bool ist_seiten_kind_vorhanden(EGasStoerungsseite art) const;

    CGasStoerung* fstoerung = nullptr;
    std::unique_ptr<CGasStoerung> fvergleichskopie;
    CSpeicherCheck* fspeichercheck = nullptr;
    QPointer<CQMdiSubWindow> fmdifenster;
    bool fsignale_blockiert = false;
    bool fneu = false;
    bool fladen = true;
    bool fschliessen = false;
    unsigned fre_zustand = 99999999;
    std::vector<bool> fpruefflags;
    bool fhinweis_geoeffnet = false;
    QTimer* fampeltimer = nullptr;
    QTimer* fautosave_timer = nullptr;
    CTextEdit* fbemerkungseditor = nullptr;
    CTabTextEdit* fbemerkungsseite = nullptr;
    QWidget* fdokumente = nullptr;
    QPointer<QWidget> fvorherige_seite;
    std::array<CGasStoerungsseite*, static_cast<size_t>(EGasStoerungsseite::anzahl)> fseiten{};
};
