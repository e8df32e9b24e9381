/*
 * Drives the entry forms for one region or one site through locking, editing and saving. A derived
 * constructor builds the widgets, setze_datensatz stores the record and calls fuelle, and fuelle
 * shows it and brings the controls in line with its write protection. From then on
 * schreibberechtigung_toggled is the centre: setting the check box tries to lock the record,
 * clearing it or closing the form writes it back. The base class reaches the record through
 * virtuals only, which dereference the record pointer and so need a record to be set. The record's
 * own write protection, not the check box, decides what may be edited.
 */
#include "zevav/master/stammdaten_erfassung.h"

#include "zevav/master/cregion_widget.h"

#include "zevav/app/modul_einstellungen.h"
#include "zevav/db/netz_excel_import.h"
#include "zevav/db/regionen_db.h"
#include "zevav/model/netzbetreiber.h"
#include "zevav/model/regionen.h"
#include "zevav/model/standorte.h"
#include "zevav/model/stromglobal.h"

#include "foundation/core/fangen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/gui/cqmdisubwindow.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/widgets/clineedit.h"
#include "foundation/widgets/ctextedit.h"
#include "foundation/widgets/czeitvdn.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>

namespace {

QString tr_f(const char* text) { return QCoreApplication::translate("CStammdatenErfassung", text); }

// An invalid time gives an empty text, so the label stays blank instead of showing a false date.
QString datumstext(const CZeitVDN& zeit)
{
    if (zeit.ist_ungueltig()) return QString();
    return zeit.gib_qdatetime().toString(Qt::SystemLocaleDate);
}

void kritisch(QWidget* eltern, const QString& text)
{
    QMessageBox::critical(eltern, gib_programmname(), text, QMessageBox::Ok);
}

// The object name is set apart from the text, so the widget can be found by name whatever the
// translation.
QLabel* label(QWidget* eltern, const char* name, const QString& text, bool fett)
{
    auto* l = new QLabel(text, eltern);
    l->setObjectName(QString::fromLatin1(name));
    if (fett) {
        QFont schrift = l->font();
        schrift.setBold(true);
        l->setFont(schrift);
    }
    return l;
}

QFrame* linie(QWidget* eltern, const char* name, QFrame::Shape form)
{
    auto* l = new QFrame(eltern);
    l->setObjectName(QString::fromLatin1(name));
    l->setFrameShape(form);
    l->setFrameShadow(QFrame::Sunken);
    return l;
}

}  // namespace

// ---- the common part ----

CStammdatenErfassung::CStammdatenErfassung(QWidget* eltern, const CQString& name, bool standort)
    : CWidget(eltern, name), fstandort(standort)
{
    // Closing deletes the form, so pointers to it held elsewhere become invalid after close unless
    // they are guarded.
    setAttribute(Qt::WA_DeleteOnClose);
}

CStammdatenErfassung::~CStammdatenErfassung()
{
    // The record part is gone: closing the frame must not save.
    fim_abbau = true;
    if (fmdiFenster) {
        // The member is cleared before close, so code reached from the closing frame finds no
        // frame to close again.
        CQMdiSubWindow* fenster = fmdiFenster;
        fmdiFenster = nullptr;
        fenster->close();
    }
}

