#include "zevav/app/czevaveinstellungen.h"

#include "foundation/core/fangen.h"
#include "foundation/db/cqkrypt.h"
#include "foundation/db/datenbanktyp.h"
#include "foundation/einstellungen/einstellungsform.h"
#include "foundation/einstellungen/fenstertitel.h"
#include "foundation/einstellungen/steuerdateien.h"
#include "foundation/gui/allgemeinhilfen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/csprache.h"
#include "foundation/steuer/cvariablebasis.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/steuer/verzeichnisse.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/cwidget.h"
#include "foundation/widgets/pixmaps.h"
#include "zevav/app/cdbstromsetting.h"
#include "zevav/app/cux_zevav.h"
#include "zevav/app/einstellungen_allgemein.h"
#include "zevav/app/einstellungen_bezugsnetz.h"
#include "zevav/app/einstellungen_intern.h"
#include "zevav/app/einstellungen_kundenseiten.h"
#include "zevav/app/einstellungen_nls.h"
#include "zevav/app/zevav_anbindung.h"
#include "zevav/db/stoerung_abfragen.h"
#include "zevav/model/cinfobasis.h"
#include "zevav/model/stromglobal.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <initializer_list>
#include <utility>

namespace {

QWidget* gallgemeine_seite = nullptr;
CZevavEinstellungen* gletzter_dialog = nullptr;
bool gbaut_seiten = false;
CVerzeichniswahl gverzeichniswahl;

QString tr_d(const char* text) { return QCoreApplication::translate("CZevavEinstellungen", text); }

using einstellungen_intern::ist_eine_von;

bool ist_kundenseiten_version(unsigned kv) { return ist_eine_von(kv, {1, 3, 5, 10, 16, 18, 31, 35}); }

bool scada_only() { return gib_ovmisc_kundenversion() == 23 && ist_tyvok_scada_only(); }

bool datenbank_offen()
{
    const auto& dienste = gib_zevav_einstellungsdienste();
    return dienste.ist_datenbank_offen ? dienste.ist_datenbank_offen() : CImport::ist_datenbank_verbunden();
}

// The directory of a setting; an empty one becomes the program's directory.
QDir verzeichnis_der_einstellung(const char* schluessel)
{
    CQString wert = gib_text_einstellung(schluessel);
    if (wert.isEmpty()) {
        wert = CQString(gib_anwendungs_dir().absolutePath());
        setze_einstellung_wert(schluessel, wert);
    }
    return QDir(wert);
}

void setze_ja_nein(const char* schluessel, bool an) { setze_einstellung_wert(schluessel, an); }

CQString passwort_zeigen(const char* schluessel)
{
    return lies_geheimnis_einstellung(schluessel);
}

}  // namespace

SZevavEinstellungsDienste& gib_zevav_einstellungsdienste()
{
    static SZevavEinstellungsDienste dienste;
    return dienste;
}

void setze_verzeichniswahl(CVerzeichniswahl wahl) { gverzeichniswahl = std::move(wahl); }

bool ist_verzeichniswahl_gesetzt()
{
    return static_cast<bool>(gverzeichniswahl);
}

CZevavEinstellungen::CZevavEinstellungen(QWidget* eltern, const CQString& name, bool modal,
                                         Qt::WindowFlags flags)
    : CEinstellungen(eltern, name, flags)
{
    if (!name.isEmpty()) setObjectName(name);
    setModal(modal);
    setWindowIcon(gib_icon(CQString("configure"), false));
    gletzter_dialog = this;
    gallgemeine_seite = nullptr;
    baue_seiten(true);
    Ui_einstellungen& form = gib_form();
    connect(form.buttonOk, &QPushButton::clicked, this, [this]() { SlotExit(); });
    connect(form.tabWidget, &QTabWidget::currentChanged, this, [this](int i) { SlotCurrentChanged(i); });
    connect(form.comboSprachauswahl, &QComboBox::textActivated, this,
            [this](const QString& text) { sprachauswahl_slot(text); });
}

CZevavEinstellungen::~CZevavEinstellungen()
{
    if (gletzter_dialog == this) gletzter_dialog = nullptr;
    // The general page goes with the dialog that holds it.
    if (gallgemeine_seite && isAncestorOf(gallgemeine_seite)) gallgemeine_seite = nullptr;
}

