// The shell's implementations of the services that lower layers call.
#include "foundation/core/fangen.h"
#include "foundation/db/dbdienste.h"
#include "foundation/shell/camisc.h"
#include "foundation/shell/csteuerdaten.h"
#include "foundation/shell/einstellung.h"
#include "foundation/shell/widgethilfen.h"
#include "foundation/steuer/umgebung.h"

#include <QMetaObject>
#include <QThread>
#include <QWidget>

namespace {

// Answers the calls of lower layers that need the user interface by forwarding them to the shell's
// free functions and message boxes. It holds no state of its own, so each answer reflects the
// moment of the call.
class CAppShellDienste : public CShellDienste {
public:
    void setze_wartecursor(bool an, bool* pfeil) override
    {
        ::setze_wartecursor(an, pfeil ? *pfeil : false);
    }
    QWidget* gib_hauptwidget() override { return gib_gespeichertes_hauptwidget(); }
    CQString gib_programmname() override
    {
        const CQString name = gib_anwendungsname();
        return name.isEmpty() ? CQString("???") : name;
    }
    void zeige_protokollfenster() override
    {
        QWidget* fenster = gib_protokollfenster();
        if (!fenster) return;
        // From a worker thread the window is shown by its own thread.
        if (QThread::currentThread() != fenster->thread())
            QMetaObject::invokeMethod(fenster, "show", Qt::QueuedConnection);
        else
            fenster->show();
    }
    int melde_kritisch(QWidget* eltern, const CQString& titel, const CQString& text, int knoepfe,
                       int standard) override
    {
        // Buttons cross the interface as plain int, so knoepfe must hold
        // QMessageBox::StandardButton flags and standard a single one of them.
        return CQMessageBox::critical(eltern, titel, text,
                                      QMessageBox::StandardButtons(knoepfe),
                                      static_cast<QMessageBox::StandardButton>(standard));
    }
    int melde_warnung(QWidget* eltern, const CQString& titel, const CQString& text, int knoepfe,
                      int standard) override
    {
        return CQMessageBox::warning(eltern, titel, text, QMessageBox::StandardButtons(knoepfe),
                                     static_cast<QMessageBox::StandardButton>(standard));
    }
};

// Gives the database layer access to settings and control data. The store is fetched anew on each
// call and no pointer to it is kept.
class CAppDBDienste : public CDBDienste {
public:
    QVariant gib_settings_wert(const CQString& schluessel) override
    {
        return ::gib_settings_wert(schluessel);
    }
    // Empty (not the not-found text) when there is no store, no
    // connection or no variable of the key.
    QVariant gib_einstellung(const CQString& schluessel, bool als_text) override
    {
        CSteuerDaten* daten = gib_steuerdaten(true);
        if (!daten || !daten->gib_verbindung()) return QVariant();
        const QVariant wert = daten->lese_einstellung(schluessel, als_text);
        // The comparison is literal, so this text must stay identical to the one lese_einstellung
        // returns for an unknown key.
        if (wert.type() == QVariant::String && wert.toString() == QLatin1String("? nicht gefunden ?"))
            return QVariant();
        return wert;
    }
    bool ist_forward_only_erlaubt() override
    {
        CSteuerDaten* daten = gib_steuerdaten(false);
        // Without a store there is nothing to forbid it, so forward-only counts as allowed.
        return !daten || daten->ist_forwardonly_erlaubt();
    }
};

}  // namespace

void registriere_shell_dienste()
{
    static bool registriert = false;
    // Later calls end here and leave the registered objects in place.
    if (registriert) return;
    registriert = true;
    // Both objects are created once and never deleted, so the registered pointers stay valid up to
    // the end of the process, even while static objects are destroyed.
    static CAppShellDienste* shell = new CAppShellDienste();
    static CAppDBDienste* db = new CAppDBDienste();
    setze_shell_dienste(shell);
    setze_db_dienste(db);
}
