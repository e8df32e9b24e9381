// The water network form: pages by DVGW scheme, write permission with
// locking and saving, check display and the network report.
#include "wasser/forms/cwassernetzerfassungwidget.h"

#include "wasser/cwasserrechte.h"
#include "wasser/db/cwasserdatabase.h"
#include "wasser/forms/cwassernetz_allg_widget.h"
#include "wasser/forms/cwassernetz_anschlussleitungen_13_widget.h"
#include "wasser/forms/cwassernetz_anschlussleitungen_widget.h"
#include "wasser/forms/cwassernetz_bauteile_13_widget.h"
#include "wasser/forms/cwassernetz_leitungen_13_widget.h"
#include "wasser/forms/cwassernetz_leitungen_alt_widget.h"
#include "wasser/forms/cwassernetz_leitungen_erw_alt_widget.h"
#include "wasser/forms/cwassernetz_leitungen_widget.h"
#include "wasser/forms/cwassernetz_sonst_alt_widget.h"
#include "wasser/forms/cwasserxmlbericht.h"
#include "wasser/model/cwasserinfobasis.h"
#include "wasser/model/cwassernetz.h"
#include "wasser/model/cwassernetzdvgw.h"
#include "wasser/model/registrierung_wasser.h"
#include "wasser/model/wasser_netzbetreiber.h"
#include "wasser/model/wasser_zugriffe.h"
#include "sektor/sektor_dienste.h"
#include "sektor/sektor_formularhilfen.h"

#include "evaluations/cpopupauswahl.h"
#include "foundation/core/fangen.h"
#include "foundation/einstellungen/anmeldung.h"
#include "foundation/gui/allgemeinhilfen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/gui/cqmdisubwindow.h"
#include "foundation/gui/cspeichern.h"
#include "foundation/gui/formularhilfen.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/widgets/ccolor.h"
#include "foundation/widgets/cled.h"
#include "foundation/widgets/ctextedit.h"
#include "foundation/widgets/czeitvdn.h"
#include "users/verwaltung/benannte_bilder.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QTabWidget>

namespace {

// Drives the form of one network from opening to closing. The constructor builds the tab pages
// before the scheme is known; fuelle reads the network if needed, keeps the pages that suit it and
// fills the head fields. schreibberechtigung_toggled locks the network for editing or saves and
// releases it, and richte_widgets_aus then aligns the controls with the network's write
// protection, which is the state that counts. Closing takes the same release path, so a failed
// save can keep the form open.
const char* const kForm = "ui_wassernetzerfassungwidget";

QString tr_form(const char* text) { return QCoreApplication::translate(kForm, text); }

// Year, operator number and network number.
QString schluesseltext(const CWasserNetz& netz) { return netz.gib_schluesseltext(3); }

// Stands in for a database error when there is no database object, so reading, locking and saving
// handle a missing connection on their normal error path.
CQString nicht_verbunden() { return CQString(QObject::tr("Datenbank ist nicht verbunden!")); }

QLabel* fettes_label(QWidget* eltern, const char* name, const char* text)
{
    auto* label = new QLabel(tr_form(text), eltern);
    label->setObjectName(QLatin1String(name));
    QFont schrift = label->font();
    schrift.setBold(true);
    label->setFont(schrift);
    return label;
}

}  // namespace

