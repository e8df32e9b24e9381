// Helpers of the electricity module's windows: records into the data dock's
// trees, counts of the open data windows, the remembered fault-list windows.
#pragma once

#include <QPointer>
#include <QWidget>

#include <memory>

class CGGDatensatzBasis;
class CStoerung;
class QMdiArea;

// Adds or updates the network's row in the networks tree; null: nothing.
void zeige_netz_im_datenbaum(const std::shared_ptr<CGGDatensatzBasis>& netz);

// Moves the fault tree's current row to the next (previous) row, with the
// tree's filter (0 any row, 1 faulty, 2 not closed); the fault of a fault
// row read from the server and entered into the loaded faults, else null.
CStoerung* lies_stoerung_im_baum(bool vorwaerts, int filter);

// Over all widgets of the application, each result set to 0 first.
void zaehle_offene_fenster(int& netzformen, int& netzformen_in_bearbeitung, int& stoerungsformen,
                           int& stoerungsformen_in_bearbeitung, int& schadensformen,
                           int& schadensformen_in_bearbeitung);

// The open fault-list windows of the kinds 0, 1 and 3 (null when none).
QPointer<QWidget>& gib_listenfenster(int art);
// Rebuilds the remembered list windows that are visible.
void aktualisiere_listenfenster();
// Kind 0, 1 or 3 forgets its window; other kinds nothing.
void vergiss_listenfenster(int art);

// The MDI area of the main window; null without one.
QMdiArea* gib_modul_mdi();