QWidget* CZevavEinstellungen::gib_allgemeine_seite() { return gallgemeine_seite; }

CWidget* CZevavEinstellungen::neuer_container(const char* name, QWidget*& seite)
{
    auto* container = new CWidget(gib_form().tabWidget, CQString(name));
    auto* gitter = new QGridLayout(container);
    gitter->setContentsMargins(11, 11, 11, 11);
    gitter->setSpacing(6);
    seite = container;
    return container;
}

void CZevavEinstellungen::entferne_tab(QWidget* seite)
{
    if (!seite) return;
    QTabWidget* tabs = gib_form().tabWidget;
    const int index = tabs->indexOf(seite);
    if (index >= 0) tabs->removeTab(index);
}

void CZevavEinstellungen::baue_seiten(bool erster_aufbau)
{
    struct SBaut {
        SBaut() { gbaut_seiten = true; }
        ~SBaut() { gbaut_seiten = false; }
    } baut;
    auto& dienste = gib_zevav_einstellungsdienste();
    Ui_einstellungen& form = gib_form();
    QTabWidget* tabs = form.tabWidget;
    const unsigned kv = gib_ovmisc_kundenversion();
    int position = 1;

    if (fdbseite && dienste.datenbankseite_zeigen) dienste.datenbankseite_zeigen(fdbseite);
    if (!erster_aufbau) {
        for (QWidget* w : {static_cast<QWidget*>(form.allgw), static_cast<QWidget*>(fcontainer_mittelspannung),
                           static_cast<QWidget*>(fcontainer_nls), static_cast<QWidget*>(fcontainer_kunde),
                           static_cast<QWidget*>(fcontainer_huvanto),
                           static_cast<QWidget*>(fcontainer_vdnauswertung),
                           static_cast<QWidget*>(fcontainer_netzbetreiber)})
            entferne_tab(w);
        lade_einstellungen();
    }

    // General page
    if (kv != 91) {
        if (!gallgemeine_seite && dienste.erzeuge_allgemeine_seite)
            gallgemeine_seite = dienste.erzeuge_allgemeine_seite(form.allgw, this, CQString("new"));
        if (!erster_aufbau) tabs->insertTab(0, form.allgw, tr_d("Allgemein"));
    }

    // Medium voltage
    const bool mittelspannung =
        kv == 25 || !(ist_eine_von(kv, {91, 92, 23, 2, 20}) || ist_oesterreich_variante());
    if (mittelspannung) {
        if (!fmittelspannungsseite) {
            QWidget* c = nullptr;
            fcontainer_mittelspannung = neuer_container("vdn", c);
            fmittelspannungsseite = new Ceinstellungen_mittelspannung(c, CQString());
            static_cast<QGridLayout*>(c->layout())->addWidget(fmittelspannungsseite, 0, 0);
        }
        tabs->insertTab(position++, fcontainer_mittelspannung, tr_d("Mittelspannung"));
        if (einstellung_ist_ja("/Orvesta/Unterbrocheneenergie"))
            fmittelspannungsseite->radioVUSt1->setChecked(true);
        else
            fmittelspannungsseite->radioVUSt2->setChecked(true);
        fmittelspannungsseite->xMSKunde->setChecked(einstellung_ist_ja("/Orvesta/Kundengenaueerfassung"));
    }

    // Database page: placed once, keeps its place afterwards.
    if (!fdbseite && !scada_only() && dienste.erzeuge_datenbankseite) {
        QWidget* c = nullptr;
        fcontainer_datenbank = neuer_container("database", c);
        fdbseite = dienste.erzeuge_datenbankseite(c, this, CQString("dbsetting"));
        if (fdbseite) static_cast<QGridLayout*>(c->layout())->addWidget(fdbseite, 0, 0);
        tabs->insertTab(position, fcontainer_datenbank, tr_d("Datenbank"));
    }
    if (fcontainer_datenbank && tabs->indexOf(fcontainer_datenbank) >= 0)
        position = tabs->indexOf(fcontainer_datenbank) + 1;

    if (ist_kundenseiten_version(kv)) baue_kundenseite(position);

    if (kv == 24) {
        if (!fhuvantoseite) {
            QWidget* c = nullptr;
            fcontainer_huvanto = neuer_container("huvanto", c);
            fhuvantoseite = new Ceinstellungen_huvanto(c, CQString());
            static_cast<QGridLayout*>(c->layout())->addWidget(fhuvantoseite, 0, 0);
        }
        tabs->insertTab(position++, fcontainer_huvanto, QStringLiteral("HUVANTO"));
        fhuvantoseite->smtp_beginn->setText(gib_smtp_beginn());
        fhuvantoseite->smtp_beginn_ext->setText(gib_smtp_beginn_ext());
        fhuvantoseite->smtp_ende->setText(gib_smtp_ende());
        fhuvantoseite->smtp_ende_ext->setText(gib_smtp_ende_ext());
        for (QLineEdit* feld : {fhuvantoseite->smtp_beginn, fhuvantoseite->smtp_ende, fhuvantoseite->smtp_beginn_ext,
                                fhuvantoseite->smtp_ende_ext}) {
            const QString hinweis = gib_mapi_hinweis(feld->text());
            if (!hinweis.isEmpty()) CQCat::gib_instanz()->warn(CQString(hinweis));
        }
    }

    if (ist_oesterreich_variante()) baue_netzbetreiberseite(position);

    if (kv == 6) {
        if (!fnlsseite) {
            QWidget* c = nullptr;
            fcontainer_nls = neuer_container("dbsetting", c);
            fnlsseite = new CDbNLSsetting(c, CQString("dbsetting"));
            static_cast<QGridLayout*>(c->layout())->addWidget(fnlsseite, 0, 0);
        }
        tabs->addTab(fcontainer_nls, tr_d("NLS Datenbank"));
    }

    if (kv == 91 || kv == 92) {
        for (QWidget* w : {form.tabexport, form.ImportPage, form.MiscPage}) entferne_tab(w);
        baue_vdnauswertungsseite();
        tabs->addTab(fcontainer_vdnauswertung, tr_d("VDN-Auswertung"));
    }

    const bool vu_liste = ist_eine_von(kv, {1, 2, 5, 10, 16, 20, 22, 24, 25, 36}) || ist_vu_stationsauswahl(true);
    form.buttonverschiedenes3->setVisible(vu_liste);
    if (vu_liste) {
        if (einstellung_ist_ja("/Privat/vuauto_anzeige_stufe"))
            form.radioVUListe2->setChecked(true);
        else
            form.radioVUListe1->setChecked(true);
    }

    if (kv == 23) {
        if (ist_tyvok_scada_only()) {
            for (QWidget* w : {form.tabexport, form.ImportPage}) entferne_tab(w);
            form.buttonverschiedenes1->hide();
            for (QWidget* w : {form.Auswertungen, form.DatumTA}) {
                const int i = form.tabVerschiedenes_1->indexOf(w);
                if (i >= 0) form.tabVerschiedenes_1->removeTab(i);
            }
        }
        form.checkBStoerungsbericht->hide();
    }

    setze_aenderbarkeit_strom();
    CInfoBasis::setze_dokumentenordner(gib_docupload_verzeichnis());
    if (dienste.setze_dokumentordner) dienste.setze_dokumentordner(gib_docupload_verzeichnis());
}