// The base form has to be set up first, as it supplies gridLayout3, fnameEdit and ftabWidget. The
// additions go into rows 3 and 4 of that grid.
void ui_wassernetzerfassungwidget::setupUi(QWidget* formular)
{
    ui_SektorNetzerfassung::setupUi(formular, kForm, QT_TRANSLATE_NOOP("ui_wassernetzerfassungwidget", "Wassernetz"),
                                    QSize(696, 605));
    formular->setBaseSize(611, 600);
    fBNAnummerEVULabel = fettes_label(formular, "fBNAnummerEVULabel", "BNetzA-Nummer EVU");
    gridLayout3->addWidget(fBNAnummerEVULabel, 3, 0, 1, 2);
    fBNAnameEVUEdit = new QLineEdit(formular);
    fBNAnameEVUEdit->setObjectName(QStringLiteral("fBNAnameEVUEdit"));
    gridLayout3->addWidget(fBNAnameEVUEdit, 3, 2, 1, 2);
    fBNAnummerNetzLabel = fettes_label(formular, "fBNAnummerNetzLabel", "BNetzA-Nummer Netz");
    gridLayout3->addWidget(fBNAnummerNetzLabel, 3, 5);
    fBNAnameNetzEdit = new QLineEdit(formular);
    fBNAnameNetzEdit->setObjectName(QStringLiteral("fBNAnameNetzEdit"));
    gridLayout3->addWidget(fBNAnameNetzEdit, 3, 6);
    fdruckLabel = fettes_label(formular, "fdruckLabel", "Druckstufe");
    gridLayout3->addWidget(fdruckLabel, 4, 0);
    cDruckAuswahl = new CPopupAuswahl(formular, CQString("cDruckAuswahl"));
    cDruckAuswahl->setObjectName(QStringLiteral("cDruckAuswahl"));
    cDruckAuswahl->setMaximumWidth(400);
    gridLayout3->addWidget(cDruckAuswahl, 4, 1, 1, 5);
    QWidget::setTabOrder(fnameEdit, fBNAnameEVUEdit);
    QWidget::setTabOrder(fBNAnameEVUEdit, fBNAnameNetzEdit);
    QWidget::setTabOrder(fBNAnameNetzEdit, ftabWidget);
}

CWasserNetzErfassungWidget::CWasserNetzErfassungWidget(QWidget* parent, const CQString& name) : CWidget(parent, name)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setupUi(this);
    if (!name.isEmpty())
        setObjectName(name);
    erzeuge_seiten();

    // fspeichercheck takes over the check box. The old pointer is cleared, so later code has to go
    // through fspeichercheck, whose signals can be suspended.
    fspeichercheck = new CSpeicherCheck(this, fschreiberCheck);
    fschreiberCheck = nullptr;

    if (CWasserInfoBasis* druck = CWasserInfoBasis::finde_katalog(CQString("Druckstufe")))
        cDruckAuswahl->setze_infobasis(druck);
    cDruckAuswahl->setze_aktiv(false);

    fBNAnummerEVULabel->hide();
    fBNAnameEVUEdit->hide();
    fBNAnummerNetzLabel->hide();
    fBNAnameNetzEdit->hide();
    if (!ist_druckstufe_aktiv()) {
        fdruckLabel->hide();
        cDruckAuswahl->hide();
    }

    connect(fpruefButton, &QPushButton::clicked, this, &CWasserNetzErfassungWidget::pruefen_slot);
    connect(fberichtButton, &QPushButton::clicked, this, &CWasserNetzErfassungWidget::bericht_slot);
    connect(fspeichercheck, &CSpeicherCheck::toggled, this, [this](bool an) { schreibberechtigung_toggled(an); });
    connect(fspeichercheck, &CSpeicherCheck::button_clicked, this, &CWasserNetzErfassungWidget::SlotSpeichern);
    connect(ftabWidget, &QTabWidget::currentChanged, this, &CWasserNetzErfassungWidget::tabbarselected_slot);
    connect(cDruckAuswahl, &CPopupAuswahl::auswahl_geandert_signal, this,
            &CWasserNetzErfassungWidget::auswahl_geandert_slot);
    connect(fnameEdit, &QLineEdit::textChanged, this, &CWasserNetzErfassungWidget::name_slot);
}

// The member is emptied before the close, so that code reached from close() does not find the
// window and try to close it again.
CWasserNetzErfassungWidget::~CWasserNetzErfassungWidget()
{
    if (ffenster) {
        CQMdiSubWindow* fenster = ffenster;
        ffenster = nullptr;
        fenster->close();
    }
}

QSize CWasserNetzErfassungWidget::minimumSizeHint() const { return QWidget::minimumSizeHint(); }

