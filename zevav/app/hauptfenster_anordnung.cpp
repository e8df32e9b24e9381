// The window menu, the arrangement of the MDI sub-windows, the theme check
// and the background picture of the MDI area.
#include "zevav/app/hauptfenster_haken.h"
#include "zevav/app/orvestaqtmainwindow.h"

#include "foundation/core/fangen.h"
#include "foundation/shell/camisc.h"
#include "foundation/shell/cqmenu.h"
#include "foundation/shell/cqworkspace.h"
#include "foundation/steuer/verzeichnisse.h"

#include <QFile>
#include <QLibrary>
#include <QMdiSubWindow>
#include <QPaintEvent>
#include <QResizeEvent>
#include <QStyleFactory>
#include <QTimer>

namespace {

bool s_theme = false;
bool s_theme_geprueft = false;

}  // namespace

// Answers false until pruefe_windows_theme has run, which the window's constructor sees to.
bool ist_windows_theme() { return s_theme; }

// Builds the menu anew each time it is about to open, so that titles, check marks and enabled
// states match the windows of that moment.
void OrvestaQtMainWindow::SlotwindowsMenuAboutToShow()
{
    if (!ffenstermenue || !fmdi) return;
    leere_menue(ffenstermenue);
    // Emptied together with the menu, or it would keep pointers to entries that are no longer in
    // it.
    ffenster_eintraege.clear();

    // The slot comes in as SLOT() text, hence the string form of connect. Slots without a
    // parameter ignore the checked state; SlotTabbedView(bool) receives it.
    auto eintrag = [this](const QString& text, const QString& tip, const char* slot) {
        QAction* a = ffenstermenue->addAction(text);
        a->setToolTip(tip);
        connect(a, SIGNAL(triggered(bool)), this, slot);
        return a;
    };
    QAction* protokoll = eintrag(tr("Protokollfenster"),
                                 tr("Protokollfenster") + QStringLiteral("\n\n")
                                     + tr("Hierüber kann das Protokollfenster\nein- bzw. ausgeblendet werden."),
                                 SLOT(SlotProtokoll()));
    protokoll->setStatusTip(tr("Ein-/Ausblenden des Protokollfensters"));
    ffenstermenue->addSeparator();
    QAction* kaskade = eintrag(tr("Überlappend"), tr("Fenster diagonal überlappend anordnen."), SLOT(SlotCascade()));
    QAction* vertikal = eintrag(tr("Übereinander"), tr("Fenster vertikal übereinander anordnen."), SLOT(SlotVertical()));
    QAction* kacheln = eintrag(tr("Nebeneinander"), tr("Fenster horizontal und vertikal nebeneinander anordnen."),
                               SLOT(SlotTileVertical()));
    QAction* tabs = eintrag(tr("in Tabs"), tr("Fenster im Registerkartenformat anordnen."), SLOT(SlotTabbedView(bool)));
    tabs->setCheckable(true);
    tabs->setChecked(fmdi->viewMode() == QMdiArea::TabbedView);
    eintrag(tr("Alle schliessen"), tr("Alle Fenster schließen.") + QStringLiteral("\n") + tr("Dabei Daten der Maskenfenster sichern."),
            SLOT(SlotSchliesseAlleFenster()));

    // The position in creation order becomes the entry's number; SlotwindowsMenuActivated must ask
    // for the same order, or it would activate another window.
    const QList<QMdiSubWindow*> fenster = fmdi->subWindowList(QMdiArea::CreationOrder);
    for (QAction* a : {kaskade, vertikal, kacheln}) a->setEnabled(!fenster.isEmpty());
    ffenstermenue->addSeparator();

    QMdiSubWindow* aktiv = fmdi->activeSubWindow();
    for (int i = 0; i < fenster.size(); ++i) {
        QWidget* inhalt = fenster[i]->widget();
        QAction* a = ffenstermenue->addAction(inhalt ? inhalt->windowTitle() : fenster[i]->windowTitle());
        a->setCheckable(true);
        // Only window entries carry data. This is how the handler tells them from the fixed
        // entries above.
        a->setData(i);
        a->setChecked(fenster[i] == aktiv);
        ffenster_eintraege << a;
    }

    // The menu outlives its entries, so one connection is enough; connecting at each opening would
    // run the handler several times per click.
    if (!ffenstermenue_verbunden) {
        connect(ffenstermenue, SIGNAL(triggered(QAction*)), this, SLOT(SlotwindowsMenuActivated(QAction*)));
        ffenstermenue_verbunden = true;
    }
}

void OrvestaQtMainWindow::SlotwindowsMenuActivated(QAction* aktion)
{
    // The menu's signal fires for the fixed entries too. They have no data and are left to their
    // own slots.
    if (!aktion || !fmdi || !aktion->data().isValid()) return;
    const int i = aktion->data().toInt();
    const QList<QMdiSubWindow*> fenster = fmdi->subWindowList(QMdiArea::CreationOrder);
    if (i < 0 || i >= fenster.size()) return;
    QMdiSubWindow* ziel = fenster[i];
    // Asked before the active window changes, so the target takes over the present state:
    // maximised stays maximised, otherwise it is shown at normal size.
    if (ist_mdi_fenster_maximiert())
        ziel->showMaximized();
    else
        ziel->showNormal();
    fmdi->setActiveSubWindow(ziel);
    ziel->setFocus();
}

void OrvestaQtMainWindow::SlotCascade()
{
    // The number picks the arrangement: 0 for "Überlappend", 1 for "Nebeneinander", 2 for
    // "Übereinander".
    if (fmdi) fmdi->ordne_fenster_an(0);
}

