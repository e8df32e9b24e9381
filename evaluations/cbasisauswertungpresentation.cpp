#include "evaluations/cbasisauswertungpresentation.h"

#include "evaluations/cbasisauswertungcontrol.h"
#include "evaluations/cbasisauswertungeinstellungen.h"
#include "evaluations/cbasisauswertungen.h"
#include "evaluations/cbasisawinterface.h"
#include "evaluations/widgets/csplittwidget.h"
#include "foundation/gui/covmisc.h"
#include "foundation/gui/cqmdisubwindow.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/ctable.h"
#include "foundation/widgets/pixmaps.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QPushButton>
#include <QSpacerItem>

CBasisAuswertungPresentation::CBasisAuswertungPresentation(CBasisAuswertungControl* control, QWidget* parent,
                                                           const CQString& name, Qt::WindowFlags fl)
    : CWidget(parent, name, fl), fcontrol(control)
{
    setObjectName(name);
    fsplitter = new CSplittWidget(this, CQString("CSplittWidget"));
    fsplitter->setObjectName(QStringLiteral("CSplittWidget"));
    fbuttonspalte = 0;
    if (!parent)
        return;

    fsubfenster = new CQMdiSubWindow(1, this);
    fsubfenster->setWindowIcon(gib_icon(CQString("math_matrix"), true));

    fLayout = new QGridLayout(this);
    fLayout->setSpacing(gib_layout_abstand());
    fLayout->setContentsMargins(gib_layout_rand(), gib_layout_rand(), gib_layout_rand(), gib_layout_rand());

    auto knopf = [this](const char* objektname, const char* icon) {
        auto* k = new QPushButton(this);
        k->setObjectName(QLatin1String(objektname));
        if (icon)
            k->setIcon(gib_icon(CQString(icon), true));
        return k;
    };
    fhelpButton = knopf("fhelpButton", "help");
    fmaskeButton = knopf("fmaskeButton", nullptr);
    fsavesetButton = knopf("fsavesetButton", "settings");
    fconfigButton = knopf("fconfigButton", "configure");
    factionButton = knopf("factionButton", nullptr);
    frefreshButton = knopf("frefreshButton", nullptr);
    fcsvButton = knopf("fcsvButton", nullptr);
    fexcelButton = knopf("fexcelButton", nullptr);
    fmarkButton = knopf("fmarkButton", nullptr);
    fcopyButton = knopf("fcopyButton", "editcopy");
    fprintButton = knopf("fprintButton", "print");
    fokButton = knopf("fokButton", "exit");
    for (QPushButton* k : {frefreshButton, fmaskeButton, fsavesetButton, fconfigButton})
        k->setMinimumWidth(0);

    auto setze = [this](QWidget* w) { fLayout->addWidget(w, 1, fbuttonspalte++); };
    setze(fhelpButton);
    setze(fmaskeButton);
    setze(fsavesetButton);
    setze(fconfigButton);
    setze(factionButton);
    setze(frefreshButton);
    fLayout->addItem(new QSpacerItem(1, 10, QSizePolicy::Expanding, QSizePolicy::Fixed), 1, fbuttonspalte++);
    setze(fcsvButton);
    setze(fexcelButton);
    setze(fmarkButton);
    setze(fcopyButton);
    setze(fprintButton);
    fLayout->addWidget(fokButton, 1, fbuttonspalte);
}

CBasisAuswertungPresentation::~CBasisAuswertungPresentation()
{
    delete fEinstellungen;
    fEinstellungen = nullptr;
    schliesse_subfenster();
}

void CBasisAuswertungPresentation::baue_fenster_auf() {}

void CBasisAuswertungPresentation::setze_auswertung(CBasisAuswertungen* auswertung, int typ, bool automatisch)
{
    fauswertung = auswertung;
    fauswertungstyp = typ;
    fautomatisch = automatisch;
}

void CBasisAuswertungPresentation::zeige_laufstatus(const int& status, const bool& veraltet)
{
    (void)veraltet;
    if (frefreshButton)
        frefreshButton->setText(gib_laufstatustext(status));
}

CQString CBasisAuswertungPresentation::gib_laufstatustext(int status)
{
    if (status == 0)
        return CQString(tr("Tabelle aktualisieren"));
    if (status == 1)
        return CQString(tr("Abbruch Aktualisierung"));
    return CQString("???");
}

void CBasisAuswertungPresentation::markiere_tabelle_veraltet() { differenzierung_geaendert(); }

void CBasisAuswertungPresentation::passe_fensterbreite_an() {}

