// The frame every sector module object other than electricity shares: the
// main window and its MDI area, the sector's menus inserted before
// "&Fenster" and shown or hidden on start and close, its toolbars with their
// stored state, the dock, the window lookup by record, status-bar texts,
// the red status label and the repeating refresh timer.
#pragma once

#include "foundation/shell/cqmenu.h"
#include "foundation/shell/hauptfenster_dienste.h"
#include "foundation/steuer/cqstring.h"

#include <QDockWidget>
#include <QObject>
#include <QPointer>
#include <QToolBar>

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

class CBasisAutoAuswertWiz;
class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenuBar;
class QStatusBar;
class QTimer;
class QWidget;

// Status-bar timeout meaning "until replaced".
constexpr int SEKTOR_STATUS_DAUERHAFT = 99999999;

// A row of a sector's action table, texts to translate in the module's
// context: icon "*" the program's pixmap, null none; tipp (tool tip) and
// hilfe (what's this) null for none, "=" for the status tip.
struct SSektorAktion {
    const char* text;
    const char* icon;
    const char* status;
    const char* tipp;
    const char* hilfe;
    const char* slot;
    bool aktiv;
};

class CSektorModulRahmen : public QObject, public CSektorModul {
    Q_OBJECT
public:
    CSektorModulRahmen(QMainWindow* hauptfenster, CMainWindowInterface* fensterobjekt);
    ~CSektorModulRahmen() override;

    QMainWindow* gib_qt_hauptfenster() const { return fhauptfenster; }
    CMainWindowInterface* gib_fensterobjekt() const { return ffensterobjekt; }
    QMdiArea* gib_mdi_bereich() const { return fmdi; }
    QMenuBar* gib_menueleiste() const;
    QStatusBar* gib_statusleiste() const;

    // ---- menus ----
    // Inserts the menu into the menu bar before "&Fenster" (appends when the
    // main window has none); remembers its entry. Returns the entry.
    QAction* fuege_menue_ein(CQMenu* menue, const QString& titel);
    // Shows/hides and enables/disables the entries of every inserted menu.
    void zeige_menues(bool sichtbar);

    // ---- actions ----
    // An action with the main window as parent (the module while there is
    // none): text, icon ("*" the program's pixmap, null none), triggered()
    // connected to the module's slot (null none).
    CQAction* erzeuge_aktion(const QString& text, const char* icon, const char* slot);
    // The action of a table row, its texts translated in kontext, enabled
    // as the row says.
    CQAction* erzeuge_aktion(const SSektorAktion& zeile, const char* kontext);
    // The action of the table row (members aktion and zeile) naming the
    // module's member ziel, stored there; null when no row names it.
    template <class Modul, class Zeile, std::size_t N>
    static CQAction* baue_aktion(Modul& modul, const Zeile (&tabelle)[N], CQAction* Modul::*ziel,
                                 const char* kontext)
    {
        for (const Zeile& z : tabelle)
            if (z.aktion == ziel) return modul.*ziel = modul.erzeuge_aktion(z.zeile, kontext);
        return nullptr;
    }
    // Appends the action (a separator) to a menu or toolbar; null does nothing.
    static void haenge_an(QWidget* ziel, QAction* aktion);
    static void haenge_trenner_an(QWidget* ziel);
    static void haenge_an(QWidget* ziel, const std::vector<QAction*>& aktionen);

    // A menu under the main window inserted with the title (see
    // fuege_menue_ein); its entry in eintrag.
    CQMenu* erzeuge_sektormenue(const QString& titel, QAction*& eintrag);
    // "Datentransfer" with the entries "Importieren" and "Exportieren" of
    // their menus, the titles translated in kontext.
    void erzeuge_transfermenues(const char* kontext, CQMenu*& datentransfer, CQMenu*& importieren,
                                CQMenu*& exportieren);