// Creates the pages for the three schemes, since the network is not known yet; until fuelle_seiten
// removes the unsuitable ones, the titles Leitungen, Anschlussleitungen and Bauteile appear twice.
void CWasserNetzErfassungWidget::erzeuge_seiten()
{
    // The base form's remark page gives way to the one fuelle creates. removeTab takes it off the
    // tab bar without deleting it.
    ftabWidget->removeTab(ftabWidget->indexOf(remarkpage));
    fbemerkung = nullptr;
    fviewAllg = new CWasserNetz_allg_widget(ftabWidget, CQString("fviewAllg"));
    fviewAllg->setObjectName(QStringLiteral("fviewAllg"));
    ftabWidget->addTab(fviewAllg, tr("Allgemein"));
    // The setting decides which of the two old page classes is created; fuelle_seiten tells them
    // apart by testing fviewLTG_erw_alt for null.
    QWidget* alt = nullptr;
    if (gib_sv_wasser_mitgenerationwerkstoffgruppen().gib_wert() == E_JA)
        alt = fviewLTG_erw_alt = new CWasserNetz_leitungen_erw_alt_widget(ftabWidget);
    else
        alt = fviewLTG_alt = new CWasserNetz_leitungen_alt_widget(ftabWidget);
    alt->setObjectName(QStringLiteral("fviewLTG_alt"));
    ftabWidget->addTab(alt, tr("Leitungen"));
    fviewLTG = new CWasserNetz_leitungen_widget(ftabWidget);
    fviewLTG->setObjectName(QStringLiteral("fviewLTG"));
    ftabWidget->addTab(fviewLTG, tr("Leitungen"));
    // Two objects of one class; the 1 or 2 passed to setze_netz in fuelle_seiten makes the
    // difference between them.
    fviewF_LTG_13 = new CWasserNetz_leitungen_13_widget(ftabWidget);
    fviewF_LTG_13->setObjectName(QStringLiteral("fviewF_LTG_13"));
    ftabWidget->addTab(fviewF_LTG_13, tr("Fern-/Zubringerleitungen"));
    fviewV_LTG_13 = new CWasserNetz_leitungen_13_widget(ftabWidget);
    fviewV_LTG_13->setObjectName(QStringLiteral("fviewV_LTG_13"));
    ftabWidget->addTab(fviewV_LTG_13, tr("Haupt-/Versorgungsleitungen"));
    fviewAnschlussLTG = new CWasserNetz_anschlussleitungen_widget(ftabWidget, QStringLiteral("fviewAnschlussLTG"));
    fviewAnschlussLTG->setObjectName(QStringLiteral("fviewAnschlussLTG"));
    ftabWidget->addTab(fviewAnschlussLTG, tr("Anschlussleitungen"));
    fviewAnschlussLTG_13 =
        new CWasserNetz_anschlussleitungen_13_widget(ftabWidget, QStringLiteral("fviewAnschlussLTG_13"));
    fviewAnschlussLTG_13->setObjectName(QStringLiteral("fviewAnschlussLTG_13"));
    ftabWidget->addTab(fviewAnschlussLTG_13, tr("Anschlussleitungen"));
    fviewsonst_alt = new CWasserNetz_sonst_alt_widget(ftabWidget);
    fviewsonst_alt->setObjectName(QStringLiteral("fviewsonst_alt"));
    ftabWidget->addTab(fviewsonst_alt, tr("Bauteile"));
    fviewBauteile_13 = new CWasserNetz_bauteile_13_widget(ftabWidget, QStringLiteral("fviewBauteile_13"));
    fviewBauteile_13->setObjectName(QStringLiteral("fviewBauteile_13"));
    ftabWidget->addTab(fviewBauteile_13, tr("Bauteile"));
    ftabWidget->setCurrentIndex(0);
}

// Null and a page already removed both give index -1 and are ignored, so fuelle_seiten can run
// again. The page object survives removeTab, which is why richte_widgets_aus can still call
// fviewLTG when its tab is gone.
void CWasserNetzErfassungWidget::entferne_tab(QWidget* seite)
{
    const int index = seite ? ftabWidget->indexOf(seite) : -1;
    if (index >= 0)
        ftabWidget->removeTab(index);
}