// Creates the widgets both forms share; has to run once, in the derived constructor, before
// anything else touches them. The object name doubles as the translation context, so the same
// source text can be translated differently for each form. Texts such as the sample dates are
// placeholders until fuelle_felder replaces them.
void CStammdatenErfassung::baue_form(const char* objektname, const char* titel, const char* bericht)
{
    const char* k = objektname;
    auto tr = [k](const char* text) { return QCoreApplication::translate(k, text); };
    setObjectName(QString::fromLatin1(objektname));
    setWindowTitle(tr(titel));
    resize(772, 462);

    fschreiberCheck = new QCheckBox(tr("Schreibberechtigung"), this);
    fschreiberCheck->setObjectName(QStringLiteral("fschreiberCheck"));
    QFont fett = fschreiberCheck->font();
    fett.setBold(true);
    fschreiberCheck->setFont(fett);
    fersteAenderungtxtLabel = label(this, "fersteAenderungtxtLabel", tr("Ersterfasser"), true);
    feAnwender = label(this, "feAnwender", QStringLiteral("feAnwender"), false);
    ferstDatum = label(this, "ferstDatum", QStringLiteral("20.10.2003"), false);
    fberichtButton = new QPushButton(tr(bericht), this);
    fberichtButton->setObjectName(QStringLiteral("fberichtButton"));
    fberichtButton->setToolTip(tr("Zeige Bericht für dieses Netz"));
    // Stays disabled until fuelle has shown a record.
    fberichtButton->setEnabled(false);
    fletzteAenderungtxtLabel = label(this, "fletzteAenderungtxtLabel", tr("Letzte Änderung"), true);
    fletzterAnwender = label(this, "fletzterAnwender", QStringLiteral("fletzterAnwender"), false);
    fmodDatum = label(this, "fmodDatum", QStringLiteral("20.10.2003"), false);
    fevuLabel = label(this, "fevuLabel", tr("Netzbetreiber"), true);
    fevunr = label(this, "fevunr", tr("EVU-Nr"), false);
    fevuname = label(this, "fevuname", tr("EVU-Name"), false);
    fregiontxtLabel = label(this, "fregiontxtLabel", tr("Region"), true);
    keyRegion = label(this, "keyRegion", tr("Region-Key"), false);
    nameRegion = label(this, "nameRegion", tr("Region-Name"), false);
    fid = label(this, "fid", QStringLiteral("fid"), false);
    ftabWidget = new QTabWidget(this);
    ftabWidget->setObjectName(QStringLiteral("ftabWidget"));
    // Both derived constructors take this page out of the tabs again, but its ftextEdit still
    // serves as the first fbemerkung.
    remarkpage = new QWidget(ftabWidget);
    remarkpage->setObjectName(QStringLiteral("remarkpage"));
    ftextEdit = new QTextEdit(remarkpage);
    ftextEdit->setObjectName(QStringLiteral("ftextEdit"));
    (new QGridLayout(remarkpage))->addWidget(ftextEdit, 0, 0);
    ftabWidget->addTab(remarkpage, tr("Bemerkungen"));

    // Becomes the layout of the form itself; the site form fetches it through layout() to add its
    // own row.
    auto* gitter = new QGridLayout(this);
    gitter->addWidget(fschreiberCheck, 0, 0);
    // Spans rows 0 to 2, beside the check box and the report button.
    gitter->addWidget(linie(this, "line15", QFrame::VLine), 0, 1, 3, 1);
    gitter->addWidget(fersteAenderungtxtLabel, 0, 2);
    gitter->addWidget(feAnwender, 0, 3);
    gitter->addWidget(ferstDatum, 0, 4);
    gitter->addWidget(fberichtButton, 1, 0);
    gitter->addWidget(fletzteAenderungtxtLabel, 1, 2);
    gitter->addWidget(fletzterAnwender, 1, 3);
    gitter->addWidget(fmodDatum, 1, 4);
    gitter->addWidget(linie(this, "line2", QFrame::HLine), 3, 0, 1, 5);
    gitter->addWidget(fevuLabel, 4, 0);
    gitter->addWidget(fevunr, 4, 2);
    gitter->addWidget(fevuname, 4, 3, 1, 2);
    gitter->addWidget(fregiontxtLabel, 5, 0);
    gitter->addWidget(keyRegion, 5, 2);
    gitter->addWidget(nameRegion, 5, 3);
    gitter->addWidget(fid, 5, 4);
    // Row 6 holds the site row of the site form.
    gitter->addWidget(linie(this, "line2_2", QFrame::HLine), 7, 0, 1, 5);
    gitter->addWidget(ftabWidget, 8, 0, 1, 5);
    gitter->setColumnStretch(3, 1);

    // Each call links one pair, so the three together give the chain check box, tabs, remarks,
    // report button.
    setTabOrder(fschreiberCheck, ftabWidget);
    setTabOrder(ftabWidget, ftextEdit);
    setTabOrder(ftextEdit, fberichtButton);
}

QSize CStammdatenErfassung::minimumSizeHint() const { return CWidget::minimumSizeHint(); }

