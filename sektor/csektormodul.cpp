#include "sektor/csektormodul.h"

#include "evaluations/auto/cbasisautoauswertwiz.h"
#include "evaluations/auto/cbasisauswertthread.h"

#include "foundation/core/fangen.h"
#include "foundation/shell/camisc.h"
#include "foundation/shell/cqmenu.h"
#include "foundation/widgets/pixmaps.h"

#include <QCoreApplication>
#include <QDockWidget>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>

CSektorModulRahmen::CSektorModulRahmen(QMainWindow* hauptfenster, CMainWindowInterface* fensterobjekt)
    : QObject(nullptr), fhauptfenster(hauptfenster), ffensterobjekt(fensterobjekt), fmdi(::gib_mdi_bereich())
{
    if (!fmdi && hauptfenster) fmdi = qobject_cast<QMdiArea*>(hauptfenster->centralWidget());
}

CSektorModulRahmen::~CSektorModulRahmen() = default;

QMenuBar* CSektorModulRahmen::gib_menueleiste() const
{
    return fhauptfenster ? fhauptfenster->menuBar() : nullptr;
}

QStatusBar* CSektorModulRahmen::gib_statusleiste() const
{
    return fhauptfenster ? fhauptfenster->statusBar() : nullptr;
}

QAction* CSektorModulRahmen::fuege_menue_ein(CQMenu* menue, const QString& titel)
{
    QMenuBar* leiste = gib_menueleiste();
    if (!menue || !leiste) return nullptr;
    menue->setTitle(titel);
    QAction* vor = ffensterobjekt ? ffensterobjekt->gib_fenstermenue_eintrag() : nullptr;
    if (vor && !leiste->actions().contains(vor)) vor = nullptr;
    QAction* eintrag = menue->menuAction();
    leiste->insertAction(vor, eintrag);
    fmenueeintraege.emplace_back(eintrag);
    return eintrag;
}

void CSektorModulRahmen::zeige_menues(bool sichtbar)
{
    for (const QPointer<QAction>& eintrag : fmenueeintraege) {
        if (!eintrag) continue;
        eintrag->setVisible(sichtbar);
        eintrag->setEnabled(sichtbar);
        if (QMenu* m = eintrag->menu()) m->setEnabled(sichtbar);
    }
}

CQAction* CSektorModulRahmen::erzeuge_aktion(const QString& text, const char* icon, const char* slot)
{
    QObject* eltern = fhauptfenster ? static_cast<QObject*>(fhauptfenster) : this;
    auto* aktion = new CQAction(eltern);
    aktion->setText(text);
    if (icon && *icon == '*')
        aktion->setIcon(erzeuge_icon(CQString(":/Orvesta_common/images/"), CQString("orvesta"), false));
    else if (icon)
        aktion->setIcon(gib_standard_icon(CQString(icon)));
    if (slot) connect(aktion, SIGNAL(triggered()), this, slot);
    return aktion;
}

CQAction* CSektorModulRahmen::erzeuge_aktion(const SSektorAktion& zeile, const char* kontext)
{
    auto tr = [kontext](const char* text) { return QCoreApplication::translate(kontext, text); };
    const QString status = tr(zeile.status);
    CQAction* aktion = erzeuge_aktion(tr(zeile.text), zeile.icon, zeile.slot);
    aktion->setStatusTip(status);
    const auto text_oder_status = [&](const char* text) {
        return QLatin1String(text) == QLatin1String("=") ? status : tr(text);
    };
    if (zeile.tipp) aktion->setToolTip(text_oder_status(zeile.tipp));
    if (zeile.hilfe) aktion->setWhatsThis(text_oder_status(zeile.hilfe));
    aktion->setEnabled(zeile.aktiv);
    return aktion;
}

CQMenu* CSektorModulRahmen::erzeuge_sektormenue(const QString& titel, QAction*& eintrag)
{
    auto* menue = new CQMenu(fhauptfenster);
    eintrag = fuege_menue_ein(menue, titel);
    return menue;
}

