// Menus, menu bar and tool bars whose entries are addressed by integer ids.
// Only CQAction objects count as entries.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

class QMainWindow;

class CQAction : public QAction {
    Q_OBJECT
public:
    // Gets the next automatic id (-2, -3, ...).
    explicit CQAction(QObject* parent);

    int gib_id() const { return fid; }
    void setze_id(int id) { fid = id; }

signals:
    void cactivated(int id = 0);

public slots:
    void SlotTriggered(bool checked);

private:
    int fid;
};

class CQMenu : public QMenu {
    Q_OBJECT
public:
    explicit CQMenu(QWidget* parent = nullptr);
    // Clears the CQMenu sub-menus deepest first, then itself.
    ~CQMenu() override;

    // The action that opens this menu.
    CQAction* gib_menue_aktion() const { return fmenue_aktion; }

signals:
    void cactivated(int id = 0);

public slots:
    void SlotTriggered(int aslot);

protected:
    bool event(QEvent* ereignis) override;

private:
    CQAction* fmenue_aktion;
};

class CQMenuBar : public QMenuBar {
    Q_OBJECT
public:
    explicit CQMenuBar(QWidget* parent = nullptr);

protected:
    bool event(QEvent* ereignis) override;
};

class CQToolBar : public QToolBar {
    Q_OBJECT
public:
    CQToolBar(const CQString& titel, const CQString& name, int bereich, const CQString& zustand,
              QMainWindow* fenster);

    CQString gib_zustand();
    int lese_zustand(const CQString& zustand);
    void setze_zustand(const CQString& zustand);
    int gib_bereich(bool aktualisieren);
    void entferne_aus_fenster();
    void fuege_in_fenster_ein();

    const CQString& gib_name() const { return fname; }
    bool ist_sichtbar() const { return fsichtbar; }
    bool ist_entfernt() const { return fentfernt; }

protected:
    bool event(QEvent* ereignis) override;

private:
    void aktualisiere_bereich();

    QMainWindow* ffenster;
    int fbereich;
    CQString fname;
    bool fsichtbar = true;
    bool fwar_sichtbar = true;
    bool fentfernt = false;
};

// Entry helpers for menus, menu bars and tool bars. index -1 appends; id -1
// keeps the automatic id. Each returns the entry's id (0: no entry).
int fuege_eintrag_ein(QWidget* widget, const QIcon& icon, const QString& text, QObject* empfaenger,
                      const char* member, const QKeySequence& kurzwahl, int id = -1, int index = -1);
int fuege_eintrag_ein(QWidget* widget, const QIcon& icon, const QString& text, int id = -1,
                      int index = -1);
int fuege_eintrag_ein(QWidget* widget, const QIcon& icon, const QString& text, CQMenu* untermenue,
                      int id = -1, int index = -1);
int fuege_eintrag_ein(QWidget* widget, const QPixmap& bild, QObject* empfaenger, const char* member,
                      const QKeySequence& kurzwahl, int id = -1, int index = -1);
int fuege_eintrag_ein(QWidget* widget, const QPixmap& bild, int id = -1, int index = -1);
int fuege_eintrag_ein(QWidget* widget, const QPixmap& bild, CQMenu* untermenue, int id = -1,
                      int index = -1);
int fuege_eintrag_ein(QWidget* widget, const QString& text, int id = -1, int index = -1);
int fuege_eintrag_ein(QWidget* widget, const QString& text, CQMenu* untermenue, int id = -1,
                      int index = -1);
int fuege_eintrag_ein(QWidget* widget, const QString& text, QObject* empfaenger, const char* member,
                      const QKeySequence& kurzwahl, int id = -1, int index = -1);
// Sets the id only when id >= 0; returns the action's id.
int fuege_aktion_ein(QWidget* widget, CQAction* aktion, int id = -1, int index = -1);
int fuege_trenner_ein(QWidget* widget, int index = -1);
CQAction* gib_aktion(QWidget* widget, int id);
int gib_index(QWidget* widget, int id);
CQString gib_eintragstext(QWidget* widget, int id);
void setze_eintrag(QWidget* widget, int id, const QIcon& icon, const QString& text);
// Removes, never deletes.
void entferne_eintrag(QWidget* widget, int id);
void aktiviere_eintrag(QWidget* widget, int id, bool aktiv);
// 0 when the action is not one of the widget's entries.
int gib_eintrags_id(QWidget* widget, QAction* aktion);
// Removes every action; separators are deleted.
void leere_menue(QWidget* widget);