void CZevavEinstellungen::baue_kundenseite(int& position)
{
    const bool neu = !fkundenseite;
    if (neu) {
        QWidget* c = nullptr;
        fcontainer_kunde = neuer_container("droenmel", c);
        fkundenseite = new Ceinstellungen_droenmel(c, CQString());
        static_cast<QGridLayout*>(c->layout())->addWidget(fkundenseite, 0, 0);
        Ui_einstellungen_droenmel& ui = fkundenseite->ui_einstellungen_droenmel;
        for (QWidget* w : {static_cast<QWidget*>(ui.groupImport), static_cast<QWidget*>(ui.groupVU),
                           static_cast<QWidget*>(ui.mapimail_presse), static_cast<QWidget*>(ui.mapimail_dulvem),
                           static_cast<QWidget*>(ui.LAbt), static_cast<QWidget*>(ui.fAbteilungsbez),
                           static_cast<QWidget*>(ui.ftickerdirLabel), static_cast<QWidget*>(ui.ftickerdir),
                           static_cast<QWidget*>(ui.tickerdirButton)})
            w->hide();
    }
    QTabWidget* tabs = gib_form().tabWidget;
    const int index = tabs->insertTab(position++, fcontainer_kunde, tr_d("Drönmel"));
    fuelle_kundenseite();
    static const std::pair<unsigned, std::pair<const char*, const char*>> TITEL[] = {
        {1, {"V.ADRO", "Import-Verzeichnis:"}},     {5, {"MORBRIN", "Import-Verzeichnis:"}},
        {10, {"Trasvel", "MAXIMO:"}},               {16, {"BOLVNK", "Export-Verzeichnis:"}},
        {18, {"PRAMOK", "Import/Export-Verzeichnis:"}}, {31, {"Trevlun", "Import-Verzeichnis:"}},
        {35, {"umbrisk", "Import-Verzeichnis:"}},
    };
    const unsigned kv = gib_ovmisc_kundenversion();
    Ui_einstellungen_droenmel& ui = fkundenseite->ui_einstellungen_droenmel;
    for (const auto& zeile : TITEL) {
        if (zeile.first != kv) continue;
        tabs->setTabText(index, QString::fromLatin1(zeile.second.first));
        ui.fleitsystemdirLabel->setText(kv == 10 ? QStringLiteral("MAXIMO:") : tr_d(zeile.second.second));
    }
    if (neu) {
        connect(ui.leitsystemdirButton, &QPushButton::released, this, [this]() { leitsystemdir_slot(); });
        connect(ui.tickerdirButton, &QPushButton::released, this, [this]() { tickerdir_slot(); });
        connect(ui.fAbteilungsbez, &QLineEdit::textChanged, this,
                [this](const QString&) { abteilungsbezeichnung_slot(); });
    }
}

