// What the module's import, export and evaluation commands take from the
// database layer and the shell beyond SMenueDienste: the connection guard,
// the open-file dialog and the binary imports. Each member starts as the
// real operation; a test may replace one and restores all by
// setze_befehlsdienste({}).
#pragma once

#include "foundation/steuer/cqstring.h"

#include <functional>

class CQStringSteuer;
class CSchaden;
class CStoerung;
class QWidget;

struct SBefehlsDienste {
    // True when the electricity data need no database or it is connected;
    // otherwise it has shown its own information box.
    std::function<bool()> pruefe_datenbank;
    // Open-file dialog starting in and remembering the file of the
    // variable; empty when cancelled.
    std::function<QString(QWidget* eltern, CQStringSteuer* verzeichnis, const QString& filter,
                          const QString& titel)>
        waehle_datei_lesen;
    // The binary imports; each runs modally in its own import dialog.
    std::function<void(const CQString& datei)> netzimport_binaer;
    std::function<void(const CQString& datei)> stoerungsimport_binaer;
    // The structure import from Excel.
    std::function<void(const CQString& datei)> strukturimport_excel;

    // Services of later layers; empty while absent.
    // Removes the damage's number from the fault's locations (stored ones
    // in the database too); an error text, empty on success.
    std::function<CQString(CStoerung* stoerung, CSchaden* schaden)> entferne_schadennummer;
    // The identification text of a damage.
    std::function<CQString(CSchaden* schaden)> gib_schadenkennung;
    // Selects the damage of the form in the dock's damage tree (all other
    // items deselected); false when the form shows none.
    std::function<bool(QWidget* form)> waehle_schaden_im_dock;
};

const SBefehlsDienste& gib_befehlsdienste();
// Members left empty in dienste get the real ones.
void setze_befehlsdienste(const SBefehlsDienste& dienste);