void CSektorModulRahmen::erzeuge_transfermenues(const char* kontext, CQMenu*& datentransfer, CQMenu*& importieren,
                                                CQMenu*& exportieren)
{
    const QString transfer = QCoreApplication::translate(kontext, "Datentransfer");
    const QString import_ = QCoreApplication::translate(kontext, "Importieren");
    const QString export_ = QCoreApplication::translate(kontext, "Exportieren");
    datentransfer = new CQMenu(fhauptfenster);
    datentransfer->setTitle(transfer);
    importieren = new CQMenu(fhauptfenster);
    importieren->setTitle(import_);
    exportieren = new CQMenu(fhauptfenster);
    exportieren->setTitle(export_);
    fuege_eintrag_ein(datentransfer, import_, importieren);
    fuege_trenner_ein(datentransfer);
    fuege_eintrag_ein(datentransfer, export_, exportieren);
}

void CSektorModulRahmen::haenge_an(QWidget* ziel, QAction* aktion)
{
    if (ziel && aktion) ziel->addAction(aktion);
}

void CSektorModulRahmen::haenge_an(QWidget* ziel, const std::vector<QAction*>& aktionen)
{
    for (QAction* aktion : aktionen) haenge_an(ziel, aktion);
}

void CSektorModulRahmen::haenge_trenner_an(QWidget* ziel)
{
    if (ziel) fuege_trenner_ein(ziel);
}

CQToolBar* CSektorModulRahmen::erzeuge_toolbar(const QString& titel, const char* name, const CQString& zustand)
{
    auto* leiste = new CQToolBar(CQString(titel), CQString(name), 4, zustand, fhauptfenster);
    leiste->setObjectName(QLatin1String(name));
    return leiste;
}

CQToolBar* CSektorModulRahmen::erzeuge_sektortoolbar(const QString& titel, const char* name, const CQString& zustand,
                                                     const std::vector<QAction*>& aktionen)
{
    CQToolBar* leiste = erzeuge_toolbar(titel, name, zustand);
    haenge_an(leiste, aktionen);
    merke_toolbar(leiste);
    return leiste;
}

void CSektorModulRahmen::merke_toolbar(CQToolBar* leiste)
{
    if (leiste) ftoolbars.emplace_back(leiste);
}

CQString CSektorModulRahmen::gib_toolbar_zustaende() const
{
    CQString zustand;
    for (const QPointer<CQToolBar>& t : ftoolbars)
        if (t) zustand += t->gib_zustand();
    return zustand;
}

void CSektorModulRahmen::setze_toolbar_zustaende(const CQString& zustand)
{
    for (const QPointer<CQToolBar>& t : ftoolbars)
        if (t) t->setze_zustand(zustand);
}

void CSektorModulRahmen::fuege_toolbars_ein()
{
    for (const QPointer<CQToolBar>& t : ftoolbars)
        if (t && t->ist_entfernt()) t->fuege_in_fenster_ein();
        else if (t) t->setEnabled(true);
}

void CSektorModulRahmen::entferne_toolbars()
{
    for (const QPointer<CQToolBar>& t : ftoolbars)
        if (t && !t->ist_entfernt()) t->entferne_aus_fenster();
}

void CSektorModulRahmen::lege_datendock_an(QDockWidget* dock)
{
    if (!fhauptfenster) return;
    setze_dock(dock);
    if (dock) fhauptfenster->addDockWidget(Qt::LeftDockWidgetArea, dock);
}

void CSektorModulRahmen::zeige_dock(bool sichtbar)
{
    if (!fdock) return;
    fdock->setVisible(sichtbar);
    fdock->setEnabled(sichtbar);
}

void CSektorModulRahmen::verlasse_sektor()
{
    schliesse_alle_fenster();
    if (ffensterobjekt)
        if (QMenu* datei = ffensterobjekt->gib_dateimenue()) leere_menue(datei);
    zeige_menues(false);
    entferne_toolbars();
    zeige_dock(false);
}

bool CSektorModulRahmen::zeige_dialog(const std::function<QWidget*(QMainWindow*)>& fabrik)
{
    if (!fabrik) return false;
    if (QWidget* w = fabrik(fhauptfenster)) w->show();
    return true;
}