void CZevavEinstellungen::fuelle_kundenseite()
{
    Ui_einstellungen_droenmel& ui = fkundenseite->ui_einstellungen_droenmel;
    const unsigned kv = gib_ovmisc_kundenversion();
    if (kv == 3) {
        for (QWidget* w : {static_cast<QWidget*>(ui.LAbt), static_cast<QWidget*>(ui.fAbteilungsbez),
                           static_cast<QWidget*>(ui.ftickerdirLabel), static_cast<QWidget*>(ui.ftickerdir),
                           static_cast<QWidget*>(ui.tickerdirButton), static_cast<QWidget*>(ui.groupVU),
                           static_cast<QWidget*>(ui.mapimail_presse), static_cast<QWidget*>(ui.mapimail_dulvem)})
            w->show();
        ui.ftickerdir->setText(gib_ticker_verzeichnis().absolutePath());
        {
            // Showing the stored name is no edit.
            const QSignalBlocker sperre(ui.fAbteilungsbez);
            ui.fAbteilungsbez->setText(gib_text_einstellung("/Orvesta/Abteilungsbezeichnung"));
        }
        ui.xDSOAuswertung->setChecked(einstellung_ist_ja("/Orvesta/DSO Auswertung"));
        ui.profilename_presse->setText(gib_text_einstellung("/Privat/MapiProfilPresse"));
        ui.mapipasswd_presse->setText(passwort_zeigen("/Privat/MapiPassWDPresse"));
        ui.mapito_presse->setText(gib_text_einstellung("/Privat/MapiToPresse"));
        ui.profilename_dulvem->setText(gib_text_einstellung("/Privat/MapiProfilDULVEM"));
        ui.mapipasswd_dulvem->setText(passwort_zeigen("/Privat/MapiPassWDDULVEM"));
        ui.mapito_dulvem->setText(gib_text_einstellung("/Privat/MapiToDULVEM"));
    } else if (kv == 1) {
        ui.groupImport->show();
        ui.groupVU->show();
        ui.xNSImportAnzeige->setChecked(einstellung_ist_ja("/Orvesta/NS Importanzeige"));
        ui.xMSImportAnzeige->setChecked(einstellung_ist_ja("/Orvesta/MS Importanzeige"));
        ui.xHSImportAnzeige->setChecked(einstellung_ist_ja("/Orvesta/HS Importanzeige"));
        ui.xDSOAuswertung->setChecked(einstellung_ist_ja("/Orvesta/DSO Auswertung"));
        ui.xDSOAuswertung->setText(
            tr_d("Ausgefallene Station nur einmal berücksichtigen bei Berechung der ausgefallenen Leistung"));
    }
    ui.fleitsystemdir->setText(gib_leitsystem_verzeichnis().absolutePath());
}