// Scheme b is tested first, then a; any other network gets the old pages. Removed tabs are not put
// back, so a form can be refilled with a network of the same scheme but not switched to another.
void CWasserNetzErfassungWidget::fuelle_seiten()
{
    fviewAllg->fuelle(fnetz);
    QWidget* alt = fviewLTG_erw_alt ? static_cast<QWidget*>(fviewLTG_erw_alt) : fviewLTG_alt;
    if (fnetz->ist_schema_b()) {
        for (QWidget* w : {static_cast<QWidget*>(fviewLTG), alt, static_cast<QWidget*>(fviewsonst_alt),
                           static_cast<QWidget*>(fviewAnschlussLTG)})
            entferne_tab(w);
        if (!fnetz->gib_dvgw_13so())
            fnetz->setze_dvgw_13so(new CWasserNetzDVGW_13So(fnetz));
        if (!fnetz->gib_dvgw_13fz())
            fnetz->setze_dvgw_13fz(new CWasserNetzDVGW_13FZ(fnetz));
        fviewAnschlussLTG_13->fuelle(fnetz);
        fviewF_LTG_13->setze_netz(*fnetz, 1);
        fviewV_LTG_13->setze_netz(*fnetz, 2);
        fviewBauteile_13->fuelle(fnetz);
    } else if (fnetz->ist_schema_a()) {
        for (QWidget* w : {static_cast<QWidget*>(fviewV_LTG_13), static_cast<QWidget*>(fviewF_LTG_13),
                           static_cast<QWidget*>(fviewAnschlussLTG_13), static_cast<QWidget*>(fviewBauteile_13), alt})
            entferne_tab(w);
        // In scheme a this page hides its connection lines; they have their own tab,
        // fviewAnschlussLTG.
        fviewsonst_alt->fuelle(fnetz);
        fviewLTG->setze_netz(fnetz);
        fviewAnschlussLTG->fuelle(fnetz->gib_dvgw());
    } else {
        if (fviewLTG_erw_alt)
            fviewLTG_erw_alt->setze_netz(fnetz);
        else
            fviewLTG_alt->setze_netz(fnetz);
        fviewsonst_alt->fuelle(fnetz);
        for (QWidget* w : {static_cast<QWidget*>(fviewLTG), static_cast<QWidget*>(fviewV_LTG_13),
                           static_cast<QWidget*>(fviewF_LTG_13), static_cast<QWidget*>(fviewAnschlussLTG),
                           static_cast<QWidget*>(fviewAnschlussLTG_13), static_cast<QWidget*>(fviewBauteile_13)})
            entferne_tab(w);
    }
}