    // ---- toolbars ----
    // A toolbar for the main window's top area, its visibility and area
    // restored from the stored state text; not yet remembered.
    CQToolBar* erzeuge_toolbar(const QString& titel, const char* name, const CQString& zustand);
    // A toolbar (see erzeuge_toolbar) with the actions, remembered.
    CQToolBar* erzeuge_sektortoolbar(const QString& titel, const char* name, const CQString& zustand,
                                     const std::vector<QAction*>& aktionen);
    // Toolbars in the order their state records are joined.
    void merke_toolbar(CQToolBar* leiste);
    const std::vector<QPointer<CQToolBar>>& gib_toolbars() const { return ftoolbars; }
    // The state records of the existing toolbars, joined in order.
    CQString gib_toolbar_zustaende() const;
    // Each toolbar takes its record again from the joined text.
    void setze_toolbar_zustaende(const CQString& zustand);
    // Put back into the main window, enabled, shown when they were visible.
    void fuege_toolbars_ein();
    // Taken out: visibility and area remembered, hidden, disabled.
    void entferne_toolbars();

    // ---- dock ----
    void setze_dock(QDockWidget* dock) { fdock = dock; }
    // The sector's data dock, put into the main window's left area.
    void lege_datendock_an(QDockWidget* dock);
    QDockWidget* gib_dock() const { return fdock; }
    void zeige_dock(bool sichtbar);
    // Leaving the sector: every window asked to close, the file menu
    // emptied (its actions stay), menus hidden, toolbars taken out, dock
    // hidden.
    void verlasse_sektor();

    // ---- dialogs of the commands ----
    // The modeless dialog the factory makes under the main window, shown;
    // false without a factory.
    bool zeige_dialog(const std::function<QWidget*(QMainWindow*)>& fabrik);
    // The automatic-evaluation wizard run modally; accepted, its chosen
    // jobs run for its year and operator. The wait cursor ends off.
    static void fuehre_autoauswertung_aus(CBasisAutoAuswertWiz* wiz);
    // The factory's wizard run so and destroyed; false without a factory.
    bool starte_autoauswertung(const std::function<CBasisAutoAuswertWiz*(QWidget*)>& fabrik);
    // The sector's evaluations started with the module as parent; an object
    // that did not start goes. False without a start.
    template <class Start>
    bool starte_auswertungen(const Start& start)
    {
        if (!start) return false;
        const auto ergebnis = start(this);
        if (!ergebnis.gestartet) delete ergebnis.objekt;
        return true;
    }

    // ---- windows ----
    // The widgets of the MDI area's sub-windows in creation order.
    std::vector<QWidget*> gib_fensterwidgets() const;
    // The first widget the test accepts, given the keyboard focus; null when none.
    QWidget* fokussiere_fenster(const std::function<bool(QWidget*)>& passt);
    // Asks every sub-window's widget to close, in creation order.
    void schliesse_alle_fenster();
    // The widget of the active sub-window; null when none.
    QWidget* gib_aktives_fensterwidget() const;

    // ---- status bar ----
    void zeige_status(const CQString& text, int timeout_ms = SEKTOR_STATUS_DAUERHAFT);
    // Red bold label (stretch 4) and the repeating timer calling the slot;
    // made once, later calls return false and change nothing.
    bool erzeuge_statuslabel_und_zeitgeber(const QString& tooltip, int intervall_ms, const char* slot);
    QLabel* gib_statuslabel() const { return fstatuslabel; }
    QTimer* gib_zeitgeber() const { return fzeitgeber; }
    void setze_statustext(const QString& text);

    // ---- CSektorModul ----
    void setze_ende_angefordert(bool ende) override { fende = ende; }
    bool ist_ende_angefordert() const override { return fende; }
    void schliesse_fenster(bool erzwingen) override;

private:
    QMainWindow* fhauptfenster = nullptr;
    CMainWindowInterface* ffensterobjekt = nullptr;
    QMdiArea* fmdi = nullptr;
    std::vector<QPointer<QAction>> fmenueeintraege;
    std::vector<QPointer<CQToolBar>> ftoolbars;
    QPointer<QDockWidget> fdock;
    QLabel* fstatuslabel = nullptr;
    QTimer* fzeitgeber = nullptr;
    bool fende = false;
};