void CZevavEinstellungen::speichere_kundenseite()
{
    if (!fkundenseite) return;
    Ui_einstellungen_droenmel& ui = fkundenseite->ui_einstellungen_droenmel;
    const unsigned kv = gib_ovmisc_kundenversion();
    if (kv == 3) {
        setze_ja_nein("/Orvesta/DSO Auswertung", ui.xDSOAuswertung->isChecked());
        setze_einstellung_wert("/Privat/MapiProfilPresse", CQString(ui.profilename_presse->text()));
        setze_einstellung_wert("/Privat/MapiToPresse", CQString(ui.mapito_presse->text()));
        setze_einstellung_wert("/Privat/MapiPassWDPresse",
                               speichere_geheimnis(CQString(ui.mapipasswd_presse->text())));
        setze_einstellung_wert("/Privat/MapiProfilDULVEM", CQString(ui.profilename_dulvem->text()));
        setze_einstellung_wert("/Privat/MapiToDULVEM", CQString(ui.mapito_dulvem->text()));
        setze_einstellung_wert("/Privat/MapiPassWDDULVEM",
                               speichere_geheimnis(CQString(ui.mapipasswd_dulvem->text())));
    } else if (kv == 1) {
        setze_ja_nein("/Orvesta/NS Importanzeige", ui.xNSImportAnzeige->isChecked());
        setze_ja_nein("/Orvesta/MS Importanzeige", ui.xMSImportAnzeige->isChecked());
        setze_ja_nein("/Orvesta/HS Importanzeige", ui.xHSImportAnzeige->isChecked());
        setze_ja_nein("/Orvesta/DSO Auswertung", ui.xDSOAuswertung->isChecked());
    }
}

void CZevavEinstellungen::baue_vdnauswertungsseite()
{
    if (fvdnauswertungsseite) return;
    QWidget* c = nullptr;
    fcontainer_vdnauswertung = neuer_container("vdnauswertung", c);
    fvdnauswertungsseite = new Ceinstellungen_vdnauswertung(c, CQString());
    static_cast<QGridLayout*>(c->layout())->addWidget(fvdnauswertungsseite, 0, 0);
    Ui_einstellungen_vdnauswertung& ui = fvdnauswertungsseite->ui_einstellungen_vdnauswertung;
    ui.fdirtextLabelAusw->setText(gib_arbeitsverzeichnis_dir().absolutePath());
    ui.excelkonfAusw->setChecked(einstellung_ist_ja("/Privat/Auswertung/ExcelKonf"));
    connect(ui.excelkonfAusw, &QCheckBox::toggled, this, [this](bool an) { SlotExcelkonf(an); });
    connect(ui.dirpushButtonAusw, &QPushButton::released, this, [this]() { arbeitsverzeichnis_slot(); });
}