// Serves new and existing networks and the reload after a refused lock. The remark and rights tabs
// of an earlier call are removed first, so repeated calls do not pile up tabs.
void CWasserNetzErfassungWidget::fuelle(CWasserNetz* anetz, bool aneu)
{
    if (!anetz)
        return;
    setze_wartecursor(true);
    fneu = aneu;
    fnetz = anetz;
    // Outside scheme a the check still runs, but its button, text and lamp are hidden.
    if (!fnetz->ist_schema_a()) {
        fpruefButton->hide();
        fpruefstatusLabel->hide();
        fpruefLed->hide();
    }
    setWindowTitle(tr("Netz ") + schluesseltext(*fnetz));

    // A new network has no row to read, and one already read keeps its values in memory. To force
    // a fresh read, setze_daten_gelesen(false) comes first, as in the lock branch and closeEvent.
    if (!fneu && !fnetz->ist_daten_gelesen()) {
        CWasserDataBase* db = gib_wasser_datenbank();
        const CQString fehler = db ? db->read_from_db(*fnetz) : nicht_verbunden();
        flesefehler = !fehler.isEmpty();
        if (flesefehler) {
            setze_wartecursor(false);
            // Not read: shown read-only, never edited from stale memory.
            fnetz->setze_schreibschutz(true);
            melde_sektor_formularfehler(fehler, true);
        }
    } else if (fnetz->ist_daten_gelesen() || fneu) {
        flesefehler = false;
    }
    fuelle_seiten();

    fladevorgang = true;
    // While this is set closeEvent skips saving, as the fields do not yet match the network.
    blockiere_signale(true);

    // removeTab leaves the page alive, so it is deleted separately. deleteLater waits for the
    // event loop, which matters because fuelle can be reached from a signal of the form's own
    // check box.
    if (fbemerkung) {
        entferne_tab(fbemerkung);
        fbemerkung->deleteLater();
    }
    fbemerkung = new CTabTextEdit(ftabWidget, 3, 3, &gib_sv_farbe_nichtvdn());
    fbemerkung->setObjectName(QStringLiteral("TabLeit"));
    fbemerkungseditor = fbemerkung->fedit;
    ftabWidget->addTab(fbemerkung, tr("Bemerkungen"));

    cDruckAuswahl->setze_text(fnetz->gib_schluessel().gib_druckstufen_kz());

    const CWasserSchluessel& s = fnetz->gib_schluessel();
    feAnwender->setText(fnetz->gib_ersteller());
    fletzterAnwender->setText(fnetz->gib_aktuellanwender());
    ferstDatum->setText(gib_sektor_zeittext(fnetz->gib_erstelldatum()));
    fmodDatum->setText(gib_sektor_zeittext(fnetz->gib_aktuelldatum()));
    fevunr->setText(s.gib_evunr());
    fevuname->setText(gib_wasser_netzbetreibername(s.gib_evunr()));
    fjahr->setText(QString::number(s.gib_jahr()));
    fid->setText(QString::number(fnetz->gib_id()));
    fnummer->setText(s.gib_netz_nr());
    fnameEdit->setText(fnetz->gib_netzname());
    fbemerkungseditor->setText(fnetz->gib_kommentar());

    if (frechte) {
        entferne_tab(frechte);
        frechte->deleteLater();
        frechte = nullptr;
    }
    if (mit_benutzerverwaltung() && pruefe_recht_b_grant()) {
        frechte = new CWasserRechte(ftabWidget, CQString());
        ftabWidget->addTab(frechte, tr("Rechte"));
        zeige_netzrechte(frechte, fnetz->gib_id(), s);
    }

    // A protected network matches no branch there and is just shown. A new writable one matches
    // none either, because aneu is true. A writable one that is not new ends in the last branch,
    // which names its editor and makes it read-only.
    schreibberechtigung_toggled(!fnetz->ist_schreibgeschuetzt(), fneu);
    fladevorgang = false;
    blockiere_signale(false);
    setze_wartecursor(false);
}

void CWasserNetzErfassungWidget::zeige_fenster()
{
    ffenster = zeige_sektor_formular_im_fenster(this, fneu);
    ffenster->setAttribute(Qt::WA_DeleteOnClose);
    ffenster->setWindowIcon(QIcon(gib_pixmap(CQString("data"))));
}

// Acts when the wanted state differs from the network's: off saves and releases, on locks. The
// result is kept in the network's write protection, from which richte_widgets_aus sets the check
// box, so a refused request puts the old tick back.
void CWasserNetzErfassungWidget::schreibberechtigung_toggled(bool atoggle, bool aneu)
{
    if (!fnetz)
        return;
    if (!atoggle && !fnetz->ist_schreibgeschuetzt()) {
        sichere_netz(true);
    } else if (atoggle && fnetz->ist_schreibgeschuetzt()) {
        bool gesperrt = false;
        bool geaendert = false;
        CWasserDataBase* db = gib_wasser_datenbank();
        const CQString fehler = db ? db->lock_in_db(*fnetz, gesperrt, geaendert) : nicht_verbunden();
        const QString sperrfehler = QObject::tr("Fehler beim Locken des Netzes in Datenbank");
        if (!fehler.isEmpty()) {
            melde_sektor_sperrfehler(fehler, sperrfehler);
        } else if (gesperrt || geaendert) {
            // Reload first, report second: the messages name gib_aktuellanwender, which by then
            // comes from the row just read. fuelle calls this method again and aligns the
            // controls, hence the return below.
            fnetz->setze_daten_gelesen(false);
            fuelle(fnetz, false);
            if (gesperrt)
                melde_sektor_formularfehler(
                    gib_sektor_sperrtext(tr("Dieses Netz ist gerade in Bearbeitung von "), fnetz->gib_aktuellanwender()),
                    false);
            if (geaendert)
                melde_sektor_formularfehler(
                    gib_sektor_sperrtext(tr("Dieses Netz ist modifiziert worden von "), fnetz->gib_aktuellanwender()),
                    false);
            return;
        } else {
            fnetz->setze_schreibschutz(false);
        }
    } else if (atoggle && !aneu) {
        melde_sektor_formularfehler(
            gib_sektor_sperrtext(tr("Dieses Netz ist gerade in Bearbeitung von "), fnetz->gib_aktuellanwender()), false);
        fnetz->setze_schreibschutz(true);
    }
    richte_widgets_aus();
}

