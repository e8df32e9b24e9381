// The commands on the damage of the active damage form: delete and copy, and
// taking a deleted damage out of the tree and out of memory. GUI thread.
#pragma once

#include <functional>

class CSchaden;

// The damage of the active MDI sub-window's damage form, after the form has
// written its comment and documents into it; null otherwise.
CSchaden* gib_aktiven_schaden();
// Asks, then runs the notification (may be empty), closes the form and
// deletes documents, row and record.
void loesche_aktiven_schaden(const std::function<void()>& bestaetigt);
void kopiere_aktiven_schaden();
// Out of the tree, destroyed (which leaves the list); always true.
bool entferne_geloeschten_schaden(CSchaden* schaden);
