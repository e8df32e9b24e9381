// The damage module's access to the damage forms of the MDI area.
#pragma once

class CSchaden;
class QWidget;

// The widget is a damage entry form.
bool ist_schadensform(QWidget* widget);
// The damage a damage form shows; null for another widget.
CSchaden* gib_schaden_der_form(QWidget* widget);
// The first MDI sub-window whose damage form shows the damage; it gets
// the focus. False when none shows it.
bool aktiviere_schadensform(CSchaden* schaden);
// A new damage form for the damage in a new MDI sub-window, shown.
QWidget* oeffne_schadensform(CSchaden* schaden, bool neu);