void CStammdatenErfassung::zeige_aenderung(const CQString& ersteller, const CQString& letzter,
                                           const CZeitVDN& erstellt, const CZeitVDN& geaendert)
{
    feAnwender->setText(ersteller);
    fletzterAnwender->setText(letzter);
    ferstDatum->setText(datumstext(erstellt));
    fmodDatum->setText(datumstext(geaendert));
}

// Needs fbemerkung to be set, which the derived constructors do before the first record arrives.
void CStammdatenErfassung::zeige_bemerkung(const CQString& text) { fbemerkung->setText(text); }

// Shows the stored record from scratch; also used by fuelle_neu to refresh the form after a
// refused lock. The record pointer must be set before, since the virtuals called here dereference
// it.
void CStammdatenErfassung::fuelle(bool aneu)
{
    setze_wartecursor(true);
    fneu = aneu;
    zeige_datensatz_seite();
    // The flag does more than silence signals: fuelle_felder writes the remark into the editor
    // only while it is set.
    blockiere_signale(true);
    // Created once and kept for later records. Index 1 puts it behind the record page at index 0.
    // From here on fbemerkung points to its editor and no longer to ftextEdit, so the remark has
    // to be filled in afterwards.
    if (!fbemerkungSeite) {
        fbemerkungSeite = new CTabTextEdit(ftabWidget, gib_layout_abstand(), static_cast<unsigned>(gib_layout_rand()),
                                           nullptr);
        fbemerkungSeite->setObjectName(QStringLiteral("fbemerkungSeite"));
        ftabWidget->insertTab(1, fbemerkungSeite, tr_f("Bemerkungen"));
        fbemerkung = fbemerkungSeite->fedit;
    }
    fuelle_felder();
    // Called directly to match the controls to the record. A protected record passes through
    // without lock or save; a writable one stays writable if it is new, otherwise it is reported
    // as in use and protected.
    schreibberechtigung_toggled(!ist_schreibgeschuetzt(), aneu);
    blockiere_signale(false);
    fberichtButton->setEnabled(true);
    setze_wartecursor(false);
}

// Call after setze_datensatz, since fneu decides here: a new record's frame is not shown by this
// method, only sized and positioned. Without a frame nothing happens.
void CStammdatenErfassung::zeige_fenster()
{
    if (!fmdiFenster) return;
    fmdiFenster->setWindowIcon(gib_modul_icon("data"));
    setze_wartecursor(false);
    const QMdiArea* bereich = gib_mdi_bereich();
    const bool tabs = bereich && bereich->viewMode() == QMdiArea::TabbedView;
    const bool maximiert = ist_mdi_fenster_maximiert();
    if (!fneu) {
        if (maximiert)
            fmdiFenster->showMaximized();
        else
            fmdiFenster->show();
    }
    // In tabbed view or with maximised windows the size is left to the MDI area; only free windows
    // shrink to their minimum.
    if (!tabs && !maximiert) fmdiFenster->resize(fmdiFenster->minimumSizeHint());
    positioniere_fenster(this, !fneu);
}

// Copies the editor text into the record in memory; the database sees it only when schreibe runs.
void CStammdatenErfassung::uebernehme_bemerkung()
{
    if (hat_datensatz() && fbemerkung) setze_kommentar(CQString(fbemerkung->toPlainText()));
}