void CSektorModulRahmen::fuehre_autoauswertung_aus(CBasisAutoAuswertWiz* wiz)
{
    if (wiz && wiz->exec() == QDialog::Accepted) {
        const QList<CBasisAuswertKonf*> konfigurationen = wiz->gib_gewaehlte_konfigurationen(true);
        // The run owns the configurations.
        starte_auto_auswertung(wiz->gib_gewaehltes_jahr(), wiz->gib_gewaehlten_netzbetreiber(), konfigurationen);
    }
    setze_wartecursor(false);
}

bool CSektorModulRahmen::starte_autoauswertung(const std::function<CBasisAutoAuswertWiz*(QWidget*)>& fabrik)
{
    if (!fabrik) return false;
    std::unique_ptr<CBasisAutoAuswertWiz> wiz(fabrik(fhauptfenster));
    if (wiz) fuehre_autoauswertung_aus(wiz.get());
    return true;
}

std::vector<QWidget*> CSektorModulRahmen::gib_fensterwidgets() const
{
    std::vector<QWidget*> widgets;
    if (!fmdi) return widgets;
    for (QMdiSubWindow* fenster : fmdi->subWindowList(QMdiArea::CreationOrder))
        if (QWidget* w = fenster->widget()) widgets.push_back(w);
    return widgets;
}

QWidget* CSektorModulRahmen::fokussiere_fenster(const std::function<bool(QWidget*)>& passt)
{
    for (QWidget* w : gib_fensterwidgets()) {
        if (!passt(w)) continue;
        if (fmdi) {
            if (auto* fenster = qobject_cast<QMdiSubWindow*>(w->parentWidget())) fmdi->setActiveSubWindow(fenster);
        }
        w->setFocus();
        return w;
    }
    return nullptr;
}

void CSektorModulRahmen::schliesse_alle_fenster()
{
    std::vector<QPointer<QWidget>> widgets;
    for (QWidget* w : gib_fensterwidgets()) widgets.emplace_back(w);
    for (const QPointer<QWidget>& w : widgets)
        if (w) w->close();
}

void CSektorModulRahmen::schliesse_fenster(bool erzwingen)
{
    (void)erzwingen;
    schliesse_alle_fenster();
}

QWidget* CSektorModulRahmen::gib_aktives_fensterwidget() const
{
    if (!fmdi) return nullptr;
    QMdiSubWindow* fenster = fmdi->activeSubWindow();
    return fenster ? fenster->widget() : nullptr;
}

void CSektorModulRahmen::zeige_status(const CQString& text, int timeout_ms)
{
    if (QStatusBar* leiste = gib_statusleiste()) {
        if (timeout_ms >= SEKTOR_STATUS_DAUERHAFT || timeout_ms <= 0) leiste->showMessage(text);
        else leiste->showMessage(text, timeout_ms);
    }
}

bool CSektorModulRahmen::erzeuge_statuslabel_und_zeitgeber(const QString& tooltip, int intervall_ms, const char* slot)
{
    if (fstatuslabel) return false;
    QStatusBar* leiste = gib_statusleiste();
    fstatuslabel = new QLabel(leiste);
    fstatuslabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QFont schrift = fstatuslabel->font();
    schrift.setBold(true);
    schrift.setWeight(75);
    fstatuslabel->setFont(schrift);
    QPalette farben = fstatuslabel->palette();
    farben.setColor(QPalette::WindowText, QColor(255, 0, 0));
    fstatuslabel->setPalette(farben);
    fstatuslabel->setToolTip(tooltip);
    if (leiste) leiste->addWidget(fstatuslabel, 4);
    fzeitgeber = new QTimer(this);
    connect(fzeitgeber, SIGNAL(timeout()), this, slot);
    fzeitgeber->start(intervall_ms);
    return true;
}

void CSektorModulRahmen::setze_statustext(const QString& text)
{
    if (fstatuslabel) fstatuslabel->setText(text);
}