// The order counts: setze_eingaben_aktiv works on the form as a whole, and the calls after it set
// the exceptions, such as the check and report buttons, which stay usable in read-only mode.
void CWasserNetzErfassungWidget::richte_widgets_aus()
{
    const bool schreibbar = !fnetz->ist_schreibgeschuetzt();
    // Setting the check box would otherwise emit toggled and start another lock or save. The
    // earlier state is put back rather than cleared, so an outer suspension survives.
    const bool vorher = fspeichercheck->sperre_signale(true);
    setze_eingaben_aktiv(this, schreibbar);
    // A network that could not be read is not offered for writing.
    fspeichercheck->setze_aktiv(fnetz->darf_netz_schreiben() && !flesefehler);
    fpruefButton->setEnabled(true);
    fberichtButton->setEnabled(true);
    fspeichercheck->setze_schreibberechtigung(schreibbar);
    fspeichercheck->sperre_signale(vorher);
    fviewAllg->setze_schreibberechtigung(schreibbar);
    fviewLTG->setze_schreibberechtigung(schreibbar);
    if (frechte)
        frechte->setze_netzverwaltung_schreibberechtigung(true);
    cDruckAuswahl->setze_aktiv(false);
    pruefstatusSlot();
}

// The remark is not followed while typing; it reaches the network here, so saving and reporting
// call this first.
void CWasserNetzErfassungWidget::uebernehme_bemerkung()
{
    if (fnetz && fbemerkungseditor)
        fnetz->setze_kommentar(CQString(fbemerkungseditor->toPlainText()));
}

// Saves the network and, with freigeben, gives up its lock. Date, user and protection are set
// before the database call so that they belong to the saved state; protection set for a release is
// taken back if the save fails.
bool CWasserNetzErfassungWidget::sichere_netz(bool freigeben)
{
    if (!fnetz)
        return false;
    uebernehme_bemerkung();
    fnetz->setze_aktuelldatum(CZeitVDN(QDateTime::currentDateTime()));
    fnetz->setze_aktuellanwender(CWasserDataBase::gib_anwender());
    fmodDatum->setText(gib_sektor_zeittext(fnetz->gib_aktuelldatum()));
    fletzterAnwender->setText(fnetz->gib_aktuellanwender());
    fnetz->setze_schreibschutz(freigeben);
    CWasserDataBase* db = gib_wasser_datenbank();
    const CQString fehler = db ? db->save_in_db(*fnetz, freigeben) : nicht_verbunden();
    if (fehler.isEmpty()) {
        // closeEvent reads this flag, because schreibberechtigung_toggled returns nothing. A
        // failed save without release leaves it false.
        ffreigabe_fehlgeschlagen = false;
        return true;
    }
    // Not saved: the network stays writable, its lock is still held.
    ffreigabe_fehlgeschlagen = freigeben;
    if (freigeben)
        fnetz->setze_schreibschutz(false);
    melde_sektor_formularfehler(
        tr("Fehler beim Sichern von Netz %1 in Datenbank: %2").arg(schluesseltext(*fnetz), QString(fehler)), true);
    return false;
}