// Takes one of three ways, by the wanted state and the record's protection: lock it, report it as
// in use, or save it. If none applies, only the controls are updated at the end. aneu is true only
// for a new record coming from fuelle, which may be writable without a prior lock.
void CStammdatenErfassung::schreibberechtigung_toggled(bool atoggle, bool aneu)
{
    if (!hat_datensatz()) return;
    // The user name is read when the lambda runs, so after fuelle_neu it comes from the record as
    // it stands then.
    const auto bearbeitet = [&] {
        kritisch(gib_hauptwidget(), (fstandort ? tr_f("Dieser Standortdatensatz ist gerade in Bearbeitung von ")
                                               : tr_f("Dieser Regiondatensatz ist gerade in Bearbeitung von ")) +
                                        tr_f("'%1' !").arg(gib_letzter_benutzer()));
    };
    if (atoggle && ist_schreibgeschuetzt()) {
        // Asked before the single lock is tried, since an import holds the tables as a whole. The
        // record is still protected here, so clearing the check box cannot start a save. This way
        // returns early and skips the update of the controls at the end.
        if (CImport::ist_global_gelockt()) {
            blockiere_signale(true);
            fschreiberCheck->setChecked(false);
            blockiere_signale(false);
            zeige_protokollfenster();
            const QString text =
                (fstandort ? tr_f("Fehler beim Locken des Standorts") : tr_f("Fehler beim Locken der Region")) +
                QStringLiteral("\n\n") + tr_f("Die Datenbanktabellen sind zur Zeit global gelock!") +
                QStringLiteral("\n") +
                (fstandort ? tr_f("Mögliche Ursache: Import von Standortdatensätzen")
                           : tr_f("Mögliche Ursache: Import von Regiondatensätzen")) +
                QStringLiteral("\n\n") + tr_f("Wiederholen Sie den Vorgang bitte später.");
            kritisch(this, text);
            return;
        }
        bool in_bearbeitung = false;
        bool modifiziert = false;
        // Three results: an error text, both flags false for a lock obtained, or at least one flag
        // set for a refusal. Protection is lifted only in the second case. With both flags set the
        // user gets two messages, one after the other.
        const CQString fehler = lock(in_bearbeitung, modifiziert);
        if (!fehler.isEmpty()) {
            const QString text = fstandort ? tr_f("Fehler beim Locken des Standortdatensatzes in Datenbank")
                                           : tr_f("Fehler beim Locken des Regiondatensatzes in Datenbank");
            CQCat::gib_instanz()->error(fehler);
            CQCat::gib_instanz()->error(CQString(text));
            zeige_protokollfenster();
            kritisch(gib_hauptwidget(), text);
        } else if (!in_bearbeitung && !modifiziert) {
            setze_schreibgeschuetzt(false);
        } else {
            // Refills the form before the messages appear. This calls schreibberechtigung_toggled
            // again through fuelle; as the record is still protected, that inner call only clears
            // the check box and makes the fields read-only.
            fuelle_neu();
            if (in_bearbeitung) bearbeitet();
            if (modifiziert)
                kritisch(gib_hauptwidget(), (fstandort ? tr_f("Dieser Standortdatensatz ist modifiziert worden von ")
                                                       : tr_f("Dieser Regiondatensatz ist modifiziert worden von ")) +
                                                tr_f("'%1' !").arg(gib_letzter_benutzer()));
        }
    } else if (atoggle && !aneu) {
        // Already writable when filled: held elsewhere in this program.
        bearbeitet();
        setze_schreibgeschuetzt(true);
    } else if (!atoggle && !ist_schreibgeschuetzt()) {
        // The order matters: the remark and the new user and time must be in the record before
        // fuelle_felder shows them and schreibe stores them. As no filling is under way,
        // fuelle_felder leaves the remark editor alone.
        uebernehme_bemerkung();
        setze_geaendert(gib_anwender());
        fuelle_felder();
        // Set before writing, so the form ends up read-only even if schreibe reports an error.
        setze_schreibgeschuetzt(true);
        const CQString fehler = schreibe();
        if (!fehler.isEmpty()) {
            // Both values go into one arg call, so a percent sign with a digit in the name is not
            // taken for a placeholder.
            const QString text = (fstandort ? tr_f("Fehler beim Sichern von Standort %1 in Datenbank: %2")
                                            : tr_f("Fehler beim Sichern von Region %1 in Datenbank: %2"))
                                     .arg(gib_name(), fehler);
            CQCat::gib_instanz()->error(CQString(text));
            zeige_protokollfenster();
            kritisch(gib_hauptwidget(), text);
        }
    }
    // Read from the record and not from atoggle: after a refused lock the user has set the box,
    // but the record is still protected, so the box is cleared again.
    const bool schreibbar = !ist_schreibgeschuetzt();
    // Without blocking the check box itself, setChecked would call this method again and could
    // start another lock or save. The earlier blocking state is put back afterwards.
    const bool gesperrt = fschreiberCheck->blockSignals(true);
    if (fbemerkung) fbemerkung->setReadOnly(!schreibbar);
    if (fdatensatzSeite) fdatensatzSeite->fNameE->setEnabled(schreibbar);
    fschreiberCheck->setEnabled(true);
    fberichtButton->setEnabled(true);
    fschreiberCheck->setChecked(schreibbar);
    fschreiberCheck->blockSignals(gesperrt);
}

