// The editor list of the damage and quantity dialogs: one static filler of
// a combo box with the names the user may pick as editor.
#pragma once

#include <QObject>

class QComboBox;

class CSettingSchaden : public QObject {
    Q_OBJECT
public:
    // The shared user-combo filler with the flag, lists on, names not
    // converted and no preset.
    static void fuelle_anwender_combobox(int aflag, QComboBox* acombo);
};
