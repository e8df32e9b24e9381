// The editor-box operations that the sectors' settings dialogs share: the
// class-wide state of a sector's dialog (its general form, its editor box,
// the guard against the box's own signals while the program changes it),
// making a name the current editor, filling a box with the editors and
// taking the name of a box; and the control-system folder setting.
#pragma once

#include <QDir>
#include <QString>

#include <functional>

class CComboBox;
class QTabWidget;
class QWidget;
class CQStringSteuer;

struct SSektorAnwenderbox {
    // The general form when built (only tested against null).
    const void* form = nullptr;
    CComboBox* anwender = nullptr;
    bool programmaenderung = false;
};

// The program changes the box while it lives.
class CSektorProgrammaenderung {
public:
    explicit CSektorProgrammaenderung(SSektorAnwenderbox& box) : fbox(box) { fbox.programmaenderung = true; }
    ~CSektorProgrammaenderung() { fbox.programmaenderung = false; }
    CSektorProgrammaenderung(const CSektorProgrammaenderung&) = delete;
    CSektorProgrammaenderung& operator=(const CSektorProgrammaenderung&) = delete;

private:
    SSektorAnwenderbox& fbox;
};

// Makes the name the current editor; with mit_box and a built form the
// dialog's box shows it.
void setze_sektor_anwender(SSektorAnwenderbox& box, const QString& name, bool mit_box);
// The box filled with the editors (group selector 1 with gruppe).
void lade_sektor_anwender_combo(SSektorAnwenderbox& box, bool gruppe, CComboBox* combo);
// The box's trimmed text becomes the current editor; an empty one gives
// the box "Missing user name !".
void uebernimm_sektor_anwender(SSektorAnwenderbox& box, CComboBox* combo);
// How a dialog cycles the sector database connection around a change of
// editor in its box.
enum class ESektorNeuanmeldung {
    // Only with user management, around the server login while the user
    // database is open; without it the name becomes the editor at once.
    mit_benutzerdatenbank,
    // Whenever connected; the server login only with user management.
    immer,
};

// The editor chosen in a dialog's box becomes the current one (nothing while
// the program changes the box or without box or form; fehlt is the box text
// for an empty name); schalte_verbindung is the database page's connect
// button, used while verbunden. The box then shows the current editor when
// it has more than one character.
void waehle_sektor_bearbeiter(SSektorAnwenderbox& box, CComboBox* combo, const QString& fehlt, bool verbunden,
                              const std::function<void()>& schalte_verbindung, ESektorNeuanmeldung art);
// The dialog's form goes: its box stops being the program's editor box, and
// the box's state forgets the form when it is the one it holds.
void vergiss_sektor_form(SSektorAnwenderbox& box, const void* form, CComboBox* combo);
// The page leaves the tabs and is deleted; null afterwards.
void entferne_sektor_reiter(QTabWidget* reiter, QWidget*& seite);

// The box's edited text, when not empty, becomes the current editor.
void uebernimm_sektor_bearbeitertext(SSektorAnwenderbox& box, CComboBox* combo);

// The folder of the setting; while it has neither value nor default the
// program's folder is stored first.
QDir gib_sektor_leitsystemdir(CQStringSteuer& leitsystem);

// The class-wide editor-box functions of a sector's settings dialog over the
// sector's box.
template <SSektorAnwenderbox& (*Box)()>
class TSektorAnwenderfunktionen {
public:
    static CComboBox* gib_anwendercombo() { return Box().anwender; }
    static void setze_anwender(const QString& aw, bool bgui = true) { setze_sektor_anwender(Box(), aw, bgui); }
    static void lade_anwender_combo(bool bgruppe, CComboBox* eAnwCombo)
    {
        lade_sektor_anwender_combo(Box(), bgruppe, eAnwCombo);
    }
    static void cb_anwender_combo(CComboBox* eAnwCombo) { uebernimm_sektor_anwender(Box(), eAnwCombo); }
};