void CZevavEinstellungen::setze_aenderbarkeit_strom()
{
    // The locks hold whether or not the database is connected.
    if (scada_only()) return;
    auto& dienste = gib_zevav_einstellungsdienste();
    if (gallgemeine_seite && dienste.allgemeine_seite_aenderbarkeit)
        dienste.allgemeine_seite_aenderbarkeit(gallgemeine_seite);

    std::vector<std::pair<const char*, QWidget*>> bindungen;
    if (fkundenseite) {
        Ui_einstellungen_droenmel& ui = fkundenseite->ui_einstellungen_droenmel;
        bindungen = {{"/Orvesta/Abteilungsbezeichnung", ui.fAbteilungsbez},
                     {"/Orvesta/DSO Auswertung", ui.xDSOAuswertung},
                     {"/Orvesta/Leitsystem", ui.leitsystemdirButton},
                     {"/Orvesta/HS Importanzeige", ui.xHSImportAnzeige},
                     {"/Orvesta/MS Importanzeige", ui.xMSImportAnzeige},
                     {"/Orvesta/NS Importanzeige", ui.xNSImportAnzeige},
                     {"/Orvesta/Ticker", ui.tickerdirButton},
                     {"/Privat/MapiProfilPresse", ui.profilename_presse},
                     {"/Privat/MapiPassWDPresse", ui.mapipasswd_presse},
                     {"/Privat/MapiToPresse", ui.mapito_presse},
                     {"/Privat/MapiProfilDULVEM", ui.profilename_dulvem},
                     {"/Privat/MapiPassWDDULVEM", ui.mapipasswd_dulvem},
                     {"/Privat/MapiToDULVEM", ui.mapito_dulvem}};
    }
    if (fmittelspannungsseite) {
        bindungen.emplace_back("/Orvesta/Kundengenaueerfassung", fmittelspannungsseite->xMSKunde);
        bindungen.emplace_back("/Orvesta/Unterbrocheneenergie", fmittelspannungsseite->buttonGVUSt);
    }
    const bool admin = ist_orvesta_admin();
    for (const auto& bindung : bindungen) {
        if (!CVariableBasis::gib_steuervariable(bindung.first)) continue;
        bindung.second->setEnabled(ist_einstellung_aenderbar(bindung.first, admin));
    }
    if (fdbseite && dienste.datenbankseite_aenderbarkeit) dienste.datenbankseite_aenderbarkeit(fdbseite);
    setze_aenderbarkeit();
    setze_fenstertitel(CQString());
}

void CZevavEinstellungen::zeige_seite(int seite)
{
    Ui_einstellungen& form = gib_form();
    if (seite == -1) {
        if (gletzter_dialog) gletzter_dialog->baue_seiten(false);
        const auto& dienste = gib_zevav_einstellungsdienste();
        const int art = dienste.gib_datenbankart ? dienste.gib_datenbankart()
                                                 : gib_datenbanktyp(gib_text_einstellung("/Database/DB-Treiber"));
        setze_zeitformat_auswahl(art == 3);
        if (faktuelle_seite && form.tabWidget->indexOf(faktuelle_seite) >= 0)
            form.tabWidget->setCurrentWidget(faktuelle_seite);
        return;
    }
    QWidget* ziel = nullptr;
    switch (seite) {
    case 0: ziel = form.allgw; break;
    case 1: ziel = fcontainer_mittelspannung; break;
    case 2: ziel = fcontainer_datenbank; break;
    case 3: ziel = fcontainer_kunde; break;
    case 4: ziel = fcontainer_netzbetreiber; break;
    case 5: ziel = form.tabexport; break;
    case 6: ziel = form.ImportPage; break;
    case 7: ziel = form.MiscPage; break;
    case 8: ziel = fcontainer_vdnauswertung; break;
    default: break;
    }
    if (ziel && form.tabWidget->indexOf(ziel) >= 0) form.tabWidget->setCurrentWidget(ziel);
}

bool CZevavEinstellungen::resultsMittelspannung()
{
    if (fmittelspannungsseite) {
        setze_ja_nein("/Orvesta/Unterbrocheneenergie", fmittelspannungsseite->radioVUSt1->isChecked());
        setze_ja_nein("/Orvesta/Kundengenaueerfassung", fmittelspannungsseite->xMSKunde->isChecked());
    }
    return true;
}

bool CZevavEinstellungen::resultsSonst()
{
    auto& dienste = gib_zevav_einstellungsdienste();
    if (gallgemeine_seite && dienste.allgemeine_seite_uebernehmen) dienste.allgemeine_seite_uebernehmen(gallgemeine_seite);
    speichere_kundenseite();
    if (gib_ovmisc_kundenversion() == 24 && fhuvantoseite) {
        setze_smtp_beginn(CQString(fhuvantoseite->smtp_beginn->text()));
        setze_smtp_beginn_ext(CQString(fhuvantoseite->smtp_beginn_ext->text()));
        setze_smtp_ende(CQString(fhuvantoseite->smtp_ende->text()));
        setze_smtp_ende_ext(CQString(fhuvantoseite->smtp_ende_ext->text()));
    }
    if (ist_oesterreich_variante() && !speichere_bezugsnetz()) return true;
    setze_ja_nein("/Privat/vuauto_anzeige_stufe", gib_form().radioVUListe2->isChecked());
    if (ist_oesterreich_variante() && fnetzbetreiberseite)
        setze_ja_nein("/Privat/Verwendung_NS_Bezugsnetz", fnetzbetreiberseite->checkBoxNSBezVerwendung->isChecked());
    return true;
}