void OrvestaQtMainWindow::SlotTileVertical()
{
    if (fmdi) fmdi->ordne_fenster_an(1);
}

void OrvestaQtMainWindow::SlotVertical()
{
    if (fmdi) fmdi->ordne_fenster_an(2);
}

void OrvestaQtMainWindow::SlotTabbedView(bool an)
{
    if (fmdi) fmdi->setze_tabmodus(an);
}

void OrvestaQtMainWindow::SlotSchliesseAlleFenster() { schliesse_modulfenster(); }

void OrvestaQtMainWindow::pruefe_windows_theme()
{
    bool xp = false;
    for (const QString& stil : QStyleFactory::keys())
        if (stil.toLower() == QLatin1String("windowsxp")) xp = true;
    // The flag is set only when the style exists. Without it s_theme stays false and the library
    // is not loaded.
    if (!xp || s_theme_geprueft) return;
    s_theme_geprueft = true;
    QLibrary bibliothek(QStringLiteral("uxtheme"));
    using FIsAppThemed = bool (*)();
    // resolve gives null when the library or the function cannot be found; s_theme then keeps its
    // false.
    if (auto funktion = reinterpret_cast<FIsAppThemed>(bibliothek.resolve("IsAppThemed"))) s_theme = funktion();
}

void OrvestaQtMainWindow::lade_arbeitsbereich_bild()
{
    const QString pfad = suche_bild_datei(QStringLiteral("workspace_image"), true);
    if (!pfad.isEmpty() && QFile::exists(pfad)) setze_hintergrundbild(CQString(pfad));
}

bool OrvestaQtMainWindow::setze_hintergrundbild(const CQString& pfad)
{
    fbild_konvertierung = Qt::PreferDither;
    fladen_ueber_bild = true;
    if (pfad.isEmpty()) return false;
    setze_wartecursor(true);
    // A failed load leaves fhintergrund_bild null, which also stops the rescaling on resize; the
    // picture shown so far remains in place.
    bool ok = fhintergrund_bild.load(pfad);
    if (ok) {
        ok = fhintergrund_quelle.convertFromImage(fhintergrund_bild,
                                                  static_cast<Qt::ImageConversionFlags>(fbild_konvertierung));
        if (ok) {
            // Dropped first so that no scaled copy of the former picture outlasts its source.
            fhintergrund_skaliert = QPixmap();
            skaliere_hintergrundbild();
        } else {
            fhintergrund_quelle = QPixmap();
        }
    }
    setze_wartecursor(false);
    return ok;
}

void OrvestaQtMainWindow::skaliere_hintergrundbild()
{
    // Pairs with the reset at the end, so no early return may be put in between.
    setze_wartecursor(true);
    const QSize ziel = gib_arbeitsbereich_groesse();
    if (fhintergrund_quelle.size() == ziel) {
        fhintergrund_skaliert = fhintergrund_quelle;
    } else if (!fhintergrund_quelle.isNull()) {
        // Each axis is stretched on its own, without keeping the ratio: 800x600 on an area of
        // 1600x900 gives 2.0 and 1.5. Scaling starts from the source, not from the last result, so
        // repeated resizing does not add up losses.
        const double sx = static_cast<double>(ziel.width()) / fhintergrund_quelle.width();
        const double sy = static_cast<double>(ziel.height()) / fhintergrund_quelle.height();
        QTransform matrix;
        matrix.scale(sx, sy);
        fhintergrund_skaliert = fhintergrund_quelle.transformed(matrix, Qt::FastTransformation);
    }
    if (fhintergrund_als_pinsel && fmdi) fmdi->setBackground(QBrush(fhintergrund_skaliert));
    setze_wartecursor(false);
}

QSize OrvestaQtMainWindow::gib_arbeitsbereich_groesse() const
{
    if (QWidget* mitte = centralWidget()) return mitte->size();
    return size();
}

void OrvestaQtMainWindow::SlotWSSizeChanged()
{
    // A running timer is not restarted: dragging the border causes one rescale a second after the
    // first change, and that uses the size reached by then. Further changes start a new timer.
    if (fhintergrund_bild.isNull() || fresize_timer) return;
    fresize_timer = new QTimer(this);
    fresize_timer->setSingleShot(true);
    connect(fresize_timer, SIGNAL(timeout()), this, SLOT(resize_timer_signal()));
    fresize_timer->start(1000);
}

void OrvestaQtMainWindow::resize_timer_signal()
{
    if (fresize_timer) {
        disconnect(fresize_timer, SIGNAL(timeout()), this, SLOT(resize_timer_signal()));
        // deleteLater, because this slot runs inside the timer's own signal. Clearing the pointer
        // lets SlotWSSizeChanged start the next one.
        fresize_timer->deleteLater();
        fresize_timer = nullptr;
    }
    if (fhintergrund_bild.isNull() || fhintergrund_quelle.size().isEmpty()) return;
    // Spares the work when the area has returned to the size of the scaled picture.
    if (fhintergrund_skaliert.size() != gib_arbeitsbereich_groesse()) skaliere_hintergrundbild();
}

void OrvestaQtMainWindow::resizeEvent(QResizeEvent* ereignis)
{
    SlotWSSizeChanged();
    CMainWindowInterface::resizeEvent(ereignis);
}

void OrvestaQtMainWindow::paintEvent(QPaintEvent* ereignis)
{
    // The area's brush draws the background.
    if (fhintergrund_als_pinsel) return;
    CMainWindowInterface::paintEvent(ereignis);
}
