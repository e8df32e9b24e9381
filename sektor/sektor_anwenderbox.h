// The editor-box operations that the sectors' settings dialogs share: the
// class-wide state of a sector's dialog (its general form, its editor box,
// the guard against the box's own signals while the program changes it),
// making a name the current editor, filling a box with the editors and
// taking the name of a box; and the control-system folder setting.
#pragma once

#include <QDir>
#include <QString>

class CComboBox;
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
// The folder of the setting; while it has neither value nor default the
// program's folder is stored first.
QDir gib_sektor_leitsystemdir(CQStringSteuer& leitsystem);