void CStammdatenErfassung::bericht_slot()
{
    // The report view gets no data of the record; what it would show is not
    // settled, so only the remarks are taken over.
    uebernehme_bemerkung();
}

// Both forms connect it to the tab change; switching tabs neither saves nor reloads anything.
void CStammdatenErfassung::tabbarselected_slot() {}

// Qt blocks only signals sent by this object. Child widgets such as the check box go on sending
// theirs, so code that changes them has to block them separately or cope with the call.
void CStammdatenErfassung::blockiere_signale(bool ablockSignals)
{
    fsignaleBlockiert = ablockSignals;
    blockSignals(ablockSignals);
}

void CStammdatenErfassung::SlotNichtImplementiert()
{
    QMessageBox::information(this, gib_programmname(), tr_f("Funktion noch nicht implementiert"), QMessageBox::Ok);
}

void CStammdatenErfassung::closeEvent(QCloseEvent* event)
{
    // During destruction the derived part no longer exists, so the record virtuals must not be
    // reached from here.
    if (fim_abbau) {
        CWidget::closeEvent(event);
        return;
    }
    // Saves if the record is writable; a protected or absent record changes nothing. A failed save
    // is reported but does not keep the form open. While a fill is under way the step is left out.
    if (!fsignaleBlockiert) schreibberechtigung_toggled(false, false);
    zaehle_fenster_ab();
    if (fmdiFenster) {
        // Taken over and cleared first, so the destructor that follows the close finds no frame
        // left to close.
        CQMdiSubWindow* fenster = fmdiFenster;
        fmdiFenster = nullptr;
        if (QMdiArea* bereich = fenster->mdiArea()) bereich->removeSubWindow(fenster);
        fenster->close();
    }
    CWidget::closeEvent(event);
}

// ---- region form ----

CRegionErfassungWidget::CRegionErfassungWidget(QWidget* eltern, const CQString& name)
    : CStammdatenErfassung(eltern, name, false)
{
    baue_form("regionerfassungwidget", "Region", "Bericht Region");
    // removeTab takes the page out without deleting it, so ftextEdit stays valid for fbemerkung
    // below.
    ftabWidget->removeTab(ftabWidget->indexOf(remarkpage));
    auto* seite = new CRegion_widget(ftabWidget, CQString("fviewRegion"));
    seite->setObjectName(QStringLiteral("fviewRegion"));
    fdatensatzSeite = seite;
    // Must sit at index 0, because fuelle later inserts the remarks tab at index 1.
    ftabWidget->insertTab(0, seite, QCoreApplication::translate("regionerfassungwidget", "Regionsdatensatz"));
    ftabWidget->setCurrentIndex(0);
    fbemerkung = ftextEdit;
    connect(fberichtButton, &QPushButton::clicked, this, &CStammdatenErfassung::bericht_slot);
    // The lambda leaves aneu at false, so a click by the user is never handled as a new record.
    connect(fschreiberCheck, &QCheckBox::toggled, this, [this](bool an) { schreibberechtigung_toggled(an); });
    connect(ftabWidget, &QTabWidget::currentChanged, this, &CStammdatenErfassung::tabbarselected_slot);
    fmdiFenster = new CQMdiSubWindow(1, this);
    // A frame that goes first takes the form with it.
    connect(fmdiFenster.data(), &CQMdiSubWindow::rahmen_geht_signal, this, [this] { fmdiFenster = nullptr; });
}

// A null record is ignored and the previous one stays shown. The pointer is kept without taking
// ownership, so the record has to live until the form has closed, as closing may still write it.
// It is stored before fuelle, whose virtuals rely on it.
void CRegionErfassungWidget::setze_datensatz(CRegion* region, bool aneu)
{
    if (!region) return;
    fregion = region;
    setWindowTitle(QCoreApplication::translate("regionerfassungwidget", "Regionsdaten ") + region->gib_name());
    fuelle(aneu);
}