CQString CBasisAuswertungPresentation::gib_konfigurationszeile(const CQString&, const CQString&) { return CQString(); }

bool CBasisAuswertungPresentation::exportiere_csv(const bool&) { return false; }

bool CBasisAuswertungPresentation::exportiere_excel(const bool&, const CQString&) { return false; }

QVector<int> CBasisAuswertungPresentation::gib_markierte_zeilen() const { return {}; }

CComboBox* CBasisAuswertungPresentation::gib_auswertungscombo() const
{
    return fEinstellungen ? fEinstellungen->fauswertungCombo : nullptr;
}

void CBasisAuswertungPresentation::fcopybutton_clicked() {}
void CBasisAuswertungPresentation::fmarkbutton_clicked() {}
void CBasisAuswertungPresentation::fhelpButton_clicked() {}
void CBasisAuswertungPresentation::fmaskebutton_clicked() {}
void CBasisAuswertungPresentation::factionbutton_clicked() { emit event_action_request(); }
void CBasisAuswertungPresentation::fokButton_clicked() { close(); }
void CBasisAuswertungPresentation::languageChange() {}
void CBasisAuswertungPresentation::tableHeaderClicked_slot(int asection) { emit tableHeaderClicked_signal(asection); }
void CBasisAuswertungPresentation::differenzierung_geaendert() {}
void CBasisAuswertungPresentation::jahrgewaehlt_slot(int) {}
void CBasisAuswertungPresentation::spggewaehlt_slot(int) {}
void CBasisAuswertungPresentation::aktualisiere_slot() {}
void CBasisAuswertungPresentation::fcsvbutton_slot() { exportiere_csv(true); }
void CBasisAuswertungPresentation::fexcelbutton_slot() { exportiere_excel(true, CQString()); }
void CBasisAuswertungPresentation::fprintbutton_slot() {}
void CBasisAuswertungPresentation::fsplitsignal(bool b)
{
    if (b)
        passe_fensterbreite_an();
}
void CBasisAuswertungPresentation::fcontrol_signal() {}
void CBasisAuswertungPresentation::slot_fensterbreite() { passe_fensterbreite_an(); }
void CBasisAuswertungPresentation::fensteraktiviert(QWidget* w)
{
    if (w == this)
        passe_fensterbreite_an();
}
void CBasisAuswertungPresentation::auswertunggewaehlt_slot(int aidx) { emit auswertung_signal(ftypmap.value(aidx, 0)); }
void CBasisAuswertungPresentation::table_doubleclicked(int row, int, int button, const QPoint&)
{
    if (row >= 0 && button == 1)
        emit event_in_zeile_signal(row);
}
void CBasisAuswertungPresentation::table_RMouseclicked(int, int, int, const QPoint&) {}
void CBasisAuswertungPresentation::table_cellDoubleClicked(int arow, int) { emit event_in_zeile_signal(arow); }
void CBasisAuswertungPresentation::table_mouseReleaseEvent() {}
void CBasisAuswertungPresentation::deleteFromList() {}
void CBasisAuswertungPresentation::moveFromList() {}
void CBasisAuswertungPresentation::setHGFromList() {}
void CBasisAuswertungPresentation::BearbeitungAbgeschlossenFromList() {}

void CBasisAuswertungPresentation::closeEvent(QCloseEvent* event)
{
    schliesse_subfenster();
    if (fcontrol)
        fcontrol->fenster_geschlossen();
    event->accept();
}

void CBasisAuswertungPresentation::focusInEvent(QFocusEvent* event) { QWidget::focusInEvent(event); }

QMenu* CBasisAuswertungPresentation::baue_kontextmenue() { return nullptr; }

CBasisAuswertungAbstraktion* CBasisAuswertungPresentation::gib_abstraktion() const { return nullptr; }

CQString CBasisAuswertungPresentation::gib_sektorschluessel(const CQString&) { return CQString(); }

bool CBasisAuswertungPresentation::sende_stapel(void (CBasisAuswertungPresentation::*)(int)) { return false; }

void CBasisAuswertungPresentation::schliesse_subfenster()
{
    if (!fsubfenster)
        return;
    CQMdiSubWindow* fenster = fsubfenster;
    fsubfenster = nullptr;
    fenster->schliesse();
}

bool CZeilenStapel::nimm(int wert)
{
    (void)wert;
    return false;
}

void CZeilenStapel::zuruecksetzen()
{
    fzeilen.clear();
    ferwartet = 0;
    foffen = false;
    ffertig = false;
}

CQString gib_sicherer_dateiname(const CQString& name) { return name; }