void CZevavEinstellungen::SlotExit()
{
    if (!resultsMittelspannung()) return;
    if (!resultsSonst()) return;
    auto& dienste = gib_zevav_einstellungsdienste();
    if (fdbseite && dienste.datenbankseite_uebernehmen && !dienste.datenbankseite_uebernehmen(fdbseite)) return;
    if (gib_ovmisc_kundenversion() == 6 && fnlsseite && !fnlsseite->pruefe_und_uebernimm()) return;
    close();
}

void CZevavEinstellungen::SlotCurrentChanged(int index)
{
    if (gbaut_seiten) return;
    Ui_einstellungen& form = gib_form();
    QWidget* seite = form.tabWidget->widget(index);
    faktuelle_seite = seite;
    if (!seite) return;
    auto& dienste = gib_zevav_einstellungsdienste();
    if (seite == fcontainer_datenbank && fdbseite && dienste.datenbankseite_zustand) {
        dienste.datenbankseite_zustand(fdbseite);
    } else if (seite == form.allgw && gallgemeine_seite && dienste.allgemeine_seite_gezeigt) {
        dienste.allgemeine_seite_gezeigt(gallgemeine_seite);
    } else if (seite == fcontainer_netzbetreiber && fcontainer_netzbetreiber) {
        zeige_bezugsnetz();
    } else if (seite == form.MiscPage) {
        const unsigned methode = gib_uint_einstellung("/Privat/MethodeXmlBericht");
        const int i = form.comboBericht->findData(methode, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (i >= 0) form.comboBericht->setCurrentIndex(i);
    } else if (gib_ovmisc_kundenversion() == 6 && seite == fcontainer_nls && fnlsseite) {
        fnlsseite->aktualisiere_zustand();
    }
}

void CZevavEinstellungen::SlotExcelkonf(bool an) { setze_ja_nein("/Privat/Auswertung/ExcelKonf", an); }

void CZevavEinstellungen::SlotDatabase()
{
    auto& dienste = gib_zevav_einstellungsdienste();
    if (fdbseite && dienste.datenbankseite_verbinden) dienste.datenbankseite_verbinden(fdbseite);
}

void CZevavEinstellungen::arbeitsverzeichnis_slot() { wechsle_arbeitsverzeichnis(); }

QString CZevavEinstellungen::waehle_verzeichnis(const QDir& start)
{
    const QString titel = tr_d("Verzeichnis wählen");
    if (gverzeichniswahl) return gverzeichniswahl(this, titel, start.absolutePath());
    return QFileDialog::getExistingDirectory(this, titel, start.absolutePath(),
                                             QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
}

void CZevavEinstellungen::leitsystemdir_slot()
{
    const QString pfad = waehle_verzeichnis(gib_leitsystem_verzeichnis());
    if (pfad.isEmpty()) return;
    setze_einstellung_wert("/Orvesta/Leitsystem", CQString(pfad));
    if (fkundenseite) fkundenseite->ui_einstellungen_droenmel.fleitsystemdir->setText(pfad);
}

void CZevavEinstellungen::tickerdir_slot()
{
    const QString pfad = waehle_verzeichnis(gib_ticker_verzeichnis());
    if (pfad.isEmpty()) return;
    setze_einstellung_wert("/Orvesta/Ticker", CQString(pfad));
    if (fkundenseite) fkundenseite->ui_einstellungen_droenmel.ftickerdir->setText(pfad);
}

void CZevavEinstellungen::abteilungsbezeichnung_slot()
{
    if (!fkundenseite) return;
    setze_einstellung_wert("/Orvesta/Abteilungsbezeichnung",
                           CQString(fkundenseite->ui_einstellungen_droenmel.fAbteilungsbez->text()));
}

void CZevavEinstellungen::sprachauswahl_slot(const QString& text)
{
    const QString programm = gib_programmname();
    QMessageBox frage(QMessageBox::Information, programm,
                      tr_d("Achtung: Bei Sprachwechsel wird Orvesta automatisch beendet. Daten werden gesichert!") +
                          "\n" + tr_d("Sprachwechsel durchführen ?"),
                      QMessageBox::NoButton, this);
    QPushButton* ja = frage.addButton(tr_d("Ja"), QMessageBox::YesRole);
    QPushButton* nein = frage.addButton(tr_d("Nein"), QMessageBox::NoRole);
    frage.setDefaultButton(nein);
    frage.setEscapeButton(nein);
    frage.exec();
    if (frage.clickedButton() != ja) return;

    const QMap<QString, QString> sprachen = CSprache::gib_sprachen();
    QString code;
    for (auto it = sprachen.cbegin(); it != sprachen.cend(); ++it)
        if (it.value() == text) code = it.key();
    if (code.isEmpty()) return;
    setze_sprache_einstellung(CQString(code));

    CUX_Zevav* modul = gib_zevav_modul();
    if (modul) {
        modul->sichere_datendateien(mit_datenbank());
        auto& dienste = gib_zevav_einstellungsdienste();
        if (mit_datenbank() && datenbank_offen() && dienste.schliesse_datenbanken) dienste.schliesse_datenbanken();
    }
    schreibe_steuerdatei();
    QMessageBox hinweis(QMessageBox::Warning, tr_d("Hinweis Sprachwechsel"),
                        tr_d("Bei Sprachwechsel wird Orvesta automatisch beendet.") + "\n" +
                            tr_d("Bitte Orvesta erneut starten."),
                        QMessageBox::NoButton, this);
    hinweis.addButton(tr_d("Ok"), QMessageBox::AcceptRole);
    hinweis.exec();
    if (modul) modul->schliesse_datenfenster(true, 0);
    QApplication::closeAllWindows();
}

void CZevavEinstellungen::setze_mitDBinterface(bool mit_db)
{
    if (mit_db) return;
    CQCat::gib_instanz()->crit(
        "CZevavEinstellungen::setze_mitDBinterface(): Orvesta kann nicht ohne DB laufen. Argument ignoriert.");
}

bool CZevavEinstellungen::ist_vu_stationsauswahl(bool mit_stationsdatenbank)
{
    if (gib_ovmisc_kundenversion() == 41) return false;
    if (!mit_stationsdatenbank) return true;
    const auto& dienste = gib_zevav_einstellungsdienste();
    return dienste.ist_stationsdatenbank_offen && dienste.ist_stationsdatenbank_offen();
}

QDir CZevavEinstellungen::gib_leitsystem_verzeichnis() { return verzeichnis_der_einstellung("/Orvesta/Leitsystem"); }

QDir CZevavEinstellungen::gib_ticker_verzeichnis() { return verzeichnis_der_einstellung("/Orvesta/Ticker"); }

CQString CZevavEinstellungen::gib_docupload_verzeichnis() { return gib_text_einstellung("/Orvesta/DocUploadFolder"); }

void CZevavEinstellungen::setze_docupload_verzeichnis(const CQString& ordner)
{
    setze_einstellung_wert("/Orvesta/DocUploadFolder", ordner);
}

void CZevavEinstellungen::setze_anwender(const CQString& name, bool seite_auch)
{
    ::setze_anwender(name);
    auto& dienste = gib_zevav_einstellungsdienste();
    if (seite_auch && gallgemeine_seite && dienste.setze_bearbeiter_text)
        dienste.setze_bearbeiter_text(gallgemeine_seite, name);
}

void registriere_zevav_einstellungen()
{
    registriere_allgemeine_seite();
    registriere_datenbankseite();
    SZevavAnbindung& anbindung = gib_zevav_anbindung();
    anbindung.erzeuge_einstellungen = [](QWidget* eltern) {
        return new CZevavEinstellungen(eltern, CQString("eigenschaften"), true);
    };
    anbindung.zeige_einstellungsseite = [](CZevavEinstellungen* dialog, int seite) {
        if (dialog) dialog->zeige_seite(seite);
    };
    anbindung.fuehre_einstellungen_aus = [](CZevavEinstellungen* dialog) { return dialog ? dialog->exec() : 0; };
    anbindung.baue_einstellungsseiten_neu = [](CZevavEinstellungen* dialog, bool erster_aufbau) {
        if (dialog) dialog->baue_seiten(erster_aufbau);
    };
}