// The cast holds because the constructor stored a CRegion_widget in fdatensatzSeite.
void CRegionErfassungWidget::zeige_datensatz_seite() { static_cast<CRegion_widget*>(fdatensatzSeite)->setze_region(fregion); }

bool CRegionErfassungWidget::ist_schreibgeschuetzt() const { return fregion->ist_schreibgeschuetzt(); }

void CRegionErfassungWidget::setze_schreibgeschuetzt(bool schreibgeschuetzt)
{
    fregion->setze_schreibschutz(schreibgeschuetzt);
}

CQString CRegionErfassungWidget::lock(bool& gelockt, bool& geaendert)
{
    return CImport::lockRegion(fregion, gelockt, geaendert);
}

CQString CRegionErfassungWidget::schreibe() { return CImport::SchreibeRegion(fregion); }

CQString CRegionErfassungWidget::gib_name() const { return fregion->gib_name(); }

// Reads the field that setze_geaendert writes, so the messages about a refused lock name the user
// last entered there.
CQString CRegionErfassungWidget::gib_letzter_benutzer() const
{
    return fregion->gib_daten()->gib_string(E_D_S_REGION_LOCKANWENDER);
}

// Sets time and user together, as the form shows them side by side as the last change.
void CRegionErfassungWidget::setze_geaendert(const CQString& benutzer)
{
    fregion->gib_daten()->setze_zeit(E_D_V_REGION_LOCKZEIT, CZeitVDN(QDateTime::currentDateTime()));
    fregion->gib_daten()->setze_string(E_D_S_REGION_LOCKANWENDER, benutzer);
}

void CRegionErfassungWidget::setze_kommentar(const CQString& text) { fregion->fkommentar = text; }

void CRegionErfassungWidget::fuelle_felder()
{
    const CDBDaten* d = fregion->gib_daten();
    zeige_aenderung(d->gib_string(E_D_S_REGION_ANWENDER), d->gib_string(E_D_S_REGION_LOCKANWENDER),
                    d->gib_zeit(E_D_V_REGION_DATUM), d->gib_zeit(E_D_V_REGION_LOCKZEIT));
    fevunr->setText(fregion->gib_netzbetreiber());
    fevuname->setText(gib_katalogtext(fregion->gib_netzbetreiber()));
    keyRegion->setText(fregion->gib_kennung());
    nameRegion->setText(fregion->gib_name());
    fid->setText(QString::number(fregion->gib_id()));
    // After a save the editor already holds the current remark, so it is rewritten only during
    // fuelle.
    if (!fsignaleBlockiert) return;
    zeige_bemerkung(fregion->fkommentar);
}

// ---- site form ----

CStandortErfassungWidget::CStandortErfassungWidget(QWidget* eltern, const CQString& name)
    : CStammdatenErfassung(eltern, name, true)
{
    baue_form("standorterfassungwidget", "Standort", "Bericht Standort");
    const auto tr = [](const char* text) { return QCoreApplication::translate("standorterfassungwidget", text); };
    fstandorttxtLabel = label(this, "fstandorttxtLabel", tr("Standort"), true);
    keyStandort = label(this, "keyStandort", tr("Standort-Key"), false);
    nameStandort = label(this, "nameStandort", tr("Standort-Name"), false);
    fid_standort = label(this, "fid_standort", QStringLiteral("fid"), false);
    // The cast relies on baue_form having installed a grid, with row 6 left free for the site.
    auto* gitter = static_cast<QGridLayout*>(layout());
    gitter->addWidget(fstandorttxtLabel, 6, 0);
    gitter->addWidget(keyStandort, 6, 2);
    gitter->addWidget(nameStandort, 6, 3);
    gitter->addWidget(fid_standort, 6, 4);
    // Hidden rather than removed: the members stay valid, and fuelle_felder leaves them unfilled
    // under the same condition.
    if (!verwendet_region())
        for (QWidget* w : std::initializer_list<QWidget*>{fregiontxtLabel, keyRegion, nameRegion, fid}) w->hide();
    ftabWidget->removeTab(ftabWidget->indexOf(remarkpage));
    auto* seite = new CStandort_widget(ftabWidget, CQString("fviewStandort"));
    seite->setObjectName(QStringLiteral("fviewStandort"));
    fdatensatzSeite = seite;
    ftabWidget->insertTab(0, seite, tr("Standortdatensatz"));
    ftabWidget->setCurrentIndex(0);
    fbemerkung = ftextEdit;
    connect(fberichtButton, &QPushButton::clicked, this, &CStammdatenErfassung::bericht_slot);
    connect(fschreiberCheck, &QCheckBox::toggled, this, [this](bool an) { schreibberechtigung_toggled(an); });
    connect(ftabWidget, &QTabWidget::currentChanged, this, &CStammdatenErfassung::tabbarselected_slot);
    fmdiFenster = new CQMdiSubWindow(1, this);
    // A frame that goes first takes the form with it.
    connect(fmdiFenster.data(), &CQMdiSubWindow::rahmen_geht_signal, this, [this] { fmdiFenster = nullptr; });
}