void CWasserNetzErfassungWidget::SlotSpeichern()
{
    if (fnetz && sichere_netz(false))
        CQCat::gib_instanz()->info(CQString(tr("%1 Speichern Netz: %2")
                                                .arg(QDateTime::currentDateTime().toString(Qt::SystemLocaleDate),
                                                     schluesseltext(*fnetz))));
}

void CWasserNetzErfassungWidget::name_slot()
{
    if (fnetz)
        fnetz->setze_netzname(CQString(fnameEdit->text()));
}

void CWasserNetzErfassungWidget::auswahl_geandert_slot(CPopupAuswahl* aauswahl)
{
    // The pressure stage belongs to the key: shown only.
    const bool vorher = blockSignals(true);
    if (aauswahl)
        aauswahl->gib_text();
    blockSignals(vorher);
}

// Values may have been edited on the page just left, so a writable network is checked again; a
// read-only one keeps its status. The check text is dropped.
void CWasserNetzErfassungWidget::tabbarselected_slot()
{
    if (!fnetz)
        return;
    if (!fnetz->ist_schreibgeschuetzt()) {
        CQString text;
        fnetz->pruefe(text, true);
        zeige_pruefstatus(fnetz->gib_pruefstatus());
    }
    if (ftabWidget->currentWidget() == fviewAllg)
        fviewAllg->aktualisiere();
}

void CWasserNetzErfassungWidget::SlotNichtImplementiert() { meldung_nicht_implementiert(QString()); }

// Reports the network as it stands in memory, unsaved edits included, which is why the remark is
// taken over first.
void CWasserNetzErfassungWidget::bericht_slot()
{
    if (!fnetz)
        return;
    uebernehme_bemerkung();
    auto* bericht = new CWasserXmlBericht(gib_mdi_bereich(), CQString(tr("Bericht")), false);
    bericht->zeige_netzbericht(fnetz);
}

void CWasserNetzErfassungWidget::pruefstatusSlot()
{
    if (!fnetz)
        return;
    CQString text;
    fnetz->pruefe(text, false);
    zeige_pruefstatus(fnetz->gib_pruefstatus());
}

void CWasserNetzErfassungWidget::zeige_pruefstatus(int status)
{
    zeige_sektor_netzpruefstatus(fpruefLed, fpruefButton, status);
}

void CWasserNetzErfassungWidget::pruefen_slot()
{
    if (!fnetz)
        return;
    CQString text;
    fnetz->pruefe(text, true);
    zeige_sektor_pruefbericht(text, tr("Prüfbericht Netz"));
    zeige_pruefstatus(fnetz->gib_pruefstatus());
}

// The flag also stops closeEvent from saving. blockSignals covers the form's own signals, not
// those of its child widgets.
void CWasserNetzErfassungWidget::blockiere_signale(bool sperren)
{
    fsignale_blockiert = sperren;
    blockSignals(sperren);
}

// Takes the path of an unticked check box. A read-only network matches no branch there, so nothing
// is saved.
void CWasserNetzErfassungWidget::closeEvent(QCloseEvent* event)
{
    if (!fsignale_blockiert && fnetz) {
        // Cleared first, since an earlier failed release may have left it true and
        // schreibberechtigung_toggled does not touch it when there is nothing to save.
        ffreigabe_fehlgeschlagen = false;
        schreibberechtigung_toggled(false, false);
        // A failed save keeps the form open with its entries and the lock,
        // unless the user closes it anyway: then the network is read again
        // from the database when next opened.
        if (ffreigabe_fehlgeschlagen) {
            ffreigabe_fehlgeschlagen = false;
            // If the user declines, the network stays writable and locked, and ignoring the event
            // stops the close.
            if (!frage_sektor_trotzdem_schliessen()) {
                richte_widgets_aus();
                event->ignore();
                return;
            }
            fnetz->setze_daten_gelesen(false);
            fnetz->setze_schreibschutz(true);
        }
    }
    // Placed after the early return, so a refused close does not lower the window count.
    zaehle_fenster_ab();
    schliesse_sektor_unterfenster(ffenster);
    QWidget::closeEvent(event);
}