// Same rules as for the region: null is ignored, ownership stays outside, and the pointer is
// stored before fuelle uses it.
void CStandortErfassungWidget::setze_datensatz(CStandort* standort, bool aneu)
{
    if (!standort) return;
    fstandort = standort;
    setWindowTitle(QCoreApplication::translate("standorterfassungwidget", "Standortdaten ") + standort->gib_name());
    fuelle(aneu);
}

// Relies on the constructor having put a CStandort_widget into fdatensatzSeite.
void CStandortErfassungWidget::zeige_datensatz_seite()
{
    static_cast<CStandort_widget*>(fdatensatzSeite)->setze_standort(fstandort);
}

bool CStandortErfassungWidget::ist_schreibgeschuetzt() const { return fstandort->ist_schreibgeschuetzt(); }

void CStandortErfassungWidget::setze_schreibgeschuetzt(bool schreibgeschuetzt)
{
    fstandort->setze_schreibschutz(schreibgeschuetzt);
}

CQString CStandortErfassungWidget::lock(bool& gelockt, bool& geaendert)
{
    return CImport::lockStandort(fstandort, gelockt, geaendert);
}

CQString CStandortErfassungWidget::schreibe() { return CImport::SchreibeStandort(fstandort); }

CQString CStandortErfassungWidget::gib_name() const { return fstandort->gib_name(); }

CQString CStandortErfassungWidget::gib_letzter_benutzer() const
{
    return fstandort->gib_daten()->gib_string(E_D_S_STANDORT_LOCKANWENDER);
}

// Changes the record in memory only; schreibe has to follow to make it last.
void CStandortErfassungWidget::setze_geaendert(const CQString& benutzer)
{
    fstandort->gib_daten()->setze_zeit(E_D_V_STANDORT_LOCKZEIT, CZeitVDN(QDateTime::currentDateTime()));
    fstandort->gib_daten()->setze_string(E_D_S_STANDORT_LOCKANWENDER, benutzer);
}

void CStandortErfassungWidget::setze_kommentar(const CQString& text) { fstandort->fkommentar = text; }

void CStandortErfassungWidget::fuelle_felder()
{
    const CDBDaten* d = fstandort->gib_daten();
    zeige_aenderung(d->gib_string(E_D_S_STANDORT_ANWENDER), d->gib_string(E_D_S_STANDORT_LOCKANWENDER),
                    d->gib_zeit(E_D_V_STANDORT_DATUM), d->gib_zeit(E_D_V_STANDORT_LOCKZEIT));
    fevunr->setText(fstandort->gib_netzbetreiber());
    fevuname->setText(gib_katalogtext(fstandort->gib_netzbetreiber()));
    if (verwendet_region()) {
        // A site may have no region; all three labels are then emptied, so nothing is left over
        // from the record shown before.
        const CRegion* region = fstandort->gib_region();
        keyRegion->setText(region ? region->gib_kennung() : CQString());
        nameRegion->setText(region ? region->gib_name() : CQString());
        fid->setText(region ? QString::number(region->gib_id()) : QString());
    }
    keyStandort->setText(fstandort->gib_kennung());
    nameStandort->setText(fstandort->gib_name());
    fid_standort->setText(QString::number(fstandort->gib_id()));
    // Outside fuelle the editor keeps its text, just as in the region form.
    if (!fsignaleBlockiert) return;
    zeige_bemerkung(fstandort->fkommentar);
}
